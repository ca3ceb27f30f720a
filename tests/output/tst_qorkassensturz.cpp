// SPDX-License-Identifier: GPL-3.0-or-later
// The cash count window as a user works it: counts typed with the keyboard, the totals, the
// bookings it hands on, the names it keeps, and the record printed and saved as PDF.

#include "support/Aufzeichnungsseite.h"
#include "support/Testbuch.h"
#include "support/Testdienste.h"

#include "controls/DecimalNumberEdit.h"
#include "controls/NumberEdit.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "output/QorKassensturz.h"
#include "output/Zaehlprotokoll.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

using namespace Kern;

namespace {

// Opening balance 100,00; 137,50 at the end of 10.03.2024, the last booked day.
const QStringList Buchungen{"S;50,00;8400;05.03.;Verkauf", "H;20,00;4930;05.03.;Porto", "S;7,50;8400;10.03.;Verkauf"};

} // namespace

// Drives the cash count window through its widgets and checks what it shows, hands back and
// stores. init gives every test a fresh book, fresh settings and a fresh window. cleanup destroys
// the window before the next init replaces the document the window was built on.
class TestQorKassensturz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // German locale makes amounts format with a decimal comma and dates as day.month, and
        // every expected string below, such as "137,50" or "12.03", relies on it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Fixes today at 12.03.2024, two days after the last booking. The preset date, the booking
        // text "Kassendifferenz 12.03.2024", the print date and the suggested PDF name all follow
        // from it.
        SetzeHeute(QDate(2024, 3, 12));
    }
    void init();
    void cleanup() { m_fenster.reset(); }
    void vorbelegung();
    void zaehlenMitTastatur();
    void datum_data();
    void datum();
    void differenzBuchen_data();
    void differenzBuchen();
    void tageseinnahmen();
    void tageseinnahmenNegativ();
    void schliessen_data();
    void schliessen();
    void zaehlprotokoll();
    void drucken();
    void pdf();
    void hilfe();

private:
    // Shows the window and waits until it is active, because the keyboard tests follow
    // QApplication::focusWidget, which depends on the window having input focus.
    void zeige();
    // Types the counts into the rows (denomination index, count) and the other amount.
    void zaehle(const QList<QPair<int, int>> &stueck, const QString &sonstiges = QString());
    // Selects the whole field so the typed text replaces the preset date instead of being inserted
    // into it, then presses Return to commit it as a user would.
    void tippeDatum(const QString &datum);

    // One temporary directory for the whole run: the book file of every init and the PDF from pdf
    // land here. QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_ordner;
    // Recreated in each init and handed to the window by reference, so the window must be gone
    // before it is replaced.
    std::unique_ptr<KassenbuchDokument> m_dokument;
    // Reset to default values in each init before the cash-difference account and the two stored
    // names are set. The window writes the names back here when it closes, which schliessen and
    // differenzBuchen check.
    TEinstellungen m_einstellungen;
    // Recording services put messages, file dialog calls, help topics and print jobs into lists
    // the tests inspect instead of on screen. The file dialog answers from its Antworten list.
    AufzeichnenderMeldungsdienst m_meldungen;
    SkriptDateidialogdienst m_dateidialoge;
    AufzeichnenderHilfedienst m_hilfe;
    // Passed to the window by pointer; whether its Name is empty decides whether a printer counts
    // as present, see drucken.
    AufzeichnenderDruckerdienst m_drucker;
    std::unique_ptr<TfrmQorKassensturz> m_fenster;
};

