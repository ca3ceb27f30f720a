// SPDX-License-Identifier: GPL-3.0-or-later
// The cash count: the counted sum, the balance at the end of a day, and the difference and
// takings the entry row is filled with.

#include "core/Kassensturz.h"
#include "support/Testbuch.h"

#include <QtTest>

using namespace Kern;

namespace {

// Tests for the cash count, using a book with an opening balance of 100,00 and three March
// bookings. They check how the pieces entered per denomination and an "other" amount add up, and
// the balance at the end of a given day. They also cover the date offered for a count and from
// which date a count may be booked. Kassensturz combines the counted sum with that day's book
// balance into a difference. Differenzbuchung and Tageseinnahmen turn that difference into an
// entry row, either a difference booking or the day's takings under a function key.
constexpr Betrag Euro = Betrag::Cent(100);

// Opening balance 100,00; two bookings on 05.03., one on 10.03.
TKassenbuch Maerzbuch()
{
    // Balances: 100 + 50 − 20 = 130,00 at the end of 05.03., then 137,50 after the 7,50 of 10.03.
    return Testbuch({"S;50,00;8400;05.03.;Verkauf", "H;20,00;4930;05.03.;Porto", "S;7,50;8400;10.03.;Verkauf"},
                    QStringLiteral("100,00"));
}

// Puts the whole sum into the other amount, so the counted total equals summe without choosing
// denominations.
TZaehlung ZaehlungVon(Betrag summe)
{
    TZaehlung z;
    z.Sonstiges = summe;
    return z;
}

} // namespace

class TestKassensturz : public QObject
{
    Q_OBJECT

private slots:
    void gezaehlterBestand()
    {
        // One of every denomination: 888,88 €; with 12,34 typed as other amount.
        TZaehlung z;
        // One piece of each denomination adds up to 888,88.
        z.Stueck.fill(1);
        QCOMPARE(GezaehlterBestand(z), 88888 * Betrag::Cent(1));
        z.Sonstiges = 1234 * Betrag::Cent(1);
        QCOMPARE(GezaehlterBestand(z), (88888 + 1234) * Betrag::Cent(1));
        // The most of every row still adds up exactly.
        z.Stueck.fill(HoechsteStueckzahl);
        z.Sonstiges = Betrag();
        QCOMPARE(GezaehlterBestand(z), Betrag::Cent(HoechsteStueckzahl) * 88888);
        // Row 0 is the 500 € note and the last row the 1 ct coin.
        QCOMPARE(Zeilensumme(z, 0), HoechsteStueckzahl * 500 * Euro);
        QCOMPARE(Zeilensumme(z, AnzahlStueckelungen - 1), Betrag::Cent(HoechsteStueckzahl));
    }

    void stueckelungen()
    {
        QCOMPARE(StueckelungName(0), QStringLiteral("500 €"));
        QCOMPARE(StueckelungName(6), QStringLiteral("5 €"));
        QCOMPARE(StueckelungName(8), QStringLiteral("1 €"));
        QCOMPARE(StueckelungName(9), QStringLiteral("50 ct"));
        QCOMPARE(StueckelungName(14), QStringLiteral("1 ct"));
    }

    void bestandAmTagesende_data()
    {
        QTest::addColumn<QStringList>("buchungen");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<Betrag>("bestand");
        const QStringList maerz{"S;50,00;8400;05.03.;Verkauf", "H;20,00;4930;05.03.;Porto",
                                "S;7,50;8400;10.03.;Verkauf"};
        // With no bookings, the balance on any day is the opening balance.
        QTest::newRow("leeres Buch") << QStringList() << "24.12" << 100 * Euro;
        QTest::newRow("vor der ersten Buchung") << maerz << "04.03" << 100 * Euro;
        // Both bookings of 05.03 count towards that day's end: 100 + 50 − 20 = 130.
        QTest::newRow("mehrere am Tag") << maerz << "05.03" << 130 * Euro;
        // A day without bookings keeps the balance of the last booked day.
        QTest::newRow("zwischen zwei Tagen") << maerz << "09.03" << 130 * Euro;
        QTest::newRow("letzter Tag") << maerz << "10.03" << Betrag::Cent(13750);
        QTest::newRow("nach dem letzten Tag") << maerz << "31.12" << Betrag::Cent(13750);
        // A booking on the first day of the year counts on that day.
        QTest::newRow("erster Januar") << QStringList{"S;1,00;8400;01.01.;a"} << "01.01" << 101 * Euro;
    }
    void bestandAmTagesende()
    {
        QFETCH(QStringList, buchungen);
        QFETCH(QString, datum);
        QFETCH(Betrag, bestand);
        const TKassenbuch buch = Testbuch(buchungen, QStringLiteral("100,00"));
        QCOMPARE(BestandAmTagesende(buch, DatumToKey(datum)), bestand);
    }

