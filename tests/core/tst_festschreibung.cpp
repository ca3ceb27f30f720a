// SPDX-License-Identifier: GPL-3.0-or-later
// Locked months: which bookings they lock, what they refuse with which text, the lock dialog's
// months, the hash over the locked lines; and the entry row that reverses a booking.

#include "support/Testbuch.h"
#include "core/Festschreibung.h"
#include "core/Storno.h"

#include <QLocale>
#include <QtTest>

using namespace Kern;

namespace {

// Nr. 1 to 5: January, two in February, March, April.
const QStringList Buchungen = {QStringLiteral("S;100,00;8400;05.01.;Einlage"),
                               QStringLiteral("H;20,00;4930;20.02.;Porto"),
                               QStringLiteral("S;50,00;8400;28.02.;Verkauf"),
                               QStringLiteral("H;10,00;4930;03.03.;Porto"),
                               QStringLiteral("S;30,00;;15.04.;Verkauf")};

// %1 is the booking number counted from 1, so position p shows as Nr. p+1. %2 is the locked month
// with its year.
const QString Gesperrt = QStringLiteral("Die Buchung Nr. %1 liegt im festgeschriebenen Zeitraum bis %2. Sie kann "
                                        "nicht mehr geändert, sondern nur noch storniert werden.");
// %1 is the rejected date with a trailing dot.
const QString DatumGesperrt = QStringLiteral("Das Datum %1 liegt im festgeschriebenen Zeitraum bis %2. Dorthin kann "
                                             "nicht mehr gebucht werden; bitte wählen Sie ein späteres Datum.");

} // namespace

// Tests the lock checks against the five bookings above, which are built into a book by Testbuch.
class TestFestschreibung : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. The German locale makes the month names in the expected texts
    // come out as "Februar", "März" and "Dezember".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void gesperrteBuchungen_data();
    void gesperrteBuchungen();
    void sperre_data();
    void sperre();
    void dialogmonate_data();
    void dialogmonate();
    void buchungszeilenHash();
    void storno_data();
    void storno();
};

void TestFestschreibung::gesperrteBuchungen_data()
{
    QTest::addColumn<QStringList>("buchungen");
    QTest::addColumn<int>("bisMonat");
    QTest::addColumn<QList<bool>>("gesperrt");
    // A bisMonat of 0 means no month is locked.
    QTest::newRow("nichts festgeschrieben") << Buchungen << 0 << QList<bool>{false, false, false, false, false};
    QTest::newRow("bis Januar") << Buchungen << 1 << QList<bool>{true, false, false, false, false};
    // Locking through February covers Nr. 1 to 3: the January booking and both February ones.
    QTest::newRow("bis Februar") << Buchungen << 2 << QList<bool>{true, true, true, false, false};
    // Locking through March adds the 03.03. booking, so only the April booking stays free.
    QTest::newRow("Monat ohne Buchung") << Buchungen << 3 << QList<bool>{true, true, true, true, false};
    QTest::newRow("bis Dezember") << Buchungen << 12 << QList<bool>{true, true, true, true, true};
    // An old file may hold bookings out of date order: a February booking behind a March one is
    // locked by its date, the March one is not; a date that is no date is locked by its place.
    QTest::newRow("außer der Reihe") << QStringList{Buchungen[0], Buchungen[3], Buchungen[1], Buchungen[4]} << 2
                                     << QList<bool>{true, false, true, false};
    // A single-digit January date placed after the first booking is still locked, as are the
    // January and February bookings around it.
    QTest::newRow("vor der ersten danach")
        << QStringList{Buchungen[0], QStringLiteral("S;5,00;8400;3.1.;Alt"), Buchungen[1], Buchungen[4]} << 2
        << QList<bool>{true, true, true, false};
}

void TestFestschreibung::gesperrteBuchungen()
{
    QFETCH(QStringList, buchungen);
    QFETCH(int, bisMonat);
    QFETCH(QList<bool>, gesperrt);
    const TKassenbuch buch = Testbuch(buchungen);
    QList<bool> ist;
    for (int p = 0; p < buch.Buchungen.size(); ++p)
        ist << IstGesperrt(buch, bisMonat, p);
    QCOMPARE(ist, gesperrt);
    // The count must equal the number of locked positions, even when they are not adjacent. In
    // "außer der Reihe" positions 0 and 2 give a count of 2.
    QCOMPARE(GesperrteBuchungen(buch, bisMonat), int(gesperrt.count(true)));
}

