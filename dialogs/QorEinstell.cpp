// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/QorEinstell.h"

#include "controls/DecimalNumberEdit.h"
#include "controls/Eingabefeld.h"
#include "controls/NumberEdit.h"
#include "core/Einstellungen.h"
#include "core/Kassensturz.h"
#include "core/KassenbuchDokument.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Dialograhmen.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Kern;

namespace {

// One topic serves both the F1 shortcut set up in the constructor and the footer's help button, so
// both open the same section of the help page.
const QString HilfeThema = QStringLiteral("Hilfe/QorvikHilfe.html#DateiEinstellungen");

// A short form, so that each of the many check boxes below fits on one line: the new box is passed
// through Benannt together with its object name.
QCheckBox *checkBox(const char *name, const QString &text)
{
    return Benannt(new QCheckBox(text), name);
}

QRadioButton *radioButton(const char *name, const QString &text)
{
    return Benannt(new QRadioButton(text), name);
}

} // namespace

// The controls are built empty here. FormShow fills them and is handed to ZentriereBeimZeigen, so
// the values are read from the settings and the book afresh each time the dialog is shown, not
// once at construction.
TfrmQorEinstell::TfrmQorEinstell(TEinstellungen &einstellungen, KassenbuchDokument &dokument, Meldungsdienst &meldungen,
                                 Dateidialogdienst &dateidialoge, Hilfedienst &hilfe, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_einstellungen(einstellungen)
    , m_dokument(dokument)
    , m_meldungen(meldungen)
    , m_dateidialoge(dateidialoge)
    , m_hilfe(hilfe)
{
    setObjectName(QStringLiteral("frmQorEinstell"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    Fensterhilfe(*this, m_hilfe, HilfeThema);
    setFixedSize(510, 545);
    // White, with dark text also under a dark desktop theme.
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    setPalette(weiss);
    setAutoFillBackground(true);

    // The tab order fixes the page indexes: Programmeinstellungen is page 0 and Dateieinstellungen
    // is page 1.
    PageControl = Benannt(new QTabWidget, "PageControl");
    tsProgrammeinstellungen = erstelleProgrammeinstellungen();
    tsDateieinstellungen = erstelleDateieinstellungen();
    PageControl->addTab(tsProgrammeinstellungen, QStringLiteral("Programmeinstellungen"));
    PageControl->addTab(tsDateieinstellungen, QStringLiteral("Dateieinstellungen"));

    // The outer layout has no margins and no spacing, so the footer reaches the dialog's edges.
    // The pages get their 12-pixel margin from the inner layout instead.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *seiten = new QVBoxLayout;
    seiten->setContentsMargins(12, 12, 12, 12);
    seiten->addWidget(PageControl);
    // Stretch 1 gives all spare height to the pages, so the footer keeps its own height.
    layout->addLayout(seiten, 1);
    sbHilfeEinstellungen = Hilfeknopf("sbHilfeEinstellungen", m_hilfe, HilfeThema);
    btnOk = Benannt(new QPushButton(QStringLiteral("Ok")), "btnOk");
    btnAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen")), "btnAbbrechen");
    shpFussleiste = Fussleiste("shpFussleiste", sbHilfeEinstellungen, {btnOk, btnAbbrechen});
    layout->addWidget(shpFussleiste);
    // Only a button that already belongs to the dialog stays its default once Tab has passed it.
    btnOk->setDefault(true);

    // btnOkClick runs before accept, while the controls still hold the user's values. Abbrechen,
    // Esc and the close box go straight to reject and write nothing back.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        btnOkClick();
        accept();
    });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    ZentriereBeimZeigen(*this, [this] { FormShow(); });
}

QWidget *TfrmQorEinstell::erstelleProgrammeinstellungen()
{
    auto *seite = Benannt(new QWidget, "tsProgrammeinstellungen");
    auto *layout = new QVBoxLayout(seite);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);

    lblArbeitsverzeichnis = Benannt(new QLabel(QStringLiteral("Arbeitsordner")), "lblArbeitsverzeichnis");
    direditStartOrdner = Benannt(new QLineEdit, "direditStartOrdner");
    direditStartOrdner->setReadOnly(true);
    lblArbeitsverzeichnis->setBuddy(direditStartOrdner);
    // The folder icon sits inside the read-only field at its trailing edge. Triggering it opens
    // the folder dialog, which is the only way the path changes here.
    actStartOrdnerWaehlen = direditStartOrdner->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                                          QLineEdit::TrailingPosition);
    actStartOrdnerWaehlen->setObjectName(QStringLiteral("actStartOrdnerWaehlen"));
    actStartOrdnerWaehlen->setToolTip(QStringLiteral("Ordner wählen"));
    connect(actStartOrdnerWaehlen, &QAction::triggered, this, &TfrmQorEinstell::direditStartOrdnerWaehlen);
    layout->addWidget(lblArbeitsverzeichnis);
    layout->addWidget(direditStartOrdner);
    layout->addSpacing(8);

    cbLetzteLaden = checkBox("cbLetzteLaden", QStringLiteral("Zuletzt geöffnetes Kassenbuch beim Start laden."));
    cbMinuswarnung = checkBox("cbMinuswarnung", QStringLiteral("Bei Minusbestand warnen."));
    cbMitKomma = checkBox("cbMitKomma", QStringLiteral("Eingabe mit Dezimaltrenner."));
    cbZuletztGeoeffnetLoeschen = checkBox("cbZuletztGeoeffnetLoeschen",
                                          QStringLiteral("Beim Beenden die Liste der zuletzt geöffneten Dateien leeren."));
    for (QCheckBox *cb : {cbLetzteLaden, cbMinuswarnung, cbMitKomma, cbZuletztGeoeffnetLoeschen})
        layout->addWidget(cb);
    layout->addSpacing(8);

    lblVormonatsbuchungen = Benannt(new QLabel(QStringLiteral("Vormonatsbuchungen")), "lblVormonatsbuchungen");
    rbVormonatAblehnen = radioButton("rbVormonatAblehnen", QStringLiteral("ablehnen"));
    rbVormonatWarnen = radioButton("rbVormonatWarnen", QStringLiteral("warnen"));
    rbVormonatZulassen = radioButton("rbVormonatZulassen", QStringLiteral("zulassen"));
    // One choice of three; a button's id is its TVormonat.
    m_vormonat = new QButtonGroup(seite);
    auto *radios = new QVBoxLayout;
    radios->setContentsMargins(16, 0, 0, 0);
    // Each id is the int value of its TVormonat. FormShow and btnOkClick therefore convert between
    // button and setting by a plain cast, and the three values must stay distinct and must not be
    // -1, the id QButtonGroup uses for an automatic id.
    const std::pair<QRadioButton *, TVormonat> knoepfe[] = {
        {rbVormonatAblehnen, TVormonat::Ablehnen},
        {rbVormonatWarnen, TVormonat::Warnen},
        {rbVormonatZulassen, TVormonat::Zulassen},
    };
    for (const auto &[rb, wahl] : knoepfe) {
        m_vormonat->addButton(rb, int(wahl));
        radios->addWidget(rb);
    }
    layout->addWidget(lblVormonatsbuchungen);
    layout->addLayout(radios);
    layout->addSpacing(8);

    cbZeilenFarbig = checkBox("cbZeilenFarbig", QStringLiteral("Zeilen farbig absetzen."));
    layout->addWidget(cbZeilenFarbig);
    layout->addSpacing(8);

    // The cash count's bookings: the account of a difference, the key of the day's takings.
    numKontoKassendifferenz = Benannt(new TNumberEdit, "numKontoKassendifferenz");
    numKontoKassendifferenz->setMaxLength(7);
    numKontoKassendifferenz->setFixedWidth(90);
    cobTasteTageseinnahmen = Benannt(new QComboBox, "cobTasteTageseinnahmen");
    // The entries are keys 1 to AnzahlFunktionstasten, so key n sits at index n-1. For example,
    // key 3 is at index 2: FormShow subtracts 1 and btnOkClick adds 1 back.
    for (int n = 1; n <= AnzahlFunktionstasten; ++n)
        cobTasteTageseinnahmen->addItem(TastenName(n));
    auto *kasse = new QFormLayout;
    kasse->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    kasse->setContentsMargins(0, 0, 0, 0);
    // The label texts are plain char literals because "für" holds a non-ASCII letter. They are
    // converted with fromUtf8 when each label is made.
    const std::pair<const char *, QWidget *> kassenzeilen[] = {
        {"Konto für Kassendifferenzen", numKontoKassendifferenz},
        {"Taste für Tageseinnahmen", cobTasteTageseinnahmen}};
    for (const auto &[text, feld] : kassenzeilen) {
        auto *label = new QLabel(QString::fromUtf8(text));
        label->setBuddy(feld);
        kasse->addRow(label, feld);
    }
    layout->addLayout(kasse);
    // The stretch keeps all rows at the top of the page when the fixed-size dialog has height to
    // spare.
    layout->addStretch(1);
    return seite;
}

