// SPDX-License-Identifier: GPL-3.0-or-later
// The change protocol in the main window: what opening a book says about its protocol, locking
// months through their dialog, and a locked booking refused and reversed by keyboard.

#include "Testfenster.h"

#include "support/Protokollbuch.h"

#include "core/Aenderungsprotokoll.h"
#include "dialogs/QorFestschreiben.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace Kern;

namespace {

// The booking text of a message, "\r\n" as written.
const QString Gesperrt = u"Die Buchung Nr. 1 liegt im festgeschriebenen Zeitraum bis Februar 2024. Sie kann nicht "
                         "mehr geändert, sondern nur noch storniert werden."_qs;

// A book of January to March with a protocol, months up to February locked.
struct GesperrtesBuch
{
    // The temporary folder lives as long as the struct, so the book and its protocol are removed
    // with it.
    QTemporaryDir ordner;
    // Declared after ordner, so the folder exists when this path is built from it; swapping the
    // two members would read ordner before it is constructed.
    QString buch = ordner.filePath(QStringLiteral("Kasse.qor"));
    GesperrtesBuch()
    {
        // The document is local; the constructor leaves only the files in ordner behind for the
        // tests to open.
        KassenbuchDokument d;
        OeffneTestbuch(d, ordner,
                       {QStringLiteral("S;100,00;8400;05.01.;Januar"), QStringLiteral("H;20,00;4930;06.02.;Februar"),
                        QStringLiteral("S;30,00;8400;02.03.;März")});
        // Locks months 1 and 2, so January and February are locked and only the March booking
        // stays editable.
        d.Festschreiben(2);
    }
};

} // namespace

// Each slot opens a book in a Testfenster whose message and file dialogs are answered from queued
// lists instead of being shown.
class TestProtokollfenster : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testumgebung(); }
    void aussenGeaendert_data();
    void aussenGeaendert();
    void beschaedigtNurLesen();
    void gesperrteBuchung_data();
    void gesperrteBuchung();
    void stornoPerTaste();
    void festschreibenDialog();
};

void TestProtokollfenster::aussenGeaendert_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geoeffnet");
    QTest::newRow("Ja opens") << int(QMessageBox::Yes) << true;
    QTest::newRow("Nein opens nothing") << int(QMessageBox::No) << false;
}

