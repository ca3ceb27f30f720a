// The journal: row operations, selection, taking a booking back for editing, deleting, and the
// header fields name, year and opening balance.

#include "mainwindow/QorMain.h"

#include "controls/DecimalNumberEdit.h"
#include "controls/NumberEdit.h"
#include "dialogs/Meldungsdienst.h"
#include "mainwindow/JournalModel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <cmath>

using namespace Kern;

// Returns the top row of the first selected range, or -1 when nothing is selected; the view
// selects whole rows, so that row is the chosen one.
int TfrmQorMain::AusgewaehlteZeile() const
{
    const QItemSelection auswahl = lvListe->selectionModel()->selection();
    return auswahl.isEmpty() ? -1 : auswahl.first().top();
}

// ClearAndSelect with Rows replaces any earlier selection by the whole row p and makes it current,
// and scrollTo keeps it visible.
void TfrmQorMain::WaehleZeile(int p)
{
    const QModelIndex index = m_journal->index(p, 0);
    lvListe->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                          | QItemSelectionModel::Rows);
    lvListe->scrollTo(index);
}

// Inserts an empty booking at p between beginEinfuegen and endEinfuegen so the view learns of the
// new row. Example with Nummerierung 1 and numbers "1","2","3", inserting at 1 gives
// "1","","2","3"; the swaps give "1","2","3","" and the last row becomes "4".
void TfrmQorMain::SetLeerZeile(int p)
{
    auto &zeilen = m_buch.Buchungen;
    m_journal->beginEinfuegen(p);
    zeilen.insert(p, TBuchung());
    // A row inserted between bookings is numbered at once; the rows below move down by one. Every
    // row held its position's number, so each row takes its successor's number text and only the
    // last booking needs a new one.
    const int letzte = int(zeilen.size()) - 1;
    // Inserting at the end (p equal to the last index) renumbers nothing and leaves the new row's
    // number empty.
    if (p < letzte) {
        for (int i = p; i < letzte; ++i)
            zeilen[i].Nr.swap(zeilen[i + 1].Nr);
        zeilen[letzte].Nr = QString::number(letzte + m_buch.Nummerierung);
    }
    m_journal->endEinfuegen();
    // Row p itself was reported by the insertion; only the rows below changed their number text.
    m_journal->zeilenGeaendert(p + 1, int(zeilen.size()) - 1);
    WaehleZeile(p);
}

// Overwrites every field of row p; its number is always derived from its position, e.g. p 0 with
// Nummerierung 1 gives "1".
void TfrmQorMain::SetZeile(int p, const QString &einnahmen, const QString &ausgaben, const QString &konto,
                           const QString &bestand, const QString &datum, const QString &text)
{
    TBuchung &b = m_buch.Buchungen[p];
    b.Nr = QString::number(p + m_buch.Nummerierung);
    b.Einnahmen = einnahmen;
    b.Ausgaben = ausgaben;
    b.Konto = konto;
    b.Bestand = bestand;
    b.Datum = datum;
    b.Text = text;
    m_journal->zeilenGeaendert(p, p);
    // After writing, the next row is selected, capped at the model's last row so that writing the
    // last row keeps it selected.
    const int naechste = std::min(p + 1, m_journal->rowCount() - 1);
    WaehleZeile(naechste);
}

// The balances from p onward are recomputed by Kern::BestandUpdate; p is clamped to 0 for the
// view's refresh range, which runs to the last booking.
void TfrmQorMain::BestandUpdate(int p)
{
    Kern::BestandUpdate(m_buch, p);
    m_journal->zeilenGeaendert(std::max(p, 0), int(m_buch.Buchungen.size()) - 1);
    ActionListUpdate();
}

void TfrmQorMain::lvListeSelectItem()
{
    const int p = AusgewaehlteZeile();
    m_journal->setMarkierteZeile(p);
    // Moving the selection off the row being edited leaves edit mode, so an edit cannot be written
    // into another row.
    if (BearbeitenModus && p != m_bearbeitenZeile)
        setzeBearbeiten(-1);
    ActionListUpdate();
}

void TfrmQorMain::lvListeClick()
{
    ResetEingabe();
    FokusDatum();
}

void TfrmQorMain::lvListeContextPopup(const QPoint &pos)
{
    // A right click moves the selection to the clicked row (which ends edit mode).
    const QModelIndex index = lvListe->indexAt(pos);
    if (index.isValid() && index.row() != AusgewaehlteZeile())
        WaehleZeile(index.row());
    MainPopupMenu->popup(lvListe->viewport()->mapToGlobal(pos));
}

// The field is emptied first, so an empty amount leaves it blank. Betrag holds four decimal
// places: 123400 shows as 12.34 with MitKomma, otherwise as 1234. A zero amount is set as the text
// "0" rather than through setValue.
void TfrmQorMain::setzeBetragsfeld(TDecimalNumberEdit *feld, const QString &betrag)
{
    feld->zeige(QString());
    if (betrag.isEmpty())
        return;
    const Betrag wert = StrToBetrag(betrag);
    // With decimal input the field holds currency units, otherwise whole cents.
    const double value = m_einstellungen.MitKomma ? double(wert) / 10000 : double(wert) / 100;
    if (wert == 0)
        feld->setText(QStringLiteral("0"));
    else
        feld->setValue(value);
}

