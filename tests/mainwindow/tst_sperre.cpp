// SPDX-License-Identifier: GPL-3.0-or-later
// Two windows on one book, under one name or through links: the second is asked whether to open
// it read-only, anyway or not at all; the lock follows the book from opening to saving under
// another name, a new book and exit; and whoever saves second is asked before overwriting the
// other's bookings.

#include "support/Testdateien.h"
#include "Testfenster.h"

#include "core/Sperrdatei.h"
#include "mainwindow/Meldungstexte.h"
#include "mainwindow/Version.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>

#include <cstdio>
#include <map>
#include <pwd.h>
#include <unistd.h>

using namespace Kern;

namespace {

const QString Schreibgeschuetzt = QStringLiteral("Schreibgeschützt öffnen");
const QString Trotzdem = QStringLiteral("Trotzdem öffnen");
const QString Abbrechen = QStringLiteral("Abbrechen");

QString Titel(const QString &datei)
{
    return Programmtitel() + QStringLiteral("  -  ") + datei;
}

bool gesperrt(const QString &pfad)
{
    return Sperrinhaber(pfad).has_value();
}

// The booking lines of a book file.
QStringList Buchungszeilen(const QString &pfad)
{
    QStringList zeilen = QString::fromUtf8(LiesDatei(pfad)).split(QStringLiteral("\r\n"));
    zeilen = zeilen.mid(32);
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

// Runs a file command as the user gives it: "Öffnen" and "Speichern unter" choose ziel in the file
// dialog, "Neu" closes the settings dialog it shows.
void befehl(Testfenster &w, const QString &name, const QString &ziel = QString())
{
    if (!ziel.isEmpty())
        w.dateidialoge.Antworten << ziel;
    if (name == QLatin1String("Strg+S")) {
        w->activateWindow();
        QApplication::setActiveWindow(w.fenster.get());
        Testfenster::taste(Qt::Key_S, Qt::ControlModifier);
    } else if (name == QLatin1String("Beenden")) {
        w.aktion("A_DatBeenden")->trigger();
    } else if (name == QStringLiteral("Öffnen")) {
        w.aktion("A_DatOeffnen")->trigger();
    } else if (name == QStringLiteral("Zuletzt geöffnet")) {
        w.zuletzt(1)->trigger();
    } else if (name == QLatin1String("Speichern unter")) {
        w.aktion("A_DatSpeichernUnter")->trigger();
    } else if (name == QLatin1String("Neu")) {
        QTimer::singleShot(0, w.fenster.get(), [&w] {
            if (w.einstellungsdialog()->isVisible())
                w.einstellungsdialog()->reject();
        });
        w.aktion("A_DatNeu")->trigger();
    } else if (name == QLatin1String("Neues Jahr")) {
        w.aktion("A_DatNeuJahr")->trigger();
    } else {
        QFAIL("unknown command");
    }
}

// The question a window asks about a book the lock file says is open elsewhere.
QString GeoeffnetText(const QString &pfad)
{
    const std::optional<TSperrinhaber> inhaber = Sperrinhaber(pfad);
    if (!inhaber)
        return QStringLiteral("no lock");
    const passwd *pw = getpwuid(geteuid());
    return QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist bereits geöffnet.\r\n\r\nBenutzer: ")
           + QString::fromLocal8Bit(pw->pw_name) + QStringLiteral("\r\nRechner: ") + QSysInfo::machineHostName()
           + QStringLiteral("\r\nProzess: ") + QString::number(inhaber->Prozess) + QStringLiteral(" (tst_sperre)")
           + QStringLiteral("\r\nGeöffnet seit: ")
           + QFileInfo(Sperrdateiname(pfad)).lastModified().toString(QStringLiteral("dd.MM.yyyy, HH:mm"))
           + QStringLiteral(" Uhr\r\n\r\nSchreibgeschützt geöffnet kann das Kassenbuch nur unter einem anderen "
                            "Namen gespeichert werden. Wenn Sie es trotzdem öffnen, können beim Speichern "
                            "Änderungen aus dem anderen Fenster verloren gehen.");
}

void pruefeGeoeffnetFrage(const TMeldung &frage, const QString &pfad)
{
    QCOMPARE(frage.Titel, QStringLiteral("Öffnen"));
    QCOMPARE(frage.Ueberschrift, QStringLiteral("Achtung"));
    QCOMPARE(frage.Symbol, QMessageBox::Question);
    QCOMPARE(frage.Knoepfe, QMessageBox::Open | QMessageBox::Ignore | QMessageBox::Cancel);
    QCOMPARE(frage.Vorgabe, QMessageBox::Open);
    QCOMPARE(frage.Beschriftungen.value(QMessageBox::Open), Schreibgeschuetzt);
    QCOMPARE(frage.Beschriftungen.value(QMessageBox::Ignore), Trotzdem);
    QCOMPARE(frage.Beschriftungen.value(QMessageBox::Cancel), Abbrechen);
    QCOMPARE(frage.Text, GeoeffnetText(pfad));
}

} // namespace

class TestSperre : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Testumgebung(); }
    void init();

    void zweitesFenster_data();
    void zweitesFenster();
    void jederWeg_data();
    void jederWeg();
    void zweiterSpeichert_data();
    void zweiterSpeichert();
    void schreibgeschuetztSpeichern_data();
    void schreibgeschuetztSpeichern();
    void sperreFolgtDemBuch_data();
    void sperreFolgtDemBuch();
    void ordnerOhneSperre();
    void andererProzess_data();
    void andererProzess();
    void andererName_data();
    void andererName();
    void eigeneKnoepfeImDialog();

