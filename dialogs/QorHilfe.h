// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the help page with its pictures, scrolled to the section asked for, with back
// and forward, a search bar (Strg+F) and "Im Browser öffnen" for those who want the page there.
// It works offline and without any browser installed.

#include <QUrl>
#include <QWidget>

class Meldungsdienst;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class TfrmQorHilfe : public QWidget
{
    Q_OBJECT
public:
    TfrmQorHilfe(Meldungsdienst &meldungen, QWidget *parent = nullptr);

    // Shows the page at the address, at its anchor when it has one, and brings the window to front.
    void Zeige(const QUrl &adresse);

    // Searches the page for the text of the search field, from the cursor on (or back), and
    // starts again at the other end; tells when the page does not hold it.
    void Suche(bool rueckwaerts = false);

    QTextBrowser *brwHilfe;
    QPushButton *btnZurueck;
    QPushButton *btnVor;
    QPushButton *btnBrowser;
    QWidget *pnlSuche;
    QLineEdit *ediSuche;
    QPushButton *btnSucheWeiter;
    QPushButton *btnSucheZurueck;
    QLabel *lblSucheErgebnis;

    void btnBrowserClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ZeigeSuche();

    Meldungsdienst &m_meldungen;
};
