#include "snippet/SnippetPages.h"

#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "snippet/SnippetRoutes.h"
#include "snippet/SnippetViewModel.h"
#include "state/AppState.h"
#include "state/AppStateBack.h"

#include <QPointer>
#include <QUrl>

#include <memory>

using namespace SnippetRoutes;

ScreenArguments SnippetPages::universalArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<qint64>(UniversalName::snippetId),
            ScreenArgument::of<QString>(UniversalName::copyLinkHost, Need::optional),
            ScreenArgument::of<QObject *>(UniversalName::viewModel, Need::optional)};
}

ScreenArguments SnippetPages::composerArguments()
{
    return {ScreenArgument::of<QObject *>(ComposerName::addSnippetViewModal),
            ScreenArgument::of<QObject *>(ComposerName::shareExtension, ScreenArgument::Need::optional)};
}

void SnippetPages::registerSnippetScreens(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::homePlusButton,
                          QUrl(QStringLiteral("qrc:/Velmora/HomePlusButtonView.qml")), composerArguments());
    registry.registerKind(ScreenKind::universalSnippet,
                          QUrl(QStringLiteral("qrc:/Velmora/UniversalSnippetView.qml")), universalArguments(),
                          QUrl(QStringLiteral("qrc:/Velmora/ErrorDeletedSnippet.qml")));
}

ScreenOpen SnippetPages::openUniversalSnippet(qint64 snippetId)
{
    return SnippetRoutes::openUniversal(snippetId);
}

const BackRule::Kind &SnippetBack::kind()
{
    static const BackRule::Kind snippet{.area = lcSnippet,
                                        .screen = QStringLiteral("snippet"),
                                        .rebuildingPushes = {QStringLiteral("course_assigned")},
                                        .copyLinkRebuilds = true,
                                        .clears = BackRule::Clears::whenDue};
    return snippet;
}

BackRule::Outcome SnippetBack::goBack(AppState &state, SettingsStore *store)
{
    return AppStateBack::leave(kind(), state, store);
}

namespace {

// The other Browse lists' saved choices, which the snippets page removes each time it shows.
const QStringList &otherListKeys()
{
    static const QStringList keys{
        FilterKeys::selectedLPlevel(),           FilterKeys::selectedLPTags(),
        FilterKeys::selectedLPCategory(),        FilterKeys::selectedBooklevel(),
        FilterKeys::selectedBookTags(),          FilterKeys::selectedBookCategory(),
        FilterKeys::selectedEventIsMadatory(),   FilterKeys::selectedEventType(),
        FilterKeys::selectedEventTags(),         FilterKeys::selectedCourseCategory(),
        FilterKeys::selectedCourseTags(),        FilterKeys::selectedCourselevel(),
        FilterKeys::selectedILTCourseCategory(), FilterKeys::selectedILTCourseTags(),
        FilterKeys::selectedILTCourselevel()};
    return keys;
}

} // namespace

void SnippetScreens::mainAppeared(SnippetViewModel *snippets)
{
    if (!snippets)
        return;
    const bool applied =
        ZvUserDefault<bool>(false, FilterKeys::isBrowseSnippetFilterApplied()).wrappedValue();
    snippets->setIsfilter(applied);
    snippets->setFromMainView(applied);
    snippets->refreshStraight();
    for (const QString &key : otherListKeys())
        SettingsStore::standard().remove(key);
}

void SnippetScreens::mainReTapped(SnippetViewModel *snippets)
{
    if (!snippets)
        return;
    snippets->setIsfilter(false);
    snippets->refreshStraight();
}

void SnippetScreens::cardAppeared(SnippetViewModel *snippets, int index)
{
    if (!snippets)
        return;
    const int count = int(snippets->snippets().size());
    if (count <= 0 || index != count - 1 || snippets->viewStateCase() == ViewStateCase::loading)
        return;
    if (snippets->isfilter())
        snippets->fetchMoreFilterSnippets();
    else
        snippets->fetchMoreSnippets();
}

void SnippetScreens::refresh(SnippetViewModel *snippets)
{
    if (!snippets)
        return;
    // Told once: the completion stays with the list for its later pages.
    auto pending = std::make_shared<bool>(true);
    QPointer<SnippetScreens> self(this);
    QPointer<SnippetViewModel> list(snippets);
    snippets->refresh([pending, self, list] {
        if (!*pending || !self)
            return;
        *pending = false;
        emit self->refreshEnded(list.data());
    });
}

void SnippetScreens::universalBack()
{
    SnippetBack::goBack(AppState::shared());
}

QVariantMap SnippetScreens::universalArguments(double snippetId, const QString &copyLinkHost)
{
    return SnippetRoutes::openUniversal(qint64(snippetId), copyLinkHost).arguments;
}
