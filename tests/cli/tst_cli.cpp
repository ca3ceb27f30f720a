// SPDX-License-Identifier: GPL-3.0-or-later
// qorvik-cli run on book files of every generation: show as JSON and as a table, convert, errors.

#include "support/Testdateien.h"
#include "core/Export.h"
#include "core/KassenbuchDatei.h"
#include "core/Tastenbelegung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace Kern;

namespace {

// The status stays -1 when the run timed out or did not end normally; the outputs are then left
// empty.
struct Lauf
{
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

// Runs qorvik-cli with German number formats unless another locale is given; a null locale runs
// it with none set at all.
Lauf Starte(const QStringList &argumente, const QString &locale = QStringLiteral("de_DE.UTF-8"),
            const QString &programm = QStringLiteral(QORVIK_CLI))
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // A null locale removes every locale variable the program could read. An empty but non-null
    // string would instead set LC_ALL to empty.
    if (locale.isNull()) {
        for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"})
            umgebung.remove(QLatin1String(name));
    } else {
        // LC_ALL overrides LANG and the LC_ categories, so the user's own settings cannot change
        // the formats.
        umgebung.insert(QStringLiteral("LC_ALL"), locale);
    }
    prozess.setProcessEnvironment(umgebung);
    prozess.start(programm, argumente);
    Lauf lauf;
    // Waits at most 30 s. A hang or a crash leaves status -1, which fails any status comparison.
    if (!prozess.waitForFinished(30000) || prozess.exitStatus() != QProcess::NormalExit)
        return lauf;
    lauf.status = prozess.exitCode();
    lauf.aus = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    return lauf;
}

// Key lines with key 1 "+   4930Porto", the others empty.
QByteArray TastenzeilenPorto(int anzahl)
{
    return Tastenzeilen(anzahl, {{1, "+   4930Porto"}});
}

// One small book of each generation; all hold the same two bookings.
QByteArray Buch(int generation)
{
    // The book header lines are name, year, opening balance, currency and account; zeilen5 holds
    // one semicolon line per booking, zeilen6 one line per field.
    const QByteArray kopf = "Kasse S\xFC" "d\r\n2025\r\n100,00\r\nEUR\r\n1000\r\n";
    const QByteArray zeilen5 = "S;1.234,56;8400;05.01.;Verkauf; bar\r\nH;1.300,00;;06.01.;Kassen\xE4nderung\r\n";
    const QByteArray zeilen6 = "1.234,56\r\n\r\n8400\r\n1.334,56\r\n05.01.\r\nVerkauf; bar\r\n"
                               "\r\n1.300,00\r\n\r\n34,56\r\n06.01.\r\nKassen\xE4nderung\r\n";
    switch (generation) {
    // Generation 7 alone carries a heading and starting number 10 in its header, which is why
    // showJson expects 10 and Kassenbericht for it.
    case 7:
        return "Qorvik<#Ver.12.0#>\r\nKasse S\xC3\xBC" "d\r\n2025\r\n100,00\r\nEUR\r\n1000\r\nKassenbericht\r\n10\r\n"
               + TastenzeilenPorto(24) + QString::fromLatin1(zeilen5).toUtf8();
    // Generations 6 and 7 store text as UTF-8, so the Latin-1 parts are converted; generations 3
    // to 5 keep them as raw bytes.
    case 6:
        return "Qorvik<#Ver.11.0#>\r\n" + QString::fromLatin1(kopf).toUtf8() + TastenzeilenPorto(24)
               + QString::fromLatin1(zeilen5).toUtf8();
    case 5:
        return "Qorvik\xB0#\xB0Ver.#9.0\r\n" + kopf + TastenzeilenPorto(24) + zeilen5;
    case 4:
        return "Qorvik\xB0#\xB0Ver.#8.0\r\n" + kopf + TastenzeilenPorto(24) + zeilen6;
    // Generation 3 files hold 12 key lines, later ones 24; generation 2 has neither a version line
    // nor keys.
    case 3:
        return "Qorvik\xB0#\xB0Ver.#7.0\r\n" + kopf + TastenzeilenPorto(12) + zeilen6;
    case 2:
        return "Kasse S\xFC" "d\r\n2025\r\n100,00\r\n" + zeilen6;
    // The oldest generation writes amounts as plain cent numbers: " 10000" is the opening balance
    // that show reports as 100,00.
    default: // code page 850
        return "Kasse S\x81" "d\r\n2025\r\n 10000\r\n123456\r\n8400\r\n133456\r\n0105\r\nVerkauf; bar\r\n"
               "-130000\r\n\r\n3456\r\n106\r\nKassen\x84nderung\r\n";
    }
}

// Compares a message; erwartet may end in "*", which stands for the system's reason for a
// failure (in the user's language) and its line end.
void VergleicheMeldung(const QString &meldung, const QString &erwartet)
{
    // A trailing "*" means: the fixed part, then a system reason of exactly one more line. For
    // "…geschrieben werden.\n\n*", the message must start with the text before "*", be longer, end
    // in "\n" and contain 3 line ends.
    if (!erwartet.endsWith(u'*')) {
        QCOMPARE(meldung, erwartet);
        return;
    }
    QVERIFY2(meldung.startsWith(erwartet.chopped(1)) && meldung.size() > erwartet.size() && meldung.endsWith(u'\n')
                 && meldung.count(u'\n') == erwartet.count(u'\n') + 1,
             qPrintable(meldung));
}

QString Programmordner()
{
    // The folder of the CLI under test; the in-process loads read the standard keys from there, as
    // the program does.
    return QFileInfo(QStringLiteral(QORVIK_CLI)).absolutePath();
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showJson_data();
    void showJson();
    void betraegeNachUmgebung_data();
    void betraegeNachUmgebung();
    void tabelle();
    void tabelleOhneSteuerzeichen();
    void convertSchreibtWieSpeichere_data();
    void convertSchreibtWieSpeichere();
    void dateifehler_data();
    void dateifehler();
    void aufruf_data();
    void aufruf();
    void version();
    void hilfeNenntTastendatei();
    void nurQtCore();
    void exportieren_data();
    void exportieren();
    void exportBeispiel();
    void buchungsstapel();
    void print();
    void bestand_data();
    void bestand();
    void zielFehlt_data();
    void zielFehlt();
    void besondereDateien_data();
    void besondereDateien();
    void platteVoll_data();
    void platteVoll();
    void pdfNichtUeberLink();
    void convertMeldetSicherung();
    void abbruchBeimSpeichern();

private:
    QTemporaryDir m_ordner;
    // Each generation's book lies in one folder that lives for the whole test run, for example
    // gen7.qor.
    QString pfad(int generation) const { return m_ordner.filePath(QStringLiteral("gen%1.qor").arg(generation)); }
};

void TestCli::initTestCase()
{
    // The in-process core calls in the convert and export tests then format numbers in German, as
    // the CLI does when run under de_DE.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(m_ordner.isValid());
    // All seven books are written once here and read by the tests; none of the tests changes them.
    for (int g = 1; g <= 7; ++g)
        SchreibeDatei(pfad(g), Buch(g));
}

void TestCli::showJson_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("nummerierung");
    QTest::addColumn<QString>("ueberschrift");
    // Books without their own numbering or heading start at 1 with "Kassenabrechnung".
    for (int g = 1; g <= 7; ++g)
        QTest::addRow("%d", g) << g << (g == 7 ? 10 : 1)
                               << (g == 7 ? QStringLiteral("Kassenbericht") : QStringLiteral("Kassenabrechnung"));
}

