// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog as a user works it: layouts and their boxes, the captions of the account
// boxes, what is stored and when, the messages.

#include "support/Tabrunde.h"
#include "support/Testbuch.h"
#include "support/Testdienste.h"

#include "core/Dateiinhalt.h"
#include "core/Einstellungen.h"
#include "output/QorExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace Kern;

// Exercises the export dialog through its widgets and keys, then checks what it writes to disk,
// what it stores in the settings and which messages it sends to the recording message service.
// init builds a temporary folder and a book with bookings from February to May, including a March
// text that contains a semicolon, then resets settings and messages and builds the dialog; cleanup
// destroys it. Layout index 0 is user-defined, 1 DATEV, 2 LEXWARE and 3 the DATEV batch, whose
// extra group of settings appears only for index 3. felder reduces the ticked boxes to field names
// so that whole selections can be compared at once. Several tests show a dialog a second time to
// see what it brings back.
class TestQorExport : public QObject
{
    Q_OBJECT

private slots:
    // The German default locale gives month labels such as "von Februar".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init();
    void cleanup();
    void oeffnen();
    void layouts_data();
    void layouts();
    void kontobezeichnung();
    void speichern_data();
    void speichern();
    void keineFelder();
    void schreibfehler();
    void ordner();
    void ordnerNichtUtf8();
    void stapel();
    void stapelnummern_data();
    void stapelnummern();
    void stapelmeldungen_data();
    void stapelmeldungen();
    void tastatur();
    void hilfe();

private:
    QStringList felder() const;
    void zeige();

    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<KassenbuchDokument> m_dokument;
    TEinstellungen m_einstellungen;
    AufzeichnenderMeldungsdienst m_meldungen;
    SkriptDateidialogdienst m_dateidialoge;
    AufzeichnenderHilfedienst m_hilfe;
    // Built on the document, settings and services, but unlike the print dialog with no printer
    // service.
    std::unique_ptr<TfrmQorExport> m_dialog;
};

void TestQorExport::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    m_dokument = std::make_unique<KassenbuchDokument>();
    // Besides the lines from Buchungszeilen: a 5 March booking of 150,00 against 8400 whose text
    // "Verkauf; bar" contains the field separator, and a 6 May booking, Porto, which ends every
    // exported file.
    QVERIFY(OeffneTestbuch(*m_dokument, *m_ordner,
                           Buchungszeilen(2, 2) + QStringList{"S;150,00;8400;05.03.;Verkauf; bar",
                                                              "H;20,00;4930;06.05.;Porto"}));
    m_einstellungen.Setze(TEinstellungswerte());
    m_meldungen.Meldungen.clear();
    m_dialog = std::make_unique<TfrmQorExport>(*m_dokument, m_einstellungen, m_meldungen, m_dateidialoge, m_hilfe);
}

void TestQorExport::cleanup()
{
    m_dialog.reset();
}

