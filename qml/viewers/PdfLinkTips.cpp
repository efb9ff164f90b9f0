#include "PdfLinkTips.h"

#include "viewers/UltimateSecurePDFViewModel.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QUrl>

namespace {

// QtPdf's link item (PdfLinkDelegate): the link's place and target as its properties.
bool isPdfLink(const QQuickItem *item)
{
    const QMetaObject *meta = item->metaObject();
    return meta->indexOfProperty("link") >= 0 && meta->indexOfProperty("page") >= 0 &&
           meta->indexOfProperty("location") >= 0 && meta->indexOfProperty("zoom") >= 0 &&
           meta->indexOfProperty("url") >= 0;
}

} // namespace

PdfLinkTips::PdfLinkTips(QObject *parent) : QObject(parent) {}

QQuickItem *PdfLinkTips::view() const
{
    return m_view;
}

void PdfLinkTips::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
    if (view)
        visit(view);
}

void PdfLinkTips::visit(QQuickItem *item)
{
    if (isPdfLink(item)) {
        retip(item);
        return;
    }
    if (!m_watched.contains(item)) {
        m_watched.insert(item);
        connect(item, &QObject::destroyed, this, [this, item] {
            m_watched.remove(item);
            m_links.remove(item);
        });
        // Pages and their links are made as the view lays them out.
        connect(item, &QQuickItem::childrenChanged, this, [this, item] {
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                visit(child);
        });
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        visit(child);
}

void PdfLinkTips::retip(QQuickItem *link)
{
    if (m_links.contains(link))
        return;
    const QString text =
        UltimateSecurePDFViewModel::linkTip(link->property("page").toInt(), link->property("url").toUrl());
    bool found = false;
    const QObjectList children = link->children();
    for (QObject *child : children) {
        if (!child->inherits("QQuickToolTip"))
            continue;
        // Written as QML writes it: the text of QtPdf's binding gives way to this one.
        QQmlProperty::write(child, QStringLiteral("text"), text);
        found = true;
    }
    if (!found)
        return;
    m_links.insert(link);
    if (!m_watched.contains(link)) {
        m_watched.insert(link);
        connect(link, &QObject::destroyed, this, [this, link] {
            m_watched.remove(link);
            m_links.remove(link);
        });
    }
    ++m_retipped;
    emit retippedChanged();
}
