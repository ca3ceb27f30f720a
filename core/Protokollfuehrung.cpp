// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Protokollfuehrung.h"

#include "core/Dateiinhalt.h"

#include <QFileInfo>

namespace Kern {

void TProtokollfuehrung::Geoeffnet(const TKassenbuch &buch, const QString &pfad, const TProtokollpruefung &pruefung)
{
    m_pfad = pfad;
    m_vermerke.clear();
    m_kopffeld.clear();
    m_eroeffnung.reset();
    m_bisMonat = pruefung.BisMonat;
    m_mitProtokoll = pruefung.Zustand != TProtokollzustand::Fehlt;
    // A protocol that is broken or cannot be read is never written to.
    m_schreibbar = pruefung.Zustand != TProtokollzustand::Beschaedigt && pruefung.Zustand != TProtokollzustand::Unlesbar;
    if (!m_mitProtokoll)
        m_eroeffnung = TEroeffnung{QDateTime::currentDateTime(), Buchstand(buch)};
    else if (pruefung.Zustand == TProtokollzustand::BuchGeaendert)
        m_vermerke.append(EintragFremdaenderung(pruefung.Buchdatei, pruefung.Buchgroesse));
}

void TProtokollfuehrung::Neu(const TKassenbuch &buch, const std::optional<TVorjahr> &vorjahr)
{
    m_pfad.clear();
    m_mitProtokoll = false;
    m_schreibbar = true;
    m_bisMonat = 0;
    m_kopffeld.clear();
    m_eroeffnung.reset();
    m_vermerke = {EintragEroeffnet(Buchstand(buch), std::nullopt, vorjahr)};
}

void TProtokollfuehrung::Festschreiben(int bisMonat, const TProtokolleintrag &eintrag)
{
    Vermerke(eintrag);
    m_bisMonat = bisMonat;
}

void TProtokollfuehrung::Vermerke(const TProtokolleintrag &eintrag)
{
    m_kopffeld.clear();
    m_vermerke.append(eintrag);
}

void TProtokollfuehrung::VermerkeKopf(const QString &feld, const QString &alt, const QString &neu)
{
    QString anfang = alt;
    if (m_kopffeld == feld && !m_vermerke.isEmpty()) {
        anfang = m_kopfAlt;
        m_vermerke.removeLast();
    }
    m_kopffeld.clear();
    if (anfang == neu)
        return;
    m_vermerke.append(EintragKopf(feld, anfang, neu));
    m_kopffeld = feld;
    m_kopfAlt = anfang;
}

TProtokolleintrag TProtokollfuehrung::eroeffnet() const
{
    // The file as it lies on disk until this save: the state the protocol takes over.
    TDateiinhalt datei;
    std::optional<QByteArray> inhalt;
    if (datei.Lies(m_pfad, m_pfad).Ok)
        inhalt = datei.Daten().toByteArray();
    TProtokolleintrag eintrag = EintragEroeffnet(m_eroeffnung->Stand, inhalt);
    eintrag.Zeit = m_eroeffnung->Zeit;
    return eintrag;
}

TDateiErgebnis TProtokollfuehrung::schreibe(const QString &pfad, const TProtokolleintrag &abschluss)
{
    if (!m_schreibbar)
        return Fehlschlag(QStringLiteral("Das Änderungsprotokoll ") + ProtokollDatei(m_pfad)
                          + QStringLiteral(" ist beschädigt oder nicht lesbar; es wird nichts hinzugefügt."));
    const bool vorhanden = QFileInfo::exists(ProtokollDatei(pfad));
    // Another window began the protocol of this very book since it was opened here (both had it
    // open): the changes made here join it.
    const bool begonnen = !m_mitProtokoll && vorhanden && pfad == m_pfad;
    if (m_mitProtokoll && pfad != m_pfad) {
        if (TDateiErgebnis kopiert = KopiereProtokoll(m_pfad, pfad); !kopiert.Ok)
            return kopiert;
    } else if (!m_mitProtokoll && vorhanden && !begonnen) {
        // The protocol begins here: one already there belongs to another book.
        return Fehlschlag(ProtokollVorhanden(ProtokollDatei(pfad)));
    }
    QVector<TProtokolleintrag> eintraege;
    if (m_eroeffnung && !begonnen)
        eintraege.append(eroeffnet());
    eintraege += m_vermerke;
    eintraege.append(abschluss);
    TDateiErgebnis ergebnis = HaengeAn(pfad, eintraege);
    if (ergebnis.Ok) {
        m_vermerke.clear();
        m_kopffeld.clear();
        m_eroeffnung.reset();
        m_pfad = pfad;
        m_mitProtokoll = true;
    }
    return ergebnis;
}

TDateiErgebnis TProtokollfuehrung::VorDemSpeichern(const QString &pfad, QByteArrayView daten)
{
    const bool beginnt = !m_mitProtokoll && !QFileInfo::exists(ProtokollDatei(pfad));
    const TDateiErgebnis ergebnis = schreibe(pfad, EintragGespeichert(daten));
    // A protocol that cannot be begun (a folder the user may not write in) keeps no book from being
    // saved; its entries wait for a save that can begin it.
    if (!ergebnis.Ok && beginnt && m_schreibbar)
        return {true, ergebnis.Meldung + QStringLiteral("\r\n\r\nDas Kassenbuch wird ohne Änderungsprotokoll gespeichert.")};
    return ergebnis;
}

TDateiErgebnis TProtokollfuehrung::Nachtragen(const TProtokolleintrag &eintrag)
{
    return schreibe(m_pfad, eintrag);
}

} // namespace Kern
