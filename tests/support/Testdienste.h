// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test doubles for the message and file-dialog services: they record what a window asks and
// answer from a script.

#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"

#include <QList>
#include <QStringList>
#include <QVector>

// A scripted answer to a message: a standard button, or the label of one of the message's buttons
// that carry their own ("Trotzdem öffnen").
struct TSkriptantwort
{
    TSkriptantwort(QMessageBox::StandardButton knopf) : Knopf(knopf) {}
    TSkriptantwort(const QString &beschriftung) : Beschriftung(beschriftung) {}
    TSkriptantwort(const char *beschriftung) : Beschriftung(QString::fromUtf8(beschriftung)) {}

    QMessageBox::StandardButton Knopf = QMessageBox::NoButton;
    QString Beschriftung;
};

// Records every message and answers from a script; without a scripted answer the preset button.
class AufzeichnenderMeldungsdienst : public Meldungsdienst
{
public:
    QMessageBox::StandardButton zeige(const TMeldung &meldung) override
    {
        Meldungen.append(meldung);
        if (Antworten.isEmpty())
            return meldung.Vorgabe;
        const TSkriptantwort antwort = Antworten.takeFirst();
        if (antwort.Beschriftung.isEmpty())
            return antwort.Knopf;
        const QMessageBox::StandardButton knopf =
            meldung.Beschriftungen.key(antwort.Beschriftung, QMessageBox::NoButton);
        // A script that presses a button the message does not have is a broken test.
        if (knopf == QMessageBox::NoButton || !(meldung.Knoepfe & knopf))
            qFatal("the message \"%s\" has no button \"%s\"", qPrintable(meldung.Titel),
                   qPrintable(antwort.Beschriftung));
        return knopf;
    }

    QStringList Titel() const
    {
        QStringList titel;
        for (const TMeldung &m : Meldungen)
            titel << m.Titel;
        return titel;
    }

    QVector<TMeldung> Meldungen;
    QList<TSkriptantwort> Antworten;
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
