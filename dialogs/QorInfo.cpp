// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/QorInfo.h"

#include "dialogs/Bilder.h"
#include "dialogs/Dialograhmen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The window's fixed size; the band and the button are placed from it.
constexpr int Breite = 760;
constexpr int Hoehe = 410;
const QColor Hintergrund(255, 114, 19);
// The pixmap is rendered at exactly this size.
const QRect BildOrt(40, 65, 660, 200);
// The band covers the bottom 75 pixels, from y 335 (410 − 75) down.
constexpr int BandHoehe = 75;
const QColor Band(219, 227, 226);
// Dark text on the light band: white there could hardly be read.
const QColor Schrift(60, 60, 60);
constexpr int TextAbstandUnten = 8;
constexpr int KnopfAbstandRechts = 20;
constexpr int KnopfMindestBreite = 60;

// The second line under the version: the maker's address.
const QString Herstelleradresse = QStringLiteral("Velt · Postfach 10 01 23 · 12345 Musterstadt");
// The third: the licence under which Qorvik is free software.
const QString Lizenz = QStringLiteral("Lizenz: GNU GPL v3 oder neuer");

// Changing a copy of the palette keeps all other colour roles as they were.
void faerbe(QWidget *widget, QPalette::ColorRole rolle, const QColor &farbe)
{
    QPalette p = widget->palette();
    p.setColor(rolle, farbe);
    widget->setPalette(p);
}

} // namespace

TfrmInfo::TfrmInfo(const QString &version, const QString &copyright, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_version(version)
    , m_copyright(copyright)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Programminfo"));
    setFixedSize(Breite, Hoehe);
    faerbe(this, QPalette::Window, Hintergrund);
    // Without auto-fill the Window colour set above would not be painted.
    setAutoFillBackground(true);

    imgHintergrund = Benannt(new QLabel(this), "imgHintergrund");
    imgHintergrund->setGeometry(BildOrt);
    // Rendering at the device pixel ratio keeps the picture sharp on scaled screens.
    imgHintergrund->setPixmap(Bild(TBild::Programminfo, BildOrt.size(), devicePixelRatioF()));

    shpFussleiste = Benannt(new QFrame(this), "shpFussleiste");
    shpFussleiste->setFrameShape(QFrame::NoFrame);
    shpFussleiste->setGeometry(0, Hoehe - BandHoehe, Breite, BandHoehe);
    faerbe(shpFussleiste, QPalette::Window, Band);
    shpFussleiste->setAutoFillBackground(true);

    lblCopyright = Benannt(new QLabel(shpFussleiste), "lblCopyright");
    lblCopyright->setTextFormat(Qt::PlainText);
    lblCopyright->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    faerbe(lblCopyright, QPalette::WindowText, Schrift);

    btnOk = Benannt(new QPushButton(QStringLiteral("Ok"), shpFussleiste), "btnOk");
    btnOk->setDefault(true);
    btnOk->setMinimumWidth(KnopfMindestBreite);
    // The button is at least 60 pixels wide, or wider when its text needs it.
    btnOk->resize(qMax(KnopfMindestBreite, btnOk->sizeHint().width()), btnOk->sizeHint().height());
    // With a width of 80 the button sits at x 660 (760 − 20 − 80), vertically centred in the band.
    btnOk->move(Breite - KnopfAbstandRechts - btnOk->width(), (BandHoehe - btnOk->height()) / 2);
    // Ok and Enter close the window, Escape too (as every dialog's cancel).
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    ZentriereBeimZeigen(*this, [this] { FormShow(); });
}

void TfrmInfo::FormShow()
{
    lblCopyright->setText(QStringLiteral("Version ") + m_version + QStringLiteral(" – ") + m_copyright + u'\n'
                          + Herstelleradresse + u'\n' + Lizenz);
    // adjustSize first, so the size used for centring is the text's own. For a label 300 × 40 it
    // lands at x 230 ((760 − 300) / 2) and y 27 (75 − 8 − 40).
    lblCopyright->adjustSize();
    // Centred in the band, its lower edge a few pixels above the band's.
    lblCopyright->move((Breite - lblCopyright->width()) / 2,
                       BandHoehe - TextAbstandUnten - lblCopyright->height());
    btnOk->setFocus();
    // When the window shows on a screen with another scale, the picture is rendered again.
    // qFuzzyCompare is used because the ratios are floating-point numbers.
    if (!qFuzzyCompare(imgHintergrund->pixmap().devicePixelRatio(), devicePixelRatioF()))
        imgHintergrund->setPixmap(Bild(TBild::Programminfo, BildOrt.size(), devicePixelRatioF()));
}
