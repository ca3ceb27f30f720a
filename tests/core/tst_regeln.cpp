// SPDX-License-Identifier: GPL-3.0-or-later
// Amount, date, balance and numbering rules on a book held in memory.

#include "support/Journaltexte.h"
#include "core/Betrag.h"
#include "core/Datum.h"
#include "core/Kassenbuch.h"
#include "core/Uhr.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace Kern;

namespace {

// A book with opening balance and bookings given as signed cents and dates; balances computed.
TKassenbuch buchMit(qint64 anfang, const QList<QPair<qint64, QString>> &buchungen)
{
    TKassenbuch buch;
    buch.Anfangsbestand = Betrag::Cent(anfang);
    for (const auto &[cent, datum] : buchungen) {
        TBuchung b;
        // A zero amount counts as an income; the sign is kept in Einnahme and the amount itself is
        // stored unsigned.
        b.Einnahme = cent >= 0;
        b.Wert = Betrag::Cent(qAbs(cent));
        b.Datum = datum;
        buch.Buchungen.append(b);
    }
    // Computes the running balances starting at booking 0, so tests get balances already filled
    // in.
    BestandUpdate(buch, 0);
    // Starts each test from an unchanged book regardless of what the setup touched.
    buch.Geaendert = false;
    return buch;
}

// What LiesBetrag gives: the error and the value in 1/10000 units.
struct TErwartet
{
    // The error LiesBetrag is expected to report; Keiner when the text is read.
    TBetragsfehler fehler;
    // The expected value in 1/10000 units: 100 units are one cent, 10000 one whole unit.
    qint64 einheiten;
};

} // namespace

// Registered so QFETCH can carry the form and the expected result in test rows.
Q_DECLARE_METATYPE(TBetragsform)
Q_DECLARE_METATYPE(TErwartet)