void TestQorExport::zeige()
{
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

QStringList TestQorExport::felder() const
{
    // Ticked boxes, with "-" for a disabled one.
    QStringList liste;
    // The object name is cut after its first 8 characters, the "cbExfeld" prefix, so
    // cbExfeldBetrag becomes "Betrag"; the expected lists follow the order findChildren yields.
    for (QCheckBox *box : m_dialog->findChildren<QCheckBox *>())
        if (box->isChecked())
            liste << (box->isEnabled() ? QString() : QStringLiteral("-")) + box->objectName().mid(8);
    return liste;
}

void TestQorExport::oeffnen()
{
    zeige();
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Exportieren"));
    // The months of the first and the last booking limit both fields.
    QCOMPARE(m_dialog->seVon->minimum(), 2);
    QCOMPARE(m_dialog->seBis->maximum(), 5);
    QCOMPARE(m_dialog->seVon->value(), 2);
    QCOMPARE(m_dialog->seBis->value(), 5);
    QCOMPARE(m_dialog->lblVonMonat->text(), QStringLiteral("von Februar"));
    QCOMPARE(m_dialog->lblBisMonat->text(), QStringLiteral("bis Mai"));
    QTest::keyClick(m_dialog->seVon, Qt::Key_Up);
    QCOMPARE(m_dialog->lblVonMonat->text(), u"von März"_qs);
    // Raising the first month to March raises the last month's minimum with it.
    QCOMPARE(m_dialog->seBis->minimum(), 3);
    // With no export folder stored, the book's folder is offered.
    QCOMPARE(m_dialog->direditExport->text(), m_dokument->Buch().Ordner);
    QCOMPARE(m_dialog->cobExFormat->currentText(), QStringLiteral("Benutzerdefiniert"));
}

void TestQorExport::layouts_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QStringList>("felder");
    // User-defined shows the stored .csv choice and the three fields left ticked; the fixed
    // layouts tick their own fields and disable them, so each shows with "-".
    QTest::newRow("user-defined brings back the stored selection")
        << 0 << true << QStringList{"Datum", "SollKonto", "Text"};
    // DATEV includes SollHaben but no Waehrung; LEXWARE the reverse.
    QTest::newRow("DATEV") << 1 << false
                           << QStringList{"-Buchungsnummer", "-Datum", "-Buchungsschluessel", "-SollKonto",
                                          "-HabenKonto", "-SollHaben", "-Betrag", "-Text"};
    QTest::newRow("LEXWARE") << 2 << false
                             << QStringList{"-Buchungsnummer", "-Datum", "-Buchungsschluessel", "-SollKonto",
                                            "-HabenKonto", "-Betrag", "-Waehrung", "-Text"};
}

void TestQorExport::layouts()
{
    QFETCH(int, format);
    QFETCH(bool, csv);
    QFETCH(QStringList, felder);
    // The stored user selection: file type .csv, with six of the nine fields off, leaving Datum,
    // SollKonto and Text, the three the first row expects.
    m_einstellungen.Export.DatTyp = QStringLiteral(".csv");
    for (TExportfeld feld : {ExBuchungsnummer, ExBuchungsschluessel, ExHabenKonto, ExSollHaben, ExBetrag, ExWaehrung})
        m_einstellungen.Export.Felder[feld] = false;
    zeige();
    // From another layout, so that user-defined has to bring its selection back.
    m_dialog->cobExFormat->setCurrentIndex(format == 1 ? 2 : 1);
    // The call before passes through a different layout so that this index really changes, since
    // setting the current index again fires no change; format 1 goes via 2, the others via 1.
    m_dialog->cobExFormat->setCurrentIndex(format);
    QCOMPARE(this->felder(), felder);
    QCOMPARE(m_dialog->rbCsv->isChecked(), csv);
    // The .txt choice can be changed only in the user-defined layout.
    QCOMPARE(m_dialog->rbTxt->isEnabled(), format == 0);
}

void TestQorExport::kontobezeichnung()
{
    zeige();
    // With the Soll/Haben field ticked, the account boxes read Gegenkonto and the book's own
    // account, 1000; unticking it turns them into Sollkonto and Habenkonto.
    QCOMPARE(m_dialog->cbExfeldSollKonto->text(), QStringLiteral("Gegenkonto"));
    QCOMPARE(m_dialog->cbExfeldHabenKonto->text(), QStringLiteral("Konto (1000)"));
    m_dialog->cbExfeldSollHaben->click();
    QCOMPARE(m_dialog->cbExfeldSollKonto->text(), QStringLiteral("Sollkonto"));
    QCOMPARE(m_dialog->cbExfeldHabenKonto->text(), QStringLiteral("Habenkonto"));
    // LEXWARE leaves SollHaben out and so shows Sollkonto; DATEV ticks it and shows Gegenkonto
    // again.
    m_dialog->cobExFormat->setCurrentIndex(2);
    QCOMPARE(m_dialog->cbExfeldSollKonto->text(), QStringLiteral("Sollkonto"));
    m_dialog->cobExFormat->setCurrentIndex(1);
    QCOMPARE(m_dialog->cbExfeldSollKonto->text(), QStringLiteral("Gegenkonto"));
}

