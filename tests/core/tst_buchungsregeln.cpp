// SPDX-License-Identifier: GPL-3.0-or-later
// The booking rules without a window: the checks of a booking in their order, date completion,
// deleting and lowering the opening balance, the refusal texts, a new book and a new year, the
// recent files and the window placement.

#include "support/Testdateien.h"
#include "core/Buchungsregeln.h"
#include "core/Einstellungen.h"
#include "core/Fensterlage.h"
#include "core/Uhr.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace Kern;

namespace {

// Whole euros typed into an amount field; none for an empty field.
std::optional<Betrag> Euro(const QString &text)
{
    // An empty field gives no amount, unlike "0", which gives zero cents. Any other text counts as
    // whole euros: "25" becomes 2500 cents.
    if (text.isEmpty())
        return std::nullopt;
    return Betrag::Cent(text.toLongLong() * 100);
}

// A book from "datum;einnahme;ausgabe" entries in whole euros, balances computed.
TKassenbuch Buch(const QStringList &buchungen, Betrag anfang = Betrag())
{
    // "10.03;10;" gives an income of 1000 cents dated "10.03." and "12.03;;8" gives an expense of
    // 800 cents. The date gets the trailing dot the book uses.
    TKassenbuch buch;
    buch.Anfangsbestand = anfang;
    for (const QString &zeile : buchungen) {
        const QStringList teile = zeile.split(u';');
        TBuchung b;
        b.Datum = teile.value(0) + u'.';
        b.Einnahme = !teile.value(1).isEmpty();
        b.Wert = *Euro(b.Einnahme ? teile.value(1) : teile.value(2));
        buch.Buchungen.append(b);
    }
    // Computes the balances from the first booking on, so the checks see a book whose balances are
    // consistent.
    BestandUpdate(buch, 0);
    return buch;
}

} // namespace

// These checks run on plain data, so the default locale and a fixed "today" are the only global
// state the slots set.
class TestBuchungsregeln : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void pruefeBuchung_data();
    void pruefeBuchung();
    void buchungAusEingabe();
    void ergaenzeDatum_data();
    void ergaenzeDatum();
    void fehlbetraege_data();
    void fehlbetraege();
    void ueberlauf();
    void minusMeldungen();
    void neuesJahr();
    void starteKassenbuch_data();
    void starteKassenbuch();
    void zuletztGeoeffnet_data();
    void zuletztGeoeffnet();
    void fensterlage_data();
    void fensterlage();
};

