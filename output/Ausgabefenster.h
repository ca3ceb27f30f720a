// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows that print share (printing, account info, change protocol, cash count): the
// settings, the services they ask and show through, their printer, the white background and F1
// for their help topic.

#include <QDialog>

#include <memory>

class Dateidialogdienst;
class Druckerdienst;
class Hilfedienst;
class Meldungsdienst;
namespace Kern {
class TEinstellungen;
}

class TAusgabefenster : public QDialog
{
protected:
    // A null printer means the system's printers.
    TAusgabefenster(Kern::TEinstellungen &einstellungen, Meldungsdienst &meldungen, Dateidialogdienst &dateidialoge,
                    Hilfedienst &hilfe, Druckerdienst *drucker, const QString &hilfethema, QWidget *parent,
                    Qt::WindowFlags flags);
    ~TAusgabefenster() override;

    Kern::TEinstellungen &m_einstellungen;
    Meldungsdienst &m_meldungen;
    Dateidialogdienst &m_dateidialoge;
    Hilfedienst &m_hilfe;

private:
    std::unique_ptr<Druckerdienst> m_eigenerDrucker;

protected:
    Druckerdienst *m_drucker;
};
