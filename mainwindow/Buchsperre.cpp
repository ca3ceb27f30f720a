// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Buchsperre.h"

#include "mainwindow/Meldungstexte.h"

#include <QFileInfo>

using namespace Kern;

TBuchsperre::TBuchsperre(Melder melde)
    : m_melde(std::move(melde))
{
}

bool TBuchsperre::haelt(const QString &pfad) const
{
    return m_sperre && GleichesBuch(m_sperre->Buch(), pfad);
}

std::optional<TBuchsperre::TWahl> TBuchsperre::ZumOeffnen(const QString &pfad)
{
    TWahl wahl;
    // The book this window holds already, under any of its names, keeps its lock. Only a file gets
    // a lock; anything else fails to open and says so.
    wahl.Gehalten = haelt(pfad);
    if (wahl.Gehalten || !QFileInfo(pfad).isFile())
        return wahl;
    auto neu = std::make_unique<TSperrdatei>(pfad);
    switch (neu->Sperre()) {
    case TSperrung::Gesperrt:
        wahl.Sperre = std::move(neu);
        return wahl;
    case TSperrung::NichtMoeglich:
        // A folder without write access: the book opens as ever, only without a lock.
        return wahl;
    case TSperrung::Unlesbar:
        // Nobody can tell whose it is: the user decides once whether it goes.
        if (m_melde(SperreEntfernenFrage(pfad, neu->Datei())) == QMessageBox::Yes
            && neu->Entferne() == TSperrung::Gesperrt) {
            wahl.Sperre = std::move(neu);
            return wahl;
        }
        break;
    case TSperrung::Belegt:
        break;
    }
    switch (m_melde(GeoeffnetFrage(pfad, Sperrinhaber(pfad)))) {
    case SchreibgeschuetztOeffnen:
        wahl.Schreibgeschuetzt = true;
        return wahl;
    case TrotzdemOeffnen:
        // The other's lock stays his; the check before saving still guards his changes.
        return wahl;
    default:
        return std::nullopt;
    }
}

std::optional<TBuchsperre::TWahl> TBuchsperre::ZumSpeichernUnter(const QString &ziel, const QString &bisher)
{
    TWahl wahl;
    wahl.Gehalten = haelt(ziel);
    if (wahl.Gehalten)
        return wahl;
    auto neu = std::make_unique<TSperrdatei>(ziel);
    const TSperrung sperrung = neu->Sperre();
    const bool eigeneDatei = !m_schreibgeschuetzt && GleichesBuch(ziel, bisher);
    if ((sperrung == TSperrung::Belegt || sperrung == TSperrung::Unlesbar) && !eigeneDatei) {
        m_melde(GeoeffnetSpeichernMeldung(ziel, Sperrinhaber(ziel)));
        return std::nullopt;
    }
    if (sperrung == TSperrung::Gesperrt)
        wahl.Sperre = std::move(neu);
    return wahl;
}

void TBuchsperre::Uebernimm(TWahl wahl)
{
    if (!wahl.Gehalten)
        m_sperre = std::move(wahl.Sperre);
    m_schreibgeschuetzt = wahl.Schreibgeschuetzt;
}

void TBuchsperre::Nachholen(const QString &pfad)
{
    if (m_sperre || m_schreibgeschuetzt)
        return;
    auto neu = std::make_unique<TSperrdatei>(pfad);
    if (neu->Sperre() == TSperrung::Gesperrt)
        m_sperre = std::move(neu);
}

void TBuchsperre::Loese()
{
    m_sperre.reset();
    m_schreibgeschuetzt = false;
}
