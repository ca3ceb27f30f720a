// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating text selection window: the 24 key assignments beside the main window while the
// account field of the entry row has the focus. A click on a row stands for that row's key; the
// window is dragged by its background. It never takes the keyboard from the main window.
//
// Created once, then only shown and hidden. The main window places it with Platziere(), refreshes
// it with ZeigeTastenbelegung() after every change of the key table, and connects TasteGewaehlt to
// its account-field key handler.

#include "core/Kassenbuch.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QToolButton;
namespace Kern {
class TEinstellungen;
}

class TfrmQorTextauswahl : public QWidget
{
    Q_OBJECT
public:
    // The window position is read from and written to einstellungen (FensterTextauswahlVonLinks,
    // FensterTextauswahlVonOben). The parent is the main window: the window stays with it.
    explicit TfrmQorTextauswahl(Kern::TEinstellungen &einstellungen, QWidget *parent = nullptr);

    // Copies the key table into the rows: "«" for AutoEnter, the account and the text.
    void ZeigeTastenbelegung(const Kern::TFunktionstasten &tasten);

    // Moves the window to the saved position. A position from which the window could not be
    // reached on any screen (a monitor since removed, a smaller display) is brought onto the
    // screen that holds the main window; the saved values stay as they are.
    void Platziere(const QWidget *hauptfenster);

    // A click on a key, account or text label: the row number is taken from the label's name.
    void TastenbelegungClick(const QLabel *label);

    static constexpr int Zeilen = Kern::AnzahlFunktionstasten;

    QFrame *shpTextauswahl;
    QFrame *Shape13;
    QLabel *lblFTKonto;
    QLabel *lblFTText;
    QFrame *Bevel1;
    QFrame *Bevel2;
    QFrame *bvlFT02;
    QFrame *bvlFT03;
    QFrame *bvlFT04;
    std::array<QFrame *, Zeilen / 2> Shape; // Shape1 ... Shape12, behind rows 2, 4, ... 24
    std::array<QLabel *, Zeilen> lblF;
    std::array<QLabel *, Zeilen> lblEnter;
    std::array<QLabel *, Zeilen> lblKonto;
    std::array<QLabel *, Zeilen> lblText;
    QToolButton *sbSchliessen;

signals:
    // The key a click on a row stands for: F1 to F12 for rows 1 to 12, Strg+F1 to Strg+F12 for
    // rows 13 to 24, as the account field's key handler takes them.
    void TasteGewaehlt(int taste, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void shpTextauswahlMouseDown(const QPoint &bildschirmpunkt);
    void shpTextauswahlMouseMove(const QPoint &bildschirmpunkt);
    void shpTextauswahlMouseUp();
    void sbSchliessenClick();

    Kern::TEinstellungen &m_einstellungen;
    bool ZiehenAktiv = false;
    int ZiehenAbstandX = 0;
    int ZiehenAbstandY = 0;
};