void TestCli::showJson()
{
    QFETCH(int, generation);
    QFETCH(int, nummerierung);
    QFETCH(QString, ueberschrift);

    const Lauf lauf = Starte({QStringLiteral("show"), QStringLiteral("--json"), pfad(generation)});
    QCOMPARE(lauf.status, 0);
    // A successful show writes nothing to stderr.
    QVERIFY(lauf.fehler.isEmpty());
    QJsonParseError fehler;
    const QJsonObject buch = QJsonDocument::fromJson(lauf.aus, &fehler).object();
    QCOMPARE(fehler.error, QJsonParseError::NoError);

    QCOMPARE(buch.value("Generation").toInt(), generation);
    QCOMPARE(buch.value("Name").toString(), u"Kasse Süd"_qs);
    QCOMPARE(buch.value("Jahr").toString(), QStringLiteral("2025"));
    QCOMPARE(buch.value("Anfangsbestand").toString(), QStringLiteral("100,00"));
    QCOMPARE(buch.value("Waehrung").toString(), QStringLiteral("EUR"));
    QCOMPARE(buch.value("Kontonummer").toString(), QStringLiteral("1000"));
    QCOMPARE(buch.value("Ueberschrift").toString(), ueberschrift);
    QCOMPARE(buch.value("Nummerierung").toInt(), nummerierung);
    QCOMPARE(buch.value("Minuswarnung").toBool(), true);

    const QJsonArray tasten = buch.value("Funktionstasten").toArray();
    // Every generation lists the full set of function keys, even the files with 12 key lines or
    // none.
    QCOMPARE(tasten.size(), AnzahlFunktionstasten);
    QCOMPARE(tasten.at(0).toObject().value("Taste").toString(), QStringLiteral("F1"));
    QCOMPARE(tasten.at(23).toObject().value("Taste").toString(), QStringLiteral("Strg+F12"));
    // Only generations 3 and up store keys, so only they carry the Porto entry on F1.
    if (generation >= 3) {
        const QJsonObject f1 = tasten.at(0).toObject();
        QCOMPARE(f1.value("Konto").toString(), QStringLiteral("4930"));
        QCOMPARE(f1.value("Text").toString(), QStringLiteral("Porto"));
        QCOMPARE(f1.value("AutoEnter").toBool(), true);
    }

    QStringList buchungen;
    // Each booking is flattened to its fields joined with "|", so one comparison checks field
    // order and content. A missing field yields an empty string.
    for (const QJsonValue &wert : buch.value("Buchungen").toArray()) {
        const QJsonObject b = wert.toObject();
        QStringList felder;
        for (const char *name : {"Nr", "Einnahmen", "Ausgaben", "Konto", "Bestand", "Datum", "Text"})
            felder << b.value(QLatin1String(name)).toString();
        buchungen << felder.join(u'|');
    }
    // Numbers start at the book's own numbering: 10 and 11 for generation 7, 1 and 2 otherwise.
    // The second balance is 100,00 + 1.234,56 − 1.300,00 = 34,56.
    QCOMPARE(buchungen, (QStringList{QStringLiteral("%1|1.234,56||8400|1.334,56|05.01.|Verkauf; bar").arg(nummerierung),
                                     QStringLiteral("%1||1.300,00||34,56|06.01.|Kassenänderung").arg(nummerierung + 1)}));
}

void TestCli::betraegeNachUmgebung_data()
{
    QTest::addColumn<QString>("locale"); // null: none set
    QTest::addColumn<QString>("anfangsbestand");
    QTest::addColumn<QString>("bestand");
    // Under an English locale the decimal and thousands signs swap: 100.00 and 1,334.56.
    QTest::newRow("English") << "en_US.UTF-8" << "100.00" << "1,334.56";
    // Without a locale of the user's the German format, as in the window.
    QTest::newRow("none set") << QString() << "100,00" << "1.334,56";
    // The C locale also falls back to the German format.
    QTest::newRow("C") << "C.UTF-8" << "100,00" << "1.334,56";
}

void TestCli::betraegeNachUmgebung()
{
    QFETCH(QString, locale);
    QFETCH(QString, anfangsbestand);
    QFETCH(QString, bestand);
    const Lauf lauf = Starte({QStringLiteral("show"), QStringLiteral("--json"), pfad(7)}, locale);
    QCOMPARE(lauf.status, 0);
    const QJsonObject buch = QJsonDocument::fromJson(lauf.aus).object();
    QCOMPARE(buch.value("Anfangsbestand").toString(), anfangsbestand);
    QCOMPARE(buch.value("Buchungen").toArray().at(0).toObject().value("Bestand").toString(), bestand);
}

void TestCli::tabelle()
{
    // The table pads each column to its widest cell and right-aligns the amounts. The key/value
    // header ends in a blank line.
    const Lauf lauf = Starte({QStringLiteral("show"), pfad(7)});
    QCOMPARE(lauf.status, 0);
    QCOMPARE(QString::fromUtf8(lauf.aus),
             u"Name:            Kasse Süd\n"
             "Jahr:            2025\n"
             "Anfangsbestand:  100,00 EUR\n"
             "Kontonummer:     1000\n"
             "Überschrift:     Kassenbericht\n"
             "Nummerierung:    10\n"
             "Minuswarnung:    ja\n"
             "Dateiversion:    7\n"
             "\n"
             "Nr  Einnahmen  Ausgaben  Konto   Bestand  Datum   Text\n"
             "10   1.234,56            8400   1.334,56  05.01.  Verkauf; bar\n"
             "11             1.300,00            34,56  06.01.  Kassenänderung\n"_qs);
}

