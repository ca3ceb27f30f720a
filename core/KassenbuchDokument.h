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
    // ask about goes in only with vormonatBestaetigt. Refused, the book stays as it was.
    TBuchungspruefung Buche(int t, bool ersetzen, const TEingabe &eingabe, TVormonat vormonat,
                            bool vormonatBestaetigt = false);
    // Deletes booking p (0 to n - 1); refused where a balance would go below zero or overflow.
    TBestandspruefung Loesche(int p);
    // Balances follow; the book counts as changed also when the value stays the same.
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
    TDateiErgebnis Oeffne(const QString &pfad, const QString &programmordner, TDateiangaben *angaben = nullptr);
    // The folder and name the book is saved under next.
    void SetzeDatei(const QString &ordner, const QString &dateiname);
    // Writes the book to Ordner + Dateiname; on success it is unchanged.
    TDateiErgebnis Speichere();
    // Writes the book to ordner + dateiname; only when that succeeded does the book take the name.
    TDateiErgebnis SpeichereUnter(const QString &ordner, const QString &dateiname);
    // True when the book's file was opened or saved here and another program has changed it on
    // disk since (size or content differ).
    bool DateiFremdGeaendert() const;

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

    TKassenbuch m_buch;
    // The file as this document last read or wrote it; not Vorhanden for a book without one.
    TDateistand m_stand;
};

} // namespace Kern
