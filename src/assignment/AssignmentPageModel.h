#pragma once

#include "course/Secondary.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// What the course player's assignment page (TestView.qml) shows of its item: the title, the header's
// description, attachments and due date, the banner above the submissions and one card per
// submission, chosen by its status and numbered. Everything comes from the item the player holds;
// nothing is sent. Whether the item is locked is the player's to show (its drip lock covers the page).
class AssignmentPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The item: a Secondary (anything else counts as absent).
    Q_PROPERTY(QVariant secondary READ secondaryValue WRITE setSecondaryValue NOTIFY secondaryChanged)
    Q_PROPERTY(bool isAssignmentItem READ isAssignmentItem NOTIFY secondaryChanged)
    Q_PROPERTY(bool hasAssignment READ hasAssignment NOTIFY secondaryChanged)
    Q_PROPERTY(QString title READ title NOTIFY secondaryChanged)
    Q_PROPERTY(QString descriptionHtml READ descriptionHtml NOTIFY secondaryChanged)
    // The assignment's attachments in the server's order, each a MaterialsArray.
    Q_PROPERTY(QVariantList materials READ materials NOTIFY secondaryChanged)
    Q_PROPERTY(QString submitBeforeText READ submitBeforeText NOTIFY secondaryChanged)
    Q_PROPERTY(bool hasSubmissions READ hasSubmissions NOTIFY secondaryChanged)
    Q_PROPERTY(int banner READ bannerValue NOTIFY secondaryChanged)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY secondaryChanged)
    Q_PROPERTY(bool bannerResubmit READ bannerResubmit NOTIFY secondaryChanged)
    // One entry per submission, in the server's order: {"status": "completed", "resubmit", "pending",
    // "saved" or "" (no card), "orderIndex": its number, "submission": the MenteeAssignments}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY secondaryChanged)

public:
    enum class Banner { none, submit, resubmit };
    Q_ENUM(Banner)

    explicit AssignmentPageModel(QObject *parent = nullptr);

    QVariant secondaryValue() const { return m_given; }
    void setSecondaryValue(const QVariant &value);
    void setSecondary(std::optional<Secondary> secondary);
    const std::optional<Secondary> &secondary() const { return m_secondary; }

    bool isAssignmentItem() const { return m_secondary && m_secondary->type == SecondaryType::assignment; }
    bool hasAssignment() const { return m_secondary && m_secondary->assignment; }
    QString title() const;
    QString descriptionHtml() const;
    QVariantList materials() const;
    QString submitBeforeText() const;
    bool hasSubmissions() const;
    Banner banner() const { return bannerFor(assignment()); }
    int bannerValue() const { return int(banner()); }
    QString bannerText() const;
    bool bannerResubmit() const { return banner() == Banner::resubmit; }
    QVariantList cards() const;

    // The banner above the submissions: "submitMessage" without submissions (or without an
    // assignment); else by the first submission's status (see the source).
    static Banner bannerFor(const SecondaryAssignment *assignment);
    static QString statusName(const std::optional<MenteeStatus> &status);

signals:
    void secondaryChanged();

private:
    const SecondaryAssignment *assignment() const
    {
        return m_secondary && m_secondary->assignment ? &*m_secondary->assignment : nullptr;
    }

    QVariant m_given;
    std::optional<Secondary> m_secondary;
};
