// SPDX-License-Identifier: GPL-3.0-or-later
// The DATEV Buchungsstapel byte for byte: DATEV's example, the header's dates and values,
// the booking line, the currency codes, the refusals and what DATEV will not take.

#include "support/Testbuch.h"

#include "core/Buchungsstapel.h"
#include "core/Export.h"

#include <QBuffer>
#include <QtTest>

using namespace Kern;

namespace {

// DATEV's template of a booking line; the placeholders stand for the filled fields.
const QByteArray Vorlage =
    R"(U;"SH";"";;;"";K;G;"BU";TTMM;"B1";"";;"TEXT";;"";;;"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";;"";;"";;"";;;;"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";;;;"";;;;"";"";;"";;;;"";"";;"";;"";;"";"";;"";;F;;;;"";;"";"";;"";;)";

// The template with its placeholders replaced; text values without their quotes.
QByteArray Zeile(const QMap<QByteArray, QByteArray> &werte)
{
    // Zeile cuts the template at every ';' and replaces placeholders in place, so the result keeps
    // the template's field count. Values are inserted after the split, which is why a value may
    // itself contain ';' and still stay one field.
    QByteArrayList felder = Vorlage.split(';');
    for (QByteArray &feld : felder) {
        // A field that starts with a quote is a text field, and its name is what lies between the
        // quotes. For example, "SH" gets the name SH and with the value S becomes "S".
        const bool text = feld.startsWith('"');
        const QByteArray name = text ? feld.mid(1, feld.size() - 2) : feld;
        // A placeholder without a value is emptied: "BU" becomes "" and K becomes nothing. Fields
        // that are already empty have an empty name and stay as they are.
        if (werte.contains(name))
            feld = text ? '"' + werte.value(name) + '"' : werte.value(name);
        else if (!name.isEmpty())
            feld = text ? "\"\"" : "";
    }
    return felder.join(';');
}

// The batch is written into an in-memory buffer so the test can compare exact bytes. When
// SchreibeBuchungsstapel refuses, the marker "(failed)" is returned, so the mismatch names the
// failure.
QByteArray Stapel(const TKassenbuch &buch, const TBuchungsstapel &stapel, int von, int bis)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (!SchreibeBuchungsstapel(puffer, buch, stapel, von, bis))
        return "(failed)";
    return puffer.data();
}

// The creation time is fixed so the header's timestamp field is stable. 30 January 2024,
// 14:04:40.439 appears as 20240130140440439 in every expected header.
TBuchungsstapel Beispielstapel()
{
    TBuchungsstapel stapel;
    stapel.Berater = 29098;
    stapel.Mandant = 55003;
    stapel.Erzeugt = QDateTime(QDate(2024, 1, 30), QTime(14, 4, 40, 439));
    return stapel;
}

// Every line built here is number 17, dated 9 March, with both the date text and the day and month
// set. zeile therefore expects TTMM 0903 and B1 17.
TAusgabezeile Buchung(const QString &konto, bool einnahme, Betrag wert, const QString &text)
{
    TAusgabezeile b;
    b.Nr = QStringLiteral("17");
    b.Konto = konto;
    b.Datum = QStringLiteral("09.03.");
    b.Tag = 9;
    b.Monat = 3;
    b.Text = text;
    b.Einnahme = einnahme;
    b.Wert = wert;
    return b;
}

} // namespace

// Registers TBuchungsstapel so kopf_data can use it as a data column and kopf can fetch it with
// QFETCH.
Q_DECLARE_METATYPE(Kern::TBuchungsstapel)

class TestBuchungsstapel : public QObject
{
    Q_OBJECT

private slots:
    void beispiel();
    void kopf_data();
    void kopf();
    void zeile_data();
    void zeile();
    void waehrung_data();
    void waehrung();
    void verweigerung_data();
    void verweigerung();
    void hinweise();
    void hinweistext_data();
    void hinweistext();
    void dateiname_data();
    void dateiname();
};

