// SPDX-License-Identifier: GPL-3.0-or-later
// The book document: every change goes through it, marks the book as the rules say, and is
// announced so that the journal and the windows can follow.

#include "support/Testdateien.h"
#include "core/KassenbuchDokument.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>

using namespace Kern;

namespace {

// Tests for KassenbuchDokument that run its commands on a small saved book and check what each one
// reports, changes and announces. Fixture builds a document with two incomes and, if asked, an
// expense, then saves it so every test starts from an unchanged book. It then records each
// announcement in order. Command rows carry a std::function that pruefeBefehl runs, comparing
// Abbild's text of the book before and after. Each step reported through SchrittGemacht is applied
// backward and forward with Wende. Further tests cover the order of announcements, importing keys
// from another file, a failed open, and noticing that another program changed the saved file.
TEingabe Einnahme(const QString &betrag, const QString &datum)
{
    TEingabe b;
    b.Einnahme = StrToBetrag(betrag);
    b.Datum = datum;
    return b;
}

// Unlike Einnahme, this also fills account 4400 and text "Ware", which is why Zeile3 ends in
// "|4400|Ware" while income rows end in two empty fields.
TEingabe Ausgabe(const QString &betrag, const QString &datum)
{
    TEingabe b;
    b.Ausgabe = StrToBetrag(betrag);
    b.Datum = datum;
    b.Konto = QStringLiteral("4400");
    b.Text = QStringLiteral("Ware");
    return b;
}

// The book as far as a step may change it: the header, the keys in use, then each booking as
// number, amounts, balance, date and text.
QStringList Abbild(const TKassenbuch &buch)
{
    // In the header line, Name is empty in Fixture, so Kopf starts with '|'. The last field is the
    // first booking number, which SetzeDateieinstellungen can change.
    QStringList zeilen{buch.Name + u'|' + buch.Jahr + u'|' + FormatBetrag(buch.Anfangsbestand, BetragMuster) + u'|'
                       + buch.Waehrung + u'|' + buch.Kontonummer + u'|' + buch.Ueberschrift + u'|'
                       + QString::number(buch.Nummerierung)};
    // Only keys that differ from a default TFunktionstaste get a line, named by their 1-based
    // number: index 4 shows as "F5" in the keys row.
    for (int i = 0; i < AnzahlFunktionstasten; ++i)
        if (buch.Funktionstasten[i] != TFunktionstaste())
            zeilen << TastenName(i + 1) + u'|' + buch.Funktionstasten[i].Konto + u'|' + buch.Funktionstasten[i].Text;
    const BetragFormat format(BetragMuster);
    // Each booking shows as its number from NrText, the two amount columns, the running balance
    // and the date. The date carries a trailing dot, so an entered "01.03" shows as "01.03.".
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TBuchung &b = buch.Buchungen.at(i);
        zeilen << NrText(buch, i) + u'|' + EinnahmenText(b, format) + u'|' + AusgabenText(b, format) + u'|'
                      + FormatBetrag(b.Bestand, BetragMuster) + u'|' + b.Datum + u'|' + b.Konto + u'|' + b.Text;
    }
    return zeilen;
}

// A document holding two bookings of 10,00 and 20,00, saved and therefore unchanged.
struct Fixture
{
    // Holds the saved buch.qor and is removed with the fixture. It is declared before dokument, so
    // it is destroyed after the document.
    QTemporaryDir ordner;
    KassenbuchDokument dokument;
    // Filled only by the connections made after saving, so the setup's own Neu, Buche and
    // Speichere calls leave it empty.
    QStringList ereignisse;

