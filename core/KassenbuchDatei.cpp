// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KassenbuchDatei.h"

#include "core/Codepage.h"
#include "core/Dateischreiber.h"
#include "core/Dateigeneration.h"
#include "core/Grossseiten.h"
#include "core/Tastenbelegung.h"
#include "core/Textzeilen.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace Kern {

namespace {

// An amount taken from the raw bytes of a line or field. Only "-" and ASCII digits count, and no
// byte of a multi-byte UTF-8 character is one of them, so widening each byte is enough.
TGelesenerBetrag BetragAus(QByteArrayView feld, TBetragsform form = TBetragsform::Text())
{
    constexpr qsizetype puffergroesse = 64;
    if (feld.size() > puffergroesse)
        return LiesBetrag(QString::fromLatin1(feld), form);
    char16_t puffer[puffergroesse];
    std::transform(feld.begin(), feld.end(), puffer,
                   [](char c) { return char16_t(static_cast<unsigned char>(c)); });
    return LiesBetrag(QStringView(puffer, feld.size()), form);
}

// A count of cents on a line of its own (generation 1): blanks and control characters around it
// and a "+" in front are allowed.
std::optional<Betrag> CentZeile(QByteArrayView zeile)
{
    zeile = Trimme(zeile);
    if (zeile.startsWith('+') && !zeile.sliced(1).startsWith('-'))
        zeile = zeile.sliced(1);
    const TGelesenerBetrag gelesen = BetragAus(zeile, TBetragsform::Cent());
    return gelesen.Gelesen() ? std::optional(gelesen.Wert) : std::nullopt;
}

// A whole number with an optional sign, at most grenze in magnitude; blanks and control
// characters around it are allowed.
std::optional<qint64> GanzeZahl(QByteArrayView zeile, qint64 grenze)
{
    zeile = Trimme(zeile);
    bool negativ = false;
    if (!zeile.isEmpty() && (zeile.front() == '-' || zeile.front() == '+')) {
        negativ = zeile.front() == '-';
        zeile = zeile.sliced(1);
    }
    if (zeile.isEmpty())
        return std::nullopt;
    qint64 wert = 0;
    for (const char c : zeile) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
        if (wert > grenze)
            return std::nullopt;
    }
    return negativ ? -wert : wert;
}

// Account and date are fields of a booking line: a ";" in them (books of generations 1 to 4 may
// hold one) would move the fields behind it. It becomes a ",", as the journal then shows it.
QString OhneFeldtrenner(QString text)
{
    text.replace(u';', u',');
    return text;
}

// Numbering is a 32-bit number.
constexpr qint64 NummerGrenze = std::numeric_limits<qint32>::max();

// Dates, accounts and most booking texts (those of the function keys) repeat through a journal:
// equal texts share one string, which spares an allocation per booking and field. The number of
// texts kept is bounded. Bookings of one day follow each other, so the text of the line before
// is compared first, which spares looking it up.
class Textvorrat
{
public:
    // dekodiere turns bytes into their text the first time they come.
    template <typename Dekodierer>
    QString text(QByteArrayView bytes, Dekodierer dekodiere)
    {
        if (m_letzter == m_texte.cend() || bytes != m_letzter.key()) {
            m_letzter = m_texte.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
            if (m_letzter == m_texte.cend()) {
                QString neu = dekodiere(bytes);
                if (m_texte.size() < Hoechstzahl)
                    m_letzter = m_texte.insert(bytes.toByteArray(), neu);
                return neu;
            }
        }
        return *m_letzter;
    }

private:
    static constexpr qsizetype Hoechstzahl = 4096;
    QHash<QByteArray, QString> m_texte;
    // The text found last; inserting may move the others, but this one is set anew then.
    QHash<QByteArray, QString>::const_iterator m_letzter = m_texte.cend();
};

// Reads one book file of a known generation into a fresh copy of the open book.
class Buchleser
{
public:
    Buchleser(const TKassenbuch &buch, int generation, const QString &pfad, TDateiinhalt &inhalt)
        : m_buch(buch), m_generation(generation), m_pfad(pfad), m_inhalt(inhalt), m_zeilen(inhalt.Daten())
    {
        m_buch.Buchungen = {};
    }