void TestBuchungsregeln::pruefeBuchung_data()
{
    // t is the row the booking goes to. ersetzen means t is replaced instead of inserted in front
    // of. vormonat is the earlier-month policy. grenze is the date bound named in a date error,
    // otherwise 0.
    QTest::addColumn<QStringList>("buchungen"); // "TT.MM;einnahme;ausgabe", whole euros
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("ersetzen");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("ein");
    QTest::addColumn<QString>("aus");
    QTest::addColumn<int>("vormonat");
    QTest::addColumn<int>("fehler");
    QTest::addColumn<Betrag>("fehlbetrag");
    QTest::addColumn<int>("grenze");

    const QStringList maerz{"10.03;10;"};
    const QStringList zwei{"10.03;10;", "20.03;5;"};
    const QStringList monate{"10.02;10;", "10.03;5;"};
    const int warnen = int(TVormonat::Warnen);
    const auto f = [](TBuchungsfehler fehler) { return int(fehler); };
    // Inserted after the only booking, +5 on 11.03 gives the balances 10 and 15.
    QTest::newRow("booked") << maerz << 1 << false << "11.03" << "5" << "" << warnen << f(TBuchungsfehler::Keiner)
                            << Betrag::Cent(0) << 0;
    // 01.03 is also before 10.03, but the missing amount is reported first.
    QTest::newRow("no amount") << maerz << 1 << false << "01.03" << "" << "" << warnen
                               << f(TBuchungsfehler::KeinBetrag) << Betrag::Cent(0) << 0;
    // 10 − 25 = −15, so 15,00 is missing. The date error on 01.03 is not reached.
    QTest::newRow("deficit, checked before the date")
        << maerz << 1 << false << "01.03" << "" << "25" << warnen << f(TBuchungsfehler::Minusbestand)
        << Betrag::Cent(1500) << 0;
    // Inserting −5 between 10.03 and 12.03 gives the balances 10, 5 and −3. The deficit is found
    // at the later booking: 3,00.
    QTest::newRow("insert in front drives a later balance below zero")
        << QStringList{"10.03;10;", "12.03;;8"} << 1 << false << "11.03" << "" << "5" << warnen
        << f(TBuchungsfehler::Minusbestand) << Betrag::Cent(300) << 0;
    QTest::newRow("impossible date") << maerz << 1 << false << "30.02" << "5" << "" << warnen
                                     << f(TBuchungsfehler::DatumUnzulaessig) << Betrag::Cent(0) << 0;
    // The bound is given as month × 100 + day of the neighbour: 10.03 gives 310.
    QTest::newRow("below the booking above") << maerz << 1 << false << "09.03" << "5" << "" << warnen
                                             << f(TBuchungsfehler::DatumZuKlein) << Betrag::Cent(0) << 310;
    // Inserting at row 1 places the booking between 10.03 and 20.03, so 21.03 exceeds the booking
    // below it: 320.
    QTest::newRow("above the booking below") << zwei << 1 << false << "21.03" << "5" << "" << warnen
                                             << f(TBuchungsfehler::DatumZuGross) << Betrag::Cent(0) << 320;
    // Nothing follows, so any valid day of the year is accepted.
    QTest::newRow("at the end up to 31 December") << maerz << 1 << false << "31.12" << "5" << "" << warnen
                                                  << f(TBuchungsfehler::Keiner) << Betrag::Cent(0) << 0;
    // Replacing row 1 (15.03) leaves 10.03 and 20.03 as the bounds, so 21.03 is refused with 320.
    QTest::newRow("edit: the neighbours are the bounds")
        << QStringList{"10.03;10;", "15.03;5;", "20.03;5;"} << 1 << true << "21.03" << "5" << "" << warnen
        << f(TBuchungsfehler::DatumZuGross) << Betrag::Cent(0) << 320;
    // Row 1 becomes an expense of 16 after a balance of 10: 10 − 16 = −6, so 6,00 is missing.
    QTest::newRow("edit: own new balance checked")
        << QStringList{"10.03;10;", "15.03;5;"} << 1 << true << "15.03" << "" << "16" << warnen
        << f(TBuchungsfehler::Minusbestand) << Betrag::Cent(600) << 0;
    // 15.02 fits between 10.02 and 10.03 by date, but it lies in a month before the book's March
    // booking. With Warnen the user is asked.
    QTest::newRow("earlier month, warning") << monate << 1 << false << "15.02" << "5" << "" << warnen
                                            << f(TBuchungsfehler::VormonatFrage) << Betrag::Cent(0) << 0;
    QTest::newRow("earlier month, refused") << monate << 1 << false << "15.02" << "5" << ""
                                            << int(TVormonat::Ablehnen) << f(TBuchungsfehler::VormonatAbgelehnt)
                                            << Betrag::Cent(0) << 0;
    QTest::newRow("earlier month, allowed") << monate << 1 << false << "15.02" << "5" << ""
                                            << int(TVormonat::Zulassen) << f(TBuchungsfehler::Keiner) << Betrag::Cent(0)
                                            << 0;
    // A book with no bookings skips the earlier-month check even under Ablehnen.
    QTest::newRow("empty book: no month check") << QStringList{} << 0 << false << "15.02" << "5" << ""
                                                << int(TVormonat::Ablehnen) << f(TBuchungsfehler::Keiner)
                                                << Betrag::Cent(0) << 0;
    // The largest balance a Betrag holds is 922.337.203.685.477,58.
    const QStringList gross{"10.03;922337203685000;", "20.03;;1"};
    // 922.337.203.684.999 + 479 = 922.337.203.685.478, which is above the largest value, so
    // Ueberlauf is reported. +478 reaches ,477,00, which still fits under ,477,58.
    QTest::newRow("balance too large, also before the minus check")
        << gross << 2 << false << "21.03" << "479" << "" << warnen << f(TBuchungsfehler::Ueberlauf) << Betrag::Cent(0) << 0;
    QTest::newRow("largest balance taken") << gross << 2 << false << "21.03" << "478" << "" << warnen
                                           << f(TBuchungsfehler::Keiner) << Betrag::Cent(0) << 0;
    // Inserted in front of the expense, 922.337.203.685.000 + 478 already overflows at the new
    // row, even though the expense would bring the end balance back in range.
    QTest::newRow("inserted in front: a later balance too large")
        << gross << 1 << false << "15.03" << "478" << "" << warnen << f(TBuchungsfehler::Ueberlauf) << Betrag::Cent(0) << 0;
    // Replacing the −1 with +478 gives 922.337.203.685.478.
    QTest::newRow("edit: too large") << gross << 1 << true << "20.03" << "478" << "" << warnen
                                     << f(TBuchungsfehler::Ueberlauf) << Betrag::Cent(0) << 0;
    // With both fields filled, only the income counts. 10 − 500 would be a deficit, but no deficit
    // is reported.
    QTest::newRow("income wins over an expense") << maerz << 1 << false << "11.03" << "5" << "500" << warnen
                                                 << f(TBuchungsfehler::Keiner) << Betrag::Cent(0) << 0;
}

