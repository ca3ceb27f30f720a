// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/QorExport.h"

#include "core/Aenderungsprotokoll.h"

#include "core/Einstellungen.h"
#include "core/KassenbuchDokument.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Dialograhmen.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"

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
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Kern;

namespace {
// The same topic serves the window's help and the footer's help button.
const QString HilfeThema = QStringLiteral("Hilfe/QorvikHilfe.html#DateiExportieren");
// The base size without the batch group; SetExpFormat adds that group's height for the batch
// format.
constexpr int Breite = 640;
constexpr int Hoehe = 370;

// A number field of at most that many digits; empty stands for no number.
QLineEdit *Nummernfeld(const char *name, int ziffern)
{
    // A validator and a length cap keep the field's contents to the pattern below.
    auto *feld = Benannt(new QLineEdit, name);
    // The whole text must be 0 to ziffern digits: with 7, "1234567" and "" pass, while letters or
    // an eighth digit are refused.
    feld->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(ziffern)), feld));
    // The length cap and the validator together keep pasted text within the same number of digits.
    feld->setMaxLength(ziffern);
    feld->setFixedWidth(90);
    return feld;
}

// A stored 0 or less shows as an empty field, and Stapelangaben reads an empty field back as 0
// through toInt, so the pair round-trips.
QString Nummerntext(int nummer)
{
    return nummer > 0 ? QString::number(nummer) : QString();
}
} // namespace

