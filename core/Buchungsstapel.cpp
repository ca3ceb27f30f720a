// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Buchungsstapel.h"

#include "core/Betrag.h"
#include "core/Export.h"

#include <QByteArrayList>
#include <QDate>
#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <array>

namespace Kern {

namespace {

// One booking line with every field empty, in DATEV's quoting: a field that starts with a quote is
// a text field and stays quoted also when empty.
constexpr char Zeilenvorlage[] =
    R"(;"";"";;;"";;;"";;"";"";;"";;"";;;"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";;"";;"";;"";;;;"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";;;;"";;;;"";"";;"";;;;"";"";;"";;"";;"";"";;"";;;;;;"";;"";"";;"";;)";

// Must equal the number of ';'-separated fields in Zeilenvorlage; Textfelder asserts this.
constexpr int AnzahlStapelfelder = 125;

// Positions (from 1) of the fields a cash book fills.
enum TStapelfeld {
    // Values are positions counted from 1; Stapelzeile subtracts 1 to index its array.
    FeldUmsatz = 1,
    FeldSollHaben = 2,
    FeldKonto = 7,
    FeldGegenkonto = 8,
    FeldBuSchluessel = 9,
    FeldBelegdatum = 10,
    FeldBelegfeld1 = 11,
    FeldBuchungstext = 14,
    FeldFestschreibung = 114
};

// Limits in bytes of the Windows-1252 text, applied with left() after conversion.
constexpr int LaengeBezeichnung = 30;
constexpr int LaengeBuchungstext = 60;

// Which of the 125 fields are text fields, read from the template.
std::array<bool, AnzahlStapelfelder> Textfelder()
{
    std::array<bool, AnzahlStapelfelder> text{};
    // Plain splitting on ';' works because every quoted field in the template is empty and holds
    // no ';'.
    const QByteArrayList felder = QByteArray(Zeilenvorlage).split(';');
    Q_ASSERT(felder.size() == AnzahlStapelfelder);
    for (int i = 0; i < AnzahlStapelfelder; ++i)
        text[i] = felder.at(i).startsWith('"');
    return text;
}

// A text field from its Windows-1252 bytes: quotes doubled, in quotes.
QByteArray Gequotet(QByteArray bytes)
{
    // A quote inside is doubled: ab"c becomes "ab""c".
    return '"' + bytes.replace('"', "\"\"") + '"';
}

bool NurZiffern(QStringView text)
{
    // An empty text fails, so an empty account counts as not digits-only.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The six-character rule of the export: a six-character account carries the posting key in front
// (key, one dropped character, the account of four).
QStringView Buchungskonto(const QString &konto)
{
    // "901200" gives account "1200" and key "9", with the second character dropped; any other
    // length is used whole.
    return konto.size() == 6 ? QStringView(konto).mid(2, 4) : QStringView(konto);
}

QStringView Buchungsschluessel(const QString &konto)
{
    // "0" stands for no key; Stapelzeile writes it as an empty field.
    return konto.size() == 6 ? QStringView(konto).left(1) : QStringView(u"0");
}

bool ImBereich(const TAusgabezeile &b, int von, int bis)
{
    return b.Monat >= von && b.Monat <= bis;
}

QByteArray Zahl(qint64 zahl)
{
    return QByteArray::number(zahl);
}

QByteArray Zweistellig(int zahl)
{
    // 3 becomes "03"; numbers of two or more digits stay as they are.
    return QByteArray::number(zahl).rightJustified(2, '0');
}

} // namespace

bool BeraternummerGueltig(int nummer)
{
    // Both bounds are inclusive.
    return nummer >= 1001 && nummer <= 9999999;
}

bool MandantennummerGueltig(int nummer)
{
    return nummer >= 1 && nummer <= 99999;
}

QString StapelnummernMeldung()
{
    return QStringLiteral("Bitte geben Sie die Berater- und die Mandantennummer an, die Ihnen Ihr Steuerberater "
                          "genannt hat.");
}

QString StapelDateiname(const TKassenbuch &buch)
{
    return QStringLiteral("EXTF_") + ExportDateiname(buch, QStringLiteral(".csv"));
}

QString StapelPfad(const QString &ordner, const TKassenbuch &buch)
{
    return MitSchraegstrich(ordner) + StapelDateiname(buch);
}

QDateTime StapelZeitpunkt()
{
    bool ok = false;
    const qint64 sekunden = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    // An unset or non-numeric variable leaves ok false, so the current time is used.
    return ok ? QDateTime::fromSecsSinceEpoch(sekunden) : QDateTime::currentDateTime();
}

QString Waehrungscode(const QString &waehrung)
{
    const QString text = waehrung.trimmed();
    // The three spellings match in any letter case; surrounding spaces were trimmed first.
    for (const char *euro : {"EUR", "€", "Euro"})
        if (text.compare(QString::fromUtf8(euro), Qt::CaseInsensitive) == 0)
            return QStringLiteral("EUR");
    const QString code = text.toUpper();
    // The check runs after upper-casing, so "usd" gives "USD", while "Fr." or a four-letter code
    // gives an empty text.
    const bool dreiBuchstaben =
        code.size() == 3 && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
    return dreiBuchstaben ? code : QString();
}

QString StapelVerweigerung(const TKassenbuch &buch, int von, int bis)
{
    if (Waehrungscode(buch.Waehrung).isEmpty())
        return QStringLiteral("Die Währung „%1“ ist kein Währungscode mit drei Buchstaben wie EUR.").arg(buch.Waehrung);
    // The header's dates are made of the year.
    if (buch.Jahr.size() != 4 || !NurZiffern(buch.Jahr))
        return QStringLiteral("Das Jahr „%1“ ist keine Jahreszahl mit vier Ziffern.").arg(buch.Jahr);
    // The cash account stands unquoted in every line; DATEV takes only digits there.
    if (!NurZiffern(buch.Kontonummer))
        return QStringLiteral("Die Kontonummer der Kasse „%1“ besteht nicht nur aus Ziffern. Bitte tragen Sie "
                              "unter „Einstellungen“ die Nummer des Kassenkontos ein.")
            .arg(buch.Kontonummer);
    // Counts only bookings in months von to bis with a nonzero amount, the same ones
    // SchreibeBuchungsstapel writes.
    int anzahl = 0;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        if (ImBereich(b, von, bis) && b.Wert != Betrag())
            ++anzahl;
    }
    if (anzahl > HoechstensStapelbuchungen)
        return QStringLiteral("Ein DATEV-Buchungsstapel kann höchstens 99.999 Buchungen enthalten. Bitte wählen Sie "
                              "einen kürzeren Zeitraum.");
    return QString();
}

QByteArray Stapelkopf(const TKassenbuch &buch, const TBuchungsstapel &stapel, int von, int bis)
{
    // A default, invalid Erzeugt falls back to StapelZeitpunkt.
    const QDateTime erzeugt = stapel.Erzeugt.isValid() ? stapel.Erzeugt : StapelZeitpunkt();
    const QByteArray jahr = buch.Jahr.toLatin1();
    // The last day of month bis in the book's year, for the period end; StapelVerweigerung has
    // checked that Jahr is four digits.
    const int letzterTag = QDate(buch.Jahr.toInt(), bis, 1).daysInMonth();
    // The name is cut to 30 bytes; an empty name falls back to "Kassenbuch".
    QByteArray bezeichnung = ZuCp1252(buch.Name).left(LaengeBezeichnung);
    if (bezeichnung.isEmpty())
        bezeichnung = "Kassenbuch";
    const QByteArray festschreiben = stapel.Festschreiben ? "1" : "0";
    // Positions in this list are fixed by the format. "" is an empty number field, while "\"\"" is
    // an empty text field. The fiscal year starts on January 1; with von 4 and bis 6 the period
    // runs from the 1st of month 4 to the last day of month 6.
    return QByteArrayList{"\"EXTF\"",
                          "700",
                          "21",
                          "\"Buchungsstapel\"",
                          "13",
                          erzeugt.toString(QStringLiteral("yyyyMMddHHmmsszzz")).toLatin1(),
                          "",
                          "\"\"",
                          "\"\"",
                          "\"\"",
                          Zahl(stapel.Berater),
                          Zahl(stapel.Mandant),
                          jahr + "0101",
                          Zahl(stapel.Kontenlaenge),
                          jahr + Zweistellig(von) + "01",
                          jahr + Zweistellig(bis) + Zweistellig(letzterTag),
                          Gequotet(bezeichnung),
                          "\"\"",
                          "1",
                          "0",
                          festschreiben,
                          Gequotet(Waehrungscode(buch.Waehrung).toLatin1()),
                          "",
                          "\"\"",
                          "",
                          "",
                          '"' + Zweistellig(stapel.Kontenrahmen) + '"',
                          "",
                          "",
                          "\"\"",
                          "\"\""}
        .join(';');
}

// One name per field, in the order Stapelzeile writes them, converted to Windows-1252.
QByteArray Stapelspalten()
{
    return ZuCp1252(
        u"Umsatz (ohne Soll/Haben-Kz);Soll/Haben-Kennzeichen;WKZ Umsatz;Kurs;Basis-Umsatz;WKZ Basis-Umsatz;Konto;"
        u"Gegenkonto (ohne BU-Schlüssel);BU-Schlüssel;Belegdatum;Belegfeld 1;Belegfeld 2;Skonto;Buchungstext;"
        u"Postensperre;Diverse Adressnummer;Geschäftspartnerbank;Sachverhalt;Zinssperre;Beleglink;"
        u"Beleginfo - Art 1;Beleginfo - Inhalt 1;Beleginfo - Art 2;Beleginfo - Inhalt 2;Beleginfo - Art 3;"
        u"Beleginfo - Inhalt 3;Beleginfo - Art 4;Beleginfo - Inhalt 4;Beleginfo - Art 5;Beleginfo - Inhalt 5;"
        u"Beleginfo - Art 6;Beleginfo - Inhalt 6;Beleginfo - Art 7;Beleginfo - Inhalt 7;Beleginfo - Art 8;"
        u"Beleginfo - Inhalt 8;KOST1 - Kostenstelle;KOST2 - Kostenstelle;Kost-Menge;EU-Land u. UStID (Bestimmung);"
        u"EU-Steuersatz (Bestimmung);Abw. Versteuerungsart;Sachverhalt L+L;Funktionsergänzung L+L;"
        u"BU 49 Hauptfunktionstyp;BU 49 Hauptfunktionsnummer;BU 49 Funktionsergänzung;"
        u"Zusatzinformation - Art 1;Zusatzinformation- Inhalt 1;Zusatzinformation - Art 2;"
        u"Zusatzinformation- Inhalt 2;Zusatzinformation - Art 3;Zusatzinformation- Inhalt 3;"
        u"Zusatzinformation - Art 4;Zusatzinformation- Inhalt 4;Zusatzinformation - Art 5;"
        u"Zusatzinformation- Inhalt 5;Zusatzinformation - Art 6;Zusatzinformation- Inhalt 6;"
        u"Zusatzinformation - Art 7;Zusatzinformation- Inhalt 7;Zusatzinformation - Art 8;"
        u"Zusatzinformation- Inhalt 8;Zusatzinformation - Art 9;Zusatzinformation- Inhalt 9;"
        u"Zusatzinformation - Art 10;Zusatzinformation- Inhalt 10;Zusatzinformation - Art 11;"
        u"Zusatzinformation- Inhalt 11;Zusatzinformation - Art 12;Zusatzinformation- Inhalt 12;"
        u"Zusatzinformation - Art 13;Zusatzinformation- Inhalt 13;Zusatzinformation - Art 14;"
        u"Zusatzinformation- Inhalt 14;Zusatzinformation - Art 15;Zusatzinformation- Inhalt 15;"
        u"Zusatzinformation - Art 16;Zusatzinformation- Inhalt 16;Zusatzinformation - Art 17;"
        u"Zusatzinformation- Inhalt 17;Zusatzinformation - Art 18;Zusatzinformation- Inhalt 18;"
        u"Zusatzinformation - Art 19;Zusatzinformation- Inhalt 19;Zusatzinformation - Art 20;"
        u"Zusatzinformation- Inhalt 20;Stück;Gewicht;Zahlweise;Forderungsart;Veranlagungsjahr;"
        u"Zugeordnete Fälligkeit;Skontotyp;Auftragsnummer;Buchungstyp;USt-Schlüssel (Anzahlungen);"
        u"EU-Land (Anzahlungen);Sachverhalt L+L (Anzahlungen);EU-Steuersatz (Anzahlungen);"
        u"Erlöskonto (Anzahlungen);Herkunft-Kz;Buchungs GUID;KOST-Datum;SEPA-Mandatsreferenz;Skontosperre;"
        u"Gesellschaftername;Beteiligtennummer;Identifikationsnummer;Zeichnernummer;Postensperre bis;"
        u"Bezeichnung SoBil-Sachverhalt;Kennzeichen SoBil-Buchung;Festschreibung;Leistungsdatum;"
        u"Datum Zuord. Steuerperiode;Fälligkeit;Generalumkehr (GU);Steuersatz;Land;Abrechnungsreferenz;"
        u"BVV-Position;EU-Land u. UStID (Ursprung);EU-Steuersatz (Ursprung);Abw. Skontokonto");
}

QByteArray Stapelzeile(const TKassenbuch &buch, const TAusgabezeile &b, bool festschreiben)
{
    // Built once on the first call and shared by every later line.
    static const std::array<bool, AnzahlStapelfelder> textfeld = Textfelder();
    // DATEV reads amounts with a decimal comma, whatever the system's locale.
    static const BetragFormat betrag(QStringLiteral("0.00"), QLocale(QLocale::German, QLocale::Germany));
    const QStringView konto = Buchungskonto(b.Konto);
    const QStringView schluessel = Buchungsschluessel(b.Konto);

    std::array<QByteArray, AnzahlStapelfelder> felder;
    // The amount is written without sign; its direction is carried by the S/H field, S for income
    // and H for expense.
    felder[FeldUmsatz - 1] = betrag.format(b.Wert).toLatin1();
    felder[FeldSollHaben - 1] = b.Einnahme ? "S" : "H";
    // Written unquoted; StapelVerweigerung has checked that it is digits only.
    felder[FeldKonto - 1] = buch.Kontonummer.toLatin1();
    // A counter account of anything but digits would break the number field; it stays empty and
    // the user is told (Stapelhinweise).
    felder[FeldGegenkonto - 1] = NurZiffern(konto) ? konto.toLatin1() : QByteArray();
    // A key of "0", which stands for no key, leaves the field empty.
    felder[FeldBuSchluessel - 1] = schluessel == u"0" ? QByteArray() : ZuCp1252(schluessel);
    // Day and month only, as DDMM (day 5 of month 3 gives "0503"); the year comes from the header.
    felder[FeldBelegdatum - 1] = Zweistellig(b.Tag) + Zweistellig(b.Monat);
    felder[FeldBelegfeld1 - 1] = ZuCp1252(b.Nr);
    // The booking text is cut to 60 bytes after conversion.
    felder[FeldBuchungstext - 1] = ZuCp1252(b.Text).left(LaengeBuchungstext);
    felder[FeldFestschreibung - 1] = festschreiben ? "1" : "0";

    QByteArray zeile;
    zeile.reserve(400);
    // Fields not set above stay empty; text fields still get their quotes, so the line keeps the
    // template's shape.
    for (int i = 0; i < AnzahlStapelfelder; ++i) {
        if (i > 0)
            zeile += ';';
        zeile += textfeld[i] ? Gequotet(felder[i]) : felder[i];
    }
    return zeile;
}

TStapelhinweise Stapelhinweise(const TKassenbuch &buch, int von, int bis)
{
    TStapelhinweise hinweise;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        if (!ImBereich(b, von, bis))
            continue;
        // A zero-amount booking is counted only as OhneBetrag, never also as OhneKonto.
        if (b.Wert == Betrag())
            ++hinweise.OhneBetrag;
        else if (!NurZiffern(Buchungskonto(b.Konto)))
            ++hinweise.OhneKonto;
    }
    return hinweise;
}

