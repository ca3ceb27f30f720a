// SPDX-License-Identifier: GPL-3.0-or-later
// qorvik-cli: shows, converts, exports and prints cash book files without a window. It needs
// QtCore only; the printout is drawn by the program qorvik-druck, which it runs for "print".

#include "cli/Anzeige.h"
#include "cli/Gemeinsam.h"
#include "cli/Protokollanzeige.h"
#include "core/Aenderungsprotokoll.h"
#include "core/Dateiinhalt.h"
#include "core/Export.h"
#include "core/Kassenbuch.h"
#include "core/Kassensturz.h"
#include "core/KassenbuchDatei.h"
#include "core/KassenbuchDokument.h"
#include "core/Programmordner.h"
#include "core/Zahlenformat.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

using namespace Kern;

namespace {

// The usage text; it names the folder the default keys are read from.
QString Hilfetext()
{
    // The usage text is German. %1 becomes the native path of Standard.tas in the program folder,
    // so the help shows where the default keys are looked for.
    return QString::fromUtf8(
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
        "  qorvik-cli export BUCH --format buchungsstapel --berater N --mandant N\n"
        "             [--kontenlaenge 4..8] [--kontenrahmen 03|04] [--festschreiben]\n"
        "             [--von M] [--bis M] [--ordner ORDNER]\n"
        "                                 schreibt den DATEV-Buchungsstapel EXTF_BUCH.csv mit der\n"
        "                                 Berater- und Mandantennummer Ihres Steuerberaters (Vorgaben:\n"
        "                                 Sachkontenlänge 4, SKR03, nicht festgeschrieben); ist\n"
        "                                 SOURCE_DATE_EPOCH gesetzt, gilt diese Zeit als Erstellungszeit\n"
        "  qorvik-cli print BUCH --pdf ORDNER [--von M] [--bis M] [--tagesbestand] [--druckdatum]\n"
        "                                 schreibt den Kassenbuchausdruck als PDF, eine Datei je Monat\n"
        "                                 (BUCH-01.pdf ... BUCH-12.pdf), und gibt die Pfade aus\n"
        "  qorvik-cli bestand BUCH [--datum TT.MM.]\n"
        "                                 gibt den Bestand am Ende des Tages aus (ohne --datum den\n"
        "                                 Endbestand), zum Abgleich mit einer Registrierkasse\n"
        "  qorvik-cli protokoll BUCH [--json]\n"
        "                                 listet die Einträge des Änderungsprotokolls (BUCH.protokoll);\n"
        "                                 ist es beschädigt oder passt das Kassenbuch nicht dazu, steht\n"
        "                                 der Befund auf der Fehlerausgabe und der Exit-Status ist 1\n"
        "  qorvik-cli pruefe BUCH         prüft die Kette des Änderungsprotokolls und das Kassenbuch\n"
        "                                 dagegen: Exit-Status 0, wenn beide unversehrt sind, sonst 1\n"
        "  qorvik-cli --help              zeigt diese Hilfe\n"
        "  qorvik-cli --version           zeigt die Version\n"
        "\n"
        "Optionen dürfen in beliebiger Reihenfolge stehen. Das Kassenbuch wird geladen wie beim\n"
        "Programmstart: neues Buch, die Tastenbelegung aus der Datei (falls vorhanden)\n"
        "  %1\n"
        "dann die Datei. Beträge erscheinen im Zahlenformat der Umgebung (LC_ALL, LC_NUMERIC,\n"
        "LANG), ohne Angabe im deutschen. Einstellungen des Programms werden weder gelesen noch\n"
        "geschrieben.\n"
        "Bei einem Fehler steht die Meldung auf der Fehlerausgabe, der Exit-Status ist 1 und\n"
        "keine Datei bleibt halb geschrieben zurück; ein falscher Aufruf gibt den Exit-Status 2.\n")
        .arg(QDir::toNativeSeparators(Programmordner() + QStringLiteral("Standard.tas")));
}

// A usage error prints its reason and then the whole usage text to stderr, and gives exit status
// 2. File errors go through Dateifehler and give 1.
int Aufruffehler(const QString &grund)
{
    Schreibe(stderr, grund + u'\n' + Hilfetext());
    return FehlerAufruf;
}

// Options and arguments after parsing, checked against what the command allows.
struct TAufruf
{
    // The command word, already taken off the front of the positional arguments.
    QString befehl;
    // The arguments after the command word. main has already checked their count against the
    // command's entry, so the command functions index them directly.
    QStringList argumente;
    // Points at the parser that lives in main for the whole run; wert and gesetzt read through it.
    const QCommandLineParser *parser = nullptr;
    QString wert(const QString &name) const { return parser->value(name); }
    bool gesetzt(const QString &name) const { return parser->isSet(name); }
};

// A month option: 1 to 12, or the default when absent; -1 when it is not a month.
int Monat(const TAufruf &aufruf, const QString &name, int vorgabe)
{
    // An absent option gives the default. A present one must read as an integer from 1 to 12, so
    // "--von 0", "--von 13" and "--von x" all give -1.
    if (!aufruf.gesetzt(name))
        return vorgabe;
    bool ok = false;
    const int monat = aufruf.wert(name).toInt(&ok);
    return ok && monat >= 1 && monat <= 12 ? monat : -1;
}

// Reads --von and --bis; false (after the usage message) when they are no range of months.
bool Monate(const TAufruf &aufruf, int &von, int &bis, int &status)
{
    // With no options the range is the whole year. "--bis 3" alone gives 1 to 3, while "--von 5
    // --bis 3" is refused below.
    von = Monat(aufruf, QStringLiteral("von"), 1);
    bis = Monat(aufruf, QStringLiteral("bis"), 12);
    // status is written only on failure, and the caller returns it as it is.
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
    // Lade may print notes about the file to stderr. The generation it reads is passed on to both
    // writers.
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
    // Written to the path exactly as given: the book itself when that is its own file (its change
    // protocol records the save), else a copy.
    const QString &ziel = aufruf.argumente.at(1);
    // A target that does not exist yet has an empty canonical path, so it never matches the loaded
    // book. A link or another spelling of the book's own path does match, and then the book is
    // saved in place.
    const QString eigene = QFileInfo(aufruf.argumente.at(0)).canonicalFilePath();
    if (ergebnis.Ok)
        ergebnis = eigene == QFileInfo(ziel).canonicalFilePath() ? dokument.Speichere() : dokument.SchreibeKopie(ziel);
    if (!ergebnis.Ok)
        return Dateifehler(ergebnis.Meldung);
    // The book is written; a backup that could not be made is still worth knowing.
    if (!ergebnis.Meldung.isEmpty())
        Melde(ergebnis.Meldung);
    return 0;
}

// Reads the options of the DATEV-Buchungsstapel; false (after the usage message) when one is
// missing or wrong.
bool Stapelangaben(const TAufruf &aufruf, TBuchungsstapel &stapel, int &status)
{
    // Missing or non-numeric text becomes 0, and the validity checks decide what that means.
    stapel.Berater = aufruf.wert(QStringLiteral("berater")).toInt();
    stapel.Mandant = aufruf.wert(QStringLiteral("mandant")).toInt();
    if (!BeraternummerGueltig(stapel.Berater) || !MandantennummerGueltig(stapel.Mandant)) {
        status = Aufruffehler(StapelnummernMeldung());
        return false;
    }
    // Without the option the struct keeps its own value. A non-numeric value reads as 0 and is
    // refused by the range check.
    if (aufruf.gesetzt(QStringLiteral("kontenlaenge"))) {
        stapel.Kontenlaenge = aufruf.wert(QStringLiteral("kontenlaenge")).toInt();
        if (stapel.Kontenlaenge < 4 || stapel.Kontenlaenge > 8) {
            status = Aufruffehler(QStringLiteral("--kontenlaenge erwartet eine Zahl von 4 bis 8."));
            return false;
        }
    }
    // Empty (absent) or "03" leaves Kontenrahmen as the struct holds it, and "04" sets 4. Anything
    // else, such as "3" or "4", is refused.
    const QString rahmen = aufruf.wert(QStringLiteral("kontenrahmen"));
    if (rahmen == QLatin1String("04")) {
        stapel.Kontenrahmen = 4;
    } else if (!rahmen.isEmpty() && rahmen != QLatin1String("03")) {
        status = Aufruffehler(QStringLiteral("--kontenrahmen erwartet 03 oder 04."));
        return false;
    }
    stapel.Festschreiben = aufruf.gesetzt(QStringLiteral("festschreiben"));
    return true;
}

// Checks every option before the book is loaded, so a usage error never touches a file. After that
// it loads the book, picks the folder, writes the export, records it in the change protocol and
// may lock months.
int Exportiere(const TAufruf &aufruf)
{
    TExportauswahl auswahl;
    int status = 0;
    if (!Monate(aufruf, auswahl.Von, auswahl.Bis, status))
        return status;
    // An absent --format counts as benutzer.
    const QString format = aufruf.wert(QStringLiteral("format"));
    if (format.isEmpty() || format == QLatin1String("benutzer"))
        auswahl.Format = ExpBenutzerdefiniert;
    else if (format == QLatin1String("datev"))
        auswahl.Format = ExpDatev;
    else if (format == QLatin1String("lexware"))
        auswahl.Format = ExpLexware;
    else if (format == QLatin1String("buchungsstapel"))
        auswahl.Format = ExpBuchungsstapel;
    else
        return Aufruffehler(QStringLiteral("--format erwartet benutzer, datev, lexware oder buchungsstapel."));
    const bool stapel = auswahl.Format == ExpBuchungsstapel;
    if (stapel && !Stapelangaben(aufruf, auswahl.Stapel, status))
        return status;
    // Runs after Stapelangaben, so the Buchungsstapel options have been validated when they are
    // allowed and are refused when they are not.
    for (const char *option : {"berater", "mandant", "kontenlaenge", "kontenrahmen", "festschreiben"})
        if (!stapel && aufruf.gesetzt(QLatin1String(option)))
            return Aufruffehler(QStringLiteral("--") + QLatin1String(option)
                                + QStringLiteral(" gilt nur für --format buchungsstapel."));
    const bool eigeneWahl = aufruf.gesetzt(QStringLiteral("typ")) || aufruf.gesetzt(QStringLiteral("felder"));
    if (auswahl.Format != ExpBenutzerdefiniert && eigeneWahl)
        return Aufruffehler(QStringLiteral("--typ und --felder gelten nur für --format benutzer."));
    const QString typ = aufruf.wert(QStringLiteral("typ"));
    // DatTyp is also set for the other formats; an absent or empty --typ means txt.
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
        // Once --felder is given, only the named fields are on. "--felder datum,betrag" clears all
        // nine and sets ExDatum and ExBetrag. Repeated names are harmless, blanks around a name
        // are trimmed, and "--felder ," leaves every field off.
        auswahl.Felder.fill(false);
        for (const QString &name : aufruf.wert(QStringLiteral("felder")).split(u',', Qt::SkipEmptyParts)) {
            const auto it = namen.find(name.trimmed());
            if (it == namen.end())
                return Aufruffehler(QStringLiteral("Unbekanntes Feld: ") + name);
            auswahl.Felder[it->second] = true;
        }
    }
    // ExportVerweigerung judges the finished selection before any file is read, and its refusal
    // counts as a usage error.
    if (const QString verweigert = ExportVerweigerung(auswahl); !verweigert.isEmpty())
        return Aufruffehler(verweigert);