    bool lies(const QString &programmordner);
    TKassenbuch &buch() { return m_buch; }
    const QString &meldung() const { return m_meldung; }
    // A note for the user about a book read whole, or empty.
    QString hinweis() const;

private:
    // The next line, converted to UTF-8 as the generation wants for its texts.
    QByteArray textzeile();
    QString text() { return dekodiere(textzeile()); }
    // The next line taken over as it stands (generations 2 to 7; generation 1 converts every line).
    QString rohtext() { return dekodiere(m_zeilen.naechste()); }
    // The text of bytes that should be UTF-8. Generations 6 and 7 were written in UTF-8; a line
    // that is not (written by another tool) is most likely Windows-1252 and read as such, which
    // the user is told of, instead of losing its bytes.
    QString dekodiere(QByteArrayView bytes);
    auto dekodierer()
    {
        return [this](QByteArrayView bytes) { return dekodiere(bytes); };
    }
    std::optional<Betrag> betrag(QByteArrayView feld, int zeile = 0);
    QString getrimmt() { return Trimme(text()).toString(); }

    // The message for a fault in the given line, by default the line read last.
    bool fehler(const QString &grund, int zeile = 0);
    std::optional<Betrag> centZeile(const QString &grund);

    bool kopf();
    void tasten();
    bool buchungGeneration1();
    bool buchungSechsZeilen();
    bool buchungszeile();
    // The running balance from the opening balance on, with b, whose amount stands in line zeile;
    // false when it does not fit.
    bool summiere(const TBuchung &b, int zeile);
    void haengeAn(TBuchung &&b);
    bool tastenAusBegleitdatei(const QString &programmordner);

    TKassenbuch m_buch;
    int m_generation;
    QString m_pfad;
    TDateiinhalt &m_inhalt;
    Zeilenleser m_zeilen;
    Betrag m_bestand;
    // One store per field, so that many different texts do not crowd out the dates and accounts.
    Textvorrat m_konten;
    Textvorrat m_daten;
    Textvorrat m_texte;
    QString m_meldung;
    int m_cp1252Zeile = 0; // the first line read as Windows-1252, or 0
};

QString Buchleser::dekodiere(QByteArrayView bytes)
{
    if (m_generation < 6 || IstUtf8(bytes))
        return Utf8Text(bytes);
    if (m_cp1252Zeile == 0)
        m_cp1252Zeile = m_zeilen.zeilennummer();
    return Utf8Text(AnsiZuUtf8(bytes));
}

std::optional<Betrag> Buchleser::betrag(QByteArrayView feld, int zeile)
{
    // Text that holds no number is 0, as it always was; only a number too large is refused.
    const TGelesenerBetrag gelesen = BetragAus(feld);
    if (gelesen.Fehler == TBetragsfehler::ZuGross) {
        fehler(QStringLiteral("Der Betrag ist größer, als das Programm führen kann."), zeile);
        return std::nullopt;
    }
    return gelesen.Wert;
}

QString Buchleser::hinweis() const
{
    if (m_cp1252Zeile == 0)
        return {};
    return QStringLiteral("Zeile %1 war nicht in UTF-8 gespeichert und wurde als Windows-1252 gelesen.")
        .arg(m_cp1252Zeile);
}

QByteArray Buchleser::textzeile()
{
    const QByteArrayView zeile = m_zeilen.naechste();
    if (m_generation == 1)
        return AnsiZuUtf8(OemZuAnsi(zeile));
    if (m_generation <= 5)
        return AnsiZuUtf8(zeile);
    return zeile.toByteArray();
}

bool Buchleser::fehler(const QString &grund, int zeile)
{
    m_meldung = Lesefehler(m_pfad)
                + QStringLiteral("\r\n\r\nZeile %1: ").arg(zeile > 0 ? zeile : m_zeilen.zeilennummer()) + grund;
    return false;
}

std::optional<Betrag> Buchleser::centZeile(const QString &grund)
{
    const std::optional<Betrag> wert = CentZeile(textzeile());
    if (!wert)
        fehler(grund);
    return wert;
}

