// SPDX-License-Identifier: GPL-3.0-or-later
// The document keeps the change protocol: every command becomes its entry at the next save, locked
// months refuse changes but take reversals, and opening takes over what the protocol check found.

#include "support/Protokollbuch.h"

#include "core/Aenderungsprotokoll.h"
#include "core/KassenbuchDokument.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace Kern;

namespace {

// The date is given without a trailing dot, and the amount is booked as income on 8400.
TEingabe Einnahme(const QString &datum, Betrag betrag, const QString &text = QStringLiteral("Verkauf"))
{
    TEingabe e;
    e.Datum = datum;
    e.Einnahme = betrag;
    e.Konto = QStringLiteral("8400");
    e.Text = text;
    return e;
}

// There is one booking per month. festschreiben relies on index 1, booking Nr. 2, being the
// February expense of 20,00.
const QStringList Quartal = {QStringLiteral("S;100,00;8400;05.01.;Januar"), QStringLiteral("H;20,00;4930;06.02.;Februar"),
                             QStringLiteral("S;30,00;8400;02.03.;März")};

} // namespace

class TestDokumentprotokoll : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts use German number formats such as "5,00", so the German locale is made
    // the default before any test runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void eintraege_data();
    void eintraege();
    void kopfTippenEinEintrag();
    void festschreiben();
    void oeffnen_data();
    void oeffnen();
    void neuesJahr();
};

// Selects the command sequence that eintraege runs. It is kept as an int in the data column.
enum Befehle { BuchenAendernLoeschen, Rueckgaengig, GleicherAnfangsbestand, Stornieren, Verworfen };

void TestDokumentprotokoll::eintraege_data()
{
    QTest::addColumn<int>("befehle");
    QTest::addColumn<QString>("arten");
    QTest::addColumn<QString>("dannach"); // after a second save
    QTest::newRow("book, change, delete")
        << int(BuchenAendernLoeschen) << u"Eröffnet,Buchung,Änderung,Löschung,Gespeichert"_qs << QString();
    QTest::newRow("an undo is the change it makes")
        << int(Rueckgaengig) << u"Eröffnet,Buchung,Löschung,Gespeichert"_qs << QString();
    QTest::newRow("the same opening balance changes nothing")
        << int(GleicherAnfangsbestand) << u"Eröffnet,Gespeichert"_qs << QString();
    QTest::newRow("a reversal is one entry") << int(Stornieren) << u"Eröffnet,Storno,Gespeichert"_qs << QString();
    QTest::newRow("changes dropped with the book are no entries")
        << int(Verworfen) << u"Eröffnet,Gespeichert"_qs << u"Eröffnet,Gespeichert,Gespeichert"_qs;
}