void TestFestschreibung::sperre_data()
{
    QTest::addColumn<int>("bisMonat");
    QTest::addColumn<int>("fall");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    const QString februar = QStringLiteral("Februar 2024");
    // The enum values travel through the int column and are cast back to TSperrfall in sperre().
    const auto aendern = int(TSperrfall::Aendern);
    const auto loeschen = int(TSperrfall::Loeschen);
    const auto einfuegen = int(TSperrfall::Einfuegen);
    const QString buchung = QStringLiteral("Buchung");
    QTest::newRow("nichts festgeschrieben") << 0 << aendern << 0 << QStringLiteral("05.01") << QString() << QString();
    // Position 2 (28.02.) lies inside the lock, so the text names Nr. 3.
    QTest::newRow("ändern gesperrt") << 2 << aendern << 2 << QStringLiteral("28.02") << buchung
                                     << Gesperrt.arg(3).arg(februar);
    // The booking at position 1 stays locked even though its new date 01.03 is free, because its
    // old place decides.
    QTest::newRow("ändern gesperrt, neues Datum frei")
        << 2 << aendern << 1 << QStringLiteral("01.03") << buchung << Gesperrt.arg(2).arg(februar);
    QTest::newRow("ändern frei") << 2 << aendern << 3 << QStringLiteral("04.03") << QString() << QString();
    // A free March booking cannot be moved to 27.02. The date entered without a dot is shown as
    // "27.02.".
    QTest::newRow("ändern frei ins Gesperrte")
        << 2 << aendern << 3 << QStringLiteral("27.02") << buchung << DatumGesperrt.arg(QStringLiteral("27.02."), februar);
    QTest::newRow("löschen gesperrt") << 2 << loeschen << 0 << QString() << buchung << Gesperrt.arg(1).arg(februar);
    QTest::newRow("löschen frei") << 2 << loeschen << 3 << QString() << QString() << QString();
    // Inserting at position 2 would put a booking before the locked Nr. 3, so Nr. 3's text is
    // given.
    QTest::newRow("einfügen vor Gesperrter")
        << 2 << einfuegen << 2 << QStringLiteral("28.02") << buchung << Gesperrt.arg(3).arg(februar);
    // Position 3 follows the locked bookings, so the date decides. A date entered with its dot is
    // shown as "28.02.", not with a second dot.
    QTest::newRow("einfügen danach, Datum gesperrt")
        << 2 << einfuegen << 3 << QStringLiteral("28.02.") << buchung << DatumGesperrt.arg(QStringLiteral("28.02."), februar);
    QTest::newRow("einfügen danach, Datum frei") << 2 << einfuegen << 3 << QStringLiteral("01.03") << QString() << QString();
    // Position 5 equals the number of bookings, so this inserts at the end.
    QTest::newRow("einfügen am Ende") << 2 << einfuegen << 5 << QStringLiteral("20.04") << QString() << QString();
    // The Anfangsbestand and Jahr cases need no position or date; p is -1 and datum is empty.
    QTest::newRow("Anfangsbestand") << 1 << int(TSperrfall::Anfangsbestand) << -1 << QString()
                                    << QStringLiteral("Anfangsbestand")
                                    << QStringLiteral("Das Kassenbuch ist bis Januar 2024 festgeschrieben. Der "
                                                      "Anfangsbestand kann nicht mehr geändert werden.");
    QTest::newRow("Anfangsbestand frei") << 0 << int(TSperrfall::Anfangsbestand) << -1 << QString() << QString() << QString();
    QTest::newRow("Jahr") << 3 << int(TSperrfall::Jahr) << -1 << QString() << QStringLiteral("Jahreszahl")
                          << QStringLiteral("Das Kassenbuch ist bis März 2024 festgeschrieben. Die Jahreszahl kann "
                                            "nicht mehr geändert werden.");
}

