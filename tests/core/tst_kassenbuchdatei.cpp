// SPDX-License-Identifier: GPL-3.0-or-later
// The book file: every generation read from byte-exact fixtures, the generation test, the writer,
// bad files and failed saves.

#include "support/Journaltexte.h"
#include "support/Testdateien.h"
#include "core/Dateigeneration.h"
#include "core/KassenbuchDatei.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Kern;

namespace {

// Seven characters repeated five times give 35, five more than a key keeps, so each generation row
// expects key 13's text cut to its first 30 (lang30).
const QString Umlaute35 = QStringLiteral(u"ÄÖÜäöüß").repeated(5);

// Key lines of a fixture: key 1 "+   4930Porto", key 13 a seven-digit account and a text of 35
// umlauts, every other key empty; in the ANSI code page or in UTF-8.
QByteArray Tastenzeilen(int anzahl, bool ansi, const QByteArray &ende = "\r\n")
{
    // Both forms must read back as the same 35 characters, because every generation row expects
    // lang30 for key 13 whether the fixture is in the ANSI or the UTF-8 form.
    const QByteArray umlaute = ansi ? QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF").repeated(5) : Umlaute35.toUtf8();
    // Calls the support helper of the same name, qualified because this overload hides it; the map
    // gives the raw line for keys 1 and 13: a sign, a right-aligned account and the text.
    return ::Tastenzeilen(anzahl, {{1, "+   4930Porto"}, {13, "-1234567" + umlaute}}, ende);
}

// "Die Datei … kann nicht geschrieben werden." and the system's reason.
QString Schreibfehlermeldung(const QString &datei, int grund)
{
    // The reason comes from strerror in the local 8-bit encoding, after a blank line made of two
    // CRLF pairs, so it must match what Speichere reports for the same errno.
    return QStringLiteral("Die Datei ") + datei + QStringLiteral(" kann nicht geschrieben werden.\r\n\r\n")
           + QString::fromLocal8Bit(strerror(grund));
}

QString Taste(const TFunktionstaste &t)
{
    // A key as "sign|account|text", with "+" for AutoEnter; the member order in braces is Text,
    // Konto, AutoEnter, so {"Porto", "4930", true} shows as "+|4930|Porto".
    return (t.AutoEnter ? QStringLiteral("+|") : QStringLiteral("-|")) + t.Konto + u'|' + t.Text;
}

// Every field of a book, to see that a failed load left it exactly as it was.
QString Abbild(const TKassenbuch &buch)
{
    QStringList teile{buch.Name, buch.Jahr, QString::number(buch.Anfangsbestand.Einheiten()), buch.Kontonummer,
                      buch.Waehrung, QString::number(buch.Nummerierung), buch.Ueberschrift, buch.Dateiname,
                      buch.Ordner, QString::number(buch.Geaendert), QString::number(buch.Minuswarnung)};
    for (const TFunktionstaste &t : buch.Funktionstasten)
        teile << Taste(t);
    // The booking texts are appended so that a load that touched only the bookings also changes
    // the picture.
    return (teile + Journaltexte(buch)).join(u'\n');
}

// The book that is open before a file is read: its values show what a generation keeps.
TKassenbuch VorigesBuch(const QString &ordner)
{
    // Every value differs from the fixtures (CHF, 1200, heading, numbering 5, keys "alt"), so a
    // row can tell a value kept from the previous book from one read out of the file.
    TKassenbuch buch;
    buch.Name = QStringLiteral("Vorher");
    buch.Jahr = QStringLiteral("2020");
    buch.Anfangsbestand = Betrag::Cent(7700);
    buch.Waehrung = QStringLiteral("CHF");
    buch.Kontonummer = QStringLiteral("1200");
    buch.Ueberschrift = QStringLiteral("Alte Überschrift");
    buch.Nummerierung = 5;
    buch.Minuswarnung = true;
    // Set to show that a successful load clears it; generationen checks that Geaendert is false
    // afterwards.
    buch.Geaendert = true;
    buch.Ordner = ordner;
    buch.Dateiname = QStringLiteral("vorher.qor");
    // Each key becomes "+|99|alt", the `alt` string the rows for generations 1 and 2 expect, since
    // those files carry no keys.
    buch.Funktionstasten.fill({QStringLiteral("alt"), QStringLiteral("99"), true});
    // Field order is income flag, amount, balance, account, date, text; true stands for the S
    // side, which adds to the balance.
    buch.Buchungen.append({true, Betrag::Cent(7700), Betrag::Cent(15400), QStringLiteral("8400"), QStringLiteral("01.01."), QStringLiteral("alt")});
    return buch;
}

const QByteArray Kopf7 = "Qorvik<#Ver.12.0#>\r\nKasse S\xC3\xBC" "d\r\n2025\r\n100,00\r\nEUR\r\n1000\r\nKassenbericht\r\n10\r\n";

} // namespace

// Tests that share m_ordner use their own file names, and tests that must see an empty folder or a
// folder listing make their own QTemporaryDir.
class TestKassenbuchDatei : public QObject
{
    Q_OBJECT

private slots:
    // Runs once; without the shared folder no later test has anywhere to write.
    void initTestCase();
    // Runs before each test; amounts read and shown depend on the default locale, and
    // deutschGeschriebenEnglischGelesen changes it, so each test starts with German again.
    void init();
    void generationen_data();
    void generationen();
    void dateiVersion_data();
    void dateiVersion();
    void schreibenUndWiederLesen();
    void leeresBuchHat32Zeilen();
    void zeilenumbruchImText();
    void deutschGeschriebenEnglischGelesen();
    void defekteDatei_data();
    void defekteDatei();
    void speichernMisslingt_data();
    void speichernMisslingt();
    void keineGewoehnlicheDatei_data();
    void keineGewoehnlicheDatei();
    void speichernBehaeltDatei_data();
    void speichernBehaeltDatei();
    void sicherungMisslingt();
    void fremdeKodierung_data();
    void fremdeKodierung();
    void speichernBehaeltAttribute();
    void ordnerOhneSchreibrecht();
    void freigegebenerInhaltIstLeer();

private:
    // One folder for the whole run, removed when the object is destroyed.
    QTemporaryDir m_ordner;
    QString pfad(const QString &name) const { return m_ordner.filePath(name); }
};

void TestKassenbuchDatei::initTestCase()
{
    QVERIFY(m_ordner.isValid());
}

