// SPDX-License-Identifier: GPL-3.0-or-later
// The cash-book printout on recorded page calls: pagination, header, columns, day balances,
// totals; and one PDF read back to see the text where the calls put it.

#include "support/Aufzeichnungsseite.h"
#include "support/DeutschesDatum.h"
#include "support/Protokollbuch.h"
#include "support/Testbuch.h"

#include "core/Uhr.h"
#include "output/Kassendruck.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace Kern;

namespace {

// One line per call, so that failures show the whole difference.
QString Beschreibe(const TDruckaufruf &a)
{
    if (a.art == TDruckaufruf::Linie)
        return QStringLiteral("Linie %1,%2-%3,%4 %5").arg(a.x).arg(a.y).arg(a.x2).arg(a.y2).arg(a.groesse);
    if (a.art == TDruckaufruf::Text)
        return QStringLiteral("Text %1,%2 %3 %4pt %5").arg(a.x).arg(a.y).arg(a.ausrichtung).arg(a.groesse).arg(a.text);
    return QStringLiteral("Seite");
}

QStringList Beschreibe(const QVector<TDruckaufruf> &aufrufe)
{
    QStringList zeilen;
    for (const TDruckaufruf &a : aufrufe)
        zeilen << Beschreibe(a);
    return zeilen;
}

// The texts drawn at one x position, in order (a column of the table).
QStringList Spalte(const Aufzeichnungsseite &seite, double x)
{
    QStringList texte;
    for (const TDruckaufruf &a : seite.Aufrufe)
        if (a.art == TDruckaufruf::Text && a.x == x && a.y > 31)
            texte << a.text;
    return texte;
}

} // namespace

class TestKassendruck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seiten_data();
    void seiten();
    void leererMonat();
    void tagesbestand_data();
    void tagesbestand();
    void negativerBestand();
    void gespeicherterBestand();
    void masse();
    void druckdatum_data();
    void druckdatum();
    void pdfGelesen();
    void pdfDateien();
    void protokollpruefsumme();
};

void TestKassendruck::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetzeHeute(QDate(2024, 12, 31));
}

void TestKassendruck::seiten_data()
{
    QTest::addColumn<QStringList>("buchungen");
    QTest::addColumn<int>("monat");
    QTest::addColumn<QStringList>("seitenNummern"); // "Seite: n" of each page drawn
    QTest::addColumn<QList<int>>("zeilenJeSeite");
    QTest::addColumn<QString>("anfangsbestand");    // on the first page only

    QTest::newRow("a page full") << Buchungszeilen(40, 1) << 1 << QStringList{"Seite: 1"} << QList<int>{40}
                                 << QStringLiteral("Anfangsbestand: 100,00 EUR");
    QTest::newRow("a page full and one more")
        << Buchungszeilen(41, 1) << 1 << QStringList{"Seite: 1", "Seite: 2"} << QList<int>{40, 1}
        << QStringLiteral("Anfangsbestand: 100,00 EUR");
    // January takes pages 1 and 2; February starts on page 3 with the balance after January
    // (100,00 + 1,00 + ... + 45,00 = 1.135,00).
    QTest::newRow("a month on a later page")
        << Buchungszeilen(45, 1) + Buchungszeilen(3, 2, QStringLiteral("H")) << 2 << QStringList{"Seite: 3"}
        << QList<int>{3} << QStringLiteral("Anfangsbestand: 1.135,00 EUR");
    QTest::newRow("pages of the month before count")
        << Buchungszeilen(10, 1) + Buchungszeilen(85, 3) << 3 << QStringList{"Seite: 2", "Seite: 3", "Seite: 4"}
        << QList<int>{40, 40, 5} << QStringLiteral("Anfangsbestand: 155,00 EUR");
}

