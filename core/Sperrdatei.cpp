// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Sperrdatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <sys/stat.h>

namespace Kern {

namespace {

// A lock file that belongs to nobody: a folder or anything else but a file in its place, a link
// that leads nowhere, or a file that names no holder (empty or garbled) and has been so for longer
// than taking a lock lasts. Such a lock would otherwise never clear.
bool Verwaist(const QString &datei)
{
    const QByteArray name = QFile::encodeName(datei);
    struct stat info = {};
    if (lstat(name.constData(), &info) != 0)
        return false;
    if (S_ISLNK(info.st_mode))
        return stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode);
    if (!S_ISREG(info.st_mode))
        return true;
    QFile inhalt(datei);
    if (!inhalt.open(QIODevice::ReadOnly))
        return false;
    qint64 prozess = 0;
    QString rechner;
    QString programm;
    return !QLockFile(datei).getLockInfo(&prozess, &rechner, &programm)
           && QFileInfo(datei).lastModified().secsTo(QDateTime::currentDateTime()) > 5;
}

bool Unlesbar(const QString &datei)
{
    QFile inhalt(datei);
    return QFileInfo(datei).isFile() && !inhalt.open(QIODevice::ReadOnly);
}

std::optional<struct stat> Dateikennung(const QString &pfad)
{
    struct stat info = {};
    if (stat(QFile::encodeName(pfad).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

bool GleicheKennung(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the lock file at datei is held by a process that still runs, here or on another
// computer. QLockFile alone tells a lock of an ended process here from a live one: trying it takes
// over (and removes again) only a lock of an ended one. A lock file that names nobody holds
// nothing.
bool Lebendig(const QString &datei)
{
    QLockFile probe(datei);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    qint64 prozess = 0;
    QString rechner;
    QString programm;
    return probe.error() == QLockFile::LockFailedError && probe.getLockInfo(&prozess, &rechner, &programm);
}

// A book with further hard links has a lock under each of its names. A window that opened another
// name of it in the same folder holds the book as well: the lock file of that one, when it is
// held; otherwise empty. Names in other folders cannot be found from here.
QString SperreAndererName(const QString &sperrdatei)
{
    const QFileInfo eigene(sperrdatei);
    const QString vorsilbe = QStringLiteral(".~lock.");
    const QString buchpfad = eigene.path() + u'/' + eigene.fileName().mid(vorsilbe.size()).chopped(1);
    const std::optional<struct stat> buch = Dateikennung(buchpfad);
    if (!buch || buch->st_nlink < 2)
        return {};
    const QDir ordner = eigene.dir();
    const QStringList muster{vorsilbe + QStringLiteral("*#")};
    for (const QString &sperre : ordner.entryList(muster, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
        if (sperre == eigene.fileName())
            continue;
        const std::optional<struct stat> anderes
            = Dateikennung(ordner.filePath(sperre.mid(vorsilbe.size()).chopped(1)));
        if (anderes && GleicheKennung(*buch, *anderes) && Lebendig(ordner.filePath(sperre)))
            return ordner.filePath(sperre);
    }
    return {};
}

std::optional<TSperrinhaber> Inhaber(const QString &sperrdatei)
{
    TSperrinhaber inhaber;
    QLockFile sperre(sperrdatei);
    if (!sperre.getLockInfo(&inhaber.Prozess, &inhaber.Rechner, &inhaber.Programm))
        return std::nullopt;
    // QLockFile writes the file once, when it takes the lock.
    const QFileInfo info(sperrdatei);
    inhaber.Benutzer = info.owner();
    inhaber.Seit = info.lastModified();
    return inhaber;
}

} // namespace

QString Sperrdateiname(const QString &buchpfad)
{
    // The book's real file: every name that leads to it through symbolic links has one lock.
    const QFileInfo echt(QFileInfo(buchpfad).canonicalFilePath());
    if (!echt.filePath().isEmpty())
        return echt.path() + QStringLiteral("/.~lock.") + echt.fileName() + u'#';
    const QFileInfo buch(buchpfad);
    const QString ordner = buch.dir().canonicalPath();
    return (ordner.isEmpty() ? buch.absolutePath() : ordner) + QStringLiteral("/.~lock.") + buch.fileName()
           + u'#';
}

bool GleichesBuch(const QString &a, const QString &b)
{
    if (Sperrdateiname(a) == Sperrdateiname(b))
        return true;
    const std::optional<struct stat> erstes = Dateikennung(a);
    const std::optional<struct stat> zweites = Dateikennung(b);
    return erstes && zweites && GleicheKennung(*erstes, *zweites);
}

std::optional<TSperrinhaber> Sperrinhaber(const QString &buchpfad)
{
    const QString datei = Sperrdateiname(buchpfad);
    if (std::optional<TSperrinhaber> inhaber = Inhaber(datei))
        return inhaber;
    const QString andere = SperreAndererName(datei);
    return andere.isEmpty() ? std::nullopt : Inhaber(andere);
}

TSperrdatei::TSperrdatei(const QString &buchpfad) : m_buch(buchpfad), m_datei(Sperrdateiname(buchpfad)) {}

TSperrdatei::~TSperrdatei() = default;

TSperrung TSperrdatei::Sperre()
{
    if (Gesperrt())
        return TSperrung::Gesperrt;
    m_sperre = std::make_unique<QLockFile>(m_datei);
    // Never stale by age: only a dead owner on this computer frees a lock.
    m_sperre->setStaleLockTime(0);
    if (m_sperre->tryLock(0))
        return auchAndereNamen(TSperrung::Gesperrt);
    const QLockFile::LockError fehler = m_sperre->error();
    m_sperre.reset();
    if (fehler != QLockFile::LockFailedError)
        return auchAndereNamen(TSperrung::NichtMoeglich);
    if (Verwaist(m_datei))
        return Entferne();
    return Unlesbar(m_datei) ? TSperrung::Unlesbar : TSperrung::Belegt;
}

TSperrung TSperrdatei::Entferne()
{
    if (!QFile::remove(m_datei))
        QDir().rmdir(m_datei);
    m_sperre = std::make_unique<QLockFile>(m_datei);
    m_sperre->setStaleLockTime(0);
    if (m_sperre->tryLock(0))
        return auchAndereNamen(TSperrung::Gesperrt);
    m_sperre.reset();
    return TSperrung::Belegt;
}

TSperrung TSperrdatei::auchAndereNamen(TSperrung sperrung)
{
    // Checked after taking the own lock: of two windows opening two names at once, at least the
    // later one finds the other's lock.
    if (SperreAndererName(m_datei).isEmpty())
        return sperrung;
    m_sperre.reset();
    return TSperrung::Belegt;
}

void TSperrdatei::Freigeben()
{
    m_sperre.reset();
}

bool TSperrdatei::Gesperrt() const
{
    return m_sperre && m_sperre->isLocked();
}

} // namespace Kern
