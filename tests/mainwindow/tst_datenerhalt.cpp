// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing typed is lost and nothing read from a file is changed unasked: the header fields and the
// entry row keep what they hold until the user edits it, books it or drops it on request.

#include "support/Testdateien.h"
#include "Testfenster.h"

#include "dialogs/QorEinstell.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace Kern;

using Col = JournalModel::Column;

namespace {

// Plays keys to whatever control has the focus: words separated by blanks, each either text to
// type or one of the keys <Enter>, <Tab>, <Umschalt+Tab>, <Pos1>, <Esc>.
void spiele(const QString &folge)
{
    // Splits on blanks and skips empty parts, so extra spaces do nothing. Each word is played
    // separately, which means no typed text can contain a blank. For example, "20 <Enter>" types
    // "20" and then presses Return.
    for (const QString &wort : folge.split(u' ', Qt::SkipEmptyParts)) {
        // Key names must match exactly; any other word, a misspelt key included, is typed as text.
        if (wort == QLatin1String("<Enter>"))
            Testfenster::taste(Qt::Key_Return);
        else if (wort == QLatin1String("<Tab>"))
            Testfenster::taste(Qt::Key_Tab);
        else if (wort == QLatin1String("<Umschalt+Tab>"))
            Testfenster::taste(Qt::Key_Backtab, Qt::ShiftModifier);
        else if (wort == QLatin1String("<Pos1>"))
            Testfenster::taste(Qt::Key_Home);
        else if (wort == QLatin1String("<Esc>"))
            Testfenster::taste(Qt::Key_Escape);
        else
            Testfenster::tippe(wort);
    }
}

// Runs a file command as the user gives it, answering the dialogs it opens: "Öffnen" chooses
// ziel, "Neu" closes the settings dialog it shows.
void befehl(Testfenster &w, const QString &name, const QString &ziel = QString())
{
    // Strg+S is sent as a key press to the focused control, so the shortcut path is what gets
    // tested, not the action's trigger.
    if (name == QLatin1String("Strg+S")) {
        Testfenster::taste(Qt::Key_S, Qt::ControlModifier);
    } else if (name == QLatin1String("Beenden")) {
        w.aktion("A_DatBeenden")->trigger();
    } else if (name == QStringLiteral("Öffnen")) {
        w.dateidialoge.Antworten << ziel;
        w.aktion("A_DatOeffnen")->trigger();
    } else if (name == QStringLiteral("Zuletzt geöffnet")) {
        // The first entry of the recent-files menu.
        w.zuletzt(1)->trigger();
    } else if (name == QLatin1String("Neu")) {
        // Neu shows the settings dialog modally. The zero timer runs inside that dialog's event
        // loop and rejects it, so trigger() can return. If no dialog is visible by then, the timer
        // does nothing.
        QTimer::singleShot(0, w.fenster.get(), [&w] {
            if (w.einstellungsdialog()->isVisible())
                w.einstellungsdialog()->reject();
        });
        w.aktion("A_DatNeu")->trigger();
    } else if (name == QLatin1String("Neues Jahr")) {
        w.aktion("A_DatNeuJahr")->trigger();
    } else {
        // QFAIL only returns from this helper; the calling test is already marked failed.
        QFAIL("unknown command");
    }
}

// The exact text of the unbooked-entry question, with \r\n line breaks, as ungebuchteEingabe
// expects it.
const QString EingabeFrage = QStringLiteral("Die Buchung in der Eingabezeile wurde noch nicht gebucht.\r\n\r\n"
                                     "Soll sie verworfen werden?");

} // namespace

class TestDatenerhalt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Testumgebung(); }
    void init();

    void grosserAnfangsbestand_data();
    void grosserAnfangsbestand();
    void kopfeingabeVorBefehl_data();
    void kopfeingabeVorBefehl();
    void kopfeingabeVorDruckUndExport_data();
    void kopfeingabeVorDruckUndExport();
    void leerenBeendetBearbeiten_data();
    void leerenBeendetBearbeiten();
    void oeffnenImAnfangsbestand_data();
    void oeffnenImAnfangsbestand();
    void langeTexteAusDatei_data();
    void langeTexteAusDatei();
    void jahrAusDatei_data();
    void jahrAusDatei();
    void getipptesBleibt_data();
    void getipptesBleibt();
    void ungebuchteEingabe_data();
    void ungebuchteEingabe();
    void bearbeitenSichtbarUndAbbrechbar();
    void speichernFreigegeben_data();
    void speichernFreigegeben();