void TestBuchungsregeln::pruefeBuchung()
{
    QFETCH(QStringList, buchungen);
    QFETCH(int, t);
    QFETCH(bool, ersetzen);
    QFETCH(QString, datum);
    QFETCH(QString, ein);
    QFETCH(QString, aus);
    QFETCH(int, vormonat);
    const TKassenbuch buch = Buch(buchungen);
    const TBuchungspruefung pruefung =
        PruefeBuchung(buch, t, ersetzen, {datum, Euro(ein), Euro(aus), QString(), QString()}, 2023, TVormonat(vormonat));
    QTEST(int(pruefung.Fehler), "fehler");
    QTEST(pruefung.Fehlbetrag, "fehlbetrag");
    QTEST(pruefung.Grenze, "grenze");
}

void TestBuchungsregeln::buchungAusEingabe()
{
    // Both amounts are given, so the booking is an income of 1234 euros, that is 123400 cents, and
    // the 9 is dropped.
    const TBuchung b = Buchung({QStringLiteral("05.03"), Euro(QStringLiteral("1234")), Euro(QStringLiteral("9")),
                                QStringLiteral("8400"), QStringLiteral("Verkauf")});
    QVERIFY(b.Einnahme);
    QCOMPARE(b.Wert, Betrag::Cent(123400));
    QCOMPARE(b.Konto, QStringLiteral("8400"));
    QCOMPARE(b.Datum, QStringLiteral("05.03."));
    QCOMPARE(b.Text, QStringLiteral("Verkauf"));
    const TBuchung ausgabe = Buchung({QStringLiteral("05.03"), std::nullopt, Betrag::Cent(50), {}, {}});
    QVERIFY(!ausgabe.Einnahme);
    QCOMPARE(ausgabe.Wert, Betrag::Cent(50));
}

void TestBuchungsregeln::ergaenzeDatum_data()
{
    QTest::addColumn<QStringList>("buchungen");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("datum");
    const QStringList dezember{"24.12;10;"};
    QTest::newRow("empty") << QStringList{} << 0 << "" << "01.01";
    // Without a booking above, a bare day gets January.
    QTest::newRow("day alone at the top") << dezember << 0 << "5" << "05.01";
    // Below the 24.12 booking, a bare day takes month 12 from it.
    QTest::newRow("day alone below a booking") << dezember << 1 << "3" << "03.12";
    QTest::newRow("two digits") << dezember << 1 << "15" << "15.12";
    QTest::newRow("trailing dot") << dezember << 1 << "5." << "05.12";
    // Day and month are each padded to two digits: "3.1" becomes "03.01".
    QTest::newRow("day and month") << dezember << 1 << "3.1" << "03.01";
    QTest::newRow("complete") << dezember << 1 << "07.11" << "07.11";
}

void TestBuchungsregeln::ergaenzeDatum()
{
    QFETCH(QStringList, buchungen);
    QFETCH(int, p);
    QFETCH(QString, getippt);
    QTEST(ErgaenzeDatum(Buch(buchungen), p, getippt), "datum");
}

