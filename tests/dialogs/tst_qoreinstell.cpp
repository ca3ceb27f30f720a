// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog as a user works it: filled from the settings and the book, Ok takes the
// values back (book values only when changed), the working folder check, Cancel changes nothing.

#include "support/Tabrunde.h"
#include "support/Testdienste.h"

#include "controls/DecimalNumberEdit.h"
#include "controls/NumberEdit.h"
#include "core/Einstellungen.h"
#include "core/KassenbuchDokument.h"
#include "core/Kassensturz.h"
#include "dialogs/QorEinstell.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Kern;

namespace {

// Builds one booking for account 4711 on 02.01: an income when einnahmen is non-empty, otherwise
// an expense. For example, Buchung("10,00", QString()) sets only Einnahme.
TEingabe Buchung(const QString &einnahmen, const QString &ausgaben)
{
    TEingabe b;
    if (!einnahmen.isEmpty())
        b.Einnahme = StrToBetrag(einnahmen);
    else
        b.Ausgabe = StrToBetrag(ausgaben);
    b.Konto = QStringLiteral("4711");
    b.Datum = QStringLiteral("02.01");
    b.Text = QStringLiteral("Bürobedarf");
    return b;
}

// A saved book of two bookings and the settings of a first start, with the dialog shown.
struct Fixture
{
    TEinstellungen einstellungen;
    KassenbuchDokument dokument;
    AufzeichnenderMeldungsdienst meldungen;
    SkriptDateidialogdienst dateidialoge;
    AufzeichnenderHilfedienst hilfe;
    TfrmQorEinstell dialog{einstellungen, dokument, meldungen, dateidialoge, hilfe};
    QTemporaryDir ablage;

    // Books +10,00 and then −5,00, or −15,00 when minusbestand is set, so the balance ends at 5,00
    // or −5,00. It then stores and saves the default file values EUR / 1000 / Kassenabrechnung /
    // 1, which the test rows compare against.
    explicit Fixture(bool minusbestand = false)
    {
        // Booked with the minus warning off, so that the balance may go below zero.
        dokument.SetzeMinuswarnung(false);
        // The rows are booked as 0 and then 1, so the income comes before the expense.
        dokument.Buche(0, false, Buchung(QStringLiteral("10,00"), QString()), TVormonat::Zulassen);
        dokument.Buche(1, false, Buchung(QString(), minusbestand ? QStringLiteral("15,00") : QStringLiteral("5,00")),
                       TVormonat::Zulassen);
        // Turned back on after booking, so the book holds the warning even with the −5,00 balance
        // that minusbestand gives. The dialog must cope with that state.
        dokument.SetzeMinuswarnung(true);
        setze({QStringLiteral("EUR"), QStringLiteral("1000"), QStringLiteral("Kassenabrechnung"), 1});
    }

    // Read access to the document's book, where the tests check Geaendert and the file values
    // after Ok or Cancel.
    const TKassenbuch &buch() const { return dokument.Buch(); }

    // The book's file settings, then the book saved, so that it is unchanged.
    void setze(const TDateieinstellungen &werte)
    {
        dokument.SetzeDateieinstellungen(werte);
        // Saves into the fixture's own temporary folder, passed as a folder with a trailing slash
        // plus a file name.
        dokument.SetzeDatei(ablage.path() + u'/', QStringLiteral("buch.qor"));
        // QVERIFY returns only from setze, not from the test. A failed save is recorded, but the
        // caller goes on.
        QVERIFY(dokument.Speichere().Ok);
    }

    // Callers wrap this in QVERIFY: the focus and key steps that follow need the dialog to be the
    // active window.
    bool zeige()
    {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }

