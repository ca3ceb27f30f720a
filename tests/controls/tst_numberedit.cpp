// SPDX-License-Identifier: GPL-3.0-or-later
// The masked number edits as a user works them: typing, pasting, Enter, entering and leaving.

#include "controls/DecimalNumberEdit.h"
#include "controls/NumberEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using Kern::Betrag;

namespace {

// A window with a field before the edit under test, one after it, and between them a field that
// takes no tab stop, so Enter has somewhere to go and something to skip.
template <class Edit>
struct Testfenster
{
    // Drives the number edits, TDecimalNumberEdit for masked decimals and TNumberEdit for digits,
    // through simulated keys, clipboard pastes, mouse clicks and program-side calls, and checks
    // text, Value, caret and the counts of Beep and Change signals. Testfenster builds a shown,
    // active window so that focus moves as it does for a user, and tippe turns a compact key
    // string into key clicks. Most tests are data-driven: a _data function lists the rows, and the
    // test reads them with QFETCH or compares results by column name with QTEST. fenster is
    // declared first so it is built before, and destroyed after, the children parented to it.
    QWidget fenster;
    // Creation order sets the default tab chain: vorher, edit, ohneTabstopp, nachher.
    QLineEdit *vorher = new QLineEdit(&fenster);
    Edit *edit = new Edit(&fenster);
    QLineEdit *ohneTabstopp = new QLineEdit(&fenster);
    QLineEdit *nachher = new QLineEdit(&fenster);
    // The spies start with the window, so their counts include every signal since construction;
    // einfuegenDezimal clears beeps where only a later step matters.
    QSignalSpy beeps{edit, &Edit::Beep};
    QSignalSpy changes{edit, &Edit::Change};

    Testfenster()
    {
        auto *layout = new QVBoxLayout(&fenster);
        for (QWidget *w : {static_cast<QWidget *>(vorher), static_cast<QWidget *>(edit),
                           static_cast<QWidget *>(ohneTabstopp), static_cast<QWidget *>(nachher)})
            layout->addWidget(w);
        // Click focus takes the field out of the tab chain, so Tab or Enter from the edit lands on
        // nachher.
        ohneTabstopp->setFocusPolicy(Qt::ClickFocus);
        fenster.show();
        fenster.activateWindow();
        // Focus is set only once the window is active; tests that rely on it check hasFocus first.
        if (QTest::qWaitForWindowActive(&fenster))
            edit->setFocus();
    }
};

// Types a key sequence: '<' is Left, '>' is Right, '[' is Home, ']' is End, '~' is Backspace, '*'
// selects all, '\t' is Tab; every other character itself.
void tippe(QWidget *w, const QString &folge)
{
    // Characters without a special meaning are sent by their Latin-1 code, which covers the
    // digits, comma, full stop, minus, space and letters in the data.
    for (const QChar c : folge) {
        switch (c.unicode()) {
        case '<': QTest::keyClick(w, Qt::Key_Left); break;
        case '>': QTest::keyClick(w, Qt::Key_Right); break;
        case ']': QTest::keyClick(w, Qt::Key_End); break;
        case '*': QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); break;
        case '\t': QTest::keyClick(w, Qt::Key_Tab); break;
        case '[': QTest::keyClick(w, Qt::Key_Home); break;
        case '~': QTest::keyClick(w, Qt::Key_Backspace); break;
        default: QTest::keyClick(w, c.toLatin1());
        }
    }
}

} // namespace

class TestNumberEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tippenDezimal_data();
    void tippenDezimal();
    void einfuegenDezimal_data();
    void einfuegenDezimal();
    void verlassenDezimal_data();
    void verlassenDezimal();
    void valueSchreiben_data();
    void valueSchreiben();
    void keinUnnoetigerChange();
    void matrixSchreiben();
    void betretenWaehltAlles_data();
    void betretenWaehltAlles();

    void tippenZiffern_data();
    void tippenZiffern();

    void gezeigtBleibtGanz_data();
    void gezeigtBleibtGanz();

    void enterGehtWeiter_data();
    void enterGehtWeiter();
};

