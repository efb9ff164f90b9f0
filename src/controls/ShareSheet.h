#pragma once

#include "base/User.h"
#include "controls/FlagBinding.h"
#include "controls/SheetRow.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The rules of the sheet in which a learner picks where to share an achievement: Instagram always,
// LinkedIn when the platform has it switched on for the signed-in user. The host does the sharing;
// only the close button closes the sheet.
class ShareSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FlagBinding *showSharingOptions READ showSharingOptions WRITE setShowSharingOptions NOTIFY
                   showSharingOptionsChanged)
    Q_PROPERTY(bool linkedInShown READ linkedInShown NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY rowsChanged)

public:
    static bool linkedInGate(const std::optional<User> &user);
    static QList<SheetRow> rowsFor(const std::optional<User> &user);

    explicit ShareSheet(QObject *parent = nullptr);

    FlagBinding *showSharingOptions() const { return m_showSharingOptions; }
    void setShowSharingOptions(FlagBinding *flag);
    // Read from the stored user each time: another user's offer shows the next time it is drawn.
    bool linkedInShown() const;
    QVariantList rowList() const;

    // A tap on the target with this id ("instagram", "linkedIn").
    Q_INVOKABLE void tapRow(const QString &id);
    Q_INVOKABLE void close();
    // The sheet is drawn again: the gate is read afresh.
    Q_INVOKABLE void refresh() { emit rowsChanged(); }

signals:
    void showSharingOptionsChanged();
    void rowsChanged();
    void toInstagram();
    void toLinkedIn();

private:
    QPointer<FlagBinding> m_showSharingOptions;
};
