// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the book's changes without a window: the saved state, a new book, and random
// command sequences that undone give the opened book byte for byte and redone the final one.

#include "support/Journaltexte.h"
#include "support/Testdateien.h"
#include "core/Aenderungsprotokoll.h"
#include "core/KassenbuchDokument.h"
#include "mainwindow/Buchverlauf.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Kern;

namespace {

TEingabe Einnahme(Betrag wert, const QString &datum)
{
    TEingabe e;
    e.Einnahme = wert;
    e.Datum = datum;
    return e;
}

// False where a number or a balance does not follow from the positions and the amounts.
bool BestaendeStimmen(const TKassenbuch &buch)
{
    // Starting at the opening balance, each booking's signed amount is added in row order and the
    // result must equal its stored balance. For example, an opening balance of 100,00, then an
    // income of 10,00 and an expense of 30,00 must store 110,00 and 80,00.
    Betrag bestand = buch.Anfangsbestand;
    for (const TBuchung &b : buch.Buchungen) {
        bestand += VorzeichenBetrag(b);
        if (b.Bestand != bestand)
            return false;
    }
    return true;
}

// Random commands on a document, the refused ones included.
class Zufallsbefehle
{
public:
    // A fixed seed makes every run draw the same sequence, so the failing "Folge" number in a
    // message can be reproduced.
    explicit Zufallsbefehle(quint32 saat) : m_zufall(saat) {}

    // QRandomGenerator::bounded excludes its upper end, hence the +1. zahl(0, 2) yields 0, 1 or 2,
    // and zahl(1, 60000) yields amounts from 0,01 to 600,00.
    int zahl(int von, int bis) { return int(m_zufall.bounded(von, bis + 1)); }

    TEingabe eingabe()
    {
        TEingabe e;
        const Betrag wert = Betrag::Cent(zahl(1, 60000));
        // A non-zero draw occurs in two of three cases, so about two thirds of the inputs are
        // incomes and one third are expenses.
        if (zahl(0, 2))
            e.Einnahme = wert;
        else
            e.Ausgabe = wert;
        // Now and then a day that does not exist, or none at all.
        e.Datum = QStringLiteral("%1.%2").arg(zahl(1, 31), 2, 10, QLatin1Char('0')).arg(zahl(1, 12), 2, 10, QLatin1Char('0'));
        // One input in 31 has both amounts cleared, the amount already chosen included.
        if (zahl(0, 30) == 0)
            e.Einnahme = e.Ausgabe = std::nullopt;
        // Half the inputs carry a four-digit account number, and the rest leave it empty.
        e.Konto = zahl(0, 1) ? QString::number(zahl(1000, 9999)) : QString();
        e.Text = QStringList{QString(), QStringLiteral("Porto"), QStringLiteral("Bürobedarf"), QStringLiteral("Kaffee; Milch")}
                     .at(zahl(0, 3));
        return e;
    }

    void befehl(KassenbuchDokument &d)
    {
        const int n = int(d.Buch().Buchungen.size());
        // Of the twelve cases, four book, two delete and each of the other six changes a single
        // setting. Bookings are therefore the most frequent command.
        switch (zahl(0, 11)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // t runs from 0 to n, and n appends after the last booking. Replacing is drawn only
            // for an existing row, in one case of three.
            const int t = zahl(0, n);
            // The integers 0, 1 or 2 are cast to TVormonat, and the last argument is drawn as 0 or
            // 1.
            d.Buche(t, t < n && zahl(0, 2) == 0, eingabe(), TVormonat(zahl(0, 2)), zahl(0, 1));
            break;
        }
        case 4:
        case 5:
            // On an empty book no row exists to delete, so the command is skipped. Otherwise the
            // index lies in 0..n-1.
            if (n > 0)
                d.Loesche(zahl(0, n - 1));
            break;
        case 6:
            // The range reaches down to -50,00, so negative opening balances are also tried.
            d.SetzeAnfangsbestand(Betrag::Cent(zahl(-5000, 100000)));
            break;
        case 7:
            d.SetzeName(QStringList{QStringLiteral("Kasse"), QStringLiteral("Kasse Süd"), QString()}.at(zahl(0, 2)));
            break;
        case 8:
            // Besides two years, the choice includes the three-digit text "202".
            d.SetzeJahr(QStringList{QStringLiteral("2024"), QStringLiteral("2023"), QStringLiteral("202")}.at(zahl(0, 2)));
            break;
        case 9:
            d.SetzeDateieinstellungen({QStringList{QStringLiteral("EUR"), QStringLiteral("CHF")}.at(zahl(0, 1)),
                                       QString::number(zahl(1000, 1002)), QStringLiteral("Kassenabrechnung"),
                                       zahl(0, 3) ? 1 : zahl(0, 9999)});
            break;
        case 10: {
            // The keys are copied, one of them is changed, and the whole set is passed back. The
            // change therefore reaches the document through a single SetzeFunktionstasten call.
            TFunktionstasten tasten = d.Buch().Funktionstasten;
            tasten[zahl(0, AnzahlFunktionstasten - 1)] = {QStringLiteral("Porto"), QString::number(zahl(4900, 4999)),
                                                         bool(zahl(0, 1))};
            d.SetzeFunktionstasten(tasten);
            break;
        }
        case 11:
            d.SetzeMinuswarnung(zahl(0, 1));
            break;
        }
    }

private:
    QRandomGenerator m_zufall;
};

} // namespace

