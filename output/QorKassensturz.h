// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash count window: the cash counted by denomination against the book's balance at the end
// of the day, the record of the count printed or saved as PDF, and the difference or the day's
// takings handed to the entry row.

#include "output/Ausgabefenster.h"
#include "core/Kassensturz.h"

#include <QDialog>

#include <array>
#include <memory>

class Dateidialogdienst;
class Druckerdienst;
class Hilfedienst;
class Meldungsdienst;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDecimalNumberEdit;
class TEingabefeld;
class TNumberEdit;
namespace Kern {
class KassenbuchDokument;
class TEinstellungen;
}

class TfrmQorKassensturz : public TAusgabefenster
{
    Q_OBJECT
public:
    // How the window was closed: the result of exec().
    enum TAbschluss { Abgebrochen = QDialog::Rejected, Uebernommen = QDialog::Accepted, Buchen };

    TfrmQorKassensturz(const Kern::KassenbuchDokument &dokument, Kern::TEinstellungen &einstellungen,
                       Meldungsdienst &meldungen, Dateidialogdienst &dateidialoge, Hilfedienst &hilfe,
                       Druckerdienst *drucker = nullptr, QWidget *parent = nullptr);
    ~TfrmQorKassensturz() override;

    // The count as the window shows it: date, counts, totals and names.
    Kern::TKassensturz Kassensturz() const;
    // After Buchen: what the entry row is to be filled with.
    const Kern::TEingabe &Buchung() const { return m_buchung; }

    void btnDruckenClick();
    void btnPdfClick();
    void btnDifferenzBuchenClick();
    void btnTageseinnahmenClick();

    TEingabefeld *ediDatum;
    std::array<QLabel *, Kern::AnzahlStueckelungen> lblStueckelung{};
    std::array<TNumberEdit *, Kern::AnzahlStueckelungen> numStueck{};
    std::array<QLineEdit *, Kern::AnzahlStueckelungen> ediSumme{};
    TDecimalNumberEdit *nedSonstiges;
    QLineEdit *ediGezaehlt;
    QLineEdit *ediBuchbestand;
    QLineEdit *ediDifferenz;
    TEingabefeld *ediGezaehltVon;
    TEingabefeld *ediGeprueftVon;
    QToolButton *sbHilfeKassensturz;
    QPushButton *btnDrucken;
    QPushButton *btnPdf;
    QPushButton *btnDifferenzBuchen;
    QPushButton *btnTageseinnahmen;
    QPushButton *btnUebernehmen;
    QPushButton *btnAbbrechen;

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ediDatumExit();
    // Sums, totals, the difference's colour and the buttons that book, after every change.
    void zeigeSummen();
    Kern::TZaehlung zaehlung() const;
    // Closes with a filled entry row, or shows why the count gives no booking.
    void buche(const Kern::TKassensturzbuchung &buchung);
    // The two names into the settings, for the next count.
    void merkeNamen();
    void schliesse(int ergebnis);

    const Kern::KassenbuchDokument &m_dokument;
    QString m_datum; // the last completed, valid date "TT.MM"
    Kern::TEingabe m_buchung;
};
