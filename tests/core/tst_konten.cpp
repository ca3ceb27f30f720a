// SPDX-License-Identifier: GPL-3.0-or-later
// The accounts of a book: the account list of a range of months, the bookings of one account and
// their totals.

#include "support/Kontenbuchungen.h"
#include "support/Testbuch.h"

#include "core/Konten.h"

#include <QtTest>

using namespace Kern;

class TestKonten : public QObject
{
    Q_OBJECT

private slots:
    // The expected amounts below are written with a decimal comma, as the German default locale
    // gives them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void kontoliste_data();
    void kontoliste();
    void buchungen_data();
    void buchungen();
    void summenUeber64Bit();
};

void TestKonten::kontoliste_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QStringList>("konten");
    // Sorted as text, not as numbers: the empty account comes first and "800" follows "4400"
    // because '8' sorts after '4'.
    QTest::newRow("whole year, sorted as text") << 1 << 12 << QStringList{"", "1000", "4400", "800"};
    QTest::newRow("January") << 1 << 1 << QStringList{"4400", "800"};
    // Months 4 to 12 hold no booking of the fixture, so the list is empty.
    QTest::newRow("no bookings") << 4 << 12 << QStringList();
}

void TestKonten::kontoliste()
{
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QStringList, konten);
    // Each row builds its own book from the shared fixture lines.
    QCOMPARE(Kontoliste(Testbuch(KontenBuchungen()), von, bis), konten);
}

void TestKonten::buchungen_data()
{
    QTest::addColumn<QString>("konto");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QStringList>("nummern");
    QTest::addColumn<QString>("einnahmen");
    QTest::addColumn<QString>("ausgaben");
    QTest::addColumn<QString>("saldo");
    // The balance is incomes minus expenses: 5,00 − 50,00 = −45,00.
    QTest::newRow("4400, whole year") << "4400" << 1 << 12 << QStringList{"2", "3", "6"} << "5,00" << "50,00"
                                      << "-45,00";
    // Only booking 3 falls in February, and it is the 5,00 income of the whole-year row.
    QTest::newRow("4400 in February") << "4400" << 2 << 2 << QStringList{"3"} << "5,00" << "0,00" << "5,00";
    QTest::newRow("800, incomes only") << "800" << 1 << 12 << QStringList{"1", "7"} << "102,00" << "0,00"
                                       << "102,00";
    // "440" is a prefix of "4400" but matches no account.
    QTest::newRow("exact match only") << "440" << 1 << 12 << QStringList() << "0,00" << "0,00" << "0,00";
    // The empty account name is an account of its own, with booking 5.
    QTest::newRow("the empty account") << "" << 1 << 12 << QStringList{"5"} << "1,00" << "0,00" << "1,00";
}

void TestKonten::buchungen()
{
    QFETCH(QString, konto);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QStringList, nummern);
    QFETCH(QString, einnahmen);
    QFETCH(QString, ausgaben);
    QFETCH(QString, saldo);
    const QVector<TAusgabezeile> zeilen = KontoBuchungen(Testbuch(KontenBuchungen()), konto, von, bis);
    QStringList gefunden;
    // Numbers are collected in the order KontoBuchungen returns them, so the order is compared
    // too.
    for (const TAusgabezeile &z : zeilen)
        gefunden << z.Nr;
    QCOMPARE(gefunden, nummern);
    // The totals come from the returned lines alone, so they cover only the chosen account and
    // months.
    const TKontosummen summen = Kontosummen(zeilen);
    // This pattern has no thousands separator, matching the expected texts.
    const BetragFormat format(QStringLiteral("0.00"));
    QCOMPARE(format.formatSumme(summen.Einnahmen), einnahmen);
    QCOMPARE(format.formatSumme(summen.Ausgaben), ausgaben);
    QCOMPARE(format.formatSumme(summen.Saldo()), saldo);
}

void TestKonten::summenUeber64Bit()
{
    // Every balance fits, but the account's bookings add up to twice the largest amount.
    const QString gross = QStringLiteral("922.337.203.685.477,58");
    // Two 4400 lines of the largest amount with an 8400 line of it between them; both 4400 lines
    // are expected as incomes, 2 × 922.337.203.685.477,58 = 1.844.674.407.370.955,16.
    const TKassenbuch buch = Testbuch({QStringLiteral("S;%1;4400;01.01.;a").arg(gross),
                                       QStringLiteral("H;%1;8400;02.01.;b").arg(gross),
                                       QStringLiteral("S;%1;4400;03.01.;c").arg(gross)});
    // All three lines must be read, or the sum would stay small and prove nothing.
    QCOMPARE(buch.Buchungen.size(), 3);
    const TKontosummen summen = Kontosummen(KontoBuchungen(buch, QStringLiteral("4400"), 1, 12));
    // The program's amount pattern, with thousands separators as in the expected texts.
    const BetragFormat format(BetragMuster);
    QCOMPARE(format.formatSumme(summen.Einnahmen), QStringLiteral("1.844.674.407.370.955,16"));
    QCOMPARE(format.formatSumme(summen.Saldo()), QStringLiteral("1.844.674.407.370.955,16"));
}

QTEST_MAIN(TestKonten)
#include "tst_konten.moc"
