// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program settings: read once at start and written once at exit, with QSettings under
// organization "Velt", application "Qorvik", one group per key. While the program runs they tell
// the windows that follow them when they change.

#include "core/Buchungsregeln.h"
#include "core/Export.h"

#include <QObject>
#include <QSettings>
#include <QString>

#include <array>

namespace Kern {

constexpr int AnzahlZuletztGeoeffnet = 10;

// The values of the settings, as the store holds them.
struct TEinstellungswerte
{
    // Position
    int FensterMainVonLinks = 40;
    int FensterMainVonOben = 40;
    int FensterMainHoehe = 580;
    int FensterKonteninfoVonLinks = 40;
    int FensterKonteninfoVonOben = 40;
    int FensterKonteninfoHoehe = 580;
    int FensterProtokollVonLinks = 60;
    int FensterProtokollVonOben = 60;
    int FensterProtokollHoehe = 520;
    int FensterTextauswahlVonLinks = 40;
    int FensterTextauswahlVonOben = 40;
    // Optionen
    bool Tagesbestand = true;
    bool Druckdatum = true;
    bool DruckdatumKontenInfo = true;
    bool MitKomma = true;
    bool ZeilenFarbig = true;
    QString ZuletztOffen;
    bool LetzteLaden = true;
    bool ZuletztGeoeffnetLoeschen = false;
    QString StartOrdner;
    QString ExportOrdner;
    // Stored as the three flags VormonatAblehnen, VormonatWarnen and VormonatZulassen.
    TVormonat Vormonat = TVormonat::Warnen;
    // The cash count: the account of a booked difference, the key (1 to 24) whose account and text
    // the day's takings get, and the two names on the count's record.
    QString KontoKassendifferenz;
    int TasteTageseinnahmen = 1;
    QString KassensturzGezaehltVon;
    QString KassensturzGeprueftVon;
    // Export: the layout, the user's fields and file type (stored as the nine flags ExpBuchungsnummer
    // to ExpText, ExpFormat and ExpDatTyp) and the DATEV-Buchungsstapel's settings (ExpDatev...;
    // 0 is no number yet). The range of months is not kept.
    TExportauswahl Export;
    // ZuletztGeoeffnet: full paths, most recent first
    std::array<QString, AnzahlZuletztGeoeffnet> ZuletztGeoeffnet;
};

// The settings of the running program. What windows show by (the amount masks, the row colours)
// is set through Setze, which announces it; values nobody follows (window places, recent files,
// the dialogs' own options) are written directly.
class TEinstellungen : public QObject, public TEinstellungswerte
{
    Q_OBJECT
public:
    explicit TEinstellungen(QObject *parent = nullptr);

    // Takes over every value and announces those that changed.
    void Setze(const TEinstellungswerte &werte);

signals:
    void MitKommaGeaendert(bool mitKomma);
    void ZeilenFarbigGeaendert(bool zeilenFarbig);
};

// Puts a path at the top of the recent files: an entry that is there already (the same text,
// letter case counts) moves up, a new one pushes the last entry out.
void ZuletztGeoeffnetNachOben(std::array<QString, AnzahlZuletztGeoeffnet> &liste, const QString &pfad);

// Single-value access, each opening the group, working and closing it again.
QString LeseRegString(QSettings &store, const QString &key, const QString &name, const QString &vorgabe);
int LeseRegInteger(QSettings &store, const QString &key, const QString &name, int vorgabe);
bool LeseRegBool(QSettings &store, const QString &key, const QString &name, bool vorgabe);
bool SchreibeRegString(QSettings &store, const QString &key, const QString &name, const QString &wert);
bool SchreibeRegInteger(QSettings &store, const QString &key, const QString &name, int wert);
bool SchreibeRegBool(QSettings &store, const QString &key, const QString &name, bool wert);

// Reads every value, in the order of the table, with its default when absent.
TEinstellungswerte LeseEinstellungen(QSettings &store);
// Writes every value in the order of the table; the recent files as empty texts when
// ZuletztGeoeffnetLoeschen is set.
void SchreibeEinstellungen(QSettings &store, const TEinstellungswerte &werte);

} // namespace Kern
