// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog as a user works it: months, heading, options, printer or none, print jobs per
// month, PDF files and the preview.

#include "support/Aufzeichnungsseite.h"
#include "support/Tabrunde.h"
#include "support/Protokollbuch.h"
#include "support/Testbuch.h"
#include "support/Testdateien.h"
#include "support/Testdienste.h"

#include "core/Einstellungen.h"
#include "output/Kassendruck.h"
#include "output/QorDruck.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace Kern;

// Exercises the print dialog through its widgets and keys, then checks what it left in the
// recording services for messages, file dialogs, help and the printer, in the settings, in the
// book and on disk. init builds each test's setup afresh: a temporary folder, a book with bookings
// in March and May but none in April, default settings, a new printer service and a new dialog
// built on all of these. cleanup destroys the dialog before the next init replaces the objects it
// was built on. Most tests call zeige first, since focus, visibility and key handling are checked
// on a shown window. The German default locale, set once, makes month names in labels and headings
// German.
class TestQorDruck : public QObject
{
    Q_OBJECT

private slots:
    // Month names such as "März" in labels and print headings come from the default locale, so it
    // is fixed to German before any test runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init();
    // The dialog is built on the document and printer service that init replaces; resetting it
    // here means no dialog from one test is still alive when those are swapped.
    void cleanup() { m_dialog.reset(); }
    void oeffnen();
    void drucker_data();
    void drucker();
    void ueberschrift();
    void optionen();
    void druckenJeMonat();
    void druckfehler();
    void protokollpruefsumme();
    void pdf();
    void pdfErsetzen_data();
    void pdfErsetzen();
    void ohneBuchungen_data();
    void ohneBuchungen();
    void vorschau();
    void enterNachTabrunde_data();
    void enterNachTabrunde();
    void hilfe();

private:
    void zeige();

    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<KassenbuchDokument> m_dokument;
    // Handed to the dialog and read back by the tests to see what the dialog stored; init resets
    // it with default values rather than replacing it.
    TEinstellungen m_einstellungen;
    AufzeichnenderMeldungsdienst m_meldungen;
    SkriptDateidialogdienst m_dateidialoge;
    AufzeichnenderHilfedienst m_hilfe;
    // Recreated in each init, so its name, failure switch and recorded jobs and previews start
    // fresh for every test.
    std::unique_ptr<AufzeichnenderDruckerdienst> m_drucker;
    std::unique_ptr<TfrmQorDruck> m_dialog;
};

void TestQorDruck::init()
{
    // Assigning a new QTemporaryDir deletes the previous one, and with it any PDF files an earlier
    // test wrote there.
    m_ordner = std::make_unique<QTemporaryDir>();
    m_dokument = std::make_unique<KassenbuchDokument>();
    // March and May have bookings, April none.
    QVERIFY(OeffneTestbuch(*m_dokument, *m_ordner, Buchungszeilen(3, 3) + Buchungszeilen(2, 5)));
    // Resets whatever an earlier test toggled or stored through the dialog, such as Tagesbestand
    // in optionen.
    m_einstellungen.Setze(TEinstellungswerte());
    m_meldungen.Meldungen.clear();
    // Only the recorded calls are cleared here; tests that need the folder dialog set its answers
    // themselves.
    m_dateidialoge.Aufrufe.clear();
    m_drucker = std::make_unique<AufzeichnenderDruckerdienst>();
    m_dialog = std::make_unique<TfrmQorDruck>(*m_dokument, m_einstellungen, m_meldungen, m_dateidialoge, m_hilfe,
                                              m_drucker.get());
}

