// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the choice of an export and a book file: the export must hold one line per booking
// of the months chosen, one field per field chosen, no line break inside a line, and an amount
// that reads back as the booking's.
//
// Input: byte 1 the layout (modulo 3), bytes 2 and 3 the nine fields of "Benutzerdefiniert" (one
// bit each), bytes 4 and 5 the first and the last month (modulo 12); the rest is the book file.

#include "Fuzzordner.h"
#include "core/Ausgabezeile.h"
#include "core/Export.h"
#include "core/KassenbuchDatei.h"

#include <QBuffer>
#include <QLocale>

#include <algorithm>
#include <cstdint>

using namespace Kern;

namespace {

struct Umgebung
{
    QString buch = Fuzzdatei(QStringLiteral("buch.qor"));
    QString programmordner = Fuzzdatei(QStringLiteral("programm"));

    Umgebung()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QDir().mkpath(programmordner);
    }
};

constexpr size_t Wahlbytes = 5;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static const Umgebung u;
    if (groesse < Wahlbytes)
        return 0;
    TExportauswahl auswahl;
    auswahl.Format = daten[0] % 3;
    const unsigned maske = daten[1] | (unsigned(daten[2]) << 8);
    for (int f = 0; f < AnzahlExportfelder; ++f)
        auswahl.Felder[f] = (maske >> f) & 1;
    auswahl.Von = 1 + daten[3] % 12;
    auswahl.Bis = 1 + daten[4] % 12;
    if (auswahl.Von > auswahl.Bis)
        std::swap(auswahl.Von, auswahl.Bis);
    const TExportfelder felder = Formatfelder(auswahl.Format, auswahl.Felder);
    const int anzahlFelder = int(std::count(felder.begin(), felder.end(), true));
    if (anzahlFelder == 0)
        return 0; // refused before anything is written

    SchreibeEingabe(u.buch, daten + Wahlbytes, groesse - Wahlbytes);
    TKassenbuch buch;
    if (!OeffneKassenbuch(buch, u.buch, u.programmordner).Ok)
        return 0;

    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (!SchreibeExport(puffer, buch, auswahl))
        Befund(QStringLiteral("the export into memory failed"));
    const QByteArray datei = puffer.data();
    if (!datei.isEmpty() && !datei.endsWith("\r\n"))
        Befund(QStringLiteral("the last line has no CR LF"));
    QList<QByteArray> zeilen = datei.split('\n');
    zeilen.removeLast(); // after the last line end

    // The field of the amount, counted among the fields written.
    const int betragFeld = felder[ExBetrag] ? int(std::count(felder.begin(), felder.begin() + ExBetrag, true)) : -1;
    qsizetype n = 0;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        if (b.Monat < auswahl.Von || b.Monat > auswahl.Bis)
            continue;
        if (n >= zeilen.size())
            Befund(QStringLiteral("booking %1 has no line").arg(i + 1));
        QByteArray zeile = zeilen.at(n++);
        if (!zeile.endsWith('\r'))
            Befund(QStringLiteral("line %1 does not end in CR LF").arg(n));
        zeile.chop(1);
        if (zeile.contains('\r'))
            Befund(QStringLiteral("line %1 holds a CR").arg(n));
        const QList<QByteArray> teile = zeile.split(';');
        if (teile.size() != anzahlFelder)
            Befund(QStringLiteral("line %1 has %2 fields instead of %3: %4")
                       .arg(n)
                       .arg(teile.size())
                       .arg(anzahlFelder)
                       .arg(Sichtbar(QString::fromLatin1(zeile))));
        if (betragFeld >= 0 && StrToBetrag(QString::fromLatin1(teile.at(betragFeld))) != b.Wert)
            Befund(QStringLiteral("line %1: the amount %2 does not read back as %3")
                       .arg(n)
                       .arg(QString::fromLatin1(teile.at(betragFeld)))
                       .arg(b.Wert.Einheiten()));
    }
    if (n != zeilen.size())
        Befund(QStringLiteral("%1 lines for %2 bookings").arg(zeilen.size()).arg(n));
    return 0;
}
