#pragma once
// The main window: book header, journal and the booking entry row, with the menus, the tool bar and
// the actions. It owns the one open cash book and the program settings.

#include "core/Einstellungen.h"
#include "core/Kassenbuch.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <array>
#include <memory>

class Dateidialogdienst;
class JournalModel;
class Meldungsdienst;
class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QProxyStyle;
class QTableView;
class QToolBar;
class TDecimalNumberEdit;
class TEingabefeld;
class TfrmQorEinstell;
class TNumberEdit;
struct TMeldung;

class TfrmQorMain : public QMainWindow
{
    Q_OBJECT
public:
    // Null services mean the real message boxes and file dialogs.
    explicit TfrmQorMain(Meldungsdienst *meldungen = nullptr, Dateidialogdienst *dateidialoge = nullptr,
                         QWidget *parent = nullptr);
    ~TfrmQorMain() override;

    Kern::TKassenbuch &Kassenbuch() { return m_buch; }
    Kern::TEinstellungen &Einstellungen() { return m_einstellungen; }
    JournalModel *Journal() const { return m_journal; }

    // Start-up work of the first showing (settings, new book); runs once.
    void FormShow();
    // Stores the window position and the open book's path; true when the window may close.
    bool FormCloseQuery();
    // Writes every setting.
    void FormClose();

    // Row operations: the only ways the journal changes.
    void SetLeerZeile(int p);
    void SetZeile(int p, const QString &einnahmen, const QString &ausgaben, const QString &konto,
                  const QString &bestand, const QString &datum, const QString &text);
    void BestandUpdate(int p);

    // Selected journal row, -1 when none.
    int AusgewaehlteZeile() const;
    // Selects row p and scrolls it into view.
    void WaehleZeile(int p);

    void NeuesKassenbuch();
    // Gives the date field the focus with its text selected.
    void FokusDatum();
    void ClearEingabe();
    void ResetEingabe();

    // Key handlers that other windows call as well (text selection window).
    bool numKontoKeyDown(int taste, Qt::KeyboardModifiers modifiers);
    // Enter (character 13) commits the entry row.
    void ediTextKeyPress(QChar zeichen);

    void A_BuchBearbeitenExecute();
    void A_BuchLoeschenExecute();
    void ActionListUpdate();

    // Takes over a pending edit of the year or opening balance, with its checks and messages, as
    // leaving the field would; false when the field refused it (the focus is back in the field).
    // Every command that saves, drops or prints the book runs it first.
    bool KopfUebernehmen();

    // File commands
    // True when the open book may be dropped: a pending header edit taken over, a booking typed
    // but not booked dropped on request, the book unchanged, saved or dropped on request.
    bool SpeichernCheck();
    // Opens a book file; a missing file is ignored, one that cannot be read leaves everything as it was.
    void Oeffne(const QString &pfad);
    // Puts a path at the top of the recent files.
    void UpdateZuletztGeoeffnet(const QString &pfad);
    void ZuletztGeoeffnetClick(int item);
    void A_DatOeffnenExecute();
    void A_DatSpeichernExecute();
    void A_DatSpeichernUnterExecute();
    void A_DatNeuExecute();
    void A_DatNeuJahrExecute();
    void A_DatEinstellungenExecute();
    void A_DatBeendenExecute();
    // Replaces the key table from another book file and shows what came of it.
    void A_TastImportExecute();

    // Command-line arguments after the program name; the first may name a book to open at start.
    QStringList Argumente;

    // Replaces the selected booking on the next commit; ends whenever the selection moves or the
    // entry row is emptied.
    bool BearbeitenModus = false;

    QFont Druckschrift;

    // Actions
    QAction *A_DatOeffnen;
    QAction *A_DatSpeichern;
    QAction *A_DatSpeichernUnter;
    QAction *A_DatNeu;
    QAction *A_DatNeuJahr;
    QAction *A_DatDruck;
    QAction *A_DatExportieren;
    QAction *A_DatEinstellungen;
    QAction *A_DatBeenden;
    QAction *A_BuchBearbeiten;
    QAction *A_BuchLoeschen;
    QAction *A_BuchKonteninfo;
    QAction *A_TastBearbeiten;
    QAction *A_TastImport;
    QAction *A_HilfeInhalt;
    QAction *A_HilfeInfo;

