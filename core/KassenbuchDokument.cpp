// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KassenbuchDokument.h"

#include "core/Buchungsregeln.h"
#include "core/Dateischreiber.h"
#include "core/KassenbuchDatei.h"
#include "core/Tastenbelegung.h"

#include <algorithm>

namespace Kern {

KassenbuchDokument::KassenbuchDokument(QObject *parent)
    : QObject(parent)
{
}

// Emits GeaendertGewechselt only when the flag really flips, so setting the same value twice in a
// row gives listeners no second signal.
void KassenbuchDokument::setzeGeaendert(bool geaendert)
{
    if (m_buch.Geaendert == geaendert)
        return;
    m_buch.Geaendert = geaendert;
    emit GeaendertGewechselt(geaendert);
}

void KassenbuchDokument::ersetze(TKassenbuch &&buch)
{
    // The flag is read before the move because the incoming book brings its own Geaendert;
    // comparing afterwards tells whether listeners must hear of a flip.
    const bool warGeaendert = m_buch.Geaendert;
    // The will and has signals bracket the move, so a model can drop its rows against the old book
    // and rebuild them against the new one; header and key table are announced unconditionally,
    // since everything may differ.
    emit BuchWirdErsetzt();
    m_buch = std::move(buch);
    emit BuchErsetzt();
    emit KopfGeaendert();
    emit TastenGeaendert();
    // For example, a changed book replaced by a freshly opened, unchanged one emits false here;
    // two unchanged books emit nothing.
    if (warGeaendert != m_buch.Geaendert)
        emit GeaendertGewechselt(m_buch.Geaendert);
}

void KassenbuchDokument::SetzeGeaendert(bool geaendert)
{
    setzeGeaendert(geaendert);
}

void KassenbuchDokument::fuegeEin(int p, const TBuchung &buchung)
{
    // Insert is bracketed by the will and has signals at the same position; p runs from 0 to the
    // row count, and at the count the booking goes at the end.
    emit ZeileWirdEingefuegt(p);
    m_buch.Buchungen.insert(p, buchung);
    emit ZeileEingefuegt(p);
}

void KassenbuchDokument::ersetzeZeile(int p, const TBuchung &buchung)
{
    // Announces nothing itself; wende reports changed rows afterwards through ZeilenGeaendert.
    m_buch.Buchungen[p] = buchung;
}

void KassenbuchDokument::entferne(int p)
{
    // The removal is bracketed like an insert; p must be an existing row.
    emit ZeileWirdEntfernt(p);
    m_buch.Buchungen.remove(p);
    emit ZeileEntfernt(p);
}

namespace {

// The balances from row p on where they do not follow from the amounts, else nothing.
QVector<Betrag> AbweichendeBestaende(const TKassenbuch &buch, int p)
{
    const auto &zeilen = buch.Buchungen;
    // The walk starts from the balance in front of row p: the opening balance for row 0, else the
    // stored balance of row p - 1.
    Betrag bestand = p == 0 ? buch.Anfangsbestand : zeilen.at(p - 1).Bestand;
    bool abweichend = false;
    // The loop stops at the first row whose running sum overflows or differs from its stored
    // balance. Example: opening 100, row 0 adds 50 and stores 150, row 1 takes 20 but stores 140;
    // row 1 differs, so {150, 140} is returned.
    for (int i = p; i < zeilen.size() && !abweichend; ++i)
        abweichend = AdditionLaeuftUeber(bestand, VorzeichenBetrag(zeilen.at(i)), &bestand) || bestand != zeilen.at(i).Bestand;
    QVector<Betrag> bestaende;
    if (abweichend)
        for (int i = p; i < zeilen.size(); ++i)
            bestaende << zeilen.at(i).Bestand;
    // It is empty when every balance follows from the amounts, so an undo then recomputes them
    // instead of restoring.
    return bestaende;
}

void SetzeKopfwerte(TKassenbuch &buch, const TKopfwerte &kopf)
{
    // Only the header fields of TKopfwerte are copied; rows, file name, Geaendert and Minuswarnung
    // stay as they were.
    buch.Name = kopf.Name;
    buch.Jahr = kopf.Jahr;
    buch.Anfangsbestand = kopf.Anfangsbestand;
    buch.Waehrung = kopf.Waehrung;
    buch.Kontonummer = kopf.Kontonummer;
    buch.Ueberschrift = kopf.Ueberschrift;
    buch.Nummerierung = kopf.Nummerierung;
    buch.Funktionstasten = kopf.Funktionstasten;
}

} // namespace

bool KassenbuchDokument::wende(const TBuchschritt &schritt, bool vorwaerts)
{
    // Forwards the step goes from Vorher to Nachher, backwards the other way round; the same step
    // record serves both directions.
    const std::optional<TBuchung> &von = vorwaerts ? schritt.Vorher : schritt.Nachher;
    const std::optional<TBuchung> &nach = vorwaerts ? schritt.Nachher : schritt.Vorher;
    // The header as it was before anything changes, kept both for a rollback and for the protocol
    // entry.
    const TKopfwerte alt = Kopfwerte(m_buch);
    const TKopfwerte &kopf = vorwaerts ? schritt.KopfNachher : schritt.KopfVorher;
    const int p = schritt.Zeile;
    // Both rows present means replace in place, only a new one means insert, only an old one means
    // remove; neither leaves the rows alone, as in header-only steps.
    const auto zeile = [&](const std::optional<TBuchung> &weg, const std::optional<TBuchung> &neu) {
        if (weg && neu)
            ersetzeZeile(p, *neu);
        else if (neu)
            fuegeEin(p, *neu);
        else if (weg)
            entferne(p);
    };

    // The journal view of the old row must be taken before the row changes, because afterwards
    // position p holds other content.
    std::optional<TProtokollbuchung> altZeile;
    if (von)
        altZeile = ProtokollBuchung(m_buch, p);
    SetzeKopfwerte(m_buch, kopf);
    zeile(von, nach);
    const int n = int(m_buch.Buchungen.size());
    // The clamp matters after a deletion: removing the last of five rows leaves n = 4, and an
    // erste of 4 makes the balance loops empty.
    const int erste = std::min(ErsteBestandszeile(schritt), n);
    // The flag is put back after the balance update so that the setzeGeaendert(true) at the end
    // sees the real earlier value and emits a flip when there was one.
    const bool warGeaendert = m_buch.Geaendert;
    if (!vorwaerts && !schritt.BestaendeVorher.isEmpty()) {
        // Balances as an old file stored them come back as they were.
        for (int i = erste; i < n; ++i)
            m_buch.Buchungen[i].Bestand = schritt.BestaendeVorher.at(i - erste);
    } else if (erste < n || schritt.Art == TSchrittart::Anfangsbestand) {
        // Balances are recomputed when rows lie at or after erste, and for an opening-balance step
        // even when none do.
        if (!Kern::BestandUpdate(m_buch, erste)) {
            // Nothing changed: the row and the header go back.
            zeile(nach, von);
            SetzeKopfwerte(m_buch, alt);
            return false;
        }
    }
    m_buch.Geaendert = warGeaendert;

    // Rows whose number or balance changed: from the step's row on, all after a new numbering.
    const int ersteAnders = kopf.Nummerierung != alt.Nummerierung ? 0 : erste;
    if (ersteAnders < n)
        emit ZeilenGeaendert(ersteAnders, n - 1);
    // The name and the year are typed into the header, which shows them already; the window shows
    // the header anew after a step was taken back. The opening balance is shown as the book holds
    // it also when it stayed the same, and the key table whenever it was confirmed.
    TKopfwerte ohneTasten = alt;
    ohneTasten.Funktionstasten = kopf.Funktionstasten;
    // The header is compared with the key table left out. Opening-balance steps always redraw the
    // header, Kopf steps never do, and other steps do when a non-key field differs.
    if (schritt.Art == TSchrittart::Anfangsbestand || (schritt.Art != TSchrittart::Kopf && ohneTasten != kopf))
        emit KopfGeaendert();
    if (schritt.Art == TSchrittart::Tastenbelegung)
        emit TastenGeaendert();
    std::optional<TProtokollbuchung> neuZeile;
    if (nach)
        neuZeile = ProtokollBuchung(m_buch, p);
    vermerke(schritt, vorwaerts, alt, altZeile, neuZeile);
    // Every step that succeeds marks the book changed, an undo too; the history clears the mark
    // through SetzeGeaendert.
    setzeGeaendert(true);
    return true;
}

void KassenbuchDokument::vermerke(const TBuchschritt &schritt, bool vorwaerts, const TKopfwerte &alt,
                                  const std::optional<TProtokollbuchung> &altZeile,
                                  const std::optional<TProtokollbuchung> &neuZeile)
{
    // The header after the step; the caller passes the header from before it.
    const TKopfwerte neu = Kopfwerte(m_buch);
    switch (schritt.Art) {
    case TSchrittart::Buchen:
    case TSchrittart::Aendern:
    case TSchrittart::Loeschen:
        // An undo is recorded as the change it makes: a booking taken back is a deletion.
        if (altZeile && neuZeile)
            m_protokoll.Vermerke(EintragAenderung(*altZeile, *neuZeile));
        else if (neuZeile)
            m_protokoll.Vermerke(vorwaerts && schritt.Storniert != 0 ? EintragStorno(schritt.Storniert, *neuZeile)
                                                                      : EintragBuchung(*neuZeile));
        else if (altZeile)
            m_protokoll.Vermerke(EintragLoeschung(*altZeile));
        break;
    case TSchrittart::Anfangsbestand:
        if (alt.Anfangsbestand != neu.Anfangsbestand)
            m_protokoll.Vermerke(EintragAnfangsbestand(alt.Anfangsbestand, neu.Anfangsbestand));
        break;
    case TSchrittart::Kopf:
        // Kopf steps record only Name and Jahr, each only when it really changed.
        if (alt.Name != neu.Name)
            m_protokoll.VermerkeKopf(QStringLiteral("Name"), alt.Name, neu.Name);
        if (alt.Jahr != neu.Jahr)
            m_protokoll.VermerkeKopf(QStringLiteral("Jahr"), alt.Jahr, neu.Jahr);
        break;
    case TSchrittart::Dateieinstellungen:
        if (alt != neu) {
            // The header values are wrapped in two fresh books because the entry is built from
            // books; fields outside the header hold their defaults in both.
            TKassenbuch vorher;
            TKassenbuch nachher;
            SetzeKopfwerte(vorher, alt);
            SetzeKopfwerte(nachher, neu);
            m_protokoll.Vermerke(EintragDateieinstellungen(vorher, nachher));
        }
        break;
    case TSchrittart::Tastenbelegung:
        if (alt.Funktionstasten != neu.Funktionstasten)
            m_protokoll.Vermerke(EintragTastenbelegung(alt.Funktionstasten, neu.Funktionstasten));
        break;
    }
}

void KassenbuchDokument::Wende(const TBuchschritt &schritt, bool vorwaerts)
{
    // The book was in the state the step leaves or finds when it was made, so every balance fits.
    wende(schritt, vorwaerts);
}

bool KassenbuchDokument::mache(TBuchschritt &&schritt)
{
    const int erste = ErsteBestandszeile(schritt);
    // Old balances are stored only when rows from erste exist, and only those that did not follow
    // from the amounts.
    if (erste < m_buch.Buchungen.size())
        schritt.BestaendeVorher = AbweichendeBestaende(m_buch, erste);
    if (!wende(schritt, true))
        return false;
    // SchrittGemacht is emitted only after the step succeeded, so the history holds only steps
    // that happened, with their stored balances.
    emit SchrittGemacht(schritt);
    return true;
}

void KassenbuchDokument::macheKopf(TSchrittart art, const TKopfwerte &neu)
{
    // No row is set, so wende touches only the header and the balances; the result of mache is not
    // used.
    TBuchschritt schritt;
    schritt.Art = art;
    schritt.KopfVorher = Kopfwerte(m_buch);
    schritt.KopfNachher = neu;
    mache(std::move(schritt));
}

TBuchungspruefung KassenbuchDokument::Buche(int t, bool ersetzen, const TEingabe &eingabe, TVormonat vormonat,
                                            bool vormonatBestaetigt, qint64 storniert)
{
    // The lock is checked before the booking rules, so a booking in a locked month is refused as
    // Festgeschrieben whatever else is wrong with it.
    if (TSperre sperre = Sperre(ersetzen ? TSperrfall::Aendern : TSperrfall::Einfuegen, t, eingabe.Datum);
        sperre.gesperrt()) {
        TBuchungspruefung gesperrt;
        gesperrt.Fehler = TBuchungsfehler::Festgeschrieben;
        gesperrt.Sperre = std::move(sperre);
        return gesperrt;
    }
    TBuchungspruefung pruefung = PruefeBuchung(m_buch, t, ersetzen, eingabe, m_buch.Jahr.toInt(), vormonat);
    if (pruefung.Fehler == TBuchungsfehler::VormonatFrage && vormonatBestaetigt)
        pruefung = {};
    if (pruefung.Fehler != TBuchungsfehler::Keiner)
        return pruefung;
    TBuchschritt schritt;
    schritt.Art = ersetzen ? TSchrittart::Aendern : TSchrittart::Buchen;
    schritt.Zeile = t;
    schritt.Nr = BuchungsNr(m_buch, t);
    // Only a new booking can carry a reversed booking number; a replacement always stores 0.
    schritt.Storniert = ersetzen ? 0 : storniert;
    if (ersetzen)
        schritt.Vorher = m_buch.Buchungen.at(t);
    schritt.Nachher = Buchung(eingabe);
    // The header is equal on both sides, so the step changes rows and balances only.
    schritt.KopfVorher = schritt.KopfNachher = Kopfwerte(m_buch);
    if (!mache(std::move(schritt)))
        return {TBuchungsfehler::Ueberlauf};
    return pruefung;
}

TBestandspruefung KassenbuchDokument::Loesche(int p)
{
    // Deletion likewise checks the lock first, then the balance rules in PruefeLoeschen.
    if (TSperre sperre = Sperre(TSperrfall::Loeschen, p); sperre.gesperrt())
        return {{}, false, std::move(sperre)};
    const TBestandspruefung pruefung = PruefeLoeschen(m_buch, p);
    if (!pruefung.zulaessig())
        return pruefung;
    TBuchschritt schritt;
    schritt.Art = TSchrittart::Loeschen;
    schritt.Zeile = p;
    schritt.Nr = BuchungsNr(m_buch, p);
    schritt.Vorher = m_buch.Buchungen.at(p);
    schritt.KopfVorher = schritt.KopfNachher = Kopfwerte(m_buch);
    if (!mache(std::move(schritt)))
        return {{}, true};
    return pruefung;
}

TBestandspruefung KassenbuchDokument::SetzeAnfangsbestand(Betrag wert)
{
    // An unchanged value returns before the lock check, so it is never refused.
    if (wert == m_buch.Anfangsbestand)
        return {};
    if (TSperre sperre = Sperre(TSperrfall::Anfangsbestand); sperre.gesperrt())
        return {{}, false, std::move(sperre)};
    const TBestandspruefung pruefung = PruefeAnfangsbestand(m_buch, wert);
    if (!pruefung.zulaessig())
        return pruefung;
    TBuchschritt schritt;
    schritt.Art = TSchrittart::Anfangsbestand;
    schritt.KopfVorher = Kopfwerte(m_buch);
    schritt.KopfNachher = schritt.KopfVorher;
    schritt.KopfNachher.Anfangsbestand = wert;
    if (!mache(std::move(schritt)))
        return {{}, true};
    return pruefung;
}

void KassenbuchDokument::SetzeName(const QString &name)
{
    TKopfwerte kopf = Kopfwerte(m_buch);
    kopf.Name = name;
    macheKopf(TSchrittart::Kopf, kopf);
}

void KassenbuchDokument::SetzeJahr(const QString &jahr)
{
    // Locked months keep the year.
    if (Sperre(TSperrfall::Jahr).gesperrt())
        return;
    TKopfwerte kopf = Kopfwerte(m_buch);
    // Any other length still makes a step with the old year. Example: typing "202" makes a Kopf
    // step that changes nothing yet marks the book changed.
    if (jahr.size() == 4)
        kopf.Jahr = jahr;
    macheKopf(TSchrittart::Kopf, kopf);
}

bool KassenbuchDokument::SetzeDateieinstellungen(const TDateieinstellungen &werte)
{
    TKopfwerte kopf = Kopfwerte(m_buch);
    kopf.Waehrung = werte.Waehrung;
    kopf.Kontonummer = werte.Kontonummer;
    kopf.Ueberschrift = werte.Ueberschrift;
    kopf.Nummerierung = werte.Nummerierung;
    // Computed before the step, since macheKopf overwrites m_buch.Nummerierung.
    const bool nummerierung = werte.Nummerierung != m_buch.Nummerierung;
    // A step is made only when some value differs, so confirming unchanged settings leaves the
    // book unmarked.
    if (kopf != Kopfwerte(m_buch))
        macheKopf(TSchrittart::Dateieinstellungen, kopf);
    return nummerierung;
}

void KassenbuchDokument::SetzeUeberschrift(const QString &ueberschrift)
{
    if (ueberschrift == m_buch.Ueberschrift)
        return;
    TKopfwerte kopf = Kopfwerte(m_buch);
    kopf.Ueberschrift = ueberschrift;
    macheKopf(TSchrittart::Dateieinstellungen, kopf);
}

void KassenbuchDokument::SetzeMinuswarnung(bool an)
{
    if (an == m_buch.Minuswarnung)
        return;
    // Set directly: no step, no protocol entry and no change mark.
    m_buch.Minuswarnung = an;
    emit KopfGeaendert();
    // Red balances are drawn only while the warning is off.
    if (!m_buch.Buchungen.isEmpty())
        emit ZeilenGeaendert(0, int(m_buch.Buchungen.size()) - 1);
}

void KassenbuchDokument::SetzeFunktionstasten(const TFunktionstasten &tasten)
{
    TKopfwerte kopf = Kopfwerte(m_buch);
    kopf.Funktionstasten = tasten;
    macheKopf(TSchrittart::Tastenbelegung, kopf);
}

TDateiErgebnis KassenbuchDokument::ImportiereTasten(const QString &datei)
{
    // Read into a copy: the book changes only through the step.
    TFunktionstasten tasten = m_buch.Funktionstasten;
    // A failed import leaves the book untouched, and the failure result is passed on.
    const TDateiErgebnis ergebnis = ImportiereTastenbelegung(tasten, datei);
    if (ergebnis.Ok)
        SetzeFunktionstasten(tasten);
    return ergebnis;
}

void KassenbuchDokument::Neu(const QString &startOrdner, const QString &programmordner)
{
    // The new book starts as a copy of the current one before StarteKassenbuch prepares it.
    TKassenbuch neu = m_buch;
    StarteKassenbuch(neu, startOrdner, programmordner);
    // A new book has no file yet, so DateiFremdGeaendert is false for it.
    m_stand = {};
    m_protokoll.Neu(neu);
    ersetze(std::move(neu));
}

void KassenbuchDokument::NeuesJahr(int jahr, const QString &startOrdner)
{
    // The new year's protocol begins with a link to the last entry of this year's.
    std::optional<TVorjahr> vorjahr;
    // The path is read before the book is replaced, since the new year's book gets another one.
    const QString bisher = m_buch.Ordner + m_buch.Dateiname;
    if (m_stand.Vorhanden) {
        const TProtokollpruefung pruefung = PruefeProtokoll(bisher);
        // A link is made only for a book that has a file whose protocol is there and readable.
        if (pruefung.Zustand != TProtokollzustand::Fehlt && pruefung.Zustand != TProtokollzustand::Unlesbar)
            vorjahr = TVorjahr{bisher, pruefung.LetzterEintrag};
    }
    TKassenbuch neu = m_buch;
    Kern::NeuesJahr(neu, jahr, startOrdner);
    // Changed: the carried values exist nowhere else yet.
    neu.Geaendert = true;
    m_stand = {};
    m_protokoll.Neu(neu, vorjahr);
    ersetze(std::move(neu));
}

TDateiErgebnis KassenbuchDokument::Oeffne(const QString &pfad, const QString &programmordner, TDateiangaben *angaben,
                                          const TProtokollpruefung *protokoll)
{
    // The file is read into a copy, so a failure leaves m_buch and m_stand as they were.
    TKassenbuch gelesen = m_buch;
    TDateiangaben gefunden;
    TDateiErgebnis ergebnis = OeffneKassenbuch(gelesen, pfad, programmordner, &gefunden);
    if (ergebnis.Ok) {
        m_stand = gefunden.Stand;
        const QString datei = gelesen.Ordner + gelesen.Dateiname;
        // A protocol check the caller made is reused; otherwise the protocol is checked here.
        m_protokoll.Geoeffnet(gelesen, datei, protokoll ? *protokoll : PruefeProtokoll(datei));
        ersetze(std::move(gelesen));
    }
    // angaben is filled on failure too, with whatever OeffneKassenbuch left in gefunden.
    if (angaben)
        *angaben = gefunden;
    return ergebnis;
}

void KassenbuchDokument::SetzeDatei(const QString &ordner, const QString &dateiname)
{
    // The file state is dropped only when the path really changes, so the same path keeps
    // detecting foreign changes.
    if (ordner + dateiname != m_buch.Ordner + m_buch.Dateiname)
        m_stand = {};
    m_buch.Ordner = ordner;
    m_buch.Dateiname = dateiname;
    emit KopfGeaendert();
}

TDateiErgebnis KassenbuchDokument::Speichere()
{
    return SpeichereUnter(m_buch.Ordner, m_buch.Dateiname);
}

TDateiErgebnis KassenbuchDokument::SpeichereUnter(const QString &ordner, const QString &dateiname)
{
    const bool warGeaendert = m_buch.Geaendert;
    TDateistand stand;
    // The protocol is on disk before the book: a save cut short between them leaves a book the
    // protocol explains.
    const QByteArray daten = Dateiinhalt(m_buch);
    const TDateiErgebnis protokoll = m_protokoll.VorDemSpeichern(ordner + dateiname, daten);
    TDateiErgebnis ergebnis = protokoll;
    if (protokoll.Ok) {
        ergebnis = SchreibeDatei(ordner + dateiname, daten, &stand);
        if (ergebnis.Ok && !protokoll.Meldung.isEmpty())
            ergebnis.Meldung = protokoll.Meldung
                               + (ergebnis.Meldung.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + ergebnis.Meldung);
    }
    if (ergebnis.Ok) {
        m_buch.Geaendert = false;
        m_stand = stand;
        // The book takes the new name only after the file was written.
        if (ordner != m_buch.Ordner || dateiname != m_buch.Dateiname) {
            m_buch.Ordner = ordner;
            m_buch.Dateiname = dateiname;
            emit KopfGeaendert();
        }
    }
    // Reported after both the flag and the name are settled.
    if (warGeaendert != m_buch.Geaendert)
        emit GeaendertGewechselt(m_buch.Geaendert);
    if (ergebnis.Ok)
        emit Gespeichert();
    return ergebnis;
}

TDateiErgebnis KassenbuchDokument::SchreibeKopie(const QString &pfad) const
{
    // Leaves m_stand, the change flag and the protocol alone.
    return SchreibeDatei(pfad, Dateiinhalt(m_buch));
}

bool KassenbuchDokument::DateiFremdGeaendert() const
{
    // False for a book this document has not read or written to a file.
    return m_stand.Vorhanden && Dateistand(m_buch.Ordner + m_buch.Dateiname) != m_stand;
}

TSperre KassenbuchDokument::Sperre(TSperrfall fall, int p, const QString &datum) const
{
    // The locked month comes from the protocol.
    return PruefeSperre(m_buch, m_protokoll.BisMonat(), fall, p, datum);
}

TDateiErgebnis KassenbuchDokument::Festschreiben(int bisMonat)
{
    if (const QString abgelehnt = FestschreibenAbgelehnt(bisMonat, Festgeschrieben(), m_buch.Jahr); !abgelehnt.isEmpty())
        return Fehlschlag(abgelehnt);
    // The book is saved as it stands, so these are the lines its file holds after the save.
    const QByteArray daten = Dateiinhalt(m_buch);
    // The lock entry is made from the bytes as they are before the save, with the protocol handed
    // the new locked month.
    m_protokoll.Festschreiben(bisMonat, EintragFestschreibung(bisMonat, GesperrteBuchungen(m_buch, bisMonat),
                                                              BuchungszeilenHash(daten, m_buch, bisMonat)));
    // The rows, the header and the lock are announced whatever the save returns.
    const TDateiErgebnis ergebnis = Speichere();
    // The lock pictures and the header fields follow.
    if (!m_buch.Buchungen.isEmpty())
        emit ZeilenGeaendert(0, int(m_buch.Buchungen.size()) - 1);
    emit KopfGeaendert();
    emit SperreGeaendert();
    return ergebnis;
}

TDateiErgebnis KassenbuchDokument::Vermerke(const TProtokolleintrag &eintrag)
{
    // A book without a protocol begins one only by saving.
    if (m_buch.Geaendert || !m_stand.Vorhanden || DateiFremdGeaendert() || !m_protokoll.HatProtokoll()) {
        m_protokoll.Vermerke(eintrag);
        return {};
    }
    return m_protokoll.Nachtragen(eintrag);
}

} // namespace Kern