private:
    QString pfad(const QString &name) const { return m_tmp->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestDatenerhalt::init()
{
    // Runs before every test function as well as in initTestCase, so each one starts from the same
    // environment.
    Testumgebung();
    // Replacing the pointer removes the previous test's folder, so every test function writes into
    // an empty one.
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
}

void TestDatenerhalt::grosserAnfangsbestand_data()
{
    QTest::addColumn<QString>("anfang"); // opening balance in the file
    QTest::addColumn<QStringList>("buchungen");
    QTest::addColumn<bool>("neuesJahr");
    QTest::addColumn<Betrag>("erwartet");
    QTest::addColumn<QString>("feld");

    // 2000000,00 is 200000000 cents. The field shows the value with no thousands separator.
    QTest::newRow("from the file") << "2000000,00" << QStringList{} << false << Betrag::Cent(200000000) << "2000000,00";
    // The new year carries 1000000,00 plus the 100.000,00 deposit forward, which makes 1100000,00,
    // or 110000000 cents.
    QTest::newRow("carried into a new year")
        << "1000000,00" << QStringList{"S;100.000,00;;05.03.;Einlage"} << true << Betrag::Cent(110000000)
        << "1100000,00";
    // 9223372036854775 cents is above 2^53 = 9007199254740992, so a double could not hold every
    // cent count this large exactly; the value must pass through the fields digit for digit.
    QTest::newRow("beyond a double's precision")
        << "92233720368547,75" << QStringList{} << false << Betrag::Cent(9223372036854775) << "92233720368547,75";
}

void TestDatenerhalt::grosserAnfangsbestand()
{
    QFETCH(QString, anfang);
    QFETCH(QStringList, buchungen);
    QFETCH(bool, neuesJahr);
    QFETCH(Betrag, erwartet);
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse", "2024", buchungen, "EUR", anfang));
    Testfenster w;
    w->Oeffne(pfad("a.qor"));
    if (neuesJahr)
        w.aktion("A_DatNeuJahr")->trigger();
    // Enter through name, year and opening balance.
    w.edName()->setFocus(Qt::TabFocusReason);
    // Return moves on from name to year, to opening balance and then to the date field. Passing
    // through must ask nothing and must leave the balance as it was read.
    spiele("<Enter> <Enter> <Enter>");
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    QCOMPARE(w.buch().Anfangsbestand, erwartet);
    QTEST(w.nedAnfangsbestand()->text(), "feld");
}

void TestDatenerhalt::kopfeingabeVorBefehl_data()
{
    QTest::addColumn<QString>("anfang"); // opening balance in the file
    QTest::addColumn<QStringList>("buchungen");
    QTest::addColumn<QString>("feld");    // "anfang" or "jahr"
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("antwort");     // to the save question
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<QString>("zeile3");  // year and opening balance in the file afterwards
    QTest::addColumn<QString>("zeile4");
    QTest::addColumn<bool>("sichtbar");   // the window afterwards

    const QStringList einlage{"S;10,00;;05.03.;Einlage"};
    const QStringList ausgabe{"H;5,00;;05.03.;Porto"};
    // Answers to the save question, used only by commands that ask it.
    const int ja = QMessageBox::Yes;
    const int abbrechen = QMessageBox::Cancel;
    // The 250 still sits in the field when Strg+S comes, so saving must take it first; the file's
    // fourth line then reads "250,00".
    QTest::newRow("opening balance, Strg+S")
        << "0,00" << einlage << "anfang" << "250" << "Strg+S" << 0 << QStringList{} << "2024" << "250,00" << true;
    // A full stop typed as the decimal separator is read as a comma, so 250.5 gives 250,50.
    QTest::newRow("opening balance typed with a full stop, Strg+S")
        << "0,00" << einlage << "anfang" << "250.5" << "Strg+S" << 0 << QStringList{} << "2024" << "250,50" << true;
    QTest::newRow("opening balance, Beenden, Ja")
        << "0,00" << einlage << "anfang" << "250" << "Beenden" << ja << QStringList{"Speichern"} << "2024"
        << "250,00" << false;
    // Cancelling the save question writes nothing, and the window stays open.
    QTest::newRow("opening balance, Beenden, Abbrechen")
        << "0,00" << einlage << "anfang" << "250" << "Beenden" << abbrechen << QStringList{"Speichern"} << "2024"
        << "0,00" << true;
    QTest::newRow("opening balance, Neu, Ja")
        << "0,00" << einlage << "anfang" << "250" << "Neu" << ja << QStringList{"Speichern"} << "2024" << "250,00" << true;
    QTest::newRow("opening balance, Öffnen, Ja")
        << "0,00" << einlage << "anfang" << "250" << "Öffnen" << ja << QStringList{"Speichern"} << "2024"
        << "250,00" << true;
    QTest::newRow("opening balance, Neues Jahr, Ja")
        << "0,00" << einlage << "anfang" << "250" << "Neues Jahr" << ja << QStringList{"Speichern"} << "2024"
        << "250,00" << true;
    // The typed 1 is refused with an "Anfangsbestand" message, and the file keeps 5,00.
    QTest::newRow("opening balance refused, Strg+S")
        << "5,00" << ausgabe << "anfang" << "1" << "Strg+S" << 0 << QStringList{"Anfangsbestand"} << "2024"
        << "5,00" << true;
    // A three-digit year draws a "Jahreszahl" message, and the file keeps 2024.
    QTest::newRow("year of three digits, Strg+S")
        << "0,00" << einlage << "jahr" << "202" << "Strg+S" << 0 << QStringList{"Jahreszahl"} << "2024" << "0,00" << true;
    QTest::newRow("year, Strg+S")
        << "0,00" << einlage << "jahr" << "2023" << "Strg+S" << 0 << QStringList{} << "2023" << "0,00" << true;
}

void TestDatenerhalt::kopfeingabeVorBefehl()
{
    QFETCH(QString, anfang);
    QFETCH(QStringList, buchungen);
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    QFETCH(QString, befehl);
    QFETCH(int, antwort);
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse", "2024", buchungen, "EUR", anfang));
    SchreibeDatei(pfad("b.qor"), Buchdatei("Kasse B", "2024", {}));
    Testfenster w;
    // b.qor is opened first so a.qor becomes the current book and b.qor is a target the Öffnen
    // command can go back to.
    w->Oeffne(pfad("b.qor"));
    w->Oeffne(pfad("a.qor"));
    (feld == QLatin1String("jahr") ? static_cast<QWidget *>(w.nedJahr()) : w.nedAnfangsbestand())
        ->setFocus(Qt::TabFocusReason);
    Testfenster::tippe(getippt);
    // A 0 answer means the row expects no question, so nothing is queued.
    if (antwort)
        w.meldungen.Antworten << QMessageBox::StandardButton(antwort);

    ::befehl(w, befehl, pfad("b.qor"));

    QTEST(w.meldungen.Titel(), "titel");
    QTEST(Dateizeile(pfad("a.qor"), 3), "zeile3");
    QTEST(Dateizeile(pfad("a.qor"), 4), "zeile4");
    QTEST(w->isVisible(), "sichtbar");
}

void TestDatenerhalt::kopfeingabeVorDruckUndExport_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Drucken") << "A_DatDruck" << "frmQorDruck";
    QTest::newRow("Exportieren") << "A_DatExportieren" << "frmQorExport";
}

