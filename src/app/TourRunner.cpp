#include "app/TourRunner.h"
#include "app/SplashPictureProvider.h"

#include "base/LocalizationManager.h"
#include "kit/NetworkActivity.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace TourRunner {

namespace {

constexpr int prepareLimitMs = 30000;
// How long a screen may take to load what it shows.
constexpr int settleLimitMs = 30000;

// Runs the event loop until `ready` holds (checked every few milliseconds and whenever a frame has
// been drawn) or the limit has passed. Returns whether it held when the wait ended: what it reads may
// change again before the loop has returned (a frame may start a new load), which the caller checks.
bool waitUntil(const std::function<bool()> &ready, int limitMs, QQuickWindow *window = nullptr)
{
    if (ready())
        return true;
    QEventLoop loop;
    bool held = false;
    const auto check = [&] {
        if (ready()) {
            held = true;
            loop.quit();
        }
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
    return held || ready();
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

// A web view, or a Lottie animation: both paint their frames on a thread of their own, a little after
// the screen says it is ready.
bool paintsLater(const QQuickItem *item)
{
    if (item->inherits("QQuickWebEngineView") || item->inherits("LottieAnimation"))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QQuickItem *child) { return paintsLater(child); });
}

// An item still moving into its place (a sheet springing in from the bottom edge), which says so.
bool isSettling(const QObject *object)
{
    return object->property("settling").toBool();
}

void collectLoading(QQuickItem *item, QStringList *loading)
{
    if (isLoading(item) || isLoadingWebPage(item) || isSettling(item))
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

// The item is drawn: it and every item above it are visible and not fully transparent.
bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    }
    return true;
}

// "Text", "Button", "PlayerBottomBar": the QML type's name without the engine's decorations.
QString typeName(const QObject *object)
{
    static const QRegularExpression decoration(QStringLiteral(R"(_QML(TYPE)?_\d+$)"));
    QString name = QString::fromLatin1(object->metaObject()->className());
    name.remove(decoration);
    if (name.startsWith(QLatin1String("QQuick")))
        name = name.mid(6);
    return name;
}

// The item's name in its document: its objectName, else its id.
QString ownName(const QObject *object)
{
    if (!object->objectName().isEmpty())
        return object->objectName();
    if (const QQmlContext *context = qmlContext(object))
        return context->nameForObject(object);
    return QString();
}

// "OverlayView.qml Text welcomeName", or "OverlayView.qml Text in closeRow" for an item without a name.
QString labelOf(const QQuickItem *item)
{
    QString file;
    if (const QQmlContext *context = qmlContext(item))
        file = context->baseUrl().fileName();
    QString label = file.isEmpty() ? typeName(item) : file + QLatin1Char(' ') + typeName(item);
    const QString name = ownName(item);
    if (!name.isEmpty())
        return label + QLatin1Char(' ') + name;
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        const QString above = ownName(up);
        if (!above.isEmpty())
            return label + QStringLiteral(" in ") + above;
    }
    return label;
}

bool isTextItem(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

// Something the learner taps or types into: a control of Qt Quick Controls that acts, or an item that
// takes taps itself (a mouse area, or an item with a tap handler).
bool isControl(const QQuickItem *item)
{
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") ||
        item->inherits("QQuickSlider") || item->inherits("QQuickSpinBox"))
        return true;
    if (item->inherits("QQuickMouseArea"))
        return item->isEnabled();
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler"))
            return true;
    }
    return false;
}

QString plainText(const QQuickItem *item)
{
    // A field shows what it displays (a password as its mask), not the text it holds.
    QString text = item->inherits("QQuickTextInput") ? item->property("displayText").toString()
                                                     : item->property("text").toString();
    // A text drawn as plain text (a field's always is) shows its tags as written; rich and styled text,
    // or automatic text that looks like markup, is read as the learner sees it drawn.
    const QVariant format = item->property("textFormat");
    const bool drawnPlain = !format.isValid() || format.toInt() == Qt::PlainText;
    const bool drawnRich = !drawnPlain && (format.toInt() != Qt::AutoText || Qt::mightBeRichText(text));
    if (drawnRich)
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.simplified();
}

// A view whose content scrolls along an axis: its content is longer than it there and it may be moved.
struct Scrolling {
    bool sideways = false;
    bool upAndDown = false;
    // A view that shows one page at a time (a swipe view): the other pages are out of view by design.
    bool paged = false;
};

