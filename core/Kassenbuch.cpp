// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Kassenbuch.h"

#include "core/Uhr.h"

#include <QDir>

#include <algorithm>

namespace Kern {

const QString UnbenanntDateiname = QStringLiteral("Unbenannt.qor");
const QString BetragMuster = QStringLiteral("#,##0.00");

QString TastenName(int n)
{
    // Example: n = 13 gives "Strg+F1", and n = 12 gives "F12".
    return n <= 12 ? QStringLiteral("F%1").arg(n) : QStringLiteral("Strg+F%1").arg(n - 12);
}

Betrag VorzeichenBetrag(const TBuchung &buchung)
{
    return buchung.Einnahme ? buchung.Wert : -buchung.Wert;
}

bool IstEinnahme(const TBuchung &buchung)
{
    return buchung.Einnahme;
}

Betrag BuchungsBetrag(const TBuchung &buchung)
{
    return buchung.Wert;
}

int BuchungsMonat(const TBuchung &buchung)
{
    return DatumMonat(buchung.Datum);
}

int BuchungsTag(const TBuchung &buchung)
{
    const int key = DatumToKey(buchung.Datum);
    // The day is taken as the key's last two decimal digits. A negative key stands for a date that
    // cannot be read.
    return key < 0 ? -1 : key % 100;
}

QString EinnahmenText(const TBuchung &buchung, const BetragFormat &format)
{
    return buchung.Einnahme ? format.format(buchung.Wert) : QString();
}

QString AusgabenText(const TBuchung &buchung, const BetragFormat &format)
{
    return buchung.Einnahme ? QString() : format.format(buchung.Wert);
}

qint64 BuchungsNr(const TKassenbuch &buch, int i)
{
    // The sum is widened before adding, so a numbering start near the 32-bit limit does not wrap.
    // Example: i = 10 with Nummerierung 2147483647 gives 2147483657.
    return qint64(i) + buch.Nummerierung;
}

QString NrText(const TKassenbuch &buch, int i)
{
    return QString::number(BuchungsNr(buch, i));
}

QString StandardDatum(const TKassenbuch &buch, int p)
{
    if (p <= 0 || buch.Buchungen.isEmpty())
        return QStringLiteral("01.01");
    // A p past the end takes the last booking's date. left(5) drops the trailing dot, so "15.03."
    // becomes "15.03".
    p = std::min<int>(p, buch.Buchungen.size());
    return buch.Buchungen.at(p - 1).Datum.left(5);
}

namespace {

// Sums of amounts in 128 bits, so that a sum beyond what a Betrag holds shows instead of wrapping.
using Breit = BetragSumme;

// Lowest and highest running balance after a planned change.
struct TBestandSpanne
{
    Breit Minimum;
    Breit Maximum;
};

// Every row from p on is shifted by the same amount. For Einfuegen that amount is delta, and the
// new row's own balance is the one before p plus delta. For Ersetzen it is delta minus row p's old
// signed amount. Example: opening balance 100 and balances 150 and 120; inserting an expense of
// 200 at p = 1 gives a new row of -50 and a shifted row of -80, so the range is -80 to -50.
TBestandSpanne BestandSpanne(const TKassenbuch &buch, int p, Betrag delta, TBestandAenderung art)
{
    const auto &zeilen = buch.Buchungen;
    const int n = int(zeilen.size());
    Breit verschiebung = delta;
    Breit erster; // the balance the change itself brings, where there is one
    bool mitErstem = false;
    switch (art) {
    case TBestandAenderung::Einfuegen:
        erster = (p == 0 ? Breit(buch.Anfangsbestand) : Breit(zeilen.at(p - 1).Bestand)) + delta;
        mitErstem = true;
        break;
    case TBestandAenderung::Ersetzen:
        verschiebung -= VorzeichenBetrag(zeilen.at(p));
        break;
    case TBestandAenderung::Entfernen:
        break;
    }
    TBestandSpanne spanne{};
    if (mitErstem) {
        // At p = 0 the opening balance is counted too, since it is shown above the new row.
        spanne.Minimum = p == 0 ? std::min<Breit>(buch.Anfangsbestand, erster) : erster;
        spanne.Maximum = erster;
    }
    for (int j = p; j < n; ++j) {
        const Breit bestand = zeilen.at(j).Bestand + verschiebung;
        spanne.Minimum = std::min(spanne.Minimum, bestand);
        spanne.Maximum = std::max(spanne.Maximum, bestand);
    }
    return spanne;
}

} // namespace

Betrag MinBestand(const TKassenbuch &buch, int p, Betrag delta, TBestandAenderung art)
{
    const Breit minimum = BestandSpanne(buch, p, delta, art).Minimum;
    // A 128-bit minimum below what a Betrag holds is clamped to Tiefstwert. It therefore still
    // reads as below 0 instead of wrapping.
    return minimum < Betrag::Tiefstwert() ? Betrag::Tiefstwert() : Betrag::Einheiten(qint64(minimum.Einheiten()));
}

bool BestandZuGross(const TKassenbuch &buch, int p, Betrag delta, TBestandAenderung art)
{
    const TBestandSpanne spanne = BestandSpanne(buch, p, delta, art);
    // Both directions are tested. A sum can leave the range upward through incomes and downward
    // through expenses.
    return spanne.Maximum > Betrag::Hoechstwert() || spanne.Minimum < -Betrag::Hoechstwert();
}

bool MinusBestandVorhanden(const TKassenbuch &buch)
{
    if (buch.Anfangsbestand < Betrag())
        return true;
    return std::any_of(buch.Buchungen.cbegin(), buch.Buchungen.cend(), [](const TBuchung &b) { return b.Bestand < Betrag(); });
}

bool BestandUpdate(TKassenbuch &buch, int p)
{
    auto &zeilen = buch.Buchungen;
    const int n = int(zeilen.size());
    p = std::max(p, 0);
    // p = 0, or p beyond the end, starts from the opening balance. Otherwise the balance of the
    // row above p is the start.
    Betrag bestand = p == 0 || p > n ? buch.Anfangsbestand : zeilen.at(p - 1).Bestand;
    // Checked first, so that a journal whose balances cannot be held stays as it was.
    for (int i = p; i < n; ++i)
        if (AdditionLaeuftUeber(bestand, VorzeichenBetrag(zeilen.at(i)), &bestand))
            return false;
    // The second pass repeats the same sums that are now known to fit, and only this pass writes
    // them.
    bestand = p == 0 || p > n ? buch.Anfangsbestand : zeilen.at(p - 1).Bestand;
    for (int i = p; i < n; ++i) {
        bestand += VorzeichenBetrag(zeilen.at(i));
        zeilen[i].Bestand = bestand;
    }
    return true;
}

QString MitSchraegstrich(const QString &ordner)
{
    QString s = QDir::fromNativeSeparators(ordner);
    // All trailing slashes are cut, but a lone "/" is kept. Example: "/home/a//" becomes
    // "/home/a/".
    while (s.size() > 1 && s.endsWith(u'/'))
        s.chop(1);
    return s.endsWith(u'/') ? s : s + u'/';
}

void NeuesKassenbuch(TKassenbuch &buch, const QString &startOrdner)
{
    if (buch.Ueberschrift.isEmpty())
        buch.Ueberschrift = QStringLiteral("Kassenabrechnung");
    if (buch.Waehrung.isEmpty())
        buch.Waehrung = QStringLiteral("EUR");
    if (buch.Kontonummer.isEmpty())
        buch.Kontonummer = QStringLiteral("1000");
    buch.Nummerierung = 1;
    buch.Name.clear();
    buch.Jahr = QString::number(Heute().year());
    buch.Anfangsbestand = Betrag();
    buch.Dateiname = UnbenanntDateiname;
    // The home folder stands in only when the previous folder is missing. A start folder that
    // exists then overrides either.
    if (buch.Ordner.isEmpty() || !QDir(buch.Ordner).exists()) {
        QDir().mkpath(QDir::homePath());
        buch.Ordner = MitSchraegstrich(QDir::homePath());
    }
    if (!startOrdner.isEmpty() && QDir(startOrdner).exists())
        buch.Ordner = MitSchraegstrich(startOrdner);
    // Funktionstasten and Minuswarnung are left as they were.
    buch.Buchungen.clear();
    buch.Geaendert = false;
}

} // namespace Kern
