#include "core/Dateischreiber.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kern {

namespace {

// The mode allows the user to write: the class that applies to him (with the access control list);
// for the administrator, who passes every class, at least one write bit.
bool ModusErlaubtSchreiben(const QByteArray &name, const struct stat &info)
{
    if (geteuid() == 0)
        return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return access(name.constData(), W_OK) == 0;
}

bool SchreibeAlles(int fd, const QByteArray &daten)
{
    qsizetype geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = pwrite(fd, daten.constData() + geschrieben, size_t(daten.size() - geschrieben), geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    return true;
}

// Overwrites the file itself: its inode, and so all its names, keep their place.
bool SchreibeAnOrt(const QByteArray &name, const QByteArray &daten)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // With the room claimed first, a full disk stops the save before a byte is changed.
    const int platz = daten.isEmpty() ? 0 : posix_fallocate(fd, 0, off_t(daten.size()));
    const bool ok = (platz == 0 || platz == EOPNOTSUPP || platz == EINVAL) && SchreibeAlles(fd, daten)
                    && ftruncate(fd, off_t(daten.size())) == 0 && fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Writes a new file and puts it in the place of the old one, with the old one's mode and owner.
bool SchreibeErsetzend(const QString &pfad, const QByteArray &daten, const struct stat *alt)
{
    // Unbuffered, so that a short write (disk full) shows in the count written and the temporary
    // file is dropped instead of committed: a buffered QSaveFile can commit a cut-off file.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || datei.write(daten) != daten.size())
        return false;
    if (alt) {
        // Owner first: a change of owner clears the set-user-ID bits the mode then sets again.
        // Where the owner cannot be kept, the group may still be.
        const int fd = datei.handle();
        if (fchown(fd, alt->st_uid, alt->st_gid) != 0 && fchown(fd, uid_t(-1), alt->st_gid) != 0) {
            // The file belongs to the writer then, as any new file would.
        }
        if (fchmod(fd, alt->st_mode & 07777) != 0)
            return false;
    }
    return datei.commit();
}

} // namespace

QString Sicherungsdatei(const QString &pfad)
{
    return pfad + QStringLiteral(".bak");
}

TDateiErgebnis SchreibeDatei(const QString &pfad, const QByteArray &daten, TDateistand *stand)
{
    if (pfad.isEmpty())
        return Fehlschlag(KeinNameMeldung());
    if (NameVerloren(pfad))
        return Fehlschlag(VerlorenerNameMeldung(pfad));
    const QByteArray name = QFile::encodeName(pfad);
    struct stat alt = {};
    const bool vorhanden = stat(name.constData(), &alt) == 0;
    if (vorhanden && (!S_ISREG(alt.st_mode) || !ModusErlaubtSchreiben(name, alt)))
        return Fehlschlag(Schreibfehler(pfad));

    TDateiErgebnis ergebnis;
    bool anOrt = false;
    if (vorhanden) {
        // The backup of the last save goes first, so that it does not count as a further link.
        const QString sicherung = Sicherungsdatei(pfad);
        const QByteArray sicherungName = QFile::encodeName(sicherung);
        if (unlink(sicherungName.constData()) == 0)
            stat(name.constData(), &alt);
        anOrt = alt.st_nlink > 1;
        // Replacing the file leaves the old one under the backup's name as a second link; written
        // in place, the old content needs a copy.
        const bool gesichert =
            (!anOrt && linkat(AT_FDCWD, name.constData(), AT_FDCWD, sicherungName.constData(), AT_SYMLINK_FOLLOW) == 0)
            || QFile::copy(pfad, sicherung);
        if (!gesichert)
            ergebnis.Meldung = QStringLiteral("Die Sicherungskopie ") + sicherung
                               + QStringLiteral(" kann nicht angelegt werden. Die Datei wurde trotzdem gespeichert.");
    }

    const bool ok = anOrt ? SchreibeAnOrt(name, daten) : SchreibeErsetzend(pfad, daten, vorhanden ? &alt : nullptr);
    if (!ok)
        return Fehlschlag(Schreibfehler(pfad));
    if (stand) {
        struct stat neu = {};
        stat(name.constData(), &neu);
        *stand = {true, daten.size(), qint64(neu.st_mtim.tv_sec) * 1000000000 + neu.st_mtim.tv_nsec,
                  Pruefsumme(daten)};
    }
    return ergebnis;
}

} // namespace Kern
