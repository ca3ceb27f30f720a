// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Anzeige.h"
#include "cli/Gemeinsam.h"
#include "cli/Jsonausgabe.h"

#include "core/Ausgabezeile.h"
#include "core/Textzeilen.h"

#include <rapidjson/writer.h>

#include <QByteArray>

#include <algorithm>
#include <array>
#include <utility>

using namespace Kern;

namespace {

// The text with every control character shown as "?": a book's field may hold ESC or BEL, which
// a terminal would obey instead of showing.
QString Sichtbar(const QString &text)
{
    const auto steuer = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0); };
    if (std::none_of(text.begin(), text.end(), steuer))
        return text;
    QString sichtbar = text;
    std::replace_if(sichtbar.begin(), sichtbar.end(), steuer, QChar(u'?'));
    return sichtbar;
}

constexpr int Spalten = 7;
using TZeile = std::array<QStringView, Spalten>;

// The smallest and the largest of the amounts of a column.
struct Spanne
{
    bool belegt = false;
    Betrag kleinster;
    Betrag groesster;
    void nimm(Betrag wert)
    {
        kleinster = belegt ? std::min(kleinster, wert) : wert;
        groesster = belegt ? std::max(groesster, wert) : wert;
        belegt = true;
    }
};

// The table's lines, collected as UTF-8 and written in pieces of some kilobytes.
class Tabellenausgabe
{
public:
    Tabellenausgabe(std::FILE *ziel, const std::array<qsizetype, Spalten> &breite)
        : m_ziel(ziel), m_breite(breite)
    {
        m_bytes.reserve(Stueck + 4096);
    }
    ~Tabellenausgabe() { schreibeAus(); }

    // One line, columns aligned; the blanks between them are written only in front of a text, so
    // that the line ends without them. The line is written in place into room made for its
    // longest form: the blanks of each column and three bytes per UTF-16 code unit.
    void zeile(const TZeile &z)
    {
        constexpr std::array<bool, Spalten> rechts = {true, true, true, false, true, false, false};
        qsizetype platz = 1;
        for (int i = 0; i < Spalten; ++i)
            platz += 2 + m_breite[i] + 3 * z[i].size();
        const qsizetype anfang = m_bytes.size();
        m_bytes.resize(anfang + platz);
        char *const zeilenanfang = m_bytes.data() + anfang;
        char *ende = zeilenanfang;
        qsizetype luecke = 0;
        for (int i = 0; i < Spalten; ++i) {
            if (i > 0)
                luecke += 2;
            const qsizetype fuellung = i == Spalten - 1 ? 0 : std::max<qsizetype>(m_breite[i] - z[i].size(), 0);
            if (rechts[i])
                luecke += fuellung;
            if (!z[i].isEmpty()) {
                ende = std::fill_n(ende, luecke, ' ');
                luecke = 0;
                ende = SchreibeSichtbar(ende, z[i]);
            }
            if (!rechts[i])
                luecke += fuellung;
        }
        // Trailing blanks of the last, left-aligned column say nothing either.
        while (ende > zeilenanfang && ende[-1] == ' ')
            --ende;
        *ende++ = '\n';
        m_bytes.truncate(ende - m_bytes.constData());
        if (m_bytes.size() >= Stueck)
            schreibeAus();
    }

private:
    static constexpr qsizetype Stueck = 32 * 1024;

    // Writes the text in UTF-8 with every control character shown as "?" (see Sichtbar). In
    // UTF-8 these are the bytes below 32, 127, and the C1 controls behind the lead byte 0xC2;
    // only a text with one of those is looked at again.
    static char *SchreibeSichtbar(char *ziel, QStringView text)
    {
        char *const ende = SchreibeUtf8(ziel, text);
        const auto verdaechtig = [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b < 0x20 || b == 0x7F || b == 0xC2;
        };
        if (std::none_of(ziel, ende, verdaechtig))
            return ende;
        return SchreibeUtf8(ziel, Sichtbar(text.toString()));
    }

    void schreibeAus()
    {
        std::fwrite(m_bytes.constData(), 1, size_t(m_bytes.size()), m_ziel);
        m_bytes.resize(0); // keeps the capacity, unlike clear()
    }

    std::FILE *m_ziel;
    const std::array<qsizetype, Spalten> &m_breite;
    QByteArray m_bytes;
};

} // namespace

