#pragma once

#include "course/Secondary.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class ContainerViewModel;
struct CourseDetail;

// The test intro page's rules: the course structure's copy of the player's current item decides
// whether the test is locked, the title is the current item's test name, and while the page is on
// screen it applies the player's refreshed attempt data to the player.
class TestIntroModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ContainerViewModel *cvm READ cvm WRITE setCvm NOTIFY cvmChanged)
    // The page's own copy of the instructor-led flag: the first value written is kept, so a page built
    // again with another value keeps the one it was first shown with.
    Q_PROPERTY(bool isFromILT READ isFromILT WRITE setIsFromILT NOTIFY isFromILTChanged)
    // The page is on screen: only then are refreshed attempts applied.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool isUnlocked READ isUnlocked NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)

public:
    explicit TestIntroModel(QObject *parent = nullptr);

    ContainerViewModel *cvm() const;
    void setCvm(ContainerViewModel *cvm);
    bool isFromILT() const { return m_isFromILT.value_or(false); }
    void setIsFromILT(bool value);
    bool active() const { return m_active; }
    void setActive(bool active);

    // The course structure's copy of `current` (TestUnlock, which the player's test control shares).
    static std::optional<Secondary> validSecondary(const std::optional<Secondary> &current,
                                                   const CourseDetail &courseDetail);
    // Unlocked when that copy's test is open or completed, or the test is an instructor-led course's.
    static bool isUnlocked(const std::optional<Secondary> &validSecondary, bool isFromILT);
    // The name of the current item's test; empty without one.
    static QString title(const std::optional<Secondary> &current);

    bool isUnlocked() const;
    QString title() const;

    // Applies refreshed attempt data (see the source).
    void applyAttemptStatus(const Secondary &received);

signals:
    void cvmChanged();
    void isFromILTChanged();
    void activeChanged();
    void stateChanged();

private:
    void subscribe();

    QPointer<ContainerViewModel> m_cvm;
    QMetaObject::Connection m_secondaryConnection;
    QMetaObject::Connection m_attemptConnection;
    std::optional<bool> m_isFromILT;
    bool m_active = false;
};
