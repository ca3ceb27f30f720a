// SPDX-License-Identifier: GPL-3.0-or-later
// The journal: model consistency, numbering, editing within the neighbours' dates, deleting with its
// question and refusal, the header fields with their messages, colours, marker and enabled actions.

#include "Testfenster.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QBrush>
#include <QLabel>

using namespace Kern;

using Col = JournalModel::Column;

class TestJournal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Testumgebung(); }
    void init() { Testumgebung(); }

    void leeresBuch();
    void modellBleibtStimmig();
    void nummerierung();
    void klickInListe_data();
    void klickInListe();
    void bearbeiten_data();
    void bearbeiten();
    void bearbeitenEndetMitAuswahl();
    void bearbeitenInCent();
    void loeschen_data();
    void loeschen();
    void anfangsbestand_data();
    void anfangsbestand();
    void jahr();
    void name();
    void farben();
    void aktionen();
};

// An empty book still shows one row, the placeholder: it has no number, it is selected, and the
// book counts as unchanged.
void TestJournal::leeresBuch()
{
    Testfenster w;
    QCOMPARE(w.model()->rowCount(), 1);
    QCOMPARE(w.zelle(0, Col::Nr), QString());
    QCOMPARE(w.zeile(), 0);
    QVERIFY(!w.buch().Geaendert);
    QCOMPARE(w.nedAnfangsbestand()->text(), QStringLiteral("0,00"));
    QCOMPARE(w.nedJahr()->text(), QStringLiteral("2024"));
    QCOMPARE(w.lblWaehrung()->text(), QStringLiteral("EUR"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Qorvik 12.0"));
    // Column 0 is skipped; for every other column the entry at s in the list is the expected
    // header, trailing spaces included.
    for (int s = 1; s < int(Col::Anzahl); ++s)
        QCOMPARE(w.model()->headerData(s, Qt::Horizontal).toString(),
                 QStringList({"", "Nr.  ", "Einnahmen  ", "Ausgaben  ", "Konto  ", "Bestand  ", "Datum", "  Text"})
                     .at(s));
    // Only the horizontal bits are compared, so a vertical alignment set alongside does not
    // matter.
    QCOMPARE(w.model()->index(0, int(Col::Bestand)).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                 & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    QCOMPARE(w.model()->index(0, int(Col::Datum)).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                 & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
}

void TestJournal::modellBleibtStimmig()
{
    Testfenster w;
    // The tester watches the model through the inserts, the delete and the edit below and fails
    // the test on any inconsistent signal or data.
    QAbstractItemModelTester tester(w.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    w.buche(QStringLiteral("05.01"), QStringLiteral("100"), QString());
    w.buche(QStringLiteral("06.01"), QString(), QStringLiteral("10"));
    w.taste(Qt::Key_Home);
    // After Home, a booking dated 01.01 is inserted before the two existing ones. The deletion
    // that follows, confirmed by the queued Yes, brings the book from three bookings down to two.
    w.buche(QStringLiteral("01.01"), QStringLiteral("1"), QString());
    w.taste(Qt::Key_Up);
    w.meldungen.Antworten << QMessageBox::Yes;
    w.taste(Qt::Key_L);
    QCOMPARE(w.buch().Buchungen.size(), 2);
    w.taste(Qt::Key_End);
    w.taste(Qt::Key_B);
    // Two bookings plus the placeholder; B on the placeholder adds nothing.
    QCOMPARE(w.model()->rowCount(), 3);
}

void TestJournal::nummerierung()
{
    Testfenster w;
    // Numbering starts at 100, and the numbers follow the row order, not the order of entry.
    w.setzeNummerierung(100);
    w.buche(QStringLiteral("05.01"), QStringLiteral("1"), QString());
    w.buche(QStringLiteral("06.01"), QStringLiteral("2"), QString());
    QCOMPARE(w.zelle(0, Col::Nr), QStringLiteral("100"));
    QCOMPARE(w.zelle(1, Col::Nr), QStringLiteral("101"));
    w.taste(Qt::Key_Home);
    // Inserting 01.01 in front renumbers every row. The balances become 3, then 3+1=4, then 4+2=6.
    w.buche(QStringLiteral("01.01"), QStringLiteral("3"), QString());
    QCOMPARE(w.zelle(0, Col::Nr), QStringLiteral("100"));
    QCOMPARE(w.zelle(1, Col::Nr), QStringLiteral("101"));
    QCOMPARE(w.zelle(2, Col::Nr), QStringLiteral("102"));
    QCOMPARE(w.zelle(2, Col::Bestand), QStringLiteral("6,00"));
    // The placeholder at row 3 has no number.
    QCOMPARE(w.zelle(3, Col::Nr), QString());
}

void TestJournal::klickInListe_data()
{
    // -1 means a click near the bottom of the viewport, below all three rows.
    QTest::addColumn<int>("zeile"); // -1: below the last row
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QString>("datum");
    // Journal 05.03., 10.03., placeholder at 2; edit mode runs on the first booking.
    QTest::newRow("booking") << 1 << false << "05.03";
    QTest::newRow("the edited booking") << 0 << false << "01.01";
    QTest::newRow("placeholder") << 2 << false << "10.03";
    QTest::newRow("below the rows selects the placeholder") << -1 << false << "10.03";
    QTest::newRow("double click edits") << 1 << true << "10.03";
}

void TestJournal::klickInListe()
{
    QFETCH(int, zeile);
    QFETCH(bool, doppelt);
    QFETCH(QString, datum);
    Testfenster w;
    w.buche(QStringLiteral("05.03"), QStringLiteral("100"), QString());
    w.buche(QStringLiteral("10.03"), QString(), QStringLiteral("20,5"));
    w.lvListe()->WaehleZeile(0);
    w.taste(Qt::Key_B);
    QVERIFY(w->BearbeitenModus());

    QWidget *liste = w.lvListe()->viewport();
    // The point is either the centre of the row's Text cell or 5 pixels above the viewport's lower
    // edge, which lies below the last row.
    const QPoint punkt = zeile < 0 ? QPoint(liste->width() / 2, liste->height() - 5)
                                   : w.lvListe()->visualRect(w.model()->index(zeile, int(Col::Text))).center();
    QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, punkt);
    // The double click comes after the single click, so a row is selected first and then opened.
    if (doppelt)
        QTest::mouseDClick(liste, Qt::LeftButton, Qt::NoModifier, punkt);

    // A click below the rows selects the placeholder, row 2.
    const int auswahl = zeile < 0 ? 2 : zeile;
    QCOMPARE(w.zeile(), auswahl);
    QCOMPARE(w.model()->MarkierteZeile(), auswahl);
    QCOMPARE(w.ediDatum()->text(), datum);
    QCOMPARE(w->BearbeitenModus(), doppelt);
    // The double click opens row 1, the expense of 20,5, shown as 20,50, with the focus in the
    // income field.
    if (doppelt) {
        QCOMPARE(w.nedAus()->text(), QStringLiteral("20,50"));
        QCOMPARE(Testfenster::fokus(), w.nedEin());
        return;
    }
    QVERIFY(w.nedEin()->text().isEmpty());
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
}

void TestJournal::bearbeiten_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("grenze");
    // Journal 05.03., 10.03., 15.03.; the edited booking may move only between its neighbours.
    QTest::newRow("later than the next") << 1 << "16.03" << "Datum" << "(15.03. )";
    QTest::newRow("earlier than the previous") << 1 << "04.03" << "Datum" << "(05.03. )";
    QTest::newRow("between") << 1 << "12.03" << "" << "";
    QTest::newRow("first booking down to the first of the month") << 0 << "01.03" << "" << "";
    // The last booking has no later neighbour, so it may move as far as the end of the year.
    QTest::newRow("last booking up to 31 December") << 2 << "31.12" << "" << "";
    // A date equal to the neighbour's is allowed.
    QTest::newRow("same as the neighbour") << 1 << "15.03" << "" << "";
}

void TestJournal::bearbeiten()
{
    QFETCH(int, zeile);
    QFETCH(QString, datum);
    QFETCH(QString, titel);
    QFETCH(QString, grenze);
    Testfenster w;
    w.buche(QStringLiteral("05.03"), QStringLiteral("100"), QString(), QStringLiteral("1"), QStringLiteral("a"));
    w.buche(QStringLiteral("10.03"), QString(), QStringLiteral("20,5"), QStringLiteral("2"), QStringLiteral("b"));
    w.buche(QStringLiteral("15.03"), QStringLiteral("3"), QString(), QStringLiteral("3"), QStringLiteral("c"));
    w.lvListe()->WaehleZeile(zeile);
    w.taste(Qt::Key_B);
    QVERIFY(w->BearbeitenModus());
    QCOMPARE(Testfenster::fokus(), w.nedEin());
    const TBuchung alt = w.buch().Buchungen.at(zeile);
    // The date field shows the first five characters, "DD.MM"; the stored date ends with an extra
    // dot.
    QCOMPARE(w.ediDatum()->text(), alt.Datum.left(5));
    QCOMPARE(w.numKonto()->text(), alt.Konto);
    QCOMPARE(w.ediText()->text(), alt.Text);
    QCOMPARE(w.nedEin()->Value(), alt.Einnahme ? alt.Wert : Betrag());
    QCOMPARE(w.nedAus()->Value(), alt.Einnahme ? Betrag() : alt.Wert);

    // A line edit focused by Tab selects its whole text, so the typed date replaces the old one.
    // In the text field, End moves the cursor so that the x is appended.
    w.ediDatum()->setFocus(Qt::TabFocusReason);
    w.tippe(datum);
    w.ediText()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_End);
    w.tippe(QStringLiteral("x"));
    w.taste(Qt::Key_Return);

    QCOMPARE(w.buch().Buchungen.size(), 3);
    // A refused date leaves the old date in place and keeps edit mode on, so the user can correct
    // it.
    if (!titel.isEmpty()) {
        QCOMPARE(w.meldungen.Titel(), QStringList{titel});
        QVERIFY(w.meldungen.Meldungen.first().Text.endsWith(grenze));
        QCOMPARE(w.buch().Buchungen.at(zeile).Datum, alt.Datum);
        QVERIFY(w->BearbeitenModus());
        return;
    }
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    QCOMPARE(w.buch().Buchungen.at(zeile).Datum, datum + u'.');
    QCOMPARE(w.buch().Buchungen.at(zeile).Text, alt.Text + u'x');
    QCOMPARE(w.buch().Buchungen.at(zeile).Einnahme, alt.Einnahme);
    QCOMPARE(w.buch().Buchungen.at(zeile).Wert, alt.Wert);
    // The final balance is 100 - 20,50 + 3 = 82,50 whichever booking was moved, since the amounts
    // stay the same.
    QCOMPARE(w.zelle(2, Col::Bestand), QStringLiteral("82,50"));
    QVERIFY(!w->BearbeitenModus());
    // The selection moves to the row below the edited booking.
    QCOMPARE(w.zeile(), zeile + 1);
}

void TestJournal::bearbeitenEndetMitAuswahl()
{
    Testfenster w;
    // Balances are 100 and then 105. Up from the placeholder selects the second booking, the
    // income of 5, for editing.
    w.buche(QStringLiteral("05.03"), QStringLiteral("100"), QString());
    w.buche(QStringLiteral("10.03"), QStringLiteral("5"), QString());
    w.taste(Qt::Key_Up);
    w.taste(Qt::Key_B);
    QVERIFY(w->BearbeitenModus());
    // Changing the amount so that a later balance would turn negative is refused (replace check).
    w.nedEin()->clear();
    w.nedAus()->setFocus(Qt::TabFocusReason);
    w.tippe(QStringLiteral("200"));
    w.ediText()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_Return);
    // Replacing the income of 5 with an expense of 200 gives 100 - 200 = -100. The refusal names
    // that deficit, with the currency.
    QCOMPARE(w.meldungen.Titel(), QStringList{"Buchung"});
    QVERIFY(w.meldungen.Meldungen.first().Text.contains(QStringLiteral("EUR 100,00")));
    // Moving the selection ends edit mode: the next commit inserts.
    w.ediDatum()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_Up);
    QVERIFY(!w->BearbeitenModus());
    w.lvListe()->WaehleZeile(1);
    w.taste(Qt::Key_B);
    QVERIFY(w->BearbeitenModus());
    // This commit replaces booking 1 instead of adding one, so there are still two bookings, and
    // the income now reads 1,00.
    w.buche(QStringLiteral("10.03"), QStringLiteral("1"), QString());
    QCOMPARE(w.buch().Buchungen.size(), 2);
    QCOMPARE(w.zelle(1, Col::Einnahmen), QStringLiteral("1,00"));
    // B on the placeholder only moves the focus.
    w.lvListe()->WaehleZeile(2);
    w.taste(Qt::Key_B);
    QVERIFY(!w->BearbeitenModus());
    QCOMPARE(Testfenster::fokus(), w.nedEin());
}