// Only builds and connects the widgets; FormActivate, run by ZentriereBeimZeigen on each showing,
// fills them from the book and the settings.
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
    setFixedSize(Breite, Hoehe);
    Weiss(this);
    Fensterhilfe(*this, m_hilfe, HilfeThema);

    // Months
    gbExportieren = Benannt(new QGroupBox(QStringLiteral(" Kassenbuch exportieren ")), "gbExportieren");
    const TMonatsfelder monatsfelder = Monatsfelder(60, 0);
    seVon = monatsfelder.Von;
    lblVonMonat = monatsfelder.VonName;
    seBis = monatsfelder.Bis;
    lblBisMonat = monatsfelder.BisName;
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
    // The combo's indices serve as format numbers and are compared with ExpBenutzerdefiniert and
    // ExpBuchungsstapel, so the order of Exportlayouts must match them.
    cobExFormat->addItems(Exportlayouts());
    rbTxt = Benannt(new QRadioButton(QStringLiteral(".txt - Datei")), "rbTxt");
    rbCsv = Benannt(new QRadioButton(QStringLiteral(".csv - Datei")), "rbCsv");
    // A start value only; SetExpFormat sets the type for the chosen format when the dialog is
    // shown.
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
    // Read-only, so the folder changes only through the chooser, which stores it with native
    // separators and a trailing slash.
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
    // All boxes start checked; FormActivate then shows the stored or fixed selection through
    // SetExpFormat.
    for (QCheckBox *box : felder()) {
        box->setChecked(true);
        feldLayout->addWidget(box);
    }

    // The batch's own settings, from the tax adviser
    gbBuchungsstapel = Benannt(new QGroupBox(QStringLiteral(" DATEV-Buchungsstapel ")), "gbBuchungsstapel");
    lblBeraternummer = Benannt(new QLabel(QStringLiteral("Beraternummer")), "lblBeraternummer");
    edBeraternummer = Nummernfeld("edBeraternummer", 7);
    lblMandantennummer = Benannt(new QLabel(QStringLiteral("Mandantennummer")), "lblMandantennummer");
    edMandantennummer = Nummernfeld("edMandantennummer", 5);
    lblSachkontenlaenge = Benannt(new QLabel(u"Sachkontenlänge"_qs), "lblSachkontenlaenge");
    seSachkontenlaenge = Benannt(new QSpinBox, "seSachkontenlaenge");
    // Account lengths from 4 to 8 digits; FormActivate replaces the start value with the stored
    // one.
    seSachkontenlaenge->setRange(4, 8);
    seSachkontenlaenge->setValue(4);
    seSachkontenlaenge->setFixedWidth(60);
    seSachkontenlaenge->setAlignment(Qt::AlignRight);
    lblKontenrahmen = Benannt(new QLabel(QStringLiteral("Kontenrahmen")), "lblKontenrahmen");
    cobKontenrahmen = Benannt(new QComboBox, "cobKontenrahmen");
    // Index 0 stands for 3 and index 1 for 4 in FormActivate and Stapelangaben, so these two items
    // must keep their order.
    cobKontenrahmen->addItems({QStringLiteral("SKR03"), QStringLiteral("SKR04")});
    cbFestschreiben = Benannt(new QCheckBox(QStringLiteral("Buchungsstapel festschreiben")), "cbFestschreiben");
    lblBeraternummer->setBuddy(edBeraternummer);
    lblMandantennummer->setBuddy(edMandantennummer);
    lblSachkontenlaenge->setBuddy(seSachkontenlaenge);
    lblKontenrahmen->setBuddy(cobKontenrahmen);
    auto *stapel = new QGridLayout(gbBuchungsstapel);
    stapel->setContentsMargins(16, 8, 16, 8);
    stapel->setHorizontalSpacing(12);
    stapel->addWidget(lblBeraternummer, 0, 0);
    stapel->addWidget(edBeraternummer, 0, 1);
    stapel->addWidget(lblMandantennummer, 0, 3);
    stapel->addWidget(edMandantennummer, 0, 4);
    stapel->addWidget(lblSachkontenlaenge, 1, 0);
    stapel->addWidget(seSachkontenlaenge, 1, 1);
    stapel->addWidget(lblKontenrahmen, 1, 3);
    stapel->addWidget(cobKontenrahmen, 1, 4);
    stapel->addWidget(cbFestschreiben, 2, 0, 1, 5);
    stapel->setColumnStretch(2, 1);
    stapel->setColumnStretch(5, 1);
    // Hidden until SetExpFormat shows it for the batch format.
    gbBuchungsstapel->hide();

    // Footer
    sbHilfe = Hilfeknopf("sbHilfe", m_hilfe, HilfeThema);
    btnExportieren = Benannt(new QPushButton(QStringLiteral("Exportieren")), "btnExportieren");
    btnAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen")), "btnAbbrechen");
    // Without autoDefault, focusing Abbrechen does not move Enter away from btnExportieren.
    btnAbbrechen->setAutoDefault(false);
    shpFussleiste = Fussleiste("shpFussleiste", sbHilfe, {btnExportieren, btnAbbrechen});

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
    auto *unten = new QHBoxLayout;
    unten->setContentsMargins(12, 0, 12, 12);
    unten->addWidget(gbBuchungsstapel);
    layout->addLayout(unten);
    layout->addWidget(shpFussleiste);
    // Only a button that already belongs to the dialog stays its default once Tab has passed it.
    btnExportieren->setDefault(true);

    // setCurrentIndex in FormActivate emits this only when the index changes, which is why
    // FormActivate also calls SetExpFormat itself.
    connect(cobExFormat, &QComboBox::currentIndexChanged, this, &TfrmQorExport::SetExpFormat);
    // toggled also fires on setChecked, so the labels follow SetExpFormat's changes; SetExpFormat
    // calls it directly for the case where the box keeps its state.
    connect(cbExfeldSollHaben, &QCheckBox::toggled, this, &TfrmQorExport::SetKontobezeichnung);
    connect(actExportOrdnerWaehlen, &QAction::triggered, this, &TfrmQorExport::direditExportWaehlen);
    connect(btnExportieren, &QPushButton::clicked, this, &TfrmQorExport::btnExportierenClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    ZentriereBeimZeigen(*this, [this] { FormActivate(); });
}

// This order decides which box belongs to which index of TExportfelder and of
// TExportauswahl::Felder, in every loop that uses it.
std::array<QCheckBox *, AnzahlExportfelder> TfrmQorExport::felder() const
{
    return {cbExfeldBuchungsnummer, cbExfeldDatum,  cbExfeldBuchungsschluessel, cbExfeldSollKonto, cbExfeldHabenKonto,
            cbExfeldSollHaben,      cbExfeldBetrag, cbExfeldWaehrung,           cbExfeldText};
}

