// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Export.h"

#include "core/Dateischreiber.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

namespace Kern {

namespace {

// Characters of Windows-1252 bytes 0x80 to 0x9F; 0 where the byte is undefined.
constexpr char16_t Cp1252Oben[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The 1252 byte of a character, or -1.
int Cp1252Byte(char16_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return zeichen;
    for (int i = 0; i < 32; ++i)
        if (Cp1252Oben[i] != 0 && Cp1252Oben[i] == zeichen)
            return 0x80 + i;
    return -1;
}

// Appends one field. A ";" inside it (a text, but also a currency or year typed with one) would
// split it in two for the reading program: it becomes a ",". A line break would end the line: it
// becomes a blank, as in the book file.
void Haenge(QString &zeile, bool &erstes, QStringView feld)
{
    if (!erstes)
        zeile += u';';
    erstes = false;
    const qsizetype anfang = zeile.size();
    zeile += feld;
    for (qsizetype i = anfang; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        if (c == u';')
            zeile[i] = u',';
        else if (c == u'\r' || c == u'\n')
            zeile[i] = u' ';
    }
}

} // namespace

TExportfelder Formatfelder(int format, const TExportfelder &benutzer)
{
    TExportfelder felder;
    felder.fill(true);
    switch (format) {
    case ExpDatev:
        felder[ExWaehrung] = false;
        return felder;
    case ExpLexware:
        felder[ExSollHaben] = false;
        return felder;
    case ExpBuchungsstapel: // the batch holds every field
        return felder;
    default:
        return benutzer;
    }
}

QString Formattyp(int format, const QString &benutzer)
{
    switch (format) {
    case ExpBenutzerdefiniert:
        return benutzer;
    case ExpBuchungsstapel:
        return QStringLiteral(".csv");
    default:
        return QStringLiteral(".txt");
    }
}

QString ExportVerweigerung(const TExportauswahl &auswahl)
{
    const TExportfelder felder = Formatfelder(auswahl.Format, auswahl.Felder);
    if (std::none_of(felder.begin(), felder.end(), [](bool an) { return an; }))
        return QStringLiteral("Bitte wählen Sie die zu exportierenden Felder aus.");
    return QString();
}

QString ExportDateiname(const TKassenbuch &buch, const QString &datTyp)
{
    const QString name = buch.Dateiname;
    const int punkt = name.lastIndexOf(u'.');
    return (punkt < 0 ? name : name.left(punkt)) + datTyp;
}

QString ExportPfad(const QString &ordner, const TKassenbuch &buch, const QString &datTyp)
{
    return MitSchraegstrich(ordner) + ExportDateiname(buch, datTyp);
}

QString ExportPfad(const QString &ordner, const TKassenbuch &buch, const TExportauswahl &auswahl)
{
    return auswahl.Format == ExpBuchungsstapel ? StapelPfad(ordner, buch)
                                                : ExportPfad(ordner, buch, Formattyp(auswahl.Format, auswahl.DatTyp));
}

void HaengeCp1252(QByteArray &ziel, QStringView text)
{
    // One byte at most per character: room for all, then cut to what was written.
    const qsizetype anfang = ziel.size();
    ziel.resize(anfang + text.size());
    char *schreib = ziel.data() + anfang;
    for (const QChar c : text) {
        const int b = Cp1252Byte(c.unicode());
        if (b >= 0)
            *schreib++ = char(b);
    }
    ziel.truncate(schreib - ziel.constData());
}

QByteArray ZuCp1252(QStringView text)
{
    QByteArray bytes;
    HaengeCp1252(bytes, text);
    return bytes;
}

Exportzeilen::Exportzeilen(const TKassenbuch &buch, const TExportfelder &felder, const QLocale &locale)
    : m_buch(buch), m_felder(felder), m_betrag(QStringLiteral("0.00"), locale)
{
}

QString Exportzeilen::Zeile(const TAusgabezeile &b) const
{
    QString zeile;
    Zeile(b, zeile);
    return zeile;
}

void Exportzeilen::Zeile(const TAusgabezeile &b, QString &zeile) const
{
    // A six-character account carries the posting key in front: key, one dropped character, account.
    const bool mitSchluessel = b.Konto.size() == 6;
    const QStringView schluessel = mitSchluessel ? QStringView(b.Konto).left(1) : QStringView(u"0");
    const QStringView konto = mitSchluessel ? QStringView(b.Konto).mid(2, 4) : QStringView(b.Konto);
    const QStringView kasse = m_buch.Kontonummer;
    // With the debit/credit mark the cash account is always the credit account; without it the
    // direction puts the cash account on the debit side of an income.
    const bool kasseSoll = !m_felder[ExSollHaben] && b.Einnahme;

    zeile.resize(0); // keeps the buffer, unlike clear()
    bool erstes = true;
    if (m_felder[ExBuchungsnummer])
        Haenge(zeile, erstes, b.Nr);
    if (m_felder[ExDatum]) {
        m_datumText.resize(0);
        m_datumText += b.Datum;
        m_datumText += m_buch.Jahr;
        Haenge(zeile, erstes, m_datumText);
    }
    if (m_felder[ExBuchungsschluessel])
        Haenge(zeile, erstes, schluessel);
    if (m_felder[ExSollKonto])
        Haenge(zeile, erstes, kasseSoll ? kasse : konto);
    if (m_felder[ExHabenKonto])
        Haenge(zeile, erstes, kasseSoll ? konto : kasse);
    if (m_felder[ExSollHaben])
        Haenge(zeile, erstes, b.Einnahme ? u"S" : u"H");
    if (m_felder[ExBetrag]) {
        m_betrag.formatIn(b.Wert, m_betragText);
        Haenge(zeile, erstes, m_betragText);
    }
    if (m_felder[ExWaehrung])
        Haenge(zeile, erstes, m_buch.Waehrung);
    if (m_felder[ExText])
        Haenge(zeile, erstes, b.Text);
}

bool SchreibeExport(QIODevice &ziel, const TKassenbuch &buch, const TExportauswahl &auswahl)
{
    if (auswahl.Format == ExpBuchungsstapel)
        return SchreibeBuchungsstapel(ziel, buch, auswahl.Stapel, auswahl.Von, auswahl.Bis);
    const Exportzeilen zeilen(buch, Formatfelder(auswahl.Format, auswahl.Felder));
    // Lines are collected in a buffer of some kilobytes and written in pieces.
    QByteArray puffer;
    constexpr qsizetype Stueck = 64 * 1024;
    puffer.reserve(Stueck + 1024);
    QString zeile;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i) {
        const TAusgabezeile b = Ausgabezeile(buch, i);
        if (b.Monat < auswahl.Von || b.Monat > auswahl.Bis)
            continue;
        zeilen.Zeile(b, zeile);
        HaengeCp1252(puffer, zeile);
        puffer += "\r\n";
        if (puffer.size() >= Stueck) {
            if (ziel.write(puffer) != puffer.size())
                return false;
            puffer.resize(0);
        }
    }
    return ziel.write(puffer) == puffer.size();
}

TDateiErgebnis Exportiere(const TKassenbuch &buch, const TExportauswahl &auswahl, const QString &pfad,
                          QByteArray *daten)
{
    const QString anzeige = QDir::toNativeSeparators(pfad);
    if (const QString meldung = BuchUeberschreibenMeldung(anzeige, buch.Ordner + buch.Dateiname); !meldung.isEmpty())
        return Fehlschlag(meldung);
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    SchreibeExport(puffer, buch, auswahl);
    if (daten)
        *daten = puffer.data();
    return SchreibeAusgabe(anzeige, puffer.data());
}

const QStringList &Exportlayouts()
{
    static const QStringList namen = {QStringLiteral("Benutzerdefiniert"), QStringLiteral("DATEV"),
                                      QStringLiteral("LEXWARE"), QStringLiteral("DATEV-Buchungsstapel")};
    return namen;
}

} // namespace Kern
