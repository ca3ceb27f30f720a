// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Dateiablauf.h"

#include "core/Aenderungsprotokoll.h"
#include "core/Dateiinhalt.h"
#include "core/KassenbuchDokument.h"
#include "core/Programmordner.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Dialograhmen.h"
#include "dialogs/Meldungsdienst.h"
#include "mainwindow/Buchsperre.h"
#include "mainwindow/Meldungstexte.h"

#include <QDir>
#include <QFileInfo>

using namespace Kern;

namespace {

const QString DateiFilter = QStringLiteral("Kassenbuchdateien (*.qor)");

} // namespace

TDateiablauf::TDateiablauf(KassenbuchDokument &dokument, TEinstellungen &einstellungen, Meldungsdienst &meldungen,
                           Dateidialogdienst &dateidialoge, TBuchsperre &sperre, TFenster fenster)
    : m_dokument(dokument)
    , m_einstellungen(einstellungen)
    , m_meldungen(meldungen)
    , m_dateidialoge(dateidialoge)
    , m_sperre(sperre)
    , m_fenster(std::move(fenster))
{
}

QString TDateiablauf::dialogOrdner() const
{
    const QString &ordner = m_dokument.Buch().Ordner;
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : QString();
}

bool TDateiablauf::EingabeVerwerfen()
{
    return !m_fenster.EingabeOffen() || m_meldungen.zeige(UngebuchtFrage()) == QMessageBox::Yes;
}

bool TDateiablauf::SpeichernCheck()
{
    if (!m_fenster.KopfUebernehmen() || !EingabeVerwerfen())
        return false;
    if (!m_dokument.Geaendert())
        return true;
    const auto antwort = m_meldungen.zeige(SpeichernFrage());
    if (antwort == QMessageBox::Yes) {
        Speichere();
        return !m_dokument.Geaendert();
    }
    return antwort == QMessageBox::No;
}

void TDateiablauf::Oeffne(const QString &pfad)
{
    // A book that is not there is passed over; anything else there (a folder, a device, a name
    // that lost bytes on its way) is tried and gets its message.
    if (!QFileInfo::exists(pfad) && !NameVerloren(pfad))
        return;
    // The lock comes first, so that nobody writes the book between reading and locking it.
    std::optional<TBuchsperre::TWahl> sperre = m_sperre.ZumOeffnen(pfad);
    if (!sperre)
        return;
    TProtokollpruefung protokoll;
    {
        Sanduhr sanduhr;
        protokoll = PruefeProtokoll(pfad);
    }
    if (protokoll.Zustand == TProtokollzustand::BuchGeaendert
        && m_meldungen.zeige(AussenGeaendertFrage(QFileInfo(pfad).absoluteFilePath())) != QMessageBox::Yes)
        return;
    TDateiErgebnis ergebnis;
    {
        Sanduhr sanduhr;
        ergebnis = m_dokument.Oeffne(pfad, Programmordner(), nullptr, &protokoll);
    }
    if (!ergebnis.Ok) {
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Öffnen"), ergebnis.Meldung));
        return;
    }
    // A protocol that is broken or cannot be read is never written over: the book is only read.
    if (!m_dokument.ProtokollSchreibbar()) {
        sperre->Schreibgeschuetzt = true;
        if (!sperre->Gehalten)
            sperre->Sperre.reset();
    }
    // The previous book's lock goes.
    m_sperre.Uebernimm(std::move(*sperre));
    ZuletztGeoeffnetNachOben(m_einstellungen.ZuletztGeoeffnet, pfad);
    m_fenster.Zeige(TAnsicht::Geoeffnet);
    // What was mended on the way (a save cut short finished, a line read as Windows-1252).
    if (!ergebnis.Meldung.isEmpty())
        m_meldungen.zeige(Warnmeldung(QStringLiteral("Öffnen"), ergebnis.Meldung));
    // What the protocol found: damage, or a save it records that did not reach the book.
    if (protokoll.Zustand != TProtokollzustand::Unversehrt && protokoll.Zustand != TProtokollzustand::Fehlt
        && protokoll.Zustand != TProtokollzustand::BuchGeaendert)
        m_meldungen.zeige(Warnmeldung(QStringLiteral("Öffnen"), protokoll.Grund));
}

void TDateiablauf::OeffneGewaehlt()
{
    if (!SpeichernCheck())
        return;
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Datei öffnen");
    dialog.Filter = DateiFilter;
    dialog.Ordner = dialogOrdner();
    const QString pfad = m_dateidialoge.oeffnen(dialog);
    if (!pfad.isEmpty())
        Oeffne(pfad);
}

void TDateiablauf::OeffneZuletzt(int item)
{
    // Taken before the question: saving the open book may move the entries of the list.
    const QString pfad = m_einstellungen.ZuletztGeoeffnet.at(item);
    if (SpeichernCheck())
        Oeffne(pfad);
}

void TDateiablauf::OeffneBeimStart(const QStringList &argumente)
{
    // A relative path is made absolute, so that the recent files name the book wherever the
    // program is started next.
    const QFileInfo argument(argumente.value(0));
    if (argument.isFile() && argument.suffix().toLower() == QLatin1String("qor"))
        Oeffne(argument.absoluteFilePath());
    else if (m_einstellungen.LetzteLaden && QFileInfo(m_einstellungen.ZuletztOffen).isFile())
        Oeffne(m_einstellungen.ZuletztOffen);
}

