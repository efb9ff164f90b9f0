#pragma once

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <source_location>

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
    // The screen shows a page the demo server serves (a web view): a tour without a server skips it.
    bool needsServer = false;
    // The server's data the screen shows as the server gives it (a course's or a person's name, a
    // place, a description), in English in every language: on a Spanish or Hindi screen the tour's
    // language check lets these texts through, whole or as part of a longer text, and no other English.
    // Name each text the step's scene or the demo server's replies hold that the screen shows as it
    // comes, one by one: not a record's texts wholesale, whose marks ("Online", a status) the app
    // must show in the learner's language. A text of the app's own goes into the catalogues instead.
    QStringList serverData;
    // The area whose steps file added the step: "shell" for src/shell/HostPanelsTourSteps.cpp. The
    // registry fills it in; the tour can be taken area by area (`velmora --tour DIR --tour-area shell`).
    QString area;
};

// One visible text or control of a settled screen, as the tour's checks read it (the tour writes them
// beside its pictures).
struct ShownItem {
    // Where it is declared and what it is: "OverlayView.qml Text welcomeName"; an item without a name
    // is named by its type and the nearest named item above it.
    QString label;
    // Its text as the learner reads it (rich text as plain text, white space simplified); a control's
    // own text when it has one.
    QString text;
    // A text item (Text, Label); else a control (a button, a field, anything that takes a tap).
    bool isText = false;
    // A Text the learner cannot edit (a field may be empty; a label never should be).
    bool isLabel = false;
    // Empty when the learner can see all of it; else where it is cut ("past the window's right edge by
    // 12 px", "cut by the clip of PlayerBottomBar.qml Row bottomRow").
    QString cut;
    // The cut comes from a view that scrolls sideways: its content is wider than it.
    bool sideways = false;
    // Where it is drawn, in the window.
    QRectF bounds;

    QJsonObject toJson() const;
    static ShownItem fromJson(const QJsonObject &object);
};

// A list of tour steps in the order they are taken. Each area adds its steps with one function
// (addAppTourSteps, …); the app gathers them all in standardTour() (app/StandardTour.h).
class TourRegistry {
public:
    // Adds the step, its area taken from the folder of the file that adds it.
    void add(TourStep step, std::source_location where = std::source_location::current());
    // Adds the step with the server data its screen shows (TourStep::serverData): the texts of the
    // scene's records or of the demo server's replies that the screen shows as they come.
    void add(TourStep step, QStringList serverData,
             std::source_location where = std::source_location::current());
    QList<TourStep> steps(const QString &group = QStringLiteral("screens")) const;
    // The areas that have steps in the group, in the order of their first step.
    QStringList areas(const QString &group = QStringLiteral("screens")) const;

    // A picture of one colour only: nothing was drawn.
    static bool isBlank(const QImage &image);
    // The picture of a screen taken in a language: the English one as the step names it ("x.png"), the
    // others beside it with the language's code ("x-es.png", "x-hi.png").
    static QString pictureIn(const QString &fileName, const QString &languageCode);
    // The file beside a tour's pictures that lists what every screen taken in a language shows:
    // "shown-<code>.json", an object of the pictures' names, each a list of ShownItem.
    static QString shownItemsFile(const QString &languageCode);

private:
    QList<TourStep> m_steps;
};