void TestKassendruck::seiten()
{
    QFETCH(QStringList, buchungen);
    QFETCH(int, monat);
    QFETCH(QStringList, seitenNummern);
    QFETCH(QList<int>, zeilenJeSeite);
    QFETCH(QString, anfangsbestand);

    const TKassenbuch buch = Testbuch(buchungen, QStringLiteral("100,00"));
    Aufzeichnungsseite seite;
    QCOMPARE(DruckeMonat(seite, buch, monat, {}), TDruckergebnis::Gedruckt);
    QCOMPARE(seite.Aufrufe.first().art, TDruckaufruf::Anfang);
    QCOMPARE(seite.Aufrufe.last().art, TDruckaufruf::Ende);
    QCOMPARE(seite.Seiten(), seitenNummern.size());
    for (int n = 1; n <= seite.Seiten(); ++n) {
        QStringList texte;
        int zeilen = 0;
        for (const TDruckaufruf &a : seite.Seitenaufrufe(n)) {
            if (a.art != TDruckaufruf::Text)
                continue;
            texte << a.text;
            if (a.x == 31 && a.y > 31) // the number cell of a row
                ++zeilen;
        }
        QVERIFY2(texte.contains(seitenNummern.at(n - 1)), qPrintable(texte.join(u'|')));
        QCOMPARE(zeilen, zeilenJeSeite.at(n - 1));
        QCOMPARE(texte.contains(anfangsbestand), n == 1);
        // The totals box closes the last page only.
        QCOMPARE(texte.contains(QStringLiteral(" Summen")), n == seite.Seiten());
    }
}

void TestKassendruck::leererMonat()
{
    const TKassenbuch buch = Testbuch(Buchungszeilen(3, 3) + Buchungszeilen(2, 5));
    Aufzeichnungsseite seite;
    QCOMPARE(DruckeMonat(seite, buch, 4, {}), TDruckergebnis::Leer);
    QVERIFY(seite.Aufrufe.isEmpty());
}

void TestKassendruck::tagesbestand_data()
{
    QTest::addColumn<bool>("tagesbestand");
    QTest::addColumn<QStringList>("bestand");
    // Three bookings of day 5 and one of day 7 (10,00, 20,00, 30,00, 40,00 in).
    QTest::newRow("on") << true << QStringList{"60,00", "100,00"};
    QTest::newRow("off") << false << QStringList{"10,00", "30,00", "60,00", "100,00"};
}

void TestKassendruck::tagesbestand()
{
    QFETCH(bool, tagesbestand);
    QFETCH(QStringList, bestand);
    const TKassenbuch buch = Testbuch({"S;10,00;8400;05.03.;a", "S;20,00;8400;05.03.;b", "S;30,00;8400;05.03.;c",
                                       "S;40,00;8400;07.03.;d"});
    Aufzeichnungsseite seite;
    TKassendruckOptionen optionen;
    optionen.Tagesbestand = tagesbestand;
    DruckeMonat(seite, buch, 3, optionen);
    // The column holds the balances of the rows and, last, the closing balance of the totals box.
    QCOMPARE(Spalte(seite, 116), bestand << QStringLiteral("100,00"));
}

void TestKassendruck::negativerBestand()
{
    const TKassenbuch buch = Testbuch({"S;1.000,00;8400;02.01.;Verkauf", "H;1.234,50;4930;03.01.;Porto"});
    Aufzeichnungsseite seite;
    DruckeMonat(seite, buch, 1, {});
    QCOMPARE(Spalte(seite, 116), (QStringList{"1.000,00", "-234,50", "-234,50"}));
    QCOMPARE(Spalte(seite, 66), (QStringList{"1.000,00", "1.000,00"}));
    QCOMPARE(Spalte(seite, 91), (QStringList{"1.234,50", "1.234,50"}));
}