void TestNumberEdit::initTestCase()
{
    // Under this locale the comma is the decimal separator, which every mask and expected text
    // here uses.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Redirects QStandardPaths to test locations for the whole run.
    QStandardPaths::setTestModeEnabled(true);
}

void TestNumberEdit::tippenDezimal_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<bool>("ton");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Betrag>("wert");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("anzahlBeeps");
    // One Change per accepted key that leaves a number; the incomplete texts -, , and -, raise
    // none.
    QTest::addColumn<int>("anzahlChanges");

    // Six integer places and two decimals; mitMinus also allows a leading minus.
    const QString betrag = QStringLiteral("999999,99");
    const QString mitMinus = QStringLiteral("-999999,99");
    // A refused key leaves the text and the caret as they were and raises no change event.
    QTest::newRow("zwei Stellen") << betrag << true << "12,5" << "12,5" << Betrag::Cent(1250) << 4 << 0 << 4;
    // The mask allows two decimals, so the third digit 5 is refused: one beep, caret still at 5,
    // five changes for the five accepted keys.
    QTest::newRow("dritte Stelle") << betrag << true << "12,345" << "12,34" << Betrag::Cent(1234) << 5 << 1 << 5;
    // Six integer places: the seventh digit is refused, leaving 100000, held as Cent(10000000).
    QTest::newRow("siebte Ziffer") << betrag << true << "1000000" << "100000" << Betrag::Cent(10000000) << 6 << 1 << 6;
    QTest::newRow("Höchstwert") << betrag << true << "999999,99" << "999999,99" << Betrag::Cent(99999999) << 9 << 0 << 9;
    // Without a minus in the mask the sign is refused even on an empty field.
    QTest::newRow("Minus ohne Vorzeichen") << betrag << true << "-" << "" << Betrag() << 0 << 1 << 0;
    // The lone minus is accepted but is not yet a number, so the value is zero and no change is
    // raised.
    QTest::newRow("Minus allein") << mitMinus << true << "-" << "-" << Betrag() << 1 << 0 << 0;
    // Four changes for five keys, since the lone minus raised none.
    QTest::newRow("negativ") << mitMinus << true << "-12,5" << "-12,5" << Betrag::Cent(-1250) << 5 << 0 << 4;
    QTest::newRow("Minus Trenner") << mitMinus << true << "-," << "-," << Betrag() << 2 << 0 << 0;
    QTest::newRow("Trenner allein") << betrag << true << "," << "," << Betrag() << 1 << 0 << 0;
    QTest::newRow("Trenner ganzzahlig") << "99999999" << true << "," << "" << Betrag() << 0 << 1 << 0;
    // Mask 9999 is an integer of four places; 2026 is held as Cent(202600).
    QTest::newRow("Jahr fünfte Ziffer") << "9999" << true << "20265" << "2026" << Betrag::Cent(202600) << 4 << 1 << 4;
    // The second leading zero is refused with a beep; only the first 0 is kept and counted.
    QTest::newRow("00") << betrag << true << "00" << "0" << Betrag() << 1 << 1 << 1;
    QTest::newRow("-00") << mitMinus << true << "-00" << "-0" << Betrag() << 2 << 1 << 1;
    QTest::newRow("0,0") << betrag << true << "0,0" << "0,0" << Betrag() << 3 << 0 << 3;
    // Typing 5, Home, 0 gives 05: a zero before a nonzero digit is accepted, and the caret ends at
    // 1.
    QTest::newRow("Null vor 5") << betrag << true << "5[0" << "05" << Betrag::Cent(500) << 1 << 0 << 2;
    QTest::newRow("Buchstabe") << betrag << true << "a" << "" << Betrag() << 0 << 1 << 0;
    // With ton false the letter is still refused, but no Beep is emitted.
    QTest::newRow("Buchstabe still") << betrag << false << "1a" << "1" << Betrag::Cent(100) << 1 << 0 << 1;
    // A full stop stands for the decimal separator while the text has none; then it is refused.
    QTest::newRow("Punkt") << betrag << true << "1.5" << "1,5" << Betrag::Cent(150) << 3 << 0 << 3;
    QTest::newRow("zweiter Punkt") << betrag << true << "1.5." << "1,5" << Betrag::Cent(150) << 3 << 1 << 3;
    QTest::newRow("Punkt nach Komma") << betrag << true << "1,5." << "1,5" << Betrag::Cent(150) << 3 << 1 << 3;
    QTest::newRow("Punkt ganzzahlig") << "99999999" << true << "1." << "1" << Betrag::Cent(100) << 1 << 1 << 1;
    QTest::newRow("Leerzeichen") << betrag << true << "1 " << "1" << Betrag::Cent(100) << 1 << 1 << 1;
    QTest::newRow("Minus mitten") << mitMinus << true << "1-" << "1" << Betrag::Cent(100) << 1 << 1 << 1;
    // 12,5 and then three backspaces give 12, then 12 then 1; each of the 4 + 3 steps raised a
    // change, 7 in all.
    QTest::newRow("Rücktaste") << betrag << true << "12,5~~~" << "1" << Betrag::Cent(100) << 1 << 0 << 7;
    // Two Lefts put the caret at 3, before 34; a 9 there would make three decimals, so it is
    // refused and the caret stays.
    QTest::newRow("Cursor zurück") << betrag << true << "12,34<<9" << "12,34" << Betrag::Cent(1234) << 3 << 1 << 5;
    // Home and then 9 would give five digits in a four-place mask; refused, with the caret still
    // at 0.
    QTest::newRow("vorn zu groß") << "9999" << true << "1234[9" << "1234" << Betrag::Cent(123400) << 0 << 1 << 4;
    QTest::newRow("Trenner still") << "99999999" << false << "5," << "5" << Betrag::Cent(500) << 1 << 0 << 1;
}

