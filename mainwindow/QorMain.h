// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the header fields, the journal and the booking entry row, with the menus and
// the tool bar. It holds the one open book (through its document) and the program settings, and
// wires its parts to the flows and commands that do the work.

#include "core/Einstellungen.h"
#include "core/KassenbuchDokument.h"
#include "mainwindow/Buchsperre.h"
#include "mainwindow/Dateiablauf.h"

#include <QMainWindow>

#include <memory>

class Dateidialogdienst;
class Hilfedienst;
class JournalModel;
class Meldungsdienst;
class TAktionen;
class TBuchungsbefehle;
class TBuchverlauf;
class TEingabezeile;
class TJournalAnsicht;
class TKopfzeile;
class TNebenfenster;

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

    // Opens a book file, as the file flows do.
    void Oeffne(const QString &pfad);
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
    void erstelleFelder();
    void verbinde();
    // Start-up work of the first showing (settings, window place, new book, the book to open);
    // runs once, before the window appears.
    void FormShow();
    // Stores the window places and the open book's path; true when the window may close.
    bool FormCloseQuery();
    // Enabled commands and the undo captions, after the book, the selection or the history changed.
    void ActionListUpdate();
    // Shows what a file flow changed.
    void zeige(TDateiablauf::TAnsicht ansicht);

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
    JournalModel *m_journal;
    TKopfzeile *m_kopf;
    TJournalAnsicht *lvListe;
    TEingabezeile *m_eingabe;
    std::unique_ptr<TAktionen> m_aktionen;
    std::unique_ptr<TBuchungsbefehle> m_buchung;
    std::unique_ptr<TDateiablauf> m_datei;
    std::unique_ptr<TNebenfenster> m_nebenfenster;
};
