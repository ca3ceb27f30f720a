// SPDX-License-Identifier: GPL-3.0-or-later
// The account info window as a user works it, and its printout.

#include "support/Kontenbuchungen.h"
#include "support/Aufzeichnungsseite.h"
#include "support/DeutschesDatum.h"
#include "support/Testbuch.h"
#include "support/Testdienste.h"

#include "core/Einstellungen.h"
#include "core/Konten.h"
#include "core/Uhr.h"
#include "output/Kontodruck.h"
#include "output/QorKonteninfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <limits>

using namespace Kern;

// Runs the account info window against a fixed test book. init rebuilds the document, temporary
// folder, printer service and window before each test. Settings and the recording services are
// members that outlive single tests, so init resets them by hand.
class TestKonteninfo : public QObject
{
    Q_OBJECT

private slots:
    // The expected strings use German decimal commas and month names such as "März". Setting the
    // default locale once for the whole run keeps QLocale-based formatting in line with them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init();
    // The window is destroyed right after each test, before init replaces the document and printer
    // service that were handed to its constructor.
    void cleanup() { m_fenster.reset(); }
    void aktivieren_data();
    void aktivieren();
    void tippen();
    void monateFiltern();
    void zeilenFarbig_data();
    void zeilenFarbig();
    void druckZweiSeiten();
    void druckKopf();
    void druckenImFenster();
    void drucker_data();
    void drucker();
    void druckdatum();
    void ohneBuchungen_data();
    void ohneBuchungen();
    void pdfErsetzen_data();
    void pdfErsetzen();
    void nebenHauptfenster_data();
    void nebenHauptfenster();
    void dialogeUeberFenster_data();
    void dialogeUeberFenster();
    void position();
    void positionAusserhalb_data();
    void positionAusserhalb();
    void hilfe();

private:
    // Shows the window, waits until it is exposed, then runs its activation handler, which fills
    // the combo and the list.
    void zeige();
    // Flattens the list model into one string per row, so a test can compare whole rows at once.
    QStringList liste() const;

    // Holds the test book and any PDF a test writes; init creates a new one per test, so files
    // never carry over.
    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<KassenbuchDokument> m_dokument;
    TEinstellungen m_einstellungen;
    AufzeichnenderMeldungsdienst m_meldungen;
    SkriptDateidialogdienst m_dateidialoge;
    AufzeichnenderHilfedienst m_hilfe;
    std::unique_ptr<AufzeichnenderDruckerdienst> m_drucker;
    std::unique_ptr<TfrmQorKonteninfo> m_fenster;
    // The journal row the window asks for through the callback installed in init. -1 stands for no
    // selection, as in the last row of aktivieren_data.
    int m_auswahl = -1;
};

void TestKonteninfo::init()
{
    // A new folder and document for each test, so every test starts from the unchanged bookings of
    // KontenBuchungen.
    m_ordner = std::make_unique<QTemporaryDir>();
    m_dokument = std::make_unique<KassenbuchDokument>();
    QVERIFY(OeffneTestbuch(*m_dokument, *m_ordner, KontenBuchungen()));
    // m_einstellungen lives as long as the test object. Without this reset, ZeilenFarbig, the
    // window positions or DruckdatumKontenInfo set by one test would reach the next.
    m_einstellungen.Setze(TEinstellungswerte());
    // Cleared for the same reason: the message recorder is a member kept across tests.
    m_meldungen.Meldungen.clear();
    // A new printer service clears Auftraege, Name, Scheitern and the other recorded state from
    // earlier tests.
    m_drucker = std::make_unique<AufzeichnenderDruckerdienst>();
    m_fenster = std::make_unique<TfrmQorKonteninfo>(*m_dokument, m_einstellungen, m_meldungen, m_dateidialoge, m_hilfe,
                                                    m_drucker.get());
    m_auswahl = -1;
    // The lambda reads m_auswahl when the window calls it, not when it is installed. So a test
    // only has to set m_auswahl before zeige.
    m_fenster->SetzeJournalauswahl([this] { return m_auswahl; });
}

