// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's way to the change protocol: "Änderungsprotokoll..." shows the open book's
// protocol, narrowed to the booking selected in the journal.

#include "Testfenster.h"

#include "support/Protokollbuch.h"

#include "output/QorProtokoll.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QtTest>

class TestProtokollaufruf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testumgebung(); }
    void aufruf_data();
    void aufruf();
};

void TestProtokollaufruf::aufruf_data()
{
    QTest::addColumn<int>("hoch");  // Up presses from the entry row
    QTest::addColumn<QStringList>("eintraege");
    QTest::newRow("entry row: every entry") << 0 << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("booking 2: its change and deletion") << 2 << QStringList{"3", "4"};
}

void TestProtokollaufruf::aufruf()
{
    QFETCH(int, hoch);
    QFETCH(QStringList, eintraege);
    const Protokollbuch buch;
    Testfenster w({buch.buch});
    QCOMPARE(w.buch().Buchungen.size(), 3);
    for (int i = 0; i < hoch; ++i)
        w.taste(Qt::Key_Up);
    QCOMPARE(w.zeile(), 3 - hoch);

    QAction *aktion = w.aktion("A_BuchProtokoll");
    // The caption as it reads, without its accelerator mark.
    QCOMPARE(aktion->text().remove(u'&'), u"Änderungsprotokoll..."_qs);
    QVERIFY(w.teil<QMenu>("menBuch")->actions().contains(aktion));
    aktion->trigger();
    auto *fenster = w.teil<TfrmQorProtokoll>("frmQorProtokoll");
    QVERIFY(fenster->isVisible());
    QCOMPARE(fenster->findChild<QCheckBox *>(QStringLiteral("cbNurBuchung"))->isChecked(), hoch > 0);
    QStringList nummern;
    for (const TProtokollzeile &z : fenster->Zeilen())
        nummern << z.Nr;
    QCOMPARE(nummern, eintraege);
}

QTEST_MAIN(TestProtokollaufruf)
#include "tst_protokollaufruf.moc"
