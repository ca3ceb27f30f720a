#include "dialogs/Dateidialogdienst.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString QtDateidialogdienst::startOrdner(const TDateiDialog &dialog)
{
    // An empty folder keeps the one the dialogs showed last.
    if (!dialog.Ordner.isEmpty())
        m_letzterOrdner = dialog.Ordner;
    return m_letzterOrdner;
}

QString QtDateidialogdienst::oeffnen(const TDateiDialog &dialog)
{
    const QString start = QDir(startOrdner(dialog)).filePath(dialog.Dateiname);
    const QString pfad = QFileDialog::getOpenFileName(m_eltern, dialog.Titel, start, dialog.Filter);
    if (!pfad.isEmpty())
        m_letzterOrdner = QFileInfo(pfad).absolutePath();
    return pfad;
}

QString QtDateidialogdienst::speichern(const TDateiDialog &dialog)
{
    // The save dialog keeps the name it proposed last when none is given. The overwrite question
    // is the program's own, so the dialog does not ask.
    if (!dialog.Dateiname.isEmpty())
        m_letzterName = dialog.Dateiname;
    const QString start = QDir(startOrdner(dialog)).filePath(m_letzterName);
    const QString pfad = QFileDialog::getSaveFileName(m_eltern, dialog.Titel, start, dialog.Filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!pfad.isEmpty()) {
        m_letzterOrdner = QFileInfo(pfad).absolutePath();
        m_letzterName = QFileInfo(pfad).fileName();
    }
    return pfad;
}

QString QtDateidialogdienst::ordner(const QString &titel, const QString &start)
{
    return QFileDialog::getExistingDirectory(m_eltern, titel, start);
}
