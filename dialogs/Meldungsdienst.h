// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message of the program goes through this service: a caption that names the subject, the
// heading "Achtung", an icon, standard buttons with a preset one, and the text. Tests replace it by
// a recorder that answers from a script.

#include <QMap>
#include <QMessageBox>
#include <QString>

struct TMeldung
{
    QString Titel;                                  // window caption, e.g. "Datum"
    QString Ueberschrift = QStringLiteral("Achtung");
    QMessageBox::Icon Symbol = QMessageBox::Warning;
    QMessageBox::StandardButtons Knoepfe = QMessageBox::Ok;
    QMessageBox::StandardButton Vorgabe = QMessageBox::Ok;
    QString Text;
    // Labels of their own for some of the buttons, where Ja and Nein would not say what happens
    // ("Trotzdem öffnen" on Ignore). The caller still gets the standard button pressed. (Braced, so
    // that a message given as a list of the fields above stays complete.)
    QMap<QMessageBox::StandardButton, QString> Beschriftungen{};
};

class Meldungsdienst
{
public:
    virtual ~Meldungsdienst() = default;
    // Shows the message and returns the button pressed (the escape button when closed).
    virtual QMessageBox::StandardButton zeige(const TMeldung &meldung) = 0;
};

// The real dialogs, as QMessageBox: caption, text = heading, informative text = message text.
class DialogMeldungsdienst : public Meldungsdienst
{
public:
    explicit DialogMeldungsdienst(QWidget *eltern) : m_eltern(eltern) {}
    QMessageBox::StandardButton zeige(const TMeldung &meldung) override;

private:
    QWidget *m_eltern;
};

// Short forms for the three kinds the program uses.
TMeldung Fehlermeldung(const QString &titel, const QString &text);
TMeldung Warnmeldung(const QString &titel, const QString &text);
TMeldung Frage(const QString &titel, const QString &text, QMessageBox::StandardButtons knoepfe,
               QMessageBox::StandardButton vorgabe);
