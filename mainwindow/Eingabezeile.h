// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The booking entry row under the journal: date, income, expense, account and text, worked through
// with the keyboard. It completes the date, keeps the two amount fields apart, fills account and
// text from the function keys and moves the journal's selection; the window checks and books what
// it holds when it asks to book.

#include "core/Buchungsregeln.h"

#include <QFrame>

class QLabel;
class TDecimalNumberEdit;
class TEingabefeld;
class TJournalAnsicht;
class TNumberEdit;
namespace Kern {
class KassenbuchDokument;
class TEinstellungen;
}

class TEingabezeile : public QFrame
{
    Q_OBJECT
public:
    // Its amount masks follow the settings' MitKomma.
    TEingabezeile(const Kern::KassenbuchDokument &dokument, TJournalAnsicht &journal,
                  const Kern::TEinstellungen &einstellungen, QWidget *parent = nullptr);

    QWidget *ErstesFeld() const;

    // Amounts typed with the locale's decimal separator (mitKomma) or as whole cents.
    void SetzeBetragsmasken(bool mitKomma);

    // Empties the five fields and ends edit mode.
    void ClearEingabe();
    // ClearEingabe, then the date proposed for the selected row.
    void ResetEingabe();
    // The focus to the date field, its text selected, so a new date is typed over it or kept.
    void FokusDatum();
    // The focus back to the income field after a refused booking; what was typed stays.
    void FokusEinnahme();
    // After a booking: the fields but the date emptied, the date field focused.
    void NachBuchung();

    // Fills the row with a booking prepared elsewhere (the cash count, a reversal of booking number
    // storniert) and puts the focus at the end of the text field, so that Enter books it with every
    // check of a typed booking.
    void Fuelle(const Kern::TEingabe &eingabe, qint64 storniert = 0);
    // The number of the booking the row reverses until it is booked or emptied; 0 for none.
    qint64 Storniert() const { return m_storniert; }
    // Takes booking p into the fields: the next booking replaces it.
    void Bearbeite(int p);
    bool BearbeitenModus() const { return m_bearbeitet >= 0; }
    // Ends edit mode and leaves the fields as they are.
    void BeendeBearbeiten();
    // A booking typed and not booked yet (in edit mode: changed by the user).
    bool EingabeOffen() const;
    // What the fields hold, as the booking rules take it.
    Kern::TEingabe Eingabe() const;

    // The account field's keys, also called by the text selection window: F1 to F12 (with Ctrl
    // the keys 13 to 24) apply an assignment, Up shows or hides the selection window. True when
    // the key was used.
    bool numKontoKeyDown(int taste, Qt::KeyboardModifiers modifiers);
    // Enter (character 13) asks to book what the row holds.
    void ediTextKeyPress(QChar zeichen);

signals:
    void Buchen();
    // The date field was left with a date that does not exist.
    void DatumUnzulaessig();
    // The keys L, B and S in the date field.
    void LoeschenGewuenscht();
    void BearbeitenGewuenscht();
    void StornoGewuenscht();
    void KontofeldBetreten();
    void KontofeldVerlassen();
    void TextauswahlUmschalten();

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void erstelleFelder();
    bool ediDatumKeyDown(QKeyEvent *event);
    void ediDatumExit();
    bool nedEinKeyDown(QKeyEvent *event);
    void nedAusEnter();
    void navigiere(int zeile);
    void leereFelderNachDatum();
    void setzeBearbeiten(int zeile);
    // The amount of a booking text as the field's mask writes it.
    QString betragstext(Kern::Betrag wert) const;
    Kern::Betrag betrag(const TDecimalNumberEdit *feld) const;

    const Kern::KassenbuchDokument &m_dokument;
    TJournalAnsicht &m_journal;
    bool m_mitKomma = true;
    int m_bearbeitet = -1; // the row being edited, -1 outside edit mode
    qint64 m_storniert = 0;

    QLabel *pnlEinDatum;
    TEingabefeld *ediDatum;
    TDecimalNumberEdit *nedEin;
    TDecimalNumberEdit *nedAus;
    TNumberEdit *numKonto;
    TEingabefeld *ediText;
};
