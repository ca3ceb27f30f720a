// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/QorMain.h"

#include "core/Aenderungsprotokoll.h"
#include "core/Fensterlage.h"
#include "core/Festschreibung.h"
#include "core/Programmordner.h"
#include "dialogs/Bilder.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Bildschirm.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"
#include "dialogs/QorEinstell.h"
#include "dialogs/QorFtasten.h"
#include "dialogs/QorInfo.h"
#include "dialogs/QorTextauswahl.h"
#include "output/QorDruck.h"
#include "output/QorExport.h"
#include "output/QorKonteninfo.h"
#include "output/QorProtokoll.h"
#include "mainwindow/Aktionen.h"
#include "mainwindow/Buchungsablauf.h"
#include "mainwindow/Buchverlauf.h"
#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/JournalModel.h"
#include "mainwindow/Kopfzeile.h"
#include "mainwindow/Meldungstexte.h"
#include "mainwindow/Version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QMenu>
#include <QSettings>
#include <QVBoxLayout>

using namespace Kern;

namespace {

// Width of the journal list and its distance from the window's left edge; the window is exactly
// as wide as both together.
constexpr int ListenAbstand = 4;
constexpr int ListenBreite = 832;
constexpr int MindestHoehe = 580;

} // namespace

TfrmQorMain::TfrmQorMain(Meldungsdienst *meldungen, Dateidialogdienst *dateidialoge, Hilfedienst *hilfe,
                         QWidget *parent)
    : QMainWindow(parent)
    , m_sperre([this](const TMeldung &meldung) { return Melde(meldung); })
{
    setObjectName(QStringLiteral("frmQorMain"));
    if (!meldungen)
        m_eigeneMeldungen = std::make_unique<DialogMeldungsdienst>(this);
    m_meldungen = meldungen ? meldungen : m_eigeneMeldungen.get();
    if (!dateidialoge)
        m_eigeneDateidialoge = std::make_unique<QtDateidialogdienst>(this);
    m_dateidialoge = dateidialoge ? dateidialoge : m_eigeneDateidialoge.get();
    if (!hilfe)
        m_eigeneHilfe = std::make_unique<FensterHilfedienst>(Programmordner(), *m_meldungen, this);
    m_hilfe = hilfe ? hilfe : m_eigeneHilfe.get();
    Argumente = QCoreApplication::arguments().mid(1);

    setWindowIcon(Bild(TBild::Programm));
    m_programmtitel = Programmtitel();
    setWindowTitle(m_programmtitel);
    // A system menu and a minimise box, no maximise box: the window only grows in height.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    m_aktionen = std::make_unique<TAktionen>(*this);
    m_verlauf = new TBuchverlauf(m_dokument, this);
    m_buchung = std::make_unique<TBuchungsablauf>(m_dokument, *m_meldungen, m_einstellungen);
    m_datei = std::make_unique<TDateiablauf>(
        m_dokument, m_einstellungen, *m_meldungen, *m_dateidialoge, m_sperre,
        TDateiablauf::TFenster{[this] { return KopfUebernehmen(); }, [this] { return m_eingabe->EingabeOffen(); },
                               [this](TDateiablauf::TAnsicht ansicht) { zeige(ansicht); }});
    m_journal = new JournalModel(m_dokument, m_einstellungen, this);
    auto *zentral = new QWidget(this);
    m_kopf = new TKopfzeile(m_dokument, zentral);
    auto *rahmen = new QWidget(zentral);
    lvListe = new TJournalAnsicht(m_journal, rahmen);
    lvListe->setFixedWidth(ListenBreite);
    auto *zeile = new QHBoxLayout(rahmen);
    zeile->setContentsMargins(ListenAbstand, 4, ListenAbstand, 4);
    zeile->addWidget(lvListe);
    m_eingabe = new TEingabezeile(m_dokument, *lvListe, zentral);
    auto *spalte = new QVBoxLayout(zentral);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(m_kopf);
    spalte->addWidget(rahmen, 1);
    spalte->addWidget(m_eingabe);
    setCentralWidget(zentral);
    // Tab order: header fields, then the entry row; the journal is not reached by Tab.
    setTabOrder(m_kopf->LetztesFeld(), m_eingabe->ErstesFeld());
    lvListe->passeSpaltenAn();
    for (QLineEdit *feld : zentral->findChildren<QLineEdit *>())
        feld->installEventFilter(this);

    // The windows of the program, made once and then only shown and hidden.
    frmQorDruck = new TfrmQorDruck(m_dokument, m_einstellungen, *m_meldungen, *m_dateidialoge, *m_hilfe, nullptr, this);
    frmQorExport = new TfrmQorExport(m_dokument, m_einstellungen, *m_meldungen, *m_dateidialoge, *m_hilfe, this);
    frmQorEinstell = new TfrmQorEinstell(m_einstellungen, m_dokument, *m_meldungen, *m_dateidialoge, *m_hilfe, this);
    frmInfo = new TfrmInfo(VersionsText(4), VersionsInfo(QStringLiteral("LegalCopyright")), this);
    frmQorKonteninfo =
        new TfrmQorKonteninfo(m_dokument, m_einstellungen, *m_meldungen, *m_dateidialoge, *m_hilfe, nullptr, this);
    frmQorKonteninfo->SetzeJournalauswahl([this] { return lvListe->AusgewaehlteZeile(); });
    frmQorProtokoll = new TfrmQorProtokoll(m_einstellungen, *m_meldungen, *m_dateidialoge, *m_hilfe, nullptr, this);
    frmQorFtasten = new TfrmQorFtasten(m_dokument, *m_meldungen, *m_hilfe, this);
    frmQorTextauswahl = new TfrmQorTextauswahl(m_einstellungen, this);

    const int breite = 2 * ListenAbstand + ListenBreite;
    setFixedWidth(breite);
    setMinimumHeight(MindestHoehe);
    resize(breite, MindestHoehe);
    verbinde();
    ActionListUpdate();
}

