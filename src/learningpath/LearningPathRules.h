#pragma once

#include "base/BackRule.h"
#include "learningpath/LearningPathData.h"
#include "shell/ScreenKinds.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AppState;
class SettingsStore;

// What the learning-path screens show and do, decided here so that tests reach every rule; the QML
// lays the answers out.
namespace LearningPathRules {

// The page of a status code: 400 archived, 422 restricted, 404 and every other code deleted.
enum class StatusPage { archived, restricted, deleted };
StatusPage statusPage(int statusCode);

// The enrol button's tap on the record the page shows: enrol only on the verdict `isAvailable` (the
// greyed look blocks nothing); a missing record or verdict, or any other verdict, is the
// enrolment-unavailable toast; an enrollable path without an id sends nothing and says so.
enum class EnrollDecision { enroll, unavailable, missingId };
EnrollDecision enrollDecision(const std::optional<LearningPathData> &shown);

// The enrol button's colours (named colours): greyed when the path is not open to self-enrolment.
struct EnrollLook {
    QString foreground;
    QString face;
    bool operator==(const EnrollLook &) const = default;
};
EnrollLook enrollLook(bool isAvailable);

// The summary card's count line: "3 courses & 1 learning activity"; empty when both counts are 0 or
// absent (the row is left out then).
QString countLine(const std::optional<Summary> &summary);
// "category > subcategory", each part empty when absent.
QString categoryLine(const std::optional<Summary> &summary);
// "Approx. N days to complete", N 0 when absent.
QString durationLine(std::optional<qint64> daysToComplete);
// The word "item" for exactly one item, "items" otherwise, in the learner's language.
QString itemsHeading(const std::optional<QList<LPItems>> &items);

// The description's frame: its measured height while expanded, else 100 above 50 points and the
// measure below; the read-more toggle only above 100 points.
double descriptionHeight(double descHeight, bool isExpanded);
bool showsReadMore(double descHeight);

// The learn card's status: a progress ring for a course under way, else a text key and its colour.
struct CardStatus {
    bool isProgress = false;
    qint64 progress = 0;
    QString textKey;
    QString colour;
    bool operator==(const CardStatus &) const = default;
};
CardStatus cardStatus(const LPItems &item);

// What a tap on a learn-list item does: toggle the lock message, open a screen through the registry,
// or (an item without the id its screen needs) open nothing and show an error.
struct ItemRoute {
    enum class Action { lock, open, missingId };
    Action action = Action::lock;
    ScreenKind kind = ScreenKind::todoActivityDetailMain;
    qint64 id = 0;
    QVariantMap arguments;
};
ItemRoute itemRoute(const LPItems &item, const std::optional<LearningPathData> &path);

// Leaving a path is offered only to a learner who joined it by themselves.
bool offersUnEnroll(const std::optional<LearningPathData> &path);

// The certificate card shows only for a completed path with a certificate.
bool showsCertificate(const std::optional<LearningPathData> &path);
// The certificate picture's file name: the template's name and ".png".
QString certificateFileName(const std::optional<LearningPathData> &path);

// The back of a path page, on the one back rule: a page reached through a path push clears the pending
// push targets and rebuilds the root without its splash. The caller then closes the page.
const BackRule::Kind &backKind();
bool backRebuildsRoot(const std::optional<QString> &fromPush);
// What a successful leave stores: the course list does not reload for it.
void storeUnEnrolled(SettingsStore *store = nullptr);
using BackOutcome = BackRule::Outcome;
BackOutcome goBack(AppState &state, SettingsStore *store = nullptr);

} // namespace LearningPathRules

// The rules for the screens, from the record the page holds (a LearningPathData in a QVariant;
// anything else reads as no record).
class LearningPathScreenRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LearningPathRules)
    QML_SINGLETON

public:
    explicit LearningPathScreenRules(QObject *parent = nullptr) : QObject(parent) {}

    static std::optional<LearningPathData> recordOf(const QVariant &record);

    // What the preview page, the about tab and the enrolled page show: id, name, description, image,
    // tags, itemsHeading, isAvailable, enrollForeground and enrollFace, offersUnEnroll, isCompleted,
    // isMandatory, the summary's lines (countLine, categoryLine, levelLine, durationLine,
    // hasCertificate) and the item rows (below).
    Q_INVOKABLE static QVariantMap page(const QVariant &record);
    // One map per item, in path order: index, id, name, icon, previewShown (a course or an activity),
    // locked, hasDuration, durationLine, status (isProgress, progress, text, colour), dueDate, mandatory.
    static QVariantList rows(const std::optional<LearningPathData> &path);
    // The tap on the item at `index` of the learn list: {action: "lock", "open" or "missingId", kind,
    // identifier, arguments}.
    Q_INVOKABLE static QVariant itemRoute(const QVariant &record, int index);
    // Whether the preview row at `index` is locked (its tap toggles the lock message).
    Q_INVOKABLE static bool isLocked(const QVariant &record, int index);
    // The certificate tab: shown, earnedOn, certificateUrl, imageUrl, certificateId, certificateName,
    // fileName.
    Q_INVOKABLE static QVariantMap certificate(const QVariant &record);
    Q_INVOKABLE static double descriptionHeight(double descHeight, bool isExpanded)
    {
        return LearningPathRules::descriptionHeight(descHeight, isExpanded);
    }
    Q_INVOKABLE static bool showsReadMore(double descHeight)
    {
        return LearningPathRules::showsReadMore(descHeight);
    }
    // -1, 0 or 1 for the tab at `index` against the selected one (LearningPathCatagories order).
    Q_INVOKABLE static int offsetMultiplier(int index, int selectedIndex);
};
