// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program information window: the picture, the version with the copyright notice, the
// maker's address and the licence, and Ok. Without border or title bar, always on top, centred on the screen.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    // version: the four-part file version ("12.0.0.1"); copyright: the maker's copyright notice.
    TfrmInfo(const QString &version, const QString &copyright, QWidget *parent = nullptr);

    // Fills the copyright label and places it in the band (each time the window is shown).
    void FormShow();

    QLabel *imgHintergrund;
    QFrame *shpFussleiste;
    QLabel *lblCopyright;
    QPushButton *btnOk;

private:
    QString m_version;
    QString m_copyright;
};
