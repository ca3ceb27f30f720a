// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Kassensturz.h"

#include "core/Datum.h"

namespace Kern {

namespace {

// In cents, largest first.
constexpr int NennwerteInCent[AnzahlStueckelungen] = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200,
                                                      100,   50,    20,    10,    5,    2,    1};

// Builds the entry row for a count. An amount above HoechsterBuchungsbetrag sets BetragZuGross and
// leaves the entry empty. Otherwise the entry takes the count's date and puts betrag on the income
// side (einnahme) or the expense side. Both callers pass a positive amount.
TKassensturzbuchung Fuellung(const TKassensturz &zaehlung, Betrag betrag, bool einnahme)
{
    TKassensturzbuchung buchung;
    if (betrag > HoechsterBuchungsbetrag) {
        buchung.Fehler = TKassensturzFehler::BetragZuGross;
        return buchung;
    }
    buchung.Eingabe.Datum = zaehlung.Datum;
    (einnahme ? buchung.Eingabe.Einnahme : buchung.Eingabe.Ausgabe) = betrag;
    return buchung;
}

} // namespace

Betrag Nennwert(int i)
{
    // i must lie in 0 to AnzahlStueckelungen - 1, since the table is indexed directly.
    return Betrag::Cent(NennwerteInCent[i]);
}

QString StueckelungName(int i)
{
    const int cent = NennwerteInCent[i];
    // Every value of 100 cents or more is a whole euro amount, so integer division loses nothing.
    // For example, 500 gives "5 €" and 50 gives "50 ct".
    return cent >= 100 ? QString::number(cent / 100) + QStringLiteral(" €")
                       : QString::number(cent) + QStringLiteral(" ct");
}

Betrag Zeilensumme(const TZaehlung &zaehlung, int i)
{
    return Nennwert(i) * zaehlung.Stueck[i];
}

Betrag GezaehlterBestand(const TZaehlung &zaehlung)
{
    // Starting from Sonstiges adds the directly typed amount to the denominations' sums.
    Betrag summe = zaehlung.Sonstiges;
    for (int i = 0; i < AnzahlStueckelungen; ++i)
        summe += Zeilensumme(zaehlung, i);
    return summe;
}

Betrag BestandAmTagesende(const TKassenbuch &buch, int key)
{
    // Walks back from the last booking and returns the balance of the first one whose date key is
    // not after key. It falls back to the opening balance when every booking is later or the book
    // is empty.
    for (int i = int(buch.Buchungen.size()) - 1; i >= 0; --i)
        if (DatumToKey(buch.Buchungen.at(i).Datum) <= key)
            return buch.Buchungen.at(i).Bestand;
    return buch.Anfangsbestand;
}

QString KassensturzDatum(const TKassenbuch &buch, const QDate &heute)
{
    // The year is compared as text with buch.Jahr. An invalid date or another year takes
    // StandardDatum at the position after the last booking.
    if (heute.isValid() && QString::number(heute.year()) == buch.Jahr)
        return heute.toString(QStringLiteral("dd.MM"));
    return StandardDatum(buch, int(buch.Buchungen.size()));
}

bool KassensturzBuchbar(const TKassenbuch &buch, int key)
{
    // Equal keys are allowed, so a count on the day of the last booking can still book.
    return buch.Buchungen.isEmpty() || key >= DatumToKey(buch.Buchungen.constLast().Datum);
}

TKassensturz Kassensturz(const TKassenbuch &buch, const QString &datum, const TZaehlung &zaehlung)
{
    TKassensturz k;
    k.Datum = datum;
    k.Zaehlung = zaehlung;
    k.Gezaehlt = GezaehlterBestand(zaehlung);
    k.Buchbestand = BestandAmTagesende(buch, DatumToKey(datum));
    // Positive means more cash than the book shows, and negative means less.
    k.Differenz = k.Gezaehlt - k.Buchbestand;
    return k;
}

TKassensturzbuchung Differenzbuchung(const TKassenbuch &buch, const TKassensturz &zaehlung, const QString &konto)
{
    if (zaehlung.Differenz == Betrag())
        return {TKassensturzFehler::KeineDifferenz, {}};
    const bool mehr = zaehlung.Differenz > Betrag();
    // The amount is always passed as a magnitude, and the sign chooses the side. A Differenz of
    // -12,50 becomes an expense of 12,50.
    TKassensturzbuchung buchung = Fuellung(zaehlung, mehr ? zaehlung.Differenz : -zaehlung.Differenz, mehr);
    buchung.Eingabe.Konto = konto;
    buchung.Eingabe.Text = QStringLiteral("Kassendifferenz ") + zaehlung.Datum + u'.' + buch.Jahr;
    return buchung;
}

int TageseinnahmenTaste(int gespeichert)
{
    return gespeichert >= 1 && gespeichert <= AnzahlFunktionstasten ? gespeichert : 1;
}

TKassensturzbuchung Tageseinnahmen(const TKassenbuch &buch, const TKassensturz &zaehlung, int taste)
{
    // The negative case is tested before the zero case, so a shortfall always reports
    // NegativeEinnahmen.
    if (zaehlung.Differenz < Betrag())
        return {TKassensturzFehler::NegativeEinnahmen, {}};
    if (zaehlung.Differenz == Betrag())
        return {TKassensturzFehler::KeineDifferenz, {}};
    // The stored key numbers start at 1 and the list starts at 0. An out-of-range number has
    // already become 1, the first entry.
    const TFunktionstaste &belegung = buch.Funktionstasten.at(TageseinnahmenTaste(taste) - 1);
    TKassensturzbuchung buchung = Fuellung(zaehlung, zaehlung.Differenz, true);
    buchung.Eingabe.Konto = belegung.Konto;
    buchung.Eingabe.Text = belegung.Text;
    return buchung;
}

} // namespace Kern