Scrolling scrollingOf(const QQuickItem *item)
{
    Scrolling scrolling;
    if (!item->inherits("QQuickFlickable") || !item->property("interactive").toBool())
        return scrolling;
    constexpr qreal slack = 0.5;
    scrolling.sideways = item->property("contentWidth").toReal() > item->width() + slack;
    scrolling.upAndDown = item->property("contentHeight").toReal() > item->height() + slack;
    // ListView.SnapOneItem (2), or a strictly kept highlight range (2): one page at a time.
    scrolling.paged = item->property("snapMode").toInt() == 2 ||
                      item->property("highlightRangeMode").toInt() == 2 ||
                      (item->parentItem() && item->parentItem()->inherits("QQuickSwipeView"));
    return scrolling;
}

QString edgeName(const QRectF &part, const QRectF &whole)
{
    constexpr qreal slack = 0.5;
    if (part.right() > whole.right() + slack)
        return QStringLiteral("right");
    if (part.left() < whole.left() - slack)
        return QStringLiteral("left");
    if (part.bottom() > whole.bottom() + slack)
        return QStringLiteral("bottom");
    return QStringLiteral("top");
}

bool fitsIn(const QRectF &part, const QRectF &whole)
{
    constexpr qreal slack = 0.5;
    return part.left() >= whole.left() - slack && part.right() <= whole.right() + slack &&
           part.top() >= whole.top() - slack && part.bottom() <= whole.bottom() + slack;
}

// Where the learner cannot see all of the item: past the window's edge, or cut by the clip of an item
// above it. Content of a view that scrolls up and down can be brought into view, so only the view
// itself has to fit along that axis; sideways the same, but the cut is told (content wider than its
// view). Returns false when the item is out of view by design (another page of a paged view, or in an
// item collapsed to nothing).
bool findCut(const QQuickItem *item, const QRectF &drawn, const QRectF &window, ShownItem *shown)
{
    QRectF seen = drawn;
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        const QRectF box = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        const Scrolling scrolling = scrollingOf(up);
        if (scrolling.paged && !seen.intersects(box))
            return false;
        if (scrolling.upAndDown && (seen.top() < box.top() || seen.bottom() > box.bottom()))
            seen = QRectF(seen.x(), box.y(), seen.width(), box.height());
        if (scrolling.sideways && (seen.left() < box.left() - 0.5 || seen.right() > box.right() + 0.5)) {
            if (shown->cut.isEmpty()) {
                shown->cut = QStringLiteral("wider than the view %1 that scrolls sideways").arg(labelOf(up));
                shown->sideways = true;
            }
            seen = QRectF(box.x(), seen.y(), box.width(), seen.height());
        }
        if (up->clip() && !fitsIn(seen, box)) {
            if (box.width() < 1 || box.height() < 1)
                return false;
            if (shown->cut.isEmpty())
                shown->cut =
                    QStringLiteral("cut at the %1 by the clip of %2").arg(edgeName(seen, box), labelOf(up));
            seen = seen.intersected(box);
        }
    }
    if (shown->cut.isEmpty() && !fitsIn(seen, window)) {
        const QString edge = edgeName(seen, window);
        const qreal by = edge == QLatin1String("right")    ? seen.right() - window.right()
                         : edge == QLatin1String("left")   ? window.left() - seen.left()
                         : edge == QLatin1String("bottom") ? seen.bottom() - window.bottom()
                                                           : window.top() - seen.top();
        shown->cut = seen.intersects(window)
                         ? QStringLiteral("past the window's %1 edge by %2 px").arg(edge).arg(qRound(by))
                         : QStringLiteral("outside the window, past its %1 edge").arg(edge);
    }
    return true;
}

void collectShown(QQuickItem *item, const QRectF &window, QList<ShownItem> *found)
{
    if (!isShown(item))
        return;
    const bool text = isTextItem(item);
    if (text || isControl(item)) {
        ShownItem shown;
        shown.label = labelOf(item);
        shown.isText = text;
        shown.isLabel = item->inherits("QQuickText");
        const QVariant ownText = item->property("text");
        if (ownText.isValid())
            shown.text = plainText(item);
        // A text is drawn where its lines are, which may be beyond its box; a control fills its box.
        shown.bounds = item->mapRectToScene(
            text ? item->boundingRect().united(QRectF(0, 0, item->width(), item->height()))
                 : QRectF(0, 0, item->width(), item->height()));
        const bool hasArea = shown.bounds.width() >= 1 && shown.bounds.height() >= 1;
        if ((hasArea || (shown.isLabel && shown.text.isEmpty())) &&
            findCut(item, shown.bounds, window, &shown)) {
            if (!hasArea)
                shown.cut.clear();
            found->append(shown);
        }
    }
    for (QQuickItem *child : item->childItems())
        collectShown(child, window, found);
}

} // namespace

