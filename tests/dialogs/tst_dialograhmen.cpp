// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog frame: a dialog is filled and stands in the middle of its screen each time the
// program shows it, also when the user had moved it away before closing it.

#include "dialogs/Dialograhmen.h"

#include <QDialog>
#include <QScreen>
#include <QtTest>

class TestDialograhmen : public QObject
{
    Q_OBJECT

private slots:
    void zentriert_data();
    void zentriert();
};

void TestDialograhmen::zentriert_data()
{
    QTest::addColumn<QSize>("gefuellt"); // the size the filling gives the dialog; empty: it keeps its own

    QTest::newRow("eigene Größe") << QSize();
    // As the export dialog grows by the batch's settings: the middle is that of the filled size.
    QTest::newRow("Größe aus dem Füllen") << QSize(500, 400);
}

void TestDialograhmen::zentriert()
{
    QFETCH(QSize, gefuellt);
    QDialog dialog;
    dialog.resize(300, 200);
    int fuellungen = 0;
    ZentriereBeimZeigen(dialog, [&] {
        ++fuellungen;
        if (gefuellt.isValid())
            dialog.resize(gefuellt);
    });
    const QPoint mitte = dialog.screen()->availableGeometry().center();
    for (int mal = 1; mal <= 2; ++mal) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(fuellungen, mal);
        QCOMPARE(dialog.pos(), mitte - dialog.rect().center());
        dialog.move(20, 30);
        dialog.hide();
    }
}

QTEST_MAIN(TestDialograhmen)
#include "tst_dialograhmen.moc"
