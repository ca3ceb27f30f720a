// SPDX-License-Identifier: GPL-3.0-or-later
// The text selection window: the key table in its rows, a click on a row standing for that row's
// key, dragging by the background with the position stored at the end, placing it back onto the
// screen, and (on a real X11 display with a window manager) never taking the keyboard.
//
// The last test runs only on the xcb platform, for example:
//   tests/support/xvfb-openbox build/tests/tst_qortextauswahl

#include "support/Tastentabelle.h"

#include "core/Einstellungen.h"
#include "core/Kassenbuch.h"
#include "dialogs/QorTextauswahl.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace Kern;

namespace {

// The main window's stand-in, with the field that has the keyboard, and the selection window
// beside it.
struct Fixture
{
    TEinstellungen einstellungen;
    QWidget haupt;
    QLineEdit *feld = new QLineEdit(&haupt);
    TfrmQorTextauswahl fenster{einstellungen, &haupt};

    explicit Fixture(const QPoint &ort = QPoint(100, 100))
    {
        haupt.setGeometry(40, 40, 300, 200);
        feld->setGeometry(10, 10, 200, 24);
        einstellungen.FensterTextauswahlVonLinks = ort.x();
        einstellungen.FensterTextauswahlVonOben = ort.y();
    }

    bool zeige()
    {
        haupt.show();
        haupt.activateWindow();
        if (!QTest::qWaitForWindowActive(&haupt))
            return false;
        feld->setFocus();
        fenster.Platziere(&haupt);
        fenster.show();
        if (!QTest::qWaitForWindowExposed(&fenster))
            return false;
        // The offscreen platform activates every window it shows; a real display shows this one
        // without activation (the last test).
        haupt.activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &haupt; })
               && QApplication::focusWidget() == feld;
    }

    // Rows as "marker|account|text".
    QStringList zeilen() const
    {
        QStringList z;
        for (int n = 1; n <= TfrmQorTextauswahl::Zeilen; ++n)
            z << fenster.lblEnter[n - 1]->text() + u'|' + fenster.lblKonto[n - 1]->text() + u'|'
                     + fenster.lblText[n - 1]->text();
        return z;
    }

    // Presses on a control, moves the pointer by the given screen steps and releases it, each
    // event at the pointer's place on the screen.
    static void ziehe(QWidget *start, const QPoint &punkt, const QList<QPoint> &schritte,
                      const std::function<void()> &zwischendurch = {})
    {
        const QPoint anfang = start->mapToGlobal(punkt);
        QTest::mousePress(start, Qt::LeftButton, Qt::NoModifier, punkt);
        QPoint zeiger = anfang;
        for (const QPoint &schritt : schritte) {
            zeiger += schritt;
            QTest::mouseMove(start, start->mapFromGlobal(zeiger));
            if (zwischendurch)
                zwischendurch();
        }
        QTest::mouseRelease(start, Qt::LeftButton, Qt::NoModifier, start->mapFromGlobal(zeiger));
    }
};

QImage Bild(QWidget *widget)
{
    return widget->grab().toImage();
}

// Runs xdotool on the test's display; false when it failed.
bool Xdotool(const QStringList &argumente)
{
    return QProcess::execute(QStringLiteral("xdotool"), argumente) == 0;
}

} // namespace

class TestQorTextauswahl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aufbau();
    void tastenbelegung();
    void klick_data();
    void klick();
    void ziehen();
    void ziehenNurVomHintergrund_data();
    void ziehenNurVomHintergrund();
    void schliessen();
    void platzieren_data();
    void platzieren();
    void tastaturBleibtBeimHauptfenster();
};

