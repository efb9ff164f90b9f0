#include "snippet/ComposerImages.h"

ComposerImages::ComposerImages(QObject *parent) : QAbstractListModel(parent) {}

QList<QImage> ComposerImages::images() const
{
    QList<QImage> images;
    images.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        images.append(entry.image);
    return images;
}

int ComposerImages::indexOf(qint64 id) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).id == id)
            return int(i);
    return -1;
}

QImage ComposerImages::thumbnailOf(const QImage &image)
{
    if (image.isNull() || (image.width() <= thumbnailSide && image.height() <= thumbnailSide))
        return image;
    return image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

qint64 ComposerImages::append(const QImage &image, const QString &name, const QImage &thumbnail)
{
    const qint64 id = m_nextId++;
    beginInsertRows(QModelIndex(), int(m_entries.size()), int(m_entries.size()));
    m_entries.append({id, image, thumbnail.isNull() ? thumbnailOf(image) : thumbnail, name});
    endInsertRows();
    emit countChanged();
    emit imagesChanged();
    return id;
}

void ComposerImages::replace(const QList<QImage> &images)
{
    beginResetModel();
    m_entries.clear();
    for (const QImage &image : images)
        m_entries.append({m_nextId++, image, thumbnailOf(image), QString()});
    endResetModel();
    emit countChanged();
    emit imagesChanged();
}

bool ComposerImages::remove(qint64 id)
{
    const int row = indexOf(id);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    emit countChanged();
    emit imagesChanged();
    return true;
}

bool ComposerImages::move(int from, int to)
{
    if (from < 0 || to < 0 || from >= count() || to >= count() || from == to)
        return false;
    // The model's destination is the row the moved one goes before.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), from < to ? to + 1 : to);
    m_entries.move(from, to);
    endMoveRows();
    emit imagesChanged();
    return true;
}

QImage ComposerImages::image(qint64 id) const
{
    const int row = indexOf(id);
    return row < 0 ? QImage() : m_entries.at(row).image;
}

int ComposerImages::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ComposerImages::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case idRole:
        return entry.id;
    case thumbnailRole:
        return entry.thumbnail;
    case numberRole:
        return index.row() + 1;
    case nameRole:
        return entry.name;
    default:
        return {};
    }
}

QHash<int, QByteArray> ComposerImages::roleNames() const
{
    return {{idRole, "imageId"}, {thumbnailRole, "thumbnail"}, {numberRole, "number"}, {nameRole, "name"}};
}
