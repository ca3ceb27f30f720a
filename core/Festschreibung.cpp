// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Festschreibung.h"

#include "core/Aenderungsprotokoll.h"
#include "core/Datum.h"

#include <QLocale>

#include <algorithm>

namespace Kern {

namespace {

// Lines in front of the first booking in a book file: marker, seven header lines, 24 keys.
constexpr int Kopfzeilen = 32;

} // namespace

QString Zeitraum(int bisMonat, const QString &jahr)
{
    return QLocale(QLocale::German).standaloneMonthName(bisMonat, QLocale::LongFormat) + u' ' + jahr;
}

int GesperrteBuchungen(const TKassenbuch &buch, int bisMonat)
{
    if (bisMonat <= 0)
        return 0;
    const auto danach = std::find_if(buch.Buchungen.cbegin(), buch.Buchungen.cend(),
                                     [bisMonat](const TBuchung &b) { return BuchungsMonat(b) > bisMonat; });
    return int(danach - buch.Buchungen.cbegin());
}

TSperre PruefeSperre(const TKassenbuch &buch, int bisMonat, TSperrfall fall, int p, const QString &datum)
{
    if (bisMonat <= 0)
        return {};
    const QString zeitraum = Zeitraum(bisMonat, buch.Jahr);
    switch (fall) {
    case TSperrfall::Anfangsbestand:
        return {QStringLiteral("Anfangsbestand"),
                QStringLiteral("Das Kassenbuch ist bis ") + zeitraum
                    + QStringLiteral(" festgeschrieben. Der Anfangsbestand kann nicht mehr geändert werden.")};
    case TSperrfall::Jahr:
        return {QStringLiteral("Jahreszahl"),
                QStringLiteral("Das Kassenbuch ist bis ") + zeitraum
                    + QStringLiteral(" festgeschrieben. Die Jahreszahl kann nicht mehr geändert werden.")};
    case TSperrfall::Aendern:
    case TSperrfall::Loeschen:
    case TSperrfall::Einfuegen:
        break;
    }
    if (p >= 0 && p < GesperrteBuchungen(buch, bisMonat))
        return {QStringLiteral("Buchung"),
                QStringLiteral("Die Buchung Nr. ") + NrText(buch, p)
                    + QStringLiteral(" liegt im festgeschriebenen Zeitraum bis ") + zeitraum
                    + QStringLiteral(". Sie kann nicht mehr geändert, sondern nur noch storniert werden.")};
    const int monat = DatumMonat(datum);
    if (fall != TSperrfall::Loeschen && monat >= 1 && monat <= bisMonat)
        return {QStringLiteral("Buchung"),
                QStringLiteral("Das Datum ") + datum.left(5) + QStringLiteral(". liegt im festgeschriebenen Zeitraum bis ")
                    + zeitraum
                    + QStringLiteral(". Dorthin kann nicht mehr gebucht werden; bitte wählen Sie ein späteres Datum.")};
    return {};
}

int ErsterMonat(const TKassenbuch &buch)
{
    return buch.Buchungen.isEmpty() ? 0 : BuchungsMonat(buch.Buchungen.first());
}

int LetzterMonat(const TKassenbuch &buch)
{
    return buch.Buchungen.isEmpty() ? 0 : BuchungsMonat(buch.Buchungen.last());
}

int VorgabeMonat(const TKassenbuch &buch)
{
    return std::max(LetzterMonat(buch) - 1, ErsterMonat(buch));
}

QString FestschreibenAbgelehnt(int neu, int bisher, const QString &jahr)
{
    if (neu > bisher)
        return QString();
    return QStringLiteral("Die Buchungen bis ") + Zeitraum(bisher, jahr)
           + QStringLiteral(" sind bereits festgeschrieben. Festgeschriebene Monate können nicht wieder "
                            "freigegeben werden.");
}

QByteArray BuchungszeilenHash(QByteArrayView buchdatei, int anzahl)
{
    qsizetype anfang = 0;
    for (int i = 0; i < Kopfzeilen; ++i) {
        const qsizetype ende = buchdatei.indexOf('\n', anfang);
        if (ende < 0)
            return QByteArray();
        anfang = ende + 1;
    }
    qsizetype ende = anfang;
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype lf = buchdatei.indexOf('\n', ende);
        if (lf < 0)
            return QByteArray();
        ende = lf + 1;
    }
    return Sha256Hex(buchdatei.sliced(anfang, ende - anfang));
}

} // namespace Kern
