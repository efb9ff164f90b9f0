#include "feedback/Survey.h"

QList<Survey> Survey::samples()
{
    return {{1, QStringLiteral("Amara Okafor"), QStringLiteral("How do you plan a week of deliveries?"),
             QStringLiteral("2024-03-12")},
            {2, QStringLiteral("Lukas Brandt"), QStringLiteral("Tips for the first call with a new customer"),
             QStringLiteral("2024-03-08")},
            {3, QStringLiteral("Priya Raman"),
             QStringLiteral("Which safety checks do you do before a shift?"), QStringLiteral("2024-03-01")}};
}

QVariantList Survey::asList(const QList<Survey> &surveys)
{
    QVariantList list;
    for (const Survey &survey : surveys)
        list.append(QVariant::fromValue(survey));
    return list;
}
