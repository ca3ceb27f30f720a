// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The account info window: the bookings of one account over a range of months with their saldo,
// beside the main window, and their printout.

#include "output/Ausgabefenster.h"
#include "core/Ausgabezeile.h"

#include <QDialog>
#include <QVector>

#include <functional>
#include <memory>

class Dateidialogdienst;
class Druckerdienst;
class Hilfedienst;
class KontoinfoModell;
class Meldungsdienst;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;
struct TKontodruck;
namespace Kern {
class KassenbuchDokument;
class TEinstellungen;
}

class TfrmQorKonteninfo : public TAusgabefenster
{
    Q_OBJECT
public:
    TfrmQorKonteninfo(Kern::KassenbuchDokument &dokument, Kern::TEinstellungen &einstellungen,
                      Meldungsdienst &meldungen, Dateidialogdienst &dateidialoge, Hilfedienst &hilfe,
                      Druckerdienst *drucker = nullptr, QWidget *parent = nullptr);
    ~TfrmQorKonteninfo() override;

    // The journal row selected in the main window (a booking, or the empty entry row at the end).
    // The window asks it each time it is activated.
    void SetzeJournalauswahl(std::function<int()> auswahl) { m_journalauswahl = std::move(auswahl); }

    // Fills the window from the book and the journal's selection.
    void FormActivate();
    // The combo's accounts for the months, and its text.
    void SetKontoliste(int von, int bis, QString konto);
    // The list and the saldo for the account and the months.
    void SetBuchungsliste(const QString &konto, int von, int bis);
    void btnDruckenClick();
    void btnPdfClick();
    void btnVorschauClick();
    // Stores left, top and height and the print date flag; the main window calls it at exit
    // while the window is shown.
    void SpeichereFensterposition();
    void setVisible(bool sichtbar) override;

    // The rows the list shows.
    const QVector<Kern::TAusgabezeile> &Zeilen() const;

    QFrame *pnlTop;
    QLabel *pnlTopNummer;
    QLabel *pnlTopBuchungsNr;
    QLabel *pnlTopEinnahmen;
    QLabel *pnlTopAusgaben;
    QLabel *pnlTopKonto;
    QLabel *pnlTopDatum;
    QLabel *pnlTopText;
    QTableView *lvKontenInfoListe;
    QFrame *pnlUnten;
    QLabel *lblKontoText;
    QComboBox *cbKonto;
    QLabel *lblVonMonat;
    QSpinBox *seVon;
    QLabel *lblBisMonat;
    QSpinBox *seBis;
    QLabel *lblSaldoText;
    QLineEdit *editSaldo;
    QLabel *lblWaehrung;
    QToolButton *sbHilfeKonteninfo;
    QCheckBox *cbDruckdatumKontenInfo;
    QPushButton *btnDruckerwahl;
    QPushButton *btnVorschau;
    QPushButton *btnPdf;
    QPushButton *btnDrucken;
    QPushButton *btnSchliessen;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int ergebnis) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The place and height of the first showing.
    void FormShow();
    void zeigeDrucker();
    // True when the list holds bookings; otherwise says so under the caption.
    bool hatBuchungen(const QString &titel);
    void passeSpaltenAn();
    TKontodruck druckkopf() const;

    Kern::KassenbuchDokument &m_dokument;
    std::function<int()> m_journalauswahl;
    KontoinfoModell *m_modell;
    bool m_gezeigt = false;
};