void TfrmQorMain::A_BuchBearbeitenExecute()
{
    // With nothing selected the placeholder row is selected; since only rows before it hold
    // bookings, the method then only focuses the income field.
    if (AusgewaehlteZeile() < 0)
        WaehleZeile(m_journal->Platzhalter());
    nedEin->setFocus(Qt::TabFocusReason);
    const int p = AusgewaehlteZeile();
    if (p < 0 || p >= m_journal->Platzhalter())
        return;
    const TBuchung &b = m_buch.Buchungen.at(p);
    setzeBetragsfeld(nedEin, b.Einnahmen);
    setzeBetragsfeld(nedAus, b.Ausgaben);
    numKonto->zeige(b.Konto);
    // Only the first five characters of the stored date go into the date field.
    ediDatum->zeige(b.Datum.left(5));
    ediText->zeige(b.Text);
    setzeBearbeiten(p);
    nedEin->selectAll();
}

void TfrmQorMain::A_BuchLoeschenExecute()
{
    const int p = AusgewaehlteZeile();
    // With nothing selected the placeholder is selected and nothing is deleted.
    if (p < 0) {
        WaehleZeile(m_journal->Platzhalter());
        return;
    }
    if (p >= m_journal->Platzhalter())
        return;
    const TMeldung frage = Frage(QStringLiteral("Buchung löschen"),
                                 QStringLiteral("Möchten Sie diese Buchung wirklich löschen?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (Melde(frage) != QMessageBox::Yes)
        return;
    leereFelderNachDatum();
    // The booking's signed amount is negated, because removing it reverses its effect on every
    // later balance. A negative result is the lowest balance that would follow; it is shown as a
    // positive amount.
    const Betrag tief = m_buch.Minuswarnung
                            ? MinBestand(m_buch, p, -VorzeichenBetrag(m_buch.Buchungen.at(p)),
                                         TBestandAenderung::Entfernen)
                            : 0;
    if (tief < 0) {
        Melde(Fehlermeldung(
            QStringLiteral("Buchung löschen"),
            QStringLiteral("Diese Buchung kann nicht gelöscht werden, weil sonst bei dieser oder einer der "
                           "nachfolgenden Buchungen, der Bestand um den Betrag von ")
                + FormatBetrag(-tief, m_buch.Waehrung + QStringLiteral(" #,##0.00"))
                + QStringLiteral(" ins Minus geraten würde.\r\n\r\nWenn Sie Minusbestände zulassen möchten, "
                                 "ändern Sie bitte die Einstellung \"Bei Minusbestand warnen\" unter "
                                 "Datei / Einstellungen...")));
    } else {
        m_journal->beginEntfernen(p);
        m_buch.Buchungen.remove(p);
        m_journal->endEntfernen();
        // The same index now holds the booking that followed, so the selection moves on to it; the
        // balances are recomputed from there.
        WaehleZeile(p);
        BestandUpdate(p);
    }
    FokusDatum();
}

void TfrmQorMain::edNameChange()
{
    m_buch.Name = edName->text();
    m_buch.Geaendert = true;
    ActionListUpdate();
}

void TfrmQorMain::nedJahrChange()
{
    // Only a complete four-character year reaches the book, but any edit marks the book as
    // changed.
    if (nedJahr->text().size() == 4)
        m_buch.Jahr = nedJahr->text();
    m_buch.Geaendert = true;
    ActionListUpdate();
}

void TfrmQorMain::nedJahrExit()
{
    // A year the user did not edit (also one from a file that the field could not take) is left.
    if (!nedJahr->isModified() || nedJahr->text().size() >= 4)
        return;
    Melde(Fehlermeldung(QStringLiteral("Jahreszahl"),
                        QStringLiteral("Bitte geben Sie die Jahreszahl vierstellig ein.")));
    nedJahr->setFocus(Qt::OtherFocusReason);
}

void TfrmQorMain::nedAnfangsbestandEnter()
{
    setzeAnfangsbestandMaske();
}

void TfrmQorMain::nedAnfangsbestandExit()
{
    anfangsbestandUebernehmen();
}

// An unreadable typed value counts as 0. Only a lower balance with bookings present is checked,
// since raising it cannot push a balance below zero: 100 lowered to 40 passes -60 from row 0. On
// refusal it returns false, the book keeps its old value and the field gets focus back.
bool TfrmQorMain::anfangsbestandUebernehmen()
{
    // Only a value the user typed is taken from the field; the book's own value stays exact, also
    // where the field cannot hold it as typed text.
    const Betrag neu = nedAnfangsbestand->isModified() ? nedAnfangsbestand->Festkomma(4).value_or(0)
                                                       : m_buch.Anfangsbestand;
    if (neu < m_buch.Anfangsbestand && !m_buch.Buchungen.isEmpty()) {
        const Betrag tief = m_buch.Minuswarnung
                                ? MinBestand(m_buch, 0, neu - m_buch.Anfangsbestand, TBestandAenderung::Einfuegen)
                                : 0;
        if (tief < 0) {
            Melde(Warnmeldung(
                QStringLiteral("Anfangsbestand"),
                QStringLiteral("Dieser Anfangsbestand ist nicht zulässig, weil sonst, bei einer der nachfolgenden "
                               "Buchungen, der Bestand um den Betrag von ")
                    + FormatBetrag(-tief, BetragMuster)
                    + QStringLiteral(" ins Minus geraten würde.\r\n\r\nWenn Sie Minusbestände zulassen möchten, "
                                     "ändern Sie bitte die Einstellung \"Bei Minusbestand warnen\" unter "
                                     "Datei / Einstellungen...")));
            nedAnfangsbestand->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    m_buch.Anfangsbestand = neu;
    BestandUpdate(0);
    zeigeAnfangsbestand();
    return true;
}

bool TfrmQorMain::KopfUebernehmen()
{
    // A short year is reported and blocks the rest; otherwise a typed opening balance is taken,
    // and nothing pending counts as success.
    if (nedJahr->isModified() && nedJahr->text().size() < 4) {
        nedJahrExit();
        return false;
    }
    return !nedAnfangsbestand->isModified() || anfangsbestandUebernehmen();
}