TfrmQorMain::~TfrmQorMain() = default;

QAction *TfrmQorMain::aktion(TAktion a) const
{
    return (*m_aktionen)[a];
}

void TfrmQorMain::verbinde()
{
    const std::pair<TAktion, void (TfrmQorMain::*)()> befehle[] = {
        {TAktion::DatNeu, &TfrmQorMain::A_DatNeuExecute},
        {TAktion::DatEinstellungen, &TfrmQorMain::A_DatEinstellungenExecute},
        {TAktion::BuchRueckgaengig, &TfrmQorMain::A_BuchRueckgaengigExecute},
        {TAktion::BuchWiederherstellen, &TfrmQorMain::A_BuchWiederherstellenExecute},
        {TAktion::BuchBearbeiten, &TfrmQorMain::A_BuchBearbeitenExecute},
        {TAktion::BuchLoeschen, &TfrmQorMain::A_BuchLoeschenExecute},
        {TAktion::TastImport, &TfrmQorMain::A_TastImportExecute},
        {TAktion::TastBearbeiten, &TfrmQorMain::A_TastBearbeitenExecute},
        {TAktion::DatDruck, &TfrmQorMain::A_DatDruckExecute},
        {TAktion::DatExportieren, &TfrmQorMain::A_DatExportierenExecute},
        {TAktion::BuchKonteninfo, &TfrmQorMain::A_BuchKonteninfoExecute},
        {TAktion::BuchKassensturz, &TfrmQorMain::A_BuchKassensturzExecute},
        {TAktion::BuchStornieren, &TfrmQorMain::A_BuchStornierenExecute},
        {TAktion::DatFestschreiben, &TfrmQorMain::A_DatFestschreibenExecute},
        {TAktion::HilfeInfo, &TfrmQorMain::A_HilfeInfoExecute},
    };
    for (const auto &[a, befehl] : befehle)
        connect(aktion(a), &QAction::triggered, this, befehl);
    const std::pair<TAktion, void (TDateiablauf::*)()> dateibefehle[] = {
        {TAktion::DatOeffnen, &TDateiablauf::OeffneGewaehlt},
        {TAktion::DatSpeichern, &TDateiablauf::Speichere},
        {TAktion::DatSpeichernUnter, &TDateiablauf::SpeichereUnter},
        {TAktion::DatNeuJahr, &TDateiablauf::NeuesJahr},
    };
    for (const auto &[a, befehl] : dateibefehle)
        connect(aktion(a), &QAction::triggered, this, [this, befehl = befehl] { (*m_datei.*befehl)(); });
    connect(aktion(TAktion::DatBeenden), &QAction::triggered, this, &QWidget::close);
    // The open book's protocol; opened on a booking, that booking's entries.
    connect(aktion(TAktion::BuchProtokoll), &QAction::triggered, this, [this] {
        const TKassenbuch &buch = m_dokument.Buch();
        const int p = lvListe->AusgewaehlteZeile();
        const bool buchung = p >= 0 && p < lvListe->Platzhalter();
        frmQorProtokoll->Zeige(buch.Ordner + buch.Dateiname, buchung ? int(ProtokollBuchung(buch, p).Nr) : 0);
    });
    connect(aktion(TAktion::HilfeInhalt), &QAction::triggered, this,
            [this] { m_hilfe->zeige(TAktionen::Hilfethema(TAktion::HilfeInhalt)); });
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i)
        connect(m_aktionen->ZuletztGeoeffnetItems[i], &QAction::triggered, this,
                [this, i] { m_datei->OeffneZuletzt(i); });

    // F10 opens the menu bar, as on other desktops; in the account field it is a function key.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(m_aktionen->MenueDatei->menuAction()); });
    connect(m_eingabe, &TEingabezeile::KontofeldBetreten, f10, [f10] { f10->setEnabled(false); });
    connect(m_eingabe, &TEingabezeile::KontofeldVerlassen, f10, [f10] { f10->setEnabled(true); });

    connect(m_verlauf, &TBuchverlauf::Gewechselt, this, &TfrmQorMain::ActionListUpdate);
    connect(m_verlauf, &TBuchverlauf::Gewendet, this, &TfrmQorMain::nachWenden);
    connect(&m_dokument, &KassenbuchDokument::GeaendertGewechselt, this, &TfrmQorMain::ActionListUpdate);
    connect(&m_dokument, &KassenbuchDokument::BuchErsetzt, this, &TfrmQorMain::ActionListUpdate);
    connect(&m_dokument, &KassenbuchDokument::ZeileEingefuegt, this, &TfrmQorMain::ActionListUpdate);
    connect(&m_dokument, &KassenbuchDokument::ZeileEntfernt, this, &TfrmQorMain::ActionListUpdate);

    connect(m_kopf, &TKopfzeile::NameGetippt, &m_dokument, &KassenbuchDokument::SetzeName);
    connect(m_kopf, &TKopfzeile::JahrGetippt, &m_dokument, &KassenbuchDokument::SetzeJahr);
    connect(m_kopf, &TKopfzeile::JahrUnvollstaendig, this, &TfrmQorMain::nedJahrExit);
    connect(m_kopf, &TKopfzeile::AnfangsbestandVerlassen, this, &TfrmQorMain::anfangsbestandUebernehmen);

    connect(lvListe, &TJournalAnsicht::AuswahlGewechselt, this, &TfrmQorMain::ActionListUpdate);
    connect(lvListe, &TJournalAnsicht::Geklickt, this, [this] {
        m_eingabe->ResetEingabe();
        m_eingabe->FokusDatum();
    });
    connect(lvListe, &TJournalAnsicht::Doppelgeklickt, this, &TfrmQorMain::A_BuchBearbeitenExecute);
    connect(lvListe, &TJournalAnsicht::Kontextmenue, m_aktionen->MainPopupMenu,
            [this](const QPoint &position) { m_aktionen->MainPopupMenu->popup(position); });

    connect(m_eingabe, &TEingabezeile::Buchen, this, &TfrmQorMain::Buchen);
    connect(m_eingabe, &TEingabezeile::DatumUnzulaessig, this, [this] {
        Melde(UnzulaessigesDatumMeldung());
        m_eingabe->FokusDatum();
    });
    connect(m_eingabe, &TEingabezeile::LoeschenGewuenscht, this, &TfrmQorMain::A_BuchLoeschenExecute);
    // The text selection window shows the keys while the account field has the focus; a click on
    // one of its rows works like the key.
    connect(m_eingabe, &TEingabezeile::KontofeldBetreten, frmQorTextauswahl, &QWidget::show);
    connect(m_eingabe, &TEingabezeile::KontofeldVerlassen, frmQorTextauswahl, &QWidget::hide);
    connect(m_eingabe, &TEingabezeile::TextauswahlUmschalten, frmQorTextauswahl,
            [this] { frmQorTextauswahl->setVisible(!frmQorTextauswahl->isVisible()); });
    connect(frmQorTextauswahl, &TfrmQorTextauswahl::TasteGewaehlt, this, &TfrmQorMain::numKontoKeyDown);
    connect(&m_dokument, &KassenbuchDokument::TastenGeaendert, frmQorTextauswahl,
            [this] { frmQorTextauswahl->ZeigeTastenbelegung(m_dokument.Buch().Funktionstasten); });
    connect(m_eingabe, &TEingabezeile::BearbeitenGewuenscht, this, &TfrmQorMain::A_BuchBearbeitenExecute);
    connect(m_eingabe, &TEingabezeile::StornoGewuenscht, this, &TfrmQorMain::A_BuchStornierenExecute);
}

