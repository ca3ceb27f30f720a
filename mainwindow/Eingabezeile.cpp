// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Eingabezeile.h"

#include "controls/DecimalNumberEdit.h"
#include "controls/Eingabetasten.h"
#include "controls/NumberEdit.h"
#include "core/Einstellungen.h"
#include "core/KassenbuchDokument.h"
#include "mainwindow/JournalAnsicht.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

using namespace Kern;

namespace {

const QString DatumTitel = QStringLiteral("Datum");

bool IstFunktionstaste(int taste)
{
    return taste >= Qt::Key_F1 && taste <= Qt::Key_F12;
}

} // namespace

TEingabezeile::TEingabezeile(const KassenbuchDokument &dokument, TJournalAnsicht &journal,
                             const TEinstellungen &einstellungen, QWidget *parent)
    : QFrame(parent), m_dokument(dokument), m_journal(journal)
{
    setObjectName(QStringLiteral("pnlUnten"));
    setFixedHeight(80);
    erstelleFelder();

    for (QWidget *feld : std::initializer_list<QWidget *>{ediDatum, nedEin, nedAus, numKonto, ediText})
        feld->installEventFilter(this);
    setTabOrder(ediDatum, nedEin);
    setTabOrder(nedEin, nedAus);
    setTabOrder(nedAus, numKonto);
    setTabOrder(numKonto, ediText);

    connect(ediDatum, &TEingabefeld::Exit, this, &TEingabezeile::ediDatumExit);
    connect(nedAus, &TEingabefeld::Enter, this, &TEingabezeile::nedAusEnter);
    connect(numKonto, &TEingabefeld::Enter, this, &TEingabezeile::KontofeldBetreten);
    connect(numKonto, &TEingabefeld::Exit, this, &TEingabezeile::KontofeldVerlassen);
    // A click into the journal empties the entry row but for its date, which gets the focus.
    connect(&journal, &TJournalAnsicht::Geklickt, this, [this] {
        ResetEingabe();
        FokusDatum();
    });
    // The two amount fields exclude each other: typing into one empties the other.
    connect(nedEin, &QLineEdit::textEdited, nedAus, [this](const QString &text) {
        if (!text.isEmpty())
            nedAus->clear();
    });
    connect(nedAus, &QLineEdit::textEdited, nedEin, [this](const QString &text) {
        if (!text.isEmpty())
            nedEin->clear();
    });
    // The focus can reach another field without the account field's exit, when the program moved
    // it while a message was up: the account field counts as left all the same.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *neu) {
        if (neu && neu != numKonto && neu->window() == window())
            emit KontofeldVerlassen();
    });
    // Edit mode belongs to the booking it was started on: it ends when another row is selected.
    connect(&m_journal, &TJournalAnsicht::AuswahlGewechselt, this, [this](int zeile) {
        if (BearbeitenModus() && zeile != m_bearbeitet)
            BeendeBearbeiten();
    });
    SetzeBetragsmasken(einstellungen.MitKomma);
    connect(&einstellungen, &TEinstellungen::MitKommaGeaendert, this, &TEingabezeile::SetzeBetragsmasken);
}

