// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer behind one seam: its name, the set-up dialog, print jobs and the preview. Tests put
// a recorder in its place; the windows never need a real printer to be tested.

#include "output/MmDruck.h"

#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

class Druckerdienst
{
public:
    virtual ~Druckerdienst() = default;
    // The selected printer; empty when no printer is set up.
    virtual QString Druckername() = 0;
    // The printer set-up dialog.
    virtual void Einrichten(QWidget *eltern) = 0;
    // A new print job on the selected printer.
    virtual std::unique_ptr<Druckseite> Auftrag(const QString &titel) = 0;
    // Shows what zeichne draws in a preview window; several jobs follow each other there.
    virtual void Vorschau(QWidget *eltern, const std::function<void(Druckseite &)> &zeichne) = 0;
};

// Draws on a QPrinter. Continuous pages serve the preview: every job after the first only starts
// a new page, and the document ends with the page object.
class DruckerSeite : public MalerSeite
{
public:
    explicit DruckerSeite(QPrinter &drucker, bool fortlaufend = false);
    ~DruckerSeite() override;
    bool Beginne() override;
    bool Beende() override;
    QString Fehler() const override;

private:
    QPrinter &m_drucker;
    bool m_fortlaufend;
    bool m_begonnen = false;
};

class QtDruckerdienst : public Druckerdienst
{
public:
    QtDruckerdienst();
    QString Druckername() override;
    void Einrichten(QWidget *eltern) override;
    std::unique_ptr<Druckseite> Auftrag(const QString &titel) override;
    void Vorschau(QWidget *eltern, const std::function<void(Druckseite &)> &zeichne) override;

private:
    QPrinter m_drucker;
};

// The printer a window uses: the one handed in (a test's), else the system's, which eigener then
// owns.
Druckerdienst *WaehleDrucker(Druckerdienst *gegeben, std::unique_ptr<Druckerdienst> &eigener);
