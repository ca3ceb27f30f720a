// SPDX-License-Identifier: GPL-3.0-or-later
// The change protocol window on a protocol the program wrote: its columns, the filter by booking,
// the check line for whole and damaged protocols, its printout and its place on the screen.

#include "support/Aufzeichnungsseite.h"
#include "support/Protokollbuch.h"
#include "support/Testdienste.h"

#include "core/Einstellungen.h"
#include "output/Protokolldruck.h"
#include "output/QorProtokoll.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace Kern;

namespace {

// A column of the table, top to bottom.
QStringList Spalte(const QTableView *liste, int spalte)
{
    // Reads the display text of one column for every row of the view's model, so rows the filter
    // hides are not included.
    QStringList texte;
    const QAbstractItemModel *m = liste->model();
    for (int r = 0; r < m->rowCount(); ++r)
        texte << m->index(r, spalte).data().toString();
    return texte;
}

// The protocol's lines, and the file written back from them.
QList<QByteArray> Zeilen(const QString &protokoll)
{
    // Splits the protocol file at LF. The file ends with LF, so the last piece is empty and is
    // dropped; a file without a final LF would lose its real last line here.
    QList<QByteArray> zeilen = LiesDatei(protokoll).split('\n');
    zeilen.removeLast(); // after the last LF
    return zeilen;
}
void SchreibeZeilen(const QString &protokoll, const QList<QByteArray> &zeilen)
{
    // Joins with LF and adds the final LF back, so a file read with Zeilen and written back
    // unchanged keeps the same bytes.
    SchreibeDatei(protokoll, zeilen.join('\n') + '\n');
}

} // namespace

// Drives the protocol window on the protocol Protokollbuch writes. It has five entries in order:
// opened, a booking of booking 3, a change and a deletion of booking 2, and a save.
class TestQorProtokoll : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_fenster.reset(); }
    void spalten();
    void filter_data();
    void filter();
    void filterUmschalten();
    void pruefzeile_data();
    void pruefzeile();
    void drucken();
    void druckSeiten();
    void position();
    void hilfe();

private:
    // Fresh in each init, holding the book file, its protocol, its folder and the book's earlier
    // content in vorher.
    std::unique_ptr<Protokollbuch> m_buch;
    TEinstellungen m_einstellungen;
    AufzeichnenderMeldungsdienst m_meldungen;
    SkriptDateidialogdienst m_dateidialoge;
    AufzeichnenderHilfedienst m_hilfe;
    // Recreated in each init so its titles and jobs start empty; drucken compares the title list
    // exactly.
    std::unique_ptr<AufzeichnenderDruckerdienst> m_drucker;
    std::unique_ptr<TfrmQorProtokoll> m_fenster;
};

void TestQorProtokoll::init()
{
    m_buch = std::make_unique<Protokollbuch>();
    m_einstellungen.Setze(TEinstellungswerte());
    m_meldungen.Meldungen.clear();
    m_drucker = std::make_unique<AufzeichnenderDruckerdienst>();
    // The window is built once per test and only shown later by Zeige, which takes the book and
    // optionally a booking number.
    m_fenster = std::make_unique<TfrmQorProtokoll>(m_einstellungen, m_meldungen, m_dateidialoge, m_hilfe,
                                                   m_drucker.get());
}

void TestQorProtokoll::spalten()
{
    // Zeige shows the window non-modally.
    m_fenster->Zeige(m_buch->buch);
    QVERIFY(m_fenster->isVisible());
    QVERIFY(!m_fenster->isModal());
    QCOMPARE(m_fenster->windowTitle(), u"Änderungsprotokoll"_qs);
    const QAbstractItemModel *m = m_fenster->lvProtokoll->model();
    QStringList kopf;
    for (int c = 0; c < m->columnCount(); ++c)
        kopf << m->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(kopf, (QStringList{"Nr.", "Zeit", "Benutzer", "Art", "Buchung", u"alt → neu"_qs}));

    // Oldest first, newest last; the booking an entry concerns; old and new values of a change.
    const QTableView *liste = m_fenster->lvProtokoll;
    // Entries are numbered from 1 in protocol order. The booking column stays empty for entries
    // that concern no booking.
    QCOMPARE(Spalte(liste, 0), (QStringList{"1", "2", "3", "4", "5"}));
    QCOMPARE(Spalte(liste, 3),
             (QStringList{u"Eröffnet"_qs, "Buchung", u"Änderung"_qs, u"Löschung"_qs, "Gespeichert"}));
    QCOMPARE(Spalte(liste, 4), (QStringList{"", "3", "2", "2", ""}));
    // In the change entry the old text comes before the arrow and the new text after it.
    const QString aenderung = Spalte(liste, 5).at(2);
    QVERIFY2(aenderung.indexOf(u"Porto"_qs) < aenderung.indexOf(u" → "_qs)
                 && aenderung.indexOf(u" → "_qs) < aenderung.indexOf(u"Briefmarken"_qs),
             qPrintable(aenderung));
    QVERIFY(Spalte(liste, 5).at(3).endsWith(u"→ gelöscht"_qs));
    // Time and user as recorded.
    const TProtokollpruefung pruefung = PruefeProtokoll(m_buch->buch);
    QCOMPARE(Spalte(liste, 1).at(4), pruefung.Eintraege.at(4).Zeit);
    QCOMPARE(Spalte(liste, 2).at(0), pruefung.Eintraege.at(0).Benutzer);
    QVERIFY(!Spalte(liste, 2).at(0).isEmpty());
}

