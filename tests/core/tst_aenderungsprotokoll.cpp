// SPDX-License-Identifier: GPL-3.0-or-later
// The change protocol: its lines and their chain, appending, copying for a new name, and the check
// against the book file, with a table of damaged protocols.

#include "support/Protokollbuch.h"
#include "core/Aenderungsprotokoll.h"
#include "core/Protokollfuehrung.h"

#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Kern;


// Each slot builds its own Protokollbuch, or in fuehrung its own temporary folder, so no slot sees
// files another slot wrote or damaged.
class TestAenderungsprotokoll : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts below write amounts in German form, such as "130,00" and "1.234,56".
    // QtTest runs initTestCase before every other slot, so this default locale is already set when
    // those texts are compared.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void zeilenUndKette();
    void anhaengenSetztFort();
    void beschaedigt_data();
    void beschaedigt();
    void anBeschaedigtesNichtAnhaengen();
    void fremdaenderungUebernommen();
    void neuesJahrUndFestschreibung();
    void speichernUnter();
    void fuehrung();
    void beschreibung_data();
    void beschreibung();
};

// The Protokollbuch protocol has five lines in a fixed order of kinds. In each line, "vorher" must
// be the hex SHA-256 of the line before it, and the first line starts from 64 zeros.
void TestAenderungsprotokoll::zeilenUndKette()
{
    Protokollbuch p;
    const QList<QByteArray> zeilen = ProtokollZeilen(p.protokoll);
    QCOMPARE(zeilen.size(), 5);
    // The file must end with "}\n": the last entry is complete and closed by its newline, which is
    // what the damaged cases below take away.
    QVERIFY(LiesDatei(p.protokoll).endsWith("}\n"));
    const QStringList arten = {QStringLiteral("Eröffnet"), QStringLiteral("Buchung"), QStringLiteral("Änderung"),
                               QStringLiteral("Löschung"), QStringLiteral("Gespeichert")};
    // Timestamps are ISO form with exactly three millisecond digits and a numeric offset such as
    // +01:00, not a "Z".
    const QRegularExpression zeit(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d$)"));
    // The chain's start value has the length of a hex SHA-256, so the first line's "vorher" can be
    // compared like any other.
    QByteArray vorher(64, '0');
    for (int i = 0; i < zeilen.size(); ++i) {
        const QJsonObject e = JsonObjekt(zeilen[i]);
        QCOMPARE(e.value(QLatin1String("nr")).toInt(), i + 1);
        QCOMPARE(e.value(QLatin1String("art")).toString(), arten[i]);
        QCOMPARE(e.value(QLatin1String("vorher")).toString().toLatin1(), vorher);
        QVERIFY2(zeit.match(e.value(QLatin1String("zeit")).toString()).hasMatch(), zeilen[i]);
        QVERIFY(!e.value(QLatin1String("benutzer")).toString().isEmpty());
        QCOMPARE(e.value(QLatin1String("programm")).toString(), QStringLiteral("Qorvik " QORVIK_VERSION));
        vorher = QCryptographicHash::hash(zeilen[i], QCryptographicHash::Sha256).toHex();
    }
    // The state taken over, the booking with the journal's texts, the change with both sides.
    const QJsonObject eroeffnet = JsonObjekt(zeilen[0]);
    // The opening entry records the book as it was taken over: the hash and byte size of p.vorher,
    // its two bookings, and the end balance 130,00.
    QCOMPARE(eroeffnet.value(QLatin1String("sha256")).toString().toLatin1(), Sha256Hex(p.vorher));
    QCOMPARE(eroeffnet.value(QLatin1String("groesse")).toInt(), p.vorher.size());
    QCOMPARE(eroeffnet.value(QLatin1String("buchungen")).toInt(), 2);
    QCOMPARE(eroeffnet.value(QLatin1String("endbestand")).toString(), QStringLiteral("130,00"));
    // A booking entry keeps the journal's texts, not raw numbers. An income has "einnahme" set and
    // an empty "ausgabe".
    const QJsonObject neu = JsonObjekt(zeilen[1]).value(QLatin1String("neu")).toObject();
    QCOMPARE(neu, QJsonDocument::fromJson(R"({"nr":3,"datum":"02.04.","einnahme":"1.234,56","ausgabe":"",)"
                                          R"("konto":"8400","text":"Verkauf"})")
                      .object());
    const QJsonObject aenderung = JsonObjekt(zeilen[2]);
    QCOMPARE(aenderung.value(QLatin1String("buchung")).toInt(), 2);
    QCOMPARE(aenderung.value(QLatin1String("alt")).toObject().value(QLatin1String("text")).toString(),
             QStringLiteral("Porto"));
    QCOMPARE(aenderung.value(QLatin1String("neu")).toObject().value(QLatin1String("text")).toString(),
             QStringLiteral("Briefmarken"));
    // A deletion only carries the old side.
    QVERIFY(!JsonObjekt(zeilen[3]).contains(QLatin1String("neu")));
    // The closing Gespeichert entry carries the hash of the book bytes written by that save, which
    // is how the check later finds out whether the book was changed.
    QCOMPARE(JsonObjekt(zeilen[4]).value(QLatin1String("sha256")).toString().toLatin1(), Sha256Hex(p.nachher));

    // The check is given the book's path and works out its protocol from it. It reads every entry,
    // so Eintraege holds all five lines.
    const TProtokollpruefung pruefung = PruefeProtokoll(p.buch);
    QVERIFY2(pruefung.unversehrt(), qPrintable(pruefung.Grund));
    QCOMPARE(pruefung.Eintraege.size(), 5);
    QCOMPARE(pruefung.LetzterEintrag, vorher);
}

