// SPDX-License-Identifier: GPL-3.0-or-later
// The file flows without a window, on real files in temporary folders: opening with the lock, the
// change protocol's findings and their questions; saving under a new name; the save question and
// the question about a booking typed and not booked. Every case checks the messages and what the
// window is told to show, in the order they come, and what the book and its lock then are.

#include "support/Protokollbuch.h"
#include "support/Testdienste.h"
#include "core/KassenbuchDokument.h"
#include "core/Sperrdatei.h"
#include "mainwindow/Buchsperre.h"
#include "mainwindow/Dateiablauf.h"
#include "mainwindow/Meldungstexte.h"

#include <QLocale>
#include <QtTest>

using namespace Kern;

namespace {

using Ansicht = TDateiablauf::TAnsicht;

// Message captions and, between them, "=" and what the window was told to show.
struct Verlaufsdienst : AufzeichnenderMeldungsdienst
{
    // Points at the fixture's record, which the window callback also appends to, so captions and
    // view markers land in one list in the order they happen; it must be set before the first
    // message is shown.
    QStringList *verlauf = nullptr;
    // Records the caption first, then leaves the answer to the recording base, so its queued
    // answers and its own list of messages still work as before.
    QMessageBox::StandardButton zeige(const TMeldung &meldung) override
    {
        *verlauf << meldung.Titel;
        return AufzeichnenderMeldungsdienst::zeige(meldung);
    }
};

// Turns a view the flow tells the window to show into the marker used in the expected records. For
// example, Geoeffnet becomes "=Geoeffnet". The leading "=" keeps markers apart from message
// captions such as "Öffnen".
QString Name(Ansicht ansicht)
{
    switch (ansicht) {
    case Ansicht::Gespeichert:
        return QStringLiteral("=Gespeichert");
    case Ansicht::Geoeffnet:
        return QStringLiteral("=Geoeffnet");
    case Ansicht::NeuesBuch:
        return QStringLiteral("=NeuesBuch");
    }
    // Reached only for a value outside the three enumerators; it yields an empty string.
    return QString();
}

// A new book in the flow, as at the start of the program; the header never refuses.
struct Fixture
{
    // Holds a.qor, b.qor and every path the save dialog answers with; it is removed with the
    // fixture.
    QTemporaryDir ordner;
    KassenbuchDokument dokument;
    TEinstellungen einstellungen;
    QStringList verlauf;
    Verlaufsdienst meldungen;
    SkriptDateidialogdienst dateidialoge;
    // The lock shows its questions through the same recording service, so they appear in the
    // record alongside the flow's own messages.
    TBuchsperre sperre{[this](const TMeldung &meldung) { return meldungen.zeige(meldung); }};
    bool eingabeOffen = false;
    // Members are built in declaration order, so the flow is made after every service it holds.
    // Its three window callbacks are: the header check, which always accepts; whether a booking is
    // typed but not booked, which reads eingabeOffen so a test can change it later; and the view
    // to show, which appends its marker to the record.
    TDateiablauf ablauf{dokument, einstellungen, meldungen, dateidialoge, sperre,
                        TDateiablauf::TFenster{[] { return true; }, [this] { return eingabeOffen; },
                                               [this](Ansicht ansicht) { verlauf << Name(ansicht); }}};

    Fixture()
    {
        meldungen.verlauf = &verlauf;
        // Starts from an empty unnamed book, as at program start.
        dokument.Neu(QString(), QString());
    }
    QString pfad(const QString &name) const { return ordner.filePath(name); }
    // The book a.qor with one booking, opened through the flow; the record starts after it.
    void oeffneA()
    {
        // One booking makes the book hold something worth saving and gives speichernUnter a word,
        // "Einlage", to find in an overwritten b.qor.
        SchreibeDatei(pfad("a.qor"), Buchdatei("Kasse", "2024", {"S;10,00;;05.03.;Einlage"}));
        ablauf.Oeffne(pfad("a.qor"));
        QCOMPARE(dokument.Buch().Dateiname, QStringLiteral("a.qor"));
        // The open leaves "=Geoeffnet" in the record, and clearing it lets each case list only
        // what its own step caused.
        verlauf.clear();
    }
    // Each message the flow or the lock shows takes the next queued answer, in order. The data
    // columns hold plain ints, so each one is cast back to a button here.
    void antworte(const QList<int> &knoepfe)
    {
        for (const int knopf : knoepfe)
            meldungen.Antworten << QMessageBox::StandardButton(knopf);
    }
};

// How the protocol book is prepared before oeffnen opens it.
enum Fund { Frei, Belegt, AussenGeaendert, Beschaedigt, Fehlt };

} // namespace