// Shows the dialog and waits until it is exposed; a QVERIFY failure here returns from this helper
// only, so the failure is recorded while the calling test runs on.
void TestQorDruck::zeige()
{
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

void TestQorDruck::oeffnen()
{
    zeige();
    // The heading defaults to "Kassenabrechnung", and both month fields span the booked months, 3
    // to 5, starting on the full range.
    QCOMPARE(m_dialog->ediUeberschrift->text(), QStringLiteral("Kassenabrechnung"));
    QCOMPARE(m_dialog->seVon->minimum(), 3);
    QCOMPARE(m_dialog->seVon->maximum(), 5);
    QCOMPARE(m_dialog->seVon->value(), 3);
    QCOMPARE(m_dialog->seBis->value(), 5);
    QCOMPARE(m_dialog->lblVonMonat->text(), u"von März"_qs);
    QCOMPARE(m_dialog->lblBisMonat->text(), QStringLiteral("bis Mai"));
    // The first month never passes the last.
    QTest::keyClick(m_dialog->seBis, Qt::Key_Down);
    QTest::keyClick(m_dialog->seBis, Qt::Key_Down);
    // Two steps down from 5 take seBis to 3; seVon's maximum follows it down to 3, so the Up key
    // on seVon cannot lift it past 3.
    QCOMPARE(m_dialog->seBis->value(), 3);
    QCOMPARE(m_dialog->seVon->maximum(), 3);
    QCOMPARE(m_dialog->lblBisMonat->text(), u"bis März"_qs);
    QTest::keyClick(m_dialog->seVon, Qt::Key_Up);
    QCOMPARE(m_dialog->seVon->value(), 3);
    // The values stay for the next opening, within the book's months.
    m_dialog->reject();
    // The same dialog object is shown again after reject, so the months chosen before are still
    // set, while seBis may again reach 5.
    zeige();
    QCOMPARE(m_dialog->seBis->value(), 3);
    QCOMPARE(m_dialog->seBis->maximum(), 5);
}

void TestQorDruck::drucker_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titel");
    QTest::newRow("a printer") << "Laserdrucker" << "Laserdrucker";
    // An empty printer name means no printer; the title then reports that none is present.
    QTest::newRow("none") << "" << "Kein Drucker vorhanden!";
}

void TestQorDruck::drucker()
{
    QFETCH(QString, name);
    QFETCH(QString, titel);
    m_drucker->Name = name;
    zeige();
    const bool vorhanden = !name.isEmpty();
    QCOMPARE(m_dialog->windowTitle(), titel);
    QCOMPARE(m_dialog->btnDrucken->isEnabled(), vorhanden);
    QCOMPARE(m_dialog->btnDrucker->isEnabled(), vorhanden);
    // Without a printer, focus starts on Abbrechen; with one, it starts on the first month field.
    QCOMPARE(m_dialog->btnAbbrechen->hasFocus(), !vorhanden);
    QCOMPARE(m_dialog->seVon->hasFocus(), vorhanden);
    // Without a printer, PDF and preview still work.
    QVERIFY(m_dialog->btnPdf->isEnabled());
    QVERIFY(m_dialog->btnVorschau->isEnabled());
    if (vorhanden) {
        // The name the printer service reports after setup; the title must switch to it once the
        // setup button is used.
        m_drucker->NameNachEinrichten = QStringLiteral("Tintendrucker");
        QTest::mouseClick(m_dialog->btnDrucker, Qt::LeftButton);
        QCOMPARE(m_drucker->Einrichtungen, 1);
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Tintendrucker"));
    }
}

void TestQorDruck::ueberschrift()
{
    zeige();
    QVERIFY(!m_dokument->Geaendert());
    // Selecting all first makes the typed text replace the heading instead of adding to it.
    m_dialog->ediUeberschrift->selectAll();
    QTest::keyClicks(m_dialog->ediUeberschrift, QStringLiteral("Kassenbericht"));
    // The heading goes into the book and marks it changed while typing, before anything is
    // printed.
    QCOMPARE(m_dokument->Buch().Ueberschrift, QStringLiteral("Kassenbericht"));
    QVERIFY(m_dokument->Geaendert());
}

void TestQorDruck::optionen()
{
    m_einstellungen.Tagesbestand = false;
    m_einstellungen.Druckdatum = true;
    zeige();
    QVERIFY(!m_dialog->cbTagesbestand->isChecked());
    QVERIFY(m_dialog->cbDruckDatum->isChecked());
    // Each click writes its box into the settings at once, so cancelling below keeps both changes.
    m_dialog->cbTagesbestand->click();
    QVERIFY(m_einstellungen.Tagesbestand);
    m_dialog->cbDruckDatum->click();
    QVERIFY(!m_einstellungen.Druckdatum);
    QTest::mouseClick(m_dialog->btnAbbrechen, Qt::LeftButton);
    QVERIFY(m_einstellungen.Tagesbestand);
    QVERIFY(!m_einstellungen.Druckdatum);
}

