// SPDX-License-Identifier: GPL-3.0-or-later
// Help in the program's own window: every topic opens the shipped page at its section, with its
// pictures; back and forward, the search bar and the browser button work; help asked for from a
// modal dialog can be used while the dialog is open; a missing page gives a message.

#include "support/Testdateien.h"
#include "support/Testdienste.h"

#include "dialogs/Hilfedienst.h"
#include "dialogs/QorHilfe.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {

// The folder that holds "Hilfe/" as the installed program has it.
const QString Programmordner = QStringLiteral(QORVIK_RESOURCES "/");
const QString Seite = Programmordner + QStringLiteral("Hilfe/QorvikHilfe.html");

// Where the section with this anchor begins in the shown page, in document pixels; -1 when the
// page has no such anchor.
int AnkerHoehe(const QTextBrowser &browser, const QString &anker)
{
    const QTextDocument *dokument = browser.document();
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anker))
                return int(dokument->documentLayout()->blockBoundingRect(block).top());
        }
    }
    return -1;
}

} // namespace

// Takes the place of the browser: records the addresses it is asked to open.
class Browser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Adressen;

public slots:
    void oeffne(const QUrl &adresse) { Adressen << adresse; }
};

class TestHilfedienst : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "oeffne"); }
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        m_browser.Adressen.clear();
    }

    // Each topic the program asks for, shown after another one so that the window must move.
    void thema_data()
    {
        QTest::addColumn<QString>("anker"); // empty: the contents, the page's top
        for (const char *anker : {"", "DateiDrucken", "DateiExportieren", "TastenbelegungBearbeiten",
                                  "DateiEinstellungen", "BuchungKonteninfo", "TastenbelegungImportieren",
                                  "BuchungBearbeiten", "BuchungLoeschen", "DateiOeffnen", "DateiSpeichern",
                                  "DateiNeu", "DateiNeuesJahr", "DateiBeenden"})
            QTest::newRow(*anker ? anker : "Inhalt") << QString::fromLatin1(anker);
    }

    void thema()
    {
        QFETCH(QString, anker);
        AufzeichnenderMeldungsdienst meldungen;
        QWidget hauptfenster;
        FensterHilfedienst hilfe(Programmordner, meldungen, &hauptfenster);
        // First somewhere else on the page, scrolled to its end, as a user leaves it.
        hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html#Dateien"));
        TfrmQorHilfe *fenster = hilfe.Fenster();
        QVERIFY(fenster);
        QScrollBar *leiste = fenster->brwHilfe->verticalScrollBar();
        leiste->setValue(leiste->maximum());

        hilfe.zeige(anker.isEmpty() ? QStringLiteral("Hilfe/QorvikHilfe.html")
                                    : QStringLiteral("Hilfe/QorvikHilfe.html#") + anker);

        QVERIFY(meldungen.Meldungen.isEmpty());
        QCOMPARE(hilfe.Fenster(), fenster); // one window, reused
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->parentWidget(), &hauptfenster);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QCOMPARE(fenster->brwHilfe->source().toLocalFile(), Seite);
        QCOMPARE(fenster->brwHilfe->source().fragment(), anker);
        const int oben = anker.isEmpty() ? 0 : AnkerHoehe(*fenster->brwHilfe, anker);
        QVERIFY2(oben >= 0, qPrintable(anker));
        QVERIFY2(qAbs(leiste->value() - qMin(oben, leiste->maximum())) <= 2,
                 qPrintable(QStringLiteral("%1 statt %2").arg(leiste->value()).arg(oben)));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Qorvik – Hilfe"));
    }

    // The pictures of the page are loaded from beside it.
    void bilder()
    {
        AufzeichnenderMeldungsdienst meldungen;
        FensterHilfedienst hilfe(Programmordner, meldungen, nullptr);
        hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html#Programminfo"));
        QTextBrowser *browser = hilfe.Fenster()->brwHilfe;
        for (const char *bild : {"bilder/hauptfenster.png", "bilder/programminfo.png"}) {
            const QVariant daten = browser->document()->resource(QTextDocument::ImageResource,
                                                                 browser->source().resolved(QUrl(QString::fromLatin1(bild))));
            QVERIFY2(!daten.value<QImage>().isNull() || !daten.value<QPixmap>().isNull()
                         || !daten.toByteArray().isEmpty(),
                     bild);
        }
    }

    void zurueckUndVor()
    {
        AufzeichnenderMeldungsdienst meldungen;
        FensterHilfedienst hilfe(Programmordner, meldungen, nullptr);
        hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html#DateiDrucken"));
        TfrmQorHilfe *f = hilfe.Fenster();
        QVERIFY(!f->btnZurueck->isEnabled());
        QVERIFY(!f->btnVor->isEnabled());
        hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html#DateiExportieren"));
        QVERIFY(f->btnZurueck->isEnabled());

        QTest::mouseClick(f->btnZurueck, Qt::LeftButton);
        QCOMPARE(f->brwHilfe->source().fragment(), QStringLiteral("DateiDrucken"));
        QVERIFY(f->btnVor->isEnabled());
        QVERIFY(!f->btnZurueck->isEnabled());
        QTest::mouseClick(f->btnVor, Qt::LeftButton);
        QCOMPARE(f->brwHilfe->source().fragment(), QStringLiteral("DateiExportieren"));
        QVERIFY(!f->btnVor->isEnabled());
    }

    // Strg+F opens the search bar; Enter finds the next place and starts again at the top after
    // the last one; a text the page does not hold is said so and leaves the place as it was.
    void suche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("enter"); // how often Enter is pressed after typing
        QTest::addColumn<bool>("gefunden");
        QTest::addColumn<bool>("wieErster"); // the place found is the first in the page
        QTest::newRow("erster Treffer") << QStringLiteral("Minusbestand") << 0 << true << true;
        QTest::newRow("nächster") << QStringLiteral("Minusbestand") << 1 << true << false;
        QTest::newRow("gibt es nicht") << QStringLiteral("Zwiebelkuchen") << 1 << false << false;
    }

    void suche()
    {
        QFETCH(QString, text);
        QFETCH(int, enter);
        QFETCH(bool, gefunden);
        QFETCH(bool, wieErster);
        AufzeichnenderMeldungsdienst meldungen;
        FensterHilfedienst hilfe(Programmordner, meldungen, nullptr);
        hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html"));
        TfrmQorHilfe *f = hilfe.Fenster();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(!f->pnlSuche->isVisible());

        QTest::keyClick(f->brwHilfe, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(f->pnlSuche->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->ediSuche);
        QTest::keyClicks(f->ediSuche, text);
        const int erster = f->brwHilfe->document()->find(text).selectionStart();
        for (int i = 0; i < enter; ++i)
            QTest::keyClick(f->ediSuche, Qt::Key_Return);

        const QTextCursor cursor = f->brwHilfe->textCursor();
        QCOMPARE(cursor.selectedText() == text, gefunden);
        QCOMPARE(f->lblSucheErgebnis->text(), gefunden ? QString() : QStringLiteral("Nicht gefunden"));
        if (gefunden)
            QCOMPARE(cursor.selectionStart() == erster, wieErster);

        // Escape closes the bar, a second Escape the window.
        QTest::keyClick(f->ediSuche, Qt::Key_Escape);
        QVERIFY(!f->pnlSuche->isVisible());
        QVERIFY(f->isVisible());
        QTest::keyClick(f->brwHilfe, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
    }

    // After the last place the search starts again at the top, and back from the top at the end.
    void sucheRundum()
    {
        AufzeichnenderMeldungsdienst meldungen;
        FensterHilfedienst hilfe(Programmordner, meldungen, nullptr);
        hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html"));
        TfrmQorHilfe *f = hilfe.Fenster();
        const QString text = QStringLiteral("Minusbestand");
        const int erster = f->brwHilfe->document()->find(text).selectionStart();
        const int letzter = f->brwHilfe->document()->find(text, f->brwHilfe->document()->characterCount(),
                                                          QTextDocument::FindBackward).selectionStart();
        QVERIFY(erster >= 0 && letzter > erster);
        f->ediSuche->setText(text);
        f->Suche(true); // from the top backwards: the last one
        QCOMPARE(f->brwHilfe->textCursor().selectionStart(), letzter);
        f->Suche(false); // past the last one: the first again
        QCOMPARE(f->brwHilfe->textCursor().selectionStart(), erster);
    }

    // "Im Browser öffnen" hands the page with its section to the system's browser.
    void imBrowser()
    {
        AufzeichnenderMeldungsdienst meldungen;
        FensterHilfedienst hilfe(Programmordner, meldungen, nullptr);
        hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html#DateiEinstellungen"));
        QTest::mouseClick(hilfe.Fenster()->btnBrowser, Qt::LeftButton);
        QCOMPARE(m_browser.Adressen.size(), 1);
        QCOMPARE(m_browser.Adressen.first().toLocalFile(), Seite);
        QCOMPARE(m_browser.Adressen.first().fragment(), QStringLiteral("DateiEinstellungen"));
        QVERIFY(meldungen.Meldungen.isEmpty());
    }

    // Help from a modal dialog belongs to the dialog, so that the dialog does not block it; asked
    // for from the main window again, it belongs there.
    void ausModalemDialog()
    {
        AufzeichnenderMeldungsdienst meldungen;
        QWidget hauptfenster;
        FensterHilfedienst hilfe(Programmordner, meldungen, &hauptfenster);
        QDialog dialog(&hauptfenster);
        QWidget *eltern = nullptr;
        bool sichtbar = false;
        QTimer::singleShot(0, &dialog, [&] {
            hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html#DateiEinstellungen"));
            eltern = hilfe.Fenster()->parentWidget();
            sichtbar = hilfe.Fenster()->isVisible();
            dialog.reject();
        });
        dialog.exec();
        QCOMPARE(eltern, &dialog);
        QVERIFY(sichtbar);

        hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html"));
        QCOMPARE(hilfe.Fenster()->parentWidget(), &hauptfenster);
        QVERIFY(hilfe.Fenster()->isVisible());
        QCOMPARE(hilfe.Fenster()->brwHilfe->source().fragment(), QString());
    }

    // A program folder without the page (a space in its name, as under a user's home often):
    // a message naming the page, no window.
    void seiteFehlt()
    {
        QTemporaryDir ablage;
        QVERIFY(ablage.isValid());
        const QString ordner = ablage.filePath(QStringLiteral("mein Programm")) + u'/';
        QVERIFY(QDir().mkpath(ordner + QStringLiteral("Hilfe")));
        AufzeichnenderMeldungsdienst meldungen;
        FensterHilfedienst hilfe(ordner, meldungen, nullptr);
        hilfe.zeige(QStringLiteral("Hilfe/QorvikHilfe.html#DateiDrucken"));

        QVERIFY(!hilfe.Fenster());
        QCOMPARE(meldungen.Titel(), QStringList{QStringLiteral("Hilfe")});
        const TMeldung &m = meldungen.Meldungen.first();
        QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(m.Text.contains(ordner + QStringLiteral("Hilfe/QorvikHilfe.html")), qPrintable(m.Text));
    }

private:
    Browser m_browser;
};

QTEST_MAIN(TestHilfedienst)
#include "tst_hilfedienst.moc"
