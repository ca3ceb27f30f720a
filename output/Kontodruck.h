// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printout of the account info: the bookings of one account over a range of months with
// their totals and saldo.

#include "core/Ausgabezeile.h"

#include <QString>
#include <QVector>

class Druckseite;

struct TKontodruck
{
    QString Name;    // the book's name
    QString Konto;   // as the window shows it
    int Von = 1;
    int Bis = 12;
    QString Jahr;
    QString Waehrung;
    bool Druckdatum = false;
};

// Prints the rows as one job, 40 a page, page numbers from 1; an empty list gives a job without
// drawing. False when the job could not be written.
bool DruckeKonto(Druckseite &seite, const TKontodruck &kopf, const QVector<Kern::TAusgabezeile> &zeilen);
