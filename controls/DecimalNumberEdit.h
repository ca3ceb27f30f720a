// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line edit that accepts only a decimal number within a mask ("999999,99", "-999999,99", "9999").

#include "controls/GepruefteEingabe.h"
#include "core/Betrag.h"

#include <QLocale>

class TDecimalNumberEdit : public TGepruefteEingabe
{
    Q_OBJECT
    Q_PROPERTY(Kern::Betrag Value READ Value WRITE setValue)
    Q_PROPERTY(QString Matrix READ Matrix WRITE setMatrix)

public:
    explicit TDecimalNumberEdit(QWidget *parent = nullptr);

    // The number the text stands for, in the program's fixed point (a year 2026 is 2026,00);
    // 0 while it holds none.
    Kern::Betrag Value() const { return m_value; }
    // Rewrites the text from the value unless the value is unchanged; a value outside the mask is
    // refused like a typed one.
    void setValue(Kern::Betrag wert);
    QString Matrix() const { return m_matrix; }
    // Every "." and "," of the mask becomes the locale's decimal separator; the text stays.
    void setMatrix(const QString &matrix);

    // Free for the owning window (the entry row's skip marker).
    int Tag = 0;

protected:
    QValidator::State pruefe(QString &text) const override;
    bool meldetAenderung(const QString &text) const override;
    void keyPressEvent(QKeyEvent *event) override;
    // Leaves the text written from Value, or empty when it held no number yet. A text the program
    // showed and the user did not edit stays as it is, also beyond the mask.
    void beimVerlassen() override;

private:
    // The text of a value in the mask: its decimal places, no thousands separators.
    QString formatiert(Kern::Betrag wert) const;
    Kern::TGelesenerBetrag lies(const QString &text) const;
    // "", "-", the separator alone or "-" with it: texts on the way to a number.
    bool ohneZahl(const QString &text) const;

    Kern::Betrag m_value;
    QString m_matrix;
    // Fixed at construction from the locale of that moment.
    QLocale m_locale;
    QChar m_trenner;
    // Read from the mask when it is set.
    bool m_mitVorzeichen = false;
    int m_nachkomma = 0;
    Kern::Betrag m_hoechstwert;
};