void TfrmQorExport::FormActivate()
{
    // Cleared on each showing so that a value from an earlier export does not carry over; only a
    // batch export with Festschreiben sets it again.
    m_festschreibenBis = 0;
    const TKassenbuch &buch = m_dokument.Buch();
    ZeigeBuchmonate({seVon, lblVonMonat, seBis, lblBisMonat}, buch);
    const QString gespeichert = m_einstellungen.ExportOrdner;
    // Uses the stored export folder only while it is non-empty and still a directory; otherwise
    // the book's own folder.
    direditExport->setText(QDir::toNativeSeparators(MitSchraegstrich(
        !gespeichert.isEmpty() && QFileInfo(gespeichert).isDir() ? gespeichert : buch.Ordner)));
    const TExportauswahl &wahl = m_einstellungen.Export;
    edBeraternummer->setText(Nummerntext(wahl.Stapel.Berater));
    edMandantennummer->setText(Nummerntext(wahl.Stapel.Mandant));
    seSachkontenlaenge->setValue(wahl.Stapel.Kontenlaenge);
    // A stored 4 selects SKR04, and any other value selects SKR03.
    cobKontenrahmen->setCurrentIndex(wahl.Stapel.Kontenrahmen == 4 ? 1 : 0);
    cbFestschreiben->setChecked(wahl.Stapel.Festschreiben);
    // A stored format outside 0 to ExpBuchungsstapel is pulled into that range: -1 becomes 0.
    const int format = std::clamp(wahl.Format, 0, int(ExpBuchungsstapel));
    cobExFormat->setCurrentIndex(format);
    // Called directly because setCurrentIndex emits nothing when the index is already the one
    // stored.
    SetExpFormat(format);
    seVon->setFocus();
}

void TfrmQorExport::SetExpFormat(int format)
{
    const auto boxen = felder();
    // User-defined brings back the stored choice; the fixed layouts show their own.
    const TExportauswahl &gespeichert = m_einstellungen.Export;
    // Formattyp yields the type for the format, falling back on the stored DatTyp; a result that
    // is neither ".txt" nor ".csv" leaves the radio buttons as they are.
    const QString typ = Formattyp(format, gespeichert.DatTyp);
    if (typ == QLatin1String(".txt"))
        rbTxt->setChecked(true);
    else if (typ == QLatin1String(".csv"))
        rbCsv->setChecked(true);
    const TExportfelder gezeigt = Formatfelder(format, gespeichert.Felder);
    for (int i = 0; i < AnzahlExportfelder; ++i)
        boxen[i]->setChecked(gezeigt[i]);
    // Only the user-defined layout lets the file type and the fields be changed; the others show
    // theirs greyed out.
    const bool frei = format == ExpBenutzerdefiniert;
    rbTxt->setEnabled(frei);
    rbCsv->setEnabled(frei);
    for (QCheckBox *box : boxen)
        box->setEnabled(frei);
    // The batch's settings take room of their own below, only while they are needed.
    const bool stapel = format == ExpBuchungsstapel;
    gbBuchungsstapel->setVisible(stapel);
    // The 12 matches the bottom margin of the row holding the group; a hint of 120 would give 370
    // + 132 = 502.
    setFixedSize(Breite, Hoehe + (stapel ? gbBuchungsstapel->sizeHint().height() + 12 : 0));
    SetKontobezeichnung();
}

// With the Soll/Haben flag, the two account columns become the counter-account and the book's own
// account number, which shows in the label.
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

