// SPDX-License-Identifier: GPL-3.0-or-later
// The function-key editor as a user works it: filled from the book when it opens, sorting by
// account and by text, moving an entry, emptying the rows, OK taking the rows into the book only
// when they changed, and Cancel leaving the book alone.

#include "support/Tabrunde.h"
#include "support/Tastentabelle.h"
#include "support/Testdienste.h"

#include "controls/Eingabefeld.h"
#include "controls/NumberEdit.h"
#include "core/KassenbuchDokument.h"
#include "dialogs/QorFtasten.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace Kern;

namespace {

const QColor Markiert(215, 228, 242);

QString Eintrag(const TFunktionstaste &t)
{
    return t.Konto + u'|' + t.Text + u'|' + (t.AutoEnter ? QStringLiteral("x") : QString());
}

// A book whose key table was saved, so it counts as unchanged, and the editor over it.
struct Fixture
{
    QTemporaryDir ordner;
    KassenbuchDokument dokument;
    AufzeichnenderMeldungsdienst meldungen;
    AufzeichnenderHilfedienst hilfe;
    TfrmQorFtasten dialog{dokument, meldungen, hilfe};

    explicit Fixture(const QStringList &belegung = {})
    {
        if (belegung.isEmpty())
            return;
        dokument.SetzeFunktionstasten(Tastentabelle(belegung));
        dokument.SetzeDatei(ordner.path() + u'/', QStringLiteral("Tasten.qor"));
        if (!dokument.Speichere().Ok || dokument.Geaendert())
            qWarning("the fixture book could not be saved");
    }

    bool oeffne()
    {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }

    // Row n of the editor as "Konto|Text|x".
    QString zeile(int n) const
    {
        return dialog.numFtasteKonto[n - 1]->text() + u'|' + dialog.ediFtasteText[n - 1]->text() + u'|'
               + (dialog.cbFtasteEnter[n - 1]->isChecked() ? QStringLiteral("x") : QString());
    }
    QStringList zeilen() const
    {
        QStringList z;
        for (int n = 1; n <= TfrmQorFtasten::Zeilen; ++n)
            z << zeile(n);
        return z;
    }

    // Replaces a field's text by typing, as a user who selected it all.
    static void tippe(QLineEdit *feld, const QString &text)
    {
        feld->setFocus(Qt::TabFocusReason);
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }

    // The rows whose account and text edits carry the highlight.
    QList<int> markierteZeilen() const
    {
        QList<int> markiert;
        for (int n = 1; n <= TfrmQorFtasten::Zeilen; ++n) {
            const QPalette konto = dialog.numFtasteKonto[n - 1]->palette();
            const QPalette text = dialog.ediFtasteText[n - 1]->palette();
            // The text colour goes with the background, whatever the desktop theme.
            if (konto.color(QPalette::Text) != Qt::black || text.color(QPalette::Text) != Qt::black)
                return {-1};
            if (konto.color(QPalette::Base) == Markiert && text.color(QPalette::Base) == Markiert)
                markiert << n;
        }
        return markiert;
    }
};

// The 24 rows of "Konto|Text|x" a table shows.
QStringList Zeilen(const QStringList &belegung)
{
    QStringList z;
    for (const TFunktionstaste &t : Tastentabelle(belegung))
        z << Eintrag(t);
    return z;
}

// 24 rows of "Konto|Text|x": the given ones first, then empty rows.
QStringList Erwartet(QStringList erste)
{
    while (erste.size() < TfrmQorFtasten::Zeilen)
        erste << QStringLiteral("||");
    return erste;
}

} // namespace

class TestQorFtasten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oeffnen();
    void tippen();
    void bearbeitungBleibt();
    void sortieren_data();
    void sortieren();
    void verschieben();
    void verschiebenAmRand_data();
    void verschiebenAmRand();
    void loeschen_data();
    void loeschen();
    void ok_data();
    void ok();
    void abbrechen_data();
    void abbrechen();
    void enterNachTabrunde();
    void hilfe_data();
    void hilfe();
};

