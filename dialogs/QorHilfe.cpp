// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/QorHilfe.h"

#include "dialogs/Benannt.h"
#include "dialogs/Meldungsdienst.h"

#include <QAction>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString Titel = QStringLiteral("Hilfe");

} // namespace

// Qt::Window makes this a top-level window with its own frame and title bar, even when it has a
// parent.
TfrmQorHilfe::TfrmQorHilfe(Meldungsdienst &meldungen, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_meldungen(meldungen)
{
    setObjectName(QStringLiteral("frmQorHilfe"));
    setWindowTitle(QStringLiteral("Qorvik – Hilfe"));
    resize(900, 700);

    btnZurueck = Benannt(new QPushButton(QStringLiteral("&Zurück"), this), "btnZurueck");
    btnVor = Benannt(new QPushButton(QStringLiteral("&Vor"), this), "btnVor");
    btnBrowser = Benannt(new QPushButton(QStringLiteral("Im &Browser öffnen"), this), "btnBrowser");
    brwHilfe = Benannt(new QTextBrowser(this), "brwHilfe");
    // Links to other places stay out of this window: the page has none, and a foreign page
    // belongs into the browser.
    brwHilfe->setOpenExternalLinks(false);
    // Both buttons start disabled and then follow the browser's backwardAvailable and
    // forwardAvailable signals, which are connected below.
    btnZurueck->setEnabled(false);
    btnVor->setEnabled(false);

    pnlSuche = Benannt(new QWidget(this), "pnlSuche");
    auto *suchText = new QLabel(QStringLiteral("&Suchen:"), pnlSuche);
    ediSuche = Benannt(new QLineEdit(pnlSuche), "ediSuche");
    suchText->setBuddy(ediSuche);
    btnSucheWeiter = Benannt(new QPushButton(QStringLiteral("&Nächste"), pnlSuche), "btnSucheWeiter");
    btnSucheZurueck = Benannt(new QPushButton(QStringLiteral("V&orherige"), pnlSuche), "btnSucheZurueck");
    lblSucheErgebnis = Benannt(new QLabel(pnlSuche), "lblSucheErgebnis");
    // The search bar stays hidden until ZeigeSuche opens it.
    pnlSuche->hide();

    auto *leiste = new QHBoxLayout;
    leiste->addWidget(btnZurueck);
    leiste->addWidget(btnVor);
    leiste->addStretch(1);
    leiste->addWidget(btnBrowser);
    // Zero margins line the search bar up with the browser's edges.
    auto *suchleiste = new QHBoxLayout(pnlSuche);
    suchleiste->setContentsMargins(0, 0, 0, 0);
    suchleiste->addWidget(suchText);
    suchleiste->addWidget(ediSuche, 1);
    suchleiste->addWidget(btnSucheWeiter);
    suchleiste->addWidget(btnSucheZurueck);
    suchleiste->addWidget(lblSucheErgebnis);
    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    // Stretch factor 1 gives the browser all the extra height, so the button row and the search
    // bar keep their natural height.
    spalte->addWidget(brwHilfe, 1);
    spalte->addWidget(pnlSuche);

    connect(btnZurueck, &QPushButton::clicked, brwHilfe, &QTextBrowser::backward);
    connect(btnVor, &QPushButton::clicked, brwHilfe, &QTextBrowser::forward);
    connect(brwHilfe, &QTextBrowser::backwardAvailable, btnZurueck, &QPushButton::setEnabled);
    connect(brwHilfe, &QTextBrowser::forwardAvailable, btnVor, &QPushButton::setEnabled);
    connect(btnBrowser, &QPushButton::clicked, this, &TfrmQorHilfe::btnBrowserClick);
    connect(btnSucheWeiter, &QPushButton::clicked, this, [this] { Suche(false); });
    connect(btnSucheZurueck, &QPushButton::clicked, this, [this] { Suche(true); });
    // Enter finds the next place, Umschalt+Enter the one before.
    connect(ediSuche, &QLineEdit::returnPressed, this,
            [this] { Suche(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
    // While typing, the found place grows with the text instead of jumping on.
    connect(ediSuche, &QLineEdit::textEdited, this, [this] {
        QTextCursor cursor = brwHilfe->textCursor();
        // Collapsing the selection to its start makes the search begin at the current match, not
        // after it. With "Kon" selected at position 40, typing "t" searches "Kont" from 40, so it
        // stays at 40 if the match goes on there.
        cursor.setPosition(cursor.selectionStart());
        brwHilfe->setTextCursor(cursor);
        Suche(false);
    });

    // The window shortcut context makes the keys work anywhere in this window, including while the
    // browser has the focus. addAction is needed for the shortcut to be active at all.
    const auto kurzbefehl = [this](QKeySequence::StandardKey taste, auto handlung) {
        auto *aktion = new QAction(this);
        aktion->setShortcut(taste);
        aktion->setShortcutContext(Qt::WindowShortcut);
        connect(aktion, &QAction::triggered, this, handlung);
        addAction(aktion);
    };
    kurzbefehl(QKeySequence::Find, [this] { ZeigeSuche(); });
    // Find next and find previous also work while the bar is hidden, using the text last typed.
    // With an empty field they do nothing.
    kurzbefehl(QKeySequence::FindNext, [this] { Suche(false); });
    kurzbefehl(QKeySequence::FindPrevious, [this] { Suche(true); });
}

void TfrmQorHilfe::Zeige(const QUrl &adresse)
{
    // showNormal brings back a minimised window; an open window is simply shown.
    if (isMinimized())
        showNormal();
    else
        show();
    // Also when the page is the one shown: the section asked for comes to the top again (or the
    // page's top for the contents).
    brwHilfe->setSource(adresse);
    // The title is read after setSource, so it belongs to the new page. A page without a title
    // gets the window's default title.
    const QString titel = brwHilfe->documentTitle();
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Qorvik – Hilfe") : titel);
    // This brings the window to the front when it is already open behind others.
    raise();
    activateWindow();
    brwHilfe->setFocus();
}

void TfrmQorHilfe::ZeigeSuche()
{
    pnlSuche->show();
    lblSucheErgebnis->clear();
    ediSuche->setFocus();
    // Selecting all makes new typing replace the last search text.
    ediSuche->selectAll();
}

void TfrmQorHilfe::Suche(bool rueckwaerts)
{
    const QString text = ediSuche->text();
    // The old "Nicht gefunden" is cleared first, so it never stays next to a new hit.
    lblSucheErgebnis->clear();
    // An empty search text searches nothing and reports nothing.
    if (text.isEmpty())
        return;
    // Empty flags mean a forward search.
    const QTextDocument::FindFlags richtung = rueckwaerts ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (brwHilfe->find(text, richtung))
        return;
    // Not found up to the end (or the beginning): once more from the other end.
    const QTextCursor vorher = brwHilfe->textCursor();
    QTextCursor cursor = vorher;
    // A backward search restarts from the end, a forward one from the start.
    cursor.movePosition(rueckwaerts ? QTextCursor::End : QTextCursor::Start);
    brwHilfe->setTextCursor(cursor);
    if (brwHilfe->find(text, richtung))
        return;
    brwHilfe->setTextCursor(vorher);
    lblSucheErgebnis->setText(QStringLiteral("Nicht gefunden"));
}

void TfrmQorHilfe::btnBrowserClick()
{
    // The current page's address is handed to the desktop; if no program opens it, a warning
    // appears and the help stays here.
    if (!QDesktopServices::openUrl(brwHilfe->source()))
        m_meldungen.zeige(Warnmeldung(Titel, QStringLiteral("Es kann kein Browser gestartet werden. Die Hilfe "
                                                            "bleibt in diesem Fenster.")));
}

void TfrmQorHilfe::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the search bar first, then the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (pnlSuche->isVisible()) {
            pnlSuche->hide();
            brwHilfe->setFocus();
        } else {
            close();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}
