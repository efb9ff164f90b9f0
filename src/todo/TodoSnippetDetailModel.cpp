#include "todo/TodoSnippetDetailModel.h"

#include "base/BackRule.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "snippet/SnippetReviewVM.h"
#include "snippet/SnippetViewModel.h"
#include "snippet/UniversalSnippetViewModel.h"
#include "state/AppState.h"
#include "state/AppStateBack.h"
#include "todo/TodoDetailsViewModel.h"

#include <QVariantMap>

namespace {

static_assert(int(TodoSnippetDetailModel::Stage::deleted) == int(TodoSnippetRules::Stage::deleted) &&
              int(TodoSnippetDetailModel::Stage::empty) == int(TodoSnippetRules::Stage::empty));

bool isMaterialKind(const Materials &material, const char *kind)
{
    // Exact, case-sensitive: the server's own words.
    return material.materialType == QLatin1String(kind);
}

const BackRule::Kind &snippetBackKind()
{
    // Only the to-do lists open this screen: back always closes it.
    static const BackRule::Kind snippet{.area = lcTodo, .screen = QStringLiteral("snippet to-do detail")};
    return snippet;
}

} // namespace

TodoSnippetRules::Stage TodoSnippetRules::stageFor(ViewStateCase::Case state, int statusCode)
{
    Q_UNUSED(statusCode);
    switch (state) {
    case ViewStateCase::loading:
        return Stage::loading;
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Stage::body;
    case ViewStateCase::noData:
        return Stage::empty;
    case ViewStateCase::failure:
        return Stage::failure;
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    // A status page (404, 400, 422, or the id that names nothing): nothing to show but a way back.
    return Stage::deleted;
}

QList<Materials> TodoSnippetRules::stripMaterials(const std::optional<QList<Materials>> &materials)
{
    if (!materials)
        return {};
    for (const Materials &material : *materials) {
        if (isMaterialKind(material, "image"))
            return *materials;
    }
    return {};
}

QList<Materials> TodoSnippetRules::videoMaterials(const std::optional<QList<Materials>> &materials)
{
    QList<Materials> videos;
    if (!materials)
        return videos;
    for (const Materials &material : *materials) {
        if (isMaterialKind(material, "video"))
            videos.append(material);
    }
    return videos;
}

TodoSnippetDetailModel::TodoSnippetDetailModel(QObject *parent)
    : QObject(parent), m_todoDetailVm(new TodoDetailsViewModel(this)),
      m_snippetLoader(new UniversalSnippetViewModel(this)), m_review(new SnippetReviewVM(this)),
      m_snippetVM(new SnippetViewModel(this))
{
    connect(m_todoDetailVm, &TodoDetailsViewModel::viewStateChanged, this,
            &TodoSnippetDetailModel::detailsStateChanged);
    connect(m_todoDetailVm, &TodoDetailsViewModel::activityRefreshChanged, this,
            &TodoSnippetDetailModel::refreshRequested);
    connect(m_snippetLoader, &UniversalSnippetViewModel::viewStateChanged, this, [this] {
        emit snippetStageChanged();
        emit snippetChanged();
        emit helpfulChanged();
    });
    connect(m_snippetLoader, &UniversalSnippetViewModel::helpfulChanged, this,
            &TodoSnippetDetailModel::helpfulChanged);
    connect(m_snippetLoader, &UniversalSnippetViewModel::helpfulFailed, this,
            &TodoSnippetDetailModel::helpfulFailed);
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            [this] { emit snippetChanged(); });
}

void TodoSnippetDetailModel::setTodoSnippetDetail(const std::optional<TodoData> &todo)
{
    if (m_todo == todo)
        return;
    m_todo = todo;
    emit todoSnippetDetailChanged();
}

QVariant TodoSnippetDetailModel::todoSnippetDetailValue() const
{
    return m_todo ? QVariant::fromValue(*m_todo) : QVariant();
}

void TodoSnippetDetailModel::setTodoSnippetDetailValue(const QVariant &todo)
{
    setTodoSnippetDetail(todo.canConvert<TodoData>() ? std::optional<TodoData>(todo.value<TodoData>())
                                                     : std::nullopt);
}

TodoSnippetDetailModel::Stage TodoSnippetDetailModel::todoStage() const
{
    if (m_todoMissing)
        return Stage::deleted;
    return Stage(
        TodoSnippetRules::stageFor(m_todoDetailVm->viewStateCase(), m_todoDetailVm->viewStateStatusCode()));
}

TodoSnippetDetailModel::Stage TodoSnippetDetailModel::snippetStage() const
{
    return Stage(TodoSnippetRules::stageFor(m_snippetLoader->viewStateCase(), m_snippetLoader->statusCode()));
}

