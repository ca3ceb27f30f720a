// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Protokollanzeige.h"
#include "cli/Gemeinsam.h"
#include "cli/Jsonausgabe.h"


#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <array>

using namespace Kern;

namespace {

// Column 0 is Nr and column 5 is the old-to-new description. Only columns 0 to 4 are padded, so a
// long description never widens the table.
constexpr int Spalten = 6;
using TZeile = std::array<QString, Spalten>;

} // namespace

// Collects every row, header included, before writing anything, because a column's width can only
// be known after all of its texts are measured.
void SchreibeProtokolltabelle(std::FILE *ziel, const TProtokollpruefung &pruefung)
{
    QVector<TZeile> zeilen = {{QStringLiteral("Nr"), QStringLiteral("Zeit"), QStringLiteral("Benutzer"),
                               QStringLiteral("Art"), QStringLiteral("Buchung"), QStringLiteral("alt → neu")}};
    for (const TGelesenerEintrag &e : pruefung.Eintraege)
        zeilen.append({QString::number(e.Nr), e.Zeit, e.Benutzer, e.Art, EintragBuchungsnummer(e),
                       EintragBeschreibung(e)});
    // Every column but the last as wide as its widest text; numbers right-aligned.
    std::array<qsizetype, Spalten> breite = {};
    // The header counts in the widths too. For example, "Nr" makes column 0 at least 2 wide; with
    // entries numbered up to 123 it becomes 3 wide, and entry 7 prints as "  7".
    for (const TZeile &zeile : std::as_const(zeilen))
        for (int s = 0; s < Spalten - 1; ++s)
            breite[size_t(s)] = std::max(breite[size_t(s)], zeile[size_t(s)].size());
    for (const TZeile &zeile : std::as_const(zeilen)) {
        QString text;
        for (int s = 0; s < Spalten - 1; ++s) {
            // Nr and the booking number are right-aligned so that their digits line up. The text
            // columns are padded on the right.
            const bool zahl = s == 0 || s == 4;
            text += zahl ? zeile[size_t(s)].rightJustified(breite[size_t(s)])
                         : zeile[size_t(s)].leftJustified(breite[size_t(s)]);
            text += QStringLiteral("  ");
        }
        // Each padded column is followed by two blanks.
        text += zeile[Spalten - 1];
        // Drops trailing blanks, such as the two-blank separator left over when the description is
        // empty.
        while (text.endsWith(u' '))
            text.chop(1);
        Schreibe(ziel, text + u'\n');
    }
}

// Writes the keys in the order Protokoll, Unversehrt, Befund, Eintraege. The closing line break
// and the flush come from the destructor of ausgabe when the function returns, after EndObject.
void SchreibeProtokollJson(std::FILE *ziel, const QString &protokoll, const TProtokollpruefung &pruefung)
{
    TJsonausgabe ausgabe(ziel);
    auto &json = ausgabe.Json;
    json.StartObject();
    ausgabe.Text("Protokoll", protokoll);
    json.Key("Unversehrt");
    json.Bool(pruefung.unversehrt());
    ausgabe.Text("Befund", pruefung.Grund);
    json.Key("Eintraege");
    json.StartArray();
    for (const TGelesenerEintrag &e : pruefung.Eintraege)
        json.RawValue(e.Zeile.constData(), size_t(e.Zeile.size()), rapidjson::kObjectType);
    json.EndArray();
    json.EndObject();
}
