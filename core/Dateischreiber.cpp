// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Dateischreiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Kern {

namespace {

// A step that failed, with the system's error number.
struct TFehler
{
    int Nummer = 0;
};

QString Grund(int nummer)
{
    return QString::fromLocal8Bit(std::strerror(nummer));
}

TDateiErgebnis Schreibfehler(const QString &pfad, const QString &grund)
{
    return Fehlschlag(Kern::Schreibfehler(pfad) + QStringLiteral("\r\n\r\n") + grund);
}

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
        const ssize_t n = ::write(fd, daten.constData() + geschrieben, size_t(daten.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        geschrieben += n;
    }
    return true;
}

// Makes the names in a folder last: without it a power cut can lose a rename just done.
bool SichereOrdner(const QByteArray &ordner)
{
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// A new file of a name nobody uses, hidden beside ziel; -1 (errno set) when none can be made.
int NeueDatei(const QByteArray &ordner, const QByteArray &ziel, QByteArray &name)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ordner + "/." + ziel + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36)
               + ".neu";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives the new file what the old one had beyond its bytes: the mode, and for a book (ganz) its
// owner, group and extended attributes. The owner only where permitted (the file then belongs to
// the writer, as any new file would); attributes the writer may not set are left out.
bool UebernimmEigenschaften(int fd, const QByteArray &altName, const struct stat &alt, bool ganz)
{
    if (!ganz)
        return fchmod(fd, alt.st_mode & 0777) == 0;
    // Owner first: a change of owner clears the set-user-ID bits the mode then sets again.
    if (fchown(fd, alt.st_uid, alt.st_gid) != 0 && fchown(fd, uid_t(-1), alt.st_gid) != 0) {
        // Where the owner cannot be kept, the group may still be; else neither.
    }
    if (fchmod(fd, alt.st_mode & 07777) != 0)
        return false;
    // The access control list is one of the extended attributes; set after the mode, whose group
    // bits it then adjusts to its mask, exactly as the old file had them.
    const ssize_t laenge = listxattr(altName.constData(), nullptr, 0);
    if (laenge <= 0)
        return true;
    QByteArray namen(laenge, '\0');
    const ssize_t gelesen = listxattr(altName.constData(), namen.data(), size_t(namen.size()));
    for (const QByteArray &attribut : namen.left(qMax<ssize_t>(gelesen, 0)).split('\0')) {
        if (attribut.isEmpty())
            continue;
        const ssize_t groesse = getxattr(altName.constData(), attribut.constData(), nullptr, 0);
        if (groesse < 0)
            continue;
        QByteArray wert(groesse, '\0');
        const ssize_t n = getxattr(altName.constData(), attribut.constData(), wert.data(), size_t(wert.size()));
        if (n >= 0)
            fsetxattr(fd, attribut.constData(), wert.constData(), size_t(n), 0);
    }
    return true;
}

// Writes daten into a new file beside ziel and puts it in ziel's place (replacing whatever
// stands there, a link included). alt: the file replaced, whose properties the new one takes.
TFehler SchreibeErsetzend(const QByteArray &ziel, const QByteArray &daten, const struct stat *alt, bool ganz = true)
{
    const QFileInfo info(QFile::decodeName(ziel));
    const QByteArray ordner = QFile::encodeName(info.absolutePath());
    QByteArray neu;
    const int fd = NeueDatei(ordner, QFile::encodeName(info.fileName()), neu);
    if (fd < 0)
        return {errno};
    bool ok = SchreibeAlles(fd, daten) && (!alt || UebernimmEigenschaften(fd, ziel, *alt, ganz)) && fsync(fd) == 0;
    int nummer = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        nummer = errno;
    }
    if (ok && ::rename(neu.constData(), ziel.constData()) != 0) {
        ok = false;
        nummer = errno;
    }
    if (!ok) {
        ::unlink(neu.constData());
        return {nummer};
    }
    return {SichereOrdner(ordner) ? 0 : errno};
}