void TestKassenbuchDatei::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Each row reads one fixture into VorigesBuch and states which header values, keys 1, 12 and 13
// and journal lines must come out.
void TestKassenbuchDatei::generationen_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<int>("generation");
    QTest::addColumn<QStringList>("kopf"); // Name, Jahr, Anfangsbestand, Waehrung, Kontonummer, Ueberschrift
    QTest::addColumn<int>("nummerierung");
    QTest::addColumn<bool>("minuswarnung");
    QTest::addColumn<QStringList>("tasten"); // keys 1, 12 and 13
    QTest::addColumn<QStringList>("buchungen");

    // Key 13 keeps its seven-digit account and loses the last five of its 35 characters.
    const QString lang30 = QStringLiteral("-|1234567|") + Umlaute35.left(30);
    const QString alt = QStringLiteral("+|99|alt");

    // The numbering line gives 10 for the first booking; balances are computed: 100,00 + 1.234,56
    // = 1.334,56, then − 1.300,00 = 34,56. Text is the last field, so "Verkauf; bar" keeps its
    // ";", and an empty text after the last ";" stays empty.
    QTest::newRow("7: header, numbering, balances recomputed")
        << Kopf7 + Tastenzeilen(24, false) + "S;1.234,56;8400;05.01.;Verkauf; bar\r\nH;1.300,00;;06.01.;\r\n"
        << 7 << QStringList{u"Kasse Süd"_qs, "2025", "100,00", "EUR", "1000", "Kassenbericht"} << 10 << true
        << QStringList{"+|4930|Porto", "-||", lang30}
        << QStringList{"10|1.234,56||8400|1.334,56|05.01.|Verkauf; bar", "11||1.300,00||34,56|06.01.|"};

    // The mark before the marker is skipped; 100,00 + 1,00 gives 101,00.
    QTest::newRow("7 behind a byte-order mark")
        << "\xEF\xBB\xBF" + Kopf7 + Tastenzeilen(24, false) + "S;1,00;8400;05.01.;Verkauf\r\n"
        << 7 << QStringList{u"Kasse Süd"_qs, "2025", "100,00", "EUR", "1000", "Kassenbericht"} << 10 << true
        << QStringList{"+|4930|Porto", "-||", lang30} << QStringList{"10|1,00||8400|101,00|05.01.|Verkauf"};

    // Only marks at the very start are skipped: the ones opening the year and the booking text
    // stay part of those values.
    QTest::newRow("7: year and text beginning with U+FEFF keep it")
        << QByteArray("Qorvik<#Ver.12.0#>\r\nKasse\r\n\xEF\xBB\xBF" "2025\r\n0,00\r\nEUR\r\n1000\r\nK\r\n1\r\n")
               + Tastenzeilen(24, false) + "S;1,00;;05.01.;\xEF\xBB\xBF\xEF\xBB\xBFVerkauf\r\n"
        << 7 << QStringList{"Kasse", u"\uFEFF2025"_qs, "0,00", "EUR", "1000", "K"} << 1 << true
        << QStringList{"+|4930|Porto", "-||", lang30} << QStringList{u"1|1,00|||1,00|05.01.|\uFEFF\uFEFFVerkauf"_qs};

    // The second booking is numbered 2147483648, one past the largest 32-bit int, so the numbering
    // is not held in a 32-bit int.
    QTest::newRow("7: numbers past the largest 32-bit number")
        << QByteArray("Qorvik<#Ver.12.0#>\r\nKasse\r\n2025\r\n0,00\r\nEUR\r\n1000\r\nK\r\n2147483647\r\n")
               + Tastenzeilen(24, false) + "S;1,00;;05.01.;a\r\nS;1,00;;05.01.;b\r\n"
        << 7 << QStringList{"Kasse", "2025", "0,00", "EUR", "1000", "K"} << 2147483647 << true
        << QStringList{"+|4930|Porto", "-||", lang30}
        << QStringList{"2147483647|1,00|||1,00|05.01.|a", "2147483648|1,00|||2,00|05.01.|b"};

    // Generation 6 has six header lines and no heading or numbering, so the previous heading stays
    // and numbering starts at 1; −5,00 + 10,00 = 5,00, and the guard reads false.
    QTest::newRow("6: LF line ends, negative opening balance clears the guard")
        << QByteArray("Qorvik<#Ver.11.0#>\nKasse S\xC3\xBC" "d\n2025\n-5,00\nUSD\n4711\n") + Tastenzeilen(24, false, "\n")
               + "S;10,00;8400;05.01.;Kaffee\n"
        << 6 << QStringList{u"Kasse Süd"_qs, "2025", "-5,00", "USD", "4711", u"Alte Überschrift"_qs} << 1 << false
        << QStringList{"+|4930|Porto", "-||", lang30} << QStringList{"1|10,00||8400|5,00|05.01.|Kaffee"};

    // Balances are computed, not read: 50,00 − 80,00 = −30,00, then + 1.234,56 = 1.204,56;
    // "1234,56" comes out with a thousands separator, and the guard reads false.
    QTest::newRow("5: ANSI, amounts reformatted, balance dips below zero")
        << QByteArray("Qorvik\xB0#\xB0Ver.#9.0\r\nKasse S\xFC" "d\r\n2025\r\n50,00\r\nEUR\r\n1000\r\n") + Tastenzeilen(24, true)
               + "H;80,00;4930;03.01.;B\xFCrobedarf\r\nS;1234,56;8400;04.01.;Erl\xF6s\r\n"
        << 5 << QStringList{u"Kasse Süd"_qs, "2025", "50,00", "EUR", "1000", u"Alte Überschrift"_qs} << 1 << false
        << QStringList{"+|4930|Porto", "-||", lang30}
        << QStringList{u"1||80,00|4930|-30,00|03.01.|Bürobedarf"_qs, u"2|1.234,56||8400|1.204,56|04.01.|Erlös"_qs};

    // Each booking has six lines: S, H, account, balance, date, text. The balance 999,99 is kept
    // as stored, although 10,00 + 1.234,56 would be 1.244,56; the guard stays that of the previous
    // book.
    QTest::newRow("4: six-line bookings, balances taken over, guard kept")
        << QByteArray("Qorvik\xB0#\xB0Ver.#8.0\nKasse\n2025\n10,00\nEUR\n1000\n") + Tastenzeilen(24, true, "\n")
               + "1.234,56\n\n8400\n999,99\n05.01.\nB\xFCro\n\n20,00\n\n-5,00\n06.01.\n\n"
        << 4 << QStringList{"Kasse", "2025", "10,00", "EUR", "1000", u"Alte Überschrift"_qs} << 1 << true
        << QStringList{"+|4930|Porto", "-||", lang30}
        << QStringList{u"1|1.234,56||8400|999,99|05.01.|Büro"_qs, "2||20,00||-5,00|06.01.|"};

    // A ";" in an amount is dropped like any separator; in account and date it becomes ",", so that
    // the fields cannot spill into each other when the book is saved.
    QTest::newRow("4: \";\" in amount, account and date")
        << QByteArray("Qorvik\xB0#\xB0Ver.#8.0\nKasse\n2025\n10,00\nEUR\n1000\n") + Tastenzeilen(24, true, "\n")
               + "2;50\n\n84;00\n12,50\n01;02.\nText; mit\n"
        << 4 << QStringList{"Kasse", "2025", "10,00", "EUR", "1000", u"Alte Überschrift"_qs} << 1 << true
        << QStringList{"+|4930|Porto", "-||", lang30} << QStringList{"1|2,50||84,00|12,50|01,02.|Text; mit"};

    // Only twelve key lines follow the header; keys 13 to 24 are emptied instead of keeping the
    // previous book's "alt".
    QTest::newRow("3: CR line ends, twelve keys, keys 13 to 24 emptied")
        << QByteArray("Qorvik\xB0#\xB0Ver.#7.0\rKasse\r2025\r10,00\rEUR\r1000\r") + Tastenzeilen(12, true, "\r")
               + "1,00\r\r4930\r11,00\r02.01.\rPorto\r"
        << 3 << QStringList{"Kasse", "2025", "10,00", "EUR", "1000", u"Alte Überschrift"_qs} << 1 << true
        << QStringList{"+|4930|Porto", "-||", "-||"} << QStringList{"1|1,00||4930|11,00|02.01.|Porto"};

    // No marker and three header lines: currency, account, heading and keys stay those of the
    // previous book. The second booking has no text line, and a line starting with Ctrl-Z ends the
    // data before its text. "1.000,00" shows as "1000,00" only because the test formats with
    // "0.00".
    QTest::newRow("2: three header lines, missing last line, Ctrl-Z ends the data")
        << QByteArray("Kasse S\xFC" "d\r\n2025\r\n1.000,00\r\n\r\n12,50\r\n4930\r\n987,50\r\n07.02.\r\nPorto\r\n"
                      "5,00\r\n\r\n\r\n992,50\r\n08.02.\r\n\x1AKeine Buchung\r\n")
        << 2 << QStringList{u"Kasse Süd"_qs, "2025", "1000,00", "CHF", "1200", u"Alte Überschrift"_qs} << 1 << true
        << QStringList{alt, alt, alt}
        << QStringList{"1||12,50|4930|987,50|07.02.|Porto", "2|5,00|||992,50|08.02.|"};

    // Amounts and balances are cents, with positive on the S side and negative on the H side:
    // 123456 gives 1.234,56 and −2000 gives 20,00 on H. Dates are month and day as one number, so
    // 105 gives 05.01. and 1224 gives 24.12.; outer blanks are trimmed.
    QTest::newRow("1: OEM code page, cents, dates of three digits, trimming")
        << QByteArray("  Kasse S\x81" "d \r\n 2025\r\n -500\r\n"
                      "123456\r\n 8400 \r\n123956\r\n105\r\n  B\x81robedarf  \r\n"
                      "-2000\r\n\r\n-1500\r\n1224\r\n\xB3 Rahmen \x81\r\n")
        << 1 << QStringList{u"Kasse Süd"_qs, "2025", "5,00", "CHF", "1200", u"Alte Überschrift"_qs} << 1 << true
        << QStringList{alt, alt, alt}
        << QStringList{u"1|1.234,56||8400|1.239,56|05.01.|Bürobedarf"_qs,
                       u"2||20,00||-15,00|24.12.|³ Rahmen \u0081"_qs};

    // 2147483600, 2177483600 and the amounts are cents held past 32 bits: 2147483600 cents show as
    // 21474836,00 and 2177483600 as 21.774.836,00.
    QTest::newRow("1: amounts and balances past 32-bit cents")
        << QByteArray("Kasse\r\n2025\r\n 2147483600\r\n30000000\r\n8400\r\n2177483600\r\n1231\r\nGross\r\n")
        << 1 << QStringList{"Kasse", "2025", "21474836,00", "CHF", "1200", u"Alte Überschrift"_qs} << 1 << true
        << QStringList{alt, alt, alt} << QStringList{"1|300.000,00||8400|21.774.836,00|31.12.|Gross"};
}

