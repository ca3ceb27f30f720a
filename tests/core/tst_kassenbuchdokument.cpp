// The book document: every change goes through it, marks the book as the rules say, and is
// announced so that the journal and the windows can follow.

#include "support/Testdateien.h"
#include "core/KassenbuchDokument.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Kern;

namespace {

TBuchung Einnahme(const QString &betrag, const QString &datum)
{
    TBuchung b;
    b.Einnahme = true;
    b.Wert = StrToBetrag(betrag);
    b.Datum = datum;
    return b;
}

// A document holding two bookings of 10,00 and 20,00, saved and therefore unchanged.
struct Fixture
{
    QTemporaryDir ordner;
    KassenbuchDokument dokument;
    QStringList ereignisse;

    Fixture()
    {
        dokument.SetLeerZeile(0);
        dokument.SetZeile(0, Einnahme(QStringLiteral("10,00"), QStringLiteral("01.03.")));
        dokument.SetLeerZeile(1);
        dokument.SetZeile(1, Einnahme(QStringLiteral("20,00"), QStringLiteral("02.03.")));
        dokument.BestandUpdate(0);
        dokument.SetzeDatei(ordner.path() + u'/', QStringLiteral("buch.qor"));
        QVERIFY(dokument.Speichere().Ok);
        // Every announcement from here on, in order.
        const auto merke = [this](const QString &name) { return [this, name] { ereignisse << name; }; };
        QObject::connect(&dokument, &KassenbuchDokument::ZeileWirdEingefuegt, merke("vorEinfuegen"));
        QObject::connect(&dokument, &KassenbuchDokument::ZeileEingefuegt, merke("eingefuegt"));
        QObject::connect(&dokument, &KassenbuchDokument::ZeileWirdEntfernt, merke("vorEntfernen"));
        QObject::connect(&dokument, &KassenbuchDokument::ZeileEntfernt, merke("entfernt"));
        QObject::connect(&dokument, &KassenbuchDokument::BuchWirdErsetzt, merke("vorNeu"));
        QObject::connect(&dokument, &KassenbuchDokument::BuchErsetzt, merke("neu"));
        QObject::connect(&dokument, &KassenbuchDokument::ZeilenGeaendert, &dokument,
                         [this](int erste, int letzte) { ereignisse << QStringLiteral("zeilen %1-%2").arg(erste).arg(letzte); });
        QObject::connect(&dokument, &KassenbuchDokument::KopfGeaendert, merke("kopf"));
        QObject::connect(&dokument, &KassenbuchDokument::TastenGeaendert, merke("tasten"));
        QObject::connect(&dokument, &KassenbuchDokument::GeaendertGewechselt, &dokument,
                         [this](bool geaendert) { ereignisse << (geaendert ? QStringLiteral("geändert") : QStringLiteral("gespeichert")); });
    }
};

using Aenderung = std::function<void(KassenbuchDokument &)>;

} // namespace

Q_DECLARE_METATYPE(Aenderung)

class TestKassenbuchDokument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void aenderungen_data();
    void aenderungen();
    void oeffnenMisslingt();
    void fremdGeaendert_data();
    void fremdGeaendert();
};

void TestKassenbuchDokument::aenderungen_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<QStringList>("ereignisse");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QStringList>("zeilen"); // number and balance of each booking afterwards

    const QStringList unveraendert{"1|10,00", "2|30,00"};
    QTest::newRow("insert in front")
        << Aenderung([](KassenbuchDokument &d) {
               d.SetLeerZeile(0);
               d.SetZeile(0, Einnahme(QStringLiteral("5,00"), QStringLiteral("01.03.")));
               d.BestandUpdate(0);
           })
        << QStringList{"vorEinfuegen", "eingefuegt", "zeilen 1-2", "zeilen 0-0", "geändert", "zeilen 0-2"} << true
        << QStringList{"1|5,00", "2|15,00", "3|35,00"};
    QTest::newRow("delete") << Aenderung([](KassenbuchDokument &d) { d.Entferne(0); })
                            << QStringList{"vorEntfernen", "entfernt", "geändert", "zeilen 0-0"} << true
                            << QStringList{"1|20,00"};
    QTest::newRow("opening balance, even the same")
        << Aenderung([](KassenbuchDokument &d) { d.SetzeAnfangsbestand(0); })
        << QStringList{"geändert", "zeilen 0-1", "kopf"} << true << unveraendert;
    QTest::newRow("numbering renumbers")
        << Aenderung([](KassenbuchDokument &d) {
               d.SetzeDateieinstellungen({d.Buch().Waehrung, d.Buch().Kontonummer, d.Buch().Ueberschrift, 100});
           })
        << QStringList{"geändert", "zeilen 0-1", "kopf"} << true << QStringList{"100|10,00", "101|30,00"};
    QTest::newRow("file settings unchanged")
        << Aenderung([](KassenbuchDokument &d) {
               d.SetzeDateieinstellungen({d.Buch().Waehrung, d.Buch().Kontonummer, d.Buch().Ueberschrift, 1});
           })
        << QStringList{} << false << unveraendert;
    QTest::newRow("minus warning is no change of the book")
        << Aenderung([](KassenbuchDokument &d) { d.SetzeMinuswarnung(false); }) << QStringList{"kopf", "zeilen 0-1"}
        << false << unveraendert;
    QTest::newRow("year of three digits: marked, not taken")
        << Aenderung([](KassenbuchDokument &d) { d.SetzeJahr(QStringLiteral("202")); }) << QStringList{"geändert"}
        << true << unveraendert;
    QTest::newRow("keys") << Aenderung([](KassenbuchDokument &d) { d.SetzeFunktionstasten({}); })
                          << QStringList{"geändert", "tasten"} << true << unveraendert;
    QTest::newRow("new book") << Aenderung([](KassenbuchDokument &d) { d.Neu(QString(), QString()); })
                              << QStringList{"vorNeu", "neu", "kopf", "tasten"} << false << QStringList{};
    QTest::newRow("new year") << Aenderung([](KassenbuchDokument &d) { d.NeuesJahr(2024, QString()); })
                              << QStringList{"vorNeu", "neu", "kopf", "tasten", "geändert"} << true << QStringList{};
    QTest::newRow("save") << Aenderung([](KassenbuchDokument &d) {
        d.SetzeName(QStringLiteral("Kasse"));
        QVERIFY(d.Speichere().Ok);
    }) << QStringList{"geändert", "gespeichert"} << false << unveraendert;
}

