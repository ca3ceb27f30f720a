#include "core/Kassenbuch.h"

#include "core/Uhr.h"

#include <QDir>

#include <algorithm>
#include <iterator>

namespace Kern {

const QString UnbenanntDateiname = QStringLiteral("Unbenannt.qor");
const QString BetragMuster = QStringLiteral("#,##0.00");

namespace {
// The texts of a journal lie scattered on the heap; loops over long journals ask for those of a
// row some rows ahead early, which hides most of the wait for memory.
constexpr int Vorlauf = 8;

void Vorladen(const QString &text)
{
#if defined(__GNUC__)
    __builtin_prefetch(text.constData());
#else
    Q_UNUSED(text);
#endif
}
} // namespace

QString TastenName(int n)
{
    return n <= 12 ? QStringLiteral("F%1").arg(n) : QStringLiteral("Strg+F%1").arg(n - 12);
}

Betrag VorzeichenBetrag(const TBuchung &buchung)
{
    return IstEinnahme(buchung) ? BuchungsBetrag(buchung) : -BuchungsBetrag(buchung);
}

bool IstEinnahme(const TBuchung &buchung)
{
    return !buchung.Einnahmen.isEmpty();
}

Betrag BuchungsBetrag(const TBuchung &buchung)
{
    return StrToBetrag(IstEinnahme(buchung) ? buchung.Einnahmen : buchung.Ausgaben);
}

int BuchungsMonat(const TBuchung &buchung)
{
    return DatumMonat(buchung.Datum);
}

int BuchungsTag(const TBuchung &buchung)
{
    const int key = DatumToKey(buchung.Datum);
    return key < 0 ? -1 : key % 100;
}

QString StandardDatum(const TKassenbuch &buch, int p)
{
    if (p <= 0 || buch.Buchungen.isEmpty())
        return QStringLiteral("01.01");
    p = std::min<int>(p, buch.Buchungen.size());
    return buch.Buchungen.at(p - 1).Datum.left(5);
}

Betrag MinBestand(const TKassenbuch &buch, int p, Betrag delta, TBestandAenderung art)
{
    const auto &zeilen = buch.Buchungen;
    const int n = zeilen.size();
    Betrag minimum = 0;
    switch (art) {
    case TBestandAenderung::Einfuegen:
        minimum = p == 0 ? std::min(buch.Anfangsbestand, buch.Anfangsbestand + delta)
                         : StrToBetrag(zeilen.at(p - 1).Bestand) + delta;
        break;
    case TBestandAenderung::Ersetzen:
        delta -= VorzeichenBetrag(zeilen.at(p));
        break;
    case TBestandAenderung::Entfernen:
        break;
    }
    for (int j = p; j < n; ++j) {
        if (j + Vorlauf < n)
            Vorladen(zeilen.at(j + Vorlauf).Bestand);
        minimum = std::min(minimum, StrToBetrag(zeilen.at(j).Bestand) + delta);
    }
    return minimum;
}

bool MinusBestandVorhanden(const TKassenbuch &buch)
{
    if (buch.Anfangsbestand < 0)
        return true;
    return std::any_of(buch.Buchungen.cbegin(), buch.Buchungen.cend(),
                       [](const TBuchung &b) { return StrToBetrag(b.Bestand) < 0; });
}

namespace {
// Writes a number into an existing text, reusing its buffer (numbers rewritten in place).
void SetzeZahl(QString &ziel, int zahl)
{
    char16_t ziffern[12];
    char16_t *ende = ziffern + std::size(ziffern);
    char16_t *anfang = ende;
    quint32 rest = zahl < 0 ? 0u - quint32(zahl) : quint32(zahl);
    do {
        *--anfang = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (zahl < 0)
        *--anfang = u'-';
    const QStringView text(anfang, ende - anfang);
    if (ziel == text)
        return;
    ziel.resize(text.size());
    std::copy(text.begin(), text.end(), ziel.begin());
}
} // namespace

void BestandUpdate(TKassenbuch &buch, int p)
{
    auto &zeilen = buch.Buchungen;
    const int n = zeilen.size();
    p = std::max(p, 0);
    if (p < n) {
        const BetragFormat format(BetragMuster);
        Betrag bestand = p == 0 ? buch.Anfangsbestand : StrToBetrag(zeilen.at(p - 1).Bestand);
        for (int i = p; i < n; ++i) {
            if (i + Vorlauf < n) {
                const TBuchung &spaeter = zeilen.at(i + Vorlauf);
                Vorladen(spaeter.Einnahmen.isEmpty() ? spaeter.Ausgaben : spaeter.Einnahmen);
                Vorladen(spaeter.Bestand);
                Vorladen(spaeter.Nr);
            }
            TBuchung &b = zeilen[i];
            bestand += VorzeichenBetrag(b);
            SetzeZahl(b.Nr, i + buch.Nummerierung);
            format.formatIn(bestand, b.Bestand);
        }
    }
    buch.Geaendert = true;
}

QString MitSchraegstrich(const QString &ordner)
{
    QString s = QDir::fromNativeSeparators(ordner);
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
    buch.Anfangsbestand = 0;
    buch.Dateiname = UnbenanntDateiname;
    if (buch.Ordner.isEmpty() || !QDir(buch.Ordner).exists()) {
        QDir().mkpath(QDir::homePath());
        buch.Ordner = MitSchraegstrich(QDir::homePath());
    }
    if (!startOrdner.isEmpty() && QDir(startOrdner).exists())
        buch.Ordner = MitSchraegstrich(startOrdner);
    buch.Buchungen.clear();
    buch.Geaendert = false;
}

} // namespace Kern
