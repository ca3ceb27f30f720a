// The help pages in the browser: a topic becomes the file address of the page below the program's
// folder with its section as anchor; a missing page gives a message and opens nothing.

#include "support/Testdateien.h"
#include "support/Testdienste.h"

#include "dialogs/Hilfedienst.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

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

    void zeige_data()
    {
        QTest::addColumn<bool>("seiteDa");
        QTest::addColumn<QString>("thema");
        QTest::addColumn<QString>("anker"); // of the address opened
        QTest::newRow("Inhalt") << true << QStringLiteral("Hilfe/QorvikHilfe.html") << QString();
        QTest::newRow("Abschnitt") << true << QStringLiteral("Hilfe/QorvikHilfe.html#DateiEinstellungen")
                                   << QStringLiteral("DateiEinstellungen");
        QTest::newRow("Seite fehlt") << false << QStringLiteral("Hilfe/QorvikHilfe.html") << QString();
        QTest::newRow("Seite fehlt, mit Abschnitt")
            << false << QStringLiteral("Hilfe/QorvikHilfe.html#DateiDrucken") << QString();
    }

    void zeige()
    {
        QFETCH(bool, seiteDa);
        QFETCH(QString, thema);
        QFETCH(QString, anker);
        // A program folder with a space in its name, as under a user's home often.
        QTemporaryDir ablage;
        QVERIFY(ablage.isValid());
        const QString ordner = ablage.filePath(QStringLiteral("mein Programm")) + u'/';
        QVERIFY(QDir().mkpath(ordner + QStringLiteral("Hilfe")));
        const QString seite = ordner + QStringLiteral("Hilfe/QorvikHilfe.html");
        if (seiteDa)
            SchreibeDatei(seite, "<!DOCTYPE html><html><body><h1 id=\"DateiEinstellungen\">E</h1></body></html>");

        AufzeichnenderMeldungsdienst meldungen;
        BrowserHilfedienst hilfe(ordner, meldungen);
        hilfe.zeige(thema);

        if (seiteDa) {
            QVERIFY(meldungen.Meldungen.isEmpty());
            QCOMPARE(m_browser.Adressen.size(), 1);
            const QUrl adresse = m_browser.Adressen.first();
            QCOMPARE(adresse.scheme(), QStringLiteral("file"));
            QCOMPARE(adresse.toLocalFile(), seite);
            QCOMPARE(adresse.fragment(), anker);
            QCOMPARE(adresse.hasFragment(), !anker.isEmpty());
        } else {
            QVERIFY(m_browser.Adressen.isEmpty());
            QCOMPARE(meldungen.Titel(), QStringList{QStringLiteral("Hilfe")});
            const TMeldung &m = meldungen.Meldungen.first();
            QCOMPARE(m.Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY2(m.Text.contains(seite), qPrintable(m.Text));
        }
    }

private:
    Browser m_browser;
};

QTEST_MAIN(TestHilfedienst)
#include "tst_hilfedienst.moc"
