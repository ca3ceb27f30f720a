// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Aktionen.h"

#include "dialogs/Bilder.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <QToolBar>

namespace {

// Menu items are 24 pixels high; separators keep their own height.
class MenueStil : public QProxyStyle
{
public:
    // Only menu items change: a non-separator item gets at least 24 pixels of height, while a
    // taller item keeps its own height. Every other content type passes through with the base
    // style's size.
    QSize sizeFromContents(ContentsType typ, const QStyleOption *option, const QSize &groesse,
                           const QWidget *widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(typ, option, groesse, widget);
        if (typ == CT_MenuItem) {
            const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            // qstyleoption_cast yields null when the option is not a menu item option, and the
            // size then stays as the base style gave it.
            if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
                s.setHeight(std::max(s.height(), 24));
        }
        return s;
    }
};

// One row per command. name becomes the action's objectName, and titel its caption, with "&"
// before the Alt letter. hinweis serves as both tool tip and status tip. A default kurzwahl means
// no shortcut.
struct TAktionsdaten
{
    const char *name;
    const char *titel;
    const char *hinweis;
    TBild bild;
    QKeyCombination kurzwahl;
    const char *hilfe; // anchor in the help page; empty for the page itself
};

// Rows must stand in the order of TAktion, because the constructor and Hilfethema index this table
// by int(aktion). titel and hinweis are read as UTF-8, name and hilfe as Latin-1.
const TAktionsdaten Aktionsdaten[] = {
    {"A_DatOeffnen", "&Öffnen...", " Kassenbuch öffnen ", TBild::Oeffnen, Qt::CTRL | Qt::Key_O, "DateiOeffnen"},
    {"A_DatSpeichern", "&Speichern", " Kassenbuch speichern ", TBild::Speichern, Qt::CTRL | Qt::Key_S,
     "DateiSpeichern"},
    {"A_DatSpeichernUnter", "Speichern &unter...", "Kassenbuch unter neuem Namen speichern ", TBild::Speichern, {},
     "DateiSpeichern"},
    {"A_DatNeu", "&Neu", " Neues Kassenbuch erstellen ", TBild::Neu, {}, "DateiNeu"},
    {"A_DatNeuJahr", "Neues &Jahr", " Neues Jahr mit Übernahme der Endwerte.", TBild::Neu, {}, "DateiNeuesJahr"},
    {"A_DatDruck", "&Drucken...", " Kassenbuch drucken ", TBild::Drucken, Qt::CTRL | Qt::Key_D, "DateiDrucken"},
    {"A_DatExportieren", "&Exportieren...", " Kassenbuch exportieren ", TBild::Exportieren, {}, "DateiExportieren"},
    {"A_DatFestschreiben", "&Festschreiben...", " Buchungen festschreiben ", TBild::Schloss, {}, "Festschreiben"},
    {"A_DatEinstellungen", "E&instellungen...", " Programmeinstellungen bearbeiten ", TBild::Einstellungen, {},
     "DateiEinstellungen"},
    {"A_DatBeenden", "&Beenden", " Programm beenden ", TBild::Beenden, {}, "DateiBeenden"},
    {"A_BuchRueckgaengig", "&Rückgängig", " Rückgängig ", TBild::Bearbeiten, Qt::CTRL | Qt::Key_Z,
     "BuchungBearbeiten"},
    {"A_BuchWiederherstellen", "&Wiederherstellen", " Wiederherstellen ", TBild::Bearbeiten, Qt::CTRL | Qt::Key_Y,
     "BuchungBearbeiten"},
    {"A_BuchBearbeiten", "&Bearbeiten", " Buchung bearbeiten ", TBild::Bearbeiten, {}, "BuchungBearbeiten"},
    {"A_BuchLoeschen", "&Löschen", " Buchung löschen ", TBild::Loeschen, {}, "BuchungLoeschen"},
    {"A_BuchStornieren", "S&tornieren", " Buchung stornieren ", TBild::Stornieren, {}, "Stornieren"},
    {"A_BuchKonteninfo", "&Konteninfo...", "Konteninfo", TBild::Konteninfo, {}, "BuchungKonteninfo"},
    {"A_BuchKassensturz", "Kassen&sturz...", " Kassensturz ", TBild::Kassensturz, Qt::CTRL | Qt::Key_K, "Kassensturz"},
    {"A_BuchProtokoll", "Änderungs&protokoll...", " Änderungsprotokoll anzeigen ", TBild::Info, {},
     "Aenderungsprotokoll"},
    {"A_TastBearbeiten", "&Bearbeiten...", " Tastenbelegung bearbeiten ", TBild::TastBearbeiten, {},
     "TastenbelegungBearbeiten"},
    {"A_TastImport", "&Importieren...", " Tastenbelegung laden ", TBild::Oeffnen, {}, "TastenbelegungImportieren"},
    {"A_HilfeInhalt", "&Hilfe...", " Hilfe anzeigen ", TBild::Hilfe, QKeyCombination(Qt::Key_F1), ""},
    {"A_HilfeInfo", "&Programminfo...", " Programm-Info anzeigen ", TBild::Info, {}, ""},
};
// This checks only that there is one row per command, not that the rows are in order.
static_assert(std::size(Aktionsdaten) == int(TAktion::Anzahl));

} // namespace

