#pragma once

#include "DemoAppFixture.h"
#include "RuntimeFolder.h"
#include "SharedOverride.h"

#include "app/AppDelegate.h"
#include "app/AppIntake.h"
#include "app/ContentViewModel.h"
#include "app/MainViewModel.h"
#include "app/ProcessOptions.h"
#include "app/SceneDelegate.h"
#include "base/Clock.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "shell/ScreenRegistry.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Builds the window and its first root on an engine of its own, as the app does at start; false, with
// a warning, when the screens do not load.
inline bool connectScene(std::unique_ptr<QQmlEngine> &engine, std::unique_ptr<SceneDelegate> &scene)
{
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    scene = std::make_unique<SceneDelegate>(*engine);
    QString error;
    if (!scene->sceneWillConnect(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

// Rebuilds the root through the scene, as the app does; a test that looks at rebuilds derives from it.
class SceneRebuilder : public RootRebuilder {
public:
    SceneDelegate *scene = nullptr;
    void setContentViewAsRoot() override
    {
        if (scene)
            scene->setContentViewAsRoot();
    }
};

// How SignedInScene launches the app.
struct SignedInSceneOptions {
    // Signs the demo learner in first; off where the test stored its own session.
    bool signIn = true;
    // Stored as the sign-in stores it from the learner's record, when not empty.
    QString baseUrl;
    // Starts the intake (its files here) and asks its entry point to listen, when not empty.
    QString intakeFolder;
    // The shared rebuilder, pointed at the scene; the scene itself when null.
    SceneRebuilder *rebuilder = nullptr;
};

// The app launched on the demo server as a start-up launches it, through its QML scene onto the
// signed-in host: the delegate on a fresh local database, the intake's local entry point when asked
// for, the window and its first root, the splash over. While it lives, its hand-moved clock and its
// screen registry (where the test registers the screens it opens) are the shared ones.
class SignedInScene {
public:
    using Options = SignedInSceneOptions;

    SignedInScene() = default;
    SignedInScene(const SignedInScene &) = delete;
    SignedInScene &operator=(const SignedInScene &) = delete;
    ~SignedInScene()
    {
        if (m_scene)
            quit();
    }

    // True once the root shows the signed-in host (and the entry point listens, with an intake).
    bool launch(DemoAppFixture &app, const Options &options = {})
    {
        if (options.signIn && !app.signInLearner())
            return false;
        if (!options.baseUrl.isEmpty())
            SettingsStore::standard().setValue(StoredKeys::baseUrl(), options.baseUrl);
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), clock.now());
        m_delegate = std::make_unique<AppDelegate>(app.settingsFolder() + QStringLiteral("/Test.sqlite"));
        m_delegate->didFinishLaunching();
        if (!options.intakeFolder.isEmpty()) {
            m_intake = std::make_unique<AppIntake>(options.intakeFolder);
            m_intake->start(ProcessOptions{});
        }
        if (!connectScene(m_engine, m_scene))
            return false;
        if (options.rebuilder) {
            options.rebuilder->scene = m_scene.get();
            RootRebuilder::setShared(options.rebuilder);
        } else {
            RootRebuilder::setShared(m_scene.get());
        }
        clock.advance(ContentViewModel::splashMilliseconds);
        return m_scene->root()->content() == ContentViewModel::Content::SignedIn &&
               (!m_intake || m_intake->entryPoint().isListening());
    }

    // Closes the window and ends the app; the shared rebuilder does nothing again.
    void quit()
    {
        RootRebuilder::setShared(nullptr);
        m_scene.reset();
        m_engine.reset();
        m_intake.reset();
        m_delegate.reset();
    }

    ManualClock clock;
    ScreenRegistry registry;

    SceneDelegate *scene() const { return m_scene.get(); }
    AppIntake *intake() const { return m_intake.get(); }
    QQuickItem *rootItem() const { return m_scene ? m_scene->rootItem() : nullptr; }

private:
    SharedOverride<Clock> m_sharedClock{clock};
    SharedOverride<ScreenRegistry> m_sharedRegistry{registry};
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<AppIntake> m_intake;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<SceneDelegate> m_scene;
};
