// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Ausgabefenster.h"

#include "dialogs/Dialograhmen.h"
#include "dialogs/Hilfedienst.h"
#include "output/Druckerdienst.h"

// m_eigenerDrucker is declared before m_drucker, so it exists before WaehleDrucker is called with
// it; swapping the two declarations would hand over an unconstructed member.
TAusgabefenster::TAusgabefenster(Kern::TEinstellungen &einstellungen, Meldungsdienst &meldungen,
                                 Dateidialogdienst &dateidialoge, Hilfedienst &hilfe, Druckerdienst *drucker,
                                 const QString &hilfethema, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_einstellungen(einstellungen)
    , m_meldungen(meldungen)
    , m_dateidialoge(dateidialoge)
    , m_hilfe(hilfe)
    , m_drucker(WaehleDrucker(drucker, m_eigenerDrucker))
{
    Weiss(this);
    Fensterhilfe(*this, m_hilfe, hilfethema);
}

// Defined here, where Druckerdienst is a complete type, as std::unique_ptr needs to delete it.
TAusgabefenster::~TAusgabefenster() = default;