void TestJournal::bearbeitenInCent()
{
    // Switching the option off in the settings before the window is built makes amounts be typed
    // in cents.
    QSettings(QStringLiteral("Velt"), QStringLiteral("Qorvik")).setValue("Optionen/MitKomma", 0);
    Testfenster w;
    w.buche(QStringLiteral("05.03"), QStringLiteral("1250"), QString());
    w.taste(Qt::Key_Up);
    w.taste(Qt::Key_B);
    // In cent mode the edit loads 12,50 as the whole number 1250, and committing unchanged keeps
    // 12,50.
    QCOMPARE(w.nedEin()->text(), QStringLiteral("1250"));
    w.ediText()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_Return);
    QCOMPARE(w.zelle(0, Col::Einnahmen), QStringLiteral("12,50"));
}

void TestJournal::loeschen_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("minuswarnung");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<QStringList>("bestaende");
    // Journal: income 50, expense 30, income 5 (balances 50, 20, 25).
    QTest::newRow("Nein keeps the booking") << 1 << true << int(QMessageBox::No) << QStringList{"Buchung löschen"}
                                            << QStringList{"50,00", "20,00", "25,00"};
    QTest::newRow("Ja deletes and rebalances") << 1 << true << int(QMessageBox::Yes)
                                               << QStringList{"Buchung löschen"} << QStringList{"50,00", "55,00"};
    // Deleting the first income would leave -30 and then -25. With the warning on, the question is
    // followed by a second message, the refusal.
    QTest::newRow("refused: later balance would go negative")
        << 0 << true << int(QMessageBox::Yes) << QStringList{"Buchung löschen", "Buchung löschen"}
        << QStringList{"50,00", "20,00", "25,00"};
    // With the warning off the same deletion goes through, and the balances go negative.
    QTest::newRow("allowed without the minus warning") << 0 << false << int(QMessageBox::Yes)
                                                        << QStringList{"Buchung löschen"}
                                                        << QStringList{"-30,00", "-25,00"};
    // Row 3 is the placeholder: no question is asked, and an answer of 0 queues nothing.
    QTest::newRow("placeholder: nothing") << 3 << true << 0 << QStringList{}
                                          << QStringList{"50,00", "20,00", "25,00"};
}

