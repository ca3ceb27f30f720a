// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The change protocol beside a book file ("Kasse2024.qor.protokoll"): one JSON line per change,
// each carrying the SHA-256 of the line before it, so that a line changed, removed, swapped or
// slipped in afterwards shows. The file is only ever appended to, never written over.
//
// The document records its changes as entries while the user works (the makers below, with the
// values before and after), keeps them until the next save and hands them to HaengeAn, together
// with the "Gespeichert" entry of the bytes it is about to write, before it writes the book.

#include "core/Dateiergebnis.h"
#include "core/Export.h"
#include "core/Kassenbuch.h"
#include "core/Kassensturz.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace Kern {

// "BUCH.qor" gives "BUCH.qor.protokoll".
QString ProtokollDatei(const QString &buchpfad);

// "Das Änderungsprotokoll NAME ist bereits vorhanden. Es wird nicht überschrieben.": a book is
// never saved where another book's protocol lies.
QString ProtokollVorhanden(const QString &protokoll);

// SHA-256 in lower-case hex, as the protocol writes every hash.
QByteArray Sha256Hex(QByteArrayView daten);

// One change, as it was made: who, when, with which program, and the members of its kind.
struct TProtokolleintrag
{
    QString Art;      // "Eröffnet", "Buchung", "Änderung", ...
    QDateTime Zeit;   // local time of the change
    QString Benutzer; // login name
    QString Programm; // "Qorvik" and the four-part version
    QByteArray Inhalt; // the kind's members, as one JSON object
};

// A booking as the journal shows it, for the entries that add, change or remove one.
struct TProtokollbuchung
{
    qint64 Nr = 0;
    QString Datum;
    QString Einnahme;
    QString Ausgabe;
    QString Konto;
    QString Text;
};
TProtokollbuchung ProtokollBuchung(const TKassenbuch &buch, int p);

// The book of the year before, for the "Eröffnet" entry of a new year.
struct TVorjahr
{
    QString Datei;             // the previous year's book file
    QByteArray LetzterEintrag; // SHA-256 (hex) of the last line of its protocol
};

// What "Eröffnet" records of a book besides its file: the number of bookings and the final balance.
struct TBuchstand
{
    qint64 Buchungen = 0;
    Betrag Endbestand{};
};
TBuchstand Buchstand(const TKassenbuch &buch);

// The entries, each made now by the current user. "Eröffnet" records the state a protocol starts
// from: the book file as it lies on disk (datei; none for a book never saved) and the book's state.
TProtokolleintrag EintragEroeffnet(const TBuchstand &buch, const std::optional<QByteArray> &datei,
                                   const std::optional<TVorjahr> &vorjahr = std::nullopt);
TProtokolleintrag EintragBuchung(const TProtokollbuchung &neu);
TProtokolleintrag EintragAenderung(const TProtokollbuchung &alt, const TProtokollbuchung &neu);
TProtokolleintrag EintragLoeschung(const TProtokollbuchung &alt);
TProtokolleintrag EintragAnfangsbestand(Betrag alt, Betrag neu);
// feld: "Name" or "Jahr".
TProtokolleintrag EintragKopf(const QString &feld, const QString &alt, const QString &neu);
// Only the keys that differ.
TProtokolleintrag EintragTastenbelegung(const TFunktionstasten &alt, const TFunktionstasten &neu);
// Currency, account number, heading and numbering; only the values that differ.
TProtokolleintrag EintragDateieinstellungen(const TKassenbuch &alt, const TKassenbuch &neu);
TProtokolleintrag EintragStorno(qint64 storniert, const TProtokollbuchung &neu);
// buchungszeilen: the hash of the locked bookings' lines (BuchungszeilenHash), anzahl of them.
TProtokolleintrag EintragFestschreibung(int bisMonat, int anzahl, const QByteArray &buchungszeilen);
TProtokolleintrag EintragExport(const TExportauswahl &auswahl, const QString &datei,
                                QByteArrayView daten);
// A cash count taken over by the user; jahr completes its date.
TProtokolleintrag EintragKassensturz(const TKassensturz &zaehlung, const QString &jahr);
// The book file's bytes as written by this save.
TProtokolleintrag EintragGespeichert(QByteArrayView buchdatei);
// The book file as another program left it (its SHA-256 in hex and its size), taken over by the user.
TProtokolleintrag EintragFremdaenderung(const QByteArray &sha256, qint64 groesse);

// Appends the entries to the protocol of the book at buchpfad (created when there is none), in
// order, numbered on and chained to its last line, and flushes them to disk. A protocol whose
// chain is broken is not appended to. On a failure nothing of the entries stays in the file.
TDateiErgebnis HaengeAn(const QString &buchpfad, const QVector<TProtokolleintrag> &eintraege);

// "Speichern unter": the protocol of the book at altpfad becomes that of neupfad, before anything
// is appended there. Nothing to do when the old book has none. A protocol that already lies at
// the new name is never written over: the save is refused.
TDateiErgebnis KopiereProtokoll(const QString &altpfad, const QString &neupfad);

// One line of a protocol as read.
struct TGelesenerEintrag
{
    qint64 Nr = 0;
    QString Zeit;
    QString Benutzer;
    QString Programm;
    QString Art;
    QByteArray Zeile; // without its LF
};

// What a booking entry's "Buchung" column shows: the number of the booking it concerns, or "".
QString EintragBuchungsnummer(const TGelesenerEintrag &eintrag);
// Its values in short: "alt → neu" for a change, the members of its kind otherwise.
QString EintragBeschreibung(const TGelesenerEintrag &eintrag);

enum class TProtokollzustand {
    Unversehrt,
    Fehlt,                // the book has no protocol
    Unlesbar,             // the protocol or the book cannot be read
    Beschaedigt,          // the chain is broken at Eintrag
    BuchGeaendert,        // the book is not what the protocol last recorded
    SpeichernUnterbrochen // the book is as before the save that Eintrag records
};

// The protocol read and checked against the book file.
struct TProtokollpruefung
{
    TProtokollzustand Zustand = TProtokollzustand::Unversehrt;
    int Eintrag = 0;  // the entry a finding concerns
    QString Grund;    // German, for the user; empty when Unversehrt
    QVector<TGelesenerEintrag> Eintraege; // every readable line
    QByteArray LetzterEintrag; // SHA-256 (hex) of the last line
    int BisMonat = 0;          // locked up to this month by the latest "Festschreibung"; 0: none
    QByteArray Buchdatei;      // SHA-256 (hex) of the book file as it lies on disk; not read when
    qint64 Buchgroesse = 0;    // the protocol is missing
    bool unversehrt() const { return Zustand == TProtokollzustand::Unversehrt; }
};

// Reads the protocol of the book at buchpfad and checks it: its chain must be whole, and the
// book file must be what the last "Gespeichert", "Eröffnet" or "Fremdänderung" entry records.
TProtokollpruefung PruefeProtokoll(const QString &buchpfad);

} // namespace Kern
