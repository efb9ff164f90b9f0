#pragma once

#include "feedback/FeedBackFormData.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class FeedBackViewModel;
struct CourseDetail;

// The rules of the feedback question page, and the flow's answer store, which the flow container makes
// afresh each time it is shown: the store maps a question's position in the form to its answer (a text
// under a free-text question, an option id under the others).
//
// The learner may advance past an optional question, or a required one with an answer of any kind.
// Next moves on or raises the required-question warning; Previous never checks; Submit on the last
// question asks to share the answers, or raises the warning. The back control asks to discard; only
// "yes" to it leaves the form and clears the opener's from-feed flag. "yes" to share sends the answers,
// unless a submit is already out. A successful submit ends the flow.
class FeedBackPageRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(FeedBackViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The course the form is about (a CourseDetail); see courseDetailsOf().
    Q_PROPERTY(QVariant courseDetails READ courseDetails WRITE setCourseDetails NOTIFY courseDetailsChanged)
    Q_PROPERTY(qint64 courseId READ courseId NOTIFY courseDetailsChanged)
    Q_PROPERTY(qint64 feedBackId READ feedBackId NOTIFY courseDetailsChanged)
    Q_PROPERTY(QString courseName READ courseName NOTIFY courseDetailsChanged)
    Q_PROPERTY(QString categoryLine READ categoryLine NOTIFY courseDetailsChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY courseDetailsChanged)

    Q_PROPERTY(int currentQuestionIndex READ currentQuestionIndex NOTIFY currentQuestionIndexChanged)
    Q_PROPERTY(double progressValueCount READ progressValueCount NOTIFY pageChanged)
    Q_PROPERTY(bool validation READ validation WRITE setValidation NOTIFY validationChanged)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY pageChanged)
    Q_PROPERTY(QString position READ position NOTIFY pageChanged)
    Q_PROPERTY(QString questionText READ questionText NOTIFY pageChanged)
    Q_PROPERTY(bool isMandatory READ isMandatory NOTIFY pageChanged)
    Q_PROPERTY(bool isFreeText READ isFreeText NOTIFY pageChanged)
    Q_PROPERTY(bool mayAdvance READ mayAdvance NOTIFY pageChanged)
    Q_PROPERTY(bool isLastQuestion READ isLastQuestion NOTIFY pageChanged)
    Q_PROPERTY(bool showsPrevious READ showsPrevious NOTIFY pageChanged)
    // The option rows of the question shown: {id, text, selected}; made anew only when the question
    // changes, so that a choice never rebuilds the rows (and takes the keyboard from them).
    Q_PROPERTY(QVariantList options READ options NOTIFY optionsChanged)
    // The option id stored under the question shown; -1 for none (nothing, or a value of another type).
    Q_PROPERTY(double selectedOptionId READ selectedOptionId NOTIFY pageChanged)
    Q_PROPERTY(QString noteText READ noteText NOTIFY pageChanged)
    // The catalogue key of the alert's message.
    Q_PROPERTY(QString alertMessageKey READ alertMessageKey NOTIFY alertChanged)

public:
    explicit FeedBackPageRules(QObject *parent = nullptr);

    FeedBackViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(FeedBackViewModel *viewModel);
    QVariant courseDetails() const { return m_courseDetails; }
    void setCourseDetails(const QVariant &details);
    qint64 courseId() const;
    qint64 feedBackId() const;
    QString courseName() const;
    QString categoryLine() const;
    QString levelName() const;

    int currentQuestionIndex() const { return m_index; }
    double progressValueCount() const { return m_progress; }
    bool validation() const { return m_validation; }
    void setValidation(bool validation);
    int questionCount() const;
    QString position() const;
    QString questionText() const;
    bool isMandatory() const;
    bool isFreeText() const;
    bool mayAdvance() const;
    bool isLastQuestion() const;
    bool showsPrevious() const { return m_index > 0; }
    QVariantList options() const;
    double selectedOptionId() const;
    QString noteText() const;
    QString alertMessageKey() const;

    const QHash<int, QVariant> &feedbackAnswers() const { return m_answers; }
    // Puts a value under a position as a binding would (any type): the tests' and the tour's set-up.
    void setAnswer(int position, const QVariant &value);

    // The CourseDetail of a course screen's or the player's view model, for the flow's courseDetails;
    // an invalid value for anything else.
    Q_INVOKABLE static QVariant courseDetailsOf(QObject *source);
    static QVariant courseDetailsValue(const CourseDetail &detail);

    // The flow came on screen: a fresh load of the course's form.
    Q_INVOKABLE void load();
    // The page came on screen: the progress shows the first question's share.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void submitTapped();
    Q_INVOKABLE void backTapped();
    // The alert's buttons.
    Q_INVOKABLE void alertYes();
    Q_INVOKABLE void alertNo();
    // An option row tapped: its id under the question's position, replacing what was there.
    Q_INVOKABLE void selectOption(qint64 id);
    // An edit of the note: kept as typed, or removed when it holds nothing but white space.
    Q_INVOKABLE void setNote(const QString &text);
    Q_INVOKABLE void hideKeyboard() const;

signals:
    void viewModelChanged();
    void courseDetailsChanged();
    void pageChanged();
    void validationChanged();
    void alertChanged();
    void currentQuestionIndexChanged();
    void optionsChanged();
    // The learner confirmed leaving: the owner pops the flow.
    void dismissRequested();
    // The opener's flags, written as the page writes them.
    void isActiveWritten(bool value);
    void isActiveFromFeedWritten(bool value);

private:
    const FeedBackQuestion *current() const;
    void setIndex(int index);

    QPointer<FeedBackViewModel> m_viewModel;
    QList<QMetaObject::Connection> m_connections;
    QVariant m_courseDetails;
    QHash<int, QVariant> m_answers;
    int m_index = 0;
    double m_progress = 0;
    bool m_validation = false;
};
