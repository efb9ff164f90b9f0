#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

// A stand-in for an installed ID-based catalogue: qtTrId(key) gives the text held for the key.
class FakeCatalogue : public QTranslator {
public:
    explicit FakeCatalogue(QHash<QString, QString> texts) : m_texts(std::move(texts)) {}

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return m_texts.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};
