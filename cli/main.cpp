// qorvik-cli: shows, converts, exports and prints cash book files without a window.

#include "cli/Anzeige.h"
#include "core/Dateiinhalt.h"
#include "core/Export.h"
#include "core/Kassenbuch.h"
#include "core/KassenbuchDatei.h"
#include "core/KassenbuchDokument.h"
#include "core/Programmordner.h"
#include "core/Tastenbelegung.h"
#include "output/Kassendruck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

using namespace Kern;

namespace {

constexpr int FehlerDatei = 1;
constexpr int FehlerAufruf = 2;

const char *const Hilfetext =
    "Aufruf:\n"
    "  qorvik-cli show BUCH           zeigt Kopf und Journal des Kassenbuchs als Tabelle\n"
    "  qorvik-cli show --json BUCH    dasselbe als ein JSON-Objekt\n"
    "  qorvik-cli convert EIN AUS     liest EIN (jede Dateiversion) und schreibt AUS im aktuellen Format\n"
    "  qorvik-cli export BUCH [--format benutzer|datev|lexware] [--von M] [--bis M]\n"
    "             [--typ txt|csv] [--felder nr,datum,schluessel,soll,haben,sh,betrag,waehrung,text]\n"
    "             [--ordner ORDNER]\n"
    "                                 schreibt die Exportdatei wie der Dialog \"Exportieren\" und\n"
    "                                 gibt ihren Pfad aus (Vorgaben: benutzer mit allen Feldern,\n"
    "                                 txt, Monate 1 bis 12, der Ordner des Kassenbuchs)\n"
    "  qorvik-cli print BUCH --pdf ORDNER [--von M] [--bis M] [--tagesbestand] [--druckdatum]\n"
    "                                 schreibt den Kassenbuchausdruck als PDF, eine Datei je Monat\n"
    "                                 (BUCH-01.pdf ... BUCH-12.pdf), und gibt die Pfade aus\n"
    "  qorvik-cli --help              zeigt diese Hilfe\n"
    "  qorvik-cli --version           zeigt die Version\n"
    "\n"
    "Optionen dürfen in beliebiger Reihenfolge stehen. Das Kassenbuch wird geladen wie beim\n"
    "Programmstart: neues Buch, Standard.tas aus dem Programmordner, dann die Datei. Beträge\n"
    "erscheinen im Zahlenformat der Umgebung (LC_ALL, LC_NUMERIC, LANG). Einstellungen des\n"
    "Programms werden weder gelesen noch geschrieben.\n"
    "Bei einem Fehler steht die Meldung auf der Fehlerausgabe, der Exit-Status ist 1 und\n"
    "keine Datei bleibt halb geschrieben zurück; ein falscher Aufruf gibt den Exit-Status 2.\n";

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

// Loads a book into the document the way the program does at start.
TDateiErgebnis Lade(KassenbuchDokument &dokument, const QString &pfad, int &generation)
{
    dokument.Neu(QString(), Programmordner());
    TDateiangaben angaben;
    const TDateiErgebnis ergebnis = dokument.Oeffne(pfad, Programmordner(), &angaben);
    generation = angaben.Generation;
    return ergebnis;
}

// Options and arguments after parsing, checked against what the command allows.
struct TAufruf
{
    QString befehl;
    QStringList argumente;
    const QCommandLineParser *parser = nullptr;
    QString wert(const QString &name) const { return parser->value(name); }
    bool gesetzt(const QString &name) const { return parser->isSet(name); }
};

// A month option: 1 to 12, or the default when absent; -1 when it is not a month.
int Monat(const TAufruf &aufruf, const QString &name, int vorgabe)
{
    if (!aufruf.gesetzt(name))
        return vorgabe;
    bool ok = false;
    const int monat = aufruf.wert(name).toInt(&ok);
    return ok && monat >= 1 && monat <= 12 ? monat : -1;
}

// Reads --von and --bis; false (after the usage message) when they are no range of months.
bool Monate(const TAufruf &aufruf, int &von, int &bis, int &status)
{
    von = Monat(aufruf, QStringLiteral("von"), 1);
    bis = Monat(aufruf, QStringLiteral("bis"), 12);
    if (von < 0 || bis < 0) {
        status = Aufruffehler(QStringLiteral("--von und --bis erwarten einen Monat von 1 bis 12."));
        return false;
    }
    if (von > bis) {
        status = Aufruffehler(QStringLiteral("--von darf nicht nach --bis liegen."));
        return false;
    }
    return true;
}

int Zeige(const TAufruf &aufruf)
{
    KassenbuchDokument dokument;
    int generation = 0;
    const TDateiErgebnis ergebnis = Lade(dokument, aufruf.argumente.at(0), generation);
    if (!ergebnis.Ok)
        return Dateifehler(ergebnis.Meldung);
    const TKassenbuch &buch = dokument.Buch();
    if (aufruf.gesetzt(QStringLiteral("json")))
        SchreibeJson(stdout, buch, generation);
    else
        SchreibeTabelle(stdout, buch, generation);
    return 0;
}

int Wandle(const TAufruf &aufruf)
{
    KassenbuchDokument dokument;
    int generation = 0;
    TDateiErgebnis ergebnis = Lade(dokument, aufruf.argumente.at(0), generation);
    // Written to the path exactly as given.
    const QString &ziel = aufruf.argumente.at(1);
    const qsizetype name = ziel.lastIndexOf(u'/') + 1;
    if (ergebnis.Ok)
        ergebnis = dokument.SpeichereUnter(ziel.left(name), ziel.mid(name));
    return ergebnis.Ok ? 0 : Dateifehler(ergebnis.Meldung);
}

int Exportiere(const TAufruf &aufruf)
{
    TExportauswahl auswahl;
    int status = 0;
    if (!Monate(aufruf, auswahl.Von, auswahl.Bis, status))
        return status;
    const QString format = aufruf.wert(QStringLiteral("format"));
    if (format.isEmpty() || format == QLatin1String("benutzer"))
        auswahl.Format = ExpBenutzerdefiniert;
    else if (format == QLatin1String("datev"))
        auswahl.Format = ExpDatev;
    else if (format == QLatin1String("lexware"))
        auswahl.Format = ExpLexware;
    else
        return Aufruffehler(QStringLiteral("--format erwartet benutzer, datev oder lexware."));
    const bool eigeneWahl = aufruf.gesetzt(QStringLiteral("typ")) || aufruf.gesetzt(QStringLiteral("felder"));
    if (auswahl.Format != ExpBenutzerdefiniert && eigeneWahl)
        return Aufruffehler(QStringLiteral("--typ und --felder gelten nur für --format benutzer."));
    const QString typ = aufruf.wert(QStringLiteral("typ"));
    if (typ.isEmpty() || typ == QLatin1String("txt"))
        auswahl.DatTyp = QStringLiteral(".txt");
    else if (typ == QLatin1String("csv"))
        auswahl.DatTyp = QStringLiteral(".csv");
    else
        return Aufruffehler(QStringLiteral("--typ erwartet txt oder csv."));
    if (aufruf.gesetzt(QStringLiteral("felder"))) {
        static const std::map<QString, TExportfeld> namen = {
            {QStringLiteral("nr"), ExBuchungsnummer},   {QStringLiteral("datum"), ExDatum},
            {QStringLiteral("schluessel"), ExBuchungsschluessel}, {QStringLiteral("soll"), ExSollKonto},
            {QStringLiteral("haben"), ExHabenKonto},    {QStringLiteral("sh"), ExSollHaben},
            {QStringLiteral("betrag"), ExBetrag},       {QStringLiteral("waehrung"), ExWaehrung},
            {QStringLiteral("text"), ExText}};
        auswahl.Felder.fill(false);
        for (const QString &name : aufruf.wert(QStringLiteral("felder")).split(u',', Qt::SkipEmptyParts)) {
            const auto it = namen.find(name.trimmed());
            if (it == namen.end())
                return Aufruffehler(QStringLiteral("Unbekanntes Feld: ") + name);
            auswahl.Felder[it->second] = true;
        }
        if (std::none_of(auswahl.Felder.begin(), auswahl.Felder.end(), [](bool f) { return f; }))
            return Aufruffehler(QStringLiteral("Bitte wählen Sie die zu exportierenden Felder aus."));
    }

    KassenbuchDokument dokument;
    int generation = 0;
    const TDateiErgebnis geladen = Lade(dokument, aufruf.argumente.at(0), generation);
    if (!geladen.Ok)
        return Dateifehler(geladen.Meldung);
    const TKassenbuch &buch = dokument.Buch();
    const QString ordner =
        aufruf.gesetzt(QStringLiteral("ordner")) ? aufruf.wert(QStringLiteral("ordner")) : buch.Ordner;
    if (!QFileInfo(ordner).isDir())
        return Dateifehler(QStringLiteral("Der Ordner: ") + QDir::toNativeSeparators(ordner)
                           + QStringLiteral(" ist nicht vorhanden."));
    const QString pfad = ExportPfad(ordner, buch, Formattyp(auswahl.Format, auswahl.DatTyp));
    const TDateiErgebnis ergebnis = Kern::Exportiere(buch, auswahl, pfad);
    if (!ergebnis.Ok)
        return Dateifehler(ergebnis.Meldung);
    Schreibe(stdout, QDir::toNativeSeparators(pfad) + u'\n');
    return 0;
}

int Drucke(const TAufruf &aufruf)
{
    if (!aufruf.gesetzt(QStringLiteral("pdf")))
        return Aufruffehler(QStringLiteral("print braucht --pdf ORDNER."));
    int von = 1;
    int bis = 12;
    int status = 0;
    if (!Monate(aufruf, von, bis, status))
        return status;
    KassenbuchDokument dokument;
    int generation = 0;
    const TDateiErgebnis geladen = Lade(dokument, aufruf.argumente.at(0), generation);
    if (!geladen.Ok)
        return Dateifehler(geladen.Meldung);
    const TKassenbuch &buch = dokument.Buch();
    const QString ordner = aufruf.wert(QStringLiteral("pdf"));
    if (!QFileInfo(ordner).isDir())
        return Dateifehler(QStringLiteral("Der Ordner: ") + QDir::toNativeSeparators(ordner)
                           + QStringLiteral(" ist nicht vorhanden."));
    TKassendruckOptionen optionen;
    optionen.Tagesbestand = aufruf.gesetzt(QStringLiteral("tagesbestand"));
    optionen.Druckdatum = aufruf.gesetzt(QStringLiteral("druckdatum"));
    const TPdfErgebnis ergebnis = DruckeMonatePdf(buch, von, bis, optionen, ordner);
    for (const QString &datei : ergebnis.Dateien)
        Schreibe(stdout, QDir::toNativeSeparators(datei) + u'\n');
    return ergebnis.Ok ? 0 : Dateifehler(ergebnis.Meldung);
}

struct TBefehl
{
    int argumente;
    std::set<QString> optionen;
    int (*ausfuehren)(const TAufruf &);
    const char *falsch; // message for a wrong number of arguments
};

} // namespace