private:
    QString pfad(const QString &name) const { return m_tmp->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestSperre::init()
{
    Testumgebung();
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse A", "2024", {"S;10,00;;05.03.;Einlage"}));
    SchreibeDatei(pfad("b.qor"), Buchdatei("Kasse B", "2024", {}));
}

void TestSperre::zweitesFenster_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("titel");       // of the second window afterwards
    QTest::addColumn<QString>("buch");        // the second window's book
    QTest::addColumn<bool>("bGesperrt");      // its previous book still locked
    QTest::addColumn<bool>("aGesperrt");      // the book still locked after the first window closed
    QTest::addColumn<bool>("nachSpeichern");  // ... and after the second one saved its book

    QTest::newRow("Schreibgeschützt öffnen")
        << Schreibgeschuetzt << Titel("a.qor (schreibgeschützt)") << "Kasse A" << false << false << false;
    // Saved once the other has closed it, the book is locked again.
    QTest::newRow("Trotzdem öffnen") << Trotzdem << Titel("a.qor") << "Kasse A" << false << false << true;
    QTest::newRow("Abbrechen") << Abbrechen << Titel("b.qor") << "Kasse B" << true << false << false;
}

void TestSperre::zweitesFenster()
{
    QFETCH(QString, antwort);
    auto a = std::make_unique<Testfenster>();
    (*a)->Oeffne(pfad("a.qor"));
    QVERIFY(a->meldungen.Meldungen.isEmpty());
    QVERIFY(gesperrt(pfad("a.qor")));
    Testfenster b;
    b->Oeffne(pfad("b.qor"));
    QVERIFY(gesperrt(pfad("b.qor")));

    b.meldungen.Antworten << antwort;
    befehl(b, QStringLiteral("Öffnen"), pfad("a.qor"));

    QCOMPARE(b.meldungen.Meldungen.size(), 1);
    pruefeGeoeffnetFrage(b.meldungen.Meldungen.first(), pfad("a.qor"));
    QTEST(b->windowTitle(), "titel");
    QTEST(b.buch().Name, "buch");
    QVERIFY(!b.buch().Geaendert);
    QTEST(gesperrt(pfad("b.qor")), "bGesperrt");
    // The first window's lock is untouched, and it is his alone: it goes when he closes.
    QCOMPARE(Sperrinhaber(pfad("a.qor"))->Prozess, QCoreApplication::applicationPid());
    a.reset();
    QTEST(gesperrt(pfad("a.qor")), "aGesperrt");
    b.buche(QStringLiteral("07.03"), QStringLiteral("30"), QString());
    ::befehl(b, QStringLiteral("Strg+S"));
    QTEST(gesperrt(pfad("a.qor")), "nachSpeichern");
}

