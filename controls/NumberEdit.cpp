#include "controls/NumberEdit.h"

namespace {
const QString Ziffern = QStringLiteral("0123456789");
}

TNumberEdit::TNumberEdit(QWidget *parent)
    : TGepruefteEingabe(Ziffern, parent)
{
}

void TNumberEdit::pruefeText(const QString &text)
{
    for (const QChar c : text) {
        if (!Ziffern.contains(c)) {
            verwirf();
            return;
        }
    }
    nimmAn(text);
}