void TestFestschreibung::sperre()
{
    QFETCH(int, bisMonat);
    QFETCH(int, fall);
    QFETCH(int, p);
    QFETCH(QString, datum);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    // The check takes the book, the lock month, the case, the position and the new date, and
    // returns a title and a text.
    const TSperre sperre = PruefeSperre(Testbuch(Buchungen), bisMonat, TSperrfall(fall), p, datum);
    QCOMPARE(sperre.Text, text);
    QCOMPARE(sperre.Titel, titel);
    // gesperrt() must be true exactly when there is a refusal text.
    QCOMPARE(sperre.gesperrt(), !text.isEmpty());
}

void TestFestschreibung::dialogmonate_data()
{
    QTest::addColumn<QStringList>("buchungen");
    QTest::addColumn<int>("erster");
    QTest::addColumn<int>("letzter");
    QTest::addColumn<int>("vorgabe");
    // With bookings from January to April the proposed month is 3, one before the last month.
    QTest::newRow("Januar bis April") << Buchungen << 1 << 4 << 3;
    // mid(1, 2) keeps the two February bookings. First, last and proposed month are then all 2, so
    // the proposal does not fall before the first month.
    QTest::newRow("ein Monat") << Buchungen.mid(1, 2) << 2 << 2 << 2;
    // January and February give a proposed month of 1.
    QTest::newRow("zwei Monate") << Buchungen.mid(0, 3) << 1 << 2 << 1;
}

void TestFestschreibung::dialogmonate()
{
    QFETCH(QStringList, buchungen);
    QFETCH(int, erster);
    QFETCH(int, letzter);
    QFETCH(int, vorgabe);
    const TKassenbuch buch = Testbuch(buchungen);
    QCOMPARE(ErsterMonat(buch), erster);
    QCOMPARE(LetzterMonat(buch), letzter);
    QCOMPARE(VorgabeMonat(buch), vorgabe);
    // Only forward: the months already locked and earlier ones are refused.
    QCOMPARE(FestschreibenAbgelehnt(2, 0, buch.Jahr), QString());
    QCOMPARE(FestschreibenAbgelehnt(3, 2, buch.Jahr), QString());
    const QString abgelehnt = QStringLiteral("Die Buchungen bis Februar 2024 sind bereits festgeschrieben. "
                                             "Festgeschriebene Monate können nicht wieder freigegeben werden.");
    QCOMPARE(FestschreibenAbgelehnt(2, 2, buch.Jahr), abgelehnt);
    QCOMPARE(FestschreibenAbgelehnt(1, 2, buch.Jahr), abgelehnt);
}

