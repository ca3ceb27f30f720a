// SPDX-License-Identifier: GPL-3.0-or-later
// The export choice: which fields and which file type a layout writes, and the choice that cannot
// be exported. The dialog and the command line both follow it.

#include "support/Exportfelder.h"
#include "core/Export.h"

#include <QtTest>

using namespace Kern;

// A single data-driven test checks three things: the fields a layout writes, the file type it
// writes, and the refusal text for a choice that cannot be exported.
class TestExportauswahl : public QObject
{
    Q_OBJECT

private slots:
    void auswahl_data();
    void auswahl();
};

void TestExportauswahl::auswahl_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<TExportfelder>("benutzerFelder"); // the user's choice of fields
    QTest::addColumn<QString>("benutzerTyp");           // the user's choice of file type
    QTest::addColumn<TExportfelder>("felder");          // what the layout writes
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("verweigert");

    // Value-initialised, so every field is false; this stands for an empty user choice.
    const TExportfelder keine{};
    TExportfelder alle;
    alle.fill(true);
    // Copies of the full set with one field cleared, for layouts that leave out a single field.
    TExportfelder ohneWaehrung = alle;
    ohneWaehrung[ExWaehrung] = false;
    TExportfelder ohneSollHaben = alle;
    ohneSollHaben[ExSollHaben] = false;
    // The refusal expected when a user-defined export has no field chosen.
    const QString keinFeld = u"Bitte wählen Sie die zu exportierenden Felder aus."_qs;

    // A user-defined layout passes the user's fields and file type through unchanged.
    QTest::newRow("user-defined: the user's fields and type")
        << int(ExpBenutzerdefiniert) << Felder({ExDatum, ExText}) << ".csv" << Felder({ExDatum, ExText}) << ".csv"
        << "";
    QTest::newRow("user-defined, one field is enough")
        << int(ExpBenutzerdefiniert) << Felder({ExWaehrung}) << ".txt" << Felder({ExWaehrung}) << ".txt" << "";
    // With no field chosen, Formatfelder still returns the empty set, but ExportVerweigerung
    // refuses it.
    QTest::newRow("user-defined without a field") << int(ExpBenutzerdefiniert) << keine << ".txt" << keine << ".txt"
                                                  << keinFeld;
    // The fixed layouts ignore the user's choice. DATEV with no fields and ".csv" still writes
    // every field but Waehrung, to ".txt", and is not refused, because the layout brings its own
    // fields.
    QTest::newRow("DATEV: all but the currency, .txt") << int(ExpDatev) << keine << ".csv" << ohneWaehrung << ".txt"
                                                       << "";
    QTest::newRow("LEXWARE: all but the debit/credit mark, .txt")
        << int(ExpLexware) << keine << ".csv" << ohneSollHaben << ".txt" << "";
    QTest::newRow("Buchungsstapel: every field, .csv") << int(ExpBuchungsstapel) << keine << ".txt" << alle << ".csv"
                                                       << "";
}

void TestExportauswahl::auswahl()
{
    QFETCH(int, format);
    QFETCH(TExportfelder, benutzerFelder);
    QFETCH(QString, benutzerTyp);
    QFETCH(TExportfelder, felder);
    QFETCH(QString, typ);
    QFETCH(QString, verweigert);
    // Formatfelder and Formattyp are checked apart from ExportVerweigerung, which takes the whole
    // choice.
    QCOMPARE(Formatfelder(format, benutzerFelder), felder);
    QCOMPARE(Formattyp(format, benutzerTyp), typ);
    TExportauswahl wahl;
    wahl.Format = format;
    wahl.Felder = benutzerFelder;
    wahl.DatTyp = benutzerTyp;
    QCOMPARE(ExportVerweigerung(wahl), verweigert);
}

QTEST_MAIN(TestExportauswahl)
#include "tst_exportauswahl.moc"
