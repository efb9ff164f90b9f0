#include "base/LibraryOnDemand.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>

#include <map>
#include <utility>

Q_LOGGING_CATEGORY(lcLibraryOnDemand, "velmora.library", QtWarningMsg)

namespace LibraryOnDemand {

QFunctionPointer resolve(const QString &path, const char *symbol, QString *error)
{
    struct Found {
        QFunctionPointer function = nullptr;
        QString error;
    };
    static QMutex mutex;
    static std::map<std::pair<QString, QByteArray>, Found> resolved;

    const QMutexLocker locker(&mutex);
    const auto key = std::make_pair(path, QByteArray(symbol));
    auto found = resolved.find(key);
    if (found == resolved.end()) {
        // Never unloaded: QLibrary leaves the library loaded when it goes.
        QLibrary library(path);
        Found entry;
        if (!library.load())
            entry.error = library.errorString();
        else if (!(entry.function = library.resolve(symbol)))
            entry.error =
                QStringLiteral("%1 has no function %2").arg(library.fileName(), QLatin1String(symbol));
        if (!entry.function)
            qCWarning(lcLibraryOnDemand).noquote() << entry.error;
        found = resolved.emplace(key, std::move(entry)).first;
    }
    if (error)
        *error = found->second.error;
    return found->second.function;
}

} // namespace LibraryOnDemand