void TestKonteninfo::zeige()
{
    m_fenster->show();
    // Without waiting for exposure, the focus and geometry checks that follow could run before the
    // window exists on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_fenster.get()));
    // Activation by the window system is not certain off screen: the handler runs as it would.
    m_fenster->FormActivate();
}

QStringList TestKonteninfo::liste() const
{
    // Each row as the list shows it: running number, number, income, expense, account, date, text.
    QStringList zeilen;
    const QAbstractItemModel *m = m_fenster->lvKontenInfoListe->model();
    // Cells are joined with '|', so an empty income or expense shows as two bars in a row, e.g.
    // "1|2||20,00|4400|10.01.|Papier" is an expense of 20,00.
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList zellen;
        for (int c = 0; c < m->columnCount(); ++c)
            zellen << m->index(r, c).data().toString();
        zeilen << zellen.join(u'|');
    }
    return zeilen;
}

// Pairs the combo text before activation and the journal row selected with the account expected
// afterwards. By the row names, row 7 is the entry row and row 4 a booking without an account. In
// those cases the previous text is kept, or stays empty if there was none.
void TestKonteninfo::aktivieren_data()
{
    QTest::addColumn<QString>("vorher"); // the combo's text before
    QTest::addColumn<int>("auswahl");    // the journal's selected row
    QTest::addColumn<QString>("konto");
    QTest::newRow("a booking on 4400") << "" << 1 << "4400";
    QTest::newRow("the entry row keeps the account shown last") << "800" << 7 << "800";
    QTest::newRow("a booking without account keeps it too") << "1000" << 4 << "1000";
    QTest::newRow("nothing shown yet: the first account") << "" << 7 << "";
    QTest::newRow("no selection at all") << "4400" << -1 << "4400";
}

void TestKonteninfo::aktivieren()
{
    QFETCH(QString, vorher);
    QFETCH(int, auswahl);
    QFETCH(QString, konto);
    // The text is set before zeige so that activation, not the test, decides what the combo
    // finally shows.
    m_fenster->cbKonto->setCurrentText(vorher);
    m_auswahl = auswahl;
    zeige();
    QCOMPARE(m_fenster->cbKonto->currentText(), konto);
    // The combo holds the four accounts of the test book whichever account is selected.
    QCOMPARE(m_fenster->cbKonto->count(), 4);
    QCOMPARE(m_fenster->lblWaehrung->text(), QStringLiteral("EUR"));
    // The month spinners are bounded 1 to 3, matching the label "bis März".
    QCOMPARE(m_fenster->seVon->minimum(), 1);
    QCOMPARE(m_fenster->seBis->maximum(), 3);
    QCOMPARE(m_fenster->lblBisMonat->text(), u"bis März"_qs);
    if (konto == QLatin1String("4400")) {
        // The balance follows from these rows: 5,00 in minus 20,00 and 30,00 out gives -45,00.
        QCOMPARE(liste(), (QStringList{"1|2||20,00|4400|10.01.|Papier", u"2|3|5,00||4400|02.02.|Rückgabe"_qs,
                                       "3|6||30,00|4400|01.03.|Toner"}));
        QCOMPARE(m_fenster->editSaldo->text(), QStringLiteral("-45,00"));
    }
    // After activation the keyboard is on the account combo, so the user can type an account
    // straight away.
    QVERIFY(m_fenster->cbKonto->hasFocus());
}