    void vorgeschlagenesDatum_data()
    {
        QTest::addColumn<QStringList>("buchungen");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("datum");
        const QStringList maerz{"S;7,50;8400;10.03.;Verkauf"};
        // The book's year here is 2024. Today is offered when it lies in that year, otherwise the
        // last booking's date; for an empty book it is 01.01.
        QTest::newRow("heute im Buchjahr") << maerz << QDate(2024, 6, 7) << "07.06";
        QTest::newRow("anderes Jahr") << maerz << QDate(2025, 1, 2) << "10.03";
        QTest::newRow("anderes Jahr, leeres Buch") << QStringList() << QDate(2025, 1, 2) << "01.01";
    }
    void vorgeschlagenesDatum()
    {
        QFETCH(QStringList, buchungen);
        QFETCH(QDate, heute);
        QFETCH(QString, datum);
        QCOMPARE(KassensturzDatum(Testbuch(buchungen), heute), datum);
    }

    void buchbarAbLetzterBuchung()
    {
        const TKassenbuch buch = Maerzbuch();
        // A count may be booked on the day of the last booking or later, never before it. An empty
        // book accepts 01.01.
        QVERIFY(!KassensturzBuchbar(buch, DatumToKey(u"09.03")));
        QVERIFY(KassensturzBuchbar(buch, DatumToKey(u"10.03")));
        QVERIFY(KassensturzBuchbar(buch, DatumToKey(u"11.03")));
        QVERIFY(KassensturzBuchbar(Testbuch({}), DatumToKey(u"01.01")));
    }

    void summen()
    {
        const TKassenbuch buch = Maerzbuch();
        TZaehlung z;
        // Counted 2 × 50 + 3 × 0,50 = 101,50 against 130,00 in the book, a difference of −28,50.
        z.Stueck[3] = 2; // 2 × 50 €
        z.Stueck[9] = 3; // 3 × 50 ct
        const TKassensturz k = Kassensturz(buch, QStringLiteral("05.03"), z);
        QCOMPARE(k.Gezaehlt, Betrag::Cent(10150));
        QCOMPARE(k.Buchbestand, 130 * Euro);
        QCOMPARE(k.Differenz, Betrag::Cent(10150) - 130 * Euro);
    }

    void differenzbuchung_data()
    {
        QTest::addColumn<Betrag>("gezaehlt");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<bool>("einnahme");
        QTest::addColumn<Betrag>("betrag");
        QTest::addColumn<QString>("text");
        // The book holds 137,50 at the end of 10.03.
        QTest::newRow("mehr gezählt") << Betrag::Cent(14000) << "10.03" << int(TKassensturzFehler::Keiner) << true
                                      << Betrag::Cent(250) << "Kassendifferenz 10.03.2024";
        QTest::newRow("weniger gezählt") << Betrag::Cent(13700) << "12.03" << int(TKassensturzFehler::Keiner) << false
                                         << Betrag::Cent(50) << "Kassendifferenz 12.03.2024";
        QTest::newRow("stimmt") << Betrag::Cent(13750) << "10.03" << int(TKassensturzFehler::KeineDifferenz) << false
                                << Betrag::Cent(0) << "";
        // A difference one cent beyond what an amount field holds is refused, while exactly the
        // maximum is still booked.
        QTest::newRow("größer als ein Betragsfeld")
            << Betrag::Cent(13750) + HoechsterBuchungsbetrag + Betrag::Cent(1) << "10.03" << int(TKassensturzFehler::BetragZuGross)
            << false << Betrag::Cent(0) << "";
        QTest::newRow("genau ein volles Betragsfeld")
            << Betrag::Cent(13750) + HoechsterBuchungsbetrag << "10.03" << int(TKassensturzFehler::Keiner) << true
            << HoechsterBuchungsbetrag << "Kassendifferenz 10.03.2024";
    }
    void differenzbuchung()
    {
        QFETCH(Betrag, gezaehlt);
        QFETCH(QString, datum);
        QFETCH(int, fehler);
        QFETCH(bool, einnahme);
        QFETCH(Betrag, betrag);
        QFETCH(QString, text);
        const TKassenbuch buch = Maerzbuch();
        const TKassensturz k = Kassensturz(buch, datum, ZaehlungVon(gezaehlt));
        // The account is passed in and copied to the entry. The text is "Kassendifferenz" with the
        // full date and must fit in 30 characters.
        const TKassensturzbuchung b = Differenzbuchung(buch, k, QStringLiteral("1370"));
        QCOMPARE(int(b.Fehler), fehler);
        if (b.Fehler != TKassensturzFehler::Keiner)
            return;
        QCOMPARE(b.Eingabe.Datum, datum);
        QCOMPARE(b.Eingabe.Einnahme.has_value(), einnahme);
        QCOMPARE(b.Eingabe.Ausgabe.has_value(), !einnahme);
        QCOMPARE(einnahme ? *b.Eingabe.Einnahme : *b.Eingabe.Ausgabe, betrag);
        QCOMPARE(b.Eingabe.Konto, QStringLiteral("1370"));
        QCOMPARE(b.Eingabe.Text, text);
        QVERIFY(b.Eingabe.Text.size() <= 30);
    }

