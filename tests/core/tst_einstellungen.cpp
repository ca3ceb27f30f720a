// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: defaults on a first start, values written at exit and read back.

#include "core/Einstellungen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Kern;

// Qt Test runs each private slot as a test function. All of them use one INI file inside a
// temporary directory, which is created with the test object and removed with it.
class TestEinstellungen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Each call gives the same path, so every test function reads and writes the same file; only
    // init() keeps the cases apart.
    QString datei() const { return m_ordner.filePath(QStringLiteral("Qorvik.conf")); }

private slots:
    // Qt Test calls init() before every test function and before every data row. Removing the file
    // here means each case starts from an empty store, which ersterStart relies on to see only
    // defaults.
    void init() { QFile::remove(datei()); }

    void ersterStart()
    {
        // The file was just removed, so the store holds no key and every value below comes from
        // the defaults in LeseEinstellungen.
        QSettings store(datei(), QSettings::IniFormat);
        const TEinstellungswerte e = LeseEinstellungen(store);
        QCOMPARE(e.FensterMainVonLinks, 40);
        QCOMPARE(e.FensterMainVonOben, 40);
        QCOMPARE(e.FensterMainHoehe, 580);
        QCOMPARE(e.FensterKonteninfoHoehe, 580);
        // These five options read as true when nothing is stored, unlike ZuletztGeoeffnetLoeschen
        // below.
        QVERIFY(e.Tagesbestand && e.Druckdatum && e.DruckdatumKontenInfo && e.MitKomma && e.ZeilenFarbig);
        QVERIFY(e.LetzteLaden);
        QVERIFY(!e.ZuletztGeoeffnetLoeschen);
        // An empty store gives Warnen. Three stored flags that are all 0 give Zulassen instead
        // (see vormonat_data).
        QCOMPARE(e.Vormonat, TVormonat::Warnen);
        // Two of the nine export fields stand in for the rest here; exportwahl's "nothing stored"
        // row checks all nine as "111111111".
        QVERIFY(e.Export.Felder[ExBuchungsnummer] && e.Export.Felder[ExText]);
        QCOMPARE(e.Export.Format, 0);
        QCOMPARE(e.Export.DatTyp, QStringLiteral(".txt"));
        QCOMPARE(e.Export.Stapel.Kontenlaenge, 4);
        QCOMPARE(e.Export.Stapel.Kontenrahmen, 3);
        QVERIFY(!e.Export.Stapel.Festschreiben);
        QCOMPARE(e.ZuletztOffen, QString());
        QCOMPARE(e.KontoKassendifferenz, QString());
        QCOMPARE(e.TasteTageseinnahmen, 1);
        QCOMPARE(e.KassensturzGezaehltVon, QString());
        QCOMPARE(e.KassensturzGeprueftVon, QString());
        // Every slot of the recent-file list must be empty, not just the first.
        for (const QString &pfad : e.ZuletztGeoeffnet)
            QVERIFY(pfad.isEmpty());
    }

    // Round trip of values that differ from the defaults, including a negative position, non-ASCII
    // text in paths and names, and a recent-file list with gaps.
    void schreibenUndLesen()
    {
        TEinstellungswerte e;
        // A negative value checks that signed integers survive being written and read back.
        e.FensterMainVonLinks = -7;
        e.FensterMainHoehe = 812;
        e.MitKomma = false;
        e.Vormonat = TVormonat::Zulassen;
        // Umlauts in the path check that non-ASCII text comes back unchanged from the INI file.
        e.StartOrdner = QStringLiteral("/home/kasse/Bücher/");
        e.Export.Format = 2;
        e.Export.DatTyp = QStringLiteral(".csv");
        e.Export.Stapel.Berater = 29098;
        e.Export.Stapel.Festschreiben = true;
        e.KontoKassendifferenz = QStringLiteral("1370");
        e.TasteTageseinnahmen = 14;
        e.KassensturzGezaehltVon = QStringLiteral("Jörg Möller");
        e.KassensturzGeprueftVon = QStringLiteral("Anna Weiß");
        // Slots 0 and 4 are filled and 1 to 3 stay empty, so the comparison at the end fails if
        // the list is compacted or reordered.
        e.ZuletztGeoeffnet[0] = QStringLiteral("/tmp/a.qor");
        e.ZuletztGeoeffnet[4] = QStringLiteral("/tmp/b.qor");
        {
            // The writing store lives in its own block, so its destructor writes the file before
            // the second store opens it.
            QSettings store(datei(), QSettings::IniFormat);
            SchreibeEinstellungen(store, e);
        }
        // A fresh store over the same file, so the checks see what reached the file and not the
        // writer's own values.
        QSettings store(datei(), QSettings::IniFormat);
        // Booleans are stored as 0/1 integers.
        QCOMPARE(store.value(QStringLiteral("Optionen/MitKomma")).toString(), QStringLiteral("0"));
        // ZeilenFarbig was left at its default of true, so the file holds "1".
        QCOMPARE(store.value(QStringLiteral("Optionen/ZeilenFarbig")).toString(), QStringLiteral("1"));
        const TEinstellungswerte g = LeseEinstellungen(store);
        QCOMPARE(g.FensterMainVonLinks, -7);
        QCOMPARE(g.FensterMainHoehe, 812);
        QVERIFY(!g.MitKomma);
        QCOMPARE(g.Vormonat, TVormonat::Zulassen);
        QCOMPARE(g.StartOrdner, e.StartOrdner);
        QCOMPARE(g.Export.Format, 2);
        QCOMPARE(g.Export.DatTyp, QStringLiteral(".csv"));
        QCOMPARE(g.Export.Stapel.Berater, 29098);
        QVERIFY(g.Export.Stapel.Festschreiben);
        QCOMPARE(g.KontoKassendifferenz, e.KontoKassendifferenz);
        QCOMPARE(g.TasteTageseinnahmen, 14);
        QCOMPARE(g.KassensturzGezaehltVon, e.KassensturzGezaehltVon);
        QCOMPARE(g.KassensturzGeprueftVon, e.KassensturzGeprueftVon);
        // The whole list is compared, empty slots included, so the gaps at 1 to 3 must come back
        // in place.
        QCOMPARE(g.ZuletztGeoeffnet, e.ZuletztGeoeffnet);
    }

    // Writing default values must produce exactly the expected set of keys, no more and no fewer.
    void geschriebeneSchluessel()
    {
        // Exactly the values of the settings table, in their keys: a value missing from the
        // table, or one too many, shows here.
        {
            QSettings store(datei(), QSettings::IniFormat);
            // A default-constructed value set is enough, because every key is written whatever its
            // value, empty strings included.
            SchreibeEinstellungen(store, TEinstellungswerte());
        }
        QSettings store(datei(), QSettings::IniFormat);
        // The month choice is written as three separate flags, and the Textauswahl window has no
        // height key, unlike the other three windows.
        QStringList erwartet{
            "Position/FensterMainVonLinks", "Position/FensterMainVonOben", "Position/FensterMainHoehe",
            "Position/FensterKonteninfoVonLinks", "Position/FensterKonteninfoVonOben",
            "Position/FensterKonteninfoHoehe", "Position/FensterProtokollVonLinks", "Position/FensterProtokollVonOben",
            "Position/FensterProtokollHoehe", "Position/FensterTextauswahlVonLinks",
            "Position/FensterTextauswahlVonOben", "Optionen/Tagesbestand", "Optionen/Druckdatum",
            "Optionen/DruckdatumKontenInfo", "Optionen/MitKomma", "Optionen/ZeilenFarbig", "Optionen/ZuletztOffen",
            "Optionen/LetzteLaden", "Optionen/ZuletztGeoeffnetLoeschen", "Optionen/StartOrdner",
            "Optionen/ExportOrdner", "Optionen/VormonatAblehnen", "Optionen/VormonatWarnen",
            "Optionen/VormonatZulassen", "Optionen/KontoKassendifferenz", "Optionen/TasteTageseinnahmen",
            "Optionen/KassensturzGezaehltVon", "Optionen/KassensturzGeprueftVon", "Export/ExpBuchungsnummer", "Export/ExpDatum",
            "Export/ExpBuchungsschluessel", "Export/ExpSollKonto", "Export/ExpHabenKonto", "Export/ExpSollHaben",
            "Export/ExpBetrag", "Export/ExpWaehrung", "Export/ExpText", "Export/ExpFormat", "Export/ExpDatTyp",
            "Export/ExpDatevBerater", "Export/ExpDatevMandant", "Export/ExpDatevKontenlaenge",
            "Export/ExpDatevKontenrahmen", "Export/ExpDatevFestschreibung"};
        // The recent-file keys are numbered from 0. With AnzahlZuletztGeoeffnet of 5 they would
        // run from ZuletztGeoeffnet0 to ZuletztGeoeffnet4.
        for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i)
            erwartet << QStringLiteral("ZuletztGeoeffnet/ZuletztGeoeffnet%1").arg(i);
        // allKeys does not keep the order in which the keys were written, so both lists are sorted
        // and only their contents are compared.
        QStringList geschrieben = store.allKeys();
        geschrieben.sort();
        erwartet.sort();
        QCOMPARE(geschrieben, erwartet);
    }

    // The three Vormonat flags as stored ("" for a value not there): the choice they make, and the
    // one flag written back for it. Files written by hand or by older versions may hold none or
    // several; the first set of Zulassen, Warnen, Ablehnen counts, none set allows.
    void vormonat_data()
    {
        // Each flag column holds the stored text, or "" to leave the key out of the file.
        QTest::addColumn<QString>("ablehnen");
        QTest::addColumn<QString>("warnen");
        QTest::addColumn<QString>("zulassen");
        QTest::addColumn<TVormonat>("wahl");

        // With nothing stored the choice falls back on Warnen, the same default as in ersterStart.
        QTest::newRow("nothing stored") << "" << "" << "" << TVormonat::Warnen;
        QTest::newRow("ablehnen") << "1" << "0" << "0" << TVormonat::Ablehnen;
        QTest::newRow("warnen") << "0" << "1" << "0" << TVormonat::Warnen;
        QTest::newRow("zulassen") << "0" << "0" << "1" << TVormonat::Zulassen;
        // Three flags stored as 0 give Zulassen, not the Warnen default of an empty file.
        QTest::newRow("none set") << "0" << "0" << "0" << TVormonat::Zulassen;
        // Zulassen is 0 and Warnen is 1, so Warnen is the first set flag in the order Zulassen,
        // Warnen, Ablehnen, and Ablehnen is not reached.
        QTest::newRow("ablehnen and warnen") << "1" << "1" << "0" << TVormonat::Warnen;
        QTest::newRow("warnen and zulassen") << "0" << "1" << "1" << TVormonat::Zulassen;
        QTest::newRow("ablehnen and zulassen") << "1" << "0" << "1" << TVormonat::Zulassen;
        QTest::newRow("all three") << "1" << "1" << "1" << TVormonat::Zulassen;
        // A missing Warnen key counts as set, while a missing Zulassen counts as not set. So
        // Warnen wins even though only Ablehnen was stored as 1.
        QTest::newRow("ablehnen alone stored, warnen by default") << "1" << "" << "" << TVormonat::Warnen;
        // "7" counts as set. Zulassen is missing (not set) and Warnen is 0, so Ablehnen is the
        // first set flag.
        QTest::newRow("non-zero is set") << "7" << "0" << "" << TVormonat::Ablehnen;
    }

    void vormonat()
    {
        QFETCH(QString, ablehnen);
        QFETCH(QString, warnen);
        QFETCH(QString, zulassen);
        QFETCH(TVormonat, wahl);
        // namen and wahlen share one index order, so flag i belongs to choice i in the check at
        // the end.
        const char *namen[] = {"Optionen/VormonatAblehnen", "Optionen/VormonatWarnen", "Optionen/VormonatZulassen"};
        const TVormonat wahlen[] = {TVormonat::Ablehnen, TVormonat::Warnen, TVormonat::Zulassen};
        {
            QSettings store(datei(), QSettings::IniFormat);
            const QString gespeichert[] = {ablehnen, warnen, zulassen};
            // Only non-empty texts are written, so a "" column leaves its key absent and tests the
            // reader's default.
            for (int i = 0; i < 3; ++i) {
                if (!gespeichert[i].isEmpty())
                    store.setValue(QLatin1String(namen[i]), gespeichert[i]);
            }
            // The choice is read straight from the hand-written flags, before anything is
            // normalised.
            QCOMPARE(LeseEinstellungen(store).Vormonat, wahl);
            // Reading and writing back replaces any mix of flags with the single flag of the
            // choice that was read.
            SchreibeEinstellungen(store, LeseEinstellungen(store));
        }
        QSettings store(datei(), QSettings::IniFormat);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(store.value(QLatin1String(namen[i])).toString(), wahlen[i] == wahl ? u"1"_qs : u"0"_qs);
        // Reading the rewritten file gives the same choice, so a second round trip changes
        // nothing.
        QCOMPARE(LeseEinstellungen(store).Vormonat, wahl);
    }

    // The export choice from the values of the group Export, and those values written back as
    // they were.
    void exportwahl_data()
    {
        // Each entry is "name=value" for a key in the group Export.
        QTest::addColumn<QStringList>("gespeichert"); // name=value
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("datTyp");
        // The field order matches the Export keys: Buchungsnummer, Datum, Buchungsschluessel,
        // SollKonto, HabenKonto, SollHaben, Betrag, Waehrung, Text.
        QTest::addColumn<QString>("felder"); // 1 for a chosen field, in the order of a line
        QTest::addColumn<int>("berater");

        // With an empty group, format 0, ".txt", all nine fields chosen and Berater 0 are
        // expected.
        QTest::newRow("nothing stored") << QStringList() << 0 << ".txt" << "111111111" << 0;
        // Buchungsnummer (position 0) and SollHaben (position 5) are off, which gives "011110111".
        // ExpText=1 matches the default.
        QTest::newRow("the user's fields and type")
            << QStringList{"ExpBuchungsnummer=0", "ExpSollHaben=0", "ExpText=1", "ExpDatTyp=.csv"} << 0 << ".csv"
            << "011110111" << 0;
        // With format 2 the stored field choice is still read as is: only Waehrung, at position 7,
        // is off, which gives "111111101". The batch numbers must come back unchanged.
        QTest::newRow("LEXWARE, the batch's numbers kept")
            << QStringList{"ExpFormat=2", "ExpWaehrung=0", "ExpDatevBerater=29098", "ExpDatevMandant=55003",
                           "ExpDatevKontenlaenge=5", "ExpDatevKontenrahmen=4", "ExpDatevFestschreibung=1"}
            << 2 << ".txt" << "111111101" << 29098;
    }

    void exportwahl()
    {
        QFETCH(QStringList, gespeichert);
        {
            QSettings store(datei(), QSettings::IniFormat);
            // The part before the first '=' is the key and everything after it is the value. For
            // example, "ExpDatTyp=.csv" sets Export/ExpDatTyp to ".csv".
            for (const QString &wert : gespeichert)
                store.setValue(u"Export/"_qs + wert.section(u'=', 0, 0), wert.section(u'=', 1));
            const TExportauswahl wahl = LeseEinstellungen(store).Export;
            // QTEST compares with the column of that name in the current row.
            QTEST(wahl.Format, "format");
            QTEST(wahl.DatTyp, "datTyp");
            QString felder;
            // The chosen fields are turned into a 0/1 string in array order, to compare with the
            // felder column.
            for (bool feld : wahl.Felder)
                felder += feld ? u'1' : u'0';
            QTEST(felder, "felder");
            QTEST(wahl.Stapel.Berater, "berater");
            // Writing back what was read must keep every stored value, which the loop after the
            // block checks.
            SchreibeEinstellungen(store, LeseEinstellungen(store));
        }
        QSettings store(datei(), QSettings::IniFormat);
        // Only the keys this row stored are checked; keys that were written with defaults are left
        // alone.
        for (const QString &wert : gespeichert)
            QCOMPARE(store.value(u"Export/"_qs + wert.section(u'=', 0, 0)).toString(), wert.section(u'=', 1));
    }

    // A stored 5 must read as true, so any non-zero integer counts as set, not only 1.
    void nichtNullIstWahr()
    {
        QSettings store(datei(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Optionen/LetzteLaden"), 5);
        QVERIFY(LeseEinstellungen(store).LetzteLaden);
    }

    // When ZuletztGeoeffnetLoeschen is set, writing drops the recent-file list (slot 0 comes back
    // empty) but keeps the flag itself.
    void zuletztGeoeffnetLoeschen()
    {
        TEinstellungswerte e;
        e.ZuletztGeoeffnet[0] = QStringLiteral("/tmp/a.qor");
        e.ZuletztGeoeffnetLoeschen = true;
        // A single store both writes and reads here, so this checks the values the store holds
        // after writing, without reopening the file.
        QSettings store(datei(), QSettings::IniFormat);
        SchreibeEinstellungen(store, e);
        const TEinstellungswerte g = LeseEinstellungen(store);
        QVERIFY(g.ZuletztGeoeffnet[0].isEmpty());
        QVERIFY(g.ZuletztGeoeffnetLoeschen);
    }
};

// Builds main with a QCoreApplication and no GUI, then runs every private slot.
QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