    // Replaces a field's text by typing, as a user who selected it all.
    void tippe(QLineEdit *feld, const QString &text)
    {
        // Only fields on the file-settings page fit this helper. It switches to that page first,
        // because a widget on a hidden tab page cannot take the focus.
        dialog.PageControl->setCurrentWidget(dialog.tsDateieinstellungen);
        feld->setFocus(Qt::TabFocusReason);
        feld->selectAll();
        // Delete removes the whole selection, so an empty text (row "Nummerierung leer") leaves
        // the field empty.
        QTest::keyClick(feld, Qt::Key_Delete);
        // The keys go through the field's own input checks, so "12a" typed into numKontonummer
        // ends as "12".
        QTest::keyClicks(feld, text);
    }
};

} // namespace

// Drives the settings dialog through real clicks and keys. Each slot builds its own Fixture, so no
// state carries over between tests.
class TestQorEinstell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fuellen();
    void buchwerte_data();
    void buchwerte();
    void unzeigbareBuchwerte();
    void programmeinstellungen();
    void kassensturz_data();
    void kassensturz();
    void minuswarnung_data();
    void minuswarnung();
    void arbeitsordner_data();
    void arbeitsordner();
    void ordnerWaehlen();
    void abbrechen_data();
    void abbrechen();
    void enterNachTabrunde();
};

// Runs once before all slots.
void TestQorEinstell::initTestCase()
{
    // The expected texts, such as "Strg+F2", and the amounts with a decimal comma, such as
    // "10,00", are in German form.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Points QStandardPaths at test locations so the user's own folders stay untouched.
    QStandardPaths::setTestModeEnabled(true);
}

// The settings are set away from what a first start has (abbrechen shows MitKomma on and Vormonat
// Warnen there), so each control must really be filled from the values.
void TestQorEinstell::fuellen()
{
    Fixture f;
    f.einstellungen.MitKomma = false;
    f.einstellungen.ZeilenFarbig = false;
    f.einstellungen.LetzteLaden = false;
    f.einstellungen.ZuletztGeoeffnetLoeschen = true;
    f.einstellungen.Vormonat = TVormonat::Zulassen;
    f.einstellungen.StartOrdner = QStringLiteral("/tmp");
    f.setze({QStringLiteral("EUR"), QStringLiteral("1000"), QStringLiteral("Kassenabrechnung"), 100});
    QVERIFY(f.zeige());

    // Fixed dialog size and footer height.
    QCOMPARE(f.dialog.size(), QSize(510, 545));
    QCOMPARE(f.dialog.shpFussleiste->height(), 54);
    QVERIFY(!f.dialog.cbMitKomma->isChecked());
    QVERIFY(!f.dialog.cbZeilenFarbig->isChecked());
    QVERIFY(!f.dialog.cbLetzteLaden->isChecked());
    QVERIFY(f.dialog.cbZuletztGeoeffnetLoeschen->isChecked());
    // Checked and enabled, because the book's balance here is 10,00 − 5,00 = 5,00.
    QVERIFY(f.dialog.cbMinuswarnung->isChecked());
    QVERIFY(f.dialog.cbMinuswarnung->isEnabled());
    QVERIFY(f.dialog.rbVormonatZulassen->isChecked());
    QVERIFY(!f.dialog.rbVormonatWarnen->isChecked());
    QCOMPARE(f.dialog.direditStartOrdner->text(), QStringLiteral("/tmp"));
    // Read-only: the folder can only be changed through actStartOrdnerWaehlen (see ordnerWaehlen).
    QVERIFY(f.dialog.direditStartOrdner->isReadOnly());
    QCOMPARE(f.dialog.ediWaehrung->text(), QStringLiteral("EUR"));
    QCOMPARE(f.dialog.numKontonummer->text(), QStringLiteral("1000"));
    QCOMPARE(f.dialog.nedNummerierung->text(), QStringLiteral("100"));
    QCOMPARE(f.dialog.ediUeberschrift->text(), QStringLiteral("Kassenabrechnung"));

    // The page stays as it was left; the fields are filled anew from the book.
    f.tippe(f.dialog.ediWaehrung, QStringLiteral("CHF"));
    f.dialog.btnOk->click();
    QVERIFY(f.dialog.isHidden());
    f.setze({QStringLiteral("USD"), QStringLiteral("1000"), QStringLiteral("Kassenabrechnung"), 1});
    QVERIFY(f.zeige());
    // tippe left the file-settings page current before Ok.
    QCOMPARE(f.dialog.PageControl->currentWidget(), f.dialog.tsDateieinstellungen);
    QCOMPARE(f.dialog.ediWaehrung->text(), QStringLiteral("USD"));
}