void TestCli::tabelleOhneSteuerzeichen()
{
    // Escape sequences and bells in a book's fields would be obeyed by the terminal.
    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("steuer.qor"));
    // The name, the account and the text of this book hold terminal control characters.
    SchreibeDatei(datei, "Qorvik<#Ver.12.0#>\r\nKasse\x1B]0;Titel\x07\r\n2025\r\n0,00\r\nEUR\r\n1000\r\nX\r\n1\r\n"
                             + TastenzeilenPorto(24) + "S;1,00;84\x1B" "00;05.01.;Ver\x1B[2Jkauf\x08\xC2\x9B\r\n");
    const Lauf lauf = Starte({QStringLiteral("show"), datei});
    QCOMPARE(lauf.status, 0);
    const QString text = QString::fromUtf8(lauf.aus);
    // Each control character is printed as "?", so the visible text around it survives.
    QVERIFY2(text.startsWith(QStringLiteral("Name:            Kasse?]0;Titel?\n")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("84?00     1,00  05.01.  Ver?[2Jkauf??\n")), qPrintable(text));
    // Only the line end, printable ASCII and characters from U+00A0 on may appear; C0 controls,
    // DEL and the C1 range 0x80–0x9F are all refused.
    for (const QChar c : text)
        QVERIFY(c == u'\n' || (c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() >= 0xA0)));
}

void TestCli::convertSchreibtWieSpeichere_data()
{
    QTest::addColumn<int>("generation");
    for (int g = 1; g <= 7; ++g)
        QTest::addRow("%d", g) << g;
}

// convert must write exactly the bytes that the program's own save writes after loading the same
// book.
void TestCli::convertSchreibtWieSpeichere()
{
    QFETCH(int, generation);
    const QTemporaryDir ziel;
    const QString aus = ziel.filePath(QStringLiteral("aus.qor"));
    const Lauf lauf = Starte({QStringLiteral("convert"), pfad(generation), aus});
    QCOMPARE(lauf.status, 0);
    QVERIFY(lauf.fehler.isEmpty());

    // The same steps as the program at start, then the writer.
    TKassenbuch buch;
    // These are the same start steps as the program: a new book, the standard keys, the minus
    // warning on, then open. Leaving one out could make the two files differ.
    NeuesKassenbuch(buch, QString());
    LadeStandardbelegung(buch, Programmordner());
    buch.Minuswarnung = true;
    QVERIFY(OeffneKassenbuch(buch, pfad(generation), Programmordner()).Ok);
    const QString erwartet = ziel.filePath(QStringLiteral("erwartet.qor"));
    QVERIFY(Speichere(buch, erwartet).Ok);
    QCOMPARE(LiesDatei(aus), LiesDatei(erwartet));
    // Whatever the input generation, convert writes the newest header with the name in UTF-8.
    QVERIFY(LiesDatei(aus).startsWith("Qorvik<#Ver.12.0#>\r\nKasse S\xC3\xBC" "d\r\n"));
}

void TestCli::dateifehler_data()
{
    // isNull, not isEmpty, tells "write no file" apart from an empty file.
    QTest::addColumn<QByteArray>("datei"); // null: no input file
    QTest::addColumn<bool>("zielordnerFehlt");
    QTest::addColumn<QString>("meldung");  // %1 input, %2 output

    QTest::newRow("booking line of three fields")
        << QByteArray("Qorvik<#Ver.12.0#>\r\nKasse\r\n2025\r\n0,00\r\nEUR\r\n1000\r\nX\r\n1\r\n") + TastenzeilenPorto(24)
               + "S;1,00;8400\r\n"
        << false
        << u"Die Datei %1 kann nicht gelesen werden.\n\nZeile 33: Die Buchungszeile hat weniger als fünf Felder.\n"_qs;
    QTest::newRow("no input file") << QByteArray() << false << QStringLiteral("Die Datei %1 kann nicht gelesen werden.\n");
    // The reason the folder is missing comes from the system, so the message ends in "*" and is
    // matched by VergleicheMeldung.
    QTest::newRow("output folder missing")
        << Buch(7) << true << QStringLiteral("Die Datei %2 kann nicht geschrieben werden.\n\n*");
}

void TestCli::dateifehler()
{
    QFETCH(QByteArray, datei);
    QFETCH(bool, zielordnerFehlt);
    QFETCH(QString, meldung);

    const QTemporaryDir ordner;
    const QString ein = ordner.filePath(QStringLiteral("ein.qor"));
    const QString aus = ordner.filePath(zielordnerFehlt ? QStringLiteral("fehlt/aus.qor") : QStringLiteral("aus.qor"));
    if (!datei.isNull())
        SchreibeDatei(ein, datei);
    // The placeholders are filled only after the paths are known, because each row runs in its own
    // temporary folder.
    meldung.replace(QStringLiteral("%1"), ein).replace(QStringLiteral("%2"), aus);

    // With only the output folder missing the input is readable, so show would succeed; it is
    // checked only in the input-error rows.
    if (!zielordnerFehlt) {
        const Lauf zeigen = Starte({QStringLiteral("show"), QStringLiteral("--json"), ein});
        QCOMPARE(zeigen.status, 1);
        QVERIFY(zeigen.aus.isEmpty());
        QCOMPARE(QString::fromUtf8(zeigen.fehler), meldung);
    }
    const Lauf wandeln = Starte({QStringLiteral("convert"), ein, aus});
    QCOMPARE(wandeln.status, 1);
    VergleicheMeldung(QString::fromUtf8(wandeln.fehler), meldung);
    // A failed convert must not leave an output file behind.
    QVERIFY(!QFileInfo::exists(aus));
}

