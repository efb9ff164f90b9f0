#pragma once

#include "snippet/ShareLimits.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

// Where the composer's pictures come from. On the desktop it is a file dialog (image files, several at
// once) that the composer's screen shows while `presented`; the dialog's answer comes back through
// finish() or cancel(). Tests put in a double that answers at once. At most `selectionLimit` files are
// taken from one presentation; more presentations may add more.
class ImagePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composer lends the shared picker")

    Q_PROPERTY(bool presented READ presented NOTIFY presentedChanged)
    Q_PROPERTY(int selectionLimit READ selectionLimit CONSTANT)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    // The picked files (local paths), in the order picked; none when the learner cancelled.
    using Done = std::function<void(const QStringList &files)>;
    static constexpr int limit = 8;

    explicit ImagePicker(QObject *parent = nullptr) : QObject(parent) {}

    static ImagePicker &shared();
    // Tests put their double in; nullptr puts the desktop's back. The caller keeps ownership.
    static void setShared(ImagePicker *picker);

    // Presents the picker; `done` runs once with its answer, unless `context` has gone by then. A
    // presentation still open is answered as cancelled first.
    virtual void present(QObject *context, Done done);

    bool presented() const { return m_presented; }
    int selectionLimit() const { return limit; }
    static QStringList nameFilters();

    // The dialog's answer: its files, the first `selectionLimit` taken.
    Q_INVOKABLE void finish(const QList<QUrl> &files);
    Q_INVOKABLE void cancel();

signals:
    void presentedChanged();

protected:
    void answer(const QStringList &files);

private:
    bool m_presented = false;
    QPointer<QObject> m_context;
    Done m_done;
};

// Reads picked files off the GUI thread within the share limits, with a thumbnail for the strip, and
// hands each back on the GUI thread as it completes (so in completion order, not the order picked). A
// read that ends after `context` has gone is dropped.
namespace PickedImages {

struct Loaded {
    QString path;
    QImage image;
    QImage thumbnail;
    // Why the file was refused; empty when it was read.
    QString refusal;
};

void load(const QStringList &files, const ShareLimits &limits, QObject *context,
          std::function<void(const Loaded &)> each);

} // namespace PickedImages