// Appending must leave every byte that was already there unchanged, so the old file is a prefix of
// the new one. One call can append several entries.
void TestAenderungsprotokoll::anhaengenSetztFort()
{
    Protokollbuch p;
    const QByteArray bisher = LiesDatei(p.protokoll);
    QVERIFY(HaengeAn(p.buch, {EintragAnfangsbestand(Betrag(), Betrag::Cent(5000)), EintragGespeichert(p.nachher)}).Ok);
    const QByteArray jetzt = LiesDatei(p.protokoll);
    QVERIFY(jetzt.startsWith(bisher));
    const QList<QByteArray> zeilen = ProtokollZeilen(p.protokoll);
    QCOMPARE(zeilen.size(), 7);
    QCOMPARE(JsonObjekt(zeilen[5]).value(QLatin1String("nr")).toInt(), 6);
    // The first appended line, numbered 6, chains to the old last line.
    QCOMPARE(JsonObjekt(zeilen[5]).value(QLatin1String("vorher")).toString().toLatin1(), Sha256Hex(zeilen[4]));
    // An opening-balance entry stores the new balance as formatted text: 5000 cents becomes
    // "50,00".
    QCOMPARE(JsonObjekt(zeilen[5]).value(QLatin1String("neu")).toString(), QStringLiteral("50,00"));
    QVERIFY(PruefeProtokoll(p.buch).unversehrt());
}

// How a protocol or its book is damaged.
enum Schaden {
    // The data table passes these values as int, and beschaedigt turns them back with
    // Schaden(...).
    ByteGeaendert,
    ZeileEntfernt,
    ZeilenVertauscht,
    LetzteAbgeschnitten,
    ZeileEingefuegt,
    ZeileUnlesbar,
    Leer,
    BuchGeaendert,
    PruefsummeGeaendert,
    ProtokollFehlt,
    // The protocol stays whole, but the book is set back to the bytes before the save.
    SpeichernUnterbrochen,
    AnhaengenUnterbrochen,
};

