// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help pages are shown through this service: a topic such as "Hilfe/QorvikHilfe.html#DateiDrucken"
// names the page and its section. Tests replace it by a recorder.

#include "dialogs/QorHilfe.h"

#include <QPointer>
#include <QString>

class Hilfedienst
{
public:
    virtual ~Hilfedienst() = default;
    virtual void zeige(const QString &thema) = 0;
};

class Meldungsdienst;
class QWidget;

// The help of a window: the topic is its context help, and F1 anywhere in it shows the topic.
void Fensterhilfe(QWidget &fenster, Hilfedienst &hilfe, const QString &thema);

// Shows the help pages of the program's folder ("Hilfe/") in the program's own help window, at the
// section the topic names. A page that cannot be found gives a message.
class FensterHilfedienst : public Hilfedienst
{
public:
    // hauptfenster: the owner of the help window while no modal dialog is open.
    FensterHilfedienst(const QString &programmordner, Meldungsdienst &meldungen, QWidget *hauptfenster)
        : m_programmordner(programmordner), m_meldungen(meldungen), m_hauptfenster(hauptfenster)
    {
    }
    ~FensterHilfedienst() override;
    void zeige(const QString &thema) override;

    // The help window once help has been shown (it may go with the dialog that owned it).
    TfrmQorHilfe *Fenster() const { return m_fenster; }

private:
    QString m_programmordner;
    Meldungsdienst &m_meldungen;
    QWidget *m_hauptfenster;
    QPointer<TfrmQorHilfe> m_fenster;
};
