#pragma once

#include "course/Secondary.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class ContainerViewModel;

// One row of the attempts table, as shown.
struct TestAttemptRow {
    enum Status { notSubmitted, passed, failed };

    // "Attempt" and the position counted from 1.
    QString attemptTitle;
    // The submission time in local time; empty when the server's text is not in its form.
    QString submittedDate;
    QString timeTaken;
    QString score;
    Status status = notSubmitted;

    bool operator==(const TestAttemptRow &) const = default;
};

// The attempts of the player's current item's test, one row each, in the server's order.
class TestAttemptList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The test details fill it")

public:
    enum Role {
        attemptTitleRole = Qt::UserRole + 1,
        submittedDateRole,
        timeTakenRole,
        scoreRole,
        statusRole,
        statusTextRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of the attempt at `index` (from 0). A score is the total score over the number of
    // questions (right, wrong and unattempted; a missing count counts as 0), "--" without a score.
    static TestAttemptRow row(qint64 index, const AttemptedTest &attempt);

    void setAttempts(const QList<AttemptedTest> &attempts);
    const QList<TestAttemptRow> &rows() const { return m_rows; }

private:
    QList<TestAttemptRow> m_rows;
};

// The details block of the test intro: the facts bar, the attempts table of a graded test and the
// description. It reads two copies of the test: the item the intro page was given (`secondary`) and
// the player's current item, which the intro replaces with refreshed attempt data. Which fact reads
// which copy is as the rows of facts() say.
class TestDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The item given to the intro page: a Secondary, or its JSON object.
    Q_PROPERTY(QVariant secondary READ secondary WRITE setSecondary NOTIFY secondaryChanged)
    Q_PROPERTY(ContainerViewModel *cvm READ cvm WRITE setCvm NOTIFY cvmChanged)
    // The facts bar: maps of "value", "key" (already in the learner's language) and "dividerHeight"
    // (0 for none, else the height of the divider before the fact).
    Q_PROPERTY(QVariantList facts READ factList NOTIFY changed)
    Q_PROPERTY(bool showsAttempts READ showsAttempts NOTIFY changed)
    Q_PROPERTY(TestAttemptList *attempts READ attempts CONSTANT)
    // The given item's description; empty without one.
    Q_PROPERTY(QString descriptionHtml READ descriptionHtml NOTIFY changed)

public:
    struct Fact {
        QString value;
        // The text key of the fact's label.
        QString key;
        int dividerHeight = 0;
        bool operator==(const Fact &) const = default;
    };

    explicit TestDetailModel(QObject *parent = nullptr);

    QVariant secondary() const { return m_given; }
    void setSecondary(const QVariant &value);
    ContainerViewModel *cvm() const;
    void setCvm(ContainerViewModel *cvm);

    // The questions fact reads the current copy; the maximum attempts fact shows for a graded given
    // test and reads the current copy's count; the time fact shows for a timed given test.
    static QList<Fact> facts(const std::optional<Secondary> &given, const std::optional<Secondary> &current);
    // The attempts block shows for a graded given test with attempts; its rows are the current copy's.
    static bool showsAttempts(const std::optional<Secondary> &given);
    // A Secondary from what a page was handed: the item itself or its JSON object.
    static std::optional<Secondary> secondaryFrom(const QVariant &value);

    QVariantList factList() const;
    bool showsAttempts() const { return showsAttempts(m_secondary); }
    TestAttemptList *attempts() const { return m_attempts; }
    QString descriptionHtml() const;

signals:
    void secondaryChanged();
    void cvmChanged();
    void changed();

private:
    void refresh();

    QVariant m_given;
    std::optional<Secondary> m_secondary;
    QPointer<ContainerViewModel> m_cvm;
    QMetaObject::Connection m_currentConnection;
    TestAttemptList *m_attempts = nullptr;
};
