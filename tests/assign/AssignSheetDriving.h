#pragma once

// Driving an assign sheet as a learner does, in any window that shows one: the shown item of a name,
// taps and typed characters, the shown form's rules, and what the demo server holds afterwards (a
// learner's open to-dos); and the run the owners' end-to-end tests share: a mentor (Jonas Berg) signed
// in against the demo server, the program's registry, the app's clock moved by hand.

#include "DemoAppFixture.h"
#include "DemoServerProcess.h"
#include "EventWait.h"
#include "SharedOverride.h"

#include "app/ProgramScreens.h"
#include "assign/AssignFormRules.h"
#include "auth/KeychainViewModel.h"
#include "base/Clock.h"
#include "kit/Console.h"
#include "shell/ScreenRegistry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace AssignSheetDriving {

// The first item of that name under `under` that is shown.
inline QQuickItem *shown(QQuickItem *under, const QString &name)
{
    if (!under || !under->isVisible())
        return nullptr;
    if (under->objectName() == name)
        return under;
    for (QQuickItem *child : under->childItems())
        if (QQuickItem *found = shown(child, name))
            return found;
    return nullptr;
}

inline void tap(QQuickWindow &window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

// Each character as a key of its own, as typed.
inline void typeText(QQuickWindow &window, const QString &text)
{
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Press, &window, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &window, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// The rules of the assign form shown under `under` (course, event or snippet), or null.
inline AssignFormRules *formRules(QQuickItem *under)
{
    for (const char *form : {"assignAsTodoCourseView", "assignAsTodoEventView", "assignAsTodoSnippetView"})
        if (QQuickItem *item = shown(under, QString::fromLatin1(form)))
            return item->property("rules").value<AssignFormRules *>();
    return nullptr;
}

// Waits for the form and its chip input.
inline bool formShown(QQuickWindow &window)
{
    return waitUntil(
        [&] {
            return formRules(window.contentItem()) &&
                   shown(window.contentItem(), QStringLiteral("chipField"));
        },
        replyTimeoutMs);
}

// A tap on the form's chip input, then `text` typed into it; false when the input took no keys.
inline bool typeIntoChips(QQuickWindow &window, const QString &text)
{
    QQuickItem *input =
        shown(shown(window.contentItem(), QStringLiteral("chipField")), QStringLiteral("input"));
    if (!input)
        return false;
    tap(window, input);
    if (!waitUntil([&] { return input->hasActiveFocus(); }, replyTimeoutMs))
        return false;
    typeText(window, text);
    return true;
}

// `text` typed into the chip input, then Enter on the first suggestion; false when none came.
inline bool chooseByKeys(QQuickWindow &window, const QString &text)
{
    if (!typeIntoChips(window, text) ||
        !waitUntil([&] { return shown(window.contentItem(), QStringLiteral("userRow")) != nullptr; },
                   replyTimeoutMs))
        return false;
    QTest::keyClick(&window, Qt::Key_Return);
    return true;
}

// Tab until Save has the keys, then Enter; false when Tab never reached it.
inline bool saveByKeys(QQuickWindow &window)
{
    QQuickItem *save = shown(window.contentItem(), QStringLiteral("saveButton"));
    for (int press = 0; save && press < 20 && !save->hasActiveFocus(); ++press)
        QTest::keyClick(&window, Qt::Key_Tab);
    if (!save || !save->hasActiveFocus())
        return false;
    QTest::keyClick(&window, Qt::Key_Return);
    return true;
}

// The open to-dos of a learner with this title, by the server's own list.
inline QList<QJsonObject> todosOf(DemoServerProcess &server, const QString &email, const QString &title)
{
    const QString token = server.signIn(email);
    const QJsonObject result =
        server
            .send("GET", QStringLiteral("/api/mobile/todo?filters%5Bstatus%5D=incomplete"), {},
                  {{"Authorization", "Bearer " + token.toLatin1()}})
            .json()
            .value("result")
            .toObject();
    QJsonArray open = result.value("overdue").toObject().value("data").toArray();
    for (const QJsonValue &todo : result.value("upcoming").toArray())
        open.append(todo);
    QList<QJsonObject> found;
    for (const QJsonValue &todo : std::as_const(open))
        if (todo.toObject().value("title").toString() == title)
            found.append(todo.toObject());
    return found;
}

// A mentor signed in against the demo server with the program's screens registered, the app's clock
// moved by hand: start() once, begin() before each test, end() after it.
struct MentorRun {
    DemoAppFixture app;
    ManualClock clock;
    std::unique_ptr<ScreenRegistry> registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> sharedRegistry;

    bool start(QString *error)
    {
        Console::setSink([](const QString &) {});
        Clock::setShared(&clock);
        return app.start(error);
    }
    void finish() { Clock::setShared(nullptr); }
    bool begin(QString *error)
    {
        clock.setNow(QDateTime::currentDateTime());
        if (!app.beginTest(error))
            return false;
        KeychainViewModel::sharedInstance().setShowAlert(false);
        // A mentor: the option sheet offers the assign row to those who may give to-dos.
        if (!app.signInByLogin(QStringLiteral("jonas.berg@fjordline.example")))
            return false;
        registry = std::make_unique<ScreenRegistry>();
        registerProgramScreens(*registry);
        sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*registry);
        return app.server.clearRequests();
    }
    void end()
    {
        sharedRegistry.reset();
        registry.reset();
        app.server.clearFaults();
        app.endTest();
    }
    // The sheets move on the app's clock: moved on a second in small steps, until they rest.
    void settle()
    {
        for (int step = 0; step < 40; ++step) {
            clock.advance(25);
            QTest::qWait(1);
        }
    }
};

} // namespace AssignSheetDriving
