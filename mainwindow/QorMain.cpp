// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/QorMain.h"

#include "core/Programmordner.h"
#include "dialogs/Bilder.h"
#include "dialogs/Bildschirm.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"
#include "mainwindow/Aktionen.h"
#include "mainwindow/Befehlsfreigabe.h"
#include "mainwindow/Buchungsbefehle.h"
#include "mainwindow/Buchverlauf.h"
#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/JournalModel.h"
#include "mainwindow/Kopfzeile.h"
#include "mainwindow/Nebenfenster.h"
#include "mainwindow/Version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Kern;

namespace {

// Width of the journal list and its distance from the window's left edge; the window is exactly
// as wide as both together.
constexpr int ListenAbstand = 4;
constexpr int ListenBreite = 832;
// MindestHoehe is both the smallest height allowed and the height the constructor gives the window
// before FormShow places it from the settings.
constexpr int MindestHoehe = 580;

// Each command's action triggers its member of ziel.
template <typename Ziel>
void verbindeBefehle(const TAktionen &aktionen, QObject *kontext, Ziel &ziel,
                     std::initializer_list<std::pair<TAktion, void (Ziel::*)()>> befehle)
{
    // The member pointer is copied into each lambda, while ziel is held by reference, so the
    // target object has to live as long as the connections; they end when kontext is destroyed.
    for (const auto &[a, befehl] : befehle)
        QObject::connect(aktionen[a], &QAction::triggered, kontext, [&ziel, befehl = befehl] { (ziel.*befehl)(); });
}

} // namespace

// The lock's message callback reads m_meldungen only when it is called; the pointer is assigned in
// the body below, so the lock must not report anything before then.
TfrmQorMain::TfrmQorMain(Meldungsdienst *meldungen, Dateidialogdienst *dateidialoge, Hilfedienst *hilfe,
                         QWidget *parent)
    : QMainWindow(parent)
    , m_sperre([this](const TMeldung &meldung) { return m_meldungen->zeige(meldung); })
{
    setObjectName(QStringLiteral("frmQorMain"));
    // For each service, null makes the window create its default and own it through a unique_ptr,
    // with the window as parent; a service passed in is only borrowed and used through the
    // pointer, so it has to outlive the window.
    if (!meldungen)
        m_eigeneMeldungen = std::make_unique<DialogMeldungsdienst>(this);
    m_meldungen = meldungen ? meldungen : m_eigeneMeldungen.get();
    if (!dateidialoge)
        m_eigeneDateidialoge = std::make_unique<QtDateidialogdienst>(this);
    m_dateidialoge = dateidialoge ? dateidialoge : m_eigeneDateidialoge.get();
    if (!hilfe)
        m_eigeneHilfe = std::make_unique<FensterHilfedienst>(Programmordner(), *m_meldungen, this);
    m_hilfe = hilfe ? hilfe : m_eigeneHilfe.get();
    // mid(1) drops the program name; with no further arguments the list is empty.
    Argumente = QCoreApplication::arguments().mid(1);

    setWindowIcon(Bild(TBild::Programm));
    m_programmtitel = Programmtitel();
    setWindowTitle(m_programmtitel);
    // A system menu and a minimise box, no maximise box: the window only grows in height.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // Order matters: erstelleFelder creates m_kopf, lvListe and m_eingabe, which TBuchungsbefehle
    // takes by reference. The callbacks of m_buchung and m_datei reach each other's object only
    // when called. TNebenfenster needs both, and verbinde needs all of them.
    m_aktionen = std::make_unique<TAktionen>(*this);
    m_verlauf = new TBuchverlauf(m_dokument, this);
    erstelleFelder();
    m_buchung = std::make_unique<TBuchungsbefehle>(m_dokument, *m_meldungen, m_einstellungen, *m_verlauf, *m_kopf,
                                                   *lvListe, *m_eingabe,
                                                   [this] { return m_datei->EingabeVerwerfen(); });
    // The three callbacks let the file flow take over the header fields, ask whether the entry row
    // holds unbooked input, and report which view to show, without knowing the window itself.
    m_datei = std::make_unique<TDateiablauf>(
        m_dokument, m_einstellungen, *m_meldungen, *m_dateidialoge, m_sperre,
        TDateiablauf::TFenster{[this] { return m_buchung->KopfUebernehmen(); },
                               [this] { return m_eingabe->EingabeOffen(); },
                               [this](TDateiablauf::TAnsicht ansicht) { zeige(ansicht); }});
    m_nebenfenster = std::make_unique<TNebenfenster>(
        TNebenfenster::TBezug{m_dokument, m_einstellungen, *m_meldungen, *m_dateidialoge, *m_hilfe, *m_datei,
                              *m_buchung, *lvListe, *m_eingabe},
        this);

    // 2 * 4 + 832 gives a fixed width of 840 pixels: the list plus the left and right margins set
    // in erstelleFelder. Only the height can change.
    const int breite = 2 * ListenAbstand + ListenBreite;
    setFixedWidth(breite);
    setMinimumHeight(MindestHoehe);
    resize(breite, MindestHoehe);
    verbinde();
    // Runs once here so that the commands start enabled or disabled to match the document as
    // constructed, before any signal has fired.
    ActionListUpdate();
}