void TestBuchungsregeln::fehlbetraege_data()
{
    QTest::addColumn<bool>("minuswarnung");
    QTest::addColumn<int>("loeschen");       // row to delete
    QTest::addColumn<Betrag>("loeschenFehlt");
    QTest::addColumn<Betrag>("anfang");      // new opening balance; the book's is 100,00
    QTest::addColumn<Betrag>("anfangFehlt");
    // Opening balance 100,00; +50 and -120: balances 150,00 and 30,00.
    QTest::newRow("delete the income: 30 missing") << true << 0 << Betrag::Cent(2000) << Betrag::Cent(7000) << Betrag::Cent(0);
    QTest::newRow("delete the expense") << true << 1 << Betrag::Cent(0) << Betrag::Cent(10000) << Betrag::Cent(0);
    // 50 + 50 − 120 = −20, so 20,00 is missing.
    QTest::newRow("lower by 50: 20 missing") << true << 1 << Betrag::Cent(0) << Betrag::Cent(5000) << Betrag::Cent(2000);
    QTest::newRow("raise") << true << 1 << Betrag::Cent(0) << Betrag::Cent(20000) << Betrag::Cent(0);
    // Without the minus warning no deficit is reported, though 0 + 50 − 120 would be −70.
    QTest::newRow("warning off") << false << 0 << Betrag::Cent(0) << Betrag::Cent(0) << Betrag::Cent(0);
}

void TestBuchungsregeln::fehlbetraege()
{
    QFETCH(bool, minuswarnung);
    QFETCH(int, loeschen);
    QFETCH(Betrag, anfang);
    TKassenbuch buch = Buch({QStringLiteral("01.03;50;"), QStringLiteral("02.03;;120")}, Betrag::Cent(10000));
    buch.Minuswarnung = minuswarnung;
    const TBestandspruefung geloescht = PruefeLoeschen(buch, loeschen);
    const TBestandspruefung angefangen = PruefeAnfangsbestand(buch, anfang);
    QVERIFY(!geloescht.Ueberlauf && !angefangen.Ueberlauf);
    QTEST(geloescht.Fehlbetrag, "loeschenFehlt");
    QTEST(angefangen.Fehlbetrag, "anfangFehlt");
    // Without bookings a lower opening balance is never refused.
    QVERIFY(PruefeAnfangsbestand(Buch({}, Betrag::Cent(10000)), Betrag()).zulaessig());
}

void TestBuchungsregeln::ueberlauf()
{
    // Balances 922.337.203.685.000 and 922.337.203.684.999; the largest a Betrag holds is
    // 922.337.203.685.477,58.
    const Betrag groesste = Betrag::Hoechstwert();
    TKassenbuch buch = Buch({QStringLiteral("01.03;922337203685000;"), QStringLiteral("02.03;;1")});
    buch.Minuswarnung = false;
    // Without the −1, the only balance is 922.337.203.685.000, which fits.
    QVERIFY(PruefeLoeschen(buch, 1).zulaessig());
    // An opening balance of 477,00 lifts the first balance to ,477,00, which fits. At 478,00 it
    // becomes ,478,00, which is too large.
    QVERIFY(PruefeAnfangsbestand(buch, Betrag::Cent(47700)).zulaessig());
    QVERIFY(PruefeAnfangsbestand(buch, Betrag::Cent(47800)).Ueberlauf);
    // The difference to the old opening balance itself does not fit.
    QVERIFY(PruefeAnfangsbestand(Buch({}, Betrag::Cent(100)), Betrag::Tiefstwert()).Ueberlauf);
    // Deleting an expense raises the balances behind it.
    buch = Buch({QStringLiteral("01.03;922337203685000;"), QStringLiteral("02.03;;1"), QStringLiteral("03.03;478;")});
    // Without the −1, the third balance becomes 922.337.203.685.000 + 478 = ,478,00.
    QVERIFY(PruefeLoeschen(buch, 1).Ueberlauf);
    // An overflowing change leaves the balances as they were.
    TKassenbuch voll = buch;
    // Setting the first booking to the largest value overflows the later balances. BestandUpdate
    // returns false and leaves every balance as it was.
    voll.Buchungen[0].Wert = groesste;
    QVERIFY(!BestandUpdate(voll, 0));
    QCOMPARE(voll.Buchungen.last().Bestand, buch.Buchungen.last().Bestand);
    QVERIFY(BestandUpdate(buch, 0));
    // The unchanged book ends at 922.337.203.685.477 euros, that is 922337203685477 × 100 cents.
    QCOMPARE(buch.Buchungen.last().Bestand, Betrag::Cent(922337203685477 * 100));
    QCOMPARE(UeberlaufMeldung(TMinusFall::Buchung),
             QStringLiteral("Diese Buchung kann nicht durchgeführt werden, weil sonst bei dieser oder einer der "
                            "nachfolgenden Buchungen der Bestand größer würde, als das Programm führen kann."));
}