void TestNumberEdit::tippenDezimal()
{
    QFETCH(QString, maske);
    QFETCH(bool, ton);
    QFETCH(QString, tasten);
    // A new window for each row, so the spies count only this row's keys.
    Testfenster<TDecimalNumberEdit> f;
    QVERIFY(f.edit->hasFocus());
    f.edit->setMatrix(maske);
    f.edit->setWarningTone(ton);

    tippe(f.edit, tasten);

    QTEST(f.edit->text(), "text");
    QTEST(f.edit->Value(), "wert");
    QTEST(f.edit->cursorPosition(), "cursor");
    QTEST(int(f.beeps.count()), "anzahlBeeps");
    QTEST(int(f.changes.count()), "anzahlChanges");
}

void TestNumberEdit::einfuegenDezimal_data()
{
    QTest::addColumn<bool>("perTastatur"); // Ctrl+V, else the program shows the text
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Betrag>("wert");
    QTest::addColumn<int>("anzahlBeeps");

    // Pasted text is checked like typed text; a text the program shows (a value read from a file)
    // is kept whole, whatever the mask.
    struct Fall
    {
        // eingefuegt and eingefuegtWert hold the outcome of Ctrl+V, gezeigtWert the value of the
        // shown text; in the rows built below, a shown text is kept as given.
        const char *name, *maske, *neu, *eingefuegt;
        Betrag eingefuegtWert, gezeigtWert;
        int eingefuegtBeeps;
    };
    // Example: zu groß pasted is refused and the text stays 12,5 with one beep; when shown, it is
    // kept and reads as Cent(100000000). Shown texts that do not read as a number, such as
    // 1.234,56, give value zero.
    const Fall faelle[] = {
        {"Zahl", "999999,99", "3,75", "3,75", Betrag::Cent(375), Betrag::Cent(375), 0},
        {"Buchstaben", "999999,99", "12a", "12,5", Betrag::Cent(1250), Betrag(), 1},
        {"Tausenderpunkt", "999999,99", "1.234,56", "12,5", Betrag::Cent(1250), Betrag(), 1},
        {"Exponent", "999999,99", "1e3", "12,5", Betrag::Cent(1250), Betrag(), 1},
        {"Leerzeichen", "999999,99", " 5", "12,5", Betrag::Cent(1250), Betrag(), 1},
        {"Plus", "999999,99", "+5", "12,5", Betrag::Cent(1250), Betrag(), 1},
        {"negativ ohne Vorzeichen", "999999,99", "-5", "12,5", Betrag::Cent(1250), Betrag::Cent(-500), 1},
        {"negativ mit Vorzeichen", "-999999,99", "-5", "-5", Betrag::Cent(-500), Betrag::Cent(-500), 0},
        {"zu groß", "999999,99", "1000000", "12,5", Betrag::Cent(1250), Betrag::Cent(100000000), 1},
        {"Nachkomma im Jahr", "9999", "20,5", "12", Betrag::Cent(1200), Betrag::Cent(2050), 1},
        {"Punkt eingefügt", "999999,99", "12.50", "12,5", Betrag::Cent(1250), Betrag(), 1},
    };
    // Each case makes two rows, named Strg+V or gezeigt plus the case name; the shown rows expect
    // no beep.
    for (const bool tastatur : {true, false}) {
        for (const Fall &f : faelle) {
            const QString neu = QString::fromUtf8(f.neu);
            QTest::addRow("%s %s", tastatur ? "Strg+V" : "gezeigt", f.name)
                << tastatur << QString::fromUtf8(f.maske) << neu
                << (tastatur ? QString::fromUtf8(f.eingefuegt) : neu) << (tastatur ? f.eingefuegtWert : f.gezeigtWert)
                << (tastatur ? f.eingefuegtBeeps : 0);
        }
    }
}