void TestKassenbuchDatei::generationen()
{
    // In this test the number that selects the file name and the generation DateiVersion must
    // report are the same.
    QFETCH(QByteArray, datei);
    QFETCH(int, generation);
    QFETCH(QStringList, kopf);
    QFETCH(int, nummerierung);
    QFETCH(bool, minuswarnung);
    QFETCH(QStringList, tasten);
    QFETCH(QStringList, buchungen);

    // A separate name per generation keeps rows from reading each other's files in the shared
    // folder.
    const QString datei_pfad = pfad(QStringLiteral("gen%1.qor").arg(generation));
    SchreibeDatei(datei_pfad, datei);

    // The folder is given with a trailing "/", the form that OeffneKassenbuch must leave in
    // Ordner, as checked below.
    TKassenbuch buch = VorigesBuch(m_ordner.path() + u'/');
    const QTemporaryDir ohneStandard;
    TDateiangaben angaben;
    // A fresh empty folder is passed as the third argument, so the result rests only on the
    // fixture and the previous book.
    const TDateiErgebnis ergebnis = OeffneKassenbuch(buch, datei_pfad, ohneStandard.path(), &angaben);
    QVERIFY2(ergebnis.Ok, qPrintable(ergebnis.Meldung));
    QCOMPARE(angaben.Generation, generation);
    QCOMPARE(buch.Dateiname, QStringLiteral("gen%1.qor").arg(generation));
    QCOMPARE(buch.Ordner, m_ordner.path() + u'/');
    // The opening balance is formatted with the pattern "0.00", so it has no thousands separator,
    // unlike the journal lines.
    QCOMPARE((QStringList{buch.Name, buch.Jahr, FormatBetrag(buch.Anfangsbestand, QStringLiteral("0.00")),
                          buch.Waehrung, buch.Kontonummer, buch.Ueberschrift}),
             kopf);
    QCOMPARE(buch.Nummerierung, nummerierung);
    QCOMPARE(buch.Minuswarnung, minuswarnung);
    QCOMPARE((QStringList{Taste(buch.Funktionstasten[0]), Taste(buch.Funktionstasten[11]),
                          Taste(buch.Funktionstasten[12])}),
             tasten);
    QCOMPARE(Journaltexte(buch), buchungen);
    QVERIFY(!buch.Geaendert);

    // Saved and opened again, the book shows what it showed. Generations 1 to 4 stored balances
    // that the current one computes instead.
    const QString kopie = pfad(QStringLiteral("kopie%1.qor").arg(generation));
    QVERIFY(Speichere(buch, kopie).Ok);
    TKassenbuch wieder = buch;
    QVERIFY(OeffneKassenbuch(wieder, kopie, ohneStandard.path()).Ok);
    // For old generations, field 4 of each journal line (the balance) is dropped: section 0 to 3
    // keeps number, S, H and account, and section 5 onward keeps date and text.
    const auto ohneBestand = [generation](QStringList zeilen) {
        if (generation <= 4)
            for (QString &zeile : zeilen)
                zeile = zeile.section(u'|', 0, 3) + u'|' + zeile.section(u'|', 5);
        return zeilen;
    };
    QCOMPARE(ohneBestand(Journaltexte(wieder)), ohneBestand(Journaltexte(buch)));
    // Header and keys alike; the name of the file differs, and the minus guard of generations 1
    // to 4 is the previous book's.
    wieder.Dateiname = buch.Dateiname;
    wieder.Minuswarnung = buch.Minuswarnung;
    QCOMPARE(Abbild(wieder).section(u'\n', 0, 34), Abbild(buch).section(u'\n', 0, 34));
}