void TestDokumentprotokoll::eintraege()
{
    QFETCH(int, befehle);
    QFETCH(QString, arten);
    QFETCH(QString, dannach);
    QTemporaryDir ordner;
    KassenbuchDokument d;
    QVERIFY(OeffneTestbuch(d, ordner, Quartal));
    const QString buch = d.Buch().Ordner + d.Buch().Dateiname;
    // Holds the last step emitted by SchrittGemacht. It stays empty until a command succeeds, and
    // the undo case reverses it with Wende.
    std::optional<TBuchschritt> letzter;
    connect(&d, &KassenbuchDokument::SchrittGemacht, this, [&letzter](const TBuchschritt &s) { letzter = s; });

    switch (Befehle(befehle)) {
    case BuchenAendernLoeschen:
        // Index 3 on a book of three bookings adds booking Nr. 4. The next call changes it from
        // 5,00 to 7,00, and Loesche(1) removes the February booking.
        QCOMPARE(d.Buche(3, false, Einnahme(u"10.03"_qs, Betrag::Cent(500)), TVormonat::Zulassen).Fehler, TBuchungsfehler::Keiner);
        QCOMPARE(d.Buche(3, true, Einnahme(u"10.03"_qs, Betrag::Cent(700)), TVormonat::Zulassen).Fehler, TBuchungsfehler::Keiner);
        QVERIFY(d.Loesche(1).zulaessig());
        break;
    case Rueckgaengig:
        QCOMPARE(d.Buche(3, false, Einnahme(u"10.03"_qs, Betrag::Cent(500)), TVormonat::Zulassen).Fehler, TBuchungsfehler::Keiner);
        // Undoing the new booking is recorded as a Löschung, not as an undo of its own.
        d.Wende(*letzter, false);
        break;
    case GleicherAnfangsbestand:
        // Setting the opening balance to its current value is allowed but leaves the book
        // unchanged and writes no entry.
        QVERIFY(d.SetzeAnfangsbestand(d.Buch().Anfangsbestand).zulaessig());
        QVERIFY(!d.Geaendert());
        break;
    case Stornieren:
        // The trailing 2 names the reversed booking; its entry carries storniert 2.
        QCOMPARE(d.Buche(3, false, Einnahme(u"10.03"_qs, Betrag::Cent(2000), u"Storno Nr. 2: Februar"_qs), TVormonat::Zulassen, false, 2)
                     .Fehler,
                 TBuchungsfehler::Keiner);
        break;
    case Verworfen:
        break;
    }
    // The entries appear in the protocol file only after the save, each followed by the order that
    // arten lists.
    QVERIFY(d.Speichere().Ok);
    QCOMPARE(ProtokollArten(ProtokollDatei(buch)), arten);
    QVERIFY(PruefeProtokoll(buch).unversehrt());

    if (befehle == BuchenAendernLoeschen) {
        // The change holds the old and the new values as the journal shows them.
        const QJsonObject aenderung = JsonObjekt(ProtokollZeilen(ProtokollDatei(buch)).at(2));
        QCOMPARE(aenderung.value(u"alt"_qs).toObject().value(u"einnahme"_qs).toString(), u"5,00"_qs);
        QCOMPARE(aenderung.value(u"neu"_qs).toObject().value(u"einnahme"_qs).toString(), u"7,00"_qs);
        QCOMPARE(aenderung.value(u"neu"_qs).toObject().value(u"nr"_qs).toInt(), 4);
    }
    if (befehle == Stornieren)
        QCOMPARE(JsonObjekt(ProtokollZeilen(ProtokollDatei(buch)).at(1)).value(u"storniert"_qs).toInt(), 2);
    if (befehle == Verworfen) {
        // A booking made and dropped by opening the book again never reaches the protocol.
        QCOMPARE(d.Buche(3, false, Einnahme(u"10.03"_qs, Betrag::Cent(500)), TVormonat::Zulassen).Fehler, TBuchungsfehler::Keiner);
        // Opening the book again drops the unsaved booking, so the second save adds only a
        // Gespeichert entry.
        QVERIFY(d.Oeffne(buch, QString()).Ok);
        QVERIFY(d.Speichere().Ok);
        QCOMPARE(ProtokollArten(ProtokollDatei(buch)), dannach);
    }
}

void TestDokumentprotokoll::kopfTippenEinEintrag()
{
    QTemporaryDir ordner;
    KassenbuchDokument d;
    QVERIFY(OeffneTestbuch(d, ordner, Quartal));
    const QString buch = d.Buch().Ordner + d.Buch().Dateiname;
    // Four name edits and two year edits are each merged into one Kopf entry. Each entry holds the
    // first old value and the last new value.
    for (const QString &name : {u"K"_qs, u"Ka"_qs, u"Kas"_qs, u"Kasse"_qs})
        d.SetzeName(name);
    d.SetzeJahr(u"202"_qs);
    d.SetzeJahr(u"2025"_qs);
    QVERIFY(d.Speichere().Ok);
    QCOMPARE(ProtokollArten(ProtokollDatei(buch)), u"Eröffnet,Kopf,Kopf,Gespeichert"_qs);
    const QJsonObject name = JsonObjekt(ProtokollZeilen(ProtokollDatei(buch)).at(1));
    QCOMPARE(name.value(u"feld"_qs).toString(), u"Name"_qs);
    QCOMPARE(name.value(u"alt"_qs).toString(), u"Kasse Süd"_qs);
    QCOMPARE(name.value(u"neu"_qs).toString(), u"Kasse"_qs);
    const QJsonObject jahr = JsonObjekt(ProtokollZeilen(ProtokollDatei(buch)).at(2));
    QCOMPARE(jahr.value(u"alt"_qs).toString(), u"2024"_qs);
    QCOMPARE(jahr.value(u"neu"_qs).toString(), u"2025"_qs);
}