    // With mitAusgabe a third booking, an expense of 25,00, leaves a balance of 5,00.
    explicit Fixture(bool mitAusgabe = false)
    {
        // The header Neu leaves here is the one Kopf expects: empty name, opening balance 0,00,
        // EUR, 1000, Kassenabrechnung, numbering from 1.
        dokument.Neu(QString(), QString());
        dokument.SetzeJahr(QStringLiteral("2024"));
        // Zulassen lets any month through without asking. The balances become 10,00 and then
        // 30,00, and with the expense 5,00.
        dokument.Buche(0, false, Einnahme(QStringLiteral("10,00"), QStringLiteral("01.03")), TVormonat::Zulassen);
        dokument.Buche(1, false, Einnahme(QStringLiteral("20,00"), QStringLiteral("02.03")), TVormonat::Zulassen);
        if (mitAusgabe)
            dokument.Buche(2, false, Ausgabe(QStringLiteral("25,00"), QStringLiteral("03.03")), TVormonat::Zulassen);
        // The folder is passed with a trailing slash and the name separately. oeffnenMisslingt
        // later expects Dateiname to still read "buch.qor".
        dokument.SetzeDatei(ordner.path() + u'/', QStringLiteral("buch.qor"));
        // Saving clears the changed mark, so a test's expected "geändert" or Geaendert() comes
        // from its own action alone.
        QVERIFY(dokument.Speichere().Ok);
        // Every announcement from here on, in order.
        const auto merke = [this](const QString &name) { return [this, name] { ereignisse << name; }; };
        // Each handler comes from merke, which returns a lambda appending that fixed name. The
        // name is captured by value, so it outlives the merke call.
        QObject::connect(&dokument, &KassenbuchDokument::ZeileWirdEingefuegt, merke("vorEinfuegen"));
        QObject::connect(&dokument, &KassenbuchDokument::ZeileEingefuegt, merke("eingefuegt"));
        QObject::connect(&dokument, &KassenbuchDokument::ZeileWirdEntfernt, merke("vorEntfernen"));
        QObject::connect(&dokument, &KassenbuchDokument::ZeileEntfernt, merke("entfernt"));
        QObject::connect(&dokument, &KassenbuchDokument::BuchWirdErsetzt, merke("vorNeu"));
        QObject::connect(&dokument, &KassenbuchDokument::BuchErsetzt, merke("neu"));
        // The changed range is recorded with the first and last row as numbers, e.g. "zeilen 0-2"
        // after inserting in front of two bookings.
        QObject::connect(&dokument, &KassenbuchDokument::ZeilenGeaendert, &dokument,
                         [this](int erste, int letzte) { ereignisse << QStringLiteral("zeilen %1-%2").arg(erste).arg(letzte); });
        QObject::connect(&dokument, &KassenbuchDokument::KopfGeaendert, merke("kopf"));
        QObject::connect(&dokument, &KassenbuchDokument::TastenGeaendert, merke("tasten"));
        // The new state is recorded as "geändert" when true and "gespeichert" when false.
        QObject::connect(&dokument, &KassenbuchDokument::GeaendertGewechselt, &dokument,
                         [this](bool geaendert) { ereignisse << (geaendert ? QStringLiteral("geändert") : QStringLiteral("gespeichert")); });
    }
};

using Aenderung = std::function<void(KassenbuchDokument &)>;
// A command with its result as text: the first failed check and its amount or date, or "Keiner".
using Befehl = std::function<QString(KassenbuchDokument &)>;

// Turns a booking check into text. The table is indexed by the enum's value, so its order must
// match TBuchungspruefung's Fehler values. A nonzero shortfall and a nonzero limit are appended:
// with a balance of 5,00, an expense of 40,00 gives "Minusbestand 35,00".
QString Ergebnis(const TBuchungspruefung &p)
{
    static const char *const namen[] = {"Keiner", "KeinBetrag", "Minusbestand", "Ueberlauf", "DatumUnzulaessig",
                                        "DatumZuKlein", "DatumZuGross", "VormonatFrage", "VormonatAbgelehnt"};
    QString text = QString::fromLatin1(namen[int(p.Fehler)]);
    if (p.Fehlbetrag != Betrag())
        text += u' ' + FormatBetrag(p.Fehlbetrag, BetragMuster);
    if (p.Grenze)
        text += u' ' + QString::number(p.Grenze);
    return text;
}