void TestDatenerhalt::kopfeingabeVorDruckUndExport()
{
    QFETCH(QString, aktion);
    QFETCH(QString, dialog);
    Testfenster w;
    // One booking of 10 makes the first row's balance 250 + 10 = 260,00 once the typed opening
    // balance is taken.
    w.buche(QStringLiteral("05.03"), QStringLiteral("10"), QString());
    w.nedAnfangsbestand()->setFocus(Qt::TabFocusReason);
    Testfenster::tippe(QStringLiteral("250"));
    QString gezeigt;
    // The zero timer runs inside the modal dialog's loop, records its object name and closes it,
    // so trigger() returns.
    QTimer::singleShot(0, w.fenster.get(), [&gezeigt] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            gezeigt = modal->objectName();
            modal->close();
        }
    });

    // aktion takes a char pointer, so the name is converted to Latin-1 for the call.
    w.aktion(aktion.toLatin1().constData())->trigger();

    // The printout and the export see the opening balance just typed.
    QCOMPARE(gezeigt, dialog);
    // 25000 cents is the 250,00 typed just before the command.
    QCOMPARE(w.buch().Anfangsbestand, Betrag::Cent(25000));
    QCOMPARE(w.zelle(0, Col::Bestand), QStringLiteral("260,00"));
}

