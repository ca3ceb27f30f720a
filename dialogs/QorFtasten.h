// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function-key editor: the 24 key assignments of the open book as rows of fields, to edit,
// clear, move and sort. It works on its own rows; the book's key table changes only on OK, and
// only when the rows differ from it.
//
// Created once and shown modally; the rows are filled from the book each time it is opened.

#include "core/Kassenbuch.h"

#include <QDialog>

#include <array>

class Hilfedienst;
class Meldungsdienst;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TEingabefeld;
class TNumberEdit;
namespace Kern {
class KassenbuchDokument;
}

class TfrmQorFtasten : public QDialog
{
    Q_OBJECT
public:
    TfrmQorFtasten(Kern::KassenbuchDokument &dokument, Meldungsdienst &meldungen, Hilfedienst &hilfe,
                   QWidget *parent = nullptr);

    static constexpr int Zeilen = Kern::AnzahlFunktionstasten;

    // Fills the rows from the book's key table / empties them (the table stays as it is).
    void SetBelegung();
    void ClearBelegung();
    // Highlights the row whose check box or edit has the focus and remembers it.
    void GetFocusZeile();
    // Swaps the entry of the current row with the one above (auf) or below, and follows it.
    void EintragAufAb(bool auf);
    // Sort the rows by account / by text; each further click on the same header reverses the order.
    void pnlKontoClick();
    void pnlTextClick();
    // Asks, then empties the rows.
    void btnLoeschenClick();
    // Takes the rows into the book when they differ from its table.
    void btnOkClick();
    void sbHilfeClick();

    // The row that last received the focus, 1 to 24.
    int AktuelleZeile() const { return FocusZeile; }

    std::array<QLabel *, Zeilen> lblF;
    std::array<QCheckBox *, Zeilen> cbFtasteEnter;
    std::array<TNumberEdit *, Zeilen> numFtasteKonto;
    std::array<TEingabefeld *, Zeilen> ediFtasteText;
    QLabel *pnlAutoEnter;
    QLabel *pnlKonto;
    QLabel *pnlText;
    QFrame *shpFeld1;
    QFrame *shpFeld2;
    QFrame *shpFeld3;
    QFrame *shpFeld4;
    QPushButton *btnLoeschen;
    QToolButton *sbAufwaerts;
    QToolButton *sbHilfe;
    QToolButton *sbAbwaerts;
    QPushButton *btnAbbrechen;
    QPushButton *btnOk;

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    // One row while the rows are sorted or moved.
    struct TFtastenObjekt
    {
        QString Text;
        QString Konto;
        bool AutoEnter = false;
    };
    TFtastenObjekt zeile(int n) const;
    void setzeZeile(int n, const TFtastenObjekt &objekt);
    void markiereZeile(int n);
    void sortiere();
    void fokusErsteZeile();

    Kern::KassenbuchDokument &m_dokument;
    Meldungsdienst &m_meldungen;
    Hilfedienst &m_hilfe;

    int FocusZeile = 1;
    int SortSpalte = 1; // 1 account, 2 text
    bool SortAufsteigend = true;
    // The header toggles live as long as the dialog: the next opening goes on from them.
    bool KontoAufsteigend = false;
    bool TextAufsteigend = false;
};
