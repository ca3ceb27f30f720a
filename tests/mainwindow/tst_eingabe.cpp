// SPDX-License-Identifier: GPL-3.0-or-later
// The booking entry row, driven by keys: date filter and completion, amounts, the checks of a
// commit in their order, navigation keys, the skip marker and the function keys.

#include "Testfenster.h"

#include <QClipboard>

using namespace Kern;

using Col = JournalModel::Column;

namespace {

struct Vorbuchung
{
    QString datum, ein, aus;
};

// Answers like the recorder, but while a message is up another window is active, as with a real
// modal message box: focus moves the program makes meanwhile reach the main window only when it is
// active again.
class ModalerMeldungsdienst : public AufzeichnenderMeldungsdienst
{
public:
    // Shows a throwaway widget and makes it the active window before handing the message to the
    // recorder, so the main window is inactive while the answer is produced. The widget lives on
    // the stack and is destroyed when the call returns. The test that uses this service makes the
    // main window active again itself before it checks where the focus went.
    QMessageBox::StandardButton zeige(const TMeldung &meldung) override
    {
        QWidget box;
        box.show();
        QApplication::setActiveWindow(&box);
        return AufzeichnenderMeldungsdienst::zeige(meldung);
    }
};

// Books "datum;ein;aus" entries in order, from the placeholder.
void vorbuchen(Testfenster &w, const QStringList &buchungen)
{
    // QStringList::value returns an empty string for a missing index, so "24.12;10;" books date
    // "24.12", income "10" and an empty expense, and a short entry such as "24.12" leaves both
    // amounts empty.
    for (const QString &b : buchungen) {
        const QStringList teile = b.split(u';');
        w.buche(teile.value(0), teile.value(1), teile.value(2));
    }
}

} // namespace

// QtTest runs every private slot as a test function. It calls initTestCase once before the first
// one and init before each one, and both build a temporary Testumgebung. Each name ending in _data
// fills a table, and QtTest then runs the test function of the same name once per row, with
// QFETCH/QTEST reading that row.
class TestEingabe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Testumgebung(); }
    void init() { Testumgebung(); }

    void datumTastenfilter_data();
    void datumTastenfilter();
    void datumErgaenzung_data();
    void datumErgaenzung();
    void eingefuegterTextIstKeinDatum();
    void betraege_data();
    void betraege();
    void pruefungen_data();
    void pruefungen();
    void einfuegenZwischenBuchungen();
    void nachBuchungBleibtDatum();
    void navigation_data();
    void navigation();
    void sprungmarke();
    void funktionstasten_data();
    void funktionstasten();
    void autoEnterOhneBetragUndOhneDatum();
    void kontofeldVerlassenWaehrendMeldung();
};

// Each row gives the keys typed into an empty date field and the text the filter leaves. For
// example "12.345" becomes "12.34", a complete date that is shown selected, so the final "5"
// replaces it. In "245" the third digit is refused because after two digits only a dot is
// accepted.
void TestEingabe::datumTastenfilter_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::newRow("after two digits only a dot") << "245" << "24";
    QTest::newRow("comma becomes dot") << "2,5" << "2.5";
    QTest::newRow("one dot only") << "1.2.3" << "1.23";
    QTest::newRow("letters dropped") << "x1a" << "1";
    QTest::newRow("no leading dot") << ".5" << "5";
    QTest::newRow("a complete date is selected, the next digit starts anew") << "12.345" << "5";
}

// No Return is pressed here, so the raw filtered text is compared before any completion happens.
void TestEingabe::datumTastenfilter()
{
    QFETCH(QString, getippt);
    QFETCH(QString, text);
    Testfenster w;
    w.ediDatum()->setFocus(Qt::TabFocusReason);
    w.tippe(getippt);
    QCOMPARE(w.ediDatum()->text(), text);
}

