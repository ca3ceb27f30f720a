#include "core/Tastenbelegung.h"

#include "core/Codepage.h"
#include "core/KassenbuchDatei.h"
#include "core/Textzeilen.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Standarddatei = QStringLiteral("Standard.tas");

QString DateiFehlt(const QString &name)
{
    return QStringLiteral("Die Datei ") + name + QStringLiteral(" kann nicht gelesen werden.");
}

} // namespace

void ClearTastenbelegung(TKassenbuch &buch)
{
    buch.Funktionstasten.fill(TFunktionstaste());
}

bool LadeTastenbelegung(TKassenbuch &buch, const QString &datei)
{
    QByteArray daten;
    if (!LiesDateiInhalt(datei, daten))
        return false;
    const bool utf8 = QFileInfo(datei).fileName() == Standarddatei;
    Zeilenleser zeilen(daten);
    const auto zeile = [&]() {
        const QByteArrayView roh = zeilen.naechste();
        return QString::fromUtf8(utf8 ? roh.toByteArray() : AnsiZuUtf8(roh));
    };
    TFunktionstasten tasten;
    for (TFunktionstaste &taste : tasten) {
        taste.Text = zeile();
        taste.Konto = zeile();
        taste.AutoEnter = zeile().startsWith(u'+');
    }
    buch.Funktionstasten = tasten;
    return true;
}

bool LadeStandardbelegung(TKassenbuch &buch, const QString &programmordner)
{
    const QString datei = QDir(programmordner).filePath(Standarddatei);
    return QFileInfo::exists(datei) && LadeTastenbelegung(buch, datei);
}

QString Begleitdatei(const QString &buchdatei)
{
    const QFileInfo info(buchdatei);
    const QString name = info.suffix().isEmpty() && !info.fileName().endsWith(u'.')
                             ? info.fileName()
                             : info.completeBaseName();
    return QDir(info.path()).filePath(name + QStringLiteral(".tas"));
}

QString ImportiereTastenbelegung(TKassenbuch &buch, const QString &datei)
{
    const QString name = QFileInfo(datei).fileName();
    QByteArray daten;
    if (!LiesDateiInhalt(datei, daten))
        return DateiFehlt(name);
    const int generation = DateiVersion(datei);
    if (generation == 1)
        return QStringLiteral("Die Datei ") + name + QStringLiteral(" enthält keine Tastaturbelegung.");
    if (generation == 2) {
        const QString begleitdatei = Begleitdatei(datei);
        if (!QFileInfo::exists(begleitdatei))
            return QStringLiteral("Dem Kassenbuch ") + name
                   + QStringLiteral(" ist keine Tastaturbelegung zugeordnet.");
        if (!LadeTastenbelegung(buch, begleitdatei))
            return DateiFehlt(QFileInfo(begleitdatei).fileName());
        buch.Geaendert = true;
        return {};
    }

    Zeilenleser zeilen(daten);
    for (int i = generation == 7 ? 8 : 6; i > 0; --i)
        zeilen.naechste();
    TFunktionstasten tasten;
    const int anzahl = generation == 3 ? 12 : AnzahlFunktionstasten;
    for (int n = 0; n < anzahl; ++n) {
        const QByteArrayView roh = zeilen.naechste();
        const QString zeile = QString::fromUtf8(generation <= 5 ? AnsiZuUtf8(roh) : roh.toByteArray());
        tasten[n] = LiesTastenzeile(zeile, TastentextLaengeImport);
    }
    buch.Funktionstasten = tasten;
    buch.Geaendert = true;
    return {};
}