// Each row gives raw file bytes and the generation DateiVersion must see in them, without opening
// a file.
void TestKassenbuchDatei::dateiVersion_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<int>("generation");

    // Only the marker line decides; the blank at the start of the third line does not make this
    // generation 1.
    QTest::newRow("7") << QByteArray("Qorvik<#Ver.12.0#>\r\nx\r\n y\r\n") << 7;
    QTest::newRow("6") << QByteArray("Qorvik<#Ver.11.0#>\r\n") << 6;
    QTest::newRow("5, degree sign in 1252") << QByteArray("Qorvik\xB0#\xB0Ver.#9.0\n") << 5;
    QTest::newRow("4, no line end") << QByteArray("Qorvik\xB0#\xB0Ver.#8.0") << 4;
    QTest::newRow("3, CR") << QByteArray("Qorvik\xB0#\xB0Ver.#7.0\r") << 3;
    // The marker matches only as single bytes, so a degree sign in its two-byte form falls back to
    // the default of 2.
    QTest::newRow("degree sign in UTF-8 is no marker") << QByteArray("Qorvik\xC2\xB0#\xC2\xB0Ver.#7.0\r\n") << 2;
    // A trailing blank makes the marker unknown, so the blank-led third line " 100" decides,
    // giving 1.
    QTest::newRow("marker with a trailing blank") << QByteArray("Qorvik<#Ver.12.0#> \r\n2025\r\n 100\r\n") << 1;
    // An unknown version number is treated like no marker at all.
    QTest::newRow("unknown marker, third line with blank") << QByteArray("Qorvik<#Ver.13.0#>\r\n2025\r\n 100\r\n") << 1;
    QTest::newRow("third line without blank") << QByteArray("Kasse\r\n2025\r\n100,00\r\n") << 2;
    // Only a blank marks generation 1; a tab does not.
    QTest::newRow("third line with a tab") << QByteArray("Kasse\r\n2025\r\n\t100\r\n") << 2;
    QTest::newRow("third line empty") << QByteArray("Kasse\r\n2025\r\n\r\n") << 2;
    QTest::newRow("two lines") << QByteArray("Kasse\r\n2025\r\n") << 2;
    // Files too short to show a third line default to generation 2.
    QTest::newRow("empty file") << QByteArray() << 2;
    // A first line of 100000 bytes does not stop the third line from being examined.
    QTest::newRow("long first line")
        << QByteArray(100000, 'x') + "\r\n2025\r\n 100\r\n" << 1;
    // A book saved once by an editor that puts a byte-order mark in front.
    QTest::newRow("7 behind a byte-order mark") << QByteArray("\xEF\xBB\xBFQorvik<#Ver.12.0#>\r\nx\r\n") << 7;
    // The byte-order mark is skipped for the older marker as well.
    QTest::newRow("6 behind a byte-order mark") << QByteArray("\xEF\xBB\xBFQorvik<#Ver.11.0#>\r\n") << 6;
    // A tool that put its own mark in front of a file that had one.
    QTest::newRow("7 behind two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFQorvik<#Ver.12.0#>\r\n") << 7;
}

void TestKassenbuchDatei::dateiVersion()
{
    QFETCH(QByteArray, datei);
    // QTEST compares the result with the current row's "generation" column.
    QTEST(DateiVersion(datei), "generation");
}

// Every key form the writer has to handle is set, and the exact bytes of the saved file are
// checked.
void TestKassenbuchDatei::schreibenUndWiederLesen()
{
    TKassenbuch buch;
    buch.Name = u"Kasse Süd"_qs;
    buch.Jahr = QStringLiteral("2025");
    // −12345678 cents are written in the header as "−123456,78", without the thousands separator
    // used for booking amounts.
    buch.Anfangsbestand = Betrag::Cent(-12345678);
    buch.Waehrung = QStringLiteral("EUR");
    buch.Kontonummer = QStringLiteral("1000");
    buch.Ueberschrift = QStringLiteral("Kassenabrechnung");
    // Numbering 0 is written as it is.
    buch.Nummerierung = 0;
    buch.Funktionstasten[0] = {QStringLiteral("Porto"), QStringLiteral("4930"), true};
    buch.Funktionstasten[1] = {QString(), QStringLiteral("1234567"), false};
    // The writer cuts a nine-digit account to seven places, giving "-1234567Lang" in the file.
    buch.Funktionstasten[2] = {QStringLiteral("Lang"), QStringLiteral("123456789"), false}; // from a key file
    buch.Funktionstasten[3] = {Umlaute35.left(30), QString(), false};
    // The account field is padded to seven characters counting the emoji as one: four blanks, "12"
    // and the emoji, although the QString holds five UTF-16 units.
    buch.Funktionstasten[4] = {QStringLiteral("Text"), u"12😀"_qs, false}; // from a key file
    buch.Buchungen.append({true, Betrag::Cent(123456), Betrag::Cent(0), QStringLiteral("8400"), QStringLiteral("05.01."),
                           QStringLiteral("Verkauf; bar;")});
    // An H booking of 50 cents with no account and no text is written "H;0,50;;06.01.;".
    buch.Buchungen.append({false, Betrag::Cent(50), Betrag::Cent(0), {}, QStringLiteral("06.01."), {}});
    // Computes the balances from booking 0 onward, so that the journal lines compared after
    // reading carry real balances.
    BestandUpdate(buch, 0);
    buch.Geaendert = true;

    const QString erste = pfad(QStringLiteral("erste.qor"));
    QVERIFY(Speichere(buch, erste).Ok);
    QVERIFY(!buch.Geaendert);

    QByteArray erwartet = "Qorvik<#Ver.12.0#>\r\nKasse S\xC3\xBC" "d\r\n2025\r\n-123456,78\r\nEUR\r\n1000\r\n"
                          "Kassenabrechnung\r\n0\r\n+   4930Porto\r\n-1234567\r\n-1234567Lang\r\n-       "
                          + Umlaute35.left(30).toUtf8() + "\r\n-    12\xF0\x9F\x98\x80Text\r\n";
    // Keys 6 to 24 are empty: a minus and seven blanks for the account.
    for (int n = 6; n <= 24; ++n)
        erwartet += "-       \r\n";
    // The ";" inside the text is written as it is, since the text is the last field.
    erwartet += "S;1.234,56;8400;05.01.;Verkauf; bar;\r\nH;0,50;;06.01.;\r\n";
    QCOMPARE(LiesDatei(erste), erwartet);

    TKassenbuch gelesen;
    QVERIFY(OeffneKassenbuch(gelesen, erste, QString()).Ok);
    QCOMPARE(Journaltexte(gelesen), Journaltexte(buch));
    QCOMPARE(Taste(gelesen.Funktionstasten[2]), QStringLiteral("-|1234567|Lang")); // cut to its 7 places
    QCOMPARE(Taste(gelesen.Funktionstasten[3]), Taste(buch.Funktionstasten[3]));
    QCOMPARE(Taste(gelesen.Funktionstasten[4]), Taste(buch.Funktionstasten[4]));
    const QString zweite = pfad(QStringLiteral("zweite.qor"));
    // A book read back and saved again gives the same bytes, so read and write agree on every
    // field.
    QVERIFY(Speichere(gelesen, zweite).Ok);
    QCOMPARE(LiesDatei(zweite), erwartet);
}

void TestKassenbuchDatei::leeresBuchHat32Zeilen()
{
    // A default book with no bookings still has 32 lines: 8 header lines and 24 empty keys, the
    // last one "-       ".
    TKassenbuch buch;
    const QString datei = pfad(QStringLiteral("leer.qor"));
    QVERIFY(Speichere(buch, datei).Ok);
    const QByteArray daten = LiesDatei(datei);
    QCOMPARE(daten.count("\r\n"), 32);
    QVERIFY(daten.endsWith("-       \r\n"));
}

