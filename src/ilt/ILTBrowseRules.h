#pragma once

#include "home/HomeFeedRecords.h"
#include "ilt/ILTCourses.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "shell/ScreenRegistry.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class SettingsStore;

// The instructor-led tab's rules over the list's view model: what coming on screen does, the next page
// when the last card shows, and pull to refresh. Which page shows is the list's own
// (PagedListBase::pageFor). The tab's QML only lays the list out.
class ILTCourseViewRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        InstructorLedCourseViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    // Whether the card at `index` of `count` coming into view asks for the next page in `state`.
    static bool pagesAt(int index, int count, ViewStateCase::Case state);
    // The other browse lists' saved choices, removed in this order each time the tab comes on screen;
    // this list's own choices and every list's applied flag stay.
    static QStringList otherBrowseFilterKeys();

    explicit ILTCourseViewRules(QObject *parent = nullptr, SettingsStore *store = nullptr);

    InstructorLedCourseViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(InstructorLedCourseViewModel *viewModel);
    bool refreshing() const { return m_refreshing; }

    // Coming on screen: the stored applied flag into isfilter and fromMainView, the first load, then the
    // other lists' choices removed.
    Q_INVOKABLE void appear();
    // The card at `index` came into view.
    Q_INVOKABLE void rowShown(int index);
    // Pull to refresh; refreshing ends with the reply (or its failure).
    Q_INVOKABLE void refresh();

signals:
    void viewModelChanged();
    void refreshingChanged();

private:
    void setRefreshing(bool refreshing);

    SettingsStore *m_store = nullptr;
    QPointer<InstructorLedCourseViewModel> m_viewModel;
    bool m_refreshing = false;
};

// What the instructor-led cards share.
namespace ILTCardRules {
// The credit badge's value: the text read as a number ("0.0" when absent); nothing when it is 0 or no
// number, which shows no badge.
std::optional<float> creditBadge(const std::optional<QString> &creditScore);
// The instructor line: the names joined with ", " in their order.
QString instructorLine(const QStringList &instructors);
// A picture address a card loads: an absolute http or https URL; anything else shows the placeholder.
std::optional<QUrl> pictureUrl(const std::optional<QString> &text);
// A card's dates row shows when the class has a known day, and the dash between only when it has both:
// a class without run days has no row, not a lone "-".
inline bool showsDates(const QString &start, const QString &end)
{
    return !start.isEmpty() || !end.isEmpty();
}
inline bool showsDateDash(const QString &start, const QString &end)
{
    return !start.isEmpty() && !end.isEmpty();
}
} // namespace ILTCardRules

// The browse card of one instructor-led course (ILTBrowseCardView): its texts, the option sheet's
// values, and the entry screen a tap opens. A tap opens the entry once; another tap while it is open
// does nothing, and the owner clears `isDetailActive` when the entry is dismissed.
class ILTBrowseCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant iltCourse READ iltCourseValue WRITE setIltCourseValue NOTIFY cardChanged)
    Q_PROPERTY(QString name READ name NOTIFY cardChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY cardChanged)
    Q_PROPERTY(bool showsCreditBadge READ showsCreditBadge NOTIFY cardChanged)
    Q_PROPERTY(double creditValue READ creditValue NOTIFY cardChanged)
    // The instructor line shows only when the record has a list (an empty one shows an empty text).
    Q_PROPERTY(bool hasInstructors READ hasInstructors NOTIFY cardChanged)
    Q_PROPERTY(QString instructorLine READ instructorLine NOTIFY cardChanged)
    Q_PROPERTY(QString startDate READ startDate NOTIFY cardChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY cardChanged)
    Q_PROPERTY(bool showsDates READ showsDates NOTIFY cardChanged)
    Q_PROPERTY(bool showsDateDash READ showsDateDash NOTIFY cardChanged)
    Q_PROPERTY(bool seatsFilled READ seatsFilled NOTIFY cardChanged)
    Q_PROPERTY(QString location READ location NOTIFY cardChanged)
    Q_PROPERTY(bool isDetailActive READ isDetailActive WRITE setIsDetailActive NOTIFY isDetailActiveChanged)

public:
    explicit ILTBrowseCardModel(QObject *parent = nullptr);

    const ILTCourses &iltCourse() const { return m_course; }
    void setIltCourse(const ILTCourses &course);
    QVariant iltCourseValue() const { return QVariant::fromValue(m_course); }
    void setIltCourseValue(const QVariant &value);

    QString name() const { return m_course.name.value_or(QString()); }
    QUrl imageUrl() const;
    bool showsCreditBadge() const { return ILTCardRules::creditBadge(m_course.creditScore).has_value(); }
    double creditValue() const { return ILTCardRules::creditBadge(m_course.creditScore).value_or(0); }
    bool hasInstructors() const { return m_course.instructors.has_value(); }
    QString instructorLine() const;
    QString startDate() const { return m_course.courseStart(); }
    QString endDate() const { return m_course.courseEnd(); }
    bool showsDates() const { return ILTCardRules::showsDates(startDate(), endDate()); }
    bool showsDateDash() const { return ILTCardRules::showsDateDash(startDate(), endDate()); }
    bool seatsFilled() const { return m_course.isAttendeeLimitExceeded.value_or(false); }
    QString location() const;
    bool isDetailActive() const { return m_isDetailActive; }
    void setIsDetailActive(bool active);

    // The option sheet's writes, as [name, value] pairs in the order they are made, after the main view
    // model's showOptions: the id, "iltCourse", and both hide flags.
    static QVariantList optionWrites(const ILTCourses &course);
    Q_INVOKABLE QVariantList optionWrites() const { return optionWrites(m_course); }
    // Opens the entry (openRequested) unless it is open already.
    Q_INVOKABLE void tap();