void TestQorFtasten::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStandardPaths::setTestModeEnabled(true);
}

void TestQorFtasten::oeffnen()
{
    const QStringList belegung = {QStringLiteral("1=4910|Porto|x"), QStringLiteral("13=1800|Privatentnahme|"),
                                  QStringLiteral("24=12345678|Zeitschriften, Bücher und Fachliteratur|x")};
    Fixture f(belegung);
    QVERIFY(f.oeffne());

    QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Funktionstastenbelegung"));
    QCOMPARE(f.dialog.size(), QSize(610, 540));
    // Values beyond what typing allows are shown whole.
    QCOMPARE(f.zeilen(), Zeilen(belegung));
    // Rows 20 pixels apart from y 40, found by name, with their key names.
    for (int n : {1, 13, 24}) {
        auto *konto = f.dialog.findChild<TNumberEdit *>(QStringLiteral("numFtasteKonto%1").arg(n));
        auto *text = f.dialog.findChild<TEingabefeld *>(QStringLiteral("ediFtasteText%1").arg(n));
        auto *enter = f.dialog.findChild<QCheckBox *>(QStringLiteral("cbFtasteEnter%1").arg(n));
        QVERIFY(konto && text && enter);
        QCOMPARE(konto->y(), 40 + 20 * (n - 1));
        QCOMPARE(text->y(), konto->y());
        QCOMPARE(enter->y(), konto->y());
    }
    QCOMPARE(f.dialog.findChild<QLabel *>(QStringLiteral("lblF13"))->text(), QStringLiteral("Strg+F1"));
    for (const QToolButton *knopf : {f.dialog.sbAufwaerts, f.dialog.sbHilfe, f.dialog.sbAbwaerts})
        QVERIFY2(!knopf->icon().isNull(), qPrintable(knopf->objectName()));
    // The focus in row 1, and only row 1 highlighted.
    QCOMPARE(QApplication::focusWidget(), f.dialog.numFtasteKonto[0]);
    QCOMPARE(f.markierteZeilen(), QList<int>{1});
    QCOMPARE(f.dialog.AktuelleZeile(), 1);

    // The highlight follows the focus, from any control of a row.
    f.dialog.ediFtasteText[6]->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.markierteZeilen(), QList<int>{7});
    QTest::keyClick(f.dialog.ediFtasteText[6], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.dialog.cbFtasteEnter[7]);
    QCOMPARE(f.markierteZeilen(), QList<int>{8});
    QCOMPARE(f.dialog.AktuelleZeile(), 8);
}

void TestQorFtasten::tippen()
{
    Fixture f;
    QVERIFY(f.oeffne());
    Fixture::tippe(f.dialog.numFtasteKonto[2], QStringLiteral("12345678"));
    QCOMPARE(f.dialog.numFtasteKonto[2]->text(), QStringLiteral("1234567"));
    Fixture::tippe(f.dialog.numFtasteKonto[3], QStringLiteral("4a-9,"));
    QCOMPARE(f.dialog.numFtasteKonto[3]->text(), QStringLiteral("49"));
    const QString lang = QStringLiteral("Schreibwaren und Porto im Januar 2024");
    Fixture::tippe(f.dialog.ediFtasteText[2], lang);
    QCOMPARE(f.dialog.ediFtasteText[2]->text(), lang.left(30));
}

void TestQorFtasten::bearbeitungBleibt()
{
    // Edits not yet confirmed survive the dialog being activated again; the next opening starts
    // from the book.
    Fixture f({QStringLiteral("2=4930|Bürobedarf|")});
    QVERIFY(f.oeffne());
    Fixture::tippe(f.dialog.ediFtasteText[1], QStringLiteral("Porto"));

    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    f.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    QCOMPARE(f.zeile(2), QStringLiteral("4930|Porto|"));

    f.dialog.btnAbbrechen->click();
    QVERIFY(f.oeffne());
    QCOMPARE(f.zeile(2), QStringLiteral("4930|Bürobedarf|"));
}

