// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Dateigeneration.h"

#include "core/Codepage.h"
#include "core/Textzeilen.h"

namespace Kern {

const QString Marke7 = QStringLiteral("Qorvik<#Ver.12.0#>");

namespace {

const QString Marken[] = {QStringLiteral(u"Qorvik°#°Ver.#7.0"), QStringLiteral(u"Qorvik°#°Ver.#8.0"),
                          QStringLiteral(u"Qorvik°#°Ver.#9.0"), QStringLiteral("Qorvik<#Ver.11.0#>"),
                          Marke7};
constexpr int KontoBreite = 7;

} // namespace

int DateiVersion(QByteArrayView anfang)
{
    Zeilenleser zeilen(anfang);
    const QString zeile1 = QString::fromUtf8(AnsiZuUtf8(zeilen.naechste()));
    zeilen.naechste();
    const QByteArray zeile3 = AnsiZuUtf8(zeilen.naechste());
    for (int i = 0; i < 5; ++i)
        if (zeile1 == Marken[i])
            return 3 + i;
    return zeile3.startsWith(' ') ? 1 : 2;
}

TFunktionstaste LiesTastenzeile(QStringView zeile, int textLaenge)
{
    TFunktionstaste taste;
    taste.AutoEnter = zeile.startsWith(u'+');
    taste.Konto = Trimme(Zeichen(zeile, 1, KontoBreite)).toString();
    taste.Text = Zeichen(zeile, 1 + KontoBreite, textLaenge).toString();
    return taste;
}

QString Tastenzeile(const TFunktionstaste &taste)
{
    // An account longer than the 7 places would push into the text; it is cut to keep the layout.
    // Places are characters (code points), as the reader counts them.
    const QStringView konto = Zeichen(taste.Konto, 0, KontoBreite);
    const qsizetype zeichen = konto.toUcs4().size();
    return (taste.AutoEnter ? QStringLiteral("+") : QStringLiteral("-"))
           + QString(KontoBreite - zeichen, u' ') + konto.toString() + taste.Text;
}

} // namespace Kern
