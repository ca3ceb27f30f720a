// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Dateidialogdienst.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QWidget *QtDateidialogdienst::eltern() const
{
    // Over the window the user works in, which stays in front when the dialog closes.
    QWidget *aktiv = QApplication::activeWindow();
    return aktiv ? aktiv : m_eltern;
}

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
    const QString pfad = QFileDialog::getOpenFileName(eltern(), dialog.Titel, start, dialog.Filter);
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
    const QString pfad = QFileDialog::getSaveFileName(eltern(), dialog.Titel, start, dialog.Filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!pfad.isEmpty()) {
        m_letzterOrdner = QFileInfo(pfad).absolutePath();
        m_letzterName = QFileInfo(pfad).fileName();
    }
    return pfad;
}

QString QtDateidialogdienst::ordner(const QString &titel, const QString &start)
{
    return QFileDialog::getExistingDirectory(eltern(), titel, start);
}
