// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small fixture for driving the real main window by keystrokes, with the recording services. The
// window's parts are reached by their object names, the book through its document.

#include "controls/DecimalNumberEdit.h"
#include "controls/NumberEdit.h"
#include "core/KassenbuchDatei.h"
#include "core/Uhr.h"
#include "dialogs/QorEinstell.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/JournalModel.h"
#include "mainwindow/QorMain.h"
#include "support/Testdienste.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// German number format, "today" fixed in a leap year, settings in the test location and emptied.
inline void Testumgebung()
{
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Kern::SetzeHeute(QDate(2024, 6, 15));
    QFile::remove(QSettings(QStringLiteral("Velt"), QStringLiteral("Qorvik")).fileName());
}

// The main window shown, active and ready for keys, with its recording services.
struct Testfenster
{
    AufzeichnenderMeldungsdienst meldungen;
    SkriptDateidialogdienst dateidialoge;
    AufzeichnenderHilfedienst hilfe;
    std::unique_ptr<TfrmQorMain> fenster;

    explicit Testfenster(const QStringList &argumente = {})
        : fenster(std::make_unique<TfrmQorMain>(&meldungen, &dateidialoge, &hilfe))
    {
        fenster->Argumente = argumente;
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(fenster.get()))
            qWarning("main window did not become active");
    }

    TfrmQorMain *operator->() const { return fenster.get(); }
    Kern::KassenbuchDokument &dokument() const { return fenster->Dokument(); }
    const Kern::TKassenbuch &buch() const { return fenster->Dokument().Buch(); }

    template <class T>
    T *teil(const char *name) const
    {
        T *gefunden = fenster->findChild<T *>(QString::fromLatin1(name));
        if (!gefunden)
            qFatal("no %s in the main window", name);
        return gefunden;
    }
    TEingabefeld *edName() const { return teil<TEingabefeld>("edName"); }
    TDecimalNumberEdit *nedJahr() const { return teil<TDecimalNumberEdit>("nedJahr"); }
    TDecimalNumberEdit *nedAnfangsbestand() const { return teil<TDecimalNumberEdit>("nedAnfangsbestand"); }
    QLabel *lblWaehrung() const { return teil<QLabel>("lblWaehrung"); }
    TJournalAnsicht *lvListe() const { return teil<TJournalAnsicht>("lvListe"); }
    TEingabefeld *ediDatum() const { return teil<TEingabefeld>("ediDatum"); }
    TDecimalNumberEdit *nedEin() const { return teil<TDecimalNumberEdit>("nedEin"); }
    TDecimalNumberEdit *nedAus() const { return teil<TDecimalNumberEdit>("nedAus"); }
    TNumberEdit *numKonto() const { return teil<TNumberEdit>("numKonto"); }
    TEingabefeld *ediText() const { return teil<TEingabefeld>("ediText"); }
    TfrmQorEinstell *einstellungsdialog() const { return teil<TfrmQorEinstell>("frmQorEinstell"); }
    QAction *aktion(const char *name) const { return teil<QAction>(name); }
    QMenu *menDatZuletztGeoeffnet() const { return teil<QMenu>("menDatZuletztGeoeffnet"); }
    QAction *zuletzt(int i) const
    {
        return teil<QAction>(QStringLiteral("menZuletztGeoeffnet%1").arg(i).toLatin1().constData());
    }
    JournalModel *model() const { return static_cast<JournalModel *>(lvListe()->model()); }
    int zeile() const { return lvListe()->AusgewaehlteZeile(); }

    // The book as if just saved: written into a folder of the fixture, then unchanged. Its file
    // name and folder stay as they were.
    void alsGespeichert()
    {
        const Kern::TKassenbuch vorher = buch();
        dokument().SetzeDatei(m_ablage.path() + u'/', QStringLiteral("gespeichert.qor"));
        QVERIFY(dokument().Speichere().Ok);
        dokument().SetzeDatei(vorher.Ordner, vorher.Dateiname);
    }

    // The book's file settings, to change one of them through the document.
    Kern::TDateieinstellungen dateieinstellungen() const
    {
        return {buch().Waehrung, buch().Kontonummer, buch().Ueberschrift, buch().Nummerierung};
    }
    void setzeNummerierung(int nummerierung)
    {
        Kern::TDateieinstellungen werte = dateieinstellungen();
        werte.Nummerierung = nummerierung;
        dokument().SetzeDateieinstellungen(werte);
    }
    // Assignment n (1 to 24) of the key table.
    void setzeTaste(int n, const Kern::TFunktionstaste &taste)
    {
        Kern::TFunktionstasten tasten = buch().Funktionstasten;
        tasten[n - 1] = taste;
        dokument().SetzeFunktionstasten(tasten);
    }

    static QWidget *fokus() { return QApplication::focusWidget(); }

    // Keys to whatever control has the focus.
    static void tippe(const QString &text)
    {
        if (!text.isEmpty())
            QTest::keyClicks(fokus(), text);
    }
    static void taste(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(fokus(), key, modifiers);
    }

    // Types one booking into the entry row as a user does: date, Enter, amount, Enter, account,
    // Enter, text, Enter. An income skips the expense field.
    void buche(const QString &datum, const QString &ein, const QString &aus, const QString &konto = QString(),
               const QString &text = QString())
    {
        if (fokus() != ediDatum())
            ediDatum()->setFocus(Qt::TabFocusReason);
        ediDatum()->selectAll();
        tippe(datum);
        taste(Qt::Key_Return);
        tippe(ein);
        taste(Qt::Key_Return);
        if (ein.isEmpty()) {
            tippe(aus);
            taste(Qt::Key_Return);
        }
        tippe(konto);
        taste(Qt::Key_Return);
        tippe(text);
        taste(Qt::Key_Return);
    }

    // Text of a journal cell.
    QString zelle(int zeile, JournalModel::Column spalte) const
    {
        return model()->index(zeile, int(spalte)).data().toString();
    }

private:
    QTemporaryDir m_ablage;
};