bool Buchleser::kopf()
{
    if (m_generation >= 3)
        m_zeilen.naechste(); // marker
    if (m_generation == 1) {
        m_buch.Name = getrimmt();
        m_buch.Jahr = getrimmt();
        const std::optional<Betrag> anfangsbestand = centZeile(QStringLiteral("Der Anfangsbestand ist keine Zahl."));
        if (!anfangsbestand)
            return false;
        m_buch.Anfangsbestand = anfangsbestand->Absolut();
        return true;
    }
    m_buch.Name = text();
    m_buch.Jahr = rohtext();
    const std::optional<Betrag> anfangsbestand = betrag(m_zeilen.naechste());
    if (!anfangsbestand)
        return false;
    m_buch.Anfangsbestand = *anfangsbestand;
    if (m_generation == 2)
        return true;
    m_buch.Waehrung = text();
    m_buch.Kontonummer = rohtext();
    if (m_generation < 7)
        return true;
    m_buch.Ueberschrift = text();
    const auto nummerierung = GanzeZahl(m_zeilen.naechste(), NummerGrenze);
    if (!nummerierung)
        return fehler(QStringLiteral("Die Nummerierung ist keine ganze Zahl."));
    m_buch.Nummerierung = int(*nummerierung);
    return true;
}

void Buchleser::tasten()
{
    int anzahl = AnzahlFunktionstasten;
    if (m_generation == 3) {
        ClearTastenbelegung(m_buch);
        anzahl = 12;
    }
    for (int n = 0; n < anzahl; ++n)
        m_buch.Funktionstasten[n] = LiesTastenzeile(text(), TastentextLaengeDatei);
}

bool Buchleser::buchungGeneration1()
{
    TBuchung b;
    const QByteArray betragZeile = textzeile();
    const int zeile = m_zeilen.zeilennummer();
    const std::optional<Betrag> betrag = CentZeile(betragZeile);
    if (!betrag)
        return fehler(QStringLiteral("Der Betrag ist keine Zahl."));
    b.Einnahme = !betragZeile.startsWith('-');
    b.Wert = betrag->Absolut();
    b.Konto = OhneFeldtrenner(getrimmt());
    const auto bestand = centZeile(QStringLiteral("Der Bestand ist keine Zahl."));
    if (!bestand)
        return false;
    b.Bestand = *bestand;
    QString datum = getrimmt(); // MMTT
    if (datum.size() == 3)
        datum.prepend(u'0');
    b.Datum = OhneFeldtrenner(datum.mid(2, 2) + u'.' + datum.left(2) + u'.');
    b.Text = getrimmt();
    if (!summiere(b, zeile))
        return false;
    haengeAn(std::move(b));
    return true;
}

bool Buchleser::buchungSechsZeilen()
{
    // The old program filled one of the two amount lines; a booking with both would lose one of
    // them on saving.
    const QByteArrayView einnahmen = m_zeilen.naechste();
    const QByteArrayView ausgaben = m_zeilen.naechste();
    const int zeile = m_zeilen.zeilennummer() - (einnahmen.isEmpty() ? 0 : 1);
    if (!einnahmen.isEmpty() && !ausgaben.isEmpty())
        return fehler(QStringLiteral("Die Buchung hat eine Einnahme und eine Ausgabe."));
    TBuchung b;
    b.Einnahme = !einnahmen.isEmpty();
    const std::optional<Betrag> wert = betrag(b.Einnahme ? einnahmen : ausgaben, zeile);
    if (!wert)
        return false;
    b.Wert = *wert;
    b.Konto = OhneFeldtrenner(m_konten.text(m_zeilen.naechste(), dekodierer()));
    const std::optional<Betrag> bestand = betrag(m_zeilen.naechste());
    if (!bestand)
        return false;
    b.Bestand = *bestand;
    b.Datum = OhneFeldtrenner(m_daten.text(m_zeilen.naechste(), dekodierer()));
    b.Text = text();
    if (!summiere(b, zeile))
        return false;
    haengeAn(std::move(b));
    return true;
}

