#include "output/QorExport.h"

#include "core/Einstellungen.h"
#include "core/KassenbuchDokument.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"
#include "output/Fensterteile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Kern;

namespace {
const QString HilfeThema = QStringLiteral("Hilfe/QorvikHilfe.html#DateiExportieren");
}

TfrmQorExport::TfrmQorExport(KassenbuchDokument &dokument, TEinstellungen &einstellungen, Meldungsdienst &meldungen,
                             Dateidialogdienst &dateidialoge, Hilfedienst &hilfe, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_dokument(dokument)
    , m_einstellungen(einstellungen)
    , m_meldungen(meldungen)
    , m_dateidialoge(dateidialoge)
    , m_hilfe(hilfe)
{
    setObjectName(QStringLiteral("frmQorExport"));
    setWindowTitle(QStringLiteral("Exportieren"));
    setFixedSize(640, 370);
    Weiss(this);
    Fensterhilfe(*this, m_hilfe, HilfeThema);

    // Months
    gbExportieren = Benannt(new QGroupBox(QStringLiteral(" Kassenbuch exportieren ")), "gbExportieren");
    lblVonMonat = Benannt(new QLabel, "lblVonMonat");
    seVon = Benannt(new QSpinBox, "seVon");
    lblBisMonat = Benannt(new QLabel, "lblBisMonat");
    seBis = Benannt(new QSpinBox, "seBis");
    for (QSpinBox *feld : {seVon, seBis}) {
        feld->setRange(1, 12);
        feld->setFixedWidth(60);
        feld->setAlignment(Qt::AlignRight);
    }
    seVon->setValue(1);
    seBis->setValue(12);
    lblVonMonat->setBuddy(seVon);
    lblBisMonat->setBuddy(seBis);
    auto *monate = new QGridLayout(gbExportieren);
    monate->setContentsMargins(16, 12, 16, 12);
    monate->setHorizontalSpacing(12);
    monate->addWidget(seVon, 0, 0);
    monate->addWidget(lblVonMonat, 0, 1);
    monate->addWidget(seBis, 1, 0);
    monate->addWidget(lblBisMonat, 1, 1);
    monate->setColumnStretch(1, 1);

    // Layout and file type
    gbExportformat = Benannt(new QGroupBox(QStringLiteral(" Exportformat ")), "gbExportformat");
    cobExFormat = Benannt(new QComboBox, "cobExFormat");
    cobExFormat->addItems({QStringLiteral("Benutzerdefiniert"), QStringLiteral("DATEV"), QStringLiteral("LEXWARE")});
    rbTxt = Benannt(new QRadioButton(QStringLiteral(".txt - Datei")), "rbTxt");
    rbCsv = Benannt(new QRadioButton(QStringLiteral(".csv - Datei")), "rbCsv");
    rbTxt->setChecked(true);
    auto *format = new QVBoxLayout(gbExportformat);
    format->setContentsMargins(16, 12, 16, 12);
    format->addWidget(cobExFormat);
    auto *typen = new QHBoxLayout;
    typen->addWidget(rbTxt);
    typen->addWidget(rbCsv);
    typen->addStretch(1);
    format->addLayout(typen);

    // Target folder
    gbExportNach = Benannt(new QGroupBox(QStringLiteral(" Exportieren nach ")), "gbExportNach");
    direditExport = Benannt(new QLineEdit, "direditExport");
    direditExport->setReadOnly(true);
    actExportOrdnerWaehlen = new QAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
    actExportOrdnerWaehlen->setObjectName(QStringLiteral("actExportOrdnerWaehlen"));
    actExportOrdnerWaehlen->setToolTip(QStringLiteral("Ordner wählen"));
    // A button of its own beside the field, so that Tab reaches it.
    auto *btnExportOrdnerWaehlen = Benannt(new QToolButton, "btnExportOrdnerWaehlen");
    btnExportOrdnerWaehlen->setDefaultAction(actExportOrdnerWaehlen);
    auto *nach = new QHBoxLayout(gbExportNach);
    nach->setContentsMargins(16, 12, 16, 12);
    nach->addWidget(direditExport);
    nach->addWidget(btnExportOrdnerWaehlen);

    // Fields
    gbExportFelder = Benannt(new QGroupBox(QStringLiteral(" Exportfelder ")), "gbExportFelder");
    cbExfeldBuchungsnummer = Benannt(new QCheckBox(QStringLiteral("Buchungsnummer")), "cbExfeldBuchungsnummer");
    cbExfeldDatum = Benannt(new QCheckBox(QStringLiteral("Datum")), "cbExfeldDatum");
    cbExfeldBuchungsschluessel =
        Benannt(new QCheckBox(QStringLiteral("Buchungsschlüssel")), "cbExfeldBuchungsschluessel");
    cbExfeldSollKonto = Benannt(new QCheckBox(QStringLiteral("Sollkonto")), "cbExfeldSollKonto");
    cbExfeldHabenKonto = Benannt(new QCheckBox(QStringLiteral("Habenkonto")), "cbExfeldHabenKonto");
    cbExfeldSollHaben = Benannt(new QCheckBox(QStringLiteral("Soll/Haben-Kennzeichen")), "cbExfeldSollHaben");
    cbExfeldBetrag = Benannt(new QCheckBox(QStringLiteral("Betrag")), "cbExfeldBetrag");
    cbExfeldWaehrung = Benannt(new QCheckBox(QStringLiteral("Währung")), "cbExfeldWaehrung");
    cbExfeldText = Benannt(new QCheckBox(QStringLiteral("Text")), "cbExfeldText");
    auto *feldLayout = new QVBoxLayout(gbExportFelder);
    feldLayout->setContentsMargins(16, 8, 16, 8);
    feldLayout->setSpacing(2);
    for (QCheckBox *box : felder()) {
        box->setChecked(true);
        feldLayout->addWidget(box);
    }

    // Footer
    shpFussleiste = Fussleiste("shpFussleiste");
    sbHilfe = Hilfeknopf("sbHilfe");
    btnExportieren = Benannt(new QPushButton(QStringLiteral("Exportieren")), "btnExportieren");
    btnAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen")), "btnAbbrechen");
    btnAbbrechen->setAutoDefault(false);
    for (QPushButton *knopf : {btnExportieren, btnAbbrechen})
        knopf->setMinimumWidth(90);
    auto *fuss = new QHBoxLayout(shpFussleiste);
    fuss->setContentsMargins(12, 0, 12, 0);
    fuss->addWidget(sbHilfe);
    fuss->addStretch(1);
    fuss->addWidget(btnExportieren);
    fuss->addWidget(btnAbbrechen);

    auto *links = new QVBoxLayout;
    links->setSpacing(10);
    links->addWidget(gbExportieren);
    links->addWidget(gbExportformat);
    links->addWidget(gbExportNach);
    links->addStretch(1);
    auto *inhalt = new QHBoxLayout;
    inhalt->setContentsMargins(12, 12, 12, 12);
    inhalt->setSpacing(12);
    inhalt->addLayout(links, 3);
    inhalt->addWidget(gbExportFelder, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(inhalt, 1);
    layout->addWidget(shpFussleiste);
    // Only a button that already belongs to the dialog stays its default once Tab has passed it.
    btnExportieren->setDefault(true);

    VerbindeMonate(seVon, lblVonMonat, seBis, lblBisMonat);
    connect(cobExFormat, &QComboBox::currentIndexChanged, this, &TfrmQorExport::SetExpFormat);
    connect(cbExfeldSollHaben, &QCheckBox::toggled, this, &TfrmQorExport::SetKontobezeichnung);
    connect(actExportOrdnerWaehlen, &QAction::triggered, this, &TfrmQorExport::direditExportWaehlen);
    connect(sbHilfe, &QToolButton::clicked, this, [this] { m_hilfe.zeige(HilfeThema); });
    connect(btnExportieren, &QPushButton::clicked, this, &TfrmQorExport::btnExportierenClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

std::array<QCheckBox *, AnzahlExportfelder> TfrmQorExport::felder() const
{
    return {cbExfeldBuchungsnummer, cbExfeldDatum,  cbExfeldBuchungsschluessel, cbExfeldSollKonto, cbExfeldHabenKonto,
            cbExfeldSollHaben,      cbExfeldBetrag, cbExfeldWaehrung,           cbExfeldText};
}

void TfrmQorExport::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        FormActivate();
        if (const QScreen *bildschirm = screen())
            move(bildschirm->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TfrmQorExport::FormActivate()
{
    const TKassenbuch &buch = m_dokument.Buch();
    if (!buch.Buchungen.isEmpty())
        SetzeMonatsgrenzen(seVon, seBis, Ausgabezeile(buch, 0).Monat,
                           Ausgabezeile(buch, int(buch.Buchungen.size()) - 1).Monat);
    ZeigeMonate(seVon, lblVonMonat, seBis, lblBisMonat);
    const QString gespeichert = m_einstellungen.ExportOrdner;
    direditExport->setText(QDir::toNativeSeparators(MitSchraegstrich(
        !gespeichert.isEmpty() && QFileInfo(gespeichert).isDir() ? gespeichert : buch.Ordner)));
    const int format = std::clamp(m_einstellungen.ExpFormat, 0, 2);
    cobExFormat->setCurrentIndex(format);
    SetExpFormat(format);
    seVon->setFocus();
}

void TfrmQorExport::SetExpFormat(int format)
{
    const auto boxen = felder();
    if (format == ExpBenutzerdefiniert) {
        if (m_einstellungen.ExpDatTyp == QLatin1String(".txt"))
            rbTxt->setChecked(true);
        else if (m_einstellungen.ExpDatTyp == QLatin1String(".csv"))
            rbCsv->setChecked(true);
        const TExportfelder gespeichert = {m_einstellungen.ExpBuchungsnummer, m_einstellungen.ExpDatum,
                                           m_einstellungen.ExpBuchungsschluessel, m_einstellungen.ExpSollKonto,
                                           m_einstellungen.ExpHabenKonto, m_einstellungen.ExpSollHaben,
                                           m_einstellungen.ExpBetrag, m_einstellungen.ExpWaehrung,
                                           m_einstellungen.ExpText};
        for (int i = 0; i < AnzahlExportfelder; ++i)
            boxen[i]->setChecked(gespeichert[i]);
    } else {
        rbTxt->setChecked(true);
        const TExportfelder fest = Formatfelder(format, {});
        for (int i = 0; i < AnzahlExportfelder; ++i)
            boxen[i]->setChecked(fest[i]);
    }
    const bool frei = format == ExpBenutzerdefiniert;
    rbTxt->setEnabled(frei);
    rbCsv->setEnabled(frei);
    for (QCheckBox *box : boxen)
        box->setEnabled(frei);
    SetKontobezeichnung();
}

void TfrmQorExport::SetKontobezeichnung()
{
    if (cbExfeldSollHaben->isChecked()) {
        cbExfeldSollKonto->setText(QStringLiteral("Gegenkonto"));
        cbExfeldHabenKonto->setText(QStringLiteral("Konto (") + m_dokument.Buch().Kontonummer + u')');
    } else {
        cbExfeldSollKonto->setText(QStringLiteral("Sollkonto"));
        cbExfeldHabenKonto->setText(QStringLiteral("Habenkonto"));
    }
}

void TfrmQorExport::btnExportierenClick()
{
    const auto boxen = felder();
    TExportauswahl auswahl;
    for (int i = 0; i < AnzahlExportfelder; ++i)
        auswahl.Felder[i] = boxen[i]->isChecked();
    if (std::none_of(auswahl.Felder.begin(), auswahl.Felder.end(), [](bool an) { return an; })) {
        m_meldungen.zeige(Warnmeldung(QStringLiteral("Exportieren"),
                                      QStringLiteral("Bitte wählen Sie die zu exportierenden Felder aus.")));
        return;
    }
    auswahl.Format = cobExFormat->currentIndex();
    auswahl.DatTyp = rbCsv->isChecked() ? QStringLiteral(".csv") : QStringLiteral(".txt");
    auswahl.Von = seVon->value();
    auswahl.Bis = seBis->value();
    const TKassenbuch &buch = m_dokument.Buch();
    const QString pfad = ExportPfad(QDir::fromNativeSeparators(direditExport->text()), buch, auswahl.DatTyp);
    const TDateiErgebnis ergebnis = Exportiere(buch, auswahl, pfad);
    if (!ergebnis.Ok) {
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Exportieren"), ergebnis.Meldung));
        return;
    }
    m_einstellungen.ExpFormat = auswahl.Format;
    // The fixed layouts leave the stored user selection alone.
    if (auswahl.Format == ExpBenutzerdefiniert) {
        m_einstellungen.ExpDatTyp = auswahl.DatTyp;
        bool *gespeichert[] = {&m_einstellungen.ExpBuchungsnummer, &m_einstellungen.ExpDatum,
                               &m_einstellungen.ExpBuchungsschluessel, &m_einstellungen.ExpSollKonto,
                               &m_einstellungen.ExpHabenKonto, &m_einstellungen.ExpSollHaben,
                               &m_einstellungen.ExpBetrag, &m_einstellungen.ExpWaehrung,
                               &m_einstellungen.ExpText};
        for (int i = 0; i < AnzahlExportfelder; ++i)
            *gespeichert[i] = auswahl.Felder[i];
    }
    accept();
}

void TfrmQorExport::direditExportWaehlen()
{
    const QString ordner = m_dateidialoge.ordner(QStringLiteral("Exportieren nach"),
                                                 QDir::fromNativeSeparators(direditExport->text()));
    if (!ordner.isEmpty())
        direditExport->setText(QDir::toNativeSeparators(MitSchraegstrich(ordner)));
}

void TfrmQorExport::FormClose()
{
    const QString ordner = QDir::fromNativeSeparators(direditExport->text());
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir())
        m_einstellungen.ExportOrdner = MitSchraegstrich(ordner);
}

void TfrmQorExport::done(int ergebnis)
{
    FormClose();
    QDialog::done(ergebnis);
}
