#include "app/TourRunner.h"
#include "app/SplashPictureProvider.h"

#include "base/LocalizationManager.h"
#include "kit/NetworkActivity.h"

#include <QDir>
#include <QEventLoop>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>

namespace TourRunner {

namespace {

constexpr int prepareLimitMs = 30000;
// How long a screen may take to load what it shows.
constexpr int settleLimitMs = 30000;

// Runs the event loop until `ready` holds (checked every few milliseconds and whenever a frame has
// been drawn) or the limit has passed. Returns whether it holds.
bool waitUntil(const std::function<bool()> &ready, int limitMs, QQuickWindow *window = nullptr)
{
    if (ready())
        return true;
    QEventLoop loop;
    const auto check = [&] {
        if (ready())
            loop.quit();
    };
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    QMetaObject::Connection frames;
    if (window)
        frames = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, check);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    limit.start(limitMs);
    loop.exec();
    QObject::disconnect(frames);
    return ready();
}

// An object with a "status" whose enumeration has a "Loading" value that it holds now: a picture, a
// loader or an animation still reading its file.
bool isLoading(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty("status");
    if (index < 0)
        return false;
    const QMetaProperty status = meta->property(index);
    if (!status.isEnumType())
        return false;
    const int loading = status.enumerator().keyToValue("Loading");
    return loading != -1 && status.read(object).toInt() == loading;
}

// A web view still loading its page, or one of the app's web views still measuring the page it
// loaded (they declare "measuring") or not yet laid out at the height it reported ("resizing": until
// then the page is drawn at its old size, a row of no height).
bool isLoadingWebPage(const QObject *object)
{
    if (!object->inherits("QQuickWebEngineView"))
        return false;
    return object->property("loading").toBool() || object->property("measuring").toBool() ||
           object->property("resizing").toBool();
}

bool hasWebView(const QQuickItem *item)
{
    if (item->inherits("QQuickWebEngineView"))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QQuickItem *child) { return hasWebView(child); });
}

void collectLoading(QQuickItem *item, QStringList *loading)
{
    if (isLoading(item) || isLoadingWebPage(item))
        loading->append(QString::fromLatin1(item->metaObject()->className()));
    for (QQuickItem *child : item->childItems())
        collectLoading(child, loading);
}

// What keeps the screen from being ready; empty once it is.
QStringList stillLoading(QQuickWindow *window)
{
    QStringList loading;
    collectLoading(window->contentItem(), &loading);
    if (const int requests = NetworkActivity::pending())
        loading.append(QStringLiteral("%1 request(s)").arg(requests));
    return loading;
}

} // namespace

struct Stage::State {
    // Declared in the order they are made, so that the window goes before its engine and the scene
    // (the view models the screen binds to) after the window.
    // One engine per language, by catalogue code.
    std::map<QString, std::unique_ptr<QQmlEngine>> engines;
    std::unique_ptr<TourScene> scene;
    std::unique_ptr<QQuickView> view;

    void clear()
    {
        view.reset();
        scene.reset();
    }
};

Stage::Stage() : d(std::make_unique<State>()) {}

Stage::~Stage()
{
    d->clear();
}

QQuickWindow *Stage::window() const
{
    return d->view.get();
}