class TestBuchverlauf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void gespeicherterStand();
    void neuesBuchLeertVerlauf();
    void zufaelligeFolgen();
    void gespeicherteBestaende_data();
    void gespeicherteBestaende();
};

void TestBuchverlauf::gespeicherterStand()
{
    QTemporaryDir ordner;
    KassenbuchDokument d;
    // The history is attached to the document before Neu, so it follows the document from the new
    // book on.
    TBuchverlauf verlauf(d);
    d.Neu(QString(), QString());
    // With nothing to undo, the text has no step name after it.
    QCOMPARE(verlauf.RueckgaengigText(), QStringLiteral("Rückgängig"));
    d.Buche(0, false, Einnahme(Betrag::Cent(1000), QStringLiteral("05.03")), TVormonat::Warnen);
    // The folder and the file name are passed separately, the folder ending in a slash.
    d.SetzeDatei(ordner.path() + u'/', QStringLiteral("kasse.qor"));
    QVERIFY(d.Speichere().Ok);
    QVERIFY(!d.Geaendert());
    d.Buche(1, false, Einnahme(Betrag::Cent(200), QStringLiteral("06.03")), TVormonat::Warnen);
    // Steps are named by the booking's number, counted from 1, so row 1 reads "Buchung 2".
    QCOMPARE(verlauf.RueckgaengigText(), QStringLiteral("Rückgängig: Buchung 2 buchen"));
    QVERIFY(d.Geaendert());

    // Back at the saved book it is unchanged; away from it again, changed.
    QSignalSpy gewendet(&verlauf, &TBuchverlauf::Gewendet);
    verlauf.Rueckgaengig();
    QVERIFY(!d.Geaendert());
    QCOMPARE(verlauf.WiederherstellenText(), QStringLiteral("Wiederherstellen: Buchung 2 buchen"));
    // takeFirst removes the signal spy's first recorded emission, and its argument is compared.
    QCOMPARE(gewendet.takeFirst().at(0).toInt(), 1);
    // A second undo goes back past the saved state, so the book counts as changed again even
    // though it is empty.
    verlauf.Rueckgaengig();
    QVERIFY(d.Geaendert());
    QVERIFY(d.Buch().Buchungen.isEmpty());
    verlauf.Wiederherstellen();
    QVERIFY(!d.Geaendert());
    QCOMPARE(d.Buch().Buchungen.size(), 1);

    // Typing the name is one step, however many keys.
    d.SetzeName(QStringLiteral("K"));
    d.SetzeName(QStringLiteral("Ka"));
    d.SetzeName(QStringLiteral("Kasse"));
    QCOMPARE(verlauf.RueckgaengigText(), QStringLiteral("Rückgängig: Kopf ändern"));
    verlauf.Rueckgaengig();
    QCOMPARE(d.Buch().Name, QString());
    QVERIFY(!d.Geaendert());
    QCOMPARE(gewendet.takeLast().at(0).toInt(), -1);
}