// Overflow is checked first, then a shortfall with its amount. Only when neither applies is the
// result "Keiner".
QString Ergebnis(const TBestandspruefung &p)
{
    return p.Ueberlauf ? QStringLiteral("Ueberlauf")
             : p.Fehlbetrag != Betrag() ? QStringLiteral("Minusbestand ") + FormatBetrag(p.Fehlbetrag, BetragMuster)
                          : QStringLiteral("Keiner");
}

// The three bookings of Fixture(true), as Abbild shows them.
const QString Kopf = QStringLiteral("|2024|0,00|EUR|1000|Kassenabrechnung|1");
// Running balances: 0,00 + 10,00 = 10,00, then + 20,00 = 30,00, then − 25,00 = 5,00.
const QString Zeile1 = QStringLiteral("1|10,00||10,00|01.03.||");
const QString Zeile2 = QStringLiteral("2|20,00||30,00|02.03.||");
const QString Zeile3 = QStringLiteral("3||25,00|5,00|03.03.|4400|Ware");

} // namespace

// Lets QTest::addColumn and QFETCH carry the std::function command types as row data.
Q_DECLARE_METATYPE(Aenderung)
Q_DECLARE_METATYPE(Befehl)

class TestKassenbuchDokument : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test so that all rows are checked under German formatting, matching
    // the expected "10,00" style texts.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void aenderungen_data();
    void aenderungen();
    void buchen_data();
    // The four command tests share pruefeBefehl. Only their _data functions differ, and each fills
    // the columns from befehlsspalten.
    void buchen() { pruefeBefehl(); }
    void loeschen_data();
    void loeschen() { pruefeBefehl(); }
    void anfangsbestand_data();
    void anfangsbestand() { pruefeBefehl(); }
    void kopfUndEinstellungen_data();
    void kopfUndEinstellungen() { pruefeBefehl(); }
    void tastenImportieren();
    void oeffnenMisslingt();
    void fremdGeaendert_data();
    void fremdGeaendert();

private:
    // Declares the four columns every command row fills: the command, its result text, the book
    // text afterwards and the expected step name.
    void befehlsspalten();
    // Runs the row's command on Fixture(true): its result and the book after it; an allowed
    // command is one step of the given name, which taken back gives the book before and made
    // again the book after; a refused one changes nothing.
    void pruefeBefehl();
};


void TestKassenbuchDokument::befehlsspalten()
{
    QTest::addColumn<Befehl>("befehl");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<QStringList>("nachher");
    QTest::addColumn<QString>("schritt"); // empty: no step
}

void TestKassenbuchDokument::pruefeBefehl()
{
    QFETCH(Befehl, befehl);
    QFETCH(QString, schritt);
    // Each row gets a fresh book of three bookings, so one row's change cannot leak into the next.
    Fixture f(true);
    const QStringList vorher = Abbild(f.dokument.Buch());
    QList<TBuchschritt> schritte;
    // Collects every step the command reports. A refused command must report none, and an allowed
    // one exactly one.
    QObject::connect(&f.dokument, &KassenbuchDokument::SchrittGemacht, &f.dokument,
                     [&schritte](const TBuchschritt &s) { schritte << s; });

    QTEST(befehl(f.dokument), "ergebnis");
    const QStringList nachher = Abbild(f.dokument.Buch());
    QTEST(nachher, "nachher");
    // The book was saved in the fixture, so it may be marked changed only when a step is expected.
    QCOMPARE(f.dokument.Geaendert(), !schritt.isEmpty());
    if (schritt.isEmpty()) {
        QVERIFY(schritte.isEmpty());
        return;
    }
    QCOMPARE(schritte.size(), 1);
    QCOMPARE(Schrittname(schritte.first()), schritt);
    // Taking the step back must restore the snapshot exactly, including numbers and balances of
    // every later booking. Making it again must give the state after.
    f.dokument.Wende(schritte.first(), false);
    QCOMPARE(Abbild(f.dokument.Buch()), vorher);
    f.dokument.Wende(schritte.first(), true);
    QCOMPARE(Abbild(f.dokument.Buch()), nachher);
}