class TestDateiablauf : public QObject
{
    Q_OBJECT

private slots:
    // Sets a German default locale, so amounts such as "10,00" are read and shown with a decimal
    // comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void oeffnen_data();
    void oeffnen();
    void speichernUnter_data();
    void speichernUnter();
    void speichernFrage_data();
    void speichernFrage();
    void ungebucht_data();
    void ungebucht();
};

void TestDateiablauf::oeffnen_data()
{
    QTest::addColumn<int>("fund");
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<QStringList>("verlauf");
    QTest::addColumn<bool>("geoeffnet");
    QTest::addColumn<bool>("schreibgeschuetzt");

    // Caption of every question the open flow asks in these rows.
    const QString oe = QStringLiteral("Öffnen");
    const QString geoeffnet = Name(Ansicht::Geoeffnet);
    QTest::newRow("free") << int(Frei) << QList<int>{} << QStringList{geoeffnet} << true << false;
    // Another holder locks the book, and the answer to the question decides whether it opens
    // read-only, opens writable anyway, or stays closed.
    QTest::newRow("open elsewhere: read-only") << int(Belegt) << QList<int>{SchreibgeschuetztOeffnen}
                                               << QStringList{oe, geoeffnet} << true << true;
    QTest::newRow("open elsewhere: anyway") << int(Belegt) << QList<int>{TrotzdemOeffnen}
                                            << QStringList{oe, geoeffnet} << true << false;
    QTest::newRow("open elsewhere: left") << int(Belegt) << QList<int>{QMessageBox::Cancel} << QStringList{oe}
                                          << false << false;
    // The book differs from its protocol; Yes opens it and No leaves the new book in place.
    QTest::newRow("changed outside: Ja") << int(AussenGeaendert) << QList<int>{QMessageBox::Yes}
                                         << QStringList{oe, geoeffnet} << true << false;
    QTest::newRow("changed outside: Nein") << int(AussenGeaendert) << QList<int>{QMessageBox::No} << QStringList{oe}
                                           << false << false;
    // Shown first, then told why it is only read.
    QTest::newRow("broken protocol: read-only") << int(Beschaedigt) << QList<int>{} << QStringList{geoeffnet, oe}
                                                << true << true;
    // A missing file records nothing here, and the book stays the unnamed new one.
    QTest::newRow("missing") << int(Fehlt) << QList<int>{} << QStringList{} << false << false;
}

// Prepares a protocol book, spoils it in the way the row names, then opens it through a fresh
// fixture and checks the record, the name, the recent-files list and the read-only state.
void TestDateiablauf::oeffnen()
{
    QFETCH(int, fund);
    QFETCH(QList<int>, antworten);
    QFETCH(bool, geoeffnet);
    QFETCH(bool, schreibgeschuetzt);
    const Protokollbuch p;
    std::unique_ptr<TSperrdatei> fremd;
    switch (Fund(fund)) {
    case Frei:
        break;
    case Belegt:
        // fremd keeps the lock until the test ends, so the flow finds the book held by someone
        // else; Gesperrt confirms that this holder really got the lock.
        fremd = std::make_unique<TSperrdatei>(p.buch);
        QCOMPARE(fremd->Sperre(), TSperrung::Gesperrt);
        break;
    case AussenGeaendert:
        // Changes the book's own text so it no longer matches what its protocol holds.
        SchreibeDatei(p.buch, LiesDatei(p.buch).replace("Verkauf", "Verkauft"));
        break;
    case Beschaedigt:
        // Changes the protocol instead, which is the case the flow reports after showing the book.
        SchreibeDatei(p.protokoll, LiesDatei(p.protokoll).replace("Porto", "Porta"));
        break;
    case Fehlt:
        // QFile::remove returns false when nothing was removed, so the case really starts without
        // the file.
        QVERIFY(QFile::remove(p.buch));
        break;
    }
    // Built only after the files are prepared, so the flow sees them as they now are.
    Fixture f;
    f.antworte(antworten);
    f.ablauf.Oeffne(p.buch);
    QTEST(f.verlauf, "verlauf");
    // Kasse.qor is the protocol book's file name when the open succeeds; otherwise the unnamed
    // name of the fixture's new book remains.
    QCOMPARE(f.dokument.Buch().Dateiname, geoeffnet ? QStringLiteral("Kasse.qor") : UnbenanntDateiname);
    // The full path becomes the newest entry only when the book was opened.
    QCOMPARE(f.einstellungen.ZuletztGeoeffnet[0], geoeffnet ? p.buch : QString());
    QCOMPARE(f.sperre.Schreibgeschuetzt(), schreibgeschuetzt);
    // A book that is only read is never written over, nor its protocol.
    if (schreibgeschuetzt)
        QVERIFY(!QFileInfo::exists(Sperrdateiname(p.buch)) || fremd);
}

