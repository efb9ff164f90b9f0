#pragma once

#include "home/HomeFeedRecords.h"
#include "home/HomeFeedViewModal.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class HTMLViewModel;
class TodoDetailsViewModel;

// The rules of the feed's course card (FeedCourseView): why the course is in the feed, its date,
// picture, credit badge, due-date row, tags and options, and the course screen a tap opens. Each
// card is given its row's FeedData; the payload is shared with the row, never copied.
class FeedCourseCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant feedCourse READ feedCourseValue WRITE setFeedCourseValue NOTIFY cardChanged)
    Q_PROPERTY(bool showsHashTag READ showsHashTag NOTIFY cardChanged)
    Q_PROPERTY(bool isSubscriptionTitle READ showsHashTag NOTIFY cardChanged)
    Q_PROPERTY(QString title READ title NOTIFY cardChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY cardChanged)
    Q_PROPERTY(bool showsOptions READ showsOptions NOTIFY cardChanged)
    Q_PROPERTY(QString courseName READ courseName NOTIFY cardChanged)
    Q_PROPERTY(QString courseCategory READ courseCategory NOTIFY cardChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY cardChanged)
    Q_PROPERTY(bool hasImageUrl READ hasImageUrl NOTIFY cardChanged)
    Q_PROPERTY(bool showsCreditBadge READ showsCreditBadge NOTIFY cardChanged)
    Q_PROPERTY(double creditValue READ creditValue NOTIFY cardChanged)
    Q_PROPERTY(bool showsDueDateRow READ showsDueDateRow NOTIFY cardChanged)
    Q_PROPERTY(QString dueDateText READ dueDateText NOTIFY cardChanged)
    Q_PROPERTY(bool showsNewTag READ showsNewTag NOTIFY cardChanged)
    Q_PROPERTY(bool showsMandatoryTag READ showsMandatoryTag NOTIFY cardChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY cardChanged)

public:
    explicit FeedCourseCardModel(QObject *parent = nullptr);

    const FeedData &feedCourse() const { return m_item; }
    void setFeedCourse(const FeedData &item);
    QVariant feedCourseValue() const { return QVariant::fromValue(m_item); }
    void setFeedCourseValue(const QVariant &value);

    // The title's catalogue key: the subscription first, then the recommendation reason (this card's
    // own mapping), then the kind; empty for no title.
    static QString titleKey(const FeedData &item);
    static bool showsOptions(const FeedData &item);
    static bool isDeadlineReminder(const std::optional<HomeFeedCatagory> &kind);
    static bool isNewCourse(const std::optional<HomeFeedCatagory> &kind);
    // A picture address the card can load: an absolute http or https URL.
    static std::optional<QUrl> pictureUrl(const FeedData &item);
    // The course screen a tap opens: the instructor-led one for an instructor-led course, else the
    // self-paced one, with the course's id and name. Nothing for an item whose id names no course
    // (absent, 0 or below): the card opens nothing, as the course and to-do cards do.
    static std::optional<ScreenOpen> openFor(const FeedData &item);

    bool showsHashTag() const;
    QString title() const;
    QString dateText() const;
    bool showsOptions() const { return showsOptions(m_item); }
    QString courseName() const;
    QString courseCategory() const;
    QUrl imageUrl() const { return pictureUrl(m_item).value_or(QUrl()); }
    bool hasImageUrl() const { return pictureUrl(m_item).has_value(); }
    bool showsCreditBadge() const { return creditValue() != 0; }
    double creditValue() const;
    bool showsDueDateRow() const { return isDeadlineReminder(m_item.type); }
    QString dueDateText() const;
    bool showsNewTag() const { return isNewCourse(m_item.type); }
    bool showsMandatoryTag() const;
    QString accessibleName() const;

    // The option sheet's values, as the course card writes them.
    Q_INVOKABLE QVariantMap optionValues() const;
    // Opens the course (openRequested); nothing without a course to open.
    Q_INVOKABLE void tap();

signals:
    void cardChanged();
    void openRequested(int kind, const QVariantMap &arguments);

private:
    FeedData m_item;
};

// The rules of the journal card (FeedJournal): the heading's date, the author, the entry's HTML and
// tags, and the cut of the text to 97 points with the button that expands it, over the height the
// label measured. Its expand flags are those of a feed model of its own (expanded, showView,
// HideButton), which the card alone drives; it also keeps a to-do details model of its own.
class FeedJournalCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant feedJournal READ feedJournalValue WRITE setFeedJournalValue NOTIFY cardChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY cardChanged)
    Q_PROPERTY(QString authorName READ authorName NOTIFY cardChanged)
    Q_PROPERTY(QUrl authorImageUrl READ authorImageUrl NOTIFY cardChanged)
    Q_PROPERTY(QString entryHtml READ entryHtml NOTIFY cardChanged)
    // The entry as the rich-text label takes it, once parsed (empty until then).
    Q_PROPERTY(QString attributedString READ attributedString NOTIFY attributedStringChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY cardChanged)
    // What the label measured; the cut and the button follow it.
    Q_PROPERTY(double journalHeight READ journalHeight WRITE setJournalHeight NOTIFY heightChanged)
    Q_PROPERTY(double visibleHeight READ visibleHeight NOTIFY heightChanged)
    Q_PROPERTY(bool showsExpandButton READ showsExpandButton NOTIFY heightChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY heightChanged)
    Q_PROPERTY(QString expandButtonText READ expandButtonText NOTIFY heightChanged)
    Q_PROPERTY(HomeFeedViewModal *homeVm READ homeVm CONSTANT)

