// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/QorFestschreiben.h"

#include "core/Festschreibung.h"
#include "dialogs/Benannt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A spin box that shows the month's name ("März") and takes it typed, in full or begun.
class TMonatsfeld : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

protected:
    // The name is always German, whatever the user's locale. For example, 3 gives "März".
    QString textFromValue(int monat) const override
    {
        return QLocale(QLocale::German).standaloneMonthName(monat, QLocale::LongFormat);
    }
    // The loop returns the first month in range whose name begins with the trimmed text, ignoring
    // case. So "ma" gives März (3) before Mai (5). Text that matches no month keeps the current
    // value.
    int valueFromText(const QString &text) const override
    {
        for (int monat = minimum(); monat <= maximum(); ++monat)
            if (textFromValue(monat).startsWith(text.trimmed(), Qt::CaseInsensitive))
                return monat;
        return value();
    }
    // A full name is Acceptable and a beginning is Intermediate, which lets typing go on; anything
    // else is Invalid. Empty text is a beginning of every name, so clearing the field is allowed
    // while typing.
    QValidator::State validate(QString &text, int &) const override
    {
        for (int monat = minimum(); monat <= maximum(); ++monat) {
            const QString name = textFromValue(monat);
            if (name.compare(text, Qt::CaseInsensitive) == 0)
                return QValidator::Acceptable;
            if (name.startsWith(text, Qt::CaseInsensitive))
                return QValidator::Intermediate;
        }
        return QValidator::Invalid;
    }
};

} // namespace

TfrmQorFestschreiben::TfrmQorFestschreiben(int von, int bis, int vorgabe, const QString &jahr, QWidget *parent)
    : QDialog(parent), m_jahr(jahr)
{
    setObjectName(QStringLiteral("frmQorFestschreiben"));
    setWindowTitle(QStringLiteral("Festschreiben"));

    seMonat = Benannt(new TMonatsfeld(this), "seMonat");
    seMonat->setRange(von, bis);
    seMonat->setValue(vorgabe);
    // Without wrapping, stepping stops at von and bis instead of jumping to the other end.
    seMonat->setWrapping(false);
    auto *lblMonat = Benannt(new QLabel(QStringLiteral("&Monat:"), this), "lblMonat");
    lblMonat->setBuddy(seMonat);
    lblText = Benannt(new QLabel(this), "lblText");
    lblText->setWordWrap(true);
    lblText->setMinimumWidth(380);
    btnOk = Benannt(new QPushButton(QStringLiteral("OK"), this), "btnOk");
    btnAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen"), this), "btnAbbrechen");

    auto *monat = new QHBoxLayout;
    monat->addWidget(lblMonat);
    monat->addWidget(seMonat);
    monat->addStretch();
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOk);
    knoepfe->addWidget(btnAbbrechen);
    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(monat);
    spalte->addWidget(lblText);
    spalte->addLayout(knoepfe);
    // The default button once it belongs to the dialog: Enter presses it from every field.
    btnOk->setDefault(true);

    // The connect comes after setValue, so no signal fills the text for vorgabe. The direct call
    // below does that; after it, every change of month rewrites the text.
    connect(seMonat, &QSpinBox::valueChanged, this, &TfrmQorFestschreiben::zeigeText);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    zeigeText();
}

int TfrmQorFestschreiben::Monat() const
{
    return seMonat->value();
}

void TfrmQorFestschreiben::zeigeText()
{
    lblText->setText(QStringLiteral("Buchungen bis einschließlich ") + Kern::Zeitraum(seMonat->value(), m_jahr)
                     + QStringLiteral(" festschreiben. Festgeschriebene Buchungen können nicht mehr geändert oder "
                                      "gelöscht, sondern nur noch storniert werden."));
}