// Each row gives the bookings made beforehand, the year typed into the year field, the date typed,
// the completed text expected after Return, and whether the "Unzulässiges Datum." error is
// expected. A missing month is taken from the booking above: with 24.12 booked, "3" becomes
// "03.12". An empty field in an empty book becomes "01.01". The year matters for validity, so
// "29.2" passes for 2024 and fails for 2023.
void TestEingabe::datumErgaenzung_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<bool>("unzulaessig");
    const QStringList leer;
    const QStringList dezember{"24.12;10;"};
    QTest::newRow("empty field") << leer << "2024" << "" << "01.01" << false;
    QTest::newRow("day alone, empty book") << leer << "2024" << "5" << "05.01" << false;
    QTest::newRow("day alone takes month above") << dezember << "2024" << "3" << "03.12" << false;
    QTest::newRow("trailing dot") << dezember << "2024" << "5." << "05.12" << false;
    QTest::newRow("day and month") << dezember << "2024" << "3.1" << "03.01" << false;
    QTest::newRow("comma") << dezember << "2024" << "7,3" << "07.03" << false;
    // "245" loses its third digit in the key filter, leaving "24", and completion then adds
    // December from the booking above, giving "24.12".
    QTest::newRow("third digit dropped") << dezember << "2024" << "245" << "24.12" << false;
    QTest::newRow("31 February") << dezember << "2024" << "31.2" << "31.02" << true;
    QTest::newRow("29 February, leap year") << leer << "2024" << "29.2" << "29.02" << false;
    QTest::newRow("29 February, other year") << leer << "2023" << "29.2" << "29.02" << true;
    QTest::newRow("day 0") << leer << "2024" << "0.3" << "00.03" << true;
    QTest::newRow("month 13") << leer << "2024" << "1.13" << "01.13" << true;
    QTest::newRow("day 32") << dezember << "2024" << "32" << "32.12" << true;
}

// The completed text is shown even when the date is invalid, as with "31.02", and only the message
// and the focus tell the two cases apart.
void TestEingabe::datumErgaenzung()
{
    QFETCH(QStringList, vorher);
    QFETCH(QString, jahr);
    QFETCH(QString, getippt);
    QFETCH(QString, datum);
    QFETCH(bool, unzulaessig);
    Testfenster w;
    // The bookings come first, because completion takes its month from the booking above the
    // selected row.
    vorbuchen(w, vorher);
    w.nedJahr()->setFocus(Qt::TabFocusReason);
    w.tippe(jahr);
    w.ediDatum()->setFocus(Qt::TabFocusReason);
    // After a booking the date field keeps the last date, so it is cleared here. Without this, the
    // "empty field" row would start from the old date instead of from nothing.
    w.ediDatum()->clear();
    w.tippe(getippt);
    w.taste(Qt::Key_Return);
    QCOMPARE(w.ediDatum()->text(), datum);
    // An invalid date gives exactly one critical message with only an Ok button, and the focus
    // stays in the date field. A valid date gives no message and moves the focus on to the income
    // field.
    if (unzulaessig) {
        QCOMPARE(w.meldungen.Meldungen.size(), 1);
        const TMeldung &m = w.meldungen.Meldungen.first();
        QCOMPARE(m.Titel, QStringLiteral("Datum"));
        QCOMPARE(m.Ueberschrift, QStringLiteral("Achtung"));
        QCOMPARE(m.Symbol, QMessageBox::Critical);
        QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(m.Text, QStringLiteral("Unzulässiges Datum."));
        QCOMPARE(Testfenster::fokus(), w.ediDatum());
    } else {
        QVERIFY(w.meldungen.Meldungen.isEmpty());
        QCOMPARE(Testfenster::fokus(), w.nedEin());
    }
}

// Pasting bypasses the key filter, so "ab.c" reaches the field unchanged. This test checks that
// the commit path rejects it anyway.
void TestEingabe::eingefuegterTextIstKeinDatum()
{
    Testfenster w;
    w.ediDatum()->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("ab.c"));
    w.ediDatum()->paste();
    w.taste(Qt::Key_Return);
    QCOMPARE(w.meldungen.Titel(), QStringList{"Datum"});
    QCOMPARE(w.meldungen.Meldungen.first().Text, QStringLiteral("Unzulässiges Datum."));
    QCOMPARE(Testfenster::fokus(), w.ediDatum());

    // Trying to book with that text books nothing: every way out names the date again.
    w.nedEin()->setText(QStringLiteral("5"));
    w.ediText()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_Return);
    // Every message counted carries the title "Datum", so no other check produced a message before
    // the date was refused.
    QCOMPARE(w.meldungen.Titel().count(QStringLiteral("Datum")), w.meldungen.Meldungen.size());
    QVERIFY(w.buch().Buchungen.isEmpty());
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
}

