// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/QorFtasten.h"

#include "controls/Eingabefeld.h"
#include "controls/NumberEdit.h"
#include "core/KassenbuchDokument.h"
#include "dialogs/Bilder.h"
#include "dialogs/Dialograhmen.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"

#include <QCheckBox>
#include <QCollator>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Kern;

namespace {

const QString HilfeThema = QStringLiteral("Hilfe/QorvikHilfe.html#TastenbelegungBearbeiten");

constexpr int ErsteZeile = 40; // top of row 1
constexpr int Zeilenabstand = 20;
constexpr int Zeilenhoehe = 19;
// Columns: key name, AutoEnter, account, text; the buttons on the right.
constexpr int NameX = 8, NameBreite = 62;
constexpr int EnterX = 76, EnterBreite = 76;
constexpr int KontoX = 152, KontoBreite = 78;
constexpr int TextX = 230, TextBreite = 254;
constexpr int KnoepfeX = 498, KnoepfeBreite = 100;

const QColor Markiert(215, 228, 242);
const QColor Feld(Qt::white);
const QColor Creme(255, 251, 240);
const QColor Schrift(Qt::black);

// A background colour always goes with a text colour, so a dark desktop theme stays readable.
void faerbe(QWidget *widget, const QColor &grund)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, grund);
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::WindowText, Schrift);
    p.setColor(QPalette::Text, Schrift);
    widget->setPalette(p);
}

QFrame *flaeche(QWidget *eltern, const QString &name, const QRect &ort, const QColor &farbe)
{
    auto *f = Benannt(new QFrame(eltern), name);
    f->setFrameShape(QFrame::NoFrame);
    faerbe(f, farbe);
    f->setAutoFillBackground(true);
    f->setGeometry(ort);
    return f;
}

QLabel *kopf(QWidget *eltern, const QString &name, const QString &text, Qt::Alignment ausrichtung, int x,
             int breite)
{
    auto *l = Benannt(new QLabel(text, eltern), name);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(1);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    l->setGeometry(x, ErsteZeile - 22, breite, 22);
    return l;
}