// Opening from booking 2 shows its change and deletion, from booking 3 its one booking entry, and
// from a booking the protocol never mentions an empty table.
void TestQorProtokoll::filter_data()
{
    QTest::addColumn<int>("buchung"); // as the window is opened; 0: none selected
    QTest::addColumn<QStringList>("nummern");
    QTest::newRow("all") << 0 << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("changed and deleted") << 2 << QStringList{"3", "4"};
    QTest::newRow("booked") << 3 << QStringList{"2"};
    QTest::newRow("never touched") << 9 << QStringList();
}

void TestQorProtokoll::filter()
{
    QFETCH(int, buchung);
    QFETCH(QStringList, nummern);
    m_fenster->Zeige(m_buch->buch, buchung);
    // The checkbox and the spin box are on exactly when a booking was given, and the spin box then
    // holds its number.
    QCOMPARE(m_fenster->cbNurBuchung->isChecked(), buchung > 0);
    QCOMPARE(m_fenster->seBuchungsnr->isEnabled(), buchung > 0);
    if (buchung > 0)
        QCOMPARE(m_fenster->seBuchungsnr->value(), buchung);
    QCOMPARE(Spalte(m_fenster->lvProtokoll, 0), nummern);
    // The check covers the whole protocol, whatever the filter shows.
    QCOMPARE(m_fenster->lblPruefung->text(), u"Protokoll geprüft: 5 Einträge, unversehrt"_qs);
}

void TestQorProtokoll::filterUmschalten()
{
    // Opened from booking 2, the user looks at booking 3, then at all again; opened anew from no
    // booking, the filter is off.
    m_fenster->Zeige(m_buch->buch, 2);
    // Changing the number filters again at once. Unchecking disables the number and shows all five
    // entries; checking again filters by the kept number 3; a new Zeige without a booking turns
    // the filter off.
    m_fenster->seBuchungsnr->setValue(3);
    QCOMPARE(Spalte(m_fenster->lvProtokoll, 0), QStringList{"2"});
    m_fenster->cbNurBuchung->click();
    QVERIFY(!m_fenster->seBuchungsnr->isEnabled());
    QCOMPARE(Spalte(m_fenster->lvProtokoll, 0).size(), 5);
    m_fenster->cbNurBuchung->click();
    QCOMPARE(Spalte(m_fenster->lvProtokoll, 0), QStringList{"2"});
    m_fenster->Zeige(m_buch->buch);
    QVERIFY(!m_fenster->cbNurBuchung->isChecked());
    QCOMPARE(Spalte(m_fenster->lvProtokoll, 0).size(), 5);
}

// Each row names a damage, the text the check line must contain and the rows still shown. Entries
// are chained: a change to entry 3 is reported at entry 4, and removing entry 2 is reported at
// entry 3 with four rows left. An altered book and a missing protocol each get their own text, the
// latter with no rows.
void TestQorProtokoll::pruefzeile_data()
{
    QTest::addColumn<QString>("schaden");
    QTest::addColumn<QString>("zeile");      // what the check line must say
    QTest::addColumn<int>("eintraege");      // rows still shown
    QTest::newRow("whole") << "" << u"Protokoll geprüft: 5 Einträge, unversehrt"_qs << 5;
    QTest::newRow("a byte changed") << "byte" << u"ist beschädigt: Eintrag 4 "_qs << 5;
    QTest::newRow("a line removed") << "entfernt" << u"ist beschädigt: Eintrag 3 "_qs << 4;
    QTest::newRow("book changed") << "buch" << u"außerhalb von Qorvik geändert"_qs << 5;
    QTest::newRow("no protocol") << "fehlt" << u"gibt es kein Änderungsprotokoll"_qs << 0;
}

