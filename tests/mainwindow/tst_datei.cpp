// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands on real files in temporary folders: the save question for every command that
// asks it, save and save under, the recent files, new year, opening at start, a failed open or
// save, and the settings dialog as the main window applies it.

#include "support/Testdateien.h"
#include "Testfenster.h"

#include "dialogs/QorEinstell.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <map>

using namespace Kern;

using Col = JournalModel::Column;

namespace {

int buchungszeilen(const QString &pfad)
{
    // The function counts the file's CRLF line ends and subtracts 32. The tests read the result as
    // the number of booking lines, for example 1 after a book with one booking is saved.
    return int(LiesDatei(pfad).count("\r\n")) - 32;
}

// Closes the settings dialog once it runs modally; records whether it was shown.
void schliesseEinstellungen(Testfenster &w, bool *gezeigt)
{
    // The dialog is fetched before the command runs. The zero-delay timer fires once the event
    // loop turns, which happens inside the modal dialog's own loop. If the dialog never becomes
    // visible, the flag stays false, and because the dialog is the context object, the lambda is
    // dropped if the dialog is destroyed first.
    TfrmQorEinstell *dialog = w.einstellungsdialog();
    QTimer::singleShot(0, dialog, [dialog, gezeigt] {
        if (dialog->isVisible()) {
            *gezeigt = true;
            dialog->reject();
        }
    });
}

} // namespace

class TestDatei : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Testumgebung(); }
    void init();

    void keineFrageWennUnveraendert();
    void speichernFrage_data();
    void speichernFrage();
    void speichernNeuesBuch();
    void ueberschreiben();
    void endung_data();
    void endung();
    void speichernFehlgeschlagen();
    void ordnerOhneSchreibrechtSpeichertAnOrt();
    void zuletztGeoeffnet();
    void zuletztGeoeffnetNachSpeichernUnter();
    void neuesJahr_data();
    void neuesJahr();
    void oeffnenFehlgeschlagen();
    void startOeffnen_data();
    void startOeffnen();
    void startMitRelativemPfad();
    void einstellungen_data();
    void einstellungen();
    void neuZeigtDateieinstellungen();
    void altesBuchMitMinusAnfangsbestand();

