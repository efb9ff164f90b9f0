#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The learner's settings ("user defaults"): one JSON file per profile under the config folder.
//
// Every value keeps its own type through a restart: a string, an integer (64-bit), a boolean, a double,
// a date, a byte array, or a list or dictionary of these. Each entry is written as a typed pair
// ({"type": "integer", "value": "42"}), so an integer never comes back as a double or as text and a
// reader that asks for another type can tell. Absent means no entry.
//
// Values are held in memory; every change rewrites the file atomically (QSaveFile), so a crash
// leaves either the old file or the new one. All functions are safe to call from any thread.
class SettingsStore {
public:
    // The store of the file; reads it at once (a missing or unreadable file is an empty store).
    explicit SettingsStore(QString filePath);
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The process-wide store of the profile, at defaultFilePath().
    static SettingsStore &standard();
    // XDG_CONFIG_HOME/velmora/settings.json.
    static QString defaultFilePath();

    QString filePath() const;
    // Points the store at settings.json inside the folder and reads it (tests give each run its own).
    void setFolder(const QString &folder);
    // Drops what is held in memory and reads the file again, as a new process would.
    void reload();

    // The stored value in its stored type: QString, qint64, bool, double, QDateTime (UTC), QByteArray,
    // QVariantList or QVariantMap; an invalid QVariant when the key holds nothing.
    QVariant value(const QString &key) const;
    // Stores the value; an invalid (null) QVariant removes the key. Other integer types are kept as
    // qint64 and float as double. A value of any other type is refused: false, and nothing changes.
    bool setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    bool contains(const QString &key) const;
    QStringList keys() const;

    // Whether setValue accepts the value (lists and dictionaries: every element).
    static bool isStorable(const QVariant &value);

private:
    void loadLocked();
    void saveLocked() const;

    mutable QMutex m_mutex;
    QString m_filePath;
    QVariantMap m_values;
};
