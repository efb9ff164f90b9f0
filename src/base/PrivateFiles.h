#pragma once

#include <QString>

// The learner's files on disk (settings, the local database, shared items, caches) are the learner's
// alone: folders the app makes are user-only (0700) and files it writes are user-only (0600), whatever
// the umask says. Files and folders found with wider modes from an earlier build are narrowed when
// their owner opens them.
namespace PrivateFiles {

// Makes the folder, and any missing folders above it, user-only; an existing folder is narrowed
// (folders above it that were already there are left as they are). False when it cannot be made.
bool makeFolder(const QString &path);
// Narrows an existing file to user read and write; a missing file is left missing.
void narrowFile(const QString &path);
// Creates an empty user-only file when there is none, else narrows it. False when it cannot be made.
bool makeFile(const QString &path);

} // namespace PrivateFiles