void TestKonteninfo::tippen()
{
    // Row 0 of the journal selects account 800, which the next comparison checks.
    m_auswahl = 0;
    zeige();
    QCOMPARE(m_fenster->cbKonto->currentText(), QStringLiteral("800"));
    m_fenster->cbKonto->lineEdit()->selectAll();
    // Select all then Delete empties the editable combo. Typing "9" then names an account with no
    // bookings, so the list is empty and the balance 0,00.
    QTest::keyClick(m_fenster->cbKonto, Qt::Key_Delete);
    QTest::keyClicks(m_fenster->cbKonto, QStringLiteral("9"));
    QCOMPARE(liste(), QStringList());
    QCOMPARE(m_fenster->editSaldo->text(), QStringLiteral("0,00"));
    // Backspace removes the 9. "100" is then completed to 1000 by the combo's completer, and the
    // list is rebuilt for that account without pressing Enter.
    QTest::keyClick(m_fenster->cbKonto, Qt::Key_Backspace);
    QTest::keyClicks(m_fenster->cbKonto, QStringLiteral("100"));
    // Completed to 1000 while typing; the list follows at once.
    QCOMPARE(m_fenster->cbKonto->currentText(), QStringLiteral("1000"));
    QCOMPARE(liste(), QStringList{"1|4||7,50|1000|03.02.|Umbuchung"});
    // The single 7,50 expense on 1000 gives a balance of -7,50.
    QCOMPARE(m_fenster->editSaldo->text(), QStringLiteral("-7,50"));
}

void TestKonteninfo::monateFiltern()
{
    m_auswahl = 1;
    zeige();
    // Raising "von" from 1 to 2 drops January's Papier (20,00 out). That leaves 5,00 in and 30,00
    // out, so -25,00.
    QTest::keyClick(m_fenster->seVon, Qt::Key_Up);
    QCOMPARE(m_fenster->lblVonMonat->text(), QStringLiteral("von Februar"));
    QCOMPARE(liste().size(), 2);
    QCOMPARE(m_fenster->editSaldo->text(), QStringLiteral("-25,00"));
    // Lowering "bis" from 3 to 2 drops Toner of 01.03. The remaining row is numbered 1 again,
    // because the running number counts rows of the filtered list.
    QTest::keyClick(m_fenster->seBis, Qt::Key_Down);
    QCOMPARE(liste(), QStringList{u"1|3|5,00||4400|02.02.|Rückgabe"_qs});
    // The combo keeps the accounts it had at activation.
    QCOMPARE(m_fenster->cbKonto->count(), 4);
}

// Runs the colour check once with striping on and once with it off.
void TestKonteninfo::zeilenFarbig_data()
{
    QTest::addColumn<bool>("farbig");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestKonteninfo::zeilenFarbig()
{
    QFETCH(bool, farbig);
    m_einstellungen.ZeilenFarbig = farbig;
    m_auswahl = 1;
    zeige();
    const QAbstractItemModel *m = m_fenster->lvKontenInfoListe->model();
    // Only row 1 of the first three rows carries a background, so the stripe falls on every second
    // row. With striping off, value<QColor>() of the invalid variant is QColor(), which the
    // expected value matches.
    QVERIFY(!m->index(0, 3).data(Qt::BackgroundRole).isValid());
    QCOMPARE(m->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), farbig ? QColor(255, 248, 224) : QColor());
    QVERIFY(!m->index(2, 6).data(Qt::BackgroundRole).isValid());

    // Changed while the window is open, the list redraws its colours.
    QSignalSpy gezeichnet(m, &QAbstractItemModel::dataChanged);
    // The change goes through Setze on a copy of the values. Only that path is expected to reach
    // the open window; assigning the field directly is what the test does before zeige.
    TEinstellungswerte werte = m_einstellungen;
    werte.ZeilenFarbig = !farbig;
    m_einstellungen.Setze(werte);
    // One dataChanged covering the whole model: argument 1 is the bottom-right index, the last row
    // and last column, and argument 2 lists BackgroundRole among the changed roles.
    QCOMPARE(gezeichnet.size(), 1);
    QCOMPARE(gezeichnet.first().at(1).toModelIndex(), m->index(m->rowCount() - 1, m->columnCount() - 1));
    QVERIFY(gezeichnet.first().at(2).value<QList<int>>().contains(Qt::BackgroundRole));
}

