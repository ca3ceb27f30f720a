// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Anzeige.h"
#include "cli/Gemeinsam.h"

#include "core/Ausgabezeile.h"
#include "core/Textzeilen.h"

#include <rapidjson/filewritestream.h>
#include <rapidjson/prettywriter.h>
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
using TZeile = std::array<QString, Spalten>;

// The journal's columns of booking b, with the running balance after it.
void Fuelle(TZeile &zeile, const TAusgabezeile &b, const BetragFormat &format)
{
    zeile[0] = b.Nr;
    if (b.Einnahme) {
        format.formatIn(b.Wert, zeile[1]);
        zeile[2].resize(0);
    } else {
        zeile[1].resize(0);
        format.formatIn(b.Wert, zeile[2]);
    }
    zeile[3] = Sichtbar(b.Konto);
    format.formatIn(b.Bestand, zeile[4]);
    zeile[5] = Sichtbar(b.Datum);
    zeile[6] = Sichtbar(b.Text);
}

// The smallest and the largest of the amounts of a column.
struct Spanne
{
    bool belegt = false;
    Betrag kleinster = 0;
    Betrag groesster = 0;
    void nimm(Betrag wert)
    {
        kleinster = belegt ? std::min(kleinster, wert) : wert;
        groesster = belegt ? std::max(groesster, wert) : wert;
        belegt = true;
    }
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

    const TZeile titel = {QStringLiteral("Nr"),      QStringLiteral("Einnahmen"), QStringLiteral("Ausgaben"),
                          QStringLiteral("Konto"),   QStringLiteral("Bestand"),   QStringLiteral("Datum"),
                          QStringLiteral("Text")};
    constexpr std::array<bool, Spalten> rechts = {true, true, true, false, true, false, false};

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
    TZeile zeile;

    // Rows are collected into pieces of some kilobytes, each written as it fills.
    QString ausgabe;
    constexpr qsizetype Stueck = 32 * 1024;
    ausgabe.reserve(Stueck + 1024);
    const auto schreibeAus = [&ausgabe, ziel] {
        const QByteArray bytes = ausgabe.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), ziel);
        ausgabe.resize(0);
    };
    qsizetype breiteste = 0;
    for (const qsizetype b : breite)
        breiteste = std::max(breiteste, b);
    const QString leer(breiteste, u' ');
    const auto schreibeZeile = [&](const TZeile &z) {
        for (int i = 0; i < Spalten; ++i) {
            if (i > 0)
                ausgabe += QLatin1String("  ");
            const QStringView fuellung = QStringView(leer).left(i == Spalten - 1 ? 0 : breite[i] - z[i].size());
            if (rechts[i])
                ausgabe += fuellung;
            ausgabe += z[i];
            if (!rechts[i])
                ausgabe += fuellung;
        }
        // Trailing blanks of the last, left-aligned column say nothing.
        while (ausgabe.endsWith(u' '))
            ausgabe.chop(1);
        ausgabe += u'\n';
        if (ausgabe.size() >= Stueck)
            schreibeAus();
    };
    schreibeZeile(titel);
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        Fuelle(zeile, b, format);
        schreibeZeile(zeile);
    }
    schreibeAus();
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
        m_utf8.resize(0); // keeps the capacity, unlike clear()
        HaengeUtf8(m_utf8, wert);
        m_schreiber.String(m_utf8.constData(), rapidjson::SizeType(m_utf8.size()));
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
    QByteArray m_utf8; // reused for every text, so a booking costs no allocation
};

} // namespace

void SchreibeJson(std::FILE *ziel, const TKassenbuch &buch, int generation)
{
    char puffer[64 * 1024];
    rapidjson::FileWriteStream strom(ziel, puffer, sizeof puffer);
    rapidjson::PrettyWriter<rapidjson::FileWriteStream> json(strom);
    json.SetIndent(' ', 2);
    const auto text = [&json](const char *name, const QString &wert) {
        json.Key(name);
        const QByteArray bytes = wert.toUtf8();
        json.String(bytes.constData(), rapidjson::SizeType(bytes.size()));
    };
    const BetragFormat format(BetragMuster);

    json.StartObject();
    json.Key("Generation");
    json.Int(generation);
    text("Name", buch.Name);
    text("Jahr", buch.Jahr);
    text("Anfangsbestand", format.format(buch.Anfangsbestand));
    text("Waehrung", buch.Waehrung);
    text("Kontonummer", buch.Kontonummer);
    text("Ueberschrift", buch.Ueberschrift);
    json.Key("Nummerierung");
    json.Int(buch.Nummerierung);
    json.Key("Minuswarnung");
    json.Bool(buch.Minuswarnung);

    Objektzeile objekt(strom);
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
    strom.Put('\n');
    strom.Flush();
}