// Per row: the kind of damage, the TProtokollzustand expected as int, the entry number the check
// names (0 when there is no protocol), and the expected message.
void TestAenderungsprotokoll::beschaedigt_data()
{
    QTest::addColumn<int>("schaden");
    QTest::addColumn<int>("zustand");
    QTest::addColumn<int>("eintrag");
    // %B the book, %P the protocol
    QTest::addColumn<QString>("grund");
    // %1 is the entry number. Only %B and %P are replaced later, in beschaedigt.
    const QString passt = QStringLiteral("Das Änderungsprotokoll %P ist beschädigt: Eintrag %1 passt nicht zu seinem Vorgänger.");
    const auto kette = int(TProtokollzustand::Beschaedigt);
    // Changing text inside entry 3 changes its hash, so entry 4 no longer names its predecessor
    // and entry 4 is reported.
    QTest::newRow("ein Byte geändert") << int(ByteGeaendert) << kette << 4 << passt.arg(4);
    // With entry 3 gone, entry 4 directly follows entry 2, while its "vorher" is still the hash of
    // the removed line.
    QTest::newRow("Zeile entfernt") << int(ZeileEntfernt) << kette << 4 << passt.arg(4);
    // After swapping, entry 3 stands first after entry 1, but it names entry 2's hash.
    QTest::newRow("zwei Zeilen vertauscht") << int(ZeilenVertauscht) << kette << 3 << passt.arg(3);
    // Twenty bytes and the final newline are cut off, so entry 5 no longer ends properly.
    QTest::newRow("letzte Zeile abgeschnitten")
        << int(LetzteAbgeschnitten) << kette << 5
        << QStringLiteral("Das Änderungsprotokoll %P ist beschädigt: Eintrag 5 ist unvollständig.");
    // The made-up line itself chains correctly to entry 2. The real entry 3 behind it still names
    // entry 2's hash, so entry 3 is reported.
    QTest::newRow("Zeile eingefügt") << int(ZeileEingefuegt) << kette << 3 << passt.arg(3);
    // Entry 2 becomes a JSON fragment. The check stops at the first line it cannot read.
    QTest::newRow("Zeile unlesbar") << int(ZeileUnlesbar) << kette << 2
                                    << QStringLiteral("Das Änderungsprotokoll %P ist beschädigt: Eintrag 2 ist nicht lesbar.");
    // No lines give an empty file. The reported entry is 1, not 0, which the case of a missing
    // protocol uses.
    QTest::newRow("leer") << int(Leer) << kette << 1
                          << QStringLiteral("Das Änderungsprotokoll %P ist beschädigt: Es enthält keinen Eintrag.");
    const QString aussen =
        QStringLiteral("Das Kassenbuch %B wurde außerhalb von Qorvik geändert, seit es zuletzt gespeichert wurde.");
    QTest::newRow("Buch geändert") << int(BuchGeaendert) << int(TProtokollzustand::BuchGeaendert) << 5 << aussen;
    // Changing the checksum in the last line is not a chain break, because no later line hashes
    // it. It only shows up as a book that no longer matches, just like editing the book.
    QTest::newRow("Prüfsumme im letzten Eintrag geändert")
        << int(PruefsummeGeaendert) << int(TProtokollzustand::BuchGeaendert) << 5 << aussen;
    // A missing protocol is its own state, with entry 0.
    QTest::newRow("Protokoll fehlt") << int(ProtokollFehlt) << int(TProtokollzustand::Fehlt) << 0
                                     << QStringLiteral("Zum Kassenbuch %B gibt es kein Änderungsprotokoll %P.");
    // Killed between writing the protocol and writing the book: the book is as before that save.
    QTest::newRow("Speichern unterbrochen")
        << int(SpeichernUnterbrochen) << int(TProtokollzustand::SpeichernUnterbrochen) << 5
        << QStringLiteral("Das Kassenbuch %B wurde zuletzt nicht fertig gespeichert: Es hat noch den Stand vor dem "
                          "Speichern, das Eintrag 5 des Änderungsprotokolls verzeichnet; die Änderungen dieses "
                          "Speicherns fehlen in der Datei.");
    // Killed while it appended: a line without its end, the book as the chain before it says.
    QTest::newRow("Anhängen unterbrochen")
        << int(AnhaengenUnterbrochen) << int(TProtokollzustand::SpeichernUnterbrochen) << 6
        << QStringLiteral("Das Kassenbuch %B wurde zuletzt nicht fertig gespeichert: Eintrag 6 des "
                          "Änderungsprotokolls ist unvollständig, das Kassenbuch hat den Stand davor. Der "
                          "unvollständige Eintrag wird beim nächsten Speichern verworfen.");
}

