// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Dateiinhalt.h"

#include "core/Grossseiten.h"

#include <QFile>
#include <QHashFunctions>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kern {

namespace {

// Pages are given back in steps of this size.
constexpr qsizetype Freigabeschritt = 4 * 1024 * 1024;

// The system's page size, asked once and kept in a function-local static for every later call.
qsizetype Seitengroesse()
{
    static const qsizetype groesse = qsizetype(sysconf(_SC_PAGESIZE));
    return groesse;
}

QString Grund(const QString &anzeigename, const QString &grund)
{
    return Lesefehler(anzeigename) + QStringLiteral("\r\n\r\n") + grund;
}

} // namespace

// The explicit seed 0 replaces Qt's per-process seed, so equal bytes give equal sums for states
// taken at different times.
size_t Pruefsumme(QByteArrayView daten)
{
    return qHash(daten, size_t(0));
}

// Unmaps m_laenge, the size of the pages taken, not m_groesse: a file that shrank while being read
// still gives back its whole mapping.
TDateiinhalt::~TDateiinhalt()
{
    if (m_daten)
        munmap(const_cast<char *>(m_daten), size_t(m_laenge));
}

TDateiErgebnis TDateiinhalt::Lies(const QString &pfad, const QString &anzeigename)
{
    if (pfad.isEmpty())
        return Fehlschlag(KeinNameMeldung());
    // Opened without waiting, so that a pipe without a writer does not block before it is
    // recognised; the flag means nothing for an ordinary file.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fehlschlag(NameVerloren(pfad) ? VerlorenerNameMeldung(pfad) : Lesefehler(anzeigename));
    struct stat info = {};
    TDateiErgebnis ergebnis;
    if (fstat(fd, &info) != 0)
        ergebnis = Fehlschlag(Lesefehler(anzeigename));
    else if (!S_ISREG(info.st_mode))
        ergebnis = Fehlschlag(Grund(anzeigename, QStringLiteral("Sie ist keine gewöhnliche Datei.")));
    else if (info.st_size > GroessteDatei)
        ergebnis = Fehlschlag(Grund(anzeigename, QStringLiteral("Sie ist größer als 1 GiB.")));
    // An empty file maps nothing, because mmap refuses a length of 0; m_daten stays null and
    // Daten() is empty.
    if (ergebnis.Ok && info.st_size > 0) {
        // Read into anonymous pages rather than mapping the file: a file cut short by another
        // program while it is read gives fewer bytes, not a fault.
        void *seiten = mmap(nullptr, size_t(info.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (seiten == MAP_FAILED) {
            ergebnis = Fehlschlag(Lesefehler(anzeigename));
        } else {
            GrosseSeitenErbitten(seiten, size_t(info.st_size));
            char *ziel = static_cast<char *>(seiten);
            qsizetype gelesen = 0;
            // Reads until the size fstat gave. EINTR is retried, 0 means the file has shrunk
            // meanwhile, and an error stops with a failure while keeping the bytes read so far.
            while (gelesen < info.st_size) {
                const ssize_t n = ::read(fd, ziel + gelesen, size_t(info.st_size - gelesen));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    if (n < 0)
                        ergebnis = Fehlschlag(Lesefehler(anzeigename));
                    break;
                }
                gelesen += n;
            }
            // A file cut short meanwhile gives what it holds now.
            m_daten = ziel;
            m_laenge = qsizetype(info.st_size);
            m_groesse = gelesen;
        }
    }
    ::close(fd);
    // Nanoseconds since the epoch, e.g. 2 s and 5 ns give 2000000005; all zero when fstat failed.
    m_zeit = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    // Nothing has been given back yet, so Daten() covers every byte read.
    m_pruefsumme = Pruefsumme(Daten());
    return ergebnis;
}

TDateistand TDateiinhalt::Stand() const
{
    return {true, m_groesse, m_zeit, m_pruefsumme};
}

// Releases only in steps of at least 4 MiB and only up to a page boundary. With 4096-byte pages
// and nothing freed, bis 5,000,000 releases up to 4,997,120, which is 1220 pages. Released
// anonymous pages read as zeros, which is why Daten() turns empty afterwards.
void TDateiinhalt::Gelesen(qsizetype bis)
{
    bis = std::min(bis, m_groesse);
    if (!m_daten || bis - m_freigegeben < Freigabeschritt)
        return;
    const qsizetype ende = bis / Seitengroesse() * Seitengroesse();
    madvise(const_cast<char *>(m_daten) + m_freigegeben, size_t(ende - m_freigegeben), MADV_DONTNEED);
    m_freigegeben = ende;
}

// Reads the whole file to get its check sum; any failure gives the default state, with Vorhanden
// false.
TDateistand Dateistand(const QString &pfad)
{
    TDateiinhalt inhalt;
    if (!inhalt.Lies(pfad, pfad).Ok)
        return {};
    return inhalt.Stand();
}

bool NameVerloren(const QString &pfad)
{
    return pfad.contains(QChar::ReplacementCharacter);
}

QString VerlorenerNameMeldung(const QString &pfad)
{
    return QStringLiteral("Der Dateiname ") + pfad
           + QStringLiteral(" ist kein gültiger UTF-8-Text. Qorvik kann Dateien mit solchen Namen weder "
                            "öffnen noch schreiben; bitte benennen Sie die Datei um.");
}

QString KeinNameMeldung()
{
    return QStringLiteral("Es ist kein Dateiname angegeben.");
}

} // namespace Kern