void TestNumberEdit::einfuegenDezimal()
{
    QFETCH(bool, perTastatur);
    QFETCH(QString, maske);
    QFETCH(QString, neu);
    Testfenster<TDecimalNumberEdit> f;
    f.edit->setMatrix(maske);
    // Starts from a value that fits the mask, 12 for the year mask, so a refused paste must leave
    // that value unchanged.
    tippe(f.edit, maske == QLatin1String("9999") ? QStringLiteral("12") : QStringLiteral("12,5"));
    // Only beeps from the paste itself are counted.
    f.beeps.clear();

    if (perTastatur) {
        QApplication::clipboard()->setText(neu);
        // Selecting all makes the paste replace the whole text instead of inserting at the caret.
        f.edit->selectAll();
        QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        f.edit->zeige(neu);
    }

    QTEST(f.edit->text(), "text");
    QTEST(f.edit->Value(), "wert");
    QTEST(int(f.beeps.count()), "anzahlBeeps");
    // What the program shows counts as not edited by the user.
    QCOMPARE(f.edit->isModified(), perTastatur);
}

void TestNumberEdit::verlassenDezimal_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("maskeDanach"); // set after typing, before leaving; empty: unchanged
    QTest::addColumn<QString>("text");
    QTest::addColumn<Betrag>("wert");

    // Leaving fills the decimals to the mask: 12,5 becomes 12,50.
    QTest::newRow("12,5") << "999999,99" << "12,5" << "" << "12,50" << Betrag::Cent(1250);
    // The leading zero goes: 05 becomes 5,00.
    QTest::newRow("05") << "999999,99" << "5[0" << "" << "5,00" << Betrag::Cent(500);
    QTest::newRow("ohne Tausenderpunkt") << "999999,99" << "1234,5" << "" << "1234,50" << Betrag::Cent(123450);
    // -0 loses its sign and becomes 0,00.
    QTest::newRow("-0") << "-999999,99" << "-0" << "" << "0,00" << Betrag();
    // Texts that are not yet a number are cleared on leaving.
    QTest::newRow("Minus allein") << "-999999,99" << "-" << "" << "" << Betrag();
    QTest::newRow("Trenner allein") << "999999,99" << "," << "" << "" << Betrag();
    QTest::newRow("Minus Trenner") << "-999999,99" << "-," << "" << "" << Betrag();
    QTest::newRow("Jahr") << "9999" << "2026" << "" << "2026" << Betrag::Cent(202600);
    // Switching to the integer mask before leaving rounds half to even: 12,5 becomes 12 and 13,5
    // becomes 14.
    QTest::newRow("gerundet gerade ab") << "999999,99" << "12,5" << "99999999" << "12" << Betrag::Cent(1200);
    QTest::newRow("gerundet gerade auf") << "999999,99" << "13,5" << "99999999" << "14" << Betrag::Cent(1400);
}

