// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Tastenbelegung.h"

#include "core/Codepage.h"
#include "core/Dateiinhalt.h"
#include "core/Dateigeneration.h"
#include "core/Textzeilen.h"

#include <QDir>
#include <QFileInfo>

namespace Kern {

namespace {

// Only a file of exactly this name, compared case-sensitively, is read by LadeTastenbelegung as
// UTF-8.
const QString Standarddatei = QStringLiteral("Standard.tas");

} // namespace

void ClearTastenbelegung(TKassenbuch &buch)
{
    buch.Funktionstasten.fill(TFunktionstaste());
}

TDateiErgebnis LadeTastenbelegung(TFunktionstasten &tasten, const QString &datei)
{
    TDateiinhalt inhalt;
    // A failed read returns its result at once, before tasten is touched.
    if (const TDateiErgebnis gelesen = inhalt.Lies(datei, QFileInfo(datei).fileName()); !gelesen.Ok)
        return gelesen;
    const bool utf8 = QFileInfo(datei).fileName() == Standarddatei;
    Zeilenleser zeilen(inhalt.Daten());
    const auto zeile = [&]() {
        const QByteArrayView roh = zeilen.naechste();
        return utf8 ? Utf8Text(roh) : Utf8Text(AnsiZuUtf8(roh));
    };
    // Three lines per key, in key order: text, account and marker. Lines asked for past the end
    // read empty, so a short file leaves the last keys empty.
    TFunktionstasten gelesen;
    for (TFunktionstaste &taste : gelesen) {
        taste.Text = zeile();
        taste.Konto = zeile();
        // A missing or empty marker line leaves AutoEnter off.
        taste.AutoEnter = zeile().startsWith(u'+');
    }
    tasten = gelesen;
    return {};
}

bool LadeStandardbelegung(TKassenbuch &buch, const QString &programmordner)
{
    const QString datei = QDir(programmordner).filePath(Standarddatei);
    // False both when the file is missing and when it cannot be read; the && skips the read when
    // the file does not exist.
    return QFileInfo::exists(datei) && LadeTastenbelegung(buch.Funktionstasten, datei).Ok;
}

QString Begleitdatei(const QString &buchdatei)
{
    const QFileInfo info(buchdatei);
    // "buch" stays whole and gives "buch.tas"; "a.b.kas" gives "a.b.tas". "buch." has an empty
    // suffix but ends in a dot, so completeBaseName makes it "buch.tas", not "buch..tas".
    const QString name = info.suffix().isEmpty() && !info.fileName().endsWith(u'.')
                             ? info.fileName()
                             : info.completeBaseName();
    return QDir(info.path()).filePath(name + QStringLiteral(".tas"));
}

TDateiErgebnis ImportiereTastenbelegung(TFunktionstasten &tasten, const QString &datei)
{
    const QString name = QFileInfo(datei).fileName();
    TDateiinhalt inhalt;
    if (const TDateiErgebnis gelesen = inhalt.Lies(datei, name); !gelesen.Ok)
        return gelesen;
    // The generation decides where the keys are: 1 holds none, 2 keeps them in the companion file,
    // and later ones hold them after a header.
    const int generation = DateiVersion(inhalt.Daten());
    if (generation == 1)
        return Fehlschlag(QStringLiteral("Die Datei ") + name + QStringLiteral(" enthält keine Tastaturbelegung."));
    if (generation == 2) {
        const QString begleitdatei = Begleitdatei(datei);
        if (!QFileInfo::exists(begleitdatei))
            return Fehlschlag(QStringLiteral("Dem Kassenbuch ") + name
                              + QStringLiteral(" ist keine Tastaturbelegung zugeordnet."));
        return LadeTastenbelegung(tasten, begleitdatei);
    }

    Zeilenleser zeilen(inhalt.Daten());
    // Skips the header lines in front of the key lines: 8 for generation 7, 6 for every other.
    for (int i = generation == 7 ? 8 : 6; i > 0; --i)
        zeilen.naechste();
    TFunktionstasten gelesen;
    // Generation 3 holds 12 keys; the remaining entries of the fresh table stay default.
    const int anzahl = generation == 3 ? 12 : AnzahlFunktionstasten;
    for (int n = 0; n < anzahl; ++n) {
        const QByteArrayView roh = zeilen.naechste();
        // As the book reader does: a line of a current book that is not UTF-8 was written by
        // another tool, most likely in Windows-1252.
        const QString zeile = generation <= 5 || !IstUtf8(roh) ? Utf8Text(AnsiZuUtf8(roh)) : Utf8Text(roh);
        // Each key text is kept to TastentextLaengeImport characters.
        gelesen[n] = LiesTastenzeile(zeile, TastentextLaengeImport);
    }
    tasten = gelesen;
    return {};
}

} // namespace Kern