void TestKassendruck::gespeicherterBestand()
{
    // A book of the oldest file generations keeps the balances its file states, which need not
    // follow from the amounts: the printout shows them as the journal does, the month's opening
    // balance and its closing balance included.
    TKassenbuch buch = Testbuch({"S;10,00;8400;05.01.;a", "S;20,00;8400;03.02.;b", "H;5,00;4930;04.02.;c"},
                                QStringLiteral("100,00"));
    buch.Buchungen[0].Bestand = StrToBetrag(u"111,00");
    buch.Buchungen[1].Bestand = StrToBetrag(u"132,00");
    buch.Buchungen[2].Bestand = StrToBetrag(u"126,50");
    Aufzeichnungsseite seite;
    QCOMPARE(DruckeMonat(seite, buch, 2, {}), TDruckergebnis::Gedruckt);
    QVERIFY(seite.Texte().contains(QStringLiteral("Anfangsbestand: 111,00 EUR")));
    QCOMPARE(Spalte(seite, 116), (QStringList{"132,00", "126,50", "126,50"}));
    // The totals are those of the amounts.
    QCOMPARE(Spalte(seite, 66), (QStringList{"20,00", "20,00"}));
    QCOMPARE(Spalte(seite, 91), (QStringList{"5,00", "5,00"}));
}

void TestKassendruck::masse()
{
    // One booking with the print date: every call of the page with its millimetres and sizes.
    const TKassenbuch buch = Testbuch({"H;20,00;4930;06.03.;Porto; Briefmarken"}, QStringLiteral("50,00"));
    Aufzeichnungsseite seite;
    TKassendruckOptionen optionen;
    optionen.Druckdatum = true;
    if (!DeutschesDatum())
        QSKIP("no German locale (localedef failed)");
    DruckeMonat(seite, buch, 3, optionen);
    QCOMPARE(Beschreibe(seite.Seitenaufrufe(1)),
             (QStringList{
                 // header
                 u"Text 18,10 0 14pt Kassenabrechnung - März 2024"_qs,
                 "Text 197,12.5 2 8pt Druckdatum: 31.12.2024",
                 "Linie 18,15.5-198,15.5 0.2",
                 u"Text 18,18 0 12pt Kasse Süd"_qs,
                 "Text 173,18 2 10pt Anfangsbestand: 50,00 EUR",
                 "Text 197,18 2 10pt Seite: 1",
                 "Linie 18,25-198,25 0.05",
                 // column titles
                 "Text 26,26 1 10pt Nr.",
                 "Text 38,26 1 10pt Dat.",
                 "Text 56,26 1 10pt Einnahmen",
                 "Text 81,26 1 10pt Ausgaben",
                 "Text 106,26 1 10pt Bestand",
                 "Text 127,26 1 10pt Konto",
                 "Text 137,26 0 10pt Text",
                 "Linie 18,30.5-198,30.5 0.2",
                 // the booking row, 1.5 mm below its upper rule, 6 mm high
                 "Text 31,32.5 2 10pt 1",
                 "Text 41,32.5 2 10pt 06.",
                 "Text 91,32.5 2 10pt 20,00",
                 "Text 116,32.5 2 10pt 30,00",
                 "Text 133,32.5 2 10pt 4930",
                 "Text 137,32.5 0 10pt Porto; Briefmarken",
                 "Linie 18,37-198,37 0.05",
                 // the table closed: column rules and the bottom rule
                 "Linie 18,25-18,37 0.05",
                 "Linie 33,25-33,37 0.05",
                 "Linie 43,25-43,37 0.05",
                 "Linie 68,25-68,37 0.05",
                 "Linie 93,25-93,37 0.05",
                 "Linie 118,25-118,37 0.05",
                 "Linie 135,25-135,37 0.05",
                 "Linie 198,25-198,37 0.05",
                 "Linie 18,37-198,37 0.05",
                 // totals box
                 "Linie 18,37-18,45 0.05",
                 "Linie 43,37-43,45 0.05",
                 "Linie 68,37-68,45 0.05",
                 "Linie 93,37-93,45 0.05",
                 "Linie 198,37-198,45 0.05",
                 "Text 41,40 2 10pt  Summen",
                 "Text 66,40 2 10pt 0,00",
                 "Text 91,40 2 10pt 20,00",
                 "Text 116,40 2 10pt 30,00",
                 "Text 117,40 0 10pt EUR Endbestand",
                 "Linie 18,45-198,45 0.2",
             }));
    QVERIFY(std::all_of(seite.Schriften.cbegin(), seite.Schriften.cend(),
                        [](const QString &f) { return f == QLatin1String("Arial"); }));
}