// Overwrites the file itself: its inode, and so all its names, keep their place.
TFehler UeberschreibeAnOrt(const QByteArray &ziel, const QByteArray &daten)
{
    const int fd = ::open(ziel.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return {errno};
    // With the room claimed first, a full disk stops the save before a byte is changed.
    const int platz = daten.isEmpty() ? 0 : posix_fallocate(fd, 0, off_t(daten.size()));
    if (platz != 0 && platz != EOPNOTSUPP && platz != EINVAL) {
        ::close(fd);
        return {platz};
    }
    bool ok = SchreibeAlles(fd, daten) && ftruncate(fd, off_t(daten.size())) == 0 && fsync(fd) == 0;
    int nummer = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        nummer = errno;
    }
    return {ok ? 0 : nummer};
}

// Where the new content of a file written in place is kept until it stands in the file: one file
// per book (device and inode, which all its names share) in the user's data folder, so that it
// is found under any name of the book, also when the book's own folder is closed to writing.
QByteArray Zwischenstand(const struct stat &datei)
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Velt/Qorvik/Zwischenstand");
    return QFile::encodeName(ordner) + '/' + QByteArray::number(quint64(datei.st_dev)) + '-'
           + QByteArray::number(quint64(datei.st_ino));
}

// Writes the book in place: the new content is kept whole in its store first, then written over
// the file, then the store goes. Killed in between, the store holds what SchliesseSpeichernAb
// finishes.
TFehler SchreibeAnOrt(const QByteArray &ziel, const QByteArray &daten, const struct stat &alt)
{
    const QByteArray speicher = Zwischenstand(alt);
    if (!QDir().mkpath(QFile::decodeName(speicher.left(speicher.lastIndexOf('/')))))
        return {errno ? errno : EACCES};
    if (const TFehler fehler = SchreibeErsetzend(speicher, daten, nullptr); fehler.Nummer != 0)
        return fehler;
    // Also after a failure, which the user is told of: a store left behind would later replace
    // the file he was told was not saved.
    const TFehler fehler = UeberschreibeAnOrt(ziel, daten);
    ::unlink(speicher.constData());
    return fehler;
}

