// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/QorTextauswahl.h"

#include "core/Einstellungen.h"
#include "core/Fensterlage.h"
#include "dialogs/Benannt.h"
#include "dialogs/Bilder.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

using namespace Kern;

namespace {

constexpr int Breite = 448;
constexpr int Hoehe = 489;
constexpr int ErsteZeile = 50; // top of row 1
constexpr int Zeilenhoehe = 18;

const QColor Hintergrund(210, 232, 211);
const QColor Rahmen(0, 128, 0);
const QColor Kopfband(238, 218, 181);
const QColor Streifen(255, 255, 217);
const QColor Schrift(Qt::black);

// A plain coloured area; its text colour is set too, so a dark desktop theme leaves it readable.
QFrame *flaeche(QWidget *eltern, const QString &name, const QRect &ort, const QColor &farbe)
{
    auto *f = Benannt(new QFrame(eltern), name);
    f->setFrameShape(QFrame::NoFrame);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::WindowText, Schrift);
    f->setPalette(p);
    f->setAutoFillBackground(true);
    f->setGeometry(ort);
    return f;
}

QFrame *linie(QWidget *eltern, const QString &name, QFrame::Shape form, const QRect &ort)
{
    auto *f = Benannt(new QFrame(eltern), name);
    f->setFrameShape(form);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(ort);
    return f;
}

QLabel *label(QWidget *eltern, const QString &name, const QRect &ort, Qt::Alignment ausrichtung)
{
    auto *l = Benannt(new QLabel(eltern), name);
    // Texts come from the book: shown as they are, never as markup and never with "&" as a
    // shortcut mark.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    l->setWordWrap(false);
    l->setGeometry(ort);
    l->setFixedSize(ort.size());
    return l;
}

// Row n (1 to 24) of a label name such as "lblText12" or "lblF7": the last two characters as a
// number, or else the last one.
int Zeilennummer(const QString &name)
{
    bool zahl = false;
    const int n = name.right(2).toInt(&zahl);
    return zahl ? n : name.right(1).toInt();
}

// The strip along the top edge from which the window is dragged.
constexpr int Griffhoehe = 26;
// How much of that strip must lie on a screen for the user to reach it.
constexpr int GriffMindestbreite = 48;
constexpr int GriffMindesthoehe = 12;

} // namespace

