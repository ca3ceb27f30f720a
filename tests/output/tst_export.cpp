// SPDX-License-Identifier: GPL-3.0-or-later
// The export file: the layouts' lines byte for byte, the account rules, Windows-1252, the file name
// and a folder that cannot be written.

#include "support/Exportfelder.h"
#include "support/Testbuch.h"
#include "support/Testdateien.h"

#include "core/Export.h"

#include <QBuffer>
#include <QtTest>

#include <unistd.h>

using namespace Kern;

namespace {

// Eleven bookings in February, then booking 12 of 5 March (150,00 in on 8400, "Verkauf; bar") and
// booking 13 of 6 March (20,00 out on 4930, "Porto").
QStringList Beispielbuchungen()
{
    // The semicolon in booking 12's text is part of the text; every layout below writes it as a
    // comma.
    return Buchungszeilen(11, 2) + QStringList{"S;150,00;8400;05.03.;Verkauf; bar", "H;20,00;4930;06.03.;Porto"};
}

// Writes into memory; a failed write returns a marker string, so it cannot pass for the empty
// result a range without bookings expects.
QByteArray Export(const TKassenbuch &buch, const TExportauswahl &auswahl)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (!SchreibeExport(puffer, buch, auswahl))
        return "(failed)";
    return puffer.data();
}


} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    // The German locale gives the comma as decimal separator expected in every amount.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void zeilen_data();
    void zeilen();
    void kontoregel_data();
    void kontoregel();
    void zeichensatz();
    void dateiname_data();
    void dateiname();
    void schreibfehler();
    void trennerInJedemFeld();
    void zielIstBuchOderLink_data();
    void zielIstBuchOderLink();
};

void TestExport::zeilen_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<TExportfelder>("felder"); // the user's selection
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QByteArray>("datei");

    const TExportfelder alle = Felder({ExBuchungsnummer, ExDatum, ExBuchungsschluessel, ExSollKonto, ExHabenKonto,
                                       ExSollHaben, ExBetrag, ExWaehrung, ExText});
    // A fixed layout with no fields chosen: booking 12, income on 8400, lists 8400 before the cash
    // account 1000 and marks S; booking 13, expense on 4930, lists 4930 first and marks H.
    QTest::newRow("DATEV") << int(ExpDatev) << TExportfelder{} << 3 << 3
                           << QByteArray("12;05.03.2024;0;8400;1000;S;150,00;Verkauf, bar\r\n"
                                         "13;06.03.2024;0;4930;1000;H;20,00;Porto\r\n");
    // This fixed layout puts the cash account first for income, the booking's account first for
    // expense, and writes the currency where the other has the S or H mark.
    QTest::newRow("LEXWARE") << int(ExpLexware) << TExportfelder{} << 3 << 3
                             << QByteArray("12;05.03.2024;0;1000;8400;150,00;EUR;Verkauf, bar\r\n"
                                           "13;06.03.2024;0;4930;1000;20,00;EUR;Porto\r\n");
    QTest::newRow("all nine fields") << int(ExpBenutzerdefiniert) << alle << 3 << 12
                                     << QByteArray("12;05.03.2024;0;8400;1000;S;150,00;EUR;Verkauf, bar\r\n"
                                                   "13;06.03.2024;0;4930;1000;H;20,00;EUR;Porto\r\n");
    QTest::newRow("text alone keeps its place as first field")
        << int(ExpBenutzerdefiniert) << Felder({ExText}) << 3 << 3 << QByteArray("Verkauf, bar\r\nPorto\r\n");
    QTest::newRow("fixed layouts ignore the user's fields")
        << int(ExpDatev) << Felder({ExText}) << 3 << 3
        << QByteArray("12;05.03.2024;0;8400;1000;S;150,00;Verkauf, bar\r\n13;06.03.2024;0;4930;1000;H;20,00;Porto\r\n");
    // February alone gives the eleven bookings numbered 1 to 11, each date written with the book's
    // year.
    QTest::newRow("range of months") << int(ExpBenutzerdefiniert) << Felder({ExBuchungsnummer, ExDatum}) << 2 << 2
                                     << QByteArray("1;01.02.2024\r\n2;02.02.2024\r\n3;03.02.2024\r\n4;04.02.2024\r\n"
                                                   "5;05.02.2024\r\n6;06.02.2024\r\n7;07.02.2024\r\n8;08.02.2024\r\n"
                                                   "9;09.02.2024\r\n10;10.02.2024\r\n11;11.02.2024\r\n");
    // No booking in the range gives an empty file, with no header line.
    QTest::newRow("a range without bookings") << int(ExpBenutzerdefiniert) << alle << 4 << 12 << QByteArray();
}

