// The floor bench_first_frame holds the app against: an empty Qt Quick window of the app's size. Like
// `velmora`, it records when its first frame is on screen in the file VELMORA_FIRST_FRAME_RECORD names,
// and given a file it saves a picture of that frame and quits, as `velmora --screenshot FILE` does.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString picture = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 390; height: 844; visible: true }\n", QUrl());
    std::unique_ptr<QObject> created(component.create());
    auto *window = qobject_cast<QQuickWindow *>(created.get());
    if (!window) {
        std::fprintf(stderr, "first_frame_floor: %s\n", qPrintable(component.errorString()));
        return 1;
    }

    const QByteArray record = qgetenv("VELMORA_FIRST_FRAME_RECORD");
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection, record] {
            QObject::disconnect(*connection);
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            if (!record.isEmpty()) {
                QFile file(QString::fromLocal8Bit(record));
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec) + '\n');
            }
        },
        Qt::DirectConnection);
    if (!picture.isEmpty()) {
        auto taken = std::make_shared<QMetaObject::Connection>();
        *taken = QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [taken, window, picture] {
                QObject::disconnect(*taken);
                const bool saved = window->grabWindow().save(picture);
                QCoreApplication::exit(saved ? 0 : 1);
            },
            Qt::QueuedConnection);
    }
    return app.exec();
}