void TestCli::aufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("anfang"); // start of the output (stdout for --help, else stderr)

    // Help exits with 0, usage errors with 2; file errors elsewhere exit with 1.
    QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Aufruf:\n");
    QTest::newRow("nothing") << QStringList() << 2 << QStringLiteral("Kein Befehl angegeben.\nAufruf:\n");
    QTest::newRow("unknown command") << QStringList{"drucken"} << 2
                                     << QStringLiteral("Unbekannter Befehl: drucken\nAufruf:\n");
    // The usage text follows every error message too: the check below looks for its convert line
    // in each row.
    QTest::newRow("show without book") << QStringList{"show"} << 2 << QStringLiteral("show braucht ein Kassenbuch.\n");
    QTest::newRow("show with unknown option") << QStringList{"show", "--xml", "a.qor"} << 2
                                              << QStringLiteral("Unbekannte Option: --xml\n");
    QTest::newRow("an option of another command") << QStringList{"show", "a.qor", "--pdf", "x"} << 2
                                                  << QStringLiteral("Die Option --pdf gilt nicht für show.\n");
    QTest::newRow("option without its value") << QStringList{"export", "a.qor", "--von"} << 2
                                              << QStringLiteral("Einer Option fehlt ihr Wert.\n");
    QTest::newRow("month out of range") << QStringList{"export", "a.qor", "--bis", "13"} << 2
                                        << QStringLiteral("--von und --bis erwarten einen Monat von 1 bis 12.\n");
    QTest::newRow("months the wrong way round") << QStringList{"print", "a.qor", "--pdf", ".", "--von", "5", "--bis", "4"}
                                                << 2 << QStringLiteral("--von darf nicht nach --bis liegen.\n");
    QTest::newRow("unknown layout") << QStringList{"export", "a.qor", "--format", "sap"} << 2
                                    << QStringLiteral("--format erwartet benutzer, datev, lexware oder buchungsstapel.\n");
    QTest::newRow("fields with a fixed layout") << QStringList{"export", "a.qor", "--format", "datev", "--typ", "csv"}
                                                << 2 << u"--typ und --felder gelten nur für --format benutzer.\n"_qs;
    const QString nummern = QStringLiteral(
        "Bitte geben Sie die Berater- und die Mandantennummer an, die Ihnen Ihr Steuerberater genannt hat.\n");
    QTest::newRow("batch without Mandantennummer")
        << QStringList{"export", "a.qor", "--format", "buchungsstapel", "--berater", "29098"} << 2 << nummern;
    // The letter O inside the number makes the Beraternummer invalid, and it gets the same message
    // as a missing number.
    QTest::newRow("batch with a Beraternummer of letters")
        << QStringList{"export", "a.qor", "--format", "buchungsstapel", "--berater", "29O98", "--mandant", "1"} << 2
        << nummern;
    QTest::newRow("batch with Sachkontenlänge 9")
        << QStringList{"export", "a.qor", "--format", "buchungsstapel", "--berater", "1001", "--mandant", "1",
                       "--kontenlaenge", "9"}
        << 2 << u"--kontenlaenge erwartet eine Zahl von 4 bis 8.\n"_qs;
    QTest::newRow("batch with an unknown Kontenrahmen")
        << QStringList{"export", "a.qor", "--format", "buchungsstapel", "--berater", "1001", "--mandant", "1",
                       "--kontenrahmen", "SKR03"}
        << 2 << u"--kontenrahmen erwartet 03 oder 04.\n"_qs;
    QTest::newRow("batch options with another layout")
        << QStringList{"export", "a.qor", "--format", "datev", "--festschreiben"} << 2
        << u"--festschreiben gilt nur für --format buchungsstapel.\n"_qs;
    QTest::newRow("unknown field") << QStringList{"export", "a.qor", "--felder", "nr,konto"} << 2
                                   << QStringLiteral("Unbekanntes Feld: konto\n");
    QTest::newRow("no field") << QStringList{"export", "a.qor", "--felder", ","} << 2
                              << u"Bitte wählen Sie die zu exportierenden Felder aus.\n"_qs;
    QTest::newRow("print without target") << QStringList{"print", "a.qor"} << 2
                                          << QStringLiteral("print braucht --pdf ORDNER.\n");
    QTest::newRow("date not TT.MM.") << QStringList{"bestand", "a.qor", "--datum", "5.1."} << 2
                                     << QStringLiteral("--datum erwartet ein Datum TT.MM.\n");
    QTest::newRow("date for another command") << QStringList{"show", "a.qor", "--datum", "05.01."} << 2
                                              << QStringLiteral("Die Option --datum gilt nicht für show.\n");
    QTest::newRow("convert with one file") << QStringList{"convert", "a.qor"} << 2
                                           << QStringLiteral("convert braucht eine Eingabe- und eine Ausgabedatei.\n");
}

void TestCli::aufruf()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, anfang);
    const Lauf lauf = Starte(argumente);
    QCOMPARE(lauf.status, status);
    // Only help writes to stdout; every usage error goes to stderr.
    const QString ausgabe = QString::fromUtf8(status == 0 ? lauf.aus : lauf.fehler);
    QVERIFY2(ausgabe.startsWith(anfang), qPrintable(ausgabe));
    QVERIFY(ausgabe.contains(QStringLiteral("qorvik-cli convert EIN AUS")));
}

void TestCli::version()
{
    const Lauf lauf = Starte({QStringLiteral("--version")});
    QCOMPARE(lauf.status, 0);
    // The version string comes from the build, so the test follows it without being edited.
    QCOMPARE(lauf.aus, QByteArray("qorvik-cli " QORVIK_VERSION "\n"));
}

void TestCli::hilfeNenntTastendatei()
{
    // A copy of the program with keys beside it reads them from there, and says so.
    const QTemporaryDir ordner;
    // A copy beside its own Standard.tas shows that the key file is looked up next to the running
    // program, not next to the built one.
    const QString programm = ordner.filePath(QStringLiteral("qorvik-cli"));
    QVERIFY(QFile::copy(QStringLiteral(QORVIK_CLI), programm));
    SchreibeDatei(ordner.filePath(QStringLiteral("Standard.tas")), Tastenzeilen(24));
    const Lauf lauf = Starte({QStringLiteral("--help")}, QStringLiteral("de_DE.UTF-8"), programm);
    QCOMPARE(lauf.status, 0);
    const QString hilfe = QString::fromUtf8(lauf.aus);
    // The path must stand on its own line, indented by two spaces.
    QVERIFY2(hilfe.contains(QStringLiteral("\n  ") + ordner.filePath(QStringLiteral("Standard.tas")) + u'\n'),
             qPrintable(hilfe));
}

// show, convert and export start without Qt's GUI libraries.
void TestCli::nurQtCore()
{
    QProcess readelf;
    // readelf lists the libraries the binary names as NEEDED; this ties the test to ELF systems.
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(QORVIK_CLI)});
    QVERIFY(readelf.waitForFinished(30000));
    QCOMPARE(readelf.exitCode(), 0);
    QStringList qt;
    // Captures each library name that starts with libQt from lines like "(NEEDED) …
    // [libQt6Core.so.6]".
    static const QRegularExpression benoetigt(QStringLiteral(R"(\(NEEDED\).*\[(libQt[^\]]*)\])"));
    for (auto treffer = benoetigt.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput())); treffer.hasNext();)
        qt << treffer.next().captured(1);
    // Exactly one Qt library, and it must be Core; any GUI or Widgets dependency adds an entry and
    // fails.
    QCOMPARE(qt, QStringList{QStringLiteral("libQt6Core.so.6")});
}

