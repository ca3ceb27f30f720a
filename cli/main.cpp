// qorvik-cli: shows and converts cash book files without a window.

#include "cli/Anzeige.h"
#include "core/Kassenbuch.h"
#include "core/Dateigeneration.h"
#include "core/KassenbuchDatei.h"
#include "core/Programmordner.h"
#include "core/Tastenbelegung.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace Kern;

namespace {

constexpr int FehlerDatei = 1;
constexpr int FehlerAufruf = 2;

const char *const Hilfetext =
    "Aufruf:\n"
    "  qorvik-cli show BUCH           zeigt Kopf und Journal des Kassenbuchs als Tabelle\n"
    "  qorvik-cli show --json BUCH    dasselbe als ein JSON-Objekt\n"
    "  qorvik-cli convert EIN AUS     liest EIN (jede Dateiversion) und schreibt AUS im aktuellen Format\n"
    "  qorvik-cli --help              zeigt diese Hilfe\n"
    "\n"
    "Das Kassenbuch wird geladen wie beim Programmstart: neues Buch, Standard.tas aus dem\n"
    "Programmordner, dann die Datei. Beträge erscheinen im Zahlenformat der Umgebung\n"
    "(LC_ALL, LC_NUMERIC, LANG).\n"
    "Bei einem Fehler steht die Meldung auf der Fehlerausgabe, der Exit-Status ist 1 und\n"
    "es wird nichts geschrieben; ein falscher Aufruf gibt den Exit-Status 2.\n";

void Schreibe(std::FILE *ziel, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), ziel);
}

int Aufruffehler(const QString &grund)
{
    Schreibe(stderr, grund + u'\n');
    std::fputs(Hilfetext, stderr);
    return FehlerAufruf;
}

int Dateifehler(const QString &meldung)
{
    QString text = meldung;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Schreibe(stderr, text + u'\n');
    return FehlerDatei;
}

// Loads a book the way the program does at start.
TDateiErgebnis Lade(TKassenbuch &buch, const QString &pfad, int &generation)
{
    NeuesKassenbuch(buch, QString());
    LadeStandardbelegung(buch, Programmordner());
    buch.Minuswarnung = true;
    generation = DateiVersion(pfad);
    return OeffneKassenbuch(buch, pfad, Programmordner());
}

int Zeige(const QString &pfad, bool json)
{
    TKassenbuch buch;
    int generation = 0;
    const TDateiErgebnis ergebnis = Lade(buch, pfad, generation);
    if (!ergebnis.Ok)
        return Dateifehler(ergebnis.Meldung);
    Schreibe(stdout, json ? BuchAlsJson(buch, generation) : BuchAlsTabelle(buch, generation));
    return 0;
}

int Wandle(const QString &ein, const QString &aus)
{
    TKassenbuch buch;
    int generation = 0;
    TDateiErgebnis ergebnis = Lade(buch, ein, generation);
    if (ergebnis.Ok)
        ergebnis = Speichere(buch, aus);
    return ergebnis.Ok ? 0 : Dateifehler(ergebnis.Meldung);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments().mid(1);
    const QString befehl = argumente.value(0);

    if (befehl == QLatin1String("--help") || befehl == QLatin1String("-h")) {
        std::fputs(Hilfetext, stdout);
        return 0;
    }
    if (befehl == QLatin1String("show")) {
        if (argumente.size() == 2 && !argumente[1].startsWith(u'-'))
            return Zeige(argumente[1], false);
        if (argumente.size() == 3 && argumente[1] == QLatin1String("--json"))
            return Zeige(argumente[2], true);
        return Aufruffehler(QStringLiteral("Falsche Argumente für show."));
    }
    if (befehl == QLatin1String("convert")) {
        if (argumente.size() == 3)
            return Wandle(argumente[1], argumente[2]);
        return Aufruffehler(QStringLiteral("convert braucht eine Eingabe- und eine Ausgabedatei."));
    }
    if (befehl.isEmpty())
        return Aufruffehler(QStringLiteral("Kein Befehl angegeben."));
    return Aufruffehler(QStringLiteral("Unbekannter Befehl: ") + befehl);
}
