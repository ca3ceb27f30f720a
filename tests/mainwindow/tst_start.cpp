// SPDX-License-Identifier: GPL-3.0-or-later
// Start and exit: the settings read at the first showing (defaults without a stored value) and
// written when the window closes, the window's size rules and the recent-files menu.

#include "Testfenster.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <limits>

using namespace Kern;

namespace {

// Every stored value of a settings set, as its store would hold it.
QMap<QString, QString> gespeichert(const TEinstellungswerte &werte, const QString &datei)
{
    // Both sets go through the same writer, each into its own INI file under m_tmp, so comparing
    // the two maps checks every stored field at once; a shared file name would mix the keys of
    // both sets.
    QSettings store(datei, QSettings::IniFormat);
    SchreibeEinstellungen(store, werte);
    QMap<QString, QString> ergebnis;
    for (const QString &key : store.allKeys())
        ergebnis.insert(key, store.value(key).toString());
    return ergebnis;
}

// The window's own store, found by organisation and application name; the tests write into it
// before a window starts and check its fileName() to see whether anything was written.
QSettings einstellungen()
{
    return QSettings(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
}

} // namespace

class TestStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Testumgebung(); }
    // Qt Test runs init before each test function, so each test starts from what Testumgebung sets
    // up rather than from the store the test before left.
    void init() { Testumgebung(); }

    void ersterStart();
    void schreibenUndLesen();
    void zuletztGeoeffnet();
    void zuletztGeoeffnetLeeren();
    void beenden_data();
    void beenden();
    void beschaedigteLage_data();
    void beschaedigteLage();

private:
    QTemporaryDir m_tmp;
};

void TestStart::ersterStart()
{
    // Precondition: no stored settings, so every value below is a default.
    QVERIFY(!QFile::exists(einstellungen().fileName()));
    Testfenster w;
    QCOMPARE(gespeichert(w->Einstellungen(), m_tmp.filePath("ist.ini")),
             gespeichert(TEinstellungswerte(), m_tmp.filePath("vorgabe.ini")));
    QCOMPARE(w->pos(), QPoint(40, 40));
    // Minimum and maximum width are both 840, so the width cannot change; the height only has a
    // minimum of 580.
    QCOMPARE(w->width(), 840);
    QCOMPARE(w->minimumWidth(), 840);
    QCOMPARE(w->maximumWidth(), 840);
    QCOMPARE(w->height(), 580);
    QCOMPARE(w->minimumHeight(), 580);
    // With no stored recent files the submenu is disabled and every one of its entries hidden.
    QVERIFY(!w.menDatZuletztGeoeffnet()->isEnabled());
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i)
        QVERIFY(!w.zuletzt(i)->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Qorvik 12.0"));
    QCOMPARE(w.buch().Dateiname, QStringLiteral("Unbenannt.qor"));
    // Without a stored start folder a new book goes to the home folder, in the form
    // MitSchraegstrich returns.
    QCOMPARE(w.buch().Ordner, MitSchraegstrich(QDir::homePath()));
    QVERIFY(w.buch().Minuswarnung);
    // The default keeps the comma, so the amount fields take six digits, a comma and two decimals;
    // compare the eight nines once MitKomma is off in schreibenUndLesen.
    const QString maske = QStringLiteral("999999,99");
    QCOMPARE(w.nedEin()->Matrix(), maske);
    QCOMPARE(w.nedAus()->Matrix(), maske);
    QCOMPARE(w.nedAnfangsbestand()->Matrix(), maske);
    // Nothing is written before the window closes.
    QVERIFY(!QFile::exists(einstellungen().fileName()));
}

void TestStart::schreibenUndLesen()
{
    TEinstellungswerte geaendert;
    {
        Testfenster w;
        TEinstellungen &e = w->Einstellungen();
        e.MitKomma = false;
        e.ZeilenFarbig = false;
        e.Tagesbestand = false;
        e.Export.Format = 2;
        e.Export.DatTyp = QStringLiteral(".csv");
        e.Export.Felder[ExText] = false;
        e.Vormonat = TVormonat::Ablehnen;
        e.StartOrdner = m_tmp.path();
        e.FensterKonteninfoHoehe = 612;
        e.FensterTextauswahlVonOben = 99;
        w->move(120, 70);
        w->resize(840, 640);
        QVERIFY(w->close());
        // Copied after close on purpose: closing writes the window's state into the same settings,
        // so ZuletztOffen becomes the book's folder plus its file name and FensterMainHoehe the
        // 640 set by resize.
        geaendert = e;
        QCOMPARE(geaendert.ZuletztOffen, w.buch().Ordner + QStringLiteral("Unbenannt.qor"));
        QCOMPARE(geaendert.FensterMainHoehe, 640);
    }
    {
        QSettings store = einstellungen();
        // Booleans are stored as 0 and 1; LetzteLaden, untouched above, is stored as 1.
        QCOMPARE(store.value("Optionen/MitKomma").toString(), QStringLiteral("0"));
        QCOMPARE(store.value("Optionen/LetzteLaden").toString(), QStringLiteral("1"));
        QCOMPARE(store.value("Export/ExpDatTyp").toString(), QStringLiteral(".csv"));
    }
    Testfenster w;
    QCOMPARE(gespeichert(w->Einstellungen(), m_tmp.filePath("ist.ini")),
             gespeichert(geaendert, m_tmp.filePath("erwartet.ini")));
    QCOMPARE(w->height(), 640);
    QCOMPARE(w->pos(), QPoint(120, 70));
    // Amounts typed as cents, and a new book in the working folder.
    QCOMPARE(w.nedEin()->Matrix(), QStringLiteral("99999999"));
    QCOMPARE(w.buch().Ordner, MitSchraegstrich(m_tmp.path()));
}