std::optional<TodoDetailsData> TodoSnippetDetailModel::details() const
{
    if (const TodoDetailsData *shown = m_todoDetailVm->viewState().model())
        return *shown;
    return std::nullopt;
}

const UniversalSnippetData *TodoSnippetDetailModel::snippet() const
{
    const SharedUniversalSnippet *shown = m_snippetLoader->viewState().model();
    return shown && *shown ? shown->get() : nullptr;
}

QString TodoSnippetDetailModel::title() const
{
    const auto shown = details();
    return shown ? shown->title.value_or(QString()) : QString();
}

QString TodoSnippetDetailModel::posterName() const
{
    const UniversalSnippetData *shown = snippet();
    return shown ? shown->createdBy.value_or(QString()) : QString();
}

QUrl TodoSnippetDetailModel::posterImageUrl() const
{
    const UniversalSnippetData *shown = snippet();
    if (!shown || !shown->createdUserImageUrl)
        return QUrl();
    const QUrl url(*shown->createdUserImageUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) ? url
                                                                                                  : QUrl();
}

QString TodoSnippetDetailModel::dateText() const
{
    const UniversalSnippetData *shown = snippet();
    return shown ? shown->updatedAtDate() : QString();
}

QString TodoSnippetDetailModel::description() const
{
    const UniversalSnippetData *shown = snippet();
    return shown ? shown->description.value_or(QString()) : QString();
}

QVariantList TodoSnippetDetailModel::stripMaterialsValue() const
{
    const UniversalSnippetData *shown = snippet();
    QVariantList pages;
    if (!shown)
        return pages;
    for (const Materials &material : TodoSnippetRules::stripMaterials(shown->materials))
        pages.append(
            QVariantMap{{QStringLiteral("materialUrl"), material.materialUrl.value_or(QString())},
                        {QStringLiteral("materialType"), material.materialType.value_or(QString())}});
    return pages;
}

QVariantList TodoSnippetDetailModel::videoMaterialsValue() const
{
    const UniversalSnippetData *shown = snippet();
    QVariantList players;
    if (!shown)
        return players;
    for (const Materials &material : TodoSnippetRules::videoMaterials(shown->materials))
        players.append(QVariant::fromValue(material));
    return players;
}

bool TodoSnippetDetailModel::showsTags() const
{
    const UniversalSnippetData *shown = snippet();
    return shown && shown->tags && !shown->tags->isEmpty();
}

QStringList TodoSnippetDetailModel::tags() const
{
    const UniversalSnippetData *shown = snippet();
    return shown ? shown->tags.value_or(QStringList()) : QStringList();
}

bool TodoSnippetDetailModel::liked() const
{
    return m_snippetLoader->liked();
}

QString TodoSnippetDetailModel::helpfulText() const
{
    return m_snippetLoader->helpfulText();
}

void TodoSnippetDetailModel::appear()
{
    if (m_appeared)
        return;
    m_appeared = true;
    retryTodo();
}

void TodoSnippetDetailModel::retryTodo()
{
    const qint64 id = m_todo ? m_todo->id.value_or(0) : 0;
    const bool missing = id <= 0;
    if (missing != m_todoMissing) {
        m_todoMissing = missing;
        emit todoStageChanged();
    }
    if (missing) {
        Console::print(lcTodo, QStringLiteral("No to-do id: nothing to load"));
        return;
    }
    m_snippetAsked.reset();
    m_todoDetailVm->retry(id);
}

void TodoSnippetDetailModel::retrySnippet()
{
    m_snippetAsked.reset();
    loadSnippet();
}

void TodoSnippetDetailModel::detailsStateChanged()
{
    emit todoStageChanged();
    if (todoStage() == Stage::body)
        loadSnippet();
}

void TodoSnippetDetailModel::loadSnippet()
{
    const auto shown = details();
    const qint64 id = shown ? shown->snippetId.value_or(0) : 0;
    // The details come again after a mark as done: the snippet shown stays.
    if (m_snippetAsked == id)
        return;
    m_snippetAsked = id;
    // The snippet already shown for this id (handed in, or loaded before) stays.
    if (const UniversalSnippetData *held = snippet(); held && held->id == id && id > 0)
        return;
    m_snippetLoader->getSnippetDetails(id);
}

void TodoSnippetDetailModel::refreshRequested()
{
    // The completion block asks for the to-do again once it is marked done.
    if (!m_todoDetailVm->activityRefresh())
        return;
    m_todoDetailVm->setActivityRefresh(false);
    if (m_todo && m_todo->id && *m_todo->id > 0)
        m_todoDetailVm->getTodoDetails(*m_todo->id);
}

void TodoSnippetDetailModel::toggleHelpful()
{
    m_snippetLoader->toggleHelpful(m_review);
}

void TodoSnippetDetailModel::back()
{
    AppStateBack::leave(snippetBackKind(), AppState::shared());
    emit dismissRequested();
}
