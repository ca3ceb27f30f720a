// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The change protocol window: the entries of a book's protocol as a table, newest last, all or
// those of one booking, with the finding of the chain's check, and their printout. It stays open
// beside the main window.

#include "output/Ausgabefenster.h"
#include "core/Aenderungsprotokoll.h"
#include "output/Protokolldruck.h"

#include <QDialog>

#include <memory>

class Dateidialogdienst;
class Druckerdienst;
class Hilfedienst;
class Meldungsdienst;
class ProtokollModell;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;
namespace Kern {
class TEinstellungen;
}

class TfrmQorProtokoll : public TAusgabefenster
{
    Q_OBJECT
public:
    TfrmQorProtokoll(Kern::TEinstellungen &einstellungen, Meldungsdienst &meldungen, Dateidialogdienst &dateidialoge,
                     Hilfedienst &hilfe, Druckerdienst *drucker = nullptr, QWidget *parent = nullptr);
    ~TfrmQorProtokoll() override;

    // Reads and checks the protocol of the book at buchpfad and shows it; with buchungsnr > 0
    // only the entries of that booking (the filter stays switchable).
    void Zeige(const QString &buchpfad, int buchungsnr = 0);

    void btnDruckenClick();
    void btnPdfClick();
    // Stores left, top and height; the main window calls it at exit while the window is shown.
    void SpeichereFensterposition();

    // The rows the table shows.
    const QVector<TProtokollzeile> &Zeilen() const;

    QTableView *lvProtokoll;
    QCheckBox *cbNurBuchung;
    QSpinBox *seBuchungsnr;
    QLabel *lblPruefung;
    QToolButton *sbHilfeProtokoll;
    QPushButton *btnDruckerwahl;
    QPushButton *btnPdf;
    QPushButton *btnDrucken;
    QPushButton *btnSchliessen;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int ergebnis) override;

private:
    void FormShow();
    void filtere();
    TProtokolldruck druckkopf() const;

    ProtokollModell *m_modell;
    QString m_buchpfad;
    Kern::TProtokollpruefung m_pruefung;
    bool m_gezeigt = false;
};
