// SPDX-License-Identifier: GPL-3.0-or-later
// Help from the main window and its dialogs: which topic each menu command, help button and F1
// asks for (F1 in the account field applies key 1 instead), and the program information window
// from the menu "Hilfe".

#include "Testfenster.h"

#include "dialogs/QorInfo.h"
#include "mainwindow/Version.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

enum Geste { Ausloesen, Klick, F1 };

const QString Inhalt = QStringLiteral("Hilfe/QorvikHilfe.html");
const QString Einstellungen = QStringLiteral("Hilfe/QorvikHilfe.html#DateiEinstellungen");

} // namespace

class TestHilfeaufrufe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testumgebung(); }

    void hilfe_data()
    {
        QTest::addColumn<QString>("ziel"); // objectName of the action or control
        QTest::addColumn<int>("geste");
        QTest::addColumn<QStringList>("themen");
        QTest::addColumn<bool>("belegung"); // key 1 applied to account and text
        QTest::newRow("Menü Hilfe...") << "A_HilfeInhalt" << int(Ausloesen) << QStringList{Inhalt} << false;
        QTest::newRow("F1 im Namen") << "edName" << int(F1) << QStringList{Inhalt} << false;
        QTest::newRow("F1 im Anfangsbestand") << "nedAnfangsbestand" << int(F1) << QStringList{Inhalt} << false;
        QTest::newRow("F1 im Journal") << "lvListe" << int(F1) << QStringList{Inhalt} << false;
        QTest::newRow("F1 im Datum") << "ediDatum" << int(F1) << QStringList{Inhalt} << false;
        QTest::newRow("F1 in der Einnahme") << "nedEin" << int(F1) << QStringList{Inhalt} << false;
        QTest::newRow("F1 im Text") << "ediText" << int(F1) << QStringList{Inhalt} << false;
        QTest::newRow("F1 im Konto") << "numKonto" << int(F1) << QStringList() << true;
        QTest::newRow("Hilfeknopf der Einstellungen")
            << "sbHilfeEinstellungen" << int(Klick) << QStringList{Einstellungen} << false;
        QTest::newRow("F1 in den Einstellungen") << "cbMitKomma" << int(F1) << QStringList{Einstellungen} << false;
    }

    void hilfe()
    {
        QFETCH(QString, ziel);
        QFETCH(int, geste);
        QFETCH(QStringList, themen);
        QFETCH(bool, belegung);
        Testfenster w;
        w.setzeTaste(1, {QStringLiteral("Porto"), QStringLiteral("4910"), false});

        if (geste == Ausloesen) {
            w->findChild<QAction *>(ziel)->trigger();
        } else {
            QWidget *teil = w->findChild<QWidget *>(ziel);
            QVERIFY(teil);
            // A control of a dialog: the dialog shown and active, as the user has it.
            QWidget *fenster = teil->window();
            if (fenster != w.fenster.get()) {
                fenster->show();
                QApplication::setActiveWindow(fenster);
                QVERIFY(QTest::qWaitForWindowActive(fenster));
            }
            if (geste == Klick) {
                QTest::mouseClick(qobject_cast<QAbstractButton *>(teil), Qt::LeftButton);
            } else {
                teil->setFocus(Qt::TabFocusReason);
                QCOMPARE(Testfenster::fokus(), teil);
                QTest::keyClick(teil, Qt::Key_F1);
            }
        }

        QCOMPARE(w.hilfe.Themen, themen);
        QCOMPARE(w.ediText()->text(), belegung ? QStringLiteral("Porto") : QString());
        QCOMPARE(w.numKonto()->text(), belegung ? QStringLiteral("4910") : QString());
        QVERIFY(w.meldungen.Meldungen.isEmpty());
    }

    // "Programminfo..." shows the information window modally, with the program's four-part
    // version; Ok closes it.
    void programminfo()
    {
        Testfenster w;
        auto *info = w->findChild<TfrmInfo *>(QStringLiteral("frmInfo"));
        QVERIFY(info);
        QVERIFY(!info->isVisible());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(VersionsText(4)).hasMatch());

        bool gezeigt = false;
        bool modal = false;
        QString erste;
        QTimer::singleShot(0, info, [&] {
            gezeigt = info->isVisible();
            modal = QApplication::activeModalWidget() == info;
            erste = info->lblCopyright->text().section(u'\n', 0, 0);
            QTest::mouseClick(info->btnOk, Qt::LeftButton);
            if (info->isVisible())
                info->reject(); // Ok did not close it: the test must not hang
        });
        w.aktion("A_HilfeInfo")->trigger();

        QVERIFY(gezeigt);
        QVERIFY(modal);
        QCOMPARE(erste, QStringLiteral("Version ") + VersionsText(4) + QStringLiteral(" – ")
                            + VersionsInfo(QStringLiteral("LegalCopyright")));
        QVERIFY(!info->isVisible());
        QCOMPARE(info->result(), int(QDialog::Accepted));
        QVERIFY(w.hilfe.Themen.isEmpty());
    }
};

QTEST_MAIN(TestHilfeaufrufe)
#include "tst_hilfeaufrufe.moc"
