// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands with their captions, hints, pictures, shortcuts and help topics, and
// the menus, the tool bar and the journal's pop-up menu that offer them.

#include "core/Einstellungen.h"
#include "mainwindow/Aktion.h"

#include <QProxyStyle>

#include <array>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;
class QShortcut;

class TAktionen
{
public:
    // Makes the actions (each named A_… as its objectName) and puts them into the window's menu
    // bar, its tool bar and the pop-up menu.
    explicit TAktionen(QMainWindow &fenster);
    ~TAktionen();
    TAktionen(const TAktionen &) = delete;
    TAktionen &operator=(const TAktionen &) = delete;

    QAction *operator[](TAktion aktion) const { return m_aktionen[int(aktion)]; }
    // The help topic of a command, e.g. "Hilfe/QorvikHilfe.html#DateiOeffnen".
    static QString Hilfethema(TAktion aktion);
    // The recent files as items of "Zuletzt geöffnet..."; the menu is disabled while there are none.
    void ZeigeZuletztGeoeffnet(const std::array<QString, Kern::AnzahlZuletztGeoeffnet> &liste);
    // The letters that open the menus with Alt and choose their items are marked with "&"; the
    // captions read without them.
    QMenu *MenueDatei = nullptr;

    QMenu *ZuletztGeoeffnet = nullptr; // "Zuletzt geöffnet..."
    std::array<QAction *, Kern::AnzahlZuletztGeoeffnet> ZuletztGeoeffnetItems{};
    QMenu *MainPopupMenu = nullptr;
    // F10 opens the menu bar, as on other desktops.
    QShortcut *Menuetaste = nullptr;

private:
    void erstelleMenues();
    void erstelleWerkzeugleiste();

    QMainWindow &m_fenster;
    std::array<QAction *, int(TAktion::Anzahl)> m_aktionen{};
    // Menu items are 24 pixels high; the menus go before the style they use.
    std::unique_ptr<QProxyStyle> m_menueStil;
};
