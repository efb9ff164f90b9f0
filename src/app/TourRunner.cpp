#include "app/TourRunner.h"

#include <QDir>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

namespace TourRunner {

namespace {

constexpr int prepareLimitMs = 30000;

bool takeStep(const TourStep &step, const QString &path, QString *error)
{
    TourScene scene;
    auto finished = std::make_shared<bool>(false);
    auto reason = std::make_shared<QString>();
    QEventLoop loop;
    if (step.prepare) {
        step.prepare(scene, [finished, reason, &loop](const QString &failure) {
            if (*finished)
                return;
            *finished = true;
            *reason = failure;
            loop.quit();
        });
    } else {
        *finished = true;
    }
    if (!*finished) {
        QTimer::singleShot(prepareLimitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!*finished) {
        *error = QStringLiteral("its scene was not ready within %1 s").arg(prepareLimitMs / 1000);
        return false;
    }
    if (!reason->isEmpty()) {
        *error = *reason;
        return false;
    }

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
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
        return false;
    }
    view.show();
    QEventLoop settle;
    QTimer::singleShot(step.settleMs, &settle, &QEventLoop::quit);
    settle.exec();

    const QImage picture = view.grabWindow();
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
    int failures = 0;
    for (const TourStep &step : steps) {
        const QString path = dir.absoluteFilePath(step.fileName);
        QString error;
        if (takeStep(step, path, &error)) {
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