// With mitKomma the amount is typed with a decimal comma. Without it, typed digits count as cents,
// so "1250" shows "12,50", and in "12,5" the comma is refused, leaving "125", which shows "1,25".
// The balance equals the single income because the book starts empty. In "1000000" the seventh
// integer digit is refused, leaving "100000", which shows "100.000,00".
void TestEingabe::betraege_data()
{
    QTest::addColumn<bool>("mitKomma");
    QTest::addColumn<QString>("ein");
    QTest::addColumn<QString>("aus");
    QTest::addColumn<QString>("einnahmen");
    QTest::addColumn<QString>("ausgaben");
    QTest::addColumn<QString>("bestand");
    QTest::newRow("decimal income") << true << "12,5" << "" << "12,50" << "" << "12,50";
    QTest::newRow("third decimal refused") << true << "1,234" << "" << "1,23" << "" << "1,23";
    QTest::newRow("seventh integer digit refused") << true << "1000000" << "" << "100.000,00" << ""
                                                   << "100.000,00";
    QTest::newRow("largest amount") << true << "999999,99" << "" << "999.999,99" << "" << "999.999,99";
    // Only one leading zero is accepted: "007" keeps "07", which is formatted as "7,00".
    QTest::newRow("no second leading zero") << true << "007" << "" << "7,00" << "" << "7,00";
    QTest::newRow("cents") << false << "1250" << "" << "12,50" << "" << "12,50";
    QTest::newRow("cents refuse the comma") << false << "12,5" << "" << "1,25" << "" << "1,25";
    QTest::newRow("no minus in the amount") << true << "-5" << "" << "5,00" << "" << "5,00";
    QTest::newRow("full stop as decimal separator") << true << "12.50" << "" << "12,50" << "" << "12,50";
    QTest::newRow("full stop after the comma refused") << true << "1,2.5" << "" << "1,25" << "" << "1,25";
    QTest::newRow("full stop in cents refused") << false << "12.50" << "" << "12,50" << "" << "12,50";
}

// The option is written before the Testfenster is constructed, so it is already stored when the
// window starts up.
void TestEingabe::betraege()
{
    QFETCH(bool, mitKomma);
    QFETCH(QString, ein);
    QFETCH(QString, aus);
    QFETCH(QString, einnahmen);
    QFETCH(QString, ausgaben);
    QFETCH(QString, bestand);
    QSettings(QStringLiteral("Velt"), QStringLiteral("Qorvik")).setValue("Optionen/MitKomma", mitKomma ? 1 : 0);
    Testfenster w;
    w.buche(QStringLiteral("02.01"), ein, aus);
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    QCOMPARE(w.buch().Buchungen.size(), 1);
    QCOMPARE(w.zelle(0, Col::Einnahmen), einnahmen);
    QCOMPARE(w.zelle(0, Col::Ausgaben), ausgaben);
    QCOMPARE(w.zelle(0, Col::Bestand), bestand);
}

