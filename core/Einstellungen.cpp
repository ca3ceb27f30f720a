// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Einstellungen.h"

#include <algorithm>
#include <variant>

namespace Kern {

namespace {

// Group names of the store; the last is also the prefix of the recent-file entry names.
const QString Position = QStringLiteral("Position");
const QString Optionen = QStringLiteral("Optionen");
const QString Export = QStringLiteral("Export");
const QString ZuletztGeoeffnetKey = QStringLiteral("ZuletztGeoeffnet");

// Where a stored value lives: a member of the settings, of their export choice or of its batch
// settings, one field flag of the export choice, or one of the three Vormonat flags.
using Feld = std::variant<int TEinstellungswerte::*, bool TEinstellungswerte::*, QString TEinstellungswerte::*,
                          int TExportauswahl::*, QString TExportauswahl::*, int TBuchungsstapel::*,
                          bool TBuchungsstapel::*, TExportfeld, TVormonat>;

// One table row: group, entry name within it, and the member or flag the value belongs to.
struct Wert
{
    // Refers to one of the group constants above, which live as long as the table.
    const QString &key;
    // Latin-1 entry name, converted to QString on each pass of reading and writing.
    const char *name;
    // Its alternative decides which ort overload finds the member and which Reg function reads or
    // writes it.
    Feld feld;
};

// The table that reading and writing both walk; defaults are the member initialisers.
const Wert Tabelle[] = {
    {Position, "FensterMainVonLinks", &TEinstellungswerte::FensterMainVonLinks},
    {Position, "FensterMainVonOben", &TEinstellungswerte::FensterMainVonOben},
    {Position, "FensterMainHoehe", &TEinstellungswerte::FensterMainHoehe},
    {Position, "FensterKonteninfoVonLinks", &TEinstellungswerte::FensterKonteninfoVonLinks},
    {Position, "FensterKonteninfoVonOben", &TEinstellungswerte::FensterKonteninfoVonOben},
    {Position, "FensterKonteninfoHoehe", &TEinstellungswerte::FensterKonteninfoHoehe},
    {Position, "FensterProtokollVonLinks", &TEinstellungswerte::FensterProtokollVonLinks},
    {Position, "FensterProtokollVonOben", &TEinstellungswerte::FensterProtokollVonOben},
    {Position, "FensterProtokollHoehe", &TEinstellungswerte::FensterProtokollHoehe},
    {Position, "FensterTextauswahlVonLinks", &TEinstellungswerte::FensterTextauswahlVonLinks},
    {Position, "FensterTextauswahlVonOben", &TEinstellungswerte::FensterTextauswahlVonOben},
    {Optionen, "Tagesbestand", &TEinstellungswerte::Tagesbestand},
    {Optionen, "Druckdatum", &TEinstellungswerte::Druckdatum},
    {Optionen, "DruckdatumKontenInfo", &TEinstellungswerte::DruckdatumKontenInfo},
    {Optionen, "MitKomma", &TEinstellungswerte::MitKomma},
    {Optionen, "ZeilenFarbig", &TEinstellungswerte::ZeilenFarbig},
    {Optionen, "ZuletztOffen", &TEinstellungswerte::ZuletztOffen},
    {Optionen, "LetzteLaden", &TEinstellungswerte::LetzteLaden},
    {Optionen, "ZuletztGeoeffnetLoeschen", &TEinstellungswerte::ZuletztGeoeffnetLoeschen},
    {Optionen, "StartOrdner", &TEinstellungswerte::StartOrdner},
    {Optionen, "ExportOrdner", &TEinstellungswerte::ExportOrdner},
    {Optionen, "VormonatAblehnen", TVormonat::Ablehnen},
    {Optionen, "VormonatWarnen", TVormonat::Warnen},
    {Optionen, "VormonatZulassen", TVormonat::Zulassen},
    {Optionen, "KontoKassendifferenz", &TEinstellungswerte::KontoKassendifferenz},
    {Optionen, "TasteTageseinnahmen", &TEinstellungswerte::TasteTageseinnahmen},
    {Optionen, "KassensturzGezaehltVon", &TEinstellungswerte::KassensturzGezaehltVon},
    {Optionen, "KassensturzGeprueftVon", &TEinstellungswerte::KassensturzGeprueftVon},
    {Export, "ExpBuchungsnummer", ExBuchungsnummer},
    {Export, "ExpDatum", ExDatum},
    {Export, "ExpBuchungsschluessel", ExBuchungsschluessel},
    {Export, "ExpSollKonto", ExSollKonto},
    {Export, "ExpHabenKonto", ExHabenKonto},
    {Export, "ExpSollHaben", ExSollHaben},
    {Export, "ExpBetrag", ExBetrag},
    {Export, "ExpWaehrung", ExWaehrung},
    {Export, "ExpText", ExText},
    {Export, "ExpFormat", &TExportauswahl::Format},
    {Export, "ExpDatTyp", &TExportauswahl::DatTyp},
    {Export, "ExpDatevBerater", &TBuchungsstapel::Berater},
    {Export, "ExpDatevMandant", &TBuchungsstapel::Mandant},
    {Export, "ExpDatevKontenlaenge", &TBuchungsstapel::Kontenlaenge},
    {Export, "ExpDatevKontenrahmen", &TBuchungsstapel::Kontenrahmen},
    {Export, "ExpDatevFestschreibung", &TBuchungsstapel::Festschreiben},
};

QString zuletztName(int i)
{
    return ZuletztGeoeffnetKey + QString::number(i);
}

// The value a table entry names, in the settings e (const for writing).
template<typename E, typename T>
auto &ort(E &e, T TEinstellungswerte::*feld)
{
    // E is TEinstellungswerte or its const form, so the same overloads serve LeseEinstellungen
    // (assignable) and SchreibeEinstellungen (read-only).
    return e.*feld;
}
template<typename E, typename T>
auto &ort(E &e, T TExportauswahl::*feld)
{
    return e.Export.*feld;
}
template<typename E, typename T>
auto &ort(E &e, T TBuchungsstapel::*feld)
{
    return e.Export.Stapel.*feld;
}
template<typename E>
auto &ort(E &e, TExportfeld feld)
{
    // The enum value indexes the export choice's flag array directly.
    return e.Export.Felder[feld];
}

// The choice the three stored flags make. Only one is set when the program wrote them; of a
// store edited by hand the first of Zulassen, Warnen and Ablehnen that is set counts, and none
// set allows the bookings.
TVormonat Vormonatswahl(const std::array<bool, 3> &flaggen)
{
    // The flags are indexed by the enum's value, so TVormonat's three values must be 0 to 2 to fit
    // the array.
    for (TVormonat wahl : {TVormonat::Zulassen, TVormonat::Warnen, TVormonat::Ablehnen}) {
        if (flaggen[std::size_t(wahl)])
            return wahl;
    }
    return TVormonat::Zulassen;
}

template<typename T>
bool schreibe(QSettings &store, const QString &key, const QString &name, const T &wert)
{
    store.beginGroup(key);
    store.setValue(name, wert);
    // The result only says the store now holds the name; the backing file is written later, at the
    // latest through sync in SchreibeEinstellungen.
    const bool da = store.contains(name);
    // Closing the group restores the store's previous group, so callers may nest these calls.
    store.endGroup();
    return da;
}

QVariant lese(QSettings &store, const QString &key, const QString &name)
{
    store.beginGroup(key);
    // An absent entry yields an invalid QVariant, which the Lese functions turn into their
    // default.
    const QVariant wert = store.value(name);
    store.endGroup();
    return wert;
}

} // namespace

TEinstellungen::TEinstellungen(QObject *parent) : QObject(parent) {}

void TEinstellungen::Setze(const TEinstellungswerte &werte)
{
    // The two announced values are kept before the copy so that only real changes emit.
    const bool mitKomma = MitKomma;
    const bool zeilenFarbig = ZeilenFarbig;
    // Assigns only the value part; the QObject base stays as it is.
    TEinstellungswerte::operator=(werte);
    if (MitKomma != mitKomma)
        emit MitKommaGeaendert(MitKomma);
    // Both signals come after the whole copy, so a slot sees every new value.
    if (ZeilenFarbig != zeilenFarbig)
        emit ZeilenFarbigGeaendert(ZeilenFarbig);
}

void ZuletztGeoeffnetNachOben(std::array<QString, AnzahlZuletztGeoeffnet> &liste, const QString &pfad)
{
    // Only the first equal entry is found; a later duplicate stays where it is.
    auto ende = std::find(liste.begin(), liste.end(), pfad);
    // Not found: the last slot is the one given up, even when it is empty.
    if (ende == liste.end())
        ende = liste.end() - 1;
    // Shifts the entries before ende down by one, overwriting ende. Example: [a,b,c,…] with c
    // gives [a,a,b,…] and then [c,a,b,…].
    std::move_backward(liste.begin(), ende, ende + 1);
    liste.front() = pfad;
}

QString LeseRegString(QSettings &store, const QString &key, const QString &name, const QString &vorgabe)
{
    const QVariant wert = lese(store, key, name);
    // A stored number reads back as its text.
    return wert.isValid() ? wert.toString() : vorgabe;
}

int LeseRegInteger(QSettings &store, const QString &key, const QString &name, int vorgabe)
{
    const QVariant wert = lese(store, key, name);
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    // Absent entries and text that is not a whole number (e.g. "abc") give the default rather than
    // 0.
    return ok ? zahl : vorgabe;
}

bool LeseRegBool(QSettings &store, const QString &key, const QString &name, bool vorgabe)
{
    // Stored as 0 or 1; any non-zero value reads as true.
    const QVariant wert = lese(store, key, name);
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    // Text such as "true" fails toInt, so it reads as the default.
    return ok ? zahl != 0 : vorgabe;
}

bool SchreibeRegString(QSettings &store, const QString &key, const QString &name, const QString &wert)
{
    return schreibe(store, key, name, wert);
}

bool SchreibeRegInteger(QSettings &store, const QString &key, const QString &name, int wert)
{
    return schreibe(store, key, name, wert);
}

bool SchreibeRegBool(QSettings &store, const QString &key, const QString &name, bool wert)
{
    // Written as 1 or 0 so that LeseRegBool's toInt can read it back.
    return schreibe(store, key, name, wert ? 1 : 0);
}

TEinstellungswerte LeseEinstellungen(QSettings &store)
{
    // Starts from the member initialisers; each entry's current value is then passed as its
    // default.
    TEinstellungswerte werte;
    // The three Vormonat flags are gathered first, since the choice depends on all of them
    // together.
    std::array<bool, 3> vormonat{};
    for (const Wert &w : Tabelle) {
        const QString name = QString::fromLatin1(w.name);
        std::visit([&](auto feld) {
            if constexpr (std::is_same_v<decltype(feld), TVormonat>) {
                // Each flag defaults to whether it matches the default choice, so a store without
                // any of them yields Warnen again.
                vormonat[std::size_t(feld)] = LeseRegBool(store, w.key, name, werte.Vormonat == feld);
            } else {
                auto &ziel = ort(werte, feld);
                using T = std::decay_t<decltype(ziel)>;
                // Each alternative is its own instantiation; the final else handles the QString
                // members.
                if constexpr (std::is_same_v<T, int>)
                    ziel = LeseRegInteger(store, w.key, name, ziel);
                else if constexpr (std::is_same_v<T, bool>)
                    ziel = LeseRegBool(store, w.key, name, ziel);
                else
                    ziel = LeseRegString(store, w.key, name, ziel);
            }
        }, w.feld);
    }
    // Example: stored Zulassen 0, Warnen 1, Ablehnen 1 gives Warnen.
    werte.Vormonat = Vormonatswahl(vormonat);
    // Kept outside the table: entries ZuletztGeoeffnet0 to ZuletztGeoeffnet9 in their own group;
    // an absent one becomes empty.
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i)
        werte.ZuletztGeoeffnet[i] = LeseRegString(store, ZuletztGeoeffnetKey, zuletztName(i), QString());
    return werte;
}

