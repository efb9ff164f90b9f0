#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// Data and cache folders of the test's own: made under a temporary folder, which goes with this object,
// and named in XDG_DATA_HOME ("data") and XDG_CACHE_HOME ("cache"), where the app keeps its downloads.
class ScratchFolders {
public:
    ScratchFolders()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("cache"))));
    }

    bool isValid() const { return m_root.isValid(); }
    QString path() const { return m_root.path(); }
    QString filePath(const QString &name) const { return m_root.filePath(name); }

private:
    QTemporaryDir m_root;
};