void TestKassenbuchDatei::zeilenumbruchImText()
{
    // Pasted texts can hold line breaks; written as they are, the book could not be read back.
    TKassenbuch buch;
    // Each line-break character is written as one blank: "\n" gives "Kasse Süd", and "\r\n" gives
    // two blanks in "Porto  Brief".
    buch.Name = QStringLiteral("Kasse\nSüd");
    buch.Funktionstasten[0] = {QStringLiteral("Porto\r\nBrief"), QStringLiteral("4930"), false};
    // Ctrl-Z is replaced as well, since on reading it would end the data; the second booking shows
    // that reading goes on past it, 1,00 + 2,00 = 3,00.
    buch.Buchungen.append({true, Betrag::Cent(100), Betrag::Cent(0), {}, QStringLiteral("05.01."), QStringLiteral("a\rb\x1A" "c")});
    buch.Buchungen.append({true, Betrag::Cent(200), Betrag::Cent(0), {}, QStringLiteral("06.01."), QStringLiteral("d")});
    BestandUpdate(buch, 0);
    const QString datei = pfad(QStringLiteral("umbruch.qor"));
    QVERIFY(Speichere(buch, datei).Ok);

    TKassenbuch gelesen;
    const TDateiErgebnis ergebnis = OeffneKassenbuch(gelesen, datei, QString());
    QVERIFY2(ergebnis.Ok, qPrintable(ergebnis.Meldung));
    QCOMPARE(gelesen.Name, QStringLiteral("Kasse Süd"));
    QCOMPARE(Taste(gelesen.Funktionstasten[0]), QStringLiteral("-|4930|Porto  Brief"));
    QCOMPARE(Journaltexte(gelesen), (QStringList{"1|1,00|||1,00|05.01.|a b c", "2|2,00|||3,00|06.01.|d"}));
}

void TestKassenbuchDatei::deutschGeschriebenEnglischGelesen()
{
    const QString datei = pfad(QStringLiteral("deutsch.qor"));
    // The file is written in German number form while the default locale is English.
    SchreibeDatei(datei, Kopf7 + Tastenzeilen(24, false) + "S;1.234,56;8400;05.01.;Verkauf\r\n");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TKassenbuch buch;
    // Amounts are parsed by the file's own form, not the locale: "100,00" gives 10000 cents, but
    // the journal is then shown in English as "1,234.56".
    QVERIFY(OeffneKassenbuch(buch, datei, QString()).Ok);
    QCOMPARE(buch.Anfangsbestand, Betrag::Cent(10000));
    QCOMPARE(Journaltexte(buch), QStringList{"10|1,234.56||8400|1,334.56|05.01.|Verkauf"});
}

void TestKassenbuchDatei::defekteDatei_data()
{
    // Each row expects the read-failure message, with the reason after a blank line when there is
    // one, and a book left as it was.
    QTest::addColumn<QByteArray>("datei"); // no file at all when null
    QTest::addColumn<QString>("grund");
    QTest::addColumn<bool>("begleitdateiDefekt");

    const QByteArray gen7 = Kopf7 + Tastenzeilen(24, false);
    // A missing file gives the message with no reason.
    QTest::newRow("no file") << QByteArray() << QString() << false;
    QTest::newRow("booking line of four fields")
        << gen7 + "S;1,00;8400;01.01.;gut\r\nS;1,00;8400;01.01.\r\n"
        << u"Zeile 34: Die Buchungszeile hat weniger als fünf Felder."_qs << false;
    // An empty line after the last booking counts as a booking line with too few fields.
    QTest::newRow("empty line after the last booking")
        << gen7 + "S;1,00;8400;01.01.;gut\r\n\r\n" << u"Zeile 34: Die Buchungszeile hat weniger als fünf Felder."_qs
        << false;
    QTest::newRow("numbering is no integer")
        << QByteArray("Qorvik<#Ver.12.0#>\r\nKasse\r\n2025\r\n0,00\r\nEUR\r\n1000\r\nX\r\n1x\r\n")
        << QStringLiteral("Zeile 8: Die Nummerierung ist keine ganze Zahl.") << false;
    // The blank that opens the third line makes this generation 1, where " abc" must be cents.
    QTest::newRow("generation 1, opening balance")
        << QByteArray("Kasse\r\n2025\r\n abc\r\n") << QStringLiteral("Zeile 3: Der Anfangsbestand ist keine Zahl.")
        << false;
    QTest::newRow("generation 1, amount")
        << QByteArray("Kasse\r\n2025\r\n 500\r\n12a\r\n4930\r\n488\r\n0105\r\nx\r\n")
        << QStringLiteral("Zeile 4: Der Betrag ist keine Zahl.") << false;
    // The file ends after the account line, and the missing balance line is reported as no number.
    QTest::newRow("generation 1, balance missing at the end")
        << QByteArray("Kasse\r\n2025\r\n 500\r\n12\r\n4930\r\n") << QStringLiteral("Zeile 6: Der Bestand ist keine Zahl.")
        << false;
    QTest::newRow("balance beyond what a Betrag holds")
        << gen7 + "S;922.337.203.685.377,00;8400;01.01.;gut\r\nS;101,00;8400;01.01.;zu viel\r\n"
        << u"Zeile 34: Der Bestand wird größer, als das Programm führen kann."_qs << false;
    // Going below the limit gives the same message as going above it.
    QTest::newRow("balance below what a Betrag holds")
        << gen7 + "H;922.337.203.685.477,00;8400;01.01.;a\r\nH;101,00;8400;01.01.;b\r\n"
        << u"Zeile 34: Der Bestand wird größer, als das Programm führen kann."_qs << false;
    // Old generations keep the balances of the file, but saving computes them from the amounts.
    QTest::newRow("generation 2, amounts beyond what a Betrag holds")
        << QByteArray("Kasse\r\n2025\r\n0,00\r\n922.337.203.685.477,00\r\n\r\n\r\n1,00\r\n01.01.\r\na\r\n"
                      "1,00\r\n\r\n\r\n2,00\r\n01.01.\r\nb\r\n")
        << u"Zeile 10: Der Bestand wird größer, als das Programm führen kann."_qs << false;
    QTest::newRow("generation 1, expenses beyond what a Betrag holds")
        << QByteArray("Kasse\r\n2025\r\n 0\r\n-92233720368547700\r\n\r\n0\r\n0101\r\na\r\n"
                      "-100\r\n\r\n0\r\n0101\r\nb\r\n")
        << u"Zeile 9: Der Bestand wird größer, als das Programm führen kann."_qs << false;
    // Digits beyond what an amount holds are refused, not read as 0,00.
    QTest::newRow("amount beyond what a Betrag holds")
        << gen7 + "S;1,00;8400;01.01.;gut\r\nS;999.999.999.999.999.999,00;8400;01.01.;x\r\n"
        << u"Zeile 34: Der Betrag ist größer, als das Programm führen kann."_qs << false;
    QTest::newRow("opening balance beyond what a Betrag holds")
        << QByteArray("Qorvik<#Ver.12.0#>\r\nKasse\r\n2025\r\n99999999999999999999,00\r\nEUR\r\n1000\r\nX\r\n1\r\n")
        << u"Zeile 4: Der Betrag ist größer, als das Programm führen kann."_qs << false;
    QTest::newRow("generation 2, balance beyond what a Betrag holds")
        << QByteArray("Kasse\r\n2025\r\n0,00\r\n1,00\r\n\r\n\r\n99999999999999999999,00\r\n01.01.\r\na\r\n")
        << u"Zeile 7: Der Betrag ist größer, als das Programm führen kann."_qs << false;
    QTest::newRow("generation 2, income and expense in one booking")
        << QByteArray("Kasse\r\n2025\r\n5,00\r\n1,00\r\n5,00\r\n\r\n1,00\r\n01.01.\r\nx\r\n")
        << QStringLiteral("Zeile 5: Die Buchung hat eine Einnahme und eine Ausgabe.") << false;
    // A folder stands where the key file beside the book is looked for; the message then names
    // that file and gives no reason.
    QTest::newRow("generation 2, key file beside it cannot be read")
        << QByteArray("Kasse\r\n2025\r\n5,00\r\n") << QString() << true;
}