void TestQorEinstell::buchwerte_data()
{
    QTest::addColumn<QString>("feld"); // objectName of the field typed into; empty: none
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QString>("waehrung");
    QTest::addColumn<QString>("kontonummer");
    QTest::addColumn<QString>("ueberschrift");
    QTest::addColumn<int>("nummerierung");

    // The last four columns are the book's values after Ok. Geaendert compares values, not edits:
    // retyping "EUR" is no change, while "eur" is one.
    QTest::newRow("ohne Änderung") << "" << "" << false << "EUR" << "1000" << "Kassenabrechnung" << 1;
    QTest::newRow("gleich getippt") << "ediWaehrung" << "EUR" << false << "EUR" << "1000"
                                    << "Kassenabrechnung" << 1;
    QTest::newRow("Währung klein") << "ediWaehrung" << "eur" << true << "eur" << "1000"
                                   << "Kassenabrechnung" << 1;
    QTest::newRow("Kontonummer") << "numKontonummer" << "1200" << true << "EUR" << "1200"
                                 << "Kassenabrechnung" << 1;
    // Letters are dropped while typing, so "12a" stores "12".
    QTest::newRow("Kontonummer mit Buchstaben") << "numKontonummer" << "12a" << true << "EUR" << "12"
                                                << "Kassenabrechnung" << 1;
    QTest::newRow("Überschrift") << "ediUeberschrift" << "Kasse Laden" << true << "EUR" << "1000"
                                 << "Kasse Laden" << 1;
    QTest::newRow("Nummerierung 100") << "nedNummerierung" << "100" << true << "EUR" << "1000"
                                      << "Kassenabrechnung" << 100;
    QTest::newRow("Nummerierung 0") << "nedNummerierung" << "0" << true << "EUR" << "1000"
                                    << "Kassenabrechnung" << 0;
    // "01" yields 1, equal to the stored start, so the book stays unchanged.
    QTest::newRow("Nummerierung 01") << "nedNummerierung" << "01" << false << "EUR" << "1000"
                                     << "Kassenabrechnung" << 1;
    // The fifth digit is not taken, so typing 10000 stores 1000.
    QTest::newRow("Nummerierung fünfstellig") << "nedNummerierung" << "10000" << true << "EUR" << "1000"
                                              << "Kassenabrechnung" << 1000;
    // An emptied numbering field keeps the stored 1 and does not mark the book as changed.
    QTest::newRow("Nummerierung leer") << "nedNummerierung" << "" << false << "EUR" << "1000"
                                       << "Kassenabrechnung" << 1;
}

void TestQorEinstell::buchwerte()
{
    QFETCH(QString, feld);
    QFETCH(QString, tasten);
    Fixture f;
    QVERIFY(f.zeige());
    if (!feld.isEmpty()) {
        // The data column holds object names, found here among the dialog's children.
        auto *edit = f.dialog.findChild<QLineEdit *>(feld);
        QVERIFY(edit);
        f.tippe(edit, tasten);
    }

    f.dialog.btnOk->click();

    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QTEST(f.buch().Geaendert, "geaendert");
    QTEST(f.buch().Waehrung, "waehrung");
    QTEST(f.buch().Kontonummer, "kontonummer");
    QTEST(f.buch().Ueberschrift, "ueberschrift");
    QTEST(f.buch().Nummerierung, "nummerierung");
    // The journal follows the numbering start.
    QCOMPARE(NrText(f.buch(), 0), QString::number(f.buch().Nummerierung));
    // No row may raise a message, not even the empty or shortened inputs.
    QVERIFY(f.meldungen.Meldungen.isEmpty());
}

