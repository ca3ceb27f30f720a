// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Konten.h"

#include <algorithm>

namespace Kern {

QStringList Kontoliste(const TKassenbuch &buch, int von, int bis)
{
    QStringList konten;
    // Every booking is mapped to its output row to read its month and account, and only months von
    // to bis are kept.
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        if (b.Monat >= von && b.Monat <= bis)
            konten << b.Konto;
    }
    // QString compares UTF-16 code units: character by character, as the list is meant to sort.
    std::sort(konten.begin(), konten.end());
    // std::unique drops only adjacent repeats, which is why the list is sorted first.
    konten.erase(std::unique(konten.begin(), konten.end()), konten.end());
    return konten;
}

QVector<TAusgabezeile> KontoBuchungen(const TKassenbuch &buch, const QString &konto, int von, int bis)
{
    QVector<TAusgabezeile> zeilen;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        TAusgabezeile b = Ausgabezeile(buch, i);
        // The account must match exactly, so case and spaces count.
        if (b.Konto == konto && b.Monat >= von && b.Monat <= bis)
            zeilen.append(std::move(b));
    }
    return zeilen;
}

TKontosummen Kontosummen(const QVector<TAusgabezeile> &zeilen)
{
    TKontosummen summen;
    for (const TAusgabezeile &b : zeilen)
        (b.Einnahme ? summen.Einnahmen : summen.Ausgaben) += b.Wert;
    return summen;
}

} // namespace Kern
