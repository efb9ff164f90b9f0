#pragma once

#include <QString>
#include <QUrl>

#include <memory>

class DatabaseHandler;
class LocalObjectStore;
class QTemporaryDir;
class ScreenRegistry;
class TimeTrackerManager;
template <typename T> class SharedOverride;

// What the tests of the player's screens (the player, its test screens, its content page) set up
// around the screen under test: a screen registry of their own, installed as the shared one, with
// doubles for the pages other areas build; the learning-time tracker the player reports to; an answer
// store in a folder of its own for the test engine; and their clean-up in the order they lean on one
// another. The test keeps what it shows (its scene, the player, the test engine's view model) and
// drops those before tearDown().
class PlayerScreensFixture {
public:
    enum class Tracking { withTracker, withoutTracker };

    PlayerScreensFixture();
    ~PlayerScreensFixture();
    PlayerScreensFixture(const PlayerScreensFixture &) = delete;
    PlayerScreensFixture &operator=(const PlayerScreensFixture &) = delete;

    // A fresh registry, installed as ScreenRegistry::shared(), and (unless told otherwise) a fresh
    // tracker. Call from init().
    void setUp(Tracking tracking = Tracking::withTracker);
    // Drops the answer store, its folder, the tracker and the registry, in that order. Call from
    // cleanup(), after the screen and whatever holds the answer store or the tracker.
    void tearDown();

    // The page double (tests/player/data/PageDouble.qml) for the item kinds the player shows through
    // the registry: contents, test intro, test and session.
    void registerItemPageDoubles();
    // The question screen's double, pushed while the test engine navigates.
    void registerQuestionDouble();
    // The course completion page's double.
    void registerCompletionDouble();

    // A new answer store for `account` in a new folder, in place of any before; false when it does
    // not attach.
    bool openAnswerStore(const QString &account);

    ScreenRegistry &registry() const { return *m_registry; }
    // Null with Tracking::withoutTracker.
    TimeTrackerManager *tracker() const { return m_tracker.get(); }
    DatabaseHandler &answers() const { return *m_answers; }

    // A double of tests/player/data.
    static QUrl playerDouble(const QString &file);

private:
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<TimeTrackerManager> m_tracker;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalObjectStore> m_store;
    std::unique_ptr<DatabaseHandler> m_answers;
};