void TfrmQorMain::A_HilfeInfoExecute()
{
    frmInfo->exec();
}

QMessageBox::StandardButton TfrmQorMain::Melde(const TMeldung &meldung)
{
    return m_meldungen->zeige(meldung);
}

QString TfrmQorMain::Fenstertitel() const
{
    return m_programmtitel + QStringLiteral("  -  ") + m_dokument.Buch().Dateiname
           + (m_sperre.Schreibgeschuetzt() ? QStringLiteral(" (schreibgeschützt)") : QString());
}

bool TfrmQorMain::numKontoKeyDown(int taste, Qt::KeyboardModifiers modifiers)
{
    return m_eingabe->numKontoKeyDown(taste, modifiers);
}

bool TfrmQorMain::BearbeitenModus() const
{
    return m_eingabe->BearbeitenModus();
}

void TfrmQorMain::setVisible(bool sichtbar)
{
    // The place and the book are set before the window appears, so that a window manager places
    // it where it was and nothing moves after it is drawn.
    if (sichtbar)
        FormShow();
    QMainWindow::setVisible(sichtbar);
    if (sichtbar)
        HalteAufFlaeche(*this);
}

void TfrmQorMain::FormShow()
{
    if (m_angezeigt)
        return;
    m_angezeigt = true;

    QSettings store(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
    m_einstellungen = LeseEinstellungen(store);
    zeigeZuletztGeoeffnet();
    setzeFenster();
    frmQorTextauswahl->Platziere(this);

    m_datei->NeuesBuch();
    setWindowTitle(m_programmtitel);
    m_eingabe->SetzeBetragsmasken(m_einstellungen.MitKomma);
    m_journal->darstellungGeaendert();

    m_datei->OeffneBeimStart(Argumente);
}

void TfrmQorMain::setzeFenster()
{
    // Placed before the window exists on the screen: the stored place is the frame's corner, and
    // only then does a window manager put the frame there (and not the inside, which would make
    // the window creep by its title bar at every start).
    const QPoint ort(m_einstellungen.FensterMainVonLinks, m_einstellungen.FensterMainVonOben);
    const QRect flaeche = VerfuegbareFlaeche(ort);
    resize(width(), Fensterhoehe(m_einstellungen.FensterMainHoehe, MindestHoehe, flaeche));
    move(Fensterposition(ort, size(), flaeche));
}

bool TfrmQorMain::FormCloseQuery()
{
    // The window's place including its frame, as move() takes it at the next start.
    m_einstellungen.FensterMainVonOben = y();
    m_einstellungen.FensterMainVonLinks = x();
    m_einstellungen.FensterMainHoehe = height();
    if (frmQorKonteninfo->isVisible())
        frmQorKonteninfo->SpeichereFensterposition();
    if (frmQorProtokoll->isVisible())
        frmQorProtokoll->SpeichereFensterposition();
    m_einstellungen.ZuletztOffen = m_dokument.Buch().Ordner + m_dokument.Buch().Dateiname;
    return m_datei->SpeichernCheck();
}

void TfrmQorMain::FormClose()
{
    QSettings store(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
    SchreibeEinstellungen(store, m_einstellungen);
}

void TfrmQorMain::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    // The book is no longer open here. (A window destroyed without closing drops its lock with
    // the window.)
    m_sperre.Loese();
    event->accept();
}

void TfrmQorMain::zeigeZuletztGeoeffnet()
{
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i) {
        const QString &pfad = m_einstellungen.ZuletztGeoeffnet[i];
        QAction *item = m_aktionen->ZuletztGeoeffnetItems[i];
        item->setText(QString(pfad).replace(u'&', QStringLiteral("&&")));
        item->setVisible(!pfad.isEmpty());
    }
    m_aktionen->ZuletztGeoeffnet->setEnabled(!m_einstellungen.ZuletztGeoeffnet[0].isEmpty());
}