void TestBuchungsstapel::beispiel()
{
    // DATEV's example bookings (a cash deposit and stationery with posting key 9) in February of
    // a leap year, between bookings of other months and one without an amount.
    const TKassenbuch buch = Testbuch({"S;5,00;8400;15.01.;Januar", "S;460,00;1360;07.02.;Kasseneinlage",
                                       "S;0,00;8400;07.02.;ohne Betrag", "H;26,87;904930;08.02.;Schreibwaren",
                                       "H;1,00;4930;01.03.;März"});
    // Months 2 to 2 of 2024 give the period 20240201 to 20240229. The field after the first date
    // stays 4 here, while it became 8 in the SKR04 row of kopf_data.
    QByteArray erwartet =
        "\"EXTF\";700;21;\"Buchungsstapel\";13;20240130140440439;;\"\";\"\";\"\";29098;55003;20240101;4;20240201;"
        "20240229;\"Kasse S\xfc" "d\";\"\";1;0;0;\"EUR\";;\"\";;;\"03\";;;\"\";\"\"\r\n";
    erwartet += Stapelspalten() + "\r\n";
    // B1 is the booking's number in the whole book. The deposit is the second input line and the
    // stationery the fourth, so the numbering still counts the zero booking that is left out.
    erwartet += Zeile({{"U", "460,00"}, {"SH", "S"}, {"K", "1000"}, {"G", "1360"}, {"TTMM", "0702"},
                       {"B1", "2"}, {"TEXT", "Kasseneinlage"}, {"F", "0"}})
                + "\r\n";
    // The six-character account 904930 is split into posting key 9 in BU and counter account 4930
    // in G. An H booking is shown with SH H.
    erwartet += Zeile({{"U", "26,87"}, {"SH", "H"}, {"K", "1000"}, {"G", "4930"}, {"BU", "9"}, {"TTMM", "0802"},
                       {"B1", "4"}, {"TEXT", "Schreibwaren"}, {"F", "0"}})
                + "\r\n";
    // Only February is chosen. The January and March bookings and the one of 0,00 therefore
    // produce no line, leaving header, columns and two bookings.
    QCOMPARE(Stapel(buch, Beispielstapel(), 2, 2), erwartet);

    // The column line: DATEV's 125 names, in Windows-1252.
    const QByteArrayList spalten = Stapelspalten().split(';');
    QCOMPARE(spalten.size(), 125);
    QCOMPARE(spalten.at(7), QByteArray("Gegenkonto (ohne BU-Schl\xfc" "ssel)"));
    QCOMPARE(spalten.at(113), QByteArray("Festschreibung"));
    QCOMPARE(spalten.at(124), QByteArray("Abw. Skontokonto"));
}

void TestBuchungsstapel::kopf_data()
{
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("waehrung");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<TBuchungsstapel>("stapel");
    // felder is compared with everything from the eleventh ';'-separated field on. kopf drops the
    // first ten fields with mid(10).
    QTest::addColumn<QByteArray>("felder"); // fields 11 to 31

    // This variant changes every stapel field that the header shows: the numbers, the account
    // length, the chart of accounts and the lock flag.
    TBuchungsstapel skr04 = Beispielstapel();
    skr04.Berater = 9999999;
    skr04.Mandant = 1;
    skr04.Kontenlaenge = 8;
    skr04.Kontenrahmen = 4;
    skr04.Festschreiben = true;

    QTest::newRow("February of a leap year")
        << "2024" << "Kasse" << "EUR" << 2 << 2 << Beispielstapel()
        << QByteArray(R"(29098;55003;20240101;4;20240201;20240229;"Kasse";"";1;0;0;"EUR";;"";;;"03";;;"";"")");
    QTest::newRow("February of another year")
        << "2023" << "Kasse" << "EUR" << 1 << 2 << Beispielstapel()
        << QByteArray(R"(29098;55003;20230101;4;20230101;20230228;"Kasse";"";1;0;0;"EUR";;"";;;"03";;;"";"")");
    // Kontenlaenge 8 and Kontenrahmen 4 appear as 8 and "04", and Festschreiben turns the fourth
    // number after the name from 0 into 1. CHF passes through as it is.
    QTest::newRow("locked, SKR04, the largest numbers, a whole year")
        << "2025" << "Kasse" << "CHF" << 1 << 12 << skr04
        << QByteArray(R"(9999999;1;20250101;8;20250101;20251231;"Kasse";"";1;0;1;"CHF";;"";;;"04";;;"";"")");
    // The emoji has no place in the code page and is dropped. The remaining 30 characters end at
    // "Filial", with each inner quote counted once before it is doubled. " € " becomes EUR, and
    // month 11 gives 20241101 to 20241130.
    QTest::newRow("name cut to 30 after the conversion, quotes doubled, euro sign as currency")
        << "2024" << u"🙂\"Café\" am Markt € Süd – Filiale 2"_qs << " € " << 11 << 11 << Beispielstapel()
        << QByteArray("29098;55003;20240101;4;20241101;20241130;\"\"\"Caf\xe9\"\" am Markt \x80 S\xfc" "d \x96 Filial\";"
                      "\"\";1;0;0;\"EUR\";;\"\";;;\"03\";;;\"\";\"\"");
    // An empty name is written as "Kassenbuch" and "euro" as EUR. Months 4 to 6 give 20240401 to
    // 20240630.
    QTest::newRow("no name") << "2024" << "" << "euro" << 4 << 6 << Beispielstapel()
                             << QByteArray(R"(29098;55003;20240101;4;20240401;20240630;"Kassenbuch";"";1;0;0;"EUR";;"";;;"03";;;"";"")");
}

