#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The pictures attached to a post, in the order they are shown and posted. Each gets an id when it
// joins the list, and the preview, the removal and the drag name it by that id, never by its position
// or its pixels: two identical pictures stay two.
class ComposerImages : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A composer's form makes its pictures")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { idRole = Qt::UserRole + 1, thumbnailRole, numberRole, nameRole };

    // The strip's thumbnails are drawn at most this big (twice the tile's 150 points).
    static constexpr int thumbnailSide = 300;

    struct Entry {
        qint64 id = 0;
        QImage image;
        QImage thumbnail;
        QString name;
    };

    explicit ComposerImages(QObject *parent = nullptr);

    int count() const { return int(m_entries.size()); }
    const QList<Entry> &entries() const { return m_entries; }
    QList<QImage> images() const;
    // The position of the picture with this id, -1 when it is not (or no longer) attached.
    int indexOf(qint64 id) const;

    // A picture joins at the end; its id is returned. A thumbnail made elsewhere (off the GUI thread)
    // is taken as it is; without one it is made here.
    qint64 append(const QImage &image, const QString &name = QString(), const QImage &thumbnail = QImage());
    // The list becomes these pictures, each with a new id.
    void replace(const QList<QImage> &images);
    // False when no picture has this id.
    bool remove(qint64 id);
    // The picture at `from` takes position `to`; the ones between shift by one. False when either is
    // out of range or they are the same.
    bool move(int from, int to);
    QImage image(qint64 id) const;

    static QImage thumbnailOf(const QImage &image);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // Any change of the pictures or their order.
    void imagesChanged();

private:
    QList<Entry> m_entries;
    qint64 m_nextId = 1;
};