void TestSperre::jederWeg_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("titel"); // of the second window afterwards

    for (const char *weg : {"Öffnen", "Zuletzt geöffnet", "Befehlszeile", "Letztes Buch"}) {
        const bool start = qstrcmp(weg, "Befehlszeile") == 0 || qstrcmp(weg, "Letztes Buch") == 0;
        QTest::addRow("%s, Schreibgeschützt öffnen", weg)
            << QString::fromUtf8(weg) << Schreibgeschuetzt << Titel("a.qor (schreibgeschützt)");
        // Cancelled at start, the new book stays; later, the open one.
        QTest::addRow("%s, Abbrechen", weg) << QString::fromUtf8(weg) << Abbrechen
                                           << (start ? Programmtitel() : Titel("b.qor"));
    }
}

void TestSperre::jederWeg()
{
    QFETCH(QString, weg);
    QFETCH(QString, antwort);
    Testfenster a;
    a->Oeffne(pfad("a.qor"));
    {
        QSettings s(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
        s.setValue("ZuletztGeoeffnet/ZuletztGeoeffnet0", pfad("a.qor"));
        s.setValue("Optionen/LetzteLaden", 1);
        s.setValue("Optionen/ZuletztOffen", weg == QLatin1String("Letztes Buch") ? pfad("a.qor") : QString());
    }
    // The question comes while the window is being shown: its answer is scripted before.
    AufzeichnenderMeldungsdienst meldungen;
    meldungen.Antworten << antwort;
    SkriptDateidialogdienst dateidialoge;
    AufzeichnenderHilfedienst hilfe;
    TfrmQorMain b(&meldungen, &dateidialoge, &hilfe);
    b.Argumente = weg == QLatin1String("Befehlszeile") ? QStringList{pfad("a.qor")} : QStringList{};
    b.show();
    if (weg == QStringLiteral("Öffnen") || weg == QStringLiteral("Zuletzt geöffnet")) {
        QVERIFY(meldungen.Meldungen.isEmpty());
        b.Oeffne(pfad("b.qor"));
        dateidialoge.Antworten << pfad("a.qor");
        const char *aktion = weg == QStringLiteral("Öffnen") ? "A_DatOeffnen" : "menZuletztGeoeffnet1";
        b.findChild<QAction *>(QString::fromLatin1(aktion))->trigger();
    }

    QCOMPARE(meldungen.Meldungen.size(), 1);
    pruefeGeoeffnetFrage(meldungen.Meldungen.first(), pfad("a.qor"));
    QTEST(b.windowTitle(), "titel");
}

void TestSperre::zweiterSpeichert_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("antwort"); // to the question whether to overwrite the other's changes
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<QStringList>("datei"); // booking lines afterwards
    QTest::addColumn<QString>("buch");      // the second window's book afterwards

    const QStringList vonA{"S;10,00;;05.03.;Einlage", "S;20,00;;06.03.;von A"};
    const QStringList vonB{"S;10,00;;05.03.;Einlage", "S;30,00;;07.03.;von B"};
    const QStringList frage{"Speichern"};
    const QStringList beide{"Speichern", "Speichern"}; // first whether to save at all
    QTest::newRow("Strg+S, Nein") << "Strg+S" << int(QMessageBox::No) << frage << vonA << "a.qor geändert";
    QTest::newRow("Strg+S, Ja") << "Strg+S" << int(QMessageBox::Yes) << frage << vonB << "a.qor";
    // The save inside the question before a command: Nein keeps the book and stops the command.
    for (const char *b : {"Öffnen", "Zuletzt geöffnet", "Neu", "Neues Jahr", "Beenden"}) {
        QTest::addRow("%s, Nein", b) << QString::fromUtf8(b) << int(QMessageBox::No) << beide << vonA
                                     << "a.qor geändert";
        QTest::addRow("%s, Ja", b) << QString::fromUtf8(b) << int(QMessageBox::Yes) << beide << vonB << "";
    }
}