// The actions are children of the window and go with it. They must all exist before the menus and
// the tool bar are built, because those look them up through operator[].
TAktionen::TAktionen(QMainWindow &fenster)
    : m_fenster(fenster), m_menueStil(std::make_unique<MenueStil>())
{
    for (int i = 0; i < int(TAktion::Anzahl); ++i) {
        const TAktionsdaten &d = Aktionsdaten[i];
        auto *a = new QAction(Bild(d.bild), QString::fromUtf8(d.titel), &fenster);
        a->setObjectName(QString::fromLatin1(d.name));
        a->setToolTip(QString::fromUtf8(d.hinweis));
        a->setStatusTip(QString::fromUtf8(d.hinweis));
        // An empty combination stands for "no shortcut", so setShortcut is called only for rows
        // that name one.
        if (d.kurzwahl != QKeyCombination())
            a->setShortcut(QKeySequence(d.kurzwahl));
        m_aktionen[i] = a;
    }
    // Undo and redo show the style's arrows; redo also answers Strg+Umschalt+Z.
    (*this)[TAktion::BuchRueckgaengig]->setIcon(fenster.style()->standardIcon(QStyle::SP_ArrowBack));
    (*this)[TAktion::BuchWiederherstellen]->setIcon(fenster.style()->standardIcon(QStyle::SP_ArrowForward));
    (*this)[TAktion::BuchWiederherstellen]->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Runs after the action loop and after m_menueStil is made in the initialiser list, since the
    // menus take both.
    erstelleMenues();
    erstelleWerkzeugleiste();
    // The shortcut belongs to the window. Activating it makes the Datei menu the menu bar's active
    // action, which opens that menu.
    Menuetaste = new QShortcut(QKeySequence(Qt::Key_F10), &fenster);
    QObject::connect(Menuetaste, &QShortcut::activated, &fenster,
                     [this] { m_fenster.menuBar()->setActiveAction(MenueDatei->menuAction()); });
}

// Deleting the menu bar also deletes the menus it holds. The pop-up menu is a child of the window,
// not of the menu bar, so it is deleted on its own. m_menueStil is destroyed only after this body,
// once no menu uses it any more.
TAktionen::~TAktionen()
{
    // The menus use the proxy style; they go before it does.
    delete m_fenster.menuBar();
    delete MainPopupMenu;
}

QString TAktionen::Hilfethema(TAktion aktion)
{
    // An empty anchor gives the bare page. For example, DatOeffnen gives
    // "Hilfe/QorvikHilfe.html#DateiOeffnen", while HilfeInhalt gives "Hilfe/QorvikHilfe.html".
    const QString anker = QString::fromLatin1(Aktionsdaten[int(aktion)].hilfe);
    return QStringLiteral("Hilfe/QorvikHilfe.html") + (anker.isEmpty() ? QString() : u'#' + anker);
}