    void tageseinnahmen_data()
    {
        QTest::addColumn<Betrag>("gezaehlt");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<Betrag>("betrag");
        QTest::addColumn<QString>("konto");
        // End of 10.03.: 137,50 in the book, F1 "Tageseinnahmen" on 8400, Strg+F2 "Kiosk" on 8300.
        QTest::newRow("F1") << Betrag::Cent(43750) << 1 << int(TKassensturzFehler::Keiner) << 300 * Euro << "8400";
        QTest::newRow("Strg+F2") << Betrag::Cent(14750) << 14 << int(TKassensturzFehler::Keiner) << 10 * Euro << "8300";
        // With no key, the entry gets 8400 and "Tageseinnahmen", the same as F1 in this book.
        QTest::newRow("keine Taste") << Betrag::Cent(14750) << 0 << int(TKassensturzFehler::Keiner) << 10 * Euro
                                     << "8400";
        // Counting one cent less than the book holds gives negative takings and no entry.
        QTest::newRow("weniger gezählt") << Betrag::Cent(13750) - Betrag::Cent(1) << 1 << int(TKassensturzFehler::NegativeEinnahmen)
                                         << Betrag::Cent(0) << "";
        QTest::newRow("nichts eingenommen") << Betrag::Cent(13750) << 1 << int(TKassensturzFehler::KeineDifferenz)
                                            << Betrag::Cent(0) << "";
    }
    void tageseinnahmen()
    {
        QFETCH(Betrag, gezaehlt);
        QFETCH(int, taste);
        QFETCH(int, fehler);
        QFETCH(Betrag, betrag);
        QFETCH(QString, konto);
        TKassenbuch buch = Maerzbuch();
        buch.Funktionstasten[0] = {QStringLiteral("Tageseinnahmen"), QStringLiteral("8400"), false};
        buch.Funktionstasten[13] = {QStringLiteral("Kiosk"), QStringLiteral("8300"), true};
        // There are no bookings on 11.03, so the book balance is that of the end of 10.03, 137,50.
        const TKassensturzbuchung b = Tageseinnahmen(buch, Kassensturz(buch, QStringLiteral("11.03"), ZaehlungVon(gezaehlt)), taste);
        QCOMPARE(int(b.Fehler), fehler);
        if (b.Fehler != TKassensturzFehler::Keiner)
            return;
        QCOMPARE(b.Eingabe.Datum, QStringLiteral("11.03"));
        QVERIFY(!b.Eingabe.Ausgabe);
        // A missing income becomes −0,01, which can never equal an expected amount.
        QCOMPARE(b.Eingabe.Einnahme.value_or(-Betrag::Cent(1)), betrag);
        QCOMPARE(b.Eingabe.Konto, konto);
        QCOMPARE(b.Eingabe.Text, konto == QLatin1String("8300") ? QStringLiteral("Kiosk") : QStringLiteral("Tageseinnahmen"));
    }
};

QTEST_GUILESS_MAIN(TestKassensturz)
#include "tst_kassensturz.moc"