// The book file is changed behind its protocol's back, so opening it must warn and offer to take
// the change over.
void TestProtokollfenster::aussenGeaendert()
{
    QFETCH(int, antwort);
    QFETCH(bool, geoeffnet);
    const Protokollbuch p;
    // Replacing one booking text makes the file differ from what its protocol last recorded as
    // saved.
    SchreibeDatei(p.buch, LiesDatei(p.buch).replace("Verkauf", "Verkauft"));
    Testfenster w;
    // The single queued answer decides the warning; No is the preset button, so only an explicit
    // Yes opens.
    w.meldungen.Antworten = {QMessageBox::StandardButton(antwort)};
    w->Oeffne(p.buch);
    QCOMPARE(w.meldungen.Meldungen.size(), 1);
    const TMeldung &m = w.meldungen.Meldungen.first();
    QCOMPARE(m.Titel, u"Öffnen"_qs);
    QCOMPARE(m.Symbol, QMessageBox::Warning);
    QCOMPARE(m.Knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(m.Vorgabe, QMessageBox::No);
    QCOMPARE(m.Text, u"Das Kassenbuch "_qs + p.buch
                         + u" wurde außerhalb von Qorvik geändert, seit es zuletzt gespeichert wurde.\r\n\r\nSoll es "
                           "trotzdem geöffnet und die Änderung im Änderungsprotokoll vermerkt werden?"_qs);
    // With No, the window keeps its unnamed empty book.
    QCOMPARE(w.buch().Dateiname, geoeffnet ? u"Kasse.qor"_qs : UnbenanntDateiname);
    if (!geoeffnet)
        return;
    // Taken over: the next save records it, and the book is whole again.
    QVERIFY(w.dokument().Speichere().Ok);
    QVERIFY(ProtokollArten(p.protokoll).endsWith(u"Fremdänderung,Gespeichert"_qs));
    QVERIFY(PruefeProtokoll(p.buch).unversehrt());
}

// A tampered protocol entry breaks its chain at entry 4: the book still opens, but read-only, with
// undo and locking disabled.
void TestProtokollfenster::beschaedigtNurLesen()
{
    const Protokollbuch p;
    SchreibeDatei(p.protokoll, LiesDatei(p.protokoll).replace("Porto", "Porta"));
    const QByteArray protokoll = LiesDatei(p.protokoll);
    Testfenster w({p.buch});
    QCOMPARE(w.buch().Dateiname, u"Kasse.qor"_qs);
    QVERIFY(w->windowTitle().endsWith(u" (schreibgeschützt)"_qs));
    QCOMPARE(w.meldungen.Titel(), QStringList{u"Öffnen"_qs});
    QCOMPARE(w.meldungen.Meldungen.first().Text,
             u"Das Änderungsprotokoll "_qs + p.protokoll + u" ist beschädigt: Eintrag 4 passt nicht zu seinem Vorgänger."_qs);
    QVERIFY(!w.aktion("A_BuchRueckgaengig")->isEnabled());
    QVERIFY(!w.aktion("A_DatFestschreiben")->isEnabled());
    // Opening read-only must not rewrite the damaged protocol, so its bytes are compared with
    // those read before.
    QCOMPARE(LiesDatei(p.protokoll), protokoll);
}

void TestProtokollfenster::gesperrteBuchung_data()
{
    QTest::addColumn<QString>("wie");
    QTest::newRow("B in the date field") << u"B"_qs;
    QTest::newRow("L in the date field") << u"L"_qs;
    QTest::newRow("menu Bearbeiten") << u"A_BuchBearbeiten"_qs;
    QTest::newRow("menu Löschen") << u"A_BuchLoeschen"_qs;
}

// Each row tries to edit or delete the locked January booking in a different way; all must be
// refused with the same message and no change.
void TestProtokollfenster::gesperrteBuchung()
{
    QFETCH(QString, wie);
    const GesperrtesBuch b;
    Testfenster w({b.buch});
    QCOMPARE(w.dokument().Festgeschrieben(), 2);
    // The lock picture marks the locked rows.
    QVERIFY(!w.model()->index(0, int(JournalModel::Column::Nr)).data(Qt::DecorationRole).isNull());
    QVERIFY(w.model()->index(2, int(JournalModel::Column::Nr)).data(Qt::DecorationRole).isNull());
    // Year and opening balance stay as they are.
    QVERIFY(w.nedJahr()->isReadOnly());
    QVERIFY(w.nedAnfangsbestand()->isReadOnly());

    w.ediDatum()->setFocus();
    // Three Up presses from the entry row, row 3, reach row 0.
    for (int i = 0; i < 3; ++i)
        w.taste(Qt::Key_Up);
    QCOMPARE(w.zeile(), 0);
    w.meldungen.Meldungen.clear();
    // A one-letter row is typed into the date field; a longer one is the object name of a menu
    // action.
    if (wie.size() == 1)
        w.tippe(wie);
    else
        w.aktion(wie.toLatin1().constData())->trigger();
    // Refused at once, before the deletion's question.
    QCOMPARE(w.meldungen.Meldungen.size(), 1);
    const TMeldung &m = w.meldungen.Meldungen.first();
    QCOMPARE(m.Titel, u"Buchung"_qs);
    QCOMPARE(m.Symbol, QMessageBox::Critical);
    QCOMPARE(m.Text, Gesperrt);
    // The refusal leaves the document unchanged, all three bookings in place and the window out of
    // edit mode.
    QVERIFY(!w.dokument().Geaendert());
    QCOMPARE(w.buch().Buchungen.size(), 3);
    QVERIFY(!w->BearbeitenModus());
}

// S on a locked booking prepares its reversal instead of refusing: the amount moves to the other
// side on the same account and text, dated like the last booking.
void TestProtokollfenster::stornoPerTaste()
{
    const GesperrtesBuch b;
    Testfenster w({b.buch});
    w.ediDatum()->setFocus();
    for (int i = 0; i < 3; ++i)
        w.taste(Qt::Key_Up);
    w.tippe(u"S"_qs);
    // The reversal waits in the entry row at the end of the journal, the focus in its text.
    QCOMPARE(w.zeile(), 3);
    QCOMPARE(w.ediDatum()->text(), u"02.03"_qs);
    QVERIFY(w.nedEin()->text().isEmpty());
    QCOMPARE(w.nedAus()->text(), u"100,00"_qs);
    QCOMPARE(w.numKonto()->text(), u"8400"_qs);
    QCOMPARE(w.ediText()->text(), u"Storno Nr. 1: Januar"_qs);
    QCOMPARE(Testfenster::fokus(), w.ediText());
    w.taste(Qt::Key_Return);
    QCOMPARE(w.buch().Buchungen.size(), 4);
    // 100,00 in, 20,00 out, 30,00 in and the 100,00 reversal leave 10,00, that is 1000 cents.
    QCOMPARE(w.buch().Buchungen.last().Bestand, Betrag::Cent(1000));
    w.aktion("A_DatSpeichern")->trigger();
    QVERIFY(ProtokollArten(ProtokollDatei(b.buch)).endsWith(u"Storno,Gespeichert"_qs));
    // Entry 3 of the protocol is the reversal, linking the reversed booking 1 to the new booking
    // 4.
    const QJsonObject storno = JsonObjekt(ProtokollZeilen(ProtokollDatei(b.buch)).at(3));
    QCOMPARE(storno.value(u"storniert"_qs).toInt(), 1);
    QCOMPARE(storno.value(u"neu"_qs).toObject().value(u"nr"_qs).toInt(), 4);
}

// Four months of bookings, January to April; the dialog offers months 1 to 4, presets March, and
// locking is saved and recorded at once.
void TestProtokollfenster::festschreibenDialog()
{
    QTemporaryDir ordner;
    const QString buch = ordner.filePath(QStringLiteral("Kasse.qor"));
    SchreibeDatei(buch, Buchdatei(u"Kasse"_qs, u"2024"_qs,
                                  {u"S;100,00;8400;05.01.;Januar"_qs, u"H;20,00;4930;06.02.;Februar"_qs,
                                   u"S;30,00;8400;02.03.;März"_qs, u"S;30,00;8400;02.04.;April"_qs}));
    Testfenster w({buch});
    QAction *aktion = w.aktion("A_DatFestschreiben");
    QCOMPARE(aktion->text().remove(u'&'), u"Festschreiben..."_qs);
    QVERIFY(aktion->isEnabled());
    // The command stands after "Exportieren...".
    const QList<QAction *> datei = w.teil<QMenu>("menDat")->actions();
    QCOMPARE(datei.indexOf(aktion), datei.indexOf(w.aktion("A_DatExportieren")) + 1);

    QString text;
    int von = 0;
    int bis = 0;
    int vorgabe = 0;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<TfrmQorFestschreiben *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        von = dialog->seMonat->minimum();
        bis = dialog->seMonat->maximum();
        vorgabe = dialog->seMonat->value();
        text = dialog->lblText->text();
        // Enter still presses OK after the focus went round once.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(dialog->seMonat, Qt::Key_Return);
    });
    aktion->trigger();
    QCOMPARE(von, 1);
    QCOMPARE(bis, 4);
    QCOMPARE(vorgabe, 3);
    QCOMPARE(text, u"Buchungen bis einschließlich März 2024 festschreiben. Festgeschriebene Buchungen können nicht "
                   "mehr geändert oder gelöscht, sondern nur noch storniert werden."_qs);
    // Accepting the preset locks through March.
    QCOMPARE(w.dokument().Festgeschrieben(), 3);
    QCOMPARE(ProtokollArten(ProtokollDatei(buch)), u"Eröffnet,Festschreibung,Gespeichert"_qs);
    // After locking, undo is no longer offered.
    QVERIFY(!w.aktion("A_BuchRueckgaengig")->isEnabled());
}

QTEST_MAIN(TestProtokollfenster)
#include "tst_protokollfenster.moc"