void TestQorDruck::druckenJeMonat()
{
    // March to May: two jobs, March and May; April has no bookings and starts none.
    m_einstellungen.Druckdatum = false;
    zeige();
    // Return presses the default button; the dialog closes accepted after printing one job per
    // month with bookings.
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_drucker->Auftraege.size(), 2);
    QVERIFY(m_drucker->Auftraege.at(0)->Texte().contains(u"Kassenabrechnung - März 2024"_qs));
    QVERIFY(m_drucker->Auftraege.at(1)->Texte().contains(QStringLiteral("Kassenabrechnung - Mai 2024")));
    QVERIFY(m_drucker->Auftraege.at(1)->Texte().contains(QStringLiteral("Seite: 2")));
    // Joining all texts with '|' lets one substring search cover every text of the job; with
    // Druckdatum off, no print-date text appears.
    QVERIFY(!m_drucker->Auftraege.at(1)->Texte().join(u'|').contains(QStringLiteral("Druckdatum")));
    // value(0) yields an empty string instead of failing out of range if no title was recorded.
    QCOMPARE(m_drucker->Titel.value(0), u"Kassenabrechnung - März 2024"_qs);
    // A book without a change protocol has no checksum to print.
    QVERIFY(!m_drucker->Auftraege.at(0)->Texte().join(u'|').contains(QStringLiteral("Protokoll-")));
}

void TestQorDruck::protokollpruefsumme()
{
    // A book with a change protocol: every job carries its checksum.
    const Protokollbuch buch;
    // Neu empties the document before the protocol book is opened in its place.
    m_dokument->Neu(QString(), QString());
    QVERIFY(m_dokument->Oeffne(buch.buch, QString()).Ok);
    const QString fuss = u"Protokoll-Prüfsumme: "_qs + Protokollpruefsumme(buch.buch);
    // "Protokoll-Prüfsumme: " has 21 characters, so the checksum adds exactly 16 more.
    QCOMPARE(fuss.size(), 21 + 16);
    zeige();
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    QCOMPARE(m_drucker->Auftraege.size(), 2);
    // contains on the list needs the whole footer as one text entry; a footer split over several
    // texts would not match.
    for (const auto &auftrag : std::as_const(m_drucker->Auftraege))
        QVERIFY(auftrag->Texte().contains(fuss));
}

void TestQorDruck::druckfehler()
{
    // With Scheitern set, the printer service fails the job; the dialog reports it under the title
    // Drucken and stays open.
    m_drucker->Scheitern = true;
    zeige();
    QTest::mouseClick(m_dialog->btnDrucken, Qt::LeftButton);
    QCOMPARE(m_meldungen.Titel(), QStringList{QStringLiteral("Drucken")});
    QCOMPARE(m_meldungen.Meldungen.first().Text, QStringLiteral("Der Drucker antwortet nicht."));
    QVERIFY(m_dialog->isVisible());
}

void TestQorDruck::pdf()
{
    // No printer, so Return below takes the PDF path as the default button.
    m_drucker->Name.clear();
    zeige();
    const QString ziel = m_ordner->filePath(QStringLiteral("pdf"));
    QDir().mkpath(ziel);
    m_dateidialoge.Antworten = {ziel};
    // Without a printer Enter saves PDF files.
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    QCOMPARE(m_dateidialoge.Aufrufe.size(), 1);
    // The folder dialog opens once, starting in the book's folder.
    QCOMPARE(m_dateidialoge.Aufrufe.first().Ordner, m_dokument->Buch().Ordner);
    QStringList dateien = QDir(ziel).entryList(QDir::Files);
    dateien.sort();
    // One file per booked month, named Kasse-MM with a two-digit month; April, without bookings,
    // gets none.
    QCOMPARE(dateien, (QStringList{"Kasse-03.pdf", "Kasse-05.pdf"}));
    QVERIFY(!m_dialog->isVisible());
    // The user learns which files were written where.
    QCOMPARE(m_meldungen.Titel(), QStringList{QStringLiteral("Als PDF speichern")});
    QCOMPARE(m_meldungen.Meldungen.first().Symbol, QMessageBox::Information);
    QCOMPARE(m_meldungen.Meldungen.first().Text,
             QStringLiteral("Die PDF-Dateien wurden in den Ordner %1 geschrieben:\r\n\r\nKasse-03.pdf\r\nKasse-05.pdf")
                 .arg(ziel));
    m_meldungen.Meldungen.clear();

    // A folder that cannot be written: the message names the file, the dialog stays.
    zeige();
    // This folder is never created, so writing the first file, March's, fails and the message
    // names that path.
    m_dateidialoge.Antworten = {m_ordner->filePath(QStringLiteral("fehlt"))};
    QTest::mouseClick(m_dialog->btnPdf, Qt::LeftButton);
    QCOMPARE(m_meldungen.Titel(), QStringList{QStringLiteral("Als PDF speichern")});
    QVERIFY(m_meldungen.Meldungen.first().Text.startsWith(
        QStringLiteral("Die Datei %1/Kasse-03.pdf kann nicht geschrieben werden.\r\n\r\n")
            .arg(m_ordner->filePath(QStringLiteral("fehlt")))));
    QVERIFY(m_dialog->isVisible());

    // A cancelled folder dialog writes nothing.
    m_meldungen.Meldungen.clear();
    QTest::mouseClick(m_dialog->btnPdf, Qt::LeftButton);
    QVERIFY(m_meldungen.Meldungen.isEmpty());
    QVERIFY(m_dialog->isVisible());
}

