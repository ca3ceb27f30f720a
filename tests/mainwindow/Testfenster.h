#pragma once
// A small fixture for driving the real main window by keystrokes, with the recording services.

#include "controls/DecimalNumberEdit.h"
#include "controls/NumberEdit.h"
#include "core/Uhr.h"
#include "mainwindow/JournalModel.h"
#include "mainwindow/QorMain.h"
#include "support/Testdienste.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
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
    std::unique_ptr<TfrmQorMain> fenster;

    explicit Testfenster(const QStringList &argumente = {})
        : fenster(std::make_unique<TfrmQorMain>(&meldungen, &dateidialoge))
    {
        fenster->Argumente = argumente;
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(fenster.get()))
            qWarning("main window did not become active");
    }

    TfrmQorMain *operator->() const { return fenster.get(); }
    Kern::TKassenbuch &buch() const { return fenster->Kassenbuch(); }
    JournalModel *model() const { return fenster->Journal(); }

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
        if (fokus() != fenster->ediDatum)
            fenster->ediDatum->setFocus(Qt::TabFocusReason);
        fenster->ediDatum->selectAll();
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
};
