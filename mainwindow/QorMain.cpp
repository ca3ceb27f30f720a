#include "mainwindow/QorMain.h"

#include "controls/DecimalNumberEdit.h"
#include "controls/Eingabefeld.h"
#include "controls/Eingabetasten.h"
#include "controls/NumberEdit.h"
#include "core/Programmordner.h"
#include "core/Tastenbelegung.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Meldungsdienst.h"
#include "dialogs/QorEinstell.h"
#include "dialogs/Bilder.h"
#include "mainwindow/JournalModel.h"
#include "mainwindow/Version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSettings>
#include <QStyleOptionMenuItem>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Kern;

namespace {

// Width of the journal list and its distance from the window's left edge; the window is exactly
// as wide as both together.
constexpr int ListenAbstand = 4;
constexpr int ListenBreite = 832;

// Menu items are 24 pixels high (separators keep their own height).
class MenueStil : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType typ, const QStyleOption *option, const QSize &groesse,
                           const QWidget *widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(typ, option, groesse, widget);
        if (typ == CT_MenuItem) {
            const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
                s.setHeight(std::max(s.height(), 24));
        }
        return s;
    }
};

QAction *aktion(QObject *eltern, const char *name, const QString &titel, const QString &hinweis,
                TBild bild)
{
    auto *a = new QAction(Bild(bild), titel, eltern);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(hinweis);
    a->setStatusTip(hinweis);
    return a;
}

