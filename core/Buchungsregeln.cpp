// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Buchungsregeln.h"

#include "core/Datum.h"
#include "core/Tastenbelegung.h"

namespace Kern {

// Checks run in a fixed order and the first failure is returned: a missing amount, then overflow,
// then a minus balance (only with Minuswarnung), then date validity, then the neighbours' dates,
// then the earlier-month rule. Nothing here sets Festgeschrieben.
TBuchungspruefung PruefeBuchung(const TKassenbuch &buch, int t, bool ersetzen, const TEingabe &eingabe, int jahr,
                                TVormonat vormonat)
{
    const auto &zeilen = buch.Buchungen;
    const int n = int(zeilen.size());
    if (!eingabe.Einnahme && !eingabe.Ausgabe)
        return {TBuchungsfehler::KeinBetrag};

    // Income counts positive and expense negative, so an expense of 5,00 shifts the balances by
    // -5,00. The income wins when both fields hold a value.
    const Betrag delta = eingabe.Einnahme ? *eingabe.Einnahme : -*eingabe.Ausgabe;
    const TBestandAenderung art = ersetzen ? TBestandAenderung::Ersetzen : TBestandAenderung::Einfuegen;
    if (BestandZuGross(buch, t, delta, art))
        return {TBuchungsfehler::Ueberlauf};
    if (buch.Minuswarnung) {
        const Betrag tief = MinBestand(buch, t, delta, art);
        // The lowest balance, if below zero, is reported as a positive shortfall: a low of -3,50
        // gives Fehlbetrag 3,50.
        if (tief < Betrag())
            return {TBuchungsfehler::Minusbestand, -tief};
    }

    // The booking stands between the one above and the one it is inserted in front of (or, when
    // it replaces booking t, the one below t).
    if (!DatumGueltig(eingabe.Datum, jahr))
        return {TBuchungsfehler::DatumUnzulaessig};
    // Inserting at t = 2 compares with rows 1 and 2; replacing booking 2 compares with rows 1 and
    // 3. The comparisons are strict, so a date equal to a neighbour's is allowed.
    const int unten = t == 0 ? ErsterTagKey : DatumToKey(zeilen.at(t - 1).Datum);
    const int folgende = ersetzen ? t + 1 : t;
    const int oben = folgende < n ? DatumToKey(zeilen.at(folgende).Datum) : LetzterTagKey;
    const int datum = DatumToKey(eingabe.Datum);
    if (datum < unten)
        return {TBuchungsfehler::DatumZuKlein, {}, unten};
    if (datum > oben)
        return {TBuchungsfehler::DatumZuGross, {}, oben};

    // Compares with the month of the last booking in the journal, not with the neighbours, and
    // only when the journal has a booking.
    if (vormonat != TVormonat::Zulassen && n > 0
        && DatumMonat(eingabe.Datum) < DatumMonat(zeilen.at(n - 1).Datum))
        return {vormonat == TVormonat::Warnen ? TBuchungsfehler::VormonatFrage : TBuchungsfehler::VormonatAbgelehnt};
    return {};
}

TBuchung Buchung(const TEingabe &eingabe)
{
    TBuchung b;
    b.Einnahme = eingabe.Einnahme.has_value();
    // The stored amount is the income, else the expense, else zero; the sign lives only in
    // Einnahme.
    b.Wert = eingabe.Einnahme ? *eingabe.Einnahme : eingabe.Ausgabe.value_or(Betrag());
    b.Konto = eingabe.Konto;
    // Stored dates carry a trailing dot, "05.03" becoming "05.03.". ErgaenzeDatum relies on this
    // layout when it reads the month of the booking above.
    b.Datum = eingabe.Datum + u'.';
    b.Text = eingabe.Text;
    return b;
}

QString ErgaenzeDatum(const TKassenbuch &buch, int p, const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("01.01");
    QString datum = text;
    int punkt = int(datum.indexOf(u'.'));
    // A lone trailing dot, as in "5.", is treated like a day typed alone.
    if (punkt >= 0 && punkt == datum.size() - 1) {
        datum.chop(1);
        punkt = -1;
    }
    const auto zweistellig = [](QString teil) { return teil.size() == 1 ? u'0' + teil : teil; };
    if (punkt < 0) // a day alone means that day in the month of the booking above
        return zweistellig(datum) + (p == 0 ? QStringLiteral(".01") : buch.Buchungen.at(p - 1).Datum.mid(2, 3));
    // At most two characters after the dot form the month: "3.4" gives "03.04".
    return zweistellig(datum.left(punkt)) + u'.' + zweistellig(datum.mid(punkt + 1, 2));
}

TBestandspruefung PruefeLoeschen(const TKassenbuch &buch, int p)
{
    // Removing a booking shifts every later balance by minus its signed amount.
    const Betrag delta = -VorzeichenBetrag(buch.Buchungen.at(p));
    if (BestandZuGross(buch, p, delta, TBestandAenderung::Entfernen))
        return {{}, true};
    const Betrag tief = buch.Minuswarnung ? MinBestand(buch, p, delta, TBestandAenderung::Entfernen) : Betrag();
    // Overflow has already returned, so here only the shortfall is reported; a zero Fehlbetrag
    // means no balance would go below zero.
    return {tief < Betrag() ? -tief : Betrag(), false};
}

TBestandspruefung PruefeAnfangsbestand(const TKassenbuch &buch, Betrag neu)
{
    Betrag delta;
    // delta is the new value minus the old. An overflowing subtraction counts as Ueberlauf, just
    // like a shifted balance that grows too large.
    if (SubtraktionLaeuftUeber(neu, buch.Anfangsbestand, &delta) || BestandZuGross(buch, 0, delta, TBestandAenderung::Einfuegen))
        return {{}, true};
    // A value that is not lower cannot push a balance down, and an empty journal has no balance to
    // check.
    if (!buch.Minuswarnung || neu >= buch.Anfangsbestand || buch.Buchungen.isEmpty())
        return {};
    const Betrag tief = MinBestand(buch, 0, delta, TBestandAenderung::Einfuegen);
    return {tief < Betrag() ? -tief : Betrag(), false};
}

QString MinusMeldung(TMinusFall fall, Betrag fehlbetrag, const QString &waehrung)
{
    const QString vorn[] = {
        QStringLiteral("Diese Buchung kann nicht durchgeführt werden, weil sonst bei dieser oder einer der "
                       "nachfolgenden Buchungen, der Bestand um den Betrag von "),
        QStringLiteral("Diese Buchung kann nicht gelöscht werden, weil sonst bei dieser oder einer der "
                       "nachfolgenden Buchungen, der Bestand um den Betrag von "),
        QStringLiteral("Dieser Anfangsbestand ist nicht zulässig, weil sonst, bei einer der nachfolgenden "
                       "Buchungen, der Bestand um den Betrag von "),
    };
    // The opening balance names the amount without the currency.
    const QString muster = fall == TMinusFall::Anfangsbestand ? BetragMuster : waehrung + u' ' + BetragMuster;
    // vorn is indexed by the enumerator, so its order must stay Buchung, Loeschen, Anfangsbestand.
    return vorn[int(fall)] + FormatBetrag(fehlbetrag, muster)
           + QStringLiteral(" ins Minus geraten würde.\r\n\r\nWenn Sie Minusbestände zulassen möchten, ändern Sie "
                            "bitte die Einstellung \"Bei Minusbestand warnen\" unter Datei / Einstellungen...");
}

QString UeberlaufMeldung(TMinusFall fall)
{
    const QString vorn[] = {
        QStringLiteral("Diese Buchung kann nicht durchgeführt werden, weil sonst bei dieser oder einer der "
                       "nachfolgenden Buchungen"),
        QStringLiteral("Diese Buchung kann nicht gelöscht werden, weil sonst bei einer der nachfolgenden Buchungen"),
        QStringLiteral("Dieser Anfangsbestand ist nicht zulässig, weil sonst bei einer der nachfolgenden Buchungen"),
    };
    // Indexed like MinusMeldung, in the same enumerator order.
    return vorn[int(fall)] + QStringLiteral(" der Bestand größer würde, als das Programm führen kann.");
}

void StarteKassenbuch(TKassenbuch &buch, const QString &startOrdner, const QString &programmordner)
{
    NeuesKassenbuch(buch, startOrdner);
    LadeStandardbelegung(buch, programmordner);
    // Set after NeuesKassenbuch, so a started book has the warning on whatever the reset left.
    buch.Minuswarnung = true;
}

void NeuesJahr(TKassenbuch &buch, int jahr, const QString &startOrdner)
{
    const QString name = buch.Name;
    // Name and closing balance are read before NeuesKassenbuch replaces the book. Without
    // bookings, the opening balance carries over unchanged.
    const Betrag schluss = buch.Buchungen.isEmpty() ? buch.Anfangsbestand : buch.Buchungen.last().Bestand;
    NeuesKassenbuch(buch, startOrdner);
    buch.Name = name;
    // The new year comes from the argument jahr, not from buch.Jahr.
    buch.Jahr = QString::number(jahr + 1);
    buch.Anfangsbestand = schluss;
}

} // namespace Kern
