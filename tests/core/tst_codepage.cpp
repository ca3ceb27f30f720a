// SPDX-License-Identifier: GPL-3.0-or-later
// The code pages of old files: 1252 and 850 against UTF-8.

#include "core/Codepage.h"

#include <QtTest>

using namespace Kern;

class TestCodepage : public QObject
{
    Q_OBJECT

private slots:
    void ansiZuUtf8_data();
    void ansiZuUtf8();
    void oemZuAnsi_data();
    void oemZuAnsi();
};

void TestCodepage::ansiZuUtf8_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII stays") << QByteArray("Porto 12,50") << QStringLiteral("Porto 12,50");
    QTest::newRow("umlauts and euro sign") << QByteArray("B\xFCro \x80 \xB0") << u"Büro € °"_qs;
    // Each byte that 1252 leaves undefined becomes the code point of the same value.
    QTest::newRow("bytes 1252 leaves undefined") << QByteArray("\x81\x8D\x8F\x90\x9D") << u"\u0081\u008D\u008F\u0090\u009D"_qs;
    // UTF-8 bytes are no exception: a line with any byte of 0x80 or above is taken as 1252.
    QTest::newRow("UTF-8 is read as 1252") << QByteArray("B\xC3\xBCro") << u"BÃ¼ro"_qs;
}

void TestCodepage::ansiZuUtf8()
{
    QFETCH(QByteArray, zeile);
    QFETCH(QString, text);
    // AnsiZuUtf8 returns UTF-8 bytes, which are decoded again to compare as text.
    QCOMPARE(QString::fromUtf8(AnsiZuUtf8(zeile)), text);
}

void TestCodepage::oemZuAnsi_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QByteArray>("ansi");

    QTest::newRow("umlauts") << QByteArray("\x84\x94\x81\x8E\x99\x9A\xE1") << QByteArray("\xE4\xF6\xFC\xC4\xD6\xDC\xDF");
    QTest::newRow("ASCII") << QByteArray("Kasse 2025") << QByteArray("Kasse 2025");
    // One byte without a 1252 counterpart leaves the whole line unchanged. This includes the
    // umlaut byte that the first row converts.
    QTest::newRow("box drawing has no place in 1252: line unchanged") << QByteArray("\xB3 B\x81ro") << QByteArray("\xB3 B\x81ro");
}

void TestCodepage::oemZuAnsi()
{
    QFETCH(QByteArray, zeile);
    QFETCH(QByteArray, ansi);
    QCOMPARE(OemZuAnsi(zeile), ansi);
}

QTEST_GUILESS_MAIN(TestCodepage)
#include "tst_codepage.moc"