void TestDatenerhalt::leerenBeendetBearbeiten_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("settings cancelled") << false;
    QTest::newRow("settings confirmed") << true;
}

void TestDatenerhalt::leerenBeendetBearbeiten()
{
    QFETCH(bool, ok);
    Testfenster w;
    w.buche(QStringLiteral("05.03"), QStringLiteral("10"), QString());
    w.buche(QStringLiteral("06.03"), QStringLiteral("20"), QString());
    // Pos1 goes to the first journal row, and B starts editing that booking.
    spiele("<Pos1>");
    Testfenster::taste(Qt::Key_B);
    QVERIFY(w->BearbeitenModus());
    // Whether the settings dialog is confirmed or cancelled, edit mode must end.
    QTimer::singleShot(0, w.fenster.get(), [&w, ok] {
        if (ok)
            w.einstellungsdialog()->btnOk->click();
        else
            w.einstellungsdialog()->reject();
    });
    w.aktion("A_DatEinstellungen")->trigger();
    // Makes the main window active again after the modal dialog, so the following key presses
    // reach it.
    QApplication::setActiveWindow(w.fenster.get());
    QVERIFY(!w->BearbeitenModus());

    // A new booking is inserted; it does not replace the one that was being edited.
    w.buche(QStringLiteral("01.03"), QStringLiteral("5"), QString());
    QCOMPARE(w.buch().Buchungen.size(), 3);
    QCOMPARE(w.zelle(1, Col::Einnahmen), QStringLiteral("10,00"));
}

void TestDatenerhalt::oeffnenImAnfangsbestand_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<Betrag>("anfangsbestand"); // of the book afterwards
    // 1234567,00 is 123456700 cents, b.qor's opening balance.
    QTest::newRow("Öffnen") << "Öffnen" << Betrag::Cent(123456700);
    QTest::newRow("recent file") << "Zuletzt geöffnet" << Betrag::Cent(123456700);
    QTest::newRow("Neu") << "Neu" << Betrag::Cent(0);
}

// The focus rests in a.qor's opening-balance field with nothing typed. Leaving it through a file
// command must not mark the book that comes next as changed.
void TestDatenerhalt::oeffnenImAnfangsbestand()
{
    QFETCH(QString, befehl);
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse A", "2024", {"S;10,00;;05.03.;Einlage"}));
    SchreibeDatei(pfad("b.qor"), Buchdatei("Kasse B", "2024", {"S;20,00;;05.03.;Einlage"}, "EUR", "1234567,00"));
    Testfenster w;
    w->Oeffne(pfad("b.qor"));
    w->Oeffne(pfad("a.qor"));
    w.nedAnfangsbestand()->setFocus(Qt::TabFocusReason);

    ::befehl(w, befehl, pfad("b.qor"));

    // The fresh book is unchanged: closing asks nothing.
    QVERIFY(!w.buch().Geaendert);
    QTEST(w.buch().Anfangsbestand, "anfangsbestand");
    // An unchanged book closes without any question.
    w.aktion("A_DatBeenden")->trigger();
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    QVERIFY(!w->isVisible());
}