void TestKassendruck::druckdatum_data()
{
    // The print date is the C library's short date of the user's locale, not Qt's own.
    QTest::addColumn<QString>("gebietsschema"); // of LC_TIME
    QTest::addColumn<QString>("druckdatum");
    QTest::newRow("German, four-digit year") << "de_DE.UTF-8" << "Druckdatum: 31.12.2024";
    QTest::newRow("C") << "C" << "Druckdatum: 12/31/24";
}

void TestKassendruck::druckdatum()
{
    QFETCH(QString, gebietsschema);
    QFETCH(QString, druckdatum);
    if (gebietsschema != QLatin1String("C") && !DeutschesDatum())
        QSKIP("no German locale (localedef failed)");
    std::setlocale(LC_TIME, qPrintable(gebietsschema));
    const TKassenbuch buch = Testbuch({"H;20,00;4930;06.03.;Porto"});
    TKassendruckOptionen optionen;
    optionen.Druckdatum = true;
    Aufzeichnungsseite seite;
    DruckeMonat(seite, buch, 3, optionen);
    QCOMPARE(seite.Texte().filter(QStringLiteral("Druckdatum")), QStringList{druckdatum});
    std::setlocale(LC_TIME, "de_DE.UTF-8");
}

void TestKassendruck::pdfGelesen()
{
    // The text lands where the calls put it: left edges, right edges and tops in millimetres.
    const QTemporaryDir ordner;
    const TKassenbuch buch = Testbuch({"S;1.234,50;8400;05.03.;Verkauf"});
    const QString pfad = ordner.filePath(QStringLiteral("m.pdf"));
    PdfSeite seite(pfad);
    QCOMPARE(DruckeMonat(seite, buch, 3, {}), TDruckergebnis::Gedruckt);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pfad, QStringLiteral("-")});
    QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) is needed");
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    struct Wort
    {
        double links, oben, rechts;
    };
    QMap<QString, Wort> woerter; // the first place of each word
    QVector<std::pair<QString, Wort>> folge; // all words in the order pdftotext reads them
    static const QRegularExpression muster(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const double mm = 25.4 / 72;
    for (const auto &m : muster.globalMatch(html)) {
        folge.append({m.captured(5), {m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                                      m.captured(3).toDouble() * mm}});
        if (!woerter.contains(m.captured(5)))
            woerter.insert(m.captured(5), {m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                                       m.captured(3).toDouble() * mm});
    }

    const struct
    {
        const char *wort;
        char kante; // 'l' left edge, 'r' right edge
        double x, y;
    } erwartet[] = {
        {"Kassenabrechnung", 'l', 18, 10}, // title, left at 18
        {"Seite:", 'l', -1, 18},
        {"Anfangsbestand:", 'l', -1, 18},
        {"Text", 'l', 137, 26},           // column title, left at 137
        {"1.234,50", 'r', 66, 32.5},      // income cell, right at 66
        {"8400", 'r', 133, 32.5},         // account cell, right at 133
        {"Verkauf", 'l', 137, 32.5},      // text cell, left at 137
        {"Endbestand", 'l', -1, 40},      // totals box
    };
    for (const auto &e : erwartet) {
        const QString name = QString::fromLatin1(e.wort);
        QVERIFY2(woerter.contains(name), qPrintable(name));
        const Wort w = woerter.value(name);
        // The box of a word starts a little above the top of its capitals: one millimetre of room.
        QVERIFY2(std::abs(w.oben - e.y) < 1.0, qPrintable(QStringLiteral("%1 oben %2").arg(name).arg(w.oben)));
        if (e.x >= 0) {
            const double kante = e.kante == 'l' ? w.links : w.rechts;
            QVERIFY2(std::abs(kante - e.x) < 0.5, qPrintable(QStringLiteral("%1 bei %2").arg(name).arg(kante)));
        }
    }
    // "Seite: 1" ends at 197 mm.
    const auto nr = std::find_if(folge.cbegin(), folge.cend(), [](const auto &w) { return w.first == u"Seite:"; });
    QVERIFY(nr != folge.cend() && nr + 1 != folge.cend());
    QCOMPARE((nr + 1)->first, QStringLiteral("1"));
    QVERIFY(std::abs((nr + 1)->second.rechts - 197) < 0.5);

    // The print font is the metric twin of Arial.
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {pfad});
    QVERIFY(pdffonts.waitForFinished(30000));
    QVERIFY2(pdffonts.readAllStandardOutput().contains("LiberationSans"), "fonts-liberation2 is needed");
}

