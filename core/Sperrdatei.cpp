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

std::optional<TSperrinhaber> Sperrinhaber(const QString &buchpfad)
{
    const QString datei = Sperrdateiname(buchpfad);
    TSperrinhaber inhaber;
    QLockFile sperre(datei);
    if (!sperre.getLockInfo(&inhaber.Prozess, &inhaber.Rechner, &inhaber.Programm))
        return std::nullopt;
    // QLockFile writes the file once, when it takes the lock.
    const QFileInfo info(datei);
    inhaber.Benutzer = info.owner();
    inhaber.Seit = info.lastModified();
    return inhaber;
}

TSperrdatei::TSperrdatei(const QString &buchpfad) : m_datei(Sperrdateiname(buchpfad)) {}

TSperrdatei::~TSperrdatei() = default;

TSperrung TSperrdatei::Sperre()
{
    if (Gesperrt())
        return TSperrung::Gesperrt;
    m_sperre = std::make_unique<QLockFile>(m_datei);
    // Never stale by age: only a dead owner on this computer frees a lock.
    m_sperre->setStaleLockTime(0);
    if (m_sperre->tryLock(0))
        return TSperrung::Gesperrt;
    const QLockFile::LockError fehler = m_sperre->error();
    m_sperre.reset();
    if (fehler != QLockFile::LockFailedError)
        return TSperrung::NichtMoeglich;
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
        return TSperrung::Gesperrt;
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
