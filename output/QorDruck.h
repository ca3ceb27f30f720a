// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print dialog: a range of months of the cash book, one print job per month, on the printer,
// as PDF files (one per month) or in a preview.

#include "output/Ausgabefenster.h"
#include "output/Kassendruck.h"

#include <QDialog>

class Dateidialogdienst;
class Druckerdienst;
class Hilfedienst;
class Meldungsdienst;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
namespace Kern {
class KassenbuchDokument;
class TEinstellungen;
}

class TfrmQorDruck : public TAusgabefenster
{
    Q_OBJECT
public:
    // Without a printer service the dialog uses the system's printers.
    TfrmQorDruck(Kern::KassenbuchDokument &dokument, Kern::TEinstellungen &einstellungen, Meldungsdienst &meldungen,
                 Dateidialogdienst &dateidialoge, Hilfedienst &hilfe, Druckerdienst *drucker = nullptr,
                 QWidget *parent = nullptr);
    ~TfrmQorDruck() override;

    // Fills the dialog each time the program shows it.
    void FormActivate();
    void btnDruckerClick();
    void btnDruckenClick();
    void btnPdfClick();
    void btnVorschauClick();
    // Takes the two print options from their boxes.
    void FormClose();

    QGroupBox *gbDrucken;
    QLabel *lblVonMonat;
    QSpinBox *seVon;
    QLabel *lblBisMonat;
    QSpinBox *seBis;
    QLabel *lblUeberschrift;
    QLineEdit *ediUeberschrift;
    QCheckBox *cbTagesbestand;
    QCheckBox *cbDruckDatum;
    QPushButton *btnVorschau;
    QPushButton *btnPdf;
    QFrame *shpFussleiste;
    QToolButton *sbHilfeDrucken;
    QPushButton *btnDrucker;
    QPushButton *btnDrucken;
    QPushButton *btnAbbrechen;

protected:
    void done(int ergebnis) override;

private:
    void zeigeDrucker();
    // True when the chosen months hold bookings; otherwise says so under the caption.
    bool hatBuchungen(const QString &titel);
    TKassendruckOptionen optionen() const;

    Kern::KassenbuchDokument &m_dokument;
};
