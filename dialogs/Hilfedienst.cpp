// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Hilfedienst.h"

#include "dialogs/Meldungsdienst.h"
#include "dialogs/QorHilfe.h"

#include <QApplication>
#include <QFileInfo>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

FensterHilfedienst::~FensterHilfedienst()
{
    delete m_fenster;
}

void FensterHilfedienst::zeige(const QString &thema)
{
    // "Hilfe/QorvikHilfe.html#DateiDrucken": the page below the program's folder and its anchor.
    const QString seite = thema.section(u'#', 0, 0);
    const QString anker = thema.section(u'#', 1);
    const QString pfad = m_programmordner + seite;
    if (!QFileInfo(pfad).isFile()) {
        m_meldungen.zeige(Warnmeldung(QStringLiteral("Hilfe"),
                                      QStringLiteral("Die Hilfeseite ") + pfad
                                          + QStringLiteral(" kann nicht angezeigt werden.")));
        return;
    }
    QUrl adresse = QUrl::fromLocalFile(pfad);
    if (!anker.isEmpty())
        adresse.setFragment(anker);

    // A modal dialog blocks every window but its own children: help asked for from a dialog
    // belongs to that dialog, so that it can be read and scrolled while the dialog is open.
    QWidget *eltern = QApplication::activeModalWidget();
    if (!eltern)
        eltern = m_hauptfenster;
    if (!m_fenster)
        m_fenster = new TfrmQorHilfe(m_meldungen, eltern);
    else if (m_fenster->parentWidget() != eltern)
        m_fenster->setParent(eltern, m_fenster->windowFlags());
    m_fenster->Zeige(adresse);
}

void Fensterhilfe(QWidget &fenster, Hilfedienst &hilfe, const QString &thema)
{
    fenster.setWhatsThis(thema);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &fenster);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, &fenster, [&hilfe, thema] { hilfe.zeige(thema); });
}