QWidget *TfrmQorEinstell::erstelleDateieinstellungen()
{
    auto *seite = Benannt(new QWidget, "tsDateieinstellungen");
    auto *layout = new QFormLayout(seite);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setVerticalSpacing(10);
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    ediUeberschrift = Benannt(new TEingabefeld, "ediUeberschrift");
    ediUeberschrift->setMaxLength(40);
    ediUeberschrift->setFixedWidth(260);
    ediWaehrung = Benannt(new TEingabefeld, "ediWaehrung");
    ediWaehrung->setMaxLength(3);
    ediWaehrung->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ediWaehrung->setFixedWidth(60);
    numKontonummer = Benannt(new TNumberEdit, "numKontonummer");
    numKontonummer->setMaxLength(7);
    numKontonummer->setFixedWidth(90);
    nedNummerierung = Benannt(new TDecimalNumberEdit, "nedNummerierung");
    nedNummerierung->setMatrix(QStringLiteral("9999"));
    nedNummerierung->setFixedWidth(60);

    // Each row gives the label's object name, its text and its field. The loop below makes the
    // label and sets it as the buddy of its field, in the order the rows are listed here.
    const struct
    {
        const char *name;
        QString text;
        QWidget *feld;
    } zeilen[] = {
        {"lblUeberschrift", QStringLiteral("Überschrift für den Ausdruck"), ediUeberschrift},
        {"lblWaehrung", QStringLiteral("Währung"), ediWaehrung},
        {"lblKontonummer", QStringLiteral("Kontonummer"), numKontonummer},
        {"lblNummerierung", QStringLiteral("Nummerierung beginnen bei"), nedNummerierung},
    };
    for (const auto &z : zeilen) {
        auto *label = Benannt(new QLabel(z.text), z.name);
        label->setBuddy(z.feld);
        layout->addRow(label, z.feld);
    }
    return seite;
}

