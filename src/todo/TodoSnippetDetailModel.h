#pragma once

#include "home/Materials.h"
#include "todo/TodoData.h"
#include "todo/TodoDetailsData.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class SnippetReviewVM;
struct UniversalSnippetData;
class SnippetViewModel;
class TodoDetailsViewModel;
class UniversalSnippetViewModel;

// What the snippet to-do's two stages and its page show, from their records alone.
namespace TodoSnippetRules {

// What a stage draws: a missing record (404, 400, 422, or no id to ask for) is the deleted snippet's
// page with its way back; a reply without payload the empty page; any other failure the error page
// whose "refresh" loads again.
enum class Stage { loading, body, failure, deleted, empty };
Stage stageFor(ViewStateCase::Case state, int statusCode);

// The picture strip: every material (videos too, as the strip pages them all), but only when one of
// them is an image; none otherwise.
QList<Materials> stripMaterials(const std::optional<QList<Materials>> &materials);
// One player per video material, in order, and none for any other kind.
QList<Materials> videoMaterials(const std::optional<QList<Materials>> &materials);

} // namespace TodoSnippetRules

// The snippet to-do's screens: stage 1 loads the to-do's details by the tapped to-do's id, stage 2 the
// snippet by the details' `snippetId`, each once per screen and again by its error page's "refresh";
// then the page's texts, the helpful mark (HelpfulState through the snippet's loader) and the back
// control. It makes its view models once and keeps them for the screen's life; the completion block
// works on its to-do view model. No request goes out for a missing id.
class TodoSnippetDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TodoDetailsViewModel *todoDetailVm READ todoDetailVm CONSTANT)
    Q_PROPERTY(UniversalSnippetViewModel *snippetLoader READ snippetLoader CONSTANT)
    Q_PROPERTY(SnippetReviewVM *snippetReviewVm READ snippetReviewVm CONSTANT)
    Q_PROPERTY(SnippetViewModel *snippetVM READ snippetVM CONSTANT)
    // The tapped to-do (a TodoData).
    Q_PROPERTY(QVariant todoSnippetDetail READ todoSnippetDetailValue WRITE setTodoSnippetDetailValue NOTIFY
                   todoSnippetDetailChanged)
    Q_PROPERTY(Stage todoStage READ todoStage NOTIFY todoStageChanged)
    Q_PROPERTY(Stage snippetStage READ snippetStage NOTIFY snippetStageChanged)
    Q_PROPERTY(QString title READ title NOTIFY todoStageChanged)
    Q_PROPERTY(QString posterName READ posterName NOTIFY snippetChanged)
    Q_PROPERTY(QUrl posterImageUrl READ posterImageUrl NOTIFY snippetChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY snippetChanged)
    Q_PROPERTY(QString description READ description NOTIFY snippetChanged)
    Q_PROPERTY(bool showsImageStrip READ showsImageStrip NOTIFY snippetChanged)
    // {materialUrl, materialType} per page of the strip.
    Q_PROPERTY(QVariantList stripMaterials READ stripMaterialsValue NOTIFY snippetChanged)
    // One Materials per player.
    Q_PROPERTY(QVariantList videoMaterials READ videoMaterialsValue NOTIFY snippetChanged)
    Q_PROPERTY(bool showsTags READ showsTags NOTIFY snippetChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY snippetChanged)
    Q_PROPERTY(bool liked READ liked NOTIFY helpfulChanged)
    Q_PROPERTY(QString helpfulText READ helpfulText NOTIFY helpfulChanged)

public:
    enum class Stage { loading, body, failure, deleted, empty };
    Q_ENUM(Stage)

    explicit TodoSnippetDetailModel(QObject *parent = nullptr);

    TodoDetailsViewModel *todoDetailVm() const { return m_todoDetailVm; }
    UniversalSnippetViewModel *snippetLoader() const { return m_snippetLoader; }
    SnippetReviewVM *snippetReviewVm() const { return m_review; }
    SnippetViewModel *snippetVM() const { return m_snippetVM; }
    const std::optional<TodoData> &todoSnippetDetail() const { return m_todo; }
    void setTodoSnippetDetail(const std::optional<TodoData> &todo);
    QVariant todoSnippetDetailValue() const;
    void setTodoSnippetDetailValue(const QVariant &todo);

    Stage todoStage() const;
    Stage snippetStage() const;
    QString title() const;
    QString posterName() const;
    QUrl posterImageUrl() const;
    QString dateText() const;
    QString description() const;
    bool showsImageStrip() const { return !stripMaterialsValue().isEmpty(); }
    QVariantList stripMaterialsValue() const;
    QVariantList videoMaterialsValue() const;
    bool showsTags() const;
    QStringList tags() const;
    bool liked() const;
    QString helpfulText() const;

    // The screen came into view: the first time, stage 1 is asked for (stage 2 follows its details).
    Q_INVOKABLE void appear();
    // The error pages' "refresh" of each stage.
    Q_INVOKABLE void retryTodo();
    Q_INVOKABLE void retrySnippet();
    // The helpful button: the mark and count change at once and are put back if the call fails.
    Q_INVOKABLE void toggleHelpful();
    // The top bar's back and Escape; the screen then closes (dismissRequested).
    Q_INVOKABLE void back();

signals:
    void todoSnippetDetailChanged();
    void todoStageChanged();
    void snippetStageChanged();
    void snippetChanged();
    void helpfulChanged();
    void helpfulFailed(const QString &message);
    void dismissRequested();

private:
    std::optional<TodoDetailsData> details() const;
    const UniversalSnippetData *snippet() const;
    void detailsStateChanged();
    void loadSnippet();
    void refreshRequested();

    TodoDetailsViewModel *m_todoDetailVm = nullptr;
    UniversalSnippetViewModel *m_snippetLoader = nullptr;
    SnippetReviewVM *m_review = nullptr;
    SnippetViewModel *m_snippetVM = nullptr;
    std::optional<TodoData> m_todo;
    bool m_appeared = false;
    // No id to ask for: the not-found page, with nothing sent.
    bool m_todoMissing = false;
    // The snippet id stage 2 asked for; another id in later details asks again.
    std::optional<qint64> m_snippetAsked;
};