QLabel *beschriftung(const QString &text, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

TfrmQorMain::TfrmQorMain(Meldungsdienst *meldungen, Dateidialogdienst *dateidialoge, QWidget *parent)
    : QMainWindow(parent), Druckschrift(QStringLiteral("Arial"))
{
    setObjectName(QStringLiteral("frmQorMain"));
    if (!meldungen)
        m_eigeneMeldungen = std::make_unique<DialogMeldungsdienst>(this);
    if (!dateidialoge)
        m_eigeneDateidialoge = std::make_unique<QtDateidialogdienst>(this);
    m_meldungen = meldungen ? meldungen : m_eigeneMeldungen.get();
    m_dateidialoge = dateidialoge ? dateidialoge : m_eigeneDateidialoge.get();
    m_journal = new JournalModel(m_buch, m_einstellungen, this);
    Argumente = QCoreApplication::arguments().mid(1);
    Druckschrift.setStyle(QFont::StyleNormal);
    Druckschrift.setWeight(QFont::Normal);

    setWindowIcon(Bild(TBild::Programm));
    setWindowTitle(Programmtitel());
    // A system menu and a minimise box, no maximise box: the window only grows in height.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    erstelleAktionen();
    erstelleMenues();
    erstelleWerkzeugleiste();

    auto *zentral = new QWidget(this);
    auto *spalte = new QVBoxLayout(zentral);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(erstelleKopf());
    spalte->addWidget(erstelleJournal(), 1);
    spalte->addWidget(erstelleEingabe());
    setCentralWidget(zentral);

    // Tab order: header fields, then the entry row; the journal is not reached by Tab.
    setTabOrder(edName, nedJahr);
    setTabOrder(nedJahr, nedAnfangsbestand);
    setTabOrder(nedAnfangsbestand, ediDatum);
    setTabOrder(ediDatum, nedEin);
    setTabOrder(nedEin, nedAus);
    setTabOrder(nedAus, numKonto);
    setTabOrder(numKonto, ediText);

    for (TEingabefeld *feld : std::initializer_list<TEingabefeld *>{edName, nedJahr, nedAnfangsbestand, ediDatum,
                                                                    nedEin, nedAus, numKonto, ediText}) {
        feld->installEventFilter(this);
        // A field the program refills from the book is no longer the one being edited: leaving it
        // runs no exit handler, unless the user edits it again.
        connect(feld, &TEingabefeld::Gezeigt, this, [this, feld] {
            if (m_fokusFeld == feld)
                m_fokusFeld = nullptr;
        });
        connect(feld, &QLineEdit::textEdited, this, [this, feld] {
            if (feld->hasFocus())
                m_fokusFeld = feld;
        });
    }

    frmQorEinstell = new TfrmQorEinstell(m_einstellungen, m_buch, *m_meldungen, *m_dateidialoge, this);

    const int breite = 2 * ListenAbstand + ListenBreite;
    setFixedWidth(breite);
    setMinimumHeight(580);
    resize(breite, 580);
    ActionListUpdate();
}

TfrmQorMain::~TfrmQorMain()
{
    // The menus use the proxy style; they go before it does.
    delete menuBar();
    delete MainPopupMenu;
}

void TfrmQorMain::erstelleAktionen()
{
    A_DatOeffnen = aktion(this, "A_DatOeffnen", QStringLiteral("Öffnen..."), QStringLiteral(" Kassenbuch öffnen "),
                          TBild::Oeffnen);
    A_DatOeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    A_DatSpeichern = aktion(this, "A_DatSpeichern", QStringLiteral("Speichern"),
                            QStringLiteral(" Kassenbuch speichern "), TBild::Speichern);
    A_DatSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    A_DatSpeichernUnter = aktion(this, "A_DatSpeichernUnter", QStringLiteral("Speichern unter..."),
                                 QStringLiteral("Kassenbuch unter neuem Namen speichern "), TBild::Speichern);
    A_DatNeu = aktion(this, "A_DatNeu", QStringLiteral("Neu"), QStringLiteral(" Neues Kassenbuch erstellen "),
                      TBild::Neu);
    A_DatNeuJahr = aktion(this, "A_DatNeuJahr", QStringLiteral("Neues Jahr"),
                          QStringLiteral(" Neues Jahr mit Übernahme der Endwerte."), TBild::Neu);
    A_DatDruck = aktion(this, "A_DatDruck", QStringLiteral("Drucken..."), QStringLiteral(" Kassenbuch drucken "),
                        TBild::Drucken);
    A_DatDruck->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    A_DatExportieren = aktion(this, "A_DatExportieren", QStringLiteral("Exportieren..."),
                              QStringLiteral(" Kassenbuch exportieren "), TBild::Exportieren);
    A_DatEinstellungen = aktion(this, "A_DatEinstellungen", QStringLiteral("Einstellungen..."),
                                QStringLiteral(" Programmeinstellungen bearbeiten "), TBild::Einstellungen);
    A_DatBeenden = aktion(this, "A_DatBeenden", QStringLiteral("Beenden"), QStringLiteral(" Programm beenden "),
                          TBild::Beenden);
    A_BuchBearbeiten = aktion(this, "A_BuchBearbeiten", QStringLiteral("Bearbeiten"),
                              QStringLiteral(" Buchung bearbeiten "), TBild::Bearbeiten);
    A_BuchLoeschen = aktion(this, "A_BuchLoeschen", QStringLiteral("Löschen"), QStringLiteral(" Buchung löschen "),
                            TBild::Loeschen);
    A_BuchKonteninfo = aktion(this, "A_BuchKonteninfo", QStringLiteral("Konteninfo..."),
                              QStringLiteral("Konteninfo"), TBild::Konteninfo);
    A_TastBearbeiten = aktion(this, "A_TastBearbeiten", QStringLiteral("Bearbeiten..."),
                              QStringLiteral(" Tastenbelegung bearbeiten "), TBild::TastBearbeiten);
    A_TastImport = aktion(this, "A_TastImport", QStringLiteral("Importieren..."),
                          QStringLiteral(" Tastenbelegung laden "), TBild::Oeffnen);
    A_HilfeInhalt = aktion(this, "A_HilfeInhalt", QStringLiteral("Hilfe..."), QStringLiteral(" Hilfe anzeigen "),
                           TBild::Hilfe);
    A_HilfeInhalt->setShortcut(QKeySequence(Qt::Key_F1));
    A_HilfeInfo = aktion(this, "A_HilfeInfo", QStringLiteral("Programminfo..."),
                         QStringLiteral(" Programm-Info anzeigen "), TBild::Info);

    connect(A_DatOeffnen, &QAction::triggered, this, &TfrmQorMain::A_DatOeffnenExecute);
    connect(A_DatSpeichern, &QAction::triggered, this, &TfrmQorMain::A_DatSpeichernExecute);
    connect(A_DatSpeichernUnter, &QAction::triggered, this, &TfrmQorMain::A_DatSpeichernUnterExecute);
    connect(A_DatNeu, &QAction::triggered, this, &TfrmQorMain::A_DatNeuExecute);
    connect(A_DatNeuJahr, &QAction::triggered, this, &TfrmQorMain::A_DatNeuJahrExecute);
    connect(A_DatEinstellungen, &QAction::triggered, this, &TfrmQorMain::A_DatEinstellungenExecute);
    connect(A_DatBeenden, &QAction::triggered, this, &TfrmQorMain::A_DatBeendenExecute);
    connect(A_BuchBearbeiten, &QAction::triggered, this, &TfrmQorMain::A_BuchBearbeitenExecute);
    connect(A_BuchLoeschen, &QAction::triggered, this, &TfrmQorMain::A_BuchLoeschenExecute);
    connect(A_TastImport, &QAction::triggered, this, &TfrmQorMain::A_TastImportExecute);
}

void TfrmQorMain::erstelleMenues()
{
    m_menueStil = std::make_unique<MenueStil>();
    QMenuBar *leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu"));
    const auto menue = [&](const char *name, const QString &titel) {
        QMenu *m = leiste->addMenu(titel);
        m->setObjectName(QString::fromLatin1(name));
        m->setStyle(m_menueStil.get());
        return m;
    };

    menDat = menue("menDat", QStringLiteral("Datei"));
    menDat->addAction(A_DatOeffnen);
    menDatZuletztGeoeffnet = menDat->addMenu(Bild(TBild::Zuletzt), QStringLiteral("Zuletzt geöffnet..."));
    menDatZuletztGeoeffnet->setObjectName(QStringLiteral("menDatZuletztGeoeffnet"));
    menDatZuletztGeoeffnet->setStyle(m_menueStil.get());
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i) {
        QAction *item = menDatZuletztGeoeffnet->addAction(Bild(TBild::Zuletzt), QString());
        item->setObjectName(QStringLiteral("menZuletztGeoeffnet%1").arg(i));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { ZuletztGeoeffnetClick(i); });
        ZuletztGeoeffnetItems[i] = item;
    }
    menDatZuletztGeoeffnet->setEnabled(false);
    menDat->addSeparator();
    menDat->addAction(A_DatSpeichern);
    menDat->addAction(A_DatSpeichernUnter);
    menDat->addSeparator();
    menDat->addAction(A_DatNeu);
    menDat->addAction(A_DatNeuJahr);
    menDat->addSeparator();
    menDat->addAction(A_DatDruck);
    menDat->addAction(A_DatExportieren);
    menDat->addSeparator();
    menDat->addAction(A_DatEinstellungen);
    menDat->addSeparator();
    menDat->addAction(A_DatBeenden);

    menBuch = menue("menBuch", QStringLiteral("Buchung"));
    menBuch->addAction(A_BuchBearbeiten);
    menBuch->addSeparator();
    menBuch->addAction(A_BuchLoeschen);
    menBuch->addSeparator();
    menBuch->addAction(A_BuchKonteninfo);

    menTast = menue("menTast", QStringLiteral("Tastenbelegung"));
    menTast->addAction(A_TastBearbeiten);
    menTast->addAction(A_TastImport);

    menHilf = menue("menHilf", QStringLiteral("Hilfe"));
    menHilf->addAction(A_HilfeInhalt);
    menHilf->addAction(A_HilfeInfo);

    MainPopupMenu = new QMenu(this);
    MainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
    MainPopupMenu->setStyle(m_menueStil.get());
    MainPopupMenu->addAction(A_BuchBearbeiten);
    MainPopupMenu->addSeparator();
    MainPopupMenu->addAction(A_BuchLoeschen);
}

