#include "dialogs/Hilfedienst.h"

#include "dialogs/Meldungsdienst.h"

#include <QDesktopServices>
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