void TestDokumentprotokoll::festschreiben()
{
    QTemporaryDir ordner;
    KassenbuchDokument d;
    QVERIFY(OeffneTestbuch(d, ordner, Quartal));
    const QString buch = d.Buch().Ordner + d.Buch().Dateiname;
    // Festschreiben locks through February and saves by itself. Without a Speichere call, the book
    // is unchanged and the protocol already ends in Gespeichert.
    QVERIFY(d.Festschreiben(2).Ok);
    QCOMPARE(d.Festgeschrieben(), 2);
    QVERIFY(!d.Geaendert());
    QCOMPARE(ProtokollArten(ProtokollDatei(buch)), u"Eröffnet,Festschreibung,Gespeichert"_qs);
    const QJsonObject eintrag = JsonObjekt(ProtokollZeilen(ProtokollDatei(buch)).at(1));
    QCOMPARE(eintrag.value(u"bis_monat"_qs).toInt(), 2);
    // The entry's hash must match the lines up to month 2, hashed again from the file as saved.
    QCOMPARE(eintrag.value(u"sha256"_qs).toString().toLatin1(), BuchungszeilenHash(LiesDatei(buch), d.Buch(), 2));

    // Locked: booking 2 is neither changed nor deleted, nothing goes in front of it or into
    // February, and the opening balance stays.
    const TBuchungspruefung aendern = d.Buche(1, true, Einnahme(u"06.02"_qs, Betrag::Cent(100)), TVormonat::Zulassen);
    QCOMPARE(aendern.Fehler, TBuchungsfehler::Festgeschrieben);
    QCOMPARE(aendern.Sperre.Text, u"Die Buchung Nr. 2 liegt im festgeschriebenen Zeitraum bis Februar 2024. Sie kann "
                                  "nicht mehr geändert, sondern nur noch storniert werden."_qs);
    // Booking at index 1 would go in front of the locked booking, so it is refused even with a
    // March date.
    QCOMPARE(d.Buche(1, false, Einnahme(u"01.03"_qs, Betrag::Cent(100)), TVormonat::Zulassen).Fehler, TBuchungsfehler::Festgeschrieben);
    // Appending at the end is refused as well when the date falls into locked February.
    QCOMPARE(d.Buche(3, false, Einnahme(u"28.02"_qs, Betrag::Cent(100)), TVormonat::Zulassen).Fehler, TBuchungsfehler::Festgeschrieben);
    QVERIFY(d.Loesche(0).Sperre.gesperrt());
    QVERIFY(d.SetzeAnfangsbestand(Betrag::Cent(100)).Sperre.gesperrt());
    // The year change is ignored without a message: the year stays 2024 and Geaendert stays false.
    d.SetzeJahr(u"2025"_qs);
    QCOMPARE(d.Buch().Jahr, u"2024"_qs);
    QCOMPARE(d.Buch().Buchungen.size(), 3);
    QVERIFY(!d.Geaendert());
    // March is open; a reversal of the locked booking goes in there.
    QVERIFY(d.Loesche(2).zulaessig());
    // The reversal of locked booking Nr. 2 is dated in open March and put at index 2, where the
    // deleted March booking was.
    QCOMPARE(d.Buche(2, false, Einnahme(u"10.03"_qs, Betrag::Cent(2000), u"Storno Nr. 2: Februar"_qs), TVormonat::Zulassen, false, 2)
                 .Fehler,
             TBuchungsfehler::Keiner);
    QVERIFY(d.Speichere().Ok);

    // Months are only locked forward, and the lock holds when the book is opened again.
    KassenbuchDokument wieder;
    QVERIFY(wieder.Oeffne(buch, QString()).Ok);
    QCOMPARE(wieder.Festgeschrieben(), 2);
    // Locking only up to January after February is refused, and the file shows no change in the
    // lock.
    const TDateiErgebnis zurueck = wieder.Festschreiben(1);
    QVERIFY(!zurueck.Ok);
    QCOMPARE(zurueck.Meldung, u"Die Buchungen bis Februar 2024 sind bereits festgeschrieben. Festgeschriebene Monate "
                              "können nicht wieder freigegeben werden."_qs);
    QVERIFY(PruefeProtokoll(buch).unversehrt());
}

enum Fund { AussenGeaendert, Beschaedigt, Unterbrochen };

void TestDokumentprotokoll::oeffnen_data()
{
    QTest::addColumn<int>("fund");
    QTest::addColumn<int>("zustand");
    QTest::addColumn<bool>("schreibbar");
    // An empty arten marks the rows in which the save is refused.
    QTest::addColumn<QString>("arten"); // after a save, "" when the save is refused
    QTest::newRow("changed outside: taken over")
        << int(AussenGeaendert) << int(TProtokollzustand::BuchGeaendert) << true
        << u"Eröffnet,Buchung,Änderung,Löschung,Gespeichert,Fremdänderung,Gespeichert"_qs;
    QTest::newRow("broken chain: only read") << int(Beschaedigt) << int(TProtokollzustand::Beschaedigt) << false
                                             << QString();
    QTest::newRow("killed between protocol and book")
        << int(Unterbrochen) << int(TProtokollzustand::SpeichernUnterbrochen) << true
        << u"Eröffnet,Buchung,Änderung,Löschung,Gespeichert,Löschung,Gespeichert,Gespeichert"_qs;
}

