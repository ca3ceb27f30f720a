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

class Meldungsdienst;
class QWidget;

// The help of a window: the topic is its context help, and F1 anywhere in it shows the topic.
void Fensterhilfe(QWidget &fenster, Hilfedienst &hilfe, const QString &thema);

// Opens the help pages of the program's folder ("Hilfe/") in the system's web browser, at the
// section the topic names. A page or browser that cannot be reached gives a message.
class BrowserHilfedienst : public Hilfedienst
{
public:
    BrowserHilfedienst(const QString &programmordner, Meldungsdienst &meldungen)
        : m_programmordner(programmordner), m_meldungen(meldungen)
    {
    }
    void zeige(const QString &thema) override;

private:
    QString m_programmordner;
    Meldungsdienst &m_meldungen;
};
