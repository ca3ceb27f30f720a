// SPDX-License-Identifier: GPL-3.0-or-later
// The windows follow the settings themselves: Ok in the settings dialog changes the entry row's
// amount masks and redraws the journal's row colours, with no main window to pass it on.

#include "support/Testdienste.h"

#include "controls/DecimalNumberEdit.h"
#include "core/Einstellungen.h"
#include "core/KassenbuchDokument.h"
#include "dialogs/QorEinstell.h"
#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/JournalModel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

using namespace Kern;

class TestEinstellungsfolge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folgen_data();
    void folgen();
};

void TestEinstellungsfolge::initTestCase()
{
    // German as the default locale, so amounts are written and read in German form, with a comma
    // before the cents, as in "10,00" and the mask "999999,99".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Test mode points the standard paths at locations kept apart from the user's own, so nothing
    // this test saves lands among real data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestEinstellungsfolge::folgen_data()
{
    // Each row names which check boxes the test unticks before Ok; true leaves a box as it stands.
    // The checks before the dialog show both options start switched on.
    QTest::addColumn<bool>("mitKomma");     // "Eingabe mit Dezimaltrenner." after Ok
    QTest::addColumn<bool>("zeilenFarbig"); // "Zeilen farbig absetzen." after Ok

    QTest::newRow("unchanged") << true << true;
    QTest::newRow("amounts without separator") << false << true;
    QTest::newRow("rows without colour") << true << false;
    QTest::newRow("both") << false << false;
}

void TestEinstellungsfolge::folgen()
{
    QFETCH(bool, mitKomma);
    QFETCH(bool, zeilenFarbig);

    TEinstellungen einstellungen;
    KassenbuchDokument dokument;
    // Two bookings give the journal a row 1, whose background colour is the one checked before and
    // after Ok.
    for (int i = 0; i < 2; ++i) {
        TEingabe b{QStringLiteral("02.01"), StrToBetrag(QStringLiteral("10,00")), {}, QStringLiteral("8400"),
                   QStringLiteral("Verkauf")};
        QCOMPARE(dokument.Buche(i, false, b, TVormonat::Zulassen).Fehler, TBuchungsfehler::Keiner);
    }
    // The model, the view and the entry row share the same document and the same settings object;
    // the dialog edits that object later, and nothing else carries the change to the windows.
    JournalModel journal(dokument, einstellungen);
    TJournalAnsicht ansicht(&journal);
    TEingabezeile eingabe(dokument, ansicht, einstellungen);
    auto *nedEin = eingabe.findChild<TDecimalNumberEdit *>(QStringLiteral("nedEin"));
    auto *nedAus = eingabe.findChild<TDecimalNumberEdit *>(QStringLiteral("nedAus"));
    QVERIFY(nedEin && nedAus);
    // With the separator the mask has six whole digits and two decimals.
    QCOMPARE(nedEin->Matrix(), QStringLiteral("999999,99"));
    QVERIFY(journal.index(1, 0).data(Qt::BackgroundRole).isValid());

    AufzeichnenderMeldungsdienst meldungen;
    SkriptDateidialogdienst dateidialoge;
    AufzeichnenderHilfedienst hilfe;
    TfrmQorEinstell dialog(einstellungen, dokument, meldungen, dateidialoge, hilfe);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.PageControl->setCurrentWidget(dialog.tsProgrammeinstellungen);
    // A null entry stands for a box left unchanged. Space on the focused box toggles it, as a
    // keyboard user would.
    for (QCheckBox *cb : {mitKomma ? nullptr : dialog.cbMitKomma, zeilenFarbig ? nullptr : dialog.cbZeilenFarbig}) {
        if (cb) {
            cb->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cb, Qt::Key_Space);
        }
    }
    // The spy starts after the boxes are toggled, so it counts only what Ok sets off.
    QSignalSpy gezeichnet(&journal, &QAbstractItemModel::dataChanged);
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    QVERIFY(meldungen.Meldungen.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Without a separator the mask keeps the same width but holds eight digits and no comma.
    const QString maske = mitKomma ? QStringLiteral("999999,99") : QStringLiteral("99999999");
    QCOMPARE(nedEin->Matrix(), maske);
    QCOMPARE(nedAus->Matrix(), maske);
    // The view redraws what its model announces: every row's colour, once, and only on a change.
    QCOMPARE(gezeichnet.size(), zeilenFarbig ? 0 : 1);
    if (!zeilenFarbig) {
        // The signal's arguments are the top-left index, the bottom-right index and the roles.
        // Together they must cover the whole table, from (0, 0) to the last row and column.
        const QList<QVariant> &signal = gezeichnet.first();
        QCOMPARE(signal.at(0).toModelIndex(), journal.index(0, 0));
        QCOMPARE(signal.at(1).toModelIndex(), journal.index(journal.rowCount() - 1, journal.columnCount() - 1));
        QVERIFY(signal.at(2).value<QList<int>>().contains(Qt::BackgroundRole));
    }
    QCOMPARE(journal.index(1, 0).data(Qt::BackgroundRole).isValid(), zeilenFarbig);
}

QTEST_MAIN(TestEinstellungsfolge)
#include "tst_einstellungsfolge.moc"
