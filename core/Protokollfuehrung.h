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
    // A book opened from the file at pfad, whose protocol was checked there with pruefung. Without
    // a protocol, the next save begins one with "Eröffnet" for the file as it lies on disk until
    // then. A book opened although it was changed outside the program (BuchGeaendert) records that
    // as "Fremdänderung". The months the protocol locks are taken over.
    void Geoeffnet(const TKassenbuch &buch, const QString &pfad, const TProtokollpruefung &pruefung);
    // A new book, by "Neu" or, with vorjahr, by "Neues Jahr": its first save begins its protocol.
    void Neu(const TKassenbuch &buch, const std::optional<TVorjahr> &vorjahr = std::nullopt);
    // The months up to bisMonat locked now (eintrag the "Festschreibung"); written at the next save.
    void Festschreiben(int bisMonat, const TProtokolleintrag &eintrag);
    // One change, made now.
    void Vermerke(const TProtokolleintrag &eintrag);
    // A header field changed by typing: one entry from the value before the typing to the last,
    // none when it is back where it was.
    void VermerkeKopf(const QString &feld, const QString &alt, const QString &neu);
    bool HatVermerke() const { return !m_vermerke.isEmpty() || m_eroeffnung.has_value(); }
    // The months locked up to this one by the protocol (0: none).
    int BisMonat() const { return m_bisMonat; }
    // The book's file has a protocol already (a book without one begins it at its next save).
    bool HatProtokoll() const { return m_mitProtokoll; }
    // The book at its file has a protocol (or begins one at its next save) that can be written.
    bool Schreibbar() const { return m_schreibbar; }

    // Before the book is written to pfad as daten: the protocol of the previous name is copied
    // (a new name by "Speichern unter"), then the waiting entries and "Gespeichert" are appended
    // and on disk. A protocol that would begin where one lies already is refused; one that cannot
    // be begun is said in the note of a result that lets the book be saved. Once they are on disk,
    // they no longer wait, whether the book is then written or not.
    TDateiErgebnis VorDemSpeichern(const QString &pfad, QByteArrayView daten);
    // Writes the waiting entries and eintrag at once, without a save: for a record of the book as
    // its file holds it (an export, a count, a lock). Only for a book whose file is as saved.
    TDateiErgebnis Nachtragen(const TProtokolleintrag &eintrag);

private:
    // "Eröffnet" for the book opened without a protocol.
    TProtokolleintrag eroeffnet() const;
    // Appends the waiting entries and abschluss to the protocol of the book at pfad.
    TDateiErgebnis schreibe(const QString &pfad, const TProtokolleintrag &abschluss);

    QString m_pfad; // the book whose protocol this is; empty while it has no file
    bool m_mitProtokoll = false;
    bool m_schreibbar = true;
    int m_bisMonat = 0;
    // A book opened without a protocol: what "Eröffnet" records once its file is written.
    struct TEroeffnung
    {
        QDateTime Zeit;
        TBuchstand Stand;
    };
    std::optional<TEroeffnung> m_eroeffnung;
    QVector<TProtokolleintrag> m_vermerke;
    // The header field whose typing the last entry records, and its value before the typing.
    QString m_kopffeld;
    QString m_kopfAlt;
};

} // namespace Kern
