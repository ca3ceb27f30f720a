// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a key file, read under both decoding rules, and as a book file whose key lines
// are imported.

#include "Fuzzordner.h"
#include "core/Dateigeneration.h"
#include "core/KassenbuchDatei.h"
#include "core/Tastenbelegung.h"
#include "core/Textzeilen.h"

#include <algorithm>
#include <cstdint>

using namespace Kern;

namespace {

struct Umgebung
{
    QString standard = Fuzzdatei(QStringLiteral("Standard.tas"));
    // The companion of buch.qor: a generation-2 import reads the same bytes as its key file.
    QString begleitdatei = Fuzzdatei(QStringLiteral("buch.tas"));
    QString buch = Fuzzdatei(QStringLiteral("buch.qor"));
    QString programmordner = Fuzzdatei(QStringLiteral("programm")); // holds no "Standard.tas"

    Umgebung() { QDir().mkpath(programmordner); }
};

QString Taste(const TFunktionstaste &t)
{
    return (t.AutoEnter ? QStringLiteral("+|") : QStringLiteral("-|")) + t.Konto + u'|' + t.Text;
}

bool GleicheTasten(const TFunktionstasten &a, const TFunktionstasten &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), [](const TFunktionstaste &x, const TFunktionstaste &y) {
        return x.Text == y.Text && x.Konto == y.Konto && x.AutoEnter == y.AutoEnter;
    });
}

qsizetype Codepunkte(const QString &text)
{
    return text.toUcs4().size();
}

// A table that no file yields, to see whether an operation replaced it.
TKassenbuch VorigesBuch()
{
    TKassenbuch buch;
    buch.Funktionstasten.fill({QStringLiteral("alt"), QStringLiteral("99"), true});
    return buch;
}

void PruefeImport(const TKassenbuch &begleitung, int generation)
{
    static const Umgebung u;
    TKassenbuch buch = VorigesBuch();
    const TDateiErgebnis ergebnis = ImportiereTastenbelegung(buch.Funktionstasten, u.buch);
    const QString &meldung = ergebnis.Meldung;
    if (!ergebnis.Ok) {
        if (generation > 2 || !GleicheTasten(buch.Funktionstasten, VorigesBuch().Funktionstasten))
            Befund(QStringLiteral("generation %1: import reported %2 but changed the keys").arg(generation).arg(meldung));
        return;
    }
    if (generation <= 2) {
        if (generation == 1 || !GleicheTasten(buch.Funktionstasten, begleitung.Funktionstasten))
            Befund(QStringLiteral("generation %1: import did not take the companion key file").arg(generation));
        return;
    }
    for (int n = 0; n < AnzahlFunktionstasten; ++n) {
        const TFunktionstaste &t = buch.Funktionstasten[n];
        const QString name = TastenName(n + 1);
        if (Codepunkte(t.Text) > TastentextLaengeImport)
            Befund(QStringLiteral("generation %1: imported %2 has a text of more than 40 characters: %3")
                       .arg(generation).arg(name, Sichtbar(t.Text)));
        if (Codepunkte(t.Konto) > 7 || Trimme(t.Konto).size() != t.Konto.size())
            Befund(QStringLiteral("generation %1: imported %2 has an account of more than 7 characters or untrimmed: %3")
                       .arg(generation).arg(name, Sichtbar(t.Konto)));
        if (generation == 3 && n >= 12 && Taste(t) != QStringLiteral("-||"))
            Befund(QStringLiteral("generation 3: import left %1 set: %2").arg(name, Sichtbar(Taste(t))));
    }

    // Opening the same file reads the same key lines, with the text cut after 30 characters.
    TKassenbuch geoeffnet;
    TDateiangaben angaben;
    if (!OeffneKassenbuch(geoeffnet, u.buch, u.programmordner, &angaben).Ok)
        return;
    for (int n = 0; n < AnzahlFunktionstasten; ++n) {
        TFunktionstaste erwartet = buch.Funktionstasten[n];
        erwartet.Text = Zeichen(erwartet.Text, 0, TastentextLaengeDatei).toString();
        if (Taste(geoeffnet.Funktionstasten[n]) != Taste(erwartet))
            Befund(QStringLiteral("generation %1: %2 imported as %3 but opened as %4")
                       .arg(generation)
                       .arg(TastenName(n + 1), Sichtbar(Taste(erwartet)), Sichtbar(Taste(geoeffnet.Funktionstasten[n]))));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static const Umgebung u;
    SchreibeEingabe(u.standard, daten, groesse);
    SchreibeEingabe(u.begleitdatei, daten, groesse);
    SchreibeEingabe(u.buch, daten, groesse);

    TKassenbuch standard = VorigesBuch();
    TKassenbuch begleitung = VorigesBuch();
    if (!LadeTastenbelegung(standard.Funktionstasten, u.standard).Ok
        || !LadeTastenbelegung(begleitung.Funktionstasten, u.begleitdatei).Ok)
        Befund(QStringLiteral("a key file that exists could not be read"));

    // A companion file is taken by the ANSI code page, where every byte is a character: nothing
    // may come out as a replacement character. Pure ASCII reads the same under both rules.
    const bool ascii = std::all_of(daten, daten + groesse, [](uint8_t b) { return b < 0x80; });
    for (int n = 0; n < AnzahlFunktionstasten; ++n) {
        const TFunktionstaste &t = begleitung.Funktionstasten[n];
        if (t.Text.contains(QChar::ReplacementCharacter) || t.Konto.contains(QChar::ReplacementCharacter))
            Befund(QStringLiteral("%1 of a companion key file lost a byte: %2").arg(TastenName(n + 1), Sichtbar(Taste(t))));
    }
    if (ascii && !GleicheTasten(standard.Funktionstasten, begleitung.Funktionstasten))
        Befund(QStringLiteral("an ASCII key file reads differently as Standard.tas and as a companion file"));

    PruefeImport(begleitung, DateiVersion(QByteArrayView(reinterpret_cast<const char *>(daten), qsizetype(groesse))));
    return 0;
}
