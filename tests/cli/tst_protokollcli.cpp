// SPDX-License-Identifier: GPL-3.0-or-later
// qorvik-cli protokoll and pruefe on a book with its change protocol: whole, damaged, missing.

#include "support/Protokollbuch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>

namespace {

// Runs the command-line program named by QORVIK_CLI as a child process against a Protokollbuch
// fixture, a book with its change protocol, and compares exit status, standard output and standard
// error with fixed German texts. Starte wraps each run into a Lauf. Beschaedige can first damage
// the fixture in one of the Zustand ways: one letter in the book, one letter in the protocol, or
// the protocol removed. pruefe is data-driven over those states, and the protokoll tests read the
// listing as a table and as JSON, also on a damaged protocol. The last test kills repeated
// in-place conversions at random moments and requires pruefe to pass after each one.
struct Lauf
{
    // Stays -1 when the child does not finish within 30 seconds or ends abnormally, so such a run
    // fails every comparison against status 0 or 1.
    int status = -1;
    QString aus;
    QString fehler;
};

// Output is read only after a normal exit, so a hung or crashed run yields empty texts. Both
// streams are decoded as UTF-8 so they compare with the umlauts in the expected messages.
Lauf Starte(const QStringList &argumente)
{
    QProcess prozess;
    prozess.start(QStringLiteral(QORVIK_CLI), argumente);
    Lauf lauf;
    if (!prozess.waitForFinished(30000) || prozess.exitStatus() != QProcess::NormalExit)
        return lauf;
    lauf.status = prozess.exitCode();
    lauf.aus = QString::fromUtf8(prozess.readAllStandardOutput());
    lauf.fehler = QString::fromUtf8(prozess.readAllStandardError());
    return lauf;
}

// Passed as int through the test data columns and cast back in Beschaedige.
enum Zustand { Unversehrt, BuchByte, ProtokollByte, OhneProtokoll };

// Damages the book or its protocol as zustand says.
void Beschaedige(const Protokollbuch &p, int zustand)
{
    // Each replacement swaps one letter for another at every occurrence, for example Porto to
    // Porta, so the file keeps its length while its content differs.
    const auto ersetze = [](const QString &pfad, const QByteArray &alt, const QByteArray &neu) {
        SchreibeDatei(pfad, LiesDatei(pfad).replace(alt, neu));
    };
    switch (Zustand(zustand)) {
    case BuchByte:
        ersetze(p.buch, "Porto", "Porta");
        break;
    case ProtokollByte:
        ersetze(p.protokoll, "Briefmarken", "Briefmarkem");
        break;
    case OhneProtokoll:
        QFile::remove(p.protokoll);
        break;
    case Unversehrt:
        break;
    }
}

} // namespace

class TestProtokollCli : public QObject
{
    Q_OBJECT

private slots:
    // Affects only this test process; the CLI runs as its own process.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void pruefe_data();
    void pruefe();
    void protokollTabelle();
    void protokollJson();
    void protokollBeschaedigt();
    void abbruchBeimSpeichern();
};

void TestProtokollCli::pruefe_data()
{
    QTest::addColumn<int>("zustand");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("aus");
    QTest::addColumn<QString>("fehler"); // %B the book, %P the protocol
    // A whole book and protocol give exit 0, the entry count 5 on standard output and nothing on
    // standard error; every damaged case exits 1 with empty output.
    QTest::newRow("unversehrt") << int(Unversehrt) << 0
                                << QStringLiteral("Kassenbuch und Änderungsprotokoll sind unversehrt (5 Einträge).\n")
                                << QString();
    QTest::newRow("ein Byte im Buch") << int(BuchByte) << 1 << QString()
                                      << QStringLiteral("Das Kassenbuch %B wurde außerhalb von Qorvik geändert, seit "
                                                        "es zuletzt gespeichert wurde.\n");
    // The altered word is in entry 3, the change, yet the finding names entry 4, the one that no
    // longer fits its predecessor.
    QTest::newRow("ein Byte im Protokoll")
        << int(ProtokollByte) << 1 << QString()
        << QStringLiteral("Das Änderungsprotokoll %P ist beschädigt: Eintrag 4 passt nicht zu seinem Vorgänger.\n");
    QTest::newRow("ohne Protokoll") << int(OhneProtokoll) << 1 << QString()
                                    << QStringLiteral("Zum Kassenbuch %B gibt es kein Änderungsprotokoll %P.\n");
}

void TestProtokollCli::pruefe()
{
    QFETCH(int, zustand);
    QFETCH(int, status);
    QFETCH(QString, aus);
    QFETCH(QString, fehler);
    Protokollbuch p;
    Beschaedige(p, zustand);
    const Lauf lauf = Starte({QStringLiteral("pruefe"), p.buch});
    // The placeholders are filled with this run's temporary paths; replace works on the local copy
    // QFETCH made.
    QCOMPARE(lauf.fehler, fehler.replace(QLatin1String("%B"), p.buch).replace(QLatin1String("%P"), p.protokoll));
    QCOMPARE(lauf.aus, aus);
    QCOMPARE(lauf.status, status);
}