void TestCli::exportieren_data()
{
    // Arguments after the book (in any order), and the choice the export dialog would make.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QList<int>>("felder"); // ticked fields of the user-defined layout
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    // All nine fields are ticked when --felder is not given.
    const QList<int> alle{0, 1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("defaults") << QStringList() << 0 << ".txt" << alle << 1 << 12;
    QTest::newRow("DATEV") << QStringList{"--format", "datev"} << 1 << ".txt" << alle << 1 << 12;
    QTest::newRow("LEXWARE, January only, options first")
        << QStringList{"--bis", "1", "--format", "lexware"} << 2 << ".txt" << alle << 1 << 1;
    // The four names tick fields 0, 5, 6 and 8, whatever order they are given in; von 1 is the
    // default anyway.
    QTest::newRow("csv with some fields") << QStringList{"--felder", "text,nr,betrag,sh", "--typ", "csv", "--von", "1"}
                                          << 0 << ".csv" << QList<int>{0, 5, 6, 8} << 1 << 12;
}

void TestCli::exportieren()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, format);
    QFETCH(QString, typ);
    QFETCH(QList<int>, felder);
    QFETCH(int, von);
    QFETCH(int, bis);

    // The book's own folder is the default target.
    const QTemporaryDir ordner;
    const QString buchpfad = ordner.filePath(QStringLiteral("Kasse.qor"));
    QVERIFY(QFile::copy(pfad(7), buchpfad));
    QStringList alle = argumente;
    // alle.size()/4*2 is always even, so the book never splits an option from its value. With four
    // arguments it lands at index 2, between "--bis 1" and "--format lexware".
    alle.insert(alle.size() / 4 * 2, buchpfad); // between two options
    alle.prepend(QStringLiteral("export"));
    const Lauf lauf = Starte(alle);
    QCOMPARE(lauf.status, 0);
    QVERIFY(lauf.fehler.isEmpty());
    // Without --ordner the file goes beside the book, named like it with the type's suffix, and
    // stdout reports its path.
    const QString datei = ordner.filePath(QStringLiteral("Kasse") + typ);
    QCOMPARE(QString::fromUtf8(lauf.aus), datei + u'\n');

    // The very file the dialog writes for that choice.
    TKassenbuch buch;
    NeuesKassenbuch(buch, QString());
    QVERIFY(OeffneKassenbuch(buch, buchpfad, Programmordner()).Ok);
    TExportauswahl auswahl;
    auswahl.Format = format;
    auswahl.DatTyp = typ;
    // All fields are cleared first, so only the listed ones are ticked.
    auswahl.Felder.fill(false);
    for (const int f : felder)
        auswahl.Felder[f] = true;
    auswahl.Von = von;
    auswahl.Bis = bis;
    const QString erwartet = ordner.filePath(QStringLiteral("erwartet"));
    QVERIFY(Kern::Exportiere(buch, auswahl, erwartet).Ok);
    QCOMPARE(LiesDatei(datei), LiesDatei(erwartet));
}

void TestCli::exportBeispiel()
{
    const QTemporaryDir ziel;
    const Lauf lauf = Starte({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("datev"), pfad(7),
                              QStringLiteral("--ordner"), ziel.path()});
    QCOMPARE(lauf.status, 0);
    // The DATEV line has the year added to the date, the amount without a thousands separator, and
    // the semicolon in the text turned into a comma.
    QCOMPARE(LiesDatei(ziel.filePath(QStringLiteral("gen7.txt"))),
             QByteArray("10;05.01.2025;0;8400;1000;S;1234,56;Verkauf, bar\r\n"
                        "11;06.01.2025;0;;1000;H;1300,00;Kassen\xE4nderung\r\n"));
}

void TestCli::buchungsstapel()
{
    // With SOURCE_DATE_EPOCH and TZ=UTC the file is the same on every run and machine: the file the
    // dialog writes for that moment.
    qputenv("SOURCE_DATE_EPOCH", "1706623480");
    qputenv("TZ", "UTC");
    const auto zurueck = qScopeGuard([] {
        qunsetenv("SOURCE_DATE_EPOCH");
        qunsetenv("TZ");
    });
    const QTemporaryDir ziel;
    const Lauf lauf = Starte({QStringLiteral("export"), pfad(7), QStringLiteral("--format"),
                              QStringLiteral("buchungsstapel"), QStringLiteral("--mandant"), QStringLiteral("55003"),
                              QStringLiteral("--berater"), QStringLiteral("29098"), QStringLiteral("--kontenrahmen"),
                              QStringLiteral("04"), QStringLiteral("--kontenlaenge"), QStringLiteral("6"),
                              QStringLiteral("--festschreiben"), QStringLiteral("--ordner"), ziel.path()});
    QCOMPARE(lauf.status, 0);
    const QString datei = ziel.filePath(QStringLiteral("EXTF_gen7.csv"));
    // The batch file name gets the EXTF_ prefix and the .csv suffix.
    QCOMPARE(QString::fromUtf8(lauf.aus), datei + u'\n');
    // The second booking has no account.
    QCOMPARE(QString::fromUtf8(lauf.fehler),
             u"1 Buchungen haben kein Konto oder eines, das nicht nur aus Ziffern besteht; DATEV verlangt für jede "
             u"Buchung ein Gegenkonto.\n"_qs);
    const QByteArray geschrieben = LiesDatei(datei);
    // Only the header is compared literally; the whole file is then compared with the in-process
    // export.
    QVERIFY2(geschrieben.startsWith("\"EXTF\";700;21;\"Buchungsstapel\";13;20240130140440000;;\"\";\"\";\"\";29098;55003;"
                                    "20250101;6;20250101;20251231;\"Kasse S\xfc" "d\";\"\";1;0;1;\"EUR\";;\"\";;;\"04\";;;\"\";\"\"\r\n"),
             geschrieben.left(200).constData());

    TKassenbuch buch;
    NeuesKassenbuch(buch, QString());
    QVERIFY(OeffneKassenbuch(buch, pfad(7), Programmordner()).Ok);
    TExportauswahl auswahl;
    auswahl.Format = ExpBuchungsstapel;
    auswahl.Stapel.Berater = 29098;
    auswahl.Stapel.Mandant = 55003;
    auswahl.Stapel.Kontenrahmen = 4;
    auswahl.Stapel.Kontenlaenge = 6;
    auswahl.Stapel.Festschreiben = true;
    // The in-process export is given the same moment as SOURCE_DATE_EPOCH, in UTC, so the two
    // timestamps agree.
    auswahl.Stapel.Erzeugt = QDateTime::fromSecsSinceEpoch(1706623480, QTimeZone::utc());
    const QString erwartet = ziel.filePath(QStringLiteral("erwartet"));
    QVERIFY(Kern::Exportiere(buch, auswahl, erwartet).Ok);
    QCOMPARE(geschrieben, LiesDatei(erwartet));

    // A book whose currency is no code is refused like a file that cannot be written.
    const QString mark = ziel.filePath(QStringLiteral("Mark.qor"));
    TTestbuch markbuch;
    markbuch.Waehrung = QStringLiteral("Mark");
    markbuch.Buchungen = QStringList{"S;1,00;8400;05.01.;Verkauf"};
    SchreibeDatei(mark, markbuch.Datei());
    const Lauf verweigert = Starte({QStringLiteral("export"), mark, QStringLiteral("--format"),
                                    QStringLiteral("buchungsstapel"), QStringLiteral("--berater"),
                                    QStringLiteral("1001"), QStringLiteral("--mandant"), QStringLiteral("1")});
    // A currency that is not a three-letter code ends with status 1, like a write error, and no
    // batch file is left.
    QCOMPARE(verweigert.status, 1);
    QCOMPARE(QString::fromUtf8(verweigert.fehler),
             u"Die Währung „Mark“ ist kein Währungscode mit drei Buchstaben wie EUR.\n"_qs);
    QVERIFY(!QFileInfo::exists(ziel.filePath(QStringLiteral("EXTF_Mark.csv"))));
}

