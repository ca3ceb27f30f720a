// SPDX-License-Identifier: GPL-3.0-or-later
// The lock of an open book: taken, released, refused while another process holds it (naming
// process, host, program, user and time), also under another name of the same file, taken over
// from a process that has ended, and a folder where no lock file can be made.

#include "support/Testdateien.h"
#include "core/Sperrdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace Kern;

Q_DECLARE_METATYPE(TSperrung)

namespace {

// A lock file as QLockFile writes it: process id, program, host.
QByteArray Sperrinhalt(qint64 prozess, const QString &programm, const QString &rechner)
{
    return QByteArray::number(prozess) + '\n' + programm.toUtf8() + '\n' + rechner.toUtf8() + '\n';
}

QString Benutzername()
{
    const passwd *pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

} // namespace

class TestSperrdatei : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sperrdateiname();
    void sperre_data();
    void sperre();
    void andererName_data();
    void andererName();
    void freigeben();
    void unbeschreibbarerOrdner_data();
    void unbeschreibbarerOrdner();

private:
    QString pfad(const QString &name) const { return m_tmp->filePath(name); }
    // A process id that ran a moment ago and runs no more.
    static qint64 beendeterProzess();
    // Leaves the lock of the book at buch as vorher names it (see sperre_data); erwartet is the
    // holder it names. "selbst" takes it with a lock of this process, kept in selbst.
    void hinterlasse(const QString &vorher, const QString &buch, std::unique_ptr<TSperrdatei> &selbst,
                     TSperrinhaber &erwartet);

    std::unique_ptr<QTemporaryDir> m_tmp;
    QProcess m_laeufer; // a program that runs while the test does
};

void TestSperrdatei::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_laeufer.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(m_laeufer.waitForStarted());
}

void TestSperrdatei::cleanup()
{
    m_laeufer.kill();
    m_laeufer.waitForFinished();
}

qint64 TestSperrdatei::beendeterProzess()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted())
        return 0;
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

void TestSperrdatei::sperrdateiname()
{
    const QString echt = QFileInfo(m_tmp->path()).canonicalFilePath();
    QVERIFY(QDir().mkpath(pfad("ordner")));
    QVERIFY(QFile::link(pfad("ordner"), pfad("verweis")));
    const QString erwartet = echt + QStringLiteral("/ordner/.~lock.Kasse 2024.qor#");

    QCOMPARE(Sperrdateiname(pfad("ordner/Kasse 2024.qor")), erwartet);
    // Another way to the same folder gives the same lock.
    QCOMPARE(Sperrdateiname(pfad("verweis/Kasse 2024.qor")), erwartet);
    QCOMPARE(Sperrdateiname(pfad("ordner/../ordner/Kasse 2024.qor")), erwartet);
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(pfad("ordner"));
    QCOMPARE(Sperrdateiname(QStringLiteral("Kasse 2024.qor")), erwartet);
    QDir::setCurrent(vorher);
    // So does a symbolic link to the book itself.
    SchreibeDatei(pfad("ordner/Kasse 2024.qor"), "x");
    QVERIFY(QFile::link(pfad("ordner/Kasse 2024.qor"), pfad("verweis.qor")));
    QCOMPARE(Sperrdateiname(pfad("verweis.qor")), erwartet);
    // A folder that is not there keeps its path.
    QCOMPARE(Sperrdateiname(pfad("fehlt/Kasse.qor")), echt + QStringLiteral("/fehlt/.~lock.Kasse.qor#"));
}

void TestSperrdatei::sperre_data()
{
    QTest::addColumn<QString>("vorher"); // who held the lock before
    QTest::addColumn<TSperrung>("ergebnis");

    QTest::newRow("free") << "keiner" << TSperrung::Gesperrt;
    QTest::newRow("left by a process that has ended") << "beendet" << TSperrung::Gesperrt;
    QTest::newRow("its process id now runs another program") << "wiederverwendet" << TSperrung::Gesperrt;
    QTest::newRow("held by a running process") << "laufend" << TSperrung::Belegt;
    QTest::newRow("held on another computer") << "anderer Rechner" << TSperrung::Belegt;
    QTest::newRow("held by another lock of this process") << "selbst" << TSperrung::Belegt;
    // Locks that belong to nobody would never clear: they are removed and taken.
    QTest::newRow("empty lock file") << "leer" << TSperrung::Gesperrt;
    QTest::newRow("garbled lock file") << "unsinn" << TSperrung::Gesperrt;
    QTest::newRow("a folder in its place") << "ordner" << TSperrung::Gesperrt;
    QTest::newRow("a link that leads nowhere") << "verweis" << TSperrung::Gesperrt;
}

