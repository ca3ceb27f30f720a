// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the text lines of book and key files from their raw bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Kern {

// Goes through the lines of a file's bytes: UTF-8 byte-order marks in front are skipped, a line
// ends at LF, CR or CR LF, a byte 26 (Ctrl-Z) ends the data, and a line asked for after the end
// reads as an empty line.
class Zeilenleser
{
public:
    explicit Zeilenleser(QByteArrayView daten);

    QByteArrayView naechste();
    bool amEnde() const { return m_pos >= m_daten.size(); }
    // Number of the line naechste() gave last, counted from 1.
    int zeilennummer() const { return m_nummer; }
    // Bytes of the data gone through so far.
    qsizetype position() const { return m_pos; }
    // Number of LF line ends still ahead, plus one: room to reserve for the lines to come.
    qsizetype restlicheZeilenende() const;

private:
    QByteArrayView m_daten;
    qsizetype m_pos = 0;
    qsizetype m_naechstesLf = -1; // position of the next LF, or the end of the data
    int m_nummer = 0;
};

// The text of UTF-8 bytes, a leading U+FEFF included.
QString Utf8Text(QByteArrayView bytes);
// Appends text to ziel in UTF-8 without a temporary array: for writers that put together many
// short texts.
void HaengeUtf8(QByteArray &ziel, QStringView text);
// Writes text in UTF-8 to ziel, which has room for three bytes per UTF-16 code unit; returns the
// end of what was written.
char *SchreibeUtf8(char *ziel, QStringView text);

// Removes every character with a code up to 32 at both ends.
QStringView Trimme(QStringView text);
QByteArrayView Trimme(QByteArrayView text);

// At most anzahl characters (code points) of text from character start on, counted from 0.
QStringView Zeichen(QStringView text, qsizetype start, qsizetype anzahl);


} // namespace Kern