void TEingabezeile::erstelleFelder()
{
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(4, 4, 4, 8);
    zeile->setSpacing(6);

    QFont schrift = font();
    schrift.setPointSizeF(schrift.pointSizeF() * 1.15);

    // Each field sits in a framing shape of its colour, under a caption panel. The text colour is
    // set with the background, so the light fields stay readable with a dark desktop theme.
    const auto feld = [&](QLineEdit *edit, const char *feldName, const char *panel, const QString &titel,
                          const char *form, const QColor &hintergrund, const QColor &rahmen, int breite) {
        auto *gruppe = new QWidget(this);
        auto *spalte = new QVBoxLayout(gruppe);
        spalte->setContentsMargins(0, 0, 0, 0);
        spalte->setSpacing(2);
        auto *kopf = new QLabel(titel, gruppe);
        kopf->setObjectName(QString::fromLatin1(panel));
        kopf->setFrameStyle(QFrame::Panel | QFrame::Raised);
        kopf->setAlignment(titel.startsWith(u' ') ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        kopf->setFixedHeight(22);
        auto *shape = new QFrame(gruppe);
        shape->setObjectName(QString::fromLatin1(form));
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
        shape->setLineWidth(2);
        shape->setAutoFillBackground(true);
        QPalette p = shape->palette();
        p.setColor(QPalette::WindowText, rahmen);
        p.setColor(QPalette::Window, hintergrund);
        shape->setPalette(p);
        auto *innen = new QHBoxLayout(shape);
        innen->setContentsMargins(3, 2, 3, 2);
        edit->setParent(shape);
        edit->setObjectName(QString::fromLatin1(feldName));
        edit->setFrame(false);
        edit->setFont(schrift);
        QPalette ep = edit->palette();
        ep.setColor(QPalette::Base, hintergrund);
        ep.setColor(QPalette::Text, Qt::black);
        edit->setPalette(ep);
        innen->addWidget(edit);
        spalte->addWidget(kopf);
        spalte->addWidget(shape);
        if (breite > 0)
            gruppe->setFixedWidth(breite);
        zeile->addWidget(gruppe, breite > 0 ? 0 : 1);
        return kopf;
    };

    ediDatum = new TEingabefeld;
    ediDatum->setMaxLength(5);
    ediDatum->setAlignment(Qt::AlignCenter);
    nedEin = new TDecimalNumberEdit;
    nedEin->setWarningTone(false);
    nedAus = new TDecimalNumberEdit;
    nedAus->setWarningTone(false);
    numKonto = new TNumberEdit;
    numKonto->setMaxLength(7);
    numKonto->setAlignment(Qt::AlignCenter);
    ediText = new TEingabefeld;
    ediText->setMaxLength(30);

    pnlEinDatum = feld(ediDatum, "ediDatum", "pnlEinDatum", DatumTitel, "shpEinDatum", QColor(255, 230, 204),
                       QColor(128, 0, 0), 110);
    feld(nedEin, "nedEin", "pnlEinEinnahme", QStringLiteral("Einnahme"), "shpEinEinnahme", QColor(223, 255, 223),
         QColor(0, 128, 0), 140);
    feld(nedAus, "nedAus", "pnlEinAusgabe", QStringLiteral("Ausgabe"), "shpEinAusgabe", QColor(255, 221, 221),
         QColor(255, 0, 0), 140);
    feld(numKonto, "numKonto", "pnlEinKonto", QStringLiteral("Konto"), "shpEinKonto", QColor(225, 240, 255),
         QColor(0, 0, 255), 110);
    feld(ediText, "ediText", "pnlEinText", QStringLiteral("  Text"), "shpEinText", Qt::white,
         QColor(128, 128, 128), 0);
}

QWidget *TEingabezeile::ErstesFeld() const
{
    return ediDatum;
}

void TEingabezeile::SetzeBetragsmasken(bool mitKomma)
{
    m_mitKomma = mitKomma;
    const QString maske = mitKomma ? QStringLiteral("999999") + QLocale().decimalPoint() + QStringLiteral("99")
                                   : QStringLiteral("99999999");
    nedEin->setMatrix(maske);
    nedAus->setMatrix(maske);
}

void TEingabezeile::ClearEingabe()
{
    ediDatum->clear();
    leereFelderNachDatum();
}

void TEingabezeile::leereFelderNachDatum()
{
    // An emptied entry row edits and reverses nothing.
    setzeBearbeiten(-1);
    m_storniert = 0;
    // Emptied without a history of their own: Strg+Z then undoes the book's last step, not the
    // emptying.
    for (QLineEdit *feld : std::initializer_list<QLineEdit *>{nedEin, nedAus, numKonto, ediText})
        feld->setText(QString());
}

void TEingabezeile::ResetEingabe()
{
    ClearEingabe();
    ediDatum->setText(StandardDatum(m_dokument.Buch(), m_journal.Zeile()));
}

void TEingabezeile::FokusDatum()
{
    ediDatum->setFocus(Qt::OtherFocusReason);
    ediDatum->selectAll();
}

void TEingabezeile::FokusEinnahme()
{
    nedEin->setFocus(Qt::OtherFocusReason);
}

void TEingabezeile::NachBuchung()
{
    ediDatum->setText(ediDatum->text());
    leereFelderNachDatum();
    FokusDatum();
}

void TEingabezeile::setzeBearbeiten(int zeile)
{
    m_bearbeitet = zeile;
    pnlEinDatum->setText(BearbeitenModus()
                             ? DatumTitel + QStringLiteral(" (Nr. %1)").arg(NrText(m_dokument.Buch(), zeile))
                             : DatumTitel);
    m_journal.ZeigeBearbeiten(BearbeitenModus());
}

void TEingabezeile::BeendeBearbeiten()
{
    setzeBearbeiten(-1);
}

QString TEingabezeile::betragstext(Betrag wert) const
{
    // With decimal input the field holds currency units, otherwise whole cents.
    return m_mitKomma ? FormatBetrag(wert, QStringLiteral("0.00")) : QString::number(wert.Cent());
}

void TEingabezeile::Bearbeite(int p)
{
    nedEin->setFocus(Qt::TabFocusReason);
    if (p < 0 || p >= m_journal.Platzhalter())
        return;
    const TBuchung &b = m_dokument.Buch().Buchungen.at(p);
    nedEin->zeige(b.Einnahme ? betragstext(b.Wert) : QString());
    nedAus->zeige(b.Einnahme ? QString() : betragstext(b.Wert));
    numKonto->zeige(b.Konto);
    ediDatum->zeige(b.Datum.left(5));
    ediText->zeige(b.Text);
    setzeBearbeiten(p);
    nedEin->selectAll();
}

void TEingabezeile::Fuelle(const TEingabe &eingabe, qint64 storniert)
{
    ClearEingabe();
    m_storniert = storniert;
    ediDatum->zeige(eingabe.Datum);
    nedEin->zeige(eingabe.Einnahme ? betragstext(*eingabe.Einnahme) : QString());
    nedAus->zeige(eingabe.Ausgabe ? betragstext(*eingabe.Ausgabe) : QString());
    numKonto->zeige(eingabe.Konto);
    ediText->zeige(eingabe.Text);
    ediText->setFocus(Qt::OtherFocusReason);
    ediText->deselect();
    ediText->end(false);
}

bool TEingabezeile::EingabeOffen() const
{
    const std::initializer_list<const QLineEdit *> felder{nedEin, nedAus, numKonto, ediText};
    // In edit mode the fields hold the booking until the user changes one of them.
    return std::any_of(felder.begin(), felder.end(), [this](const QLineEdit *feld) {
        return BearbeitenModus() ? feld->isModified() : !feld->text().isEmpty();
    });
}

Betrag TEingabezeile::betrag(const TDecimalNumberEdit *feld) const
{
    // With decimal input the field holds currency units, otherwise whole cents.
    return m_mitKomma ? feld->Value() : LiesBetrag(feld->text(), TBetragsform::Cent()).Wert;
}

TEingabe TEingabezeile::Eingabe() const
{
    TEingabe eingabe;
    eingabe.Datum = ediDatum->text();
    if (!nedEin->text().isEmpty())
        eingabe.Einnahme = betrag(nedEin);
    if (!nedAus->text().isEmpty())
        eingabe.Ausgabe = betrag(nedAus);
    eingabe.Konto = numKonto->text();
    eingabe.Text = ediText->text();
    return eingabe;
}

void TEingabezeile::navigiere(int zeile)
{
    m_journal.WaehleZeile(std::clamp(zeile, 0, m_journal.Platzhalter()));
    ResetEingabe();
}

bool TEingabezeile::ediDatumKeyDown(QKeyEvent *event)
{
    const int p = m_journal.AusgewaehlteZeile() < 0 ? m_journal.Platzhalter() : m_journal.AusgewaehlteZeile();
    const int seite = m_journal.SichtbareZeilen();
    switch (event->key()) {
    case Qt::Key_Up: navigiere(p - 1); return true;
    case Qt::Key_Down: navigiere(p + 1); return true;
    case Qt::Key_PageUp: navigiere(p - seite); return true;
    case Qt::Key_PageDown: navigiere(p + seite); return true;
    case Qt::Key_End: navigiere(m_journal.Platzhalter()); return true;
    case Qt::Key_Home: navigiere(0); return true;
    default: break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event->key() == Qt::Key_L) {
        emit LoeschenGewuenscht();
        return true;
    }
    if (event->key() == Qt::Key_B) {
        emit BearbeitenGewuenscht();
        return true;
    }
    if (event->key() == Qt::Key_S) {
        emit StornoGewuenscht();
        return true;
    }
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
    if (c >= u'0' && c <= u'9')
        return text.size() == 2 && ohnePunkt;
    if ((c == u'.' || c == u',') && (text.size() == 1 || text.size() == 2) && ohnePunkt)
        ediDatum->insert(QStringLiteral("."));
    return true;
}

void TEingabezeile::ediDatumExit()
{
    const int p = m_journal.Zeile();
    const QString datum = ErgaenzeDatum(m_dokument.Buch(), p, ediDatum->text());
    ediDatum->setText(datum);
    if (!DatumGueltig(datum, m_dokument.Buch().Jahr.toInt()))
        emit DatumUnzulaessig();
}

bool TEingabezeile::nedEinKeyDown(QKeyEvent *event)
{
    // An income confirmed with Enter skips the expense field.
    if (IstEnterTaste(event) && nedEin->Value() > Betrag())
        nedEin->Tag = 1;
    if (event->key() == Qt::Key_Minus && (event->modifiers() & Qt::KeypadModifier)) {
        nedAus->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

void TEingabezeile::nedAusEnter()
{
    if (nedEin->Tag == 1)
        numKonto->setFocus(Qt::TabFocusReason);
    nedEin->Tag = 0;
}

bool TEingabezeile::numKontoKeyDown(int taste, Qt::KeyboardModifiers modifiers)
{
    if (taste == Qt::Key_Up) {
        emit TextauswahlUmschalten();
        return true;
    }
    if (!IstFunktionstaste(taste))
        return false;
    const int n = taste - Qt::Key_F1 + 1 + ((modifiers & Qt::ControlModifier) ? 12 : 0);
    const TFunktionstaste belegung = m_dokument.Buch().Funktionstasten.at(n - 1);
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
    if (belegung.AutoEnter) {
        ediTextKeyPress(QChar(13));
    } else {
        ediText->deselect();
        ediText->end(false);
    }
    return true;
}

void TEingabezeile::ediTextKeyPress(QChar zeichen)
{
    if (zeichen == QChar(13))
        emit Buchen();
}

bool TEingabezeile::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && objekt == numKonto) {
        // F1 to F12 belong to the key assignments while the account field has the focus, also F1,
        // the help key elsewhere.
        auto *taste = static_cast<QKeyEvent *>(event);
        if (IstFunktionstaste(taste->key())) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyRelease && objekt == ediDatum) {
        // A complete date is selected, so that the next digit starts a new one.
        if (ediDatum->text().size() == 5)
            ediDatum->selectAll();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(objekt, event);
    auto *taste = static_cast<QKeyEvent *>(event);
    // Escape leaves edit mode and restores the row.
    if (taste->key() == Qt::Key_Escape && BearbeitenModus()) {
        ResetEingabe();
        FokusDatum();
        return true;
    }
    if (objekt == ediDatum)
        return ediDatumKeyDown(taste);
    if (objekt == nedEin)
        return nedEinKeyDown(taste);
    if (objekt == numKonto)
        return numKontoKeyDown(taste->key(), taste->modifiers());
    if (objekt == ediText && IstEnterTaste(taste)) {
        ediTextKeyPress(QChar(13));
        return true;
    }
    return false;
}