void TfrmQorMain::erstelleWerkzeugleiste()
{
    ToolBar = addToolBar(QStringLiteral("Werkzeuge"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setIconSize(QSize(20, 20));
    ToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar->setStyleSheet(QStringLiteral("QToolBar { border: none; spacing: 1px; padding: 2px; }"));
    const auto knopf = [&](QAction *a, const char *name) {
        ToolBar->addAction(a);
        QWidget *w = ToolBar->widgetForAction(a);
        w->setObjectName(QString::fromLatin1(name));
        w->setFixedSize(34, 34);
    };
    knopf(A_DatBeenden, "tbtBeenden");
    ToolBar->addSeparator();
    knopf(A_DatNeu, "tbtNeu");
    knopf(A_DatOeffnen, "tbtOeffnen");
    knopf(A_DatSpeichern, "tbtSpeichern");
    knopf(A_DatExportieren, "tbtExport");
    ToolBar->addSeparator();
    knopf(A_DatDruck, "tbtDrucken");
    ToolBar->addSeparator();
    knopf(A_BuchBearbeiten, "tbtBearbeiten");
    knopf(A_BuchLoeschen, "tbtLoeschen");
    ToolBar->addSeparator();
    knopf(A_TastBearbeiten, "tbtTastBearbeiten");
    knopf(A_BuchKonteninfo, "tbKonteninfo");
}

QWidget *TfrmQorMain::erstelleKopf()
{
    auto *kopf = new QWidget(this);
    auto *spalte = new QVBoxLayout(kopf);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    auto *pnlOben = new QFrame(kopf);
    pnlOben->setObjectName(QStringLiteral("pnlOben"));
    pnlOben->setFixedHeight(38);
    auto *zeile = new QHBoxLayout(pnlOben);
    zeile->setContentsMargins(ListenAbstand + 4, 4, ListenAbstand + 4, 4);
    zeile->setSpacing(6);

    QFont fett = font();
    fett.setBold(true);

    edName = new TEingabefeld(pnlOben);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(40);
    edName->setFont(fett);
    edName->setFixedWidth(330);
    nedJahr = new TDecimalNumberEdit(pnlOben);
    nedJahr->setObjectName(QStringLiteral("nedJahr"));
    nedJahr->setMatrix(QStringLiteral("9999"));
    nedJahr->setFont(fett);
    nedJahr->setAlignment(Qt::AlignCenter);
    nedJahr->setFixedWidth(60);
    nedAnfangsbestand = new TDecimalNumberEdit(pnlOben);
    nedAnfangsbestand->setObjectName(QStringLiteral("nedAnfangsbestand"));
    nedAnfangsbestand->setFont(fett);
    nedAnfangsbestand->setFixedWidth(110);
    lblWaehrung = new QLabel(pnlOben);
    lblWaehrung->setObjectName(QStringLiteral("lblWaehrung"));
    lblWaehrung->setFont(fett);
    lblWaehrung->setMinimumWidth(40);

    zeile->addWidget(beschriftung(QStringLiteral("Name:"), pnlOben));
    zeile->addWidget(edName);
    zeile->addSpacing(14);
    zeile->addWidget(beschriftung(QStringLiteral("Jahr:"), pnlOben));
    zeile->addWidget(nedJahr);
    zeile->addSpacing(14);
    zeile->addWidget(beschriftung(QStringLiteral("Anfangsbestand:"), pnlOben));
    zeile->addWidget(nedAnfangsbestand);
    zeile->addWidget(lblWaehrung);
    zeile->addStretch(1);

    auto *shpFeld1 = new QFrame(kopf);
    shpFeld1->setObjectName(QStringLiteral("shpFeld1"));
    shpFeld1->setFixedHeight(6);
    shpFeld1->setAutoFillBackground(true);
    QPalette farbe = shpFeld1->palette();
    farbe.setColor(QPalette::Window, QColor(255, 193, 132));
    shpFeld1->setPalette(farbe);

    spalte->addWidget(pnlOben);
    spalte->addWidget(shpFeld1);

    connect(edName, &QLineEdit::textEdited, this, &TfrmQorMain::edNameChange);
    connect(nedJahr, &TDecimalNumberEdit::Change, this, &TfrmQorMain::nedJahrChange);
    return kopf;
}

QWidget *TfrmQorMain::erstelleJournal()
{
    auto *rahmen = new QWidget(this);
    auto *zeile = new QHBoxLayout(rahmen);
    zeile->setContentsMargins(ListenAbstand, 4, ListenAbstand, 4);

    lvListe = new QTableView(rahmen);
    lvListe->setObjectName(QStringLiteral("lvListe"));
    lvListe->setModel(m_journal);
    lvListe->setFixedWidth(ListenBreite);
    lvListe->setFocusPolicy(Qt::NoFocus);
    lvListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvListe->setSelectionMode(QAbstractItemView::SingleSelection);
    lvListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvListe->setShowGrid(true);
    lvListe->setWordWrap(false);
    lvListe->setTextElideMode(Qt::ElideRight);
    lvListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvListe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lvListe->setIconSize(QSize(16, 16));
    lvListe->setContextMenuPolicy(Qt::CustomContextMenu);
    lvListe->setCornerButtonEnabled(false);
    // The selection stays visible while the entry row has the focus.
    QPalette farben = lvListe->palette();
    farben.setColor(QPalette::Inactive, QPalette::Highlight, farben.color(QPalette::Active, QPalette::Highlight));
    farben.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    farben.color(QPalette::Active, QPalette::HighlightedText));
    lvListe->setPalette(farben);
    m_auswahlfarbe = farben.color(QPalette::Active, QPalette::Highlight);

    QHeaderView *zeilenkopf = lvListe->verticalHeader();
    zeilenkopf->hide();
    zeilenkopf->setSectionResizeMode(QHeaderView::Fixed);
    zeilenkopf->setDefaultSectionSize(fontMetrics().height() + 6);

    QHeaderView *kopf = lvListe->horizontalHeader();
    kopf->setSectionsClickable(false);
    kopf->setSectionsMovable(false);
    kopf->setHighlightSections(false);
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(false);
    kopf->setMinimumSectionSize(10);
    for (int s = 0; s < int(JournalModel::Column::Anzahl); ++s)
        kopf->resizeSection(s, JournalModel::Spaltenbreite(JournalModel::Column(s)));

    connect(lvListe, &QTableView::clicked, this, &TfrmQorMain::lvListeClick);
    lvListe->viewport()->installEventFilter(this);
    connect(lvListe, &QTableView::doubleClicked, this, &TfrmQorMain::A_BuchBearbeitenExecute);
    connect(lvListe, &QTableView::customContextMenuRequested, this, &TfrmQorMain::lvListeContextPopup);
    connect(lvListe->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmQorMain::lvListeSelectItem);
    connect(m_journal, &QAbstractItemModel::modelReset, this, &TfrmQorMain::lvListeSelectItem);

    zeile->addWidget(lvListe);
    passeSpaltenAn();
    return rahmen;
}

QWidget *TfrmQorMain::erstelleEingabe()
{
    auto *pnlUnten = new QFrame(this);
    pnlUnten->setObjectName(QStringLiteral("pnlUnten"));
    pnlUnten->setFixedHeight(80);
    auto *zeile = new QHBoxLayout(pnlUnten);
    zeile->setContentsMargins(ListenAbstand, 4, ListenAbstand, 8);
    zeile->setSpacing(6);

    QFont schrift = font();
    schrift.setPointSizeF(schrift.pointSizeF() * 1.15);

    // Each field sits in a framing shape of its colour, under a caption panel.
    const auto feld = [&](QLineEdit *edit, const char *feldName, const char *panel, const QString &titel,
                          const char *form, const QColor &hintergrund, const QColor &rahmen, int breite) -> QLabel * {
        auto *gruppe = new QWidget(pnlUnten);
        auto *spalte = new QVBoxLayout(gruppe);
        spalte->setContentsMargins(0, 0, 0, 0);
        spalte->setSpacing(2);
        auto *kopf = new QLabel(titel, gruppe);
        kopf->setObjectName(QString::fromLatin1(panel));
        kopf->setFrameStyle(QFrame::Panel | QFrame::Raised);
        kopf->setAlignment(titel.startsWith(u' ') ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        kopf->setFixedHeight(22);
        auto *shape = new QFrame(gruppe);
        shape->setObjectName(QString::fromLatin1(form));
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
        shape->setLineWidth(2);
        shape->setAutoFillBackground(true);
        QPalette p = shape->palette();
        p.setColor(QPalette::WindowText, rahmen);
        p.setColor(QPalette::Window, hintergrund);
        shape->setPalette(p);
        auto *innen = new QHBoxLayout(shape);
        innen->setContentsMargins(3, 2, 3, 2);
        edit->setParent(shape);
        edit->setObjectName(QString::fromLatin1(feldName));
        edit->setFrame(false);
        edit->setFont(schrift);
        QPalette ep = edit->palette();
        ep.setColor(QPalette::Base, hintergrund);
        edit->setPalette(ep);
        innen->addWidget(edit);
        spalte->addWidget(kopf);
        spalte->addWidget(shape);
        if (breite > 0)
            gruppe->setFixedWidth(breite);
        zeile->addWidget(gruppe, breite > 0 ? 0 : 1);
        return kopf;
    };

    ediDatum = new TEingabefeld;
    ediDatum->setMaxLength(5);
    ediDatum->setAlignment(Qt::AlignCenter);
    nedEin = new TDecimalNumberEdit;
    nedEin->setWarningTone(false);
    nedAus = new TDecimalNumberEdit;
    nedAus->setWarningTone(false);
    numKonto = new TNumberEdit;
    numKonto->setMaxLength(7);
    numKonto->setAlignment(Qt::AlignCenter);
    ediText = new TEingabefeld;
    ediText->setMaxLength(30);

    pnlEinDatum = feld(ediDatum, "ediDatum", "pnlEinDatum", QStringLiteral("Datum"), "shpEinDatum",
                       QColor(255, 230, 204), QColor(128, 0, 0), 110);
    feld(nedEin, "nedEin", "pnlEinEinnahme", QStringLiteral("Einnahme"), "shpEinEinnahme", QColor(223, 255, 223),
         QColor(0, 128, 0), 140);
    feld(nedAus, "nedAus", "pnlEinAusgabe", QStringLiteral("Ausgabe"), "shpEinAusgabe", QColor(255, 221, 221),
         QColor(255, 0, 0), 140);
    feld(numKonto, "numKonto", "pnlEinKonto", QStringLiteral("Konto"), "shpEinKonto", QColor(225, 240, 255),
         QColor(0, 0, 255), 110);
    feld(ediText, "ediText", "pnlEinText", QStringLiteral("  Text"), "shpEinText", Qt::white,
         QColor(128, 128, 128), 0);

    // The two amount fields exclude each other: typing into one empties the other.
    connect(nedEin, &QLineEdit::textEdited, nedAus, [this](const QString &text) {
        if (!text.isEmpty())
            nedAus->clear();
    });
    connect(nedAus, &QLineEdit::textEdited, nedEin, [this](const QString &text) {
        if (!text.isEmpty())
            nedEin->clear();
    });
    return pnlUnten;
}

void TfrmQorMain::passeSpaltenAn()
{
    // The text column fills the list's client width, leaving room for the vertical scroll bar.
    int belegt = 0;
    for (int s = 0; s < int(JournalModel::Column::Text); ++s)
        belegt += lvListe->horizontalHeader()->sectionSize(s);
    const int client = lvListe->width() - 2 * lvListe->frameWidth();
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lvListe);
    lvListe->horizontalHeader()->resizeSection(int(JournalModel::Column::Text), client - belegt - balken);
}

QString TfrmQorMain::Fenstertitel() const
{
    return m_programmtitel + QStringLiteral("  -  ") + m_buch.Dateiname;
}

QMessageBox::StandardButton TfrmQorMain::Melde(const TMeldung &meldung)
{
    return m_meldungen->zeige(meldung);
}

void TfrmQorMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmQorMain::FormShow()
{
    if (m_angezeigt)
        return;
    m_angezeigt = true;

    QSettings store(QStringLiteral("Velt"), QStringLiteral("Qorvik"));
    m_einstellungen = LeseEinstellungen(store);
    zeigeZuletztGeoeffnet();

    move(m_einstellungen.FensterMainVonLinks, m_einstellungen.FensterMainVonOben);
    resize(width(), std::max(m_einstellungen.FensterMainHoehe, minimumHeight()));
    passeSpaltenAn();

    NeuesKassenbuch();
    LadeStandardbelegung(m_buch, Programmordner());
    setzeBetragsmasken();
    m_buch.Minuswarnung = true;
    setzeAnfangsbestandMaske();
    m_programmtitel = Programmtitel();
    setWindowTitle(m_programmtitel);
    m_journal->darstellungGeaendert();

    // The book named on the command line, else the one open at the last exit.
    // A relative path is made absolute, so that the recent files name the book wherever the
    // program is started next time.
    const QFileInfo argument(Argumente.value(0));
    if (argument.isFile() && argument.suffix().toLower() == QLatin1String("qor"))
        Oeffne(argument.absoluteFilePath());
    else if (m_einstellungen.LetzteLaden && QFileInfo(m_einstellungen.ZuletztOffen).isFile())
        Oeffne(m_einstellungen.ZuletztOffen);
}

bool TfrmQorMain::FormCloseQuery()
{
    m_einstellungen.FensterMainVonOben = y();
    m_einstellungen.FensterMainVonLinks = x();
    m_einstellungen.FensterMainHoehe = height();
    m_einstellungen.ZuletztOffen = m_buch.Ordner + m_buch.Dateiname;
    return SpeichernCheck();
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
    event->accept();
}

void TfrmQorMain::A_DatBeendenExecute()
{
    close();
}

void TfrmQorMain::zeigeZuletztGeoeffnet()
{
    for (int i = 0; i < AnzahlZuletztGeoeffnet; ++i) {
        const QString &pfad = m_einstellungen.ZuletztGeoeffnet[i];
        QAction *item = ZuletztGeoeffnetItems[i];
        item->setText(QString(pfad).replace(u'&', QStringLiteral("&&")));
        item->setVisible(!pfad.isEmpty());
    }
    menDatZuletztGeoeffnet->setEnabled(!m_einstellungen.ZuletztGeoeffnet[0].isEmpty());
}

void TfrmQorMain::setzeBetragsmasken()
{
    const QString maske = m_einstellungen.MitKomma ? QStringLiteral("999999") + QLocale().decimalPoint()
                                                         + QStringLiteral("99")
                                                   : QStringLiteral("99999999");
    nedEin->setMatrix(maske);
    nedAus->setMatrix(maske);
}

void TfrmQorMain::setzeAnfangsbestandMaske()
{
    const QString maske = QStringLiteral("999999") + QLocale().decimalPoint() + QStringLiteral("99");
    // An opening balance that is negative already (an old book read while the warning is on) keeps
    // its sign: a mask without one would show 0,00 and take that over when the field is left.
    const bool minus = !m_buch.Minuswarnung || m_buch.Anfangsbestand < 0;
    nedAnfangsbestand->setMatrix(minus ? u'-' + maske : maske);
}

void TfrmQorMain::NeuesKassenbuch()
{
    m_journal->beginNeu();
    Kern::NeuesKassenbuch(m_buch, m_einstellungen.StartOrdner);
    m_journal->endNeu();
    zeigeKopf();
    ClearEingabe();
    setWindowTitle(Fenstertitel());
    WaehleZeile(0);
    edName->setFocus(Qt::OtherFocusReason);
    m_buch.Geaendert = false;
    ActionListUpdate();
}

void TfrmQorMain::ActionListUpdate()
{
    const bool buchungen = !m_buch.Buchungen.isEmpty();
    for (QAction *a : {A_DatNeuJahr, A_BuchKonteninfo, A_DatDruck, A_DatExportieren})
        a->setEnabled(buchungen);
    // A changed book can always be saved, also without bookings (a new year's opening balance, a
    // journal emptied by deleting).
    for (QAction *a : {A_DatSpeichern, A_DatSpeichernUnter})
        a->setEnabled(buchungen || m_buch.Geaendert);
    const int p = AusgewaehlteZeile();
    const bool buchung = p >= 0 && p < m_journal->Platzhalter();
    A_BuchBearbeiten->setEnabled(buchung);
    A_BuchLoeschen->setEnabled(buchung);
}

// Enter and exit handlers run when the focus moves between the window's controls, not when the
// window itself loses and regains the focus (message boxes, other programs) or a popup opens.
void TfrmQorMain::feldBetreten(QObject *feld)
{
    if (feld == m_fokusFeld)
        return;
    m_fokusFeld = feld;
    if (feld == nedAus)
        nedAusEnter();
    else if (feld == numKonto)
        numKontoEnter();
    else if (feld == nedAnfangsbestand)
        nedAnfangsbestandEnter();
}

void TfrmQorMain::feldVerlassen(QObject *feld)
{
    if (feld != m_fokusFeld)
        return;
    m_fokusFeld = nullptr;
    if (feld == ediDatum)
        ediDatumExit();
    else if (feld == numKonto)
        numKontoExit();
    else if (feld == nedJahr)
        nedJahrExit();
    else if (feld == nedAnfangsbestand)
        nedAnfangsbestandExit();
}

bool TfrmQorMain::eventFilter(QObject *objekt, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (objekt == lvListe->viewport()) {
            // A click below the last row leaves no row selected; the click on the list then
            // selects the placeholder. The view is kept from clearing the selection on its own.
            const auto *maus = static_cast<QMouseEvent *>(event);
            if (!lvListe->indexAt(maus->position().toPoint()).isValid()) {
                if (maus->button() == Qt::LeftButton) {
                    WaehleZeile(m_journal->Platzhalter());
                    lvListeClick();
                }
                return true;
            }
        }
        break;
    case QEvent::KeyPress: {
        auto *taste = static_cast<QKeyEvent *>(event);
        // Escape in the entry row leaves edit mode and restores the row.
        if (taste->key() == Qt::Key_Escape && BearbeitenModus
            && (objekt == ediDatum || objekt == nedEin || objekt == nedAus || objekt == numKonto
                || objekt == ediText)) {
            ResetEingabe();
            FokusDatum();
            return true;
        }
        if (objekt == ediDatum)
            return ediDatumKeyDown(taste);
        if (objekt == nedEin)
            return nedEinKeyDown(taste);
        if (objekt == numKonto)
            return numKontoKeyDown(taste->key(), taste->modifiers());
        if (objekt == ediText && IstEnterTaste(taste)) {
            ediTextKeyPress(QChar(13));
            return true;
        }
        if (objekt == edName && IstEnterTaste(taste)) {
            nedJahr->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        if (objekt == ediDatum)
            ediDatumKeyUp();
        break;
    case QEvent::FocusIn:
        if (!FeldwechselGrund(static_cast<QFocusEvent *>(event)->reason())) {
            // The window is active again. The program may have moved the focus while a message was
            // up: that field is now the current one, without its enter handler (a refused booking
            // keeps what was typed). Only the account field's leaving is caught up, so that F1 is
            // the help key again.
            if (m_fokusFeld == numKonto && objekt != numKonto)
                numKontoExit();
            m_fokusFeld = objekt;
            break;
        }
        feldBetreten(objekt);
        // An enter handler that sends the focus on keeps the field from taking it.
        if (QApplication::focusWidget() != objekt)
            return true;
        break;
    case QEvent::FocusOut:
        if (FeldwechselGrund(static_cast<QFocusEvent *>(event)->reason()) && objekt == m_fokusFeld) {
            // The field finishes its own leaving (a number edit reformats) before the handler runs.
            objekt->event(event);
            feldVerlassen(objekt);
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(objekt, event);
}
