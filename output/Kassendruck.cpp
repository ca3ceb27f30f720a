// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Kassendruck.h"

#include "core/Aenderungsprotokoll.h"
#include "core/Ausgabezeile.h"
#include "core/Dateischreiber.h"
#include "core/Tagesbestand.h"
#include "core/Uhr.h"
#include "output/Druckdatum.h"
#include "output/MmDruck.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Kern;

namespace {

// Shared with SucheMonat, so the page numbers it counts match the page breaks DruckeMonat makes.
constexpr int ZeilenJeSeite = 40;
// Left and right edges of the table in millimetres from the sheet's left edge.
constexpr double Links = 18;
constexpr double Rechts = 198;

// erste and letzte are indices into the rows, -1 while the month has no booking; startseite counts
// from 1.
struct TMonatsbereich
{
    int erste = -1;
    int letzte = -1;
    Betrag startbestand;
    int startseite = 1;
};

// Where the month lies in a printout of the whole book: its first and last booking, the balance
// before it and the page it starts on. Every month starts a new page; a page holds 40 bookings.
// The balance before the month is the one stored with the booking before it, as the journal shows.
TMonatsbereich SucheMonat(const QVector<TAusgabezeile> &zeilen, Betrag anfangsbestand, int monat)
{
    TMonatsbereich bereich;
    int seite = 1;
    int zeilenAufSeite = 0;
    // Starting at the first row's month keeps the first row from opening page 2.
    int aktuellerMonat = zeilen.isEmpty() ? 0 : zeilen.first().Monat;
    for (int j = 0; j < zeilen.size(); ++j) {
        const TAusgabezeile &b = zeilen.at(j);
        ++zeilenAufSeite;
        // The rows are taken as ascending by month. With 45 rows in month 1 and then month 2, row
        // 41 opens page 2, and the first row of month 2 opens page 3 as row 1 there; a row of a
        // smaller month opens no page.
        if (zeilenAufSeite > ZeilenJeSeite || b.Monat > aktuellerMonat) {
            zeilenAufSeite = 1;
            ++seite;
            aktuellerMonat = b.Monat;
        }
        if (b.Monat == monat) {
            if (bereich.erste < 0) {
                bereich.erste = j;
                // The first row of the book has no row before it, so the book's opening balance is
                // used.
                bereich.startbestand = j == 0 ? anfangsbestand : zeilen.at(j - 1).Bestand;
                bereich.startseite = seite;
            }
            // Set on every match, so it ends at the month's last row.
            bereich.letzte = j;
        }
    }
    return bereich;
}

void Seitenkopf(Druckseite &seite, const TKassenbuch &buch, int monat, int seitenNr, bool ersteSeite,
                Betrag startbestand, const TKassendruckOptionen &optionen, const BetragFormat &format)
{
    DruckText(seite, Links, 10, AusLinks, 14,
              buch.Ueberschrift + QStringLiteral(" - ") + MonatsName(monat) + u' ' + buch.Jahr);
    if (optionen.Druckdatum)
        DruckText(seite, 197, 12.5, AusRechts, 8,
                  QStringLiteral("Druckdatum: ") + Druckdatum(Heute()));
    DruckLinie(seite, Links, 15.5, Rechts, 15.5, 0.2);
    DruckText(seite, Links, 18, AusLinks, 12, buch.Name);
    // The opening balance appears only on the month's first page, not on its follow-up pages.
    if (ersteSeite)
        DruckText(seite, 173, 18, AusRechts, 10,
                  QStringLiteral("Anfangsbestand: ") + format.format(startbestand) + u' ' + buch.Waehrung);
    DruckText(seite, 197, 18, AusRechts, 10, QStringLiteral("Seite: ") + QString::number(seitenNr));
    DruckLinie(seite, Links, 25, Rechts, 25, 0.05);
    // Column headings are centred over their columns; "Text" is anchored left at the start of its
    // column.
    DruckText(seite, 26, 26, AusMitte, 10, QStringLiteral("Nr."));
    DruckText(seite, 38, 26, AusMitte, 10, QStringLiteral("Dat."));
    DruckText(seite, 56, 26, AusMitte, 10, QStringLiteral("Einnahmen"));
    DruckText(seite, 81, 26, AusMitte, 10, QStringLiteral("Ausgaben"));
    DruckText(seite, 106, 26, AusMitte, 10, QStringLiteral("Bestand"));
    DruckText(seite, 127, 26, AusMitte, 10, QStringLiteral("Konto"));
    DruckText(seite, 137, 26, AusLinks, 10, QStringLiteral("Text"));
    DruckLinie(seite, Links, 30.5, Rechts, 30.5, 0.2);
    // Below the tallest page (40 rows and the totals box end at 279 mm), inside an A4 sheet.
    if (!optionen.Protokollpruefsumme.isEmpty())
        DruckText(seite, Links, 285, AusLinks, 8,
                  QStringLiteral("Protokoll-Prüfsumme: ") + optionen.Protokollpruefsumme);
}

} // namespace