void TestNumberEdit::verlassenDezimal()
{
    QFETCH(QString, maske);
    QFETCH(QString, tasten);
    QFETCH(QString, maskeDanach);
    Testfenster<TDecimalNumberEdit> f;
    f.edit->setMatrix(maske);
    tippe(f.edit, tasten);
    if (!maskeDanach.isEmpty())
        f.edit->setMatrix(maskeDanach);
    // The window's exit handler sees the rewritten text.
    QString textBeimVerlassen = QStringLiteral("(kein Exit)");
    // Connected only after typing, so only the leaving is recorded; capturing by reference holds
    // because the window lives until the function returns.
    connect(f.edit, &TDecimalNumberEdit::Exit, this, [&] { textBeimVerlassen = f.edit->text(); });

    // Tab skips ohneTabstopp and lands on nachher.
    QTest::keyClick(f.edit, Qt::Key_Tab);

    QVERIFY(f.nachher->hasFocus());
    QTEST(f.edit->text(), "text");
    QTEST(f.edit->Value(), "wert");
    // Equal texts show that the rewrite happens before Exit is emitted.
    QCOMPARE(textBeimVerlassen, f.edit->text());
    // In these rows leaving never beeps, even when it clears or rounds the text.
    QCOMPARE(f.beeps.count(), 0);
}

void TestNumberEdit::valueSchreiben_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<Betrag>("neu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Betrag>("wert");
    QTest::addColumn<int>("anzahlBeeps");

    QTest::newRow("zwei Stellen") << "999999,99" << Betrag::Cent(123450) << "1234,50" << Betrag::Cent(123450) << 0;
    QTest::newRow("negativ") << "-999999,99" << Betrag::Cent(-310) << "-3,10" << Betrag::Cent(-310) << 0;
    // The integer mask rounds as leaving does: 12,50 becomes 12 and 13,50 becomes 14.
    QTest::newRow("ganz gerade ab") << "99999999" << Betrag::Cent(1250) << "12" << Betrag::Cent(1200) << 0;
    QTest::newRow("ganz gerade auf") << "99999999" << Betrag::Cent(1350) << "14" << Betrag::Cent(1400) << 0;
    QTest::newRow("Jahr") << "9999" << Betrag::Cent(202600) << "2026" << Betrag::Cent(202600) << 0;
    // Ten million is beyond six integer places: the text stays empty, the value zero, and one beep
    // is emitted.
    QTest::newRow("zu groß") << "999999,99" << Betrag::Cent(1000000000) << "" << Betrag() << 1;
    QTest::newRow("negativ ohne Vorzeichen") << "999999,99" << Betrag::Cent(-100) << "" << Betrag() << 1;
}

void TestNumberEdit::valueSchreiben()
{
    QFETCH(QString, maske);
    QFETCH(Betrag, neu);
    // No window: setValue needs neither focus nor a shown edit.
    TDecimalNumberEdit edit;
    QSignalSpy beeps(&edit, &TDecimalNumberEdit::Beep);
    edit.setMatrix(maske);

    edit.setValue(neu);

    QTEST(edit.text(), "text");
    QTEST(edit.Value(), "wert");
    QTEST(int(beeps.count()), "anzahlBeeps");
}

void TestNumberEdit::keinUnnoetigerChange()
{
    Testfenster<TDecimalNumberEdit> f;
    tippe(f.edit, QStringLiteral("5,0"));
    // 5, then 5, and then 5,0 each raise one change.
    QCOMPARE(f.changes.count(), 3);

    // The same value leaves the text as typed.
    f.edit->setValue(Betrag::Cent(500));
    QCOMPARE(f.edit->text(), QStringLiteral("5,0"));
    QCOMPARE(f.changes.count(), 3);

    // Emptying the field raises no change event.
    tippe(f.edit, QStringLiteral("~~~"));
    QCOMPARE(f.edit->text(), QString());
    QCOMPARE(f.edit->Value(), Betrag());
    // Of the three backspaces, to 5, then 5 and then empty, only the first two raised a change: 3
    // + 2 = 5.
    QCOMPARE(f.changes.count(), 5);
    f.edit->setText(QStringLiteral("7"));
    f.edit->clear();
    // setText and clear add one change together; by the rule above, it comes from setting 7.
    QCOMPARE(f.changes.count(), 6);
}