void SchreibeTabelle(std::FILE *ziel, const TKassenbuch &buch, int generation)
{
    const BetragFormat format(BetragMuster);
    const auto kopf = [ziel](const QString &name, const QString &wert) {
        Schreibe(ziel, (name + u':').leftJustified(17) + Sichtbar(wert) + u'\n');
    };
    kopf(QStringLiteral("Name"), buch.Name);
    kopf(QStringLiteral("Jahr"), buch.Jahr);
    kopf(QStringLiteral("Anfangsbestand"), format.format(buch.Anfangsbestand) + u' ' + buch.Waehrung);
    kopf(QStringLiteral("Kontonummer"), buch.Kontonummer);
    kopf(QStringLiteral("Überschrift"), buch.Ueberschrift);
    kopf(QStringLiteral("Nummerierung"), QString::number(buch.Nummerierung));
    kopf(QStringLiteral("Minuswarnung"), buch.Minuswarnung ? QStringLiteral("ja") : QStringLiteral("nein"));
    kopf(QStringLiteral("Dateiversion"), QString::number(generation));
    Schreibe(ziel, QStringLiteral("\n"));

    const TZeile titel = {u"Nr", u"Einnahmen", u"Ausgaben", u"Konto", u"Bestand", u"Datum", u"Text"};

    // First pass: the column widths; second pass: the rows, each written as it is made. An
    // amount's text grows with its magnitude, so the smallest and the largest amount of a column
    // decide its width, and the amounts are written only once.
    std::array<qsizetype, Spalten> breite{};
    for (int i = 0; i < Spalten; ++i)
        breite[i] = titel[i].size();
    std::array<Spanne, Spalten> betraege;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        betraege[b.Einnahme ? 1 : 2].nimm(b.Wert);
        betraege[4].nimm(b.Bestand);
        for (const auto &[spalte, text] : {std::pair{0, &b.Nr}, {3, &b.Konto}, {5, &b.Datum}})
            breite[spalte] = std::max(breite[spalte], text->size());
    }
    for (const int spalte : {1, 2, 4})
        if (betraege[spalte].belegt)
            breite[spalte] = std::max({breite[spalte], format.format(betraege[spalte].kleinster).size(),
                                       format.format(betraege[spalte].groesster).size()});

    Tabellenausgabe ausgabe(ziel, breite);
    ausgabe.zeile(titel);
    QString betrag;
    QString bestand;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        format.formatIn(b.Wert, betrag);
        format.formatIn(b.Bestand, bestand);
        ausgabe.zeile({b.Nr, b.Einnahme ? QStringView(betrag) : QStringView(), b.Einnahme ? QStringView() : QStringView(betrag),
                       b.Konto, bestand, b.Datum, b.Text});
    }
}

namespace {

// The output of the pretty writer, seen by the writer of the one-line objects: their bytes go
// straight behind it, and finishing an object does not flush the file.
struct Zeilenstrom
{
    using Ch = char;
    rapidjson::FileWriteStream &strom;
    void Put(char c) { strom.Put(c); }
    void Flush() {}
};

// Members of the small objects (a key, a booking) on one line each. The pretty writer puts the
// separator, line break and indentation before each (as for a value whose text is empty); the
// object itself follows at once in the same output.
class Objektzeile
{
public:
    explicit Objektzeile(rapidjson::FileWriteStream &strom)
        : m_strom{strom}
    {
    }
    template <typename Aussen>
    void Anfang(Aussen &aussen)
    {
        aussen.RawValue("", 0, rapidjson::kObjectType);
        m_schreiber.Reset(m_strom);
        m_schreiber.StartObject();
    }
    void Feld(const char *name, const QString &wert)
    {
        m_schreiber.Key(name);
        // The buffer only ever grows, so that a booking costs no allocation and no resizing.
        if (m_utf8.size() < 3 * wert.size())
            m_utf8.resize(3 * wert.size());
        const char *ende = SchreibeUtf8(m_utf8.data(), wert);
        m_schreiber.String(m_utf8.constData(), rapidjson::SizeType(ende - m_utf8.constData()));
    }
    void Feld(const char *name, bool wert)
    {
        m_schreiber.Key(name);
        m_schreiber.Bool(wert);
    }
    void Ende() { m_schreiber.EndObject(); }

private:
    Zeilenstrom m_strom;
    rapidjson::Writer<Zeilenstrom> m_schreiber{m_strom};
    QByteArray m_utf8; // room for the UTF-8 of every text, reused
};

} // namespace

void SchreibeJson(std::FILE *ziel, const TKassenbuch &buch, int generation)
{
    TJsonausgabe ausgabe(ziel);
    auto &json = ausgabe.Json;
    const BetragFormat format(BetragMuster);

    json.StartObject();
    json.Key("Generation");
    json.Int(generation);
    ausgabe.Text("Name", buch.Name);
    ausgabe.Text("Jahr", buch.Jahr);
    ausgabe.Text("Anfangsbestand", format.format(buch.Anfangsbestand));
    ausgabe.Text("Waehrung", buch.Waehrung);
    ausgabe.Text("Kontonummer", buch.Kontonummer);
    ausgabe.Text("Ueberschrift", buch.Ueberschrift);
    json.Key("Nummerierung");
    json.Int(buch.Nummerierung);
    json.Key("Minuswarnung");
    json.Bool(buch.Minuswarnung);

    Objektzeile objekt(ausgabe.Strom);
    json.Key("Funktionstasten");
    json.StartArray();
    for (int n = 1; n <= AnzahlFunktionstasten; ++n) {
        const TFunktionstaste &taste = buch.Funktionstasten[n - 1];
        objekt.Anfang(json);
        objekt.Feld("Taste", TastenName(n));
        objekt.Feld("Konto", taste.Konto);
        objekt.Feld("Text", taste.Text);
        objekt.Feld("AutoEnter", taste.AutoEnter);
        objekt.Ende();
    }
    json.EndArray();

    json.Key("Buchungen");
    json.StartArray();
    QString betrag;
    QString bestand;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        format.formatIn(b.Wert, betrag);
        format.formatIn(b.Bestand, bestand);
        objekt.Anfang(json);
        objekt.Feld("Nr", b.Nr);
        objekt.Feld("Einnahmen", b.Einnahme ? betrag : QString());
        objekt.Feld("Ausgaben", b.Einnahme ? QString() : betrag);
        objekt.Feld("Konto", b.Konto);
        objekt.Feld("Bestand", bestand);
        objekt.Feld("Datum", b.Datum);
        objekt.Feld("Text", b.Text);
        objekt.Ende();
    }
    json.EndArray();
    json.EndObject();
}