void TfrmQorMain::ActionListUpdate()
{
    const bool buchungen = !m_dokument.Buch().Buchungen.isEmpty();
    for (const TAktion a : {TAktion::DatNeuJahr, TAktion::BuchKonteninfo, TAktion::DatDruck, TAktion::DatExportieren})
        aktion(a)->setEnabled(buchungen);
    // A changed book can always be saved, also without bookings (a new year's opening balance, a
    // journal emptied by deleting).
    for (const TAktion a : {TAktion::DatSpeichern, TAktion::DatSpeichernUnter})
        aktion(a)->setEnabled(buchungen || m_dokument.Geaendert());
    const int p = lvListe->AusgewaehlteZeile();
    const bool buchung = p >= 0 && p < lvListe->Platzhalter();
    aktion(TAktion::BuchBearbeiten)->setEnabled(buchung);
    aktion(TAktion::BuchLoeschen)->setEnabled(buchung);
    aktion(TAktion::BuchStornieren)->setEnabled(buchung);
    // A book open read-only is not changed here, so neither undone.
    const bool schreibbar = !m_sperre.Schreibgeschuetzt();
    // Months are locked in a saved, unchanged book that has months left to lock.
    const TKassenbuch &buch = m_dokument.Buch();
    aktion(TAktion::DatFestschreiben)
        ->setEnabled(buchungen && schreibbar && !m_dokument.Geaendert() && buch.Dateiname != UnbenanntDateiname
                     && m_dokument.ProtokollSchreibbar() && m_dokument.Festgeschrieben() < LetzterMonat(buch));
    aktion(TAktion::BuchRueckgaengig)->setEnabled(schreibbar && m_verlauf->KannRueckgaengig());
    aktion(TAktion::BuchRueckgaengig)->setText(u'&' + m_verlauf->RueckgaengigText());
    aktion(TAktion::BuchWiederherstellen)->setEnabled(schreibbar && m_verlauf->KannWiederherstellen());
    aktion(TAktion::BuchWiederherstellen)->setText(u'&' + m_verlauf->WiederherstellenText());
}

bool TfrmQorMain::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeyCombination taste = static_cast<QKeyEvent *>(event)->keyCombination();
        if (taste == (Qt::CTRL | Qt::Key_Z) || taste == (Qt::CTRL | Qt::Key_Y) || taste == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
            // Not taken by the field: the shortcut goes to the command (or, while that is
            // disabled, to the field as a key).
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, event);
}