// Rebuilds the protocol from the fixture's lines with the damage applied, writes both files, and
// compares message, state and entry number.
void TestAenderungsprotokoll::beschaedigt()
{
    QFETCH(int, schaden);
    QFETCH(int, zustand);
    QFETCH(int, eintrag);
    QFETCH(QString, grund);
    Protokollbuch p;
    QList<QByteArray> zeilen = ProtokollZeilen(p.protokoll);
    // Starts from the bytes the last Gespeichert entry hashes, so an undamaged book passes.
    QByteArray buch = p.nachher;
    QByteArray protokoll;
    switch (Schaden(schaden)) {
    case ByteGeaendert:
        zeilen[2].replace("Briefmarken", "Briefmarkem");
        break;
    case ZeileEntfernt:
        zeilen.removeAt(2);
        break;
    case ZeilenVertauscht:
        zeilen.swapItemsAt(1, 2);
        break;
    case LetzteAbgeschnitten:
        zeilen.last().chop(20);
        break;
    case ZeileEingefuegt: {
        // A booking made up afterwards, numbered and chained as if it followed entry 2.
        QJsonObject falsch = JsonObjekt(zeilen[1]);
        falsch.insert(QLatin1String("nr"), 3);
        falsch.insert(QLatin1String("vorher"), QString::fromLatin1(Sha256Hex(zeilen[1])));
        zeilen.insert(2, QJsonDocument(falsch).toJson(QJsonDocument::Compact));
        break;
    }
    case ZeileUnlesbar:
        zeilen[1] = "{\"nr\":2,";
        break;
    case Leer:
        zeilen.clear();
        break;
    case BuchGeaendert:
        buch.replace("Verkauf", "Verkauv");
        break;
    case PruefsummeGeaendert:
        // A hex hash of other bytes has the same length, so the line stays valid JSON and only the
        // value differs.
        zeilen.last().replace(Sha256Hex(p.nachher), Sha256Hex("anders"));
        break;
    case ProtokollFehlt:
    case SpeichernUnterbrochen:
    case AnhaengenUnterbrochen:
        break;
    }
    // Every line gets its newline back. For Leer this loop writes nothing, giving an empty file.
    for (const QByteArray &zeile : std::as_const(zeilen))
        protokoll += zeile + '\n';
    // Takes away the newline as well, so the chopped last line has no end.
    if (Schaden(schaden) == LetzteAbgeschnitten)
        protokoll.chop(1);
    // The fragment follows the complete fifth line and has no newline.
    if (Schaden(schaden) == AnhaengenUnterbrochen)
        protokoll += "{\"nr\":6,\"zeit\":\"2024-03";
    if (Schaden(schaden) == SpeichernUnterbrochen)
        buch = p.vorher;
    // The protocol is written before the book. For ProtokollFehlt it is then deleted, so only the
    // book is left.
    SchreibeDatei(p.protokoll, protokoll);
    if (Schaden(schaden) == ProtokollFehlt)
        QVERIFY(QFile::remove(p.protokoll));
    SchreibeDatei(p.buch, buch);

    const TProtokollpruefung pruefung = PruefeProtokoll(p.buch);
    // grund is copied first because QString::replace changes the string it is called on.
    QCOMPARE(pruefung.Grund, QString(grund).replace(QLatin1String("%B"), p.buch).replace(QLatin1String("%P"), p.protokoll));
    QCOMPARE(int(pruefung.Zustand), zustand);
    QCOMPARE(pruefung.Eintrag, eintrag);
    // The appended Gespeichert replaces the fragment as entry 6, giving six lines again and an
    // intact chain.
    if (Schaden(schaden) == AnhaengenUnterbrochen) {
        // The next save drops what the cut append left and goes on with the chain.
        QVERIFY(HaengeAn(p.buch, {EintragGespeichert(buch)}).Ok);
        QCOMPARE(ProtokollZeilen(p.protokoll).size(), 6);
        QVERIFY(PruefeProtokoll(p.buch).unversehrt());
    }
}