void TestKassenbuchDokument::aenderungen()
{
    QFETCH(Aenderung, aenderung);
    Fixture f;
    aenderung(f.dokument);
    QTEST(f.ereignisse, "ereignisse");
    QTEST(f.dokument.Geaendert(), "geaendert");
    QStringList zeilen;
    const TKassenbuch &buch = f.dokument.Buch();
    for (int i = 0; i < int(buch.Buchungen.size()); ++i)
        zeilen << NrText(buch, i) + u'|' + FormatBetrag(buch.Buchungen.at(i).Bestand, BetragMuster);
    QTEST(zeilen, "zeilen");
}

void TestKassenbuchDokument::oeffnenMisslingt()
{
    Fixture f;
    QByteArray kaputt = Buchdatei("Kaputt", "2024", {"S;10,00;;05.03.;Einlage"});
    kaputt.replace("Kassenabrechnung\r\n1\r\n", "Kassenabrechnung\r\nx\r\n");
    const QString pfad = f.ordner.filePath(QStringLiteral("kaputt.qor"));
    SchreibeDatei(pfad, kaputt);

    QVERIFY(!f.dokument.Oeffne(pfad, QString()).Ok);

    // Nothing was announced, and the book is the one that was open.
    QCOMPARE(f.ereignisse, QStringList());
    QCOMPARE(f.dokument.Buch().Dateiname, QStringLiteral("buch.qor"));
    QCOMPARE(f.dokument.Buch().Buchungen.size(), 2);
}

void TestKassenbuchDokument::fremdGeaendert_data()
{
    // What another program does to the saved file: nothing (null), append to it, write it again
    // unchanged ("="), remove it ("-").
    QTest::addColumn<QByteArray>("fremd");
    QTest::addColumn<bool>("geaendert");
    QTest::newRow("untouched") << QByteArray() << false;
    QTest::newRow("a booking more") << QByteArray("S;1,00;;05.03.;fremd\r\n") << true;
    QTest::newRow("same bytes written again") << QByteArray("=") << false;
    QTest::newRow("removed") << QByteArray("-") << true;
}

void TestKassenbuchDokument::fremdGeaendert()
{
    QFETCH(QByteArray, fremd);
    Fixture f;
    const QString pfad = f.ordner.filePath(QStringLiteral("buch.qor"));
    if (fremd == "-") {
        QVERIFY(QFile::remove(pfad));
    } else if (!fremd.isNull()) {
        const QByteArray inhalt = LiesDatei(pfad) + (fremd == "=" ? QByteArray() : fremd);
        SchreibeDatei(pfad, inhalt);
    }
    QTEST(f.dokument.DateiFremdGeaendert(), "geaendert");
    // Opened again, the file is the one known; a new book has no file to compare.
    QVERIFY(fremd == "-" || f.dokument.Oeffne(pfad, QString()).Ok);
    QCOMPARE(f.dokument.DateiFremdGeaendert(), fremd == "-");
    f.dokument.Neu(QString(), QString());
    QVERIFY(!f.dokument.DateiFremdGeaendert());
}

QTEST_GUILESS_MAIN(TestKassenbuchDokument)
#include "tst_kassenbuchdokument.moc"