void TestSperre::zweiterSpeichert()
{
    QFETCH(QString, befehl);
    QFETCH(int, antwort);
    Testfenster a;
    a->Oeffne(pfad("a.qor"));
    Testfenster b;
    b->Oeffne(pfad("b.qor"));
    b.meldungen.Antworten << Trotzdem;
    ::befehl(b, QStringLiteral("Öffnen"), pfad("a.qor"));
    QCOMPARE(b.buch().Name, QStringLiteral("Kasse A"));
    b.meldungen.Meldungen.clear();

    // A books and saves; then B books.
    a->activateWindow();
    QApplication::setActiveWindow(a.fenster.get());
    a.buche(QStringLiteral("06.03"), QStringLiteral("20"), QString(), QString(), QStringLiteral("von A"));
    ::befehl(a, QStringLiteral("Strg+S"));
    QVERIFY(!a.buch().Geaendert);
    b->activateWindow();
    QApplication::setActiveWindow(b.fenster.get());
    b.buche(QStringLiteral("07.03"), QStringLiteral("30"), QString(), QString(), QStringLiteral("von B"));
    QVERIFY(b.buch().Geaendert);

    if (befehl != QLatin1String("Strg+S"))
        b.meldungen.Antworten << QMessageBox::Yes;
    b.meldungen.Antworten << QMessageBox::StandardButton(antwort);
    ::befehl(b, befehl, befehl == QLatin1String("Öffnen") ? pfad("b.qor") : QString());

    QTEST(b.meldungen.Titel(), "titel");
    const TMeldung &frage = b.meldungen.Meldungen.last();
    QCOMPARE(frage.Knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(frage.Vorgabe, QMessageBox::No);
    QVERIFY(frage.Text.startsWith(QStringLiteral("Die Datei ") + pfad("a.qor") + QStringLiteral(" wurde geändert")));
    QTEST(Buchungszeilen(pfad("a.qor")), "datei");
    // Nein: the window still holds its changed book. Ja: the command went on.
    QFETCH(QString, buch);
    if (!buch.isEmpty()) {
        QCOMPARE(b.buch().Dateiname + (b.buch().Geaendert ? QStringLiteral(" geändert") : QString()), buch);
        QVERIFY(b->isVisible());
    }
}

void TestSperre::schreibgeschuetztSpeichern_data()
{
    QTest::addColumn<QString>("ziel");     // chosen in the save dialog; empty cancels it
    QTest::addColumn<bool>("aOffen");      // the first window still has the book open
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<QString>("fenster");  // caption afterwards
    QTest::addColumn<int>("aZeilen");      // booking lines of a.qor afterwards
    QTest::addColumn<bool>("zielGesperrt"); // the target locked by the second window afterwards

    const QString ro = Titel("a.qor (schreibgeschützt)");
    QTest::newRow("under a new name") << "c.qor" << true << QStringList{} << Titel("c.qor") << 1 << true;
    QTest::newRow("under a name typed without extension")
        << "c" << true << QStringList{} << Titel("c.qor") << 1 << true;
    QTest::newRow("under its own name while it is open elsewhere")
        << "a.qor" << true << QStringList{"Speichern"} << ro << 1 << false;
    QTest::newRow("onto another book open elsewhere")
        << "d.qor" << true << QStringList{"Speichern"} << ro << 1 << false;
    QTest::newRow("under its own name after the other closed it")
        << "a.qor" << false << QStringList{"Speichern"} << Titel("a.qor") << 2 << true;
    QTest::newRow("dialog cancelled") << "" << true << QStringList{} << ro << 1 << false;
}

void TestSperre::schreibgeschuetztSpeichern()
{
    QFETCH(QString, ziel);
    QFETCH(bool, aOffen);
    auto a = std::make_unique<Testfenster>();
    (*a)->Oeffne(pfad("a.qor"));
    // d.qor is open in some other window.
    SchreibeDatei(pfad("d.qor"), Buchdatei("Kasse D", "2024", {}));
    TSperrdatei d(pfad("d.qor"));
    QCOMPARE(d.Sperre(), TSperrung::Gesperrt);

    Testfenster b;
    b.meldungen.Antworten << Schreibgeschuetzt;
    b->Oeffne(pfad("a.qor"));
    b.buche(QStringLiteral("07.03"), QStringLiteral("30"), QString());
    b.meldungen.Meldungen.clear();
    if (!aOffen) {
        a.reset();
        // Overwrite the file? Yes: it is the book's own.
        b.meldungen.Antworten << QMessageBox::Yes;
    }
    const QByteArray dVorher = LiesDatei(pfad("d.qor"));

    // Speichern asks for a name, proposing the book's own.
    ::befehl(b, QStringLiteral("Strg+S"), ziel.isEmpty() ? QString() : pfad(ziel));

    QCOMPARE(b.dateidialoge.Aufrufe.size(), 1);
    QCOMPARE(b.dateidialoge.Aufrufe.first().Dateiname, QStringLiteral("a.qor"));
    QTEST(b.meldungen.Titel(), "titel");
    if (!b.meldungen.Meldungen.isEmpty() && aOffen)
        QCOMPARE(b.meldungen.Meldungen.first().Text,
                 GeoeffnetSpeichernMeldung(pfad(ziel), Sperrinhaber(pfad(ziel))).Text);
    QTEST(b->windowTitle(), "fenster");
    QTEST(int(Buchungszeilen(pfad("a.qor")).size()), "aZeilen");
    QCOMPARE(LiesDatei(pfad("d.qor")), dVorher);
    QFETCH(bool, zielGesperrt);
    const QString zielpfad = pfad(ziel.endsWith(QLatin1String(".qor")) ? ziel : ziel + QStringLiteral(".qor"));
    QCOMPARE(b.buch().Geaendert, !zielGesperrt);
    if (zielGesperrt) {
        QCOMPARE(Buchungszeilen(zielpfad).size(), 2);
        // The second window holds the lock of its book now; the first one's lock has gone.
        a.reset();
        QVERIFY(gesperrt(zielpfad));
        if (zielpfad != pfad("a.qor"))
            QVERIFY(!gesperrt(pfad("a.qor")));
        // An ordinary book again: saved without a dialog.
        b.buche(QStringLiteral("08.03"), QStringLiteral("1"), QString());
        ::befehl(b, QStringLiteral("Strg+S"));
        QCOMPARE(b.dateidialoge.Aufrufe.size(), 1);
        QCOMPARE(Buchungszeilen(zielpfad).size(), 3);
    }
}

void TestSperre::sperreFolgtDemBuch_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QStringList>("gesperrt"); // books locked afterwards
    QTest::addColumn<QStringList>("titel");

    QTest::newRow("Öffnen of another book") << "Öffnen" << "b.qor" << QStringList{"b.qor"} << QStringList{};
    QTest::newRow("Öffnen of the same book") << "Öffnen" << "a.qor" << QStringList{"a.qor"} << QStringList{};
    QTest::newRow("Öffnen of the same book through a hard link")
        << "Öffnen" << "link.qor" << QStringList{"a.qor"} << QStringList{};
    QTest::newRow("Öffnen of a book that cannot be read")
        << "Öffnen" << "kaputt.qor" << QStringList{"a.qor"} << QStringList{"Öffnen"};
    QTest::newRow("Speichern unter") << "Speichern unter" << "c.qor" << QStringList{"c.qor"} << QStringList{};
    QTest::newRow("Speichern unter its own name")
        << "Speichern unter" << "a.qor" << QStringList{"a.qor"} << QStringList{"Speichern"};
    QTest::newRow("Neu") << "Neu" << "" << QStringList{} << QStringList{};
    QTest::newRow("Neues Jahr") << "Neues Jahr" << "" << QStringList{} << QStringList{};
    QTest::newRow("Beenden") << "Beenden" << "" << QStringList{} << QStringList{};
    QTest::newRow("window destroyed without closing") << "zerstört" << "" << QStringList{} << QStringList{};
}

