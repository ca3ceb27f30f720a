// The file commands: open, recent files, save, save under a new name, new book, new year, settings,
// and the question that protects unsaved changes.

#include "mainwindow/QorMain.h"

#include "controls/DecimalNumberEdit.h"
#include "core/KassenbuchDatei.h"
#include "core/Programmordner.h"
#include "core/Tastenbelegung.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Meldungsdienst.h"
#include "dialogs/QorEinstell.h"
#include "mainwindow/JournalModel.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>

using namespace Kern;

namespace {

const QString DateiFilter = QStringLiteral("Kassenbuchdateien (*.qor)");

// The busy cursor for as long as the object lives.
struct Sanduhr
{
    Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;
};

} // namespace

QString TfrmQorMain::DialogOrdner() const
{
    return !m_buch.Ordner.isEmpty() && QDir(m_buch.Ordner).exists() ? m_buch.Ordner : QString();
}

void TfrmQorMain::zeigeKopf()
{
    edName->zeige(m_buch.Name);
    nedJahr->zeige(m_buch.Jahr);
    lblWaehrung->setText(m_buch.Waehrung);
    zeigeAnfangsbestand();
}

void TfrmQorMain::zeigeAnfangsbestand()
{
    setzeAnfangsbestandMaske();
    nedAnfangsbestand->zeige(FormatBetrag(m_buch.Anfangsbestand, QStringLiteral("0.00")));
}

bool TfrmQorMain::SpeichernCheck()
{
    if (!KopfUebernehmen() || !UngebuchtCheck())
        return false;
    if (!m_buch.Geaendert)
        return true;
    const auto antwort = Melde(Frage(QStringLiteral("Speichern"),
                                     QStringLiteral("Das Kassenbuch wurde bearbeitet, aber noch nicht gespeichert."
                                                    "\r\n\r\nSoll das Kassenbuch jetzt gespeichert werden?"),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes));
    if (antwort == QMessageBox::Yes) {
        A_DatSpeichernExecute();
        return !m_buch.Geaendert;
    }
    return antwort == QMessageBox::No;
}

void TfrmQorMain::Oeffne(const QString &pfad)
{
    if (!QFileInfo(pfad).isFile())
        return;
    TKassenbuch gelesen = m_buch;
    TDateiErgebnis ergebnis;
    {
        Sanduhr sanduhr;
        ergebnis = OeffneKassenbuch(gelesen, pfad, Programmordner());
    }
    if (!ergebnis.Ok) {
        Melde(Fehlermeldung(QStringLiteral("Öffnen"), ergebnis.Meldung));
        return;
    }
    m_journal->beginNeu();
    m_buch = std::move(gelesen);
    m_journal->endNeu();
    UpdateZuletztGeoeffnet(pfad);
    setWindowTitle(Fenstertitel());
    zeigeKopf();
    WaehleZeile(m_journal->Platzhalter());
    ResetEingabe();
    m_buch.Geaendert = false;
    FokusDatum();
    ActionListUpdate();
}

void TfrmQorMain::UpdateZuletztGeoeffnet(const QString &pfad)
{
    ZuletztGeoeffnetNachOben(m_einstellungen.ZuletztGeoeffnet, pfad);
    zeigeZuletztGeoeffnet();
}

void TfrmQorMain::ZuletztGeoeffnetClick(int item)
{
    // Taken before the question: saving the open book may move the entries of the list.
    const QString pfad = m_einstellungen.ZuletztGeoeffnet.at(item);
    if (SpeichernCheck())
        Oeffne(pfad);
}

void TfrmQorMain::A_DatOeffnenExecute()
{
    if (!SpeichernCheck())
        return;
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Datei öffnen");
    dialog.Filter = DateiFilter;
    dialog.Ordner = DialogOrdner();
    const QString pfad = m_dateidialoge->oeffnen(dialog);
    if (!pfad.isEmpty())
        Oeffne(pfad);
}