QToolButton *bildknopf(QWidget *eltern, const QString &name, TBild bild, const QString &hinweis)
{
    auto *k = Benannt(new QToolButton(eltern), name);
    k->setIcon(Bild(bild));
    k->setIconSize(QSize(20, 20));
    k->setFixedSize(32, 32);
    k->setAutoRaise(true);
    k->setToolTip(hinweis);
    // The buttons leave the focus in the row the user works in.
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

// An account as a whole number of any length: its digits without leading zeros; empty when the
// account holds anything but digits (possible from a key file).
QString Ziffern(const QString &konto)
{
    const QString k = konto.trimmed();
    if (k.isEmpty() || !std::all_of(k.cbegin(), k.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QString();
    int i = 0;
    while (i < k.size() - 1 && k.at(i) == u'0')
        ++i;
    return k.mid(i);
}

// Accounts by their numbers; accounts that are no numbers after all numbers, by their text.
int VergleicheKonten(const QString &a, const QString &b, const QCollator &text)
{
    const QString za = Ziffern(a);
    const QString zb = Ziffern(b);
    if (!za.isEmpty() && !zb.isEmpty()) {
        if (za.size() != zb.size())
            return za.size() < zb.size() ? -1 : 1;
        return za.compare(zb);
    }
    if (!za.isEmpty() || !zb.isEmpty())
        return za.isEmpty() ? 1 : -1;
    return text.compare(a, b);
}

} // namespace

TfrmQorFtasten::TfrmQorFtasten(KassenbuchDokument &dokument, Meldungsdienst &meldungen, Hilfedienst &hilfe,
                               QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_dokument(dokument)
    , m_meldungen(meldungen)
    , m_hilfe(hilfe)
{
    setObjectName(QStringLiteral("frmQorFtasten"));
    setWindowTitle(QStringLiteral("Funktionstastenbelegung"));
    setFixedSize(610, 540);
    // The rows are fixed in pixels, so is the font: 12 pixels, as 9 points at 96 DPI.
    QFont schrift = font();
    schrift.setPixelSize(12);
    setFont(schrift);

    const int listenHoehe = Zeilen * Zeilenabstand;
    shpFeld1 = flaeche(this, QStringLiteral("shpFeld1"), QRect(EnterX, ErsteZeile, EnterBreite, listenHoehe), Creme);
    shpFeld2 = flaeche(this, QStringLiteral("shpFeld2"), QRect(KontoX, ErsteZeile, KontoBreite, listenHoehe), Feld);
    shpFeld3 = flaeche(this, QStringLiteral("shpFeld3"), QRect(TextX, ErsteZeile, TextBreite, listenHoehe), Feld);

    pnlAutoEnter = kopf(this, QStringLiteral("pnlAutoEnter"), QStringLiteral("AutoEnter "), Qt::AlignRight, EnterX,
                        EnterBreite);
    pnlKonto = kopf(this, QStringLiteral("pnlKonto"), QStringLiteral("Konto "), Qt::AlignRight, KontoX, KontoBreite);
    pnlText = kopf(this, QStringLiteral("pnlText"), QStringLiteral("  Text"), Qt::AlignLeft, TextX, TextBreite);
    for (QLabel *sortierbar : {pnlKonto, pnlText}) {
        sortierbar->setCursor(Qt::PointingHandCursor);
        sortierbar->installEventFilter(this);
    }

    // Rows in tab order: check box, account, text, row after row.
    for (int n = 1; n <= Zeilen; ++n) {
        const int y = ErsteZeile + Zeilenabstand * (n - 1);
        QLabel *name = lblF[n - 1] = Benannt(new QLabel(TastenName(n), this), QStringLiteral("lblF%1").arg(n));
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        name->setGeometry(NameX, y, NameBreite, Zeilenhoehe);

        QCheckBox *enter = cbFtasteEnter[n - 1] =
            Benannt(new QCheckBox(this), QStringLiteral("cbFtasteEnter%1").arg(n));
        // A light box on the cream column, whatever the desktop theme.
        QPalette kasten = enter->palette();
        kasten.setColor(QPalette::Window, Creme);
        kasten.setColor(QPalette::Base, Feld);
        kasten.setColor(QPalette::Text, Schrift);
        kasten.setColor(QPalette::WindowText, Schrift);
        enter->setPalette(kasten);
        const int kastenBreite = enter->sizeHint().width();
        enter->setGeometry(EnterX + (EnterBreite - kastenBreite) / 2, y, kastenBreite, Zeilenhoehe);

        TNumberEdit *konto = numFtasteKonto[n - 1] =
            Benannt(new TNumberEdit(this), QStringLiteral("numFtasteKonto%1").arg(n));
        konto->setMaxLength(7);
        konto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        konto->setFrame(false);
        konto->setGeometry(KontoX + 2, y, KontoBreite - 6, Zeilenhoehe);

        TEingabefeld *text = ediFtasteText[n - 1] =
            Benannt(new TEingabefeld(this), QStringLiteral("ediFtasteText%1").arg(n));
        text->setMaxLength(30);
        text->setFrame(false);
        text->setGeometry(TextX + 4, y, TextBreite - 6, Zeilenhoehe);

        for (QWidget *feld : std::initializer_list<QWidget *>{enter, konto, text})
            feld->installEventFilter(this);
    }

    shpFeld4 = Benannt(new QFrame(this), QStringLiteral("shpFeld4"));
    shpFeld4->setFrameShape(QFrame::NoFrame);
    shpFeld4->setGeometry(KnoepfeX, ErsteZeile, KnoepfeBreite, listenHoehe);
    btnLoeschen = Benannt(new QPushButton(QStringLiteral("Löschen"), shpFeld4), QStringLiteral("btnLoeschen"));
    sbAufwaerts = bildknopf(shpFeld4, QStringLiteral("sbAufwaerts"), TBild::Aufwaerts,
                            QStringLiteral("Eintrag nach oben verschieben"));
    sbHilfe = bildknopf(shpFeld4, QStringLiteral("sbHilfe"), TBild::Hilfe,
                        QStringLiteral("Hilfe zur Funktionstastenbelegung"));
    sbAbwaerts = bildknopf(shpFeld4, QStringLiteral("sbAbwaerts"), TBild::Abwaerts,
                           QStringLiteral("Eintrag nach unten verschieben"));
    btnAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen"), shpFeld4), QStringLiteral("btnAbbrechen"));
    btnOk = Benannt(new QPushButton(QStringLiteral("OK"), shpFeld4), QStringLiteral("btnOk"));
    btnOk->setDefault(true);

    auto *spalte = new QVBoxLayout(shpFeld4);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(6);
    spalte->addWidget(btnLoeschen);
    spalte->addStretch(1);
    for (QToolButton *k : {sbAufwaerts, sbHilfe, sbAbwaerts})
        spalte->addWidget(k, 0, Qt::AlignHCenter);
    spalte->addStretch(1);
    spalte->addWidget(btnAbbrechen);
    spalte->addWidget(btnOk);

    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmQorFtasten::btnLoeschenClick);
    connect(sbAufwaerts, &QToolButton::clicked, this, [this] { EintragAufAb(true); });
    connect(sbAbwaerts, &QToolButton::clicked, this, [this] { EintragAufAb(false); });
    connect(sbHilfe, &QToolButton::clicked, this, &TfrmQorFtasten::sbHilfeClick);
    // Esc and the close box cancel as this button does.
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        btnOkClick();
        accept();
    });
    Fensterhilfe(*this, m_hilfe, HilfeThema);
    // The keys of the book each time the program opens the dialog; edits not yet confirmed
    // survive the window being shown or activated again (after a message, after another program
    // had the focus).
    ZentriereBeimZeigen(*this, [this] {
        SetBelegung();
        fokusErsteZeile();
    });
}