void TestSperre::sperreFolgtDemBuch()
{
    QFETCH(QString, befehl);
    QFETCH(QString, ziel);
    QFETCH(QStringList, gesperrt);
    QByteArray kaputt = Buchdatei("Kaputt", "2024", {});
    kaputt.replace("Kassenabrechnung\r\n1\r\n", "Kassenabrechnung\r\nx\r\n");
    SchreibeDatei(pfad("kaputt.qor"), kaputt);
    if (ziel == QLatin1String("link.qor"))
        QCOMPARE(::link(QFile::encodeName(pfad("a.qor")).constData(), QFile::encodeName(pfad("link.qor")).constData()),
                 0);
    auto w = std::make_unique<Testfenster>();
    (*w)->Oeffne(pfad("a.qor"));
    QVERIFY(::gesperrt(pfad("a.qor")));

    if (befehl == QStringLiteral("zerstört"))
        w.reset();
    else
        ::befehl(*w, befehl, ziel.isEmpty() ? QString() : pfad(ziel));

    if (w)
        QTEST(w->meldungen.Titel(), "titel");
    QStringList danach;
    for (const char *name : {"a.qor", "b.qor", "c.qor", "kaputt.qor"})
        if (::gesperrt(pfad(QString::fromLatin1(name))))
            danach << QString::fromLatin1(name);
    QCOMPARE(danach, gesperrt);
}