void TestBuchverlauf::neuesBuchLeertVerlauf()
{
    KassenbuchDokument d;
    TBuchverlauf verlauf(d);
    d.Neu(QString(), QString());
    d.Buche(0, false, Einnahme(Betrag::Cent(1000), QStringLiteral("05.03")), TVormonat::Warnen);
    QVERIFY(verlauf.KannRueckgaengig());

    // A new year is changed from the start, and stays so.
    d.NeuesJahr(2024, QString());
    // NeuesJahr leaves nothing to undo but marks the book as changed.
    QVERIFY(!verlauf.KannRueckgaengig());
    QVERIFY(d.Geaendert());
    d.SetzeName(QStringLiteral("Kasse"));
    // Undoing the name only returns to the start of the new year, which was never saved, so the
    // book stays changed.
    verlauf.Rueckgaengig();
    QVERIFY(d.Geaendert());

    // Neu clears both directions of the history and starts an unchanged book.
    d.Neu(QString(), QString());
    QVERIFY(!verlauf.KannRueckgaengig());
    QVERIFY(!verlauf.KannWiederherstellen());
    QVERIFY(!d.Geaendert());
}

void TestBuchverlauf::zufaelligeFolgen()
{
    // Thousands of saves: in memory where the system offers a folder there, for the speed of its
    // syncs.
    const QString shm = QStringLiteral("/dev/shm");
    // A missing /dev/shm is not writable by QFileInfo, so the system's temporary folder is used
    // instead. QTemporaryDir replaces the XXXXXX with a unique suffix.
    QTemporaryDir ordner((QFileInfo(shm).isWritable() ? shm : QDir::tempPath()) + QStringLiteral("/qorvik-XXXXXX"));
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("kasse.qor"));
    Zufallsbefehle zufall(4711);
    // Each of the 2000 sequences builds a fresh document and history, so none depends on the one
    // before.
    for (int folge = 0; folge < 2000; ++folge) {
        KassenbuchDokument d;
        TBuchverlauf verlauf(d);
        // A random book, saved and opened: that is where undoing ends.
        d.Neu(QString(), QString());
        d.SetzeJahr(QStringLiteral("2024"));
        // The warning is off while the random bookings are made and on again before the save. The
        // starting book is therefore built with it off and saved with it on.
        d.SetzeMinuswarnung(false);
        d.SetzeAnfangsbestand(Betrag::Cent(zufall.zahl(0, 50000)));
        for (int i = zufall.zahl(0, 8); i > 0; --i)
            d.Buche(int(d.Buch().Buchungen.size()), false, zufall.eingabe(), TVormonat::Zulassen);
        d.SetzeMinuswarnung(true);
        d.SetzeDatei(ordner.path() + u'/', QStringLiteral("kasse.qor"));
        // Each new book begins a change protocol of its own; the last one's is not this book's.
        QFile::remove(ProtokollDatei(pfad));
        QVERIFY(d.Speichere().Ok);
        // The bytes are read after the save and before the reopen. Opening leaves nothing to undo,
        // which the next check confirms, so undoing everything must return to exactly these bytes.
        const QByteArray anfang = LiesDatei(pfad);
        QVERIFY(d.Oeffne(pfad, QString()).Ok);
        QVERIFY(!verlauf.KannRueckgaengig());

        for (int i = zufall.zahl(1, 30); i > 0; --i) {
            // Draw 0 undoes and draw 1 redoes. The other 18 of the 20 values run a random command,
            // refused ones included.
            const int wahl = zufall.zahl(0, 19);
            if (wahl == 0)
                verlauf.Rueckgaengig();
            else if (wahl == 1)
                verlauf.Wiederherstellen();
            else
                zufall.befehl(d);
            QVERIFY2(BestaendeStimmen(d.Buch()), qPrintable(QStringLiteral("Folge %1").arg(folge)));
        }
        // Redoing whatever is left reaches the final state, and its saved bytes become the target
        // for the redo pass below.
        while (verlauf.KannWiederherstellen())
            verlauf.Wiederherstellen();
        QVERIFY(d.Speichere().Ok);
        const QByteArray ende = LiesDatei(pfad);

        // The balances are checked after every single undo, not just at the end.
        while (verlauf.KannRueckgaengig()) {
            verlauf.Rueckgaengig();
            QVERIFY(BestaendeStimmen(d.Buch()));
        }
        QVERIFY(d.Speichere().Ok);
        // After all undos the saved file must match the opened one byte for byte. After redoing
        // all steps, the check at the end does the same for the final book.
        QVERIFY2(LiesDatei(pfad) == anfang, qPrintable(QStringLiteral("Folge %1").arg(folge)));
        while (verlauf.KannWiederherstellen())
            verlauf.Wiederherstellen();
        QVERIFY(d.Speichere().Ok);
        QVERIFY2(LiesDatei(pfad) == ende, qPrintable(QStringLiteral("Folge %1").arg(folge)));
    }
}

