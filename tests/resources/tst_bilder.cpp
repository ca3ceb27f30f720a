// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures: every one is found among the resources and drawn, and its disabled copy
// is the grey of 0.30 red + 0.59 green + 0.11 blue with the alpha unchanged.

#include "dialogs/Bilder.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

// Registers TBild as a metatype so that it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(TBild)

class TestBilder : public QObject
{
    Q_OBJECT

private slots:
    // Each picture gets two rows at 20 logical pixels, one at device pixel ratio 1.0 and one at
    // 2.0, and the program picture gets one more row at 256.
    void bild_data()
    {
        QTest::addColumn<TBild>("bild");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<qreal>("faktor");
        const QList<QPair<const char *, TBild>> bilder = {
            {"Beenden", TBild::Beenden}, {"Neu", TBild::Neu}, {"Oeffnen", TBild::Oeffnen},
            {"Speichern", TBild::Speichern}, {"Exportieren", TBild::Exportieren}, {"Drucken", TBild::Drucken},
            {"Bearbeiten", TBild::Bearbeiten}, {"Loeschen", TBild::Loeschen},
            {"TastBearbeiten", TBild::TastBearbeiten}, {"Konteninfo", TBild::Konteninfo},
            {"Kassensturz", TBild::Kassensturz},
            {"Einstellungen", TBild::Einstellungen}, {"Hilfe", TBild::Hilfe}, {"Info", TBild::Info},
            {"Zuletzt", TBild::Zuletzt}, {"Markierung", TBild::Markierung}, {"Aufwaerts", TBild::Aufwaerts},
            {"Abwaerts", TBild::Abwaerts}, {"Schliessen", TBild::Schliessen}, {"Programm", TBild::Programm},
            {"Programminfo", TBild::Programminfo}};
        for (const auto &[name, bild] : bilder) {
            QTest::newRow(name) << bild << 20 << 1.0;
            // For example, "Neu" also becomes the row "Neu doppelt", which must come out at 40 by
            // 40 device pixels.
            QTest::newRow(qPrintable(QStringLiteral("%1 doppelt").arg(QLatin1String(name)))) << bild << 20 << 2.0;
        }
        QTest::newRow("Programm 256") << TBild::Programm << 256 << 1.0;
    }

    void bild()
    {
        QFETCH(TBild, bild);
        QFETCH(int, groesse);
        QFETCH(qreal, faktor);
        const QIcon icon = Bild(bild);
        QVERIFY(!icon.isNull());
        const QSize logisch(groesse, groesse);
        // Both pictures are converted to the same format, so pixel() gives values that can be
        // compared point by point.
        const QImage normal = icon.pixmap(logisch, faktor).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage grau =
            icon.pixmap(logisch, faktor, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        // The pixmap's size in device pixels is the logical size times the factor: 20 at 2.0 gives
        // 40 by 40.
        QCOMPARE(normal.size(), logisch * faktor);
        QCOMPARE(grau.size(), normal.size());
        int deckend = 0;
        bool farbig = false;
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                const QRgb c = normal.pixel(x, y);
                const QRgb g = grau.pixel(x, y);
                // Every point of the disabled copy, including edge points that are only partly
                // covered, must keep the alpha and be grey, with red, green and blue equal.
                QCOMPARE(qAlpha(g), qAlpha(c));
                QCOMPARE(qGreen(g), qRed(g));
                QCOMPARE(qBlue(g), qRed(g));
                if (qAlpha(c) < 255)
                    continue; // edges: the colour of a half-covered point is rounded on its way
                ++deckend;
                farbig = farbig || qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
                // Worked example: an opaque point of 200, 100, 50 gives 60 + 59 + 5.5 = 124.5,
                // which qRound turns into 125.
                QCOMPARE(qRed(g), qRound(0.30 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c)));
            }
        }
        // Drawn, not an empty square: a fair part of the picture is covered.
        QVERIFY2(deckend > normal.width() * normal.height() / 20, qPrintable(QString::number(deckend)));
        // At least one opaque point must be coloured; Markierung is the only picture allowed to be
        // grey throughout.
        QVERIFY(farbig || bild == TBild::Markierung);
    }
};

// Uses a GUI application main, which QIcon::pixmap needs; the help test gets by with the guiless
// main.
QTEST_MAIN(TestBilder)
#include "tst_bilder.moc"
