// Any bytes as a book file: opened as the program opens a book, and a book that was read must
// come back the same after saving it and opening the saved file.

#include "Fuzzordner.h"
#include "core/Betrag.h"
#include "core/KassenbuchDatei.h"

#include <QLocale>

#include <cmath>
#include <cstdint>

namespace {

struct Umgebung
{
    QString buch = Fuzzdatei(QStringLiteral("buch.qor"));
    QString kopie = Fuzzdatei(QStringLiteral("kopie.qor"));
    QString ohneBom = Fuzzdatei(QStringLiteral("ohne-bom.qor"));
    // No "Standard.tas" and no companion key file: generations 1 and 2 keep the empty table.
    QString programmordner = Fuzzdatei(QStringLiteral("programm"));

    Umgebung()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QDir().mkpath(programmordner);
    }
};

class Vergleich
{
public:
    explicit Vergleich(int generation) : m_generation(generation) {}

    void feld(const QString &name, const QString &vorher, const QString &nachher) const
    {
        if (vorher != nachher)
            Befund(QStringLiteral("generation %1, %2 changed on save and open: %3 -> %4")
                       .arg(m_generation)
                       .arg(name, Sichtbar(vorher), Sichtbar(nachher)));
    }

    void buecher(const TKassenbuch &a, const TKassenbuch &b) const
    {
        feld(QStringLiteral("Name"), a.Name, b.Name);
        feld(QStringLiteral("Jahr"), a.Jahr, b.Jahr);
        feld(QStringLiteral("Anfangsbestand"), QString::number(a.Anfangsbestand), QString::number(b.Anfangsbestand));
        feld(QStringLiteral("Waehrung"), a.Waehrung, b.Waehrung);
        feld(QStringLiteral("Kontonummer"), a.Kontonummer, b.Kontonummer);
        feld(QStringLiteral("Ueberschrift"), a.Ueberschrift, b.Ueberschrift);
        feld(QStringLiteral("Nummerierung"), QString::number(a.Nummerierung), QString::number(b.Nummerierung));
        for (int n = 0; n < AnzahlFunktionstasten; ++n) {
            const TFunktionstaste &x = a.Funktionstasten[n];
            const TFunktionstaste &y = b.Funktionstasten[n];
            const QString taste = TastenName(n + 1);
            feld(taste + QStringLiteral(" Text"), x.Text, y.Text);
            feld(taste + QStringLiteral(" Konto"), x.Konto, y.Konto);
            feld(taste + QStringLiteral(" AutoEnter"), QString::number(x.AutoEnter), QString::number(y.AutoEnter));
        }
        feld(QStringLiteral("number of bookings"), QString::number(a.Buchungen.size()),
             QString::number(b.Buchungen.size()));
        for (int i = 0; i < a.Buchungen.size(); ++i)
            buchung(i + 1, a.Buchungen.at(i), b.Buchungen.at(i));
    }

private:
    void buchung(int zeile, const TBuchung &x, const TBuchung &y) const
    {
        const auto name = [zeile](const char *spalte) {
            return QStringLiteral("booking %1 %2").arg(zeile).arg(QLatin1String(spalte));
        };
        feld(name("Nr"), x.Nr, y.Nr);
        if (m_generation >= 5) {
            feld(name("Einnahmen"), x.Einnahmen, y.Einnahmen);
            feld(name("Ausgaben"), x.Ausgaben, y.Ausgaben);
            feld(name("Bestand"), x.Bestand, y.Bestand);
        } else {
            // Generations 1 to 4 hold the journal's columns as the old program showed them: the
            // amount texts are read back in the current form, and the balances, which the current
            // generation does not store, are computed anew. What must survive is the kind of
            // booking and its value; an expense next to an income would be lost.
            const QString art = x.Einnahmen.isEmpty() ? QStringLiteral("Ausgaben") : QStringLiteral("Einnahmen");
            const QString artNachher = y.Einnahmen.isEmpty() ? QStringLiteral("Ausgaben") : QStringLiteral("Einnahmen");
            feld(name("kind"), art, artNachher);
            feld(name("Einnahmen value"), QString::number(StrToBetrag(x.Einnahmen)),
                 QString::number(StrToBetrag(y.Einnahmen)));
            feld(name("Ausgaben value"), QString::number(StrToBetrag(x.Ausgaben)),
                 QString::number(StrToBetrag(y.Ausgaben)));
        }
        feld(name("Konto"), x.Konto, y.Konto);
        feld(name("Datum"), x.Datum, y.Datum);
        feld(name("Text"), x.Text, y.Text);
    }

    int m_generation;
};

// Faults already known and reported, recognised from the input or the first reading. With
// QORVIK_FUZZ_BEKANNT=1 the target passes over such inputs instead of stopping, so that a long
// run keeps looking for new ones; without it (replay, CI) every fault stops the run.
bool BekannteUeberspringen()
{
    static const bool ja = qEnvironmentVariableIntValue("QORVIK_FUZZ_BEKANNT") == 1;
    return ja;
}

