// SPDX-License-Identifier: GPL-3.0-or-later
// The cash count from the main window: Strg+K, a count typed in its window, and the booking it
// hands to the entry row, booked with Enter like a typed one.

#include "Testfenster.h"

#include "support/Protokollbuch.h"

#include "output/QorKassensturz.h"

#include <QPushButton>
#include <QTimer>

using namespace Kern;

// Each slot reaches the cash-count window from a zero-delay timer queued before the command; the
// window is modal, so the timer fires inside its event loop, where it is found as the active modal
// widget, and the command returns only once the timer's click has closed it.
class TestKassensturzBuchen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testumgebung(); }
    void buchen_data();
    void buchen();
    void abbrechen();
    void ungebuchteEingabe_data();
    void ungebuchteEingabe();
    void uebernehmen_data();
    void uebernehmen();
};

// Worked numbers from the two bookings below: 50,00 in minus 20,00 out leaves 30,00. A count of
// 25,00 books the 5,00 shortfall as an expense on the difference account; the balance after
// booking always equals the count.
void TestKassensturzBuchen::buchen_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("gezaehlt");
    QTest::addColumn<QString>("einnahme");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("konto");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bestand");
    // The book holds 30,00 at the end of 10.06.; the count is of today, 15.06.
    QTest::newRow("weniger gezählt") << "btnDifferenzBuchen" << "25,00" << "" << "5,00" << "1370"
                                     << "Kassendifferenz 15.06.2024" << "25,00";
    // 31,00 counted against 30,00 held gives 1,00 as income on the same difference account, with
    // the same dated text.
    QTest::newRow("mehr gezählt") << "btnDifferenzBuchen" << "31,00" << "1,00" << "" << "1370"
                                  << "Kassendifferenz 15.06.2024" << "31,00";
    // The takings button books the surplus (130,00 minus 30,00 = 100,00) as income on the account
    // and under the text of key 14, which buchen() sets up as the takings key.
    QTest::newRow("Tageseinnahmen") << "btnTageseinnahmen" << "130,00" << "100,00" << "" << "8300"
                                    << "Kiosk 7 %" << "130,00";
}

void TestKassensturzBuchen::buchen()
{
    QFETCH(QString, knopf);
    QFETCH(QString, gezaehlt);
    QFETCH(QString, einnahme);
    QFETCH(QString, ausgabe);
    QFETCH(QString, konto);
    QFETCH(QString, text);
    QFETCH(QString, bestand);
    Testfenster f;
    f.buche(QStringLiteral("05.06"), QStringLiteral("50,00"), QString(), QStringLiteral("8400"), QStringLiteral("Verkauf"));
    f.buche(QStringLiteral("10.06"), QString(), QStringLiteral("20,00"), QStringLiteral("4930"), QStringLiteral("Porto"));
    QCOMPARE(f.buch().Buchungen.size(), 2);
    // Key 14 gets its text and account here, so the takings row can expect "Kiosk 7 %" and 8300.
    f.setzeTaste(14, {QStringLiteral("Kiosk 7 %"), QStringLiteral("8300"), true});
    // Both settings must be in place before Strg+K, because the count window's buttons read them
    // when they hand over the booking.
    f->Einstellungen().KontoKassendifferenz = QStringLiteral("1370");
    f->Einstellungen().TasteTageseinnahmen = 14;
    // A row above the end is selected: the booking still goes to the end of the journal.
    f.lvListe()->WaehleZeile(0);

    bool gezeigt = false;
    // The lambda captures the row's data by reference; it runs before f.taste returns, while this
    // frame is still alive, which gezeigt confirms afterwards.
    QTimer::singleShot(0, this, [&] {
        auto *fenster = qobject_cast<TfrmQorKassensturz *>(QApplication::activeModalWidget());
        QVERIFY(fenster);
        gezeigt = true;
        // The count goes into the free-amount field, so the test needs no piece counts.
        fenster->nedSonstiges->setFocus();
        QTest::keyClicks(fenster->nedSonstiges, gezaehlt);
        QTest::mouseClick(fenster->findChild<QPushButton *>(knopf), Qt::LeftButton);
    });
    f.taste(Qt::Key_K, Qt::ControlModifier);
    QVERIFY(gezeigt);

    // The entry row after the two bookings is row 2, although row 0 was selected before the count.
    QCOMPARE(f.zeile(), 2);
    // The focus waits in the text field for the window to be active again.
    QCOMPARE(f->focusWidget(), f.ediText());
    QCOMPARE(f.ediDatum()->text(), QStringLiteral("15.06"));
    QCOMPARE(f.nedEin()->text(), einnahme);
    QCOMPARE(f.nedAus()->text(), ausgabe);
    QCOMPARE(f.numKonto()->text(), konto);
    QCOMPARE(f.ediText()->text(), text);
    // Still two bookings: handing the count over only fills the entry row, and nothing is booked
    // until Enter.
    QCOMPARE(f.buch().Buchungen.size(), 2);

    // Enter books it with the checks of a typed booking.
    QTest::keyClick(f.ediText(), Qt::Key_Return);
    // An empty message list shows the booking passed the same checks a typed one goes through.
    QVERIFY(f.meldungen.Meldungen.isEmpty());
    QCOMPARE(f.buch().Buchungen.size(), 3);
    QCOMPARE(f.zelle(2, JournalModel::Column::Datum), QStringLiteral("15.06."));
    QCOMPARE(f.zelle(2, JournalModel::Column::Einnahmen), einnahme);
    QCOMPARE(f.zelle(2, JournalModel::Column::Ausgaben), ausgabe);
    QCOMPARE(f.zelle(2, JournalModel::Column::Konto), konto);
    QCOMPARE(f.zelle(2, JournalModel::Column::Text), text);
    // Whatever button and amount, the new last balance equals the counted sum from the row.
    QCOMPARE(f.zelle(2, JournalModel::Column::Bestand), bestand);
}