bool TfrmQorFtasten::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        GetFocusZeile();
    } else if ((objekt == pnlKonto || objekt == pnlText) && event->type() == QEvent::MouseButtonRelease) {
        auto *maus = static_cast<QMouseEvent *>(event);
        auto *kopf = static_cast<QLabel *>(objekt);
        if (maus->button() == Qt::LeftButton && kopf->rect().contains(maus->position().toPoint())) {
            if (objekt == pnlKonto)
                pnlKontoClick();
            else
                pnlTextClick();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, event);
}

void TfrmQorFtasten::SetBelegung()
{
    const TFunktionstasten &tasten = m_dokument.Buch().Funktionstasten;
    for (int n = 1; n <= Zeilen; ++n) {
        const TFunktionstaste &taste = tasten.at(n - 1);
        // Shown whole, also what typing could not make (an account with letters or more than
        // seven digits from a key file, a longer text from an import): OK keeps it as it is.
        setzeZeile(n, {taste.Text, taste.Konto, taste.AutoEnter});
    }
}

void TfrmQorFtasten::ClearBelegung()
{
    for (int n = 1; n <= Zeilen; ++n)
        setzeZeile(n, TFtastenObjekt());
}

TfrmQorFtasten::TFtastenObjekt TfrmQorFtasten::zeile(int n) const
{
    return {ediFtasteText[n - 1]->text(), numFtasteKonto[n - 1]->text(), cbFtasteEnter[n - 1]->isChecked()};
}

void TfrmQorFtasten::setzeZeile(int n, const TFtastenObjekt &objekt)
{
    cbFtasteEnter[n - 1]->setChecked(objekt.AutoEnter);
    numFtasteKonto[n - 1]->zeige(objekt.Konto);
    ediFtasteText[n - 1]->zeige(objekt.Text);
}

void TfrmQorFtasten::GetFocusZeile()
{
    for (int n = 1; n <= Zeilen; ++n) {
        if (cbFtasteEnter[n - 1]->hasFocus() || numFtasteKonto[n - 1]->hasFocus()
            || ediFtasteText[n - 1]->hasFocus()) {
            markiereZeile(n);
            return;
        }
    }
}

