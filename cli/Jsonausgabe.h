// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's JSON on a C stream: written through a buffer, indented by two blanks, and
// ended by a line break when the object goes.

#include <rapidjson/filewritestream.h>
#include <rapidjson/prettywriter.h>

#include <QByteArray>
#include <QString>

#include <cstdio>

class TJsonausgabe
{
public:
    explicit TJsonausgabe(std::FILE *ziel) : Strom(ziel, m_puffer, sizeof m_puffer), Json(Strom)
    {
        Json.SetIndent(' ', 2);
    }
    ~TJsonausgabe()
    {
        Strom.Put('\n');
        Strom.Flush();
    }
    TJsonausgabe(const TJsonausgabe &) = delete;
    TJsonausgabe &operator=(const TJsonausgabe &) = delete;

    // A member holding a text.
    void Text(const char *name, const QString &wert)
    {
        Json.Key(name);
        const QByteArray bytes = wert.toUtf8();
        Json.String(bytes.constData(), rapidjson::SizeType(bytes.size()));
    }

private:
    char m_puffer[64 * 1024];

public:
    rapidjson::FileWriteStream Strom;
    rapidjson::PrettyWriter<rapidjson::FileWriteStream> Json;
};
