// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Storno.h"

#include "core/Datum.h"
#include "core/Festschreibung.h"

#include <algorithm>

namespace Kern {

namespace {

// The text field holds this many characters.
constexpr int TextLaenge = 30;

} // namespace

std::optional<TEingabe> Stornoeingabe(const TKassenbuch &buch, int p, int bisMonat)
{
    // With all twelve months locked, no cancellation can be dated in this book, and the caller is
    // left to say so.
    if (bisMonat >= 12)
        return std::nullopt;
    const TBuchung &b = buch.Buchungen.at(p);
    TEingabe eingabe;
    (b.Einnahme ? eingabe.Ausgabe : eingabe.Einnahme) = b.Wert;
    eingabe.Konto = b.Konto;
    QString text = QStringLiteral("Storno Nr. ") + NrText(buch, p) + QStringLiteral(": ") + b.Text;
    // Cut behind whole characters: half of a surrogate pair is no character.
    int laenge = std::min<int>(int(text.size()), TextLaenge);
    // For example, if the 30th code unit is a high surrogate, the text is cut to 29.
    if (laenge < text.size() && text.at(laenge - 1).isHighSurrogate())
        --laenge;
    eingabe.Text = text.left(laenge);
    // The date is the later of the last booking's date and the first day after the locked months.
    // For example, bisMonat 3 gives key 401, the first of April.
    const int letzter = DatumToKey(buch.Buchungen.last().Datum);
    const int ersterFreier = (bisMonat + 1) * 100 + 1;
    eingabe.Datum = KeyToDatum(std::max(letzter, ersterFreier));
    return eingabe;
}

QString StornoNichtMoeglich(const QString &jahr)
{
    return QStringLiteral("Das Kassenbuch ist bis ") + Zeitraum(12, jahr)
           + QStringLiteral(" festgeschrieben. Bitte buchen Sie die Stornobuchung im Kassenbuch des nächsten Jahres.");
}

} // namespace Kern