void TfrmQorFtasten::markiereZeile(int n)
{
    FocusZeile = n;
    for (int i = 1; i <= Zeilen; ++i) {
        const QColor &grund = i == n ? Markiert : Feld;
        faerbe(numFtasteKonto[i - 1], grund);
        faerbe(ediFtasteText[i - 1], grund);
    }
}

void TfrmQorFtasten::fokusErsteZeile()
{
    numFtasteKonto[0]->setFocus(Qt::OtherFocusReason);
    // Before the window is active the focus event comes later; the highlight is set already.
    markiereZeile(1);
}

void TfrmQorFtasten::EintragAufAb(bool auf)
{
    if ((auf && FocusZeile == 1) || (!auf && FocusZeile == Zeilen))
        return;
    const int t = auf ? FocusZeile - 1 : FocusZeile + 1;
    const TFtastenObjekt hier = zeile(FocusZeile);
    setzeZeile(FocusZeile, zeile(t));
    setzeZeile(t, hier);
    numFtasteKonto[t - 1]->setFocus(Qt::OtherFocusReason);
    // The highlight and the current row follow the entry also while the focus event is pending.
    markiereZeile(t);
}

void TfrmQorFtasten::pnlKontoClick()
{
    SortSpalte = 1;
    KontoAufsteigend = !KontoAufsteigend;
    SortAufsteigend = KontoAufsteigend;
    sortiere();
    TextAufsteigend = false;
    fokusErsteZeile();
}

void TfrmQorFtasten::pnlTextClick()
{
    SortSpalte = 2;
    TextAufsteigend = !TextAufsteigend;
    SortAufsteigend = TextAufsteigend;
    sortiere();
    KontoAufsteigend = false;
    fokusErsteZeile();
}

void TfrmQorFtasten::sortiere()
{
    std::array<TFtastenObjekt, Zeilen> liste;
    for (int n = 1; n <= Zeilen; ++n)
        liste[n - 1] = zeile(n);

    // Texts without regard to letter case, in the word order of the user's language.
    QCollator text{QLocale()};
    text.setCaseSensitivity(Qt::CaseInsensitive);
    const auto schluessel = [this](const TFtastenObjekt &o) -> const QString & {
        return SortSpalte == 1 ? o.Konto : o.Text;
    };
    const auto vergleiche = [&](const TFtastenObjekt &a, const TFtastenObjekt &b) {
        const QString &ka = schluessel(a);
        const QString &kb = schluessel(b);
        // Rows without a key come last, in both directions.
        if (ka.isEmpty() || kb.isEmpty())
            return int(ka.isEmpty()) - int(kb.isEmpty());
        const int c = SortSpalte == 1 ? VergleicheKonten(ka, kb, text) : text.compare(ka, kb);
        return SortAufsteigend ? c : -c;
    };
    // Rows with equal keys keep their order.
    std::stable_sort(liste.begin(), liste.end(),
                     [&](const TFtastenObjekt &a, const TFtastenObjekt &b) { return vergleiche(a, b) < 0; });

    for (int n = 1; n <= Zeilen; ++n)
        setzeZeile(n, liste[n - 1]);
}

void TfrmQorFtasten::btnLoeschenClick()
{
    const QMessageBox::StandardButton antwort = m_meldungen.zeige(
        Frage(QStringLiteral("Tastenbelegung löschen"),
              QStringLiteral("Möchten Sie wirklich die gesamte Tastenbelegung löschen?"),
              QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
    if (antwort == QMessageBox::Yes)
        ClearBelegung();
    fokusErsteZeile();
}

void TfrmQorFtasten::btnOkClick()
{
    TFunktionstasten tasten;
    for (int n = 1; n <= Zeilen; ++n) {
        // Taken as the rows hold them, without trimming.
        const TFtastenObjekt o = zeile(n);
        tasten[n - 1] = {o.Text, o.Konto, o.AutoEnter};
    }
    // An unchanged table leaves the book unchanged, so closing asks no needless question.
    if (tasten != m_dokument.Buch().Funktionstasten)
        m_dokument.SetzeFunktionstasten(tasten);
}

void TfrmQorFtasten::sbHilfeClick()
{
    m_hilfe.zeige(HilfeThema);
}