void TestKassenbuchDokument::buchen_data()
{
    befehlsspalten();
    // Defaults to Warnen without confirmation, the case in which an earlier month is asked about
    // rather than booked.
    const auto buche = [](int t, bool ersetzen, TEingabe eingabe, TVormonat vormonat = TVormonat::Warnen,
                          bool bestaetigt = false) {
        // Captures the row's input by value, so the command still holds it when the test function
        // runs it later.
        return Befehl([=](KassenbuchDokument &d) { return Ergebnis(d.Buche(t, ersetzen, eingabe, vormonat, bestaetigt)); });
    };
    const QStringList gleich{Kopf, Zeile1, Zeile2, Zeile3};
    // Position 3 is after the last booking: 5,00 − 5,00 leaves a balance of exactly 0,00, which is
    // allowed. The step is named with the 1-based number 4.
    QTest::newRow("appended") << buche(3, false, Ausgabe(QStringLiteral("5,00"), QStringLiteral("03.03")))
                              << "Keiner" << QStringList{Kopf, Zeile1, Zeile2, Zeile3, "4||5,00|0,00|03.03.|4400|Ware"}
                              << "Buchung 4 buchen";
    // Inserting at 0 shifts the others to numbers 2 to 4, and every balance after it rises by
    // 5,00: 5, 15, 35, 10.
    QTest::newRow("in front, the rest renumbered")
        << buche(0, false, Einnahme(QStringLiteral("5,00"), QStringLiteral("01.03"))) << "Keiner"
        << QStringList{Kopf, "1|5,00||5,00|01.03.||", "2|10,00||15,00|01.03.||", "3|20,00||35,00|02.03.||",
                       "4||25,00|10,00|03.03.|4400|Ware"}
        << "Buchung 1 buchen";
    // Replacing the 20,00 income with a 5,00 expense gives 10 − 5 = 5, then 5 − 25 = −20, so the
    // shortfall is 20,00 and nothing changes.
    QTest::newRow("replaced below zero")
        << buche(1, true, Ausgabe(QStringLiteral("5,00"), QStringLiteral("02.03"))) << "Minusbestand 20,00" << gleich << "";
    // With 15,00 instead of 20,00 the last balance is 10 + 15 − 25 = 0,00, which is allowed.
    QTest::newRow("replaced within the balance")
        << buche(1, true, Einnahme(QStringLiteral("15,00"), QStringLiteral("02.03"))) << "Keiner"
        << QStringList{Kopf, Zeile1, "2|15,00||25,00|02.03.||", "3||25,00|0,00|03.03.|4400|Ware"} << "Buchung 2 ändern";
    // An input with only a date and all other fields empty carries no amount.
    QTest::newRow("no amount") << buche(3, false, TEingabe{QStringLiteral("03.03"), {}, {}, {}, {}}) << "KeinBetrag"
                               << gleich << "";
    QTest::newRow("below zero") << buche(3, false, Ausgabe(QStringLiteral("40,00"), QStringLiteral("03.03")))
                                << "Minusbestand 35,00" << gleich << "";
    // A date earlier than the booking just above the position is refused, and the limit it was
    // checked against is part of the result.
    QTest::newRow("before the booking above")
        << buche(3, false, Einnahme(QStringLiteral("1,00"), QStringLiteral("01.03"))) << "DatumZuKlein 303" << gleich
        << "";
    // 15.02 lies in a month before the March bookings; under Warnen without confirmation the
    // document asks instead of booking.
    QTest::newRow("earlier month, asked") << buche(0, false, Einnahme(QStringLiteral("1,00"), QStringLiteral("15.02")))
                                          << "VormonatFrage" << gleich << "";
    // Once confirmed, the February income books at the front: balances 1, 11, 31 and 6.
    QTest::newRow("earlier month, confirmed")
        << buche(0, false, Einnahme(QStringLiteral("1,00"), QStringLiteral("15.02")), TVormonat::Warnen, true)
        << "Keiner"
        << QStringList{Kopf, "1|1,00||1,00|15.02.||", "2|10,00||11,00|01.03.||", "3|20,00||31,00|02.03.||",
                       "4||25,00|6,00|03.03.|4400|Ware"}
        << "Buchung 1 buchen";
    // Ablehnen refuses the earlier month even with the confirmation flag set.
    QTest::newRow("earlier month, refused")
        << buche(0, false, Einnahme(QStringLiteral("1,00"), QStringLiteral("15.02")), TVormonat::Ablehnen, true)
        << "VormonatAbgelehnt" << gleich << "";
}

