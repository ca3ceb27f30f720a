// Importing the key table from another book file through the menu command: the open dialog, the
// new table and the changed mark, the message for a file without keys, and nothing on cancel.

#include "support/Testdateien.h"
#include "Testfenster.h"

#include <QAction>
#include <QTemporaryDir>

using namespace Kern;

namespace {

// A generation 7 book whose keys 1 and 24 are set; the text of key 1 has 45 characters.
QByteArray generation7()
{
    TTestbuch buch;
    buch.Tasten = {{1, "+   4930Porto und Versand fuer alle Filialen im Jahre"},
                   {24, QStringLiteral("-1234567Bürobedarf").toUtf8()}};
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
};

void TestTasten::importieren_data()
{
    QTest::addColumn<QByteArray>("inhalt");  // of the file chosen in the dialog
    QTest::addColumn<QString>("antwort");    // the dialog's answer, inside the temporary folder; "" cancels
    QTest::addColumn<bool>("ordnerDa");      // the book's folder exists
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("importiert");

    QTest::newRow("generation 7") << generation7() << "andere.qor" << true << "" << true;
    QTest::newRow("generation 1, no keys")
        << QByteArray("Kasse\r\n2024\r\n 500\r\n1000\r\n4930\r\n 1000\r\n0305\r\nEinlage\r\n") << "alt.qor"
        << true << "Die Datei alt.qor enthält keine Tastaturbelegung." << false;
    QTest::newRow("cancelled") << generation7() << "" << true << "" << false;
    QTest::newRow("file gone, folder gone") << QByteArray() << "fehlt.qor" << false << "" << false;
}

void TestTasten::importieren()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, antwort);
    QFETCH(bool, ordnerDa);
    QFETCH(QString, meldung);
    QFETCH(bool, importiert);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    if (!inhalt.isEmpty())
        SchreibeDatei(tmp.filePath(antwort.isEmpty() ? QStringLiteral("andere.qor") : antwort), inhalt);

    Testfenster w;
    w.dokument().SetzeDatei(MitSchraegstrich(ordnerDa ? tmp.path() : tmp.filePath(QStringLiteral("weg"))),
                            w.buch().Dateiname);
    w.setzeTaste(1, {QStringLiteral("Alt"), QStringLiteral("1111"), false});
    w.alsGespeichert();
    const TFunktionstasten vorher = w.buch().Funktionstasten;
    w.dateidialoge.Antworten << (antwort.isEmpty() ? QString() : tmp.filePath(antwort));

    w.aktion("A_TastImport")->trigger();

    QCOMPARE(w.dateidialoge.Aufrufe.size(), 1);
    const TDateiDialog &dialog = w.dateidialoge.Aufrufe.first();
    QCOMPARE(dialog.Titel, QStringLiteral("Datei öffnen"));
    QCOMPARE(dialog.Filter, QStringLiteral("Funktionstastenbelegung (*.qor)"));
    QCOMPARE(dialog.Ordner, ordnerDa ? w.buch().Ordner : QString());
    QCOMPARE(dialog.Dateiname, QString());

    if (meldung.isEmpty()) {
        QVERIFY(w.meldungen.Meldungen.isEmpty());
    } else {
        QCOMPARE(w.meldungen.Meldungen.size(), 1);
        const TMeldung &m = w.meldungen.Meldungen.first();
        QCOMPARE(m.Titel, QStringLiteral("Tastaturbelegung importieren"));
        QCOMPARE(m.Ueberschrift, QStringLiteral("Achtung"));
        QCOMPARE(m.Symbol, QMessageBox::Warning);
        QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(m.Vorgabe, QMessageBox::Ok);
        QCOMPARE(m.Text, meldung);
    }

    const TFunktionstasten &tasten = w.buch().Funktionstasten;
    QCOMPARE(w.buch().Geaendert, importiert);
    if (importiert) {
        QCOMPARE(tasten[0].Konto, QStringLiteral("4930"));
        QCOMPARE(tasten[0].Text, QStringLiteral("Porto und Versand fuer alle Filialen im "));
        QVERIFY(tasten[0].AutoEnter);
        QCOMPARE(tasten[23].Konto, QStringLiteral("1234567"));
        QCOMPARE(tasten[23].Text, QStringLiteral("Bürobedarf"));
        QVERIFY(!tasten[23].AutoEnter);
    } else {
        QCOMPARE(tasten[0].Text, vorher[0].Text);
        QCOMPARE(tasten[0].Konto, vorher[0].Konto);
    }
    // The bookings of the other file are never taken over.
    QVERIFY(w.buch().Buchungen.isEmpty());
}

QTEST_MAIN(TestTasten)
#include "tst_tasten.moc"