void TestQorExport::speichern_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("datTyp");    // stored afterwards
    QTest::addColumn<bool>("expBetrag");    // stored afterwards
    // Only user-defined writes its file type and field choice into the settings; the fixed layouts
    // keep the defaults .txt and a ticked Betrag, and the file is named Kasse plus the type.
    QTest::newRow("user-defined stores type and fields") << 0 << "Kasse.csv" << ".csv" << false;
    QTest::newRow("DATEV leaves them") << 1 << "Kasse.txt" << ".txt" << true;
    QTest::newRow("LEXWARE leaves them") << 2 << "Kasse.txt" << ".txt" << true;
}

void TestQorExport::speichern()
{
    QFETCH(int, format);
    QFETCH(QString, datei);
    QFETCH(QString, datTyp);
    QFETCH(bool, expBetrag);
    zeige();
    m_dialog->cobExFormat->setCurrentIndex(format);
    if (format == 0) {
        // These boxes can be changed only in the user-defined layout; the click unticks Betrag,
        // which starts ticked.
        m_dialog->rbCsv->click();
        m_dialog->cbExfeldBetrag->click();
    }
    QTest::mouseClick(m_dialog->btnExportieren, Qt::LeftButton);
    QVERIFY(m_meldungen.Meldungen.isEmpty());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(!m_dialog->isVisible());
    // The last booking, Porto on 6 May, ends the file with a CRLF line end, whatever the layout.
    QVERIFY(LiesDatei(m_ordner->filePath(datei)).endsWith("Porto\r\n"));
    QCOMPARE(m_einstellungen.Export.Format, format);
    QCOMPARE(m_einstellungen.Export.DatTyp, datTyp);
    QCOMPARE(m_einstellungen.Export.Felder[ExBetrag], expBetrag);
    // The folder is stored even though it was only the book's folder offered by default.
    QCOMPARE(m_einstellungen.ExportOrdner, m_dokument->Buch().Ordner);

    // Opened again, the dialog shows the layout used; user-defined still shows its own selection.
    zeige();
    QCOMPARE(m_dialog->cobExFormat->currentIndex(), format);
    // Switching to user-defined shows its stored Betrag box: unticked after the user-defined run,
    // still ticked after a fixed layout.
    m_dialog->cobExFormat->setCurrentIndex(0);
    QCOMPARE(m_dialog->cbExfeldBetrag->isChecked(), expBetrag);
}

void TestQorExport::keineFelder()
{
    zeige();
    // Unticks every check box in the dialog, so no field is left to export.
    for (QCheckBox *box : m_dialog->findChildren<QCheckBox *>())
        box->setChecked(false);
    QTest::mouseClick(m_dialog->btnExportieren, Qt::LeftButton);
    QCOMPARE(m_meldungen.Meldungen.size(), 1);
    const TMeldung &m = m_meldungen.Meldungen.first();
    QCOMPARE(m.Titel, QStringLiteral("Exportieren"));
    QCOMPARE(m.Ueberschrift, QStringLiteral("Achtung"));
    QCOMPARE(m.Symbol, QMessageBox::Warning);
    QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m.Text, u"Bitte wählen Sie die zu exportierenden Felder aus."_qs);
    QVERIFY(m_dialog->isVisible());
    // Nothing is written, and the settings keep their field selection, with Buchungsnummer still
    // ticked.
    QVERIFY(!QFileInfo::exists(m_ordner->filePath(QStringLiteral("Kasse.txt"))));
    QCOMPARE(m_einstellungen.Export.Felder[ExBuchungsnummer], true);
}