void TestQorEinstell::unzeigbareBuchwerte()
{
    // Values from a file beyond what the fields let the user type are shown whole and survive an
    // Ok without a change.
    Fixture f;
    const QString ueberschrift = QStringLiteral("Kassenabrechnung der Filiale Musterstadt, Hauptstraße");
    // Each value lies beyond what typing allows: four currency letters, a hyphen in the account, a
    // long title, and 12000 with five digits, where typing 10000 gave 1000.
    f.setze({QStringLiteral("EURO"), QStringLiteral("1000-01"), ueberschrift, 12000});
    QVERIFY(f.zeige());
    QCOMPARE(f.dialog.ediUeberschrift->text(), ueberschrift);
    QCOMPARE(f.dialog.nedNummerierung->text(), QStringLiteral("12000"));

    f.dialog.btnOk->click();

    // Ok with untouched fields must not cut these values to the field limits, or Geaendert would
    // turn true.
    QVERIFY(!f.buch().Geaendert);
    QCOMPARE(f.buch().Ueberschrift, ueberschrift);
    QCOMPARE(f.buch().Waehrung, QStringLiteral("EURO"));
    QCOMPARE(f.buch().Kontonummer, QStringLiteral("1000-01"));
    QCOMPARE(f.buch().Nummerierung, 12000);
}

void TestQorEinstell::programmeinstellungen()
{
    Fixture f;
    QVERIFY(f.zeige());
    f.dialog.PageControl->setCurrentWidget(f.dialog.tsProgrammeinstellungen);
    // Space toggles each box once. Because the results below are false, false, false, true, a
    // first start has these boxes true, true, true, false.
    for (QCheckBox *cb : {f.dialog.cbMitKomma, f.dialog.cbZeilenFarbig, f.dialog.cbLetzteLaden,
                          f.dialog.cbZuletztGeoeffnetLoeschen}) {
        cb->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cb, Qt::Key_Space);
    }
    f.dialog.rbVormonatAblehnen->setFocus(Qt::TabFocusReason);
    // Space selects the Ablehnen radio button, leaving the Warnen default.
    QTest::keyClick(f.dialog.rbVormonatAblehnen, Qt::Key_Space);

    f.dialog.btnOk->click();

    QVERIFY(!f.einstellungen.MitKomma);
    QVERIFY(!f.einstellungen.ZeilenFarbig);
    QVERIFY(!f.einstellungen.LetzteLaden);
    QVERIFY(f.einstellungen.ZuletztGeoeffnetLoeschen);
    QCOMPARE(f.einstellungen.Vormonat, TVormonat::Ablehnen);
    // Program settings belong to the program, not to the book.
    QVERIFY(!f.buch().Geaendert);
}

void TestQorEinstell::kassensturz_data()
{
    QTest::addColumn<int>("gespeichert");
    QTest::addColumn<QString>("gezeigt");
    // The stored number maps to the shown key name: 1 → F1, 14 → Strg+F2, 24 → Strg+F12. The
    // out-of-range 99 falls back to F1.
    QTest::newRow("F1") << 1 << "F1";
    QTest::newRow("Strg+F2") << 14 << "Strg+F2";
    QTest::newRow("Strg+F12") << 24 << "Strg+F12";
    QTest::newRow("beschädigt") << 99 << "F1";
}

