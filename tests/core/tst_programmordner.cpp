// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds "Standard.tas" and "Hilfe/": beside itself, and only an installed program
// without them in the installation's data folder; a program of a build folder never there.

#include "core/Programmordner.h"

#include "support/Testdateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestProgrammordner : public QObject
{
    Q_OBJECT

private slots:
    // Each row says whether data lies beside the program, where the program runs from and whether
    // the installation's data folder holds data, and which folder is expected.
    void ordner_data()
    {
        QTest::addColumn<bool>("eigeneDaten");     // "Standard.tas" beside the program
        QTest::addColumn<QString>("wo");           // where the program lies: "bin", "bin-verweis", "build"
        QTest::addColumn<bool>("installierteDaten");
        QTest::addColumn<QString>("erwartet");     // "eigener" or "installiert"
        QTest::newRow("eigene Daten zuerst") << true << "bin" << true << "eigener";
        QTest::newRow("installiert") << false << "bin" << true << "installiert";
        QTest::newRow("installiert, über einen Verweis") << false << "bin-verweis" << true << "installiert";
        // A program in a build folder keeps its own folder even though installed data exists.
        QTest::newRow("Programm eines Bauordners") << false << "build" << true << "eigener";
        // With data nowhere, the program's own folder is still the answer.
        QTest::newRow("nirgends Daten") << false << "bin" << false << "eigener";
    }

    void ordner()
    {
        QFETCH(bool, eigeneDaten);
        QFETCH(QString, wo);
        QFETCH(bool, installierteDaten);
        QFETCH(QString, erwartet);
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        // A prefix layout with bin and share/qorvik, and a separate build folder, all inside a
        // temporary root.
        const QString bin = wurzel.filePath(QStringLiteral("prefix/bin"));
        const QString daten = wurzel.filePath(QStringLiteral("prefix/share/qorvik"));
        const QString bau = wurzel.filePath(QStringLiteral("build/cli"));
        for (const QString &o : {bin, daten, bau})
            QVERIFY(QDir().mkpath(o));
        // bin-verweis is a symbolic link to bin, so an installed program must also be recognised
        // when reached through a link.
        QVERIFY(QFile::link(bin, wurzel.filePath(QStringLiteral("bin-verweis"))));
        // The own folder is the first argument Programmordner receives; for the build row it is
        // build/cli.
        const QString eigener = wo == QLatin1String("build") ? bau : bin;
        if (eigeneDaten)
            SchreibeDatei(eigener + QStringLiteral("/Standard.tas"), "+   4910Porto\r\n");
        if (installierteDaten)
            SchreibeDatei(daten + QStringLiteral("/Standard.tas"), "+   4910Porto\r\n");
        // Only the second argument differs for the link row: bin reached through bin-verweis.
        const QString programme = wo == QLatin1String("bin-verweis") ? wurzel.filePath(QStringLiteral("bin-verweis"))
                                                                      : bin;

        // The answer carries a trailing slash.
        QCOMPARE(Kern::Programmordner(eigener, programme, daten),
                 (erwartet == QLatin1String("eigener") ? eigener : daten) + u'/');
    }
};

QTEST_GUILESS_MAIN(TestProgrammordner)
#include "tst_programmordner.moc"
