// SPDX-License-Identifier: GPL-3.0-or-later
// The flow of booking, deleting and a new opening balance without a window: the messages asked
// and shown, what the book then holds, and where the selection and the focus go.

#include "support/Testdienste.h"
#include "core/KassenbuchDokument.h"
#include "mainwindow/Buchungsablauf.h"

#include <QLocale>
#include <QtTest>

using namespace Kern;

namespace {

// Amounts in whole euros; an empty text is an empty field.
TEingabe Eingabe(const QString &datum, const QString &ein, const QString &aus)
{
    // The whole-euro text is multiplied by 100 into cents, so "5" becomes Betrag::Cent(500) and
    // "25" becomes 2 500 cents. A text that is not a number gives 0 from toLongLong, which becomes
    // an amount of zero rather than an empty field.
    TEingabe e;
    e.Datum = datum;
    if (!ein.isEmpty())
        e.Einnahme = Betrag::Cent(ein.toLongLong() * 100);
    if (!aus.isEmpty())
        e.Ausgabe = Betrag::Cent(aus.toLongLong() * 100);
    return e;
}

// Two incomes of 10,00 (1 March) and 20,00 (2 March) in a book of 2024, with the first start's
// settings (an earlier month is asked about).
struct Fixture
{
    KassenbuchDokument dokument;
    AufzeichnenderMeldungsdienst meldungen;
    TEinstellungen einstellungen;
    // Members are built in declaration order, so the document, the message recorder and the
    // settings this member is given already exist when it is constructed. Moving this line above
    // them would hand it unbuilt objects.
    TBuchungsablauf ablauf{dokument, meldungen, einstellungen};

    Fixture()
    {
        // The book is reset and given its year before any booking, so both bookings below land in
        // an empty book of 2024.
        dokument.Neu(QString(), QString());
        dokument.SetzeJahr(QStringLiteral("2024"));
        // Rows 0 and then 1 are appended without replacing. This gives 1 000 and 2 000 cents and a
        // running balance of 30,00 after the second booking.
        dokument.Buche(0, false, Eingabe(QStringLiteral("01.03"), QStringLiteral("10"), QString()), TVormonat::Zulassen);
        dokument.Buche(1, false, Eingabe(QStringLiteral("02.03"), QStringLiteral("20"), QString()), TVormonat::Zulassen);
    }
};

} // namespace

class TestBuchungsablauf : public QObject
{
    Q_OBJECT

private slots:
    // Every test runs with the German default locale, so amount texts such as 10,00 carry a
    // decimal comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void buchen_data();
    void buchen();
    void loeschen_data();
    void loeschen();
    void anfangsbestand();
};

void TestBuchungsablauf::buchen_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("ersetzen");
    QTest::addColumn<QStringList>("eingabe"); // date, income, expense
    QTest::addColumn<int>("antwort");         // to the one question, if asked
    QTest::addColumn<QStringList>("titel");   // of the messages shown
    QTest::addColumn<int>("weiter");
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("buchungen");

    // The outcome is stored as an int so it fits the int column and the QTEST comparison against
    // int(ausgang.Weiter).
    const int gebucht = int(TNachBuchung::Gebucht);
    // In the first three rows the selection lands on the row after the one just booked. Appending
    // at 2 selects 3, booking in front at 0 selects 1, and replacing row 1 selects 2 while the
    // count stays at two.
    QTest::newRow("appended") << 2 << false << QStringList{"03.03", "5", ""} << 0 << QStringList{} << gebucht << 3 << 3;
    QTest::newRow("in front") << 0 << false << QStringList{"01.03", "5", ""} << 0 << QStringList{} << gebucht << 1 << 3;
    QTest::newRow("replaced") << 1 << true << QStringList{"02.03", "25", ""} << 0 << QStringList{} << gebucht << 2 << 2;
    // With neither amount filled in, a message titled "Betrag" is shown, the focus goes to the
    // amount and nothing is booked. The selection column is not checked here.
    QTest::newRow("no amount") << 2 << false << QStringList{"03.03", "", ""} << 0 << QStringList{"Betrag"}
                               << int(TNachBuchung::FokusBetrag) << 0 << 2;
    // An expense of 40 after the balance of 30 would leave -10. A message titled "Buchung" is
    // shown and the book keeps its two bookings.
    QTest::newRow("below zero") << 2 << false << QStringList{"03.03", "", "40"} << 0 << QStringList{"Buchung"}
                                << int(TNachBuchung::FokusBetrag) << 0 << 2;
    // A date of 01.02 at the end comes before the 02.03 of the booking above it, so a "Datum"
    // message is shown and the focus returns to the date field.
    QTest::newRow("before the booking above") << 2 << false << QStringList{"01.02", "1", ""} << 0
                                              << QStringList{"Datum"} << int(TNachBuchung::FokusDatum) << 0 << 2;
    // 15.02 is booked in front of 01.03, so no booking lies above it, yet a single "Datum"
    // question is asked. The queued answer decides the outcome: Ja books it, selects row 1 and
    // gives three bookings; Nein cancels and leaves two.
    QTest::newRow("earlier month, Ja") << 0 << false << QStringList{"15.02", "1", ""} << int(QMessageBox::Yes)
                                       << QStringList{"Datum"} << gebucht << 1 << 3;
    QTest::newRow("earlier month, Nein") << 0 << false << QStringList{"15.02", "1", ""} << int(QMessageBox::No)
                                         << QStringList{"Datum"} << int(TNachBuchung::Abgebrochen) << 0 << 2;
}