void TestQorFtasten::sortieren_data()
{
    QTest::addColumn<QStringList>("belegung");
    // K: click on the account header, T: on the text header, Z: close and open the dialog again.
    QTest::addColumn<QString>("klicks");
    QTest::addColumn<QStringList>("erwartet"); // the first rows; all others empty

    const QStringList drei = {QStringLiteral("1=4930|Porto|x"), QStringLiteral("3=1200|büro|"),
                              QStringLiteral("4=27|Anzeige|x")};
    const QString porto = QStringLiteral("4930|Porto|x");
    const QString buero = QStringLiteral("1200|büro|");
    const QString anzeige = QStringLiteral("27|Anzeige|x");

    // Accounts as numbers (27 before 1200), each row's text and box with its account.
    QTest::newRow("Konto aufsteigend") << drei << "K" << QStringList{anzeige, buero, porto};
    QTest::newRow("Konto absteigend") << drei << "KK" << QStringList{porto, buero, anzeige};
    QTest::newRow("Konto dreimal") << drei << "KKK" << QStringList{anzeige, buero, porto};
    // Texts by the language's order, whatever the letter case.
    QTest::newRow("Text aufsteigend") << drei << "T" << QStringList{anzeige, buero, porto};
    QTest::newRow("Text absteigend") << drei << "TT" << QStringList{porto, buero, anzeige};
    // A click on the other header resets the toggle.
    QTest::newRow("Text setzt Konto zurück") << drei << "KTK" << QStringList{anzeige, buero, porto};
    QTest::newRow("Konto setzt Text zurück") << drei << "TKT" << QStringList{anzeige, buero, porto};
    // The toggles live as long as the dialog.
    QTest::newRow("Umschalter bleibt") << drei << "KZK" << QStringList{porto, buero, anzeige};

    // Rows without a key come last in both directions, even when they hold the other column.
    // Rows with equal keys keep their order among themselves.
    const QStringList luecken = {QStringLiteral("1=1200||x"), QStringLiteral("2=|Zeitung|"),
                                 QStringLiteral("5=4930|Porto|"), QStringLiteral("9=27|Anzeige|")};
    QTest::newRow("leere Konten zuletzt") << luecken << "K"
                                          << QStringList{"27|Anzeige|", "1200||x", "4930|Porto|", "|Zeitung|"};
    QTest::newRow("leere Konten zuletzt absteigend")
        << luecken << "KK" << QStringList{"4930|Porto|", "1200||x", "27|Anzeige|", "|Zeitung|"};
    QTest::newRow("leere Texte zuletzt") << luecken << "T"
                                         << QStringList{"27|Anzeige|", "4930|Porto|", "|Zeitung|", "1200||x"};
    QTest::newRow("leere Texte zuletzt absteigend")
        << luecken << "TT" << QStringList{"|Zeitung|", "4930|Porto|", "27|Anzeige|", "1200||x"};

    // Accounts from a key file: more digits than typing allows count by their value, leading
    // zeros do not count, and accounts with other characters follow the numbers.
    const QStringList datei = {QStringLiteral("1=4A|Kasse|"), QStringLiteral("2=12345678|Bank|"),
                               QStringLiteral("3=0099|Porto|"), QStringLiteral("4=100|Miete|")};
    QTest::newRow("Konten aus Datei") << datei << "K"
                                      << QStringList{"0099|Porto|", "100|Miete|", "12345678|Bank|", "4A|Kasse|"};
    QTest::newRow("Konten aus Datei absteigend")
        << datei << "KK" << QStringList{"4A|Kasse|", "12345678|Bank|", "100|Miete|", "0099|Porto|"};
}

