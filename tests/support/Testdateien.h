// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing fixtures byte by byte and reading back what the program wrote.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTest>

inline void SchreibeDatei(const QString &pfad, const QByteArray &daten)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(daten), daten.size());
}

// The whole file; empty when it cannot be read.
inline QByteArray LiesDatei(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// A folder nothing can be written into for as long as the object lives: read-only, or for a
// superuser immutable, or where the file system has no such flag (tmpfs, overlay) mounted onto
// itself read-only. Schreibbar tells when none of these worked.
struct UnbeschreibbarerOrdner
{
    QString ordner;
    bool immutable = false;
    bool eingehaengt = false;

    explicit UnbeschreibbarerOrdner(const QString &o) : ordner(o)
    {
        QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(ordner).isWritable())
            immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), ordner}) == 0;
        if (Schreibbar())
            eingehaengt = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), ordner, ordner}) == 0;
        if (eingehaengt)
            QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), ordner});
    }
    ~UnbeschreibbarerOrdner()
    {
        if (eingehaengt)
            QProcess::execute(QStringLiteral("umount"), {ordner});
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), ordner});
        QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnbeschreibbarerOrdner(const UnbeschreibbarerOrdner &) = delete;
    UnbeschreibbarerOrdner &operator=(const UnbeschreibbarerOrdner &) = delete;
    bool Schreibbar() const
    {
        QFile probe(ordner + QStringLiteral("/probe"));
        const bool ja = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return ja;
    }
};

// Key lines of a book file: the lines given for some keys (key number from 1, the line without its
// end), every other key empty ("-" and seven blanks); each line ended by ende.
inline QByteArray Tastenzeilen(int anzahl, const QMap<int, QByteArray> &belegt = {},
                               const QByteArray &ende = "\r\n")
{
    QByteArray zeilen;
    for (int n = 1; n <= anzahl; ++n)
        zeilen += belegt.value(n, QByteArray("-       ")) + ende;
    return zeilen;
}

// A generation 7 book file as the program writes it: the header, the 24 key lines, the booking
// lines, every line ended by CR LF.
struct TTestbuch
{
    QString Name = QStringLiteral("Kasse");
    QString Jahr = QStringLiteral("2024");
    QString Anfangsbestand = QStringLiteral("0,00");
    QString Waehrung = QStringLiteral("EUR");
    QString Kontonummer = QStringLiteral("1000");
    QString Ueberschrift = QStringLiteral("Kassenabrechnung");
    QString Nummerierung = QStringLiteral("1");
    QMap<int, QByteArray> Tasten{{5, "+   4910Porto"}};
    QStringList Buchungen;

    QByteArray Datei() const
    {
        QByteArray d = "Qorvik<#Ver.12.0#>\r\n";
        for (const QString &zeile : {Name, Jahr, Anfangsbestand, Waehrung, Kontonummer, Ueberschrift, Nummerierung})
            d += zeile.toUtf8() + "\r\n";
        d += Tastenzeilen(24, Tasten);
        for (const QString &b : Buchungen)
            d += b.toUtf8() + "\r\n";
        return d;
    }
};

// The usual test book: key 5 is "+   4910Porto".
inline QByteArray Buchdatei(const QString &name, const QString &jahr, const QStringList &buchungen,
                            const QString &waehrung = QStringLiteral("EUR"),
                            const QString &anfang = QStringLiteral("0,00"))
{
    TTestbuch buch;
    buch.Name = name;
    buch.Jahr = jahr;
    buch.Buchungen = buchungen;
    buch.Waehrung = waehrung;
    buch.Anfangsbestand = anfang;
    return buch.Datei();
}

// Line n (counted from 1) of a file the program wrote, without its line end.
inline QString Dateizeile(const QString &pfad, int n)
{
    QString zeile = QString::fromUtf8(LiesDatei(pfad).split('\n').value(n - 1));
    if (zeile.endsWith(u'\r'))
        zeile.chop(1);
    return zeile;
}
