// SPDX-License-Identifier: GPL-3.0-or-later
// The key store: ".tas" files, "Standard.tas", the import from book files and the key tables
// of old books.

#include "support/Testdateien.h"
#include "core/KassenbuchDatei.h"
#include "core/Tastenbelegung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Kern;

namespace {

// The string Taste gives for every key of BuchMitAltenTasten, so a row that expects it checks that
// the call left that key untouched.
const QString Alt = QStringLiteral("+|99|alt");
// A key with no AutoEnter, no account and no text: what a load gives keys its source does not
// fill.
const QString Leer = QStringLiteral("-||");
// 4 × 10 + 5 = 45 characters: longer than both the 40 an import keeps and the 30 an open keeps, so
// each cut shows.
const QByteArray Text45 = QByteArray("Abcdefghij").repeated(4) + "Klmno";

// Flattens a key to "marker|account|text" so whole tables compare as string lists and a failure
// prints readably; AutoEnter true, account "4930" and text "Porto" give "+|4930|Porto".
QString Taste(const TFunktionstaste &t)
{
    return (t.AutoEnter ? QStringLiteral("+|") : QStringLiteral("-|")) + t.Konto + u'|' + t.Text;
}

QStringList Tasten(const TKassenbuch &buch)
{
    QStringList liste;
    for (const TFunktionstaste &t : buch.Funktionstasten)
        liste << Taste(t);
    return liste;
}

// The first keys as given, the rest empty.
QStringList Erwartet(QStringList anfang)
{
    // A list already AnzahlFunktionstasten long or longer comes back unchanged.
    while (anfang.size() < AnzahlFunktionstasten)
        anfang << Leer;
    return anfang;
}

// Every key is set to a non-empty value so that any key a load leaves alone stays distinct from
// one it empties. Geaendert is reset after the fill, so a true seen later can only come from the
// call under test.
TKassenbuch BuchMitAltenTasten()
{
    TKassenbuch buch;
    buch.Funktionstasten.fill({QStringLiteral("alt"), QStringLiteral("99"), true});
    buch.Geaendert = false;
    return buch;
}

// Key lines of a book: key 1 with a text of 45 characters and AutoEnter, key 13 with an account
// and "Bürobedarf" (in 1252 or UTF-8), the others empty.
QByteArray Tastenzeilen(int anzahl, bool ansi)
{
    // The qualified name reaches the shared helper of the same name rather than this overload.
    // Only the bytes of key 13's text depend on ansi: the 1252 form uses one byte for "ü", the
    // UTF-8 form two.
    return ::Tastenzeilen(anzahl, {{1, "+   4930" + Text45},
                                   {13, ansi ? QByteArray("-  12345B\xFCrobedarf") : QByteArray("-  12345B\xC3\xBCrobedarf")}});
}

} // namespace

class TestTastenbelegung : public QObject
{
    Q_OBJECT

private slots:
    void ladeTastenbelegung_data();
    void ladeTastenbelegung();
    void ladeStandardbelegung_data();
    void ladeStandardbelegung();
    void importieren_data();
    void importieren();
    void oeffnenSchneidetNach30Zeichen();
    void tastenAlterBuecher_data();
    void tastenAlterBuecher();
};