QString StapelhinweisText(const TStapelhinweise &hinweise)
{
    QStringList saetze;
    if (hinweise.OhneBetrag > 0)
        saetze << QStringLiteral("%1 Buchungen ohne Betrag wurden nicht exportiert.").arg(hinweise.OhneBetrag);
    if (hinweise.OhneKonto > 0)
        saetze << QStringLiteral("%1 Buchungen haben kein Konto oder eines, das nicht nur aus Ziffern besteht; "
                                 "DATEV verlangt für jede Buchung ein Gegenkonto.")
                      .arg(hinweise.OhneKonto);
    // Sentences are joined with CR LF; the text is empty when both counts are zero.
    return saetze.join(QStringLiteral("\r\n"));
}

bool SchreibeBuchungsstapel(QIODevice &ziel, const TKassenbuch &buch, const TBuchungsstapel &stapel, int von,
                            int bis)
{
    // The header and column lines are buffered first.
    QByteArray puffer = Stapelkopf(buch, stapel, von, bis) + "\r\n" + Stapelspalten() + "\r\n";
    // Lines are collected in a buffer of some kilobytes and written in pieces.
    constexpr qsizetype Stueck = 64 * 1024;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        if (!ImBereich(b, von, bis) || b.Wert == Betrag())
            continue;
        puffer += Stapelzeile(buch, b, stapel.Festschreiben);
        puffer += "\r\n";
        // Once the buffer reaches 64 KiB it is written; a short write returns false at once, with
        // part of the file already on the device.
        if (puffer.size() >= Stueck) {
            if (ziel.write(puffer) != puffer.size())
                return false;
            puffer.resize(0);
        }
    }
    // Writes the rest, which with no matching bookings is just the header and column lines.
    return ziel.write(puffer) == puffer.size();
}

} // namespace Kern
