// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Zaehlprotokoll.h"

#include "core/Uhr.h"
#include "output/MmDruck.h"

#include <QLocale>

using namespace Kern;

namespace {

// The page follows the cash-book printout: table from 18 to 198 mm, header at 10 mm.
constexpr double Links = 18;
// Rechts is the right edge of the table. The dates and the year are right-aligned at 197 mm, 1 mm
// inside it.
constexpr double Rechts = 198;
constexpr double SpalteStueck = 78;  // left edge of the count column
constexpr double SpalteBetrag = 123; // left edge of the amount column

// Draws the page head: the title and print date, a thick rule at 15.5 mm, the book's name and
// year, then the column heads between rules at 25 and 30.5 mm. Each head is centred in its column,
// for example Stückelung at (18+78)/2 = 48 mm.
void Kopf(Druckseite &seite, const TKassenbuch &buch, const TKassensturz &zaehlung)
{
    DruckText(seite, Links, 10, AusLinks, 14,
              QStringLiteral("Zählprotokoll - ") + zaehlung.Datum + u'.' + buch.Jahr);
    DruckText(seite, 197, 12.5, AusRechts, 8,
              QStringLiteral("Druckdatum: ") + QLocale().toString(Heute(), QLocale::ShortFormat));
    DruckLinie(seite, Links, 15.5, Rechts, 15.5, 0.2);
    DruckText(seite, Links, 18, AusLinks, 12, buch.Name);
    DruckText(seite, 197, 18, AusRechts, 10, QStringLiteral("Jahr: ") + buch.Jahr);
    DruckLinie(seite, Links, 25, Rechts, 25, 0.05);
    DruckText(seite, (Links + SpalteStueck) / 2, 26, AusMitte, 10, QStringLiteral("Stückelung"));
    DruckText(seite, (SpalteStueck + SpalteBetrag) / 2, 26, AusMitte, 10, QStringLiteral("Stück"));
    DruckText(seite, (SpalteBetrag + Rechts) / 2, 26, AusMitte, 10, QStringLiteral("Betrag"));
    DruckLinie(seite, Links, 30.5, Rechts, 30.5, 0.2);
}

// One row of 6 mm: its texts 1.5 mm below its upper rule; returns the y of its lower rule.
double Zeile(Druckseite &seite, double y, const QString &name, const QString &stueck, const QString &betrag)
{
    // Texts sit 1.5 mm below the upper rule and the lower rule 4.5 mm further down, so each row is
    // 6 mm: from y = 31 the first lower rule falls at 37.
    y += 1.5;
    DruckText(seite, Links + 2, y, AusLinks, 10, name);
    // The count is right-aligned 2 mm left of the amount column's edge, so it ends inside the
    // count column.
    DruckText(seite, SpalteBetrag - 2, y, AusRechts, 10, stueck);
    DruckText(seite, Rechts - 2, y, AusRechts, 10, betrag);
    y += 4.5;
    DruckLinie(seite, Links, y, Rechts, y, 0.05);
    return y;
}

} // namespace

// Returns false when the job cannot begin; otherwise returns whatever Beende reports.
bool DruckeZaehlprotokoll(Druckseite &seite, const TKassenbuch &buch, const TKassensturz &zaehlung)
{
    if (!seite.Beginne())
        return false;
    const BetragFormat format(BetragMuster);
    Kopf(seite, buch, zaehlung);

    // The first row starts just under the thick rule at 30.5 mm.
    double y = 31.0;
    for (int i = 0; i < AnzahlStueckelungen; ++i)
        y = Zeile(seite, y, StueckelungName(i), QString::number(zaehlung.Zaehlung.Stueck[i]),
                  format.format(Zeilensumme(zaehlung.Zaehlung, i)));
    // The extra row has no count, only an amount.
    y = Zeile(seite, y, QStringLiteral("Sonstiges"), QString(), format.format(zaehlung.Zaehlung.Sonstiges));
    // The vertical rules run from the header's top rule at 25 mm down to the last row's lower
    // rule, so their length grows with the number of denominations.
    for (const double x : {Links, SpalteStueck, SpalteBetrag, Rechts})
        DruckLinie(seite, x, 25, x, y, 0.05);

    // The three totals under the table, each with the book's currency.
    y += 3;
    const std::pair<const char *, Betrag> summen[] = {{"Gezählter Bestand", zaehlung.Gezaehlt},
                                                      {"Bestand laut Kassenbuch", zaehlung.Buchbestand},
                                                      {"Differenz", zaehlung.Differenz}};
    for (const auto &[text, wert] : summen) {
        DruckText(seite, Links + 2, y, AusLinks, 10, QString::fromUtf8(text));
        DruckText(seite, Rechts - 2, y, AusRechts, 10, format.format(wert) + u' ' + buch.Waehrung);
        y += 6;
    }
    // The closing rule sits 1.5 mm above the next free y, that is 4.5 mm under the last total's
    // text.
    DruckLinie(seite, Links, y - 1.5, Rechts, y - 1.5, 0.2);

    // Who counted and who checked, each over a line to sign on.
    y += 6;
    // Mitte splits the signature block. The left line ends 15 mm before it (at 93 mm), so the two
    // lines do not touch.
    constexpr double Mitte = 108;
    DruckText(seite, Links, y, AusLinks, 10, QStringLiteral("Gezählt von: ") + zaehlung.GezaehltVon);
    DruckText(seite, Mitte, y, AusLinks, 10, QStringLiteral("Geprüft von: ") + zaehlung.GeprueftVon);
    // 20 mm are left between the names and the lines for the signatures.
    y += 20;
    DruckLinie(seite, Links, y, Mitte - 15, y, 0.1);
    DruckLinie(seite, Mitte, y, Rechts, y, 0.1);
    y += 1;
    DruckText(seite, Links, y, AusLinks, 8, QStringLiteral("Unterschrift"));
    DruckText(seite, Mitte, y, AusLinks, 8, QStringLiteral("Unterschrift"));
    return seite.Beende();
}
