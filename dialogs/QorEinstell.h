// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: program settings on the first page, the open book's file settings on the
// second. It changes values in memory only, the book's through its document; the windows that
// show by a program setting follow the settings themselves.

#include <QDialog>
#include <QString>

class Dateidialogdienst;
class Hilfedienst;
class Meldungsdienst;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TDecimalNumberEdit;
class TEingabefeld;
class TNumberEdit;
namespace Kern {
class TEinstellungen;
}
namespace Kern {
class KassenbuchDokument;
}

class TfrmQorEinstell : public QDialog
{
    Q_OBJECT
public:
    TfrmQorEinstell(Kern::TEinstellungen &einstellungen, Kern::KassenbuchDokument &dokument,
                    Meldungsdienst &meldungen, Dateidialogdienst &dateidialoge, Hilfedienst &hilfe,
                    QWidget *parent = nullptr);

    // Fills every control from the settings and the book (each time the dialog is shown).
    void FormShow();
    // Takes the values back, in the order the program relies on; the dialog then closes.
    void btnOkClick();

    QTabWidget *PageControl;
    QWidget *tsProgrammeinstellungen;
    QWidget *tsDateieinstellungen;
    // Page "Programmeinstellungen"
    QLabel *lblArbeitsverzeichnis;
    QLineEdit *direditStartOrdner; // read-only; the folder is picked with its browse action
    QAction *actStartOrdnerWaehlen;
    QCheckBox *cbLetzteLaden;
    QCheckBox *cbMinuswarnung;
    QCheckBox *cbMitKomma;
    QCheckBox *cbZuletztGeoeffnetLoeschen;
    QLabel *lblVormonatsbuchungen;
    QRadioButton *rbVormonatAblehnen;
    QRadioButton *rbVormonatWarnen;
    QRadioButton *rbVormonatZulassen;
    QCheckBox *cbZeilenFarbig;
    TNumberEdit *numKontoKassendifferenz;
    QComboBox *cobTasteTageseinnahmen; // F1 to Strg+F12
    // Page "Dateieinstellungen"
    TEingabefeld *ediUeberschrift;
    TEingabefeld *ediWaehrung;
    TNumberEdit *numKontonummer;
    TDecimalNumberEdit *nedNummerierung;
    // Footer
    QFrame *shpFussleiste;
    QToolButton *sbHilfeEinstellungen;
    QPushButton *btnOk;
    QPushButton *btnAbbrechen;

private:
    QWidget *erstelleProgrammeinstellungen();
    QWidget *erstelleDateieinstellungen();
    void direditStartOrdnerWaehlen();
    // The working folder check of Ok: asks to create a missing folder and empties the field when
    // it cannot be created.
    void pruefeStartOrdner();

    Kern::TEinstellungen &m_einstellungen;
    QButtonGroup *m_vormonat; // the three rbVormonat buttons
    Kern::KassenbuchDokument &m_dokument;
    Meldungsdienst &m_meldungen;
    Dateidialogdienst &m_dateidialoge;
    Hilfedienst &m_hilfe;
};
