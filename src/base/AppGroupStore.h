#pragma once

#include <QString>

#include <optional>

// A store shared with another program of the same user: one folder per edition under
// XDG_DATA_HOME/velmora/share/<edition>/, one file per key holding its text. The other program watches
// or reads the folder; nothing here is secret.
class AppGroupStore {
public:
    // The store of an edition by its name ("quorvex"); a root left out is XDG_DATA_HOME's.
    explicit AppGroupStore(const QString &edition, const QString &root = QString());

    // The folder exists or could be made.
    bool isOpen() const { return m_open; }
    QString folder() const { return m_folder; }

    std::optional<QString> value(const QString &key) const;
    // Writes the whole file at once (a reader never sees half a value); false when it could not.
    bool setValue(const QString &key, const QString &text);
    void remove(const QString &key);

    // The partner program's store.
    static QString partnerEdition() { return QStringLiteral("quorvex"); }

private:
    QString pathOf(const QString &key) const;

    QString m_folder;
    bool m_open = false;
};