// Every failure must leave each field, key and booking of the open book exactly as before.
void TestKassenbuchDatei::defekteDatei()
{
    QFETCH(QByteArray, datei);
    QFETCH(QString, grund);
    QFETCH(bool, begleitdateiDefekt);

    const QTemporaryDir ordner;
    const QString datei_pfad = ordner.filePath(QStringLiteral("defekt.qor"));
    // A null array means no file is written at all.
    if (!datei.isNull())
        SchreibeDatei(datei_pfad, datei);
    const QString begleitdatei = ordner.filePath(QStringLiteral("defekt.tas"));
    if (begleitdateiDefekt)
        QVERIFY(QDir().mkdir(begleitdatei)); // exists, but is no file that can be read

    TKassenbuch buch = VorigesBuch(m_ordner.path() + u'/');
    const QString vorher = Abbild(buch);
    const TDateiErgebnis ergebnis = OeffneKassenbuch(buch, datei_pfad, QString());
    QVERIFY(!ergebnis.Ok);
    QString meldung = QStringLiteral("Die Datei %1 kann nicht gelesen werden.")
                          .arg(begleitdateiDefekt ? begleitdatei : datei_pfad);
    if (!grund.isEmpty())
        meldung += QStringLiteral("\r\n\r\n") + grund;
    QCOMPARE(ergebnis.Meldung, meldung);
    QCOMPARE(Abbild(buch), vorher);
}

void TestKassenbuchDatei::speichernMisslingt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("platteVoll");
    QTest::addColumn<int>("grund"); // the system's error the message ends with

    // Without the folder, the save fails with ENOENT and leaves nothing behind.
    QTest::newRow("folder does not exist") << QStringLiteral("fehlt/buch.qor") << false << ENOENT;
    // A file size limit makes the write fail half way, as a full disk would.
    QTest::newRow("write fails half way") << QStringLiteral("buch.qor") << true << EFBIG;
}

// The save either fails before writing or partway through, and either way the existing file must
// stay as it was.
void TestKassenbuchDatei::speichernMisslingt()
{
    QFETCH(QString, name);
    QFETCH(bool, platteVoll);
    QFETCH(int, grund);

    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(name);
    const QByteArray alt = "alter Inhalt\r\n";
    if (platteVoll)
        SchreibeDatei(datei, alt);

    TKassenbuch buch;
    // 100 bookings of "S;1,00;;01.01.;x\r\n" are 18 bytes each, 1800 in all, far past the 512-byte
    // limit set below.
    buch.Buchungen.resize(100, {true, Betrag::Cent(100), Betrag::Cent(0), {}, QStringLiteral("01.01."), QStringLiteral("x")});
    BestandUpdate(buch, 0);
    buch.Geaendert = true;

    TDateiErgebnis ergebnis;
    if (platteVoll) {
        // Only the soft limit is lowered and the hard limit is kept. SIGXFSZ is ignored so that
        // crossing the limit makes the write fail with EFBIG instead of ending the process, and
        // both settings are restored before any check.
        rlimit grenze{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &grenze), 0);
        const rlimit klein{512, grenze.rlim_max};
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
        ergebnis = Speichere(buch, datei);
        setrlimit(RLIMIT_FSIZE, &grenze);
        std::signal(SIGXFSZ, signal);
    } else {
        ergebnis = Speichere(buch, datei);
    }

    QVERIFY(!ergebnis.Ok);
    QCOMPARE(ergebnis.Meldung, Schreibfehlermeldung(datei, grund));
    // The book still counts as changed after a failed save.
    QVERIFY(buch.Geaendert);
    QCOMPARE(LiesDatei(datei), platteVoll ? alt : QByteArray());
    // Hidden entries are listed too, so no temporary file of any name may be left in the folder.
    const QStringList uebrig = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // The backup holds the previous content too.
    const QStringList erwartet = platteVoll ? QStringList{name, name + QStringLiteral(".bak")} : QStringList();
    QCOMPARE(uebrig, erwartet);
    if (platteVoll)
        QCOMPARE(LiesDatei(datei + QStringLiteral(".bak")), alt);
}

void TestKassenbuchDatei::keineGewoehnlicheDatei_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund"); // after the read-failure message; the whole message when it has none

    // The first three cases are refused as not regular files; a plain read of a pipe with no
    // writer would wait, and one of /dev/zero would never end.
    QTest::newRow("folder") << "ordner" << u"Sie ist keine gewöhnliche Datei."_qs;
    QTest::newRow("pipe without a writer") << "fifo" << u"Sie ist keine gewöhnliche Datei."_qs;
    QTest::newRow("device that never ends") << "/dev/zero" << u"Sie ist keine gewöhnliche Datei."_qs;
    QTest::newRow("larger than 1 GiB") << "gross" << u"Sie ist größer als 1 GiB."_qs;
    // A leading "=" marks the whole message, with %1 standing for the path.
    QTest::newRow("no name") << "" << QStringLiteral("=Es ist kein Dateiname angegeben.");
    QTest::newRow("name that lost bytes")
        << u"kasse\uFFFD.qor"_qs
        << u"=Der Dateiname %1 ist kein gültiger UTF-8-Text. Qorvik kann Dateien mit solchen Namen weder öffnen "
           "noch schreiben; bitte benennen Sie die Datei um."_qs;
}

