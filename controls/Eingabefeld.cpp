#include "controls/Eingabefeld.h"

#include <QValidator>

// Runs the field's checks on every change the user makes. QLineEdit does not check a text the
// program sets with setText(); zeige() keeps such a text acceptable for later edits as well.
class TEingabefeld::Pruefer : public QValidator
{
public:
    explicit Pruefer(TEingabefeld *feld) : QValidator(feld), m_feld(feld) {}

    State validate(QString &text, int &) const override
    {
        return m_feld->pruefeAenderung(text);
    }

private:
    TEingabefeld *m_feld;
};

TEingabefeld::TEingabefeld(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new Pruefer(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_vorher = text; });
}

void TEingabefeld::zeige(const QString &text)
{
    m_gezeigt = text;
    m_zeigt = true;
    setText(text);
    m_zeigt = false;
    emit Gezeigt();
}

QValidator::State TEingabefeld::pruefeAenderung(QString &text) const
{
    if (text == m_gezeigt)
        return QValidator::Acceptable;
    if (m_maxLaenge >= 0 && text.size() > m_maxLaenge && text.size() > m_vorher.size())
        return QValidator::Invalid;
    return pruefe(text);
}

bool TEingabefeld::zulaessig(QString text) const
{
    return pruefeAenderung(text) != QValidator::Invalid;
}

QValidator::State TEingabefeld::pruefe(QString &) const
{
    return QValidator::Acceptable;
}