// Cancelling after a piece count has been typed must leave the book, the entry date and the income
// field as they were before.
void TestKassensturzBuchen::abbrechen()
{
    Testfenster f;
    f.buche(QStringLiteral("05.06"), QStringLiteral("50,00"), QString(), QStringLiteral("8400"), QStringLiteral("Verkauf"));
    const QString datum = f.ediDatum()->text();
    QTimer::singleShot(0, this, [] {
        auto *fenster = qobject_cast<TfrmQorKassensturz *>(QApplication::activeModalWidget());
        QVERIFY(fenster);
        QTest::keyClicks(fenster->numStueck[0], QStringLiteral("1"));
        QTest::mouseClick(fenster->btnAbbrechen, Qt::LeftButton);
    });
    // The menu action opens the same window as Strg+K.
    f.aktion("A_BuchKassensturz")->trigger();
    QCOMPARE(f.buch().Buchungen.size(), 1);
    QCOMPARE(f.ediDatum()->text(), datum);
    QVERIFY(f.nedEin()->text().isEmpty());
}

void TestKassensturzBuchen::ungebuchteEingabe_data()
{
    QTest::addColumn<bool>("verwerfen");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
}

// The entry row holds a typed date and 12,00 that are not yet booked when the count returns its
// difference, so the window must ask before replacing them.
void TestKassensturzBuchen::ungebuchteEingabe()
{
    QFETCH(bool, verwerfen);
    Testfenster f;
    f->Einstellungen().KontoKassendifferenz = QStringLiteral("1370");
    // A booking typed but not booked when the difference comes back.
    f.ediDatum()->setFocus(Qt::TabFocusReason);
    f.tippe(QStringLiteral("03.06"));
    f.taste(Qt::Key_Return);
    // In an empty book the balance is zero, so the count of 1,00 returns 1,00 as income.
    f.tippe(QStringLiteral("12,00"));
    QTimer::singleShot(0, this, [] {
        auto *fenster = qobject_cast<TfrmQorKassensturz *>(QApplication::activeModalWidget());
        QVERIFY(fenster);
        QTest::keyClicks(fenster->nedSonstiges, QStringLiteral("1,00"));
        QTest::mouseClick(fenster->btnDifferenzBuchen, Qt::LeftButton);
    });
    // The answer is queued before the trigger because the question is asked while the action is
    // still running.
    f.meldungen.Antworten = {verwerfen ? QMessageBox::Yes : QMessageBox::No};
    f.aktion("A_BuchKassensturz")->trigger();
    // Exactly one message, titled "Buchung", is the question about the unbooked entry.
    QCOMPARE(f.meldungen.Titel(), QStringList{QStringLiteral("Buchung")});
    // Yes replaces the typed 12,00 with the difference and its text; No keeps the typed amount and
    // leaves the text empty.
    QCOMPARE(f.nedEin()->text(), verwerfen ? QStringLiteral("1,00") : QStringLiteral("12,00"));
    QCOMPARE(f.ediText()->text(), verwerfen ? QStringLiteral("Kassendifferenz 15.06.2024") : QString());
}

void TestKassensturzBuchen::uebernehmen_data()
{
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QString>("arten"); // of the protocol after "Übernehmen"
    QTest::newRow("saved book: recorded at once")
        << false << u"Eröffnet,Buchung,Änderung,Löschung,Gespeichert,Kassensturz"_qs;
    QTest::newRow("changed book: recorded at the next save")
        << true << u"Eröffnet,Buchung,Änderung,Löschung,Gespeichert"_qs;
}

// The count is recorded in the protocol file only when the book has no unsaved changes; otherwise
// it waits for the next save, which writes the pending booking first.
void TestKassensturzBuchen::uebernehmen()
{
    QFETCH(bool, geaendert);
    QFETCH(QString, arten);
    const Protokollbuch p;
    Testfenster f({p.buch});
    // One booking made here makes the book changed, which delays the count's record.
    if (geaendert)
        f.buche(QStringLiteral("03.04"), QStringLiteral("5,00"), QString());
    QTimer::singleShot(0, this, [] {
        auto *fenster = qobject_cast<TfrmQorKassensturz *>(QApplication::activeModalWidget());
        QVERIFY(fenster);
        // Two pieces in the first piece field, expected below as two pieces of "500 €", which
        // makes 1.000,00.
        QTest::keyClicks(fenster->numStueck[0], QStringLiteral("2"));
        QTest::mouseClick(fenster->btnUebernehmen, Qt::LeftButton);
    });
    f.aktion("A_BuchKassensturz")->trigger();
    QCOMPARE(ProtokollArten(p.protokoll), arten);
    if (geaendert) {
        f.aktion("A_DatSpeichern")->trigger();
        QCOMPARE(ProtokollArten(p.protokoll), arten + u",Buchung,Kassensturz,Gespeichert"_qs);
    }
    // The count's entry is the sixth line (index 5) of the saved book's protocol, and one later
    // (index 6) when the extra booking is written before it.
    const QJsonObject zaehlung = JsonObjekt(ProtokollZeilen(p.protokoll).at(geaendert ? 6 : 5));
    QCOMPARE(zaehlung.value(u"stueck"_qs).toObject().value(u"500 €"_qs).toInt(), 2);
    QCOMPARE(zaehlung.value(u"gezaehlt"_qs).toString(), u"1.000,00"_qs);
    // The count's record must keep the protocol's chain intact.
    QVERIFY(PruefeProtokoll(p.buch).unversehrt());
}

QTEST_MAIN(TestKassensturzBuchen)
#include "tst_kassensturz_buchen.moc"