void TestDatenerhalt::langeTexteAusDatei_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("buchung");    // in the file
    QTest::addColumn<QString>("gespeichert"); // after its amount was edited and the book saved

    const QString name = QStringLiteral("Kasse");
    // Fields of a booking line, in the order these rows use: side (S or H), amount, account, date
    // and text.
    QTest::newRow("name of 50 characters")
        << "Kassenbuch der Filiale Musterstadt am Marktplatz 1" << "S;10,00;;05.03.;Einlage"
        << "S;20,00;;05.03.;Einlage";
    QTest::newRow("text of 44 characters")
        << name << "S;10,00;8400;05.03.;Barverkauf Filiale Nord, Kasse 2, Schicht 3"
        << "S;20,00;8400;05.03.;Barverkauf Filiale Nord, Kasse 2, Schicht 3";
    QTest::newRow("account of 9 digits")
        << name << "S;10,00;123456789;05.03.;Einlage" << "S;20,00;123456789;05.03.;Einlage";
    QTest::newRow("account with letters")
        << name << "S;10,00;K-100;05.03.;Einlage" << "S;20,00;K-100;05.03.;Einlage";
}

void TestDatenerhalt::langeTexteAusDatei()
{
    QFETCH(QString, name);
    QFETCH(QString, buchung);
    SchreibeDatei(pfad("a.qor"), Buchdatei(name, "2024", {buchung}));
    Testfenster w;
    w->Oeffne(pfad("a.qor"));
    QCOMPARE(w.edName()->text(), name);
    // Edit the booking's amount only, then save.
    spiele("<Pos1>");
    Testfenster::taste(Qt::Key_B);
    spiele("20 <Enter> <Enter> <Enter>");
    QCOMPARE(w.buch().Buchungen.size(), 1);
    Testfenster::taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    QCOMPARE(Dateizeile(pfad("a.qor"), 2), name);
    QTEST(Dateizeile(pfad("a.qor"), 33), "gespeichert");
}

void TestDatenerhalt::jahrAusDatei_data()
{
    QTest::addColumn<QString>("jahr");
    // Years that could not be typed into the field are shown and kept exactly as the file has
    // them.
    QTest::newRow("five digits") << "20245";
    QTest::newRow("a letter") << "2o24";
    QTest::newRow("three digits") << "202";
}

void TestDatenerhalt::jahrAusDatei()
{
    QFETCH(QString, jahr);
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse", jahr, {"S;10,00;;05.03.;Einlage"}));
    Testfenster w;
    w->Oeffne(pfad("a.qor"));
    QCOMPARE(w.nedJahr()->text(), jahr);
    QCOMPARE(w.buch().Jahr, jahr);
    QVERIFY(!w.buch().Geaendert);
    // Passing through the field neither asks nor changes anything.
    w.nedJahr()->setFocus(Qt::TabFocusReason);
    // Tabbing through the year field must not check or rewrite it.
    spiele("<Tab>");
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    QCOMPARE(w.buch().Jahr, jahr);
    Testfenster::taste(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Dateizeile(pfad("a.qor"), 3), jahr);
}

void TestDatenerhalt::getipptesBleibt_data()
{
    // Played after a first booking dated 10.03 with an income of 100.
    QTest::addColumn<QString>("tasten"); // from the date field of the entry row
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<QString>("einnahmen");
    QTest::addColumn<QString>("ausgaben");

    // The 09.03 date draws one "Datum" message. After 11.03 is typed, the 5 entered earlier as an
    // expense is still there and gets booked.
    QTest::newRow("date too small, then corrected")
        << "09.03 <Enter> <Enter> 5 <Enter> 4711 <Enter> Test <Enter> 11.03 <Enter> <Enter> <Enter> <Enter> <Enter>"
        << QStringList{"Datum"} << "" << "5,00";
    // Two Umschalt+Tab presses go back from the account field, and the 7 typed as income is still
    // there.
    QTest::newRow("back from the account field with Umschalt+Tab")
        << "11.03 <Enter> 7 <Enter> <Umschalt+Tab> <Umschalt+Tab> <Enter> <Enter> <Enter>" << QStringList{}
        << "7,00" << "";
    QTest::newRow("expense, through the income field and back")
        << "11.03 <Enter> <Enter> 4 <Umschalt+Tab> <Tab> <Enter> <Enter> <Enter>" << QStringList{} << ""
        << "4,00";
    // An expense typed after an income leaves only the expense.
    QTest::newRow("typing an expense empties the income")
        << "11.03 <Enter> 7 <Tab> 4 <Enter> <Enter> <Enter>" << QStringList{} << "" << "4,00";
}

