#include "core/KassenbuchDokument.h"

#include "core/Buchungsregeln.h"
#include "core/KassenbuchDatei.h"
#include "core/Tastenbelegung.h"

#include <algorithm>

namespace Kern {

KassenbuchDokument::KassenbuchDokument(QObject *parent)
    : QObject(parent)
{
}

void KassenbuchDokument::setzeGeaendert(bool geaendert)
{
    if (m_buch.Geaendert == geaendert)
        return;
    m_buch.Geaendert = geaendert;
    emit GeaendertGewechselt(geaendert);
}

void KassenbuchDokument::ersetze(TKassenbuch &&buch)
{
    const bool warGeaendert = m_buch.Geaendert;
    emit BuchWirdErsetzt();
    m_buch = std::move(buch);
    emit BuchErsetzt();
    emit KopfGeaendert();
    emit TastenGeaendert();
    if (warGeaendert != m_buch.Geaendert)
        emit GeaendertGewechselt(m_buch.Geaendert);
}

void KassenbuchDokument::SetLeerZeile(int p)
{
    auto &zeilen = m_buch.Buchungen;
    emit ZeileWirdEingefuegt(p);
    zeilen.insert(p, TBuchung());
    emit ZeileEingefuegt(p);
    // The rows below move down and take the next numbers.
    const int letzte = int(zeilen.size()) - 1;
    if (p < letzte)
        emit ZeilenGeaendert(p + 1, letzte);
}

void KassenbuchDokument::SetZeile(int p, const TBuchung &buchung)
{
    m_buch.Buchungen[p] = buchung;
    emit ZeilenGeaendert(p, p);
}

void KassenbuchDokument::BestandUpdate(int p)
{
    const bool warGeaendert = m_buch.Geaendert;
    Kern::BestandUpdate(m_buch, p);
    if (!warGeaendert)
        emit GeaendertGewechselt(true);
    const int letzte = int(m_buch.Buchungen.size()) - 1;
    if (std::max(p, 0) <= letzte)
        emit ZeilenGeaendert(std::max(p, 0), letzte);
}

void KassenbuchDokument::Entferne(int p)
{
    emit ZeileWirdEntfernt(p);
    m_buch.Buchungen.remove(p);
    emit ZeileEntfernt(p);
    BestandUpdate(p);
}

void KassenbuchDokument::SetzeName(const QString &name)
{
    m_buch.Name = name;
    setzeGeaendert(true);
}

void KassenbuchDokument::SetzeJahr(const QString &jahr)
{
    if (jahr.size() == 4)
        m_buch.Jahr = jahr;
    setzeGeaendert(true);
}

void KassenbuchDokument::SetzeAnfangsbestand(Betrag wert)
{
    m_buch.Anfangsbestand = wert;
    BestandUpdate(0);
    emit KopfGeaendert();
}

bool KassenbuchDokument::SetzeDateieinstellungen(const TDateieinstellungen &werte)
{
    bool geaendert = false;
    const auto uebernimm = [&geaendert](QString &wert, const QString &neu) {
        if (wert != neu) {
            wert = neu;
            geaendert = true;
        }
    };
    uebernimm(m_buch.Waehrung, werte.Waehrung);
    uebernimm(m_buch.Kontonummer, werte.Kontonummer);
    uebernimm(m_buch.Ueberschrift, werte.Ueberschrift);
    const bool nummerierung = werte.Nummerierung != m_buch.Nummerierung;
    if (nummerierung)
        m_buch.Nummerierung = werte.Nummerierung;
    if (geaendert || nummerierung) {
        setzeGeaendert(true);
        // Every booking shows a new number.
        if (nummerierung && !m_buch.Buchungen.isEmpty())
            emit ZeilenGeaendert(0, int(m_buch.Buchungen.size()) - 1);
        emit KopfGeaendert();
    }
    return nummerierung;
}

void KassenbuchDokument::SetzeUeberschrift(const QString &ueberschrift)
{
    if (ueberschrift == m_buch.Ueberschrift)
        return;
    m_buch.Ueberschrift = ueberschrift;
    setzeGeaendert(true);
    emit KopfGeaendert();
}

void KassenbuchDokument::SetzeMinuswarnung(bool an)
{
    if (an == m_buch.Minuswarnung)
        return;
    m_buch.Minuswarnung = an;
    emit KopfGeaendert();
    // Red balances are drawn only while the warning is off.
    if (!m_buch.Buchungen.isEmpty())
        emit ZeilenGeaendert(0, int(m_buch.Buchungen.size()) - 1);
}

void KassenbuchDokument::SetzeFunktionstasten(const TFunktionstasten &tasten)
{
    m_buch.Funktionstasten = tasten;
    setzeGeaendert(true);
    emit TastenGeaendert();
}

TDateiErgebnis KassenbuchDokument::ImportiereTasten(const QString &datei)
{
    const bool warGeaendert = m_buch.Geaendert;
    const TDateiErgebnis ergebnis = ImportiereTastenbelegung(m_buch, datei);
    if (m_buch.Geaendert != warGeaendert)
        emit GeaendertGewechselt(m_buch.Geaendert);
    emit TastenGeaendert();
    return ergebnis;
}

void KassenbuchDokument::Neu(const QString &startOrdner, const QString &programmordner)
{
    TKassenbuch neu = m_buch;
    StarteKassenbuch(neu, startOrdner, programmordner);
    m_stand = {};
    ersetze(std::move(neu));
}

void KassenbuchDokument::NeuesJahr(int jahr, const QString &startOrdner)
{
    TKassenbuch neu = m_buch;
    Kern::NeuesJahr(neu, jahr, startOrdner);
    m_stand = {};
    ersetze(std::move(neu));
}

TDateiErgebnis KassenbuchDokument::Oeffne(const QString &pfad, const QString &programmordner)
{
    TKassenbuch gelesen = m_buch;
    TDateiangaben angaben;
    TDateiErgebnis ergebnis = OeffneKassenbuch(gelesen, pfad, programmordner, &angaben);
    if (ergebnis.Ok) {
        m_stand = angaben.Stand;
        ersetze(std::move(gelesen));
    }
    return ergebnis;
}

void KassenbuchDokument::SetzeDatei(const QString &ordner, const QString &dateiname)
{
    if (ordner + dateiname != m_buch.Ordner + m_buch.Dateiname)
        m_stand = {};
    m_buch.Ordner = ordner;
    m_buch.Dateiname = dateiname;
    emit KopfGeaendert();
}

TDateiErgebnis KassenbuchDokument::Speichere()
{
    const bool warGeaendert = m_buch.Geaendert;
    TDateistand stand;
    const TDateiErgebnis ergebnis = Kern::Speichere(m_buch, m_buch.Ordner + m_buch.Dateiname, &stand);
    if (ergebnis.Ok)
        m_stand = stand;
    if (warGeaendert != m_buch.Geaendert)
        emit GeaendertGewechselt(m_buch.Geaendert);
    return ergebnis;
}

bool KassenbuchDokument::DateiFremdGeaendert() const
{
    return m_stand.Vorhanden && Dateistand(m_buch.Ordner + m_buch.Dateiname) != m_stand;
}

} // namespace Kern
