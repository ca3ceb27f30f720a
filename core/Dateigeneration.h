// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What book files of every generation share: the marker lines that tell the generations apart and
// the key line of generations 3 to 7. The book reader, the writer and the key import build on it.

#include "core/Kassenbuch.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Kern {

constexpr int AktuelleGeneration = 7;
// First line of the current generation: "Qorvik<#Ver.12.0#>".
extern const QString Marke7;
// Characters of a key text that a book file keeps on opening.
constexpr int TastentextLaengeDatei = 30;

// Generation 1 to 7 from the bytes of a file (its first three lines at least): a marker line
// gives 3 to 7, otherwise a third line beginning with a blank gives 1, anything else 2.
int DateiVersion(QByteArrayView anfang);

// One key line: "+" for AutoEnter, the account in characters 2 to 8, the text from character 9 on,
// cut after textLaenge characters.
TFunktionstaste LiesTastenzeile(QStringView zeile, int textLaenge);
// The key line the writer makes: "+" or "-", the account right-aligned in 7 characters, the text.
QString Tastenzeile(const TFunktionstaste &taste);

} // namespace Kern
