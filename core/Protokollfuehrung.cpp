// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Protokollfuehrung.h"

#include <QFileInfo>

namespace Kern {

void TProtokollfuehrung::Geoeffnet(const TKassenbuch &buch, const QString &pfad, const QByteArray &datei,
                                   bool mitProtokoll)
{
    m_pfad = pfad;
    m_mitProtokoll = mitProtokoll;
    m_vermerke.clear();
    if (!mitProtokoll)
        m_vermerke.append(EintragEroeffnet(buch, datei));
}

void TProtokollfuehrung::Neu(const TKassenbuch &buch, const std::optional<TVorjahr> &vorjahr)
{
    m_pfad.clear();
    m_mitProtokoll = false;
    m_vermerke = {EintragEroeffnet(buch, std::nullopt, vorjahr)};
}

void TProtokollfuehrung::Fremdaenderung(const QByteArray &datei)
{
    m_vermerke.append(EintragFremdaenderung(datei));
}

void TProtokollfuehrung::Vermerke(const TProtokolleintrag &eintrag)
{
    m_vermerke.append(eintrag);
}

TDateiErgebnis TProtokollfuehrung::VorDemSpeichern(const QString &pfad, QByteArrayView daten)
{
    if (m_mitProtokoll && pfad != m_pfad) {
        if (TDateiErgebnis kopiert = KopiereProtokoll(m_pfad, pfad); !kopiert.Ok)
            return kopiert;
    } else if (!m_mitProtokoll && QFileInfo::exists(ProtokollDatei(pfad))) {
        // The protocol begins here: one already there belongs to another book.
        return Fehlschlag(ProtokollVorhanden(ProtokollDatei(pfad)));
    }
    QVector<TProtokolleintrag> eintraege = m_vermerke;
    eintraege.append(EintragGespeichert(daten));
    TDateiErgebnis ergebnis = HaengeAn(pfad, eintraege);
    if (ergebnis.Ok) {
        m_vermerke.clear();
        m_pfad = pfad;
        m_mitProtokoll = true;
    }
    return ergebnis;
}

} // namespace Kern