public:
    // The height past which the text is cut, and the height it is cut to.
    static constexpr double cutAt = 100;
    static constexpr double cutHeight = 97;

    explicit FeedJournalCardModel(QObject *parent = nullptr);
    ~FeedJournalCardModel() override;

    void setFeedJournal(const FeedData &item);
    QVariant feedJournalValue() const { return QVariant::fromValue(m_item); }
    void setFeedJournalValue(const QVariant &value);

    static double visibleHeight(double measured, bool expanded);
    static bool showsExpandButton(double measured);

    QString dateText() const;
    QString authorName() const;
    QUrl authorImageUrl() const;
    QString entryHtml() const;
    QStringList tags() const;
    double journalHeight() const { return m_journalHeight; }
    void setJournalHeight(double height);
    double visibleHeight() const { return visibleHeight(m_journalHeight, expanded()); }
    bool showsExpandButton() const { return showsExpandButton(m_journalHeight); }
    bool expanded() const { return m_homeVm->expanded(); }
    QString expandButtonText() const;
    HomeFeedViewModal *homeVm() const { return m_homeVm; }
    TodoDetailsViewModel *todoActivityDetailVm() const { return m_todoActivityDetailVm; }
    QString attributedString() const;

    // The read-more press: the journal tab is selected, then the three flags flip together.
    Q_INVOKABLE void toggleExpanded();

signals:
    void cardChanged();
    void heightChanged();
    void attributedStringChanged();

private:
    FeedData m_item;
    HTMLViewModel *m_htmlViewModel = nullptr;
    HomeFeedViewModal *m_homeVm = nullptr;
    TodoDetailsViewModel *m_todoActivityDetailVm = nullptr;
    double m_journalHeight = 10;
};

// The eight badge kinds as the platform names them.
enum class UserBadgeType {
    signup,
    perfectScore,
    superLearner,
    streak3,
    streak5,
    courseChampionBronze,
    courseChampionSilver,
    courseChampionGold,
};

constexpr auto jsonRawValues(UserBadgeType)
{
    using T = UserBadgeType;
    return std::array{JSONRawValue{T::signup, "signup"},
                      JSONRawValue{T::perfectScore, "perfect-score"},
                      JSONRawValue{T::superLearner, "super-learner"},
                      JSONRawValue{T::streak3, "streak-3"},
                      JSONRawValue{T::streak5, "streak-5"},
                      JSONRawValue{T::courseChampionBronze, "course-champion-bronze"},
                      JSONRawValue{T::courseChampionSilver, "course-champion-silver"},
                      JSONRawValue{T::courseChampionGold, "course-champion-gold"}};
}

// The title and line of a badge card.
struct BadgeDetails {
    QString badgeTitle;
    std::optional<QString> typeLabel;
    std::optional<QString> typeName;

    // The line under the title: "label: name", or the name alone without a label.
    QString line() const;
    bool operator==(const BadgeDetails &) const = default;
};

// The rules of the badge card (UserBadgeView): texts by badge id.
class UserBadgeCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant homefeedData READ homefeedDataValue WRITE setHomefeedDataValue NOTIFY cardChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY cardChanged)
    Q_PROPERTY(QString badgeName READ badgeName NOTIFY cardChanged)
    Q_PROPERTY(bool showsDetails READ showsDetails NOTIFY cardChanged)
    Q_PROPERTY(QString badgeTitle READ badgeTitle NOTIFY cardChanged)
    Q_PROPERTY(QString badgeLine READ badgeLine NOTIFY cardChanged)
    // The line's lines, each shown as a text of its own (the sign-up badge's two messages).
    Q_PROPERTY(QStringList badgeLines READ badgeLines NOTIFY cardChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY cardChanged)

public:
    explicit UserBadgeCardModel(QObject *parent = nullptr);

    void setHomefeedData(const FeedData &item);
    QVariant homefeedDataValue() const { return QVariant::fromValue(m_item); }
    void setHomefeedDataValue(const QVariant &value);

    // The details the table gives for the payload's badge id; none without payload or id.
    static std::optional<BadgeDetails> details(const FeedData &item);

    QUrl imageUrl() const;
    QString badgeName() const;
    bool showsDetails() const { return details(m_item).has_value(); }
    QString badgeTitle() const;
    QString badgeLine() const;
    QStringList badgeLines() const { return badgeLine().split(QLatin1Char('\n')); }
    QString dateText() const;

signals:
    void cardChanged();

private:
    FeedData m_item;
};

// The rules of the knowledge-area card (KnowledgeAreaBadge): one sentence naming the previous level,
// the new one and the area, the level names in bold, the names escaped.
class KnowledgeAreaBadgeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant knowledgeData READ knowledgeDataValue WRITE setKnowledgeDataValue NOTIFY cardChanged)
    Q_PROPERTY(QString sentence READ sentence NOTIFY cardChanged)
    Q_PROPERTY(QString plainSentence READ plainSentence NOTIFY cardChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY cardChanged)

public:
    explicit KnowledgeAreaBadgeModel(QObject *parent = nullptr);

    void setKnowledgeData(const FeedData &item);
    QVariant knowledgeDataValue() const { return QVariant::fromValue(m_item); }
    void setKnowledgeDataValue(const QVariant &value);

    // The six runs as one rich text.
    static QString sentence(const FeedData &item);
    static QString plainSentence(const FeedData &item);

    QString sentence() const { return sentence(m_item); }
    QString plainSentence() const { return plainSentence(m_item); }
    QString dateText() const;

signals:
    void cardChanged();

private:
    FeedData m_item;
};
