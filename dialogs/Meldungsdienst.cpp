// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Meldungsdienst.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QSpacerItem>

QMessageBox::StandardButton DialogMeldungsdienst::zeige(const TMeldung &meldung)
{
    // Over the window the user works in (the account info window too), which stays in front
    // when the message closes.
    QWidget *aktiv = QApplication::activeWindow();
    QMessageBox box(meldung.Symbol, meldung.Titel, meldung.Ueberschrift, meldung.Knoepfe, aktiv ? aktiv : m_eltern);
    // The texts carry CR LF line breaks; Qt wants plain LF.
    box.setInformativeText(QString(meldung.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A button with a label of its own drops the picture of the standard meaning (a folder on
    // "Open"); one whose label is the platform's anyway stays as it is.
    for (auto it = meldung.Beschriftungen.cbegin(); it != meldung.Beschriftungen.cend(); ++it) {
        QAbstractButton *knopf = box.button(it.key());
        if (knopf && knopf->text() != it.value()) {
            knopf->setText(it.value());
            knopf->setIcon(QIcon());
        }
    }
    box.setDefaultButton(meldung.Vorgabe);
    box.setTextFormat(Qt::PlainText);
    // Without a minimum width Qt makes short messages so narrow that even one sentence wraps.
    if (auto *raster = qobject_cast<QGridLayout *>(box.layout()))
        raster->addItem(new QSpacerItem(380, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                        raster->rowCount(), 0, 1, raster->columnCount());
    const int antwort = box.exec();
    return box.clickedButton() ? QMessageBox::StandardButton(antwort) : box.standardButton(box.escapeButton());
}

TMeldung Fehlermeldung(const QString &titel, const QString &text)
{
    TMeldung m;
    m.Titel = titel;
    m.Symbol = QMessageBox::Critical;
    m.Text = text;
    return m;
}

TMeldung Warnmeldung(const QString &titel, const QString &text)
{
    TMeldung m;
    m.Titel = titel;
    m.Symbol = QMessageBox::Warning;
    m.Text = text;
    return m;
}

TMeldung Frage(const QString &titel, const QString &text, QMessageBox::StandardButtons knoepfe,
               QMessageBox::StandardButton vorgabe)
{
    TMeldung m;
    m.Titel = titel;
    m.Symbol = QMessageBox::Question;
    m.Knoepfe = knoepfe;
    m.Vorgabe = vorgabe;
    m.Text = text;
    return m;
}