void TAktionen::erstelleMenues()
{
    QMenuBar *leiste = m_fenster.menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu"));
    // Each menu from its items: an action, or a separator where the list holds none.
    const auto menue = [&](QMenu *m, const char *name, std::initializer_list<QAction *> eintraege) {
        m->setObjectName(QString::fromLatin1(name));
        m->setStyle(m_menueStil.get());
        for (QAction *a : eintraege) {
            if (a)
                m->addAction(a);
            else
                m->addSeparator();
        }
        return m;
    };
    const auto a = [this](TAktion aktion) { return (*this)[aktion]; };

    // The Datei menu is filled in two passes, so that the recent-files submenu comes right after
    // Öffnen and before the first separator.
    QMenu *menDat = MenueDatei = menue(leiste->addMenu(QStringLiteral("&Datei")), "menDat", {a(TAktion::DatOeffnen)});
    ZuletztGeoeffnet = menue(menDat->addMenu(Bild(TBild::Zuletzt), QStringLiteral("&Zuletzt geöffnet...")),
                             "menDatZuletztGeoeffnet", {});
    // Every recent-file item is made up front, hidden and without text. ZeigeZuletztGeoeffnet()
    // later fills them and shows the non-empty ones.
    for (int i = 0; i < Kern::AnzahlZuletztGeoeffnet; ++i) {
        QAction *item = ZuletztGeoeffnet->addAction(Bild(TBild::Zuletzt), QString());
        item->setObjectName(QStringLiteral("menZuletztGeoeffnet%1").arg(i));
        item->setVisible(false);
        ZuletztGeoeffnetItems[i] = item;
    }
    ZuletztGeoeffnet->setEnabled(false);
    menue(menDat, "menDat",
          {nullptr, a(TAktion::DatSpeichern), a(TAktion::DatSpeichernUnter), nullptr, a(TAktion::DatNeu),
           a(TAktion::DatNeuJahr), nullptr, a(TAktion::DatDruck), a(TAktion::DatExportieren),
           a(TAktion::DatFestschreiben), nullptr,
           a(TAktion::DatEinstellungen), nullptr, a(TAktion::DatBeenden)});
    menue(leiste->addMenu(QStringLiteral("&Buchung")), "menBuch",
          {a(TAktion::BuchRueckgaengig), a(TAktion::BuchWiederherstellen), nullptr, a(TAktion::BuchBearbeiten),
           nullptr, a(TAktion::BuchLoeschen), a(TAktion::BuchStornieren), nullptr, a(TAktion::BuchKonteninfo),
           a(TAktion::BuchKassensturz), a(TAktion::BuchProtokoll)});
    menue(leiste->addMenu(QStringLiteral("&Tastenbelegung")), "menTast",
          {a(TAktion::TastBearbeiten), a(TAktion::TastImport)});
    menue(leiste->addMenu(QStringLiteral("&Hilfe")), "menHilf", {a(TAktion::HilfeInhalt), a(TAktion::HilfeInfo)});
    // The journal's pop-up menu belongs to the window rather than to the menu bar, which is why
    // the destructor deletes it separately.
    MainPopupMenu = menue(new QMenu(&m_fenster), "MainPopupMenu",
                          {a(TAktion::BuchBearbeiten), nullptr, a(TAktion::BuchLoeschen), a(TAktion::BuchStornieren)});
}

void TAktionen::erstelleWerkzeugleiste()
{
    QToolBar *leiste = m_fenster.addToolBar(QStringLiteral("Werkzeuge"));
    leiste->setObjectName(QStringLiteral("ToolBar"));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    leiste->setIconSize(QSize(20, 20));
    leiste->setContextMenuPolicy(Qt::PreventContextMenu);
    leiste->setStyleSheet(QStringLiteral("QToolBar { border: none; spacing: 1px; padding: 2px; }"));
    // An entry with a null name marks a separator; its TAktion::Anzahl is never used as an index.
    const std::pair<TAktion, const char *> knoepfe[] = {
        {TAktion::DatBeenden, "tbtBeenden"}, {TAktion::Anzahl, nullptr},
        {TAktion::DatNeu, "tbtNeu"}, {TAktion::DatOeffnen, "tbtOeffnen"}, {TAktion::DatSpeichern, "tbtSpeichern"},
        {TAktion::DatExportieren, "tbtExport"}, {TAktion::Anzahl, nullptr},
        {TAktion::DatDruck, "tbtDrucken"}, {TAktion::Anzahl, nullptr},
        {TAktion::BuchRueckgaengig, "tbtRueckgaengig"}, {TAktion::BuchWiederherstellen, "tbtWiederherstellen"},
        {TAktion::Anzahl, nullptr},
        {TAktion::BuchBearbeiten, "tbtBearbeiten"}, {TAktion::BuchLoeschen, "tbtLoeschen"}, {TAktion::Anzahl, nullptr},
        {TAktion::TastBearbeiten, "tbtTastBearbeiten"}, {TAktion::BuchKonteninfo, "tbKonteninfo"},
        {TAktion::BuchKassensturz, "tbtKassensturz"},
    };
    for (const auto &[aktion, name] : knoepfe) {
        if (!name) {
            leiste->addSeparator();
            continue;
        }
        leiste->addAction((*this)[aktion]);
        // widgetForAction returns the tool button that addAction just made. Naming it and fixing
        // it at 34 by 34 pixels is done here, around the 20-pixel icon.
        QWidget *w = leiste->widgetForAction((*this)[aktion]);
        w->setObjectName(QString::fromLatin1(name));
        w->setFixedSize(34, 34);
    }
}

// Whether the submenu is enabled depends only on the first entry. A list with an empty first entry
// leaves it disabled even if later entries hold names.
void TAktionen::ZeigeZuletztGeoeffnet(const std::array<QString, Kern::AnzahlZuletztGeoeffnet> &liste)
{
    for (int i = 0; i < Kern::AnzahlZuletztGeoeffnet; ++i) {
        // The file name is copied because replace() works in place. Each "&" is doubled so that it
        // shows as a literal ampersand instead of marking an Alt letter.
        ZuletztGeoeffnetItems[i]->setText(QString(liste[i]).replace(u'&', QStringLiteral("&&")));
        ZuletztGeoeffnetItems[i]->setVisible(!liste[i].isEmpty());
    }
    ZuletztGeoeffnet->setEnabled(!liste[0].isEmpty());
}