void TestKassenbuchDatei::keineGewoehnlicheDatei()
{
    QFETCH(QString, art);
    QFETCH(QString, grund);
    const QTemporaryDir ordner;
    // For most kinds the path lies in a fresh folder; "/dev/zero" and the empty name are used as
    // they are.
    QString datei = ordner.filePath(art);
    if (art == QLatin1String("ordner")) {
        QVERIFY(QDir().mkdir(datei));
    } else if (art == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
    } else if (art == QLatin1String("gross")) {
        // Sparse: takes no room on the disk.
        QFile gross(datei);
        QVERIFY(gross.open(QIODevice::WriteOnly));
        // One byte past GroessteDatei is enough to be refused.
        QVERIFY(gross.resize(GroessteDatei + 1));
    } else if (art.startsWith(u'/') || art.isEmpty()) {
        datei = art;
    }

    TKassenbuch buch = VorigesBuch(m_ordner.path() + u'/');
    const QString vorher = Abbild(buch);
    const TDateiErgebnis ergebnis = OeffneKassenbuch(buch, datei, QString());
    QVERIFY(!ergebnis.Ok);
    // A "=" row is the whole message with the path filled in; any other row follows the
    // read-failure text.
    const QString meldung = grund.startsWith(u'=')
                                ? grund.mid(1).arg(datei)
                                : QStringLiteral("Die Datei %1 kann nicht gelesen werden.\r\n\r\n").arg(datei) + grund;
    QCOMPARE(ergebnis.Meldung, meldung);
    QCOMPARE(Abbild(buch), vorher);
    // Nothing is written under such a name either.
    if (grund.startsWith(u'=')) {
        TKassenbuch leer;
        QCOMPARE(Speichere(leer, datei).Meldung, meldung);
        QVERIFY(QDir(ordner.path()).isEmpty());
    }
}

void TestKassenbuchDatei::speichernBehaeltDatei_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("zweiterName"); // a hard link beside the book
    QTest::addColumn<bool>("fremderBesitzer");
    QTest::addColumn<bool>("ok");

    // Each row saves over an existing file and checks that mode, links or owner are those of the
    // file before.
    QTest::newRow("mode 640 kept") << 0640 << false << false << true;
    QTest::newRow("mode 600 kept") << 0600 << false << false << true;
    // Nobody may write it: refused, also for the administrator, who could.
    QTest::newRow("read-only refused") << 0444 << false << false << false;
    QTest::newRow("hard link keeps both names on one content") << 0644 << true << false << true;
    QTest::newRow("another user's book keeps its owner") << 0664 << false << true << true;
}

// After a save the file keeps its mode; a refused save also leaves its content and the book's
// changed state alone.
void TestKassenbuchDatei::speichernBehaeltDatei()
{
    QFETCH(int, modus);
    QFETCH(bool, zweiterName);
    QFETCH(bool, fremderBesitzer);
    QFETCH(bool, ok);
    // chown to another user needs the administrator, so that row is skipped otherwise.
    if (fremderBesitzer && geteuid() != 0)
        QSKIP("Only the administrator can give a file to another user.");

    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("kasse.qor"));
    const QByteArray name = QFile::encodeName(datei);
    const QByteArray alt = "alter Inhalt\r\n";
    SchreibeDatei(datei, alt);
    const QString link = ordner.filePath(QStringLiteral("verweis.qor"));
    if (zweiterName)
        QCOMPARE(::link(name.constData(), QFile::encodeName(link).constData()), 0);
    // An arbitrary uid and gid that the file could not have had before.
    constexpr uid_t fremd = 4711;
    if (fremderBesitzer)
        QCOMPARE(chown(name.constData(), fremd, fremd), 0);
    QCOMPARE(chmod(name.constData(), mode_t(modus)), 0);

    TKassenbuch buch;
    buch.Name = QStringLiteral("neu");
    buch.Geaendert = true;
    const TDateiErgebnis ergebnis = Speichere(buch, datei);
    QCOMPARE(ergebnis.Ok, ok);
    struct stat info = {};
    QCOMPARE(stat(name.constData(), &info), 0);
    // Checked before the outcome is split, so a refused save must keep the mode as well.
    QCOMPARE(int(info.st_mode & 07777), modus);
    if (!ok) {
        QCOMPARE(ergebnis.Meldung, Schreibfehlermeldung(datei, EACCES));
        QCOMPARE(LiesDatei(datei), alt);
        QVERIFY(buch.Geaendert);
        return;
    }
    QVERIFY(ergebnis.Meldung.isEmpty());
    QVERIFY(LiesDatei(datei).startsWith("Qorvik<#Ver.12.0#>\r\nneu\r\n"));
    // The previous content stays beside it.
    QCOMPARE(LiesDatei(datei + QStringLiteral(".bak")), alt);
    if (zweiterName) {
        QCOMPARE(LiesDatei(link), LiesDatei(datei));
        // The second name still shares the content after the save, so the count stays 2.
        QCOMPARE(int(info.st_nlink), 2);
    }
    if (fremderBesitzer) {
        QCOMPARE(info.st_uid, fremd);
        QCOMPARE(info.st_gid, gid_t(fremd));
    }

    // A second save replaces the backup with the first save's content.
    const QByteArray erste = LiesDatei(datei);
    buch.Name = QStringLiteral("zweite");
    QVERIFY(Speichere(buch, datei).Ok);
    // The backup always holds what the file held just before this save.
    QCOMPARE(LiesDatei(datei + QStringLiteral(".bak")), erste);
    if (zweiterName)
        QCOMPARE(LiesDatei(link), LiesDatei(datei));
}

void TestKassenbuchDatei::sicherungMisslingt()
{
    // A folder in the backup's place: the book is still saved, and the note says the backup failed.
    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("kasse.qor"));
    SchreibeDatei(datei, "alt\r\n");
    // With a folder where the backup should go, no backup file can be made.
    QVERIFY(QDir().mkdir(datei + QStringLiteral(".bak")));
    TKassenbuch buch;
    buch.Geaendert = true;
    const TDateiErgebnis ergebnis = Speichere(buch, datei);
    QVERIFY(ergebnis.Ok);
    QVERIFY(!buch.Geaendert);
    // The save counts as successful, and Meldung carries the note instead of being empty.
    QCOMPARE(ergebnis.Meldung, QStringLiteral("Die Sicherungskopie ") + datei
                                   + QStringLiteral(".bak kann nicht angelegt werden. Die Datei wurde trotzdem "
                                                    "gespeichert."));
    QVERIFY(LiesDatei(datei).startsWith("Qorvik<#Ver.12.0#>"));
}

void TestKassenbuchDatei::fremdeKodierung_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // of the last booking
    QTest::addColumn<QString>("hinweis");

    const QByteArray kopf = "Kasse\r\n2025\r\n0,00\r\nEUR\r\n1000\r\n";
    const QByteArray gen7 = "Qorvik<#Ver.12.0#>\r\n" + kopf + "X\r\n1\r\n" + Tastenzeilen(24, false);
    // The note names the first line that is not UTF-8, read instead as Windows-1252.
    const QString zeile = QStringLiteral("Zeile %1 war nicht in UTF-8 gespeichert und wurde als Windows-1252 gelesen.");
    QTest::newRow("UTF-8, no note") << gen7 + "S;1,00;;05.03.;Kassen\xC3\xA4nderung\r\n" << "Kasse"
                                    << u"Kassenänderung"_qs << QString();
    QTest::newRow("booking text in Windows-1252")
        << gen7 + "S;1,00;;05.03.;gut\r\nS;1,00;;05.03.;Kassen\xE4nderung \x80\r\n" << "Kasse"
        << u"Kassenänderung €"_qs << zeile.arg(34);
    QTest::newRow("name in Windows-1252, only the first line is named")
        << "Qorvik<#Ver.11.0#>\r\nKasse S\xFC" "d\r\n2025\r\n0,00\r\nEUR\r\n1000\r\n" + Tastenzeilen(24, false)
               + "S;1,00;;05.03.;Kassen\xE4nderung\r\n"
        << u"Kasse Süd"_qs << u"Kassenänderung"_qs << zeile.arg(2);
    // A multi-byte character cut short is no UTF-8 either.
    QTest::newRow("cut-off UTF-8 sequence") << gen7 + "S;1,00;;05.03.;ab\xC3\r\n" << "Kasse"
                                            << u"ab\u00C3"_qs << zeile.arg(33);
}