void TestKonteninfo::druckZweiSeiten()
{
    // 41 rows: the second page repeats the header and holds one row and the totals box; "Nr."
    // counts the rows of the list, not the bookings.
    QStringList zeilen = Buchungszeilen(5, 1, QStringLiteral("S"));
    for (QString &z : zeilen)
        z.replace(QStringLiteral(";4400;"), QStringLiteral(";8400;"));
    zeilen += Buchungszeilen(41, 2, QStringLiteral("H"));
    const TKassenbuch buch = Testbuch(zeilen);
    TKontodruck kopf;
    kopf.Konto = QStringLiteral("4400");
    // Months 1 to 12 so that no booking is cut off by the month filter.
    const QVector<TAusgabezeile> liste = KontoBuchungen(buch, kopf.Konto, 1, 12);
    Aufzeichnungsseite seite;
    QVERIFY(DruckeKonto(seite, kopf, liste));
    QCOMPARE(seite.Seiten(), 2);
    QStringList nummern;
    // Texts at x 43 below y 31 are taken as the number cells of the rows, since the column
    // headings sit at y 26.
    for (const TDruckaufruf &a : seite.Aufrufe)
        if (a.art == TDruckaufruf::Text && a.x == 43 && a.y > 31)
            nummern << a.text;
    // 41 numbers running 1 to 41 across both pages, so the numbering continues over the page
    // break.
    QCOMPARE(nummern.size(), 41);
    QCOMPARE(nummern.first(), QStringLiteral("1"));
    QCOMPARE(nummern.last(), QStringLiteral("41"));
    QStringList zweite;
    for (const TDruckaufruf &a : seite.Seitenaufrufe(2))
        if (a.art == TDruckaufruf::Text)
            zweite << a.text;
    QVERIFY(zweite.contains(QStringLiteral("Seite: 2")));
    QVERIFY(zweite.contains(QStringLiteral("Datum")));
    // Page 2 repeats "Datum" from the header but holds only one row whose text contains "Buchung
    // ".
    QCOMPARE(zweite.filter(QStringLiteral("Buchung ")).size(), 1);
    // 1,00 + ... + 41,00 = 861,00 out.
    QVERIFY(zweite.contains(QStringLiteral("861,00")));
    QVERIFY(zweite.contains(QStringLiteral("Saldo: -861,00 ")));

    // An empty list: a job without drawing.
    Aufzeichnungsseite leer;
    // DruckeKonto still succeeds with no rows, and the job records only two calls.
    QVERIFY(DruckeKonto(leer, kopf, {}));
    QCOMPARE(leer.Aufrufe.size(), 2);
}