void TestKassenbuchDokument::loeschen_data()
{
    befehlsspalten();
    // The minus warning is set inside the command, on the row's own fixture, right before
    // deleting.
    const auto loesche = [](int p, bool minuswarnung = true) {
        return Befehl([=](KassenbuchDokument &d) {
            d.SetzeMinuswarnung(minuswarnung);
            return Ergebnis(d.Loesche(p));
        });
    };
    QTest::newRow("last") << loesche(2) << "Keiner" << QStringList{Kopf, Zeile1, Zeile2} << "Buchung 3 löschen";
    // With the warning off, the rest becomes 20,00 and then 20 − 25 = −5,00.
    QTest::newRow("first, the rest renumbered")
        << loesche(0, false) << "Keiner" << QStringList{Kopf, "1|20,00||20,00|02.03.||", "2||25,00|-5,00|03.03.|4400|Ware"}
        << "Buchung 1 löschen";
    // Without the 20,00 income the expense leaves 10 − 25 = −15, so deleting is refused with a
    // shortfall of 15,00.
    QTest::newRow("an income the expense needs") << loesche(1) << "Minusbestand 15,00"
                                                 << QStringList{Kopf, Zeile1, Zeile2, Zeile3} << "";
    // With the warning off the same deletion goes through and the book shows the negative balance
    // −15,00.
    QTest::newRow("the same, minus warning off")
        << loesche(1, false) << "Keiner" << QStringList{Kopf, Zeile1, "2||25,00|-15,00|03.03.|4400|Ware"}
        << "Buchung 2 löschen";
}

void TestKassenbuchDokument::anfangsbestand_data()
{
    befehlsspalten();
    const auto setze = [](Betrag wert) {
        return Befehl([=](KassenbuchDokument &d) { return Ergebnis(d.SetzeAnfangsbestand(wert)); });
    };
    const QStringList gleich{Kopf, Zeile1, Zeile2, Zeile3};
    // Every running balance rises by the new opening amount: 20, 40, 15.
    QTest::newRow("raised") << setze(Betrag::Cent(1000)) << "Keiner"
                            << QStringList{"|2024|10,00|EUR|1000|Kassenabrechnung|1", "1|10,00||20,00|01.03.||",
                                           "2|20,00||40,00|02.03.||", "3||25,00|15,00|03.03.|4400|Ware"}
                            << "Anfangsbestand ändern";
    // Setting the value it already has makes no step and leaves the book unchanged.
    QTest::newRow("the same value changes nothing") << setze(Betrag()) << "Keiner" << gleich << "";
    // An opening balance of −10,00 gives balances 0, 20 and −5. The deepest point is the opening
    // balance itself, hence a shortfall of 10,00.
    QTest::newRow("below zero") << setze(Betrag::Cent(-1000)) << "Minusbestand 10,00" << gleich << "";
    QTest::newRow("more than a balance holds") << setze(Betrag::Hoechstwert()) << "Ueberlauf" << gleich
                                               << "";
}