void TestStart::beschaedigteLage_data()
{
    QTest::addColumn<int>("wert"); // left, top and height as stored
    // Both extremes of int are written into left, top and height at once; the window must still
    // fit on the available screen area.
    QTest::newRow("largest integers") << std::numeric_limits<int>::max();
    QTest::newRow("smallest integers") << std::numeric_limits<int>::min();
}

void TestStart::beschaedigteLage()
{
    // Damaged settings: the window and its entry row come up whole on the screen all the same.
    QFETCH(int, wert);
    {
        QSettings store = einstellungen();
        for (const char *name : {"Position/FensterMainVonLinks", "Position/FensterMainVonOben", "Position/FensterMainHoehe"})
            store.setValue(QLatin1String(name), wert);
    }
    Testfenster w;
    const QRect flaeche = w->screen()->availableGeometry();
    // frameGeometry includes the window frame, so the whole window, title bar too, must lie inside
    // the available area; on failure the message prints position and size.
    QVERIFY2(flaeche.contains(w->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(w->x())
                                                                  .arg(w->y())
                                                                  .arg(w->width())
                                                                  .arg(w->height())));
    QVERIFY(flaeche.contains(w.ediText()->mapToGlobal(QPoint(0, 0))));
}

void TestStart::zuletztGeoeffnet()
{
    {
        QSettings store = einstellungen();
        store.setValue("ZuletztGeoeffnet/ZuletztGeoeffnet0", "/daten/a&b.qor");
        // Only slots 0 and 4 are stored, leaving a gap at 1 to 3.
        store.setValue("ZuletztGeoeffnet/ZuletztGeoeffnet4", "/daten/e.qor");
    }
    Testfenster w;
    QVERIFY(w.menDatZuletztGeoeffnet()->isEnabled());
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i)
        QCOMPARE(w.zuletzt(i)->isVisible(), i == 0 || i == 4);
    QCOMPARE(w->Einstellungen().ZuletztGeoeffnet[0], QStringLiteral("/daten/a&b.qor"));
    // A single & in an action text marks a shortcut letter, so the menu text doubles it while the
    // stored path keeps one, as the checks before and after show.
    QCOMPARE(w.zuletzt(0)->text(), QStringLiteral("/daten/a&&b.qor"));
    QVERIFY(w->close());
    QSettings store = einstellungen();
    QCOMPARE(store.value("ZuletztGeoeffnet/ZuletztGeoeffnet0").toString(), QStringLiteral("/daten/a&b.qor"));
    QCOMPARE(store.value("ZuletztGeoeffnet/ZuletztGeoeffnet3").toString(), QString());
    QCOMPARE(store.value("ZuletztGeoeffnet/ZuletztGeoeffnet4").toString(), QStringLiteral("/daten/e.qor"));
}

void TestStart::zuletztGeoeffnetLeeren()
{
    {
        QSettings store = einstellungen();
        store.setValue("ZuletztGeoeffnet/ZuletztGeoeffnet0", "/daten/a.qor");
        // The option to clear the list on exit; the list is still shown while the first window is
        // open.
        store.setValue("Optionen/ZuletztGeoeffnetLoeschen", 1);
    }
    {
        Testfenster w;
        QVERIFY(w.menDatZuletztGeoeffnet()->isEnabled());
        QVERIFY(w->close());
    }
    Testfenster w;
    QVERIFY(!w.menDatZuletztGeoeffnet()->isEnabled());
    QVERIFY(!w.zuletzt(0)->isVisible());
}

void TestStart::beenden_data()
{
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geschlossen");
    // An antwort of 0 queues no answer; with an unchanged book no question is asked at all.
    QTest::newRow("unchanged book") << false << 0 << true;
    QTest::newRow("changes dropped") << true << int(QMessageBox::No) << true;
    // Cancel leaves the window open and, as beenden checks, nothing is written to the store.
    QTest::newRow("Abbrechen keeps the program running") << true << int(QMessageBox::Cancel) << false;
}

void TestStart::beenden()
{
    QFETCH(bool, geaendert);
    QFETCH(int, antwort);
    QFETCH(bool, geschlossen);
    Testfenster w;
    if (geaendert)
        w.dokument().SetzeName(QStringLiteral("Kasse"));
    if (antwort)
        w.meldungen.Antworten << QMessageBox::StandardButton(antwort);
    w.aktion("A_DatBeenden")->trigger();
    QCOMPARE(w.meldungen.Meldungen.size(), geaendert ? 1 : 0);
    QCOMPARE(w->isVisible(), !geschlossen);
    // The settings are written exactly when the window closes.
    QCOMPARE(QFile::exists(einstellungen().fileName()), geschlossen);
}

QTEST_MAIN(TestStart)
#include "tst_start.moc"
