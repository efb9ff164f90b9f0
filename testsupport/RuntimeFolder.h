#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Makes the folder "runtime" in `folder`, open to its owner alone, and the process's XDG_RUNTIME_DIR,
// where the app's local entry point listens; false when it cannot be made so.
inline bool usePrivateRuntimeFolder(const QTemporaryDir &folder)
{
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    if (!QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    return true;
}
