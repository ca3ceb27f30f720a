// The booking entry row: date completion, the amount fields, the account field with the function
// keys, navigation in the journal from the date field, and committing a booking.

#include "mainwindow/QorMain.h"

#include "controls/DecimalNumberEdit.h"
#include "controls/Eingabetasten.h"
#include "controls/NumberEdit.h"
#include "core/Datum.h"
#include "dialogs/Meldungsdienst.h"
#include "mainwindow/JournalModel.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <cmath>

using namespace Kern;

namespace {
const QString UnzulaessigesDatum = QStringLiteral("Unzulässiges Datum.");
} // namespace

void TfrmQorMain::FokusDatum()
{
    // The whole date is selected, so that a new date is typed over it or kept with Enter.
    ediDatum->setFocus(Qt::OtherFocusReason);
    ediDatum->selectAll();
}

void TfrmQorMain::ClearEingabe()
{
    ediDatum->clear();
    leereFelderNachDatum();
}

void TfrmQorMain::setzeBearbeiten(int zeile)
{
    // A row of -1 or below ends edit mode; a row of 0 or more must be a valid index into
    // m_buch.Buchungen, since the label reads its Nr with at().
    BearbeitenModus = zeile >= 0;
    m_bearbeitenZeile = zeile;
    pnlEinDatum->setText(BearbeitenModus
                             ? QStringLiteral("Datum (Nr. %1)").arg(m_buch.Buchungen.at(zeile).Nr)
                             : QStringLiteral("Datum"));
    // The booking being edited stands out in the journal in orange instead of the usual selection.
    QPalette farben = lvListe->palette();
    // Leaving edit mode restores m_auswahlfarbe in both the active and the inactive palette group.
    const QColor farbe = BearbeitenModus ? QColor(230, 126, 34) : m_auswahlfarbe;
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive})
        farben.setColor(gruppe, QPalette::Highlight, farbe);
    lvListe->setPalette(farben);
}

bool TfrmQorMain::EingabeOffen() const
{
    // The date field is not among these fields, so a date alone never counts as unbooked input.
    const std::initializer_list<const QLineEdit *> felder{nedEin, nedAus, numKonto, ediText};
    // In edit mode the fields hold the booking until the user changes one of them.
    return std::any_of(felder.begin(), felder.end(), [this](const QLineEdit *feld) {
        return BearbeitenModus ? feld->isModified() : !feld->text().isEmpty();
    });
}

