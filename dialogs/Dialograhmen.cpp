// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Dialograhmen.h"

#include "core/Ausgabezeile.h"
#include "dialogs/Hilfedienst.h"
#include "output/MmDruck.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// Fills and centres its dialog when the program shows it. As a filter it sees the show event
// before the dialog does, so QDialog finds the dialog placed and does not put it over its parent.
class Zentrierer : public QObject
{
public:
    // Parented to the window, so the filter is destroyed with it.
    Zentrierer(QWidget &fenster, std::function<void()> fuellen)
        : QObject(&fenster), m_fenster(fenster), m_fuellen(std::move(fuellen))
    {
    }

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        // Spontaneous show events come from the window system, for example restoring after
        // minimising; only a show by the program fills and centres.
        if (objekt == &m_fenster && ereignis->type() == QEvent::Show && !ereignis->spontaneous()) {
            m_fuellen();
            // The centre of the window's rectangle meets the centre of the area. An area of 1920
            // by 1040 at (0, 0) has its centre at (959, 519); a window of 400 by 300 has its
            // centre at (199, 149), so it moves to (760, 370).
            if (const QScreen *bildschirm = m_fenster.screen())
                m_fenster.move(bildschirm->availableGeometry().center() - m_fenster.rect().center());
        }
        // Returning false lets the dialog handle the event as well.
        return false;
    }

private:
    QWidget &m_fenster;
    std::function<void()> m_fuellen;
};

void ZeigeMonatsnamen(const TMonatsfelder &f)
{
    f.VonName->setText(QStringLiteral("von ") + MonatsName(f.Von->value()));
    f.BisName->setText(QStringLiteral("bis ") + MonatsName(f.Bis->value()));
}

} // namespace

void Weiss(QWidget *fenster)
{
    QPalette weiss = fenster->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    fenster->setPalette(weiss);
    // Without autoFillBackground, a child widget does not paint the palette's Window colour.
    fenster->setAutoFillBackground(true);
}

QToolButton *Hilfeknopf(const char *name, Hilfedienst &hilfe, const QString &thema)
{
    auto *knopf = Benannt(new QToolButton, name);
    knopf->setIcon(knopf->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    knopf->setIconSize(QSize(24, 24));
    knopf->setToolTip(QStringLiteral("Hilfe"));
    knopf->setAutoRaise(true);
    // Clicking help leaves the keyboard focus in the field the user was in.
    knopf->setFocusPolicy(Qt::NoFocus);
    // hilfe is captured by reference, so the help service has to outlive the button; the topic is
    // copied. The button as context ends the connection when it is destroyed.
    QObject::connect(knopf, &QToolButton::clicked, knopf, [&hilfe, thema] { hilfe.zeige(thema); });
    return knopf;
}

QFrame *Fussleiste(const char *name, QToolButton *hilfeknopf, std::initializer_list<QPushButton *> knoepfe,
                   int knopfbreite)
{
    auto *leiste = Benannt(new QFrame, name);
    leiste->setFixedHeight(54);
    leiste->setFrameShape(QFrame::NoFrame);
    QPalette grau = leiste->palette();
    grau.setColor(QPalette::Window, QColor(240, 240, 240));
    leiste->setPalette(grau);
    leiste->setAutoFillBackground(true);

    auto *zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(12, 0, 12, 0);
    zeile->addWidget(hilfeknopf);
    zeile->addStretch(1);
    for (QPushButton *knopf : knoepfe) {
        // Zero or less leaves each button at the width of its text.
        if (knopfbreite > 0)
            knopf->setMinimumWidth(knopfbreite);
        zeile->addWidget(knopf);
    }
    return leiste;
}

void ZentriereBeimZeigen(QWidget &fenster, std::function<void()> fuellen)
{
    // The window owns the filter through its parent; each call adds one more filter.
    fenster.installEventFilter(new Zentrierer(fenster, std::move(fuellen)));
}

Sanduhr::Sanduhr()
{
    // Override cursors stack, so nested Sanduhr objects each push and pop one.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Sanduhr::~Sanduhr()
{
    QGuiApplication::restoreOverrideCursor();
}

TMonatsfelder Monatsfelder(int feldbreite, int namensbreite)
{
    const TMonatsfelder f{Benannt(new QSpinBox, "seVon"), Benannt(new QLabel, "lblVonMonat"),
                          Benannt(new QSpinBox, "seBis"), Benannt(new QLabel, "lblBisMonat")};
    for (QSpinBox *feld : {f.Von, f.Bis}) {
        feld->setRange(1, 12);
        feld->setFixedWidth(feldbreite);
        feld->setAlignment(Qt::AlignRight);
    }
    f.Von->setValue(1);
    f.Bis->setValue(12);
    f.VonName->setBuddy(f.Von);
    f.BisName->setBuddy(f.Bis);
    for (QLabel *name : {f.VonName, f.BisName})
        name->setMinimumWidth(namensbreite);
    // Each field limits the other, so the first month never passes the last.
    const auto begrenze = [f] {
        // The four pointers are copied into the lambda, so it still works after f goes out of
        // scope. For example, Bis at 5 caps Von at 5, and Von at 3 keeps Bis from going below 3.
        f.Von->setMaximum(f.Bis->value());
        f.Bis->setMinimum(f.Von->value());
        ZeigeMonatsnamen(f);
    };
    for (QSpinBox *feld : {f.Von, f.Bis})
        QObject::connect(feld, &QSpinBox::valueChanged, feld, begrenze);
    return f;
}

void ZeigeBuchmonate(const TMonatsfelder &felder, const Kern::TKassenbuch &buch)
{
    if (!buch.Buchungen.isEmpty()) {
        // The months are clamped, since a booking's Monat may lie outside 1 to 12; the last month
        // is kept at least as large as the first.
        const int erster = std::clamp(Kern::Ausgabezeile(buch, 0).Monat, 1, 12);
        const int letzter =
            std::clamp(Kern::Ausgabezeile(buch, int(buch.Buchungen.size()) - 1).Monat, erster, 12);
        // QSpinBox brings its value into new limits itself; the two fields must not limit each
        // other on the way.
        const QSignalBlocker sperreVon(felder.Von);
        // Without blocking, setRange on Von would fire valueChanged, and begrenze would set limits
        // from Bis's old range before Bis gets its own.
        const QSignalBlocker sperreBis(felder.Bis);
        for (QSpinBox *feld : {felder.Von, felder.Bis})
            feld->setRange(erster, letzter);
    }
    // Also runs for a book without bookings, so the labels match the current values.
    ZeigeMonatsnamen(felder);
}
