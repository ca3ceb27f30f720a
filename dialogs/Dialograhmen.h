// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame the dialogs and output windows share: the white window, the grey footer with the help
// button, centring each time the program shows a dialog, the busy cursor, and the two month fields
// of a range with their month names.

#include "dialogs/Benannt.h"

#include <QString>

#include <functional>
#include <initializer_list>

class Hilfedienst;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;
namespace Kern {
struct TKassenbuch;
}

// White background, as the program's dialogs have.
void Weiss(QWidget *fenster);

// The round help button: a click shows the help at the topic.
QToolButton *Hilfeknopf(const char *name, Hilfedienst &hilfe, const QString &thema);

// The grey band along the bottom of a dialog: the help button on the left, the buttons on the
// right, each at least knopfbreite wide (0: as wide as its text).
QFrame *Fussleiste(const char *name, QToolButton *hilfeknopf, std::initializer_list<QPushButton *> knoepfe,
                   int knopfbreite = 90);

// Each time the program shows the dialog, fuellen fills it and the dialog then stands in the
// middle of its screen; the window system showing it again (its windows restored after
// minimising) keeps what the user has changed and where the dialog was moved.
void ZentriereBeimZeigen(QWidget &fenster, std::function<void()> fuellen);

// The busy cursor for as long as it lives.
class Sanduhr
{
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;
};

// A range of months: two spin fields from 1 to 12, beside each a label with "von " / "bis " and
// its month's name; neither field passes the other.
struct TMonatsfelder
{
    QSpinBox *Von;
    QLabel *VonName;
    QSpinBox *Bis;
    QLabel *BisName;
};

// The four widgets, named "seVon", "lblVonMonat", "seBis" and "lblBisMonat", from January to
// December; the fields feldbreite wide, the labels at least namensbreite (0: as their text).
TMonatsfelder Monatsfelder(int feldbreite, int namensbreite);
// The months of the book's first and last booking become the limits of both fields, and their
// values are brought into them (a book without bookings leaves them be); the labels name the
// months.
void ZeigeBuchmonate(const TMonatsfelder &felder, const Kern::TKassenbuch &buch);