TfrmQorMain::~TfrmQorMain() = default;

void TfrmQorMain::erstelleFelder()
{
    m_journal = new JournalModel(m_dokument, m_einstellungen, this);
    auto *zentral = new QWidget(this);
    m_kopf = new TKopfzeile(m_dokument, zentral);
    auto *rahmen = new QWidget(zentral);
    lvListe = new TJournalAnsicht(m_journal, rahmen);
    lvListe->setFixedWidth(ListenBreite);
    auto *zeile = new QHBoxLayout(rahmen);
    // The list's left and right margins are ListenAbstand, the same value the constructor adds
    // twice to the window width; top and bottom get 4 pixels.
    zeile->setContentsMargins(ListenAbstand, 4, ListenAbstand, 4);
    zeile->addWidget(lvListe);
    m_eingabe = new TEingabezeile(m_dokument, *lvListe, m_einstellungen, zentral);
    auto *spalte = new QVBoxLayout(zentral);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(m_kopf);
    // Stretch 1 gives every extra pixel of height to the journal; the header and the entry row
    // keep their size.
    spalte->addWidget(rahmen, 1);
    spalte->addWidget(m_eingabe);
    setCentralWidget(zentral);
    // Tab order: header fields, then the entry row; the journal is not reached by Tab.
    setTabOrder(m_kopf->LetztesFeld(), m_eingabe->ErstesFeld());
    lvListe->passeSpaltenAn();
    // Only the line edits that exist at this point get the filter that lets the undo and redo
    // shortcuts through; a field created later does not get it.
    for (QLineEdit *feld : zentral->findChildren<QLineEdit *>())
        feld->installEventFilter(this);
}

