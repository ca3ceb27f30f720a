// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped key assignments: "Standard.tas" on SKR03 accounts and the book template that carries
// the same keys on SKR04 accounts for the import.

#include "support/Testdateien.h"
#include "core/Dateigeneration.h"
#include "core/KassenbuchDatei.h"
#include "core/Tastenbelegung.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace Kern;

namespace {

const QString Standard = QStringLiteral(QORVIK_RESOURCES "/Standard.tas");
const QString Skr04 = QStringLiteral(QORVIK_RESOURCES "/Vorlagen/SKR04.qor");

} // namespace

class TestTastendateien : public QObject
{
    Q_OBJECT

private slots:
    // The template is written as on the German systems the program is made for.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // 72 lines of UTF-8; texts and accounts within what the key editor can show and keep.
    void standardbelegung()
    {
        const QByteArray bytes = LiesDatei(Standard);
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        text.chop(2);
        const QStringList zeilen = text.split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.size(), 3 * AnzahlFunktionstasten);

        TKassenbuch buch;
        QVERIFY(LadeTastenbelegung(buch.Funktionstasten, Standard).Ok);
        static const QRegularExpression konto(QStringLiteral("^[0-9]{0,7}$"));
        int belegt = 0;
        for (int n = 0; n < AnzahlFunktionstasten; ++n) {
            const TFunktionstaste &t = buch.Funktionstasten[n];
            QVERIFY2(t.Text.size() <= 30, qPrintable(t.Text));
            QVERIFY2(konto.match(t.Konto).hasMatch(), qPrintable(t.Konto));
            QVERIFY(zeilen.at(3 * n + 2) == QLatin1String("+") || zeilen.at(3 * n + 2) == QLatin1String("-"));
            QCOMPARE(t.Text.isEmpty(), t.Konto.isEmpty());
            belegt += t.Konto.isEmpty() ? 0 : 1;
        }
        QVERIFY(belegt > 0);
    }

    // Written exactly as the program writes a book: opening and saving it again gives the same bytes.
    void vorlageWieGespeichert()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        TKassenbuch buch;
        TDateiangaben angaben;
        QVERIFY(OeffneKassenbuch(buch, Skr04, ordner.path() + u'/', &angaben).Ok);
        QCOMPARE(angaben.Generation, AktuelleGeneration);
        QVERIFY(buch.Buchungen.isEmpty());
        const QString kopie = ordner.filePath(QStringLiteral("kopie.qor"));
        QVERIFY(Speichere(buch, kopie).Ok);
        QCOMPARE(LiesDatei(kopie), LiesDatei(Skr04));
    }

    // The import of the template gives the keys of "Standard.tas" with the other chart's accounts.
    void vorlageGleicheTasten()
    {
        TKassenbuch skr03;
        QVERIFY(LadeTastenbelegung(skr03.Funktionstasten, Standard).Ok);
        TKassenbuch skr04;
        QVERIFY(ImportiereTastenbelegung(skr04.Funktionstasten, Skr04).Ok);
        for (int n = 0; n < AnzahlFunktionstasten; ++n) {
            const TFunktionstaste &a = skr03.Funktionstasten[n];
            const TFunktionstaste &b = skr04.Funktionstasten[n];
            QCOMPARE(b.Text, a.Text);
            QCOMPARE(b.AutoEnter, a.AutoEnter);
            QCOMPARE(b.Konto.isEmpty(), a.Konto.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestTastendateien)
#include "tst_tastendateien.moc"
