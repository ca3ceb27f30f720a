#pragma once
// Help pages are shown through this service: a topic such as "Hilfe/QorvikHilfe.html#DateiDrucken"
// names the page and its section. Tests replace it by a recorder.

#include <QString>

class Hilfedienst
{
public:
    virtual ~Hilfedienst() = default;
    virtual void zeige(const QString &thema) = 0;
};
