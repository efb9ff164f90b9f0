#include "learningpath/LearningPathCatagories.h"
#include "learningpath/LearningPathData.h"

#include "base/LocalizationManager.h"

#include <QDate>
#include <QLocale>

// ---- verdicts

EnrollmentStatus EnrollmentStatus::fromJSON(const JSONValue &value)
{
    if (value.isBool())
        return value.toBool() ? EnrollmentStatus(Case::isAvailable) : unknown(QStringLiteral("false"));
    if (!value.isString())
        return unknown(QStringLiteral("invalidType"));
    const QString text = value.toString();
    static const std::pair<const char *, Case> codes[] = {{"ERR_NOT_AVAILABLE", Case::unavailable},
                                                          {"ERR_ENROLLED", Case::errEnrolled},
                                                          {"ERR_UNPUBLISH", Case::unPublished},
                                                          {"ERR_ARCHIVE_LP", Case::archieved},
                                                          {"ERR_EMPTY_ITEM", Case::emptyItem}};
    for (const auto &[code, kind] : codes)
        if (text == QLatin1String(code))
            return EnrollmentStatus(kind);
    return unknown(text);
}

JSONValue JSONCoding<EnrollmentStatus>::encode(const EnrollmentStatus &value, JSONEncodingContext &)
{
    using C = EnrollmentStatus::Case;
    switch (value.kind()) {
    case C::isAvailable:
        return true;
    case C::unavailable:
        return QStringLiteral("ERR_NOT_AVAILABLE");
    case C::errEnrolled:
        return QStringLiteral("ERR_ENROLLED");
    case C::unPublished:
        return QStringLiteral("ERR_UNPUBLISH");
    case C::archieved:
        return QStringLiteral("ERR_ARCHIVE_LP");
    case C::emptyItem:
        return QStringLiteral("ERR_EMPTY_ITEM");
    case C::unknown:
        break;
    }
    if (value.unknownText() == QLatin1String("false"))
        return false;
    return value.unknownText();
}

UnEnrollmentStatus UnEnrollmentStatus::fromJSON(const JSONValue &value)
{
    if (value.isBool())
        return value.toBool() ? UnEnrollmentStatus(Case::isAvailable) : unknown(QStringLiteral("false"));
    if (!value.isString())
        return unknown(QStringLiteral("invalidType"));
    const QString text = value.toString();
    if (text == QLatin1String("ERR_NOT_AUTHORIZE"))
        return UnEnrollmentStatus(Case::notAuthorized);
    if (text == QLatin1String("ERR_MORE_ENROLLMENT"))
        return UnEnrollmentStatus(Case::moreEnrollment);
    return unknown(text);
}

JSONValue JSONCoding<UnEnrollmentStatus>::encode(const UnEnrollmentStatus &value, JSONEncodingContext &)
{
    using C = UnEnrollmentStatus::Case;
    switch (value.kind()) {
    case C::isAvailable:
        return true;
    case C::notAuthorized:
        return QStringLiteral("ERR_NOT_AUTHORIZE");
    case C::moreEnrollment:
        return QStringLiteral("ERR_MORE_ENROLLMENT");
    case C::unknown:
        break;
    }
    if (value.unknownText() == QLatin1String("false"))
        return false;
    return value.unknownText();
}

// ---- placeholders

Tag Tag::tagsample()
{
    return {0, QString()};
}

TypeDetails TypeDetails::typesample()
{
    return {0, QString(), false, QString(), QString()};
}

LPItems LPItems::itemsSample()
{
    return {0, 0, QString(), QString(), false, false, false, 0, 0, TypeDetails::typesample()};
}

const LearningPathData &LearningPathData::sample()
{
    static const LearningPathData value = [] {
        LearningPathData data;
        data.id = 0;
        data.name = data.description = data.image = data.imageURLSmall = QString();
        data.published = data.isArchived = data.createdByLoggedInUser = data.isEditable = false;
        data.hasEnrollments = data.isMandatory = data.isEnrolled = data.isCompleted = false;
        data.tags = QList<Tag>(5, Tag::tagsample());
        data.certificateTemplate = CertificateTemplate{0, QString(), QString()};
        data.items = QList<LPItems>(5, LPItems::itemsSample());
        data.summary = Summary{QString(), QString(), 0, 0, 0, QString(), false, QString()};
        data.certificate =
            LearningCertificate{0, QString(), QString(), QString(), QString(), QString(), QString()};
        data.enrollmentType = QString();
        data.isAvailable = false;
        data.can = CanLPResponse{false, EnrollmentStatus(EnrollmentStatus::Case::isAvailable),
                                 UnEnrollmentStatus(UnEnrollmentStatus::Case::isAvailable), false};
        return data;
    }();
    return value;
}

QString LPItems::lpDateUpdated() const
{
    // A calendar day: the same day in every time zone, in the app's language.
    const QDate day = QDate::fromString(dueDate.value_or(QString()), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? currentLocale().toString(day, QStringLiteral("dd MMM yyyy")) : QString();
}

// ---- the lock rule

bool LearningPathLock::isFirstItem(const LPItems &item, const std::optional<QList<LPItems>> &items)
{
    const std::optional<qint64> firstId =
        items && !items->isEmpty() ? items->constFirst().id : std::optional<qint64>();
    return item.id == firstId;
}

bool LearningPathLock::isLocked(const LPItems &item, const std::optional<QList<LPItems>> &items)
{
    return item.isLocked.value_or(false) && !isFirstItem(item, items);
}

bool LearningPathLock::isLocked(const LPItems &item, const std::optional<LearningPathData> &path)
{
    return isLocked(item, path ? path->items : std::optional<QList<LPItems>>());
}

// ---- tabs

QString title(LearningPathCatagories tab)
{
    return localized(jsonRawValue(tab));
}

QUuid id(LearningPathCatagories)
{
    return QUuid::createUuid();
}

QList<LearningPathCatagories> allCases(LearningPathCatagories)
{
    using C = LearningPathCatagories;
    return {C::learn, C::about, C::myAchievements};
}

QList<LearningPathCatagories> LearningPathCompletedCatagories()
{
    static const QList<LearningPathCatagories> tabs = allCases(LearningPathCatagories::learn);
    return tabs;
}

std::optional<LearningPathCatagories> learningPathCatagoryFromRaw(const QString &rawValue)
{
    return jsonEnumValue<LearningPathCatagories>(rawValue);
}

int offsetMultiplier(LearningPathCatagories tab, LearningPathCatagories selectedItem)
{
    const QList<LearningPathCatagories> cases = allCases(tab);
    const qsizetype at = cases.indexOf(tab);
    const qsizetype selected = cases.indexOf(selectedItem);
    if (at < 0 || selected < 0 || at == selected)
        return 0;
    return at > selected ? 1 : -1;
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(LPItems)
VELMORA_JSON_CODING_DEFINED(LearningPathData)
