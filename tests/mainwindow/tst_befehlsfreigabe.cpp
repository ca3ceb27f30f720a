// SPDX-License-Identifier: GPL-3.0-or-later
// Which commands the main window enables, as a rule on the state without widgets; and the book's
// part of that state as the document gives it.

#include "core/KassenbuchDokument.h"
#include "mainwindow/Befehlsfreigabe.h"

#include <QtTest>

namespace {

// A state from the names of the flags that are set, e.g. "Buchungen Geaendert".
TBefehlslage Lage(const QString &gesetzt)
{
    const QStringList namen = gesetzt.split(u' ', Qt::SkipEmptyParts);
    TBefehlslage lage;
    const std::pair<const char *, bool TBefehlslage::*> flaggen[] = {
        {"Buchungen", &TBefehlslage::Buchungen},
        {"Geaendert", &TBefehlslage::Geaendert},
        {"Benannt", &TBefehlslage::Benannt},
        {"ProtokollSchreibbar", &TBefehlslage::ProtokollSchreibbar},
        {"MonateOffen", &TBefehlslage::MonateOffen},
        {"BuchungGewaehlt", &TBefehlslage::BuchungGewaehlt},
        {"Schreibgeschuetzt", &TBefehlslage::Schreibgeschuetzt},
        {"KannRueckgaengig", &TBefehlslage::KannRueckgaengig},
        {"KannWiederherstellen", &TBefehlslage::KannWiederherstellen},
    };
    for (const auto &[name, flagge] : flaggen)
        lage.*flagge = namen.contains(QLatin1String(name));
    return lage;
}

} // namespace

class TestBefehlsfreigabe : public QObject
{
    Q_OBJECT
private slots:
    void freigabe_data()
    {
        QTest::addColumn<int>("aktion");
        QTest::addColumn<QString>("lage");
        QTest::addColumn<bool>("frei");
        const auto zeile = [](const char *name, TAktion a, const char *lage, bool frei) {
            QTest::newRow(name) << int(a) << QString::fromLatin1(lage) << frei;
        };
        const QByteArray sauber = "Buchungen Benannt ProtokollSchreibbar MonateOffen";

        // Commands on the bookings need some.
        for (const TAktion a : {TAktion::DatNeuJahr, TAktion::BuchKonteninfo, TAktion::DatDruck, TAktion::DatExportieren}) {
            const QByteArray n = QByteArray::number(int(a));
            zeile(("Buchungen noetig " + n + " mit").constData(), a, "Buchungen", true);
            zeile(("Buchungen noetig " + n + " ohne").constData(), a, "Geaendert BuchungGewaehlt", false);
        }
        // A changed book can be saved without bookings; an unchanged empty one cannot.
        for (const TAktion a : {TAktion::DatSpeichern, TAktion::DatSpeichernUnter}) {
            const QByteArray n = QByteArray::number(int(a));
            zeile(("speichern " + n + " leer geaendert").constData(), a, "Geaendert", true);
            zeile(("speichern " + n + " Buchungen").constData(), a, "Buchungen", true);
            zeile(("speichern " + n + " leer").constData(), a, "", false);
        }
        // Editing, deleting and reversing need a selected booking, not the entry row.
        for (const TAktion a : {TAktion::BuchBearbeiten, TAktion::BuchLoeschen, TAktion::BuchStornieren}) {
            const QByteArray n = QByteArray::number(int(a));
            zeile(("Auswahl " + n + " Buchung").constData(), a, "Buchungen BuchungGewaehlt", true);
            zeile(("Auswahl " + n + " Eingabezeile").constData(), a, "Buchungen", false);
        }
        // Locking months: a saved, unchanged, writable book with a protocol and months left.
        zeile("festschreiben sauber", TAktion::DatFestschreiben, sauber.constData(), true);
        zeile("festschreiben geaendert", TAktion::DatFestschreiben, (sauber + " Geaendert").constData(), false);
        zeile("festschreiben schreibgeschuetzt", TAktion::DatFestschreiben, (sauber + " Schreibgeschuetzt").constData(),
              false);
        zeile("festschreiben unbenannt", TAktion::DatFestschreiben,
              "Buchungen ProtokollSchreibbar MonateOffen", false);
        zeile("festschreiben Protokoll kaputt", TAktion::DatFestschreiben, "Buchungen Benannt MonateOffen", false);
        zeile("festschreiben alles fest", TAktion::DatFestschreiben, "Buchungen Benannt ProtokollSchreibbar", false);
        zeile("festschreiben ohne Buchungen", TAktion::DatFestschreiben, "Benannt ProtokollSchreibbar MonateOffen",
              false);
        // Undo and redo follow the history, and never in a book open read-only.
        zeile("rueckgaengig", TAktion::BuchRueckgaengig, "KannRueckgaengig", true);
        zeile("rueckgaengig leer", TAktion::BuchRueckgaengig, "KannWiederherstellen", false);
        zeile("rueckgaengig schreibgeschuetzt", TAktion::BuchRueckgaengig, "KannRueckgaengig Schreibgeschuetzt", false);
        zeile("wiederherstellen", TAktion::BuchWiederherstellen, "KannWiederherstellen", true);
        zeile("wiederherstellen leer", TAktion::BuchWiederherstellen, "KannRueckgaengig", false);
        zeile("wiederherstellen schreibgeschuetzt", TAktion::BuchWiederherstellen,
              "KannWiederherstellen Schreibgeschuetzt", false);
        // The others are always there, also for an empty book open read-only.
        for (const TAktion a : {TAktion::DatOeffnen, TAktion::DatNeu, TAktion::DatEinstellungen, TAktion::DatBeenden,
                                TAktion::BuchKassensturz, TAktion::BuchProtokoll, TAktion::TastBearbeiten,
                                TAktion::TastImport, TAktion::HilfeInhalt, TAktion::HilfeInfo})
            zeile(("immer " + QByteArray::number(int(a))).constData(), a, "Schreibgeschuetzt", true);
    }

    void freigabe()
    {
        QFETCH(int, aktion);
        QFETCH(QString, lage);
        QFETCH(bool, frei);
        QCOMPARE(Freigegeben(TAktion(aktion), Lage(lage)), frei);
    }

    // The book's part: a new book has no bookings, no name and no months to lock; a booking makes
    // it changed, with bookings and an open month.
    void lageDesBuchs()
    {
        Kern::KassenbuchDokument dokument;
        TBefehlslage lage = Befehlslage(dokument);
        QVERIFY(!lage.Buchungen);
        QVERIFY(!lage.Benannt);
        QVERIFY(!lage.MonateOffen);
        QVERIFY(!lage.Geaendert);

        Kern::TEingabe eingabe;
        eingabe.Datum = QStringLiteral("03.02");
        eingabe.Einnahme = Kern::Betrag::Cent(500);
        QCOMPARE(dokument.Buche(0, false, eingabe, Kern::TVormonat::Zulassen).Fehler, Kern::TBuchungsfehler::Keiner);
        lage = Befehlslage(dokument);
        QVERIFY(lage.Buchungen);
        QVERIFY(lage.Geaendert);
        QVERIFY(lage.MonateOffen);
        QVERIFY(!lage.BuchungGewaehlt);
    }
};

QTEST_GUILESS_MAIN(TestBefehlsfreigabe)
#include "tst_befehlsfreigabe.moc"