void TestFestschreibung::buchungszeilenHash()
{
    const TKassenbuch buch = Testbuch(Buchungen);
    const QByteArray datei = Buchdatei(QStringLiteral("Kasse Süd"), QStringLiteral("2024"), Buchungen);
    // The lines of Nr. 1 to 3 as the file holds them: joined with CRLF, with a trailing CRLF, in
    // UTF-8.
    const QByteArray gesperrt = (Buchungen.mid(0, 3).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    // Buchdatei must write those lines verbatim, or the hash below would be taken over other
    // bytes.
    QVERIFY(datei.contains(gesperrt));
    // The expected hash is the lowercase hex SHA-256 of exactly the locked lines, and of nothing
    // before or after them in the file.
    QCOMPARE(BuchungszeilenHash(datei, buch, 2), QCryptographicHash::hash(gesperrt, QCryptographicHash::Sha256).toHex());
    // A file that holds fewer bookings than the book gives no hash.
    QCOMPARE(BuchungszeilenHash(datei.left(datei.lastIndexOf("S;30")), buch, 2), QByteArray());
}

void TestFestschreibung::storno_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("bisMonat");
    QTest::addColumn<QString>("buchungstext");
    // For example, "100" means 10000 cents.
    QTest::addColumn<QString>("einnahme"); // whole euros, "" for an empty field
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("konto");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("text");
    // Reversing income of 100 gives an expense of 100 on the same account. The date is that of the
    // last booking, 15.04.
    QTest::newRow("Einnahme wird Ausgabe") << 0 << 0 << QString() << QString() << QStringLiteral("100")
                                           << QStringLiteral("8400") << QStringLiteral("15.04")
                                           << QStringLiteral("Storno Nr. 1: Einlage");
    QTest::newRow("Ausgabe wird Einnahme") << 1 << 0 << QString() << QStringLiteral("20") << QString()
                                           << QStringLiteral("4930") << QStringLiteral("15.04")
                                           << QStringLiteral("Storno Nr. 2: Porto");
    // A booking without an account gives a reversal without one.
    QTest::newRow("ohne Konto") << 4 << 0 << QString() << QString() << QStringLiteral("30") << QString()
                                << QStringLiteral("15.04") << QStringLiteral("Storno Nr. 5: Verkauf");
    // The prefix "Storno Nr. 3: " is 14 characters, which leaves 16 of the 30. That keeps "Verkauf
    // Ware an " with its trailing space.
    QTest::newRow("Text gekürzt") << 2 << 0 << QStringLiteral("Verkauf Ware an Kunde Müller & Söhne") << QString()
                                  << QStringLiteral("50") << QStringLiteral("8400") << QStringLiteral("15.04")
                                  << QStringLiteral("Storno Nr. 3: Verkauf Ware an ");
    // "Verkauf Ware an" is 15 UTF-16 units and the emoji is 2 more. A cut at 30 would split the
    // emoji's surrogate pair, so the whole emoji is dropped and the text ends at 29 units.
    QTest::newRow("Kürzung trennt kein Zeichen")
        << 2 << 0 << QStringLiteral("Verkauf Ware an\U0001F600x") << QString() << QStringLiteral("50")
        << QStringLiteral("8400") << QStringLiteral("15.04") << QStringLiteral("Storno Nr. 3: Verkauf Ware an");
    // The lock ends in March while the last booking is in April, so the reversal keeps 15.04.
    QTest::newRow("gesperrt, letzte Buchung später") << 1 << 3 << QString() << QStringLiteral("20") << QString()
                                                     << QStringLiteral("4930") << QStringLiteral("15.04")
                                                     << QStringLiteral("Storno Nr. 2: Porto");
    // The lock reaches the month of the last booking, so the reversal moves to 01.05, the first
    // day after the lock.
    QTest::newRow("gesperrt bis zur letzten Buchung") << 1 << 4 << QString() << QStringLiteral("20") << QString()
                                                      << QStringLiteral("4930") << QStringLiteral("01.05")
                                                      << QStringLiteral("Storno Nr. 2: Porto");
    // With the whole year locked there is no reversal entry in this book, and the text sends the
    // user to the next year's book.
    QTest::newRow("ganzes Jahr gesperrt") << 1 << 12 << QString() << QString() << QString() << QString() << QString()
                                          << QString();
}

void TestFestschreibung::storno()
{
    QFETCH(int, p);
    QFETCH(int, bisMonat);
    QFETCH(QString, buchungstext);
    QFETCH(QString, einnahme);
    QFETCH(QString, ausgabe);
    QFETCH(QString, konto);
    QFETCH(QString, datum);
    QFETCH(QString, text);
    TKassenbuch buch = Testbuch(Buchungen);
    if (!buchungstext.isEmpty())
        buch.Buchungen[p].Text = buchungstext;
    // An empty optional means the reversal cannot be booked in this book at all.
    const std::optional<TEingabe> eingabe = Stornoeingabe(buch, p, bisMonat);
    QCOMPARE(eingabe.has_value(), !datum.isEmpty());
    if (!eingabe) {
        QCOMPARE(StornoNichtMoeglich(buch.Jahr),
                 QStringLiteral("Das Kassenbuch ist bis Dezember 2024 festgeschrieben. Bitte buchen Sie die "
                                "Stornobuchung im Kassenbuch des nächsten Jahres."));
        return;
    }
    // Empty text means an empty amount. Otherwise whole euros become cents, so "20" gives 2000
    // cents.
    const auto euro = [](const QString &wert) {
        return wert.isEmpty() ? std::optional<Betrag>() : std::optional<Betrag>(Betrag::Cent(wert.toLongLong() * 100));
    };
    QCOMPARE(eingabe->Einnahme, euro(einnahme));
    QCOMPARE(eingabe->Ausgabe, euro(ausgabe));
    QCOMPARE(eingabe->Konto, konto);
    QCOMPARE(eingabe->Datum, datum);
    QCOMPARE(eingabe->Text, text);
    // The reversal text, prefix included, never exceeds 30 UTF-16 units.
    QVERIFY(eingabe->Text.size() <= 30);
}

// Builds main with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestFestschreibung)
#include "tst_festschreibung.moc"