// Builds the book from Buchungen with an opening balance of 100,00. Its balance is therefore
// 100,00 before 05.03, 130,00 from 05.03 and 137,50 from 10.03.
void TestQorKassensturz::init()
{
    m_dokument = std::make_unique<KassenbuchDokument>();
    QVERIFY(OeffneTestbuch(*m_dokument, m_ordner, Buchungen, QStringLiteral("100,00")));
    TFunktionstasten tasten = m_dokument->Buch().Funktionstasten;
    // Two function keys with different accounts and texts. tageseinnahmen sets the daily-takings
    // key to 14 and expects the text and account stored at index 13, so which key was used shows
    // in the booking.
    tasten[0] = {QStringLiteral("Tageseinnahmen 19 %"), QStringLiteral("8400"), false};
    tasten[13] = {QStringLiteral("Kiosk 7 %"), QStringLiteral("8300"), true};
    m_dokument->SetzeFunktionstasten(tasten);
    m_einstellungen.Setze(TEinstellungswerte());
    m_einstellungen.KontoKassendifferenz = QStringLiteral("1370");
    m_einstellungen.KassensturzGezaehltVon = QStringLiteral("Jörg");
    m_einstellungen.KassensturzGeprueftVon = QStringLiteral("Anna");
    // These services live as members across all tests, so their recorded lists are emptied here.
    // The printer gets a name so printing works unless a test clears it.
    m_meldungen.Meldungen.clear();
    m_drucker.Auftraege.clear();
    m_drucker.Name = QStringLiteral("Laserdrucker");
    // Created last, once the document, the function keys and the settings are in place.
    // vorbelegung expects the stored names and the balance as of today in its fields right after
    // showing.
    m_fenster = std::make_unique<TfrmQorKassensturz>(*m_dokument, m_einstellungen, m_meldungen, m_dateidialoge,
                                                     m_hilfe, &m_drucker);
}