TfrmQorTextauswahl::TfrmQorTextauswahl(TEinstellungen &einstellungen, QWidget *parent)
    // A tool window of the main window, without frame, on top, and never given the keyboard: the
    // user goes on typing in the main window's account field while this window shows.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowDoesNotAcceptFocus)
    , m_einstellungen(einstellungen)
{
    setObjectName(QStringLiteral("frmQorTextauswahl"));
    setWindowTitle(QStringLiteral("Textauswahl"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(Breite, Hoehe);
    // The places and sizes are fixed in pixels, so is the font: 12 pixels, as 9 points at 96 DPI.
    QFont schrift = font();
    schrift.setPixelSize(12);
    setFont(schrift);

    // A light palette of its own throughout: the colours below are fixed, so the texts are too.
    QPalette farben(Hintergrund);
    for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        farben.setColor(rolle, Schrift);
    farben.setColor(QPalette::Base, Qt::white);
    farben.setColor(QPalette::Window, Hintergrund);
    setPalette(farben);

    // The background is the drag handle. The other controls are its siblings, not its children,
    // so a press on them never reaches it.
    shpTextauswahl = flaeche(this, QStringLiteral("shpTextauswahl"), rect(), Hintergrund);
    QPalette rahmen = shpTextauswahl->palette();
    rahmen.setColor(QPalette::WindowText, Rahmen); // a plain box is drawn in the text colour
    shpTextauswahl->setPalette(rahmen);
    shpTextauswahl->setFrameShape(QFrame::Box);
    shpTextauswahl->setFrameShadow(QFrame::Plain);
    shpTextauswahl->setLineWidth(1);
    shpTextauswahl->setCursor(Qt::SizeAllCursor);
    shpTextauswahl->installEventFilter(this);

    Bevel1 = linie(this, QStringLiteral("Bevel1"), QFrame::Panel, QRect(5, 26, 439, 459));
    Shape13 = flaeche(this, QStringLiteral("Shape13"), QRect(7, 28, 435, 22), Kopfband);
    for (int k = 1; k <= Zeilen / 2; ++k)
        Shape[k - 1] = flaeche(this, QStringLiteral("Shape%1").arg(k),
                               QRect(9, ErsteZeile + Zeilenhoehe * (2 * k - 1), 431, Zeilenhoehe), Streifen);
    // Line under the header band and lines between the columns (key, marker, account, text).
    const int listenEnde = ErsteZeile + Zeilen * Zeilenhoehe;
    Bevel2 = linie(this, QStringLiteral("Bevel2"), QFrame::HLine, QRect(7, ErsteZeile - 1, 435, 2));
    bvlFT02 = linie(this, QStringLiteral("bvlFT02"), QFrame::VLine, QRect(69, 28, 2, listenEnde - 28));
    bvlFT03 = linie(this, QStringLiteral("bvlFT03"), QFrame::VLine, QRect(84, 28, 2, listenEnde - 28));
    bvlFT04 = linie(this, QStringLiteral("bvlFT04"), QFrame::VLine, QRect(138, 28, 2, listenEnde - 28));

    lblFTKonto = label(this, QStringLiteral("lblFTKonto"), QRect(93, 28, 44, 22), Qt::AlignLeft);
    lblFTKonto->setText(QStringLiteral("Konto"));
    lblFTText = label(this, QStringLiteral("lblFTText"), QRect(143, 28, 100, 22), Qt::AlignLeft);
    lblFTText->setText(QStringLiteral("Text"));

    for (int n = 1; n <= Zeilen; ++n) {
        const int y = ErsteZeile + Zeilenhoehe * (n - 1);
        QLabel *&f = lblF[n - 1];
        // 57 pixels wide rather than 55: "Strg+F12" needs them in the common Linux fonts.
        f = label(this, QStringLiteral("lblF%1").arg(n), QRect(12, y, 57, Zeilenhoehe), Qt::AlignLeft);
        f->setText(TastenName(n));
        lblEnter[n - 1] = label(this, QStringLiteral("lblEnter%1").arg(n), QRect(71, y, 12, Zeilenhoehe),
                                Qt::AlignHCenter);
        lblKonto[n - 1] = label(this, QStringLiteral("lblKonto%1").arg(n), QRect(80, y, 55, Zeilenhoehe),
                                Qt::AlignRight);
        lblText[n - 1] = label(this, QStringLiteral("lblText%1").arg(n), QRect(143, y, 295, Zeilenhoehe),
                               Qt::AlignLeft);
        for (QLabel *klickbar : {f, lblKonto[n - 1], lblText[n - 1]}) {
            klickbar->setCursor(Qt::PointingHandCursor);
            klickbar->installEventFilter(this);
        }
    }

    sbSchliessen = Benannt(new QToolButton(this), QStringLiteral("sbSchliessen"));
    sbSchliessen->setGeometry(Breite - 5 - 16, 6, 16, 16);
    sbSchliessen->setAutoRaise(true);
    sbSchliessen->setFocusPolicy(Qt::NoFocus);
    sbSchliessen->setIcon(Bild(TBild::Schliessen));
    sbSchliessen->setIconSize(QSize(14, 14));
    connect(sbSchliessen, &QToolButton::clicked, this, &TfrmQorTextauswahl::sbSchliessenClick);
}

void TfrmQorTextauswahl::ZeigeTastenbelegung(const TFunktionstasten &tasten)
{
    for (int n = 1; n <= Zeilen; ++n) {
        const TFunktionstaste &taste = tasten.at(n - 1);
        lblEnter[n - 1]->setText(taste.AutoEnter ? QStringLiteral("«") : QString());
        lblKonto[n - 1]->setText(taste.Konto);
        lblText[n - 1]->setText(taste.Text);
    }
}

void TfrmQorTextauswahl::Platziere(const QWidget *hauptfenster)
{
    const QPoint gespeichert(m_einstellungen.FensterTextauswahlVonLinks, m_einstellungen.FensterTextauswahlVonOben);
    const QScreen *bildschirm = hauptfenster ? hauptfenster->screen() : nullptr;
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    const QRect flaeche = bildschirm ? bildschirm->availableGeometry() : QRect(gespeichert, size());
    // A window the user never moved (the default place) stands beside the main window, where it
    // hides no booking; the settings keep the default until it is dragged.
    const Kern::TEinstellungswerte vorgabe;
    if (hauptfenster
        && gespeichert == QPoint(vorgabe.FensterTextauswahlVonLinks, vorgabe.FensterTextauswahlVonOben)) {
        move(Kern::FensterDaneben(hauptfenster->frameGeometry(), size(), flaeche));
        return;
    }
    const QRect griff(gespeichert, QSize(Breite, Griffhoehe));
    bool erreichbar = false;
    for (const QScreen *s : QGuiApplication::screens()) {
        const QRect sichtbar = s->availableGeometry().intersected(griff);
        erreichbar = erreichbar
                     || (sichtbar.width() >= GriffMindestbreite && sichtbar.height() >= GriffMindesthoehe);
    }
    // Off every screen: the nearest place on the main window's screen where the whole window shows.
    move(erreichbar ? gespeichert : Kern::Fensterposition(gespeichert, size(), flaeche));
}

void TfrmQorTextauswahl::TastenbelegungClick(const QLabel *label)
{
    if (QWidget *haupt = parentWidget(); haupt && !haupt->isActiveWindow())
        haupt->activateWindow();
    const int n = Zeilennummer(label->objectName());
    if (n < 1 || n > Zeilen)
        return;
    if (n <= 12)
        emit TasteGewaehlt(Qt::Key_F1 + (n - 1), Qt::NoModifier);
    else
        emit TasteGewaehlt(Qt::Key_F1 + (n - 13), Qt::ControlModifier);
}

bool TfrmQorTextauswahl::eventFilter(QObject *objekt, QEvent *event)
{
    const QEvent::Type art = event->type();
    if (art != QEvent::MouseButtonPress && art != QEvent::MouseButtonRelease && art != QEvent::MouseMove
        && art != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(objekt, event);
    auto *maus = static_cast<QMouseEvent *>(event);
    // The pointer in screen coordinates: the window moves under it while it is dragged.
    const QPoint bildschirmpunkt = maus->globalPosition().toPoint();

    if (objekt == shpTextauswahl) {
        if (art == QEvent::MouseButtonPress || art == QEvent::MouseButtonDblClick)
            shpTextauswahlMouseDown(bildschirmpunkt);
        else if (art == QEvent::MouseMove)
            shpTextauswahlMouseMove(bildschirmpunkt);
        else
            shpTextauswahlMouseUp();
        return true;
    }

    // A clickable label: a left click, released over the label it was pressed on.
    auto *label = qobject_cast<QLabel *>(objekt);
    if (!label)
        return QWidget::eventFilter(objekt, event);
    if (art == QEvent::MouseButtonRelease && maus->button() == Qt::LeftButton
        && label->rect().contains(maus->position().toPoint()))
        TastenbelegungClick(label);
    return true;
}

void TfrmQorTextauswahl::shpTextauswahlMouseDown(const QPoint &bildschirmpunkt)
{
    // Wayland lets no program place its windows: there the window system moves it, and the saved
    // position stays as it is.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    ZiehenAktiv = true;
    ZiehenAbstandX = bildschirmpunkt.x() - x();
    ZiehenAbstandY = bildschirmpunkt.y() - y();
}

void TfrmQorTextauswahl::shpTextauswahlMouseMove(const QPoint &bildschirmpunkt)
{
    if (ZiehenAktiv)
        move(bildschirmpunkt.x() - ZiehenAbstandX, bildschirmpunkt.y() - ZiehenAbstandY);
}

void TfrmQorTextauswahl::shpTextauswahlMouseUp()
{
    if (ZiehenAktiv) {
        m_einstellungen.FensterTextauswahlVonLinks = x();
        m_einstellungen.FensterTextauswahlVonOben = y();
    }
    ZiehenAktiv = false;
    if (QWidget *haupt = parentWidget(); haupt && !haupt->isActiveWindow())
        haupt->activateWindow();
}

void TfrmQorTextauswahl::sbSchliessenClick()
{
    hide();
}