void TestQorFtasten::sortieren()
{
    QFETCH(QStringList, belegung);
    QFETCH(QString, klicks);
    QFETCH(QStringList, erwartet);
    Fixture f(belegung);
    QVERIFY(f.oeffne());

    for (const QChar klick : klicks) {
        if (klick == u'Z') {
            f.dialog.btnAbbrechen->click();
            QVERIFY(f.oeffne());
            continue;
        }
        // Start from somewhere else: the focus goes back to row 1.
        f.dialog.ediFtasteText[9]->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(klick == u'K' ? f.dialog.pnlKonto : f.dialog.pnlText, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f.dialog.numFtasteKonto[0]);
        QCOMPARE(f.markierteZeilen(), QList<int>{1});
    }

    QCOMPARE(f.zeilen(), Erwartet(erwartet));
    // Only the rows are sorted.
    QCOMPARE(f.dokument.Buch().Funktionstasten, Tastentabelle(belegung));
    QVERIFY(!f.dokument.Geaendert());
}

void TestQorFtasten::verschieben()
{
    Fixture f({QStringLiteral("2=1000|Kasse|"), QStringLiteral("3=1200|Bank|x"), QStringLiteral("4=1800|Privat|"),
               QStringLiteral("5=4910|Porto|x")});
    QVERIFY(f.oeffne());
    f.dialog.ediFtasteText[4]->setFocus(Qt::TabFocusReason);

    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(f.dialog.sbAufwaerts, Qt::LeftButton);

    QCOMPARE(f.zeilen(), Erwartet({QStringLiteral("||"), QStringLiteral("4910|Porto|x"), QStringLiteral("1000|Kasse|"),
                                   QStringLiteral("1200|Bank|x"), QStringLiteral("1800|Privat|")}));
    QCOMPARE(QApplication::focusWidget(), f.dialog.numFtasteKonto[1]);
    QCOMPARE(f.markierteZeilen(), QList<int>{2});
    QCOMPARE(f.dialog.AktuelleZeile(), 2);

    QTest::mouseClick(f.dialog.sbAbwaerts, Qt::LeftButton);
    QCOMPARE(f.zeile(3), QStringLiteral("4910|Porto|x"));
    QCOMPARE(f.zeile(2), QStringLiteral("1000|Kasse|"));
    QCOMPARE(f.markierteZeilen(), QList<int>{3});
    // Only the rows move.
    QVERIFY(!f.dokument.Geaendert());
}

void TestQorFtasten::verschiebenAmRand_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("auf");
    QTest::newRow("erste Zeile aufwärts") << 1 << true;
    QTest::newRow("letzte Zeile abwärts") << 24 << false;
}

void TestQorFtasten::verschiebenAmRand()
{
    QFETCH(int, zeile);
    QFETCH(bool, auf);
    Fixture f({QStringLiteral("1=4910|Porto|x"), QStringLiteral("2=1000|Kasse|"),
               QStringLiteral("23=1200|Bank|"), QStringLiteral("24=1800|Privat|x")});
    QVERIFY(f.oeffne());
    const QStringList vorher = f.zeilen();
    f.dialog.cbFtasteEnter[zeile - 1]->setFocus(Qt::TabFocusReason);

    QTest::mouseClick(auf ? f.dialog.sbAufwaerts : f.dialog.sbAbwaerts, Qt::LeftButton);

    QCOMPARE(f.zeilen(), vorher);
    QCOMPARE(QApplication::focusWidget(), f.dialog.cbFtasteEnter[zeile - 1]);
    QCOMPARE(f.markierteZeilen(), QList<int>{zeile});
}

void TestQorFtasten::loeschen_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("antwort");
    QTest::addColumn<bool>("leer");
    QTest::newRow("Nein") << QMessageBox::No << false;
    QTest::newRow("Ja") << QMessageBox::Yes << true;
}