void TestBuchungsstapel::kopf()
{
    QFETCH(QString, jahr);
    QFETCH(QString, name);
    QFETCH(QString, waehrung);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(TBuchungsstapel, stapel);
    QFETCH(QByteArray, felder);
    // A book without bookings is enough, since the header depends only on the book's year, name
    // and currency and on the batch.
    TKassenbuch buch = Testbuch({});
    buch.Jahr = jahr;
    buch.Name = name;
    buch.Waehrung = waehrung;
    const QByteArray kopf = Stapelkopf(buch, stapel, von, bis);
    // The first ten fields are the same in every row because each batch comes from Beispielstapel
    // and keeps its creation time.
    QVERIFY2(kopf.startsWith(R"("EXTF";700;21;"Buchungsstapel";13;20240130140440439;;"";"";"";)"), kopf.constData());
    // Splitting at ';' is sound here only because none of the names contains a semicolon.
    QCOMPARE(kopf.split(';').mid(10).join(';'), felder);
}

void TestBuchungsstapel::zeile_data()
{
    QTest::addColumn<QString>("konto");
    QTest::addColumn<bool>("einnahme");
    QTest::addColumn<Betrag>("wert");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("festschreiben");
    // The order of felder is U, SH, G, BU, TEXT, and zeile maps it back to these placeholders.
    QTest::addColumn<QByteArrayList>("felder"); // U, SH, G, BU, TEXT

    // One euro is 100 cents, so 150 * euro is written as 150,00.
    const Betrag euro = Betrag::Cent(100);
    // The last four characters become G and the front becomes BU, here the key 1. Key 0 in the
    // next row leaves BU empty.
    QTest::newRow("six characters: posting key and account of four")
        << "123456" << true << 150 * euro << "Verkauf" << false << QByteArrayList{"150,00", "S", "3456", "1", "Verkauf"};
    QTest::newRow("six characters with key 0: no key")
        << "008400" << true << 150 * euro << "Verkauf" << false << QByteArrayList{"150,00", "S", "8400", "", "Verkauf"};
    QTest::newRow("five characters")
        << "12345" << false << 20 * euro << "Porto" << false << QByteArrayList{"20,00", "H", "12345", "", "Porto"};
    QTest::newRow("seven characters")
        << "1234567" << false << 20 * euro << "Porto" << false << QByteArrayList{"20,00", "H", "1234567", "", "Porto"};
    QTest::newRow("no account") << "" << false << 20 * euro << "Porto" << false
                                << QByteArrayList{"20,00", "H", "", "", "Porto"};
    // A semicolon or letter in the account empties G instead of breaking the line into more
    // fields.
    QTest::newRow("letters in the account stay out of the number field")
        << "49;0" << false << 20 * euro << "Porto" << false << QByteArrayList{"20,00", "H", "", "", "Porto"};
    // 1234567 cents are written as 12345,67. The quotes are doubled, and locking sets F to 1.
    QTest::newRow("quote and semicolon in the text, locked")
        << "4930" << false << Betrag::Cent(1234567) << "Sagt \"Hallo\"; tschüss" << true
        << QByteArrayList{"12345,67", "H", "4930", "", "Sagt \"\"Hallo\"\"; tsch\xfcss"};
    QTest::newRow("61 characters are cut to 60")
        << "4930" << true << euro << QString(60, u'x') + u'y' << false
        << QByteArrayList{"1,00", "S", "4930", "", QByteArray(60, 'x')};
    // The emoji is removed before the 60-character cut. That keeps 58 x, the euro sign and y, and
    // cuts off z.
    QTest::newRow("euro sign, an emoji left out before counting")
        << "4930" << true << Betrag::Cent(1) << QString(58, u'x') + u"€🙂yz"_qs << false
        << QByteArrayList{"0,01", "S", "4930", "", QByteArray(58, 'x') + "\x80y"};
    // 99999999 cents appear as 999999,99, with no thousands separator.
    QTest::newRow("no grouping of thousands")
        << "8400" << true << 999999 * euro + Betrag::Cent(99) << "Tageseinnahmen" << false
        << QByteArrayList{"999999,99", "S", "8400", "", "Tageseinnahmen"};
}

