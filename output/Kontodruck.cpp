// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Kontodruck.h"

#include "core/Konten.h"
#include "core/Uhr.h"
#include "output/Druckdatum.h"
#include "output/MmDruck.h"

using namespace Kern;

namespace {

// Forty rows a page, as in the cash-book printout.
constexpr int ZeilenJeSeite = 40;
// The account table is narrower than the cash book's: 30 to 190 mm.
constexpr double Links = 30;
constexpr double Rechts = 190;

void Kontokopf(Druckseite &seite, const TKontodruck &kopf, int seitenNr)
{
    DruckText(seite, Links, 10, AusLinks, 14, kopf.Name);
    if (kopf.Druckdatum)
        DruckText(seite, 189, 12.5, AusRechts, 8,
                  QStringLiteral("Druckdatum: ") + Druckdatum(Heute()));
    DruckLinie(seite, Links, 15.5, Rechts, 15.5, 0.2);
    // The subtitle names the account and the range from Von to Bis as month names.
    DruckText(seite, Links, 18, AusLinks, 12,
              QStringLiteral("Konto ") + kopf.Konto + QStringLiteral(" von ") + MonatsName(kopf.Von)
                  + QStringLiteral(" bis ") + MonatsName(kopf.Bis) + u' ' + kopf.Jahr);
    DruckText(seite, 189, 18, AusRechts, 10, QStringLiteral("Seite: ") + QString::number(seitenNr));
    DruckLinie(seite, Links, 25, Rechts, 25, 0.05);
    DruckText(seite, 38, 26, AusMitte, 10, QStringLiteral("Nr."));
    DruckText(seite, 57, 26, AusRechts, 10, QStringLiteral("Datum"));
    DruckText(seite, 82, 26, AusRechts, 10, QStringLiteral("Einnahmen"));
    DruckText(seite, 107, 26, AusRechts, 10, QStringLiteral("Ausgaben"));
    DruckText(seite, 125, 26, AusRechts, 10, QStringLiteral("Konto"));
    DruckText(seite, 129, 26, AusLinks, 10, QStringLiteral("Text"));
    DruckLinie(seite, Links, 30.5, Rechts, 30.5, 0.2);
}

} // namespace

bool DruckeKonto(Druckseite &seite, const TKontodruck &kopf, const QVector<TAusgabezeile> &zeilen)
{
    // The job is begun before the loop, so an empty list still begins and ends a job with nothing
    // drawn.
    if (!seite.Beginne())
        return false;
    const BetragFormat format(BetragMuster);
    int seitenNr = 1;
    bool kopfFaellig = true;
    // The totals are computed once over all rows, not per page.
    const TKontosummen summen = Kontosummen(zeilen);
    double y = 0;
    int zeilenAufSeite = 0;
    for (int j = 0; j < zeilen.size(); ++j) {
        const TAusgabezeile &b = zeilen.at(j);
        if (kopfFaellig) {
            Kontokopf(seite, kopf, seitenNr);
            y = 31.0;
            zeilenAufSeite = 0;
            kopfFaellig = false;
        }
        ++zeilenAufSeite;
        y += 1.5;
        // A running number from 1 over the whole list, not the booking's own number.
        DruckText(seite, 43, y, AusRechts, 10, QString::number(j + 1));
        // The full date is printed here, unlike the cash book's three characters.
        DruckText(seite, 57, y, AusRechts, 10, b.Datum);
        DruckText(seite, b.Einnahme ? 82 : 107, y, AusRechts, 10, format.format(b.Wert));
        DruckText(seite, 125, y, AusRechts, 10, b.Konto);
        DruckText(seite, 129, y, AusLinks, 10, b.Text);
        y += 4.5;
        DruckLinie(seite, Links, y, Rechts, y, 0.05);

        // Comparing with size() - 1 marks the last row; with an empty list the loop never runs.
        const bool letzte = j == zeilen.size() - 1;
        if (zeilenAufSeite == ZeilenJeSeite || letzte) {
            // Column rules from the header's top rule at 25 mm down to the current row, on each
            // full page and on the last.
            for (const double x : {30.0, 45.0, 59.0, 84.0, 109.0, 127.0, 190.0})
                DruckLinie(seite, x, 25, x, y, 0.05);
            if (letzte) {
                for (const double x : {30.0, 59.0, 84.0, 109.0, 190.0})
                    DruckLinie(seite, x, y, x, y + 8, 0.05);
                y += 3;
                DruckText(seite, 57, y, AusRechts, 10, QStringLiteral(" Summen"));
                DruckText(seite, 82, y, AusRechts, 10, format.formatSumme(summen.Einnahmen));
                DruckText(seite, 107, y, AusRechts, 10, format.formatSumme(summen.Ausgaben));
                // The saldo goes in the text column with the currency, using the summed type's
                // format.
                DruckText(seite, 115, y, AusLinks, 10,
                          QStringLiteral("Saldo: ") + format.formatSumme(summen.Saldo()) + u' ' + kopf.Waehrung);
                y += 5;
                DruckLinie(seite, Links, y, Rechts, y, 0.2);
            } else {
                // A new page only when a full page is not the last, so no empty page follows the
                // totals.
                seite.NeueSeite();
                ++seitenNr;
                kopfFaellig = true;
            }
        }
    }
    return seite.Beende();
}
