#include "controls/GepruefteEingabe.h"

#include "controls/Eingabetasten.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

TGepruefteEingabe::TGepruefteEingabe(QWidget *parent)
    : TEingabefeld(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::inputRejected, this, &TGepruefteEingabe::warnton);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!zeigt() && meldetAenderung(text))
            emit Change();
    });
}

bool TGepruefteEingabe::meldetAenderung(const QString &) const
{
    return true;
}

void TGepruefteEingabe::ersetzeText(const QString &text)
{
    const bool bearbeitet = isModified();
    setText(text);
    setModified(bearbeitet);
}

void TGepruefteEingabe::warnton()
{
    if (!m_warningTone)
        return;
    QApplication::beep();
    emit Beep();
}

void TGepruefteEingabe::keyPressEvent(QKeyEvent *event)
{
    if (IstEnterTaste(event) && m_enterKey) {
        event->accept();
        focusNextChild();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TGepruefteEingabe::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!FeldwechselGrund(event->reason()))
        return;
    // Typing replaces the whole text, unless the user clicked to a place in it.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    emit Enter();
}

void TGepruefteEingabe::focusOutEvent(QFocusEvent *event)
{
    const bool feldwechsel = FeldwechselGrund(event->reason());
    if (feldwechsel)
        beimVerlassen();
    QLineEdit::focusOutEvent(event);
    if (feldwechsel)
        emit Exit();
}
