// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one open cash book and every change made to it. Windows, the command line, tests and
// benchmarks read the book here and change it only through these operations; each change is
// announced, so that the journal and the windows follow it.

#include "core/Buchschritt.h"
#include "core/Buchungsregeln.h"
#include "core/Dateiergebnis.h"
#include "core/Dateiinhalt.h"
#include "core/KassenbuchDatei.h"
#include "core/Kassenbuch.h"
#include "core/Protokollfuehrung.h"

#include <QObject>

namespace Kern {

// The book's file settings, as the settings dialog edits them.
struct TDateieinstellungen
{
    QString Waehrung;
    QString Kontonummer;
    QString Ueberschrift;
    int Nummerierung = 1;
};

class KassenbuchDokument : public QObject
{
    Q_OBJECT
public:
    explicit KassenbuchDokument(QObject *parent = nullptr);

    const TKassenbuch &Buch() const { return m_buch; }
    bool Geaendert() const { return m_buch.Geaendert; }

    // The commands: each is checked by the booking rules before anything changes, and each
    // change is one step (SchrittGemacht) that Wende can take back and make again.

    // A booking from the entry row for journal position t: in front of row t, or in place of
    // booking t when ersetzen. One in an earlier month than the last booking that the settings
    // ask about goes in only with vormonatBestaetigt. Refused, the book stays as it was; locked
    // months refuse it first. storniert: the number of the booking it reverses, 0 for none.
    TBuchungspruefung Buche(int t, bool ersetzen, const TEingabe &eingabe, TVormonat vormonat,
                            bool vormonatBestaetigt = false, qint64 storniert = 0);
    // Deletes booking p (0 to n - 1); refused where it is locked or a balance would go below zero
    // or overflow.
    TBestandspruefung Loesche(int p);
    // Balances follow; the same value changes nothing.
    TBestandspruefung SetzeAnfangsbestand(Betrag wert);
    // The name and the year as they are typed into the header: every edit marks the book
    // changed; the year is taken when it has four characters. Edits in a row are one step.
    void SetzeName(const QString &name);
    void SetzeJahr(const QString &jahr);
    // Each value that differs is taken over and marks the book changed; a new numbering start
    // renumbers the journal. True when the numbering changed.
    bool SetzeDateieinstellungen(const TDateieinstellungen &werte);
    // The printout's heading, one of the file settings.
    void SetzeUeberschrift(const QString &ueberschrift);
    // A property of the open book that is not saved: no change mark, no step.
    void SetzeMinuswarnung(bool an);
    // The whole key table, as the key editor confirms it; marks the book changed.
    void SetzeFunktionstasten(const TFunktionstasten &tasten);
    // The key table from another book file; the book is changed when it was read.
    TDateiErgebnis ImportiereTasten(const QString &datei);

    // Takes a step back (vorwaerts false) or makes it again, exactly as it was made.
    void Wende(const TBuchschritt &schritt, bool vorwaerts);
    // For the history of steps: the book is back at (or away from) the state last saved.
    void SetzeGeaendert(bool geaendert);

    // A new book as the program starts one.
    void Neu(const QString &startOrdner, const QString &programmordner);
    // The book of the next year after jahr.
    void NeuesJahr(int jahr, const QString &startOrdner);
    // Opens a book file; a failure leaves the open book as it was. angaben, when given, tells what
    // the file was (its generation).
    // protokoll is the check of the book's change protocol the caller made (and asked about)
    // before; without it the book's protocol is checked here.
    TDateiErgebnis Oeffne(const QString &pfad, const QString &programmordner, TDateiangaben *angaben = nullptr,
                          const TProtokollpruefung *protokoll = nullptr);
    // The folder and name the book is saved under next.
    void SetzeDatei(const QString &ordner, const QString &dateiname);
    // Writes the book to Ordner + Dateiname, its protocol's waiting entries first; on success it
    // is unchanged.
    TDateiErgebnis Speichere();
    // Writes the book to ordner + dateiname; only when that succeeded does the book take the name.
    TDateiErgebnis SpeichereUnter(const QString &ordner, const QString &dateiname);
    // Writes the book as a file of the current generation to pfad, a copy beside its own file: the
    // book keeps its name and state, and its change protocol stays with its own file.
    TDateiErgebnis SchreibeKopie(const QString &pfad) const;
    // True when the book's file was opened or saved here and another program has changed it on
    // disk since (size or content differ).
    bool DateiFremdGeaendert() const;

    // The change protocol and the locked months.

    // Locked up to this month (0: none).
    int Festgeschrieben() const { return m_protokoll.BisMonat(); }
    // Whether the locked months forbid a change (see PruefeSperre).
    TSperre Sperre(TSperrfall fall, int p = -1, const QString &datum = QString()) const;
    // The book's file has a change protocol already.
    bool HatProtokoll() const { return m_protokoll.HatProtokoll(); }
    // The book's protocol can take entries (it is not broken or unreadable).
    bool ProtokollSchreibbar() const { return m_protokoll.Schreibbar(); }
    // Locks the months up to bisMonat of a saved, unchanged book and saves it with the
    // "Festschreibung" entry. Months are only locked forward.
    TDateiErgebnis Festschreiben(int bisMonat);
    // A record of something done with the book (an export, a count): written at once while the
    // file is as saved and has a protocol, else at the next save.
    TDateiErgebnis Vermerke(const TProtokolleintrag &eintrag);

signals:
    // Brackets around the changes of the booking list, for the journal model.
    void ZeileWirdEingefuegt(int p);
    void ZeileEingefuegt(int p);
    void ZeileWirdEntfernt(int p);
    void ZeileEntfernt(int p);
    void BuchWirdErsetzt();
    void BuchErsetzt();
    // Bookings erste to letzte (inclusive) show new texts.
    void ZeilenGeaendert(int erste, int letzte);
    // Opening balance, file settings, minus warning or file name changed, or a whole new book.
    void KopfGeaendert();
    void TastenGeaendert();
    void GeaendertGewechselt(bool geaendert);
    // A command changed the book (the change is made already).
    void SchrittGemacht(const Kern::TBuchschritt &schritt);
    // The book was written to its file.
    void Gespeichert();
    // Months were locked: the steps before can no longer be taken back.
    void SperreGeaendert();

private:
    void setzeGeaendert(bool geaendert);
    // Makes a step of the commands and announces it; false, and nothing changed, when a balance
    // would not fit.
    bool mache(TBuchschritt &&schritt);
    bool wende(const TBuchschritt &schritt, bool vorwaerts);
    // A step that changes header values only.
    void macheKopf(TSchrittart art, const TKopfwerte &neu);
    // The row operations the steps are made of; numbers and balances below follow in wende.
    void fuegeEin(int p, const TBuchung &buchung);
    void ersetzeZeile(int p, const TBuchung &buchung);
    void entferne(int p);
    // Replaces the whole book and tells every listener.
    void ersetze(TKassenbuch &&buch);
    // The protocol entry of a step taken (vorwaerts) or taken back, between the state alt of the
    // header and the rows altZeile and neuZeile (as the journal shows them) and the book now.
    void vermerke(const TBuchschritt &schritt, bool vorwaerts, const TKopfwerte &alt,
                  const std::optional<TProtokollbuchung> &altZeile, const std::optional<TProtokollbuchung> &neuZeile);

    TKassenbuch m_buch;
    // The file as this document last read or wrote it; not Vorhanden for a book without one.
    TDateistand m_stand;
    TProtokollfuehrung m_protokoll;
};

} // namespace Kern
