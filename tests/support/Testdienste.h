#pragma once
// Test doubles for the message and file-dialog services: they record what a window asks and
// answer from a script.

#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"

#include <QList>
#include <QStringList>
#include <QVector>

// Records every message and answers from a script; without a scripted answer the preset button.
class AufzeichnenderMeldungsdienst : public Meldungsdienst
{
public:
    QMessageBox::StandardButton zeige(const TMeldung &meldung) override
    {
        Meldungen.append(meldung);
        return Antworten.isEmpty() ? meldung.Vorgabe : Antworten.takeFirst();
    }

    QStringList Titel() const
    {
        QStringList titel;
        for (const TMeldung &m : Meldungen)
            titel << m.Titel;
        return titel;
    }

    QVector<TMeldung> Meldungen;
    QList<QMessageBox::StandardButton> Antworten;
};

// Answers the file dialogs from a script; an empty answer is a cancelled dialog.
class SkriptDateidialogdienst : public Dateidialogdienst
{
public:
    QString oeffnen(const TDateiDialog &dialog) override { return antwort(dialog); }
    QString speichern(const TDateiDialog &dialog) override { return antwort(dialog); }
    QString ordner(const QString &titel, const QString &start) override
    {
        TDateiDialog d;
        d.Titel = titel;
        d.Ordner = start;
        return antwort(d);
    }

    QVector<TDateiDialog> Aufrufe;
    QStringList Antworten;

private:
    QString antwort(const TDateiDialog &dialog)
    {
        Aufrufe.append(dialog);
        return Antworten.isEmpty() ? QString() : Antworten.takeFirst();
    }
};

// Records the help topics asked for.
class AufzeichnenderHilfedienst : public Hilfedienst
{
public:
    void zeige(const QString &thema) override { Themen << thema; }

    QStringList Themen;
};