// Appending to a damaged protocol is refused with the same message the check gives. Comparing the
// bytes afterwards shows nothing was written.
void TestAenderungsprotokoll::anBeschaedigtesNichtAnhaengen()
{
    Protokollbuch p;
    QByteArray protokoll = LiesDatei(p.protokoll);
    protokoll.replace("Briefmarken", "Briefmarkem");
    SchreibeDatei(p.protokoll, protokoll);
    const TDateiErgebnis ergebnis = HaengeAn(p.buch, {EintragGespeichert(p.nachher)});
    QVERIFY(!ergebnis.Ok);
    QCOMPARE(ergebnis.Meldung, QStringLiteral("Das Änderungsprotokoll ") + p.protokoll
                                   + QStringLiteral(" ist beschädigt: Eintrag 4 passt nicht zu seinem Vorgänger."));
    QCOMPARE(LiesDatei(p.protokoll), protokoll);
}

// The book is overwritten with a one-booking file. The check reports the change and gives the
// book's current hash in Buchdatei. Recording that hash and size as an outside change makes the
// chain match the book again.
void TestAenderungsprotokoll::fremdaenderungUebernommen()
{
    Protokollbuch p;
    const QByteArray fremd = Protokollbuch::Datei(Protokollbuch::Buchungen.mid(0, 1));
    SchreibeDatei(p.buch, fremd);
    const TProtokollpruefung vorher = PruefeProtokoll(p.buch);
    QCOMPARE(vorher.Zustand, TProtokollzustand::BuchGeaendert);
    QCOMPARE(vorher.Buchdatei, Sha256Hex(fremd));
    QVERIFY(HaengeAn(p.buch, {EintragFremdaenderung(Sha256Hex(fremd), fremd.size())}).Ok);
    QVERIFY(PruefeProtokoll(p.buch).unversehrt());
}

// After two Festschreibung entries, the last one with 4 as its first argument, the check reports
// BisMonat 4. The new year's book has no such entry and reports 0.
void TestAenderungsprotokoll::neuesJahrUndFestschreibung()
{
    Protokollbuch p;
    QVERIFY(HaengeAn(p.buch, {EintragFestschreibung(3, 2, QByteArray(64, 'a')), EintragGespeichert(p.nachher),
                              EintragFestschreibung(4, 3, QByteArray(64, 'b')), EintragGespeichert(p.nachher)})
                .Ok);
    const TProtokollpruefung altesJahr = PruefeProtokoll(p.buch);
    QVERIFY(altesJahr.unversehrt());
    QCOMPARE(altesJahr.BisMonat, 4);

    // The new year's book names the old one and the hash of its protocol's last line.
    const QString neu = p.ordner.filePath(QStringLiteral("Kasse2025.qor"));
    TKassenbuch buch = Testbuch({});
    // The old book's last balance becomes the new opening balance: 130,00 from the first two
    // bookings plus the income of 1.234,56 gives 1.364,56.
    buch.Anfangsbestand = Testbuch(Protokollbuch::Buchungen).Buchungen.last().Bestand;
    const QByteArray datei = Protokollbuch::Datei({});
    SchreibeDatei(neu, datei);
    QVERIFY(HaengeAn(neu, {EintragEroeffnet(Buchstand(buch), std::nullopt, TVorjahr{p.buch, altesJahr.LetzterEintrag}),
                           EintragGespeichert(datei)})
                .Ok);
    const QJsonObject eroeffnet = JsonObjekt(ProtokollZeilen(ProtokollDatei(neu)).first());
    QVERIFY(!eroeffnet.contains(QLatin1String("sha256")));
    QCOMPARE(eroeffnet.value(QLatin1String("endbestand")).toString(), QStringLiteral("1.364,56"));
    const QJsonObject vorjahr = eroeffnet.value(QLatin1String("vorjahr")).toObject();
    QCOMPARE(vorjahr.value(QLatin1String("datei")).toString(), p.buch);
    QCOMPARE(vorjahr.value(QLatin1String("letzter_eintrag")).toString().toLatin1(),
             Sha256Hex(ProtokollZeilen(p.protokoll).last()));
    const TProtokollpruefung neuesJahr = PruefeProtokoll(neu);
    QVERIFY2(neuesJahr.unversehrt(), qPrintable(neuesJahr.Grund));
    QCOMPARE(neuesJahr.BisMonat, 0);
}

