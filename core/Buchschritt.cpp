// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Buchschritt.h"

#include <limits>

namespace Kern {

// Compares all eight header values field by field, so two snapshots count as equal only when name,
// year, opening balance, currency, account number, heading, numbering and keys all match.
bool operator==(const TKopfwerte &a, const TKopfwerte &b)
{
    return a.Name == b.Name && a.Jahr == b.Jahr && a.Anfangsbestand == b.Anfangsbestand && a.Waehrung == b.Waehrung
           && a.Kontonummer == b.Kontonummer && a.Ueberschrift == b.Ueberschrift && a.Nummerierung == b.Nummerierung
           && a.Funktionstasten == b.Funktionstasten;
}

TKopfwerte Kopfwerte(const TKassenbuch &buch)
{
    return {buch.Name,        buch.Jahr,         buch.Anfangsbestand, buch.Waehrung,
            buch.Kontonummer, buch.Ueberschrift, buch.Nummerierung,   buch.Funktionstasten};
}

int ErsteBestandszeile(const TBuchschritt &schritt)
{
    // A booking, change or deletion recomputes balances from its own row onwards. A new opening
    // balance shifts every balance, so it starts at row 0.
    switch (schritt.Art) {
    case TSchrittart::Buchen:
    case TSchrittart::Aendern:
    case TSchrittart::Loeschen:
        return schritt.Zeile;
    case TSchrittart::Anfangsbestand:
        return 0;
    // Header, settings and key changes touch no balance; the largest int lies past any row.
    default:
        return std::numeric_limits<int>::max();
    }
}

QString Schrittname(const TBuchschritt &schritt)
{
    switch (schritt.Art) {
    case TSchrittart::Buchen:
        return QStringLiteral("Buchung %1 buchen").arg(schritt.Nr);
    case TSchrittart::Aendern:
        return QStringLiteral("Buchung %1 ändern").arg(schritt.Nr);
    case TSchrittart::Loeschen:
        return QStringLiteral("Buchung %1 löschen").arg(schritt.Nr);
    case TSchrittart::Anfangsbestand:
        return QStringLiteral("Anfangsbestand ändern");
    case TSchrittart::Kopf:
        return QStringLiteral("Kopf ändern");
    case TSchrittart::Dateieinstellungen:
        return QStringLiteral("Dateieinstellungen ändern");
    case TSchrittart::Tastenbelegung:
        return QStringLiteral("Tastenbelegung ändern");
    }
    // Reached only for a value outside the seven enumerators the switch covers, and then the step
    // has an empty name.
    return QString();
}

} // namespace Kern
