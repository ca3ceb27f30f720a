// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page that records what a printout draws, in millimetres, and a printer service that hands out
// such pages; tests compare the calls with tables.

#include "output/Druckerdienst.h"
#include "output/MmDruck.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

struct TDruckaufruf
{
    enum Art { Anfang, Seite, Ende, Text, Linie };
    explicit TDruckaufruf(Art a, double px = 0, double py = 0, double px2 = 0, double py2 = 0)
        : art(a), x(px), y(py), x2(px2), y2(py2)
    {
    }
    Art art;
    double x, y, x2, y2; // Text: x, y; Linie: x, y to x2, y2
    int ausrichtung = 0;
    double groesse = 0; // points of a text, width of a line
    QString text;
};

class Aufzeichnungsseite : public Druckseite
{
public:
    bool Beginne() override
    {
        Aufrufe.append(TDruckaufruf{TDruckaufruf::Anfang});
        return !Scheitern;
    }
    void NeueSeite() override { Aufrufe.append(TDruckaufruf{TDruckaufruf::Seite}); }
    bool Beende() override
    {
        Aufrufe.append(TDruckaufruf{TDruckaufruf::Ende});
        return true;
    }
    void Text(double x, double y, int ausrichtung, const QFont &schrift, const QString &text) override
    {
        TDruckaufruf a{TDruckaufruf::Text, x, y};
        a.ausrichtung = ausrichtung;
        a.groesse = schrift.pointSizeF();
        a.text = text;
        Aufrufe.append(a);
        Schriften << schrift.family();
    }
    void Linie(double x1, double y1, double x2, double y2, double breite) override
    {
        TDruckaufruf a{TDruckaufruf::Linie, x1, y1, x2, y2};
        a.groesse = breite;
        Aufrufe.append(a);
    }
    QString Fehler() const override { return QStringLiteral("Der Drucker antwortet nicht."); }

    // The texts drawn, in order.
    QStringList Texte() const
    {
        QStringList texte;
        for (const TDruckaufruf &a : Aufrufe)
            if (a.art == TDruckaufruf::Text)
                texte << a.text;
        return texte;
    }
    // The texts of page n (counted from 1).
    QVector<TDruckaufruf> Seitenaufrufe(int n) const
    {
        QVector<TDruckaufruf> seite;
        int nr = 1;
        for (const TDruckaufruf &a : Aufrufe) {
            if (a.art == TDruckaufruf::Seite)
                ++nr;
            else if (nr == n && (a.art == TDruckaufruf::Text || a.art == TDruckaufruf::Linie))
                seite.append(a);
        }
        return seite;
    }
    int Seiten() const
    {
        int n = 0;
        for (const TDruckaufruf &a : Aufrufe)
            if (a.art == TDruckaufruf::Seite)
                ++n;
        return Aufrufe.isEmpty() ? 0 : n + 1;
    }
    // The first text call with this text, or null.
    const TDruckaufruf *Suche(const QString &text) const
    {
        for (const TDruckaufruf &a : Aufrufe)
            if (a.art == TDruckaufruf::Text && a.text == text)
                return &a;
        return nullptr;
    }

    QVector<TDruckaufruf> Aufrufe;
    QStringList Schriften;
    bool Scheitern = false;
};

// A printer with a name (empty: none set up); every job is kept.
class AufzeichnenderDruckerdienst : public Druckerdienst
{
public:
    QString Druckername() override { return Name; }
    void Einrichten(QWidget *) override
    {
        ++Einrichtungen;
        Name = NameNachEinrichten.isEmpty() ? Name : NameNachEinrichten;
    }
    std::unique_ptr<Druckseite> Auftrag(const QString &titel) override
    {
        Titel << titel;
        auto seite = std::make_unique<Weiterleitung>(*this);
        return seite;
    }
    void Vorschau(QWidget *, const std::function<void(Druckseite &)> &zeichne) override
    {
        Aufzeichnungsseite seite;
        zeichne(seite);
        Vorschauen.append(seite.Aufrufe);
    }

    QString Name = QStringLiteral("Laserdrucker");
    QString NameNachEinrichten;
    int Einrichtungen = 0;
    QStringList Titel;
    QVector<std::shared_ptr<Aufzeichnungsseite>> Auftraege;
    QVector<QVector<TDruckaufruf>> Vorschauen;
    bool Scheitern = false;

private:
    // Hands the calls of one job to a recorder kept in Auftraege.
    class Weiterleitung : public Druckseite
    {
    public:
        explicit Weiterleitung(AufzeichnenderDruckerdienst &dienst)
            : m_dienst(dienst), m_seite(std::make_shared<Aufzeichnungsseite>())
        {
            m_seite->Scheitern = dienst.Scheitern;
        }
        // A job counts once it is begun.
        bool Beginne() override
        {
            m_dienst.Auftraege.append(m_seite);
            return m_seite->Beginne();
        }
        void NeueSeite() override { m_seite->NeueSeite(); }
        bool Beende() override { return m_seite->Beende(); }
        void Text(double x, double y, int a, const QFont &f, const QString &t) override { m_seite->Text(x, y, a, f, t); }
        void Linie(double x1, double y1, double x2, double y2, double b) override { m_seite->Linie(x1, y1, x2, y2, b); }
        QString Fehler() const override { return m_seite->Fehler(); }

    private:
        AufzeichnenderDruckerdienst &m_dienst;
        std::shared_ptr<Aufzeichnungsseite> m_seite;
    };
};