bool IstLink(const QByteArray &name)
{
    struct stat info = {};
    return lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

enum class TArt { Buch, Ausgabe };

TDateiErgebnis Schreibe(const QString &pfad, const QByteArray &daten, TArt art, TDateistand *stand)
{
    if (pfad.isEmpty())
        return Fehlschlag(KeinNameMeldung());
    if (NameVerloren(pfad))
        return Fehlschlag(VerlorenerNameMeldung(pfad));
    QByteArray ziel = QFile::encodeName(pfad);
    // The book is written where the link the user opened leads; an output never follows one.
    if (art == TArt::Buch && IstLink(ziel)) {
        const QFileInfo link(pfad);
        const QString wirklich = link.canonicalFilePath();
        ziel = QFile::encodeName(wirklich.isEmpty() ? link.symLinkTarget() : wirklich);
    }
    struct stat alt = {};
    const bool vorhanden =
        (art == TArt::Buch ? stat(ziel.constData(), &alt) : lstat(ziel.constData(), &alt)) == 0;
    // An output replaces a link planted at its name as if nothing stood there.
    const bool ersetzbar = !vorhanden || (S_ISLNK(alt.st_mode) && art == TArt::Ausgabe);
    if (vorhanden && !ersetzbar && !S_ISREG(alt.st_mode))
        return Schreibfehler(pfad, QStringLiteral("Sie ist keine gewöhnliche Datei."));
    if (vorhanden && !ersetzbar && !ModusErlaubtSchreiben(ziel, alt))
        return Schreibfehler(pfad, Grund(EACCES));

    TDateiErgebnis ergebnis;
    bool anOrt = false;
    if (art == TArt::Buch && vorhanden) {
        // The backup of the last save goes first, so that it does not count as a further link.
        const QString sicherung = Sicherungsdatei(pfad);
        const QByteArray sicherungName = QFile::encodeName(sicherung);
        if (unlink(sicherungName.constData()) == 0)
            stat(ziel.constData(), &alt);
        anOrt = alt.st_nlink > 1;
        // Replacing the file leaves the old one under the backup's name as a second link; written
        // in place, the old content needs a copy.
        const bool gesichert =
            (!anOrt && linkat(AT_FDCWD, ziel.constData(), AT_FDCWD, sicherungName.constData(), AT_SYMLINK_FOLLOW) == 0)
            || QFile::copy(QFile::decodeName(ziel), sicherung);
        if (!gesichert)
            ergebnis.Meldung = QStringLiteral("Die Sicherungskopie ") + sicherung
                               + QStringLiteral(" kann nicht angelegt werden. Die Datei wurde trotzdem gespeichert.");
    }

    TFehler fehler;
    if (anOrt) {
        fehler = SchreibeAnOrt(ziel, daten, alt);
    } else {
        fehler = SchreibeErsetzend(ziel, daten, vorhanden && !ersetzbar ? &alt : nullptr, art == TArt::Buch);
        // A folder closed to writing takes no new file; the book itself may still be written.
        if (art == TArt::Buch && vorhanden && (fehler.Nummer == EACCES || fehler.Nummer == EPERM))
            fehler = SchreibeAnOrt(ziel, daten, alt);
    }
    if (fehler.Nummer != 0)
        return Schreibfehler(pfad, Grund(fehler.Nummer));
    if (stand) {
        struct stat neu = {};
        stat(ziel.constData(), &neu);
        *stand = {true, daten.size(), qint64(neu.st_mtim.tv_sec) * 1000000000 + neu.st_mtim.tv_nsec,
                  Pruefsumme(daten)};
    }
    return ergebnis;
}

} // namespace

QString Sicherungsdatei(const QString &pfad)
{
    return pfad + QStringLiteral(".bak");
}

TDateiErgebnis SchreibeDatei(const QString &pfad, const QByteArray &daten, TDateistand *stand)
{
    return Schreibe(pfad, daten, TArt::Buch, stand);
}

TDateiErgebnis SchreibeAusgabe(const QString &pfad, const QByteArray &daten)
{
    return Schreibe(pfad, daten, TArt::Ausgabe, nullptr);
}

TDateiErgebnis SchliesseSpeichernAb(const QString &pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat datei = {};
    if (stat(name.constData(), &datei) != 0 || !S_ISREG(datei.st_mode))
        return {};
    const QByteArray speicher = Zwischenstand(datei);
    QFile gespeichert(QFile::decodeName(speicher));
    if (!gespeichert.open(QIODevice::ReadOnly))
        return {};
    const QByteArray daten = gespeichert.readAll();
    gespeichert.close();
    if (const TFehler fehler = UeberschreibeAnOrt(name, daten); fehler.Nummer != 0)
        return Schreibfehler(pfad, Grund(fehler.Nummer));
    ::unlink(speicher.constData());
    return {true, QStringLiteral("Das letzte Speichern der Datei ") + pfad
                      + QStringLiteral(" wurde unterbrochen und ist jetzt abgeschlossen.")};
}

QString BuchUeberschreibenMeldung(const QString &ausgabe, const QString &buchpfad)
{
    struct stat a = {};
    struct stat b = {};
    if (stat(QFile::encodeName(ausgabe).constData(), &a) != 0 || stat(QFile::encodeName(buchpfad).constData(), &b) != 0
        || a.st_dev != b.st_dev || a.st_ino != b.st_ino)
        return {};
    return QStringLiteral("Die Datei ") + ausgabe
           + QStringLiteral(" ist das geöffnete Kassenbuch und wird nicht überschrieben. Bitte wählen Sie einen "
                            "anderen Ordner.");
}

} // namespace Kern
