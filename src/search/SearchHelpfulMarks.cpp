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
    return listedHelpfulState(rows.at(row), m_pending);
}

bool SearchHelpfulMarks::toggle(int row, SnippetReviewVM *review)
{
    const QList<SharedSnippetDatas> &rows = m_rows();
    if (!review || row < 0 || row >= rows.size())
        return false;
    const SharedSnippetDatas snippet = rows.at(row);
    return toggleListedHelpful(
        snippet, this, m_pending, *review, [this, snippet] { rowsChanged(snippet); },
        [this] { emit helpfulFailed(localized(QStringLiteral("somethingWentWrong"))); });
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