void TestKassenbuchDokument::kopfUndEinstellungen_data()
{
    befehlsspalten();
    // Wraps a setter that returns nothing, so its result is always "Keiner" and only the book and
    // the step are checked.
    const auto befehl = [](std::function<void(KassenbuchDokument &)> f) {
        return Befehl([=](KassenbuchDokument &d) {
            f(d);
            return QStringLiteral("Keiner");
        });
    };
    const QStringList zeilen{Zeile1, Zeile2, Zeile3};
    QTest::newRow("name") << befehl([](KassenbuchDokument &d) { d.SetzeName(QStringLiteral("Kasse Süd")); }) << "Keiner"
                          << QStringList{"Kasse Süd|2024|0,00|EUR|1000|Kassenabrechnung|1"} + zeilen << "Kopf ändern";
    QTest::newRow("year") << befehl([](KassenbuchDokument &d) { d.SetzeJahr(QStringLiteral("2025")); }) << "Keiner"
                          << QStringList{"|2025|0,00|EUR|1000|Kassenabrechnung|1"} + zeilen << "Kopf ändern";
    // The year stays 2024 in the book, yet a step is recorded and the book counts as changed.
    QTest::newRow("year of three digits: marked, not taken")
        << befehl([](KassenbuchDokument &d) { d.SetzeJahr(QStringLiteral("202")); }) << "Keiner"
        << QStringList{Kopf} + zeilen << "Kopf ändern";
    // Currency, account, heading and first number change in one step, and the bookings are
    // renumbered 100 to 102.
    QTest::newRow("numbering renumbers")
        << befehl([](KassenbuchDokument &d) {
               d.SetzeDateieinstellungen({QStringLiteral("CHF"), QStringLiteral("1600"), QStringLiteral("Kasse"), 100});
           })
        << "Keiner"
        << QStringList{"|2024|0,00|CHF|1600|Kasse|100", "100|10,00||10,00|01.03.||", "101|20,00||30,00|02.03.||",
                       "102||25,00|5,00|03.03.|4400|Ware"}
        << "Dateieinstellungen ändern";
    // Giving the current settings again records no step.
    QTest::newRow("file settings unchanged")
        << befehl([](KassenbuchDokument &d) {
               d.SetzeDateieinstellungen({QStringLiteral("EUR"), QStringLiteral("1000"), QStringLiteral("Kassenabrechnung"), 1});
           })
        << "Keiner" << QStringList{Kopf} + zeilen << "";
    // The heading set alone is recorded as the same step name as the file settings.
    QTest::newRow("heading of the printout")
        << befehl([](KassenbuchDokument &d) { d.SetzeUeberschrift(QStringLiteral("Kasse 2")); }) << "Keiner"
        << QStringList{"|2024|0,00|EUR|1000|Kasse 2|1"} + zeilen << "Dateieinstellungen ändern";
    // Only this key differs from the default, so Abbild adds one line for it, named F5.
    QTest::newRow("keys") << befehl([](KassenbuchDokument &d) {
        TFunktionstasten tasten;
        tasten[4] = {QStringLiteral("Porto"), QStringLiteral("4910"), true};
        d.SetzeFunktionstasten(tasten);
    }) << "Keiner" << QStringList{Kopf, "F5|4910|Porto"} + zeilen
                          << "Tastenbelegung ändern";
}

void TestKassenbuchDokument::tastenImportieren()
{
    Fixture f;
    QList<TBuchschritt> schritte;
    QObject::connect(&f.dokument, &KassenbuchDokument::SchrittGemacht, &f.dokument,
                     [&schritte](const TBuchschritt &s) { schritte << s; });
    // Kept to compare with after the import is taken back.
    const TFunktionstasten vorher = f.dokument.Buch().Funktionstasten;

    // A file that cannot be read changes nothing.
    QVERIFY(!f.dokument.ImportiereTasten(f.ordner.filePath(QStringLiteral("fehlt.qor"))).Ok);
    QVERIFY(schritte.isEmpty());
    QVERIFY(!f.dokument.Geaendert());

    const QString andere = f.ordner.filePath(QStringLiteral("andere.qor"));
    // Writes another book with Buchdatei. Its keys include "Porto" on F5, as the next checks
    // expect.
    SchreibeDatei(andere, Buchdatei(QStringLiteral("Andere"), QStringLiteral("2023"), {}));
    QVERIFY(f.dokument.ImportiereTasten(andere).Ok);
    QCOMPARE(f.dokument.Buch().Funktionstasten[4].Text, QStringLiteral("Porto"));
    QCOMPARE(schritte.size(), 1);
    QCOMPARE(Schrittname(schritte.first()), QStringLiteral("Tastenbelegung ändern"));
    // Undoing the one import step must bring back every key as it was.
    f.dokument.Wende(schritte.first(), false);
    QCOMPARE(f.dokument.Buch().Funktionstasten, vorher);
}

