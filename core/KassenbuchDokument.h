#pragma once
// The one open cash book and every change made to it. Windows, tests and benchmarks read the book
// here and change it only through these operations; each change is announced, so that the journal
// and the windows follow it. (The command line changes no book: it reads and writes book files
// with the file functions of core.)

#include "core/Dateiergebnis.h"
#include "core/Dateiinhalt.h"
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

    // The row operations every change of the journal goes through.
    // Inserts an empty booking at p (p = the number of bookings appends); the bookings below move
    // down by one and keep the numbers of their positions.
    void SetLeerZeile(int p);
    // Writes booking p; its number follows from its position, its balance from BestandUpdate.
    void SetZeile(int p, const TBuchung &buchung);
    // Balances from row p on; marks the book changed. The caller has checked the change with the
    // booking rules, so that every balance fits; otherwise the balances stay as they were.
    void BestandUpdate(int p);
    // Removes booking p; numbers and balances below follow.
    void Entferne(int p);

    // The name and the year come from the header fields as they are typed: they are not
    // announced again. Every edit marks the book changed; the year is taken when it has four
    // characters.
    void SetzeName(const QString &name);
    void SetzeJahr(const QString &jahr);
    // Balances follow; the book counts as changed also when the value stays the same.
    void SetzeAnfangsbestand(Betrag wert);
    // Each value that differs is taken over and marks the book changed; a new numbering start
    // renumbers the journal. True when the numbering changed.
    bool SetzeDateieinstellungen(const TDateieinstellungen &werte);
    void SetzeUeberschrift(const QString &ueberschrift);
    // A property of the open book that is not saved: no change mark.
    void SetzeMinuswarnung(bool an);
    // The whole key table, as the key editor confirms it; marks the book changed.
    void SetzeFunktionstasten(const TFunktionstasten &tasten);
    // The key table from another book file; the book is changed when it was read.
    TDateiErgebnis ImportiereTasten(const QString &datei);

    // A new book as the program starts one.
    void Neu(const QString &startOrdner, const QString &programmordner);
    // The book of the next year after jahr.
    void NeuesJahr(int jahr, const QString &startOrdner);
    // Opens a book file; a failure leaves the open book as it was.
    TDateiErgebnis Oeffne(const QString &pfad, const QString &programmordner);
    // The folder and name the book is saved under next.
    void SetzeDatei(const QString &ordner, const QString &dateiname);
    // Writes the book to Ordner + Dateiname; on success it is unchanged.
    TDateiErgebnis Speichere();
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

private:
    void setzeGeaendert(bool geaendert);
    // Replaces the whole book and tells every listener.
    void ersetze(TKassenbuch &&buch);

    TKassenbuch m_buch;
    // The file as this document last read or wrote it; not Vorhanden for a book without one.
    TDateistand m_stand;
};

} // namespace Kern