void TestNumberEdit::matrixSchreiben()
{
    TDecimalNumberEdit edit;
    // A new edit has this default mask and is aligned right.
    QCOMPARE(edit.Matrix(), QStringLiteral("999999,99"));
    QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    edit.setText(QStringLiteral("12,5"));

    edit.setMatrix(QStringLiteral("-999.99"));

    // A full stop in the mask is stored as the comma, and changing the mask keeps the current
    // text.
    QCOMPARE(edit.Matrix(), QStringLiteral("-999,99"));
    QCOMPARE(edit.text(), QStringLiteral("12,5"));
}

void TestNumberEdit::betretenWaehltAlles_data()
{
    QTest::addColumn<bool>("perMaus");
    QTest::addColumn<QString>("text");

    // Entering by Tab selects all, so the typed 7 replaces 12; a click places the caret after 12
    // instead, so the 7 is appended.
    QTest::newRow("Tab ersetzt") << false << "7";
    QTest::newRow("Mausklick fügt ein") << true << "127";
}

void TestNumberEdit::betretenWaehltAlles()
{
    QFETCH(bool, perMaus);
    Testfenster<TDecimalNumberEdit> f;
    f.vorher->setFocus();
    f.edit->setText(QStringLiteral("12"));
    QSignalSpy betreten(f.edit, &TDecimalNumberEdit::Enter);

    // The user clicks on what is drawn; the right-aligned text is placed when it is painted.
    f.edit->repaint();
    if (perMaus)
        QTest::mouseClick(f.edit, Qt::LeftButton, {}, f.edit->rect().center() + QPoint(f.edit->width() / 2 - 2, 0));
    else
        QTest::keyClick(f.vorher, Qt::Key_Tab);
    QVERIFY(f.edit->hasFocus());
    // Enter is emitted once, whichever way focus arrives.
    QCOMPARE(betreten.count(), 1);
    tippe(f.edit, QStringLiteral("7"));

    QTEST(f.edit->text(), "text");
}

void TestNumberEdit::tippenZiffern_data()
{
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("eingefuegt"); // pasted with Ctrl+V after typing; empty: nothing
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anzahlBeeps");
    QTest::addColumn<int>("anzahlChanges");

    QTest::newRow("Ziffern") << "1234" << "" << "1234" << 0 << 4;
    // Digits only: minus and comma are refused with a beep.
    QTest::newRow("Minus") << "12-" << "" << "12" << 1 << 2;
    QTest::newRow("Komma") << "12," << "" << "12" << 1 << 2;
    QTest::newRow("Buchstabe") << "a" << "" << "" << 1 << 0;
    // An empty field is accepted and raises the change event.
    QTest::newRow("geleert") << "12~~" << "" << "" << 0 << 4;
    // The paste is inserted at the caret after 1; one change for the key and one for the paste.
    QTest::newRow("Ziffern eingefügt") << "1" << "4711" << "14711" << 0 << 2;
    // A paste containing a non-digit is refused whole, leaving 1 and one beep.
    QTest::newRow("Buchstaben eingefügt") << "1" << "47a" << "1" << 1 << 1;
}

void TestNumberEdit::tippenZiffern()
{
    QFETCH(QString, tasten);
    QFETCH(QString, eingefuegt);
    Testfenster<TNumberEdit> f;
    // Seven characters at most; gezeigtBleibtGanz uses the same limit to show a longer text.
    f.edit->setMaxLength(7);

    tippe(f.edit, tasten);
    if (!eingefuegt.isEmpty()) {
        QApplication::clipboard()->setText(eingefuegt);
        QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    }

    QTEST(f.edit->text(), "text");
    QTEST(int(f.beeps.count()), "anzahlBeeps");
    QTEST(int(f.changes.count()), "anzahlChanges");
}

void TestNumberEdit::enterGehtWeiter_data()
{
    QTest::addColumn<bool>("dezimal");
    QTest::addColumn<bool>("enterKey");
    QTest::addColumn<int>("taste");

    for (const bool dezimal : {true, false}) {
        const QByteArray art = dezimal ? "Dezimal " : "Ziffern ";
        // Return and keypad Enter are both tried, and Return again with EnterKey off.
        QTest::newRow(art + "Return") << dezimal << true << int(Qt::Key_Return);
        QTest::newRow(art + "Enter") << dezimal << true << int(Qt::Key_Enter);
        QTest::newRow(art + "EnterKey aus") << dezimal << false << int(Qt::Key_Return);
    }
}

