// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Textzeilen.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace Kern {

Zeilenleser::Zeilenleser(QByteArrayView daten)
    : m_daten(daten)
{
    // A byte-order mark that an editor put in front of the first line is not part of it; nor is
    // a second one, from a tool that put its own in front of a file that had one.
    while (m_daten.startsWith("\xEF\xBB\xBF"))
        m_daten = m_daten.sliced(3);
    const qsizetype ende = m_daten.indexOf('\x1A');
    if (ende >= 0)
        m_daten.truncate(ende);
}

QByteArrayView Zeilenleser::naechste()
{
    ++m_nummer;
    if (amEnde())
        return {};
    const char *anfang = m_daten.data() + m_pos;
    const qsizetype rest = m_daten.size() - m_pos;
    // The next LF is looked for once and kept, so that files with CR alone stay linear.
    if (m_naechstesLf < m_pos) {
        const void *lf = std::memchr(anfang, '\n', size_t(rest));
        m_naechstesLf = lf ? m_pos + (static_cast<const char *>(lf) - anfang) : m_daten.size();
    }
    qsizetype laenge = m_naechstesLf - m_pos;
    const void *cr = std::memchr(anfang, '\r', size_t(laenge));
    if (cr)
        laenge = static_cast<const char *>(cr) - anfang;
    m_pos += laenge;
    if (m_pos < m_daten.size()) {
        if (m_daten[m_pos] == '\r' && m_pos + 1 < m_daten.size() && m_daten[m_pos + 1] == '\n')
            m_pos += 2;
        else
            ++m_pos;
    }
    return QByteArrayView(anfang, laenge);
}

qsizetype Zeilenleser::restlicheZeilenende() const
{
    // A plain sum, which the compiler turns into vector instructions: it goes through the whole file.
    qsizetype anzahl = 1;
    for (const char c : m_daten.sliced(m_pos))
        anzahl += c == '\n';
    return anzahl;
}

QString Utf8Text(QByteArrayView bytes)
{
    // QString::fromUtf8 drops a leading byte-order mark; within a line it is a character like any
    // other and is kept, so that a text reads back as it was written.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

void HaengeUtf8(QByteArray &ziel, QStringView text)
{
    const qsizetype anfang = ziel.size();
    ziel.resize(anfang + 3 * text.size());
    ziel.resize(SchreibeUtf8(ziel.data() + anfang, text) - ziel.constData());
}

char *SchreibeUtf8(char *ziel, QStringView text)
{
    // Most texts are ASCII throughout, which is copied as it is; Qt's encoder takes over from the
    // first other character. Setting up the encoder for every short text would cost more than
    // the copy.
    qsizetype ascii = 0;
    for (; ascii < text.size() && text[ascii].unicode() < 0x80; ++ascii)
        *ziel++ = char(text[ascii].unicode());
    if (ascii == text.size())
        return ziel;
    QStringEncoder kodierer(QStringConverter::Utf8);
    return kodierer.appendToBuffer(ziel, text.sliced(ascii));
}

QStringView Trimme(QStringView text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang].unicode() <= 32)
        ++anfang;
    while (ende > anfang && text[ende - 1].unicode() <= 32)
        --ende;
    return text.sliced(anfang, ende - anfang);
}

QByteArrayView Trimme(QByteArrayView text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && static_cast<unsigned char>(text[anfang]) <= 32)
        ++anfang;
    while (ende > anfang && static_cast<unsigned char>(text[ende - 1]) <= 32)
        --ende;
    return text.sliced(anfang, ende - anfang);
}

QStringView Zeichen(QStringView text, qsizetype start, qsizetype anzahl)
{
    // Walks code points so that a character outside the BMP counts once.
    const auto weiter = [&text](qsizetype pos, qsizetype schritte) {
        while (schritte-- > 0 && pos < text.size()) {
            if (text[pos].isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate())
                pos += 2;
            else
                ++pos;
        }
        return pos;
    };
    const qsizetype von = weiter(0, start);
    const qsizetype bis = weiter(von, anzahl);
    return text.sliced(von, bis - von);
}

} // namespace Kern