// A .tas file holds three lines per key: text, account, marker. Traced from the rows: a marker
// line starting with "+" ("+", "+x", "+ja") sets AutoEnter, while " +", "-", "x" or an empty line
// do not; accounts keep their spaces; LF, CR and CRLF all end a line; a key cut short keeps its
// text, gets an empty account and no AutoEnter. Only the exact name "Standard.tas" is read as
// UTF-8, so a 1252 byte there becomes U+FFFD, while "standard.tas" and other names are read as
// 1252.
void TestTastenbelegung::ladeTastenbelegung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QStringList>("tasten");

    QTest::newRow("10 lines: keys 1 to 3 whole, key 4 only its text")
        << QStringLiteral("Standard.tas")
        << QByteArray("Porto\r\n4930\r\n+\r\nBank\r\n1200\r\n-\r\nMiete\r\n\r\n+ja\r\nNur Text")
        << Erwartet({"+|4930|Porto", "-|1200|Bank", "+||Miete", "-||Nur Text"});
    QTest::newRow("marker lines and untrimmed accounts, LF and CR")
        << QStringLiteral("Kasse.tas")
        << QByteArray("a\n 12 \n+x\nb\n2\n +\rc\r3\r-\r\nd\r\n4\r\n\r\ne\r\n5\r\nx\r\n")
        << Erwartet({"+| 12 |a", "-|2|b", "-|3|c", "-|4|d", "-|5|e"});
    QTest::newRow("companion in 1252") << QStringLiteral("Kasse.tas") << QByteArray("B\xFCrobedarf\r\n4930\r\n+\r\n")
                                       << Erwartet({u"+|4930|Bürobedarf"_qs});
    QTest::newRow("standard.tas in lower case is converted")
        << QStringLiteral("standard.tas") << QByteArray("B\xFCrobedarf\r\n4930\r\n+\r\n")
        << Erwartet({u"+|4930|Bürobedarf"_qs});
    QTest::newRow("Standard.tas is UTF-8") << QStringLiteral("Standard.tas")
                                           << QByteArray("B\xC3\xBCrobedarf\r\n4930\r\n+\r\n")
                                           << Erwartet({u"+|4930|Bürobedarf"_qs});
    QTest::newRow("1252 bytes in Standard.tas stay unconverted")
        << QStringLiteral("Standard.tas") << QByteArray("B\xFCrobedarf\r\n4930\r\n+\r\n")
        << Erwartet({u"+|4930|B\uFFFDrobedarf"_qs});
    // At three lines per key, 72 lines fill the whole table, so the two extra lines must be
    // dropped.
    QTest::newRow("lines after line 72 are ignored")
        << QStringLiteral("Standard.tas") << QByteArray("x\r\n").repeated(72) + "zuviel\r\nzuviel\r\n"
        << QStringList(AnzahlFunktionstasten, QStringLiteral("-|x|x"));
}

// Keys beyond the end of the file come out as Leer, not Alt, so a load replaces the whole table.
// Geaendert must stay false.
void TestTastenbelegung::ladeTastenbelegung()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, datei);
    QFETCH(QStringList, tasten);

    const QTemporaryDir ordner;
    SchreibeDatei(ordner.filePath(name), datei);
    TKassenbuch buch = BuchMitAltenTasten();
    QVERIFY(LadeTastenbelegung(buch.Funktionstasten, ordner.filePath(name)).Ok);
    QCOMPARE(Tasten(buch), tasten);
    QVERIFY(!buch.Geaendert);
}

void TestTastenbelegung::ladeStandardbelegung_data()
{
    // QByteArray() is null while QByteArray("") is empty but not null; the test tells the two
    // apart with isNull.
    QTest::addColumn<QByteArray>("inhalt"); // null: no Standard.tas; empty: a folder of that name
    QTest::addColumn<bool>("gelesen");
    QTest::addColumn<QString>("taste1");

    QTest::newRow("present") << QByteArray("Porto\r\n4930\r\n+\r\n") << true << QStringLiteral("+|4930|Porto");
    QTest::newRow("missing: table unchanged") << QByteArray() << false << Alt;
    QTest::newRow("unreadable: table unchanged") << QByteArray("") << false << Alt;
}

// The file gives only key 1, so after a successful read key 2 is Leer. After a failed read both
// keys still hold Alt.
void TestTastenbelegung::ladeStandardbelegung()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, gelesen);
    QFETCH(QString, taste1);

    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Standard.tas"));
    if (!inhalt.isNull() && inhalt.isEmpty())
        QVERIFY(QDir().mkdir(datei));
    else if (!inhalt.isNull())
        SchreibeDatei(datei, inhalt);

    TKassenbuch buch = BuchMitAltenTasten();
    QCOMPARE(LadeStandardbelegung(buch, ordner.path()), gelesen);
    QCOMPARE(Taste(buch.Funktionstasten[0]), taste1);
    QCOMPARE(Taste(buch.Funktionstasten[1]), gelesen ? Leer : Alt);
}