void TestKassenbuchDokument::aenderungen_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<QStringList>("ereignisse");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QStringList>("zeilen"); // number and balance of each booking afterwards

    const QStringList unveraendert{"1|10,00", "2|30,00"};
    // Insertion is announced before and after, then rows 0 to 2 change, because every later
    // balance moves; the changed mark comes last.
    QTest::newRow("insert in front")
        << Aenderung([](KassenbuchDokument &d) {
               d.Buche(0, false, Einnahme(QStringLiteral("5,00"), QStringLiteral("01.03")), TVormonat::Zulassen);
           })
        << QStringList{"vorEinfuegen", "eingefuegt", "zeilen 0-2", "geändert"} << true
        << QStringList{"1|5,00", "2|15,00", "3|35,00"};
    QTest::newRow("delete") << Aenderung([](KassenbuchDokument &d) { d.Loesche(0); })
                            << QStringList{"vorEntfernen", "entfernt", "zeilen 0-0", "geändert"} << true
                            << QStringList{"1|20,00"};
    // Both balances change, then the header, then the changed mark: 5,00 is added to 10 and 30.
    QTest::newRow("opening balance")
        << Aenderung([](KassenbuchDokument &d) { d.SetzeAnfangsbestand(Betrag::Cent(500)); })
        << QStringList{"zeilen 0-1", "kopf", "geändert"} << true << QStringList{"1|15,00", "2|35,00"};
    QTest::newRow("the same opening balance") << Aenderung([](KassenbuchDokument &d) { d.SetzeAnfangsbestand(Betrag()); })
                                              << QStringList{} << false << unveraendert;
    QTest::newRow("numbering renumbers")
        << Aenderung([](KassenbuchDokument &d) {
               d.SetzeDateieinstellungen({d.Buch().Waehrung, d.Buch().Kontonummer, d.Buch().Ueberschrift, 100});
           })
        << QStringList{"zeilen 0-1", "kopf", "geändert"} << true << QStringList{"100|10,00", "101|30,00"};
    QTest::newRow("file settings unchanged")
        << Aenderung([](KassenbuchDokument &d) {
               d.SetzeDateieinstellungen({d.Buch().Waehrung, d.Buch().Kontonummer, d.Buch().Ueberschrift, 1});
           })
        << QStringList{} << false << unveraendert;
    // The rows and header are announced so they can be redrawn, but the setting is not part of the
    // book, so it is not marked.
    QTest::newRow("minus warning is no change of the book")
        << Aenderung([](KassenbuchDokument &d) { d.SetzeMinuswarnung(false); }) << QStringList{"kopf", "zeilen 0-1"}
        << false << unveraendert;
    // Only the changed mark is announced, since the header keeps its year.
    QTest::newRow("year of three digits: marked, not taken")
        << Aenderung([](KassenbuchDokument &d) { d.SetzeJahr(QStringLiteral("202")); }) << QStringList{"geändert"}
        << true << unveraendert;
    QTest::newRow("keys") << Aenderung([](KassenbuchDokument &d) { d.SetzeFunktionstasten({}); })
                          << QStringList{"tasten", "geändert"} << true << unveraendert;
    // Replacing the book announces the header and keys. It stays unchanged, so no state change is
    // announced either, because it was already saved.
    QTest::newRow("new book") << Aenderung([](KassenbuchDokument &d) { d.Neu(QString(), QString()); })
                              << QStringList{"vorNeu", "neu", "kopf", "tasten"} << false << QStringList{};
    // A new year replaces the book as well but leaves it marked changed, with no bookings.
    QTest::newRow("new year") << Aenderung([](KassenbuchDokument &d) { d.NeuesJahr(2024, QString()); })
                              << QStringList{"vorNeu", "neu", "kopf", "tasten", "geändert"} << true << QStringList{};
    // Renaming marks the book changed, and saving then announces the unchanged state.
    QTest::newRow("save") << Aenderung([](KassenbuchDokument &d) {
        d.SetzeName(QStringLiteral("Kasse"));
        QVERIFY(d.Speichere().Ok);
    }) << QStringList{"geändert", "gespeichert"} << false << unveraendert;
}

