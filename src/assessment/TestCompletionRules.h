#pragma once

#include "assessment/TestViewModel.h"
#include "course/Secondary.h"
#include "player/ContainerViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The attempts a learner has left after the attempt just submitted: the test's limit less the
// recorded attempts and this one. A graded test whose last recorded attempt is still open counts that
// one as this attempt. Absent without an item, a test or a limit (the page then shows no attempts
// line and no Retake). 0 or less means none left.
std::optional<qint64> attemptsRemaining(const std::optional<Secondary> &secondary);

// The result page of a submitted attempt: the server's reply to the submission (never a made-up one:
// without a reply every value is its default), the attempts left, Retake and Next. It sends nothing
// itself; both actions ask the question screen to close through `dismissRequested()`.
class TestCompletionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TestViewModel *testVM READ testVM WRITE setTestVM NOTIFY testVMChanged)
    Q_PROPERTY(ContainerViewModel *cvm READ cvm WRITE setCvm NOTIFY cvmChanged)
    // The item whose test was taken (a Secondary); may be empty.
    Q_PROPERTY(QVariant secondary READ secondaryValue WRITE setSecondaryValue NOTIFY secondaryChanged)

    Q_PROPERTY(bool isPassed READ isPassed NOTIFY resultChanged)
    // "pass" or "fail".
    Q_PROPERTY(QString verdictKey READ verdictKey NOTIFY resultChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY resultChanged)
    Q_PROPERTY(QString questionTotalText READ questionTotalText NOTIFY resultChanged)
    Q_PROPERTY(QString timeSpent READ timeSpent NOTIFY resultChanged)
    Q_PROPERTY(QString rightText READ rightText NOTIFY resultChanged)
    Q_PROPERTY(QString wrongText READ wrongText NOTIFY resultChanged)
    Q_PROPERTY(QString unattemptedText READ unattemptedText NOTIFY resultChanged)
    Q_PROPERTY(bool showsAttempts READ showsAttempts NOTIFY secondaryChanged)
    Q_PROPERTY(bool showsRetake READ showsRetake NOTIFY secondaryChanged)
    // The attempts line in the learner's language.
    Q_PROPERTY(QString attemptsLine READ attemptsLine NOTIFY attemptsLineChanged)
    Q_PROPERTY(bool showsNext READ showsNext NOTIFY showsNextChanged)

public:
    explicit TestCompletionModel(QObject *parent = nullptr);

    TestViewModel *testVM() const { return m_testVM; }
    void setTestVM(TestViewModel *testVM);
    ContainerViewModel *cvm() const { return m_cvm; }
    void setCvm(ContainerViewModel *cvm);
    const std::optional<Secondary> &secondary() const { return m_secondary; }
    void setSecondary(const std::optional<Secondary> &secondary);
    QVariant secondaryValue() const;
    void setSecondaryValue(const QVariant &value);

    bool isPassed() const;
    QString verdictKey() const;
    QString scoreText() const;
    QString questionTotalText() const;
    QString timeSpent() const;
    QString rightText() const;
    QString wrongText() const;
    QString unattemptedText() const;
    bool showsAttempts() const { return attemptsRemaining(m_secondary).has_value(); }
    bool showsRetake() const { return attemptsRemaining(m_secondary).value_or(0) >= 1; }
    QString attemptsLine() const;
    bool showsNext() const;

    // Retake: closes the question screen, back on the test's intro, when the test has an id; otherwise
    // nothing. True when it asked to close.
    Q_INVOKABLE bool retake();
    // Next: the player moves on first, then the question screen closes.
    Q_INVOKABLE void next();

signals:
    void testVMChanged();
    void cvmChanged();
    void secondaryChanged();
    void resultChanged();
    void attemptsLineChanged();
    void showsNextChanged();
    void dismissRequested();

private:
    QPointer<TestViewModel> m_testVM;
    QPointer<ContainerViewModel> m_cvm;
    QMetaObject::Connection m_resultConnection;
    QMetaObject::Connection m_lastUnitConnection;
    std::optional<Secondary> m_secondary;
};