void TestDokumentprotokoll::oeffnen()
{
    QFETCH(int, fund);
    QFETCH(int, zustand);
    QFETCH(bool, schreibbar);
    QFETCH(QString, arten);
    // Protokollbuch gives a saved book with its protocol in a temporary folder. That protocol
    // already ends in Gespeichert, as the expected arten show.
    const Protokollbuch p;
    switch (Fund(fund)) {
    case AussenGeaendert:
        // Editing the book file leaves the protocol chain intact but no longer matching the book.
        // A later save adds Fremdänderung before Gespeichert.
        SchreibeDatei(p.buch, LiesDatei(p.buch).replace("Verkauf", "Verkauft"));
        break;
    case Beschaedigt: {
        QByteArray protokoll = LiesDatei(p.protokoll);
        // Editing the protocol itself breaks its chain. The book then opens, but the protocol is
        // only read.
        protokoll.replace("Porto", "Porta");
        SchreibeDatei(p.protokoll, protokoll);
        break;
    }
    case Unterbrochen:
        // The save wrote its entries, then the process died before the book was written.
        QVERIFY(HaengeAn(p.buch, {EintragLoeschung(ProtokollBuchung(Testbuch(Protokollbuch::Buchungen), 0)),
                                  EintragGespeichert(Protokollbuch::Datei(Protokollbuch::Buchungen.mid(1)))})
                    .Ok);
        break;
    }
    const QByteArray protokollVorher = LiesDatei(p.protokoll);
    const TProtokollpruefung pruefung = PruefeProtokoll(p.buch);
    QCOMPARE(int(pruefung.Zustand), zustand);
    // Each finding comes with a reason.
    QVERIFY(!pruefung.Grund.isEmpty());

    KassenbuchDokument d;
    // The check's result is handed to Oeffne, so the document starts from that finding.
    QVERIFY(d.Oeffne(p.buch, QString(), nullptr, &pruefung).Ok);
    QCOMPARE(d.ProtokollSchreibbar(), schreibbar);
    const TDateiErgebnis gespeichert = d.Speichere();
    QCOMPARE(gespeichert.Ok, schreibbar);
    if (!schreibbar) {
        // Nothing is ever written over a protocol, nor the book saved without it.
        QCOMPARE(LiesDatei(p.protokoll), protokollVorher);
        return;
    }
    QCOMPARE(ProtokollArten(p.protokoll), arten);
    QVERIFY(PruefeProtokoll(p.buch).unversehrt());
}

void TestDokumentprotokoll::neuesJahr()
{
    // The new year's protocol begins with a link to the last entry of the old year's.
    const Protokollbuch p;
    KassenbuchDokument d;
    QVERIFY(d.Oeffne(p.buch, QString()).Ok);
    // NeuesJahr is given the old year and the folder, and the new book is then saved under its own
    // name.
    d.NeuesJahr(2024, p.ordner.path() + u'/');
    const QString neu = p.ordner.filePath(u"Kasse2025.qor"_qs);
    QVERIFY(d.SpeichereUnter(p.ordner.path() + u'/', u"Kasse2025.qor"_qs).Ok);
    QCOMPARE(ProtokollArten(ProtokollDatei(neu)), u"Eröffnet,Gespeichert"_qs);
    const QJsonObject vorjahr =
        JsonObjekt(ProtokollZeilen(ProtokollDatei(neu)).first()).value(u"vorjahr"_qs).toObject();
    QCOMPARE(vorjahr.value(u"datei"_qs).toString(), p.buch);
    // The link must name the old book's file and its last protocol entry, as PruefeProtokoll reads
    // it again.
    QCOMPARE(vorjahr.value(u"letzter_eintrag"_qs).toString().toLatin1(), PruefeProtokoll(p.buch).LetzterEintrag);
    QVERIFY(PruefeProtokoll(neu).unversehrt());
}

QTEST_MAIN(TestDokumentprotokoll)
#include "tst_dokumentprotokoll.moc"
