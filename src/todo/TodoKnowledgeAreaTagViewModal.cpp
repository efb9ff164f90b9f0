#include "todo/TodoKnowledgeAreaTagViewModal.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "kit/Console.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "ui/ChipMarker.h"

#include <QPointer>

#include <algorithm>

TodoKnowledgeAreaTagViewModal::TodoKnowledgeAreaTagViewModal(QObject *parent) : QObject(parent) {}

void TodoKnowledgeAreaTagViewModal::setAllTags(const QList<TodoKnowledgeAreaTag> &tags)
{
    m_allTags = tags;
    emit allTagsChanged();
}

void TodoKnowledgeAreaTagViewModal::setTags(const QList<TodoKnowledgeAreaTag> &tags)
{
    m_tags = tags;
    emit tagsChanged();
}

void TodoKnowledgeAreaTagViewModal::setTempTags(const QList<TodoKnowledgeAreaTag> &tags)
{
    m_tempTags = tags;
    emit tempTagsChanged();
}

void TodoKnowledgeAreaTagViewModal::setEditKnowledgeData(const QList<TodoKnowledgeAreaTag> &tags)
{
    m_editKnowledgeData = tags;
    emit editKnowledgeDataChanged();
}

void TodoKnowledgeAreaTagViewModal::setKnowledgeArrayChanged(bool value)
{
    if (m_knowledgeArrayChanged == value)
        return;
    m_knowledgeArrayChanged = value;
    emit knowledgeArrayChangedChanged();
}

void TodoKnowledgeAreaTagViewModal::knowledgeAreaForEdit(const std::optional<QList<knowledgeAreaData>> &ka)
{
    m_editKnowledgeDataFromHome.clear();
    emit editKnowledgeDataFromHomeChanged();
    for (const knowledgeAreaData &area : ka.value_or(QList<knowledgeAreaData>())) {
        m_editKnowledgeDataFromHome.append(TodoKnowledgeAreaTag{area.id, area.name});
        emit editKnowledgeDataFromHomeChanged();
    }
    // Raised even when it already stood: the form waits for the change.
    m_knowledgeArrayChanged = true;
    emit knowledgeArrayChangedChanged();
}

void TodoKnowledgeAreaTagViewModal::getTodoKnowledgeAreaTags()
{
    setLoadFailure(QString());
    setInFlight(+1);
    QPointer<TodoKnowledgeAreaTagViewModal> self(this);
    Service::urlResult<QList<TodoKnowledgeAreaTag>>(
        API::todoKnowledgeAreaTags(), true,
        [self](Result<QList<TodoKnowledgeAreaTag>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setInFlight(-1);
            if (result.isSuccess()) {
                self->setAllTags(result.value());
                return;
            }
            Console::print(lcTodo, QStringLiteral("Knowledge areas failed: %1").arg(status.value_or(0)));
            if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                forcedSignOut(status);
                return;
            }
            self->setLoadFailure(todoRequestFailureText(result.error()));
        });
}

void TodoKnowledgeAreaTagViewModal::setLoadFailure(const QString &text)
{
    if (m_loadFailure == text)
        return;
    m_loadFailure = text;
    emit loadFailureChanged();
}

QString TodoKnowledgeAreaTagViewModal::removeUID(const QString &str) const
{
    return ::removeUID(str);
}

bool TodoKnowledgeAreaTagViewModal::checkDuplicates(const QString &str) const
{
    return std::any_of(m_allTags.cbegin(), m_allTags.cend(),
                       [&](const TodoKnowledgeAreaTag &tag) { return tag.name == str; });
}

void TodoKnowledgeAreaTagViewModal::setInFlight(int delta)
{
    const bool before = isLoading();
    m_inFlight += delta;
    if (isLoading() != before)
        emit isLoadingChanged();
}