void TestDatenerhalt::getipptesBleibt()
{
    QFETCH(QString, tasten);
    QFETCH(QStringList, titel);
    Testfenster w;
    // The first booking leaves the focus back in the date field, where the key sequence starts.
    w.buche(QStringLiteral("10.03"), QStringLiteral("100"), QString());
    QCOMPARE(Testfenster::fokus(), w.ediDatum());

    spiele(tasten);

    QTEST(w.meldungen.Titel(), "titel");
    QCOMPARE(w.buch().Buchungen.size(), 2);
    QTEST(w.zelle(1, Col::Einnahmen), "einnahmen");
    QTEST(w.zelle(1, Col::Ausgaben), "ausgaben");
    // Row 1 is the new booking, sorted after the one dated 10.03.
    QCOMPARE(w.zelle(1, Col::Datum), QStringLiteral("11.03."));
}

void TestDatenerhalt::ungebuchteEingabe_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("antwort");
    // Afterwards: the book's file name, the window, the income and text fields, the messages.
    QTest::addColumn<QString>("danach");
    // Refusing keeps a.qor, the window and the typed 5,00 and Porto. In every row the last field
    // is 1: the entry question is the only message shown.
    const QString bleibt = QStringLiteral("a.qor|sichtbar|5,00|Porto|1");
    QTest::newRow("Beenden, Ja") << "Beenden" << int(QMessageBox::Yes) << "a.qor|verborgen|5,00|Porto|1";
    QTest::newRow("Beenden, Nein") << "Beenden" << int(QMessageBox::No) << bleibt;
    QTest::newRow("Öffnen, Ja") << "Öffnen" << int(QMessageBox::Yes) << "b.qor|sichtbar|||1";
    QTest::newRow("Öffnen, Nein") << "Öffnen" << int(QMessageBox::No) << bleibt;
    QTest::newRow("Neu, Ja") << "Neu" << int(QMessageBox::Yes) << "Unbenannt.qor|sichtbar|||1";
    QTest::newRow("Neu, Nein") << "Neu" << int(QMessageBox::No) << bleibt;
    QTest::newRow("Neues Jahr, Ja") << "Neues Jahr" << int(QMessageBox::Yes) << "Unbenannt.qor|sichtbar|||1";
    QTest::newRow("Neues Jahr, Nein") << "Neues Jahr" << int(QMessageBox::No) << bleibt;
}