void TestQorExport::schreibfehler()
{
    // The folder goes away while the dialog is open: a message naming the file, the dialog stays,
    // nothing is stored and no file is left.
    const QString weg = m_ordner->filePath(QStringLiteral("weg"));
    QDir().mkpath(weg);
    // Stored with a trailing slash; the dialog shows it as is, and the message below names weg +
    // "/Kasse.csv" with a single slash.
    m_einstellungen.ExportOrdner = weg + u'/';
    // DATEV is stored, so the checks after the failure show that neither the switch to
    // user-defined nor .csv reached the settings.
    m_einstellungen.Export.Format = 1;
    zeige();
    QCOMPARE(m_dialog->direditExport->text(), weg + u'/');
    // Removed after the dialog has read the folder, so the failure comes on writing.
    QDir(weg).removeRecursively();
    m_dialog->cobExFormat->setCurrentIndex(0);
    m_dialog->rbCsv->click();
    QTest::mouseClick(m_dialog->btnExportieren, Qt::LeftButton);
    QCOMPARE(m_meldungen.Meldungen.size(), 1);
    QCOMPARE(m_meldungen.Meldungen.first().Titel, QStringLiteral("Exportieren"));
    QCOMPARE(m_meldungen.Meldungen.first().Symbol, QMessageBox::Critical);
    QVERIFY(m_meldungen.Meldungen.first().Text.startsWith(
        QStringLiteral("Die Datei %1/Kasse.csv kann nicht geschrieben werden.\r\n\r\n").arg(weg)));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_einstellungen.Export.Format, 1);
    QCOMPARE(m_einstellungen.Export.DatTyp, QStringLiteral(".txt"));
    // The failed write leaves no folder behind either.
    QVERIFY(!QFileInfo::exists(weg));

    // Cancelled: the missing folder is not stored either.
    QTest::mouseClick(m_dialog->btnAbbrechen, Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_einstellungen.ExportOrdner, weg + u'/');
    QCOMPARE(m_einstellungen.Export.Format, 1);
}

void TestQorExport::ordner()
{
    // A stored folder that is gone gives way to the book's; the chosen folder is kept at close.
    m_einstellungen.ExportOrdner = m_ordner->filePath(QStringLiteral("gibtsnicht/"));
    zeige();
    // The stored folder does not exist, so the book's folder is offered instead.
    QCOMPARE(m_dialog->direditExport->text(), m_dokument->Buch().Ordner);
    const QString neu = m_ordner->filePath(QStringLiteral("neu"));
    QDir().mkpath(neu);
    m_dateidialoge.Antworten = {neu};
    // The chosen folder comes back with a trailing slash.
    m_dialog->actExportOrdnerWaehlen->trigger();
    QCOMPARE(m_dialog->direditExport->text(), neu + u'/');
    // Escape closes the dialog, yet the chosen folder is stored; the layout stays at the default
    // 0.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_einstellungen.ExportOrdner, neu + u'/');
    QCOMPARE(m_einstellungen.Export.Format, 0);
}

void TestQorExport::ordnerNichtUtf8()
{
    // A folder whose name was not UTF-8 comes in with U+FFFD in place of its bytes; writing there
    // would write into another folder (here: one that really has that character in its name).
    const QString verloren = m_ordner->filePath(u"Ablage\uFFFD"_qs);
    // mkpath must succeed, so a folder of that very name exists to be written into.
    QVERIFY(QDir().mkpath(verloren));
    m_dateidialoge.Antworten = {verloren};
    zeige();
    m_dialog->actExportOrdnerWaehlen->trigger();
    QTest::mouseClick(m_dialog->btnExportieren, Qt::LeftButton);
    QCOMPARE(m_meldungen.Meldungen.size(), 1);
    QCOMPARE(m_meldungen.Meldungen.first().Titel, QStringLiteral("Exportieren"));
    QCOMPARE(m_meldungen.Meldungen.first().Symbol, QMessageBox::Critical);
    // The message is the one VerlorenerNameMeldung builds for the folder path with its trailing
    // slash; the export is refused before any file is written, so the folder stays empty.
    QCOMPARE(m_meldungen.Meldungen.first().Text, VerlorenerNameMeldung(verloren + u'/'));
    QVERIFY(m_dialog->isVisible());
    QVERIFY(QDir(verloren).isEmpty());
    QTest::mouseClick(m_dialog->btnAbbrechen, Qt::LeftButton);
    // After cancelling, the export folder in the settings is still empty; the refused folder is
    // not kept.
    QCOMPARE(m_einstellungen.ExportOrdner, QString());
}