// The file's encoding note comes back as Meldung of a successful load; after saving and reading
// again the note must be gone and the texts unchanged.
void TestKassenbuchDatei::fremdeKodierung()
{
    QFETCH(QByteArray, datei);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, hinweis);
    // The local name hides the member function, hence this->pfad.
    const QString pfad = this->pfad(QStringLiteral("kodierung.qor"));
    SchreibeDatei(pfad, datei);
    TKassenbuch buch;
    const TDateiErgebnis ergebnis = OeffneKassenbuch(buch, pfad, QString());
    QVERIFY(ergebnis.Ok);
    QCOMPARE(ergebnis.Meldung, hinweis);
    QCOMPARE(buch.Name, name);
    QCOMPARE(buch.Buchungen.last().Text, text);
    // No byte is lost: saved again, the text stands in UTF-8 and reads back without a note.
    QVERIFY(Speichere(buch, pfad).Ok);
    TKassenbuch wieder;
    const TDateiErgebnis zweites = OeffneKassenbuch(wieder, pfad, QString());
    QVERIFY(zweites.Ok);
    QCOMPARE(zweites.Meldung, QString());
    QCOMPARE(Journaltexte(wieder), Journaltexte(buch));
    QCOMPARE(wieder.Name, name);
}

void TestKassenbuchDatei::speichernBehaeltAttribute()
{
    // An access control list that lets user 4711 write the book, and an attribute of the user's own.
    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("kasse.qor"));
    const QByteArray name = QFile::encodeName(datei);
    SchreibeDatei(datei, "alt\r\n");
    QCOMPARE(chmod(name.constData(), 0640), 0);
    // Two 16-bit fields and one 32-bit field make 8 bytes with no padding, so five entries add 40
    // bytes to the 4-byte header.
    struct Eintrag
    {
        quint16 art, rechte;
        quint32 id;
    };
    // The id used in every entry except the one for user 4711.
    constexpr quint32 niemand = 0xFFFFFFFF;
    const Eintrag eintraege[] = {{0x01, 6, niemand}, {0x02, 6, 4711}, {0x04, 4, niemand}, {0x10, 6, niemand},
                                 {0x20, 0, niemand}};
    // The header is written byte by byte, while the entries go in the machine's own order.
    QByteArray liste("\x02\0\0\0", 4); // version 2, little endian like the entries on this machine
    liste.append(reinterpret_cast<const char *>(eintraege), sizeof(eintraege));
    // If the file system refuses either attribute, there is nothing to check and the test is
    // skipped.
    if (setxattr(name.constData(), "system.posix_acl_access", liste.constData(), size_t(liste.size()), 0) != 0
        || setxattr(name.constData(), "user.qorvik", "wert", 4, 0) != 0)
        QSKIP("The file system of the temporary folder keeps no access control lists or attributes.");
    // Reads up to 256 bytes of one attribute; a failed read gives an empty array, which cannot
    // match what was set.
    const auto attribut = [&name](const char *welches) {
        QByteArray wert(256, '\0');
        const ssize_t n = getxattr(name.constData(), welches, wert.data(), size_t(wert.size()));
        return n < 0 ? QByteArray() : wert.left(n);
    };
    // Read back as the file system stores it, so the comparison after the save is against that
    // form, not against the bytes built above.
    const QByteArray acl = attribut("system.posix_acl_access");
    struct stat vorher = {};
    QCOMPARE(stat(name.constData(), &vorher), 0);

    TKassenbuch buch;
    QVERIFY(Speichere(buch, datei).Ok);
    QVERIFY(LiesDatei(datei).startsWith("Qorvik<#Ver.12.0#>"));
    QCOMPARE(attribut("system.posix_acl_access"), acl);
    QCOMPARE(attribut("user.qorvik"), QByteArray("wert"));
    struct stat nachher = {};
    QCOMPARE(stat(name.constData(), &nachher), 0);
    // st_mode is compared whole: type and every permission bit must survive the save.
    QCOMPARE(nachher.st_mode, vorher.st_mode);
}

void TestKassenbuchDatei::ordnerOhneSchreibrecht()
{
    // The book may be written, its folder takes no new file: written in place, without a backup.
    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("kasse.qor"));
    // The old content is much longer than the new book, so the read-back below shows the file was
    // cut to the new length, with no leftover lines after it.
    SchreibeDatei(datei, "alter und l\xC3\xA4ngerer Inhalt als der neue\r\n" + Tastenzeilen(24, false).repeated(3));
    UnbeschreibbarerOrdner gesperrt(ordner.path());
    // If the folder still counts as writable, the case cannot be set up and the test is skipped.
    if (gesperrt.Schreibbar())
        QSKIP("No folder can be closed to writing here.");
    TKassenbuch buch;
    buch.Name = QStringLiteral("neu");
    buch.Geaendert = true;
    const TDateiErgebnis ergebnis = Speichere(buch, datei);
    QVERIFY2(ergebnis.Ok, qPrintable(ergebnis.Meldung));
    QVERIFY(!buch.Geaendert);
    // The same note as for a failed backup, since no backup can be made in a folder closed to new
    // files.
    QCOMPARE(ergebnis.Meldung, QStringLiteral("Die Sicherungskopie ") + datei
                                   + QStringLiteral(".bak kann nicht angelegt werden. Die Datei wurde trotzdem "
                                                    "gespeichert."));
    TKassenbuch gelesen;
    QVERIFY(OeffneKassenbuch(gelesen, datei, QString()).Ok);
    QCOMPARE(gelesen.Name, QStringLiteral("neu"));
    // Only the book remains: no backup and no temporary file.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("kasse.qor")});
}

void TestKassenbuchDatei::freigegebenerInhaltIstLeer()
{
    // Pages of a large file given back while it is read would read as zeros afterwards.
    const QString datei = pfad(QStringLiteral("gross.bin"));
    // 5 MiB is 5242880 bytes, compared three times below.
    SchreibeDatei(datei, QByteArray(5 * 1024 * 1024, 'x'));
    TDateiinhalt inhalt;
    // The same path is passed as both arguments.
    QVERIFY(inhalt.Lies(datei, datei).Ok);
    QCOMPARE(inhalt.Daten().size(), 5 * 1024 * 1024);
    // Marks every byte as consumed; afterwards Daten must be empty instead of showing pages that
    // now read as zeros.
    inhalt.Gelesen(inhalt.Daten().size());
    QVERIFY(inhalt.Daten().isEmpty());
    // The size recorded when the file was read stays, although the data has been given back.
    QCOMPARE(inhalt.Stand().Groesse, 5 * 1024 * 1024);
}

// Builds a main() with a QCoreApplication and no GUI, then runs every private slot of the class.
QTEST_GUILESS_MAIN(TestKassenbuchDatei)
#include "tst_kassenbuchdatei.moc"
