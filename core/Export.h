// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export file: one line per booking of a range of months, fields separated by ";", in
// Windows-1252 with CR LF after every line, for import into accounting programs.

#include "core/Ausgabezeile.h"
#include "core/Betrag.h"
#include "core/Buchungsstapel.h"
#include "core/Dateiergebnis.h"
#include "core/Kassenbuch.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

class QIODevice;

namespace Kern {

// The nine fields, in the order a line holds them.
enum TExportfeld {
    ExBuchungsnummer,
    ExDatum,
    ExBuchungsschluessel,
    ExSollKonto,
    ExHabenKonto,
    ExSollHaben,
    ExBetrag,
    ExWaehrung,
    ExText,
    AnzahlExportfelder
};
using TExportfelder = std::array<bool, AnzahlExportfelder>;

// Layouts, as the index of the layout list: 0 "Benutzerdefiniert", 1 "DATEV", 2 "LEXWARE",
// 3 "DATEV-Buchungsstapel".
enum TExportformat { ExpBenutzerdefiniert = 0, ExpDatev = 1, ExpLexware = 2, ExpBuchungsstapel = 3 };
// The layouts' names, in the order of TExportformat, as the export dialog offers them.
const QStringList &Exportlayouts();

struct TExportauswahl
{
    int Format = ExpBenutzerdefiniert;
    QString DatTyp = QStringLiteral(".txt"); // ".txt" or ".csv": the user's, see Formattyp
    TExportfelder Felder = {true, true, true, true, true, true, true, true, true};
    int Von = 1;
    int Bis = 12;
    TBuchungsstapel Stapel; // used by layout 3
};

// The fields a layout writes: the user's for layout 0, fixed sets for DATEV and LEXWARE, every
// field for the Buchungsstapel.
TExportfelder Formatfelder(int format, const TExportfelder &benutzer);
// The file type a layout writes: the user's for layout 0, ".csv" for the Buchungsstapel, ".txt"
// for DATEV and LEXWARE.
QString Formattyp(int format, const QString &benutzer);
// Why the choice cannot be exported, whatever the book: no field chosen. Empty when it can.
QString ExportVerweigerung(const TExportauswahl &auswahl);

// The book's file name with its extension replaced by the type (appended when it has none).
QString ExportDateiname(const TKassenbuch &buch, const QString &datTyp);
// The folder with one trailing "/" followed by ExportDateiname.
QString ExportPfad(const QString &ordner, const TKassenbuch &buch, const QString &datTyp);
// The file a choice writes: StapelPfad for the Buchungsstapel, else ExportPfad with its type.
QString ExportPfad(const QString &ordner, const TKassenbuch &buch, const TExportauswahl &auswahl);

// Windows-1252 bytes of a text; characters that have no place there are left out.
QByteArray ZuCp1252(QStringView text);
// The same, appended to ziel.
void HaengeCp1252(QByteArray &ziel, QStringView text);

// Builds the lines of one book; fields as given (after Formatfelder), amounts in "0.00" with the
// locale's decimal separator.
class Exportzeilen
{
public:
    Exportzeilen(const TKassenbuch &buch, const TExportfelder &felder, const QLocale &locale = QLocale());
    // The line of one booking, without line end.
    QString Zeile(const TAusgabezeile &b) const;
    // The same into zeile, reusing its buffer.
    void Zeile(const TAusgabezeile &b, QString &zeile) const;

private:
    const TKassenbuch &m_buch;
    TExportfelder m_felder;
    BetragFormat m_betrag;
    mutable QString m_betragText;
    mutable QString m_datumText;
};

// Writes the lines of the range into an open device; false when writing failed.
bool SchreibeExport(QIODevice &ziel, const TKassenbuch &buch, const TExportauswahl &auswahl);

// Writes the export file at pfad through SchreibeAusgabe, so that a failed export leaves neither a
// half file nor a damaged earlier one; never over the book's own file. The message names the file;
// daten, when given, receives the bytes written.
TDateiErgebnis Exportiere(const TKassenbuch &buch, const TExportauswahl &auswahl, const QString &pfad,
                          QByteArray *daten = nullptr);

} // namespace Kern
