#include "core/Sperrdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace Kern {

QString Sperrdateiname(const QString &buchpfad)
{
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
    return fehler == QLockFile::LockFailedError ? TSperrung::Belegt : TSperrung::NichtMoeglich;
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