void TestBuchungsstapel::zeile()
{
    QFETCH(QString, konto);
    QFETCH(bool, einnahme);
    QFETCH(Betrag, wert);
    QFETCH(QString, text);
    QFETCH(bool, festschreiben);
    QFETCH(QByteArrayList, felder);
    const TKassenbuch buch = Testbuch({});
    const QByteArray zeile = Stapelzeile(buch, Buchung(konto, einnahme, wert, text), festschreiben);
    // K is always 1000, the cash account that every expected line in this file carries. TTMM and
    // B1 come from Buchung.
    const QByteArray erwartet =
        Zeile({{"U", felder[0]}, {"SH", felder[1]}, {"K", "1000"}, {"G", felder[2]}, {"BU", felder[3]},
               {"TTMM", "0903"}, {"B1", "17"}, {"TEXT", felder[4]}, {"F", festschreiben ? "1" : "0"}});
    QCOMPARE(zeile, erwartet);
}

void TestBuchungsstapel::waehrung_data()
{
    QTest::addColumn<QString>("waehrung");
    QTest::addColumn<QString>("code");
    QTest::newRow("EUR") << "EUR" << "EUR";
    QTest::newRow("euro sign, blanks") << " € " << "EUR";
    QTest::newRow("Euro in any case") << "eUrO" << "EUR";
    QTest::newRow("three letters in lower case") << "chf" << "CHF";
    // Anything that is not three letters A to Z, or a form of the euro, gives an empty code.
    QTest::newRow("a sign that is no code") << "US$" << "";
    QTest::newRow("umlauts are no letters A to Z") << "ÄÖÜ" << "";
    QTest::newRow("four letters") << "EURO2" << "";
    QTest::newRow("empty") << "" << "";
}

void TestBuchungsstapel::waehrung()
{
    QFETCH(QString, waehrung);
    QFETCH(QString, code);
    QCOMPARE(Waehrungscode(waehrung), code);
}

void TestBuchungsstapel::verweigerung_data()
{
    QTest::addColumn<QString>("waehrung");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("kasse");
    QTest::addColumn<int>("buchungen");   // with an amount, in March
    QTest::addColumn<int>("ohneBetrag");  // bookings of 0,00, in March
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("meldung");

    // This is the refusal text for too many bookings, used in the 100,000 row.
    const QString zuViele = QStringLiteral(
        "Ein DATEV-Buchungsstapel kann höchstens 99.999 Buchungen enthalten. Bitte wählen Sie einen kürzeren Zeitraum.");
    // 99,999 bookings with an amount are still accepted; one more is refused.
    QTest::newRow("99,999 bookings") << "EUR" << "2024" << "1000" << 99999 << 0 << 12 << "";
    QTest::newRow("100,000 bookings") << "EUR" << "2024" << "1000" << 100000 << 0 << 12 << zuViele;
    // Bookings of 0,00 are not counted towards the limit, so 99,999 plus 5 still passes.
    QTest::newRow("bookings without an amount do not count") << "EUR" << "2024" << "1000" << 99999 << 5 << 12 << "";
    // All bookings are dated March, so the months 1 to 2 contain none and nothing is refused.
    QTest::newRow("only the months chosen count") << "EUR" << "2024" << "1000" << 100000 << 0 << 2 << "";
    QTest::newRow("currency")
        << "US$" << "2024" << "1000" << 1 << 0 << 12 << u"Die Währung „US$“ ist kein Währungscode mit drei Buchstaben wie EUR."_qs;
    QTest::newRow("year") << "EUR" << "24" << "1000" << 1 << 0 << 12
                          << u"Das Jahr „24“ ist keine Jahreszahl mit vier Ziffern."_qs;
    QTest::newRow("cash account")
        << "EUR" << "2024" << "10;0" << 1 << 0 << 12
        << u"Die Kontonummer der Kasse „10;0“ besteht nicht nur aus Ziffern. Bitte tragen Sie unter „Einstellungen“ die Nummer des Kassenkontos ein."_qs;
}

