// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line edit that accepts only decimal digits (account numbers).

#include "controls/GepruefteEingabe.h"

class TNumberEdit : public TGepruefteEingabe
{
    Q_OBJECT

public:
    explicit TNumberEdit(QWidget *parent = nullptr);

protected:
    QValidator::State pruefe(QString &text) const override;
};
