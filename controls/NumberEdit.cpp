// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NumberEdit.h"

TNumberEdit::TNumberEdit(QWidget *parent)
    : TGepruefteEingabe(parent)
{
}

QValidator::State TNumberEdit::pruefe(QString &text) const
{
    // Only ASCII 0 to 9 pass, so a sign, blank or separator is refused; an empty text has nothing
    // to refuse and is accepted.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return QValidator::Invalid;
    return QValidator::Acceptable;
}