void TestBuchungsregeln::minusMeldungen()
{
    // The shared end of every minus message, with CRLF line breaks.
    const QString schluss = QStringLiteral(" ins Minus geraten würde.\r\n\r\nWenn Sie Minusbestände zulassen möchten, "
                                           "ändern Sie bitte die Einstellung \"Bei Minusbestand warnen\" unter Datei / "
                                           "Einstellungen...");
    QCOMPARE(MinusMeldung(TMinusFall::Buchung, Betrag::Cent(1500), QStringLiteral("EUR")),
             QStringLiteral("Diese Buchung kann nicht durchgeführt werden, weil sonst bei dieser oder einer der "
                            "nachfolgenden Buchungen, der Bestand um den Betrag von EUR 15,00")
                 + schluss);
    QCOMPARE(MinusMeldung(TMinusFall::Loeschen, Betrag::Cent(123456), QStringLiteral("CHF")),
             QStringLiteral("Diese Buchung kann nicht gelöscht werden, weil sonst bei dieser oder einer der "
                            "nachfolgenden Buchungen, der Bestand um den Betrag von CHF 1.234,56")
                 + schluss);
    // The opening-balance text shows the amount without the currency that is passed in.
    QCOMPARE(MinusMeldung(TMinusFall::Anfangsbestand, Betrag::Cent(3000), QStringLiteral("EUR")),
             QStringLiteral("Dieser Anfangsbestand ist nicht zulässig, weil sonst, bei einer der nachfolgenden "
                            "Buchungen, der Bestand um den Betrag von 30,00")
                 + schluss);
}

void TestBuchungsregeln::neuesJahr()
{
    const QTemporaryDir ordner;
    TKassenbuch buch = Buch({QStringLiteral("05.03;200;"), QStringLiteral("06.03;;50")});
    buch.Name = QStringLiteral("Kasse");
    buch.Jahr = QStringLiteral("2024");
    buch.Waehrung = QStringLiteral("CHF");
    buch.Nummerierung = 7;
    buch.Minuswarnung = false;
    buch.Dateiname = QStringLiteral("kasse.qor");
    buch.Funktionstasten[4] = {QStringLiteral("Porto"), QStringLiteral("4910"), true};
    const TFunktionstasten tasten = buch.Funktionstasten;

    // Year 2024 gives "2025". The opening balance becomes the old end balance, 200 − 50 = 150,00.
    // The name, currency, function keys and minus warning carry over, while the bookings,
    // numbering and file name are reset.
    NeuesJahr(buch, 2024, ordner.path());

    QCOMPARE(buch.Name, QStringLiteral("Kasse"));
    QCOMPARE(buch.Jahr, QStringLiteral("2025"));
    QCOMPARE(buch.Anfangsbestand, Betrag::Cent(15000));
    QCOMPARE(buch.Waehrung, QStringLiteral("CHF"));
    QCOMPARE(buch.Funktionstasten, tasten);
    QVERIFY(buch.Buchungen.isEmpty());
    QCOMPARE(buch.Nummerierung, 1);
    QCOMPARE(buch.Dateiname, UnbenanntDateiname);
    QVERIFY(!buch.Minuswarnung);
}

void TestBuchungsregeln::starteKassenbuch_data()
{
    QTest::addColumn<bool>("standard"); // Standard.tas in the program's folder
    QTest::addColumn<QString>("taste1");
    QTest::newRow("with Standard.tas") << true << "Porto";
    QTest::newRow("without: the keys stay") << false << "alt";
}

