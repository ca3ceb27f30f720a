// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash count: the cash in the drawer counted by denomination, compared with the balance of the
// book at the end of the counted day, and the bookings that follow from it (the difference, or the
// day's takings of a shop with an open till).

#include "core/Buchungsregeln.h"
#include "core/Kassenbuch.h"

#include <QDate>
#include <QString>

#include <array>

namespace Kern {

// Notes from 500 € down to 5 €, the 2 € and 1 € coins, the cent coins from 50 down to 1.
constexpr int AnzahlStueckelungen = 15;
// The value of denomination i, in Betrag units.
Betrag Nennwert(int i);
// How the count names denomination i: "500 €" ... "1 €", "50 ct" ... "1 ct".
QString StueckelungName(int i);
constexpr int HoechsteStueckzahl = 99999;
// What the entry row's amount fields hold: 999.999,99.
constexpr Betrag HoechsterBuchungsbetrag = Betrag::Cent(99999999);

struct TZaehlung
{
    std::array<int, AnzahlStueckelungen> Stueck{}; // 0 to HoechsteStueckzahl each
    Betrag Sonstiges{};                          // rolls, cheques: an amount typed directly
};

Betrag Zeilensumme(const TZaehlung &zaehlung, int i);
// The counted balance: every denomination's sum and the other amount.
Betrag GezaehlterBestand(const TZaehlung &zaehlung);

// The balance at the end of a day (date key): the balance after the last booking dated that day
// or earlier, else the opening balance.
Betrag BestandAmTagesende(const TKassenbuch &buch, int key);
// The day a count is proposed for: today when it lies in the book's year, else the date of the
// last booking ("01.01" in an empty book).
QString KassensturzDatum(const TKassenbuch &buch, const QDate &heute);
// A count may book only when its day is not before the last booking's; the count of an earlier
// day only checks the book.
bool KassensturzBuchbar(const TKassenbuch &buch, int key);

// One count with its totals: what the record and the printout show.
struct TKassensturz
{
    QString Datum; // "TT.MM"
    TZaehlung Zaehlung;
    Betrag Gezaehlt{};
    Betrag Buchbestand{};
    Betrag Differenz{}; // counted minus book
    QString GezaehltVon;
    QString GeprueftVon;
};
TKassensturz Kassensturz(const TKassenbuch &buch, const QString &datum, const TZaehlung &zaehlung);

// Why a count gives no booking.
enum class TKassensturzFehler {
    Keiner,
    KeineDifferenz,      // counted and book agree
    NegativeEinnahmen,   // less counted than the book holds: no takings
    BetragZuGross,       // beyond what the entry row's amount field holds
};

struct TKassensturzbuchung
{
    TKassensturzFehler Fehler = TKassensturzFehler::Keiner;
    TEingabe Eingabe; // what the entry row is filled with
};

// The key (1 to 24) for the day's takings from its stored number; any other number is F1.
int TageseinnahmenTaste(int gespeichert);

// The difference as an income (more counted) or an expense (less counted), dated on the day of
// the count, on the account for differences, with the text "Kassendifferenz TT.MM.JJJJ".
TKassensturzbuchung Differenzbuchung(const TKassenbuch &buch, const TKassensturz &zaehlung, const QString &konto);
// The day's takings of an open till: the counted balance less the book's balance at the end of
// the day, with no takings booked for it yet; an income on the account and with the text of the
// key of the stored number (TageseinnahmenTaste).
TKassensturzbuchung Tageseinnahmen(const TKassenbuch &buch, const TKassensturz &zaehlung, int taste);

} // namespace Kern