void TestBuchungsablauf::buchen()
{
    QFETCH(int, t);
    QFETCH(bool, ersetzen);
    QFETCH(QStringList, eingabe);
    QFETCH(int, antwort);
    Fixture f;
    // A zero answer means the row expects no question, so nothing is queued. Every QMessageBox
    // button used here is non-zero.
    if (antwort)
        f.meldungen.Antworten << QMessageBox::StandardButton(antwort);
    const TBuchungsausgang ausgang = f.ablauf.Buche(t, ersetzen, Eingabe(eingabe.at(0), eingabe.at(1), eingabe.at(2)));
    QTEST(f.meldungen.Titel(), "titel");
    QTEST(int(ausgang.Weiter), "weiter");
    // The selection means something only after a booking. The rows that end otherwise carry a 0
    // that is never compared.
    if (ausgang.Weiter == TNachBuchung::Gebucht)
        QTEST(ausgang.Auswahl, "auswahl");
    QTEST(int(f.dokument.Buch().Buchungen.size()), "buchungen");
}

void TestBuchungsablauf::loeschen_data()
{
    QTest::addColumn<bool>("ausgabe"); // an expense of 25,00 at the end depends on the second income
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<int>("ausgang");
    QTest::addColumn<int>("buchungen");
    using L = TBuchungsablauf::TLoeschen;
    // Every row answers the delete question once. Nein keeps both bookings, and Ja removes the
    // 20,00 income at row 1.
    QTest::newRow("Nein") << false << int(QMessageBox::No) << QStringList{"Buchung löschen"} << int(L::Abgebrochen) << 2;
    QTest::newRow("Ja") << false << int(QMessageBox::Yes) << QStringList{"Buchung löschen"} << int(L::Geloescht) << 1;
    // With the 25,00 expense appended, deleting the 20,00 income would leave 10,00 - 25,00 =
    // -15,00. After the Ja a second "Buchung löschen" message is shown, the result is Abgelehnt
    // and all three bookings stay.
    QTest::newRow("Ja, refused") << true << int(QMessageBox::Yes) << QStringList{"Buchung löschen", "Buchung löschen"}
                                 << int(L::Abgelehnt) << 3;
}

void TestBuchungsablauf::loeschen()
{
    QFETCH(bool, ausgabe);
    QFETCH(int, antwort);
    Fixture f;
    if (ausgabe)
        f.dokument.Buche(2, false, Eingabe(QStringLiteral("03.03"), QString(), QStringLiteral("25")), TVormonat::Zulassen);
    // Exactly one answer is queued, because every row first asks the delete question.
    f.meldungen.Antworten << QMessageBox::StandardButton(antwort);
    QTEST(int(f.ablauf.Loesche(1)), "ausgang");
    QTEST(f.meldungen.Titel(), "titel");
    QTEST(int(f.dokument.Buch().Buchungen.size()), "buchungen");
}

void TestBuchungsablauf::anfangsbestand()
{
    Fixture f;
    // 500 cents is accepted without a message. The negative 500 is refused with one
    // "Anfangsbestand" message, and the book still holds the 500 from before.
    QVERIFY(f.ablauf.SetzeAnfangsbestand(Betrag::Cent(500)));
    QVERIFY(f.meldungen.Meldungen.isEmpty());
    QVERIFY(!f.ablauf.SetzeAnfangsbestand(Betrag::Cent(-500)));
    QCOMPARE(f.meldungen.Titel(), QStringList{QStringLiteral("Anfangsbestand")});
    QCOMPARE(f.dokument.Buch().Anfangsbestand, Betrag::Cent(500));
}

// QTEST_MAIN builds the application object and runs every private slot in declaration order, with
// each data function feeding its test.
QTEST_MAIN(TestBuchungsablauf)
#include "tst_buchungsablauf.moc"
