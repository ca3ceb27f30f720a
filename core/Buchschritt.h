// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One change of the book as the document made it: what stood there before and what stands there
// after, so that it can be taken back and made again exactly.

#include "core/Kassenbuch.h"

#include <QString>
#include <QVector>

#include <optional>

namespace Kern {

// The values of the book besides its bookings that a change may touch.
struct TKopfwerte
{
    QString Name;
    QString Jahr;
    Betrag Anfangsbestand{};
    QString Waehrung;
    QString Kontonummer;
    QString Ueberschrift;
    int Nummerierung = 1;
    TFunktionstasten Funktionstasten;
};

bool operator==(const TKopfwerte &a, const TKopfwerte &b);
inline bool operator!=(const TKopfwerte &a, const TKopfwerte &b)
{
    return !(a == b);
}

TKopfwerte Kopfwerte(const TKassenbuch &buch);

enum class TSchrittart { Buchen, Aendern, Loeschen, Anfangsbestand, Kopf, Dateieinstellungen, Tastenbelegung };

struct TBuchschritt
{
    TSchrittart Art = TSchrittart::Kopf;
    // The row booked, changed or deleted; -1 for a change of the header, the settings or the keys.
    int Zeile = -1;
    // The booking's number when the step was made.
    qint64 Nr = 0;
    // A new booking that reverses this booking number; 0 for none.
    qint64 Storniert = 0;
    // The row before and after the step; none where there was or is no row.
    std::optional<TBuchung> Vorher;
    std::optional<TBuchung> Nachher;
    TKopfwerte KopfVorher;
    TKopfwerte KopfNachher;
    // The balances from the first row the step touches on, where they did not follow from the
    // amounts before (books of old file generations keep theirs as they were stored); empty
    // otherwise.
    QVector<Betrag> BestaendeVorher;
};

// The first row whose balance the step recomputes; the number of bookings when none.
int ErsteBestandszeile(const TBuchschritt &schritt);

// What the undo and redo commands name: "Buchung 3 buchen", "Kopf ändern" and so on.
QString Schrittname(const TBuchschritt &schritt);

} // namespace Kern
