#pragma once

#include "shell/ScreenRegistry.h"
#include "snippet/SnippetCard.h"
#include "topic/TopicOptionState.h"
#include "topic/TopicRecords.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class TopicLandingSnippetViewModel;
struct PathCounts;

// The rules of a topic page's five cards (snippet, event, course, learning path, book): what each shows
// of its row, what a tap does and what its options button writes. The QML cards lay these out.
namespace TopicCards {

// What a tap does: open the item's screen, show (or, shown, hide) the no-permission toast, or nothing.
enum class Tap { open, toast, nothing };
// Where it lands: the card's body, its open (forward) button, or its options button.
enum class Where { card, open, options };

// The status element of the course and learning-path cards: the new mark, a chip, an empty text (a
// status without a chip) or nothing (no status).
struct Status {
    QString element; // "new", "chip", "empty" or "none"
    QString asset;
    QString textKey;
    QString color;

    bool operator==(const Status &) const = default;
};
// The new mark wins whatever the progress; otherwise 0 "yetToStart", 1 "ongoing", 2 "completed", each
// in its own colour (text and icon alike).
Status statusFor(std::optional<bool> newStatus, std::optional<qint64> progress);

// The course card's credit badge: shown for a whole-text number other than 0 (a text that is no finite
// number, "nan" and "inf" too, shows none).
bool showsCreditBadge(const std::optional<QString> &creditScore);
double creditValue(const std::optional<QString> &creditScore);

// The learning-path card's count row, by the learning-path cards' one rule (no counts read as 0
// courses and no activity).
PathCounts countRow(const std::optional<ItemCount> &itemsCount);

// What a tap on each card does. The event and course cards open from their body and open button (an
// item without an id opens nothing, so no request goes out for id 0); a learning path opens, and
// offers its options, only when available (the toast otherwise, from every tap); a book opens only
// when available (the toast otherwise), and its options are offered whatever its availability.
Tap eventTap(Where where, const std::optional<topic::Event> &event);
Tap courseTap(Where where, const std::optional<CourseLanding> &course);
Tap learningPathTap(Where where, const std::optional<topic::LearningPath> &path);
Tap bookTap(Where where, const std::optional<TopicBookData> &book);

// The screens they open: the event's preview, the course screen of its type (self-paced or
// instructor-led), the learning path's, the book's.
ScreenOpen eventOpen(const topic::Event &event);
ScreenOpen courseOpen(const CourseLanding &course);
ScreenOpen learningPathOpen(const topic::LearningPath &path);
ScreenOpen bookOpen(const TopicBookData &book);

// The option sheet's values each card writes over a reset option state, by the state's names.
QVariantMap eventOptions(const std::optional<topic::Event> &event);
QVariantMap courseOptions(const std::optional<CourseLanding> &course);
QVariantMap learningPathOptions(const std::optional<topic::LearningPath> &path);
QVariantMap bookOptions(const std::optional<TopicBookData> &book);

// Raises the page's option sheet for one card: the app-wide flag (`mainViewModel`'s "showOptions", when
// there is one), then the page's state reset, the card's values written and its own flag raised.
void raiseOptions(TopicOptionState *state, QObject *mainViewModel, const QVariantMap &values);

// Whether a tag chip opens a page: any tag but the one the card has selected.
bool tagOpens(const QString &tag, const QString &selectedTag);

} // namespace TopicCards

// What the five topic cards share: the page's option state and the app-wide view model its options
// button writes, the toast flag, and the open handed to the card's QML (a ScreenKinds value and its
// arguments). Each kind gives its row (a QVariant of its record) and its rules.
class TopicCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each topic card makes the model of its kind")
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(TopicOptionState *optionState READ optionState WRITE setOptionState NOTIFY optionStateChanged)
    Q_PROPERTY(QObject *mainViewModel READ mainViewModel WRITE setMainViewModel NOTIFY mainViewModelChanged)
    Q_PROPERTY(double rowId READ rowIdValue NOTIFY recordChanged)
    Q_PROPERTY(QString name READ name NOTIFY recordChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY recordChanged)
    // The no-permission toast shows while this is true; its end lowers it.
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    // The detail screen the last open pushed is showing.
    Q_PROPERTY(bool isDetailActive READ isDetailActive WRITE setIsDetailActive NOTIFY isDetailActiveChanged)