void TestJournal::loeschen()
{
    QFETCH(int, zeile);
    QFETCH(bool, minuswarnung);
    QFETCH(int, antwort);
    QFETCH(QStringList, titel);
    QFETCH(QStringList, bestaende);
    Testfenster w;
    w.buche(QStringLiteral("05.03"), QStringLiteral("50"), QString());
    w.buche(QStringLiteral("06.03"), QString(), QStringLiteral("30"));
    w.buche(QStringLiteral("07.03"), QStringLiteral("5"), QString());
    // Marking the book as saved means Geaendert afterwards reflects only the deletion.
    w.alsGespeichert();
    w.dokument().SetzeMinuswarnung(minuswarnung);
    w.lvListe()->WaehleZeile(zeile);
    // The entry fields are filled so the test can see what each answer does to them.
    w.nedEin()->setText(QStringLiteral("9"));
    w.ediDatum()->setText(QStringLiteral("07.03"));
    if (antwort)
        w.meldungen.Antworten << QMessageBox::StandardButton(antwort);
    w.ediDatum()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_L);

    QCOMPARE(w.meldungen.Titel(), titel);
    QStringList ist;
    for (const TBuchung &b : w.buch().Buchungen)
        ist << FormatBetrag(b.Bestand, BetragMuster);
    QCOMPARE(ist, bestaende);
    // Exactly two remaining bookings means a booking was deleted.
    const bool geloescht = bestaende.size() == 2;
    QCOMPARE(w.buch().Geaendert, geloescht);
    if (titel.isEmpty())
        return;
    const TMeldung &frage = w.meldungen.Meldungen.first();
    QCOMPARE(frage.Symbol, QMessageBox::Question);
    QCOMPARE(frage.Knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(frage.Vorgabe, QMessageBox::No);
    QCOMPARE(frage.Text, QStringLiteral("Möchten Sie diese Buchung wirklich löschen?"));
    if (antwort == QMessageBox::No) {
        QCOMPARE(w.nedEin()->text(), QStringLiteral("9"));
        return;
    }
    // After the answer Ja the entry row is emptied except the date, and the date field has the focus.
    QVERIFY(w.nedEin()->text().isEmpty());
    QCOMPARE(w.ediDatum()->text(), QStringLiteral("07.03"));
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
    // The selection keeps its row index, which now holds the next booking, renumbered 2.
    if (geloescht) {
        QCOMPARE(w.zeile(), zeile);
        QCOMPARE(w.zelle(1, Col::Nr), QStringLiteral("2"));
        return;
    }
    // The refusal names the deficit of 30,00 with the currency, unlike the refusal for the opening
    // balance.
    const TMeldung &m = w.meldungen.Meldungen.at(1);
    QCOMPARE(m.Symbol, QMessageBox::Critical);
    QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m.Text, QStringLiteral("Diese Buchung kann nicht gelöscht werden, weil sonst bei dieser oder einer der "
                                    "nachfolgenden Buchungen, der Bestand um den Betrag von EUR 30,00 ins Minus "
                                    "geraten würde.\r\n\r\nWenn Sie Minusbestände zulassen möchten, ändern Sie "
                                    "bitte die Einstellung \"Bei Minusbestand warnen\" unter Datei / "
                                    "Einstellungen..."));
}

