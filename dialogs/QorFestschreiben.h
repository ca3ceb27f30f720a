// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question before months are locked: up to which month the bookings are festgeschrieben.

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

class TfrmQorFestschreiben : public QDialog
{
    Q_OBJECT
public:
    // The months von to bis of the book's year jahr are offered, vorgabe chosen.
    TfrmQorFestschreiben(int von, int bis, int vorgabe, const QString &jahr, QWidget *parent = nullptr);

    int Monat() const;

    QSpinBox *seMonat;
    QLabel *lblText;
    QPushButton *btnOk;
    QPushButton *btnAbbrechen;

private:
    void zeigeText();

    QString m_jahr;
};