// The program settings come from m_einstellungen. The warning on negative balances and the four
// file values come from the open book through m_dokument, because they belong to the book, not to
// the program.
void TfrmQorEinstell::FormShow()
{
    cbMitKomma->setChecked(m_einstellungen.MitKomma);
    cbZeilenFarbig->setChecked(m_einstellungen.ZeilenFarbig);
    cbLetzteLaden->setChecked(m_einstellungen.LetzteLaden);
    const TKassenbuch &buch = m_dokument.Buch();
    cbMinuswarnung->setChecked(buch.Minuswarnung);
    m_vormonat->button(int(m_einstellungen.Vormonat))->setChecked(true);
    cbZuletztGeoeffnetLoeschen->setChecked(m_einstellungen.ZuletztGeoeffnetLoeschen);
    // While a balance is negative the warning cannot be switched on, nor its state changed.
    cbMinuswarnung->setEnabled(!MinusBestandVorhanden(buch));
    direditStartOrdner->setText(m_einstellungen.StartOrdner);
    numKontoKassendifferenz->zeige(m_einstellungen.KontoKassendifferenz);
    // The stored key number maps to combo index number minus 1; for example, key 1 is index 0.
    cobTasteTageseinnahmen->setCurrentIndex(TageseinnahmenTaste(m_einstellungen.TasteTageseinnahmen) - 1);
    // The book's values are shown whole, also where typing could not make them (a longer heading
    // from a file, a numbering beyond the mask).
    ediWaehrung->zeige(buch.Waehrung);
    numKontonummer->zeige(buch.Kontonummer);
    // The numbering start is an int in the book and goes to the field as decimal text; btnOkClick
    // parses it back.
    nedNummerierung->zeige(QString::number(buch.Nummerierung));
    ediUeberschrift->zeige(buch.Ueberschrift);
}