void TestQorFtasten::loeschen()
{
    QFETCH(QMessageBox::StandardButton, antwort);
    QFETCH(bool, leer);
    const QStringList belegung = {QStringLiteral("1=4910|Porto|x"), QStringLiteral("24=1800|Privat|")};
    Fixture f(belegung);
    QVERIFY(f.oeffne());
    // An edit not yet confirmed stays through the question.
    Fixture::tippe(f.dialog.ediFtasteText[5], QStringLiteral("Miete"));
    const QStringList vorher = f.zeilen();
    f.meldungen.Antworten << antwort;

    QTest::mouseClick(f.dialog.btnLoeschen, Qt::LeftButton);

    QCOMPARE(f.meldungen.Meldungen.size(), 1);
    const TMeldung &frage = f.meldungen.Meldungen.first();
    QCOMPARE(frage.Titel, QStringLiteral("Tastenbelegung löschen"));
    QCOMPARE(frage.Ueberschrift, QStringLiteral("Achtung"));
    QCOMPARE(frage.Symbol, QMessageBox::Question);
    QCOMPARE(frage.Knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(frage.Vorgabe, QMessageBox::No);
    QCOMPARE(frage.Text, QStringLiteral("Möchten Sie wirklich die gesamte Tastenbelegung löschen?"));
    QCOMPARE(f.zeilen(), leer ? Zeilen({}) : vorher);
    QCOMPARE(QApplication::focusWidget(), f.dialog.numFtasteKonto[0]);

    // Only the rows were emptied: Cancel leaves the table.
    f.dialog.btnAbbrechen->click();
    QCOMPARE(f.dokument.Buch().Funktionstasten, Tastentabelle(belegung));
    QVERIFY(!f.dokument.Geaendert());
}

void TestQorFtasten::ok_data()
{
    // An account with eight digits and one with a letter from a key file, and a text of 40
    // characters from an import: all beyond what typing allows.
    const QStringList belegung = {QStringLiteral("1=4910|Porto|x"), QStringLiteral("2=12345678|Bank|"),
                                  QStringLiteral("3=12A|Kasse|"),
                                  QStringLiteral("4=4930|Zeitschriften, Bücher und Fachliteratur|")};

    QTest::addColumn<QStringList>("belegung");
    // What the user does: "konto n text", "text n text", "enter n", "löschen" (answered Ja).
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QStringList>("tabelle"); // the book's table afterwards

    QTest::newRow("ohne Änderung") << belegung << "" << false << belegung;
    QTest::newRow("gleicher Text getippt") << belegung << "text 1 Porto" << false << belegung;
    QTest::newRow("leere Tabelle ohne Änderung") << QStringList() << "" << false << QStringList();
    QTest::newRow("Konto getippt") << belegung << "konto 5 1200" << true << belegung + QStringList{"5=1200||"};
    QTest::newRow("Text getippt") << belegung << "text 1 Porto " << true
                                  << QStringList{"1=4910|Porto |x", belegung[1], belegung[2], belegung[3]};
    QTest::newRow("AutoEnter") << belegung << "enter 2" << true
                               << QStringList{belegung[0], "2=12345678|Bank|x", belegung[2], belegung[3]};
    QTest::newRow("gelöscht") << belegung << "löschen" << true << QStringList();
}

void TestQorFtasten::ok()
{
    QFETCH(QStringList, belegung);
    QFETCH(QString, aktion);
    QFETCH(QStringList, tabelle);
    Fixture f(belegung);
    QSignalSpy tasten(&f.dokument, &KassenbuchDokument::TastenGeaendert);
    QVERIFY(f.oeffne());

    const QStringList teile = aktion.split(u' ');
    const int n = teile.value(1).toInt();
    if (teile[0] == QLatin1String("konto")) {
        Fixture::tippe(f.dialog.numFtasteKonto[n - 1], teile[2]);
    } else if (teile[0] == QLatin1String("text")) {
        Fixture::tippe(f.dialog.ediFtasteText[n - 1], aktion.section(u' ', 2));
    } else if (teile[0] == QLatin1String("enter")) {
        f.dialog.cbFtasteEnter[n - 1]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.dialog.cbFtasteEnter[n - 1], Qt::Key_Space);
    } else if (teile[0] == QStringLiteral("löschen")) {
        f.meldungen.Antworten << QMessageBox::Yes;
        QTest::mouseClick(f.dialog.btnLoeschen, Qt::LeftButton);
    }

    QTest::mouseClick(f.dialog.btnOk, Qt::LeftButton);

    QVERIFY(f.dialog.isHidden());
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QTEST(f.dokument.Geaendert(), "geaendert");
    // The document announces a new table, and only then.
    QCOMPARE(tasten.size(), f.dokument.Geaendert() ? 1 : 0);
    const TFunktionstasten &ist = f.dokument.Buch().Funktionstasten;
    const TFunktionstasten soll = Tastentabelle(tabelle);
    for (int i = 0; i < AnzahlFunktionstasten; ++i)
        QCOMPARE(Eintrag(ist[i]), Eintrag(soll[i]));
}