void TestJournal::anfangsbestand_data()
{
    QTest::addColumn<bool>("buchungen");
    QTest::addColumn<bool>("minuswarnung");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung"); // caption of the message, if any
    QTest::addColumn<Betrag>("anfangsbestand");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QString>("bestand"); // of the booking afterwards; empty without bookings
    // Opening balance 100,00; with bookings an expense of 80,00 follows.
    QTest::newRow("lower, refused") << true << true << "50" << "50,00" << "Anfangsbestand" << Betrag::Cent(10000)
                                    << false << "nedAnfangsbestand" << "20,00";
    // Lowering to 80 brings the balance exactly to 0,00, which is allowed.
    QTest::newRow("lower to the limit") << true << true << "80" << "80,00" << "" << Betrag::Cent(8000) << true
                                        << "ediDatum" << "0,00";
    QTest::newRow("raised") << true << true << "150" << "150,00" << "" << Betrag::Cent(15000) << true << "ediDatum"
                            << "70,00";
    QTest::newRow("lower without bookings") << false << true << "5" << "5,00" << "" << Betrag::Cent(500) << true
                                            << "ediDatum" << "";
    QTest::newRow("lower without the warning") << true << false << "50" << "50,00" << "" << Betrag::Cent(5000) << true
                                               << "ediDatum" << "-30,00";
    // An emptied field is read as 0,00.
    QTest::newRow("emptied means 0") << false << true << "" << "0,00" << "" << Betrag::Cent(0) << true << "ediDatum" << "";
    // With the warning on, the mask drops the minus sign, so "-5" becomes 5,00.
    QTest::newRow("minus refused by the mask") << false << true << "-5" << "5,00" << "" << Betrag::Cent(500) << true
                                               << "ediDatum" << "";
    QTest::newRow("minus allowed without the warning") << false << false << "-5" << "-5,00" << "" << Betrag::Cent(-500)
                                                       << true << "ediDatum" << "";
}

