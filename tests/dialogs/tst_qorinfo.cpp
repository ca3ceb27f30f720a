// SPDX-License-Identifier: GPL-3.0-or-later
// The program information window: its place, sizes and colours as drawn, the version and copyright
// line with the address and the licence under it, and the three ways to close it.

#include "dialogs/QorInfo.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cmath>

namespace {

const QString Version = QStringLiteral("12.0.0.1");
const QString Copyright = QStringLiteral("Copyright © 2026 Velt");

const QColor Orange(255, 114, 19);
const QColor Bandgrau(219, 227, 226);

// Relative luminance of a colour on a screen, 0 (black) to 1 (white).
double Leuchtdichte(const QColor &farbe)
{
    const auto kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) + 0.0722 * kanal(farbe.blueF());
}

// How well text of one colour stands out on the other: 1 (not at all) to 21.
double Kontrast(const QColor &a, const QColor &b)
{
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window shown and active, as the program shows it.
struct Fixture
{
    TfrmInfo fenster{Version, Copyright};

    bool zeige()
    {
        fenster.show();
        fenster.activateWindow();
        return QTest::qWaitForWindowActive(&fenster);
    }

    // Where a child lies in the window's client area.
    QRect ort(const QWidget *teil) const { return QRect(teil->mapTo(&fenster, QPoint(0, 0)), teil->size()); }
};

} // namespace

class TestQorInfo : public QObject
{
    Q_OBJECT

private slots:
    void fenster()
    {
        Fixture f;
        QVERIFY(f.zeige());
        TfrmInfo &w = f.fenster;
        QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowTitleHint));
        QCOMPARE(w.size(), QSize(760, 410));
        QCOMPARE(w.geometry().center(), w.screen()->availableGeometry().center());

        QCOMPARE(f.ort(w.imgHintergrund), QRect(40, 65, 660, 200));
        QVERIFY(!w.imgHintergrund->pixmap().isNull());
        QCOMPARE(w.imgHintergrund->pixmap().deviceIndependentSize().toSize(), QSize(660, 200));
        QCOMPARE(f.ort(w.shpFussleiste), QRect(0, 335, 760, 75));

        // The label: centred in the band, its lower edge 8 pixels above the band's.
        const QRect text = f.ort(w.lblCopyright);
        QVERIFY2(qAbs(text.center().x() - 380) <= 1, qPrintable(QString::number(text.center().x())));
        QCOMPARE(text.bottom() + 1, 410 - 8);
        QVERIFY(f.ort(w.shpFussleiste).contains(text));

        // Ok at the bottom right, 20 pixels from the right edge, at least 60 wide, inside the band.
        const QRect ok = f.ort(w.btnOk);
        QCOMPARE(ok.right() + 1, 760 - 20);
        QVERIFY(ok.width() >= 60);
        QVERIFY(f.ort(w.shpFussleiste).contains(ok));
        QVERIFY(!ok.intersects(text));
    }

    // The colours as they reach the screen: the window, the band, and text that stands out.
    void farben()
    {
        Fixture f;
        QVERIFY(f.zeige());
        const QImage bild = f.fenster.grab().toImage().scaled(760, 410);
        QCOMPARE(QColor(bild.pixel(10, 10)), Orange);
        QCOMPARE(QColor(bild.pixel(750, 300)), Orange);
        QCOMPARE(QColor(bild.pixel(10, 340)), Bandgrau);
        QCOMPARE(QColor(bild.pixel(10, 405)), Bandgrau);
        // Something of the picture is drawn on the orange.
        int anders = 0;
        for (int y = 65; y < 265; y += 4)
            for (int x = 40; x < 700; x += 4)
                anders += QColor(bild.pixel(x, y)) != Orange;
        QVERIFY2(anders > 500, qPrintable(QString::number(anders)));
        // The version line can be read on the band.
        const QColor schrift = f.fenster.lblCopyright->palette().color(QPalette::WindowText);
        QVERIFY2(Kontrast(schrift, Bandgrau) >= 4.5, qPrintable(QString::number(Kontrast(schrift, Bandgrau))));
    }

    void text()
    {
        Fixture f;
        QVERIFY(f.zeige());
        const QStringList zeilen = f.fenster.lblCopyright->text().split(u'\n');
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen[0], QStringLiteral("Version 12.0.0.1 – Copyright © 2026 Velt"));
        QVERIFY(zeilen[1].startsWith(QStringLiteral("Velt")));
        QCOMPARE(zeilen[2], QStringLiteral("Lizenz: GNU GPL v3 oder neuer"));
        QCOMPARE(f.fenster.lblCopyright->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    void schliessen_data()
    {
        QTest::addColumn<int>("taste"); // 0: a click on Ok
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("Ok") << 0 << int(QDialog::Accepted);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Enter im Ziffernblock") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void schliessen()
    {
        QFETCH(int, taste);
        QFETCH(int, ergebnis);
        Fixture f;
        f.fenster.setResult(-1);
        QVERIFY(f.zeige());
        if (taste == 0)
            QTest::mouseClick(f.fenster.btnOk, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
        QVERIFY(!f.fenster.isVisible());
        QCOMPARE(f.fenster.result(), ergebnis);
        // Shown again, it is whole again.
        QVERIFY(f.zeige());
        QVERIFY(f.fenster.btnOk->isVisible());
    }
};

QTEST_MAIN(TestQorInfo)
#include "tst_qorinfo.moc"