void TestQorFtasten::abbrechen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("Abbrechen") << "Abbrechen";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Schließfeld") << "Schließfeld";
}

void TestQorFtasten::abbrechen()
{
    QFETCH(QString, weg);
    const QStringList belegung = {QStringLiteral("1=4910|Porto|x"), QStringLiteral("3=1200|Bank|")};
    Fixture f(belegung);
    QSignalSpy tasten(&f.dokument, &KassenbuchDokument::TastenGeaendert);
    QVERIFY(f.oeffne());
    Fixture::tippe(f.dialog.numFtasteKonto[1], QStringLiteral("1000"));
    Fixture::tippe(f.dialog.ediFtasteText[1], QStringLiteral("Kasse"));
    f.dialog.ediFtasteText[0]->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(f.dialog.pnlText, Qt::LeftButton);

    if (weg == QLatin1String("Abbrechen"))
        QTest::mouseClick(f.dialog.btnAbbrechen, Qt::LeftButton);
    else if (weg == QLatin1String("Esc"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        f.dialog.close();

    QVERIFY(f.dialog.isHidden());
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.dokument.Buch().Funktionstasten, Tastentabelle(belegung));
    QVERIFY(!f.dokument.Geaendert());
    QCOMPARE(tasten.size(), 0);
}

void TestQorFtasten::enterNachTabrunde()
{
    // Enter in a row presses OK also after the focus has passed the buttons.
    Fixture f({QStringLiteral("1=4910|Porto|")});
    QVERIFY(f.oeffne());
    Fixture::tippe(f.dialog.ediFtasteText[0], QStringLiteral("Briefmarken"));
    QVERIFY(Tabrunde(f.dialog.ediFtasteText[0]));
    QTest::keyClick(f.dialog.ediFtasteText[0], Qt::Key_Return);
    QVERIFY(f.dialog.isHidden());
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.dokument.Buch().Funktionstasten[0].Text, QStringLiteral("Briefmarken"));
}

void TestQorFtasten::hilfe_data()
{
    QTest::addColumn<bool>("taste");
    QTest::newRow("Knopf") << false;
    QTest::newRow("F1") << true;
}

void TestQorFtasten::hilfe()
{
    QFETCH(bool, taste);
    Fixture f;
    QVERIFY(f.oeffne());
    f.dialog.ediFtasteText[3]->setFocus(Qt::TabFocusReason);
    if (taste)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    else
        QTest::mouseClick(f.dialog.sbHilfe, Qt::LeftButton);
    QCOMPARE(f.hilfe.Themen, QStringList{QStringLiteral("Hilfe/QorvikHilfe.html#TastenbelegungBearbeiten")});
    // The help button leaves the focus where it was.
    QCOMPARE(QApplication::focusWidget(), f.dialog.ediFtasteText[3]);
    QVERIFY(f.dialog.isVisible());
}

QTEST_MAIN(TestQorFtasten)
#include "tst_qorftasten.moc"