void TestQorExport::stapel()
{
    zeige();
    // Index 3 is the DATEV batch.
    m_dialog->cobExFormat->setCurrentIndex(3);
    QCOMPARE(m_dialog->cobExFormat->currentText(), QStringLiteral("DATEV-Buchungsstapel"));
    // Every field goes into the batch, a ".csv" file; none of that can be changed.
    QCOMPARE(felder(), (QStringList{"-Buchungsnummer", "-Datum", "-Buchungsschluessel", "-SollKonto", "-HabenKonto",
                                    "-SollHaben", "-Betrag", "-Waehrung", "-Text"}));
    // The batch is always a .csv file, and both type buttons are disabled.
    QVERIFY(m_dialog->rbCsv->isChecked() && !m_dialog->rbCsv->isEnabled() && !m_dialog->rbTxt->isEnabled());
    QVERIFY(m_dialog->gbBuchungsstapel->isVisible());
    // The batch's group of settings makes the dialog taller than the 370 pixels it has without it.
    QVERIFY(m_dialog->height() > 370);
    // Defaults of a new batch: account length 4, SKR03, not fixed.
    QCOMPARE(m_dialog->seSachkontenlaenge->value(), 4);
    QCOMPARE(m_dialog->cobKontenrahmen->currentText(), QStringLiteral("SKR03"));
    QVERIFY(!m_dialog->cbFestschreiben->isChecked());

    // The letter is not taken, so the field holds 29098, the value the header and the settings
    // show below.
    QTest::keyClicks(m_dialog->edBeraternummer, QStringLiteral("29a098"));
    QTest::keyClicks(m_dialog->edMandantennummer, QStringLiteral("55003"));
    m_dialog->seSachkontenlaenge->setValue(5);
    m_dialog->cobKontenrahmen->setCurrentIndex(1);
    m_dialog->cbFestschreiben->click();
    QTest::mouseClick(m_dialog->btnExportieren, Qt::LeftButton);
    QVERIFY(m_meldungen.Meldungen.isEmpty());
    QVERIFY(!m_dialog->isVisible());
    // Splitting at '\n' yields two header lines, four booking lines and the empty piece after the
    // last line break: 2 + 4 + 1.
    const QByteArrayList zeilen = LiesDatei(m_ordner->filePath(QStringLiteral("EXTF_Kasse.csv"))).split('\n');
    QCOMPARE(zeilen.size(), 2 + 4 + 1);
    QVERIFY2(zeilen.at(0).startsWith("\"EXTF\";700;21;\"Buchungsstapel\";13;"), zeilen.at(0).constData());
    // Header fields 10 to 20 hold the Berater and Mandant numbers typed above and the account
    // length 5, then 20240201 to 20240531: the first of February to the last of May, the span of
    // the booked months. The book's name follows.
    QCOMPARE(zeilen.at(0).split(';').mid(10, 11).join(';'),
             QByteArray("29098;55003;20240101;5;20240201;20240531;\"Kasse S\xfc" "d\";\"\";1;0;1"));
    // Field 26 carries the chart chosen, index 1, SKR04, stored below as 4.
    QCOMPARE(zeilen.at(0).split(';').at(26), QByteArray("\"04\""));
    QVERIFY(zeilen.at(4).startsWith("150,00;\"S\";\"\";;;\"\";1000;8400;\"\";0503;\"3\";\"\";;\"Verkauf; bar\";"));
    QCOMPARE(m_einstellungen.Export.Format, 3);
    QCOMPARE(m_einstellungen.Export.Stapel.Berater, 29098);
    QCOMPARE(m_einstellungen.Export.Stapel.Mandant, 55003);
    QCOMPARE(m_einstellungen.Export.Stapel.Kontenlaenge, 5);
    QCOMPARE(m_einstellungen.Export.Stapel.Kontenrahmen, 4);
    QVERIFY(m_einstellungen.Export.Stapel.Festschreiben);
    // The user's own selection is left alone.
    QCOMPARE(m_einstellungen.Export.DatTyp, QStringLiteral(".txt"));

    // Opened again: the batch with the numbers given.
    m_dialog = std::make_unique<TfrmQorExport>(*m_dokument, m_einstellungen, m_meldungen, m_dateidialoge, m_hilfe);
    // A new dialog over the same settings shows that the batch values come back from the settings,
    // not from the old dialog.
    zeige();
    QCOMPARE(m_dialog->cobExFormat->currentIndex(), 3);
    QVERIFY(m_dialog->gbBuchungsstapel->isVisible());
    QCOMPARE(m_dialog->edBeraternummer->text(), QStringLiteral("29098"));
    QCOMPARE(m_dialog->edMandantennummer->text(), QStringLiteral("55003"));
    QCOMPARE(m_dialog->seSachkontenlaenge->value(), 5);
    QCOMPARE(m_dialog->cobKontenrahmen->currentText(), QStringLiteral("SKR04"));
    QVERIFY(m_dialog->cbFestschreiben->isChecked());
    // Another layout hides the batch's settings and gives back the room.
    m_dialog->cobExFormat->setCurrentIndex(0);
    QVERIFY(!m_dialog->gbBuchungsstapel->isVisible());
    // 640 by 370 is the size without the batch group.
    QCOMPARE(m_dialog->size(), QSize(640, 370));
    // Back in user-defined, the stored .txt type is selected again.
    QVERIFY(m_dialog->rbTxt->isChecked());
}