void TestCli::print()
{
    const QTemporaryDir ziel;
    // There is one PDF per month, named after the book with the month number; --druckdatum puts
    // the print date on each page.
    const Lauf lauf = Starte({QStringLiteral("print"), QStringLiteral("--tagesbestand"), pfad(7), QStringLiteral("--pdf"),
                              ziel.path(), QStringLiteral("--druckdatum")});
    QCOMPARE(lauf.status, 0);
    QVERIFY2(lauf.fehler.isEmpty(), lauf.fehler.constData());
    const QString datei = ziel.filePath(QStringLiteral("gen7-01.pdf"));
    QCOMPARE(QString::fromUtf8(lauf.aus), datei + u'\n');
    QProcess pdftotext;
    // pdftotext with -layout turns the PDF into plain text, so the test checks content rather than
    // bytes.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString &erwartet : {QStringLiteral("Kassenbericht - Januar 2025"), QStringLiteral("Druckdatum: "),
                                    QStringLiteral("Anfangsbestand: 100,00 EUR"), QStringLiteral("Seite: 1"),
                                    u"Kassenänderung"_qs, QStringLiteral("EUR Endbestand")})
        QVERIFY2(text.contains(erwartet), qPrintable(erwartet + QStringLiteral(" in\n") + text));
    // Months without bookings give no file.
    QCOMPARE(QDir(ziel.path()).entryList(QDir::Files), QStringList{QStringLiteral("gen7-01.pdf")});
}

void TestCli::bestand_data()
{
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("ausgabe"); // stdout, or the start of stderr
    // Opening balance 100,00; 05.01. +1.234,56; 06.01. -1.300,00.
    QTest::newRow("Endbestand") << QStringList() << 0 << QStringLiteral("34,56\n");
    QTest::newRow("vor der ersten Buchung") << QStringList{"--datum", "04.01."} << 0 << QStringLiteral("100,00\n");
    // A day's own bookings count: on 05.01. the balance is 100,00 + 1.234,56 = 1334,56.
    QTest::newRow("Tag einer Buchung") << QStringList{"--datum", "05.01."} << 0 << QStringLiteral("1334,56\n");
    // The date is accepted without its closing dot.
    QTest::newRow("ohne Schlusspunkt") << QStringList{"--datum", "06.01"} << 0 << QStringLiteral("34,56\n");
    QTest::newRow("Jahresende") << QStringList{"--datum", "31.12."} << 0 << QStringLiteral("34,56\n");
    // A day that the book's year does not have is refused as wrong use.
    QTest::newRow("kein Tag des Jahres") << QStringList{"--datum", "29.02."} << 2
                                         << u"Unzulässiges Datum: 29.02.2025\n"_qs;
}

void TestCli::bestand()
{
    QFETCH(QStringList, optionen);
    QFETCH(int, status);
    QFETCH(QString, ausgabe);
    const Lauf lauf = Starte(QStringList{QStringLiteral("bestand"), pfad(7)} + optionen);
    QCOMPARE(lauf.status, status);
    if (status == 0)
        QCOMPARE(QString::fromUtf8(lauf.aus), ausgabe);
    else
        QVERIFY2(QString::fromUtf8(lauf.fehler).startsWith(ausgabe), lauf.fehler.constData());
}

void TestCli::zielFehlt_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("option");
    QTest::newRow("export") << "export" << "--ordner";
    QTest::newRow("print") << "print" << "--pdf";
}