void TestSperre::ordnerOhneSperre()
{
    // A folder where no lock file can be made: the book opens as ever, in both windows.
    const QString ordner = pfad("nurlesen");
    QVERIFY(QDir().mkpath(ordner));
    const QString buch = ordner + QStringLiteral("/a.qor");
    QVERIFY(QFile::copy(pfad("a.qor"), buch));
    UnbeschreibbarerOrdner nurLesen(ordner);
    if (nurLesen.Schreibbar())
        QSKIP("no way to make a folder unwritable here");
    Testfenster a;
    a->Oeffne(buch);
    Testfenster b;
    b->Oeffne(buch);
    for (Testfenster *w : {&a, &b}) {
        QVERIFY(w->meldungen.Meldungen.isEmpty());
        QCOMPARE(w->buch().Name, QStringLiteral("Kasse A"));
        QCOMPARE((*w)->windowTitle(), Titel("a.qor"));
    }
    QVERIFY(!gesperrt(buch));
}

void TestSperre::andererProzess_data()
{
    QTest::addColumn<bool>("laeuft"); // the other process still runs when the window opens the book
    QTest::newRow("running") << true;
    QTest::newRow("ended without releasing the lock") << false;
}

void TestSperre::andererProzess()
{
    QFETCH(bool, laeuft);
    // A copy of this program takes the lock and holds it until its input closes.
    QProcess anderer;
    anderer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--halte-sperre"), pfad("a.qor")});
    QVERIFY(anderer.waitForStarted());
    QVERIFY(anderer.waitForReadyRead(10000));
    QCOMPARE(anderer.readLine().trimmed(), QByteArray("gesperrt"));
    QCOMPARE(Sperrinhaber(pfad("a.qor"))->Prozess, anderer.processId());
    const QString frage = GeoeffnetText(pfad("a.qor"));
    if (!laeuft) {
        anderer.kill();
        QVERIFY(anderer.waitForFinished());
        QVERIFY(gesperrt(pfad("a.qor")));
    }

    Testfenster w;
    w.meldungen.Antworten << Abbrechen;
    w->Oeffne(pfad("a.qor"));

    if (laeuft) {
        QCOMPARE(w.meldungen.Meldungen.size(), 1);
        QCOMPARE(w.meldungen.Meldungen.first().Text, frage);
        QCOMPARE(w.buch().Dateiname, UnbenanntDateiname);
        anderer.closeWriteChannel();
        QVERIFY(anderer.waitForFinished());
        QCOMPARE(anderer.exitCode(), 0);
        QVERIFY(!gesperrt(pfad("a.qor")));
    } else {
        // The lock of a process that has ended is taken over without a word.
        QVERIFY(w.meldungen.Meldungen.isEmpty());
        QCOMPARE(w.buch().Name, QStringLiteral("Kasse A"));
        QCOMPARE(Sperrinhaber(pfad("a.qor"))->Prozess, QCoreApplication::applicationPid());
    }
}

