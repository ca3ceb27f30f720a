#pragma once
// The open cash book as plain data, and the rules for numbers and running balances on it.

#include "core/Betrag.h"
#include "core/Datum.h"

#include <QString>
#include <QVector>

#include <array>

namespace Kern {

// One booking, held as the seven texts the journal shows.
struct TBuchung
{
    QString Nr;
    QString Einnahmen;
    QString Ausgaben;
    QString Konto;
    QString Bestand;
    QString Datum; // "TT.MM." with the trailing dot
    QString Text;
};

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
    Betrag Anfangsbestand = 0;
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

// The value of Einnahmen when it is not empty, otherwise minus the value of Ausgaben.
Betrag VorzeichenBetrag(const TBuchung &buchung);
// A booking is an income when its Einnahmen text is not empty.
bool IstEinnahme(const TBuchung &buchung);
// The amount of a booking, as its Einnahmen or Ausgaben text says.
Betrag BuchungsBetrag(const TBuchung &buchung);
// Month and day of a booking's date; -1 when they are not two digits.
int BuchungsMonat(const TBuchung &buchung);
int BuchungsTag(const TBuchung &buchung);

// Date proposed for a new entry at journal position p (0 to n): "01.01" at 0, else the date above.
QString StandardDatum(const TKassenbuch &buch, int p);

// Lowest running balance the journal would show after the change; below 0 means refused.
Betrag MinBestand(const TKassenbuch &buch, int p, Betrag delta, TBestandAenderung art);

// True when the opening balance or any running balance is below 0.
bool MinusBestandVorhanden(const TKassenbuch &buch);

// Recomputes Nr and Bestand of the bookings from row p on and marks the book changed.
void BestandUpdate(TKassenbuch &buch, int p);

// The data steps of starting a new book: file settings kept (defaults when empty), numbering 1,
// empty name, year of today, opening balance 0, "Unbenannt.qor", folder (start folder when it
// exists, else the previous folder when it exists, else the home folder), no bookings, unchanged.
void NeuesKassenbuch(TKassenbuch &buch, const QString &startOrdner);

// A folder path with exactly one trailing "/".
QString MitSchraegstrich(const QString &ordner);

} // namespace Kern