void TestExport::zeilen()
{
    QFETCH(int, format);
    QFETCH(TExportfelder, felder);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QByteArray, datei);
    TExportauswahl auswahl;
    auswahl.Format = format;
    auswahl.Felder = felder;
    auswahl.Von = von;
    auswahl.Bis = bis;
    QCOMPARE(Export(Testbuch(Beispielbuchungen()), auswahl), datei);
}

void TestExport::kontoregel_data()
{
    QTest::addColumn<QString>("buchung");
    QTest::addColumn<bool>("sollHaben");
    QTest::addColumn<QByteArray>("zeile"); // key; debit; credit (and the mark when ticked)

    // Six characters split: the first is the key and the last four the account, so 123456 gives
    // key 1 and account 3456; the second character is dropped.
    QTest::newRow("six characters: key and four digits, income")
        << "S;1,00;123456;01.01.;x" << false << QByteArray("1;1000;3456\r\n");
    // For an expense the account comes before the cash account 1000, for income after it.
    QTest::newRow("six characters, expense") << "H;1,00;923456;01.01.;x" << false << QByteArray("9;3456;1000\r\n");
    // Any other length keeps the whole account with key 0.
    QTest::newRow("five characters") << "S;1,00;12345;01.01.;x" << false << QByteArray("0;1000;12345\r\n");
    QTest::newRow("seven characters") << "H;1,00;1234567;01.01.;x" << false << QByteArray("0;1234567;1000\r\n");
    QTest::newRow("empty account") << "S;1,00;;01.01.;x" << false << QByteArray("0;1000;\r\n");
    // With the S/H mark ticked the account comes first for income too, and the mark tells the
    // direction.
    QTest::newRow("mark ticked, income") << "S;1,00;8400;01.01.;x" << true << QByteArray("0;8400;1000;S\r\n");
    QTest::newRow("mark ticked, expense") << "H;1,00;4930;01.01.;x" << true << QByteArray("0;4930;1000;H\r\n");
    QTest::newRow("mark ticked, six characters")
        << "S;1,00;123456;01.01.;x" << true << QByteArray("1;3456;1000;S\r\n");
}

void TestExport::kontoregel()
{
    QFETCH(QString, buchung);
    QFETCH(bool, sollHaben);
    QFETCH(QByteArray, zeile);
    TExportauswahl auswahl;
    // Format stays at TExportauswahl's default; the expected lines follow the fields chosen here.
    auswahl.Felder = Felder({ExBuchungsschluessel, ExSollKonto, ExHabenKonto});
    auswahl.Felder[ExSollHaben] = sollHaben;
    QCOMPARE(Export(Testbuch({buchung}), auswahl), zeile);
}

