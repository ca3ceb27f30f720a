// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Gemeinsam.h"

#include "core/Programmordner.h"
#include "core/Tastenbelegung.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <csignal>

using namespace Kern;

void Schreibe(std::FILE *ziel, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), ziel);
}

void Melde(const QString &meldung)
{
    QString text = meldung;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Schreibe(stderr, text + u'\n');
}

int Dateifehler(const QString &meldung)
{
    Melde(meldung);
    return FehlerDatei;
}

TDateiErgebnis Lade(KassenbuchDokument &dokument, const QString &pfad, int &generation)
{
    dokument.Neu(QString(), Programmordner());
    TDateiangaben angaben;
    const TProtokollpruefung protokoll = PruefeProtokoll(pfad);
    const TDateiErgebnis ergebnis = dokument.Oeffne(pfad, Programmordner(), &angaben, &protokoll);
    generation = angaben.Generation;
    // A note about a book read whole (an interrupted save finished, a line not in UTF-8), and
    // what its change protocol says when that is not in order.
    if (ergebnis.Ok && !ergebnis.Meldung.isEmpty())
        Melde(ergebnis.Meldung);
    if (ergebnis.Ok && !protokoll.unversehrt() && protokoll.Zustand != TProtokollzustand::Fehlt)
        Melde(protokoll.Grund);
    return ergebnis;
}

QString OrdnerFehlt(const QString &ordner)
{
    if (QFileInfo(ordner).isDir())
        return QString();
    return QStringLiteral("Der Ordner: ") + QDir::toNativeSeparators(ordner) + QStringLiteral(" ist nicht vorhanden.");
}

// Qt's notes about the environment of a process without a desktop (runtime folder, fonts) say
// nothing to the user.
static void Schweigen(QtMsgType art, const QMessageLogContext &, const QString &text)
{
    if (art == QtCriticalMsg || art == QtFatalMsg)
        Schreibe(stderr, text + u'\n');
}

void RichteProzessEin()
{
    qInstallMessageHandler(Schweigen);
    std::signal(SIGXFSZ, SIG_IGN);
}
