// The commands of the menu "Tastenbelegung" that act on the key table as a whole.

#include "mainwindow/QorMain.h"

#include "core/Tastenbelegung.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Meldungsdienst.h"

#include <QFileInfo>

using namespace Kern;

void TfrmQorMain::A_TastImportExecute()
{
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Datei öffnen");
    dialog.Filter = QStringLiteral("Funktionstastenbelegung (*.qor)");
    dialog.Ordner = DialogOrdner();
    const QString pfad = m_dateidialoge->oeffnen(dialog);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return;
    const TDateiErgebnis ergebnis = ImportiereTastenbelegung(m_buch, pfad);
    if (!ergebnis.Ok)
        Melde(Warnmeldung(QStringLiteral("Tastaturbelegung importieren"), ergebnis.Meldung));
    // Here the text selection window shows the table and the function-key editor opens modally,
    // so that the user sees the result and can adjust it, once those windows exist.
}