void TfrmQorMain::speichere(const QString &pfad)
{
    TDateiErgebnis ergebnis;
    {
        Sanduhr sanduhr;
        ergebnis = Speichere(m_buch, pfad);
    }
    if (ergebnis.Ok)
        UpdateZuletztGeoeffnet(pfad);
    else
        Melde(Warnmeldung(QStringLiteral("Speichern"), ergebnis.Meldung));
    ActionListUpdate();
}

void TfrmQorMain::A_DatSpeichernExecute()
{
    if (!KopfUebernehmen())
        return;
    if (m_buch.Dateiname == UnbenanntDateiname)
        A_DatSpeichernUnterExecute();
    else
        speichere(m_buch.Ordner + m_buch.Dateiname);
}

void TfrmQorMain::A_DatSpeichernUnterExecute()
{
    if (!KopfUebernehmen())
        return;
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Datei speichern");
    dialog.Filter = DateiFilter;
    dialog.Ordner = DialogOrdner();
    if (m_buch.Dateiname != UnbenanntDateiname)
        dialog.Dateiname = m_buch.Dateiname;
    const QString pfad = m_dateidialoge->speichern(dialog);
    if (pfad.isEmpty())
        return;

    // ".qor" is appended unless the name ends in it already: "Kasse 01.2024" is not a file of type
    // "2024".
    const QFileInfo info(pfad);
    const QString ordner = MitSchraegstrich(info.absolutePath());
    QString name = info.fileName();
    if (!name.endsWith(QLatin1String(".qor"), Qt::CaseInsensitive))
        name += QStringLiteral(".qor");

    if (QFileInfo::exists(ordner + name)) {
        const auto antwort = Melde(Frage(QStringLiteral("Speichern"),
                                         QStringLiteral("Eine Datei mit dem Namen \r\n") + ordner + name
                                             + QStringLiteral(" ist bereits vorhanden.\r\n\r\nSoll die Datei "
                                                              "überschrieben werden?"),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
        if (antwort != QMessageBox::Yes)
            return;
    }
    m_buch.Ordner = ordner;
    m_buch.Dateiname = name;
    speichere(ordner + name);
    setWindowTitle(Fenstertitel());
}

void TfrmQorMain::A_DatNeuExecute()
{
    if (!SpeichernCheck())
        return;
    NeuesKassenbuch();
    LadeStandardbelegung(m_buch, Programmordner());
    m_buch.Minuswarnung = true;
    setzeAnfangsbestandMaske();
    // The file settings of the new book; the name field keeps the focus.
    frmQorEinstell->PageControl->setCurrentWidget(frmQorEinstell->tsDateieinstellungen);
    zeigeEinstellungen();
}

void TfrmQorMain::A_DatNeuJahrExecute()
{
    if (!KopfUebernehmen())
        return;
    const QString name = m_buch.Name;
    const int jahr = int(nedJahr->Value());
    const Betrag schluss = m_buch.Buchungen.isEmpty() ? m_buch.Anfangsbestand
                                                      : StrToBetrag(m_buch.Buchungen.last().Bestand);
    if (!SpeichernCheck())
        return;
    NeuesKassenbuch();
    m_buch.Name = name;
    m_buch.Jahr = QString::number(jahr + 1);
    m_buch.Anfangsbestand = schluss;
    zeigeKopf();
    // The carried values exist nowhere else: even when name and year are those of a new book, the
    // new book must not be dropped without the save question.
    m_buch.Geaendert = true;
    ActionListUpdate();
}

void TfrmQorMain::A_DatEinstellungenExecute()
{
    ResetEingabe();
    zeigeEinstellungen();
    FokusDatum();
}

void TfrmQorMain::zeigeEinstellungen()
{
    if (frmQorEinstell->exec() == QDialog::Accepted) {
        setzeAnfangsbestandMaske();
        setzeBetragsmasken();
        lblWaehrung->setText(m_buch.Waehrung);
        if (frmQorEinstell->NummerierungGeaendert())
            BestandUpdate(0);
    }
    ActionListUpdate();
    // Row colours and red balances follow the settings.
    m_journal->darstellungGeaendert();
}
