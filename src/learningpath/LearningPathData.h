#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The learner's verdict on joining a path, read from one JSON value whose kind varies: a flag, one of
// five server codes, or anything else, kept as `unknown` with a text that records it. Reading it never
// fails: true is `isAvailable`, false `unknown` "false", an exact code its case, any other text
// `unknown` with it, a number, list or object `unknown` "invalidType".
class EnrollmentStatus {
public:
    enum class Case { unknown, unavailable, errEnrolled, unPublished, isAvailable, archieved, emptyItem };

    EnrollmentStatus() = default;
    explicit EnrollmentStatus(Case value) : m_case(value) {}
    static EnrollmentStatus unknown(QString text) { return EnrollmentStatus(Case::unknown, std::move(text)); }
    static EnrollmentStatus fromJSON(const JSONValue &value);

    Case kind() const { return m_case; }
    // The recorded text of `unknown`; empty for the other cases.
    const QString &unknownText() const { return m_text; }

    bool isUnavailable() const { return m_case == Case::unavailable; }
    bool isEnrolled() const { return m_case == Case::errEnrolled; }
    bool isUnpublished() const { return m_case == Case::unPublished; }
    bool isArchieved() const { return m_case == Case::archieved; }
    bool isEmptyItem() const { return m_case == Case::emptyItem; }

    // Cases equal, and for `unknown` their texts too.
    bool operator==(const EnrollmentStatus &) const = default;

private:
    EnrollmentStatus(Case value, QString text) : m_case(value), m_text(std::move(text)) {}

    Case m_case = Case::isAvailable;
    QString m_text;
};

// The learner's verdict on leaving a path, read like EnrollmentStatus: true is `isAvailable`, the codes
// "ERR_NOT_AUTHORIZE" (no final D) and "ERR_MORE_ENROLLMENT" their cases.
class UnEnrollmentStatus {
public:
    enum class Case { unknown, isAvailable, notAuthorized, moreEnrollment };

    UnEnrollmentStatus() = default;
    explicit UnEnrollmentStatus(Case value) : m_case(value) {}
    static UnEnrollmentStatus unknown(QString text)
    {
        return UnEnrollmentStatus(Case::unknown, std::move(text));
    }
    static UnEnrollmentStatus fromJSON(const JSONValue &value);

    Case kind() const { return m_case; }
    const QString &unknownText() const { return m_text; }

    bool isNotAuthorized() const { return m_case == Case::notAuthorized; }
    bool isMoreEnrollments() const { return m_case == Case::moreEnrollment; }

    bool operator==(const UnEnrollmentStatus &) const = default;

private:
    UnEnrollmentStatus(Case value, QString text) : m_case(value), m_text(std::move(text)) {}

    Case m_case = Case::isAvailable;
    QString m_text;
};

template <> struct JSONCoding<EnrollmentStatus> {
    static void decode(const JSONValue &value, EnrollmentStatus &out, JSONDecodingContext &)
    {
        out = EnrollmentStatus::fromJSON(value);
    }
    static JSONValue encode(const EnrollmentStatus &value, JSONEncodingContext &);
};

template <> struct JSONCoding<UnEnrollmentStatus> {
    static void decode(const JSONValue &value, UnEnrollmentStatus &out, JSONDecodingContext &)
    {
        out = UnEnrollmentStatus::fromJSON(value);
    }
    static JSONValue encode(const UnEnrollmentStatus &value, JSONEncodingContext &);
};

// What the learner may do with a path.
struct CanLPResponse {
    std::optional<bool> groupEnrollments;
    std::optional<EnrollmentStatus> enroll;
    std::optional<UnEnrollmentStatus> unEnroll;
    std::optional<bool> manageLearners;

    bool operator==(const CanLPResponse &) const = default;
    static constexpr auto jsonFields()
    {
        using C = CanLPResponse;
        return std::tuple{JSONField("groupEnrollments", &C::groupEnrollments),
                          JSONField("enroll", &C::enroll), JSONField("unEnroll", &C::unEnroll),
                          JSONField("manageLearners", &C::manageLearners)};
    }
};

// A topic tag of a path.
struct Tag {
    std::optional<qint64> id;
    std::optional<QString> tag;