void TestQorTextauswahl::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestQorTextauswahl::aufbau()
{
    Fixture f;
    QVERIFY(f.zeige());
    QCOMPARE(f.fenster.size(), QSize(448, 489));
    QCOMPARE(f.fenster.shpTextauswahl->geometry(), f.fenster.rect());
    QVERIFY(f.fenster.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(f.fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Row n at y 50 + 18 (n - 1); the labels found by name, with the key names.
    for (int n : {1, 12, 13, 24}) {
        for (const QString &name : {QStringLiteral("lblF%1"), QStringLiteral("lblEnter%1"),
                                    QStringLiteral("lblKonto%1"), QStringLiteral("lblText%1")}) {
            const auto *label = f.fenster.findChild<QLabel *>(name.arg(n));
            QVERIFY2(label, qPrintable(name.arg(n)));
            QCOMPARE(label->y(), 50 + 18 * (n - 1));
        }
    }
    QVERIFY(!f.fenster.sbSchliessen->icon().isNull());
    QCOMPARE(f.fenster.findChild<QLabel *>(QStringLiteral("lblF12"))->text(), QStringLiteral("F12"));
    QCOMPARE(f.fenster.findChild<QLabel *>(QStringLiteral("lblF13"))->text(), QStringLiteral("Strg+F1"));
    // Stripes behind rows 2, 4, ... 24.
    QCOMPARE(f.fenster.findChild<QFrame *>(QStringLiteral("Shape1"))->y(), 68);
    QCOMPARE(f.fenster.findChild<QFrame *>(QStringLiteral("Shape12"))->y(), 50 + 18 * 23);
    // Wherever a background colour is set, the text colour is set with it.
    for (QWidget *w : f.fenster.findChildren<QWidget *>()) {
        if (w->autoFillBackground())
            QVERIFY2(w->palette().color(QPalette::WindowText) == Qt::black || w == f.fenster.shpTextauswahl,
                     qPrintable(w->objectName()));
    }
    QCOMPARE(f.fenster.lblText[0]->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(f.fenster.shpTextauswahl->palette().color(QPalette::Window), QColor(210, 232, 211));
    QCOMPARE(f.fenster.Shape13->palette().color(QPalette::Window), QColor(238, 218, 181));
    QCOMPARE(f.fenster.Shape[0]->palette().color(QPalette::Window), QColor(255, 255, 217));
}

void TestQorTextauswahl::tastenbelegung()
{
    Fixture f;
    QVERIFY(f.zeige());
    const QString lang = QStringLiteral("Zeitschriften, Bücher und Fachliteratur");
    f.fenster.ZeigeTastenbelegung(Tastentabelle({QStringLiteral("1=4910|Porto|x"), QStringLiteral("2=4930|Büro & Co|"),
                                           QStringLiteral("3=|<b>fett</b>|x"), QStringLiteral("13=1800||"),
                                           QStringLiteral("24=12345678|") + lang + QStringLiteral("|x")}));

    QStringList erwartet(24, QStringLiteral("||"));
    erwartet[0] = QStringLiteral("«|4910|Porto");
    erwartet[1] = QStringLiteral("|4930|Büro & Co");
    erwartet[2] = QStringLiteral("«||<b>fett</b>");
    erwartet[12] = QStringLiteral("|1800|");
    erwartet[23] = QStringLiteral("«|12345678|") + lang;
    QCOMPARE(f.zeilen(), erwartet);
    // "&" is drawn, not taken as a shortcut mark; markup is shown as text; a long text is cut at
    // the column's edge, the label keeps its size.
    QLabel *probe = f.fenster.lblText[1];
    probe->setText(QStringLiteral("&"));
    const QImage und = Bild(probe);
    probe->clear();
    QVERIFY(und != Bild(probe));
    QCOMPARE(f.fenster.lblText[2]->textFormat(), Qt::PlainText);
    QCOMPARE(f.fenster.lblText[23]->size(), QSize(295, 18));
    QCOMPARE(f.fenster.size(), QSize(448, 489));

    f.fenster.ZeigeTastenbelegung(TFunktionstasten());
    QCOMPARE(f.zeilen(), QStringList(24, QStringLiteral("||")));
}

void TestQorTextauswahl::klick_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("taste"); // 0: no key
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("lblText12") << "lblText12" << int(Qt::Key_F12) << Qt::KeyboardModifiers();
    QTest::newRow("lblF13") << "lblF13" << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("lblKonto3") << "lblKonto3" << int(Qt::Key_F3) << Qt::KeyboardModifiers();
    QTest::newRow("lblF7") << "lblF7" << int(Qt::Key_F7) << Qt::KeyboardModifiers();
    QTest::newRow("lblKonto10") << "lblKonto10" << int(Qt::Key_F10) << Qt::KeyboardModifiers();
    QTest::newRow("lblText24") << "lblText24" << int(Qt::Key_F12) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Markierung") << "lblEnter5" << 0 << Qt::KeyboardModifiers();
    QTest::newRow("Kopfband") << "lblFTKonto" << 0 << Qt::KeyboardModifiers();
}

void TestQorTextauswahl::klick()
{
    QFETCH(QString, label);
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Fixture f;
    QVERIFY(f.zeige());
    QSignalSpy tasten(&f.fenster, &TfrmQorTextauswahl::TasteGewaehlt);
    auto *ziel = f.fenster.findChild<QLabel *>(label);
    QVERIFY(ziel);

    QTest::mouseClick(ziel, Qt::LeftButton);

    if (taste == 0) {
        QCOMPARE(tasten.size(), 0);
    } else {
        QCOMPARE(tasten.size(), 1);
        QCOMPARE(tasten.first().at(0).toInt(), taste);
        QCOMPARE(tasten.first().at(1).value<Qt::KeyboardModifiers>(), modifiers);
    }
    // A click is no drag.
    QCOMPARE(f.fenster.pos(), QPoint(100, 100));
    QCOMPARE(QApplication::focusWidget(), f.feld);
}

void TestQorTextauswahl::ziehen()
{
    Fixture f;
    QVERIFY(f.zeige());
    QList<QPoint> unterwegs;
    QList<QPoint> gespeichert;
    // From the free strip at the top, in three steps.
    Fixture::ziehe(f.fenster.shpTextauswahl, QPoint(200, 10), {{10, 5}, {60, 40}, {-20, 5}}, [&] {
        unterwegs << f.fenster.pos();
        gespeichert << QPoint(f.einstellungen.FensterTextauswahlVonLinks, f.einstellungen.FensterTextauswahlVonOben);
    });

    QCOMPARE(unterwegs, (QList<QPoint>{{110, 105}, {170, 145}, {150, 150}}));
    // Stored only when the drag ends.
    QCOMPARE(gespeichert, QList<QPoint>(3, QPoint(100, 100)));
    QCOMPARE(f.fenster.pos(), QPoint(150, 150));
    QCOMPARE(f.einstellungen.FensterTextauswahlVonLinks, 150);
    QCOMPARE(f.einstellungen.FensterTextauswahlVonOben, 150);

    // The pointer moving afterwards moves nothing.
    QTest::mouseMove(f.fenster.shpTextauswahl, QPoint(50, 5));
    QCOMPARE(f.fenster.pos(), QPoint(150, 150));
}

void TestQorTextauswahl::ziehenNurVomHintergrund_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"lblText5", "lblF5", "lblKonto5", "lblEnter5", "lblFTText", "Shape13", "Shape2",
                             "Bevel2", "sbSchliessen"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestQorTextauswahl::ziehenNurVomHintergrund()
{
    QFETCH(QString, control);
    Fixture f;
    QVERIFY(f.zeige());
    auto *start = f.fenster.findChild<QWidget *>(control);
    QVERIFY(start);

    Fixture::ziehe(start, start->rect().center(), {{30, 20}, {30, 20}});

    QCOMPARE(f.fenster.pos(), QPoint(100, 100));
    QCOMPARE(f.einstellungen.FensterTextauswahlVonLinks, 100);
    QCOMPARE(f.einstellungen.FensterTextauswahlVonOben, 100);
}

void TestQorTextauswahl::schliessen()
{
    Fixture f;
    QVERIFY(f.zeige());
    QPointer<TfrmQorTextauswahl> fenster(&f.fenster);
    QTest::mouseClick(f.fenster.sbSchliessen, Qt::LeftButton);
    QVERIFY(f.fenster.isHidden());
    QVERIFY(fenster);
    QCOMPARE(QApplication::focusWidget(), f.feld);
    // Shown again, it is the same window.
    f.fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
}

void TestQorTextauswahl::platzieren_data()
{
    // Places relative to the screen's free area (l, t, r, b = its edges past the last pixel).
    QTest::addColumn<QPoint>("gespeichert");
    QTest::addColumn<QPoint>("erwartet");
    const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
    const int l = s.left(), t = s.top(), r = s.right() + 1, b = s.bottom() + 1;
    const int w = 448, h = 489;

    QTest::newRow("auf dem Bildschirm") << QPoint(l + 60, t + 40) << QPoint(l + 60, t + 40);
    // The default place (never dragged): beside the main window of the fixture (40, 40, 300 x 200).
    QTest::newRow("nie verschoben") << QPoint(40, 40) << QPoint(40 + 300 + 8, 40);
    QTest::newRow("halb links hinaus") << QPoint(l - 300, t + 40) << QPoint(l - 300, t + 40);
    QTest::newRow("unten nur der Griff") << QPoint(l + 40, b - 20) << QPoint(l + 40, b - 20);
    QTest::newRow("rechter Nachbarbildschirm") << QPoint(r + 200, t + 40) << QPoint(r - w, t + 40);
    QTest::newRow("linker Nachbarbildschirm") << QPoint(l - 1900, t + 100) << QPoint(l, t + 100);
    QTest::newRow("größerer Bildschirm") << QPoint(r + 500, b + 300) << QPoint(r - w, b - h);
    QTest::newRow("Griff über dem Rand") << QPoint(l + 40, t - 100) << QPoint(l + 40, t);
    QTest::newRow("Griff knapp am Rand") << QPoint(r - 20, t + 40) << QPoint(r - w, t + 40);
}

void TestQorTextauswahl::platzieren()
{
    QFETCH(QPoint, gespeichert);
    QFETCH(QPoint, erwartet);
    Fixture f(gespeichert);
    f.fenster.Platziere(&f.haupt);
    // Where the program puts it; a window manager may still keep a window from the screen edges.
    QCOMPARE(f.fenster.pos(), erwartet);
    // The saved place is the user's: a monitor unplugged now may be back next time.
    QCOMPARE(f.einstellungen.FensterTextauswahlVonLinks, gespeichert.x());
    QCOMPARE(f.einstellungen.FensterTextauswahlVonOben, gespeichert.y());
}

void TestQorTextauswahl::tastaturBleibtBeimHauptfenster()
{
    // On a real X11 display with a window manager: showing the window, clicking a row and dragging
    // it leave the keyboard in the main window's field. Keys and the pointer come from xdotool.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform with a window manager");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");

    Fixture f(QPoint(400, 100));
    f.fenster.ZeigeTastenbelegung(Tastentabelle({QStringLiteral("3=4910|Porto|x")}));
    f.haupt.show();
    f.haupt.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.haupt));
    f.feld->setFocus();
    f.fenster.Platziere(&f.haupt);
    f.fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
    QTRY_COMPARE(f.fenster.pos(), QPoint(400, 100));
    QTest::qWait(200);

    QVERIFY(Xdotool({QStringLiteral("type"), QStringLiteral("abc")}));
    QTRY_COMPARE(f.feld->text(), QStringLiteral("abc"));
    QVERIFY(f.haupt.isActiveWindow());
    QVERIFY(!f.fenster.isActiveWindow());

    // A click on a row.
    QSignalSpy tasten(&f.fenster, &TfrmQorTextauswahl::TasteGewaehlt);
    const QPoint zeile = f.fenster.lblText[2]->mapToGlobal(QPoint(20, 9));
    QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(zeile.x()), QString::number(zeile.y()),
                     QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(tasten.size(), 1);
    QCOMPARE(tasten.first().at(0).toInt(), int(Qt::Key_F3));
    QVERIFY(Xdotool({QStringLiteral("type"), QStringLiteral("d")}));
    QTRY_COMPARE(f.feld->text(), QStringLiteral("abcd"));

    // A drag by the free strip at the top.
    const QPoint griff = f.fenster.mapToGlobal(QPoint(200, 10));
    QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(griff.x()), QString::number(griff.y()),
                     QStringLiteral("mousedown"), QStringLiteral("1")}));
    QTest::qWait(100);
    for (int i = 1; i <= 5; ++i) {
        QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(griff.x() + 12 * i),
                         QString::number(griff.y() + 8 * i)}));
        QTest::qWait(50);
    }
    QTRY_COMPARE(f.fenster.pos(), QPoint(460, 140));
    QCOMPARE(f.einstellungen.FensterTextauswahlVonLinks, 400);
    QVERIFY(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTRY_COMPARE(f.einstellungen.FensterTextauswahlVonLinks, 460);
    QCOMPARE(f.einstellungen.FensterTextauswahlVonOben, 140);
    QVERIFY(Xdotool({QStringLiteral("type"), QStringLiteral("e")}));
    QTRY_COMPARE(f.feld->text(), QStringLiteral("abcde"));
    QVERIFY(f.haupt.isActiveWindow());

    // The close button hides it, and the field keeps the keyboard.
    const QPoint zu = f.fenster.sbSchliessen->mapToGlobal(QPoint(8, 8));
    QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(zu.x()), QString::number(zu.y()),
                     QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY(f.fenster.isHidden());
    QVERIFY(Xdotool({QStringLiteral("type"), QStringLiteral("f")}));
    QTRY_COMPARE(f.feld->text(), QStringLiteral("abcdef"));
}

QTEST_MAIN(TestQorTextauswahl)
#include "tst_qortextauswahl.moc"