// True when nothing is open or the user agrees to discard it; No is the default button.
bool TfrmQorMain::UngebuchtCheck()
{
    if (!EingabeOffen())
        return true;
    return Melde(Frage(QStringLiteral("Buchung"),
                       QStringLiteral("Die Buchung in der Eingabezeile wurde noch nicht gebucht.\r\n\r\n"
                                      "Soll sie verworfen werden?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No))
           == QMessageBox::Yes;
}

void TfrmQorMain::leereFelderNachDatum()
{
    // An emptied entry row edits nothing.
    setzeBearbeiten(-1);
    nedEin->clear();
    nedAus->clear();
    numKonto->clear();
    ediText->clear();
}

void TfrmQorMain::ResetEingabe()
{
    ClearEingabe();
    if (AusgewaehlteZeile() < 0)
        WaehleZeile(m_journal->Platzhalter());
    // A selection is ensured first, because the default date is derived from the selected row.
    ediDatum->setText(StandardDatum(m_buch, AusgewaehlteZeile()));
}

// A completed date "TT.MM" that exists in the year of the year field.
bool TfrmQorMain::DatumGueltig(const QString &datum) const
{
    return Kern::DatumGueltig(datum, int(nedJahr->Value()));
}

// Both branches give the same scale: 12.34 with decimals gives 123400, and 1234 cents gives 1234 *
// 100 = 123400, so one cent is 100 units of Betrag.
Betrag TfrmQorMain::BetragAus(const TDecimalNumberEdit *feld) const
{
    // With decimal input the field holds currency units, otherwise whole cents.
    return m_einstellungen.MitKomma ? std::llround(feld->Value() * 10000) : std::llround(feld->Value() * 100);
}

void TfrmQorMain::navigiere(int zeile)
{
    const int n = m_journal->Platzhalter();
    // If Platzhalter() is 10, a target of 12 gives row 10 and a target of -3 gives row 0; after
    // scrolling, the entry row is reset to the new row's default date.
    WaehleZeile(std::clamp(zeile, 0, n));
    lvListe->scrollTo(m_journal->index(AusgewaehlteZeile(), 0), QAbstractItemView::EnsureVisible);
    ResetEingabe();
}

bool TfrmQorMain::ediDatumKeyDown(QKeyEvent *event)
{
    int p = AusgewaehlteZeile();
    if (p < 0)
        p = m_journal->Platzhalter();
    // One page is the number of whole rows the viewport shows, and at least 1: a 400-pixel
    // viewport with 20-pixel rows pages by 20 rows.
    const int seite = std::max(1, lvListe->viewport()->height() / lvListe->verticalHeader()->defaultSectionSize());
    switch (event->key()) {
    case Qt::Key_Up: navigiere(p - 1); return true;
    case Qt::Key_Down: navigiere(p + 1); return true;
    case Qt::Key_PageUp: navigiere(p - seite); return true;
    case Qt::Key_PageDown: navigiere(p + seite); return true;
    case Qt::Key_End: navigiere(m_journal->Platzhalter()); return true;
    case Qt::Key_Home: navigiere(0); return true;
    default: break;
    }
    // Returning false lets the field or the shortcuts handle the key; returning true means the key
    // was used or rejected here.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Plain L and B in the date field delete or edit the selected booking instead of being typed.
    if (event->key() == Qt::Key_L) {
        A_BuchLoeschenExecute();
        return true;
    }
    if (event->key() == Qt::Key_B) {
        A_BuchBearbeitenExecute();
        return true;
    }
    // Enter moves on to the income field.
    if (IstEnterTaste(event)) {
        nedEin->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Key filter: digits; "." or "," after one or two digits; after two digits only the dot.
    const QString zeichen = event->text();
    if (zeichen.isEmpty() || !zeichen.at(0).isPrint())
        return false;
    const QString text = ediDatum->text();
    const bool ohnePunkt = !text.contains(u'.');
    const QChar c = zeichen.at(0);
    // A digit is rejected only when two digits stand without a dot, so "12" takes no third digit,
    // while "12.0" takes more.
    if (c >= u'0' && c <= u'9')
        return text.size() == 2 && ohnePunkt;
    // A comma is turned into a dot. A second separator, a separator at the start, or one after
    // three characters falls through to the rejection below.
    if ((c == u'.' || c == u',') && (text.size() == 1 || text.size() == 2) && ohnePunkt) {
        ediDatum->insert(QStringLiteral("."));
        return true;
    }
    // Any other printable character is swallowed.
    return true;
}

void TfrmQorMain::ediDatumKeyUp()
{
    // Five characters make a full TT.MM, which is selected so that the next key replaces it.
    if (ediDatum->text().size() == 5)
        ediDatum->selectAll();
}

void TfrmQorMain::ediDatumExit()
{
    if (AusgewaehlteZeile() < 0)
        WaehleZeile(m_journal->Platzhalter());
    const int p = AusgewaehlteZeile();
    QString text = ediDatum->text();
    // An empty field means 1 January.
    if (text.isEmpty())
        text = QStringLiteral("01.01");
    int punkt = text.indexOf(u'.');
    // A trailing dot is dropped, so "5." is handled like "5".
    if (punkt >= 0 && punkt == text.size() - 1) {
        text.chop(1);
        punkt = -1;
    }
    if (punkt < 0) {
        // A day alone means that day in the month of the booking above.
        if (text.size() == 1)
            text.prepend(u'0');
        // Stored dates end in a dot, so mid(2, 3) of "14.03." is ".03", and "5" becomes "05.03".
        // On row 0, with no booking above, the month is January.
        text += p == 0 ? QStringLiteral(".01") : m_buch.Buchungen.at(p - 1).Datum.mid(2, 3);
    } else {
        // "3.4" becomes "03.04"; more than two month digits are cut to two.
        QString tag = text.left(punkt);
        QString monat = text.mid(punkt + 1, 2);
        if (tag.size() == 1)
            tag.prepend(u'0');
        if (monat.size() == 1)
            monat.prepend(u'0');
        text = tag + u'.' + monat;
    }
    ediDatum->setText(text);
    // The completed text stays in the field even when it is refused, and the focus goes back with
    // the date selected.
    if (!DatumGueltig(text)) {
        Melde(Fehlermeldung(QStringLiteral("Datum"), UnzulaessigesDatum));
        FokusDatum();
    }
}


bool TfrmQorMain::nedEinKeyDown(QKeyEvent *event)
{
    // A positive income confirmed with Enter sets Tag to 1, which nedAusEnter reads to skip the
    // expense field.
    if (IstEnterTaste(event) && nedEin->Value() > 0)
        nedEin->Tag = 1;
    // The keypad minus moves to the expense field instead of typing a sign.
    if (event->key() == Qt::Key_Minus && (event->modifiers() & Qt::KeypadModifier)) {
        nedAus->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

void TfrmQorMain::nedAusEnter()
{
    // Right after an income was confirmed with Enter the expense is skipped.
    if (nedEin->Tag == 1)
        numKonto->setFocus(Qt::TabFocusReason);
    // Tag is cleared every time the expense field is entered, so the skip works only once.
    nedEin->Tag = 0;
}

void TfrmQorMain::numKontoEnter()
{
    // F1 belongs to the function keys while the account field has the focus.
    A_HilfeInhalt->setShortcut(QKeySequence());
}

void TfrmQorMain::numKontoExit()
{
    // Leaving the account field gives F1 back to the help command.
    A_HilfeInhalt->setShortcut(QKeySequence(Qt::Key_F1));
}

bool TfrmQorMain::numKontoKeyDown(int taste, Qt::KeyboardModifiers modifiers)
{
    if (taste == Qt::Key_Up)
        return true; // shows or hides the text selection window once it exists
    if (taste < Qt::Key_F1 || taste > Qt::Key_F12)
        return false;
    // F1 to F12 give keys 1 to 12, and Ctrl adds 12: Ctrl+F3 gives 15 and reads the entry at index
    // 14, so at() needs the list to hold that many assignments.
    const int n = taste - Qt::Key_F1 + 1 + ((modifiers & Qt::ControlModifier) ? 12 : 0);
    const TFunktionstaste belegung = m_buch.Funktionstasten.at(n - 1);
    // The account field takes digits only: an account with other characters, which can come only
    // from a key file, is refused and the field keeps its text. Its length is not cut.
    const bool nurZiffern = std::all_of(belegung.Konto.cbegin(), belegung.Konto.cend(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (nurZiffern)
        numKonto->zeige(belegung.Konto);
    else
        numKonto->warnton();
    ediText->zeige(belegung.Text);
    ediText->setFocus(Qt::OtherFocusReason);
    // With AutoEnter the booking is committed at once, as if Enter had been typed in the text
    // field; otherwise the cursor goes to the end of the text.
    if (belegung.AutoEnter) {
        ediTextKeyPress(QChar(13));
    } else {
        ediText->deselect();
        ediText->end(false);
    }
    return true;
}

void TfrmQorMain::ediTextKeyPress(QChar zeichen)
{
    // Only a carriage return commits. Each check below returns before anything in the book
    // changes, and the order of the checks decides which message appears first.
    if (zeichen != QChar(13))
        return;
    if (AusgewaehlteZeile() < 0)
        WaehleZeile(m_journal->Platzhalter());
    const int t = AusgewaehlteZeile();
    const int n = m_journal->Platzhalter();
    const bool ersetzen = BearbeitenModus && t < n;

    // A refused booking puts the focus back; the fields keep what was typed.
    const auto zurueck = [this](QWidget *feld) {
        if (feld == ediDatum)
            FokusDatum();
        else
            feld->setFocus(Qt::OtherFocusReason);
    };

    // Both amount fields empty is refused; if both are filled, the income is taken and the expense
    // is ignored.
    if (nedEin->text().isEmpty() && nedAus->text().isEmpty()) {
        Melde(Fehlermeldung(QStringLiteral("Betrag"), QStringLiteral("Bitte geben Sie einen Betrag ein.")));
        zurueck(nedEin);
        return;
    }

    QString einnahmen, ausgaben;
    Betrag delta;
    if (!nedEin->text().isEmpty()) {
        const Betrag a = BetragAus(nedEin);
        einnahmen = FormatBetrag(a, BetragMuster);
        delta = a;
    } else {
        const Betrag a = BetragAus(nedAus);
        ausgaben = FormatBetrag(a, BetragMuster);
        delta = -a;
    }

    // MinBestand runs only when the book warns about negative balances. A negative result is shown
    // negated as the amount by which the balance would go below zero, so -50.00 is reported as
    // 50.00.
    const Betrag tief = m_buch.Minuswarnung
                            ? MinBestand(m_buch, t, delta,
                                         ersetzen ? TBestandAenderung::Ersetzen : TBestandAenderung::Einfuegen)
                            : 0;
    if (tief < 0) {
        Melde(Fehlermeldung(
            QStringLiteral("Buchung"),
            QStringLiteral("Diese Buchung kann nicht durchgeführt werden, weil sonst bei dieser oder einer der "
                           "nachfolgenden Buchungen, der Bestand um den Betrag von ")
                + FormatBetrag(-tief, m_buch.Waehrung + QStringLiteral(" #,##0.00"))
                + QStringLiteral(" ins Minus geraten würde.\r\n\r\nWenn Sie Minusbestände zulassen möchten, "
                                 "ändern Sie bitte die Einstellung \"Bei Minusbestand warnen\" unter "
                                 "Datei / Einstellungen...")));
        zurueck(nedEin);
        return;
    }

    const QString konto = numKonto->text();
    // The date must lie between the booking above and the one below. Inserting at t=1 bounds it by
    // rows 0 and 1, and replacing row 1 bounds it by rows 0 and 2. The first and last day keys
    // take the place of a missing neighbour.
    const int unten = t == 0 ? ErsterTagKey : DatumToKey(m_buch.Buchungen.at(t - 1).Datum);
    const int folgende = ersetzen ? t + 1 : t;
    const int oben = folgende < n ? DatumToKey(m_buch.Buchungen.at(folgende).Datum) : LetzterTagKey;

    const QString datum = ediDatum->text();
    if (!DatumGueltig(datum)) {
        Melde(Fehlermeldung(QStringLiteral("Datum"), UnzulaessigesDatum));
        zurueck(ediDatum);
        return;
    }
    const int d = DatumToKey(datum);
    if (d < unten) {
        Melde(Fehlermeldung(QStringLiteral("Datum"),
                            QStringLiteral("Das eingegebene Datum ist zu klein.\r\n\r\nDas eingegebene Datum darf "
                                           "nicht kleiner als das Datum in der vorausgegangenen Buchung sein. (")
                                + KeyToDatum(unten) + QStringLiteral(". )")));
        zurueck(ediDatum);
        return;
    }
    if (d > oben) {
        Melde(Fehlermeldung(QStringLiteral("Datum"),
                            QStringLiteral("Das eingegebene Datum ist zu groß.\r\n\r\nDas eingegebene Datum darf "
                                           "nicht größer als das Datum in der nachfolgenden Buchung sein. (")
                                + KeyToDatum(oben) + QStringLiteral(". )")));
        zurueck(ediDatum);
        return;
    }

    // Only a date whose month lies before the last booking's month counts here; with both the
    // warning and the refusal switched off, it is booked.
    if (!m_einstellungen.VormonatZulassen && n > 0
        && DatumMonat(datum) < DatumMonat(m_buch.Buchungen.at(n - 1).Datum)) {
        if (m_einstellungen.VormonatWarnen) {
            TMeldung frage = Frage(
                QStringLiteral("Datum"),
                QStringLiteral("Das eingegebene Datum liegt nicht im aktuell bereits gebuchten Monat.\r\n\r\n"
                               "Buchungen in bereits abgeschlossenen Vormonaten können zu Fehlern innerhalb der "
                               "Finanzbuchhaltung führen.\r\nDiese Warnmeldung können Sie in den "
                               "Programmeinstellungen deaktivieren.\r\n\r\nMöchten Sie diese Buchung dennoch "
                               "durchführen?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            frage.Symbol = QMessageBox::Warning;
            // Answering No leaves the fields and the focus as they are.
            if (Melde(frage) != QMessageBox::Yes)
                return;
        } else if (m_einstellungen.VormonatAblehnen) {
            Melde(Fehlermeldung(
                QStringLiteral("Datum"),
                QStringLiteral("Das eingegebene Datum liegt nicht im aktuell bereits gebuchten Monat.\r\n\r\n"
                               "Buchungen in einem zurückliegenden Monat, sind auf Grund der aktuellen "
                               "Programmeinstellungen nicht zulässig.\r\nDiese Fehlermeldung können Sie in den "
                               "Programmeinstellungen deaktivieren.")));
            zurueck(ediDatum);
            return;
        }
    }

    // A new booking first gets an empty row at t, while a replaced booking is overwritten in
    // place; the stored date gets its trailing dot.
    if (!ersetzen)
        SetLeerZeile(t);
    SetZeile(t, einnahmen, ausgaben, konto, QString(), datum + u'.', ediText->text());
    BestandUpdate(t);

    // Every field but the date is cleared and edit mode ends, so the next booking starts with the
    // same date selected.
    leereFelderNachDatum();
    FokusDatum();
}
