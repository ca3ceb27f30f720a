// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Festschreibung.h"

#include "core/Datum.h"

#include <QCryptographicHash>
#include <QLocale>

#include <algorithm>

namespace Kern {

namespace {

// Lines in front of the first booking in a book file: marker, seven header lines, 24 keys.
constexpr int Kopfzeilen = 32;

// A month of 0 or -1, the value of a booking with no readable date, never falls in the locked
// range; only 1 to bisMonat does.
bool ImZeitraum(int monat, int bisMonat)
{
    return monat >= 1 && monat <= bisMonat;
}

} // namespace

QString Zeitraum(int bisMonat, const QString &jahr)
{
    return QLocale(QLocale::German).standaloneMonthName(bisMonat, QLocale::LongFormat) + u' ' + jahr;
}

bool IstGesperrt(const TKassenbuch &buch, int bisMonat, int p)
{
    // A bisMonat of 0 means nothing is locked. A p outside the journal, such as p = n for an
    // insertion at the end, is never locked.
    if (bisMonat <= 0 || p < 0 || p >= buch.Buchungen.size())
        return false;
    // A booking is locked by its date; only one whose date is no date (an old file may hold one)
    // is locked by its place: in front of the first booking dated after the locked months.
    const int monat = BuchungsMonat(buch.Buchungen.at(p));
    if (monat >= 1)
        return monat <= bisMonat;
    // Example: bisMonat 3, with bookings dated January, none, April, none. Booking 1 is locked
    // because only January stands before it. Booking 3 is not, because April stands before it.
    // Each undated booking rescans the journal in front of it.
    return std::none_of(buch.Buchungen.cbegin(), buch.Buchungen.cbegin() + p,
                        [bisMonat](const TBuchung &b) { return BuchungsMonat(b) > bisMonat; });
}

int GesperrteBuchungen(const TKassenbuch &buch, int bisMonat)
{
    int anzahl = 0;
    // Each call to IstGesperrt repeats the scan of the prefix for undated bookings. The count is
    // exact, but its cost grows with the number of undated bookings.
    for (int p = 0; p < buch.Buchungen.size(); ++p)
        anzahl += IstGesperrt(buch, bisMonat, p) ? 1 : 0;
    return anzahl;
}

TSperre PruefeSperre(const TKassenbuch &buch, int bisMonat, TSperrfall fall, int p, const QString &datum)
{
    // An empty TSperre means the change is allowed. With nothing locked, every case passes.
    if (bisMonat <= 0)
        return {};
    const QString zeitraum = Zeitraum(bisMonat, buch.Jahr);
    switch (fall) {
    // The opening balance and the year are refused as soon as any month is locked, whatever p and
    // datum hold.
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
    // For Einfuegen, p is the row the new booking goes in front of. Inserting before a locked
    // booking is refused.
    if (IstGesperrt(buch, bisMonat, p))
        return {QStringLiteral("Buchung"),
                QStringLiteral("Die Buchung Nr. ") + NrText(buch, p)
                    + QStringLiteral(" liegt im festgeschriebenen Zeitraum bis ") + zeitraum
                    + QStringLiteral(". Sie kann nicht mehr geändert, sondern nur noch storniert werden.")};
    // Loeschen brings no new date, so only the booking itself is tested. datum.left(5) shows
    // "TT.MM", and the message adds the dot.
    if (fall != TSperrfall::Loeschen && ImZeitraum(DatumMonat(datum), bisMonat))
        return {QStringLiteral("Buchung"),
                QStringLiteral("Das Datum ") + datum.left(5) + QStringLiteral(". liegt im festgeschriebenen Zeitraum bis ")
                    + zeitraum
                    + QStringLiteral(". Dorthin kann nicht mehr gebucht werden; bitte wählen Sie ein späteres Datum.")};
    return {};
}

int ErsterMonat(const TKassenbuch &buch)
{
    // The result is 0 for an empty book. It is -1 when the first booking has no readable date.
    return buch.Buchungen.isEmpty() ? 0 : BuchungsMonat(buch.Buchungen.first());
}

int LetzterMonat(const TKassenbuch &buch)
{
    return buch.Buchungen.isEmpty() ? 0 : BuchungsMonat(buch.Buchungen.last());
}

int VorgabeMonat(const TKassenbuch &buch)
{
    // Example: first booking in January and last in May gives max(4, 1) = 4, which is April. Both
    // in March gives max(2, 3) = 3. An empty book gives max(-1, 0) = 0.
    return std::max(LetzterMonat(buch) - 1, ErsterMonat(buch));
}

QString FestschreibenAbgelehnt(int neu, int bisher, const QString &jahr)
{
    // Only a strictly later month is accepted. neu equal to bisher is refused as well, and so is
    // any earlier month.
    if (neu > bisher)
        return QString();
    return QStringLiteral("Die Buchungen bis ") + Zeitraum(bisher, jahr)
           + QStringLiteral(" sind bereits festgeschrieben. Festgeschriebene Monate können nicht wieder "
                            "freigegeben werden.");
}

QByteArray BuchungszeilenHash(QByteArrayView buchdatei, const TKassenbuch &buch, int bisMonat)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qsizetype anfang = 0;
    for (int zeile = 0; zeile < Kopfzeilen + buch.Buchungen.size(); ++zeile) {
        const qsizetype ende = buchdatei.indexOf('\n', anfang);
        // The file ends before all of the book's lines were found, so there is no hash.
        if (ende < 0)
            return QByteArray();
        if (zeile >= Kopfzeilen && IstGesperrt(buch, bisMonat, zeile - Kopfzeilen))
            hash.addData(buchdatei.sliced(anfang, ende + 1 - anfang));
        anfang = ende + 1;
    }
    return hash.result().toHex();
}

} // namespace Kern