void TestSperre::andererName_data()
{
    QTest::addColumn<QString>("inhaber"); // the name under which another process has the book open
    QTest::addColumn<bool>("laeuft");     // ... and still runs when the window opens ziel
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("gefragt");    // the window is told the book is open already

    // link.qor is a hard link to a.qor, verweis.qor a symbolic one; b.qor has a hard link of its
    // own in another folder.
    QTest::newRow("same name") << "a.qor" << true << "a.qor" << true;
    QTest::newRow("symbolic link") << "a.qor" << true << "verweis.qor" << true;
    QTest::newRow("hard link") << "a.qor" << true << "link.qor" << true;
    QTest::newRow("hard link, the other has the link open") << "link.qor" << true << "a.qor" << true;
    QTest::newRow("hard link, the other has ended") << "a.qor" << false << "link.qor" << false;
    QTest::newRow("another book") << "a.qor" << true << "b.qor" << false;
}

void TestSperre::andererName()
{
    QFETCH(QString, inhaber);
    QFETCH(bool, laeuft);
    QFETCH(QString, ziel);
    QFETCH(bool, gefragt);
    QCOMPARE(::link(QFile::encodeName(pfad("a.qor")).constData(), QFile::encodeName(pfad("link.qor")).constData()), 0);
    QVERIFY(QFile::link(pfad("a.qor"), pfad("verweis.qor")));
    QVERIFY(QDir().mkdir(pfad("kopie")));
    QCOMPARE(::link(QFile::encodeName(pfad("b.qor")).constData(), QFile::encodeName(pfad("kopie/b.qor")).constData()),
             0);
    QProcess anderer;
    anderer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--halte-sperre"), pfad(inhaber)});
    QVERIFY(anderer.waitForStarted());
    QVERIFY(anderer.waitForReadyRead(10000));
    QCOMPARE(anderer.readLine().trimmed(), QByteArray("gesperrt"));
    if (!laeuft) {
        anderer.kill();
        QVERIFY(anderer.waitForFinished());
    }

    Testfenster w;
    w.meldungen.Antworten << Abbrechen;
    w->Oeffne(pfad(ziel));

    if (gefragt) {
        QCOMPARE(w.meldungen.Meldungen.size(), 1);
        const QString text = w.meldungen.Meldungen.first().Text;
        QVERIFY2(text.startsWith(QStringLiteral("Die Datei ") + pfad(ziel) + QStringLiteral(" ist bereits geöffnet.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Prozess: ") + QString::number(anderer.processId())
                               + QStringLiteral(" (tst_sperre)")),
                 qPrintable(text));
        QCOMPARE(w.buch().Dateiname, UnbenanntDateiname);
    } else {
        QVERIFY(w.meldungen.Meldungen.isEmpty());
        QCOMPARE(Sperrinhaber(pfad(ziel))->Prozess, QCoreApplication::applicationPid());
    }
    if (laeuft) {
        anderer.closeWriteChannel();
        QVERIFY(anderer.waitForFinished());
    }
}

void TestSperre::eigeneKnoepfeImDialog()
{
    // The real message box shows the buttons' own labels, presets the one given, and answers with
    // the standard button behind the label pressed.
    QWidget eltern;
    DialogMeldungsdienst dienst(&eltern);
    QStringList knoepfe;
    QString vorgabe;
    QTimer::singleShot(0, &eltern, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *k : box->buttons())
            knoepfe << k->text();
        vorgabe = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton *k : box->buttons())
            if (k->text() == Trotzdem)
                k->click();
    });
    const QMessageBox::StandardButton antwort = dienst.zeige(GeoeffnetFrage(pfad("a.qor"), std::nullopt));
    knoepfe.sort();
    QCOMPARE(knoepfe, (QStringList{Abbrechen, Schreibgeschuetzt, Trotzdem}));
    QCOMPARE(vorgabe, Schreibgeschuetzt);
    QCOMPARE(antwort, QMessageBox::Ignore);
}

// Started with "--halte-sperre BOOK", the program is the other process that has the book open: it
// takes the lock, says so, and holds it until its input closes.
int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--halte-sperre") == 0) {
        QCoreApplication app(argc, argv);
        TSperrdatei sperre(QString::fromLocal8Bit(argv[2]));
        if (sperre.Sperre() != TSperrung::Gesperrt)
            return 1;
        std::puts("gesperrt");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSperre test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sperre.moc"
