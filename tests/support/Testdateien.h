#pragma once
// Writing fixtures byte by byte and reading back what the program wrote.

#include <QByteArray>
#include <QFile>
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
