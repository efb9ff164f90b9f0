#pragma once

#include "../shell/ShellScene.h"
#include "DemoServerProcess.h"

#include "app/MainViewModel.h"
#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchViewModel.h"

#include <QQuickItem>
#include <QStringList>
#include <QTest>

#include <memory>

// The global search's routes, the all-kinds one first.
inline const QStringList &globalSearchRoutes()
{
    static const QStringList routes{
        QStringLiteral("globalSearchAll"),       QStringLiteral("getGlobalSearchTopics"),
        QStringLiteral("getGlobalSearchEvents"), QStringLiteral("globalSearchCourse"),
        QStringLiteral("getGlobalSearchLP"),     QStringLiteral("getGlobalSearchBook"),
        QStringLiteral("globalSearchSnippet")};
    return routes;
}

// Each search route once for every request the server logged to it, in the order above.
inline QStringList requestedSearchRoutes(DemoServerProcess &server)
{
    QStringList routes;
    for (const QString &route : globalSearchRoutes())
        for (qsizetype i = 0, sent = server.requestsTo(route).size(); i < sent; ++i)
            routes.append(route);
    return routes;
}

// The global search bar offscreen over the search screen's stand-in, with the root's view models the
// test keeps and the six tabs' view models made here.
class SearchBarScene {
    MainViewModel *m_main;
    GlobalSearchViewModel *m_search;
    // Before the scene, so that the screen goes first.
    QObject m_kinds;

public:
    SearchBarScene(MainViewModel *main, GlobalSearchViewModel *search) : m_main(main), m_search(search) {}

    // Shows the bar; with `keysAtStart` its field has the keys as it comes.
    bool show(bool keysAtStart)
    {
        QObject *kinds = &m_kinds;
        events = new GlobalSearchEventViewModel(kinds);
        return scene.show(QStringLiteral("GlobalSearchBarHostDouble"),
                          {{QStringLiteral("mainViewModel"), QVariant::fromValue(m_main)},
                           {QStringLiteral("globalSearchViewModel"), QVariant::fromValue(m_search)},
                           {QStringLiteral("globalSearchSnippetVM"),
                            QVariant::fromValue(new GlobalSearchSnippetsViewModel(kinds))},
                           {QStringLiteral("globalSearchCourseVM"),
                            QVariant::fromValue(new GlobalSearchCourseViewModel(kinds))},
                           {QStringLiteral("globalSearchLPVM"),
                            QVariant::fromValue(new GlobalSearchLPViewModel(kinds))},
                           {QStringLiteral("globalSearchBookVM"),
                            QVariant::fromValue(new GlobalSearchBookViewModel(kinds))},
                           {QStringLiteral("globalSearchEventVM"), QVariant::fromValue(events)},
                           {QStringLiteral("globalSearchTopicVM"),
                            QVariant::fromValue(new GlobalSearchTopicsViewModel(kinds))},
                           {QStringLiteral("keyboardFocusedAtStart"), keysAtStart}}) != nullptr;
    }
    bool active()
    {
        scene.window().requestActivate();
        return QTest::qWaitForWindowActive(&scene.window());
    }
    QQuickItem *find(const char *name) const { return scene.find(QString::fromLatin1(name)); }
    QQuickItem *field() const { return find("globalSearchTextField"); }
    // Keys typed one by one, as a learner types them.
    void type(const char *text)
    {
        for (const char *at = text; *at; ++at)
            QTest::keyClick(&scene.window(), *at);
    }

    ShellScene scene;
    GlobalSearchEventViewModel *events = nullptr;
};
