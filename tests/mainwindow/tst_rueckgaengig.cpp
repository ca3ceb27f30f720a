// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the main window as a user works them, the menus by keyboard, the journal after
// booking at its end, and saving under a name that cannot be written.

#include "mainwindow/Testfenster.h"
#include "core/Sperrdatei.h"
#include "support/Journaltexte.h"
#include "support/Testdateien.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

using namespace Kern;

namespace {

// Drops every "&", giving the caption as the user reads it.
QString OhneKuerzel(QString text)
{
    return text.remove(u'&');
}

// The letter after "&", lower case; empty where the caption has none.
QString Kuerzel(const QString &text)
{
    // Examples: "&Rückgängig" gives "r"; a caption ending in "&" gives an empty string, as does
    // one without "&".
    const int i = int(text.indexOf(u'&'));
    return i < 0 || i + 1 >= text.size() ? QString() : text.mid(i + 1, 1).toLower();
}

QStringList Journal(const QString &pfad)
{
    KassenbuchDokument d;
    // Reads the file into a fresh document, so the comparison shows what was really saved; an
    // unreadable file yields a marker line that fails any comparison.
    return d.Oeffne(pfad, QString()).Ok ? Journaltexte(d.Buch()) : QStringList{QStringLiteral("nicht lesbar")};
}

} // namespace

class TestRueckgaengig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testumgebung(); }
    void buchenLoeschenAendernZuruecknehmen();
    void feldZuerst();
    void schreibgeschuetztOhneRueckgaengig();
    void menueTasten();
    void letzteZeileGanzSichtbar();
    void speichernUnterMisslingt();
};

// stand holds the journal after each step: 0 opened, 1 to 3 after each booking, 4 after the
// deletion.
void TestRueckgaengig::buchenLoeschenAendernZuruecknehmen()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Kasse.qor"));
    SchreibeDatei(pfad, Buchdatei(QStringLiteral("Kasse"), QStringLiteral("2024"), {"S;100,00;;05.03.;Einlage"}));
    Testfenster w;
    w->Oeffne(pfad);
    const QStringList geoeffnet = Journaltexte(w.buch());
    QCOMPARE(w.aktion("A_BuchRueckgaengig")->isEnabled(), false);

    QList<QStringList> stand{geoeffnet};
    w.buche(QStringLiteral("06.03"), QString(), QStringLiteral("10"), QStringLiteral("4400"), QStringLiteral("Ware"));
    stand << Journaltexte(w.buch());
    w.buche(QStringLiteral("07.03"), QStringLiteral("5"), QString());
    stand << Journaltexte(w.buch());
    w.buche(QStringLiteral("08.03"), QString(), QStringLiteral("20"), QString(), QStringLiteral("Porto"));
    stand << Journaltexte(w.buch());
    // The opened book already holds booking 1, so the third booking here is number 4.
    QCOMPARE(w.aktion("A_BuchRueckgaengig")->text(), QStringLiteral("&Rückgängig: Buchung 4 buchen"));
    // Delete booking 3, then change booking 2.
    w.taste(Qt::Key_Up);
    w.taste(Qt::Key_Up);
    w.meldungen.Antworten << QMessageBox::Yes;
    w.taste(Qt::Key_L);
    stand << Journaltexte(w.buch());
    QCOMPARE(w.buch().Buchungen.size(), 3);
    // One more Up reaches booking 2, which B opens for editing; the Returns carry the edit through
    // to booking it.
    w.taste(Qt::Key_Up);
    w.taste(Qt::Key_B);
    w.tippe(QStringLiteral("7"));
    w.taste(Qt::Key_Return);
    w.taste(Qt::Key_Return);
    w.taste(Qt::Key_Return);
    QCOMPARE(w.aktion("A_BuchRueckgaengig")->text(), QStringLiteral("&Rückgängig: Buchung 2 ändern"));
    QVERIFY(Journaltexte(w.buch()) != stand.last());

    // Three steps back, one forward: the deletion is undone, the edit and the deletion are gone.
    for (int i = 0; i < 3; ++i)
        w.taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Journaltexte(w.buch()), stand.at(2));
    QCOMPARE(w.aktion("A_BuchWiederherstellen")->text(), QStringLiteral("&Wiederherstellen: Buchung 4 buchen"));
    w.taste(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Journaltexte(w.buch()), stand.at(3));
    // The restored booking is selected; the entry row shows the date of the row above it.
    QCOMPARE(w.zeile(), 3);
    QCOMPARE(w.ediDatum()->text(), QStringLiteral("07.03"));
    QVERIFY(!w->BearbeitenModus());

    // Back to the opened book it is unchanged: closing asks nothing.
    for (int i = 0; i < 3; ++i)
        w.taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Journaltexte(w.buch()), geoeffnet);
    QVERIFY(!w.dokument().Geaendert());
    QVERIFY(!w.aktion("A_BuchRueckgaengig")->isEnabled());
    // Redone with Strg+Umschalt+Z and saved with Strg+S, the file holds the same.
    for (int i = 0; i < 3; ++i)
        w.taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Journaltexte(w.buch()), stand.at(3));
    w.taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w.dokument().Geaendert());
    QCOMPARE(Journal(pfad), stand.at(3));
    // Close may show no new message, because the save left nothing unsaved.
    const int meldungen = int(w.meldungen.Meldungen.size());
    QVERIFY(w->close());
    QCOMPARE(w.meldungen.Meldungen.size(), meldungen);
}