bool Buchleser::buchungszeile()
{
    // Generation 5 is converted first; 6 and 7 are split on the raw UTF-8 bytes, and only the
    // fields that stay text are decoded.
    QByteArray konvertiert;
    QByteArrayView zeile = m_zeilen.naechste();
    if (m_generation == 5) {
        konvertiert = AnsiZuUtf8(zeile);
        zeile = konvertiert;
    }
    QByteArrayView felder[5];
    int anzahl = 0;
    qsizetype anfang = 0;
    while (anzahl < 4) {
        const void *semikolon = std::memchr(zeile.data() + anfang, ';', size_t(zeile.size() - anfang));
        if (!semikolon)
            break;
        const qsizetype pos = static_cast<const char *>(semikolon) - zeile.data();
        felder[anzahl++] = zeile.sliced(anfang, pos - anfang);
        anfang = pos + 1;
    }
    if (anzahl < 4 && m_generation == 7)
        return fehler(QStringLiteral("Die Buchungszeile hat weniger als fünf Felder."));
    if (anfang <= zeile.size())
        felder[anzahl] = zeile.sliced(anfang);

    TBuchung b;
    b.Einnahme = felder[0] == "S";
    const std::optional<Betrag> wert = betrag(felder[1]);
    if (!wert)
        return false;
    b.Wert = *wert;
    if (!summiere(b, m_zeilen.zeilennummer()))
        return false;
    if (m_bestand < Betrag())
        m_buch.Minuswarnung = false;
    b.Bestand = m_bestand;
    b.Konto = m_konten.text(felder[2], dekodierer());
    b.Datum = m_daten.text(felder[3], dekodierer());
    b.Text = m_texte.text(felder[4], dekodierer());
    haengeAn(std::move(b));
    return true;
}

bool Buchleser::summiere(const TBuchung &b, int zeile)
{
    // Also for the old generations, whose balances come from the file: the book is saved with
    // balances computed from the amounts, and those must fit as well.
    if (AdditionLaeuftUeber(m_bestand, VorzeichenBetrag(b), &m_bestand))
        return fehler(QStringLiteral("Der Bestand wird größer, als das Programm führen kann."), zeile);
    return true;
}

void Buchleser::haengeAn(TBuchung &&b)
{
    m_buch.Buchungen.append(std::move(b));
    m_inhalt.Gelesen(m_zeilen.position());
}

bool Buchleser::tastenAusBegleitdatei(const QString &programmordner)
{
    if (m_generation == 1) {
        LadeStandardbelegung(m_buch, programmordner);
        return true;
    }
    const QString begleitdatei = Begleitdatei(m_pfad);
    if (!QFileInfo::exists(begleitdatei)) {
        LadeStandardbelegung(m_buch, programmordner);
        return true;
    }
    const TDateiErgebnis ergebnis = LadeTastenbelegung(m_buch.Funktionstasten, begleitdatei);
    if (!ergebnis.Ok)
        m_meldung = Lesefehler(begleitdatei);
    return ergebnis.Ok;
}

bool Buchleser::lies(const QString &programmordner)
{
    if (!kopf())
        return false;
    if (m_generation >= 5)
        m_buch.Minuswarnung = m_buch.Anfangsbestand >= Betrag();
    if (m_generation >= 3)
        tasten();

    m_bestand = m_buch.Anfangsbestand;
    if (m_generation >= 5) {
        // About one line per booking: room for all of them at once, but never for more than the
        // bytes left could fill with bookings of a realistic size (a file of bare line ends would
        // otherwise ask for a hundred times its size); a book of shorter lines grows as it goes.
        constexpr qsizetype KuerzesteZeile = 32;
        m_buch.Buchungen.reserve(std::min(m_zeilen.restlicheZeilenende(),
                                          (m_inhalt.Daten().size() - m_zeilen.position()) / KuerzesteZeile + 1));
        GrosseSeitenErbitten(m_buch.Buchungen.data(), size_t(m_buch.Buchungen.capacity()) * sizeof(TBuchung));
    }
    while (!m_zeilen.amEnde()) {
        const bool ok = m_generation == 1   ? buchungGeneration1()
                        : m_generation <= 4 ? buchungSechsZeilen()
                                            : buchungszeile();
        if (!ok)
            return false;
    }
    if (m_generation <= 2 && !tastenAusBegleitdatei(programmordner))
        return false;
    m_buch.Geaendert = false;
    return true;
}

} // namespace