void TestBuchungsregeln::starteKassenbuch()
{
    QFETCH(bool, standard);
    const QTemporaryDir programm;
    if (standard)
        SchreibeDatei(programm.filePath(QStringLiteral("Standard.tas")), "Porto\r\n4910\r\n+\r\n");
    SetzeHeute(QDate(2024, 6, 15));
    TKassenbuch buch;
    buch.Name = QStringLiteral("alt");
    buch.Minuswarnung = false;
    buch.Geaendert = true;
    buch.Funktionstasten[0].Text = QStringLiteral("alt");

    StarteKassenbuch(buch, QString(), programm.path());

    QTEST(buch.Funktionstasten[0].Text, "taste1");
    QCOMPARE(buch.Name, QString());
    QCOMPARE(buch.Jahr, QStringLiteral("2024"));
    QCOMPARE(buch.Waehrung, QStringLiteral("EUR"));
    QVERIFY(buch.Minuswarnung);
    // A freshly started book counts as unchanged.
    QVERIFY(!buch.Geaendert);
    SetzeHeute(QDate());
}

void TestBuchungsregeln::zuletztGeoeffnet_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QStringList>("nachher");
    QTest::newRow("new path on top") << QStringList{"/a", "/b"} << "/c" << QStringList{"/c", "/a", "/b"};
    QTest::newRow("known path moves up") << QStringList{"/a", "/b", "/c"} << "/c" << QStringList{"/c", "/a", "/b"};
    // Paths are compared by case, so "/A" is added in addition to "/a".
    QTest::newRow("other letter case is another path")
        << QStringList{"/a", "/b"} << "/A" << QStringList{"/A", "/a", "/b"};
    QStringList voll;
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i)
        voll << QStringLiteral("/%1").arg(i);
    // A full list plus one new path keeps the new path and the first nine old ones, which only
    // matches if AnzahlZuletztGeoeffnet is ten.
    QTest::newRow("an eleventh pushes the last out") << voll << "/neu" << (QStringList{"/neu"} + voll.mid(0, 9));
}

void TestBuchungsregeln::zuletztGeoeffnet()
{
    QFETCH(QStringList, vorher);
    QFETCH(QString, pfad);
    QFETCH(QStringList, nachher);
    // Slots not filled from vorher stay empty strings. std::copy needs vorher to be no longer than
    // the array.
    std::array<QString, AnzahlZuletztGeoeffnet> liste;
    std::copy(vorher.begin(), vorher.end(), liste.begin());
    ZuletztGeoeffnetNachOben(liste, pfad);
    // Pads the expectation to the array's length, with empty strings where the list has no
    // entries.
    while (nachher.size() < AnzahlZuletztGeoeffnet)
        nachher << QString();
    QCOMPARE(QStringList(liste.begin(), liste.end()), nachher);
}

void TestBuchungsregeln::fensterlage_data()
{
    QTest::addColumn<QPoint>("gespeichert");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("hoeheDanach");
    const int gross = std::numeric_limits<int>::max();
    const int klein = std::numeric_limits<int>::min();
    // A screen of 1280 x 1024 whose top 24 pixels hold a panel; the window is 840 wide.
    QTest::newRow("on the screen") << QPoint(40, 40) << 580 << QPoint(40, 40) << 580;
    // The window is moved back fully onto the area: x = 1280 − 840 = 440 and y = 24 + 1000 − 580 =
    // 444.
    QTest::newRow("right and below off the screen") << QPoint(3000, 2000) << 580 << QPoint(440, 444) << 580;
    // The height is capped at the area's 1000, so y = 24 + 1000 − 1000 = 24.
    QTest::newRow("largest integers") << QPoint(gross, gross) << gross << QPoint(440, 24) << 1000;
    // A negative height falls back to the 580 passed in, and the position is clamped to the area's
    // top-left corner, (0, 24).
    QTest::newRow("smallest integers") << QPoint(klein, klein) << klein << QPoint(0, 24) << 580;
    // The area starts at y = 24, so a saved y of 0 is pushed below the panel.
    QTest::newRow("under the panel") << QPoint(100, 0) << 600 << QPoint(100, 24) << 600;
}

void TestBuchungsregeln::fensterlage()
{
    QFETCH(QPoint, gespeichert);
    QFETCH(int, hoehe);
    const QRect flaeche(0, 24, 1280, 1000);
    // 580 is the height used when the saved one cannot be used. The position is then fitted with
    // the resulting height.
    const int h = Fensterhoehe(hoehe, 580, flaeche);
    QTEST(h, "hoeheDanach");
    QTEST(Fensterposition(gespeichert, QSize(840, h), flaeche), "position");
}

QTEST_GUILESS_MAIN(TestBuchungsregeln)
#include "tst_buchungsregeln.moc"