private:
    // Names are joined into the folder of the current test, which init replaces before every test.
    QString pfad(const QString &name) const { return m_tmp->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestDatei::init()
{
    // Runs before every test function, so each test starts from the same environment and a new,
    // empty temporary folder. Replacing the unique_ptr deletes the previous folder.
    Testumgebung();
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
}

void TestDatei::keineFrageWennUnveraendert()
{
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse A", "2024", {"S;10,00;;05.03.;Einlage"}));
    SchreibeDatei(pfad("b.qor"), Buchdatei("Kasse B", "2023", {}));
    Testfenster w;
    // The two queued paths answer the two open dialogs in order.
    w.dateidialoge.Antworten << pfad("a.qor") << pfad("b.qor");
    w.aktion("A_DatOeffnen")->trigger();
    QCOMPARE(w.buch().Name, QStringLiteral("Kasse A"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Qorvik 12.0  -  a.qor"));
    QCOMPARE(w.edName()->text(), QStringLiteral("Kasse A"));
    QCOMPARE(w.nedJahr()->text(), QStringLiteral("2024"));
    QCOMPARE(w.zelle(0, Col::Bestand), QStringLiteral("10,00"));
    // After opening, row 1 behind the single booking is selected, and the date field holds 05.03,
    // selected and focused.
    QCOMPARE(w.zeile(), 1);
    QCOMPARE(w.ediDatum()->selectedText(), QStringLiteral("05.03"));
    QCOMPARE(Testfenster::fokus(), w.ediDatum());
    QVERIFY(!w.buch().Geaendert);
    // The book is unchanged, so opening the second file asks nothing and records no message.
    w.aktion("A_DatOeffnen")->trigger();
    QCOMPARE(w.buch().Name, QStringLiteral("Kasse B"));
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    const TDateiDialog &dialog = w.dateidialoge.Aufrufe.last();
    QCOMPARE(dialog.Titel, QStringLiteral("Datei öffnen"));
    QCOMPARE(dialog.Filter, QStringLiteral("Kassenbuchdateien (*.qor)"));
    // The open dialog starts in the folder of the book that is open, given with a trailing slash.
    QCOMPARE(dialog.Ordner, MitSchraegstrich(m_tmp->path()));
}

void TestDatei::speichernFrage_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<int>("gespeichert"); // booking lines in a.qor afterwards
    // The book and the window afterwards: file name, year, bookings, changed, window visible,
    // settings dialog shown.
    QTest::addColumn<QString>("danach");

    // A cancelled command leaves a.qor open with its two bookings in memory, still changed, and
    // the window visible.
    const QString unveraendert = QStringLiteral("a.qor|2024|2|geändert|sichtbar|");
    // Each command has the state it leads to when it goes on. Öffnen and Zuletzt geöffnet load the
    // empty b.qor, Neu shows the settings dialog, Neues Jahr gives a changed Unbenannt.qor of
    // 2025, and Beenden hides the window.
    const struct
    {
        const char *befehl;
        const char *weiter; // the state when the command goes on
    } befehle[] = {
        {"Öffnen", "b.qor|2024|0||sichtbar|"},
        {"Zuletzt geöffnet", "b.qor|2024|0||sichtbar|"},
        {"Neu", "Unbenannt.qor|2024|0||sichtbar|Einstellungen"},
        {"Neues Jahr", "Unbenannt.qor|2025|0|geändert|sichtbar|"},
        {"Beenden", "a.qor|2024|2||verborgen|"},
    };
    for (const auto &b : befehle) {
        const QString befehl = QString::fromUtf8(b.befehl);
        QString weiter = QString::fromUtf8(b.weiter);
        // Ja saves first, so a.qor then holds two booking lines instead of one.
        QTest::addRow("%s, Ja", b.befehl) << befehl << int(QMessageBox::Yes) << 2 << weiter;
        // Without saving, a closed window still holds the changed book.
        QTest::addRow("%s, Nein", b.befehl) << befehl << int(QMessageBox::No) << 1
                                            << weiter.replace(QStringLiteral("2||verborgen"),
                                                              QStringLiteral("2|geändert|verborgen"));
        // Cancelling saves nothing and stops the command, leaving the book and the window as they
        // were.
        QTest::addRow("%s, Abbrechen", b.befehl) << befehl << int(QMessageBox::Cancel) << 1 << unveraendert;
    }
}

void TestDatei::speichernFrage()
{
    QFETCH(QString, befehl);
    QFETCH(int, antwort);
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse A", "2024", {"S;10,00;;05.03.;Einlage"}));
    SchreibeDatei(pfad("b.qor"), Buchdatei("Kasse B", "2024", {}));
    Testfenster w;
    // Opening b before a puts b.qor second in the recent list, so zuletzt(1) opens it.
    w->Oeffne(pfad("b.qor"));
    w->Oeffne(pfad("a.qor"));
    // This booking makes the book changed, with two bookings in memory and one in the file.
    w.buche(QStringLiteral("06.03"), QStringLiteral("5"), QString());
    QVERIFY(w.buch().Geaendert);
    w.meldungen.Antworten << QMessageBox::StandardButton(antwort);

    bool einstellungenGezeigt = false;
    // The timer is set up for every row, but only Neu shows the dialog. For the other commands it
    // does nothing and the flag stays false.
    schliesseEinstellungen(w, &einstellungenGezeigt);
    // Only Öffnen uses the queued file dialog answer.
    w.dateidialoge.Antworten << pfad("b.qor");
    // The map is keyed by the row's command name, and at() fails on a name missing from it.
    const std::map<QString, QAction *> aktionen{{QStringLiteral("Öffnen"), w.aktion("A_DatOeffnen")},
                                               {QStringLiteral("Zuletzt geöffnet"), w.zuletzt(1)},
                                               {QStringLiteral("Neu"), w.aktion("A_DatNeu")},
                                               {QStringLiteral("Neues Jahr"), w.aktion("A_DatNeuJahr")},
                                               {QStringLiteral("Beenden"), w.aktion("A_DatBeenden")}};
    aktionen.at(befehl)->trigger();

    // In every row the save question is the only message shown, whatever the answer.
    QCOMPARE(w.meldungen.Titel(), QStringList{"Speichern"});
    const TMeldung &frage = w.meldungen.Meldungen.first();
    QCOMPARE(frage.Symbol, QMessageBox::Question);
    QCOMPARE(frage.Knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(frage.Vorgabe, QMessageBox::Yes);
    QCOMPARE(frage.Text, QStringLiteral("Das Kassenbuch wurde bearbeitet, aber noch nicht gespeichert.\r\n\r\n"
                                        "Soll das Kassenbuch jetzt gespeichert werden?"));
    QTEST(buchungszeilen(pfad("a.qor")), "gespeichert");
    // The parts are listed in the same order as the expected strings in the data table.
    const QStringList danach{w.buch().Dateiname, w.buch().Jahr, QString::number(w.buch().Buchungen.size()),
                             w.buch().Geaendert ? QStringLiteral("geändert") : QString(),
                             w->isVisible() ? QStringLiteral("sichtbar") : QStringLiteral("verborgen"),
                             einstellungenGezeigt ? QStringLiteral("Einstellungen") : QString()};
    QTEST(danach.join(u'|'), "danach");
}

void TestDatei::speichernNeuesBuch()
{
    Testfenster w;
    w.buche(QStringLiteral("06.03"), QStringLiteral("5"), QString());
    // The name is given without an extension, so the book is written as neu.qor.
    w.dateidialoge.Antworten << pfad("neu");
    // Ctrl+S on a book without a file name opens the save dialog with no name proposed.
    w.taste(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(w.dateidialoge.Aufrufe.size(), 1);
    const TDateiDialog &dialog = w.dateidialoge.Aufrufe.first();
    QCOMPARE(dialog.Titel, QStringLiteral("Datei speichern"));
    QCOMPARE(dialog.Filter, QStringLiteral("Kassenbuchdateien (*.qor)"));
    QCOMPARE(dialog.Dateiname, QString());
    QCOMPARE(buchungszeilen(pfad("neu.qor")), 1);
    QVERIFY(!w.buch().Geaendert);
    QCOMPARE(w->windowTitle(), QStringLiteral("Qorvik 12.0  -  neu.qor"));
    // The saved file goes to the top of the recent list, which enables the recent files menu.
    QCOMPARE(w->Einstellungen().ZuletztGeoeffnet[0], pfad("neu.qor"));
    QVERIFY(w.menDatZuletztGeoeffnet()->isEnabled());

    // A book with a file name is written without a dialog.
    w.buche(QStringLiteral("07.03"), QStringLiteral("5"), QString());
    w.taste(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(w.dateidialoge.Aufrufe.size(), 1);
    QCOMPARE(buchungszeilen(pfad("neu.qor")), 2);
    QVERIFY(w.meldungen.Meldungen.isEmpty());

    // Save under proposes the current name.
    w.dateidialoge.Antworten << QString();
    w.aktion("A_DatSpeichernUnter")->trigger();
    QCOMPARE(w.dateidialoge.Aufrufe.last().Dateiname, QStringLiteral("neu.qor"));
}

void TestDatei::ueberschreiben()
{
    SchreibeDatei(pfad("x.qor"), "alt");
    Testfenster w;
    w.buche(QStringLiteral("06.03"), QStringLiteral("5"), QString());
    const QString titel = w->windowTitle();
    w.dateidialoge.Antworten << pfad("x.qor");
    // Nein to the overwrite question leaves the old file as it was. The book keeps the Unbenannt
    // name and its title, and it stays changed.
    w.meldungen.Antworten << QMessageBox::No;
    w.aktion("A_DatSpeichernUnter")->trigger();
    QCOMPARE(w.meldungen.Titel(), QStringList{"Speichern"});
    const TMeldung &frage = w.meldungen.Meldungen.first();
    QCOMPARE(frage.Symbol, QMessageBox::Question);
    QCOMPARE(frage.Knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(frage.Vorgabe, QMessageBox::No);
    QCOMPARE(frage.Text, QStringLiteral("Eine Datei mit dem Namen \r\n") + pfad("x.qor")
                             + QStringLiteral(" ist bereits vorhanden.\r\n\r\nSoll die Datei überschrieben werden?"));
    QCOMPARE(LiesDatei(pfad("x.qor")), QByteArray("alt"));
    QCOMPARE(w.buch().Dateiname, UnbenanntDateiname);
    QCOMPARE(w->windowTitle(), titel);
    QVERIFY(w.buch().Geaendert);

    // The book was never saved: "Speichern" asks for the name again; Ja overwrites.
    w.dateidialoge.Antworten << pfad("x.qor");
    w.meldungen.Antworten << QMessageBox::Yes;
    w.aktion("A_DatSpeichern")->trigger();
    // The book still has no file, so the second save asks for a name again and this time
    // overwrites after the Ja.
    QCOMPARE(w.dateidialoge.Aufrufe.size(), 2);
    QCOMPARE(buchungszeilen(pfad("x.qor")), 1);
    QVERIFY(!w.buch().Geaendert);
}

void TestDatei::endung_data()
{
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("datei");
    // ".qor" is appended unless the name ends in it already.
    QTest::newRow("without extension") << "buch" << "buch.qor";
    QTest::newRow(".txt") << "buch.txt" << "buch.txt.qor";
    QTest::newRow("a dot inside the name") << "Kasse 01.2024" << "Kasse 01.2024.qor";
    // A name that already ends in .QOR is kept as is, so the extension check ignores letter case.
    QTest::newRow("capital .QOR") << "buch.QOR" << "buch.QOR";
}

void TestDatei::endung()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QString, datei);
    Testfenster w;
    w.buche(QStringLiteral("06.03"), QStringLiteral("5"), QString());
    w.dateidialoge.Antworten << pfad(gewaehlt);
    w.aktion("A_DatSpeichernUnter")->trigger();
    // The book and the change protocol its first save begins.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), (QStringList{datei, datei + u".protokoll"_qs}));
    QCOMPARE(w.buch().Dateiname, datei);
}

void TestDatei::speichernFehlgeschlagen()
{
    Testfenster w;
    // The recent list is preset so the test can show that a failed save leaves it untouched.
    w->Einstellungen().ZuletztGeoeffnet[0] = QStringLiteral("/vorher.qor");
    w.buche(QStringLiteral("06.03"), QStringLiteral("5"), QString());
    // The subfolder "fehlt" does not exist, so writing the file fails.
    const QString ziel = pfad("fehlt/x.qor");
    w.dateidialoge.Antworten << ziel;
    const QString titel = w->windowTitle();
    w.aktion("A_DatSpeichernUnter")->trigger();
    QCOMPARE(w.meldungen.Titel(), QStringList{"Speichern"});
    const TMeldung &m = w.meldungen.Meldungen.first();
    QCOMPARE(m.Symbol, QMessageBox::Warning);
    QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(m.Text.startsWith(QStringLiteral("Die Datei ") + ziel + QStringLiteral(" kann nicht geschrieben werden.\r\n\r\n")),
             qPrintable(m.Text));
    QVERIFY(w.buch().Geaendert);
    // The book keeps its name, which was never written.
    QCOMPARE(w.buch().Dateiname, UnbenanntDateiname);
    QCOMPARE(w->windowTitle(), titel);
    QCOMPARE(w->Einstellungen().ZuletztGeoeffnet[0], QStringLiteral("/vorher.qor"));

    // The save question with Ja asks for a name again; cancelled, the command does not go on.
    w.meldungen.Antworten << QMessageBox::Yes;
    // Ja opens a second file dialog for which no answer is queued. The command then stops and the
    // window stays visible.
    w.aktion("A_DatBeenden")->trigger();
    QVERIFY(w->isVisible());
    QCOMPARE(w.meldungen.Titel(), (QStringList{"Speichern", "Speichern"}));
    QCOMPARE(w.dateidialoge.Aufrufe.size(), 2);
}

void TestDatei::ordnerOhneSchreibrechtSpeichertAnOrt()
{
    const QString ordner = pfad("nurlesen");
    QVERIFY(QDir().mkpath(ordner));
    const QString datei = ordner + QStringLiteral("/a.qor");
    const QByteArray alt = Buchdatei("Kasse A", "2024", {"S;10,00;;05.03.;Einlage"});
    SchreibeDatei(datei, alt);
    Testfenster w;
    w->Oeffne(datei);
    w.buche(QStringLiteral("06.03"), QStringLiteral("5"), QString());

    // The folder is locked only after the book has been opened and booked into. Where the system
    // still lets the folder be written, the test is skipped.
    const UnbeschreibbarerOrdner gesperrt(ordner);
    if (gesperrt.Schreibbar())
        QSKIP("no way to make a folder unwritable here");

    // The book itself may be written: it is, in place, and the user learns there is no backup,
    // nor a change protocol begun beside it.
    w.aktion("A_DatSpeichern")->trigger();
    QCOMPARE(w.meldungen.Titel(), QStringList{"Speichern"});
    const QString text = w.meldungen.Meldungen.first().Text;
    QVERIFY2(text.startsWith(u"Die Datei "_qs + datei + u".protokoll kann nicht geschrieben werden.\r\n\r\n"_qs), qPrintable(text));
    QVERIFY2(text.endsWith(u"Das Kassenbuch wird ohne Änderungsprotokoll gespeichert.\r\n\r\nDie Sicherungskopie "_qs + datei
                           + u".bak kann nicht angelegt werden. Die Datei wurde trotzdem gespeichert."_qs),
             qPrintable(text));
    QVERIFY(LiesDatei(datei) != alt);
    QVERIFY(LiesDatei(datei).contains(";06.03.;"));
    // The file content has changed and contains the new booking's date, and the book counts as
    // saved.
    QVERIFY(!w.buch().Geaendert);
}

void TestDatei::zuletztGeoeffnet()
{
    QStringList dateien;
    // Eleven files, f0 to f10, are made, one more than the recent list keeps.
    for (int i = 0; i <= 10; ++i) {
        dateien << pfad(QStringLiteral("f%1.qor").arg(i));
        SchreibeDatei(dateien.last(), Buchdatei(QStringLiteral("Buch %1").arg(i), "2024", {}));
    }
    Testfenster w;
    for (const QString &d : dateien)
        w->Oeffne(d);
    // The eleventh pushed the first one out; the most recent stands at the top.
    const auto &liste = w->Einstellungen().ZuletztGeoeffnet;
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i) {
        QCOMPARE(liste[i], dateien[10 - i]);
        QVERIFY(w.zuletzt(i)->isVisible());
    }
    // Opening one again moves it to the top without a second entry.
    w->Oeffne(dateien[4]);
    QCOMPARE(liste[0], dateien[4]);
    QCOMPARE(liste[1], dateien[10]);
    QCOMPARE(std::count(liste.begin(), liste.end(), dateien[4]), 1);
    QCOMPARE(liste[9], dateien[1]);
    // Another letter case is another entry.
    const QString gross = pfad("F7.qor");
    SchreibeDatei(gross, Buchdatei("Gross", "2024", {}));
    // F7.qor comes in as a new entry at the top and pushes f1 out, while f7.qor is still listed
    // once.
    w->Oeffne(gross);
    QCOMPARE(liste[0], gross);
    QCOMPARE(std::count(liste.begin(), liste.end(), dateien[7]), 1);
    // A missing file is ignored and stays in the list.
    QFile::remove(dateien[10]);
    // The list now reads F7, f4, f10 and so on, so the removed f10 sits at index 2.
    const int index = int(std::find(liste.begin(), liste.end(), dateien[10]) - liste.begin());
    w.zuletzt(index)->trigger();
    QCOMPARE(w.buch().Name, QStringLiteral("Gross"));
    QCOMPARE(liste[index], dateien[10]);
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    // A recent item opens its book.
    w.zuletzt(1)->trigger();
    QCOMPARE(w.buch().Name, QStringLiteral("Buch 4"));
}

void TestDatei::zuletztGeoeffnetNachSpeichernUnter()
{
    // Saving a new book on the save question puts it at the top of the list; the item chosen
    // still opens its own book.
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse A", "2024", {}));
    SchreibeDatei(pfad("b.qor"), Buchdatei("Kasse B", "2024", {}));
    Testfenster w;
    w->Oeffne(pfad("b.qor"));
    w->Oeffne(pfad("a.qor"));
    bool gezeigt = false;
    // Neu shows the settings dialog, which is closed by the timer. The window is then made active
    // again so that the booking below goes to it.
    schliesseEinstellungen(w, &gezeigt);
    w.aktion("A_DatNeu")->trigger();
    QVERIFY(gezeigt);
    QApplication::setActiveWindow(w.fenster.get());
    w.buche(QStringLiteral("06.03"), QStringLiteral("5"), QString());
    w.meldungen.Antworten << QMessageBox::Yes;
    w.dateidialoge.Antworten << pfad("neu.qor");
    // Index 1 points at b.qor when the item is chosen. Saving the new book first shifts the list,
    // yet b.qor is opened, leaving b on top and neu.qor second.
    w.zuletzt(1)->trigger();
    QCOMPARE(buchungszeilen(pfad("neu.qor")), 1);
    QCOMPARE(w.buch().Name, QStringLiteral("Kasse B"));
    QCOMPARE(w->Einstellungen().ZuletztGeoeffnet[0], pfad("b.qor"));
    QCOMPARE(w->Einstellungen().ZuletztGeoeffnet[1], pfad("neu.qor"));
}

void TestDatei::neuesJahr_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("neuesJahr");
    QTest::newRow("named book") << "Kasse" << "2024" << "2025";
    // Neither field changes its text (the new book already has this year and no name); the carried
    // balance still must not be dropped without the question.
    QTest::newRow("unnamed book of last year") << "" << "2023" << "2024";
}

void TestDatei::neuesJahr()
{
    QFETCH(QString, name);
    QFETCH(QString, jahr);
    QFETCH(QString, neuesJahr);
    // An income of 200,00 and an expense of 50,00 leave 150,00, which the new year takes as its
    // opening balance, along with the currency CHF.
    SchreibeDatei(pfad("alt.qor"),
                  Buchdatei(name, jahr, {"S;200,00;;05.03.;Einlage", "H;50,00;4930;06.03.;Papier"}, "CHF"));
    Testfenster w;
    w->Oeffne(pfad("alt.qor"));
    w.setzeNummerierung(7);
    // The book is marked as saved so that the command asks no save question.
    w.alsGespeichert();
    w.aktion("A_DatNeuJahr")->trigger();
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    QCOMPARE(w.buch().Name, name);
    QCOMPARE(w.edName()->text(), name);
    QCOMPARE(w.buch().Jahr, neuesJahr);
    QCOMPARE(w.nedJahr()->text(), neuesJahr);
    QCOMPARE(w.buch().Anfangsbestand, Betrag::Cent(15000));
    QCOMPARE(w.nedAnfangsbestand()->text(), QStringLiteral("150,00"));
    QCOMPARE(w.buch().Waehrung, QStringLiteral("CHF"));
    QCOMPARE(w.lblWaehrung()->text(), QStringLiteral("CHF"));
    QCOMPARE(w.buch().Funktionstasten[4].Konto, QStringLiteral("4910"));
    QVERIFY(w.buch().Funktionstasten[4].AutoEnter);
    QVERIFY(w.buch().Buchungen.isEmpty());
    // The numbering set to 7 beforehand starts again at 1 in the new year.
    QCOMPARE(w.buch().Nummerierung, 1);
    QCOMPARE(w.buch().Dateiname, UnbenanntDateiname);
    QVERIFY(w.buch().Geaendert);
    QCOMPARE(w->windowTitle(), QStringLiteral("Qorvik 12.0  -  Unbenannt.qor"));
    // The opening balance counts for the first booking of the new year.
    w.buche(QStringLiteral("02.01"), QString(), QStringLiteral("20"));
    // 150,00 - 20,00 = 130,00.
    QCOMPARE(w.zelle(0, Col::Bestand), QStringLiteral("130,00"));
}

void TestDatei::oeffnenFehlgeschlagen()
{
    QByteArray kaputt = Buchdatei("Kaputt", "2024", {"S;10,00;;05.03.;Einlage"});
    // One line of an otherwise valid file is replaced by "x", which makes opening it fail.
    kaputt.replace("Kassenabrechnung\r\n1\r\n", "Kassenabrechnung\r\nx\r\n");
    SchreibeDatei(pfad("kaputt.qor"), kaputt);
    Testfenster w;
    w.buche(QStringLiteral("06.03"), QStringLiteral("5"), QString());
    // The book is marked as saved, so no save question comes before the open.
    w.alsGespeichert();
    const TKassenbuch vorher = w.buch();
    w.dateidialoge.Antworten << pfad("kaputt.qor");
    w.aktion("A_DatOeffnen")->trigger();
    QCOMPARE(w.meldungen.Titel(), QStringList{"Öffnen"});
    const TMeldung &m = w.meldungen.Meldungen.first();
    QCOMPARE(m.Symbol, QMessageBox::Critical);
    QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(m.Text.contains(QStringLiteral("kaputt.qor")));
    QCOMPARE(w.buch().Name, vorher.Name);
    QCOMPARE(w.buch().Dateiname, vorher.Dateiname);
    QCOMPARE(w.buch().Buchungen.size(), 1);
    // The journal still shows the same two rows as before the failed open.
    QCOMPARE(w.model()->rowCount(), 2);
    QCOMPARE(w->windowTitle(), QStringLiteral("Qorvik 12.0"));
    // A file that failed to open is not added to the recent list.
    QVERIFY(w->Einstellungen().ZuletztGeoeffnet[0].isEmpty());
}

void TestDatei::startOeffnen_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("letzteLaden");
    QTest::addColumn<QString>("zuletztOffen");
    QTest::addColumn<QString>("name");
    // The argument is matched regardless of letter case. A .txt argument or a missing file falls
    // back to the last book, as an empty argument does. When the last book is not wanted or no
    // longer exists, an empty book is started, and no message is shown in any row.
    QTest::newRow("argument in capitals") << "B.QOR" << true << "letzte.qor" << "Argument";
    QTest::newRow("argument .txt falls back") << "b.txt" << true << "letzte.qor" << "Letzte";
    QTest::newRow("missing argument falls back") << "fehlt.qor" << true << "letzte.qor" << "Letzte";
    QTest::newRow("last book") << "" << true << "letzte.qor" << "Letzte";
    QTest::newRow("last book not wanted") << "" << false << "letzte.qor" << "";
    QTest::newRow("last book deleted") << "" << true << "geloescht.qor" << "";
}

void TestDatei::startOeffnen()
{
    QFETCH(QString, argument);
    QFETCH(bool, letzteLaden);
    QFETCH(QString, zuletztOffen);
    QFETCH(QString, name);
    SchreibeDatei(pfad("B.QOR"), Buchdatei("Argument", "2024", {}));
    SchreibeDatei(pfad("b.txt"), Buchdatei("Text", "2024", {}));
    SchreibeDatei(pfad("letzte.qor"), Buchdatei("Letzte", "2024", {}));
    {
        // The block ends the QSettings object before the window is built, so the values are
        // written back before the window reads them.
        QSettings s(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
        s.setValue("Optionen/LetzteLaden", letzteLaden ? 1 : 0);
        s.setValue("Optionen/ZuletztOffen", pfad(zuletztOffen));
    }
    Testfenster w(argument.isEmpty() ? QStringList() : QStringList{pfad(argument)});
    QCOMPARE(w.buch().Name, name);
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    QVERIFY(!w.buch().Geaendert);
    // With nothing loaded, the book is Unbenannt. Otherwise only the file name part is compared.
    QCOMPARE(w.buch().Dateiname, name.isEmpty() ? UnbenanntDateiname : QFileInfo(w.buch().Dateiname).fileName());
}

void TestDatei::startMitRelativemPfad()
{
    // The recent files name the book absolutely, wherever the program is started next time.
    SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse A", "2024", {}));
    const QString vorher = QDir::currentPath();
    // The current folder is changed only while the window is built and is restored right
    // afterwards, so the tests that follow are not affected.
    QVERIFY(QDir::setCurrent(m_tmp->path()));
    Testfenster w(QStringList{QStringLiteral("a.qor")});
    QDir::setCurrent(vorher);
    QCOMPARE(w.buch().Name, QStringLiteral("Kasse A"));
    QCOMPARE(w->Einstellungen().ZuletztGeoeffnet[0], QFileInfo(pfad("a.qor")).absoluteFilePath());
}

void TestDatei::einstellungen_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("nurFarben");
    QTest::newRow("Ok") << true << false;
    QTest::newRow("Ok, only the row colours") << true << true;
    QTest::newRow("Abbrechen") << false << false;
}

void TestDatei::einstellungen()
{
    QFETCH(bool, ok);
    QFETCH(bool, nurFarben);
    // File settings take effect only with Ok when more than the row colours is changed.
    const bool alles = ok && !nurFarben;
    Testfenster w;
    w.buche(QStringLiteral("06.03"), QStringLiteral("5"), QString());
    w.buche(QStringLiteral("07.03"), QStringLiteral("5"), QString());
    // The selection moves off the entry row and 3 is typed without booking, so the reset after the
    // dialog can be seen.
    w.taste(Qt::Key_Up);
    w.nedEin()->setText(QStringLiteral("3"));
    w.alsGespeichert();
    bool gezeigt = false;
    // The lambda runs inside the modal dialog's loop, so it works on the dialog while it is shown.
    QTimer::singleShot(0, w.fenster.get(), [&] {
        TfrmQorEinstell *d = w.einstellungsdialog();
        gezeigt = d->isVisible();
        d->cbZeilenFarbig->setChecked(false);
        if (!nurFarben) {
            d->cbMitKomma->setChecked(false);
            d->cbMinuswarnung->setChecked(false);
            d->ediWaehrung->setText(QStringLiteral("CHF"));
            d->nedNummerierung->setText(QStringLiteral("100"));
        }
        if (ok)
            d->btnOk->click();
        else
            d->reject();
    });
    w.aktion("A_DatEinstellungen")->trigger();
    QVERIFY(gezeigt);
    // Whatever the answer: the entry row was reset and the date field has the focus.
    QVERIFY(w.nedEin()->text().isEmpty());
    QCOMPARE(w.ediDatum()->text(), QStringLiteral("06.03"));
    QCOMPARE(w->focusWidget(), w.ediDatum());
    // With the comma setting off, amounts are entered as whole cents. With the warning off, the
    // opening balance field also accepts a minus sign.
    QCOMPARE(w.nedEin()->Matrix(), alles ? QStringLiteral("99999999") : QStringLiteral("999999,99"));
    QCOMPARE(w.nedAus()->Matrix(), w.nedEin()->Matrix());
    QCOMPARE(w.nedAnfangsbestand()->Matrix(), alles ? QStringLiteral("-999999,99") : QStringLiteral("999999,99"));
    QCOMPARE(w.lblWaehrung()->text(), alles ? QStringLiteral("CHF") : QStringLiteral("EUR"));
    // A numbering start of 100 numbers the two bookings 100 and 101.
    QCOMPARE(w.zelle(0, Col::Nr), alles ? QStringLiteral("100") : QStringLiteral("1"));
    QCOMPARE(w.zelle(1, Col::Nr), alles ? QStringLiteral("101") : QStringLiteral("2"));
    // Row colours are a program setting: the journal is redrawn, the book stays unchanged.
    QCOMPARE(w.model()->index(1, 0).data(Qt::BackgroundRole).isValid(), !ok);
    // Only the file settings mark the book as changed. The row colours do not.
    QCOMPARE(w.buch().Geaendert, alles);
    if (alles) {
        // Amounts are now typed as cents.
        QApplication::setActiveWindow(w.fenster.get());
        w.lvListe()->WaehleZeile(2);
        // Typed as cents, 1250 shows as 12,50.
        w.buche(QStringLiteral("08.03"), QStringLiteral("1250"), QString());
        QCOMPARE(w.zelle(2, Col::Einnahmen), QStringLiteral("12,50"));
    }
}

void TestDatei::neuZeigtDateieinstellungen()
{
    Testfenster w;
    TDateieinstellungen werte = w.dateieinstellungen();
    werte.Waehrung = QStringLiteral("CHF");
    w.dokument().SetzeDateieinstellungen(werte);
    w.dokument().SetzeMinuswarnung(false);
    w.alsGespeichert();
    // The program settings page is made current first, so the test can show that Neu switches the
    // dialog to the file settings page.
    w.einstellungsdialog()->PageControl->setCurrentWidget(w.einstellungsdialog()->tsProgrammeinstellungen);
    QWidget *seite = nullptr;
    QTimer::singleShot(0, w.fenster.get(), [&] {
        seite = w.einstellungsdialog()->PageControl->currentWidget();
        w.einstellungsdialog()->reject();
    });
    w.aktion("A_DatNeu")->trigger();
    QCOMPARE(seite, w.einstellungsdialog()->tsDateieinstellungen);
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    // The new book is named first: the entry row stays empty and the name field has the focus.
    QCOMPARE(w->focusWidget(), w.edName());
    QCOMPARE(w.ediDatum()->text(), QString());
    QCOMPARE(w.buch().Waehrung, QStringLiteral("CHF"));
    // The new book keeps the CHF currency but has the warning on again, although it was switched
    // off before.
    QVERIFY(w.buch().Minuswarnung);
    QVERIFY(!w.buch().Geaendert);
}

void TestDatei::altesBuchMitMinusAnfangsbestand()
{
    // A generation 4 book keeps the warning as it was (on) and brings a negative opening balance:
    // the field shows it, and passing through the field leaves the book as it was read.
    QByteArray d = "Qorvik\xb0#\xb0Ver.#8.0\r\nKasse\r\n2024\r\n-50,00\r\nEUR\r\n1000\r\n";
    // One filler line is written for each function key.
    for (int n = 1; n <= AnzahlFunktionstasten; ++n)
        d += "-       \r\n";
    d += "10,00\r\n\r\n\r\n-40,00\r\n05.03.\r\nEinlage\r\n";
    SchreibeDatei(pfad("alt.qor"), d);
    Testfenster w;
    w->Oeffne(pfad("alt.qor"));
    QVERIFY(w.buch().Minuswarnung);
    QCOMPARE(w.nedAnfangsbestand()->text(), QStringLiteral("-50,00"));
    w.nedAnfangsbestand()->setFocus(Qt::TabFocusReason);
    w.taste(Qt::Key_Tab);
    QVERIFY(w.meldungen.Meldungen.isEmpty());
    QCOMPARE(w.buch().Anfangsbestand, Betrag::Cent(-5000));
    // The opening balance of -50,00 is kept, and with the 10,00 income the first balance is
    // -40,00.
    QCOMPARE(w.zelle(0, Col::Bestand), QStringLiteral("-40,00"));
}

// QTEST_MAIN builds the application and runs the private slots, calling init before each test.
QTEST_MAIN(TestDatei)
#include "tst_datei.moc"
