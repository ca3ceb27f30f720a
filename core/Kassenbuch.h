// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open cash book as plain data, and the rules for numbers and running balances on it.

#include "core/Betrag.h"
#include "core/Datum.h"

#include <QString>
#include <QVector>

#include <array>

namespace Kern {

// One booking. The journal shows its amount in the income or the expense column and its running
// balance, written when shown (EinnahmenText, AusgabenText, BestandText); its number follows from
// its position (NrText). Amount and balance are held as numbers; account, date and text as the
// texts read.
struct TBuchung
{
    bool Einnahme = false; // an income, else an expense
    Betrag Wert{};       // the amount
    Betrag Bestand{};    // the running balance after it
    QString Konto;
    QString Datum; // "TT.MM." with the trailing dot
    QString Text;
};

struct TKassenbuch;

// One function-key assignment: 1 to 12 are F1 to F12, 13 to 24 Strg+F1 to Strg+F12.
struct TFunktionstaste
{
    QString Text;
    QString Konto;
    bool AutoEnter = false;
};

inline bool operator==(const TFunktionstaste &a, const TFunktionstaste &b)
{
    return a.Text == b.Text && a.Konto == b.Konto && a.AutoEnter == b.AutoEnter;
}
inline bool operator!=(const TFunktionstaste &a, const TFunktionstaste &b)
{
    return !(a == b);
}

constexpr int AnzahlFunktionstasten = 24;
using TFunktionstasten = std::array<TFunktionstaste, AnzahlFunktionstasten>;

// Name of key n (1 to 24) as the windows show it: "F1" ... "F12", "Strg+F1" ... "Strg+F12".
QString TastenName(int n);

extern const QString UnbenanntDateiname; // "Unbenannt.qor"
extern const QString BetragMuster;       // "#,##0.00"

struct TKassenbuch
{
    QString Name;
    QString Jahr;
    Betrag Anfangsbestand{};
    QString Kontonummer;
    QString Waehrung;
    int Nummerierung = 1;
    QString Ueberschrift;
    QString Dateiname = UnbenanntDateiname;
    QString Ordner; // always ends in "/"
    bool Geaendert = false;
    bool Minuswarnung = true;
    TFunktionstasten Funktionstasten;
    QVector<TBuchung> Buchungen;
};

// How a planned change touches the journal, for MinBestand.
enum class TBestandAenderung { Einfuegen, Ersetzen, Entfernen };

// The amount with its sign: positive for an income, negative for an expense.
Betrag VorzeichenBetrag(const TBuchung &buchung);
bool IstEinnahme(const TBuchung &buchung);
// The amount of a booking.
Betrag BuchungsBetrag(const TBuchung &buchung);
// Month and day of a booking's date; -1 when they are not two digits.
int BuchungsMonat(const TBuchung &buchung);
int BuchungsTag(const TBuchung &buchung);
// The texts of the journal's columns, as "#,##0.00" in the locale's separators; the income and
// the expense column are empty for the other kind of booking.
QString EinnahmenText(const TBuchung &buchung, const BetragFormat &format);
QString AusgabenText(const TBuchung &buchung, const BetragFormat &format);
// The number of booking i: its position plus the numbering start, in 64 bits, so it never wraps.
qint64 BuchungsNr(const TKassenbuch &buch, int i);
QString NrText(const TKassenbuch &buch, int i);

// Date proposed for a new entry at journal position p (0 to n): "01.01" at 0, else the date above.
QString StandardDatum(const TKassenbuch &buch, int p);

// Lowest running balance the journal would show after the change; below 0 means refused.
Betrag MinBestand(const TKassenbuch &buch, int p, Betrag delta, TBestandAenderung art);

// True when the change would bring a running balance beyond what a Betrag holds.
bool BestandZuGross(const TKassenbuch &buch, int p, Betrag delta, TBestandAenderung art);

// True when the opening balance or any running balance is below 0.
bool MinusBestandVorhanden(const TKassenbuch &buch);

// Recomputes the running balances from row p on. False, and nothing changed, when a balance would
// not fit into a Betrag.
bool BestandUpdate(TKassenbuch &buch, int p);

// The data steps of starting a new book: file settings kept (defaults when empty), numbering 1,
// empty name, year of today, opening balance 0, "Unbenannt.qor", folder (start folder when it
// exists, else the previous folder when it exists, else the home folder), no bookings, unchanged.
void NeuesKassenbuch(TKassenbuch &buch, const QString &startOrdner);

// A folder path with exactly one trailing "/".
QString MitSchraegstrich(const QString &ordner);

} // namespace Kern

// A booking moves in memory as its bytes: a growing journal reallocates in place instead of
// copying every booking into a second block while the first is still held.
Q_DECLARE_TYPEINFO(Kern::TBuchung, Q_RELOCATABLE_TYPE);