void TestQorProtokoll::pruefzeile()
{
    QFETCH(QString, schaden);
    QFETCH(QString, zeile);
    QFETCH(int, eintraege);
    QList<QByteArray> zeilen = Zeilen(m_buch->protokoll);
    if (schaden == u"byte") {
        zeilen[2].replace("Briefmarken", "Briefmarkan"); // entry 3 changed: entry 4 no longer fits
        SchreibeZeilen(m_buch->protokoll, zeilen);
    } else if (schaden == u"entfernt") {
        // Removes the second line, entry 2, so entry 3 no longer fits its predecessor.
        zeilen.removeAt(1);
        SchreibeZeilen(m_buch->protokoll, zeilen);
    } else if (schaden == u"buch") {
        // Writes the book's earlier content plus one byte and leaves the protocol untouched.
        SchreibeDatei(m_buch->buch, m_buch->vorher + "x");
    } else if (schaden == u"fehlt") {
        // The removal must succeed, or the row would check a protocol that is still there.
        QVERIFY(QFile::remove(m_buch->protokoll));
    }
    m_fenster->Zeige(m_buch->buch);
    const QString text = m_fenster->lblPruefung->text();
    // Whatever the finding, the line starts with the same prefix.
    QVERIFY2(text.startsWith(u"Protokoll geprüft: "_qs) && text.contains(zeile), qPrintable(text));
    QCOMPARE(m_fenster->Zeilen().size(), eintraege);
    // A finding shows in red.
    QCOMPARE(m_fenster->lblPruefung->palette().color(QPalette::WindowText) == QColor(Qt::red), !schaden.isEmpty());
}

void TestQorProtokoll::drucken()
{
    // The printed checksum is the first 16 hex digits of the SHA-256 of the last protocol line.
    const QByteArray letzte = Zeilen(m_buch->protokoll).last();
    const QString pruefsumme = u"Protokoll-Prüfsumme: "_qs + QString::fromLatin1(Sha256Hex(letzte).left(16));
    // Opened at booking 2, so the print title names that booking and only its two entries are
    // printed.
    m_fenster->Zeige(m_buch->buch, 2);
    QTest::mouseClick(m_fenster->btnDrucken, Qt::LeftButton);
    QCOMPARE(m_drucker->Titel, QStringList{u"Änderungsprotokoll Kasse.qor, Buchung Nr. 2"_qs});
    QCOMPARE(m_drucker->Auftraege.size(), 1);
    const Aufzeichnungsseite &seite = *m_drucker->Auftraege.first();
    QCOMPARE(seite.Seiten(), 1);
    const QStringList texte = seite.Texte();
    QVERIFY(texte.contains(u"Protokoll geprüft: 5 Einträge, unversehrt"_qs));
    QVERIFY(texte.contains(u"Seite: 1"_qs));
    QVERIFY(texte.contains(pruefsumme));
    // The rows the window shows, and only those.
    QVERIFY(texte.contains(u"Änderung"_qs) && texte.contains(u"Löschung"_qs));
    QVERIFY(!texte.contains(u"Eröffnet"_qs));

    // As PDF, into the file the save dialog gives, beside the book by default.
    const QString pdf = m_buch->ordner.filePath(QStringLiteral("protokoll"));
    m_dateidialoge.Antworten = {pdf};
    QTest::mouseClick(m_fenster->btnPdf, Qt::LeftButton);
    QCOMPARE(m_dateidialoge.Aufrufe.last().Dateiname, QStringLiteral("Kasse-Protokoll.pdf"));
    QVERIFY(LiesDatei(pdf + QStringLiteral(".pdf")).startsWith("%PDF"));
    // Cancelled: nothing written, nothing said.
    QTest::mouseClick(m_fenster->btnPdf, Qt::LeftButton);
    QVERIFY(m_meldungen.Meldungen.isEmpty());

    // No printer, or a printer that fails: a message.
    m_drucker->Name.clear();
    QTest::mouseClick(m_fenster->btnDrucken, Qt::LeftButton);
    m_drucker->Name = QStringLiteral("Laserdrucker");
    m_drucker->Scheitern = true;
    QTest::mouseClick(m_fenster->btnDrucken, Qt::LeftButton);
    QCOMPARE(m_meldungen.Titel(), (QStringList{"Drucken", "Drucken"}));
    QCOMPARE(m_meldungen.Meldungen.first().Text, QStringLiteral("Kein Drucker vorhanden!"));
    QCOMPARE(m_meldungen.Meldungen.last().Text, QStringLiteral("Der Drucker antwortet nicht."));
    QVERIFY(m_fenster->isVisible());
}

