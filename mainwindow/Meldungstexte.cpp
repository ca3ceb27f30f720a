// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Meldungstexte.h"

#include "core/Datum.h"

using namespace Kern;

namespace {

// Caption shared by every date message here.
const QString Datum = QStringLiteral("Datum");

// First paragraph of both earlier-month messages; its blank line starts the text appended after it
// as a new paragraph.
const QString AnderesMonatsDatum = QStringLiteral("Das eingegebene Datum liegt nicht im aktuell bereits gebuchten "
                                                  "Monat.\r\n\r\n");

} // namespace

// Each checker error maps to one message and a focus flag: true sends the focus to the date field,
// false to the income field.
TBuchungsmeldung Buchungsmeldung(const TBuchungspruefung &pruefung, const QString &waehrung)
{
    switch (pruefung.Fehler) {
    case TBuchungsfehler::Festgeschrieben:
        // A locked month is refused with the lock's own caption and text, and the date is what the
        // user has to change.
        return {SperrMeldung(pruefung.Sperre), true};
    case TBuchungsfehler::KeinBetrag:
        // A missing amount is corrected in the amount fields, so the date field does not get the
        // focus.
        return {Fehlermeldung(QStringLiteral("Betrag"), QStringLiteral("Bitte geben Sie einen Betrag ein.")), false};
    case TBuchungsfehler::Minusbestand:
        // The shortfall is shown with the book's currency.
        return {Fehlermeldung(QStringLiteral("Buchung"),
                              MinusMeldung(TMinusFall::Buchung, pruefung.Fehlbetrag, waehrung)),
                false};
    case TBuchungsfehler::Ueberlauf:
        // A balance beyond what a Betrag holds is reported with the booking wording, and the focus
        // goes to the amount.
        return {Fehlermeldung(QStringLiteral("Buchung"), UeberlaufMeldung(TMinusFall::Buchung)), false};
    case TBuchungsfehler::DatumUnzulaessig:
        // The date is not valid and is to be typed again.
        return {UnzulaessigesDatumMeldung(), true};
    case TBuchungsfehler::DatumZuKlein:
        // The limit is the date of the previous booking, taken from the check's Grenze key and
        // appended in parentheses.
        return {Fehlermeldung(Datum, QStringLiteral("Das eingegebene Datum ist zu klein.\r\n\r\nDas eingegebene Datum "
                                                    "darf nicht kleiner als das Datum in der vorausgegangenen "
                                                    "Buchung sein. (")
                                         + KeyToDatum(pruefung.Grenze) + QStringLiteral(". )")),
                true};
    case TBuchungsfehler::DatumZuGross:
        // The same as the case above, with the next booking's date as the upper limit.
        return {Fehlermeldung(Datum, QStringLiteral("Das eingegebene Datum ist zu groß.\r\n\r\nDas eingegebene Datum "
                                                    "darf nicht größer als das Datum in der nachfolgenden Buchung "
                                                    "sein. (")
                                         + KeyToDatum(pruefung.Grenze) + QStringLiteral(". )")),
                true};
    // A question, not a refusal: Frage builds it with Yes and No and No preset, then its icon is
    // set to a warning; whether to book is left to the caller, and the focus flag stays false.
    case TBuchungsfehler::VormonatFrage: {
        TMeldung frage = Frage(Datum,
                               AnderesMonatsDatum
                                   + QStringLiteral("Buchungen in bereits abgeschlossenen Vormonaten können zu "
                                                    "Fehlern innerhalb der Finanzbuchhaltung führen.\r\nDiese "
                                                    "Warnmeldung können Sie in den Programmeinstellungen "
                                                    "deaktivieren.\r\n\r\nMöchten Sie diese Buchung dennoch "
                                                    "durchführen?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        frage.Symbol = QMessageBox::Warning;
        return {frage, false};
    }
    case TBuchungsfehler::VormonatAbgelehnt:
        // Refused outright because the settings forbid earlier months; the focus goes back to the
        // date.
        return {Fehlermeldung(Datum, AnderesMonatsDatum
                                         + QStringLiteral("Buchungen in einem zurückliegenden Monat, sind auf Grund der "
                                                          "aktuellen Programmeinstellungen nicht zulässig.\r\nDiese "
                                                          "Fehlermeldung können Sie in den Programmeinstellungen "
                                                          "deaktivieren.")),
                true};
    // No error leaves the switch and gets the default message with FokusDatum false.
    case TBuchungsfehler::Keiner:
        break;
    }
    return {};
}

TMeldung UnzulaessigesDatumMeldung()
{
    // The same text serves Buchungsmeldung and any direct caller.
    return Fehlermeldung(Datum, QStringLiteral("Unzulässiges Datum."));
}

TMeldung LoeschenFrage()
{
    // No is preset, so pressing Enter does not delete.
    return Frage(QStringLiteral("Buchung löschen"), QStringLiteral("Möchten Sie diese Buchung wirklich löschen?"),
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

namespace {
QString Bestandstext(TMinusFall fall, const TBestandspruefung &pruefung, const QString &waehrung)
{
    // An overflow takes precedence; the shortfall and the currency are used only when the balance
    // did not overflow.
    return pruefung.Ueberlauf ? UeberlaufMeldung(fall) : MinusMeldung(fall, pruefung.Fehlbetrag, waehrung);
}
} // namespace

TMeldung SperrMeldung(const TSperre &sperre)
{
    // The lock supplies both the caption and the text.
    return Fehlermeldung(sperre.Titel, sperre.Text);
}

TMeldung LoeschenMeldung(const TBestandspruefung &pruefung, const QString &waehrung)
{
    // A lock is reported before any balance problem, so a locked deletion never shows a shortfall.
    if (pruefung.Sperre.gesperrt())
        return SperrMeldung(pruefung.Sperre);
    // Only for a deletion that passed the lock check: the shortfall or the overflow in the
    // deletion wording, with the currency.
    return Fehlermeldung(QStringLiteral("Buchung löschen"), Bestandstext(TMinusFall::Loeschen, pruefung, waehrung));
}

TMeldung AnfangsbestandMeldung(const TBestandspruefung &pruefung)
{
    if (pruefung.Sperre.gesperrt())
        return SperrMeldung(pruefung.Sperre);
    // A warning rather than an error, and with no currency, since the opening-balance wording is
    // built without one.
    return Warnmeldung(QStringLiteral("Anfangsbestand"), Bestandstext(TMinusFall::Anfangsbestand, pruefung, QString()));
}

TMeldung JahreszahlMeldung()
{
    // The year must have four digits.
    return Fehlermeldung(QStringLiteral("Jahreszahl"), QStringLiteral("Bitte geben Sie die Jahreszahl vierstellig ein."));
}

TMeldung UngebuchtFrage()
{
    // No is preset, so the typed booking is kept unless Yes is chosen.
    return Frage(QStringLiteral("Buchung"),
                 QStringLiteral("Die Buchung in der Eingabezeile wurde noch nicht gebucht.\r\n\r\n"
                                "Soll sie verworfen werden?"),
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

TMeldung SpeichernFrage()
{
    // Three buttons with Yes preset; Cancel leaves the choice to stop whatever asked.
    return Frage(QStringLiteral("Speichern"),
                 QStringLiteral("Das Kassenbuch wurde bearbeitet, aber noch nicht gespeichert.\r\n\r\n"
                                "Soll das Kassenbuch jetzt gespeichert werden?"),
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

TMeldung AussenGeaendertFrage(const QString &pfad)
{
    // The path sits inside the sentence; the question gets a warning icon and No preset, so the
    // book is not opened unless Yes is chosen.
    TMeldung frage = Frage(QStringLiteral("Öffnen"),
                           QStringLiteral("Das Kassenbuch ") + pfad
                               + QStringLiteral(" wurde außerhalb von Qorvik geändert, seit es zuletzt gespeichert "
                                                "wurde.\r\n\r\nSoll es trotzdem geöffnet und die Änderung im "
                                                "Änderungsprotokoll vermerkt werden?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    frage.Symbol = QMessageBox::Warning;
    return frage;
}

TMeldung FremdGeaendertFrage(const QString &pfad)
{
    // No is preset, so the file on disk is not overwritten by default.
    return Frage(QStringLiteral("Speichern"),
                 QStringLiteral("Die Datei ") + pfad
                     + QStringLiteral(" wurde geändert, seit sie hier geöffnet oder gespeichert wurde, zum Beispiel "
                                      "von einem anderen Fenster oder Programm.\r\n\r\nWenn Sie sie überschreiben, "
                                      "gehen diese Änderungen verloren.\r\n\r\nSoll die Datei trotzdem "
                                      "überschrieben werden?"),
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

TMeldung UeberschreibenFrage(const QString &pfad)
{
    // The path stands on a line of its own after the opening words.
    return Frage(QStringLiteral("Speichern"),
                 QStringLiteral("Eine Datei mit dem Namen \r\n") + pfad
                     + QStringLiteral(" ist bereits vorhanden.\r\n\r\nSoll die Datei überschrieben werden?"),
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

namespace {

// Who has the book open, one line each for what the lock file tells.
QString Inhabertext(const std::optional<TSperrinhaber> &inhaber)
{
    // Without lock-file data one fixed sentence replaces the detail lines.
    if (!inhaber)
        return QStringLiteral("Wer sie geöffnet hat, lässt sich nicht feststellen.");
    // An empty user or computer name adds no line; the process line is always there, with the
    // program name in parentheses when present, such as "Prozess: 1234 (name)".
    QStringList zeilen;
    if (!inhaber->Benutzer.isEmpty())
        zeilen << QStringLiteral("Benutzer: ") + inhaber->Benutzer;
    if (!inhaber->Rechner.isEmpty())
        zeilen << QStringLiteral("Rechner: ") + inhaber->Rechner;
    QString prozess = QStringLiteral("Prozess: ") + QString::number(inhaber->Prozess);
    if (!inhaber->Programm.isEmpty())
        prozess += QStringLiteral(" (") + inhaber->Programm + u')';
    zeilen << prozess;
    // The opening time appears only when valid, as day.month.year, hours:minutes.
    if (inhaber->Seit.isValid())
        zeilen << QStringLiteral("Geöffnet seit: ") + inhaber->Seit.toString(QStringLiteral("dd.MM.yyyy, HH:mm"))
                      + QStringLiteral(" Uhr");
    // Joined with CR LF, the same line break the surrounding message texts use.
    return zeilen.join(QStringLiteral("\r\n"));
}

} // namespace

TMeldung GeoeffnetFrage(const QString &pfad, const std::optional<TSperrinhaber> &inhaber)
{
    // The three choices ride on standard buttons; read-only opening is preset.
    TMeldung frage = Frage(QStringLiteral("Öffnen"),
                           QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist bereits geöffnet.\r\n\r\n")
                               + Inhabertext(inhaber)
                               + QStringLiteral("\r\n\r\nSchreibgeschützt geöffnet kann das Kassenbuch nur unter "
                                                "einem anderen Namen gespeichert werden. Wenn Sie es trotzdem "
                                                "öffnen, können beim Speichern Änderungen aus dem anderen Fenster "
                                                "verloren gehen."),
                           SchreibgeschuetztOeffnen | TrotzdemOeffnen | QMessageBox::Cancel, SchreibgeschuetztOeffnen);
    // The labels replace the standard buttons' own captions, so Open and Ignore read as the two
    // ways of opening.
    frage.Beschriftungen = {{SchreibgeschuetztOeffnen, QStringLiteral("Schreibgeschützt öffnen")},
                            {TrotzdemOeffnen, QStringLiteral("Trotzdem öffnen")},
                            {QMessageBox::Cancel, QStringLiteral("Abbrechen")}};
    return frage;
}

TMeldung SperreEntfernenFrage(const QString &pfad, const QString &sperrdatei)
{
    // No is preset, so the lock file stays unless Yes is chosen.
    return Frage(QStringLiteral("Öffnen"),
                 QStringLiteral("Die Sperrdatei ") + sperrdatei + QStringLiteral(" der Datei ") + pfad
                     + QStringLiteral(" kann nicht gelesen werden; ob das Kassenbuch anderswo geöffnet ist, lässt "
                                      "sich nicht feststellen.\r\n\r\nSoll die Sperrdatei entfernt werden?"),
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

TMeldung GeoeffnetSpeichernMeldung(const QString &pfad, const std::optional<TSperrinhaber> &inhaber)
{
    // Only a warning with no choice; the caller refuses the save.
    return Warnmeldung(QStringLiteral("Speichern"),
                       QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist gerade geöffnet.\r\n\r\n")
                           + Inhabertext(inhaber)
                           + QStringLiteral("\r\n\r\nSolange sie dort geöffnet ist, kann sie nicht überschrieben "
                                            "werden. Bitte speichern Sie das Kassenbuch unter einem anderen Namen."));
}
