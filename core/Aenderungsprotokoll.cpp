// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Aenderungsprotokoll.h"

#include "core/Dateiinhalt.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kern {

namespace {

using Schreiber = rapidjson::Writer<rapidjson::StringBuffer>;

const QByteArray Anfangshash(64, '0');

// The kinds LiesKette follows: the first three carry the book file's sha256 as its state,
// Festschreibung its bis_monat.
const QString ArtEroeffnet = QStringLiteral("Eröffnet");
const QString ArtGespeichert = QStringLiteral("Gespeichert");
const QString ArtFremdaenderung = QStringLiteral("Fremdänderung");
const QString ArtFestschreibung = QStringLiteral("Festschreibung");

// The explicit length makes rapidjson write the whole UTF-8 text, also past an embedded NUL.
void Text(Schreiber &w, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    w.String(utf8.constData(), rapidjson::SizeType(utf8.size()));
}

// A member holding a text.
void Feld(Schreiber &w, const char *name, const QString &text)
{
    w.Key(name);
    Text(w, text);
}

// Amounts arrive as ready-formatted text and are stored as text, so the protocol keeps exactly the
// digits the book showed.
void Buchung(Schreiber &w, const TProtokollbuchung &b)
{
    w.StartObject();
    w.Key("nr");
    w.Int64(b.Nr);
    Feld(w, "datum", b.Datum);
    Feld(w, "einnahme", b.Einnahme);
    Feld(w, "ausgabe", b.Ausgabe);
    Feld(w, "konto", b.Konto);
    Feld(w, "text", b.Text);
    w.EndObject();
}

// "sha256" and "groesse" of a file.
void Dateihash(Schreiber &w, const QByteArray &sha256, qint64 groesse)
{
    // The hash is hex digits, so Latin-1 reads it without loss.
    Feld(w, "sha256", QString::fromLatin1(sha256));
    w.Key("groesse");
    w.Int64(groesse);
}

void Dateihash(Schreiber &w, QByteArrayView daten)
{
    Dateihash(w, Sha256Hex(daten), daten.size());
}

// Name of the effective user from the password database; $USER only when the uid has no entry
// there.
QString Anmeldename()
{
    if (const passwd *pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// An entry of kind art made now; fuelle writes the members of its kind.
template <typename Fuelle>
TProtokolleintrag Eintrag(const QString &art, Fuelle fuelle)
{
    // fuelle writes a separate object; Zeile later parses it and copies its members beside the
    // common header.
    rapidjson::StringBuffer puffer;
    Schreiber w(puffer);
    w.StartObject();
    fuelle(w);
    w.EndObject();
    // Looked up on the first entry and reused by every later one in the process.
    static const QString benutzer = Anmeldename();
    return {art, QDateTime::currentDateTime(), benutzer,
            QStringLiteral(QORVIK_PRODUCT " " QORVIK_VERSION),
            QByteArray(puffer.GetString(), qsizetype(puffer.GetSize()))};
}

// ISO 8601 with milliseconds and the offset from UTC: 2024-03-05T10:15:00.123+01:00.
QString Zeitangabe(const QDateTime &zeit)
{
    // Offset in whole minutes with the sign written apart: -5400 s gives 90 minutes, written as
    // -01:30.
    const int minuten = std::abs(zeit.offsetFromUtc()) / 60;
    // The C locale keeps the digits and separators ASCII whatever the user's locale.
    return QLocale::c().toString(zeit, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"))
           + (zeit.offsetFromUtc() < 0 ? u'-' : u'+')
           + QStringLiteral("%1:%2").arg(minuten / 60, 2, 10, QLatin1Char('0')).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

// The line of an entry as number nr after the line whose hash is vorher.
QByteArray Zeile(const TProtokolleintrag &e, qint64 nr, const QByteArray &vorher)
{
    // Member order is nr, zeit, benutzer, programm, art, the kind's own members, vorher last; the
    // hash of exactly these bytes becomes the next line's vorher, so the line must be written as
    // returned.
    rapidjson::StringBuffer puffer;
    Schreiber w(puffer);
    w.StartObject();
    w.Key("nr");
    w.Int64(nr);
    Feld(w, "zeit", Zeitangabe(e.Zeit));
    Feld(w, "benutzer", e.Benutzer);
    Feld(w, "programm", e.Programm);
    Feld(w, "art", e.Art);
    rapidjson::Document inhalt;
    // An Inhalt that is not a JSON object adds no members: the line holds only the header and
    // vorher.
    inhalt.Parse(e.Inhalt.constData(), size_t(e.Inhalt.size()));
    if (inhalt.IsObject())
        for (const auto &m : inhalt.GetObject()) {
            w.Key(m.name.GetString(), m.name.GetStringLength());
            m.value.Accept(w);
        }
    w.Key("vorher");
    w.String(vorher.constData(), rapidjson::SizeType(vorher.size()));
    w.EndObject();
    return QByteArray(puffer.GetString(), qsizetype(puffer.GetSize()));
}

// Empty for a missing or non-string member, so an absent member and an empty text look alike to
// callers.
QString Zeichenkette(const rapidjson::Value &objekt, const char *name)
{
    const auto it = objekt.FindMember(name);
    if (it == objekt.MemberEnd() || !it->value.IsString())
        return QString();
    return QString::fromUtf8(it->value.GetString(), qsizetype(it->value.GetStringLength()));
}

// nullopt for a missing member, a non-integer, or a number beyond the int64 range.
std::optional<qint64> Zahl(const rapidjson::Value &objekt, const char *name)
{
    const auto it = objekt.FindMember(name);
    if (it == objekt.MemberEnd() || !it->value.IsInt64())
        return std::nullopt;
    return it->value.GetInt64();
}

// The chain of a protocol's bytes: every line read, and the first place where it is broken.
struct TKette
{
    QVector<TGelesenerEintrag> Eintraege;
    QByteArray LetzterHash = Anfangshash;
    // Count of complete, LF-ended lines; HaengeAn numbers the next entry from it.
    qint64 Zeilen = 0;
    int Bruch = 0; // the entry where the chain breaks; 0 while whole
    // A last line without its LF: an append cut short (the process killed while it wrote), which
    // the chain never included. Rest is its length, RestEintrag the entry it was to be.
    qsizetype Rest = 0;
    int RestEintrag = 0;
    QString Bruchgrund;
    // The states of the book file the protocol records, the last and the one before it.
    QByteArray Stand;
    QByteArray VorigerStand;
    // Kind and line number of the entry that set Stand; 0 while no entry has.
    QString StandArt;
    int StandEintrag = 0;
    // bis_monat of the last Festschreibung; 0 when there is none.
    int BisMonat = 0;

    // Only the first break is kept, so the reason names the first place the chain fails, not what
    // follows from it.
    void brich(int eintrag, const QString &grund)
    {
        if (Bruch == 0) {
            Bruch = eintrag;
            Bruchgrund = grund;
        }
    }
};

// Each LF-ended line is hashed, parsed, and checked: its nr against its position, its vorher
// against the line before. Reading goes on after a break, so Eintraege, Stand and BisMonat cover
// the whole file.
TKette LiesKette(QByteArrayView daten)
{
    TKette kette;
    qsizetype pos = 0;
    while (pos < daten.size()) {
        // Counted before the LF is sought and taken back for a cut-off tail: data "A\nB" gives
        // Zeilen 1, Rest 1, RestEintrag 2.
        const int position = int(++kette.Zeilen);
        const qsizetype ende = daten.indexOf('\n', pos);
        if (ende < 0) {
            kette.Rest = daten.size() - pos;
            kette.RestEintrag = position;
            --kette.Zeilen;
            break;
        }
        const QByteArrayView zeile = daten.sliced(pos, ende - pos);
        pos = ende + 1;
        // The hash is of the raw line, taken before parsing, so even an unreadable line is the
        // predecessor the next line must name.
        const QByteArray vorher = std::exchange(kette.LetzterHash, Sha256Hex(zeile));
        rapidjson::Document d;
        d.Parse(zeile.data(), size_t(zeile.size()));
        const std::optional<qint64> nr = d.IsObject() ? Zahl(d, "nr") : std::nullopt;
        // An unreadable line marks the break and is not added to Eintraege.
        if (!nr || !d.HasMember("vorher")) {
            kette.brich(position, QStringLiteral("Eintrag %1 ist nicht lesbar.").arg(position));
            continue;
        }
        TGelesenerEintrag e{*nr, Zeichenkette(d, "zeit"), Zeichenkette(d, "benutzer"), Zeichenkette(d, "programm"),
                            Zeichenkette(d, "art"), zeile.toByteArray()};
        // A wrong nr or vorher marks the break, but the entry is still read and listed.
        if (*nr != position || Zeichenkette(d, "vorher").toLatin1() != vorher)
            kette.brich(int(*nr), QStringLiteral("Eintrag %1 passt nicht zu seinem Vorgänger.").arg(*nr));
        if (e.Art == ArtGespeichert || e.Art == ArtEroeffnet || e.Art == ArtFremdaenderung) {
            const QByteArray sha = Zeichenkette(d, "sha256").toLatin1();
            // An entry without sha256, such as Eröffnet without a file, leaves Stand as it was.
            if (!sha.isEmpty()) {
                kette.VorigerStand = std::exchange(kette.Stand, sha);
                kette.StandArt = e.Art;
                kette.StandEintrag = position;
            }
        } else if (e.Art == ArtFestschreibung) {
            // A Festschreibung without an integer bis_monat keeps the month before.
            kette.BisMonat = int(Zahl(d, "bis_monat").value_or(kette.BisMonat));
        }
        kette.Eintraege.append(std::move(e));
    }
    // An empty file is a break; a file holding only a cut-off line is not, and counts as an append
    // cut short.
    if (kette.Zeilen == 0 && kette.Rest == 0)
        kette.brich(1, QStringLiteral("Es enthält keinen Eintrag."));
    return kette;
}

QString Beschaedigt(const QString &protokoll, const QString &grund)
{
    return QStringLiteral("Das Änderungsprotokoll ") + protokoll + QStringLiteral(" ist beschädigt: ") + grund;
}

// write may take only part of the data, so it loops until all is out and retries EINTR; a zero
// return fails rather than looping forever.
bool SchreibeAlles(int fd, QByteArrayView daten)
{
    qsizetype geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.data() + geschrieben, size_t(daten.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    return true;
}

// A new name in a folder lasts a crash only once the folder itself is on disk.
void OrdnerSichern(const QString &datei)
{
    // Failing to open or sync the folder is not reported; callers run this only after the file's
    // data is synced.
    const int fd = ::open(QFile::encodeName(QFileInfo(datei).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

// Rendering of a value for EintragBeschreibung: a booking as its journal row, other objects as
// "name: value" pairs.
QString Darstellung(const rapidjson::Value &wert)
{
    if (wert.IsString())
        return QString::fromUtf8(wert.GetString(), qsizetype(wert.GetStringLength()));
    if (wert.IsBool())
        return wert.GetBool() ? QStringLiteral("ja") : QStringLiteral("nein");
    if (wert.IsInt64())
        return QString::number(wert.GetInt64());
    // An object with datum is taken as a booking: with an empty einnahme it shows Ausgabe, the
    // Konto part only when set, and trimmed drops the blank an empty text leaves.
    if (wert.IsObject() && wert.HasMember("datum")) {
        const QString einnahme = Zeichenkette(wert, "einnahme");
        QStringList teile = {Zeichenkette(wert, "datum"),
                             einnahme.isEmpty() ? QStringLiteral("Ausgabe ") + Zeichenkette(wert, "ausgabe")
                                                : QStringLiteral("Einnahme ") + einnahme};
        if (const QString konto = Zeichenkette(wert, "konto"); !konto.isEmpty())
            teile << QStringLiteral("Konto ") + konto;
        teile << Zeichenkette(wert, "text");
        return teile.join(u' ').trimmed();
    }
    if (wert.IsObject()) {
        QStringList teile;
        for (const auto &m : wert.GetObject())
            teile << QString::fromUtf8(m.name.GetString()) + QStringLiteral(": ") + Darstellung(m.value);
        return teile.join(QStringLiteral(", "));
    }
    // Doubles, arrays and null render as empty text.
    return QString();
}

} // namespace

QString ProtokollDatei(const QString &buchpfad)
{
    // The protocol sits beside the book with the suffix appended: "buch" gives "buch.protokoll".
    return buchpfad + QStringLiteral(".protokoll");
}

QString ProtokollVorhanden(const QString &protokoll)
{
    return QStringLiteral("Das Änderungsprotokoll ") + protokoll
           + QStringLiteral(" ist bereits vorhanden. Es wird nicht überschrieben.");
}

QByteArray Sha256Hex(QByteArrayView daten)
{
    // 64 lower-case hex digits, the form of every sha256 and vorher member and compared as bytes.
    return QCryptographicHash::hash(daten, QCryptographicHash::Sha256).toHex();
}

TProtokollbuchung ProtokollBuchung(const TKassenbuch &buch, int p)
{
    const BetragFormat format(BetragMuster);
    const TBuchung &b = buch.Buchungen.at(p);
    // p indexes buch.Buchungen; the entry records BuchungsNr(buch, p), not the index.
    return {BuchungsNr(buch, p), b.Datum, EinnahmenText(b, format), AusgabenText(b, format), b.Konto, b.Text};
}

TBuchstand Buchstand(const TKassenbuch &buch)
{
    // With no bookings the end balance is the opening balance.
    return {buch.Buchungen.size(), buch.Buchungen.isEmpty() ? buch.Anfangsbestand : buch.Buchungen.last().Bestand};
}

TProtokolleintrag EintragEroeffnet(const TBuchstand &buch, const std::optional<QByteArray> &datei,
                                   const std::optional<TVorjahr> &vorjahr)
{
    return Eintrag(ArtEroeffnet, [&](Schreiber &w) {
        // Without the book's bytes no sha256 is written, so LiesKette takes no book state from
        // this entry.
        if (datei)
            Dateihash(w, *datei);
        w.Key("buchungen");
        w.Int64(buch.Buchungen);
        Feld(w, "endbestand", FormatBetrag(buch.Endbestand, BetragMuster));
        if (vorjahr) {
            w.Key("vorjahr");
            w.StartObject();
            Feld(w, "datei", vorjahr->Datei);
            Feld(w, "letzter_eintrag", QString::fromLatin1(vorjahr->LetzterEintrag));
            w.EndObject();
        }
    });
}

TProtokolleintrag EintragBuchung(const TProtokollbuchung &neu)
{
    return Eintrag(QStringLiteral("Buchung"), [&](Schreiber &w) {
        w.Key("neu");
        Buchung(w, neu);
    });
}

TProtokolleintrag EintragAenderung(const TProtokollbuchung &alt, const TProtokollbuchung &neu)
{
    return Eintrag(QStringLiteral("Änderung"), [&](Schreiber &w) {
        w.Key("buchung");
        w.Int64(alt.Nr);
        w.Key("alt");
        Buchung(w, alt);
        w.Key("neu");
        Buchung(w, neu);
    });
}

TProtokolleintrag EintragLoeschung(const TProtokollbuchung &alt)
{
    return Eintrag(QStringLiteral("Löschung"), [&](Schreiber &w) {
        w.Key("buchung");
        w.Int64(alt.Nr);
        w.Key("alt");
        Buchung(w, alt);
    });
}

TProtokolleintrag EintragAnfangsbestand(Betrag alt, Betrag neu)
{
    return Eintrag(QStringLiteral("Anfangsbestand"), [&](Schreiber &w) {
        Feld(w, "alt", FormatBetrag(alt, BetragMuster));
        Feld(w, "neu", FormatBetrag(neu, BetragMuster));
    });
}

TProtokolleintrag EintragKopf(const QString &feld, const QString &alt, const QString &neu)
{
    return Eintrag(QStringLiteral("Kopf"), [&](Schreiber &w) {
        Feld(w, "feld", feld);
        Feld(w, "alt", alt);
        Feld(w, "neu", neu);
    });
}

// Each side lists only the keys whose assignment differs, named by TastenName(i + 1), so an
// unchanged key appears in neither alt nor neu.
TProtokolleintrag EintragTastenbelegung(const TFunktionstasten &alt, const TFunktionstasten &neu)
{
    const auto tasten = [](Schreiber &w, const TFunktionstasten &tabelle, const TFunktionstasten &andere) {
        w.StartObject();
        for (int i = 0; i < AnzahlFunktionstasten; ++i) {
            if (tabelle[size_t(i)] == andere[size_t(i)])
                continue;
            Text(w, TastenName(i + 1));
            w.StartObject();
            Feld(w, "konto", tabelle[size_t(i)].Konto);
            Feld(w, "text", tabelle[size_t(i)].Text);
            w.Key("autoenter");
            w.Bool(tabelle[size_t(i)].AutoEnter);
            w.EndObject();
        }
        w.EndObject();
    };
    return Eintrag(QStringLiteral("Tastenbelegung"), [&](Schreiber &w) {
        w.Key("alt");
        tasten(w, alt, neu);
        w.Key("neu");
        tasten(w, neu, alt);
    });
}

TProtokolleintrag EintragDateieinstellungen(const TKassenbuch &alt, const TKassenbuch &neu)
{
    // Only settings that differ are written, under the same names in alt and neu.
    const auto werte = [&](Schreiber &w, const TKassenbuch &buch) {
        w.StartObject();
        if (alt.Waehrung != neu.Waehrung) {
            Feld(w, "waehrung", buch.Waehrung);
        }
        if (alt.Kontonummer != neu.Kontonummer) {
            Feld(w, "kontonummer", buch.Kontonummer);
        }
        if (alt.Ueberschrift != neu.Ueberschrift) {
            Feld(w, "ueberschrift", buch.Ueberschrift);
        }
        if (alt.Nummerierung != neu.Nummerierung) {
            w.Key("nummerierung");
            w.Int(buch.Nummerierung);
        }
        w.EndObject();
    };
    return Eintrag(QStringLiteral("Dateieinstellungen"), [&](Schreiber &w) {
        w.Key("alt");
        werte(w, alt);
        w.Key("neu");
        werte(w, neu);
    });
}

TProtokolleintrag EintragStorno(qint64 storniert, const TProtokollbuchung &neu)
{
    return Eintrag(QStringLiteral("Storno"), [&](Schreiber &w) {
        w.Key("storniert");
        w.Int64(storniert);
        w.Key("neu");
        Buchung(w, neu);
    });
}

// buchungszeilen is written as sha256, but LiesKette takes no book state from it because the kind
// is Festschreibung.
TProtokolleintrag EintragFestschreibung(int bisMonat, int anzahl, const QByteArray &buchungszeilen)
{
    return Eintrag(ArtFestschreibung, [&](Schreiber &w) {
        w.Key("bis_monat");
        w.Int(bisMonat);
        w.Key("buchungen");
        w.Int(anzahl);
        Feld(w, "sha256", QString::fromLatin1(buchungszeilen));
    });
}

TProtokolleintrag EintragExport(const TExportauswahl &auswahl, const QString &datei, QByteArrayView daten)
{
    return Eintrag(QStringLiteral("Export"), [&](Schreiber &w) {
        // The layout is stored as its entry in Exportlayouts(), not as the index.
        Feld(w, "layout", Exportlayouts().at(auswahl.Format));
        w.Key("von_monat");
        w.Int(auswahl.Von);
        w.Key("bis_monat");
        w.Int(auswahl.Bis);
        Feld(w, "datei", datei);
        // The hash and size are of the exported bytes as given, so the file on disk can be checked
        // against them.
        Dateihash(w, daten);
    });
}

TProtokolleintrag EintragKassensturz(const TKassensturz &zaehlung, const QString &jahr)
{
    const auto betrag = [](Schreiber &w, const char *name, Betrag wert) {
        w.Key(name);
        Text(w, FormatBetrag(wert, BetragMuster));
    };
    return Eintrag(QStringLiteral("Kassensturz"), [&](Schreiber &w) {
        // Only the first five characters of Datum are kept, with a dot and jahr appended.
        Feld(w, "datum", zaehlung.Datum.left(5) + u'.' + jahr);
        w.Key("stueck");
        w.StartObject();
        // One count per denomination, under its name, in index order.
        for (int i = 0; i < AnzahlStueckelungen; ++i) {
            Text(w, StueckelungName(i));
            w.Int(zaehlung.Zaehlung.Stueck[size_t(i)]);
        }
        w.EndObject();
        betrag(w, "sonstiges", zaehlung.Zaehlung.Sonstiges);
        betrag(w, "gezaehlt", zaehlung.Gezaehlt);
        betrag(w, "buchbestand", zaehlung.Buchbestand);
        betrag(w, "differenz", zaehlung.Differenz);
        Feld(w, "gezaehlt_von", zaehlung.GezaehltVon);
        Feld(w, "geprueft_von", zaehlung.GeprueftVon);
    });
}

TProtokolleintrag EintragGespeichert(QByteArrayView buchdatei)
{
    return Eintrag(ArtGespeichert, [&](Schreiber &w) { Dateihash(w, buchdatei); });
}

// Takes a hash already computed, such as PruefeProtokoll's Buchdatei; EintragGespeichert hashes
// the bytes itself. Both set the book state LiesKette follows.
TProtokolleintrag EintragFremdaenderung(const QByteArray &sha256, qint64 groesse)
{
    return Eintrag(ArtFremdaenderung, [&](Schreiber &w) { Dateihash(w, sha256, groesse); });
}

// Opens or creates the file for appending, checks the existing chain, drops a cut-off tail, then
// writes all new lines and syncs once.
TDateiErgebnis HaengeAn(const QString &buchpfad, const QVector<TProtokolleintrag> &eintraege)
{
    const QString pfad = ProtokollDatei(buchpfad);
    // Checked before open creates the file, so a new file also gets its folder synced.
    const bool neu = !QFileInfo::exists(pfad);
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return Schreibfehlschlag(pfad, errno);
    // Zeroed so st_mode is known even when fstat fails.
    struct stat info = {};
    TDateiinhalt inhalt;
    TDateiErgebnis ergebnis;
    // Anything but a regular file is refused.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        ergebnis = Schreibfehlschlag(pfad, S_ISREG(info.st_mode) ? errno : EINVAL);
    else if (info.st_size > 0)
        ergebnis = inhalt.Lies(pfad, pfad);
    if (!ergebnis.Ok) {
        ::close(fd);
        return ergebnis;
    }
    qint64 nr = 0;
    // A new or empty file starts at number 1 with Anfangshash.
    QByteArray vorher = Anfangshash;
    if (info.st_size > 0) {
        const TKette kette = LiesKette(inhalt.Daten());
        // A broken chain is never extended, so new lines never chain onto a damaged one.
        if (kette.Bruch != 0 || inhalt.Daten().size() != info.st_size) {
            ::close(fd);
            return Fehlschlag(Beschaedigt(pfad, kette.Bruchgrund));
        }
        // Numbers go on from the complete lines, so a cut-off line's number is reused: after 7
        // lines and a cut-off 8th, the new entries start at 8.
        nr = kette.Zeilen;
        vorher = kette.LetzterHash;
        // What an append cut short left goes before this one: it never became an entry.
        if (kette.Rest > 0) {
            // st_size is now the length the file returns to if the write below fails.
            info.st_size -= kette.Rest;
            if (ftruncate(fd, info.st_size) != 0) {
                const int fehler = errno;
                ::close(fd);
                return Schreibfehlschlag(pfad, fehler);
            }
        }
    }
    QByteArray zeilen;
    for (const TProtokolleintrag &e : eintraege) {
        // Each line's vorher is the hash of the line before; the first names the file's last
        // complete line.
        const QByteArray zeile = Zeile(e, ++nr, vorher);
        vorher = Sha256Hex(zeile);
        zeilen += zeile;
        zeilen += '\n';
    }
    // All entries of one call go out in one write loop and one fsync, so they are kept or taken
    // back together.
    const bool ok = SchreibeAlles(fd, zeilen) && fsync(fd) == 0;
    int fehler = ok ? 0 : errno;
    if (!ok) {
        // A cut-off line would break the chain for good: the file goes back to what it held.
        if (ftruncate(fd, info.st_size) == 0)
            fsync(fd);
    }
    // A close error is reported only when nothing failed before, so the first errno is kept.
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    if (neu)
        OrdnerSichern(pfad);
    return fehler == 0 ? TDateiErgebnis{} : Schreibfehlschlag(pfad, fehler);
}

TDateiErgebnis KopiereProtokoll(const QString &altpfad, const QString &neupfad)
{
    const QString alt = ProtokollDatei(altpfad);
    const QString neu = ProtokollDatei(neupfad);
    // No source protocol means nothing to copy; the same absolute path would otherwise fail O_EXCL
    // against itself.
    if (!QFileInfo::exists(alt) || QFileInfo(alt).absoluteFilePath() == QFileInfo(neu).absoluteFilePath())
        return {};
    TDateiinhalt inhalt;
    if (TDateiErgebnis gelesen = inhalt.Lies(alt, alt); !gelesen.Ok)
        return gelesen;
    // O_EXCL never overwrites an existing protocol at the new path.
    const int fd = ::open(QFile::encodeName(neu).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return Fehlschlag(errno == EEXIST ? ProtokollVorhanden(neu) : Schreibfehler(neu));
    const bool ok = SchreibeAlles(fd, inhalt.Daten()) && fsync(fd) == 0;
    const bool geschlossen = ::close(fd) == 0;
    if (!(ok && geschlossen)) {
        // A partial copy is removed, so a later try does not find it and fail as already present.
        QFile::remove(neu);
        return Fehlschlag(Schreibfehler(neu));
    }
    OrdnerSichern(neu);
    return {};
}

// Booking number an entry concerns: storniert first, then alt's nr, then neu's; a Kopf or
// Anfangsbestand entry, whose alt is text, gives empty.
QString EintragBuchungsnummer(const TGelesenerEintrag &eintrag)
{
    rapidjson::Document d;
    d.Parse(eintrag.Zeile.constData(), size_t(eintrag.Zeile.size()));
    if (!d.IsObject())
        return QString();
    if (const auto nr = Zahl(d, "storniert"))
        return QString::number(*nr);
    for (const char *name : {"alt", "neu"}) {
        const auto it = d.FindMember(name);
        if (it != d.MemberEnd() && it->value.IsObject())
            if (const auto nr = Zahl(it->value, "nr"))
                return QString::number(*nr);
    }
    return QString();
}

QString EintragBeschreibung(const TGelesenerEintrag &eintrag)
{
    rapidjson::Document d;
    d.Parse(eintrag.Zeile.constData(), size_t(eintrag.Zeile.size()));
    if (!d.IsObject())
        return QString();
    // Both alt and neu show "alt → neu" with feld as prefix; only alt shows a deletion; only neu
    // shows it alone; otherwise every member but the header.
    const auto alt = d.FindMember("alt");
    const auto neu = d.FindMember("neu");
    QString vorsatz = Zeichenkette(d, "feld");
    if (!vorsatz.isEmpty())
        vorsatz += QStringLiteral(": ");
    if (alt != d.MemberEnd() && neu != d.MemberEnd())
        return vorsatz + Darstellung(alt->value) + QStringLiteral(" → ") + Darstellung(neu->value);
    if (alt != d.MemberEnd())
        return Darstellung(alt->value) + QStringLiteral(" → gelöscht");
    if (neu != d.MemberEnd())
        return Darstellung(neu->value);
    // The header and vorher Zeile writes into every line, left out so only the kind's own members
    // show.
    static const QStringList kopf = {QStringLiteral("nr"),       QStringLiteral("zeit"), QStringLiteral("benutzer"),
                                     QStringLiteral("programm"), QStringLiteral("art"),  QStringLiteral("vorher")};
    QStringList teile;
    for (const auto &m : d.GetObject()) {
        const QString name = QString::fromUtf8(m.name.GetString());
        if (!kopf.contains(name))
            teile << name + QStringLiteral(": ") + Darstellung(m.value);
    }
    return teile.join(QStringLiteral(", "));
}

// Checks in order: protocol missing, a file unreadable, chain broken, last line cut off, book at
// the last state, book at the state before an interrupted save, else changed outside.
TProtokollpruefung PruefeProtokoll(const QString &buchpfad)
{
    TProtokollpruefung pruefung;
    const QString pfad = ProtokollDatei(buchpfad);
    // Sets the verdict on pruefung and returns a copy that keeps what was filled in before.
    const auto befund = [&pruefung](TProtokollzustand zustand, int eintrag, const QString &grund) {
        pruefung.Zustand = zustand;
        pruefung.Eintrag = eintrag;
        pruefung.Grund = grund;
        return pruefung;
    };
    // A book without a protocol is not read here: reading it is the opener's part.
    if (!QFileInfo::exists(pfad))
        return befund(TProtokollzustand::Fehlt, 0,
                      QStringLiteral("Zum Kassenbuch ") + buchpfad + QStringLiteral(" gibt es kein Änderungsprotokoll ")
                          + pfad + u'.');
    TDateiinhalt buch;
    if (TDateiErgebnis gelesen = buch.Lies(buchpfad, buchpfad); !gelesen.Ok)
        return befund(TProtokollzustand::Unlesbar, 0, gelesen.Meldung);
    // Filled before the protocol is read, so an Unlesbar or Beschaedigt result for the protocol
    // still carries the book's hash and size.
    pruefung.Buchdatei = Sha256Hex(buch.Daten());
    pruefung.Buchgroesse = buch.Daten().size();
    TDateiinhalt inhalt;
    if (TDateiErgebnis gelesen = inhalt.Lies(pfad, pfad); !gelesen.Ok)
        return befund(TProtokollzustand::Unlesbar, 0, gelesen.Meldung);
    TKette kette = LiesKette(inhalt.Daten());
    pruefung.Eintraege = std::move(kette.Eintraege);
    pruefung.LetzterEintrag = kette.LetzterHash;
    pruefung.BisMonat = kette.BisMonat;
    if (kette.Bruch != 0)
        return befund(TProtokollzustand::Beschaedigt, kette.Bruch, Beschaedigt(pfad, kette.Bruchgrund));
    if (kette.Rest > 0) {
        // Cut short while the book still had the state before: a save killed between its entries.
        // Otherwise the cut line is damage.
        if (pruefung.Buchdatei != kette.Stand)
            return befund(TProtokollzustand::Beschaedigt, kette.RestEintrag,
                          Beschaedigt(pfad, QStringLiteral("Eintrag %1 ist unvollständig.").arg(kette.RestEintrag)));
        // HaengeAn drops the cut line on the next append and reuses its number, which the message
        // names.
        return befund(TProtokollzustand::SpeichernUnterbrochen, kette.RestEintrag,
                      QStringLiteral("Das Kassenbuch ") + buchpfad
                          + QStringLiteral(" wurde zuletzt nicht fertig gespeichert: Eintrag %1 des "
                                           "Änderungsprotokolls ist unvollständig, das Kassenbuch hat den Stand davor. "
                                           "Der unvollständige Eintrag wird beim nächsten Speichern verworfen.")
                                .arg(kette.RestEintrag));
    }
    // The usual case: the book matches the last recorded state and the result has no verdict set.
    if (pruefung.Buchdatei == kette.Stand)
        return pruefung;
    // Only after Gespeichert: its entry was written but the book still has the hash before, e.g.
    // book hash A, Stand B, VorigerStand A.
    if (kette.StandArt == ArtGespeichert && pruefung.Buchdatei == kette.VorigerStand)
        return befund(TProtokollzustand::SpeichernUnterbrochen, kette.StandEintrag,
                      QStringLiteral("Das Kassenbuch ") + buchpfad
                          + QStringLiteral(" wurde zuletzt nicht fertig gespeichert: Es hat noch den Stand vor dem "
                                           "Speichern, das Eintrag %1 des Änderungsprotokolls verzeichnet; die "
                                           "Änderungen dieses Speicherns fehlen in der Datei.")
                                .arg(kette.StandEintrag));
    // A protocol that records no book state ends here too, with StandEintrag 0, since its empty
    // Stand never matches a hash.
    return befund(TProtokollzustand::BuchGeaendert, kette.StandEintrag,
                  QStringLiteral("Das Kassenbuch ") + buchpfad
                      + QStringLiteral(" wurde außerhalb von Qorvik geändert, seit es zuletzt gespeichert wurde."));
}

} // namespace Kern
