// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Protokolldruck.h"

#include "output/MmDruck.h"

using namespace Kern;

// Keeps the entries in the order of pruefung.Eintraege and compares booking numbers as text. For
// example, buchungsnr 17 becomes "17", so an entry whose booking text is "17" stays, while "170"
// or "" is skipped. A buchungsnr of 0 or below leaves nur empty and keeps every entry.
QVector<TProtokollzeile> Protokollzeilen(const TProtokollpruefung &pruefung, qint64 buchungsnr)
{
    const QString nur = buchungsnr > 0 ? QString::number(buchungsnr) : QString();
    QVector<TProtokollzeile> zeilen;
    for (const TGelesenerEintrag &e : pruefung.Eintraege) {
        const QString buchung = EintragBuchungsnummer(e);
        if (!nur.isEmpty() && buchung != nur)
            continue;
        // The six values go in the order the fields of TProtokollzeile are declared, so reordering
        // that struct reorders the columns.
        zeilen.append({QString::number(e.Nr), e.Zeit, e.Benutzer, e.Art, buchung, EintragBeschreibung(e)});
    }
    return zeilen;
}

QString Pruefzeile(const TProtokollpruefung &pruefung)
{
    // An intact protocol names its entry count: 12 entries give "Protokoll geprüft: 12 Einträge,
    // unversehrt". Otherwise Grund follows the same prefix.
    if (pruefung.unversehrt())
        return QStringLiteral("Protokoll geprüft: %1 Einträge, unversehrt").arg(pruefung.Eintraege.size());
    return QStringLiteral("Protokoll geprüft: ") + pruefung.Grund;
}

namespace {

// Each row takes 6 in height (1.5 above the text, 4.5 down to its rule), so 40 rows starting at 31
// end at 271, above the checksum line at 285.
constexpr int ZeilenJeSeite = 40;
constexpr double Links = 18;
constexpr double Rechts = 198;
// Left edges of the columns and the right edge of the table.
constexpr double Spaltenraender[] = {18, 30, 76, 98, 124, 138, 198};

// Right-aligned headings end 2 short of the next column edge, and left-aligned ones start 2 past
// theirs, matching the row texts drawn in DruckeProtokoll.
void Protokollkopf(Druckseite &seite, const TProtokolldruck &kopf, int seitenNr)
{
    DruckText(seite, Links, 10, AusLinks, 14, kopf.Titel);
    DruckLinie(seite, Links, 15.5, Rechts, 15.5, 0.2);
    DruckText(seite, Links, 18, AusLinks, 10, kopf.Pruefung);
    DruckText(seite, 197, 18, AusRechts, 10, QStringLiteral("Seite: ") + QString::number(seitenNr));
    DruckLinie(seite, Links, 25, Rechts, 25, 0.05);
    DruckText(seite, 28, 26, AusRechts, 10, QStringLiteral("Nr."));
    DruckText(seite, 32, 26, AusLinks, 10, QStringLiteral("Zeit"));
    DruckText(seite, 78, 26, AusLinks, 10, QStringLiteral("Benutzer"));
    DruckText(seite, 100, 26, AusLinks, 10, QStringLiteral("Art"));
    DruckText(seite, 136, 26, AusRechts, 10, QStringLiteral("Buchung"));
    DruckText(seite, 140, 26, AusLinks, 10, QStringLiteral("alt → neu"));
    DruckLinie(seite, Links, 30.5, Rechts, 30.5, 0.2);
    // The same anchor on paper as the cash book's pages carry.
    if (!kopf.Pruefsumme.isEmpty())
        DruckText(seite, Links, 285, AusLinks, 8, QStringLiteral("Protokoll-Prüfsumme: ") + kopf.Pruefsumme);
}

void SchliesseTabelle(Druckseite &seite, double y)
{
    // Vertical rules at all seven edges run from the header's rule at 25 down to the last row's
    // rule at y.
    for (const double x : Spaltenraender)
        DruckLinie(seite, x, 25, x, y, 0.05);
}

} // namespace

bool DruckeProtokoll(Druckseite &seite, const TProtokolldruck &kopf, const QVector<TProtokollzeile> &zeilen)
{
    // If the job cannot begin, nothing is drawn and false is returned.
    if (!seite.Beginne())
        return false;
    int seitenNr = 1;
    Protokollkopf(seite, kopf, seitenNr);
    double y = 31.0;
    int zeilenAufSeite = 0;
    for (int j = 0; j < zeilen.size(); ++j) {
        // The break is checked before a row is drawn, so exactly 40 rows fill one page without an
        // empty second one, and a 41st row opens page 2.
        if (zeilenAufSeite == ZeilenJeSeite) {
            SchliesseTabelle(seite, y);
            seite.NeueSeite();
            Protokollkopf(seite, kopf, ++seitenNr);
            y = 31.0;
            zeilenAufSeite = 0;
        }
        const TProtokollzeile &z = zeilen.at(j);
        ++zeilenAufSeite;
        // From y 31 the first row's text sits at 32.5 and its rule at 37.
        y += 1.5;
        // The rows in 8 points: a time with offset and milliseconds needs the room.
        DruckText(seite, 28, y, AusRechts, 8, z.Nr);
        DruckText(seite, 32, y, AusLinks, 8, z.Zeit);
        DruckText(seite, 78, y, AusLinks, 8, z.Benutzer);
        DruckText(seite, 100, y, AusLinks, 8, z.Art);
        DruckText(seite, 136, y, AusRechts, 8, z.Buchung);
        DruckText(seite, 140, y, AusLinks, 8, z.Beschreibung);
        y += 4.5;
        DruckLinie(seite, Links, y, Rechts, y, 0.05);
    }
    // Without rows only the header prints and no column rules are drawn.
    if (!zeilen.isEmpty())
        SchliesseTabelle(seite, y);
    return seite.Beende();
}