void TestBuchverlauf::gespeicherteBestaende_data()
{
    QTest::addColumn<int>("schritt");
    QTest::newRow("buchen vorn") << 0;
    QTest::newRow("buchen hinten") << 1;
    QTest::newRow("aendern") << 2;
    QTest::newRow("loeschen") << 3;
    QTest::newRow("Anfangsbestand") << 4;
}

// Books of old file generations keep the balances they stored, also where those do not follow
// from the amounts. A step recomputes them from its row on; undone, the stored ones are back.
void TestBuchverlauf::gespeicherteBestaende()
{
    QFETCH(int, schritt);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("alt.qor"));
    // The three bookings store balances of 999,99, -5,00 and 7,77. None of them follows from the
    // opening 10,00 and the amounts 100,00, 20,00 and 30,00, which is what lets the test tell kept
    // balances from recomputed ones.
    SchreibeDatei(pfad, QByteArray("Qorvik\xB0#\xB0Ver.#8.0\nKasse\n2024\n10,00\nEUR\n1000\n")
                            + Tastenzeilen(24, {}, "\n")
                            + "100,00\n\n8400\n999,99\n05.01.\nErste\n"
                              "\n20,00\n\n-5,00\n06.01.\nZweite\n"
                              "30,00\n\n\n7,77\n07.01.\nDritte\n");
    KassenbuchDokument d;
    TBuchverlauf verlauf(d);
    QVERIFY(d.Oeffne(pfad, QString()).Ok);
    const QStringList vorher = Journaltexte(d.Buch());
    const Betrag anfangVorher = d.Buch().Anfangsbestand;
    // The journal texts keep the stored -5,00 as read, not a value recomputed from the amounts.
    QCOMPARE(vorher.at(1), QStringLiteral("2||20,00||-5,00|06.01.|Zweite"));
    // Deleting the first booking leaves a balance below zero.
    d.SetzeMinuswarnung(false);

    // The five steps each start recomputing at a different row. Case 0 books in front of row 0,
    // case 1 appends after the three bookings, case 2 replaces row 1 with the same date, case 3
    // deletes row 0 and case 4 changes the opening balance.
    switch (schritt) {
    case 0:
        QCOMPARE(d.Buche(0, false, Einnahme(Betrag::Cent(100), QStringLiteral("01.01")), TVormonat::Zulassen).Fehler,
                 TBuchungsfehler::Keiner);
        break;
    case 1:
        QCOMPARE(d.Buche(3, false, Einnahme(Betrag::Cent(100), QStringLiteral("08.01")), TVormonat::Zulassen).Fehler,
                 TBuchungsfehler::Keiner);
        break;
    case 2:
        QCOMPARE(d.Buche(1, true, Einnahme(Betrag::Cent(100), QStringLiteral("06.01")), TVormonat::Zulassen).Fehler,
                 TBuchungsfehler::Keiner);
        break;
    case 3:
        QVERIFY(d.Loesche(0).zulaessig());
        break;
    case 4:
        QVERIFY(d.SetzeAnfangsbestand(Betrag::Cent(50000)).zulaessig());
        break;
    }
    const QStringList nachher = Journaltexte(d.Buch());
    const Betrag anfangNachher = d.Buch().Anfangsbestand;
    // The step must change something visible, otherwise restoring it would prove nothing.
    QVERIFY(nachher != vorher);

    // One undo must bring back the stored balances exactly, including those that do not follow
    // from the amounts. One redo must bring back the recomputed ones.
    verlauf.Rueckgaengig();
    QCOMPARE(Journaltexte(d.Buch()), vorher);
    QCOMPARE(d.Buch().Anfangsbestand, anfangVorher);
    verlauf.Wiederherstellen();
    QCOMPARE(Journaltexte(d.Buch()), nachher);
    QCOMPARE(d.Buch().Anfangsbestand, anfangNachher);
}

// QTEST_GUILESS_MAIN creates only a core application, because these tests build no widgets.
QTEST_GUILESS_MAIN(TestBuchverlauf)
#include "tst_buchverlauf.moc"