void TestDateiablauf::speichernUnter_data()
{
    // An empty answer is queued as a null string, which the dialog script returns as cancel.
    QTest::addColumn<QString>("antwort"); // of the save dialog, in the test's folder; "" cancels
    QTest::addColumn<bool>("gesperrt");   // b.qor is open elsewhere
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<QStringList>("verlauf");
    QTest::addColumn<QString>("name"); // of the book afterwards

    const QString sp = QStringLiteral("Speichern");
    const QString gespeichert = Name(Ansicht::Gespeichert);
    // Cancelling shows nothing, and the book keeps a.qor.
    QTest::newRow("cancelled") << "" << false << QList<int>{} << QStringList{} << "a.qor";
    // A name without an ending gets ".qor" appended, so "Kasse 01.2024" becomes "Kasse
    // 01.2024.qor" rather than taking "2024" as its ending.
    QTest::newRow("a new name gets its ending") << "Kasse 01.2024" << false << QList<int>{}
                                                << QStringList{gespeichert} << "Kasse 01.2024.qor";
    // b.qor exists, so an overwrite question comes first; No keeps a.qor and leaves b.qor's bytes
    // as they were.
    QTest::newRow("overwrite refused") << "b.qor" << false << QList<int>{QMessageBox::No} << QStringList{sp}
                                       << "a.qor";
    QTest::newRow("overwritten") << "b.qor" << false << QList<int>{QMessageBox::Yes}
                                 << QStringList{sp, gespeichert} << "b.qor";
    // The locked target gives one message with no answer queued, and nothing is written.
    QTest::newRow("open elsewhere") << "b.qor" << true << QList<int>{} << QStringList{sp} << "a.qor";
    // The folder "fehlt" does not exist in the temporary folder, so writing fails, and the book
    // keeps both its old name and folder.
    QTest::newRow("failure keeps the name") << "fehlt/c.qor" << false << QList<int>{} << QStringList{sp}
                                            << "a.qor";
}

void TestDateiablauf::speichernUnter()
{
    QFETCH(QString, antwort);
    QFETCH(bool, gesperrt);
    QFETCH(QList<int>, antworten);
    QFETCH(QString, name);
    Fixture f;
    // The book first gets a name and folder, which the dialog must propose.
    f.oeffneA();
    // Kept so the test can prove that b.qor is untouched unless it became the new name.
    const QByteArray b = Buchdatei("Kasse B", "2024", {});
    SchreibeDatei(f.pfad("b.qor"), b);
    std::unique_ptr<TSperrdatei> fremd;
    if (gesperrt) {
        fremd = std::make_unique<TSperrdatei>(f.pfad("b.qor"));
        QCOMPARE(fremd->Sperre(), TSperrung::Gesperrt);
    }
    f.dateidialoge.Antworten << (antwort.isEmpty() ? QString() : f.pfad(antwort));
    f.antworte(antworten);
    f.ablauf.SpeichereUnter();
    QTEST(f.verlauf, "verlauf");
    QCOMPARE(f.dokument.Buch().Dateiname, name);
    // Ordner ends with a slash, so joining it with the file name gives the full path.
    QCOMPARE(f.dokument.Buch().Ordner + f.dokument.Buch().Dateiname, f.pfad(name));
    // The dialog proposes the book's own name in its folder.
    QCOMPARE(f.dateidialoge.Aufrufe.value(0).Dateiname, QStringLiteral("a.qor"));
    // The temporary path is compared in absolute form with a trailing slash, which is the form the
    // flow stores.
    QCOMPARE(f.dateidialoge.Aufrufe.value(0).Ordner, QDir(f.ordner.path()).absolutePath() + u'/');
    // After a cancel or a failure, this is still a.qor from oeffneA.
    QCOMPARE(f.einstellungen.ZuletztGeoeffnet[0], f.pfad(name));
    // Only the overwrite case may change b.qor, and then it holds a.qor's booking.
    if (name != QStringLiteral("b.qor"))
        QCOMPARE(LiesDatei(f.pfad("b.qor")), b);
    else
        QVERIFY(LiesDatei(f.pfad("b.qor")).contains("Einlage"));
}

