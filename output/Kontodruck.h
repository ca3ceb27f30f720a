// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The account info: the accounts of a range of months, the bookings of one account with their
// saldo, and the printout of that list.

#include "core/Ausgabezeile.h"
#include "core/Kassenbuch.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Druckseite;

// The distinct accounts of the bookings in months von to bis, sorted as text character by
// character (4400 before 800, an empty account first).
QStringList Kontoliste(const Kern::TKassenbuch &buch, int von, int bis);

// The bookings on exactly this account in months von to bis, in journal order.
QVector<Kern::TAusgabezeile> KontoBuchungen(const Kern::TKassenbuch &buch, const QString &konto, int von, int bis);

// Incomes minus expenses, in 128 bits: the bookings of one account need not add up to what a
// Betrag holds, even where every balance does.
Kern::BetragSumme Kontosaldo(const QVector<Kern::TAusgabezeile> &zeilen);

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