// Checks the position, size and alignment of each header, title, row and totals text. Only
// February and March are printed: 5,00 in and 30,00 out give the balance -25,00.
void TestKonteninfo::druckKopf()
{
    // The header, the title and the totals in millimetres.
    TKontodruck kopf;
    kopf.Name = QStringLiteral("Kasse Süd");
    kopf.Konto = QStringLiteral("4400");
    kopf.Von = 2;
    kopf.Bis = 3;
    kopf.Jahr = QStringLiteral("2024");
    kopf.Waehrung = QStringLiteral("EUR");
    Aufzeichnungsseite seite;
    DruckeKonto(seite, kopf, KontoBuchungen(m_dokument->Buch(), kopf.Konto, 2, 3));
    // Rows are 6 apart: 02.02. at y 32.5, 01.03. at 38.5.
    const struct
    {
        const char *text;
        double x, y, groesse;
        int ausrichtung;
    } erwartet[] = {
        {"Kasse Süd", 30, 10, 14, 0},
        {"Konto 4400 von Februar bis März 2024", 30, 18, 12, 0},
        {"Seite: 1", 189, 18, 10, 2},
        {"Nr.", 38, 26, 10, 1},
        {"Datum", 57, 26, 10, 2},
        {"Einnahmen", 82, 26, 10, 2},
        {"Ausgaben", 107, 26, 10, 2},
        {"Konto", 125, 26, 10, 2},
        {"Text", 129, 26, 10, 0},
        {"02.02.", 57, 32.5, 10, 2},
        {"5,00", 82, 32.5, 10, 2},
        {"30,00", 107, 38.5, 10, 2},
        {" Summen", 57, 46, 10, 2},
        {"Saldo: -25,00 EUR", 115, 46, 10, 0},
    };
    for (const auto &e : erwartet) {
        const QString text = QString::fromUtf8(e.text);
        // Suche looks a call up by its exact text, and QVERIFY2 names the text that is missing.
        const TDruckaufruf *a = seite.Suche(text);
        QVERIFY2(a, qPrintable(text));
        QCOMPARE(a->x, e.x);
        QCOMPARE(a->y, e.y);
        QCOMPARE(a->groesse, e.groesse);
        QCOMPARE(a->ausrichtung, e.ausrichtung);
    }
    // With the print date never requested in kopf, no "Druckdatum" line appears anywhere.
    QVERIFY(!seite.Texte().join(u'|').contains(QStringLiteral("Druckdatum")));
}

void TestKonteninfo::druckenImFenster()
{
    m_auswahl = 1;
    // Starts with the print date off, so the checkbox click below is what turns it on.
    m_einstellungen.DruckdatumKontenInfo = false;
    zeige();
    QVERIFY(!m_fenster->cbDruckdatumKontenInfo->isChecked());
    m_fenster->cbDruckdatumKontenInfo->click();
    // The click writes straight through to the shared settings object.
    QVERIFY(m_einstellungen.DruckdatumKontenInfo);
    QTest::mouseClick(m_fenster->btnDrucken, Qt::LeftButton);
    QCOMPARE(m_drucker->Auftraege.size(), 1);
    const QStringList texte = m_drucker->Auftraege.first()->Texte();
    // Selection 1 shows 4400, and the whole range January to March is printed.
    QVERIFY(texte.contains(u"Konto 4400 von Januar bis März 2024"_qs));
    QVERIFY(texte.filter(QStringLiteral("Druckdatum: ")).size() == 1);
    // Printing leaves the window open.
    QVERIFY(m_fenster->isVisible());

    // As PDF, into the file the save dialog gives.
    const QString pdf = m_ordner->filePath(QStringLiteral("konto"));
    // The scripted dialog answers with a path without extension. The check below expects the
    // window to add ".pdf" and to suggest "Kasse-Konto-4400.pdf".
    m_dateidialoge.Antworten = {pdf};
    QTest::mouseClick(m_fenster->btnPdf, Qt::LeftButton);
    QCOMPARE(m_dateidialoge.Aufrufe.last().Dateiname, QStringLiteral("Kasse-Konto-4400.pdf"));
    QVERIFY(LiesDatei(pdf + QStringLiteral(".pdf")).startsWith("%PDF"));

}

// An empty printer name is treated as no printer present.
void TestKonteninfo::drucker_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titel");
    QTest::newRow("a printer") << "Laserdrucker" << "Konteninfo";
    QTest::newRow("none") << "" << "Konteninfo - Kein Drucker vorhanden!";
}