// Each row books one entry after the given bookings and describes every visible result. A failed
// check keeps the typed entry row, for example "|25,00|4711|Test". A successful commit empties the
// row to "|||" and moves the selection one row down. The rows also fix the order of the checks,
// since amount and balance are tested before the date.
void TestEingabe::pruefungen_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<int>("hoch");         // Up presses in the date field before typing
    QTest::addColumn<QString>("vormonat"); // "warnen", "ablehnen", "zulassen"
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("ein");
    QTest::addColumn<QString>("aus");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("symbol");       // of the first message
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<QString>("fokus");    // afterwards
    QTest::addColumn<int>("auswahl");      // selected row afterwards
    QTest::addColumn<QString>("felder");   // "einnahme|ausgabe|konto|text" of the entry row afterwards
    QTest::addColumn<QStringList>("daten"); // journal "date|account" afterwards

    // The message icon and buttons are stored as int because the columns were added as int, which
    // QTEST then compares directly.
    const int fehler = QMessageBox::Critical;
    const int warnung = QMessageBox::Warning;
    const int ok = QMessageBox::Ok;
    const int janein = QMessageBox::Yes | QMessageBox::No;
    const QStringList maerz{"10.03;10;"};
    const QStringList zwei{"10.03;10;", "20.03;5;"};
    const QStringList monate{"10.02;10;", "10.03;5;"};
    const QString vormonatText =
        "Das eingegebene Datum liegt nicht im aktuell bereits gebuchten Monat.\r\n\r\nBuchungen in bereits "
        "abgeschlossenen Vormonaten können zu Fehlern innerhalb der Finanzbuchhaltung führen.\r\nDiese "
        "Warnmeldung können Sie in den Programmeinstellungen deaktivieren.\r\n\r\nMöchten Sie diese Buchung "
        "dennoch durchführen?";
    QTest::newRow("no amount")
        << maerz << 0 << "warnen" << "11.03" << "" << "" << 0 << QStringList{"Betrag"}
        << "Bitte geben Sie einen Betrag ein." << fehler << ok << "nedEin" << 1 << "||4711|Test"
        << QStringList{"10.03.|"};
    QTest::newRow("amount checked before the date")
        << maerz << 0 << "warnen" << "01.03" << "" << "" << 0 << QStringList{"Betrag"}
        << "Bitte geben Sie einen Betrag ein." << fehler << ok << "nedEin" << 1 << "||4711|Test"
        << QStringList{"10.03.|"};
    // 10 booked minus an expense of 25 gives 10 − 25 = −15, which the message reports as "EUR
    // 15,00".
    QTest::newRow("balance would go negative")
        << maerz << 0 << "warnen" << "11.03" << "" << "25" << 0 << QStringList{"Buchung"}
        << "Diese Buchung kann nicht durchgeführt werden, weil sonst bei dieser oder einer der nachfolgenden "
           "Buchungen, der Bestand um den Betrag von EUR 15,00 ins Minus geraten würde.\r\n\r\nWenn Sie "
           "Minusbestände zulassen möchten, ändern Sie bitte die Einstellung \"Bei Minusbestand warnen\" unter "
           "Datei / Einstellungen..."
        << fehler << ok << "nedEin" << 1 << "|25,00|4711|Test" << QStringList{"10.03.|"};
    QTest::newRow("balance checked before the date")
        << maerz << 0 << "warnen" << "01.03" << "" << "25" << 0 << QStringList{"Buchung"} << "" << fehler << ok
        << "nedEin" << 1 << "|25,00|4711|Test" << QStringList{"10.03.|"};
    // Up selects the 12.03 row, so the new entry goes in front of it. The balance after 11.03 is
    // 10 − 5 = 5, and 12.03 would then be 5 − 8 = −3. The later booking is refused even though the
    // new line alone stays positive.
    QTest::newRow("insert in front drives a later balance negative")
        << QStringList{"10.03;10;", "12.03;;8"} << 1 << "warnen" << "11.03" << "" << "5" << 0
        << QStringList{"Buchung"} << "" << fehler << ok << "nedEin" << 1 << "|5,00|4711|Test"
        << QStringList{"10.03.|", "12.03.|"};
    QTest::newRow("date below the booking above")
        << maerz << 0 << "warnen" << "09.03" << "5" << "" << 0 << QStringList{"Datum"}
        << "Das eingegebene Datum ist zu klein.\r\n\r\nDas eingegebene Datum darf nicht kleiner als das Datum "
           "in der vorausgegangenen Buchung sein. (10.03. )"
        << fehler << ok << "ediDatum" << 1 << "5,00||4711|Test" << QStringList{"10.03.|"};
    // Up selects the 20.03 row, so the entry has to lie between 10.03 and 20.03, and 21.03 is too
    // late.
    QTest::newRow("date above the booking below")
        << zwei << 1 << "warnen" << "21.03" << "5" << "" << 0 << QStringList{"Datum"}
        << "Das eingegebene Datum ist zu groß.\r\n\r\nDas eingegebene Datum darf nicht größer als das Datum in "
           "der nachfolgenden Buchung sein. (20.03. )"
        << fehler << ok << "ediDatum" << 1 << "5,00||4711|Test" << QStringList{"10.03.|", "20.03.|"};
    QTest::newRow("same date as neighbours is allowed")
        << zwei << 1 << "warnen" << "20.03" << "5" << "" << 0 << QStringList{} << "" << 0 << 0 << "ediDatum" << 2
        << "|||" << QStringList{"10.03.|", "20.03.|4711", "20.03.|"};
    // 15.02 lies between 10.02 and 10.03, so the order check passes, but February is before the
    // latest booked month. The warning therefore asks Yes/No, and the answer is queued by the
    // test. On No nothing is booked and the focus goes to the text field.
    QTest::newRow("earlier month, warning, Nein")
        << monate << 1 << "warnen" << "15.02" << "5" << "" << int(QMessageBox::No) << QStringList{"Datum"}
        << vormonatText << warnung << janein << "ediText" << 1 << "5,00||4711|Test"
        << QStringList{"10.02.|", "10.03.|"};
    QTest::newRow("earlier month, warning, Ja")
        << monate << 1 << "warnen" << "15.02" << "5" << "" << int(QMessageBox::Yes) << QStringList{"Datum"}
        << vormonatText << warnung << janein << "ediDatum" << 2 << "|||"
        << QStringList{"10.02.|", "15.02.|4711", "10.03.|"};
    QTest::newRow("earlier month, refused")
        << monate << 1 << "ablehnen" << "15.02" << "5" << "" << 0 << QStringList{"Datum"}
        << "Das eingegebene Datum liegt nicht im aktuell bereits gebuchten Monat.\r\n\r\nBuchungen in einem "
           "zurückliegenden Monat, sind auf Grund der aktuellen Programmeinstellungen nicht zulässig.\r\nDiese "
           "Fehlermeldung können Sie in den Programmeinstellungen deaktivieren."
        << fehler << ok << "ediDatum" << 1 << "5,00||4711|Test" << QStringList{"10.02.|", "10.03.|"};
    QTest::newRow("earlier month, allowed")
        << monate << 1 << "zulassen" << "15.02" << "5" << "" << 0 << QStringList{} << "" << 0 << 0 << "ediDatum"
        << 2 << "|||" << QStringList{"10.02.|", "15.02.|4711", "10.03.|"};
    QTest::newRow("no month check in an empty book")
        << QStringList{} << 0 << "ablehnen" << "15.02" << "5" << "" << 0 << QStringList{} << "" << 0 << 0
        << "ediDatum" << 1 << "|||" << QStringList{"15.02.|4711"};
}