void TestDatenerhalt::ungebuchteEingabe()
{
    QFETCH(QString, befehl);
    QFETCH(int, antwort);
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse A", "2024", {"S;10,00;;05.03.;Einlage"}));
    SchreibeDatei(pfad("b.qor"), Buchdatei("Kasse B", "2024", {}));
    Testfenster w;
    w->Oeffne(pfad("a.qor"));
    // Leaves a booking typed but not booked, with an income of 5 and the text Porto.
    spiele("06.03 <Enter> 5 <Enter> <Enter> Porto");
    w.meldungen.Antworten << QMessageBox::StandardButton(antwort);

    ::befehl(w, befehl, pfad("b.qor"));

    QCOMPARE(w.meldungen.Titel().value(0), QStringLiteral("Buchung"));
    const TMeldung &frage = w.meldungen.Meldungen.first();
    QCOMPARE(frage.Symbol, QMessageBox::Question);
    // Only Yes and No are offered, with No as the default, so pressing Return keeps what was
    // typed.
    QCOMPARE(frage.Knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(frage.Vorgabe, QMessageBox::No);
    QCOMPARE(frage.Text, EingabeFrage);
    const QStringList danach{w.buch().Dateiname, w->isVisible() ? QStringLiteral("sichtbar") : QStringLiteral("verborgen"),
                             w.nedEin()->text(), w.ediText()->text(), QString::number(w.meldungen.Meldungen.size())};
    QTEST(danach.join(u'|'), "danach");
}

void TestDatenerhalt::bearbeitenSichtbarUndAbbrechbar()
{
    Testfenster w;
    w.buche(QStringLiteral("05.03"), QStringLiteral("10"), QString(), QStringLiteral("8400"), QStringLiteral("Eins"));
    w.buche(QStringLiteral("06.03"), QStringLiteral("20"), QString(), QStringLiteral("8400"), QStringLiteral("Zwei"));
    auto *datumKopf = w->findChild<QLabel *>(QStringLiteral("pnlEinDatum"));
    QVERIFY(datumKopf);
    const QString kopf = datumKopf->text();
    // Reads the journal's active highlight colour fresh on each call, so a change of selection
    // colour can be seen.
    const auto auswahl = [&w] { return w.lvListe()->palette().color(QPalette::Active, QPalette::Highlight); };
    const QColor farbe = auswahl();

    spiele("<Pos1>");
    // Down moves to the second booking, so edit mode applies to number 2.
    Testfenster::taste(Qt::Key_Down);
    Testfenster::taste(Qt::Key_B);
    QVERIFY(w->BearbeitenModus());
    // The entry row names the booking being edited, and its journal row is drawn in another colour.
    QVERIFY(datumKopf->text().contains(QStringLiteral("Nr. 2")));
    QVERIFY(auswahl() != farbe);

    // Escape leaves edit mode and restores the entry row.
    spiele("<Esc>");
    QVERIFY(!w->BearbeitenModus());
    QCOMPARE(datumKopf->text(), kopf);
    QCOMPARE(auswahl(), farbe);
    QVERIFY(w.nedEin()->text().isEmpty());
    QVERIFY(w.ediText()->text().isEmpty());
    QCOMPARE(w.ediDatum()->text(), QStringLiteral("05.03"));
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
    // Escape leaves the edited booking's 20,00 untouched.
    QCOMPARE(w.zelle(1, Col::Einnahmen), QStringLiteral("20,00"));
}

void TestDatenerhalt::speichernFreigegeben_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("freigegeben");
    QTest::newRow("empty book, unchanged") << "leer" << false;
    QTest::newRow("name typed, no booking") << "Name" << true;
    QTest::newRow("new year, no booking yet") << "Neues Jahr" << true;
    QTest::newRow("the only booking deleted") << "Löschen" << true;
}

void TestDatenerhalt::speichernFreigegeben()
{
    QFETCH(QString, weg);
    Testfenster w;
    if (weg == QLatin1String("Name")) {
        w.edName()->setFocus(Qt::TabFocusReason);
        spiele("Kasse");
    } else if (weg == QLatin1String("Neues Jahr")) {
        w.buche(QStringLiteral("05.03"), QStringLiteral("10"), QString());
        // Marks the book as saved, so only the new year can make saving available again.
        w.alsGespeichert();
        w.aktion("A_DatNeuJahr")->trigger();
    } else if (weg == QStringLiteral("Löschen")) {
        w.buche(QStringLiteral("05.03"), QStringLiteral("10"), QString());
        spiele("<Pos1>");
        // Answers the delete question; L then deletes the only booking.
        w.meldungen.Antworten << QMessageBox::Yes;
        Testfenster::taste(Qt::Key_L);
        QVERIFY(w.buch().Buchungen.isEmpty());
    }
    // Both save actions are enabled or disabled together, by the same rule.
    QTEST(w.aktion("A_DatSpeichern")->isEnabled(), "freigegeben");
    QTEST(w.aktion("A_DatSpeichernUnter")->isEnabled(), "freigegeben");
}

// QTEST_MAIN creates the application and runs every private slot, calling init before each one.
QTEST_MAIN(TestDatenerhalt)
#include "tst_datenerhalt.moc"