    bool operator==(const Tag &) const = default;
    static Tag tagsample();
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Tag::id), JSONField("tag", &Tag::tag)};
    }
};

// The course or activity behind a path item; `type` "self_paced" marks a self-paced course.
struct TypeDetails {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<bool> isMandatory;
    std::optional<QString> dueDate;
    std::optional<QString> type;

    bool operator==(const TypeDetails &) const = default;
    static TypeDetails typesample();
    static constexpr auto jsonFields()
    {
        using T = TypeDetails;
        return std::tuple{JSONField("id", &T::id), JSONField("name", &T::name),
                          JSONField("isMandatory", &T::isMandatory), JSONField("dueDate", &T::dueDate),
                          JSONField("type", &T::type)};
    }
};

// One item of a path, in path order. `typeID` is filled only by a key that reads "typeID" as it
// stands: the snake-case "type_id" converts to "typeId" and leaves it absent.
struct LPItems {
    std::optional<qint64> id;
    std::optional<qint64> typeID;
    std::optional<QString> type;
    std::optional<QString> dueDate;
    std::optional<bool> hasPrerequisite;
    std::optional<bool> isLocked;
    std::optional<bool> isCompleted;
    std::optional<qint64> daysToComplete;
    std::optional<qint64> courseProgress;
    std::optional<TypeDetails> typeDetails;

    bool operator==(const LPItems &) const = default;
    static LPItems itemsSample();
    // The due date ("yyyy-MM-dd", a calendar day) as "dd MMM yyyy" in the learner's language; empty
    // when absent or unreadable.
    QString lpDateUpdated() const;
    static constexpr auto jsonFields()
    {
        using I = LPItems;
        return std::tuple{JSONField("id", &I::id),
                          JSONField("typeID", &I::typeID),
                          JSONField("type", &I::type),
                          JSONField("dueDate", &I::dueDate),
                          JSONField("hasPrerequisite", &I::hasPrerequisite),
                          JSONField("isLocked", &I::isLocked),
                          JSONField("isCompleted", &I::isCompleted),
                          JSONField("daysToComplete", &I::daysToComplete),
                          JSONField("courseProgress", &I::courseProgress),
                          JSONField("typeDetails", &I::typeDetails)};
    }
};
VELMORA_JSON_CODING_DECLARED(LPItems);

// The summary card's facts.
struct Summary {
    std::optional<QString> category;
    std::optional<QString> subcategory;
    std::optional<qint64> totalCourses;
    std::optional<qint64> totalActivities;
    std::optional<qint64> daysToComplete;
    std::optional<QString> level;
    std::optional<bool> hasCertificate;
    std::optional<QString> enrollmentType;

    bool operator==(const Summary &) const = default;
    static constexpr auto jsonFields()
    {
        using S = Summary;
        return std::tuple{JSONField("category", &S::category),
                          JSONField("subcategory", &S::subcategory),
                          JSONField("totalCourses", &S::totalCourses),
                          JSONField("totalActivities", &S::totalActivities),
                          JSONField("daysToComplete", &S::daysToComplete),
                          JSONField("level", &S::level),
                          JSONField("hasCertificate", &S::hasCertificate),
                          JSONField("enrollmentType", &S::enrollmentType)};
    }
};

// The certificate a path awards.
struct CertificateTemplate {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> imageUrl;

    bool operator==(const CertificateTemplate &) const = default;
    static constexpr auto jsonFields()
    {
        using C = CertificateTemplate;
        return std::tuple{JSONField("id", &C::id), JSONField("name", &C::name),
                          JSONField("imageUrl", &C::imageUrl)};
    }
};

// The certificate the learner earned. An object without any of its keys still counts as a
// certificate.
struct LearningCertificate {
    std::optional<qint64> certificateId;
    std::optional<QString> certificateImageUrl;
    std::optional<QString> certificateDownloadUrl;
    std::optional<QString> certificateImageDownloadUrl;
    std::optional<QString> certificateUrl;
    std::optional<QString> createdAt;
    std::optional<QString> earnedOn;