void TestNumberEdit::enterGehtWeiter()
{
    QFETCH(bool, dezimal);
    QFETCH(bool, enterKey);
    QFETCH(int, taste);
    // The edit passes Enter on to the base edit only when EnterKey is off.
    QString text;
    // A generic lambda, so one body checks both window types; the text is copied out before the
    // window is destroyed.
    auto pruefe = [&](auto &f) {
        f.edit->setEnterKey(enterKey);
        QSignalSpy returnPressed(f.edit, &QLineEdit::returnPressed);
        tippe(f.edit, QStringLiteral("5"));
        QTest::keyClick(f.edit, Qt::Key(taste));
        // With EnterKey on, Enter moves focus like Tab to nachher and returnPressed is not
        // emitted.
        QCOMPARE(f.nachher->hasFocus(), enterKey);
        QCOMPARE(f.edit->hasFocus(), !enterKey);
        QCOMPARE(returnPressed.count(), enterKey ? 0 : 1);
        QCOMPARE(f.beeps.count(), 0);
        text = f.edit->text();
    };
    if (dezimal) {
        Testfenster<TDecimalNumberEdit> f;
        pruefe(f);
    } else {
        Testfenster<TNumberEdit> f;
        pruefe(f);
    }
    // Only the decimal edit rewrites on leaving, 5 to 5,00; with EnterKey off the edit keeps focus
    // and the text stays 5.
    QCOMPARE(text, dezimal && enterKey ? QStringLiteral("5,00") : QStringLiteral("5"));
}

void TestNumberEdit::gezeigtBleibtGanz_data()
{
    QTest::addColumn<bool>("dezimal");
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anzahlBeeps");

    // A value read from a file is shown whole, also beyond the mask or the length; the user can
    // shorten or replace it, but not type it longer.
    QTest::newRow("über der Maske, Ziffer angehängt") << true << "1100000,00" << "]5" << "1100000,00" << 1;
    // Home, Right and Backspace remove the leading 1, giving 100000,00, which fits the mask again.
    QTest::newRow("über der Maske, Ziffer entfernt") << true << "1100000,00" << "[>~" << "100000,00" << 0;
    // Leaving keeps a shown text unchanged even when it is too large or, like 2o24, not a number.
    QTest::newRow("über der Maske, verlassen") << true << "1100000,00" << "\t" << "1100000,00" << 0;
    QTest::newRow("keine Zahl, verlassen") << true << "2o24" << "\t" << "2o24" << 0;
    // Nine digits beyond maxLength 7: appending is refused with a beep, while Backspace shortens
    // the text to eight digits.
    QTest::newRow("zu lang, Ziffer angehängt") << false << "123456789" << "]0" << "123456789" << 1;
    QTest::newRow("zu lang, gekürzt") << false << "123456789" << "]~" << "12345678" << 0;
    // Select all and then 4 replaces the whole shown text.
    QTest::newRow("keine Ziffern, ersetzt") << false << "K100" << "*4" << "4" << 0;
}

void TestNumberEdit::gezeigtBleibtGanz()
{
    QFETCH(bool, dezimal);
    QFETCH(QString, gezeigt);
    QFETCH(QString, tasten);
    QString text;
    int beeps = 0;
    auto pruefe = [&](auto &f) {
        f.edit->zeige(gezeigt);
        // Rows that depend on the position set it themselves with ], [ or select all.
        f.edit->setCursorPosition(0);
        tippe(f.edit, tasten);
        text = f.edit->text();
        beeps = int(f.beeps.count());
    };
    if (dezimal) {
        Testfenster<TDecimalNumberEdit> f;
        pruefe(f);
    } else {
        Testfenster<TNumberEdit> f;
        // The limit is set before the text is shown, so the shown text exceeds it.
        f.edit->setMaxLength(7);
        pruefe(f);
    }
    QTEST(text, "text");
    QTEST(beeps, "anzahlBeeps");
}

// QTEST_MAIN creates a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestNumberEdit)
#include "tst_numberedit.moc"
