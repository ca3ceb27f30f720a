// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the header fields, the journal and the booking entry row, with the menus, the
// tool bar and the commands. It holds the one open book (through its document) and the program
// settings, wires its parts together, and turns what the rules refuse into messages.

#include "core/Einstellungen.h"
#include "core/KassenbuchDokument.h"
#include "mainwindow/Buchsperre.h"
#include "mainwindow/Dateiablauf.h"

#include <QMainWindow>
#include <QMessageBox>

#include <memory>

class Dateidialogdienst;
class Hilfedienst;
class JournalModel;
class Meldungsdienst;
class TAktionen;
class TBuchungsablauf;
class TBuchverlauf;
class TEingabezeile;
class TJournalAnsicht;
class TKopfzeile;
class TfrmQorDruck;
class TfrmQorEinstell;
class TfrmQorExport;
class TfrmQorKonteninfo;
class TfrmQorProtokoll;
class TfrmQorFtasten;
class TfrmQorTextauswahl;
class TfrmInfo;
struct TMeldung;
enum class TAktion;

class TfrmQorMain : public QMainWindow
{
    Q_OBJECT
public:
    // Null services mean the real message boxes, file dialogs and help pages.
    explicit TfrmQorMain(Meldungsdienst *meldungen = nullptr, Dateidialogdienst *dateidialoge = nullptr,
                         Hilfedienst *hilfe = nullptr, QWidget *parent = nullptr);
    ~TfrmQorMain() override;

    Kern::KassenbuchDokument &Dokument() { return m_dokument; }
    Kern::TEinstellungen &Einstellungen() { return m_einstellungen; }
    // Command-line arguments after the program name; the first may name a book to open at start.
    QStringList Argumente;

    // Start-up work of the first showing (settings, window place, new book, the book to open);
    // runs once, before the window appears.
    void FormShow();
    // Stores the window position and the open book's path; true when the window may close.
    bool FormCloseQuery();
    // Writes every setting.
    void FormClose();

    // Opens a book file, as the file flows do.
    void Oeffne(const QString &pfad);
    // Takes over a pending edit of the year or opening balance, with its checks and messages, as
    // leaving the field would; false when the field refused it (the focus is back in the field).
    // Every command that saves, drops or prints the book runs it first.
    bool KopfUebernehmen();

    // The account field's key handler, also for the text selection window: F1 to F12 (with Ctrl
    // keys 13 to 24) apply an assignment, Up shows or hides the selection window.
    bool numKontoKeyDown(int taste, Qt::KeyboardModifiers modifiers);
    // Replaces the selected booking on the next commit; ends whenever the selection moves or the
    // entry row is emptied.
    bool BearbeitenModus() const;

protected:
    void setVisible(bool sichtbar) override;
    // Strg+Z, Strg+Y and Strg+Umschalt+Z in a field reach the window's commands, which undo the
    // field's typing first.
    bool eventFilter(QObject *objekt, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void verbinde();
    QAction *aktion(TAktion a) const;
    QMessageBox::StandardButton Melde(const TMeldung &meldung);
    QString Fenstertitel() const;
    // The window's place and height from the settings, kept on the screen: stored values from
    // another display or a damaged settings file must not hide the window or its entry row.
    void setzeFenster();
    void zeigeZuletztGeoeffnet();

    // Enabled commands: those that need bookings or a selected booking, saving for a changed book.
    void ActionListUpdate();
    void A_DatNeuExecute();
    void A_DatEinstellungenExecute();
    // Undoes the typing of the focused field while it has some, else the last step of the book.
    void A_BuchRueckgaengigExecute();
    void A_BuchWiederherstellenExecute();
    // After a step was taken back or made again: its row selected, the entry row as when moving.
    void nachWenden(int zeile);
    void A_BuchBearbeitenExecute();
    void A_BuchLoeschenExecute();
    void A_TastImportExecute();
    void A_TastBearbeitenExecute();
    void A_DatDruckExecute();
    void A_DatExportierenExecute();
    void A_BuchKonteninfoExecute();
    // The cash count; its difference or the day's takings come back into the entry row.
    void A_BuchKassensturzExecute();
    void A_BuchStornierenExecute();
    void A_DatFestschreibenExecute();
    // Shows the program information window, modally.
    void A_HilfeInfoExecute();
    // Shows what a file flow changed.
    void zeige(TDateiablauf::TAnsicht ansicht);
    // Shows the settings dialog; after Ok applies what steers the window's own fields.
    void zeigeEinstellungen();

    // The entry row asks to book: the rules check, refusals become messages, the book takes it.
    void Buchen();
    void nedJahrExit();
    // The opening-balance rule of leaving the field; false when the new value was refused.
    bool anfangsbestandUebernehmen();

    Kern::KassenbuchDokument m_dokument;
    Kern::TEinstellungen m_einstellungen;
    std::unique_ptr<Meldungsdienst> m_eigeneMeldungen;
    std::unique_ptr<Dateidialogdienst> m_eigeneDateidialoge;
    std::unique_ptr<Hilfedienst> m_eigeneHilfe;
    Meldungsdienst *m_meldungen;
    Dateidialogdienst *m_dateidialoge;
    Hilfedienst *m_hilfe;
    QString m_programmtitel;
    TBuchsperre m_sperre;
    bool m_angezeigt = false;

    TBuchverlauf *m_verlauf;
    std::unique_ptr<TBuchungsablauf> m_buchung;
    std::unique_ptr<TDateiablauf> m_datei;
    JournalModel *m_journal;
    TKopfzeile *m_kopf;
    TJournalAnsicht *lvListe;
    TEingabezeile *m_eingabe;
    std::unique_ptr<TAktionen> m_aktionen;
    TfrmQorDruck *frmQorDruck;
    TfrmQorExport *frmQorExport;
    TfrmQorEinstell *frmQorEinstell;
    TfrmInfo *frmInfo;
    TfrmQorKonteninfo *frmQorKonteninfo;
    TfrmQorProtokoll *frmQorProtokoll;
    TfrmQorFtasten *frmQorFtasten;
    TfrmQorTextauswahl *frmQorTextauswahl;
};
