#pragma once

#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// One loading flag per picture of a paged picture strip: the strip shows a shimmer until a picture
// has loaded.
class ImageShimmerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<bool> showShimmer READ showShimmer NOTIFY showShimmerChanged)
    Q_PROPERTY(int imageIndex READ imageIndex WRITE setImageIndex NOTIFY imageIndexChanged)

public:
    explicit ImageShimmerViewModel(QObject *parent = nullptr) : QObject(parent) {}

    QList<bool> showShimmer() const { return m_showShimmer; }
    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);

    // Same count: the flags stay (pictures already loaded stay loaded); another count: all loading.
    Q_INVOKABLE void initializeShimmer(int count);
    // Out of range: nothing changes.
    Q_INVOKABLE void markLoaded(int at);
    // Out of range: true.
    Q_INVOKABLE bool shouldShowShimmer(int at) const;

signals:
    void showShimmerChanged();
    void imageIndexChanged();

private:
    QList<bool> m_showShimmer;
    int m_imageIndex = 0;
};
