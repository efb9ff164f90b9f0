#pragma once

#include "search/GlobalSearchRecords.h"
#include "snippet/HelpfulState.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class PagedListModel;
class SnippetReviewVM;

// The helpful button of the search's snippet cards, for one list of shared hits (the snippet tab's
// rows, the all page's snippet section): the snippet cards' one rule (HelpfulState: an absent mark
// counts as not marked, the mark and count change at once on the shared hit, a refusal puts both back,
// no second tap while one is on its way), written only through the owning list, which tells every row
// holding the hit.
class SearchHelpfulMarks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lists of snippet hits make their own")

public:
    using Rows = std::function<const QList<SharedSnippetDatas> &()>;

    SearchHelpfulMarks(PagedListModel *model, Rows rows, QObject *parent);

    // The state a card shows for the hit in `row`.
    HelpfulState stateOf(int row) const;
    // The helpful button of the hit in `row`: false when nothing went out (no such row, no id, or a
    // mark of that snippet still on its way).
    Q_INVOKABLE bool toggle(int row, SnippetReviewVM *review);
    // Forget the marks on their way (the list starts again; their answers still settle the hits).
    void clear() { m_pending.clear(); }

signals:
    // A mark that did not go through; the hit's mark and count are back as they were.
    void helpfulFailed(const QString &message);

private:
    void rowsChanged(const SharedSnippetDatas &snippet);

    QPointer<PagedListModel> m_model;
    Rows m_rows;
    QHash<qint64, HelpfulState> m_pending;
};
