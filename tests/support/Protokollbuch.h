// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A book with a change protocol, as the program leaves it after two saves, for the tests of the
// protocol and of the command line.

#include "support/Testbuch.h"
#include "support/Testdateien.h"

#include "core/Aenderungsprotokoll.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// The lines of a protocol file, without their LF.
inline QList<QByteArray> ProtokollZeilen(const QString &pfad)
{
    QList<QByteArray> zeilen = LiesDatei(pfad).split('\n');
    if (zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

inline QJsonObject JsonObjekt(const QByteArray &zeile)
{
    return QJsonDocument::fromJson(zeile).object();
}

// The kinds of a protocol's entries, joined by ",".
inline QString ProtokollArten(const QString &protokoll)
{
    QStringList arten;
    for (const QByteArray &zeile : ProtokollZeilen(protokoll))
        arten << JsonObjekt(zeile).value(QLatin1String("art")).toString();
    return arten.join(u',');
}

// A book saved twice through the program: opened without a protocol (two bookings), one booked,
// one changed, one deleted, saved (five entries); the book file as that save wrote it.
struct Protokollbuch
{
    static inline const QStringList Buchungen = {QStringLiteral("S;150,00;8400;05.03.;Verkauf"),
                                                 QStringLiteral("H;20,00;4930;06.03.;Porto"),
                                                 QStringLiteral("S;1.234,56;8400;02.04.;Verkauf")};
    static QByteArray Datei(const QStringList &buchungen)
    {
        return Buchdatei(QStringLiteral("Kasse Süd"), QStringLiteral("2024"), buchungen);
    }

    QTemporaryDir ordner;
    QString buch = ordner.filePath(QStringLiteral("Kasse.qor"));
    QString protokoll = Kern::ProtokollDatei(buch);
    QByteArray vorher = Datei(Buchungen.mid(0, 2));
    QByteArray nachher = Datei(Buchungen);

    Protokollbuch()
    {
        using namespace Kern;
        const TKassenbuch alt = Testbuch(Buchungen.mid(0, 2));
        const TKassenbuch neu = Testbuch(Buchungen);
        TProtokollbuchung geaendert = ProtokollBuchung(alt, 1);
        geaendert.Text = QStringLiteral("Briefmarken");
        HaengeAn(buch, {EintragEroeffnet(Buchstand(alt), vorher), EintragBuchung(ProtokollBuchung(neu, 2)),
                        EintragAenderung(ProtokollBuchung(alt, 1), geaendert), EintragLoeschung(geaendert),
                        EintragGespeichert(nachher)});
        SchreibeDatei(buch, nachher);
    }
};
