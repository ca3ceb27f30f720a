#include "cli/Anzeige.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Kern;

namespace {

QString Anfangsbestand(const TKassenbuch &buch)
{
    return FormatBetrag(buch.Anfangsbestand, BetragMuster);
}

// A JSON string literal.
QString JsonText(const QString &text)
{
    QString ergebnis = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': ergebnis += QStringLiteral("\\\""); break;
        case u'\\': ergebnis += QStringLiteral("\\\\"); break;
        case u'\n': ergebnis += QStringLiteral("\\n"); break;
        case u'\r': ergebnis += QStringLiteral("\\r"); break;
        case u'\t': ergebnis += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                ergebnis += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                ergebnis += c;
        }
    }
    return ergebnis + u'"';
}

QString JsonWahr(bool wert)
{
    return wert ? QStringLiteral("true") : QStringLiteral("false");
}

// {"a": 1, ...} on one line, members in the given order (already formatted values).
QString JsonObjekt(const QList<std::pair<QString, QString>> &felder)
{
    QStringList teile;
    for (const auto &[name, wert] : felder)
        teile << JsonText(name) + QStringLiteral(": ") + wert;
    return u'{' + teile.join(QStringLiteral(", ")) + u'}';
}

} // namespace

QString BuchAlsTabelle(const TKassenbuch &buch, int generation)
{
    QString text;
    const auto kopf = [&text](const QString &name, const QString &wert) {
        text += (name + u':').leftJustified(17) + wert + u'\n';
    };
    kopf(QStringLiteral("Name"), buch.Name);
    kopf(QStringLiteral("Jahr"), buch.Jahr);
    kopf(QStringLiteral("Anfangsbestand"), Anfangsbestand(buch) + u' ' + buch.Waehrung);
    kopf(QStringLiteral("Kontonummer"), buch.Kontonummer);
    kopf(QStringLiteral("Überschrift"), buch.Ueberschrift);
    kopf(QStringLiteral("Nummerierung"), QString::number(buch.Nummerierung));
    kopf(QStringLiteral("Minuswarnung"), buch.Minuswarnung ? QStringLiteral("ja") : QStringLiteral("nein"));
    kopf(QStringLiteral("Dateiversion"), QString::number(generation));
    text += u'\n';

    constexpr int spalten = 7;
    const std::array<QString, spalten> titel = {
        QStringLiteral("Nr"),    QStringLiteral("Einnahmen"), QStringLiteral("Ausgaben"), QStringLiteral("Konto"),
        QStringLiteral("Bestand"), QStringLiteral("Datum"),   QStringLiteral("Text")};
    constexpr std::array<bool, spalten> rechts = {true, true, true, false, true, false, false};
    QList<std::array<QString, spalten>> zeilen{titel};
    for (const TBuchung &b : buch.Buchungen)
        zeilen.append({b.Nr, b.Einnahmen, b.Ausgaben, b.Konto, b.Bestand, b.Datum, b.Text});
    std::array<qsizetype, spalten> breite{};
    for (const auto &zeile : zeilen)
        for (int i = 0; i < spalten; ++i)
            breite[i] = std::max(breite[i], zeile[i].size());
    for (const auto &zeile : zeilen) {
        QString ausgabe;
        for (int i = 0; i < spalten; ++i) {
            if (i > 0)
                ausgabe += QStringLiteral("  ");
            ausgabe += rechts[i] ? zeile[i].rightJustified(breite[i]) : zeile[i].leftJustified(breite[i]);
        }
        // Trailing blanks of the last, left-aligned column say nothing.
        while (ausgabe.endsWith(u' '))
            ausgabe.chop(1);
        text += ausgabe + u'\n';
    }
    return text;
}

QString BuchAlsJson(const TKassenbuch &buch, int generation)
{
    QStringList tasten;
    for (int n = 1; n <= AnzahlFunktionstasten; ++n) {
        const TFunktionstaste &taste = buch.Funktionstasten[n - 1];
        tasten << QStringLiteral("    ")
                      + JsonObjekt({{QStringLiteral("Taste"), JsonText(TastenName(n))},
                                    {QStringLiteral("Konto"), JsonText(taste.Konto)},
                                    {QStringLiteral("Text"), JsonText(taste.Text)},
                                    {QStringLiteral("AutoEnter"), JsonWahr(taste.AutoEnter)}});
    }
    QStringList buchungen;
    for (const TBuchung &b : buch.Buchungen)
        buchungen << QStringLiteral("    ")
                         + JsonObjekt({{QStringLiteral("Nr"), JsonText(b.Nr)},
                                       {QStringLiteral("Einnahmen"), JsonText(b.Einnahmen)},
                                       {QStringLiteral("Ausgaben"), JsonText(b.Ausgaben)},
                                       {QStringLiteral("Konto"), JsonText(b.Konto)},
                                       {QStringLiteral("Bestand"), JsonText(b.Bestand)},
                                       {QStringLiteral("Datum"), JsonText(b.Datum)},
                                       {QStringLiteral("Text"), JsonText(b.Text)}});
    const auto liste = [](const QStringList &eintraege) {
        return eintraege.isEmpty() ? QStringLiteral("[]")
                                   : QStringLiteral("[\n") + eintraege.join(QStringLiteral(",\n"))
                                         + QStringLiteral("\n  ]");
    };
    const QList<std::pair<QString, QString>> felder = {
        {QStringLiteral("Generation"), QString::number(generation)},
        {QStringLiteral("Name"), JsonText(buch.Name)},
        {QStringLiteral("Jahr"), JsonText(buch.Jahr)},
        {QStringLiteral("Anfangsbestand"), JsonText(Anfangsbestand(buch))},
        {QStringLiteral("Waehrung"), JsonText(buch.Waehrung)},
        {QStringLiteral("Kontonummer"), JsonText(buch.Kontonummer)},
        {QStringLiteral("Ueberschrift"), JsonText(buch.Ueberschrift)},
        {QStringLiteral("Nummerierung"), QString::number(buch.Nummerierung)},
        {QStringLiteral("Minuswarnung"), JsonWahr(buch.Minuswarnung)},
        {QStringLiteral("Funktionstasten"), liste(tasten)},
        {QStringLiteral("Buchungen"), liste(buchungen)}};
    QStringList teile;
    for (const auto &[name, wert] : felder)
        teile << QStringLiteral("  ") + JsonText(name) + QStringLiteral(": ") + wert;
    return QStringLiteral("{\n") + teile.join(QStringLiteral(",\n")) + QStringLiteral("\n}\n");
}
