// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export dialog: a range of months in one of four layouts into a text file for accounting
// programs or the tax adviser's DATEV. The file itself is written by the core (Export.h).

#include "core/Export.h"

#include <QDialog>

#include <array>

class Dateidialogdienst;
class Hilfedienst;
class Meldungsdienst;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
namespace Kern {
class KassenbuchDokument;
class TEinstellungen;
}

class TfrmQorExport : public QDialog
{
    Q_OBJECT
public:
    TfrmQorExport(Kern::KassenbuchDokument &dokument, Kern::TEinstellungen &einstellungen, Meldungsdienst &meldungen,
                  Dateidialogdienst &dateidialoge, Hilfedienst &hilfe, QWidget *parent = nullptr);

    void FormActivate();
    // Applies a layout to the controls: the stored user selection for 0, fixed fields for DATEV
    // and LEXWARE, every field and the batch's own settings for the Buchungsstapel.
    void SetExpFormat(int format);
    // Captions of the two account boxes, after the debit/credit mark.
    void SetKontobezeichnung();
    // Writes the file; on success stores the choices and closes the dialog.
    void btnExportierenClick();
    // After a DATEV-Buchungsstapel exported with "festschreiben": the last month exported, which
    // the program locks as well; 0 otherwise.
    int FestschreibenBis() const { return m_festschreibenBis; }
    // Keeps the shown folder as the export folder when it exists.
    void FormClose();

    QGroupBox *gbExportieren;
    QLabel *lblVonMonat;
    QSpinBox *seVon;
    QLabel *lblBisMonat;
    QSpinBox *seBis;
    QGroupBox *gbExportformat;
    QComboBox *cobExFormat;
    QRadioButton *rbTxt;
    QRadioButton *rbCsv;
    QGroupBox *gbExportNach;
    QLineEdit *direditExport; // read-only; the folder comes from its browse action
    QAction *actExportOrdnerWaehlen;
    QGroupBox *gbExportFelder;
    QCheckBox *cbExfeldBuchungsnummer;
    QCheckBox *cbExfeldDatum;
    QCheckBox *cbExfeldBuchungsschluessel;
    QCheckBox *cbExfeldSollKonto;
    QCheckBox *cbExfeldHabenKonto;
    QCheckBox *cbExfeldSollHaben;
    QCheckBox *cbExfeldBetrag;
    QCheckBox *cbExfeldWaehrung;
    QCheckBox *cbExfeldText;
    QGroupBox *gbBuchungsstapel; // shown only for the Buchungsstapel
    QLabel *lblBeraternummer;
    QLineEdit *edBeraternummer;
    QLabel *lblMandantennummer;
    QLineEdit *edMandantennummer;
    QLabel *lblSachkontenlaenge;
    QSpinBox *seSachkontenlaenge;
    QLabel *lblKontenrahmen;
    QComboBox *cobKontenrahmen;
    QCheckBox *cbFestschreiben;
    QFrame *shpFussleiste;
    QToolButton *sbHilfe;
    QPushButton *btnExportieren;
    QPushButton *btnAbbrechen;

protected:
    void done(int ergebnis) override;

private:
    std::array<QCheckBox *, Kern::AnzahlExportfelder> felder() const;
    // The batch's settings from the controls; false, after the message, when a number is missing.
    bool Stapelangaben(Kern::TBuchungsstapel &stapel);
    void direditExportWaehlen();

    Kern::KassenbuchDokument &m_dokument;
    Kern::TEinstellungen &m_einstellungen;
    int m_festschreibenBis = 0;
    Meldungsdienst &m_meldungen;
    Dateidialogdienst &m_dateidialoge;
    Hilfedienst &m_hilfe;
};