// Only the program's own German messages go to stderr; Qt's notes about the environment of a
// process without a desktop (runtime folder, fonts) say nothing to the user.
static void Schweigen(QtMsgType art, const QMessageLogContext &, const QString &text)
{
    if (art == QtCriticalMsg || art == QtFatalMsg)
        Schreibe(stderr, text + u'\n');
}

int main(int argc, char *argv[])
{
    qInstallMessageHandler(Schweigen);
    // A file-size limit reached while writing then fails the write, which gives the program's
    // message, instead of ending the process without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const auto wert = [&parser](const char *name, const char *wertname) {
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QLatin1String(wertname)));
    };
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
    parser.addOption(QCommandLineOption(QStringLiteral("json")));
    parser.addOption(QCommandLineOption(QStringLiteral("tagesbestand")));
    parser.addOption(QCommandLineOption(QStringLiteral("druckdatum")));
    wert("format", "FORMAT");
    wert("von", "M");
    wert("bis", "M");
    wert("typ", "TYP");
    wert("felder", "FELDER");
    wert("ordner", "ORDNER");
    wert("pdf", "ORDNER");
    if (!parser.parse(argumente)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().first();
            return Aufruffehler(QStringLiteral("Unbekannte Option: ") + QLatin1String(name.size() == 1 ? "-" : "--") + name);
        }
        return Aufruffehler(QStringLiteral("Einer Option fehlt ihr Wert."));
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(Hilfetext, stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fputs("qorvik-cli " QORVIK_VERSION "\n", stdout);
        return 0;
    }

    static const std::map<QString, TBefehl> befehle = {
        {QStringLiteral("show"), {1, {QStringLiteral("json")}, Zeige, "show braucht ein Kassenbuch."}},
        {QStringLiteral("convert"), {2, {}, Wandle, "convert braucht eine Eingabe- und eine Ausgabedatei."}},
        {QStringLiteral("export"),
         {1,
          {QStringLiteral("format"), QStringLiteral("von"), QStringLiteral("bis"), QStringLiteral("typ"),
           QStringLiteral("felder"), QStringLiteral("ordner")},
          Exportiere,
          "export braucht ein Kassenbuch."}},
        {QStringLiteral("print"),
         {1,
          {QStringLiteral("pdf"), QStringLiteral("von"), QStringLiteral("bis"), QStringLiteral("tagesbestand"),
           QStringLiteral("druckdatum")},
          Drucke,
          "print braucht ein Kassenbuch."}},
    };

    TAufruf aufruf;
    aufruf.parser = &parser;
    aufruf.argumente = parser.positionalArguments();
    if (aufruf.argumente.isEmpty())
        return Aufruffehler(QStringLiteral("Kein Befehl angegeben."));
    aufruf.befehl = aufruf.argumente.takeFirst();
    const auto it = befehle.find(aufruf.befehl);
    if (it == befehle.end())
        return Aufruffehler(QStringLiteral("Unbekannter Befehl: ") + aufruf.befehl);
    const TBefehl &befehl = it->second;
    for (const QString &option : parser.optionNames())
        if (!befehl.optionen.count(option))
            return Aufruffehler(QStringLiteral("Die Option --") + option + QStringLiteral(" gilt nicht für ")
                                + aufruf.befehl + u'.');
    if (aufruf.argumente.size() != befehl.argumente)
        return Aufruffehler(QString::fromUtf8(befehl.falsch));
    // Names of files and folders: a name that is not valid UTF-8 lost bytes on its way in and
    // would read or write another file.
    QStringList namen = aufruf.argumente;
    for (const char *option : {"ordner", "pdf"})
        if (parser.isSet(QLatin1String(option)))
            namen << parser.value(QLatin1String(option));
    for (const QString &name : std::as_const(namen)) {
        if (name.isEmpty())
            return Dateifehler(KeinNameMeldung());
        if (NameVerloren(name))
            return Dateifehler(VerlorenerNameMeldung(name));
    }

    // Only the printout draws text and so needs the window system's fonts, off screen.
    std::unique_ptr<QCoreApplication> app;
    if (aufruf.befehl == QLatin1String("print")) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    return befehl.ausfuehren(aufruf);
}
