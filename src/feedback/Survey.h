#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantList>

// One entry of the discussion list: the card's heading, the author's name and a date shown as stored.
struct Survey {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString date MEMBER date)

public:
    qint64 id = 0;
    QString name;
    QString title;
    QString date;

    bool operator==(const Survey &) const = default;

    // Three entries, with the ids 1, 2 and 3, for the tour and tests (the list itself starts empty).
    static QList<Survey> samples();
    static QVariantList asList(const QList<Survey> &surveys);
};

Q_DECLARE_METATYPE(Survey)

inline size_t qHash(const Survey &survey, size_t seed = 0)
{
    return qHashMulti(seed, survey.id, survey.name, survey.title, survey.date);
}