void TfrmQorMain::verbinde()
{
    const TAktionen &aktionen = *m_aktionen;
    // Each file, booking and side-window command runs the member paired with its action, and the
    // helper ties each connection to this window.
    verbindeBefehle(aktionen, this, *m_datei,
                    {{TAktion::DatOeffnen, &TDateiablauf::OeffneGewaehlt},
                     {TAktion::DatSpeichern, &TDateiablauf::Speichere},
                     {TAktion::DatSpeichernUnter, &TDateiablauf::SpeichereUnter},
                     {TAktion::DatNeuJahr, &TDateiablauf::NeuesJahr}});
    verbindeBefehle(aktionen, this, *m_buchung,
                    {{TAktion::BuchRueckgaengig, &TBuchungsbefehle::Rueckgaengig},
                     {TAktion::BuchWiederherstellen, &TBuchungsbefehle::Wiederherstellen},
                     {TAktion::BuchBearbeiten, &TBuchungsbefehle::Bearbeiten},
                     {TAktion::BuchLoeschen, &TBuchungsbefehle::Loeschen},
                     {TAktion::BuchStornieren, &TBuchungsbefehle::Stornieren}});
    verbindeBefehle(aktionen, this, *m_nebenfenster,
                    {{TAktion::DatNeu, &TNebenfenster::Neu},
                     {TAktion::DatEinstellungen, &TNebenfenster::Einstellungen},
                     {TAktion::DatDruck, &TNebenfenster::Drucken},
                     {TAktion::DatExportieren, &TNebenfenster::Exportieren},
                     {TAktion::DatFestschreiben, &TNebenfenster::Festschreiben},
                     {TAktion::BuchKonteninfo, &TNebenfenster::Konteninfo},
                     {TAktion::BuchKassensturz, &TNebenfenster::Kassensturz},
                     {TAktion::BuchProtokoll, &TNebenfenster::Protokoll},
                     {TAktion::TastImport, &TNebenfenster::TastenImportieren},
                     {TAktion::TastBearbeiten, &TNebenfenster::TastenBearbeiten},
                     {TAktion::HilfeInfo, &TNebenfenster::Info}});
    // Quitting goes through close(), so closeEvent's save check and the settings write apply just
    // as they do for the window's close box.
    connect(aktionen[TAktion::DatBeenden], &QAction::triggered, this, &QWidget::close);
    connect(aktionen[TAktion::HilfeInhalt], &QAction::triggered, this,
            [this] { m_hilfe->zeige(TAktionen::Hilfethema(TAktion::HilfeInhalt)); });
    // i is captured by value, so each recent-file item opens its own slot of the list.
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i)
        connect(aktionen.ZuletztGeoeffnetItems[i], &QAction::triggered, this, [this, i] { m_datei->OeffneZuletzt(i); });

    // In the account field F10 is a function key, not the menu bar's.
    QShortcut *f10 = m_aktionen->Menuetaste;
    connect(m_eingabe, &TEingabezeile::KontofeldBetreten, f10, [f10] { f10->setEnabled(false); });
    connect(m_eingabe, &TEingabezeile::KontofeldVerlassen, f10, [f10] { f10->setEnabled(true); });

    // A change to the undo history, to the document's modified state, to the book or to its rows
    // recomputes which commands are enabled and the undo captions.
    connect(m_verlauf, &TBuchverlauf::Gewechselt, this, &TfrmQorMain::ActionListUpdate);
    connect(m_verlauf, &TBuchverlauf::Gewendet, this, [this](int zeile) { m_buchung->NachWenden(zeile); });
    connect(&m_dokument, &KassenbuchDokument::GeaendertGewechselt, this, &TfrmQorMain::ActionListUpdate);
    connect(&m_dokument, &KassenbuchDokument::BuchErsetzt, this, &TfrmQorMain::ActionListUpdate);
    connect(&m_dokument, &KassenbuchDokument::ZeileEingefuegt, this, &TfrmQorMain::ActionListUpdate);
    connect(&m_dokument, &KassenbuchDokument::ZeileEntfernt, this, &TfrmQorMain::ActionListUpdate);

    // Typed header values go straight into the document, without passing the booking commands.
    connect(m_kopf, &TKopfzeile::NameGetippt, &m_dokument, &KassenbuchDokument::SetzeName);
    connect(m_kopf, &TKopfzeile::JahrGetippt, &m_dokument, &KassenbuchDokument::SetzeJahr);
    connect(m_kopf, &TKopfzeile::JahrUnvollstaendig, this, [this] { m_buchung->JahrUnvollstaendig(); });
    connect(m_kopf, &TKopfzeile::AnfangsbestandVerlassen, this, [this] { m_buchung->AnfangsbestandUebernehmen(); });

    connect(lvListe, &TJournalAnsicht::AuswahlGewechselt, this, &TfrmQorMain::ActionListUpdate);
    // A double click on a row and the entry row's own requests reach the same booking commands as
    // the menu actions.
    connect(lvListe, &TJournalAnsicht::Doppelgeklickt, this, [this] { m_buchung->Bearbeiten(); });
    connect(lvListe, &TJournalAnsicht::Kontextmenue, m_aktionen->MainPopupMenu,
            [this](const QPoint &position) { m_aktionen->MainPopupMenu->popup(position); });

    connect(m_eingabe, &TEingabezeile::Buchen, this, [this] { m_buchung->Buchen(); });
    connect(m_eingabe, &TEingabezeile::DatumUnzulaessig, this, [this] { m_buchung->DatumUnzulaessig(); });
    connect(m_eingabe, &TEingabezeile::LoeschenGewuenscht, this, [this] { m_buchung->Loeschen(); });
    connect(m_eingabe, &TEingabezeile::BearbeitenGewuenscht, this, [this] { m_buchung->Bearbeiten(); });
    connect(m_eingabe, &TEingabezeile::StornoGewuenscht, this, [this] { m_buchung->Stornieren(); });
}

void TfrmQorMain::Oeffne(const QString &pfad)
{
    m_datei->Oeffne(pfad);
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
    // Applied after each showing, once the base class has made the window visible.
    if (sichtbar)
        HalteAufFlaeche(*this);
}

