// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Open and save file dialogs and the folder chooser behind one seam, so tests can answer them.

#include <QString>

class QWidget;

struct TDateiDialog
{
    QString Titel;        // "Datei öffnen", "Datei speichern"
    QString Filter;       // "Kassenbuchdateien (*.qor)"
    QString Ordner;       // initial folder; empty keeps the dialog's previous one
    QString Dateiname;    // proposed file name; the save dialog keeps the one proposed last when empty
};

class Dateidialogdienst
{
public:
    virtual ~Dateidialogdienst() = default;
    // Return the chosen full path, or an empty text when the user cancels.
    virtual QString oeffnen(const TDateiDialog &dialog) = 0;
    virtual QString speichern(const TDateiDialog &dialog) = 0;
    virtual QString ordner(const QString &titel, const QString &start) = 0;
};

class QtDateidialogdienst : public Dateidialogdienst
{
public:
    explicit QtDateidialogdienst(QWidget *eltern) : m_eltern(eltern) {}
    QString oeffnen(const TDateiDialog &dialog) override;
    QString speichern(const TDateiDialog &dialog) override;
    QString ordner(const QString &titel, const QString &start) override;

private:
    QString startOrdner(const TDateiDialog &dialog);
    QWidget *eltern() const;

    QWidget *m_eltern;
    QString m_letzterOrdner;
    QString m_letzterName; // of the save dialog
};