void TestProtokollCli::protokollTabelle()
{
    Protokollbuch p;
    const Lauf lauf = Starte({QStringLiteral("protokoll"), p.buch});
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.fehler, QString());
    // Empty lines are dropped, so the six lines are the header and one per protocol entry, five in
    // all.
    const QStringList zeilen = lauf.aus.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 6);
    QVERIFY2(zeilen[0].startsWith(QStringLiteral("Nr  Zeit")), qPrintable(zeilen[0]));
    QVERIFY(zeilen[0].endsWith(QStringLiteral("Buchung  alt → neu")));
    // The change: its number, its kind, the booking's number and both sides.
    QVERIFY2(zeilen[3].startsWith(QStringLiteral(" 3  ")), qPrintable(zeilen[3]));
    // The kind is padded by two spaces on each side, so this also checks the column separation.
    QVERIFY(zeilen[3].contains(QStringLiteral("  Änderung  ")));
    QVERIFY(zeilen[3].endsWith(QStringLiteral("2  06.03. Ausgabe 20,00 Konto 4930 Porto → 06.03. Ausgabe 20,00 Konto "
                                              "4930 Briefmarken")));
}

void TestProtokollCli::protokollJson()
{
    Protokollbuch p;
    const Lauf lauf = Starte({QStringLiteral("protokoll"), QStringLiteral("--json"), p.buch});
    QCOMPARE(lauf.status, 0);
    QJsonParseError fehler;
    // An output that is not a JSON object still yields an empty object here, and then the field
    // checks fail.
    const QJsonObject json = QJsonDocument::fromJson(lauf.aus.toUtf8(), &fehler).object();
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    QCOMPARE(json.value(QLatin1String("Protokoll")).toString(), p.protokoll);
    // Unversehrt carries the outcome of the integrity check as a boolean.
    QCOMPARE(json.value(QLatin1String("Unversehrt")).toBool(), true);
    const QJsonArray eintraege = json.value(QLatin1String("Eintraege")).toArray();
    QCOMPARE(eintraege.size(), 5);
    // Index 2 is the third entry, the same change the table shows as row 3.
    QCOMPARE(eintraege[2].toObject().value(QLatin1String("art")).toString(), QStringLiteral("Änderung"));
    QCOMPARE(eintraege[2].toObject().value(QLatin1String("neu")).toObject().value(QLatin1String("text")).toString(),
             QStringLiteral("Briefmarken"));
}

// A damaged protocol is still listed, so that it can be looked at; the finding follows.
void TestProtokollCli::protokollBeschaedigt()
{
    Protokollbuch p;
    Beschaedige(p, ProtokollByte);
    const Lauf lauf = Starte({QStringLiteral("protokoll"), p.buch});
    // Exit status 1 despite a full listing: six lines, the header and five entries, still reach
    // standard output.
    QCOMPARE(lauf.status, 1);
    QCOMPARE(lauf.aus.count(u'\n'), 6);
    QCOMPARE(lauf.fehler, QStringLiteral("Das Änderungsprotokoll ") + p.protokoll
                              + QStringLiteral(" ist beschädigt: Eintrag 4 passt nicht zu seinem Vorgänger.\n"));
    // A book that does not exist yields status 1 and no listing; its error text is not compared.
    const Lauf ohne = Starte({QStringLiteral("protokoll"), p.ordner.filePath(QStringLiteral("Fehlt.qor"))});
    QCOMPARE(ohne.status, 1);
    QCOMPARE(ohne.aus, QString());
}

void TestProtokollCli::abbruchBeimSpeichern()
{
    // The book saved in place again and again (its protocol first, then the book), killed at any
    // moment: the chain stays whole and the book is what the protocol says, every time.
    const Protokollbuch p;
    QElapsedTimer uhr;
    uhr.start();
    // One undisturbed run checks that in-place conversion works and measures its duration, at
    // least 5 ms, which bounds the random kill delay.
    QCOMPARE(Starte({QStringLiteral("convert"), p.buch, p.buch}).status, 0);
    const qint64 dauer = qMax<qint64>(uhr.elapsed(), 5);
    int unterbrochen = 0;
    // At most 40 rounds, and no new round starts after 20 seconds in total.
    for (int i = 0; i < 40 && uhr.elapsed() < 20000; ++i) {
        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Killed on purpose: the sanitizer build's leak check at exit is not for these.
        umgebung.insert(QStringLiteral("ASAN_OPTIONS"),
                        umgebung.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        prozess.setProcessEnvironment(umgebung);
        prozess.start(QStringLiteral(QORVIK_CLI), {QStringLiteral("convert"), p.buch, p.buch});
        QVERIFY(prozess.waitForStarted());
        // bounded excludes its upper bound, so with dauer 5 the delay is one of 0 to 5 ms.
        QThread::msleep(quint64(QRandomGenerator::global()->bounded(dauer + 1)));
        // Adds 1 only when the child was still running at the kill; a run that already finished
        // interrupts nothing.
        unterbrochen += prozess.state() == QProcess::Running;
        ::kill(pid_t(prozess.processId()), SIGKILL);
        prozess.waitForFinished();
        const Lauf pruefung = Starte({QStringLiteral("pruefe"), p.buch});
        // Every round, interrupted or not, must leave a book that pruefe accepts; on failure the
        // round number and standard error are printed.
        QVERIFY2(pruefung.status == 0, qPrintable(QStringLiteral("round %1: %2").arg(i).arg(pruefung.fehler)));
    }
    // Without this, a test where every run finished before its kill would pass without
    // interrupting anything.
    QVERIFY(unterbrochen > 0);
}

QTEST_GUILESS_MAIN(TestProtokollCli)
#include "tst_protokollcli.moc"
