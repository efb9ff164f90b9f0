#include "ui/ListMachine.h"

void PagedListBase::setIsfilter(bool filter)
{
    if (m_isfilter == filter)
        return;
    m_isfilter = filter;
    emit isfilterChanged();
}

void PagedListBase::setFromMainView(bool fromMainView)
{
    if (m_fromMainView == fromMainView)
        return;
    m_fromMainView = fromMainView;
    emit fromMainViewChanged();
}

QList<URLQueryItem> PagedListBase::pageItems(int page, qint64 pageSize)
{
    return {{QStringLiteral("page"), QString::number(page)},
            {QStringLiteral("pageSize"), QString::number(pageSize)}};
}

QString PagedListBase::pageFor(ViewStateCase::Case state, bool hasRows)
{
    switch (state) {
    case ViewStateCase::loading:
        return QStringLiteral("loading");
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return QStringLiteral("list");
    case ViewStateCase::noData:
        return QStringLiteral("empty");
    case ViewStateCase::failure:
        return hasRows ? QStringLiteral("list") : QStringLiteral("error");
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    return QStringLiteral("error");
}