// Amounts so large that the running balance can leave 64 bits: every line's digits up to its
// second ";" taken as cents, added up.
bool RiesigeBetraege(const uint8_t *daten, size_t groesse)
{
    long double summe = 0;
    int ziffern = 0;
    int semikolons = 0;
    for (size_t i = 0; i <= groesse; ++i) {
        const char c = i < groesse ? char(daten[i]) : '\n';
        if (c == '\n' || c == '\r') {
            if (ziffern > 0)
                summe += std::pow(10.0L, ziffern);
            ziffern = semikolons = 0;
        } else if (c == ';') {
            ++semikolons;
        } else if (c >= '0' && c <= '9' && semikolons < 2) {
            ++ziffern;
        }
    }
    return summe * 100 >= 9e18L;
}

bool BekannterFehler(const TKassenbuch &buch, int generation, const uint8_t *daten, size_t groesse)
{
    if (groesse >= 3 && daten[0] == 0xEF && daten[1] == 0xBB && daten[2] == 0xBF)
        return true; // UTF-8 byte-order mark before the marker line
    // a field that begins with U+FEFF loses it on the next reading
    const auto feff = [](const QString &text) { return text.startsWith(QChar(0xFEFF)); };
    for (const QString *feld : {&buch.Name, &buch.Jahr, &buch.Waehrung, &buch.Kontonummer, &buch.Ueberschrift})
        if (feff(*feld))
            return true;
    for (const TBuchung &b : buch.Buchungen)
        for (const QString *feld : {&b.Einnahmen, &b.Ausgaben, &b.Konto, &b.Datum, &b.Text})
            if (feff(*feld))
                return true;
    if (generation > 4)
        return false;
    for (const TBuchung &b : buch.Buchungen) {
        // ";" in an amount, account or date of generations 1 to 4 shifts the fields
        for (const QString *feld : {&b.Einnahmen, &b.Ausgaben, &b.Konto, &b.Datum})
            if (feld->contains(u';'))
                return true;
        // income and expense both filled in generations 2 to 4: the expense is lost
        if (!b.Einnahmen.isEmpty() && !b.Ausgaben.isEmpty())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static const Umgebung u;
    if (BekannteUeberspringen() && RiesigeBetraege(daten, groesse))
        return 0;
    SchreibeEingabe(u.buch, daten, groesse);

    // Editors put a UTF-8 byte-order mark before the first line of a UTF-8 file; a book of
    // generation 6 or 7 that got one must still be taken for what its marker says.
    if (groesse >= 3 && daten[0] == 0xEF && daten[1] == 0xBB && daten[2] == 0xBF && !BekannteUeberspringen()) {
        SchreibeEingabe(u.ohneBom, daten + 3, groesse - 3);
        const int ohne = DateiVersion(u.ohneBom);
        if (ohne >= 6 && DateiVersion(u.buch) != ohne)
            Befund(QStringLiteral("a generation-%1 book with a UTF-8 byte-order mark is taken for generation %2")
                       .arg(ohne)
                       .arg(DateiVersion(u.buch)));
    }

    TKassenbuch erstes;
    if (!OeffneKassenbuch(erstes, u.buch, u.programmordner).Ok)
        return 0; // refused with a message: the book that was open stays, which is the sound reaction
    const int generation = DateiVersion(u.buch);
    if (BekannteUeberspringen() && BekannterFehler(erstes, generation, daten, groesse))
        return 0;
    if (erstes.Geaendert)
        Befund(QStringLiteral("generation %1: the book is marked as changed after opening").arg(generation));

    const TDateiErgebnis gespeichert = Speichere(erstes, u.kopie);
    if (!gespeichert.Ok)
        Befund(QStringLiteral("generation %1: saving failed: %2").arg(generation).arg(gespeichert.Meldung));
    if (erstes.Geaendert)
        Befund(QStringLiteral("generation %1: the book is marked as changed after saving").arg(generation));

    if (DateiVersion(u.kopie) != AktuelleGeneration)
        Befund(QStringLiteral("generation %1: the saved file is taken for generation %2")
                   .arg(generation)
                   .arg(DateiVersion(u.kopie)));
    TKassenbuch zweites;
    const TDateiErgebnis gelesen = OeffneKassenbuch(zweites, u.kopie, u.programmordner);
    if (!gelesen.Ok)
        Befund(QStringLiteral("generation %1: the saved file cannot be opened: %2").arg(generation).arg(gelesen.Meldung));
    if (zweites.Geaendert)
        Befund(QStringLiteral("generation %1: the saved book is marked as changed after opening").arg(generation));
    Vergleich(generation).buecher(erstes, zweites);
    return 0;
}