void TestBuchungsstapel::verweigerung()
{
    QFETCH(QString, waehrung);
    QFETCH(QString, jahr);
    QFETCH(QString, kasse);
    QFETCH(int, buchungen);
    QFETCH(int, ohneBetrag);
    QFETCH(int, bis);
    QFETCH(QString, meldung);
    TKassenbuch buch = Testbuch({"S;1,00;8400;05.03.;Verkauf", "S;0,00;8400;05.03.;nichts"});
    buch.Waehrung = waehrung;
    buch.Jahr = jahr;
    buch.Kontonummer = kasse;
    const TBuchung mit = buch.Buchungen.at(0);
    const TBuchung ohne = buch.Buchungen.at(1);
    // buchungen copies of the March booking with an amount are followed by ohneBetrag copies of
    // the zero booking. An empty meldung means the export is allowed.
    buch.Buchungen = QVector<TBuchung>(buchungen, mit) + QVector<TBuchung>(ohneBetrag, ohne);
    QCOMPARE(StapelVerweigerung(buch, 1, bis), meldung);
}

void TestBuchungsstapel::hinweise()
{
    // Left out: the booking without an amount. Written with an empty counter account: no account,
    // letters, a six-character account whose account part is not digits.
    const TKassenbuch buch = Testbuch({"S;0,00;8400;05.03.;nichts", "S;1,00;;05.03.;ohne Konto",
                                       "H;2,00;Bank;05.03.;Buchstaben", "H;3,00;9X49A0;05.03.;sechs",
                                       "H;4,00;4930;05.03.;gut", "H;0,00;;05.04.;April"});
    // Month 3 only: the April zero booking is not counted, so OhneBetrag is 1. The empty account,
    // "Bank" and 9X49A0 make OhneKonto 3.
    const TStapelhinweise hinweise = Stapelhinweise(buch, 3, 3);
    QCOMPARE(hinweise.OhneBetrag, 1);
    QCOMPARE(hinweise.OhneKonto, 3);
    // Every line ends in CRLF, so splitting at '\n' leaves an empty last piece. Header, columns,
    // four bookings and that piece make 7.
    const QByteArrayList zeilen = Stapel(buch, Beispielstapel(), 3, 3).split('\n');
    QCOMPARE(zeilen.size(), 2 + 4 + 1);
    QVERIFY(zeilen.at(2).contains("\"ohne Konto\""));
    // The booking with a valid account is the fourth written line, at index 5, with BU empty and G
    // 4930.
    QVERIFY(zeilen.at(5).startsWith("4,00;\"H\";\"\";;;\"\";1000;4930;"));
}

void TestBuchungsstapel::hinweistext_data()
{
    QTest::addColumn<int>("ohneBetrag");
    QTest::addColumn<int>("ohneKonto");
    QTest::addColumn<QString>("text");
    const QString konto =
        QStringLiteral("kein Konto oder eines, das nicht nur aus Ziffern besteht; DATEV verlangt für jede Buchung ein "
                       "Gegenkonto.");
    QTest::newRow("nothing to say") << 0 << 0 << "";
    QTest::newRow("both") << 2 << 3
                          << "2 Buchungen ohne Betrag wurden nicht exportiert.\r\n3 Buchungen haben " + konto;
    // The count is put in front unchanged, with no singular form for one.
    QTest::newRow("one each") << 1 << 1
                              << "1 Buchungen ohne Betrag wurden nicht exportiert.\r\n1 Buchungen haben " + konto;
    // With only one message there is no CRLF.
    QTest::newRow("accounts only") << 0 << 4 << "4 Buchungen haben " + konto;
}

void TestBuchungsstapel::hinweistext()
{
    QFETCH(int, ohneBetrag);
    QFETCH(int, ohneKonto);
    QFETCH(QString, text);
    // The braces fill TStapelhinweise in the order OhneBetrag, OhneKonto.
    QCOMPARE(StapelhinweisText({ohneBetrag, ohneKonto}), text);
}

void TestBuchungsstapel::dateiname_data()
{
    QTest::addColumn<QString>("buch");
    QTest::addColumn<QString>("datei");
    QTest::newRow("book") << "Kasse2024.qor" << "EXTF_Kasse2024.csv";
    QTest::newRow("never saved") << "Unbenannt.qor" << "EXTF_Unbenannt.csv";
    QTest::newRow("no extension") << "Kasse" << "EXTF_Kasse.csv";
}

void TestBuchungsstapel::dateiname()
{
    QFETCH(QString, buch);
    QFETCH(QString, datei);
    TKassenbuch b;
    b.Dateiname = buch;
    // The book's extension is replaced by .csv, EXTF_ is put in front, and the folder is joined
    // with '/'.
    QCOMPARE(StapelPfad(QStringLiteral("/tmp/export"), b), QStringLiteral("/tmp/export/") + datei);
}

QTEST_GUILESS_MAIN(TestBuchungsstapel)
#include "tst_buchungsstapel.moc"