// The three settings are written inside their own block. The QSettings object is then destroyed,
// and its values stored, before the window is built. Exactly one flag is 1, chosen by the row's
// mode.
void TestEingabe::pruefungen()
{
    QFETCH(QStringList, vorher);
    QFETCH(int, hoch);
    QFETCH(QString, vormonat);
    QFETCH(QString, datum);
    QFETCH(QString, ein);
    QFETCH(QString, aus);
    QFETCH(int, antwort);
    QFETCH(QString, text);

    {
        QSettings s(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
        s.setValue("Optionen/VormonatAblehnen", vormonat == "ablehnen" ? 1 : 0);
        s.setValue("Optionen/VormonatWarnen", vormonat == "warnen" ? 1 : 0);
        s.setValue("Optionen/VormonatZulassen", vormonat == "zulassen" ? 1 : 0);
    }
    Testfenster w;
    vorbuchen(w, vorher);
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    for (int i = 0; i < hoch; ++i)
        w.taste(Qt::Key_Up);
    // An answer is queued only when the row gives one, and only the month warning rows do.
    if (antwort)
        w.meldungen.Antworten << QMessageBox::StandardButton(antwort);

    w.buche(datum, ein, aus, QStringLiteral("4711"), QStringLiteral("Test"));

    QTEST(w.meldungen.Titel(), "titel");
    QStringList ist;
    for (const TBuchung &b : w.buch().Buchungen)
        ist << b.Datum + u'|' + b.Konto;
    QTEST(ist, "daten");
    QTEST(w.zeile(), "auswahl");
    QTEST(QStringList({w.nedEin()->text(), w.nedAus()->text(), w.numKonto()->text(), w.ediText()->text()}).join(u'|'),
          "felder");
    QTEST(Testfenster::fokus()->objectName(), "fokus");
    // When no message came up, a default message with NoIcon and empty buttons stands in. Rows
    // expecting no message give 0 for icon and buttons, and QMessageBox::NoIcon and an empty
    // button set both compare equal to 0.
    const TMeldung erste = w.meldungen.Meldungen.value(0, TMeldung{{}, {}, QMessageBox::NoIcon, {}, {}, {}});
    // Rows with an empty expected text only check title, icon and buttons, not the long text.
    if (!text.isEmpty())
        QCOMPARE(erste.Text, text);
    QTEST(int(erste.Symbol), "symbol");
    QTEST(int(erste.Knoepfe), "knoepfe");
    QCOMPARE(erste.Ueberschrift, w.meldungen.Meldungen.isEmpty() ? QString() : QStringLiteral("Achtung"));
}

// 100 in on 01.03 and 50 out on 10.03, then Up selects the 10.03 row. The date field shows the
// date of the booking above, 01.03, and the new entry is inserted as row 1. Balances become 100 +
// 20 = 120, then 120 − 50 = 70. The number column is renumbered 1, 2, 3, and the placeholder row
// stays blank.
void TestEingabe::einfuegenZwischenBuchungen()
{
    Testfenster w;
    w.buche(QStringLiteral("01.03"), QStringLiteral("100"), QString());
    w.buche(QStringLiteral("10.03"), QString(), QStringLiteral("50"));
    w.taste(Qt::Key_Up); // in front of 10.03
    QCOMPARE(w.ediDatum()->text(), QStringLiteral("01.03"));
    w.buche(QStringLiteral("05.03"), QStringLiteral("20"), QString(), QStringLiteral("8400"), QStringLiteral("Mitte"));
    QCOMPARE(w.model()->rowCount(), 4);
    const QStringList nr{w.zelle(0, Col::Nr), w.zelle(1, Col::Nr), w.zelle(2, Col::Nr), w.zelle(3, Col::Nr)};
    QCOMPARE(nr, (QStringList{"1", "2", "3", ""}));
    QCOMPARE(w.zelle(1, Col::Text), QStringLiteral("Mitte"));
    QCOMPARE(w.zelle(1, Col::Konto), QStringLiteral("8400"));
    QCOMPARE(w.zelle(1, Col::Datum), QStringLiteral("05.03."));
    QCOMPARE(w.zelle(1, Col::Bestand), QStringLiteral("120,00"));
    QCOMPARE(w.zelle(2, Col::Bestand), QStringLiteral("70,00"));
    // The next booking goes in after the new one.
    QCOMPARE(w.zeile(), 2);
    QVERIFY(w.buch().Geaendert);
}

// "7.4" is completed to "07.04" and left selected after the commit, so pressing Return takes the
// same date again and moves on to the income field.
void TestEingabe::nachBuchungBleibtDatum()
{
    Testfenster w;
    w.buche(QStringLiteral("7.4"), QStringLiteral("1"), QString());
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
    QCOMPARE(w.ediDatum()->text(), QStringLiteral("07.04"));
    QCOMPARE(w.ediDatum()->selectedText(), QStringLiteral("07.04"));
    w.taste(Qt::Key_Return);
    QCOMPARE(Testfenster::fokus(), w.nedEin());
    QCOMPARE(w.ediDatum()->text(), QStringLiteral("07.04"));
}

// Each row lists the keys pressed and the selected row and date field expected afterwards. The
// date field shows the date of the booking above the selected row, and "01.01" on row 0. For
// example, Up from the placeholder selects row 2 and shows 05.02, the date of row 1. With 4 rows,
// Page Up from row 3 ends on row 0, and Page Down from row 0 stops on the placeholder.
void TestEingabe::navigation_data()
{
    QTest::addColumn<QList<int>>("tasten");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("datum");
    // Journal: 02.01., 05.02., 09.03., placeholder at 3; the selection starts on the placeholder.
    QTest::newRow("Up") << QList<int>{Qt::Key_Up} << 2 << "05.02";
    QTest::newRow("Up twice") << QList<int>{Qt::Key_Up, Qt::Key_Up} << 1 << "02.01";
    QTest::newRow("Up stays on row 0") << QList<int>{Qt::Key_Home, Qt::Key_Up} << 0 << "01.01";
    QTest::newRow("Down stays on the placeholder") << QList<int>{Qt::Key_Down} << 3 << "09.03";
    QTest::newRow("Home") << QList<int>{Qt::Key_Home} << 0 << "01.01";
    QTest::newRow("End") << QList<int>{Qt::Key_Home, Qt::Key_End} << 3 << "09.03";
    QTest::newRow("Page Down never past the placeholder") << QList<int>{Qt::Key_Home, Qt::Key_PageDown} << 3
                                                          << "09.03";
    QTest::newRow("Page Up") << QList<int>{Qt::Key_PageUp} << 0 << "01.01";
    QTest::newRow("Down") << QList<int>{Qt::Key_Home, Qt::Key_Down} << 1 << "02.01";
}

// The selection of the view and the model's marked row are compared separately, so both have to
// follow each move.
void TestEingabe::navigation()
{
    QFETCH(QList<int>, tasten);
    QFETCH(int, zeile);
    QFETCH(QString, datum);
    Testfenster w;
    w.buche(QStringLiteral("02.01"), QStringLiteral("10"), QString());
    w.buche(QStringLiteral("05.02"), QStringLiteral("10"), QString());
    w.buche(QStringLiteral("09.03"), QStringLiteral("10"), QString());
    // Half-typed fields are emptied by a move.
    w.nedEin()->setText(QStringLiteral("3"));
    w.ediText()->setText(QStringLiteral("weg"));
    for (int t : tasten)
        w.taste(Qt::Key(t));
    QCOMPARE(w.zeile(), zeile);
    QCOMPARE(w.model()->MarkierteZeile(), zeile);
    QCOMPARE(w.ediDatum()->text(), datum);
    QVERIFY(w.nedEin()->text().isEmpty());
    QVERIFY(w.ediText()->text().isEmpty());
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
}

// The sequence is: "3" and Return complete the date and go to income; "5" and Return jump over the
// expense field to the account. Backtab only passes through fields and keeps the other amount.
// Typing into one amount field empties the other.
void TestEingabe::sprungmarke()
{
    Testfenster w;
    w.ediDatum()->setFocus(Qt::TabFocusReason);
    w.tippe(QStringLiteral("3"));
    w.taste(Qt::Key_Return);
    // An income confirmed with Enter skips the expense field.
    w.tippe(QStringLiteral("5"));
    w.taste(Qt::Key_Return);
    QCOMPARE(Testfenster::fokus(), w.numKonto());
    QCOMPARE(w.nedEin()->Tag, 0);
    // Back into the expense field with Tab: passing through keeps the income.
    w.taste(Qt::Key_Backtab);
    QCOMPARE(Testfenster::fokus(), w.nedAus());
    QCOMPARE(w.nedEin()->text(), QStringLiteral("5,00"));
    // Typing an expense empties the income.
    w.tippe(QStringLiteral("4"));
    QVERIFY(w.nedEin()->text().isEmpty());
    // Typing an income empties the expense.
    w.taste(Qt::Key_Backtab);
    QCOMPARE(Testfenster::fokus(), w.nedEin());
    QCOMPARE(w.nedAus()->text(), QStringLiteral("4,00"));
    w.tippe(QStringLiteral("6"));
    QVERIFY(w.nedAus()->text().isEmpty());
    // Enter on an empty income does not skip.
    w.nedEin()->clear();
    w.taste(Qt::Key_Return);
    QCOMPARE(Testfenster::fokus(), w.nedAus());
    // The keypad minus in the income field goes to the expense field and types nothing.
    w.taste(Qt::Key_Backtab);
    w.tippe(QStringLiteral("7"));
    // Keypad minus in the income field only moves the focus. The "7" already typed stays and is
    // formatted as "7,00", and no minus reaches the expense field.
    w.taste(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(Testfenster::fokus(), w.nedAus());
    QVERIFY(w.nedAus()->text().isEmpty());
    QCOMPARE(w.nedEin()->text(), QStringLiteral("7,00"));
}

// The number in belegung is the assignment slot the key selects. Shift does not change it, and
// Ctrl adds 12, so Ctrl+F5 gives 5 + 12 = 17 and Ctrl+F12 gives 24.
void TestEingabe::funktionstasten_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("belegung");
    QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << 1;
    QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << 5;
    QTest::newRow("Shift+F5") << int(Qt::Key_F5) << int(Qt::ShiftModifier) << 5;
    QTest::newRow("Strg+F5") << int(Qt::Key_F5) << int(Qt::ControlModifier) << 17;
    QTest::newRow("Strg+Shift+F5") << int(Qt::Key_F5) << int(Qt::ControlModifier | Qt::ShiftModifier) << 17;
    QTest::newRow("Strg+F12") << int(Qt::Key_F12) << int(Qt::ControlModifier) << 24;
}

// Slot n holds text "Text n" and account 4000 + n without AutoEnter. Slot 3 instead holds the
// non-numeric account "12a". The account "99" typed first is replaced by the assignment, the
// cursor ends after the inserted text, and nothing is booked.
void TestEingabe::funktionstasten()
{
    QFETCH(int, taste);
    QFETCH(int, modifiers);
    QFETCH(int, belegung);
    Testfenster w;
    TFunktionstasten tasten;
    for (int n = 1; n <= AnzahlFunktionstasten; ++n)
        tasten[n - 1] = {QStringLiteral("Text %1").arg(n), QString::number(4000 + n), false};
    tasten[2] = {QStringLiteral("Ohne Nummer"), QStringLiteral("12a"), false};
    w.dokument().SetzeFunktionstasten(tasten);

    // Date "3" and income "5" are entered by keys first, so the later AutoEnter commit has a
    // complete entry: the empty book completes the date to 03.01, and the income is 5,00.
    w.ediDatum()->setFocus(Qt::TabFocusReason);
    w.tippe(QStringLiteral("3"));
    w.taste(Qt::Key_Return);
    w.tippe(QStringLiteral("5"));
    w.taste(Qt::Key_Return);
    QCOMPARE(Testfenster::fokus(), w.numKonto());
    w.tippe(QStringLiteral("99"));
    w.taste(Qt::Key(taste), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.numKonto()->text(), QString::number(4000 + belegung));
    QCOMPARE(w.ediText()->text(), QStringLiteral("Text %1").arg(belegung));
    QCOMPARE(Testfenster::fokus(), w.ediText());
    QCOMPARE(w.ediText()->cursorPosition(), w.ediText()->text().size());
    QVERIFY(w.buch().Buchungen.isEmpty());
    QVERIFY(w.meldungen.Meldungen.isEmpty());

    // An account with other characters than digits is refused by the field: it keeps its text.
    w.numKonto()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_F3);
    QCOMPARE(w.numKonto()->text(), QString::number(4000 + belegung));
    QCOMPARE(w.ediText()->text(), QStringLiteral("Ohne Nummer"));

    // With AutoEnter the booking is committed at once.
    w.setzeTaste(belegung, {QStringLiteral("Text %1").arg(belegung), QString::number(4000 + belegung), true});
    w.numKonto()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key(taste), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.buch().Buchungen.size(), 1);
    QCOMPARE(w.zelle(0, Col::Konto), QString::number(4000 + belegung));
    QCOMPARE(w.zelle(0, Col::Text), QStringLiteral("Text %1").arg(belegung));
    QCOMPARE(w.zelle(0, Col::Einnahmen), QStringLiteral("5,00"));
    QCOMPARE(w.zelle(0, Col::Datum), QStringLiteral("03.01."));
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
}