void TestQorDruck::pdfErsetzen_data()
{
    QTest::addColumn<QStringList>("vorhanden"); // files in the folder before
    QTest::addColumn<int>("antwort");           // to the question, when it comes
    QTest::addColumn<QString>("frage");         // empty: no question
    QTest::addColumn<bool>("geschrieben");
    // The wording differs between one matching file and several, with the count given in the
    // plural form.
    const QString eine = QStringLiteral("Im Ordner %1 gibt es schon eine PDF-Datei dieses Namens.\r\n\r\n"
                                        "Soll sie ersetzt werden?");
    const QString zwei = QStringLiteral("Im Ordner %1 gibt es schon 2 PDF-Dateien dieser Namen.\r\n\r\n"
                                        "Sollen sie ersetzt werden?");
    // Kasse-04 and Bank-03 share no name with the files to be written, Kasse-03 and Kasse-05, so
    // no question comes and both are written.
    QTest::newRow("other files only") << QStringList{"Kasse-04.pdf", "Bank-03.pdf"} << 0 << QString() << true;
    QTest::newRow("one replaced") << QStringList{"Kasse-05.pdf"} << int(QMessageBox::Yes) << eine << true;
    QTest::newRow("two kept") << QStringList{"Kasse-03.pdf", "Kasse-05.pdf"} << int(QMessageBox::No) << zwei << false;
}

void TestQorDruck::pdfErsetzen()
{
    // Earlier files of the same names are replaced only after one question, preset Nein.
    QFETCH(QStringList, vorhanden);
    QFETCH(int, antwort);
    QFETCH(QString, frage);
    QFETCH(bool, geschrieben);
    const QString ziel = m_ordner->filePath(QStringLiteral("pdf"));
    QDir().mkpath(ziel);
    // Existing files get the content "alt", so the check below tells kept files from replaced
    // ones.
    for (const QString &name : vorhanden)
        SchreibeDatei(ziel + u'/' + name, "alt");
    zeige();
    m_dateidialoge.Antworten = {ziel};
    // A zero answer queues nothing, for the row that expects no question.
    if (antwort)
        m_meldungen.Antworten << QMessageBox::StandardButton(antwort);
    QTest::mouseClick(m_dialog->btnPdf, Qt::LeftButton);
    if (frage.isEmpty()) {
        QCOMPARE(m_meldungen.Meldungen.size(), 1); // only the one naming the files
    } else {
        const TMeldung &m = m_meldungen.Meldungen.first();
        QCOMPARE(m.Text, frage.arg(ziel));
        QCOMPARE(m.Knoepfe, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(m.Vorgabe, QMessageBox::No);
    }
    for (const char *name : {"Kasse-03.pdf", "Kasse-05.pdf"}) {
        const QByteArray inhalt = LiesDatei(ziel + u'/' + QLatin1String(name));
        // Written files start with the PDF header; in "one replaced" Kasse-03 is new and Kasse-05
        // replaced, while in "two kept" both still hold "alt".
        if (geschrieben)
            QVERIFY(inhalt.startsWith("%PDF"));
        else
            QVERIFY(inhalt == "alt");
    }
    // The dialog closes only once the files have been written; answering Nein leaves it open.
    QCOMPARE(m_dialog->isVisible(), !geschrieben);
}

void TestQorDruck::ohneBuchungen_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("titel");
    // The button's object name, looked up with findChild, and the message title each action uses.
    QTest::newRow("PDF") << "btnPdf" << "Als PDF speichern";
    QTest::newRow("preview") << "btnVorschau" << "Vorschau";
    QTest::newRow("printer") << "btnDrucken" << "Drucken";
}

