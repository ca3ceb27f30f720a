#include "dialogs/Hilfedienst.h"

#include "dialogs/Meldungsdienst.h"

#include <QDesktopServices>
#include <QShortcut>
#include <QWidget>
#include <QFileInfo>
#include <QUrl>

void BrowserHilfedienst::zeige(const QString &thema)
{
    // "Hilfe/QorvikHilfe.html#DateiDrucken": the page below the program's folder and its anchor.
    const QString seite = thema.section(u'#', 0, 0);
    const QString anker = thema.section(u'#', 1);
    const QString pfad = m_programmordner + seite;
    QUrl adresse = QUrl::fromLocalFile(pfad);
    if (!anker.isEmpty())
        adresse.setFragment(anker);
    if (QFileInfo(pfad).isFile() && QDesktopServices::openUrl(adresse))
        return;
    m_meldungen.zeige(Warnmeldung(QStringLiteral("Hilfe"),
                                  QStringLiteral("Die Hilfeseite ") + pfad
                                      + QStringLiteral(" kann nicht angezeigt werden.")));
}

void Fensterhilfe(QWidget &fenster, Hilfedienst &hilfe, const QString &thema)
{
    fenster.setWhatsThis(thema);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &fenster);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, &fenster, [&hilfe, thema] { hilfe.zeige(thema); });
}