TDruckergebnis DruckeMonat(Druckseite &seite, const TKassenbuch &buch, int monat, const TKassendruckOptionen &optionen)
{
    QVector<TAusgabezeile> zeilen;
    zeilen.reserve(buch.Buchungen.size());
    // Rows of the whole book are built, not just the month's, since the start page and the balance
    // before the month depend on the months before it.
    for (int i = 0; i < int(buch.Buchungen.size()); ++i)
        zeilen.append(Ausgabezeile(buch, i));
    const TMonatsbereich bereich = SucheMonat(zeilen, buch.Anfangsbestand, monat);
    // Returning before Beginne means no job is started for an empty month.
    if (bereich.erste < 0)
        return TDruckergebnis::Leer;

    if (!seite.Beginne())
        return TDruckergebnis::Fehler;
    const BetragFormat format(BetragMuster);
    bool kopfFaellig = true;
    // Page numbers continue the count of a whole-book printout, e.g. 3 for month 2 after 45 rows
    // of month 1.
    int seitenNr = bereich.startseite;
    // Totals in 128 bits: every balance fits a Betrag, a month's incomes need not.
    BetragSumme einnahmen;
    BetragSumme ausgaben;
    double y = 0;
    int zeilenAufSeite = 0;
    for (int j = bereich.erste; j <= bereich.letzte; ++j) {
        const TAusgabezeile &b = zeilen.at(j);
        if (kopfFaellig) {
            Seitenkopf(seite, buch, monat, seitenNr, seitenNr == bereich.startseite, bereich.startbestand, optionen,
                       format);
            // Rows start just below the header rule at 30.5 mm; each row takes 1.5 + 4.5 = 6 mm,
            // so row 40 ends at 31 + 240 = 271 mm and the totals box at 279 mm.
            y = 31.0;
            zeilenAufSeite = 0;
            kopfFaellig = false;
        }
        ++zeilenAufSeite;
        y += 1.5;
        (b.Einnahme ? einnahmen : ausgaben) += b.Wert;
        DruckText(seite, 31, y, AusRechts, 10, b.Nr);
        // Only the date's first three characters are printed.
        DruckText(seite, 41, y, AusRechts, 10, b.Datum.left(3));
        DruckText(seite, b.Einnahme ? 66 : 91, y, AusRechts, 10, format.format(b.Wert));
        // The balance stored with the booking, as the journal shows it.
        if (BestandGedruckt(b, j == bereich.letzte ? nullptr : &zeilen.at(j + 1), optionen.Tagesbestand))
            DruckText(seite, 116, y, AusRechts, 10, format.format(b.Bestand));
        DruckText(seite, 133, y, AusRechts, 10, b.Konto);
        DruckText(seite, 137, y, AusLinks, 10, b.Text);
        y += 4.5;
        DruckLinie(seite, Links, y, Rechts, y, 0.05);

        // A page is closed when it holds 40 rows or the month ends: column rules run from the
        // header's top rule at 25 mm down to the last row.
        if (zeilenAufSeite == ZeilenJeSeite || j == bereich.letzte) {
            for (const double x : {18.0, 33.0, 43.0, 68.0, 93.0, 118.0, 135.0, 198.0})
                DruckLinie(seite, x, 25, x, y, 0.05);
            DruckLinie(seite, Links, y, Rechts, y, 0.05);
            if (j == bereich.letzte) {
                // The totals box has fewer rules, as its Summen label and sums span the number and
                // date columns; it is 8 mm high.
                for (const double x : {18.0, 43.0, 68.0, 93.0, 198.0})
                    DruckLinie(seite, x, y, x, y + 8, 0.05);
                y += 3;
                DruckText(seite, 41, y, AusRechts, 10, QStringLiteral(" Summen"));
                DruckText(seite, 66, y, AusRechts, 10, format.formatSumme(einnahmen));
                DruckText(seite, 91, y, AusRechts, 10, format.formatSumme(ausgaben));
                // The closing balance is the last row's stored balance, not one computed from the
                // sums.
                DruckText(seite, 116, y, AusRechts, 10, format.format(b.Bestand));
                DruckText(seite, 117, y, AusLinks, 10, buch.Waehrung + QStringLiteral(" Endbestand"));
                y += 5;
                DruckLinie(seite, Links, y, Rechts, y, 0.2);
            } else {
                // Only a full page that is not the month's last opens a new one, so no empty page
                // follows the totals.
                seite.NeueSeite();
                ++seitenNr;
                kopfFaellig = true;
            }
        }
    }
    // The job counts as printed only if the page ends successfully.
    return seite.Beende() ? TDruckergebnis::Gedruckt : TDruckergebnis::Fehler;
}