void TestExport::zeichensatz()
{
    // Euro sign and umlauts as their Windows-1252 bytes; an arrow and a CJK character have no
    // place there and are left out; the amount uses the locale's decimal separator, no grouping.
    TKassenbuch buch = Testbuch({u"H;1.234,50;4930;01.01.;€ Bürobedarf → Müller 漢 Straße"_qs});
    buch.Waehrung = QStringLiteral("€");
    TExportauswahl auswahl;
    auswahl.Felder = Felder({ExBetrag, ExWaehrung, ExText});
    // The grouping dot of 1.234,50 is gone, and the arrow and the CJK character vanish, leaving
    // their surrounding spaces as double spaces.
    QCOMPARE(Export(buch, auswahl), QByteArray("1234,50;\x80;\x80 B\xFCrobedarf  M\xFCller  Stra\xDF" "e\r\n"));
    // Characters outside Latin-1 that Windows-1252 places in its own byte range, next to two
    // Latin-1 characters whose byte equals their code point.
    QCOMPARE(ZuCp1252(u"\u201E\u2026\u0152\u017E\u0178\u00A0\u00FF"), QByteArray("\x84\x85\x8C\x9E\x9F\xA0\xFF"));
    // The five bytes 1252 leaves undefined stand for nothing that can be written.
    QCOMPARE(ZuCp1252(u"a\u0081\u008D\u008F\u0090\u009Db"), QByteArray("ab"));
}

void TestExport::dateiname_data()
{
    QTest::addColumn<QString>("dateiname");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("exportname");
    QTest::newRow("never saved, txt") << "Unbenannt.qor" << ".txt" << "Unbenannt.txt";
    QTest::newRow("never saved, csv") << "Unbenannt.qor" << ".csv" << "Unbenannt.csv";
    // Only the last extension is replaced, so inner dots stay.
    QTest::newRow("dots in the name") << "Kasse.2024.qor" << ".csv" << "Kasse.2024.csv";
    // A name with no extension just gets the type appended.
    QTest::newRow("no extension") << "Kasse" << ".txt" << "Kasse.txt";
}

void TestExport::dateiname()
{
    QFETCH(QString, dateiname);
    QFETCH(QString, typ);
    QFETCH(QString, exportname);
    TKassenbuch buch;
    buch.Dateiname = dateiname;
    QCOMPARE(ExportDateiname(buch, typ), exportname);
    // ExportPfad collapses the doubled slash at the end of the folder, giving /tmp/a/ followed by
    // the export name.
    QCOMPARE(ExportPfad(QStringLiteral("/tmp/a//"), buch, typ), QStringLiteral("/tmp/a/") + exportname);
}

