// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The header over the journal: the book's name, year and opening balance with the currency, and
// the orange strip below them. The fields show the book; what the user types is handed on.

#include "core/Betrag.h"

#include <QWidget>

class QLabel;
class TDecimalNumberEdit;
class TEingabefeld;
namespace Kern {
class KassenbuchDokument;
}

class TKopfzeile : public QWidget
{
    Q_OBJECT
public:
    TKopfzeile(const Kern::KassenbuchDokument &dokument, QWidget *parent = nullptr);

    QWidget *ErstesFeld() const;
    QWidget *LetztesFeld() const;

    // A year edited to fewer than four digits, not yet accepted.
    bool JahrOffen() const;
    // The user typed an opening balance that is not in the book yet.
    bool AnfangsbestandOffen() const;
    // The opening balance the field stands for: what the user typed, else the book's own value,
    // exact also where the field could not take it as typed text.
    Kern::Betrag Anfangsbestand() const;

    void FokusName();
    void FokusJahr();
    void FokusAnfangsbestand();
    // Every field shows the book again; leaving them runs no exit handler.
    void ZeigeBuch();

signals:
    // Every edit of the name, and of the year.
    void NameGetippt(const QString &name);
    void JahrGetippt(const QString &jahr);
    // The year field was left with an edit of fewer than four digits.
    void JahrUnvollstaendig();
    // The opening-balance field was left: the window takes its value over.
    void AnfangsbestandVerlassen();

private:
    void zeigeSperre();
    // What changed in the book since the fields were filled: the currency and the opening balance
    // always, the name and the year where the field does not show the book's value already.
    void zeigeAenderungen();
    void zeigeAnfangsbestand();
    // The opening balance as the field shows it: no thousands separators.
    QString Anfangsbestandtext() const;
    // With the minus warning on only a positive opening balance is typed; one that is negative
    // already (an old book) keeps its sign.
    void setzeAnfangsbestandMaske();

    const Kern::KassenbuchDokument &m_dokument;
    TEingabefeld *edName;
    TDecimalNumberEdit *nedJahr;
    TDecimalNumberEdit *nedAnfangsbestand;
    QLabel *lblWaehrung;
};