void TestQorExport::stapelnummern_data()
{
    QTest::addColumn<QString>("berater");
    QTest::addColumn<QString>("mandant");
    QTest::addColumn<QString>("fokus");
    // A Berater below 1001, or a Mandant that is empty or 0, is refused; 1001 and 9999999 pass as
    // Berater, and focus goes to the first wrong field.
    QTest::newRow("none") << "" << "" << "edBeraternummer";
    QTest::newRow("Beraternummer below 1001") << "1000" << "1" << "edBeraternummer";
    QTest::newRow("no Mandantennummer") << "1001" << "" << "edMandantennummer";
    QTest::newRow("Mandantennummer 0") << "9999999" << "0" << "edMandantennummer";
}

void TestQorExport::stapelnummern()
{
    QFETCH(QString, berater);
    QFETCH(QString, mandant);
    QFETCH(QString, fokus);
    zeige();
    m_dialog->cobExFormat->setCurrentIndex(3);
    QTest::keyClicks(m_dialog->edBeraternummer, berater);
    QTest::keyClicks(m_dialog->edMandantennummer, mandant);
    QTest::mouseClick(m_dialog->btnExportieren, Qt::LeftButton);
    QCOMPARE(m_meldungen.Meldungen.size(), 1);
    const TMeldung &m = m_meldungen.Meldungen.first();
    QCOMPARE(m.Titel, QStringLiteral("Exportieren"));
    QCOMPARE(m.Symbol, QMessageBox::Warning);
    QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m.Text, QStringLiteral("Bitte geben Sie die Berater- und die Mandantennummer an, die Ihnen Ihr "
                                    "Steuerberater genannt hat."));
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_dialog->focusWidget());
    QCOMPARE(m_dialog->focusWidget()->objectName(), fokus);
    QVERIFY(!QFileInfo::exists(m_ordner->filePath(QStringLiteral("EXTF_Kasse.csv"))));
    // A refused batch stores nothing: the layout stays 0 and Berater stays 0.
    QCOMPARE(m_einstellungen.Export.Format, 0);
    QCOMPARE(m_einstellungen.Export.Stapel.Berater, 0);
}

void TestQorExport::stapelmeldungen_data()
{
    QTest::addColumn<QString>("waehrung");
    QTest::addColumn<QMessageBox::Icon>("symbol");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("geschrieben");
    // With EUR the file is written, and the message counts what DATEV cannot take: the zero-amount
    // booking is left out, while the one without an account and the one with "Porto" as its
    // account are counted but still written.
    QTest::newRow("what DATEV will not take, after writing")
        << "EUR" << QMessageBox::Information
        << u"1 Buchungen ohne Betrag wurden nicht exportiert.\r\n2 Buchungen haben kein Konto oder eines, das nicht nur "
           u"aus Ziffern besteht; DATEV verlangt für jede Buchung ein Gegenkonto."_qs
        << true;
    // A currency that is not a three-letter code stops the export before any file is written.
    QTest::newRow("a currency that is no code, refused")
        << "Mark" << QMessageBox::Warning << u"Die Währung „Mark“ ist kein Währungscode mit drei Buchstaben wie EUR."_qs
        << false;
}

