// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Kopfzeile.h"

#include "controls/DecimalNumberEdit.h"
#include "core/KassenbuchDokument.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

using namespace Kern;

namespace {

QLabel *beschriftung(const QString &text, QWidget *eltern)
{
    // Labels are parented to the panel and right-aligned so they sit against the field that
    // follows them.
    auto *l = new QLabel(text, eltern);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

TKopfzeile::TKopfzeile(const KassenbuchDokument &dokument, QWidget *parent)
    : QWidget(parent), m_dokument(dokument)
{
    // No margins and no spacing, so the panel and the orange strip lie directly against each
    // other.
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    auto *pnlOben = new QFrame(this);
    pnlOben->setObjectName(QStringLiteral("pnlOben"));
    // The panel keeps a fixed height; its row lays the labels and fields out left to right.
    pnlOben->setFixedHeight(38);
    auto *zeile = new QHBoxLayout(pnlOben);
    zeile->setContentsMargins(8, 4, 8, 4);
    zeile->setSpacing(6);

    // A bold copy of the widget's own font, used for the three fields and the currency.
    QFont fett = font();
    fett.setBold(true);

    edName = new TEingabefeld(pnlOben);
    edName->setObjectName(QStringLiteral("edName"));
    // The name field takes at most 40 characters.
    edName->setMaxLength(40);
    edName->setFont(fett);
    edName->setFixedWidth(330);
    nedJahr = new TDecimalNumberEdit(pnlOben);
    nedJahr->setObjectName(QStringLiteral("nedJahr"));
    // The year field takes a four-place matrix; JahrOffen counts fewer than four characters as an
    // unfinished edit.
    nedJahr->setMatrix(QStringLiteral("9999"));
    nedJahr->setFont(fett);
    nedJahr->setAlignment(Qt::AlignCenter);
    nedJahr->setFixedWidth(60);
    // The opening-balance field gets its matrix from setzeAnfangsbestandMaske, set again each time
    // the field is entered and each time the book is shown.
    nedAnfangsbestand = new TDecimalNumberEdit(pnlOben);
    nedAnfangsbestand->setObjectName(QStringLiteral("nedAnfangsbestand"));
    nedAnfangsbestand->setFont(fett);
    nedAnfangsbestand->setFixedWidth(110);
    lblWaehrung = new QLabel(pnlOben);
    lblWaehrung->setObjectName(QStringLiteral("lblWaehrung"));
    lblWaehrung->setFont(fett);
    lblWaehrung->setMinimumWidth(40);

    zeile->addWidget(beschriftung(QStringLiteral("Name:"), pnlOben));
    zeile->addWidget(edName);
    zeile->addSpacing(14);
    zeile->addWidget(beschriftung(QStringLiteral("Jahr:"), pnlOben));
    zeile->addWidget(nedJahr);
    zeile->addSpacing(14);
    zeile->addWidget(beschriftung(QStringLiteral("Anfangsbestand:"), pnlOben));
    zeile->addWidget(nedAnfangsbestand);
    zeile->addWidget(lblWaehrung);
    // The stretch takes the remaining width, so the fields stay packed to the left.
    zeile->addStretch(1);

    auto *shpFeld1 = new QFrame(this);
    shpFeld1->setObjectName(QStringLiteral("shpFeld1"));
    shpFeld1->setFixedHeight(6);
    // Without auto-fill the frame would not paint the palette's window colour and the strip would
    // not show.
    shpFeld1->setAutoFillBackground(true);
    QPalette farbe = shpFeld1->palette();
    farbe.setColor(QPalette::Window, QColor(255, 193, 132));
    shpFeld1->setPalette(farbe);

    spalte->addWidget(pnlOben);
    spalte->addWidget(shpFeld1);
    // Tab goes name, year, opening balance; ErstesFeld and LetztesFeld hand out the two ends of
    // this chain.
    setTabOrder(edName, nedJahr);
    setTabOrder(nedJahr, nedAnfangsbestand);

    // Enter in the name field moves on to the year, as in the number fields.
    connect(edName, &QLineEdit::returnPressed, nedJahr, [this] { nedJahr->setFocus(Qt::TabFocusReason); });
    // textEdited fires only for the user's edits, not when zeige writes the book's name, so
    // showing a book is not handed on as typing.
    connect(edName, &QLineEdit::textEdited, this, &TKopfzeile::NameGetippt);
    connect(nedJahr, &TDecimalNumberEdit::Change, this, [this] { emit JahrGetippt(nedJahr->text()); });
    // Leaving the year field with fewer than four typed digits is announced; a complete or
    // unchanged year says nothing.
    connect(nedJahr, &TEingabefeld::Exit, this, [this] {
        if (JahrOffen())
            emit JahrUnvollstaendig();
    });
    // The matrix is rebuilt when the field is entered, because the minus warning or the book's
    // balance may have changed since it was last set.
    connect(nedAnfangsbestand, &TEingabefeld::Enter, this, &TKopfzeile::setzeAnfangsbestandMaske);
    connect(nedAnfangsbestand, &TEingabefeld::Exit, this, &TKopfzeile::AnfangsbestandVerlassen);
    // A replaced book refills every field; a changed header goes through zeigeAenderungen, which
    // spares fields the user is working in.
    connect(&dokument, &KassenbuchDokument::BuchErsetzt, this, &TKopfzeile::ZeigeBuch);
    connect(&dokument, &KassenbuchDokument::KopfGeaendert, this, &TKopfzeile::zeigeAenderungen);
    // Fills the fields from the book the document holds at construction.
    ZeigeBuch();
}

QWidget *TKopfzeile::ErstesFeld() const
{
    return edName;
}

QWidget *TKopfzeile::LetztesFeld() const
{
    return nedAnfangsbestand;
}

// Example: a year edited to "202" counts as open, "2024" does not, and an unedited "20" from a
// file does not either.
bool TKopfzeile::JahrOffen() const
{
    // A year the user did not edit, also one from a file that the field could not take, is left.
    return nedJahr->isModified() && nedJahr->text().size() < 4;
}

bool TKopfzeile::AnfangsbestandOffen() const
{
    return nedAnfangsbestand->isModified();
}

Betrag TKopfzeile::Anfangsbestand() const
{
    // Without a typed value the book's own amount is returned as it is, not re-read from the
    // field's text.
    if (!AnfangsbestandOffen())
        return m_dokument.Buch().Anfangsbestand;
    // An emptied field is 0; the field's mask keeps the typed value within two decimals.
    return nedAnfangsbestand->Value();
}

void TKopfzeile::FokusName()
{
    edName->setFocus(Qt::OtherFocusReason);
}

void TKopfzeile::FokusJahr()
{
    nedJahr->setFocus(Qt::OtherFocusReason);
}

void TKopfzeile::FokusAnfangsbestand()
{
    nedAnfangsbestand->setFocus(Qt::OtherFocusReason);
}

void TKopfzeile::ZeigeBuch()
{
    const TKassenbuch &buch = m_dokument.Buch();
    edName->zeige(buch.Name);
    nedJahr->zeige(buch.Jahr);
    lblWaehrung->setText(buch.Waehrung);
    zeigeAnfangsbestand();
    zeigeSperre();
}

void TKopfzeile::zeigeSperre()
{
    // Locked months keep the year and the opening balance.
    const bool gesperrt = m_dokument.Festgeschrieben() > 0;
    // Any locked month makes the year and the opening balance read-only; the name stays editable.
    nedJahr->setReadOnly(gesperrt);
    nedAnfangsbestand->setReadOnly(gesperrt);
}

void TKopfzeile::zeigeAenderungen()
{
    const TKassenbuch &buch = m_dokument.Buch();
    // The name is rewritten only where it differs from the book.
    if (edName->text() != buch.Name)
        edName->zeige(buch.Name);
    // A year the user has edited and not yet given up, such as "20", keeps its text until the
    // book's year is set.
    if (nedJahr->text() != buch.Jahr && !nedJahr->isModified())
        nedJahr->zeige(buch.Jahr);
    // The currency has no field of its own to protect, so it is always refreshed.
    lblWaehrung->setText(buch.Waehrung);
    // A value the user typed and the window took over is shown as the book holds it; a field
    // passed through keeps its state, so that leaving it still counts.
    if (nedAnfangsbestand->isModified() || nedAnfangsbestand->text() != Anfangsbestandtext())
        zeigeAnfangsbestand();
    else
        setzeAnfangsbestandMaske();
    // The lock is applied again, since locking months also sends a header change.
    zeigeSperre();
}

QString TKopfzeile::Anfangsbestandtext() const
{
    // Two decimals and no grouping, so the text fits the field's matrix.
    return FormatBetrag(m_dokument.Buch().Anfangsbestand, QStringLiteral("0.00"));
}

void TKopfzeile::zeigeAnfangsbestand()
{
    setzeAnfangsbestandMaske();
    nedAnfangsbestand->zeige(Anfangsbestandtext());
}

void TKopfzeile::setzeAnfangsbestandMaske()
{
    const TKassenbuch &buch = m_dokument.Buch();
    // Six integer places, the locale's decimal sign and two decimal places.
    const QString maske = QStringLiteral("999999") + QLocale().decimalPoint() + QStringLiteral("99");
    // A leading minus place is allowed when the warning is off or the balance is already negative:
    // warning on and 100.00 gives no minus, warning on and -5.00 keeps it.
    nedAnfangsbestand->setMatrix(!buch.Minuswarnung || buch.Anfangsbestand < Betrag() ? u'-' + maske : maske);
}