    KassenbuchDokument dokument;
    int generation = 0;
    const TDateiErgebnis geladen = Lade(dokument, aufruf.argumente.at(0), generation);
    if (!geladen.Ok)
        return Dateifehler(geladen.Meldung);
    const TKassenbuch &buch = dokument.Buch();
    // Without --ordner the export goes to the book's own folder.
    const QString ordner =
        aufruf.gesetzt(QStringLiteral("ordner")) ? aufruf.wert(QStringLiteral("ordner")) : buch.Ordner;
    if (const QString fehlt = OrdnerFehlt(ordner); !fehlt.isEmpty())
        return Dateifehler(fehlt);
    // StapelVerweigerung needs the loaded book, so it runs after loading. Its refusal gives status
    // 1, not 2.
    if (stapel) {
        const QString verweigert = StapelVerweigerung(buch, auswahl.Von, auswahl.Bis);
        if (!verweigert.isEmpty())
            return Dateifehler(verweigert);
    }
    // Exportiere returns the written bytes in geschrieben; the protocol entry is built from them
    // below.
    const QString pfad = ExportPfad(ordner, buch, auswahl);
    QByteArray geschrieben;
    const TDateiErgebnis ergebnis = Kern::Exportiere(buch, auswahl, pfad, &geschrieben);
    if (!ergebnis.Ok)
        return Dateifehler(ergebnis.Meldung);
    // The path is printed as soon as the file exists. A later failure of the protocol entry still
    // ends with status 1.
    Schreibe(stdout, QDir::toNativeSeparators(pfad) + u'\n');
    // The book's change protocol records the export; a Buchungsstapel the adviser may no longer
    // change is locked here too. A book without a protocol begins one only by being saved.
    const bool festschreiben = stapel && auswahl.Stapel.Festschreiben && auswahl.Bis > dokument.Festgeschrieben();
    TDateiErgebnis vermerkt;
    if (dokument.HatProtokoll() || festschreiben)
        vermerkt = dokument.Vermerke(EintragExport(auswahl, pfad, geschrieben));
    // Locking happens only after the export entry was recorded successfully.
    if (vermerkt.Ok && festschreiben)
        vermerkt = dokument.Festschreiben(auswahl.Bis);
    if (!vermerkt.Ok)
        return Dateifehler(vermerkt.Meldung);
    // What DATEV will not take, as the dialog says it after writing.
    const QString hinweis = stapel ? StapelhinweisText(Stapelhinweise(buch, auswahl.Von, auswahl.Bis)) : QString();
    if (!hinweis.isEmpty())
        Schreibe(stderr, QString(hinweis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + u'\n');
    return 0;
}

// The print program: beside qorvik-cli in the build folder, else where it was installed.
QString Druckprogramm()
{
    // Prefers a qorvik-druck executable beside this program. Otherwise it uses the path given at
    // build time as QORVIK_DRUCKPROGRAMM.
    const QString daneben = QCoreApplication::applicationDirPath() + QStringLiteral("/qorvik-druck");
    return QFileInfo(daneben).isExecutable() ? daneben : QStringLiteral(QORVIK_DRUCKPROGRAMM);
}

// Hands the checked call to the print program, which takes this process's place: its output,
// messages and exit status are those of the command.
int Drucke(const TAufruf &aufruf)
{
    // The months are checked here, so qorvik-druck receives only ranges its own check accepts.
    if (!aufruf.gesetzt(QStringLiteral("pdf")))
        return Aufruffehler(QStringLiteral("print braucht --pdf ORDNER."));
    int von = 1;
    int bis = 12;
    int status = 0;
    if (!Monate(aufruf, von, bis, status))
        return status;
    const QString programm = Druckprogramm();
    // The two switches become "1" or "0", in the fixed positions qorvik-druck reads.
    const auto schalter = [&aufruf](const char *name) {
        return QByteArray(aufruf.gesetzt(QLatin1String(name)) ? "1" : "0");
    };
    // encodeName gives the bytes of the local file encoding. The arrays in teile own the memory
    // that argv points into, so teile must live until execv.
    QList<QByteArray> teile = {QFile::encodeName(programm),
                               QFile::encodeName(aufruf.argumente.at(0)),
                               QFile::encodeName(aufruf.wert(QStringLiteral("pdf"))),
                               QByteArray::number(von),
                               QByteArray::number(bis),
                               schalter("tagesbestand"),
                               schalter("druckdatum")};
    std::vector<char *> argv;
    for (QByteArray &teil : teile)
        argv.push_back(teil.data());
    // execv needs the argument list to end with a null pointer.
    argv.push_back(nullptr);
    // Buffered stdout would be lost when the process image is replaced, so it is flushed first.
    std::fflush(stdout);
    ::execv(argv.front(), argv.data());
    // Reached only when execv returns, which it does only on failure.
    return Dateifehler(QStringLiteral("Das Druckprogramm %1 kann nicht gestartet werden.")
                           .arg(QDir::toNativeSeparators(programm)));
}

// Lists the protocol's entries; a finding of the check follows on stderr.
int Protokoll(const TAufruf &aufruf)
{
    // A missing or unreadable protocol stops before any output. Any other finding still lists the
    // entries and then reports on stderr with status 1.
    const QString buch = aufruf.argumente.at(0);
    const TProtokollpruefung pruefung = PruefeProtokoll(buch);
    if (pruefung.Zustand == TProtokollzustand::Fehlt || pruefung.Zustand == TProtokollzustand::Unlesbar)
        return Dateifehler(pruefung.Grund);
    if (aufruf.gesetzt(QStringLiteral("json")))
        SchreibeProtokollJson(stdout, ProtokollDatei(buch), pruefung);
    else
        SchreibeProtokolltabelle(stdout, pruefung);
    // The listing is flushed before the finding goes to stderr, so on a shared terminal the
    // entries appear first.
    std::fflush(stdout);
    return pruefung.unversehrt() ? 0 : Dateifehler(pruefung.Grund);
}

int Pruefe(const TAufruf &aufruf)
{
    // Any state other than intact exits with its reason and status 1. The success line reports the
    // number of entries.
    const TProtokollpruefung pruefung = PruefeProtokoll(aufruf.argumente.at(0));
    if (!pruefung.unversehrt())
        return Dateifehler(pruefung.Grund);
    Schreibe(stdout, QStringLiteral("Kassenbuch und Änderungsprotokoll sind unversehrt (%1 Einträge).\n")
                         .arg(pruefung.Eintraege.size()));
    return 0;
}

// The balance at the end of a day, or the final balance, for scripts that compare the book with
// a register.
int Bestand(const TAufruf &aufruf)
{
    // Without --datum the key of the last day gives the final balance.
    int key = LetzterTagKey;
    QString datum = aufruf.wert(QStringLiteral("datum"));
    if (aufruf.gesetzt(QStringLiteral("datum"))) {
        // The trailing dot is optional, so "05.03." and "05.03" both become "05.03". The pattern
        // checks only the form, so "31.02" passes here and is checked against the book's year
        // after loading.
        if (datum.endsWith(u'.'))
            datum.chop(1);
        static const QRegularExpression form(QStringLiteral("^[0-9]{2}\\.[0-9]{2}$"));
        if (!form.match(datum).hasMatch())
            return Aufruffehler(QStringLiteral("--datum erwartet ein Datum TT.MM."));
        key = DatumToKey(datum);
    }
    KassenbuchDokument dokument;
    int generation = 0;
    const TDateiErgebnis geladen = Lade(dokument, aufruf.argumente.at(0), generation);
    if (!geladen.Ok)
        return Dateifehler(geladen.Meldung);
    const TKassenbuch &buch = dokument.Buch();
    // The day is checked against the book's Jahr, so whether 29.02 is allowed depends on the book.
    // The message shows the full date, year included.
    if (aufruf.gesetzt(QStringLiteral("datum")) && !DatumGueltig(datum, buch.Jahr.toInt()))
        return Aufruffehler(QStringLiteral("Unzulässiges Datum: ") + datum + u'.' + buch.Jahr);
    // The amount is formatted with the default locale that main set from the environment.
    Schreibe(stdout, FormatBetrag(BestandAmTagesende(buch, key), QStringLiteral("0.00")) + u'\n');
    return 0;
}

// A command's rules: the exact count of positional arguments after the command word, the only
// option names it accepts, and its handler.
struct TBefehl
{
    int argumente;
    std::set<QString> optionen;
    int (*ausfuehren)(const TAufruf &);
    const char *falsch; // message for a wrong number of arguments
};

} // namespace

