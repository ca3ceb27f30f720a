// SPDX-License-Identifier: GPL-3.0-or-later
// Window places under a real window manager: five starts in a row, each window closed with Alt+F4
// through the window manager as a user does, leave the main window, the account info window and
// the text selection window at the same place to the pixel.
//
// Runs on the xcb platform with openbox, keys and pointer from xdotool:
//   tests/support/xvfb-openbox build/tests/tst_fensterlage

#include "dialogs/QorTextauswahl.h"
#include "mainwindow/QorMain.h"
#include "output/QorKonteninfo.h"
#include "support/Testdienste.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

bool Xdotool(const QStringList &argumente)
{
    return QProcess::execute(QStringLiteral("xdotool"), argumente) == 0;
}

// Activates the window through the window manager and closes it with Alt+F4.
bool SchliesseMitAltF4(QWidget *fenster)
{
    const QString id = QString::number(fenster->winId());
    return Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id})
           && QTest::qWaitForWindowActive(fenster)
           && Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")});
}

// A window the window manager has framed: its frame is known and it lies on the screen.
bool Gerahmt(const QWidget *fenster)
{
    return fenster->isVisible() && fenster->frameGeometry().top() < fenster->geometry().top();
}

} // namespace

class TestFensterlage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fuenfStarts();
};

void TestFensterlage::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform with a window manager (tests/support/xvfb-openbox)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QFile::remove(QSettings(QStringLiteral("Velt"), QStringLiteral("Qorvik")).fileName());
}

void TestFensterlage::fuenfStarts()
{
    // The inside of each window at the first start; every later start must show it there again.
    QRect haupt, konteninfo, textauswahl;
    for (int start = 1; start <= 5; ++start) {
        AufzeichnenderMeldungsdienst meldungen;
        SkriptDateidialogdienst dateidialoge;
        AufzeichnenderHilfedienst hilfe;
        auto w = std::make_unique<TfrmQorMain>(&meldungen, &dateidialoge, &hilfe);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY(Gerahmt(w.get()));
        auto *info = w->findChild<TfrmQorKonteninfo *>();
        auto *auswahl = w->findChild<TfrmQorTextauswahl *>();
        QVERIFY(info && auswahl);
        info->show();
        QVERIFY(QTest::qWaitForWindowExposed(info));
        QTRY_VERIFY(Gerahmt(info));
        auswahl->show();
        QVERIFY(QTest::qWaitForWindowExposed(auswahl));

        if (start == 1) {
            // First start: the main window's frame at the default place, the other two beside it.
            QTRY_COMPARE(w->frameGeometry().topLeft(), QPoint(40, 40));
            QVERIFY(info->frameGeometry().left() > w->frameGeometry().left());
            // The selection window dragged elsewhere by its free strip at the top.
            const QPoint griff = auswahl->mapToGlobal(QPoint(200, 10));
            QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(griff.x()), QString::number(griff.y()),
                             QStringLiteral("mousedown"), QStringLiteral("1")}));
            for (int i = 1; i <= 5; ++i) {
                QTest::qWait(50);
                QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(griff.x() - 40 * i),
                                 QString::number(griff.y() + 60 * i)}));
            }
            QVERIFY(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
            QTRY_COMPARE(w->Einstellungen().FensterTextauswahlVonOben, auswahl->y());
            QTest::qWait(200);
            haupt = w->geometry();
            konteninfo = info->geometry();
            textauswahl = auswahl->geometry();
        } else {
            QTRY_COMPARE(w->geometry(), haupt);
            QTRY_COMPARE(info->geometry(), konteninfo);
            QTRY_COMPARE(auswahl->geometry(), textauswahl);
        }

        QVERIFY(SchliesseMitAltF4(info));
        QTRY_VERIFY(!info->isVisible());
        QVERIFY(SchliesseMitAltF4(w.get()));
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(meldungen.Meldungen.isEmpty());
    }
    QSettings store(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
    QCOMPARE(store.value(QStringLiteral("Position/FensterMainVonLinks")).toInt(), 40);
    QCOMPARE(store.value(QStringLiteral("Position/FensterMainVonOben")).toInt(), 40);
}

QTEST_MAIN(TestFensterlage)
#include "tst_fensterlage.moc"