signals:
    void cardChanged();
    void isDetailActiveChanged();
    void openRequested(int kind, const QVariantMap &arguments);

private:
    ILTCourses m_course;
    bool m_isDetailActive = false;
};

// The home feed's card of an instructor-led course (ILTFeedCardView): the heading, the date line, the
// picture states, the badge, the texts, the option sheet's values, and the record a tap hands to the
// entry screen. An item without a course id opens the not-available page and sends nothing.
class ILTFeedCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant feedCourse READ feedCourseValue WRITE setFeedCourseValue NOTIFY cardChanged)
    Q_PROPERTY(bool showsHashTag READ showsHashTag NOTIFY cardChanged)
    Q_PROPERTY(QString headingKey READ headingKey NOTIFY cardChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY cardChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY cardChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY cardChanged)
    Q_PROPERTY(bool hasImageUrl READ hasImageUrl NOTIFY cardChanged)
    Q_PROPERTY(bool showsCreditBadge READ showsCreditBadge NOTIFY cardChanged)
    Q_PROPERTY(double creditValue READ creditValue NOTIFY cardChanged)
    Q_PROPERTY(QString courseName READ courseName NOTIFY cardChanged)
    Q_PROPERTY(bool hasInstructors READ hasInstructors NOTIFY cardChanged)
    Q_PROPERTY(QString instructorLine READ instructorLine NOTIFY cardChanged)
    Q_PROPERTY(QString startDate READ startDate NOTIFY cardChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY cardChanged)
    Q_PROPERTY(bool showsDates READ showsDates NOTIFY cardChanged)
    Q_PROPERTY(bool showsDateDash READ showsDateDash NOTIFY cardChanged)
    Q_PROPERTY(QString venueName READ venueName NOTIFY cardChanged)
    Q_PROPERTY(QString accessibleName READ courseName NOTIFY cardChanged)
    // The picture's states: the shimmer while it loads, the placeholder once it failed.
    Q_PROPERTY(bool showShimmer READ showShimmer WRITE setShowShimmer NOTIFY pictureChanged)
    Q_PROPERTY(bool showPlaceHolder READ showPlaceHolder WRITE setShowPlaceHolder NOTIFY pictureChanged)
    Q_PROPERTY(bool isDetailActive READ isDetailActive WRITE setIsDetailActive NOTIFY isDetailActiveChanged)

public:
    explicit ILTFeedCardModel(QObject *parent = nullptr);

    void setFeedCourse(const FeedData &item);
    QVariant feedCourseValue() const { return QVariant::fromValue(m_item); }
    void setFeedCourseValue(const QVariant &value);

    // The heading's catalogue key by the first rule that holds; empty for no heading.
    static QString headingKey(const FeedData &item);
    // The record the entry screen is given; nothing without a course id.
    static std::optional<ILTCourses> courseRecord(const FeedData &item);
    static QVariantList optionWrites(const FeedData &item);

    bool showsHashTag() const { return m_item.isSubscribed.value_or(false); }
    QString headingKey() const { return headingKey(m_item); }
    QString heading() const;
    QString dateText() const;
    QUrl imageUrl() const;
    bool hasImageUrl() const;
    bool showsCreditBadge() const;
    double creditValue() const;
    QString courseName() const;
    bool hasInstructors() const;
    QString instructorLine() const;
    QString startDate() const;
    QString endDate() const;
    bool showsDates() const { return ILTCardRules::showsDates(startDate(), endDate()); }
    bool showsDateDash() const { return ILTCardRules::showsDateDash(startDate(), endDate()); }
    QString venueName() const;
    bool showShimmer() const { return m_showShimmer; }
    void setShowShimmer(bool shown);
    bool showPlaceHolder() const { return m_showPlaceHolder; }
    void setShowPlaceHolder(bool shown);
    bool isDetailActive() const { return m_isDetailActive; }
    void setIsDetailActive(bool active);

    Q_INVOKABLE QVariantList optionWrites() const { return optionWrites(m_item); }
    // The picture's outcome: loaded ends the shimmer; failed ends it and shows the placeholder.
    Q_INVOKABLE void pictureLoaded();
    Q_INVOKABLE void pictureFailed();
    // Opens the entry (openRequested) once, or the not-available page without a course id.
    Q_INVOKABLE void tap();

signals:
    void cardChanged();
    void pictureChanged();
    void isDetailActiveChanged();
    void openRequested(int kind, const QVariantMap &arguments);
    void notAvailableRequested();

private:
    FeedData m_item;
    bool m_showShimmer = true;
    bool m_showPlaceHolder = false;
    bool m_isDetailActive = false;
};