void TestQorDruck::ohneBuchungen()
{
    // April alone has no bookings: nothing is written, shown or printed, and the user is told.
    QFETCH(QString, knopf);
    QFETCH(QString, titel);
    zeige();
    // Both month fields set to 4, April, which init leaves without bookings.
    m_dialog->seBis->setValue(4);
    m_dialog->seVon->setValue(4);
    // A folder answer is ready, so an export that reached the folder dialog would write files; the
    // empty call list below shows the empty period is caught before that.
    m_dateidialoge.Antworten = {m_ordner->path()};
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(knopf), Qt::LeftButton);
    QCOMPARE(m_meldungen.Titel(), QStringList{titel});
    QCOMPARE(m_meldungen.Meldungen.first().Text, u"Im gewählten Zeitraum gibt es keine Buchungen."_qs);
    QVERIFY(m_dateidialoge.Aufrufe.isEmpty());
    QVERIFY(m_drucker->Vorschauen.isEmpty());
    QVERIFY(m_drucker->Auftraege.isEmpty());
    QVERIFY(QDir(m_ordner->path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    QVERIFY(m_dialog->isVisible());
}

void TestQorDruck::vorschau()
{
    m_drucker->Name.clear();
    zeige();
    QTest::mouseClick(m_dialog->btnVorschau, Qt::LeftButton);
    QCOMPARE(m_drucker->Vorschauen.size(), 1);
    // Both months, one after the other.
    int anfaenge = 0;
    // Counts the Anfang calls in the single preview, one per month printed; the bool adds as 0 or
    // 1.
    for (const TDruckaufruf &a : m_drucker->Vorschauen.first())
        anfaenge += a.art == TDruckaufruf::Anfang;
    QCOMPARE(anfaenge, 2);
    // A preview leaves the dialog open and starts no print job.
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_drucker->Auftraege.isEmpty());
}

void TestQorDruck::enterNachTabrunde_data()
{
    QTest::addColumn<QString>("drucker");
    // With a printer the default button is Drucken, without one Als PDF speichern.
    QTest::newRow("a printer: Drucken") << "Laserdrucker";
    QTest::newRow("none: Als PDF speichern") << "";
}

void TestQorDruck::enterNachTabrunde()
{
    // Enter in a field presses the default button also after the focus has passed the buttons.
    QFETCH(QString, drucker);
    m_drucker->Name = drucker;
    zeige();
    // Answers the folder dialog in case the PDF path is taken.
    m_dateidialoge.Antworten = {m_ordner->path()};
    QVERIFY(Tabrunde(m_dialog->ediUeberschrift));
    QTest::keyClick(m_dialog->ediUeberschrift, Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    // With a printer, two jobs and no PDF files; without one, no jobs and one PDF file per booked
    // month in the temporary folder.
    QCOMPARE(m_drucker->Auftraege.size(), drucker.isEmpty() ? 0 : 2);
    QCOMPARE(QDir(m_ordner->path()).entryList({QStringLiteral("*.pdf")}).size(), drucker.isEmpty() ? 2 : 0);
}

void TestQorDruck::hilfe()
{
    zeige();
    // The help button, and F1 wherever the focus is in the dialog.
    QTest::mouseClick(m_dialog->sbHilfeDrucken, Qt::LeftButton);
    // F1 is sent to whichever widget holds focus after the click, so there has to be one.
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    const QString thema = QStringLiteral("Hilfe/QorvikHilfe.html#DateiDrucken");
    // One topic from the button and one from F1, both the same anchor.
    QCOMPARE(m_hilfe.Themen, (QStringList{thema, thema}));
}

// QTEST_MAIN supplies main with an application object; the moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestQorDruck)
#include "tst_qordruck.moc"
