#include "snippet/ImagePicker.h"

#include "snippet/ComposerImages.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {

ImagePicker *installedPicker = nullptr;

} // namespace

ImagePicker &ImagePicker::shared()
{
    if (installedPicker)
        return *installedPicker;
    static ImagePicker *const desktop = new ImagePicker(QCoreApplication::instance());
    return *desktop;
}

void ImagePicker::setShared(ImagePicker *picker)
{
    installedPicker = picker;
}

QStringList ImagePicker::nameFilters()
{
    return {QStringLiteral("Images (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.JPG *.JPEG *.PNG)")};
}

void ImagePicker::present(QObject *context, Done done)
{
    if (m_presented)
        answer({});
    m_context = context;
    m_done = std::move(done);
    m_presented = true;
    emit presentedChanged();
}

void ImagePicker::finish(const QList<QUrl> &files)
{
    QStringList paths;
    for (const QUrl &file : files) {
        if (paths.size() >= limit)
            break;
        if (file.isLocalFile())
            paths.append(file.toLocalFile());
    }
    answer(paths);
}

void ImagePicker::cancel()
{
    answer({});
}

void ImagePicker::answer(const QStringList &files)
{
    const bool wasPresented = m_presented;
    m_presented = false;
    const QPointer<QObject> context = m_context;
    Done done = std::move(m_done);
    m_done = nullptr;
    m_context = nullptr;
    if (wasPresented)
        emit presentedChanged();
    if (done && context)
        done(files.mid(0, limit));
}

void PickedImages::load(const QStringList &files, const ShareLimits &limits, QObject *context,
                        std::function<void(const Loaded &)> each)
{
    const QPointer<QObject> guard(context);
    for (const QString &file : files) {
        QThreadPool::globalInstance()->start([file, limits, guard, each] {
            Loaded loaded;
            loaded.path = file;
            QString refusal;
            if (std::optional<QImage> image = limits.readImage(file, &refusal)) {
                loaded.thumbnail = ComposerImages::thumbnailOf(*image);
                loaded.image = std::move(*image);
            } else {
                loaded.refusal = refusal.isEmpty() ? file : refusal;
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, each, loaded = std::move(loaded)] {
                    if (guard)
                        each(loaded);
                },
                Qt::QueuedConnection);
        });
    }
}
