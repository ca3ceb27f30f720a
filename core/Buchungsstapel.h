// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DATEV Buchungsstapel (EXTF, header version 700, format 13): the batch of bookings that tax
// advisers import into DATEV. A header record, the column names, one line of 125 fields per
// booking; Windows-1252, CR LF after every line.

#include "core/Ausgabezeile.h"
#include "core/Kassenbuch.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QIODevice;

namespace Kern {

// What the tax adviser gives for a batch, and the moment it is made.
struct TBuchungsstapel
{
    int Berater = 0;       // Beraternummer, 1001 to 9999999
    int Mandant = 0;       // Mandantennummer, 1 to 99999
    int Kontenlaenge = 4;  // Sachkontenlänge, 4 to 8
    int Kontenrahmen = 3;  // 3 for SKR03, 4 for SKR04
    bool Festschreiben = false;
    QDateTime Erzeugt;     // written into the header
};

bool BeraternummerGueltig(int nummer);
bool MandantennummerGueltig(int nummer);
// "Bitte geben Sie die Berater- und die Mandantennummer an, ..."
QString StapelnummernMeldung();

constexpr int HoechstensStapelbuchungen = 99999;

// "EXTF_" + the book's file name with ".csv" in place of its extension, and that in the folder.
QString StapelDateiname(const TKassenbuch &buch);
QString StapelPfad(const QString &ordner, const TKassenbuch &buch);

// The moment of the export: now, or the time in SOURCE_DATE_EPOCH (seconds since 1970) when it is
// set, so that the same book gives the same file.
QDateTime StapelZeitpunkt();

// The three-letter code of a currency text: "EUR", "€" and "Euro" in any case give "EUR", three
// letters A to Z give themselves in upper case; anything else gives an empty text.
QString Waehrungscode(const QString &waehrung);

// Why the months von to bis of the book cannot become a batch; empty when they can.
QString StapelVerweigerung(const TKassenbuch &buch, int von, int bis);

// Line 1, the header record, without line end.
QByteArray Stapelkopf(const TKassenbuch &buch, const TBuchungsstapel &stapel, int von, int bis);
// Line 2, the column names, without line end.
QByteArray Stapelspalten();
// The line of one booking, without line end.
QByteArray Stapelzeile(const TKassenbuch &buch, const TAusgabezeile &b, bool festschreiben);

// What DATEV will not take from the months: bookings without an amount (left out) and bookings
// written without a counter account of digits.
struct TStapelhinweise
{
    int OhneBetrag = 0;
    int OhneKonto = 0;
};
TStapelhinweise Stapelhinweise(const TKassenbuch &buch, int von, int bis);
// The message about them; empty when there is nothing to say.
QString StapelhinweisText(const TStapelhinweise &hinweise);

// Writes the batch of months von to bis into an open device; false when writing failed. The
// caller has checked StapelVerweigerung.
bool SchreibeBuchungsstapel(QIODevice &ziel, const TKassenbuch &buch, const TBuchungsstapel &stapel, int von,
                            int bis);

} // namespace Kern