void TestExport::schreibfehler()
{
    const QTemporaryDir ordner;
    const TKassenbuch buch = Testbuch(Beispielbuchungen());
    TExportauswahl auswahl;

    // Exporting twice overwrites the earlier file.
    const QString pfad = ExportPfad(ordner.path(), buch, QStringLiteral(".txt"));
    // A longer file is put there first, so any leftover of it after the export would make the
    // contents differ.
    SchreibeDatei(pfad, QByteArray(5000, 'x'));
    QVERIFY(Exportiere(buch, auswahl, pfad).Ok);
    QCOMPARE(LiesDatei(pfad), Export(buch, auswahl));

    // A folder that is not there (or a file in its place): the message names the file and
    // nothing is left behind.
    SchreibeDatei(ordner.filePath(QStringLiteral("datei")), "x");
    // One target lies in a missing folder, the other under a regular file used as folder.
    for (const QString &ziel : {ordner.filePath(QStringLiteral("fehlt/Kasse.txt")),
                                ordner.filePath(QStringLiteral("datei/Kasse.txt"))}) {
        const TDateiErgebnis ergebnis = Exportiere(buch, auswahl, ziel);
        QVERIFY(!ergebnis.Ok);
        // Only the start of the message is checked: the sentence naming the path, then two CRLF
        // pairs.
        QVERIFY2(ergebnis.Meldung.startsWith(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\r\n\r\n").arg(ziel)),
                 qPrintable(ergebnis.Meldung));
        QVERIFY(!QFileInfo::exists(ziel));
    }
    QStringList dateien = QDir(ordner.path()).entryList(QDir::Files);
    // QStringList::sort is case-sensitive, so Kasse.txt comes before datei; these two files are
    // all the folder holds after the failed exports.
    dateien.sort();
    QCOMPARE(dateien, (QStringList{"Kasse.txt", "datei"}));
}

void TestExport::trennerInJedemFeld()
{
    // A ";" typed into currency, year or cash account would shift the fields behind it; a line
    // break in a text would end the line.
    TKassenbuch buch = Testbuch({"S;150,00;8400;05.03.;Verkauf; bar", "H;20,00;4930;06.03.;Porto"});
    // Each semicolon in currency, year and cash account comes out as a comma: 20,4 after day and
    // month, 10,0 in place of the cash account and E,R as currency.
    buch.Waehrung = QStringLiteral("E;R");
    buch.Jahr = QStringLiteral("20;4");
    buch.Kontonummer = QStringLiteral("10;0");
    // The CR and LF of the text each become a space, giving Por  to.
    buch.Buchungen[1].Text = QStringLiteral("Por\r\nto");
    TExportauswahl auswahl;
    auswahl.Format = ExpLexware;
    QCOMPARE(Export(buch, auswahl), QByteArray("1;05.03.20,4;0;10,0;8400;150,00;E,R;Verkauf, bar\r\n"
                                               "2;06.03.20,4;0;4930;10,0;20,00;E,R;Por  to\r\n"));
}

void TestExport::zielIstBuchOderLink_data()
{
    QTest::addColumn<QString>("ziel");    // what stands at Kasse.txt: "buch", "symlink", "hardlink"
    QTest::addColumn<bool>("verweigert"); // refused with the message

    // A book named like its export would be replaced by it, with no backup.
    QTest::newRow("the book itself") << "buch" << true;
    // A link planted at the name leads nowhere: the name gets the export, the other file stays.
    QTest::newRow("symbolic link to another file") << "symlink" << false;
    QTest::newRow("hard link of another file") << "hardlink" << false;
}

void TestExport::zielIstBuchOderLink()
{
    QFETCH(QString, ziel);
    QFETCH(bool, verweigert);
    const QTemporaryDir ordner;
    TKassenbuch buch = Testbuch(Beispielbuchungen());
    const QString pfad = ordner.filePath(QStringLiteral("Kasse.txt"));
    const QString andere = ordner.filePath(QStringLiteral("andere"));
    const QByteArray inhalt = "nicht zu \xC3\xBC" "berschreiben\r\n";
    SchreibeDatei(andere, inhalt);
    // The book itself sits at the export path: its folder and name are set so, and a copy of the
    // other file gives it known contents.
    if (ziel == QLatin1String("buch")) {
        buch.Ordner = ordner.path() + u'/';
        buch.Dateiname = QStringLiteral("Kasse.txt");
        QVERIFY(QFile::copy(andere, pfad));
    } else if (ziel == QLatin1String("symlink")) {
        // A symbolic link at the export path pointing at the other file.
        QVERIFY(QFile::link(andere, pfad));
    } else {
        // POSIX link makes a second name for the same file, so writing into pfad in place would
        // change andere too; it returns 0 on success.
        QCOMPARE(::link(QFile::encodeName(andere).constData(), QFile::encodeName(pfad).constData()), 0);
    }

    TExportauswahl auswahl;
    const TDateiErgebnis ergebnis = Exportiere(buch, auswahl, ExportPfad(ordner.path(), buch, auswahl.DatTyp));
    QCOMPARE(ergebnis.Ok, !verweigert);
    // The other file keeps its contents in every row, through a symbolic link and a hard link
    // alike.
    QCOMPARE(LiesDatei(andere), inhalt);
    if (verweigert) {
        QCOMPARE(ergebnis.Meldung, QStringLiteral("Die Datei %1 ist das geöffnete Kassenbuch und wird nicht "
                                                  "überschrieben. Bitte wählen Sie einen anderen Ordner.")
                                       .arg(pfad));
        QCOMPARE(LiesDatei(pfad), inhalt);
        return;
    }
    // The link at the name was replaced by a regular file holding the export.
    QVERIFY(!QFileInfo(pfad).isSymLink());
    QCOMPARE(LiesDatei(pfad), Export(buch, auswahl));
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
