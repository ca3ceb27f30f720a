// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Books for the output tests, read through the book file reader from generation 7 lines, so that
// they hold exactly what the program holds after opening a file.

#include "support/Testdateien.h"

#include "core/KassenbuchDatei.h"
#include "core/KassenbuchDokument.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// "S;150,00;8400;05.03.;Verkauf" and so on; n bookings of one kind in a month, days rising from
// `tag` one per booking up to 28, amounts 1,00, 2,00, ...
inline QStringList Buchungszeilen(int n, int monat, const QString &art = QStringLiteral("S"), int tag = 1)
{
    QStringList zeilen;
    for (int i = 0; i < n; ++i)
        zeilen << QStringLiteral("%1;%2,00;4400;%3.%4.;Buchung %5")
                      .arg(art)
                      .arg(i + 1)
                      .arg(std::min(tag + i, 28), 2, 10, QLatin1Char('0'))
                      .arg(monat, 2, 10, QLatin1Char('0'))
                      .arg(i + 1);
    return zeilen;
}

// Writes the book file into the folder and opens it in the document.
inline bool OeffneTestbuch(Kern::KassenbuchDokument &dokument, const QTemporaryDir &ordner, const QStringList &buchungen,
                           const QString &anfang = QStringLiteral("0,00"),
                           const QString &dateiname = QStringLiteral("Kasse.qor"))
{
    const QString pfad = ordner.filePath(dateiname);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    datei.write(Buchdatei(QStringLiteral("Kasse Süd"), QStringLiteral("2024"), buchungen, QStringLiteral("EUR"), anfang));
    datei.close();
    dokument.Neu(QString(), QString());
    return dokument.Oeffne(pfad, QString()).Ok;
}

// The book alone, for code that takes a TKassenbuch.
inline Kern::TKassenbuch Testbuch(const QStringList &buchungen, const QString &anfang = QStringLiteral("0,00"))
{
    QTemporaryDir ordner;
    Kern::KassenbuchDokument dokument;
    OeffneTestbuch(dokument, ordner, buchungen, anfang);
    return dokument.Buch();
}
