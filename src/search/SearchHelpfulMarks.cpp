#include "search/SearchHelpfulMarks.h"

#include "base/LocalizationManager.h"
#include "snippet/HelpfulMark.h"
#include "snippet/SnippetReviewVM.h"
#include "ui/PagedListModel.h"

SearchHelpfulMarks::SearchHelpfulMarks(PagedListModel *model, Rows rows, QObject *parent)
    : QObject(parent), m_model(model), m_rows(std::move(rows))
{
}

HelpfulState SearchHelpfulMarks::stateOf(int row) const
{
    const QList<SharedSnippetDatas> &rows = m_rows();
    if (row < 0 || row >= rows.size() || !rows.at(row))
        return HelpfulState();
    const SharedSnippetDatas &snippet = rows.at(row);
    const auto pending = m_pending.constFind(snippet->id.value_or(0));
    if (pending != m_pending.constEnd())
        return *pending;
    return HelpfulState(snippet->isCurrentUserLikedThePost, snippet->likesCount);
}

bool SearchHelpfulMarks::toggle(int row, SnippetReviewVM *review)
{
    const QList<SharedSnippetDatas> &rows = m_rows();
    if (!review || row < 0 || row >= rows.size() || !rows.at(row))
        return false;
    const SharedSnippetDatas snippet = rows.at(row);
    if (!snippet->id || *snippet->id <= 0)
        return false;
    const qint64 id = *snippet->id;
    HelpfulState state = stateOf(row);
    const std::optional<bool> mark = state.tap();
    if (!mark)
        return false;
    m_pending.insert(id, state);
    QPointer<SearchHelpfulMarks> self(this);
    return sendHelpfulMark(
        snippet, id, state, *mark, *review,
        [self, snippet] {
            if (self)
                self->rowsChanged(snippet);
        },
        [self, id](HelpfulOutcome outcome) {
            if (!self)
                return;
            self->m_pending.remove(id);
            if (outcome == HelpfulOutcome::refused)
                emit self->helpfulFailed(localized(QStringLiteral("somethingWentWrong")));
        });
}

void SearchHelpfulMarks::rowsChanged(const SharedSnippetDatas &snippet)
{
    if (!m_model)
        return;
    const QList<SharedSnippetDatas> &rows = m_rows();
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row) == snippet)
            emit m_model->dataChanged(m_model->index(row), m_model->index(row));
}