void TestQorKassensturz::zeige()
{
    m_fenster->show();
    QApplication::setActiveWindow(m_fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
}

// Example: zaehle({{3, 2}}) focuses the 50 € row and types "2", which gives a row sum of 100,00.
// An empty list types into no row, and an empty sonstiges leaves the other-amount field as it is.
void TestQorKassensturz::zaehle(const QList<QPair<int, int>> &stueck, const QString &sonstiges)
{
    for (const auto &[i, anzahl] : stueck) {
        m_fenster->numStueck[i]->setFocus();
        QTest::keyClicks(m_fenster->numStueck[i], QString::number(anzahl));
    }
    if (!sonstiges.isEmpty()) {
        m_fenster->nedSonstiges->setFocus();
        QTest::keyClicks(m_fenster->nedSonstiges, sonstiges);
    }
}

void TestQorKassensturz::tippeDatum(const QString &datum)
{
    m_fenster->ediDatum->setFocus();
    m_fenster->ediDatum->selectAll();
    QTest::keyClicks(m_fenster->ediDatum, datum);
    QTest::keyClick(m_fenster->ediDatum, Qt::Key_Return);
}

// With nothing counted the difference is 0,00 − 137,50 = −137,50, and a negative difference is
// drawn in red. The denomination labels run from 500 € in the first row to 1 ct in the last, and
// focus starts on the date.
void TestQorKassensturz::vorbelegung()
{
    zeige();
    QCOMPARE(m_fenster->ediDatum->text(), QStringLiteral("12.03"));
    QCOMPARE(m_fenster->ediBuchbestand->text(), QStringLiteral("137,50"));
    QCOMPARE(m_fenster->ediGezaehlt->text(), QStringLiteral("0,00"));
    QCOMPARE(m_fenster->ediDifferenz->text(), QStringLiteral("-137,50"));
    QCOMPARE(m_fenster->ediDifferenz->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(m_fenster->ediGezaehltVon->text(), QStringLiteral("Jörg"));
    QCOMPARE(m_fenster->ediGeprueftVon->text(), QStringLiteral("Anna"));
    QCOMPARE(m_fenster->lblStueckelung[0]->text(), QStringLiteral("500 €"));
    QCOMPARE(m_fenster->lblStueckelung[14]->text(), QStringLiteral("1 ct"));
    QCOMPARE(QApplication::focusWidget(), m_fenster->ediDatum);
}

void TestQorKassensturz::zaehlenMitTastatur()
{
    zeige();
    // Enter keeps the date and moves through every row; digits count, an empty row is none.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // One string per denomination, 15 in all to match the loop. Typing an empty string sends no
    // key, so rows such as 0, 1 and 2 stay empty and count as zero.
    const QStringList stueck{"", "", "", "2", "1", "3", "", "", "", "4", "", "", "", "5", ""};
    for (int i = 0; i < AnzahlStueckelungen; ++i) {
        // Each Return must move focus exactly one row down. After the last row focus goes to the
        // other-amount field, then to the two name fields.
        QCOMPARE(QApplication::focusWidget(), m_fenster->numStueck[i]);
        QTest::keyClicks(QApplication::focusWidget(), stueck.at(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), m_fenster->nedSonstiges);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12,34"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), m_fenster->ediGezaehltVon);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), m_fenster->ediGeprueftVon);

    // 2 × 50 + 20 + 3 × 10 + 4 × 0,50 + 5 × 0,02 + 12,34 = 164,44
    QCOMPARE(m_fenster->ediSumme[3]->text(), QStringLiteral("100,00"));
    // Row sums are count times denomination: row 9 is 4 × 0,50 = 2,00, row 13 is 5 × 0,02 = 0,10,
    // and the empty first row shows 0,00.
    QCOMPARE(m_fenster->ediSumme[9]->text(), QStringLiteral("2,00"));
    QCOMPARE(m_fenster->ediSumme[13]->text(), QStringLiteral("0,10"));
    QCOMPARE(m_fenster->ediSumme[0]->text(), QStringLiteral("0,00"));
    QCOMPARE(m_fenster->ediGezaehlt->text(), QStringLiteral("164,44"));
    // 164,44 − 137,50 = 26,94. The window's Kassensturz() carries the same counted total as an
    // amount, compared here in cents.
    QCOMPARE(m_fenster->ediDifferenz->text(), QStringLiteral("26,94"));
    QCOMPARE(m_fenster->Kassensturz().Gezaehlt, Betrag::Cent(16444));

    // Counted as the book says: no difference, nothing to book, not red.
    for (TNumberEdit *feld : m_fenster->numStueck)
        feld->clear();
    // The other-amount field is cleared too, so only the 137,50 typed next counts.
    m_fenster->nedSonstiges->clear();
    zaehle({}, QStringLiteral("137,50"));
    QCOMPARE(m_fenster->ediGezaehlt->text(), QStringLiteral("137,50"));
    QCOMPARE(m_fenster->ediDifferenz->text(), QStringLiteral("0,00"));
    QVERIFY(m_fenster->ediDifferenz->palette().color(QPalette::Text) != QColor(Qt::red));
    // With a zero difference both booking buttons are disabled, in addition to the colour change.
    QVERIFY(!m_fenster->btnDifferenzBuchen->isEnabled());
    QVERIFY(!m_fenster->btnTageseinnahmen->isEnabled());
}

void TestQorKassensturz::datum_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("buchbestand");
    QTest::addColumn<bool>("buchbar");
    QTest::newRow("Tag allein, im Monat der letzten Buchung") << "6" << "06.03" << "130,00" << false;
    QTest::newRow("vor der ersten Buchung") << "1.3" << "01.03" << "100,00" << false;
    QTest::newRow("Tag der letzten Buchung") << "10.03" << "10.03" << "137,50" << true;
    QTest::newRow("danach, mit Komma") << "24,12" << "24.12" << "137,50" << true;
    QTest::newRow("Schalttag") << "29.2" << "29.02" << "100,00" << false;
}
// One 500 € note is counted first, so the difference is positive (500,00 against at most 137,50)
// and the date alone decides whether booking is enabled.
void TestQorKassensturz::datum()
{
    QFETCH(QString, getippt);
    QFETCH(QString, datum);
    QFETCH(QString, buchbestand);
    QFETCH(bool, buchbar);
    zeige();
    zaehle({{0, 1}});
    tippeDatum(getippt);
    QCOMPARE(m_fenster->ediDatum->text(), datum);
    QCOMPARE(m_fenster->ediBuchbestand->text(), buchbestand);
    QCOMPARE(m_fenster->btnDifferenzBuchen->isEnabled(), buchbar);
    QCOMPARE(m_fenster->btnTageseinnahmen->isEnabled(), buchbar);
    // No date here, including the leap day, may raise a message.
    QVERIFY(m_meldungen.Meldungen.isEmpty());
}

// The counted other amount is set against the book's 137,50. 140,00 is 2,50 more and books as
// income of 250 cents; 137,00 is 0,50 short and books as an expense of 50 cents. The amount is
// positive either way, and the side carries the sign.
void TestQorKassensturz::differenzBuchen_data()
{
    QTest::addColumn<QString>("sonstiges");
    QTest::addColumn<bool>("einnahme");
    QTest::addColumn<Betrag>("betrag");
    QTest::newRow("mehr gezählt") << "140,00" << true << Betrag::Cent(250);
    QTest::newRow("weniger gezählt") << "137,00" << false << Betrag::Cent(50);
}
void TestQorKassensturz::differenzBuchen()
{
    QFETCH(QString, sonstiges);
    QFETCH(bool, einnahme);
    QFETCH(Betrag, betrag);
    zeige();
    zaehle({}, sonstiges);
    // A changed counter name must reach the settings when the difference is booked.
    m_fenster->ediGezaehltVon->setText(QStringLiteral("Karl"));
    QTest::mouseClick(m_fenster->btnDifferenzBuchen, Qt::LeftButton);
    // Booking closes the window with the result Buchen, and the caller then reads the entry from
    // Buchung.
    QCOMPARE(m_fenster->result(), int(TfrmQorKassensturz::Buchen));
    QVERIFY(!m_fenster->isVisible());
    const TEingabe &b = m_fenster->Buchung();
    QCOMPARE(b.Datum, QStringLiteral("12.03"));
    QCOMPARE(b.Einnahme.has_value(), einnahme);
    // value_or with −0,01 makes an absent value fail the comparison instead of throwing.
    QCOMPARE((einnahme ? b.Einnahme : b.Ausgabe).value_or(-Betrag::Cent(1)), betrag);
    // The account comes from the KontoKassendifferenz setting, and the text carries the full date
    // of the count.
    QCOMPARE(b.Konto, QStringLiteral("1370"));
    QCOMPARE(b.Text, QStringLiteral("Kassendifferenz 12.03.2024"));
    QCOMPARE(m_einstellungen.KassensturzGezaehltVon, QStringLiteral("Karl"));
}

// 2 × 200 € = 400,00 counted, minus 137,50 in the book, gives daily takings of 262,50. These are
// booked as income only, with the text and account of the function key that TasteTageseinnahmen
// chooses.
void TestQorKassensturz::tageseinnahmen()
{
    m_einstellungen.TasteTageseinnahmen = 14; // Strg+F2
    zeige();
    zaehle({{1, 2}}); // 400,00 counted, 137,50 in the book
    QTest::mouseClick(m_fenster->btnTageseinnahmen, Qt::LeftButton);
    QCOMPARE(m_fenster->result(), int(TfrmQorKassensturz::Buchen));
    const TEingabe &b = m_fenster->Buchung();
    QCOMPARE(b.Datum, QStringLiteral("12.03"));
    QCOMPARE(b.Einnahme.value_or(-Betrag::Cent(1)), Betrag::Cent(26250));
    QVERIFY(!b.Ausgabe);
    QCOMPARE(b.Konto, QStringLiteral("8300"));
    QCOMPARE(b.Text, QStringLiteral("Kiosk 7 %"));
    QVERIFY(m_meldungen.Meldungen.isEmpty());
}

// Counting less than the book says cannot be daily takings: the window stays open and shows one
// critical message instead of handing on a booking.
void TestQorKassensturz::tageseinnahmenNegativ()
{
    zeige();
    zaehle({{3, 2}}); // 100,00 counted, 137,50 in the book
    QTest::mouseClick(m_fenster->btnTageseinnahmen, Qt::LeftButton);
    QVERIFY(m_fenster->isVisible());
    QCOMPARE(m_meldungen.Meldungen.size(), 1);
    const TMeldung &m = m_meldungen.Meldungen.first();
    QCOMPARE(m.Titel, QStringLiteral("Kassensturz"));
    QCOMPARE(m.Symbol, QMessageBox::Critical);
    QCOMPARE(m.Text, QStringLiteral("Der gezählte Bestand ist kleiner als der Bestand laut Kassenbuch. Bitte prüfen "
                                    "Sie die Zählung und die Ausgaben des Tages."));
}

// Each way out of the window, with its dialog result and whether the edited names are kept. The
// take-over button and the close box keep them; the cancel button and Esc leave the stored names
// as init set them.
void TestQorKassensturz::schliessen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<bool>("namenBehalten");
    QTest::newRow("Übernehmen") << "btnUebernehmen" << int(TfrmQorKassensturz::Uebernommen) << true;
    QTest::newRow("Abbrechen") << "btnAbbrechen" << int(TfrmQorKassensturz::Abgebrochen) << false;
    QTest::newRow("Esc") << "Esc" << int(TfrmQorKassensturz::Abgebrochen) << false;
    QTest::newRow("Schließfeld") << "close" << int(TfrmQorKassensturz::Abgebrochen) << true;
}
void TestQorKassensturz::schliessen()
{
    QFETCH(QString, weg);
    QFETCH(int, ergebnis);
    QFETCH(bool, namenBehalten);
    zeige();
    // One name is typed with keys over the selected text and the other is set directly, so both
    // kinds of edit must reach the settings.
    m_fenster->ediGezaehltVon->setFocus();
    m_fenster->ediGezaehltVon->selectAll();
    QTest::keyClicks(m_fenster->ediGezaehltVon, QStringLiteral("Karl"));
    m_fenster->ediGeprueftVon->setText(QStringLiteral("Lena"));
    if (weg == QLatin1String("Esc"))
        QTest::keyClick(m_fenster.get(), Qt::Key_Escape);
    else if (weg == QLatin1String("close"))
        m_fenster->close();
    else
        QTest::mouseClick(m_fenster->findChild<QPushButton *>(weg), Qt::LeftButton);
    // Every way out hides the window.
    QVERIFY(!m_fenster->isVisible());
    QCOMPARE(m_fenster->result(), ergebnis);
    QCOMPARE(m_einstellungen.KassensturzGezaehltVon, namenBehalten ? QStringLiteral("Karl") : QStringLiteral("Jörg"));
    QCOMPARE(m_einstellungen.KassensturzGeprueftVon, namenBehalten ? QStringLiteral("Lena") : QStringLiteral("Anna"));
}

// Calls the count computation and the printout directly, without the window. 2 × 50 € = 100,00, 5
// × 2 ct = 0,10 and 12,34 other give 112,44 counted, against 137,50 in the book on 12.03, a
// difference of −25,06.
void TestQorKassensturz::zaehlprotokoll()
{
    TZaehlung z;
    z.Stueck[3] = 2;
    z.Stueck[13] = 5;
    z.Sonstiges = Betrag::Cent(1234);
    TKassensturz k = Kassensturz(m_dokument->Buch(), QStringLiteral("12.03"), z);
    k.GezaehltVon = QStringLiteral("Jörg");
    k.GeprueftVon = QStringLiteral("Anna");
    Aufzeichnungsseite seite;
    // Prints onto a page that records each drawing call, so text positions can be checked.
    QVERIFY(DruckeZaehlprotokoll(seite, m_dokument->Buch(), k));
    QCOMPARE(seite.Seiten(), 1);
    // Header, table and totals where the cash-book printout has them; amounts right-aligned.
    const struct
    {
        const char *text;
        double x, y;
        int ausrichtung;
        double groesse;
    } erwartet[] = {
        {"Zählprotokoll - 12.03.2024", 18, 10, AusLinks, 14},
        {"Kasse Süd", 18, 18, AusLinks, 12},
        {"Jahr: 2024", 197, 18, AusRechts, 10},
        {"Stückelung", 48, 26, AusMitte, 10},
        {"500 €", 20, 32.5, AusLinks, 10},
        {"50 €", 20, 50.5, AusLinks, 10},
        {"100,00", 196, 50.5, AusRechts, 10},
        {"Sonstiges", 20, 122.5, AusLinks, 10},
        {"12,34", 196, 122.5, AusRechts, 10},
        {"Gezählter Bestand", 20, 130, AusLinks, 10},
        {"112,44 EUR", 196, 130, AusRechts, 10},
        {"137,50 EUR", 196, 136, AusRechts, 10},
        {"-25,06 EUR", 196, 142, AusRechts, 10},
        {"Gezählt von: Jörg", 18, 154, AusLinks, 10},
        {"Geprüft von: Anna", 108, 154, AusLinks, 10},
    };
    // Suche returns the call that drew the text, or null; QVERIFY2 stops before a null is
    // dereferenced. In the table above, denomination rows are 6 apart from 32.5: index 3 (50 €) is
    // at 32.5 + 3 × 6 = 50.5, and after all 15 rows the other amount is at 122.5.
    for (const auto &e : erwartet) {
        const TDruckaufruf *a = seite.Suche(QString::fromUtf8(e.text));
        QVERIFY2(a, e.text);
        QCOMPARE(a->x, e.x);
        QCOMPARE(a->y, e.y);
        QCOMPARE(a->ausrichtung, e.ausrichtung);
        QCOMPARE(a->groesse, e.groesse);
    }
    // The print date comes from the fixed today, with a two-digit year.
    QVERIFY(seite.Texte().contains(QStringLiteral("Druckdatum: 12.03.24")));
    // Two signature texts, one for each name.
    QCOMPARE(seite.Texte().count(QStringLiteral("Unterschrift")), 2);
    // Each count stands in its row: five 2-cent coins.
    const int zweiCent = seite.Texte().indexOf(QStringLiteral("2 ct"));
    QCOMPARE(seite.Texte().mid(zweiCent, 3), (QStringList{"2 ct", "5", "0,10"}));
}

// Prints through the window: one job titled Zählprotokoll whose texts include the counted total
// 100,00 EUR, and the window stays open afterwards.
void TestQorKassensturz::drucken()
{
    zeige();
    zaehle({{3, 2}});
    QTest::mouseClick(m_fenster->btnDrucken, Qt::LeftButton);
    QCOMPARE(m_drucker.Titel.last(), QStringLiteral("Zählprotokoll"));
    QCOMPARE(m_drucker.Auftraege.size(), 1);
    QVERIFY(m_drucker.Auftraege.first()->Texte().contains(QStringLiteral("100,00 EUR")));
    QVERIFY(m_fenster->isVisible());

    // With no printer name, a second click adds no job and shows the no-printer message instead.
    m_drucker.Name.clear();
    QTest::mouseClick(m_fenster->btnDrucken, Qt::LeftButton);
    QCOMPARE(m_drucker.Auftraege.size(), 1);
    QCOMPARE(m_meldungen.Meldungen.size(), 1);
    QCOMPARE(m_meldungen.Meldungen.first().Text, QStringLiteral("Kein Drucker vorhanden!"));
}

// Exports through the save dialog. 2 × 50 € + 5 × 2 ct + 12,34 gives the same 112,44 as in
// zaehlprotokoll.
void TestQorKassensturz::pdf()
{
    zeige();
    zaehle({{3, 2}, {13, 5}}, QStringLiteral("12,34"));
    const QString pfad = m_ordner.filePath(QStringLiteral("Zählung"));
    // The dialog answers with a path without extension, and the PDF is then read from that path
    // plus ".pdf". The suggested name is built from the book name and today's date.
    m_dateidialoge.Antworten = {pfad};
    QTest::mouseClick(m_fenster->btnPdf, Qt::LeftButton);
    QCOMPARE(m_dateidialoge.Aufrufe.last().Dateiname, QStringLiteral("Kasse-Zaehlprotokoll-2024-03-12.pdf"));
    QVERIFY(m_meldungen.Meldungen.isEmpty());
    // Needs the external pdftotext tool. -layout keeps table columns on one line, so the 50 € row
    // can be matched as label, count and sum separated by spaces.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad + QStringLiteral(".pdf"),
                                                  QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Static, so the pattern is compiled once.
    static const QRegularExpression zeile50(QStringLiteral("50 €\\s+2\\s+100,00"));
    QVERIFY2(zeile50.match(text).hasMatch(), qPrintable(text));
    for (const QString &erwartet :
         {QStringLiteral("Zählprotokoll - 12.03.2024"), QStringLiteral("Kasse Süd"), QStringLiteral("Stückelung"),
          QStringLiteral("Sonstiges"), QStringLiteral("Gezählter Bestand"), QStringLiteral("112,44 EUR"),
          QStringLiteral("Bestand laut Kassenbuch"), QStringLiteral("137,50 EUR"), QStringLiteral("-25,06 EUR"),
          QStringLiteral("Gezählt von: Jörg"), QStringLiteral("Geprüft von: Anna"), QStringLiteral("Druckdatum:")})
        QVERIFY2(text.contains(erwartet), qPrintable(erwartet + QStringLiteral(" in\n") + text));
}

// The help button and F1 on the focused widget each request the same topic, so it is recorded
// twice.
void TestQorKassensturz::hilfe()
{
    zeige();
    QTest::mouseClick(m_fenster->sbHilfeKassensturz, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(m_hilfe.Themen, QStringList(2, QStringLiteral("Hilfe/QorvikHilfe.html#Kassensturz")));
}

// QTEST_MAIN provides the QApplication the widgets need and runs the private slots in declaration
// order.
QTEST_MAIN(TestQorKassensturz)
#include "tst_qorkassensturz.moc"
