// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: defaults on a first start, values written at exit and read back.

#include "core/Einstellungen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Kern;

class TestEinstellungen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    QString datei() const { return m_ordner.filePath(QStringLiteral("Qorvik.conf")); }

private slots:
    void ersterStart()
    {
        QSettings store(datei(), QSettings::IniFormat);
        const TEinstellungen e = LeseEinstellungen(store);
        QCOMPARE(e.FensterMainVonLinks, 40);
        QCOMPARE(e.FensterMainVonOben, 40);
        QCOMPARE(e.FensterMainHoehe, 580);
        QCOMPARE(e.FensterKonteninfoHoehe, 580);
        QVERIFY(e.Tagesbestand && e.Druckdatum && e.DruckdatumKontenInfo && e.MitKomma && e.ZeilenFarbig);
        QVERIFY(e.LetzteLaden);
        QVERIFY(!e.ZuletztGeoeffnetLoeschen);
        QVERIFY(!e.VormonatAblehnen && e.VormonatWarnen && !e.VormonatZulassen);
        QVERIFY(e.ExpBuchungsnummer && e.ExpText);
        QCOMPARE(e.ExpFormat, 0);
        QCOMPARE(e.ExpDatTyp, QStringLiteral(".txt"));
        QCOMPARE(e.ExpDatevKontenlaenge, 4);
        QCOMPARE(e.ExpDatevKontenrahmen, 3);
        QVERIFY(!e.ExpDatevFestschreibung);
        QCOMPARE(e.ZuletztOffen, QString());
        QCOMPARE(e.KontoKassendifferenz, QString());
        QCOMPARE(e.TasteTageseinnahmen, 1);
        QCOMPARE(e.KassensturzGezaehltVon, QString());
        QCOMPARE(e.KassensturzGeprueftVon, QString());
        for (const QString &pfad : e.ZuletztGeoeffnet)
            QVERIFY(pfad.isEmpty());
    }

    void schreibenUndLesen()
    {
        TEinstellungen e;
        e.FensterMainVonLinks = -7;
        e.FensterMainHoehe = 812;
        e.MitKomma = false;
        e.VormonatWarnen = false;
        e.VormonatZulassen = true;
        e.StartOrdner = QStringLiteral("/home/kasse/Bücher/");
        e.ExpFormat = 2;
        e.ExpDatTyp = QStringLiteral(".csv");
        e.ExpDatevBerater = 29098;
        e.ExpDatevFestschreibung = true;
        e.KontoKassendifferenz = QStringLiteral("1370");
        e.TasteTageseinnahmen = 14;
        e.KassensturzGezaehltVon = QStringLiteral("Jörg Möller");
        e.KassensturzGeprueftVon = QStringLiteral("Anna Weiß");
        e.ZuletztGeoeffnet[0] = QStringLiteral("/tmp/a.qor");
        e.ZuletztGeoeffnet[4] = QStringLiteral("/tmp/b.qor");
        {
            QSettings store(datei(), QSettings::IniFormat);
            SchreibeEinstellungen(store, e);
        }
        QSettings store(datei(), QSettings::IniFormat);
        // Booleans are stored as 0/1 integers.
        QCOMPARE(store.value(QStringLiteral("Optionen/MitKomma")).toString(), QStringLiteral("0"));
        QCOMPARE(store.value(QStringLiteral("Optionen/ZeilenFarbig")).toString(), QStringLiteral("1"));
        const TEinstellungen g = LeseEinstellungen(store);
        QCOMPARE(g.FensterMainVonLinks, -7);
        QCOMPARE(g.FensterMainHoehe, 812);
        QVERIFY(!g.MitKomma);
        QVERIFY(!g.VormonatWarnen && g.VormonatZulassen);
        QCOMPARE(g.StartOrdner, e.StartOrdner);
        QCOMPARE(g.ExpFormat, 2);
        QCOMPARE(g.ExpDatTyp, QStringLiteral(".csv"));
        QCOMPARE(g.ExpDatevBerater, 29098);
        QVERIFY(g.ExpDatevFestschreibung);
        QCOMPARE(g.KontoKassendifferenz, e.KontoKassendifferenz);
        QCOMPARE(g.TasteTageseinnahmen, 14);
        QCOMPARE(g.KassensturzGezaehltVon, e.KassensturzGezaehltVon);
        QCOMPARE(g.KassensturzGeprueftVon, e.KassensturzGeprueftVon);
        QCOMPARE(g.ZuletztGeoeffnet, e.ZuletztGeoeffnet);
    }

    void geschriebeneSchluessel()
    {
        // Exactly the values of the settings table, in their keys: a value missing from the
        // table, or one too many, shows here.
        {
            QSettings store(datei(), QSettings::IniFormat);
            SchreibeEinstellungen(store, TEinstellungen());
        }
        QSettings store(datei(), QSettings::IniFormat);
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
        for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i)
            erwartet << QStringLiteral("ZuletztGeoeffnet/ZuletztGeoeffnet%1").arg(i);
        QStringList geschrieben = store.allKeys();
        geschrieben.sort();
        erwartet.sort();
        QCOMPARE(geschrieben, erwartet);
    }

    void nichtNullIstWahr()
    {
        QSettings store(datei(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Optionen/LetzteLaden"), 5);
        QVERIFY(LeseEinstellungen(store).LetzteLaden);
    }

    void zuletztGeoeffnetLoeschen()
    {
        TEinstellungen e;
        e.ZuletztGeoeffnet[0] = QStringLiteral("/tmp/a.qor");
        e.ZuletztGeoeffnetLoeschen = true;
        QSettings store(datei(), QSettings::IniFormat);
        SchreibeEinstellungen(store, e);
        const TEinstellungen g = LeseEinstellungen(store);
        QVERIFY(g.ZuletztGeoeffnet[0].isEmpty());
        QVERIFY(g.ZuletztGeoeffnetLoeschen);
    }
};

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