void TestQorExport::stapelmeldungen()
{
    QFETCH(QString, waehrung);
    QFETCH(QMessageBox::Icon, symbol);
    QFETCH(QString, text);
    QFETCH(bool, geschrieben);
    const QString pfad = m_ordner->filePath(QStringLiteral("Kasse.qor"));
    // Four bookings, one each with no account, a zero amount, a non-numeric account and a valid
    // one, in the row's currency.
    SchreibeDatei(pfad, Buchdatei(QStringLiteral("Kasse"), QStringLiteral("2024"),
                                  {"S;10,00;;02.01.;ohne Konto", "S;0,00;8400;02.01.;ohne Betrag",
                                   "H;2,00;Porto;03.01.;Buchstaben", "H;3,00;4930;04.01.;gut"},
                                  waehrung));
    QVERIFY(m_dokument->Oeffne(pfad, QString()).Ok);
    // Batch layout with the smallest numbers the dialog accepts, 1001 and 1, so the export passes
    // the number check and reaches the booking and currency checks.
    m_einstellungen.Export.Format = 3;
    m_einstellungen.Export.Stapel.Berater = 1001;
    m_einstellungen.Export.Stapel.Mandant = 1;
    zeige();
    QTest::mouseClick(m_dialog->btnExportieren, Qt::LeftButton);
    QCOMPARE(m_meldungen.Meldungen.size(), 1);
    QCOMPARE(m_meldungen.Meldungen.first().Titel, QStringLiteral("Exportieren"));
    QCOMPARE(m_meldungen.Meldungen.first().Symbol, symbol);
    QCOMPARE(m_meldungen.Meldungen.first().Text, text);
    QCOMPARE(m_dialog->isVisible(), !geschrieben);
    const QByteArray datei = LiesDatei(m_ordner->filePath(QStringLiteral("EXTF_Kasse.csv")));
    // Written: two header lines plus three bookings (four less the one without an amount) give
    // five line breaks; refused: none.
    QCOMPARE(datei.count('\n'), geschrieben ? 2 + 3 : 0);
}

void TestQorExport::hilfe()
{
    zeige();
    // The help button, and F1 wherever the focus is in the dialog.
    QTest::mouseClick(m_dialog->sbHilfe, Qt::LeftButton);
    // F1 goes to whichever widget holds focus after the click.
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    const QString thema = QStringLiteral("Hilfe/QorvikHilfe.html#DateiExportieren");
    QCOMPARE(m_hilfe.Themen, (QStringList{thema, thema}));
}

void TestQorExport::tastatur()
{
    // The folder's browse button is reached by Tab, and Enter in a field still exports once the
    // focus has passed the buttons.
    zeige();
    // The browse button is not used as a member here, so it is looked up by object name.
    QWidget *knopf = m_dialog->findChild<QWidget *>(QStringLiteral("btnExportOrdnerWaehlen"));
    QVERIFY(knopf);
    QVERIFY(knopf->focusPolicy() & Qt::TabFocus);
    QVERIFY(Tabrunde(m_dialog->seVon));
    m_dialog->seVon->setFocus(Qt::TabFocusReason);
    bool erreicht = false;
    // At most 40 Tab presses, so a button the tab chain never reaches fails the test instead of
    // looping forever.
    for (int i = 0; i < 40 && !erreicht; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        erreicht = QApplication::focusWidget() == knopf;
    }
    QVERIFY(erreicht);
    const QString ziel = m_ordner->filePath(QStringLiteral("ziel"));
    QDir().mkpath(ziel);
    m_dateidialoge.Antworten = {ziel};
    // Space presses the focused button, which opens the folder dialog and takes the queued answer.
    QTest::keyClick(knopf, Qt::Key_Space);
    // fromNativeSeparators because the field may show the path with the platform's separators.
    QCOMPARE(QDir::fromNativeSeparators(m_dialog->direditExport->text()), ziel + u'/');

    QVERIFY(Tabrunde(m_dialog->seVon));
    // Return in the first month field, after the tab round, exports with the default user-defined
    // type into the chosen folder as Kasse.txt.
    QTest::keyClick(m_dialog->seVon, Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(QFile::exists(ziel + QStringLiteral("/Kasse.txt")));
}

QTEST_MAIN(TestQorExport)
#include "tst_qorexport.moc"
