// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash-book printout: one print job per month, at most 40 bookings a page under a page header,
// each month on pages of its own, the month's last page closing with a totals box.

#include "core/Kassenbuch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Druckseite;

struct TKassendruckOptionen
{
    bool Tagesbestand = false; // the balance only on the last booking of each day
    bool Druckdatum = false;   // "Druckdatum: " and today's date in the page header
    // Printed at the foot of every page, so that paper anchors the change protocol's chain;
    // empty for a book without a protocol.
    QString Protokollpruefsumme;
};

// The first 16 hex digits of the SHA-256 of the last entry of the book's change protocol, as the
// printout's footer shows them; empty when the book has no protocol or it cannot be read.
QString Protokollpruefsumme(const QString &buchpfad);

enum class TDruckergebnis { Leer, Gedruckt, Fehler };

// Prints month `monat` of the book as one job on the page; a month without bookings starts no job.
// The page numbers are those the month has in a printout of the whole book.
TDruckergebnis DruckeMonat(Druckseite &seite, const Kern::TKassenbuch &buch, int monat,
                           const TKassendruckOptionen &optionen);

// The months from von to bis that have bookings, in ascending order: those a printout of the
// range consists of.
QList<int> MonateMitBuchungen(const Kern::TKassenbuch &buch, int von, int bis);

// The PDF file of a month: the book's file name without extension, "-" and the month in two
// digits, so that the files sort in month order ("Kasse2025-03.pdf").
QString MonatsPdfName(const Kern::TKassenbuch &buch, int monat);

struct TPdfErgebnis
{
    bool Ok = true;
    QString Meldung;      // German, naming the file that failed
    QStringList Dateien;  // the files written, in month order
};

// Writes months von to bis as PDF files into the folder; months without bookings give no file.
// Stops at the first file that cannot be written.
TPdfErgebnis DruckeMonatePdf(const Kern::TKassenbuch &buch, int von, int bis, const TKassendruckOptionen &optionen,
                             const QString &ordner);