// Strg+Z first undoes the name field's typing, which also clears the book's name; the booking
// before it stays.
void TestRueckgaengig::feldZuerst()
{
    Testfenster w;
    w.buche(QStringLiteral("05.03"), QStringLiteral("100"), QString());
    w.edName()->setFocus(Qt::TabFocusReason);
    w.tippe(QStringLiteral("Kasse"));
    QCOMPARE(w.buch().Name, QStringLiteral("Kasse"));
    // The typing goes first, then the book's steps.
    w.taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.edName()->text(), QString());
    QCOMPARE(w.buch().Name, QString());
    QCOMPARE(w.buch().Buchungen.size(), 1);
    w.taste(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.edName()->text(), QStringLiteral("Kasse"));
    QCOMPARE(w.buch().Name, QStringLiteral("Kasse"));
    QCOMPARE(w.buch().Buchungen.size(), 1);
}

// With the lock held elsewhere, the book is opened read-only by the queued button answer; bookings
// are still possible there, but undo is never offered and Strg+Z does nothing.
void TestRueckgaengig::schreibgeschuetztOhneRueckgaengig()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Kasse.qor"));
    SchreibeDatei(pfad, Buchdatei(QStringLiteral("Kasse"), QStringLiteral("2024"), {"S;100,00;;05.03.;Einlage"}));
    // The book is open elsewhere; here it is opened read-only.
    TSperrdatei anderswo(pfad);
    QCOMPARE(anderswo.Sperre(), TSperrung::Gesperrt);
    Testfenster w;
    w.meldungen.Antworten << QStringLiteral("Schreibgeschützt öffnen");
    w->Oeffne(pfad);
    w.buche(QStringLiteral("07.03"), QStringLiteral("30"), QString());
    QCOMPARE(w.buch().Buchungen.size(), 2);
    QVERIFY(!w.aktion("A_BuchRueckgaengig")->isEnabled());
    w.taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.buch().Buchungen.size(), 2);
}