// Written as UTF-8 piece by piece.
QByteArray Dateiinhalt(const TKassenbuch &buch)
{
    QByteArray inhalt;
    inhalt.reserve(2048 + buch.Buchungen.size() * 48);
    // Ends the line begun at anfang. A line break or a Ctrl-Z inside a text (a pasted text can
    // hold one) would end the line or the data on reading; each becomes a blank. In UTF-8 these
    // bytes stand only for themselves.
    const auto zeileFertig = [&inhalt](qsizetype anfang) {
        char *zeichen = inhalt.data();
        for (qsizetype i = anfang; i < inhalt.size(); ++i)
            if (zeichen[i] == '\r' || zeichen[i] == '\n' || zeichen[i] == '\x1A')
                zeichen[i] = ' ';
        inhalt += "\r\n";
    };
    for (const QString &zeile :
         {Marke7, buch.Name, buch.Jahr, FormatBetrag(buch.Anfangsbestand, QStringLiteral("0.00")),
          buch.Waehrung, buch.Kontonummer, buch.Ueberschrift, QString::number(buch.Nummerierung)}) {
        const qsizetype anfang = inhalt.size();
        HaengeUtf8(inhalt, zeile);
        zeileFertig(anfang);
    }
    for (const TFunktionstaste &taste : buch.Funktionstasten) {
        const qsizetype anfang = inhalt.size();
        HaengeUtf8(inhalt, Tastenzeile(taste));
        zeileFertig(anfang);
    }
    const BetragFormat format(BetragMuster);
    QString betrag;
    for (const TBuchung &b : std::as_const(buch.Buchungen)) {
        const qsizetype anfang = inhalt.size();
        format.formatIn(b.Wert, betrag);
        inhalt += b.Einnahme ? "S;" : "H;";
        HaengeUtf8(inhalt, betrag);
        inhalt += ';';
        HaengeUtf8(inhalt, b.Konto.contains(u';') ? OhneFeldtrenner(b.Konto) : b.Konto);
        inhalt += ';';
        HaengeUtf8(inhalt, b.Datum.contains(u';') ? OhneFeldtrenner(b.Datum) : b.Datum);
        inhalt += ';';
        HaengeUtf8(inhalt, b.Text);
        zeileFertig(anfang);
    }
    return inhalt;
}

TDateiErgebnis Speichere(TKassenbuch &buch, const QString &pfad, TDateistand *stand)
{
    const QByteArray daten = Dateiinhalt(buch);
    TDateiErgebnis ergebnis = SchreibeDatei(pfad, daten, stand);
    if (ergebnis.Ok)
        buch.Geaendert = false;
    return ergebnis;
}

TDateiErgebnis LadeKassenbuch(TKassenbuch &buch, int generation, const QString &programmordner,
                              TDateiinhalt &inhalt)
{
    const QString pfad = buch.Ordner + buch.Dateiname;
    Buchleser leser(buch, std::clamp(generation, 1, AktuelleGeneration), pfad, inhalt);
    if (!leser.lies(programmordner))
        return {false, leser.meldung()};
    buch = std::move(leser.buch());
    return {true, leser.hinweis()};
}

TDateiErgebnis OeffneKassenbuch(TKassenbuch &buch, const QString &pfad, const QString &programmordner,
                                TDateiangaben *angaben)
{
    // A save of this file cut short while it was written in place is finished first.
    const TDateiErgebnis abgeschlossen = SchliesseSpeichernAb(pfad);
    if (!abgeschlossen.Ok)
        return abgeschlossen;
    const QFileInfo info(pfad);
    TKassenbuch neu = buch;
    neu.Dateiname = info.fileName();
    neu.Ordner = MitSchraegstrich(info.absolutePath());
    TDateiinhalt inhalt;
    if (TDateiErgebnis gelesen = inhalt.Lies(pfad, neu.Ordner + neu.Dateiname); !gelesen.Ok)
        return gelesen;
    const int generation = DateiVersion(inhalt.Daten());
    const TDateistand stand = inhalt.Stand();
    neu.Nummerierung = 1;
    TDateiErgebnis ergebnis = LadeKassenbuch(neu, generation, programmordner, inhalt);
    if (!ergebnis.Ok)
        return ergebnis;
    neu.Jahr = Trimme(neu.Jahr).toString();
    neu.Geaendert = false;
    buch = std::move(neu);
    if (angaben)
        *angaben = {generation, stand};
    if (!abgeschlossen.Meldung.isEmpty())
        ergebnis.Meldung = abgeschlossen.Meldung
                           + (ergebnis.Meldung.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + ergebnis.Meldung);
    return ergebnis;
}

} // namespace Kern
