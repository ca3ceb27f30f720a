// SPDX-License-Identifier: GPL-3.0-or-later
// Importing the key table from another book file through the menu command: the open dialog, the
// new table and the changed mark, the message for a file without keys, and nothing on cancel.

#include "support/Testdateien.h"
#include "Testfenster.h"

#include "core/Tastenbelegung.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace Kern;

namespace {

// A generation 7 book whose keys 1 and 24 are set; the text of key 1 has 45 characters.
QByteArray generation7()
{
    TTestbuch buch;
    // Each key entry is a sign, a seven-character account and the text: key 1 pads 4930 with
    // spaces to seven, key 24 fills them with 1234567 and stores its text as UTF-8.
    buch.Tasten = {{1, "+   4930Porto und Versand fuer alle Filialen im Jahre"},
                   {24, QStringLiteral("-1234567Bürobedarf").toUtf8()}};
    // A booking is included so the import can be seen to leave it behind.
    buch.Buchungen = {QStringLiteral("S;10,00;;05.03.;Einlage")};
    return buch.Datei();
}

} // namespace

class TestTasten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Testumgebung(); }
    void init() { Testumgebung(); }

    void importieren_data();
    void importieren();
    void klickInTextauswahl_data();
    void klickInTextauswahl();
    void pfeilHochSchaltetTextauswahl();
};

void TestTasten::importieren_data()
{
    QTest::addColumn<QByteArray>("inhalt");      // of the file chosen in the dialog
    QTest::addColumn<QString>("antwort");        // the dialog's answer, inside the temporary folder; "" cancels
    QTest::addColumn<QByteArray>("begleitdatei"); // the ".tas" beside it; null for none
    QTest::addColumn<bool>("ordnerDa");          // the book's folder exists
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("geaendert");
    // Keys 1 and 13 afterwards, "+|account|text"; empty when the editor did not open.
    QTest::addColumn<QStringList>("imEditor");

    // The keys importieren sets before the import, as the editor shows them; rows that end in a
    // message expect the editor to open with them unchanged.
    const QStringList alt{"-|1111|Alt", "+|1313|Alt 13"};
    const QByteArray gen1 = "Kasse\r\n2024\r\n 500\r\n1000\r\n4930\r\n 1000\r\n0305\r\nEinlage\r\n";
    const QByteArray gen2 = "Kasse\r\n2024\r\n5,00\r\n";
    // Three lines per key, text, account and sign: key 1 is Porto on 4910 with +, keys 2 to 12 are
    // empty and key 13 follows from the loop.
    QByteArray begleit = "Porto\r\n4910\r\n+\r\n";
    for (int n = 2; n <= 13; ++n)
        begleit += n == 13 ? "B\xFCro\r\n4930\r\n-\r\n" : "\r\n\r\n\r\n";
    // Only twelve key entries, which is why keys 13 to 24 come out empty.
    const QByteArray gen3 = "Qorvik\xB0#\xB0Ver.#7.0\r\nKasse\r\n2024\r\n0,00\r\nEUR\r\n1000\r\n"
                            + Tastenzeilen(12, {{1, "+   4930Porto"}});
    // Of the 45 characters of key 1's text the editor shows the first 40, the trailing space
    // included.
    QTest::newRow("generation 7") << generation7() << "andere.qor" << QByteArray() << true << "" << true
                                  << QStringList{"+|4930|Porto und Versand fuer alle Filialen im ", "-||"};
    QTest::newRow("generation 3: keys 13 to 24 empty")
        << gen3 << "alt3.qor" << QByteArray() << true << "" << true << QStringList{"+|4930|Porto", "-||"};
    QTest::newRow("generation 2 with its key file")
        << gen2 << "alt2.qor" << begleit << true << "" << true << QStringList{"+|4910|Porto", "-|4930|Büro"};
    QTest::newRow("generation 2 without")
        << gen2 << "alt2.qor" << QByteArray() << true << "Dem Kassenbuch alt2.qor ist keine Tastaturbelegung zugeordnet."
        << false << alt;
    QTest::newRow("generation 1, no keys")
        << gen1 << "alt.qor" << QByteArray() << true << "Die Datei alt.qor enthält keine Tastaturbelegung." << false
        << alt;
    // An empty answer makes the dialog return a null string, so neither a message nor the editor
    // follows.
    QTest::newRow("cancelled") << generation7() << "" << QByteArray() << true << "" << false << QStringList{};
    // No file is written and the book's folder points at a missing subfolder, so the dialog is
    // opened without a folder.
    QTest::newRow("file gone, folder gone") << QByteArray() << "fehlt.qor" << QByteArray() << false << "" << false
                                            << QStringList{};
}

