#pragma once

#include "todo/TodoDetailsData.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class TodoDetailsViewModel;

// The host's edit sheets (`todoEidtActivity`, `todoEidtCourse`): the to-do known by its id alone is
// loaded once per presentation, then its form opens prefilled from the loaded details, once; a later
// appearance of the sheet neither loads again nor rebuilds the form, so the learner's input stays. An
// id that names no to-do asks for nothing and shows the not-found page; the error page's "refresh"
// loads again.
class TodoEditEntryLoad : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TodoDetailsViewModel *todoDetailVm READ todoDetailVm CONSTANT)
    // A number as QML holds it.
    Q_PROPERTY(double idForTodoCourse READ idForTodoCourseNumber WRITE setIdForTodoCourseNumber NOTIFY
                   idForTodoCourseChanged)
    // The course form, else the activity form.
    Q_PROPERTY(bool course READ course WRITE setCourse NOTIFY formChanged)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    // The form's kind and arguments, once the details are here; -1 and empty before.
    Q_PROPERTY(int formKind READ formKind NOTIFY formChanged)
    Q_PROPERTY(QVariantMap formArguments READ formArguments NOTIFY formChanged)

public:
    enum Content { Loading, Form, Failure, Empty, NotFound };
    Q_ENUM(Content)

    explicit TodoEditEntryLoad(QObject *parent = nullptr);

    TodoDetailsViewModel *todoDetailVm() const { return m_vm; }
    qint64 idForTodoCourse() const { return m_id; }
    void setIdForTodoCourse(qint64 id);
    double idForTodoCourseNumber() const { return double(m_id); }
    void setIdForTodoCourseNumber(double id) { setIdForTodoCourse(qint64(id)); }
    bool course() const { return m_course; }
    void setCourse(bool course);
    Content content() const;
    int formKind() const;
    QVariantMap formArguments() const;
    // The details the form was opened with.
    const std::optional<TodoDetailsData> &formDetails() const { return m_formDetails; }

    // The sheet came into view: the first time only, the to-do is asked for.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void retry();

signals:
    void idForTodoCourseChanged();
    void contentChanged();
    void formChanged();

private:
    void stateChanged();

    TodoDetailsViewModel *m_vm = nullptr;
    qint64 m_id = 0;
    bool m_course = false;
    bool m_appeared = false;
    bool m_missing = false;
    // Taken from the first reply with details and kept: the form is built from it once.
    std::optional<TodoDetailsData> m_formDetails;
};