bool Stage::show(const TourStep &step, QString *error)
{
    d->clear();
    d->scene = std::make_unique<TourScene>();
    TourScene &scene = *d->scene;

    auto finished = std::make_shared<bool>(false);
    auto reason = std::make_shared<QString>();
    if (step.prepare) {
        step.prepare(scene, [finished, reason](const QString &failure) {
            if (*finished)
                return;
            *finished = true;
            *reason = failure;
        });
    } else {
        *finished = true;
    }
    if (!waitUntil([finished] { return *finished; }, prepareLimitMs)) {
        *error = QStringLiteral("its scene was not ready within %1 s").arg(prepareLimitMs / 1000);
        d->clear();
        return false;
    }
    if (!reason->isEmpty()) {
        *error = *reason;
        d->clear();
        return false;
    }

    // Texts are looked up when a screen is built: each language has an engine of its own, and every
    // screen in that language reuses the components its engine has already compiled.
    std::unique_ptr<QQmlEngine> &engine = d->engines[LocalizationManager::installedCatalogue()];
    if (!engine) {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        SplashPictureProvider::install(*engine);
    }

    d->view = std::make_unique<QQuickView>(engine.get(), nullptr);
    QQuickView &view = *d->view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    view.setInitialProperties(scene.properties);
    view.setSource(QUrl(QStringLiteral("qrc:/Velmora/%1.qml").arg(step.component)));
    if (view.status() != QQuickView::Ready) {
        QStringList messages;
        for (const QQmlError &qmlError : view.errors())
            messages.append(qmlError.toString());
        *error =
            QStringLiteral("%1 did not load: %2").arg(step.component, messages.join(QStringLiteral("; ")));
        d->clear();
        return false;
    }
    view.show();

    // Ready when nothing loads any more and a frame has been drawn after that; a frame may start new
    // loads (a lazily made view), so the check runs again after it.
    for (;;) {
        if (!waitUntil([&view] { return stillLoading(&view).isEmpty(); }, settleLimitMs, &view)) {
            *error = QStringLiteral("%1 was still loading after %2 s: %3")
                         .arg(step.component)
                         .arg(settleLimitMs / 1000)
                         .arg(stillLoading(&view).join(QStringLiteral(", ")));
            d->clear();
            return false;
        }
        bool drawn = false;
        const QMetaObject::Connection frame =
            QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&drawn] { drawn = true; });
        view.update();
        const bool swapped = waitUntil([&drawn] { return drawn; }, settleLimitMs, &view);
        QObject::disconnect(frame);
        if (!swapped) {
            *error =
                QStringLiteral("%1 drew no frame within %2 s").arg(step.component).arg(settleLimitMs / 1000);
            d->clear();
            return false;
        }
        if (stillLoading(&view).isEmpty())
            return true;
    }
}

namespace {

bool takeStep(Stage &stage, const TourStep &step, const QString &path, QString *error)
{
    if (!stage.show(step, error))
        return false;
    QImage picture = stage.window()->grabWindow();
    // A web page's frames come from its renderer process a little after the page says it is done; a
    // screen with a web view is taken once something shows, up to the settling limit.
    if (TourRegistry::isBlank(picture) && hasWebView(stage.window()->contentItem())) {
        waitUntil(
            [&] {
                picture = stage.window()->grabWindow();
                return !TourRegistry::isBlank(picture);
            },
            settleLimitMs, stage.window());
    }
    if (TourRegistry::isBlank(picture)) {
        *error = QStringLiteral("%1 drew nothing").arg(step.component);
        return false;
    }
    if (!picture.save(path, "PNG")) {
        *error = QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace

int run(const QList<TourStep> &steps, const QString &folder)
{
    const QDir dir(folder);
    if (!QDir().mkpath(dir.absolutePath())) {
        std::fprintf(stderr, "velmora: cannot make the tour folder %s\n", qPrintable(dir.absolutePath()));
        return 1;
    }
    Stage stage;
    int failures = 0;
    for (const TourStep &step : steps) {
        const QString path = dir.absoluteFilePath(step.fileName);
        QString error;
        if (takeStep(stage, step, path, &error)) {
            std::printf("Saved %s (%s)\n", qPrintable(QDir::toNativeSeparators(path)),
                        qPrintable(step.title));
        } else {
            ++failures;
            std::fprintf(stderr, "velmora: tour step %s: %s\n", qPrintable(step.fileName), qPrintable(error));
        }
        std::fflush(stdout);
    }
    std::printf("The tour saved %lld of %lld screens in %s\n",
                static_cast<long long>(steps.size() - failures), static_cast<long long>(steps.size()),
                qPrintable(QDir::toNativeSeparators(dir.absolutePath())));
    return failures == 0 ? 0 : 1;
}

} // namespace TourRunner
