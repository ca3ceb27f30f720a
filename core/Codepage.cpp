// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Codepage.h"

#include <QString>
#include <QStringDecoder>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace Kern {

bool IstUtf8(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    QStringDecoder dekodierer(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = dekodierer.decode(bytes); // decodes only when taken as a text
    return !dekodierer.hasError();
}


namespace {

constexpr char16_t KeinZeichen = 0xFFFF;

// The character iconv gives for one byte of an 8-bit code page, or KeinZeichen.
char16_t ZeichenVon(iconv_t cd, unsigned char byte)
{
    char ein = char(byte);
    char aus[4] = {};
    char *einZeiger = &ein;
    char *ausZeiger = aus;
    size_t einRest = 1;
    size_t ausRest = sizeof aus;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &einZeiger, &einRest, &ausZeiger, &ausRest) == size_t(-1) || ausRest != 2)
        return KeinZeichen;
    char16_t zeichen;
    std::memcpy(&zeichen, aus, 2);
    return zeichen;
}

// The 256 characters of an 8-bit code page, asked from iconv once.
std::array<char16_t, 256> Zeichentabelle(const char *codepage)
{
    std::array<char16_t, 256> tabelle;
    tabelle.fill(KeinZeichen);
    const iconv_t cd = iconv_open("UTF-16LE", codepage);
    if (cd != iconv_t(-1)) {
        for (int b = 0; b < 256; ++b)
            tabelle[b] = ZeichenVon(cd, static_cast<unsigned char>(b));
        iconv_close(cd);
    } else {
        for (int b = 0; b < 128; ++b)
            tabelle[b] = char16_t(b);
    }
    return tabelle;
}

struct Tabellen
{
    std::array<char16_t, 256> ansi;                // 1252 byte -> character
    std::array<unsigned char, 256> oemZuAnsi;      // 850 byte -> 1252 byte
    std::array<bool, 256> oemOk;                   // 850 byte has a place in 1252
    std::array<std::pair<char16_t, unsigned char>, 128> ansiRueck; // character -> 1252 byte, sorted

    Tabellen()
    {
        ansi = Zeichentabelle("WINDOWS-1252");
        // Bytes 1252 leaves undefined stand for the C1 control of the same value, so that
        // no line is lost and the byte survives a way back.
        for (int b = 0x80; b < 0xA0; ++b)
            if (ansi[b] == KeinZeichen)
                ansi[b] = char16_t(b);
        // Without iconv's code page modules only ASCII is known; the rest shows as replaced.
        std::replace(ansi.begin(), ansi.end(), KeinZeichen, char16_t(QChar::ReplacementCharacter));
        for (int b = 0; b < 128; ++b)
            ansiRueck[b] = {ansi[b + 128], static_cast<unsigned char>(b + 128)};
        std::sort(ansiRueck.begin(), ansiRueck.end());

        const auto oem = Zeichentabelle("IBM850");
        for (int b = 0; b < 256; ++b) {
            const int ansiByte = AnsiByte(oem[b]);
            oemOk[b] = ansiByte >= 0;
            oemZuAnsi[b] = static_cast<unsigned char>(ansiByte < 0 ? 0 : ansiByte);
        }
    }

    // The 1252 byte of a character, or -1.
    int AnsiByte(char16_t zeichen) const
    {
        if (zeichen < 0x80)
            return zeichen;
        if (zeichen == KeinZeichen)
            return -1;
        const auto it = std::lower_bound(ansiRueck.begin(), ansiRueck.end(),
                                         std::pair<char16_t, unsigned char>{zeichen, 0});
        return it != ansiRueck.end() && it->first == zeichen ? it->second : -1;
    }
};

const Tabellen &tabellen()
{
    static const Tabellen t;
    return t;
}

bool IstAscii(QByteArrayView zeile)
{
    return std::all_of(zeile.begin(), zeile.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

QByteArray AnsiZuUtf8(QByteArrayView zeile)
{
    if (IstAscii(zeile))
        return zeile.toByteArray();
    const auto &ansi = tabellen().ansi;
    QString text(zeile.size(), Qt::Uninitialized);
    char16_t *ziel = reinterpret_cast<char16_t *>(text.data());
    for (const char c : zeile)
        *ziel++ = ansi[static_cast<unsigned char>(c)];
    return text.toUtf8();
}

QByteArray OemZuAnsi(QByteArrayView zeile)
{
    const Tabellen &t = tabellen();
    QByteArray ergebnis(zeile.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const auto b = static_cast<unsigned char>(zeile[i]);
        if (!t.oemOk[b])
            return zeile.toByteArray();
        ergebnis[i] = char(t.oemZuAnsi[b]);
    }
    return ergebnis;
}

} // namespace Kern
