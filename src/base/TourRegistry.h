#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

// What one screen of the tour is shown with: the component's initial properties, and an owner for
// the view models and fixtures it binds to (they go when the shot is taken).
class TourScene {
public:
    TourScene() : m_owner(std::make_unique<QObject>()) {}

    QVariantMap properties;
    QObject *owner() const { return m_owner.get(); }

private:
    std::unique_ptr<QObject> m_owner;
};

// One step of the tour: a screen (a component of the Velmora QML module), how its state is set up,
// and the file its picture is saved to. The picture is taken once the screen has settled: nothing in
// it is loading (pictures, loaders, animation files) and no request of the process awaits its answer.
struct TourStep {
    // Called once to set the scene up; calls `ready` once, with an empty text when the scene is
    // ready or the reason it cannot be. It may wait for replies of the demo server.
    using Prepare = std::function<void(TourScene &scene, std::function<void(const QString &error)> ready)>;

    QString fileName;
    QString component;
    QString title;
    // "screens" for the tour; the UI-kit gallery lists its components under "components".
    QString group = QStringLiteral("screens");
    Prepare prepare;
};

// A list of tour steps in the order they are taken. Each area adds its steps with one function
// (addAppTourSteps, …); the app gathers them all in standardTour() (app/StandardTour.h).
class TourRegistry {
public:
    void add(TourStep step);
    QList<TourStep> steps(const QString &group = QStringLiteral("screens")) const;

    // A picture of one colour only: nothing was drawn.
    static bool isBlank(const QImage &image);

private:
    QList<TourStep> m_steps;
};
