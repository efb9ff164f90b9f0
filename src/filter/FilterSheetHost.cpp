#include "filter/FilterSheetHost.h"

#include "filter/CourseFilterViewModel.h"
#include "filter/EventFilterViewModel.h"
#include "filter/FilterOptionsLoader.h"
#include "filter/SnippetFilterViewModel.h"
#include "kit/Console.h"

FilterSheetHost::FilterSheetHost(QObject *parent) : QObject(parent) {}

QString FilterSheetHost::pageFor(ViewStateCase::Case state)
{
    switch (state) {
    case ViewStateCase::loading:
        return QStringLiteral("loading");
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return QStringLiteral("sheet");
    case ViewStateCase::noData:
        return QStringLiteral("empty");
    case ViewStateCase::failure:
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    return QStringLiteral("error");
}

void FilterSheetHost::setTags(Tags tags)
{
    if (m_tags == tags)
        return;
    m_tags = tags;
    emit tagsChanged();
}

void FilterSheetHost::setLoader(FilterOptionsLoader *loader)
{
    if (m_loader == loader)
        return;
    if (m_loader)
        m_loader->disconnect(this);
    m_loader = loader;
    if (loader) {
        connect(loader, &FilterOptionsLoader::tagsViewStateChanged, this, &FilterSheetHost::pageChanged);
        connect(loader, &FilterOptionsLoader::isLoadingChanged, this, &FilterSheetHost::pageChanged);
    }
    emit loaderChanged();
    emit pageChanged();
}

QString FilterSheetHost::page() const
{
    if (!m_loader)
        return QStringLiteral("loading");
    const QString shown = pageFor(m_loader->tagsViewStateCase());
    // A retry shows the loading animation until its answer.
    if (shown == QLatin1String("error") && m_loader->isLoading())
        return QStringLiteral("loading");
    return shown;
}

QString FilterSheetHost::errorText() const
{
    return page() == QLatin1String("error") || page() == QLatin1String("empty")
               ? m_loader->tagsViewStateMessage()
               : QString();
}

QVariantList FilterSheetHost::loadedTags() const
{
    return m_loader ? m_loader->fullBrowseFilterTagsDataVariant() : QVariantList();
}

void FilterSheetHost::request()
{
    if (!m_loader)
        return;
    ++m_requests;
    switch (m_tags) {
    case Tags::course:
        if (auto *loader = qobject_cast<CourseFilterViewModel *>(m_loader.data()))
            loader->getCourseTags();
        break;
    case Tags::event:
        if (auto *loader = qobject_cast<EventFilterViewModel *>(m_loader.data()))
            loader->getEventTags();
        break;
    case Tags::snippet:
        if (auto *loader = qobject_cast<SnippetFilterViewModel *>(m_loader.data()))
            loader->getSnippetTags();
        break;
    }
    emit pageChanged();
}

void FilterSheetHost::shown()
{
    if (m_shown)
        return;
    m_shown = true;
    request();
}

void FilterSheetHost::retry()
{
    Console::print(lcFilter, QStringLiteral("Filter host: the tags again"));
    request();
}