void TfrmQorMain::FormShow()
{
    // Later calls return at once, so the settings are read and a book is set up only on the first
    // showing.
    if (m_angezeigt)
        return;
    m_angezeigt = true;

    // The organisation and application names must match the ones in closeEvent, or the settings
    // written at close would not be read at the next start.
    QSettings store(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
    m_einstellungen.Setze(LeseEinstellungen(store));
    // The recent-file menu is filled from the settings that were just read.
    m_aktionen->ZeigeZuletztGeoeffnet(m_einstellungen.ZuletztGeoeffnet);
    // Placed before the window exists on the screen: the stored place is the frame's corner, and
    // only then does a window manager put the frame there (and not the inside, which would make
    // the window creep by its title bar at every start). Values from another display or a damaged
    // settings file must not hide the window or its entry row.
    PlatziereFenster(*this, QPoint(m_einstellungen.FensterMainVonLinks, m_einstellungen.FensterMainVonOben),
                     m_einstellungen.FensterMainHoehe);
    m_nebenfenster->PlatziereTextauswahl();

    // A new book is set up first, so the window always has one; OeffneBeimStart may then replace
    // it with a book named in the arguments.
    m_datei->NeuesBuch();
    setWindowTitle(m_programmtitel);

    m_datei->OeffneBeimStart(Argumente);
}

bool TfrmQorMain::FormCloseQuery()
{
    // The window's place including its frame, as move() takes it at the next start.
    m_einstellungen.FensterMainVonOben = y();
    m_einstellungen.FensterMainVonLinks = x();
    m_einstellungen.FensterMainHoehe = height();
    // These values go into m_einstellungen even when SpeichernCheck then refuses the close; they
    // reach the settings store only in closeEvent.
    m_nebenfenster->SpeichereFensterpositionen();
    // The path is the plain concatenation of the book's folder and file name.
    m_einstellungen.ZuletztOffen = m_dokument.Buch().Ordner + m_dokument.Buch().Dateiname;
    // The result of the save check alone decides whether the window may close.
    return m_datei->SpeichernCheck();
}

void TfrmQorMain::closeEvent(QCloseEvent *event)
{
    // On refusal the event is ignored, so the window stays open and nothing is written to the
    // settings store.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QSettings store(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
    SchreibeEinstellungen(store, m_einstellungen);
    // The book is no longer open here. (A window destroyed without closing drops its lock with
    // the window.)
    m_sperre.Loese();
    event->accept();
}

void TfrmQorMain::zeige(TDateiablauf::TAnsicht ansicht)
{
    // The title is the program title, two spaces, a dash, two spaces and the book's file name,
    // with " (schreibgeschützt)" appended when the lock reports the book as read-only.
    setWindowTitle(m_programmtitel + QStringLiteral("  -  ") + m_dokument.Buch().Dateiname
                   + (m_sperre.Schreibgeschuetzt() ? QStringLiteral(" (schreibgeschützt)") : QString()));
    // After a new book the recent-file menu is left as it is; every other view refreshes it from
    // the settings.
    if (ansicht != TDateiablauf::TAnsicht::NeuesBuch)
        m_aktionen->ZeigeZuletztGeoeffnet(m_einstellungen.ZuletztGeoeffnet);
    if (ansicht == TDateiablauf::TAnsicht::Geoeffnet) {
        // An opened book selects the placeholder row after the last booking and starts entry at
        // the date; a new book selects row 0 and starts at the name field.
        lvListe->WaehleZeile(lvListe->Platzhalter());
        m_eingabe->ResetEingabe();
        m_eingabe->FokusDatum();
    } else if (ansicht == TDateiablauf::TAnsicht::NeuesBuch) {
        m_eingabe->ClearEingabe();
        lvListe->WaehleZeile(0);
        m_kopf->FokusName();
    }
}

void TfrmQorMain::ActionListUpdate()
{
    // The document gives the base state; the window adds what only it knows: the selection, the
    // lock and the history.
    TBefehlslage lage = Befehlslage(m_dokument);
    const int p = lvListe->AusgewaehlteZeile();
    // If Platzhalter() is 5, rows 0 to 4 count as a chosen booking, while a selection of 5 or none
    // (-1) does not.
    lage.BuchungGewaehlt = p >= 0 && p < lvListe->Platzhalter();
    lage.Schreibgeschuetzt = m_sperre.Schreibgeschuetzt();
    lage.KannRueckgaengig = m_verlauf->KannRueckgaengig();
    lage.KannWiederherstellen = m_verlauf->KannWiederherstellen();
    // Every action from 0 up to TAktion::Anzahl is enabled or disabled by Freigegeben for the same
    // state.
    for (int a = 0; a < int(TAktion::Anzahl); ++a)
        (*m_aktionen)[TAktion(a)]->setEnabled(Freigegeben(TAktion(a), lage));
    (*m_aktionen)[TAktion::BuchRueckgaengig]->setText(u'&' + m_verlauf->RueckgaengigText());
    (*m_aktionen)[TAktion::BuchWiederherstellen]->setText(u'&' + m_verlauf->WiederherstellenText());
}

bool TfrmQorMain::eventFilter(QObject *objekt, QEvent *event)
{
    // A line edit accepts ShortcutOverride for these keys so it can use them for its own undo;
    // ignoring the event and returning true keeps the field from claiming them, so the window's
    // shortcut fires.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeyCombination taste = static_cast<QKeyEvent *>(event)->keyCombination();
        if (taste == (Qt::CTRL | Qt::Key_Z) || taste == (Qt::CTRL | Qt::Key_Y) || taste == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
            // Not taken by the field: the shortcut goes to the command (or, while that is
            // disabled, to the field as a key).
            event->ignore();
            return true;
        }
    }
    // All other events and keys take the usual path.
    return QMainWindow::eventFilter(objekt, event);
}