void TestDateiablauf::speichernFrage_data()
{
    // A new book has no file, so answering Yes must go through the save dialog.
    QTest::addColumn<bool>("unbenannt"); // a new book, saved only under a name the dialog gives
    QTest::addColumn<bool>("aendern");
    QTest::addColumn<int>("antwort");    // to the save question
    QTest::addColumn<QString>("dialog"); // the save dialog's answer, "" cancels
    QTest::addColumn<QStringList>("verlauf");
    QTest::addColumn<bool>("weiter");
    QTest::addColumn<bool>("geaendert"); // the book afterwards

    const QString sp = QStringLiteral("Speichern");
    const QString gespeichert = Name(Ansicht::Gespeichert);
    // An unchanged book asks nothing; the queued 0 is never used, and the caller may go on.
    QTest::newRow("unchanged: not asked") << false << false << 0 << "" << QStringList{} << true << false;
    QTest::newRow("Ja saves") << false << true << int(QMessageBox::Yes) << "" << QStringList{sp, gespeichert}
                              << true << false;
    QTest::newRow("Ja, new book saved under a name")
        << true << true << int(QMessageBox::Yes) << "neu" << QStringList{sp, gespeichert} << true << false;
    // Yes followed by a cancelled dialog stops the caller and leaves the book changed.
    QTest::newRow("Ja, new book, dialog cancelled")
        << true << true << int(QMessageBox::Yes) << "" << QStringList{sp} << false << true;
    // No lets the caller go on without saving, so the book stays changed.
    QTest::newRow("Nein drops") << false << true << int(QMessageBox::No) << "" << QStringList{sp} << true << true;
    QTest::newRow("Abbrechen") << false << true << int(QMessageBox::Cancel) << "" << QStringList{sp} << false
                               << true;
}

void TestDateiablauf::speichernFrage()
{
    QFETCH(bool, unbenannt);
    QFETCH(bool, aendern);
    QFETCH(int, antwort);
    QFETCH(QString, dialog);
    QFETCH(bool, weiter);
    QFETCH(bool, geaendert);
    Fixture f;
    // Without oeffneA the fixture's unnamed new book is used.
    if (!unbenannt)
        f.oeffneA();
    // Setting a name marks the book changed, which is what makes the flow ask.
    if (aendern)
        f.dokument.SetzeName(QStringLiteral("Kasse Nord"));
    // Queued even for the unchanged row, where nobody takes it.
    f.antworte({antwort});
    f.dateidialoge.Antworten << (dialog.isEmpty() ? QString() : f.pfad(dialog));
    // SpeichernCheck returns whether the caller may go on with its command.
    QCOMPARE(f.ablauf.SpeichernCheck(), weiter);
    QTEST(f.verlauf, "verlauf");
    QCOMPARE(f.dokument.Geaendert(), geaendert);
    // What was saved is on disk.
    if (aendern && !geaendert)
        QVERIFY(LiesDatei(f.pfad(unbenannt ? "neu.qor" : "a.qor")).contains("Kasse Nord"));
}

// Whether Neu proceeds when a booking is typed but not booked.
void TestDateiablauf::ungebucht_data()
{
    QTest::addColumn<bool>("offen"); // a booking typed and not booked
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QStringList>("verlauf");

    const QString neu = Name(Ansicht::NeuesBuch);
    // Nothing typed means no question, and the new book is shown straight away.
    QTest::newRow("nothing typed") << false << 0 << QStringList{neu};
    // Yes drops the typed booking, and the new book follows.
    QTest::newRow("typed, dropped") << true << int(QMessageBox::Yes) << QStringList{"Buchung", neu};
    // No keeps the typed booking, so Neu is refused and a.qor stays.
    QTest::newRow("typed, kept") << true << int(QMessageBox::No) << QStringList{"Buchung"};
}

void TestDateiablauf::ungebucht()
{
    QFETCH(bool, offen);
    QFETCH(int, antwort);
    QFETCH(QStringList, verlauf);
    Fixture f;
    f.oeffneA();
    // The window callback reads this when the flow asks, so it must be set before Neu.
    f.eingabeOffen = offen;
    f.antworte({antwort});
    // The expected result comes from the record: Neu succeeded only if the record ends with
    // "=NeuesBuch".
    const bool neu = verlauf.endsWith(Name(Ansicht::NeuesBuch));
    QCOMPARE(f.ablauf.Neu(), neu);
    QCOMPARE(f.verlauf, verlauf);
    // On refusal the book is still a.qor; otherwise it is the unnamed new book.
    QCOMPARE(f.dokument.Buch().Dateiname, neu ? UnbenanntDateiname : QStringLiteral("a.qor"));
    // A new book holds no lock: a.qor is free for others.
    TSperrdatei andere(f.pfad("a.qor"));
    // Gesperrt means this second holder got the lock. That happens only if the flow released a.qor
    // when it began the new book; while a.qor stays open, its lock still belongs to the flow.
    QCOMPARE(andere.Sperre() == TSperrung::Gesperrt, neu);
}

// QTEST_MAIN creates the application and runs every private slot in turn. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestDateiablauf)
#include "tst_dateiablauf.moc"
