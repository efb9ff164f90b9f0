#pragma once

#include "assessment/DBRecords.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class ContainerViewModel;
class DatabaseHandler;
class TestViewModel;

// The options of the question on show, in stored order. `answerState` says how an option is drawn:
// only a guided question that has been answered shows which option was right.
class TestOptionList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The question controller fills it")

public:
    enum AnswerState { Plain, Selected, Correct, Wrong };
    Q_ENUM(AnswerState)
    enum Role { optionIdRole = Qt::UserRole + 1, textRole, isSelectedRole, answerStateRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The state of an option of `question`; `guided` reveals the right option once one is selected.
    static AnswerState answerState(const DBQuestion &question, const DBOption &option, bool guided);

    void setQuestion(const std::optional<DBQuestion> &question, bool guided);

private:
    QList<DBOption> m_options;
    QList<AnswerState> m_states;
};

// The question view's state over the stored attempt: the question whose number the screen lends, its
// options and hint, recording a selection, and the moves of the previous/next bar. The view always
// shows what is stored: a committed answer is taken into the one question it names (the tap costs the
// same in a test of any size), and the questions are read again only when the stored attempts as a
// whole changed.
//
// The number and the progress belong to the question screen: the controller announces a move and the
// screen writes both back. The progress of question n of N is n / N (the first question's share is the
// screen's first progress value); with no questions it is left as it is.
class TestQuestionController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TestViewModel *testVM READ testVM WRITE setTestVM NOTIFY testVMChanged)
    // The player: its current item says whether the test is guided, and receives the visit report.
    Q_PROPERTY(ContainerViewModel *cvm READ cvm WRITE setCvm NOTIFY cvmChanged)
    // Counted from 1, as the screen keeps it.
    Q_PROPERTY(double currentQuestionNum READ currentQuestionNum WRITE setCurrentQuestionNum NOTIFY
                   currentQuestionNumChanged)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY questionsChanged)
    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY questionsChanged)
    Q_PROPERTY(QString questionText READ questionText NOTIFY questionsChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY questionsChanged)
    Q_PROPERTY(bool isAnswered READ isAnswered NOTIFY questionsChanged)
    // A guided question that has been answered: its feedback and hint show.
    Q_PROPERTY(bool showsFeedback READ showsFeedback NOTIFY questionsChanged)
    Q_PROPERTY(bool isAnsweredCorrectly READ isAnsweredCorrectly NOTIFY questionsChanged)
    Q_PROPERTY(bool isGuided READ isGuided NOTIFY cvmChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY questionsChanged)
    Q_PROPERTY(bool isLastQuestion READ isLastQuestion NOTIFY questionsChanged)
    Q_PROPERTY(TestOptionList *options READ options CONSTANT)

public:
    explicit TestQuestionController(QObject *parent = nullptr);

    TestViewModel *testVM() const;
    void setTestVM(TestViewModel *testVM);
    ContainerViewModel *cvm() const;
    void setCvm(ContainerViewModel *cvm);
    double currentQuestionNum() const { return m_currentQuestionNum; }
    void setCurrentQuestionNum(double number);

    int questionCount() const { return int(m_questions.size()); }
    bool hasQuestion() const { return current() != nullptr; }
    QString questionText() const;
    QString hint() const;
    bool isAnswered() const;
    bool showsFeedback() const { return isGuided() && isAnswered(); }
    bool isAnsweredCorrectly() const;
    bool isGuided() const;
    bool canGoPrevious() const { return hasQuestion() && m_currentQuestionNum > 1; }
    bool isLastQuestion() const { return hasQuestion() && int(m_currentQuestionNum) >= questionCount(); }
    TestOptionList *options() const { return m_options; }
    const QList<DBQuestion> &questions() const { return m_questions; }

    // The progress for question `number` of `count`; absent with no questions (left as it was).
    static std::optional<double> progressFor(double number, int count);

    // Records the option as the answer of the question on show. A guided question then asks for the
    // right or wrong toast. False when nothing was stored.
    Q_INVOKABLE bool selectOption(double optionId);
    // The kind of toast of a guided answer (an ActiveToastOnTestInterface value).
    Q_INVOKABLE int toastFor(bool isCorrect) const;
    // The previous/next bar. Next after the last question shows the summary of a graded test, and
    // reports a guided test's visit as completed to the player (which answers through its visit reply).
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();

signals:
    void testVMChanged();
    void cvmChanged();
    void currentQuestionNumChanged();
    void questionsChanged();
    // The screen writes its number and progress.
    void moved(double currentQuestionNum, double progressValueCount);
    void summaryRequested();
    // A guided answer: `isCorrect` picks the right or the wrong toast, `message` is its title.
    void guidedAnswered(bool isCorrect, const QString &message);

private:
    const DBQuestion *current() const;
    // Reads the stored attempt again, then shows the question on show.
    void reload();
    // A committed write of the answer store: an answer goes into its own question, anything else
    // reads the attempt again.
    void storeChanged(const AnswerStoreChange &change);
    void showCurrent();
    void moveTo(double number);

    QPointer<TestViewModel> m_testVM;
    QPointer<ContainerViewModel> m_cvm;
    QPointer<DatabaseHandler> m_database;
    QMetaObject::Connection m_changedConnection;
    TestOptionList *m_options = nullptr;
    QList<DBQuestion> m_questions;
    std::optional<qint64> m_setRow;
    double m_currentQuestionNum = 1;
};