void TestKonteninfo::drucker()
{
    // Without a printer, as in the print dialog: the caption says so, "Drucken" and "Drucker..."
    // cannot be pressed, preview and PDF can.
    QFETCH(QString, name);
    QFETCH(QString, titel);
    m_drucker->Name = name;
    m_auswahl = 1;
    zeige();
    const bool vorhanden = !name.isEmpty();
    QCOMPARE(m_fenster->windowTitle(), titel);
    QCOMPARE(m_fenster->btnDrucken->isEnabled(), vorhanden);
    QCOMPARE(m_fenster->btnDruckerwahl->isEnabled(), vorhanden);
    QVERIFY(m_fenster->btnPdf->isEnabled());
    QVERIFY(m_fenster->btnVorschau->isEnabled());
    // On a disabled button the click does nothing: no job and no message. With a printer there is
    // exactly one job.
    QTest::mouseClick(m_fenster->btnDrucken, Qt::LeftButton);
    QCOMPARE(m_drucker->Auftraege.size(), vorhanden ? 1 : 0);
    QVERIFY(m_meldungen.Meldungen.isEmpty());
    if (vorhanden) {
        // Choosing a printer runs the setup once. NameNachEinrichten is the name the service
        // reports afterwards.
        m_drucker->NameNachEinrichten = QStringLiteral("Tintendrucker");
        QTest::mouseClick(m_fenster->btnDruckerwahl, Qt::LeftButton);
        QCOMPARE(m_drucker->Einrichtungen, 1);
    }
}

void TestKonteninfo::druckdatum()
{
    // The print date in the system's short format, with four digits for the year in German.
    if (!DeutschesDatum())
        QSKIP("no German locale (localedef failed)");
    // The clock is fixed so the printed date can be compared exactly.
    SetzeHeute(QDate(2026, 12, 14));
    m_auswahl = 1;
    m_einstellungen.DruckdatumKontenInfo = true;
    zeige();
    QTest::mouseClick(m_fenster->btnDrucken, Qt::LeftButton);
    QCOMPARE(m_drucker->Auftraege.size(), 1);
    QCOMPARE(m_drucker->Auftraege.first()->Texte().filter(QStringLiteral("Druckdatum")),
             QStringList{QStringLiteral("Druckdatum: 14.12.2026")});
}

void TestKonteninfo::ohneBuchungen_data()
{
    // Each of the three output buttons, with the title its message must carry.
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("titel");
    QTest::newRow("PDF") << "btnPdf" << "Als PDF speichern";
    QTest::newRow("preview") << "btnVorschau" << "Vorschau";
    QTest::newRow("printer") << "btnDrucken" << "Drucken";
}

void TestKonteninfo::ohneBuchungen()
{
    // An account without bookings in the months: nothing is written, shown or printed, and the
    // user is told.
    QFETCH(QString, knopf);
    QFETCH(QString, titel);
    zeige();
    // 9999 is not in the combo's list. An editable combo still takes the text, and the window
    // shows an empty list for it.
    m_fenster->cbKonto->setCurrentText(QStringLiteral("9999"));
    QVERIFY(m_fenster->Zeilen().isEmpty());
    // Earlier dialog calls are cleared so only calls from this click count. A path is scripted so
    // that, if the dialog were opened, a file would appear and the last check would fail.
    m_dateidialoge.Aufrufe.clear();
    m_dateidialoge.Antworten = {m_ordner->filePath(QStringLiteral("leer.pdf"))};
    QTest::mouseClick(m_fenster->findChild<QPushButton *>(knopf), Qt::LeftButton);
    QCOMPARE(m_meldungen.Titel(), QStringList{titel});
    QCOMPARE(m_meldungen.Meldungen.first().Text, u"Im gewählten Zeitraum gibt es keine Buchungen."_qs);
    QVERIFY(m_dateidialoge.Aufrufe.isEmpty());
    QVERIFY(m_drucker->Auftraege.isEmpty());
    QVERIFY(m_drucker->Vorschauen.isEmpty());
    QVERIFY(!QFile::exists(m_ordner->filePath(QStringLiteral("leer.pdf"))));
}

void TestKonteninfo::pdfErsetzen_data()
{
    // The answer is carried as an int and cast back to QMessageBox::StandardButton when queued.
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("ersetzt");
    QTest::newRow("Ja") << int(QMessageBox::Yes) << true;
    QTest::newRow("Nein") << int(QMessageBox::No) << false;
}

