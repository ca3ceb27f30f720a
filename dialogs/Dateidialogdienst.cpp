#include "dialogs/Dateidialogdienst.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString QtDateidialogdienst::startPfad(const TDateiDialog &dialog)
{
    // Like the original dialogs, an empty folder or name keeps what the dialog had last.
    if (!dialog.Ordner.isEmpty())
        m_letzterOrdner = dialog.Ordner;
    if (!dialog.Dateiname.isEmpty())
        m_letzterName = dialog.Dateiname;
    return QDir(m_letzterOrdner).filePath(m_letzterName);
}

QString QtDateidialogdienst::oeffnen(const TDateiDialog &dialog)
{
    const QString pfad = QFileDialog::getOpenFileName(m_eltern, dialog.Titel, startPfad(dialog), dialog.Filter);
    if (!pfad.isEmpty())
        m_letzterOrdner = QFileInfo(pfad).absolutePath();
    return pfad;
}

QString QtDateidialogdienst::speichern(const TDateiDialog &dialog)
{
    // The overwrite question is the program's own, so the dialog does not ask.
    const QString pfad = QFileDialog::getSaveFileName(m_eltern, dialog.Titel, startPfad(dialog), dialog.Filter,
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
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