void TDateiablauf::Speichere()
{
    if (!m_fenster.KopfUebernehmen())
        return;
    // A book opened read-only is saved only under another name.
    if (m_dokument.Buch().Dateiname == UnbenanntDateiname || m_sperre.Schreibgeschuetzt())
        SpeichereUnter();
    else
        speichere();
}

void TDateiablauf::speichere()
{
    // Another program (or a second window) wrote the file since it was read here: overwriting it
    // would lose that, so it is asked first.
    if (m_dokument.DateiFremdGeaendert()
        && m_meldungen.zeige(FremdGeaendertFrage(m_dokument.Buch().Ordner + m_dokument.Buch().Dateiname))
               != QMessageBox::Yes)
        return;
    TDateiErgebnis ergebnis;
    {
        Sanduhr sanduhr;
        ergebnis = m_dokument.Speichere();
    }
    nachSpeichern(ergebnis);
}

void TDateiablauf::nachSpeichern(const TDateiErgebnis &ergebnis)
{
    if (ergebnis.Ok) {
        const QString pfad = m_dokument.Buch().Ordner + m_dokument.Buch().Dateiname;
        ZuletztGeoeffnetNachOben(m_einstellungen.ZuletztGeoeffnet, pfad);
        m_sperre.Nachholen(pfad);
        m_fenster.Zeige(TAnsicht::Gespeichert);
    }
    // A failure, or a note on a save that went through (no backup).
    if (!ergebnis.Meldung.isEmpty())
        m_meldungen.zeige(Warnmeldung(QStringLiteral("Speichern"), ergebnis.Meldung));
}

void TDateiablauf::SpeichereUnter()
{
    if (!m_fenster.KopfUebernehmen())
        return;
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Datei speichern");
    dialog.Filter = DateiFilter;
    dialog.Ordner = dialogOrdner();
    if (m_dokument.Buch().Dateiname != UnbenanntDateiname)
        dialog.Dateiname = m_dokument.Buch().Dateiname;
    const QString pfad = m_dateidialoge.speichern(dialog);
    if (pfad.isEmpty())
        return;

    // ".qor" is appended unless the name ends in it already: "Kasse 01.2024" is not a file of type
    // "2024".
    const QFileInfo info(pfad);
    const QString ordner = MitSchraegstrich(info.absolutePath());
    QString name = info.fileName();
    if (!name.endsWith(QLatin1String(".qor"), Qt::CaseInsensitive))
        name += QStringLiteral(".qor");

    const QString ziel = ordner + name;

    // A file open elsewhere is not overwritten.
    std::optional<TBuchsperre::TWahl> sperre =
        m_sperre.ZumSpeichernUnter(ziel, m_dokument.Buch().Ordner + m_dokument.Buch().Dateiname);
    if (!sperre)
        return;

    if (QFileInfo::exists(ziel) && m_meldungen.zeige(UeberschreibenFrage(ziel)) != QMessageBox::Yes)
        return;
    TDateiErgebnis ergebnis;
    {
        Sanduhr sanduhr;
        ergebnis = m_dokument.SpeichereUnter(ordner, name);
    }
    // Only a book written under its new name takes the name and the lock; it is an ordinary
    // book again. A failed save leaves both as they were.
    if (ergebnis.Ok)
        m_sperre.Uebernimm(std::move(*sperre));
    nachSpeichern(ergebnis);
}

bool TDateiablauf::Festschreibe(int bisMonat)
{
    const TKassenbuch &buch = m_dokument.Buch();
    // Locking saves the book: only a book with a file of its own that may be written.
    if (buch.Dateiname == UnbenanntDateiname || m_sperre.Schreibgeschuetzt() || !m_dokument.ProtokollSchreibbar()) {
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Festschreiben"),
                                        QStringLiteral("Festschreiben ist nur für ein gespeichertes Kassenbuch "
                                                       "möglich, das geändert werden darf.")));
        return false;
    }
    if (m_dokument.DateiFremdGeaendert()
        && m_meldungen.zeige(FremdGeaendertFrage(buch.Ordner + buch.Dateiname)) != QMessageBox::Yes)
        return false;
    const TDateiErgebnis ergebnis = m_dokument.Festschreiben(bisMonat);
    nachSpeichern(ergebnis);
    return ergebnis.Ok;
}

void TDateiablauf::zeigeNeuesBuch()
{
    // A new book has no file yet: the previous book's lock goes.
    m_sperre.Loese();
    m_fenster.Zeige(TAnsicht::NeuesBuch);
}

void TDateiablauf::NeuesBuch()
{
    m_dokument.Neu(m_einstellungen.StartOrdner, Programmordner());
    zeigeNeuesBuch();
}

bool TDateiablauf::Neu()
{
    if (!SpeichernCheck())
        return false;
    NeuesBuch();
    return true;
}

void TDateiablauf::NeuesJahr()
{
    if (!SpeichernCheck())
        return;
    m_dokument.NeuesJahr(m_dokument.Buch().Jahr.toInt(), m_einstellungen.StartOrdner);
    zeigeNeuesBuch();
}

bool TDateiablauf::ImportiereTasten()
{
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Datei öffnen");
    dialog.Filter = QStringLiteral("Funktionstastenbelegung (*.qor)");
    dialog.Ordner = dialogOrdner();
    const QString pfad = m_dateidialoge.oeffnen(dialog);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return false;
    const TDateiErgebnis ergebnis = m_dokument.ImportiereTasten(pfad);
    if (!ergebnis.Ok)
        m_meldungen.zeige(Warnmeldung(QStringLiteral("Tastaturbelegung importieren"), ergebnis.Meldung));
    return true;
}