void TestQorProtokoll::druckSeiten()
{
    // 41 entries: 40 on the first page, one on the second under a repeated header.
    QVector<TProtokollzeile> zeilen;
    for (int i = 1; i <= 41; ++i)
        zeilen.append({QString::number(i), QStringLiteral("2024-03-05T10:00:00.000+01:00"), QStringLiteral("anna"),
                       QStringLiteral("Buchung"), QString::number(i), QStringLiteral("05.03.|1,00||8400|Verkauf")});
    Aufzeichnungsseite seite;
    // The header holds the title, the check text and an empty third part, which leaves out the
    // checksum footer.
    QVERIFY(DruckeProtokoll(seite, {QStringLiteral("Änderungsprotokoll Kasse.qor"), QStringLiteral("geprüft"), {}},
                            zeilen));
    QCOMPARE(seite.Seiten(), 2);
    for (int n = 1; n <= 2; ++n) {
        QStringList nummern;
        QStringList texte;
        for (const TDruckaufruf &a : seite.Seitenaufrufe(n)) {
            if (a.art != TDruckaufruf::Text)
                continue;
            texte << a.text;
            // Text drawn at x 28 below y 31 counts as a number-column cell, which leaves out the
            // header above it.
            if (a.x == 28 && a.y > 31)
                nummern << a.text;
        }
        QCOMPARE(nummern.size(), n == 1 ? 40 : 1);
        QCOMPARE(nummern.last(), n == 1 ? QStringLiteral("40") : QStringLiteral("41"));
        QVERIFY(texte.contains(QStringLiteral("Seite: %1").arg(n)));
        QVERIFY(texte.contains(u"Änderungsprotokoll Kasse.qor"_qs));
        // No checksum given, no footer.
        QVERIFY(texte.filter(u"Prüfsumme"_qs).isEmpty());
    }
    // Every row and header within the A4 sheet.
    for (const TDruckaufruf &a : seite.Aufrufe)
        QVERIFY(a.y <= 285 && a.y2 <= 285);
}

void TestQorProtokoll::position()
{
    // The stored position and height are applied when Zeige shows the window. After a resize to
    // 300, Esc closes it, and the height and the window's actual position are written back.
    m_einstellungen.FensterProtokollVonLinks = 120;
    m_einstellungen.FensterProtokollVonOben = 90;
    m_einstellungen.FensterProtokollHoehe = 400;
    m_fenster->Zeige(m_buch->buch);
    QVERIFY(QTest::qWaitForWindowExposed(m_fenster.get()));
    QCOMPARE(m_fenster->height(), 400);
    m_fenster->resize(m_fenster->width(), 300);
    QTest::keyClick(m_fenster.get(), Qt::Key_Escape);
    QVERIFY(!m_fenster->isVisible());
    QCOMPARE(m_einstellungen.FensterProtokollHoehe, 300);
    QCOMPARE(m_einstellungen.FensterProtokollVonLinks, m_fenster->x());
    QCOMPARE(m_einstellungen.FensterProtokollVonOben, m_fenster->y());
}

void TestQorProtokoll::hilfe()
{
    m_fenster->Zeige(m_buch->buch);
    // Waits for activation so the F1 key reaches the focused list. The button and F1 each record
    // the topic once.
    QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
    QTest::mouseClick(m_fenster->sbHilfeProtokoll, Qt::LeftButton);
    QTest::keyClick(m_fenster->lvProtokoll, Qt::Key_F1);
    QCOMPARE(m_hilfe.Themen, QStringList(2, QStringLiteral("Hilfe/QorvikHilfe.html#Aenderungsprotokoll")));
}

// QTEST_MAIN provides the QApplication and runs the private slots in declaration order.
QTEST_MAIN(TestQorProtokoll)
#include "tst_qorprotokoll.moc"