void TestKonteninfo::pdfErsetzen()
{
    // A PDF file of the chosen name is replaced only after a question, preset Nein.
    QFETCH(int, antwort);
    QFETCH(bool, ersetzt);
    const QString pdf = m_ordner->filePath(QStringLiteral("konto.pdf"));
    // A non-PDF file already sits at the chosen path. After Nein it must still not start with
    // "%PDF".
    SchreibeDatei(pdf, "alt");
    m_auswahl = 1;
    zeige();
    m_dateidialoge.Antworten = {pdf};
    // The queued answer is given to the one question the window asks. The question uses \r\n line
    // breaks and defaults to Nein.
    m_meldungen.Antworten << QMessageBox::StandardButton(antwort);
    QTest::mouseClick(m_fenster->btnPdf, Qt::LeftButton);
    QCOMPARE(m_meldungen.Meldungen.size(), 1);
    const TMeldung &frage = m_meldungen.Meldungen.first();
    QCOMPARE(frage.Text, QStringLiteral("Die Datei %1 gibt es schon.\r\n\r\nSoll sie ersetzt werden?").arg(pdf));
    QCOMPARE(frage.Knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(frage.Vorgabe, QMessageBox::No);
    QCOMPARE(LiesDatei(pdf).startsWith("%PDF"), ersetzt);
}

void TestKonteninfo::nebenHauptfenster_data()
{
    // The stored left and top. By the row names, (40,40) counts as never moved and the window goes
    // beside the main window, while any other value is used as stored.
    QTest::addColumn<QPoint>("gespeichert");
    QTest::addColumn<bool>("daneben");
    QTest::newRow("never moved: beside the main window") << QPoint(40, 40) << true;
    QTest::newRow("moved: where it was") << QPoint(420, 90) << false;
}

void TestKonteninfo::nebenHauptfenster()
{
    // A narrow main window with room to its right.
    QFETCH(QPoint, gespeichert);
    QFETCH(bool, daneben);
    QWidget haupt;
    // The main window spans x 20 to 320, leaving room to its right on the test screen.
    haupt.setGeometry(20, 60, 300, 580);
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    m_einstellungen.FensterKonteninfoVonLinks = gespeichert.x();
    m_einstellungen.FensterKonteninfoVonOben = gespeichert.y();
    auto *info = new TfrmQorKonteninfo(*m_dokument, m_einstellungen, m_meldungen, m_dateidialoge, m_hilfe,
                                       m_drucker.get(), &haupt);
    info->show();
    QVERIFY(QTest::qWaitForWindowExposed(info));
    const QRect rahmen = info->frameGeometry();
    if (daneben) {
        // Beside means left of the info frame past the main frame's right edge, with the tops
        // level.
        QVERIFY(rahmen.left() > haupt.frameGeometry().right());
        QCOMPARE(rahmen.top(), haupt.frameGeometry().top());
    } else {
        QCOMPARE(rahmen.topLeft(), gespeichert);
    }
    // Closed, it keeps the place of its frame for the next start.
    info->reject();
    QCOMPARE(QPoint(m_einstellungen.FensterKonteninfoVonLinks, m_einstellungen.FensterKonteninfoVonOben),
             rahmen.topLeft());
}

void TestKonteninfo::dialogeUeberFenster_data()
{
    QTest::addColumn<QString>("knopf");
    // Scheitern makes the print job fail, so the print button yields a message box. The PDF button
    // opens the save dialog.
    QTest::newRow("message of a failed print job") << "btnDrucken";
    QTest::newRow("PDF file dialog") << "btnPdf";
}

void TestKonteninfo::dialogeUeberFenster()
{
    // With the real dialogs: a message or file dialog of the account info window belongs to it,
    // not to the main window, so that it stays in front of the main window afterwards.
    QFETCH(QString, knopf);
    QWidget haupt;
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    // The real services are built with the main window, so the test shows which parent each dialog
    // actually ends up with.
    DialogMeldungsdienst meldungen(&haupt);
    QtDateidialogdienst dateidialoge(&haupt);
    m_drucker->Scheitern = true;
    auto *info = new TfrmQorKonteninfo(*m_dokument, m_einstellungen, meldungen, dateidialoge, m_hilfe,
                                       m_drucker.get(), &haupt);
    info->show();
    QVERIFY(QTest::qWaitForWindowExposed(info));
    // The main window's own activation may come late off screen; the user then clicks into the
    // account info window.
    QTest::qWait(50);
    info->activateWindow();
    QTRY_VERIFY(info->isActiveWindow());
    QWidget *eltern = nullptr;
    QTimer schliessen;
    // Every 20 ms the timer looks for a modal dialog, notes its parent and rejects it. This ends
    // the modal loop that the button click below would otherwise block in.
    connect(&schliessen, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            eltern = dialog->parentWidget();
            dialog->reject();
        }
    });
    schliessen.start(20);
    QTest::mouseClick(info->findChild<QPushButton *>(knopf), Qt::LeftButton);
    QCOMPARE(eltern, info);
}