void TestKassendruck::pdfDateien()
{
    // One file a month with bookings, named after the book with the month in two digits; a folder
    // that cannot be written names the file and leaves nothing behind.
    const QTemporaryDir ordner;
    TKassenbuch buch = Testbuch(Buchungszeilen(2, 3) + Buchungszeilen(2, 5) + Buchungszeilen(1, 11));
    buch.Dateiname = QStringLiteral("Kasse 2024.qor");
    const TPdfErgebnis ergebnis = DruckeMonatePdf(buch, 3, 11, {}, ordner.path());
    QVERIFY(ergebnis.Ok);
    QCOMPARE(ergebnis.Dateien, (QStringList{ordner.filePath(QStringLiteral("Kasse 2024-03.pdf")),
                                            ordner.filePath(QStringLiteral("Kasse 2024-05.pdf")),
                                            ordner.filePath(QStringLiteral("Kasse 2024-11.pdf"))}));
    for (const QString &datei : ergebnis.Dateien)
        QVERIFY(LiesDatei(datei).startsWith("%PDF"));

    const QString fehlt = ordner.filePath(QStringLiteral("fehlt"));
    const TPdfErgebnis fehler = DruckeMonatePdf(buch, 3, 3, {}, fehlt);
    QVERIFY(!fehler.Ok);
    QVERIFY2(fehler.Meldung.startsWith(
                 QStringLiteral("Die Datei %1/Kasse 2024-03.pdf kann nicht geschrieben werden.\r\n\r\n").arg(fehlt)),
             qPrintable(fehler.Meldung));
    QVERIFY(fehler.Dateien.isEmpty());
}

void TestKassendruck::protokollpruefsumme()
{
    // The footer of every page carries the start of the hash of the protocol's last line.
    const Protokollbuch buch;
    const QByteArray letzteZeile = LiesDatei(buch.protokoll).chopped(1).split('\n').last();
    const QString pruefsumme = QString::fromLatin1(Sha256Hex(letzteZeile).left(16));
    QCOMPARE(Protokollpruefsumme(buch.buch), pruefsumme);

    TKassendruckOptionen optionen;
    optionen.Protokollpruefsumme = pruefsumme;
    Aufzeichnungsseite seite;
    DruckeMonat(seite, Testbuch(Buchungszeilen(41, 1)), 1, optionen);
    QCOMPARE(seite.Seiten(), 2);
    for (int n = 1; n <= 2; ++n) {
        QStringList fuss;
        for (const TDruckaufruf &a : seite.Seitenaufrufe(n))
            if (a.art == TDruckaufruf::Text && a.text.startsWith(QStringLiteral("Protokoll-")))
                fuss << Beschreibe(a);
        QCOMPARE(fuss, QStringList{u"Text 18,285 0 8pt Protokoll-Prüfsumme: "_qs + pruefsumme});
    }

    // A book without a protocol, and one never saved, print no footer.
    const QString ohne = buch.ordner.filePath(QStringLiteral("Ohne.qor"));
    SchreibeDatei(ohne, buch.nachher);
    QCOMPARE(Protokollpruefsumme(ohne), QString());
    QCOMPARE(Protokollpruefsumme(buch.ordner.filePath(QStringLiteral("Unbenannt.qor"))), QString());
    Aufzeichnungsseite ohneFuss;
    DruckeMonat(ohneFuss, Testbuch(Buchungszeilen(1, 1)), 1, {});
    QVERIFY(ohneFuss.Texte().filter(QStringLiteral("Protokoll-")).isEmpty());
}

QTEST_MAIN(TestKassendruck)
#include "tst_kassendruck.moc"