void TestKassenbuchDokument::aenderungen()
{
    QFETCH(Aenderung, aenderung);
    Fixture f;
    aenderung(f.dokument);
    QTEST(f.ereignisse, "ereignisse");
    QTEST(f.dokument.Geaendert(), "geaendert");
    QStringList zeilen;
    const TKassenbuch &buch = f.dokument.Buch();
    // Checks numbers and balances only, since these are what a change can shift in bookings it
    // does not touch.
    for (int i = 0; i < int(buch.Buchungen.size()); ++i)
        zeilen << NrText(buch, i) + u'|' + FormatBetrag(buch.Buchungen.at(i).Bestand, BetragMuster);
    QTEST(zeilen, "zeilen");
}

void TestKassenbuchDokument::oeffnenMisslingt()
{
    Fixture f;
    QByteArray kaputt = Buchdatei("Kaputt", "2024", {"S;10,00;;05.03.;Einlage"});
    // Replaces the 1 on the line after the heading with x, so reading the file fails.
    kaputt.replace("Kassenabrechnung\r\n1\r\n", "Kassenabrechnung\r\nx\r\n");
    const QString pfad = f.ordner.filePath(QStringLiteral("kaputt.qor"));
    SchreibeDatei(pfad, kaputt);

    QVERIFY(!f.dokument.Oeffne(pfad, QString()).Ok);

    // Nothing was announced, and the book is the one that was open.
    QCOMPARE(f.ereignisse, QStringList());
    // The failed open must leave the previously opened file and both of its bookings in place.
    QCOMPARE(f.dokument.Buch().Dateiname, QStringLiteral("buch.qor"));
    QCOMPARE(f.dokument.Buch().Buchungen.size(), 2);
}

void TestKassenbuchDokument::fremdGeaendert_data()
{
    // What another program does to the saved file: nothing (null), append to it, write it again
    // unchanged ("="), remove it ("-").
    QTest::addColumn<QByteArray>("fremd");
    QTest::addColumn<bool>("geaendert");
    // A null array means the file is left alone, and an empty "=" suffix rewrites the same bytes.
    QTest::newRow("untouched") << QByteArray() << false;
    QTest::newRow("a booking more") << QByteArray("S;1,00;;05.03.;fremd\r\n") << true;
    // Writing identical content back must not count as a change by another program.
    QTest::newRow("same bytes written again") << QByteArray("=") << false;
    QTest::newRow("removed") << QByteArray("-") << true;
}

void TestKassenbuchDokument::fremdGeaendert()
{
    QFETCH(QByteArray, fremd);
    Fixture f;
    const QString pfad = f.ordner.filePath(QStringLiteral("buch.qor"));
    if (fremd == "-") {
        QVERIFY(QFile::remove(pfad));
    } else if (!fremd.isNull()) {
        // Rereads the saved bytes and writes them back, with the row's booking line appended
        // unless the row is "=".
        const QByteArray inhalt = LiesDatei(pfad) + (fremd == "=" ? QByteArray() : fremd);
        SchreibeDatei(pfad, inhalt);
    }
    QTEST(f.dokument.DateiFremdGeaendert(), "geaendert");
    // Opened again, the file is the one known; a new book has no file to compare.
    QVERIFY(fremd == "-" || f.dokument.Oeffne(pfad, QString()).Ok);
    QCOMPARE(f.dokument.DateiFremdGeaendert(), fremd == "-");
    // After Neu the document has no saved file, so nothing can be reported.
    f.dokument.Neu(QString(), QString());
    QVERIFY(!f.dokument.DateiFremdGeaendert());
}

// Builds main with a core application and no GUI. The moc include is needed because the Q_OBJECT
// class lives in this .cpp.
QTEST_GUILESS_MAIN(TestKassenbuchDokument)
#include "tst_kassenbuchdokument.moc"
