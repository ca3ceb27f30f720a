#pragma once
// Test doubles for the message and file-dialog services: they record what the window asks and
// answer from a script.

#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Meldungsdienst.h"

#include <QList>
#include <QStringList>

// Records every message; answers with the scripted buttons in order, then with the preset button.
class MeldungsRecorder : public Meldungsdienst
{
public:
    QList<TMeldung> Meldungen;
    QList<QMessageBox::StandardButton> Antworten;

    QMessageBox::StandardButton zeige(const TMeldung &meldung) override
    {
        Meldungen.append(meldung);
        return Antworten.isEmpty() ? meldung.Vorgabe : Antworten.takeFirst();
    }
};

// Answers every file or folder dialog with the next scripted path; an empty path (or an empty
// script) is the user cancelling. Records the start folders the folder chooser was given.
class DateidialogSkript : public Dateidialogdienst
{
public:
    QStringList Antworten;
    QStringList OrdnerStarts;

    QString oeffnen(const TDateiDialog &) override { return naechste(); }
    QString speichern(const TDateiDialog &) override { return naechste(); }
    QString ordner(const QString &, const QString &start) override
    {
        OrdnerStarts.append(start);
        return naechste();
    }

private:
    QString naechste() { return Antworten.isEmpty() ? QString() : Antworten.takeFirst(); }
};
