// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping the change protocol of the open book: the changes wait here, with the time they were
// made, until the next save writes them, in order, in front of that save's "Gespeichert". Changes
// dropped with the book never reach the protocol.

#include "core/Aenderungsprotokoll.h"

#include <optional>

namespace Kern {

class TProtokollfuehrung
{
public:
    // A book opened from the file at pfad (datei its bytes). Without a protocol there, the next
    // save begins one with "Eröffnet" for this state.
    void Geoeffnet(const TKassenbuch &buch, const QString &pfad, const QByteArray &datei, bool mitProtokoll);
    // A new book, by "Neu" or, with vorjahr, by "Neues Jahr": its first save begins its protocol.
    void Neu(const TKassenbuch &buch, const std::optional<TVorjahr> &vorjahr = std::nullopt);
    // The user took over the file as another program left it.
    void Fremdaenderung(const QByteArray &datei);
    // One change, made now.
    void Vermerke(const TProtokolleintrag &eintrag);
    bool HatVermerke() const { return !m_vermerke.isEmpty(); }

    // Before the book is written to pfad as daten: the protocol of the previous name is copied
    // (a new name by "Speichern unter"), then the waiting entries and "Gespeichert" are appended
    // and on disk. A protocol that would begin where one lies already is refused. Once they are, they no longer wait, whether the book is then written or not.
    TDateiErgebnis VorDemSpeichern(const QString &pfad, QByteArrayView daten);

private:
    QString m_pfad; // the book whose protocol this is; empty while it has no file
    bool m_mitProtokoll = false;
    QVector<TProtokolleintrag> m_vermerke;
};

} // namespace Kern