int main(int argc, char *argv[])
{
    RichteProzessEin();
    QCoreApplication app(argc, argv);
    // Sets the default locale so that every amount is printed in the environment's number format.
    QLocale::setDefault(Zahlenformat());
    QStringList argumente;
    // Decodes the arguments from the local 8-bit encoding. Bytes that do not decode are lost here,
    // and NameVerloren detects this below.
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Reads "-json" as "--json" rather than as the letters j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Registers an option that takes a value. It gets no description because the help text is
    // written out in full.
    const auto wert = [&parser](const char *name, const char *wertname) {
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QLatin1String(wertname)));
    };
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
    parser.addOption(QCommandLineOption(QStringLiteral("json")));
    parser.addOption(QCommandLineOption(QStringLiteral("tagesbestand")));
    parser.addOption(QCommandLineOption(QStringLiteral("druckdatum")));
    parser.addOption(QCommandLineOption(QStringLiteral("festschreiben")));
    wert("format", "FORMAT");
    wert("von", "M");
    wert("bis", "M");
    wert("typ", "TYP");
    wert("felder", "FELDER");
    wert("ordner", "ORDNER");
    wert("pdf", "ORDNER");
    wert("berater", "N");
    wert("mandant", "N");
    wert("kontenlaenge", "N");
    wert("kontenrahmen", "NN");
    wert("datum", "TT.MM.");
    // Parsing fails on an unknown option or a missing value. An unknown name is shown with one
    // dash if it is a single letter and with two otherwise.
    if (!parser.parse(argumente)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().first();
            return Aufruffehler(QStringLiteral("Unbekannte Option: ") + QLatin1String(name.size() == 1 ? "-" : "--") + name);
        }
        return Aufruffehler(QStringLiteral("Einer Option fehlt ihr Wert."));
    }
    // Help and version are handled before the command is looked up, so "show --help" also prints
    // the help.
    if (parser.isSet(QStringLiteral("help"))) {
        Schreibe(stdout, Hilfetext());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fputs("qorvik-cli " QORVIK_VERSION "\n", stdout);
        return 0;
    }

    // The table lists exactly which options each command accepts; the loop below refuses any other
    // option that is set.
    static const std::map<QString, TBefehl> befehle = {
        {QStringLiteral("show"), {1, {QStringLiteral("json")}, Zeige, "show braucht ein Kassenbuch."}},
        {QStringLiteral("convert"), {2, {}, Wandle, "convert braucht eine Eingabe- und eine Ausgabedatei."}},
        {QStringLiteral("export"),
         {1,
          {QStringLiteral("format"), QStringLiteral("von"), QStringLiteral("bis"), QStringLiteral("typ"),
           QStringLiteral("felder"), QStringLiteral("ordner"), QStringLiteral("berater"), QStringLiteral("mandant"),
           QStringLiteral("kontenlaenge"), QStringLiteral("kontenrahmen"), QStringLiteral("festschreiben")},
          Exportiere,
          "export braucht ein Kassenbuch."}},
        {QStringLiteral("print"),
         {1,
          {QStringLiteral("pdf"), QStringLiteral("von"), QStringLiteral("bis"), QStringLiteral("tagesbestand"),
           QStringLiteral("druckdatum")},
          Drucke,
          "print braucht ein Kassenbuch."}},
        {QStringLiteral("protokoll"), {1, {QStringLiteral("json")}, Protokoll, "protokoll braucht ein Kassenbuch."}},
        {QStringLiteral("pruefe"), {1, {}, Pruefe, "pruefe braucht ein Kassenbuch."}},
        {QStringLiteral("bestand"), {1, {QStringLiteral("datum")}, Bestand, "bestand braucht ein Kassenbuch."}},
    };

    TAufruf aufruf;
    aufruf.parser = &parser;
    aufruf.argumente = parser.positionalArguments();
    if (aufruf.argumente.isEmpty())
        return Aufruffehler(QStringLiteral("Kein Befehl angegeben."));
    // Removes the command word, leaving only the command's own arguments.
    aufruf.befehl = aufruf.argumente.takeFirst();
    const auto it = befehle.find(aufruf.befehl);
    if (it == befehle.end())
        return Aufruffehler(QStringLiteral("Unbekannter Befehl: ") + aufruf.befehl);
    const TBefehl &befehl = it->second;
    // optionNames lists every option given. One the command does not list is refused, for example
    // "show --von 3".
    for (const QString &option : parser.optionNames())
        if (!befehl.optionen.count(option))
            return Aufruffehler(QStringLiteral("Die Option --") + option + QStringLiteral(" gilt nicht für ")
                                + aufruf.befehl + u'.');
    // The count must match exactly; too many arguments are refused as well as too few.
    if (aufruf.argumente.size() != befehl.argumente)
        return Aufruffehler(QString::fromUtf8(befehl.falsch));
    // Names of files and folders: a name that is not valid UTF-8 lost bytes on its way in and
    // would read or write another file.
    QStringList namen = aufruf.argumente;
    // Folder names from --ordner and --pdf are checked together with the positional file names.
    for (const char *option : {"ordner", "pdf"})
        if (parser.isSet(QLatin1String(option)))
            namen << parser.value(QLatin1String(option));
    for (const QString &name : std::as_const(namen)) {
        // An empty name is treated as a file error, with status 1.
        if (name.isEmpty())
            return Dateifehler(KeinNameMeldung());
        if (NameVerloren(name))
            return Dateifehler(VerlorenerNameMeldung(name));
    }
    // The handler's return value becomes the exit status.
    return befehl.ausfuehren(aufruf);
}