public:
    QVariant record() const { return m_record; }
    void setRecord(const QVariant &record);
    TopicOptionState *optionState() const { return m_optionState; }
    void setOptionState(TopicOptionState *state);
    QObject *mainViewModel() const { return m_mainViewModel; }
    void setMainViewModel(QObject *mainViewModel);
    double rowIdValue() const { return double(rowId().value_or(0)); }
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    bool isDetailActive() const { return m_isDetailActive; }
    void setIsDetailActive(bool active);

    virtual std::optional<qint64> rowId() const = 0;
    virtual QString name() const = 0;
    virtual QString imageUrl() const = 0;
    virtual TopicCards::Tap tapOutcome(TopicCards::Where where) const = 0;
    virtual ScreenOpen openOf() const = 0;
    virtual QVariantMap optionValues() const = 0;

    // A tap on the body ("card"), the open button ("open") or the options button ("options"): opens
    // (openRequested), toggles the toast, or raises the option sheet, as the kind's rules say. Returns
    // the outcome (a TopicCards::Tap; options count as nothing).
    Q_INVOKABLE int tap(const QString &where);

signals:
    void recordChanged();
    void optionStateChanged();
    void mainViewModelChanged();
    void showAlertChanged();
    void isDetailActiveChanged();
    // The screen to open: a ScreenKinds value and its arguments.
    void openRequested(int kind, const QVariantMap &arguments);

protected:
    explicit TopicCardModel(QObject *parent) : QObject(parent) {}
    // The kind reads its record anew (anything but its record type is no row).
    virtual void readRecord(const QVariant &record) = 0;

private:
    QVariant m_record;
    QPointer<TopicOptionState> m_optionState;
    QPointer<QObject> m_mainViewModel;
    bool m_showAlert = false;
    bool m_isDetailActive = false;
};

// An event row: the picture, name, the registered badge, the calendar day and the times as given.
class TopicEventCardModel : public TopicCardModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRegistered READ isRegistered NOTIFY recordChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY recordChanged)
    Q_PROPERTY(QString startTime READ startTime NOTIFY recordChanged)
    Q_PROPERTY(QString endTime READ endTime NOTIFY recordChanged)

public:
    explicit TopicEventCardModel(QObject *parent = nullptr) : TopicCardModel(parent) {}

    const std::optional<topic::Event> &event() const { return m_event; }
    bool isRegistered() const { return m_event && m_event->isRegistered.value_or(false); }
    QString dateText() const { return m_event ? m_event->updatedAtDate() : QString(); }
    QString startTime() const { return m_event ? m_event->eventStartTimeUpdated() : QString(); }
    QString endTime() const { return m_event ? m_event->eventEndTimeUpdated() : QString(); }

    std::optional<qint64> rowId() const override { return m_event ? m_event->id : std::nullopt; }
    QString name() const override;
    QString imageUrl() const override;
    TopicCards::Tap tapOutcome(TopicCards::Where where) const override;
    ScreenOpen openOf() const override;
    QVariantMap optionValues() const override;

protected:
    void readRecord(const QVariant &record) override;

private:
    std::optional<topic::Event> m_event;
};

