// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Fensterteile.h"

#include "output/MmDruck.h"

#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

void Weiss(QWidget *fenster)
{
    QPalette weiss = fenster->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    fenster->setPalette(weiss);
    // Without auto fill the palette's white Window colour is not painted behind the children.
    fenster->setAutoFillBackground(true);
}

QFrame *Fussleiste(const char *name)
{
    auto *leiste = Benannt(new QFrame, name);
    leiste->setFixedHeight(54);
    leiste->setFrameShape(QFrame::NoFrame);
    QPalette grau = leiste->palette();
    // The grey is set on the Window role and painted by auto fill, as in Weiss.
    grau.setColor(QPalette::Window, QColor(240, 240, 240));
    leiste->setPalette(grau);
    leiste->setAutoFillBackground(true);
    return leiste;
}

TMeldung KeineBuchungenMeldung(const QString &titel)
{
    TMeldung meldung;
    meldung.Titel = titel;
    meldung.Symbol = QMessageBox::Information;
    meldung.Text = QStringLiteral("Im gewählten Zeitraum gibt es keine Buchungen.");
    return meldung;
}

TMeldung ErsetzenFrage(const QString &titel, const QString &text)
{
    // No is preset, so Enter or Escape leaves the existing file alone.
    return Frage(titel, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

QToolButton *Hilfeknopf(const char *name)
{
    auto *knopf = Benannt(new QToolButton, name);
    knopf->setIcon(knopf->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    knopf->setIconSize(QSize(24, 24));
    knopf->setToolTip(QStringLiteral("Hilfe"));
    knopf->setAutoRaise(true);
    // No focus, so a click on help does not take focus from the field being edited.
    knopf->setFocusPolicy(Qt::NoFocus);
    return knopf;
}

void SetzeMonatsgrenzen(QSpinBox *von, QSpinBox *bis, int erster, int letzter)
{
    // The limits are clamped so the range is never inverted: erster 5 and letzter 3 give the range
    // 5 to 5, and erster 0 becomes 1.
    erster = std::clamp(erster, 1, 12);
    letzter = std::clamp(letzter, erster, 12);
    // QSpinBox brings its value into new limits itself; the two fields must not limit each other
    // on the way.
    const QSignalBlocker sperreVon(von);
    // Both blockers live until the function returns, so neither field's valueChanged reaches the
    // handlers of VerbindeMonate while both ranges change.
    const QSignalBlocker sperreBis(bis);
    // setRange moves each value into the new limits, with signals still blocked.
    for (QSpinBox *feld : {von, bis})
        feld->setRange(erster, letzter);
}

void ZeigeMonate(QSpinBox *von, QLabel *lblVon, QSpinBox *bis, QLabel *lblBis)
{
    // MonatsName is empty outside 1 to 12, so such a value shows only "von " or "bis ".
    lblVon->setText(QStringLiteral("von ") + MonatsName(von->value()));
    lblBis->setText(QStringLiteral("bis ") + MonatsName(bis->value()));
}

void VerbindeMonate(QSpinBox *von, QLabel *lblVon, QSpinBox *bis, QLabel *lblBis)
{
    // Each change narrows von's maximum to bis and bis's minimum to von, so neither field can be
    // moved past the other; both connections apply the same two limits, only in mirrored order.
    QObject::connect(von, &QSpinBox::valueChanged, von, [=] {
        von->setMaximum(bis->value());
        bis->setMinimum(von->value());
        lblVon->setText(QStringLiteral("von ") + MonatsName(von->value()));
    });
    QObject::connect(bis, &QSpinBox::valueChanged, bis, [=] {
        bis->setMinimum(von->value());
        von->setMaximum(bis->value());
        lblBis->setText(QStringLiteral("bis ") + MonatsName(bis->value()));
    });
}
