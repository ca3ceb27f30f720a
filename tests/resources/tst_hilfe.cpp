// SPDX-License-Identifier: GPL-3.0-or-later
// The help page: every link inside the page and every picture or file it names must exist, every
// topic the program asks for must have its section, and nothing may lead off the machine.

#include "mainwindow/Aktionen.h"
#include "support/Testdateien.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Lets TAktion be a QTest data column in befehl_data.
Q_DECLARE_METATYPE(TAktion)

namespace {

// The folder comes from the QORVIK_RESOURCES macro and is joined to the file name at compile time.
const QString Seite = QStringLiteral(QORVIK_RESOURCES "/Hilfe/QorvikHilfe.html");

// The faults of a page, one text each; empty for a sound page.
QStringList PruefeSeite(const QString &pfad)
{
    const QByteArray bytes = LiesDatei(pfad);
    // An empty or unreadable file gives this single fault, and no other check runs.
    if (bytes.isEmpty())
        return {QStringLiteral("nicht lesbar: ") + pfad};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8(bytes);
    QStringList fehler;
    // The check goes on even after a decoding error, so a page that is not UTF-8 can still report
    // link faults after this one.
    if (utf8.hasError())
        fehler << QStringLiteral("kein UTF-8");

    // Matches id, href and src only when whitespace comes before them, so names such as "data-id"
    // are skipped; only quoted values match, with group 2 for double quotes and group 3 for single
    // quotes.
    static const QRegularExpression attribut(
        QString::fromLatin1("\\s(id|href|src)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
        QRegularExpression::CaseInsensitiveOption);
    // A value that starts with a scheme such as "https:" or "mailto:", or with "//", leads off the
    // machine.
    static const QRegularExpression schema(QStringLiteral("^([a-z][a-z0-9+.-]*:|//)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QSet<QString> ids;
    QList<QPair<QString, QString>> verweise; // attribute, value
    for (auto it = attribut.globalMatch(html); it.hasNext();) {
        const auto treffer = it.next();
        const QString name = treffer.captured(1).toLower();
        // isNull tells which quote matched: href="" gives an empty but non-null group 2, so the
        // value stays empty and is reported as a fault below.
        QString wert = treffer.captured(2).isNull() ? treffer.captured(3) : treffer.captured(2);
        // Only this one entity is decoded before values are compared or resolved.
        wert.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (name == QLatin1String("id")) {
            // A repeated id is reported on each repeat: three equal ids give two faults.
            if (ids.contains(wert))
                fehler << QStringLiteral("doppelte id: ") + wert;
            ids.insert(wert);
        } else {
            verweise.append({name, wert});
        }
    }

    // File references are resolved relative to the folder of the checked page.
    const QDir ordner = QFileInfo(pfad).absoluteDir();
    for (const auto &[name, wert] : verweise) {
        if (wert.startsWith(u'#')) {
            // A fragment in src is always a fault; in href it is percent-decoded and compared
            // case-sensitively, so "#dateineu" misses the id "DateiNeu".
            if (name == QLatin1String("src") || !ids.contains(QUrl::fromPercentEncoding(wert.mid(1).toUtf8())))
                fehler << QStringLiteral("Anker fehlt: ") + wert;
        } else if (wert.isEmpty() || schema.match(wert).hasMatch()) {
            // Covers empty values, scheme values and protocol-relative values, such as
            // src=//example.org/a.js.
            fehler << QStringLiteral("kein Verweis auf eine Datei der Hilfe: ") + name + u'=' + wert;
        } else {
            // Only the part before '#' is checked: "zwei.html#x" needs zwei.html to exist, but the
            // id x is not looked up in it.
            const QString datei = QUrl::fromPercentEncoding(wert.section(u'#', 0, 0).toUtf8());
            // isFile means a folder of that name does not count.
            if (!QFileInfo(ordner.filePath(datei)).isFile())
                fehler << QStringLiteral("Datei fehlt: ") + wert;
        }
    }
    // The faults come in this order: the encoding fault, then duplicate ids in page order, then
    // references in page order.
    return fehler;
}

// True when the help page has a section with this id.
bool HatAbschnitt(const QString &anker)
{
    // The page is read again on each call, and the anchor is escaped so that its characters match
    // literally. The id must match exactly, including case.
    const QString html = QString::fromUtf8(LiesDatei(Seite));
    const QRegularExpression id(QString::fromLatin1("\\sid\\s*=\\s*[\"']") + QRegularExpression::escape(anker)
                                + QString::fromLatin1("[\"']"));
    return id.match(html).hasMatch();
}

} // namespace

class TestHilfe : public QObject
{
    Q_OBJECT

private slots:
    void seiteOhneFehler()
    {
        const QStringList fehler = PruefeSeite(Seite);
        // All faults are joined with newlines into the failure message, so one run shows every
        // problem.
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    }

    // The topics the program's commands and help buttons open.
    void thema_data()
    {
        QTest::addColumn<QString>("anker");
        // Each anchor must have a section with exactly this id.
        for (const char *anker : {"DateiOeffnen", "DateiSpeichern", "DateiNeu", "DateiNeuesJahr", "DateiBeenden",
                                  "DateiDrucken", "DateiExportieren", "DateiEinstellungen", "BuchungBearbeiten",
                                  "BuchungLoeschen", "BuchungKonteninfo", "Kassensturz", "TastenbelegungBearbeiten",
                                  "TastenbelegungImportieren", "Aenderungsprotokoll"})
            QTest::newRow(anker) << QString::fromLatin1(anker);
    }

    void thema()
    {
        QFETCH(QString, anker);
        QVERIFY2(HatAbschnitt(anker), qPrintable(anker));
    }

    // The topic of each command of the main window, and its section in the page.
    void befehl_data()
    {
        QTest::addColumn<TAktion>("aktion");
        QTest::addColumn<QString>("thema");
        const struct
        {
            const char *name;
            TAktion aktion;
            const char *anker;
        } befehle[] = {
            {"A_DatOeffnen", TAktion::DatOeffnen, "DateiOeffnen"},
            {"A_DatSpeichern", TAktion::DatSpeichern, "DateiSpeichern"},
            {"A_DatSpeichernUnter", TAktion::DatSpeichernUnter, "DateiSpeichern"},
            {"A_DatNeu", TAktion::DatNeu, "DateiNeu"},
            {"A_DatNeuJahr", TAktion::DatNeuJahr, "DateiNeuesJahr"},
            {"A_DatDruck", TAktion::DatDruck, "DateiDrucken"},
            {"A_DatExportieren", TAktion::DatExportieren, "DateiExportieren"},
            {"A_DatEinstellungen", TAktion::DatEinstellungen, "DateiEinstellungen"},
            {"A_DatBeenden", TAktion::DatBeenden, "DateiBeenden"},
            {"A_BuchBearbeiten", TAktion::BuchBearbeiten, "BuchungBearbeiten"},
            {"A_BuchLoeschen", TAktion::BuchLoeschen, "BuchungLoeschen"},
            {"A_BuchKonteninfo", TAktion::BuchKonteninfo, "BuchungKonteninfo"},
            {"A_BuchKassensturz", TAktion::BuchKassensturz, "Kassensturz"},
            {"A_BuchProtokoll", TAktion::BuchProtokoll, "Aenderungsprotokoll"},
            {"A_TastBearbeiten", TAktion::TastBearbeiten, "TastenbelegungBearbeiten"},
            {"A_TastImport", TAktion::TastImport, "TastenbelegungImportieren"},
            {"A_HilfeInhalt", TAktion::HilfeInhalt, ""},
        };
        for (const auto &b : befehle) {
            const QString anker = QString::fromLatin1(b.anker);
            const QString seite = QStringLiteral("Hilfe/QorvikHilfe.html");
            // Each row expects "Hilfe/QorvikHilfe.html#" plus the anchor; A_HilfeInhalt has an
            // empty anchor, so its row expects the page without a fragment.
            QTest::newRow(b.name) << b.aktion << (anker.isEmpty() ? seite : seite + u'#' + anker);
        }
    }

    void befehl()
    {
        QFETCH(TAktion, aktion);
        QFETCH(QString, thema);
        // Hilfethema must return exactly this string, including the page path.
        QCOMPARE(TAktionen::Hilfethema(aktion), thema);
        // The text after the first '#'; it is empty when there is none, and the section check
        // below is then skipped.
        const QString anker = thema.section(u'#', 1);
        QVERIFY2(anker.isEmpty() || HatAbschnitt(anker), qPrintable(anker));
    }

    // A page with one fault is caught, and a sound page with a picture and a second page passes.
    void kaputteSeite_data()
    {
        // Each row expects no fault or exactly one fault text.
        QTest::addColumn<QByteArray>("koerper");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("heil") << QByteArray("<h2 id=\"a\">A</h2><a href=\"#a\">A</a><img src=\"bild.png\">"
                                            "<a href=\"zwei.html#x\">2</a>")
                              << QString();
        QTest::newRow("Anker fehlt") << QByteArray("<h2 id=\"a\">A</h2><a href=\"#b\">B</a>")
                                     << QStringLiteral("Anker fehlt: #b");
        QTest::newRow("Anker in anderer Schreibung") << QByteArray("<h2 id=\"DateiNeu\">A</h2><a href=\"#dateineu\">")
                                                     << QStringLiteral("Anker fehlt: #dateineu");
        QTest::newRow("Bild fehlt") << QByteArray("<img src=\"bilder/weg.png\">")
                                    << QStringLiteral("Datei fehlt: bilder/weg.png");
        QTest::newRow("Seite fehlt") << QByteArray("<a href='weg.html#a'>")
                                     << QStringLiteral("Datei fehlt: weg.html#a");
        QTest::newRow("fremde Adresse") << QByteArray("<link rel=\"stylesheet\" href=\"https://example.org/a.css\">")
                                        << QStringLiteral("kein Verweis auf eine Datei der Hilfe: href=https://example.org/a.css");
        QTest::newRow("Skript von fern") << QByteArray("<script src=\"//example.org/a.js\"></script>")
                                         << QStringLiteral("kein Verweis auf eine Datei der Hilfe: src=//example.org/a.js");
        QTest::newRow("doppelte id") << QByteArray("<h2 id=\"a\">A</h2><h2 id=\"a\">A</h2>")
                                     << QStringLiteral("doppelte id: a");
        // A lone byte 0xFC cannot occur in UTF-8, so the decoder reports an error.
        QTest::newRow("kein UTF-8") << QByteArray("<p>B\xfc" "ro</p>") << QStringLiteral("kein UTF-8");
    }

    void kaputteSeite()
    {
        QFETCH(QByteArray, koerper);
        QFETCH(QString, fehler);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        // Only the existence of these files matters to the check, so their content is a
        // placeholder; they let the "heil" row's picture and second page resolve.
        SchreibeDatei(ordner.filePath(QStringLiteral("bild.png")), "png");
        SchreibeDatei(ordner.filePath(QStringLiteral("zwei.html")), "<p id=\"x\">");
        const QString seite = ordner.filePath(QStringLiteral("seite.html"));
        // The wrapper has no id, href or src, so it adds no faults of its own.
        SchreibeDatei(seite, "<!DOCTYPE html><html><body>" + koerper + "</body></html>");
        QCOMPARE(PruefeSeite(seite), fehler.isEmpty() ? QStringList() : QStringList{fehler});
    }
};

// Nothing here draws, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestHilfe)
#include "tst_hilfe.moc"