// A course row: the picture with its credit badge and archived mark, the name, category, level and
// status; it opens the course screen of its type.
class TopicCourseCardModel : public TopicCardModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString category READ category NOTIFY recordChanged)
    Q_PROPERTY(QString level READ level NOTIFY recordChanged)
    Q_PROPERTY(bool isArchived READ isArchived NOTIFY recordChanged)
    Q_PROPERTY(bool showsCreditBadge READ showsCreditBadge NOTIFY recordChanged)
    Q_PROPERTY(double creditValue READ creditValue NOTIFY recordChanged)
    Q_PROPERTY(QString statusElement READ statusElement NOTIFY recordChanged)
    Q_PROPERTY(QString statusAsset READ statusAsset NOTIFY recordChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY recordChanged)
    Q_PROPERTY(QString statusColor READ statusColor NOTIFY recordChanged)

public:
    explicit TopicCourseCardModel(QObject *parent = nullptr) : TopicCardModel(parent) {}

    const std::optional<CourseLanding> &course() const { return m_course; }
    QString category() const;
    QString level() const;
    bool isArchived() const { return m_course && m_course->isArchived.value_or(false); }
    bool showsCreditBadge() const;
    double creditValue() const;
    TopicCards::Status status() const;
    QString statusElement() const { return status().element; }
    QString statusAsset() const { return status().asset; }
    QString statusText() const;
    QString statusColor() const { return status().color; }

    std::optional<qint64> rowId() const override { return m_course ? m_course->id : std::nullopt; }
    QString name() const override;
    QString imageUrl() const override;
    TopicCards::Tap tapOutcome(TopicCards::Where where) const override;
    ScreenOpen openOf() const override;
    QVariantMap optionValues() const override;

protected:
    void readRecord(const QVariant &record) override;

private:
    std::optional<CourseLanding> m_course;
};

// A learning-path row: the cover, name, count row, level and status; available paths open and offer
// their options, others answer every tap with the no-permission toast.
class TopicLearningPathCardModel : public TopicCardModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isArchived READ isArchived NOTIFY recordChanged)
    Q_PROPERTY(QString level READ level NOTIFY recordChanged)
    // The count row as the learning-path cards' counts line takes it.
    Q_PROPERTY(QVariantMap countsLine READ countsLine NOTIFY recordChanged)
    Q_PROPERTY(QString courseText READ courseText NOTIFY recordChanged)
    Q_PROPERTY(bool showsAmpersand READ showsAmpersand NOTIFY recordChanged)
    Q_PROPERTY(QString activityText READ activityText NOTIFY recordChanged)
    Q_PROPERTY(QString statusElement READ statusElement NOTIFY recordChanged)
    Q_PROPERTY(QString statusAsset READ statusAsset NOTIFY recordChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY recordChanged)
    Q_PROPERTY(QString statusColor READ statusColor NOTIFY recordChanged)

public:
    explicit TopicLearningPathCardModel(QObject *parent = nullptr) : TopicCardModel(parent) {}

    const std::optional<topic::LearningPath> &path() const { return m_path; }
    bool isArchived() const { return m_path && m_path->isArchived.value_or(false); }
    QString level() const;
    PathCounts counts() const;
    QVariantMap countsLine() const;
    QString courseText() const;
    bool showsAmpersand() const;
    QString activityText() const;
    TopicCards::Status status() const;
    QString statusElement() const { return status().element; }
    QString statusAsset() const { return status().asset; }
    QString statusText() const;
    QString statusColor() const { return status().color; }

    std::optional<qint64> rowId() const override { return m_path ? m_path->id : std::nullopt; }
    QString name() const override;
    QString imageUrl() const override;
    TopicCards::Tap tapOutcome(TopicCards::Where where) const override;
    ScreenOpen openOf() const override;
    QVariantMap optionValues() const override;

protected:
    void readRecord(const QVariant &record) override;

private:
    std::optional<topic::LearningPath> m_path;
};

// A book row: the cover, name, category, level, archived and new marks; an available book opens, any
// other answers the open with the no-permission toast; its options are offered either way.
class TopicBookCardModel : public TopicCardModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString category READ category NOTIFY recordChanged)
    Q_PROPERTY(QString level READ level NOTIFY recordChanged)
    Q_PROPERTY(bool isArchived READ isArchived NOTIFY recordChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY recordChanged)