class TestRegeln : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void liesBetrag_data()
    {
        // Text is the form the program writes, Cent a bare count of cents, Eingabe what is typed
        // into a field with the given decimal separator.
        const TBetragsform text = TBetragsform::Text();
        const TBetragsform cent = TBetragsform::Cent();
        const TBetragsform komma = TBetragsform::Eingabe(u',');
        const TBetragsform punkt = TBetragsform::Eingabe(u'.');
        // Builds an expected result without error for a value in 1/10000 units.
        const auto gelesen = [](qint64 einheiten) { return TErwartet{TBetragsfehler::Keiner, einheiten}; };
        const TErwartet keineZahl{TBetragsfehler::KeineZahl, 0};
        const TErwartet zuGross{TBetragsfehler::ZuGross, 0};
        QTest::addColumn<QString>("text");
        QTest::addColumn<TBetragsform>("form");
        QTest::addColumn<TErwartet>("ergebnis");
        // How many decimals were typed; the text and cent rows all expect 0, and rows that fail
        // compare against 0 as well.
        QTest::addColumn<int>("nachkomma");
        // As the program writes amounts: separators of any locale drop out, the last two digits
        // are the cents.
        QTest::newRow("text leer") << "" << text << keineZahl << 0;
        QTest::newRow("text nur Minus") << "-" << text << keineZahl << 0;
        QTest::newRow("text null") << "0,00" << text << gelesen(0) << 0;
        // "12" is read as 12 cents, the last two digits, so 1200 units, not 12,00.
        QTest::newRow("text ohne Dezimalen") << "12" << text << gelesen(1200) << 0;
        // Digits 123456 are cents: 123456 × 100 = 12345600 units, whichever characters separated
        // them.
        QTest::newRow("text deutsch") << "1.234,56" << text << gelesen(12345600) << 0;
        QTest::newRow("text deutsch negativ") << "-1.234,56" << text << gelesen(-12345600) << 0;
        QTest::newRow("text englisch") << "1,234.56" << text << gelesen(12345600) << 0;
        QTest::newRow("text Schweiz") << "1'234.56" << text << gelesen(12345600) << 0;
        // Three decimals do not change the rule: digits 1234 give 12,34, so 123400 units.
        QTest::newRow("text drei Dezimalen") << "1,234" << text << gelesen(123400) << 0;
        QTest::newRow("text Minus innen") << "12-3" << text << keineZahl << 0;
        QTest::newRow("text zwei Minus") << "--5" << text << keineZahl << 0;
        // Letters before the digits drop out like separators: 500 cents give 50000 units.
        QTest::newRow("text Waehrung davor") << "EUR 5,00" << text << gelesen(50000) << 0;
        QTest::newRow("text Buchstaben") << "abc" << text << keineZahl << 0;
        // Balances above 21.474.836,47 must not wrap or turn into 0.
        QTest::newRow("text ueber 32 Bit") << "21.474.836,48" << text << gelesen(2147483648LL * 100) << 0;
        QTest::newRow("text grosser Bestand") << "-987.654.321,09" << text << gelesen(-98765432109LL * 100) << 0;
        // The most cents whose units still fit in qint64: 9223372036854775807 / 100 × 100 =
        // 9223372036854775800 units, that is 922.337.203.685.477,58.
        QTest::newRow("text groesster") << "922.337.203.685.477,58" << text
                                        << gelesen(std::numeric_limits<qint64>::max() / 100 * 100) << 0;
        // One cent more would need 9223372036854775900 units, past the qint64 maximum.
        QTest::newRow("text ein Cent zu viel") << "922.337.203.685.477,59" << text << zuGross << 0;
        QTest::newRow("text ueber 64 Bit") << "999999999999999999999,99" << text << zuGross << 0;
        QTest::newRow("text zu gross negativ") << "-999999999999999999999,99" << text << zuGross << 0;
        // A count of cents as generation 1 stores it.
        QTest::newRow("cent") << "1250" << cent << gelesen(125000) << 0;
        QTest::newRow("cent negativ") << "-500" << cent << gelesen(-50000) << 0;
        // Comma, plus sign, blank and trailing minus all fail in the cent form.
        QTest::newRow("cent mit Komma") << "12,50" << cent << keineZahl << 0;
        QTest::newRow("cent Plus") << "+5" << cent << keineZahl << 0;
        QTest::newRow("cent Blank") << " 5" << cent << keineZahl << 0;
        QTest::newRow("cent Minus hinten") << "5-" << cent << keineZahl << 0;
        QTest::newRow("cent zu gross") << "922337203685477581" << cent << zuGross << 0;
        // Typed into an amount field, with the locale's decimal separator.
        QTest::newRow("getippt ganz") << "12" << komma << gelesen(120000) << 0;
        QTest::newRow("getippt Komma") << "12,5" << komma << gelesen(125000) << 1;
        QTest::newRow("getippt Punkt") << "12.5" << punkt << gelesen(125000) << 1;
        // Only the form's own separator counts: a point in a comma field, or thousands points,
        // make the text unreadable.
        QTest::newRow("getippt Punkt im deutschen Feld") << "12.5" << komma << keineZahl << 0;
        QTest::newRow("getippt Tausenderpunkt") << "1.234,56" << komma << keineZahl << 0;
        // A trailing separator reads as the whole number with no decimals; a leading one reads as
        // 0,5 with one.
        QTest::newRow("getippt Trenner am Ende") << "12," << komma << gelesen(120000) << 0;
        QTest::newRow("getippt Trenner vorn") << ",5" << komma << gelesen(5000) << 1;
        QTest::newRow("getippt zwei Trenner") << "1,2,3" << komma << keineZahl << 0;
        QTest::newRow("getippt negativ") << "-12,5" << komma << gelesen(-125000) << 1;
        QTest::newRow("getippt minus null") << "-0" << komma << gelesen(0) << 0;
        QTest::newRow("getippt Minus innen") << "1-2" << komma << keineZahl << 0;
        QTest::newRow("getippt Plus") << "+12" << komma << keineZahl << 0;
        QTest::newRow("getippt Exponent") << "1e3" << komma << keineZahl << 0;
        QTest::newRow("getippt Blank") << "12 " << komma << keineZahl << 0;
        QTest::newRow("getippt Trenner allein") << "," << komma << keineZahl << 0;
        // Four decimals are the finest step, one unit; a fifth decimal is refused rather than
        // rounded.
        QTest::newRow("getippt vier Dezimalen") << "0,0001" << komma << gelesen(1) << 4;
        QTest::newRow("getippt fünf Dezimalen") << "0,00001" << komma << keineZahl << 0;
        QTest::newRow("getippt drei Dezimalen") << "12,345" << komma << gelesen(123450) << 3;
        // Leading zeros are read past: 23 digits still give 12, not ZuGross.
        QTest::newRow("getippt führende Nullen") << "00000000000000000000012" << komma << gelesen(120000) << 0;
        // Exactly the qint64 maximum, 9223372036854775807 units, typed with four decimals.
        QTest::newRow("getippt groesster") << "922337203685477,5807" << komma
                                           << gelesen(std::numeric_limits<qint64>::max()) << 4;
        QTest::newRow("getippt zu gross") << "922337203685477,5808" << komma << zuGross << 0;
        // Reached without decimals: 922337203685478 × 10000 already exceeds the maximum.
        QTest::newRow("getippt zu gross ganz") << "922337203685478" << komma << zuGross << 0;
    }
    void liesBetrag()
    {
        QFETCH(QString, text);
        QFETCH(TBetragsform, form);
        QFETCH(TErwartet, ergebnis);
        const TGelesenerBetrag gelesen = LiesBetrag(text, form);
        QCOMPARE(gelesen.Fehler, ergebnis.fehler);
        QCOMPARE(gelesen.Wert.Einheiten(), ergebnis.einheiten);
        // Gelesen() gates the decimal count, so a failed read compares as 0 whatever
        // Nachkommastellen holds.
        QTEST(gelesen.Nachkommastellen * int(gelesen.Gelesen()), "nachkomma");
        // StrToBetrag is the first form with 0 for anything unread.
        if (form.Schreibweise == TBetragsform::Art::Text)
            QCOMPARE(StrToBetrag(text).Einheiten(), ergebnis.einheiten);
    }

    void formatBetrag_data()
    {
        QTest::addColumn<Betrag>("wert");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("text");
        // Betrag::Cent takes cents: 123456 is 1.234,56 in the German locale.
        QTest::newRow("Tausender") << Betrag::Cent(123456) << "#,##0.00" << "1.234,56";
        QTest::newRow("negativ unter 1") << Betrag::Cent(-50) << "#,##0.00" << "-0,50";
        QTest::newRow("null") << Betrag() << "#,##0.00" << "0,00";
        QTest::newRow("ohne Tausender") << Betrag::Cent(123456) << "0.00" << "1234,56";
        QTest::newRow("ohne Tausender negativ") << Betrag::Cent(-123456) << "0.00" << "-1234,56";
        QTest::newRow("Millionen") << Betrag::Cent(1234567890) << "#,##0.00" << "12.345.678,90";
        QTest::newRow("Waehrung") << Betrag::Cent(3000) << "EUR #,##0.00" << "EUR 30,00";
        QTest::newRow("Waehrung gross") << Betrag::Cent(123456) << "CHF #,##0.00" << "CHF 1.234,56";
        // 2^31 cents, one past the largest 32-bit count.
        QTest::newRow("ueber 32 Bit") << Betrag::Cent(2147483648LL) << "#,##0.00" << "21.474.836,48";
        QTest::newRow("groesster") << Betrag::Cent(std::numeric_limits<qint64>::max() / 100) << "#,##0.00"
                                   << "922.337.203.685.477,58";
    }
    void formatBetrag()
    {
        QFETCH(Betrag, wert);
        QFETCH(QString, muster);
        QFETCH(QString, text);
        QCOMPARE(FormatBetrag(wert, muster), text);
        // The written text must read back to the same amount.
        QCOMPARE(StrToBetrag(FormatBetrag(wert, muster)), wert);
        // BetragFormat gives the same text as FormatBetrag for a single amount.
        QCOMPARE(BetragFormat(muster).formatSumme(wert), text);
        // Without thousands separators the text is what an amount field shows and reads back.
        if (muster == u"0.00")
            QCOMPARE(LiesBetrag(text, TBetragsform::Eingabe(u',')).Wert, wert);
    }

    void formatSumme()
    {
        // Sums beyond what a Betrag holds are written whole.
        const BetragSumme doppelt = BetragSumme(Betrag::Hoechstwert()) + Betrag::Hoechstwert();
        const BetragFormat format(BetragMuster);
        QCOMPARE(format.formatSumme(doppelt), QStringLiteral("1.844.674.407.370.955,16"));
        // Negation keeps the whole magnitude with a leading minus.
        QCOMPARE(format.formatSumme(-doppelt), QStringLiteral("-1.844.674.407.370.955,16"));
    }

    void formatBetragEnglisch()
    {
        const QLocale englisch(QLocale::English, QLocale::UnitedStates);
        // A locale passed in overrides the German default: comma for thousands, point for
        // decimals.
        QCOMPARE(FormatBetrag(Betrag::Cent(123456), BetragMuster, englisch), QStringLiteral("1,234.56"));
    }

    void datum_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("zurueck");
        // The key is month × 100 + day, so 24.12. gives 1224; a trailing point is accepted and not
        // given back.
        QTest::newRow("Heiligabend mit Punkt") << "24.12." << 1224 << "24.12";
        QTest::newRow("Neujahr") << "01.01" << 101 << "01.01";
        QTest::newRow("September") << "30.09" << 930 << "30.09";
        QTest::newRow("Oktober") << "10.10" << 1010 << "10.10";
        // Unreadable or too short dates give -1.
        QTest::newRow("keine Ziffern") << "ab.cd" << -1 << "";
        QTest::newRow("zu kurz") << "5" << -1 << "";
    }
    void datum()
    {
        QFETCH(QString, datum);
        QFETCH(int, key);
        QFETCH(QString, zurueck);
        QCOMPARE(DatumToKey(datum), key);
        // Only valid keys are turned back into text and month.
        if (key > 0) {
            QCOMPARE(KeyToDatum(key), zurueck);
            QCOMPARE(DatumMonat(datum), key / 100);
        }
    }

    void tageImMonat_data()
    {
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("tage");
        // 1900 is divisible by 100 but not 400, so not a leap year; 2000 is divisible by 400, so
        // it is.
        QTest::newRow("Februar 1900") << 2 << 1900 << 28;
        QTest::newRow("Februar 2000") << 2 << 2000 << 29;
        QTest::newRow("Februar 2023") << 2 << 2023 << 28;
        QTest::newRow("Februar 2024") << 2 << 2024 << 29;
        QTest::newRow("April") << 4 << 2024 << 30;
        QTest::newRow("Dezember") << 12 << 2023 << 31;
    }
    void tageImMonat()
    {
        QFETCH(int, monat);
        QFETCH(int, jahr);
        QFETCH(int, tage);
        QCOMPARE(TageImMonat(monat, jahr), tage);
    }

    void standardDatum()
    {
        const TKassenbuch leer;
        QCOMPARE(StandardDatum(leer, 0), QStringLiteral("01.01"));
        const TKassenbuch buch = buchMit(0, {{1000, "05.03."}, {500, "24.12."}});
        // With no booking before position 0 the default is 01.01 here too.
        QCOMPARE(StandardDatum(buch, 0), QStringLiteral("01.01"));
        // Position p takes the date of booking p − 1: position 1 gets 05.03 from the first
        // booking, without the trailing point.
        QCOMPARE(StandardDatum(buch, 1), QStringLiteral("05.03"));
        QCOMPARE(StandardDatum(buch, 2), QStringLiteral("24.12"));
    }

    void bestandUpdate()
    {
        // Opening 0,10 + 0,50 = 0,60; − 12,34 = −11,74; + 2.000.000,00 = 1.999.988,26; incomes and
        // expenses land in separate columns.
        TKassenbuch buch = buchMit(10, {{50, "01.01."}, {-1234, "02.01."}, {200000000, "03.01."}});
        QCOMPARE(Journaltexte(buch), (QStringList{"1|0,50|||0,60|01.01.|", "2||12,34||-11,74|02.01.|",
                                                  "3|2.000.000,00|||1.999.988,26|03.01.|"}));
        // Cleared first so that a set mark after the call could only come from BestandUpdate.
        buch.Geaendert = false;
        QVERIFY(BestandUpdate(buch, 1));
        // Only computed: the change mark is the document's.
        QVERIFY(!buch.Geaendert);
    }

    void nummern_data()
    {
        QTest::addColumn<int>("nummerierung");
        QTest::addColumn<QStringList>("nummern");
        // Nummerierung is the number of the first booking; later bookings count up by one.
        QTest::newRow("from 1") << 1 << QStringList{"1", "2", "3"};
        QTest::newRow("from 0") << 0 << QStringList{"0", "1", "2"};
        QTest::newRow("from 100") << 100 << QStringList{"100", "101", "102"};
        // The numbers go on past the largest 32-bit number instead of wrapping.
        QTest::newRow("past 32 bits") << 2147483647 << QStringList{"2147483647", "2147483648", "2147483649"};
    }

    void nummern()
    {
        QFETCH(int, nummerierung);
        TKassenbuch buch = buchMit(0, {{1, "01.01."}, {1, "02.01."}, {1, "03.01."}});
        buch.Nummerierung = nummerierung;
        // NrText takes the booking's index, starting at 0.
        QTEST((QStringList{NrText(buch, 0), NrText(buch, 1), NrText(buch, 2)}), "nummern");
    }

    void bestandUeber32Bit()
    {
        // Two incomes of 20 million: the second balance must read on, not restart at 0.
        TKassenbuch buch = buchMit(0, {{2000000000, "01.01."}, {2000000000, "02.01."}, {-100, "03.01."}});
        QCOMPARE(buch.Buchungen[1].Bestand, Betrag::Cent(4000000000));
        QCOMPARE(buch.Buchungen[2].Bestand, Betrag::Cent(3999999900));
    }

    void minBestand_data()
    {
        QTest::addColumn<qint64>("anfang");
        QTest::addColumn<int>("p");
        QTest::addColumn<qint64>("delta");
        QTest::addColumn<int>("art");
        QTest::addColumn<qint64>("minimum");
        // Book (cents): opening 10,00; +5,00 -> 15,00; -12,00 -> 3,00; +20,00 -> 23,00
        const auto E = int(TBestandAenderung::Einfuegen);
        const auto R = int(TBestandAenderung::Ersetzen);
        const auto X = int(TBestandAenderung::Entfernen);
        // Inserting −4,00 at the front: balances 6, 11, −1, 19, so −1.
        QTest::newRow("einfuegen vorn negativ") << qint64(1000) << 0 << qint64(-4) << E << qint64(-1);
        QTest::newRow("einfuegen vorn positiv") << qint64(1000) << 0 << qint64(7) << E << qint64(10);
        QTest::newRow("einfuegen Mitte") << qint64(1000) << 2 << qint64(-3) << E << qint64(0);
        // Inserting −25,00 after the last booking: 23 − 25 = −2.
        QTest::newRow("einfuegen Ende") << qint64(1000) << 3 << qint64(-25) << E << qint64(-2);
        // For a replacement delta is the booking's new signed amount: +5,00 becomes −1,00,
        // balances 9, −3, 17.
        QTest::newRow("ersetzen erste") << qint64(1000) << 0 << qint64(-1) << R << qint64(-3);
        QTest::newRow("ersetzen letzte") << qint64(1000) << 2 << qint64(-4) << R << qint64(-1);
        QTest::newRow("ersetzen nie ueber 0") << qint64(1000) << 2 << qint64(50) << R << qint64(0);
        // For a removal delta undoes the booking: removing +5,00 leaves 10, −2, 18.
        QTest::newRow("entfernen Einnahme") << qint64(1000) << 0 << qint64(-5) << X << qint64(-2);
        QTest::newRow("entfernen Ausgabe") << qint64(1000) << 1 << qint64(12) << X << qint64(0);
    }
    void minBestand()
    {
        QFETCH(qint64, anfang);
        QFETCH(int, p);
        QFETCH(qint64, delta);
        QFETCH(int, art);
        QFETCH(qint64, minimum);
        const TKassenbuch buch = buchMit(anfang, {{500, "01.01."}, {-1200, "02.01."}, {2000, "03.01."}});
        QCOMPARE(MinBestand(buch, p, Betrag::Cent(delta * 100), TBestandAenderung(art)), Betrag::Cent(minimum * 100));
    }

    void minBestandLeeresBuch()
    {
        TKassenbuch buch;
        buch.Anfangsbestand = Betrag::Cent(500);
        // The opening balance itself counts: 5,00 − 8,00 = −3,00, while inserting +8,00 leaves the
        // minimum at the opening 5,00.
        QCOMPARE(MinBestand(buch, 0, Betrag::Cent(-800), TBestandAenderung::Einfuegen), Betrag::Cent(-300));
        QCOMPARE(MinBestand(buch, 0, Betrag::Cent(800), TBestandAenderung::Einfuegen), Betrag::Cent(500));
    }

    void minusBestandVorhanden()
    {
        TKassenbuch leer;
        // An empty book with zero opening balance has no negative balance.
        QVERIFY(!MinusBestandVorhanden(leer));
        leer.Anfangsbestand = Betrag::Cent(-1);
        QVERIFY(MinusBestandVorhanden(leer));
        // A balance that dips below zero counts even if later ones recover: 0,10 − 0,20 = −0,10.
        QVERIFY(MinusBestandVorhanden(buchMit(10, {{-20, "01.01."}, {30, "02.01."}})));
        // A balance of exactly zero is not negative.
        QVERIFY(!MinusBestandVorhanden(buchMit(10, {{-10, "01.01."}})));
    }

    void neuesKassenbuch()
    {
        // Fixes today's date so the new book's year is known; cleared again at the end.
        SetzeHeute(QDate(2026, 12, 13));
        QTemporaryDir start;
        TKassenbuch buch = buchMit(10, {{5, "01.01."}});
        buch.Name = QStringLiteral("Laden");
        buch.Waehrung = QStringLiteral("CHF");
        buch.Kontonummer.clear();
        buch.Ueberschrift.clear();
        buch.Nummerierung = 7;
        buch.Geaendert = true;
        buch.Funktionstasten[0].Text = QStringLiteral("Porto");
        // Currency and function keys survive; account number, heading, numbering, name, opening
        // balance, bookings and change mark are reset.
        NeuesKassenbuch(buch, start.path());
        QCOMPARE(buch.Waehrung, QStringLiteral("CHF"));
        QCOMPARE(buch.Kontonummer, QStringLiteral("1000"));
        QCOMPARE(buch.Ueberschrift, QStringLiteral("Kassenabrechnung"));
        QCOMPARE(buch.Nummerierung, 1);
        QCOMPARE(buch.Name, QString());
        QCOMPARE(buch.Jahr, QStringLiteral("2026"));
        QCOMPARE(buch.Anfangsbestand, Betrag::Cent(0));
        QCOMPARE(buch.Dateiname, QStringLiteral("Unbenannt.qor"));
        // The folder is the start folder with a trailing slash.
        QCOMPARE(buch.Ordner, start.path() + u'/');
        QVERIFY(buch.Buchungen.isEmpty());
        QVERIFY(!buch.Geaendert);
        QCOMPARE(buch.Funktionstasten[0].Text, QStringLiteral("Porto"));
        // Clears the fixed date again, as an empty QDate, before the next test.
        SetzeHeute(QDate());
    }

    void neuesKassenbuchOrdner()
    {
        // A missing start folder keeps the previous folder while it exists, else the home folder.
        QTemporaryDir vorher;
        TKassenbuch buch;
        buch.Ordner = vorher.path() + u'/';
        NeuesKassenbuch(buch, QStringLiteral("/gibt/es/nicht"));
        QCOMPARE(buch.Ordner, vorher.path() + u'/');
        buch.Ordner = QStringLiteral("/gibt/es/auch/nicht/");
        // An empty start folder counts as missing too; with the previous folder gone as well, the
        // home folder is used, with a trailing slash.
        NeuesKassenbuch(buch, QString());
        QCOMPARE(buch.Ordner, MitSchraegstrich(QDir::homePath()));
    }
};

QTEST_GUILESS_MAIN(TestRegeln)
#include "tst_regeln.moc"
