// SPDX-License-Identifier: GPL-3.0-or-later
// qorvik-druck: the printout of qorvik-cli print, a program of its own because drawing text needs
// Qt's GUI libraries, which the other commands then need not load. qorvik-cli checks the call and
// runs it as
//     qorvik-druck BUCH ORDNER VON BIS TAGESBESTAND DRUCKDATUM
// with the months as numbers and the two choices as 0 or 1, each in its place, so that no file
// name is taken for an option.

#include "cli/Gemeinsam.h"
#include "output/Kassendruck.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

using namespace Kern;

int main(int argc, char *argv[])
{
    RichteProzessEin();
    // Fonts come from the window system; without a display, off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments().mid(1);
    const auto ja = [&argumente](int i) { return argumente.value(i) == QLatin1String("1"); };
    const auto nein = [&argumente](int i) { return argumente.value(i) == QLatin1String("0"); };
    bool vonOk = false;
    bool bisOk = false;
    const int von = argumente.value(2).toInt(&vonOk);
    const int bis = argumente.value(3).toInt(&bisOk);
    if (argumente.size() != 6 || !vonOk || !bisOk || von < 1 || von > bis || bis > 12 || !(ja(4) || nein(4))
        || !(ja(5) || nein(5))) {
        std::fputs("qorvik-druck schreibt den Ausdruck für \"qorvik-cli print\"; bitte diesen Befehl verwenden.\n",
                   stderr);
        return FehlerAufruf;
    }

    TKassendruckOptionen optionen;
    optionen.Tagesbestand = ja(4);
    optionen.Druckdatum = ja(5);
    optionen.Protokollpruefsumme = Protokollpruefsumme(argumente.at(0));

    KassenbuchDokument dokument;
    int generation = 0;
    const TDateiErgebnis geladen = Lade(dokument, argumente.at(0), generation);
    if (!geladen.Ok)
        return Dateifehler(geladen.Meldung);
    const TKassenbuch &buch = dokument.Buch();
    const QString ordner = argumente.at(1);
    if (const QString fehlt = OrdnerFehlt(ordner); !fehlt.isEmpty())
        return Dateifehler(fehlt);
    const TPdfErgebnis ergebnis = DruckeMonatePdf(buch, von, bis, optionen, ordner);
    for (const QString &datei : ergebnis.Dateien)
        Schreibe(stdout, QDir::toNativeSeparators(datei) + u'\n');
    return ergebnis.Ok ? 0 : Dateifehler(ergebnis.Meldung);
}