QList<ShownItem> shownItems(QQuickWindow *window)
{
    QList<ShownItem> found;
    collectShown(window->contentItem(), QRectF(0, 0, window->width(), window->height()), &found);
    return found;
}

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
    // loads (a lazily made view), so the check runs again after it, all within the settling limit.
    QElapsedTimer settling;
    settling.start();
    for (;;) {
        const int left = int(std::max<qint64>(0, settleLimitMs - settling.elapsed()));
        if (!waitUntil([&view] { return stillLoading(&view).isEmpty(); }, left, &view)) {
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
    // A web page's frames come from its renderer process a little after the page says it is done (an
    // animation's from its own thread); such a screen is taken once something shows, up to the
    // settling limit.
    if (TourRegistry::isBlank(picture) && paintsLater(stage.window()->contentItem())) {
        // A grab that shows something is kept: the wait may look again before it returns, and a grab
        // taken between two of the page's frames can come back blank.
        waitUntil(
            [&] {
                const QImage grabbed = stage.window()->grabWindow();
                if (TourRegistry::isBlank(grabbed))
                    return false;
                picture = grabbed;
                return true;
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

int run(const QList<TourStep> &steps, const QString &folder, const QList<SelectedLanguage> &languages,
        Server server)
{
    const QDir dir(folder);
    if (!QDir().mkpath(dir.absolutePath())) {
        std::fprintf(stderr, "velmora: cannot make the tour folder %s\n", qPrintable(dir.absolutePath()));
        return 1;
    }
    Stage stage;
    int failures = 0;
    qsizetype taken = 0;
    qsizetype skipped = 0;
    // A run without languages is one pass over the steps as they stand.
    QList<std::optional<SelectedLanguage>> passes(languages.cbegin(), languages.cend());
    if (passes.isEmpty())
        passes.append(std::nullopt);
    for (const std::optional<SelectedLanguage> &language : passes) {
        QString code;
        if (language) {
            // Every screen of the pass is built after this, so it looks its texts up in this language.
            LocalizationManager::shared().setLanguage(*language);
            // The tour's device speaks the pass's language too, so the texts a screen shows in the
            // device's language read in it.
            QLocale::setDefault(LocalizationManager::localeOf(*language));
            code = SelectedLanguageType::rawValue(*language);
        }
        QJsonObject shown;
        for (const TourStep &step : steps) {
            const QString picture = language ? TourRegistry::pictureIn(step.fileName, code) : step.fileName;
            const QString path = dir.absoluteFilePath(picture);
            if (step.needsServer && server == Server::absent) {
                // Its page would never come: the step would wait out its limits and fail.
                ++skipped;
                std::printf("Skipped %s (%s): it shows a page of the demo server, and the tour has no "
                            "server (--host and --port name one)\n",
                            qPrintable(picture), qPrintable(step.title));
                std::fflush(stdout);
                continue;
            }
            QString error;
            ++taken;
            if (takeStep(stage, step, path, &error)) {
                std::printf("Saved %s (%s)\n", qPrintable(QDir::toNativeSeparators(path)),
                            qPrintable(step.title));
                if (language) {
                    QJsonArray items;
                    for (const ShownItem &item : shownItems(stage.window()))
                        items.append(item.toJson());
                    shown.insert(picture, items);
                }
            } else {
                ++failures;
                std::fprintf(stderr, "velmora: tour step %s: %s\n", qPrintable(picture), qPrintable(error));
            }
            std::fflush(stdout);
        }
        if (language) {
            QFile file(dir.absoluteFilePath(TourRegistry::shownItemsFile(code)));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(QJsonDocument(shown).toJson(QJsonDocument::Indented)) < 0) {
                ++failures;
                std::fprintf(stderr, "velmora: cannot write %s\n",
                             qPrintable(QDir::toNativeSeparators(file.fileName())));
            }
        }
    }
    std::printf("The tour saved %lld of %lld screens in %s\n", static_cast<long long>(taken - failures),
                static_cast<long long>(taken), qPrintable(QDir::toNativeSeparators(dir.absolutePath())));
    if (skipped > 0)
        std::printf("It skipped %lld screens that show pages of the demo server\n",
                    static_cast<long long>(skipped));
    return failures == 0 ? 0 : 1;
}

} // namespace TourRunner