    bool operator==(const LearningCertificate &) const = default;
    static constexpr auto jsonFields()
    {
        using C = LearningCertificate;
        return std::tuple{JSONField("certificateId", &C::certificateId),
                          JSONField("certificateImageUrl", &C::certificateImageUrl),
                          JSONField("certificateDownloadUrl", &C::certificateDownloadUrl),
                          JSONField("certificateImageDownloadUrl", &C::certificateImageDownloadUrl),
                          JSONField("certificateUrl", &C::certificateUrl),
                          JSONField("createdAt", &C::createdAt),
                          JSONField("earnedOn", &C::earnedOn)};
    }
};

// One learning path as the server presents it to the signed-in learner. Decoding is all or nothing:
// one value of the wrong type anywhere, or a missing or null `isAvailable`, and no record comes out.
// `imageURLSmall` is filled only by a key that reads "imageURLSmall" as it stands ("image_url_small"
// converts to "imageUrlSmall").
struct LearningPathData {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<QString> imageURLSmall;
    std::optional<bool> published;
    std::optional<bool> isArchived;
    std::optional<bool> createdByLoggedInUser;
    std::optional<bool> isEditable;
    std::optional<bool> hasEnrollments;
    std::optional<bool> isMandatory;
    std::optional<bool> isEnrolled;
    std::optional<bool> isCompleted;
    std::optional<QList<Tag>> tags;
    std::optional<CertificateTemplate> certificateTemplate;
    std::optional<QList<LPItems>> items;
    std::optional<Summary> summary;
    std::optional<LearningCertificate> certificate;
    std::optional<QString> enrollmentType;
    bool isAvailable = false;
    std::optional<CanLPResponse> can;

    bool operator==(const LearningPathData &) const = default;
    // The placeholder: every member present, texts empty, counts 0, flags false, five blank tags and
    // items, and the rights record open to joining and leaving. Built once.
    static const LearningPathData &sample();
    static constexpr auto jsonFields()
    {
        using L = LearningPathData;
        return std::tuple{JSONField("id", &L::id),
                          JSONField("name", &L::name),
                          JSONField("description", &L::description),
                          JSONField("image", &L::image),
                          JSONField("imageURLSmall", &L::imageURLSmall),
                          JSONField("published", &L::published),
                          JSONField("isArchived", &L::isArchived),
                          JSONField("createdByLoggedInUser", &L::createdByLoggedInUser),
                          JSONField("isEditable", &L::isEditable),
                          JSONField("hasEnrollments", &L::hasEnrollments),
                          JSONField("isMandatory", &L::isMandatory),
                          JSONField("isEnrolled", &L::isEnrolled),
                          JSONField("isCompleted", &L::isCompleted),
                          JSONField("tags", &L::tags),
                          JSONField("certificateTemplate", &L::certificateTemplate),
                          JSONField("items", &L::items),
                          JSONField("summary", &L::summary),
                          JSONField("certificate", &L::certificate),
                          JSONField("enrollmentType", &L::enrollmentType),
                          JSONField("isAvailable", &L::isAvailable),
                          JSONField("can", &L::can)};
    }
};
VELMORA_JSON_CODING_DECLARED(LearningPathData);

// The self-enrolment reply, the whole body with no envelope around it.
struct LearningPathSelfEnrollResponse {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<qint64> result;

    static constexpr auto jsonFields()
    {
        using R = LearningPathSelfEnrollResponse;
        return std::tuple{JSONField("success", &R::success), JSONField("message", &R::message),
                          JSONField("result", &R::result)};
    }
};

// The prerequisite lock of a path's items, the one rule every list of items applies: an item is
// locked when its `isLocked` is true and it is not the path's first item. The first item is the one
// whose id equals that of `items[0]`; two absent ids are equal, and a path without items has an absent
// first id.
namespace LearningPathLock {
bool isFirstItem(const LPItems &item, const std::optional<QList<LPItems>> &items);
bool isLocked(const LPItems &item, const std::optional<QList<LPItems>> &items);
bool isLocked(const LPItems &item, const std::optional<LearningPathData> &path);
} // namespace LearningPathLock

Q_DECLARE_METATYPE(LearningPathData)
Q_DECLARE_METATYPE(LPItems)
