// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a book file: opened as the program opens a book, and a book that was read must
// come back the same after saving it and opening the saved file.

#include "Fuzzordner.h"
#include "core/Betrag.h"
#include "core/Dateigeneration.h"
#include "core/KassenbuchDatei.h"

#include <QLocale>

#include <cstdint>

using namespace Kern;

namespace {

struct Umgebung
{
    QString buch = Fuzzdatei(QStringLiteral("buch.qor"));
    QString kopie = Fuzzdatei(QStringLiteral("kopie.qor"));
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
    void feld(const QString &name, qint64 vorher, qint64 nachher) const
    {
        feld(name, QString::number(vorher), QString::number(nachher));
    }
    void feld(const QString &name, Betrag vorher, Betrag nachher) const
    {
        feld(name, vorher.Einheiten(), nachher.Einheiten());
    }

    void buecher(const TKassenbuch &a, const TKassenbuch &b) const
    {
        feld(QStringLiteral("Name"), a.Name, b.Name);
        feld(QStringLiteral("Jahr"), a.Jahr, b.Jahr);
        feld(QStringLiteral("Anfangsbestand"), a.Anfangsbestand, b.Anfangsbestand);
        feld(QStringLiteral("Waehrung"), a.Waehrung, b.Waehrung);
        feld(QStringLiteral("Kontonummer"), a.Kontonummer, b.Kontonummer);
        feld(QStringLiteral("Ueberschrift"), a.Ueberschrift, b.Ueberschrift);
        feld(QStringLiteral("Nummerierung"), a.Nummerierung, b.Nummerierung);
        for (int n = 0; n < AnzahlFunktionstasten; ++n) {
            const TFunktionstaste &x = a.Funktionstasten[n];
            const TFunktionstaste &y = b.Funktionstasten[n];
            const QString taste = TastenName(n + 1);
            feld(taste + QStringLiteral(" Text"), x.Text, y.Text);
            feld(taste + QStringLiteral(" Konto"), x.Konto, y.Konto);
            feld(taste + QStringLiteral(" AutoEnter"), x.AutoEnter, y.AutoEnter);
        }
        feld(QStringLiteral("number of bookings"), a.Buchungen.size(), b.Buchungen.size());
        for (int i = 0; i < int(a.Buchungen.size()); ++i)
            buchung(i + 1, a.Buchungen.at(i), b.Buchungen.at(i));
    }

private:
    void buchung(int zeile, const TBuchung &x, const TBuchung &y) const
    {
        const auto name = [zeile](const char *spalte) {
            return QStringLiteral("booking %1 %2").arg(zeile).arg(QLatin1String(spalte));
        };
        feld(name("kind"), x.Einnahme, y.Einnahme);
        feld(name("amount"), x.Wert, y.Wert);
        // Generations 1 to 4 stored the balances the old program showed; the current generation
        // computes them anew.
        if (m_generation >= 5)
            feld(name("Bestand"), x.Bestand, y.Bestand);
        feld(name("Konto"), x.Konto, y.Konto);
        feld(name("Datum"), x.Datum, y.Datum);
        feld(name("Text"), x.Text, y.Text);
    }

    int m_generation;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static const Umgebung u;
    SchreibeEingabe(u.buch, daten, groesse);
    const QByteArrayView bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));

    // Editors put a UTF-8 byte-order mark before the first line of a UTF-8 file; a book of
    // generation 6 or 7 that got one must still be taken for what its marker says.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const int ohne = DateiVersion(bytes.sliced(3));
        if (ohne >= 6 && DateiVersion(bytes) != ohne)
            Befund(QStringLiteral("a generation-%1 book with a UTF-8 byte-order mark is taken for generation %2")
                       .arg(ohne)
                       .arg(DateiVersion(bytes)));
    }

    TKassenbuch erstes;
    TDateiangaben angaben;
    if (!OeffneKassenbuch(erstes, u.buch, u.programmordner, &angaben).Ok)
        return 0; // refused with a message: the book that was open stays, which is the sound reaction
    const int generation = angaben.Generation;
    if (generation != DateiVersion(bytes))
        Befund(QStringLiteral("opened as generation %1, taken for %2").arg(generation).arg(DateiVersion(bytes)));
    if (erstes.Geaendert)
        Befund(QStringLiteral("generation %1: the book is marked as changed after opening").arg(generation));

    const TDateiErgebnis gespeichert = Speichere(erstes, u.kopie);
    if (!gespeichert.Ok)
        Befund(QStringLiteral("generation %1: saving failed: %2").arg(generation).arg(gespeichert.Meldung));
    if (erstes.Geaendert)
        Befund(QStringLiteral("generation %1: the book is marked as changed after saving").arg(generation));

    TKassenbuch zweites;
    TDateiangaben wieder;
    const TDateiErgebnis gelesen = OeffneKassenbuch(zweites, u.kopie, u.programmordner, &wieder);
    if (!gelesen.Ok)
        Befund(QStringLiteral("generation %1: the saved file cannot be opened: %2").arg(generation).arg(gelesen.Meldung));
    if (wieder.Generation != AktuelleGeneration)
        Befund(QStringLiteral("generation %1: the saved file is taken for generation %2")
                   .arg(generation)
                   .arg(wieder.Generation));
    if (zweites.Geaendert)
        Befund(QStringLiteral("generation %1: the saved book is marked as changed after opening").arg(generation));
    Vergleich(generation).buecher(erstes, zweites);
    return 0;
}
