#include "course/CourseDetailSummary.h"

#include <QStringList>

CourseDetailSummary::CourseDetailSummary(QObject *parent) : QObject(parent) {}

void CourseDetailSummary::setViewModel(CourseDetailViewModel *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel)
        connect(m_viewModel, &CourseDetailViewModel::courseDetailChanged, this,
                &CourseDetailSummary::changed);
    emit viewModelChanged();
    emit changed();
}

const CourseDetail *CourseDetailSummary::detail() const
{
    return m_viewModel && m_viewModel->courseDetail() ? &*m_viewModel->courseDetail() : nullptr;
}

qint64 CourseDetailSummary::courseId() const
{
    return detail() ? detail()->id : 0;
}

QString CourseDetailSummary::name() const
{
    return detail() ? detail()->name : QString();
}

QUrl CourseDetailSummary::coverOf(const CourseDetail &detail)
{
    for (const QString &text : {detail.image.value_or(QString()), detail.imageUrl}) {
        const QUrl url(text, QUrl::StrictMode);
        if (url.isValid() &&
            (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            return url;
    }
    return {};
}

QUrl CourseDetailSummary::imageUrl() const
{
    return detail() ? coverOf(*detail()) : QUrl();
}

QString CourseDetailSummary::categoryName() const
{
    return detail() ? detail()->categoryName : QString();
}

QString CourseDetailSummary::levelName() const
{
    return detail() ? detail()->levelName : QString();
}

QString CourseDetailSummary::categoryLine() const
{
    QStringList parts;
    for (const QString &part : {categoryName(), levelName()})
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(QStringLiteral("  ·  "));
}

QString CourseDetailSummary::description() const
{
    return detail() ? detail()->description : QString();
}

int CourseDetailSummary::unitCount() const
{
    return detail() ? int(detail()->structurePrimaryList.size()) : 0;
}