void TestCli::zielFehlt()
{
    QFETCH(QString, befehl);
    QFETCH(QString, option);
    const QTemporaryDir ordner;
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt"));
    // A missing target folder is a file error (status 1) with no output at all.
    const Lauf lauf = Starte({befehl, pfad(7), option, fehlt});
    QCOMPARE(lauf.status, 1);
    QVERIFY(lauf.aus.isEmpty());
    QCOMPARE(QString::fromUtf8(lauf.fehler), QStringLiteral("Der Ordner: %1 ist nicht vorhanden.\n").arg(fehlt));
    // When the book is missing, the existing folder stays empty: nothing is written before the
    // book has been read.
    const Lauf ohneBuch = Starte({befehl, ordner.filePath(QStringLiteral("kein.qor")), option, ordner.path()});
    QCOMPARE(ohneBuch.status, 1);
    QCOMPARE(QString::fromUtf8(ohneBuch.fehler),
             QStringLiteral("Die Datei %1 kann nicht gelesen werden.\n").arg(ordner.filePath(QStringLiteral("kein.qor"))));
    QVERIFY(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
}

void TestCli::besondereDateien_data()
{
    // Each row is a shell script, so it can make a FIFO, set a file-size limit or pass names that
    // are not UTF-8.
    QTest::addColumn<QString>("skript"); // sh, with $CLI and $DIR; $DIR holds gut.qor and ein<0xFF>.qor
    QTest::addColumn<QString>("meldung"); // %1 stands for $DIR

    const QString utf8 = QStringLiteral(" ist kein gültiger UTF-8-Text. Qorvik kann Dateien mit solchen Namen weder "
                                        "öffnen noch schreiben; bitte benennen Sie die Datei um.\n");
    // A name with a byte that is not UTF-8 would be read or written under another name.
    QTest::newRow("input name not UTF-8") << R"sh("$CLI" show "$DIR/$(printf 'ein\377.qor')")sh"
                                          << u"Der Dateiname %1/ein\uFFFD.qor"_qs + utf8;
    QTest::newRow("output name not UTF-8") << R"sh("$CLI" convert "$DIR/gut.qor" "$DIR/$(printf 'aus\377.qor')")sh"
                                           << u"Der Dateiname %1/aus\uFFFD.qor"_qs + utf8;
    QTest::newRow("export folder not UTF-8")
        << R"sh(mkdir "$DIR/$(printf 'ex\377')" && "$CLI" export "$DIR/gut.qor" --ordner "$DIR/$(printf 'ex\377')")sh"
        << u"Der Dateiname %1/ex\uFFFD"_qs + utf8;
    QTest::newRow("empty input name") << R"sh("$CLI" show "")sh" << QStringLiteral("Es ist kein Dateiname angegeben.\n");
    QTest::newRow("empty output name") << R"sh("$CLI" convert "$DIR/gut.qor" "")sh"
                                       << QStringLiteral("Es ist kein Dateiname angegeben.\n");
    // Read once, and only ordinary files: a pipe would wait, a device never end.
    QTest::newRow("pipe") << R"sh(mkfifo "$DIR/rohr.qor" && "$CLI" show "$DIR/rohr.qor")sh"
                          << u"Die Datei %1/rohr.qor kann nicht gelesen werden.\n\nSie ist keine gewöhnliche Datei.\n"_qs;
    QTest::newRow("device") << R"sh("$CLI" show /dev/zero)sh"
                            << u"Die Datei /dev/zero kann nicht gelesen werden.\n\nSie ist keine gewöhnliche Datei.\n"_qs;
    // A file-size limit makes the write fail: the program says so instead of dying by the signal.
    QTest::newRow("file-size limit") << R"sh(ulimit -f 1 && "$CLI" convert "$DIR/gut.qor" "$DIR/aus.qor")sh"
                                     << QStringLiteral("Die Datei %1/aus.qor kann nicht geschrieben werden.\n\n*");
}

void TestCli::besondereDateien()
{
    QFETCH(QString, skript);
    QFETCH(QString, meldung);
    const QTemporaryDir ordner;
    // More than the 512 bytes the file-size limit allows.
    SchreibeDatei(ordner.filePath(QStringLiteral("gut.qor")), Buch(7) + QByteArray("S;1,00;;07.01.;x\r\n").repeated(40));
    const QByteArray ungueltig = QFile::encodeName(ordner.path()) + "/ein\xFF.qor";
    {
        // The raw open takes the name as bytes, since a QString path would be re-encoded into
        // another name.
        const int fd = ::open(ungueltig.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, Buch(7).constData(), size_t(Buch(7).size())), ssize_t(Buch(7).size()));
        ::close(fd);
    }
    // QTemporaryDir cannot remove names that are not UTF-8: they go by their bytes first.
    const auto aufraeumen = qScopeGuard([&] {
        ::unlink(ungueltig.constData());
        ::rmdir((QFile::encodeName(ordner.path()) + "/ex\xFF").constData());
    });
    // The listing is taken after setup, so the comparison at the end shows only what the script
    // added.
    const QStringList vorher = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    umgebung.insert(QStringLiteral("CLI"), QStringLiteral(QORVIK_CLI));
    umgebung.insert(QStringLiteral("DIR"), ordner.path());
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), skript});
    QVERIFY(prozess.waitForFinished(30000));
    QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
    VergleicheMeldung(QString::fromUtf8(prozess.readAllStandardError()), meldung.replace(QStringLiteral("%1"), ordner.path()));
    QCOMPARE(prozess.exitCode(), 1);
    QVERIFY(prozess.readAllStandardOutput().isEmpty());
    // Nothing was written, under no name.
    QStringList nachher = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The FIFO and the ex folder are made by the scripts themselves, not by the CLI, so they are
    // left out of the comparison.
    nachher.removeAll(QStringLiteral("rohr.qor"));
    nachher.removeAll(u"ex\uFFFD"_qs);
    QCOMPARE(nachher, vorher);
}

// A book of generation 7 with the given number of bookings in January.
QByteArray BuchMit(int buchungen, const QByteArray &text = "Verkauf")
{
    // All bookings are alike (1,00 on 05.01.), so the file size grows in step with the count.
    return "Qorvik<#Ver.12.0#>\r\nKasse\r\n2025\r\n100,00\r\nEUR\r\n1000\r\nKassenbericht\r\n1\r\n"
           + TastenzeilenPorto(24) + QByteArray("S;1,00;8400;05.01.;" + text + "\r\n").repeated(buchungen);
}

void TestCli::platteVoll_data()
{
    QTest::addColumn<QStringList>("aufruf"); // %1 the book, %2 the full folder
    QTest::addColumn<QString>("datei");      // written into the full folder

    QTest::newRow("export") << QStringList{"export", "%1", "--ordner", "%2"} << "Kasse.txt";
    QTest::newRow("print") << QStringList{"print", "%1", "--pdf", "%2"} << "Kasse-01.pdf";
}