void SchreibeEinstellungen(QSettings &store, const TEinstellungswerte &werte)
{
    for (const Wert &w : Tabelle) {
        const QString name = QString::fromLatin1(w.name);
        std::visit([&](auto feld) {
            if constexpr (std::is_same_v<decltype(feld), TVormonat>) {
                // Exactly one of the three flags is written as 1: the one equal to the current
                // choice.
                SchreibeRegBool(store, w.key, name, werte.Vormonat == feld);
            } else {
                const auto &quelle = ort(werte, feld);
                using T = std::decay_t<decltype(quelle)>;
                if constexpr (std::is_same_v<T, int>)
                    SchreibeRegInteger(store, w.key, name, quelle);
                else if constexpr (std::is_same_v<T, bool>)
                    SchreibeRegBool(store, w.key, name, quelle);
                else
                    SchreibeRegString(store, w.key, name, quelle);
            }
        }, w.feld);
    }
    // With ZuletztGeoeffnetLoeschen all ten entries are overwritten empty; werte's list itself
    // stays as it is.
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i)
        SchreibeRegString(store, ZuletztGeoeffnetKey, zuletztName(i),
                          werte.ZuletztGeoeffnetLoeschen ? QString() : werte.ZuletztGeoeffnet[i]);
    // The write results are not checked; sync pushes everything to the backing storage at once.
    store.sync();
}

} // namespace Kern