// Every menu and entry must carry an accelerator, unique within its menu, and the captions must
// match the expected lists in order.
void TestRueckgaengig::menueTasten()
{
    Testfenster w;
    const QMap<QString, QStringList> menues{
        {"Datei",
         {"Öffnen...", "Zuletzt geöffnet...", "Speichern", "Speichern unter...", "Neu", "Neues Jahr", "Drucken...",
          "Exportieren...", "Festschreiben...", "Einstellungen...", "Beenden"}},
        {"Buchung", {"Rückgängig", "Wiederherstellen", "Bearbeiten", "Löschen", "Stornieren", "Konteninfo...",
                     "Kassensturz...", "Änderungsprotokoll..."}},
        {"Tastenbelegung", {"Bearbeiten...", "Importieren..."}},
        {"Hilfe", {"Hilfe...", "Programminfo..."}},
    };
    QSet<QString> leistenKuerzel;
    QMenuBar *leiste = w->menuBar();
    // Each menu bar entry must be one of the expected menus.
    for (QAction *menue : leiste->actions()) {
        const QString titel = OhneKuerzel(menue->text());
        QVERIFY2(menues.contains(titel), qPrintable(titel));
        QVERIFY(!Kuerzel(menue->text()).isEmpty());
        leistenKuerzel << Kuerzel(menue->text());
        QStringList eintraege;
        QSet<QString> kuerzel;
        for (QAction *eintrag : menue->menu()->actions()) {
            if (eintrag->isSeparator())
                continue;
            eintraege << OhneKuerzel(eintrag->text());
            const QString k = Kuerzel(eintrag->text());
            QVERIFY2(!k.isEmpty() && !kuerzel.contains(k), qPrintable(eintrag->text()));
            kuerzel << k;
        }
        QCOMPARE(eintraege, menues.value(titel));
    }
    // Equal counts show every menu bar accelerator is different.
    QCOMPARE(leistenKuerzel.size(), menues.size());

    // Alt+B opens "Buchung", F10 the menu bar at "Datei".
    QTest::keyClick(w.ediDatum(), Qt::Key_B, Qt::AltModifier);
    // Menus open through events, so QTRY_VERIFY waits for them instead of checking once.
    QTRY_VERIFY(leiste->activeAction() && OhneKuerzel(leiste->activeAction()->text()) == QStringLiteral("Buchung"));
    QTRY_VERIFY(leiste->activeAction()->menu()->isVisible());
    leiste->activeAction()->menu()->close();
    w.ediDatum()->setFocus();
    QTest::keyClick(w.ediDatum(), Qt::Key_F10);
    QTRY_VERIFY(leiste->activeAction() && OhneKuerzel(leiste->activeAction()->text()) == QStringLiteral("Datei"));
    leiste->activeAction()->menu()->close();
}

// With 40 bookings added straight through the document and one more through the entry row, the
// entry row after them must lie wholly inside the journal's viewport.
void TestRueckgaengig::letzteZeileGanzSichtbar()
{
    Testfenster w;
    TEingabe e;
    e.Datum = QStringLiteral("05.03");
    e.Einnahme = Betrag::Cent(100);
    for (int i = 0; i < 40; ++i)
        w.dokument().Buche(i, false, e, TVormonat::Zulassen);
    w.lvListe()->WaehleZeile(w.lvListe()->Platzhalter());
    w.buche(QStringLiteral("06.03"), QStringLiteral("1"), QString());
    // 41 bookings fill rows 0 to 40, so the entry row after them is row 41.
    QCOMPARE(w.zeile(), 41);
    const QRect zeile = w.lvListe()->visualRect(w.model()->index(41, 1));
    QVERIFY2(w.lvListe()->viewport()->rect().contains(zeile),
             qPrintable(QStringLiteral("row %1..%2, viewport height %3")
                            .arg(zeile.top())
                            .arg(zeile.bottom())
                            .arg(w.lvListe()->viewport()->height())));
}

// Save-as into a folder that does not exist fails with a "Speichern" message and must leave the
// book unnamed, the window title unchanged and the book still changed.
void TestRueckgaengig::speichernUnterMisslingt()
{
    Testfenster w;
    w.buche(QStringLiteral("05.03"), QStringLiteral("100"), QString());
    const QString titel = w->windowTitle();
    w.dateidialoge.Antworten << QStringLiteral("/gibt-es-nicht/ordner/Kasse.qor");
    w.aktion("A_DatSpeichernUnter")->trigger();
    QCOMPARE(w.meldungen.Titel().value(0), QStringLiteral("Speichern"));
    // The book keeps its name: "Speichern" asks for one again.
    QCOMPARE(w.buch().Dateiname, UnbenanntDateiname);
    QCOMPARE(w->windowTitle(), titel);
    QVERIFY(w.dokument().Geaendert());
    w.aktion("A_DatSpeichern")->trigger();
    // Because the name was not kept, plain save opens the file dialog again, making two calls.
    QCOMPARE(w.dateidialoge.Aufrufe.size(), 2);
}

QTEST_MAIN(TestRueckgaengig)
#include "tst_rueckgaengig.moc"
