// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The change protocol as people read it: its entries as rows (all, or those of one booking), the
// line that says what the check found, and the printout of those rows.

#include "core/Aenderungsprotokoll.h"

#include <QString>
#include <QVector>

class Druckseite;

// One entry as the window and the printout show it.
struct TProtokollzeile
{
    QString Nr;
    QString Zeit;
    QString Benutzer;
    QString Art;
    QString Buchung;      // the booking it concerns, or ""
    QString Beschreibung; // "alt → neu"
};

// The entries in protocol order, newest last; with buchungsnr > 0 only those of that booking.
QVector<TProtokollzeile> Protokollzeilen(const Kern::TProtokollpruefung &pruefung, qint64 buchungsnr = 0);

// "Protokoll geprüft: N Einträge, unversehrt", or what the check found wrong.
QString Pruefzeile(const Kern::TProtokollpruefung &pruefung);

struct TProtokolldruck
{
    QString Titel;       // "Änderungsprotokoll" and the book, with the filter if one is set
    QString Pruefung;    // the check line
    QString Pruefsumme;  // first 16 hex digits of the last entry's hash; empty for none
};

// Prints the rows as one job, 40 a page under a page header; the header comes even without rows.
// False when the job could not be written.
bool DruckeProtokoll(Druckseite &seite, const TProtokolldruck &kopf, const QVector<TProtokollzeile> &zeilen);