void TestQorEinstell::kassensturz()
{
    QFETCH(int, gespeichert);
    QFETCH(QString, gezeigt);
    Fixture f;
    f.einstellungen.KontoKassendifferenz = QStringLiteral("1370");
    f.einstellungen.TasteTageseinnahmen = gespeichert;
    QVERIFY(f.zeige());
    QCOMPARE(f.dialog.numKontoKassendifferenz->text(), QStringLiteral("1370"));
    QCOMPARE(f.dialog.cobTasteTageseinnahmen->currentText(), gezeigt);
    // The list offers one entry per function key.
    QCOMPARE(f.dialog.cobTasteTageseinnahmen->count(), AnzahlFunktionstasten);

    // The account typed anew, the key one further down the list.
    f.dialog.PageControl->setCurrentWidget(f.dialog.tsProgrammeinstellungen);
    f.dialog.numKontoKassendifferenz->setFocus(Qt::TabFocusReason);
    // Unlike tippe, no Delete is sent: the typed digits replace the selection directly.
    f.dialog.numKontoKassendifferenz->selectAll();
    QTest::keyClicks(f.dialog.numKontoKassendifferenz, QStringLiteral("1590"));
    f.dialog.cobTasteTageseinnahmen->setFocus(Qt::TabFocusReason);
    // Down selects the next entry in the closed combo box.
    QTest::keyClick(f.dialog.cobTasteTageseinnahmen, Qt::Key_Down);
    f.dialog.btnOk->click();

    QCOMPARE(f.einstellungen.KontoKassendifferenz, QStringLiteral("1590"));
    // Expected value: one past the stored key, capped at the list's end. For example, 14 becomes
    // 15. For 99 the step starts from what TageseinnahmenTaste makes of the damaged value.
    QCOMPARE(f.einstellungen.TasteTageseinnahmen, std::min(TageseinnahmenTaste(gespeichert) + 1, AnzahlFunktionstasten));
    QVERIFY(!f.buch().Geaendert);
}

void TestQorEinstell::minuswarnung_data()
{
    QTest::addColumn<bool>("minusbestand");
    QTest::addColumn<bool>("freigegeben");
    QTest::addColumn<bool>("minuswarnung"); // after a click on the box and Ok

    QTest::newRow("Bestände positiv") << false << true << false;
    // A book read from an old generation may keep the warning on despite a negative balance.
    QTest::newRow("Minusbestand") << true << false << true;
}

void TestQorEinstell::minuswarnung()
{
    QFETCH(bool, minusbestand);
    // With minusbestand the balance is 10,00 − 15,00 = −5,00.
    Fixture f(minusbestand);
    QVERIFY(f.zeige());
    QVERIFY(f.dialog.cbMinuswarnung->isChecked());

    // The box is enabled only for the positive balance.
    QTEST(f.dialog.cbMinuswarnung->isEnabled(), "freigegeben");
    // Clicks near the left edge, on the check indicator. On the disabled box the click changes
    // nothing, so the warning stays on.
    QTest::mouseClick(f.dialog.cbMinuswarnung, Qt::LeftButton, {}, QPoint(8, f.dialog.cbMinuswarnung->height() / 2));
    f.dialog.btnOk->click();

    QTEST(f.buch().Minuswarnung, "minuswarnung");
    // Turning the warning off still leaves Geaendert false in both rows.
    QVERIFY(!f.buch().Geaendert);
}

void TestQorEinstell::arbeitsordner_data()
{
    QTest::addColumn<QString>("ordner"); // relative to a temporary folder; "" stays empty
    QTest::addColumn<bool>("ja");        // the answer to the question, when asked
    QTest::addColumn<int>("anzahlMeldungen");
    QTest::addColumn<bool>("vorhanden"); // the folder exists afterwards
    QTest::addColumn<bool>("leer");      // StartOrdner is emptied

    // Rows: an empty folder asks nothing and stays empty. An existing one asks nothing. A missing
    // one asks once, and Ja creates it with its parents while Nein keeps the path. A path under a
    // plain file fails: the question plus a warning, then StartOrdner is emptied.
    QTest::newRow("leer") << "" << true << 0 << false << true;
    QTest::newRow("vorhanden") << "da" << true << 0 << true << false;
    QTest::newRow("fehlt, Ja legt mit Eltern an") << "neu/unter/ordner" << true << 1 << true << false;
    QTest::newRow("fehlt, Nein bleibt") << "neu/unter/ordner" << false << 1 << false << false;
    QTest::newRow("nicht anlegbar") << "datei/ordner" << true << 2 << false << true;
}