void TestTasten::importieren()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, antwort);
    QFETCH(QByteArray, begleitdatei);
    QFETCH(bool, ordnerDa);
    QFETCH(QString, meldung);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // A file is written even on cancel, so that row shows nothing is read when the dialog returns
    // no name.
    const QString datei = tmp.filePath(antwort.isEmpty() ? QStringLiteral("andere.qor") : antwort);
    if (!inhalt.isEmpty())
        SchreibeDatei(datei, inhalt);
    // isNull, not isEmpty: QByteArray() means no companion file at all.
    if (!begleitdatei.isNull())
        SchreibeDatei(Begleitdatei(datei), begleitdatei);

    Testfenster w;
    w.dokument().SetzeDatei(MitSchraegstrich(ordnerDa ? tmp.path() : tmp.filePath(QStringLiteral("weg"))),
                            w.buch().Dateiname);
    w.setzeTaste(1, {QStringLiteral("Alt"), QStringLiteral("1111"), false});
    w.setzeTaste(13, {QStringLiteral("Alt 13"), QStringLiteral("1313"), true});
    // Clears the changed mark after setting the keys, so the checked mark reflects the import
    // alone.
    w.alsGespeichert();
    w.dateidialoge.Antworten << (antwort.isEmpty() ? QString() : tmp.filePath(antwort));
    // The key editor, when it opens, shows keys 1 and 13 and is closed.
    QStringList imEditor;
    // A zero timer fires once control is back in an event loop, which is the modal editor's own
    // loop when the import opens it; if no editor is the active modal widget, imEditor stays
    // empty.
    QTimer::singleShot(0, w.fenster.get(), [&] {
        auto *editor = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!editor || editor->objectName() != QLatin1String("frmQorFtasten"))
            return;
        for (const int n : {1, 13}) {
            const auto teil = [&](const char *name) {
                // The editor's widgets are found by a name prefix followed by the key number.
                return editor->findChild<QWidget *>(QString::fromLatin1(name) + QString::number(n));
            };
            // A ticked AutoEnter box gives +, so each entry reads sign|account|text as in the data
            // rows.
            imEditor << (static_cast<QCheckBox *>(teil("cbFtasteEnter"))->isChecked() ? QStringLiteral("+|")
                                                                                      : QStringLiteral("-|"))
                            + static_cast<QLineEdit *>(teil("numFtasteKonto"))->text() + u'|'
                            + static_cast<QLineEdit *>(teil("ediFtasteText"))->text();
        }
        // Rejecting closes the editor; the rows that import keys still expect the book to be
        // marked changed afterwards.
        editor->reject();
    });

    w.aktion("A_TastImport")->trigger();

    QCOMPARE(w.dateidialoge.Aufrufe.size(), 1);
    const TDateiDialog &dialog = w.dateidialoge.Aufrufe.first();
    QCOMPARE(dialog.Titel, QStringLiteral("Datei öffnen"));
    QCOMPARE(dialog.Filter, QStringLiteral("Funktionstastenbelegung (*.qor)"));
    // The dialog starts in the book's folder only if that folder exists.
    QCOMPARE(dialog.Ordner, ordnerDa ? w.buch().Ordner : QString());
    QCOMPARE(dialog.Dateiname, QString());
    QCOMPARE(w.meldungen.Meldungen.size(), meldung.isEmpty() ? 0 : 1);
    if (!meldung.isEmpty()) {
        const TMeldung &m = w.meldungen.Meldungen.first();
        QCOMPARE(m.Titel, QStringLiteral("Tastaturbelegung importieren"));
        QCOMPARE(m.Ueberschrift, QStringLiteral("Achtung"));
        QCOMPARE(m.Symbol, QMessageBox::Warning);
        QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(m.Vorgabe, QMessageBox::Ok);
        QCOMPARE(m.Text, meldung);
    }
    QTEST(imEditor, "imEditor");
    QTEST(w.buch().Geaendert, "geaendert");
    // The bookings of the other file are never taken over.
    QVERIFY(w.buch().Buchungen.isEmpty());
}