// Rows are numbered by the book format. Format 1 holds no keys. Format 2 takes them from
// "<name>.tas" beside the book, read as 1252. Format 3 holds twelve keys and empties the rest.
// Formats 4 to 7 hold all keys, and key 1's 45-character text is cut to 40. Format 7 has eight
// header lines before the keys.
void TestTastenbelegung::importieren_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("datei"); // null: a folder of that name
    QTest::addColumn<QByteArray>("begleitdatei"); // "<name>.tas" beside it, null for none
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QStringList>("tasten"); // keys 1, 12 and 13

    const QString taste1 = QStringLiteral("+|4930|") + QString::fromLatin1(Text45.left(40));
    const QString taste13 = u"-|12345|Bürobedarf"_qs;
    const QByteArray kopf = "Kasse\r\n2025\r\n10,00\r\nEUR\r\n1000\r\n";

    QTest::newRow("a folder named like a book")
        << QStringLiteral("ordner.qor") << QByteArray() << QByteArray()
        << u"Die Datei ordner.qor kann nicht gelesen werden.\r\n\r\nSie ist keine gewöhnliche Datei."_qs
        << QStringList{Alt, Alt, Alt};
    QTest::newRow("1: no key assignment")
        << QStringLiteral("alt1.qor") << QByteArray("Kasse\r\n2025\r\n 500\r\n") << QByteArray()
        << QStringLiteral("Die Datei alt1.qor enthält keine Tastaturbelegung.") << QStringList{Alt, Alt, Alt};
    QTest::newRow("2: no companion")
        << QStringLiteral("alt2.qor") << QByteArray("Kasse\r\n2025\r\n5,00\r\n") << QByteArray()
        << QStringLiteral("Dem Kassenbuch alt2.qor ist keine Tastaturbelegung zugeordnet.")
        << QStringList{Alt, Alt, Alt};
    QTest::newRow("2: companion in 1252")
        << QStringLiteral("alt2.qor") << QByteArray("Kasse\r\n2025\r\n5,00\r\n")
        << QByteArray("B\xFCro\r\n4930\r\n+\r\n") << QString() << QStringList{u"+|4930|Büro"_qs, Leer, Leer};
    QTest::newRow("3: twelve keys, 13 to 24 emptied")
        << QStringLiteral("alt3.qor") << QByteArray("Qorvik\xB0#\xB0Ver.#7.0\r\n") + kopf + Tastenzeilen(12, true)
        << QByteArray() << QString() << QStringList{taste1, Leer, Leer};
    QTest::newRow("4: ANSI") << QStringLiteral("alt4.qor")
                             << QByteArray("Qorvik\xB0#\xB0Ver.#8.0\r\n") + kopf + Tastenzeilen(24, true)
                             << QByteArray() << QString() << QStringList{taste1, Leer, taste13};
    QTest::newRow("5: ANSI") << QStringLiteral("alt5.qor")
                             << QByteArray("Qorvik\xB0#\xB0Ver.#9.0\r\n") + kopf + Tastenzeilen(24, true)
                             << QByteArray() << QString() << QStringList{taste1, Leer, taste13};
    QTest::newRow("6: UTF-8") << QStringLiteral("alt6.qor")
                              << QByteArray("Qorvik<#Ver.11.0#>\r\n") + kopf + Tastenzeilen(24, false)
                              << QByteArray() << QString() << QStringList{taste1, Leer, taste13};
    QTest::newRow("7: eight header lines")
        << QStringLiteral("neu.qor")
        << QByteArray("Qorvik<#Ver.12.0#>\r\n") + kopf + "Kassenabrechnung\r\n1\r\n" + Tastenzeilen(24, false)
               + "S;1,00;;01.01.;x\r\n"
        << QByteArray() << QString() << QStringList{taste1, Leer, taste13};
}

// Ok must be true exactly when there is no message, and on every failure keys 1, 12 and 13 still
// hold Alt. The companion name comes from completeBaseName, so "alt2.qor" looks for "alt2.tas".
void TestTastenbelegung::importieren()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, datei);
    QFETCH(QByteArray, begleitdatei);
    QFETCH(QString, meldung);
    QFETCH(QStringList, tasten);

    const QTemporaryDir ordner;
    if (datei.isNull())
        QVERIFY(QDir().mkdir(ordner.filePath(name)));
    else
        SchreibeDatei(ordner.filePath(name), datei);
    if (!begleitdatei.isNull())
        SchreibeDatei(ordner.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".tas")), begleitdatei);

    TKassenbuch buch = BuchMitAltenTasten();
    const TDateiErgebnis ergebnis = ImportiereTastenbelegung(buch.Funktionstasten, ordner.filePath(name));
    QCOMPARE(ergebnis.Meldung, meldung);
    QCOMPARE(ergebnis.Ok, meldung.isEmpty());
    QCOMPARE((QStringList{Taste(buch.Funktionstasten[0]), Taste(buch.Funktionstasten[11]),
                          Taste(buch.Funktionstasten[12])}),
             tasten);
}

