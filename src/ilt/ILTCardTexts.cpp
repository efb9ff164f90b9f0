#include "ilt/ILTCardTexts.h"

#include "base/LocalizationManager.h"
#include "course/RecordTexts.h"

#include <QLocale>

// As the course's session card says it.
QString ILTCardTexts::place(const std::optional<QString> &location)
{
    if (location == QLatin1String("Online"))
        return localized(QStringLiteral("online"));
    return location.value_or(QString());
}

QVariantMap ILTCardTexts::sessionFields(const ILTSession &session)
{
    const RecordTexts::SessionTimes times =
        RecordTexts::sessionTimes(session.date, session.startTime, session.endTime);
    return {{QStringLiteral("name"), session.name},
            {QStringLiteral("day"), times.day},
            {QStringLiteral("time"), times.from + QStringLiteral(" -") + times.to},
            {QStringLiteral("location"), place(session.location)}};
}

std::optional<ILTCardTexts::StatusChip> ILTCardTexts::statusChip(const std::optional<QString> &status)
{
    if (!status)
        return std::nullopt;
    if (*status == QLatin1String("Yet to start"))
        return StatusChip{QStringLiteral("yetToStart"), QStringLiteral(QT_TRID_NOOP("yetToStart")),
                          QStringLiteral("priorityHigh")};
    if (*status == QLatin1String("In Progress"))
        return StatusChip{QStringLiteral("inProgress"), QStringLiteral(QT_TRID_NOOP("ongoing")),
                          QStringLiteral("priorityMedium")};
    if (*status == QLatin1String("Completed"))
        return StatusChip{QStringLiteral("completedStatus"), QStringLiteral(QT_TRID_NOOP("completed")),
                          QStringLiteral("success")};
    return std::nullopt;
}

QVariantMap ILTCardTexts::prerequisiteFields(const Prerequisite &prerequisite)
{
    const bool mandatory = prerequisite.isMandatory;
    const std::optional<StatusChip> chip = statusChip(prerequisite.status);
    return {{QStringLiteral("prerequisiteName"), prerequisite.prerequisiteName},
            {QStringLiteral("prerequisiteImage"), prerequisite.prerequisiteImage},
            {QStringLiteral("isMandatory"), mandatory},
            {QStringLiteral("requirementText"),
             mandatory ? localized(QStringLiteral("mandatory")) : localized(QStringLiteral("Optional"))},
            {QStringLiteral("requirementColour"),
             mandatory ? QStringLiteral("error") : QStringLiteral("success")},
            {QStringLiteral("requirementBackground"),
             mandatory ? QStringLiteral("priorityHigh100") : QStringLiteral("success100")},
            {QStringLiteral("hasStatus"), chip.has_value()},
            {QStringLiteral("statusAsset"), chip ? chip->asset : QString()},
            {QStringLiteral("statusText"), chip ? localized(chip->textKey) : QString()},
            {QStringLiteral("statusColour"), chip ? chip->colour : QString()}};
}

float ILTCardTexts::titleCreditScore(const std::optional<QString> &creditScore)
{
    return RecordTexts::creditScoreValue(creditScore.value_or(QStringLiteral("0.0")));
}

namespace {

// The device's language: the system locale's, unless the process says its device speaks another (the
// tour, whose device speaks each pass's language).
SelectedLanguage deviceLanguage()
{
    switch (QLocale().language()) {
    case QLocale::Spanish:
        return SelectedLanguage::spanish;
    case QLocale::Hindi:
        return SelectedLanguage::hindi;
    default:
        return SelectedLanguage::english;
    }
}

} // namespace

QString ILTCardTexts::deviceText(const char *key)
{
    const QString text = LocalizationManager::textIn(deviceLanguage(), [key] {
                             return qtTrId(key);
                         }).value_or(QString::fromUtf8(key));
    // An id-based lookup that finds nothing answers the id itself.
    return text.isEmpty() ? QString::fromUtf8(key) : text;
}

QString ILTCardTexts::deviceUnitCount(qint64 count)
{
    //% "%lld "
    const QString pattern = deviceText(QT_TRID_NOOP("%lld "));
    QString text = pattern;
    return text.replace(QLatin1String("%lld"), QString::number(count));
}