void TestTasten::klickInTextauswahl_data()
{
    QTest::addColumn<bool>("autoEnter");
    QTest::addColumn<QString>("betrag");
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<int>("buchungen");
    QTest::newRow("AutoEnter with an amount") << true << "5" << QStringList{} << 1;
    // AutoEnter with no amount raises a message titled Betrag and books nothing.
    QTest::newRow("AutoEnter without an amount") << true << "" << QStringList{"Betrag"} << 0;
    QTest::newRow("without AutoEnter, with an amount") << false << "5" << QStringList{} << 0;
    QTest::newRow("without AutoEnter, without an amount") << false << "" << QStringList{} << 0;
}

void TestTasten::klickInTextauswahl()
{
    QFETCH(bool, autoEnter);
    QFETCH(QString, betrag);
    QFETCH(int, buchungen);
    Testfenster w;
    w.setzeTaste(5, {QStringLiteral("Porto"), QStringLiteral("4910"), autoEnter});
    auto *textauswahl = w.teil<QWidget>("frmQorTextauswahl");
    QVERIFY(!textauswahl->isVisible());
    w.ediDatum()->setFocus(Qt::TabFocusReason);
    w.tippe(QStringLiteral("3"));
    w.taste(Qt::Key_Return);
    w.tippe(betrag);
    w.taste(Qt::Key_Return);
    // An empty amount takes one more Return here before focus is checked in the account field.
    if (betrag.isEmpty())
        w.taste(Qt::Key_Return);
    QCOMPARE(Testfenster::fokus(), w.numKonto());
    QVERIFY(textauswahl->isVisible());

    // A click on the row of F5 works like the key F5 in the account field.
    auto *zeile = textauswahl->findChild<QLabel *>(QStringLiteral("lblText5"));
    // Clicks near the left edge, halfway down the label.
    QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(5, zeile->height() / 2));

    QTEST(w.meldungen.Titel(), "titel");
    QCOMPARE(int(w.buch().Buchungen.size()), buchungen);
    // With a booking, its row in the journal holds key 5's account and text; otherwise the key
    // only fills the entry fields.
    if (buchungen) {
        QCOMPARE(w.zelle(0, JournalModel::Column::Konto), QStringLiteral("4910"));
        QCOMPARE(w.zelle(0, JournalModel::Column::Text), QStringLiteral("Porto"));
    } else {
        QCOMPARE(w.numKonto()->text(), QStringLiteral("4910"));
        QCOMPARE(w.ediText()->text(), QStringLiteral("Porto"));
    }
    // The account field was left: the selection window is hidden.
    QVERIFY(!textauswahl->isVisible());
}

void TestTasten::pfeilHochSchaltetTextauswahl()
{
    Testfenster w;
    auto *textauswahl = w.teil<QWidget>("frmQorTextauswahl");
    w.numKonto()->setFocus(Qt::TabFocusReason);
    QVERIFY(textauswahl->isVisible());
    // Each Up toggles the window, starting from shown, while focus stays in the account field.
    for (const bool sichtbar : {false, true, false}) {
        w.taste(Qt::Key_Up);
        QCOMPARE(textauswahl->isVisible(), sichtbar);
        QCOMPARE(Testfenster::fokus(), w.numKonto());
    }
    // Tab leaves the account field, which hides the window.
    w.taste(Qt::Key_Tab);
    QVERIFY(!textauswahl->isVisible());
}

QTEST_MAIN(TestTasten)
#include "tst_tasten.moc"