void TestAenderungsprotokoll::speichernUnter()
{
    Protokollbuch p;
    const QByteArray bisher = LiesDatei(p.protokoll);
    const QString neu = p.ordner.filePath(QStringLiteral("Kopie.qor"));
    QVERIFY(KopiereProtokoll(p.buch, neu).Ok);
    QCOMPARE(LiesDatei(ProtokollDatei(neu)), bisher);
    QVERIFY(HaengeAn(neu, {EintragGespeichert(p.nachher)}).Ok);
    QCOMPARE(LiesDatei(p.protokoll), bisher);

    // A protocol already at the new name is never written over; the same name is no copy.
    const TDateiErgebnis nochmal = KopiereProtokoll(p.buch, neu);
    QVERIFY(!nochmal.Ok);
    QCOMPARE(nochmal.Meldung, QStringLiteral("Das Änderungsprotokoll ") + ProtokollDatei(neu)
                                  + QStringLiteral(" ist bereits vorhanden. Es wird nicht überschrieben."));
    QCOMPARE(ProtokollZeilen(ProtokollDatei(neu)).size(), 6);
    // Copying a book onto its own name succeeds and writes nothing.
    QVERIFY(KopiereProtokoll(p.buch, p.buch).Ok);
    QCOMPARE(LiesDatei(p.protokoll), bisher);

    // A book without a protocol leaves the new name without one: its first save begins it.
    const QString ohne = p.ordner.filePath(QStringLiteral("Ohne.qor"));
    // Copying from a book with no protocol succeeds but creates nothing at the target.
    QVERIFY(KopiereProtokoll(ohne, p.ordner.filePath(QStringLiteral("Ziel.qor"))).Ok);
    QVERIFY(!QFile::exists(ProtokollDatei(p.ordner.filePath(QStringLiteral("Ziel.qor")))));
}