// Each block holds one character outside the BMP, stored as two UTF-16 units. So 30 characters are
// 33 units, and a cut that counted units would land inside a block. Opening the book keeps three
// blocks (30 characters); importing from the same file keeps four (40).
void TestTastenbelegung::oeffnenSchneidetNach30Zeichen()
{
    // Cuts count characters: each of these blocks is ten characters, but eleven UTF-16 units.
    const QString block = u"😀bcdefghij"_qs;
    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("buch.qor"));
    SchreibeDatei(datei, QByteArray("Qorvik<#Ver.12.0#>\r\nKasse\r\n2025\r\n0,00\r\nEUR\r\n1000\r\nX\r\n1\r\n+   4930")
                             + (block.repeated(4) + QStringLiteral("Klmno")).toUtf8() + "\r\n");
    TKassenbuch buch;
    QVERIFY(OeffneKassenbuch(buch, datei, QString()).Ok);
    QCOMPARE(buch.Funktionstasten[0].Text, block.repeated(3));
    ImportiereTastenbelegung(buch.Funktionstasten, datei);
    QCOMPARE(buch.Funktionstasten[0].Text, block.repeated(4));
}

// Opening an old book also loads its keys. Format 1 takes them from the program folder's
// Standard.tas and ignores a companion; without that file the table is kept. Format 2 uses the
// companion, or Standard.tas when there is none. A book named "Standard.qor" has "Standard.tas" as
// its companion, so that file is read as UTF-8.
void TestTastenbelegung::tastenAlterBuecher_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("buch");
    QTest::addColumn<QByteArray>("begleitdatei"); // beside the book, null for none
    QTest::addColumn<bool>("standard");           // Standard.tas in the program's folder
    QTest::addColumn<QString>("taste1");

    const QByteArray gen1 = "Kasse\r\n2025\r\n 500\r\n";
    const QByteArray gen2 = "Kasse\r\n2025\r\n5,00\r\n";
    const QString standard = QStringLiteral("-|1000|Standard");
    QTest::newRow("1 with Standard.tas") << QStringLiteral("k.qor") << gen1 << QByteArray() << true << standard;
    QTest::newRow("1 without Standard.tas keeps the table")
        << QStringLiteral("k.qor") << gen1 << QByteArray("Porto\r\n4930\r\n+\r\n") << false << Alt;
    QTest::newRow("2 with companion") << QStringLiteral("k.qor") << gen2 << QByteArray("B\xFCro\r\n4930\r\n+\r\n")
                                      << true << u"+|4930|Büro"_qs;
    QTest::newRow("2 without companion") << QStringLiteral("k.qor") << gen2 << QByteArray() << true << standard;
    QTest::newRow("2 named Standard: companion read as UTF-8")
        << QStringLiteral("Standard.qor") << gen2 << QByteArray("B\xC3\xBCro\r\n4930\r\n+\r\n") << false
        << u"+|4930|Büro"_qs;
}

// Two folders keep the book's companion apart from the program's Standard.tas. That file's
// "-|1000|Standard" shows which source was used, and opening must leave Geaendert false.
void TestTastenbelegung::tastenAlterBuecher()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, buch);
    QFETCH(QByteArray, begleitdatei);
    QFETCH(bool, standard);
    QFETCH(QString, taste1);

    const QTemporaryDir ordner;
    const QTemporaryDir programmordner;
    SchreibeDatei(ordner.filePath(name), buch);
    if (!begleitdatei.isNull())
        SchreibeDatei(ordner.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".tas")), begleitdatei);
    if (standard)
        SchreibeDatei(programmordner.filePath(QStringLiteral("Standard.tas")), "Standard\r\n1000\r\n-\r\n");

    TKassenbuch kassenbuch = BuchMitAltenTasten();
    QVERIFY(OeffneKassenbuch(kassenbuch, ordner.filePath(name), programmordner.path()).Ok);
    QCOMPARE(Taste(kassenbuch.Funktionstasten[0]), taste1);
    QVERIFY(!kassenbuch.Geaendert);
}

QTEST_GUILESS_MAIN(TestTastenbelegung)
#include "tst_tastenbelegung.moc"