void TestSperrdatei::hinterlasse(const QString &vorher, const QString &buch, std::unique_ptr<TSperrdatei> &selbst,
                                TSperrinhaber &erwartet)
{
    const QString datei = Sperrdateiname(buch);
    const QString hier = QSysInfo::machineHostName();
    const QDateTime zeit(QDate(2024, 3, 5), QTime(9, 15));
    erwartet = {};
    erwartet.Benutzer = Benutzername();
    erwartet.Seit = zeit;
    if (vorher == QLatin1String("selbst")) {
        selbst = std::make_unique<TSperrdatei>(buch);
        QCOMPARE(selbst->Sperre(), TSperrung::Gesperrt);
        erwartet = {QCoreApplication::applicationPid(), hier, QStringLiteral("tst_sperrdatei"), Benutzername(),
                    QFileInfo(datei).lastModified()};
    } else if (vorher == QLatin1String("leer") || vorher == QLatin1String("unsinn")) {
        SchreibeDatei(datei, vorher == QLatin1String("leer") ? QByteArray() : QByteArray("\x01\x02 kein Inhaber"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    } else if (vorher == QLatin1String("ordner")) {
        QVERIFY(QDir().mkdir(datei));
    } else if (vorher == QLatin1String("verweis")) {
        QVERIFY(QFile::link(pfad("fehlt"), datei));
    } else if (vorher != QLatin1String("keiner")) {
        if (vorher == QLatin1String("beendet"))
            erwartet = {beendeterProzess(), hier, QStringLiteral("true"), erwartet.Benutzer, zeit};
        else if (vorher == QLatin1String("wiederverwendet"))
            erwartet = {m_laeufer.processId(), hier, QStringLiteral("qorvik"), erwartet.Benutzer, zeit};
        else if (vorher == QLatin1String("laufend"))
            erwartet = {m_laeufer.processId(), hier, QStringLiteral("sleep"), erwartet.Benutzer, zeit};
        else
            erwartet = {4711, QStringLiteral("kasse-pc"), QStringLiteral("qorvik"), erwartet.Benutzer, zeit};
        QVERIFY(erwartet.Prozess > 0);
        SchreibeDatei(datei, Sperrinhalt(erwartet.Prozess, erwartet.Programm, erwartet.Rechner));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
}

void TestSperrdatei::sperre()
{
    QFETCH(QString, vorher);
    QFETCH(TSperrung, ergebnis);
    const QString buch = pfad("Kasse.qor");
    const QString datei = Sperrdateiname(buch);
    const QString hier = QSysInfo::machineHostName();
    std::unique_ptr<TSperrdatei> andere;
    TSperrinhaber erwartet;
    hinterlasse(vorher, buch, andere, erwartet);
    if (QTest::currentTestFailed())
        return;
    const QByteArray inhaltVorher = LiesDatei(datei);

    TSperrdatei sperre(buch);
    QCOMPARE(sperre.Sperre(), ergebnis);
    QCOMPARE(sperre.Gesperrt(), ergebnis == TSperrung::Gesperrt);
    QCOMPARE(sperre.Datei(), datei);

    const std::optional<TSperrinhaber> inhaber = Sperrinhaber(buch);
    QVERIFY(inhaber);
    if (ergebnis == TSperrung::Gesperrt) {
        // The lock names this process now.
        QCOMPARE(inhaber->Prozess, QCoreApplication::applicationPid());
        QCOMPARE(inhaber->Rechner, hier);
        QCOMPARE(inhaber->Benutzer, Benutzername());
        QVERIFY(qAbs(inhaber->Seit.secsTo(QDateTime::currentDateTime())) < 60);
    } else {
        // Refused: the other's lock is left as it was, and it says who holds it.
        QCOMPARE(LiesDatei(datei), inhaltVorher);
        QCOMPARE(inhaber->Prozess, erwartet.Prozess);
        QCOMPARE(inhaber->Rechner, erwartet.Rechner);
        QCOMPARE(inhaber->Programm, erwartet.Programm);
        QCOMPARE(inhaber->Benutzer, erwartet.Benutzer);
        QCOMPARE(inhaber->Seit, erwartet.Seit);
    }
}

void TestSperrdatei::andererName_data()
{
    QTest::addColumn<QString>("vorher"); // who holds the lock of the other name, as in sperre_data
    QTest::addColumn<bool>("verknuepft"); // the other name is a hard link to the book, not a copy
    QTest::addColumn<TSperrung>("ergebnis");

    QTest::newRow("hard link, held by a running process") << "laufend" << true << TSperrung::Belegt;
    QTest::newRow("hard link, held on another computer") << "anderer Rechner" << true << TSperrung::Belegt;
    QTest::newRow("hard link, held by another lock of this process") << "selbst" << true << TSperrung::Belegt;
    QTest::newRow("hard link, left by a process that has ended") << "beendet" << true << TSperrung::Gesperrt;
    // A lock that names nobody is left for an open of its own name to clear.
    QTest::newRow("hard link, garbled lock file") << "unsinn" << true << TSperrung::Gesperrt;
    QTest::newRow("a copy, held by a running process") << "laufend" << false << TSperrung::Gesperrt;
}

void TestSperrdatei::andererName()
{
    QFETCH(QString, vorher);
    QFETCH(bool, verknuepft);
    QFETCH(TSperrung, ergebnis);
    // The book has a further name in another folder too, so that it counts as linked either way.
    const QString buch = pfad("Kasse.qor");
    const QString name = pfad("Kasse Verweis.qor");
    SchreibeDatei(buch, "Kasse");
    QVERIFY(QDir().mkdir(pfad("sicherung")));
    QCOMPARE(::link(QFile::encodeName(buch).constData(), QFile::encodeName(pfad("sicherung/Kasse.qor")).constData()),
             0);
    if (verknuepft)
        QCOMPARE(::link(QFile::encodeName(buch).constData(), QFile::encodeName(name).constData()), 0);
    else
        SchreibeDatei(name, "Kasse");
    std::unique_ptr<TSperrdatei> andere;
    TSperrinhaber erwartet;
    hinterlasse(vorher, name, andere, erwartet);
    if (QTest::currentTestFailed())
        return;
    const QByteArray inhaltVorher = LiesDatei(Sperrdateiname(name));

    TSperrdatei sperre(buch);
    QCOMPARE(sperre.Sperre(), ergebnis);
    QCOMPARE(sperre.Gesperrt(), ergebnis == TSperrung::Gesperrt);
    const std::optional<TSperrinhaber> inhaber = Sperrinhaber(buch);
    QVERIFY(inhaber);
    if (ergebnis == TSperrung::Gesperrt) {
        QCOMPARE(inhaber->Prozess, QCoreApplication::applicationPid());
        QVERIFY(QFileInfo::exists(Sperrdateiname(buch)));
    } else {
        // Refused: no lock file of its own is left behind, the other's stays as it was, and the
        // book's holder is the one that holds the other name.
        QVERIFY(!QFileInfo::exists(Sperrdateiname(buch)));
        QCOMPARE(LiesDatei(Sperrdateiname(name)), inhaltVorher);
        QCOMPARE(inhaber->Prozess, erwartet.Prozess);
        QCOMPARE(inhaber->Rechner, erwartet.Rechner);
        QCOMPARE(inhaber->Seit, erwartet.Seit);
    }
}

void TestSperrdatei::freigeben()
{
    const QString buch = pfad("Kasse.qor");
    QVERIFY(!Sperrinhaber(buch));
    {
        TSperrdatei erste(buch);
        QCOMPARE(erste.Sperre(), TSperrung::Gesperrt);
        // Asking again while holding it changes nothing.
        QCOMPARE(erste.Sperre(), TSperrung::Gesperrt);
        TSperrdatei zweite(buch);
        QCOMPARE(zweite.Sperre(), TSperrung::Belegt);
        QVERIFY(!zweite.Gesperrt());
        // Only the holder's release frees the book.
        zweite.Freigeben();
        QVERIFY(QFileInfo::exists(erste.Datei()));
        erste.Freigeben();
        QVERIFY(!erste.Gesperrt());
        QVERIFY(!QFileInfo::exists(erste.Datei()));
        QCOMPARE(zweite.Sperre(), TSperrung::Gesperrt);
        QVERIFY(QFileInfo::exists(zweite.Datei()));
    }
    // Released when the object goes.
    QVERIFY(!QFileInfo::exists(Sperrdateiname(buch)));
    QVERIFY(!Sperrinhaber(buch));
    // Locks of other books are others.
    TSperrdatei a(buch), b(pfad("Kasse2.qor"));
    QCOMPARE(a.Sperre(), TSperrung::Gesperrt);
    QCOMPARE(b.Sperre(), TSperrung::Gesperrt);
}

void TestSperrdatei::unbeschreibbarerOrdner_data()
{
    QTest::addColumn<bool>("belegt"); // a running process held the lock before the folder closed
    QTest::newRow("no lock before") << false;
    QTest::newRow("held by a running process") << true;
}

void TestSperrdatei::unbeschreibbarerOrdner()
{
    QFETCH(bool, belegt);
    const QString ordner = pfad("nurlesen");
    QVERIFY(QDir().mkpath(ordner));
    const QString buch = ordner + QStringLiteral("/Kasse.qor");
    if (belegt)
        SchreibeDatei(Sperrdateiname(buch),
                      Sperrinhalt(m_laeufer.processId(), QStringLiteral("sleep"), QSysInfo::machineHostName()));
    UnbeschreibbarerOrdner gesperrt(ordner);
    if (gesperrt.Schreibbar())
        QSKIP("no way to make a folder unwritable here");

    TSperrdatei sperre(buch);
    QCOMPARE(sperre.Sperre(), belegt ? TSperrung::Belegt : TSperrung::NichtMoeglich);
    QVERIFY(!sperre.Gesperrt());
    // Whoever holds it can still be read.
    QCOMPARE(bool(Sperrinhaber(buch)), belegt);
    if (belegt)
        QCOMPARE(Sperrinhaber(buch)->Prozess, m_laeufer.processId());
}

QTEST_GUILESS_MAIN(TestSperrdatei)
#include "tst_sperrdatei.moc"