// The open book's protocol over its life: begun by the first save, copied by "Speichern unter",
// changes dropped with the book never written, no protocol begun where another book's lies.
void TestAenderungsprotokoll::fuehrung()
{
    QTemporaryDir ordner;
    const QString erst = ordner.filePath(QStringLiteral("Erst.qor"));
    const QString dann = ordner.filePath(QStringLiteral("Dann.qor"));
    const TKassenbuch buch = Testbuch(Protokollbuch::Buchungen);
    const QByteArray datei = Protokollbuch::Datei(Protokollbuch::Buchungen);
    // Gives the kinds of a book's protocol entries as one comma-separated text, in file order.
    const auto arten = [](const QString &buchpfad) { return ProtokollArten(ProtokollDatei(buchpfad)); };

    // The Vermerke are held in memory until VorDemSpeichern writes them into the protocol. The
    // test writes the book only after that call returns Ok, the same order a real save follows.
    TProtokollfuehrung fuehrung;
    // The first save of a new book starts the protocol with the opening entry, then the collected
    // bookings, then Gespeichert.
    fuehrung.Neu(Testbuch({}));
    fuehrung.Vermerke(EintragBuchung(ProtokollBuchung(buch, 0)));
    fuehrung.Vermerke(EintragBuchung(ProtokollBuchung(buch, 1)));
    QVERIFY(fuehrung.VorDemSpeichern(erst, datei).Ok);
    SchreibeDatei(erst, datei);
    QCOMPARE(arten(erst), QStringLiteral("Eröffnet,Buchung,Buchung,Gespeichert"));
    // A successful VorDemSpeichern empties the collected Vermerke, so they are not written again
    // by the next save.
    QVERIFY(!fuehrung.HatVermerke());

    fuehrung.Vermerke(EintragLoeschung(ProtokollBuchung(buch, 1)));
    // Saving under a new name copies Erst's protocol to Dann and appends there. Erst's protocol
    // keeps its four entries.
    QVERIFY(fuehrung.VorDemSpeichern(dann, datei).Ok);
    SchreibeDatei(dann, datei);
    QCOMPARE(arten(erst), QStringLiteral("Eröffnet,Buchung,Buchung,Gespeichert"));
    QCOMPARE(arten(dann), QStringLiteral("Eröffnet,Buchung,Buchung,Gespeichert,Löschung,Gespeichert"));
    QVERIFY(PruefeProtokoll(dann).unversehrt());

    // Reopened: what was changed and dropped is gone; a book without a protocol begins one.
    fuehrung.Vermerke(EintragAnfangsbestand(Betrag(), Betrag::Cent(100)));
    // Opening a book drops whatever was noted and not saved, such as this opening-balance change.
    fuehrung.Geoeffnet(buch, dann, PruefeProtokoll(dann));
    QVERIFY(!fuehrung.HatVermerke());
    const QString ohne = ordner.filePath(QStringLiteral("Ohne.qor"));
    SchreibeDatei(ohne, datei);
    fuehrung.Geoeffnet(buch, ohne, PruefeProtokoll(ohne));
    const QByteArray bisher = LiesDatei(ProtokollDatei(dann));
    const TDateiErgebnis fremd = fuehrung.VorDemSpeichern(dann, datei);
    QVERIFY(!fremd.Ok);
    QCOMPARE(fremd.Meldung, ProtokollVorhanden(ProtokollDatei(dann)));
    QCOMPARE(LiesDatei(ProtokollDatei(dann)), bisher);
    // Saving under its own name starts a fresh protocol holding just the opening entry and
    // Gespeichert.
    QVERIFY(fuehrung.VorDemSpeichern(ohne, datei).Ok);
    QCOMPARE(arten(ohne), QStringLiteral("Eröffnet,Gespeichert"));
    QVERIFY(PruefeProtokoll(ohne).unversehrt());
}

// zeile indexes the fixture's entries as read by the check. nummer is the booking number text,
// which is empty for the opening entry.
void TestAenderungsprotokoll::beschreibung_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("text");
    const QByteArray vorher = Protokollbuch::Datei(Protokollbuch::Buchungen.mid(0, 2));
    // The opening entry is described by its fields as "key: value" pairs. Hash and size are those
    // of the file with the first two bookings.
    QTest::newRow("Eröffnet") << 0 << QString()
                              << QStringLiteral("sha256: %1, groesse: %2, buchungen: 2, endbestand: 130,00")
                                     .arg(QString::fromLatin1(Sha256Hex(vorher)))
                                     .arg(vorher.size());
    QTest::newRow("Buchung") << 1 << QStringLiteral("3") << QStringLiteral("02.04. Einnahme 1.234,56 Konto 8400 Verkauf");
    // A change shows the old booking, an arrow, then the new booking.
    QTest::newRow("Änderung") << 2 << QStringLiteral("2")
                              << QStringLiteral("06.03. Ausgabe 20,00 Konto 4930 Porto → 06.03. Ausgabe 20,00 Konto "
                                                "4930 Briefmarken");
    QTest::newRow("Löschung") << 3 << QStringLiteral("2")
                              << QStringLiteral("06.03. Ausgabe 20,00 Konto 4930 Briefmarken → gelöscht");
}

void TestAenderungsprotokoll::beschreibung()
{
    QFETCH(int, zeile);
    QFETCH(QString, nummer);
    QFETCH(QString, text);
    Protokollbuch p;
    // at() requires the check to have read at least zeile + 1 entries. The fixture gives five.
    const TGelesenerEintrag e = PruefeProtokoll(p.buch).Eintraege.at(zeile);
    QCOMPARE(EintragBuchungsnummer(e), nummer);
    QCOMPARE(EintragBeschreibung(e), text);
}

// The tests run without a GUI. The .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_GUILESS_MAIN(TestAenderungsprotokoll)
#include "tst_aenderungsprotokoll.moc"