// Slot 5 holds the account 4910 with AutoEnter. A Return in an empty date field completes it to
// "01.01", but an AutoEnter commit with a date field that was never filled in is refused with the
// date message.
void TestEingabe::autoEnterOhneBetragUndOhneDatum()
{
    Testfenster w;
    w.setzeTaste(5, {QStringLiteral("Porto"), QStringLiteral("4910"), true});
    // Without an amount: the amount message, focus to the income field.
    w.numKonto()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_F5);
    QCOMPARE(w.meldungen.Titel(), QStringList{"Betrag"});
    QCOMPARE(Testfenster::fokus(), w.nedEin());
    // With an amount but a date field never filled in: the date message, nothing booked.
    w.tippe(QStringLiteral("5"));
    // The focus is put back into the account field, because typing the amount left it in the
    // income field.
    w.numKonto()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_F5);
    QCOMPARE(w.meldungen.Titel(), (QStringList{"Betrag", "Datum"}));
    QCOMPARE(w.meldungen.Meldungen.last().Text, QStringLiteral("Unzulässiges Datum."));
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
    QVERIFY(w.buch().Buchungen.isEmpty());
}

// This test builds the real main window with the modal message service instead of a Testfenster.
// That way the activation rules of a real message box decide where the focus lands. The first
// booking is made directly through the document with earlier months allowed, and row 0 is then
// selected.
void TestEingabe::kontofeldVerlassenWaehrendMeldung()
{
    ModalerMeldungsdienst meldungen;
    SkriptDateidialogdienst dateidialoge;
    AufzeichnenderHilfedienst hilfe;
    TfrmQorMain w(&meldungen, &dateidialoge, &hilfe);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    TEingabe buchung;
    buchung.Einnahme = Betrag::Cent(500);
    buchung.Datum = QStringLiteral("02.01");
    QCOMPARE(w.Dokument().Buche(0, false, buchung, TVormonat::Zulassen).Fehler, TBuchungsfehler::Keiner);
    w.findChild<TJournalAnsicht *>(QStringLiteral("lvListe"))->WaehleZeile(0);
    auto *numKonto = w.findChild<TNumberEdit *>(QStringLiteral("numKonto"));
    auto *ediText = w.findChild<TEingabefeld *>(QStringLiteral("ediText"));
    TFunktionstasten tasten;
    tasten[0] = {QStringLiteral("Porto"), QStringLiteral("4910"), false};
    w.Dokument().SetzeFunktionstasten(tasten);

    // F1 applies an assignment while the account field has the focus.
    numKonto->setFocus(Qt::TabFocusReason);
    QTest::keyClick(numKonto, Qt::Key_F1);
    QCOMPARE(ediText->text(), QStringLiteral("Porto"));
    // F1 in the account field applied slot 1 and did not open help, so the help service recorded
    // no topic.
    QVERIFY(hilfe.Themen.isEmpty());
    // Deleting from the tool bar asks first; the focus goes to the date field meanwhile.
    numKonto->setFocus(Qt::TabFocusReason);
    // The Yes answer is queued before the action fires, because deleting asks first.
    meldungen.Antworten << QMessageBox::Yes;
    w.findChild<QAction *>(QStringLiteral("A_BuchLoeschen"))->trigger();
    QVERIFY(w.Dokument().Buch().Buchungen.isEmpty());
    // The date field only receives its focus once the main window is active again, after the
    // message window has gone. The window is therefore reactivated here before the focus is
    // checked.
    QApplication::setActiveWindow(&w);
    QCOMPARE(QApplication::focusWidget(), w.findChild<TEingabefeld *>(QStringLiteral("ediDatum")));
    // Elsewhere F1 is the help key again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(hilfe.Themen, QStringList{"Hilfe/QorvikHilfe.html"});
}

QTEST_MAIN(TestEingabe)
#include "tst_eingabe.moc"
