// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large generated books for the benchmarks: a shop's year as it might look, incomes and expenses
// mixed, the texts of the function keys repeating and every fourth text a receipt of its own.

#include "core/Kassenbuch.h"

#include <QDate>

#include <iterator>

// n bookings spread over the months von to bis, balances consistent and never below zero.
inline Kern::TKassenbuch ErzeugeBuch(int n, int von = 1, int bis = 12)
{
    static const char *const Texte[] = {
        "Barverkauf 19 %", "Barverkauf 7 %", "Porto",        "Bürobedarf",     "Bewirtung",
        "Geldtransit",     "Privateinlage",  "Privatentnahme", "Wareneinkauf", "Reinigung",
        "Fahrtkosten",     "Zeitschriften",  "Porto; Briefmarken", "Trinkgeld",  "Kleinmaterial"};
    Kern::TKassenbuch buch;
    buch.Name = QStringLiteral("Vereinskasse Müllerstraße");
    buch.Jahr = QStringLiteral("2026");
    buch.Waehrung = QStringLiteral("EUR");
    buch.Kontonummer = QStringLiteral("1000");
    buch.Ueberschrift = QStringLiteral("Kassenabrechnung");
    buch.Dateiname = QStringLiteral("Kasse.qor");
    for (int i = 0; i < Kern::AnzahlFunktionstasten; ++i)
        buch.Funktionstasten[i] = {QString::fromUtf8(Texte[i % std::size(Texte)]), QString::number(4900 + i), i % 2 == 0};
    const QDate anfang(2026, von, 1);
    const int tage = int(anfang.daysTo(QDate(2026, bis, 1).addMonths(1)));
    buch.Buchungen.resize(n);
    for (int i = 0; i < n; ++i) {
        Kern::TBuchung &b = buch.Buchungen[i];
        b.Einnahme = i % 3 == 0;
        b.Wert = Kern::Betrag::Cent(100 + (i * 7919) % 250000);
        // Every seventh account has six digits: a posting key in front, as the export knows it.
        b.Konto = QString::number(i % 7 == 0 ? 123456 : 4000 + i % 97);
        b.Datum = anfang.addDays(qint64(i) * tage / n).toString(QStringLiteral("dd.MM."));
        b.Text = i % 4 == 0 ? QStringLiteral("Beleg %1").arg(i) : QString::fromUtf8(Texte[i % std::size(Texte)]);
    }
    buch.Anfangsbestand = Kern::Betrag::Cent(n) * 25000;
    Kern::BestandUpdate(buch, 0);
    return buch;
}