public:
    explicit TopicBookCardModel(QObject *parent = nullptr) : TopicCardModel(parent) {}

    const std::optional<TopicBookData> &book() const { return m_book; }
    QString category() const;
    QString level() const;
    bool isArchived() const { return m_book && m_book->isArchived.value_or(false); }
    bool isNew() const { return m_book && m_book->newStatus.value_or(false); }

    std::optional<qint64> rowId() const override { return m_book ? m_book->id : std::nullopt; }
    QString name() const override;
    QString imageUrl() const override;
    TopicCards::Tap tapOutcome(TopicCards::Where where) const override;
    ScreenOpen openOf() const override;
    QVariantMap optionValues() const override;

protected:
    void readRecord(const QVariant &record) override;

private:
    std::optional<TopicBookData> m_book;
};

// A snippet row of a topic page: the snippet card's face (author, date, text, media, tags, options as
// the snippet cards decide them) over the list's shared post, with what only this card does: a tag
// chip opens that tag's page unless it is the card's selected tag, the options go through the page's
// state, and the helpful mark goes through the list (which keeps the mark and count on the shared post
// and puts them back when the call fails), the failure told on the card.
class TopicSnippetCardModel : public SnippetCardModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TopicLandingSnippetViewModel *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(TopicOptionState *optionState READ optionState WRITE setOptionState NOTIFY optionStateChanged)
    Q_PROPERTY(QObject *mainViewModel READ mainViewModel WRITE setMainViewModel NOTIFY mainViewModelChanged)
    // The page's selected tag at first; the tag of the page a chip opened after.
    Q_PROPERTY(QString pageTag READ pageTag WRITE setPageTag NOTIFY selectedTagChanged)
    Q_PROPERTY(QString selectedTag READ selectedTag NOTIFY selectedTagChanged)
    // The failure of the last helpful mark, shown on the card until its toast ends; empty otherwise.
    Q_PROPERTY(
        QString helpfulFailure READ helpfulFailure WRITE setHelpfulFailure NOTIFY helpfulFailureChanged)

public:
    explicit TopicSnippetCardModel(QObject *parent = nullptr);

    TopicLandingSnippetViewModel *list() const { return m_list; }
    void setList(TopicLandingSnippetViewModel *list);
    int row() const { return m_row; }
    void setRow(int row);
    TopicOptionState *optionState() const { return m_optionState; }
    void setOptionState(TopicOptionState *state);
    QObject *mainViewModel() const { return m_mainViewModel; }
    void setMainViewModel(QObject *mainViewModel);
    QString pageTag() const { return m_pageTag; }
    void setPageTag(const QString &tag);
    QString selectedTag() const { return m_selectedTag.isEmpty() ? m_pageTag : m_selectedTag; }
    QString helpfulFailure() const { return m_helpfulFailure; }
    void setHelpfulFailure(const QString &message);

    // The options button: the page's sheet for this snippet.
    Q_INVOKABLE void showOptions();
    // A tag chip: true, with the tag's page asked for (openRequested), unless it is the selected tag.
    Q_INVOKABLE bool tagTapped(const QString &tag);
    // The tag's page closed: the card's selection is the page's again, so the chip opens it anew.
    Q_INVOKABLE void tagPageClosed();
    // The helpful button, through the list; false when nothing went out.
    Q_INVOKABLE bool toggleHelpful(QObject *review);

signals:
    void listChanged();
    void rowChanged();
    void optionStateChanged();
    void mainViewModelChanged();
    void selectedTagChanged();
    void helpfulFailureChanged();
    void openRequested(int kind, const QVariantMap &arguments);

private:
    QPointer<TopicLandingSnippetViewModel> m_list;
    QMetaObject::Connection m_failures;
    int m_row = -1;
    QPointer<TopicOptionState> m_optionState;
    QPointer<QObject> m_mainViewModel;
    QString m_pageTag;
    QString m_selectedTag;
    QString m_helpfulFailure;
};