    // Controls
    QToolBar *ToolBar;
    QMenu *menDat;
    QMenu *menDatZuletztGeoeffnet;
    QMenu *menBuch;
    QMenu *menTast;
    QMenu *menHilf;
    QMenu *MainPopupMenu;
    std::array<QAction *, Kern::AnzahlZuletztGeoeffnet> ZuletztGeoeffnetItems;
    TEingabefeld *edName;
    TDecimalNumberEdit *nedJahr;
    TDecimalNumberEdit *nedAnfangsbestand;
    QLabel *lblWaehrung;
    QTableView *lvListe;
    QLabel *pnlEinDatum;
    TEingabefeld *ediDatum;
    TDecimalNumberEdit *nedEin;
    TDecimalNumberEdit *nedAus;
    TNumberEdit *numKonto;
    TEingabefeld *ediText;

    TfrmQorEinstell *frmQorEinstell;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void erstelleAktionen();
    void erstelleMenues();
    void erstelleWerkzeugleiste();
    QWidget *erstelleKopf();
    QWidget *erstelleJournal();
    QWidget *erstelleEingabe();
    void passeSpaltenAn();
    void zeigeZuletztGeoeffnet();
    void setzeBetragsmasken();
    void setzeAnfangsbestandMaske();
    // The header fields show the book's name, year, currency and opening balance.
    void zeigeKopf();
    // The opening-balance field shows the book's value, without thousands separators.
    void zeigeAnfangsbestand();
    QString Fenstertitel() const;
    void speichere(const QString &pfad);
    // The book's folder when it exists, else empty: a file dialog then keeps its previous folder.
    QString DialogOrdner() const;
    // Shows the settings dialog; after Ok applies what steers the window's own fields.
    void zeigeEinstellungen();
    QMessageBox::StandardButton Melde(const TMeldung &meldung);

    // Entry row handlers
    bool ediDatumKeyDown(QKeyEvent *event);
    void ediDatumKeyUp();
    void ediDatumExit();
    bool nedEinKeyDown(QKeyEvent *event);
    void nedAusEnter();
    void numKontoEnter();
    void numKontoExit();
    void navigiere(int zeile);
    // Edit mode on the booking in row zeile, or off for -1; the entry row and the journal show it.
    void setzeBearbeiten(int zeile);
    // A booking typed in the entry row and not booked yet (in edit mode: changed by the user).
    bool EingabeOffen() const;
    // True when no typed booking is in the way, or the user agrees to drop it.
    bool UngebuchtCheck();
    // Empties the amount, account and text fields; the date stays.
    void leereFelderNachDatum();
    void setzeBetragsfeld(TDecimalNumberEdit *feld, const QString &betrag);
    Kern::Betrag BetragAus(const TDecimalNumberEdit *feld) const;
    bool DatumGueltig(const QString &datum) const;

    // Journal and header handlers
    void lvListeClick();
    void lvListeSelectItem();
    void lvListeContextPopup(const QPoint &pos);
    void edNameChange();
    void nedJahrChange();
    void nedJahrExit();
    void nedAnfangsbestandEnter();
    void nedAnfangsbestandExit();
    // The opening-balance rule of leaving the field; false when the new value was refused.
    bool anfangsbestandUebernehmen();

    void feldBetreten(QObject *feld);
    void feldVerlassen(QObject *feld);

    Kern::TKassenbuch m_buch;
    Kern::TEinstellungen m_einstellungen;
    std::unique_ptr<Meldungsdienst> m_eigeneMeldungen;
    std::unique_ptr<Dateidialogdienst> m_eigeneDateidialoge;
    Meldungsdienst *m_meldungen;
    Dateidialogdienst *m_dateidialoge;
    std::unique_ptr<QProxyStyle> m_menueStil;
    JournalModel *m_journal;
    QString m_programmtitel;
    QPointer<QObject> m_fokusFeld;
    int m_bearbeitenZeile = -1;
    QColor m_auswahlfarbe; // of the journal's selection, outside edit mode
    bool m_angezeigt = false;
};