QList<int> MonateMitBuchungen(const TKassenbuch &buch, int von, int bis)
{
    QList<int> monate;
    for (int i = 0; i < buch.Buchungen.size(); ++i) {
        const int monat = Ausgabezeile(buch, i).Monat;
        // contains keeps each month once; rows outside von to bis are skipped.
        if (monat >= von && monat <= bis && !monate.contains(monat))
            monate << monat;
    }
    // Sorting gives ascending order even if the rows are not ordered by month.
    std::sort(monate.begin(), monate.end());
    return monate;
}

QString Protokollpruefsumme(const QString &buchpfad)
{
    // An empty path and a protocol without entries both give an empty checksum, which leaves out
    // the footer line.
    if (buchpfad.isEmpty())
        return QString();
    const TProtokollpruefung pruefung = PruefeProtokoll(buchpfad);
    if (pruefung.Eintraege.isEmpty())
        return QString();
    // The first 16 characters of the last entry, read as Latin-1.
    return QString::fromLatin1(pruefung.LetzterEintrag.left(16));
}

QString MonatsPdfName(const TKassenbuch &buch, int monat)
{
    // The month is padded to two digits with zeros, so month 3 gives "-03.pdf"; completeBaseName
    // drops only the last extension.
    return QFileInfo(buch.Dateiname).completeBaseName() + QStringLiteral("-%1.pdf").arg(monat, 2, 10, QLatin1Char('0'));
}

TPdfErgebnis DruckeMonatePdf(const TKassenbuch &buch, int von, int bis, const TKassendruckOptionen &optionen,
                             const QString &ordner)
{
    TPdfErgebnis ergebnis;
    for (int monat = von; monat <= bis; ++monat) {
        const QString pfad = MitSchraegstrich(ordner) + MonatsPdfName(buch, monat);
        // A non-empty message for this month's path stops the whole run before the file is begun;
        // files already written stay listed in Dateien.
        ergebnis.Meldung = BuchUeberschreibenMeldung(pfad, buch.Ordner + buch.Dateiname);
        if (!ergebnis.Meldung.isEmpty()) {
            ergebnis.Ok = false;
            return ergebnis;
        }
        // Each month gets its own page object, which writes its file only when Beende succeeds.
        PdfSeite seite(pfad, buch.Ueberschrift + QStringLiteral(" - ") + MonatsName(monat) + u' ' + buch.Jahr);
        switch (DruckeMonat(seite, buch, monat, optionen)) {
        case TDruckergebnis::Leer:
            // A month without bookings never began the PdfSeite, so no file is written and none is
            // listed.
            break;
        case TDruckergebnis::Gedruckt:
            ergebnis.Dateien << pfad;
            break;
        case TDruckergebnis::Fehler:
            ergebnis.Ok = false;
            // The page's message names the file that failed; months after it are not attempted.
            ergebnis.Meldung = seite.Fehler();
            return ergebnis;
        }
    }
    return ergebnis;
}
