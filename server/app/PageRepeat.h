#pragma once

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QString>

// A test switch for paged lists: while set for a route (its client name, or "*" for every paged
// route), each page after the first starts with the last rows of the page before in place of its own
// first rows, as a server does whose list changed between two page requests. Set through the test
// endpoints only; read by routes on worker threads too, so under a lock.
class PageRepeat {
public:
    void set(const QString &route, int rows)
    {
        const QMutexLocker locker(&m_lock);
        if (rows > 0)
            m_rows.insert(route, rows);
        else
            m_rows.remove(route);
    }
    void clear()
    {
        const QMutexLocker locker(&m_lock);
        m_rows.clear();
    }
    // How many rows of the page before a page of this route repeats; 0 when none.
    int rowsFor(const QString &route) const
    {
        const QMutexLocker locker(&m_lock);
        return m_rows.value(route, m_rows.value(QStringLiteral("*"), 0));
    }
    QJsonObject toJson() const
    {
        const QMutexLocker locker(&m_lock);
        QJsonObject object;
        for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
            object.insert(it.key(), it.value());
        return object;
    }

private:
    mutable QMutex m_lock;
    QHash<QString, int> m_rows;
};