void TestQorEinstell::arbeitsordner()
{
    QFETCH(QString, ordner);
    QFETCH(bool, ja);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // "da" exists as a folder and "datei" as a file, so "datei/ordner" cannot be created.
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("da")));
    QFile datei(tmp.filePath(QStringLiteral("datei")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    // An empty column stays an empty path rather than the temporary folder itself.
    const QString pfad = ordner.isEmpty() ? QString() : tmp.filePath(ordner);
    Fixture f;
    // A stored working folder, perhaps deleted meanwhile.
    f.einstellungen.StartOrdner = pfad;
    // Queued answer that the recording message service gives to the question, when one is asked.
    f.meldungen.Antworten = {ja ? QMessageBox::Yes : QMessageBox::No};
    QVERIFY(f.zeige());

    f.dialog.btnOk->click();

    QTEST(int(f.meldungen.Meldungen.size()), "anzahlMeldungen");
    // For the empty path, QFileInfo reports no folder, matching "vorhanden" false.
    QTEST(QFileInfo(pfad).isDir(), "vorhanden");
    QFETCH(bool, leer);
    QCOMPARE(f.einstellungen.StartOrdner, leer ? QString() : pfad);
    // The field shows the stored result, so an emptied folder also clears the field.
    QCOMPARE(f.dialog.direditStartOrdner->text(), f.einstellungen.StartOrdner);
    // Whenever a message was shown, the first is the question.
    if (f.meldungen.Meldungen.size() >= 1) {
        const TMeldung &frage = f.meldungen.Meldungen.at(0);
        QCOMPARE(frage.Titel, QStringLiteral("Ordner anlegen"));
        QCOMPARE(frage.Ueberschrift, QStringLiteral("Achtung"));
        QCOMPARE(frage.Symbol, QMessageBox::Question);
        QCOMPARE(frage.Knoepfe, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(frage.Vorgabe, QMessageBox::Yes);
        QCOMPARE(frage.Text, QStringLiteral("Der Ordner: ") + pfad
                                 + QStringLiteral(" ist nicht vorhanden.\r\n\r\nSoll er angelegt werden?"));
    }
    // A second message appears only after Ja, when creating the folder failed.
    if (f.meldungen.Meldungen.size() == 2) {
        const TMeldung &warnung = f.meldungen.Meldungen.at(1);
        QCOMPARE(warnung.Titel, QStringLiteral("Ordner anlegen"));
        QCOMPARE(warnung.Ueberschrift, QStringLiteral("Achtung"));
        QCOMPARE(warnung.Symbol, QMessageBox::Warning);
        QCOMPARE(warnung.Knoepfe, QMessageBox::Ok);
        QCOMPARE(warnung.Text, QStringLiteral("Der Ordner: ") + pfad
                                   + QStringLiteral(" kann nicht angelegt werden. Mögliche Gründe können sein:\r\n"
                                                    "Der Zugriff auf das Laufwerk ist nicht möglich\r\n"
                                                    "oder der Ordnername ist nicht zulässig."));
    }
}

void TestQorEinstell::ordnerWaehlen()
{
    Fixture f;
    f.einstellungen.StartOrdner = QStringLiteral("/tmp");
    // Answers in call order: the first choice returns /var/tmp, the second returns empty, as a
    // cancelled chooser.
    f.dateidialoge.Antworten = {QStringLiteral("/var/tmp"), QString()};
    QVERIFY(f.zeige());
    f.dialog.PageControl->setCurrentWidget(f.dialog.tsProgrammeinstellungen);

    // The folder cannot be typed.
    f.dialog.direditStartOrdner->setFocus(Qt::TabFocusReason);
    // The typed x is ignored by the read-only field.
    QTest::keyClicks(f.dialog.direditStartOrdner, QStringLiteral("x"));
    QCOMPARE(f.dialog.direditStartOrdner->text(), QStringLiteral("/tmp"));

    f.dialog.actStartOrdnerWaehlen->trigger();
    QCOMPARE(f.dialog.direditStartOrdner->text(), QStringLiteral("/var/tmp"));
    // Cancelling the chooser keeps the folder.
    f.dialog.actStartOrdnerWaehlen->trigger();
    QCOMPARE(f.dialog.direditStartOrdner->text(), QStringLiteral("/var/tmp"));
    // Each chooser opens at the field's current folder: first /tmp, then /var/tmp.
    QCOMPARE(f.dateidialoge.Aufrufe.size(), 2);
    QCOMPARE(f.dateidialoge.Aufrufe[0].Ordner, QStringLiteral("/tmp"));
    QCOMPARE(f.dateidialoge.Aufrufe[1].Ordner, QStringLiteral("/var/tmp"));

    f.dialog.btnOk->click();
    QCOMPARE(f.einstellungen.StartOrdner, QStringLiteral("/var/tmp"));
}

void TestQorEinstell::abbrechen_data()
{
    QTest::addColumn<bool>("perEscape");
    QTest::newRow("Abbrechen") << false;
    QTest::newRow("Escape") << true;
}

void TestQorEinstell::abbrechen()
{
    QFETCH(bool, perEscape);
    Fixture f;
    QVERIFY(f.zeige());
    // Changes are made on both pages: a folder that does not exist, two boxes, a radio button and
    // two file fields. Cancel must drop all of them and ask nothing about the folder.
    f.dateidialoge.Antworten = {QStringLiteral("/gibt/es/nicht")};
    f.dialog.actStartOrdnerWaehlen->trigger();
    f.dialog.cbMitKomma->setChecked(false);
    f.dialog.cbMinuswarnung->setChecked(false);
    f.dialog.rbVormonatZulassen->setChecked(true);
    f.tippe(f.dialog.ediWaehrung, QStringLiteral("CHF"));
    f.tippe(f.dialog.nedNummerierung, QStringLiteral("100"));

    // Escape is sent to a line edit and must still reject the dialog.
    if (perEscape)
        QTest::keyClick(f.dialog.nedNummerierung, Qt::Key_Escape);
    else
        f.dialog.btnAbbrechen->click();

    QVERIFY(f.dialog.isHidden());
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    QVERIFY(f.meldungen.Meldungen.isEmpty());
    // Still the first start's empty folder, not /gibt/es/nicht.
    QCOMPARE(f.einstellungen.StartOrdner, QString());
    QVERIFY(f.einstellungen.MitKomma);
    // Warnen is the first start's choice, not the Zulassen clicked above.
    QCOMPARE(f.einstellungen.Vormonat, TVormonat::Warnen);
    QVERIFY(f.buch().Minuswarnung);
    QCOMPARE(f.buch().Waehrung, QStringLiteral("EUR"));
    QCOMPARE(f.buch().Nummerierung, 1);
    QVERIFY(!f.buch().Geaendert);
}

void TestQorEinstell::enterNachTabrunde()
{
    // Enter in a field presses "Ok" also after the focus has passed the buttons.
    Fixture f;
    QVERIFY(f.zeige());
    f.tippe(f.dialog.ediWaehrung, QStringLiteral("CHF"));
    // Tabrunde walks the focus through the tab order back to the field. Return must still accept
    // afterwards.
    QVERIFY(Tabrunde(f.dialog.ediWaehrung));
    QTest::keyClick(f.dialog.ediWaehrung, Qt::Key_Return);
    QVERIFY(f.dialog.isHidden());
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.buch().Waehrung, QStringLiteral("CHF"));
}

// Creates the application and runs each private slot in turn. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestQorEinstell)
#include "tst_qoreinstell.moc"