void TestCli::platteVoll()
{
    QFETCH(QStringList, aufruf);
    QFETCH(QString, datei);
    // A small file system of its own, filled up after the first output.
    const QTemporaryDir ordner;
    const QString voll = ordner.filePath(QStringLiteral("voll"));
    QVERIFY(QDir().mkdir(voll));
    // A 1 MB tmpfs of its own can be filled without touching the real disk. Mounting needs
    // administrator rights, otherwise the test is skipped.
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", voll}) != 0)
        QSKIP("No file system can be mounted here (needs the administrator).");
    // Unmounting at scope end also frees the space when a check fails.
    const auto aushaengen = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {voll}); });
    const QString klein = ordner.filePath(QStringLiteral("klein/Kasse.qor"));
    const QString gross = ordner.filePath(QStringLiteral("gross/Kasse.qor"));
    QVERIFY(QDir().mkpath(QFileInfo(klein).path()) && QDir().mkpath(QFileInfo(gross).path()));
    SchreibeDatei(klein, BuchMit(3));
    // Three bookings fit; 300 give an output larger than what is left once the filler has taken
    // the space.
    SchreibeDatei(gross, BuchMit(300));
    const auto mit = [&](const QString &buch) {
        QStringList argumente = aufruf;
        argumente.replaceInStrings(QStringLiteral("%1"), buch).replaceInStrings(QStringLiteral("%2"), voll);
        return argumente;
    };
    const QString ziel = voll + u'/' + datei;
    // The first run writes the earlier output that the failing run must leave untouched.
    QCOMPARE(Starte(mit(klein)).status, 0);
    const QByteArray frueher = LiesDatei(ziel);
    QVERIFY(!frueher.isEmpty());
    {
        QFile fuellung(voll + QStringLiteral("/fuellung"));
        // Unbuffered, so each block reaches the file system at once and the loop stops on the
        // first short write.
        QVERIFY(fuellung.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (fuellung.write(block) == block.size()) {
        }
    }

    const Lauf lauf = Starte(mit(gross));
    QCOMPARE(lauf.status, 1);
    VergleicheMeldung(QString::fromUtf8(lauf.fehler),
                      QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n\n*").arg(ziel));
    QCOMPARE(LiesDatei(ziel), frueher);
    // Hidden is included, so a leftover hidden temporary file would show up. Only the earlier
    // output and the filler may remain.
    QCOMPARE(QDir(voll).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
             (QStringList{datei, QStringLiteral("fuellung")}));
}

void TestCli::pdfNichtUeberLink()
{
    // A link planted at the PDF's name (in a shared folder) must not lead the printout into the
    // file it points to.
    const QTemporaryDir ordner;
    const QString opfer = ordner.filePath(QStringLiteral("opfer"));
    SchreibeDatei(opfer, "bleibt\n");
    const QString pdf = ordner.filePath(QStringLiteral("gen7-01.pdf"));
    // The PDF's name already exists as a symbolic link to another file.
    QVERIFY(QFile::link(opfer, pdf));
    const Lauf lauf = Starte({QStringLiteral("print"), pfad(7), QStringLiteral("--pdf"), ordner.path()});
    QCOMPARE(lauf.status, 0);
    // The linked file is unchanged and the PDF name now holds a regular file starting with "%PDF".
    QCOMPARE(LiesDatei(opfer), QByteArray("bleibt\n"));
    QVERIFY(!QFileInfo(pdf).isSymLink());
    QVERIFY(LiesDatei(pdf).startsWith("%PDF"));
}

void TestCli::convertMeldetSicherung()
{
    // A folder in the backup's place: the book is converted all the same, and stderr says that
    // there is no backup.
    const QTemporaryDir ordner;
    const QString aus = ordner.filePath(QStringLiteral("aus.qor"));
    SchreibeDatei(aus, "alt\r\n");
    // A folder under the .bak name makes creating the backup fail.
    QVERIFY(QDir().mkdir(aus + QStringLiteral(".bak")));
    const Lauf lauf = Starte({QStringLiteral("convert"), pfad(7), aus});
    // A failed backup is only a warning: the status stays 0 and the new content is written.
    QCOMPARE(lauf.status, 0);
    QCOMPARE(QString::fromUtf8(lauf.fehler),
             QStringLiteral("Die Sicherungskopie %1.bak kann nicht angelegt werden. Die Datei wurde trotzdem "
                            "gespeichert.\n")
                 .arg(aus));
    QVERIFY(LiesDatei(aus).startsWith("Qorvik<#Ver.12.0#>"));
}

void TestCli::abbruchBeimSpeichern()
{
    // A book with a second (hard) link is written in place. Killed at any moment of the save, it
    // must afterwards hold either the old or the new content, under both names.
    const QTemporaryDir ordner;
    const QString alt = ordner.filePath(QStringLiteral("alt.qor"));
    const QString neu = ordner.filePath(QStringLiteral("neu.qor"));
    // Many bookings make each save take long enough for a random kill to land in the middle of it.
    SchreibeDatei(alt, BuchMit(60000, "alt"));
    SchreibeDatei(neu, BuchMit(40000, "neuer Text"));
    const QString buch = ordner.filePath(QStringLiteral("buch.qor"));
    const QString link = ordner.filePath(QStringLiteral("link.qor"));
    // Both reference contents are taken from real CLI saves, because the bytes differ from the
    // input files.
    QCOMPARE(Starte({QStringLiteral("convert"), neu, buch}).status, 0);
    const QByteArray neuInhalt = LiesDatei(buch);
    QVERIFY(QFile::remove(buch));
    QCOMPARE(Starte({QStringLiteral("convert"), alt, buch}).status, 0);
    const QByteArray altInhalt = LiesDatei(buch);
    // A hard link gives the book a second name for the same file.
    QCOMPARE(::link(QFile::encodeName(buch).constData(), QFile::encodeName(link).constData()), 0);

    // How long one save takes, to spread the kills over it.
    QElapsedTimer uhr;
    uhr.start();
    QCOMPARE(Starte({QStringLiteral("convert"), neu, buch}).status, 0);
    // The measured time, at least 5 ms, bounds the random wait below, so the kills land across a
    // whole save.
    const qint64 dauer = qMax<qint64>(uhr.elapsed(), 5);
    QCOMPARE(LiesDatei(buch), neuInhalt);

    QElapsedTimer gesamt;
    gesamt.start();
    int unterbrochen = 0;
    // At most 60 rounds or 30 s. The sources alternate, so each save changes the content from the
    // one before.
    for (int i = 0; i < 60 && gesamt.elapsed() < 30000; ++i) {
        const QString quelle = i % 2 ? neu : alt;
        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8")); // as Starte
        // In the sanitizer build a kill during the leak check at exit leaves a note of its own;
        // these processes are killed on purpose, so their leaks are not checked.
        umgebung.insert(QStringLiteral("ASAN_OPTIONS"),
                        umgebung.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        prozess.setProcessEnvironment(umgebung);
        prozess.start(QStringLiteral(QORVIK_CLI), {QStringLiteral("convert"), quelle, buch});
        QVERIFY(prozess.waitForStarted());
        // The random wait lies in [0, dauer] ms; some kills land before, during and after the
        // save.
        QThread::msleep(quint64(QRandomGenerator::global()->bounded(dauer + 1)));
        // Only a kill of a process still running counts as a real interruption.
        const bool lief = prozess.state() == QProcess::Running;
        ::kill(pid_t(prozess.processId()), SIGKILL);
        prozess.waitForFinished();
        unterbrochen += lief;
        // Opening finishes a save cut short.
        QCOMPARE(Starte({QStringLiteral("show"), buch}).status, 0);
        const QByteArray inhalt = LiesDatei(buch);
        QVERIFY2(inhalt == altInhalt || inhalt == neuInhalt, qPrintable(QStringLiteral("round %1").arg(i)));
        // The link must show the same bytes, so the file is still one file under both names.
        QCOMPARE(LiesDatei(link), inhalt);
    }
    // At least one round must have cut a running save; otherwise the loop proved nothing.
    QVERIFY(unterbrochen > 0);
}

// The test needs no GUI, so it runs under a core application only.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
