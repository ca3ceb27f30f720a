#pragma once
// Writing fixtures byte by byte and reading back what the program wrote.

#include <QByteArray>
#include <QFile>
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

// A generation 7 book file as the program writes it: the header, 24 key lines (key 5 is
// "+   4910Porto", the others empty) and the given booking lines.
inline QByteArray Buchdatei(const QString &name, const QString &jahr, const QStringList &buchungen,
                            const QString &waehrung = QStringLiteral("EUR"),
                            const QString &anfang = QStringLiteral("0,00"))
{
    QByteArray d = "Qorvik<#Ver.12.0#>\r\n";
    for (const QString &zeile : {name, jahr, anfang, waehrung, QStringLiteral("1000"),
                                 QStringLiteral("Kassenabrechnung"), QStringLiteral("1")})
        d += zeile.toUtf8() + "\r\n";
    for (int n = 1; n <= 24; ++n)
        d += n == 5 ? QByteArray("+   4910Porto\r\n") : QByteArray("-       \r\n");
    for (const QString &b : buchungen)
        d += b.toUtf8() + "\r\n";
    return d;
}

// Line n (counted from 1) of a file the program wrote, without its line end.
inline QString Dateizeile(const QString &pfad, int n)
{
    QString zeile = QString::fromUtf8(LiesDatei(pfad).split('\n').value(n - 1));
    if (zeile.endsWith(u'\r'))
        zeile.chop(1);
    return zeile;
}