void TestJournal::anfangsbestand()
{
    QFETCH(bool, buchungen);
    QFETCH(bool, minuswarnung);
    QFETCH(QString, getippt);
    QFETCH(QString, meldung);
    Testfenster w;
    // The opening balance of 100 is set before any booking. Return commits it, so the later
    // expense is checked against it.
    w.nedAnfangsbestand()->setFocus(Qt::TabFocusReason);
    w.tippe(QStringLiteral("100"));
    w.taste(Qt::Key_Return);
    if (buchungen)
        w.buche(QStringLiteral("05.03"), QString(), QStringLiteral("80"));
    w.dokument().SetzeMinuswarnung(minuswarnung);
    w.alsGespeichert();

    w.nedAnfangsbestand()->setFocus(Qt::TabFocusReason);
    // Select all and Delete clear the field. Tab then leaves it, which is the point where the new
    // value is checked.
    w.nedAnfangsbestand()->selectAll();
    w.taste(Qt::Key_Delete);
    w.tippe(getippt);
    w.taste(Qt::Key_Tab);

    // QTEST compares each value with the data column of the given name.
    QTEST(w.nedAnfangsbestand()->text(), "text");
    QTEST(w.buch().Anfangsbestand, "anfangsbestand");
    QTEST(w.buch().Geaendert, "geaendert");
    QTEST(Testfenster::fokus()->objectName(), "fokus");
    QTEST(w.buch().Buchungen.isEmpty() ? QString() : FormatBetrag(w.buch().Buchungen.first().Bestand, BetragMuster),
          "bestand");
    QCOMPARE(w.meldungen.Titel(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
    // The one refusal: the deficit without the currency.
    for (const TMeldung &m : std::as_const(w.meldungen.Meldungen)) {
        QCOMPARE(m.Symbol, QMessageBox::Warning);
        QCOMPARE(m.Text, QStringLiteral("Dieser Anfangsbestand ist nicht zulässig, weil sonst, bei einer der "
                                        "nachfolgenden Buchungen, der Bestand um den Betrag von 30,00 ins Minus "
                                        "geraten würde.\r\n\r\nWenn Sie Minusbestände zulassen möchten, ändern Sie "
                                        "bitte die Einstellung \"Bei Minusbestand warnen\" unter Datei / "
                                        "Einstellungen..."));
    }
}

void TestJournal::jahr()
{
    Testfenster w;
    w.nedJahr()->setFocus(Qt::TabFocusReason);
    // Three digits already mark the book as changed while typing. Leaving the field, however, is
    // refused, the focus stays, and the year remains 2024.
    w.tippe(QStringLiteral("202"));
    QVERIFY(w.buch().Geaendert);
    w.alsGespeichert();
    w.taste(Qt::Key_Tab);
    QCOMPARE(w.meldungen.Titel(), QStringList{"Jahreszahl"});
    const TMeldung &m = w.meldungen.Meldungen.first();
    QCOMPARE(m.Symbol, QMessageBox::Critical);
    QCOMPARE(m.Text, QStringLiteral("Bitte geben Sie die Jahreszahl vierstellig ein."));
    QCOMPARE(Testfenster::fokus(), w.nedJahr());
    QCOMPARE(w.buch().Jahr, QStringLiteral("2024"));
    w.taste(Qt::Key_End);
    // The fourth digit makes 2025, stored at once. Return then moves on to the opening balance
    // with no further message.
    w.tippe(QStringLiteral("5"));
    QCOMPARE(w.buch().Jahr, QStringLiteral("2025"));
    QVERIFY(w.buch().Geaendert);
    w.taste(Qt::Key_Return);
    QCOMPARE(w.meldungen.Meldungen.size(), 1);
    QCOMPARE(Testfenster::fokus(), w.nedAnfangsbestand());
    // Tabbing through the opening balance without a change changes nothing.
    w.alsGespeichert();
    w.taste(Qt::Key_Tab);
    QVERIFY(!w.buch().Geaendert);
}

void TestJournal::name()
{
    // The window opens with the focus in the name field. Typed text goes straight into the book's
    // name, and Return moves on to the year.
    Testfenster w;
    QCOMPARE(Testfenster::fokus(), w.edName());
    w.tippe(QStringLiteral("Kasse Laden"));
    QCOMPARE(w.buch().Name, QStringLiteral("Kasse Laden"));
    QVERIFY(w.buch().Geaendert);
    w.taste(Qt::Key_Return);
    QCOMPARE(Testfenster::fokus(), w.nedJahr());
    w.edName()->setFocus(Qt::TabFocusReason);
    // Fifty characters are typed, but the name keeps 40.
    w.tippe(QString(50, u'x'));
    QCOMPARE(w.buch().Name.size(), 40);
}

void TestJournal::farben()
{
    Testfenster w;
    w.buche(QStringLiteral("05.03"), QStringLiteral("10"), QString());
    w.buche(QStringLiteral("06.03"), QString(), QStringLiteral("5"));
    const auto hintergrund = [&](int zeile) {
        return w.model()->index(zeile, int(Col::Text)).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    // Row 1 gets the tinted background; rows 0 and 2, the latter being the placeholder after two
    // bookings, get none.
    QCOMPARE(hintergrund(1), QColor(255, 241, 191));
    QVERIFY(!w.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(!w.model()->index(2, 0).data(Qt::BackgroundRole).isValid());
    w.buche(QStringLiteral("07.03"), QString(), QStringLiteral("1"));
    QCOMPARE(hintergrund(3), QColor(255, 241, 191)); // the placeholder on an even row too
    // Switching the option off on the settings object directly removes the tint from the model's
    // data.
    w->Einstellungen().ZeilenFarbig = false;
    QVERIFY(!w.model()->index(1, 0).data(Qt::BackgroundRole).isValid());

    // Negative balances in red only while the minus warning is off.
    w.dokument().SetzeMinuswarnung(false);
    w.buche(QStringLiteral("08.03"), QString(), QStringLiteral("20"));
    // Balances are 10, 5 and 4, so an expense of 20 gives 4 - 20 = -16.
    QCOMPARE(w.zelle(3, Col::Bestand), QStringLiteral("-16,00"));
    QCOMPARE(w.model()->index(3, int(Col::Bestand)).data(Qt::ForegroundRole).value<QBrush>().color(),
             QColor(Qt::red));
    // Only the balance cell of a negative row is red, and only while the warning is off; turning
    // it back on removes the colour.
    QVERIFY(!w.model()->index(3, int(Col::Ausgaben)).data(Qt::ForegroundRole).isValid());
    QVERIFY(!w.model()->index(2, int(Col::Bestand)).data(Qt::ForegroundRole).isValid());
    w.dokument().SetzeMinuswarnung(true);
    QVERIFY(!w.model()->index(3, int(Col::Bestand)).data(Qt::ForegroundRole).isValid());

    // The selection marker stands on the selected row only.
    QCOMPARE(w.zeile(), 4);
    // After four bookings the placeholder is row 4. The marker is the decoration in its column 0
    // only.
    QVERIFY(w.model()->index(4, 0).data(Qt::DecorationRole).isValid());
    QVERIFY(!w.model()->index(3, 0).data(Qt::DecorationRole).isValid());
    QVERIFY(!w.model()->index(4, 1).data(Qt::DecorationRole).isValid());
}

void TestJournal::aktionen()
{
    Testfenster w;
    // These actions need at least one booking: all are disabled in an empty book and enabled after
    // the first commit.
    const QList<QAction *> mitBuchungen{w.aktion("A_DatSpeichern"), w.aktion("A_DatSpeichernUnter"), w.aktion("A_DatNeuJahr"),
                                        w.aktion("A_BuchKonteninfo"), w.aktion("A_DatDruck"), w.aktion("A_DatExportieren")};
    for (QAction *a : mitBuchungen)
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(!w.aktion("A_BuchBearbeiten")->isEnabled());
    QVERIFY(!w.aktion("A_BuchLoeschen")->isEnabled());
    QVERIFY(w.aktion("A_DatNeu")->isEnabled());

    w.buche(QStringLiteral("05.03"), QStringLiteral("10"), QString());
    for (QAction *a : mitBuchungen)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    // The placeholder is selected after a commit.
    QVERIFY(!w.aktion("A_BuchBearbeiten")->isEnabled());
    w.taste(Qt::Key_Up);
    QVERIFY(w.aktion("A_BuchBearbeiten")->isEnabled());
    QVERIFY(w.aktion("A_BuchLoeschen")->isEnabled());

    // The queued Yes confirms deleting the only booking.
    w.meldungen.Antworten << QMessageBox::Yes;
    w.taste(Qt::Key_L);
    QVERIFY(w.buch().Buchungen.isEmpty());
    // The book emptied by deleting is changed: it can still be saved.
    for (QAction *a : mitBuchungen) {
        const bool speichern = a == w.aktion("A_DatSpeichern") || a == w.aktion("A_DatSpeichernUnter");
        QVERIFY2(a->isEnabled() == speichern, qPrintable(a->objectName()));
    }
    // Only the placeholder is left, so there is nothing to delete.
    QVERIFY(!w.aktion("A_BuchLoeschen")->isEnabled());
}

QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