void TestKonteninfo::position()
{
    // Left, top and height come from the settings; the width is not stored and stays fixed, since
    // minimum and maximum width are equal.
    m_einstellungen.FensterKonteninfoVonLinks = 120;
    m_einstellungen.FensterKonteninfoVonOben = 90;
    m_einstellungen.FensterKonteninfoHoehe = 400;
    zeige();
    QCOMPARE(m_fenster->height(), 400);
    QCOMPARE(m_fenster->minimumWidth(), m_fenster->maximumWidth());
    m_fenster->resize(m_fenster->width(), 300);
    // Escape hides the window and writes back the new height 300 and the current left edge.
    QTest::keyClick(m_fenster.get(), Qt::Key_Escape);
    QVERIFY(!m_fenster->isVisible());
    QCOMPARE(m_einstellungen.FensterKonteninfoHoehe, 300);
    QCOMPARE(m_einstellungen.FensterKonteninfoVonLinks, m_fenster->x());
}

void TestKonteninfo::positionAusserhalb_data()
{
    QTest::addColumn<int>("wert"); // left, top and height as stored
    // Extreme stored values for left, top and height alike.
    QTest::newRow("largest integers") << std::numeric_limits<int>::max();
    QTest::newRow("smallest integers") << std::numeric_limits<int>::min();
}

void TestKonteninfo::positionAusserhalb()
{
    // Damaged settings: the window comes up whole on the screen all the same.
    QFETCH(int, wert);
    m_einstellungen.FensterKonteninfoVonLinks = wert;
    m_einstellungen.FensterKonteninfoVonOben = wert;
    m_einstellungen.FensterKonteninfoHoehe = wert;
    zeige();
    // Available geometry leaves out areas such as task bars, so the whole frame must fit inside
    // what the screen offers.
    const QRect flaeche = m_fenster->screen()->availableGeometry();
    QVERIFY2(flaeche.contains(m_fenster->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(m_fenster->x())
                            .arg(m_fenster->y())
                            .arg(m_fenster->width())
                            .arg(m_fenster->height())));
}

void TestKonteninfo::hilfe()
{
    zeige();
    // The help button and F1 in the combo each request the same topic once, giving two entries.
    QTest::mouseClick(m_fenster->sbHilfeKonteninfo, Qt::LeftButton);
    QTest::keyClick(m_fenster->cbKonto, Qt::Key_F1);
    QCOMPARE(m_hilfe.Themen, QStringList(2, QStringLiteral("Hilfe/QorvikHilfe.html#BuchungKonteninfo")));
}

// QTEST_MAIN creates the QApplication the widgets need. The moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestKonteninfo)
#include "tst_konteninfo.moc"
