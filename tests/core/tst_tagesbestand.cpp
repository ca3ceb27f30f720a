// SPDX-License-Identifier: GPL-3.0-or-later
// Which balances the printout shows, with and without "Bestand nur am Tagesende drucken.".

#include "core/Tagesbestand.h"

#include <QtTest>

using namespace Kern;

class TestTagesbestand : public QObject
{
    Q_OBJECT

private slots:
    void bestandGedruckt_data();
    void bestandGedruckt();
};

void TestTagesbestand::bestandGedruckt_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("naechsterTag"); // of the next booking in the month; 0 after the month's last
    QTest::addColumn<bool>("nurTagesende");
    QTest::addColumn<bool>("gedruckt");
    QTest::newRow("every balance without the option") << 5 << 5 << false << true;
    QTest::newRow("the month's last without the option") << 5 << 0 << false << true;
    QTest::newRow("another booking on the same day follows") << 5 << 5 << true << false;
    QTest::newRow("the next booking on a later day") << 5 << 7 << true << true;
    QTest::newRow("the month's last booking") << 28 << 0 << true << true;
}

void TestTagesbestand::bestandGedruckt()
{
    QFETCH(int, tag);
    QFETCH(int, naechsterTag);
    QFETCH(bool, nurTagesende);
    QFETCH(bool, gedruckt);
    TAusgabezeile b;
    b.Tag = tag;
    TAusgabezeile naechste;
    naechste.Tag = naechsterTag;
    QCOMPARE(BestandGedruckt(b, naechsterTag > 0 ? &naechste : nullptr, nurTagesende), gedruckt);
}

QTEST_MAIN(TestTagesbestand)
#include "tst_tagesbestand.moc"