void TfrmQorEinstell::btnOkClick()
{
    // Starting from a copy of the current values keeps every setting this dialog does not show.
    // All program settings then change together through the single Setze call below.
    TEinstellungswerte neu = m_einstellungen;
    neu.MitKomma = cbMitKomma->isChecked();
    neu.ZeilenFarbig = cbZeilenFarbig->isChecked();
    neu.LetzteLaden = cbLetzteLaden->isChecked();
    // The warning is a value of the book, so it goes to the document at once and is not part of
    // neu.
    m_dokument.SetzeMinuswarnung(cbMinuswarnung->isChecked());
    neu.ZuletztGeoeffnetLoeschen = cbZuletztGeoeffnetLoeschen->isChecked();
    // checkedId is -1 while no button is checked. In that case the stored choice stays as it was.
    if (m_vormonat->checkedId() >= 0)
        neu.Vormonat = TVormonat(m_vormonat->checkedId());
    neu.KontoKassendifferenz = numKontoKassendifferenz->text();
    neu.TasteTageseinnahmen = cobTasteTageseinnahmen->currentIndex() + 1;

    // This check must come before the field is read on the next line, because it may clear the
    // field. A folder that cannot be created is then stored as an empty working folder.
    pruefeStartOrdner();
    neu.StartOrdner = direditStartOrdner->text();
    // The windows that show by a setting follow it from here.
    m_einstellungen.Setze(neu);

    // The book's values: each one that differs from its field is taken over. An emptied
    // numbering field keeps the numbering start as it is.
    TDateieinstellungen werte{ediWaehrung->text(), numKontonummer->text(), ediUeberschrift->text(),
                              m_dokument.Buch().Nummerierung};
    bool gelesen = false;
    // toInt fails on empty or non-numeric text and sets gelesen to false. Text such as "0042"
    // reads as 42.
    const int nummerierung = nedNummerierung->text().toInt(&gelesen);
    if (gelesen)
        werte.Nummerierung = nummerierung;
    m_dokument.SetzeDateieinstellungen(werte);
}

void TfrmQorEinstell::pruefeStartOrdner()
{
    const QString ordner = direditStartOrdner->text();
    // An empty field means no working folder and needs no check. A folder that already exists
    // needs no question.
    if (ordner.isEmpty() || QFileInfo(ordner).isDir())
        return;
    const QMessageBox::StandardButton antwort = m_meldungen.zeige(
        Frage(QStringLiteral("Ordner anlegen"),
              QStringLiteral("Der Ordner: ") + ordner
                  + QStringLiteral(" ist nicht vorhanden.\r\n\r\nSoll er angelegt werden?"),
              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes));
    // On No, and on closing the question, nothing is created and the path stays in the field. The
    // missing folder is then stored as typed.
    if (antwort != QMessageBox::Yes)
        return;
    // mkpath also creates missing parent folders. Whether it worked is judged by checking the path
    // again.
    QDir().mkpath(ordner);
    if (QFileInfo(ordner).isDir())
        return;
    m_meldungen.zeige(Warnmeldung(QStringLiteral("Ordner anlegen"),
                                  QStringLiteral("Der Ordner: ") + ordner
                                      + QStringLiteral(" kann nicht angelegt werden. Mögliche Gründe können sein:\r\n"
                                                       "Der Zugriff auf das Laufwerk ist nicht möglich\r\n"
                                                       "oder der Ordnername ist nicht zulässig.")));
    // The cleared field is what btnOkClick stores as the working folder.
    direditStartOrdner->clear();
}

void TfrmQorEinstell::direditStartOrdnerWaehlen()
{
    // The folder dialog opens at the current working folder, or at the home folder while none is
    // set.
    const QString start = direditStartOrdner->text().isEmpty() ? QDir::homePath() : direditStartOrdner->text();
    const QString ordner = m_dateidialoge.ordner(QStringLiteral("Arbeitsordner"), start);
    // An empty answer leaves the field as it is.
    if (!ordner.isEmpty())
        direditStartOrdner->setText(ordner);
}