// The checks run in a fixed order: the selection, then the batch data and its months, then the
// folder name. Only after that is the file written and recorded; any refusal shows a message and
// leaves the dialog open.
void TfrmQorExport::btnExportierenClick()
{
    const auto boxen = felder();
    TExportauswahl auswahl;
    for (int i = 0; i < AnzahlExportfelder; ++i)
        auswahl.Felder[i] = boxen[i]->isChecked();
    // For fixed layouts the boxes show that layout's fields, so Felder reflects what the format
    // exports.
    auswahl.Format = cobExFormat->currentIndex();
    auswahl.DatTyp = rbCsv->isChecked() ? QStringLiteral(".csv") : QStringLiteral(".txt");
    auswahl.Von = seVon->value();
    auswahl.Bis = seBis->value();
    // A non-empty text from ExportVerweigerung means the selection is refused, and the text says
    // why.
    if (const QString verweigert = ExportVerweigerung(auswahl); !verweigert.isEmpty()) {
        m_meldungen.zeige(Warnmeldung(QStringLiteral("Exportieren"), verweigert));
        return;
    }
    const TKassenbuch &buch = m_dokument.Buch();
    const bool stapel = auswahl.Format == ExpBuchungsstapel;
    if (stapel) {
        // Stapelangaben shows its own warning and sets focus, so this just returns.
        if (!Stapelangaben(auswahl.Stapel))
            return;
        // The batch's month range is checked against the book before anything is written.
        const QString verweigert = StapelVerweigerung(buch, auswahl.Von, auswahl.Bis);
        if (!verweigert.isEmpty()) {
            m_meldungen.zeige(Warnmeldung(QStringLiteral("Exportieren"), verweigert));
            return;
        }
    }
    // A folder name that was not UTF-8 lost bytes on its way in and would name another folder.
    const QString ordner = QDir::fromNativeSeparators(direditExport->text());
    if (NameVerloren(ordner)) {
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Exportieren"), VerlorenerNameMeldung(direditExport->text())));
        return;
    }
    const QString pfad = ExportPfad(ordner, buch, auswahl);
    QByteArray geschrieben;
    // geschrieben receives the bytes as written, for the checksum in the protocol entry.
    const TDateiErgebnis ergebnis = Exportiere(buch, auswahl, pfad, &geschrieben);
    if (!ergebnis.Ok) {
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Exportieren"), ergebnis.Meldung));
        return;
    }
    // The change protocol records what left the program, with the written file's checksum.
    const TDateiErgebnis vermerkt = m_dokument.Vermerke(EintragExport(auswahl, pfad, geschrieben));
    // A failed protocol entry only warns: the file is already written and the dialog still closes.
    if (!vermerkt.Ok)
        m_meldungen.zeige(Warnmeldung(QStringLiteral("Exportieren"), vermerkt.Meldung));
    // Holds the last exported month only after a batch export with Festschreiben checked, and 0
    // otherwise.
    m_festschreibenBis = stapel && auswahl.Stapel.Festschreiben ? auswahl.Bis : 0;
    TExportauswahl &gespeichert = m_einstellungen.Export;
    // The format is stored for every export, and the batch's numbers only for a batch export.
    gespeichert.Format = auswahl.Format;
    if (stapel) {
        gespeichert.Stapel = auswahl.Stapel;
        // Hints about the exported months come after a successful export, in an information
        // message and only when there are any.
        const QString hinweis = StapelhinweisText(Stapelhinweise(buch, auswahl.Von, auswahl.Bis));
        if (!hinweis.isEmpty())
            m_meldungen.zeige({QStringLiteral("Exportieren"), QStringLiteral("Achtung"), QMessageBox::Information,
                               QMessageBox::Ok, QMessageBox::Ok, hinweis});
    }
    // The fixed layouts leave the stored user selection alone.
    if (auswahl.Format == ExpBenutzerdefiniert) {
        gespeichert.DatTyp = auswahl.DatTyp;
        gespeichert.Felder = auswahl.Felder;
    }
    accept();
}

// Fills stapel from the fields before checking, so stapel holds the entered values even when false
// is returned. The Beraternummer is checked first, and focus goes to the first invalid field; an
// empty field is checked as 0.
bool TfrmQorExport::Stapelangaben(TBuchungsstapel &stapel)
{
    stapel.Berater = edBeraternummer->text().toInt();
    stapel.Mandant = edMandantennummer->text().toInt();
    stapel.Kontenlaenge = seSachkontenlaenge->value();
    stapel.Kontenrahmen = cobKontenrahmen->currentIndex() == 1 ? 4 : 3;
    stapel.Festschreiben = cbFestschreiben->isChecked();
    QLineEdit *falsch = !BeraternummerGueltig(stapel.Berater)    ? edBeraternummer
                        : !MandantennummerGueltig(stapel.Mandant) ? edMandantennummer
                                                                  : nullptr;
    if (!falsch)
        return true;
    m_meldungen.zeige(Warnmeldung(QStringLiteral("Exportieren"), StapelnummernMeldung()));
    falsch->setFocus();
    return false;
}

void TfrmQorExport::direditExportWaehlen()
{
    // The chooser starts at the folder now shown; an empty result means cancel and keeps it.
    const QString ordner = m_dateidialoge.ordner(QStringLiteral("Exportieren nach"),
                                                 QDir::fromNativeSeparators(direditExport->text()));
    if (!ordner.isEmpty())
        direditExport->setText(QDir::toNativeSeparators(MitSchraegstrich(ordner)));
}

void TfrmQorExport::FormClose()
{
    // Runs on every way out through done, cancel included, so a folder chosen before cancelling is
    // kept too.
    const QString ordner = QDir::fromNativeSeparators(direditExport->text());
    // The folder is stored only when it is non-empty, its name came through intact and it still
    // exists as a directory.
    if (!ordner.isEmpty() && !NameVerloren(ordner) && QFileInfo(ordner).isDir())
        m_einstellungen.ExportOrdner = MitSchraegstrich(ordner);
}

void TfrmQorExport::done(int ergebnis)
{
    // done runs for accept, for reject and for closing through the title bar, so the folder is
    // considered on every way out.
    FormClose();
    QDialog::done(ergebnis);
}
