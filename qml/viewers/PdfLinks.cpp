#include "PdfLinks.h"

#include "media/WebLinkPolicy.h"
#include "viewers/UltimateSecurePDFViewModel.h"

#include <QMouseEvent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTouchEvent>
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

// Over a link out of the document, in place of QtPdf's tap handlers: a press and a release on it (by
// mouse, pen or finger) hand its address to the link rule.
class LinkOutTap : public QQuickItem {
public:
    explicit LinkOutTap(QQuickItem *link) : QQuickItem(link), m_link(link)
    {
        setObjectName(QStringLiteral("pdfLinkOutTap"));
        setAcceptedMouseButtons(Qt::LeftButton);
        setAcceptTouchEvents(true);
        fit();
        connect(link, &QQuickItem::widthChanged, this, &LinkOutTap::fit);
        connect(link, &QQuickItem::heightChanged, this, &LinkOutTap::fit);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        release(event->position());
    }
    void mouseUngrabEvent() override { m_pressed = false; }
    void touchEvent(QTouchEvent *event) override
    {
        event->accept();
        if (event->points().size() != 1) {
            m_pressed = false;
            return;
        }
        const QEventPoint &point = event->points().constFirst();
        if (point.state() == QEventPoint::Pressed)
            m_pressed = true;
        else if (point.state() == QEventPoint::Released)
            release(point.position());
    }
    void touchUngrabEvent() override { m_pressed = false; }

private:
    void fit() { setSize(QSizeF(m_link->width(), m_link->height())); }
    void release(const QPointF &at)
    {
        const bool tapped = m_pressed && contains(at);
        m_pressed = false;
        if (tapped && m_link)
            WebLinkPolicy().openOutside(m_link->property("url").toUrl());
    }

    QPointer<QQuickItem> m_link;
    bool m_pressed = false;
};

} // namespace

PdfLinks::PdfLinks(QObject *parent) : QObject(parent) {}

QQuickItem *PdfLinks::view() const
{
    return m_view;
}

void PdfLinks::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
    if (view)
        visit(view);
}

void PdfLinks::visit(QQuickItem *item)
{
    if (isPdfLink(item)) {
        adopt(item);
        return;
    }
    if (!m_watched.contains(item)) {
        watch(item);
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

void PdfLinks::watch(QQuickItem *item)
{
    if (m_watched.contains(item))
        return;
    m_watched.insert(item);
    connect(item, &QObject::destroyed, this, [this, item] {
        m_watched.remove(item);
        m_tipped.remove(item);
        m_out.remove(item);
    });
}

void PdfLinks::adopt(QQuickItem *link)
{
    bool changed = false;
    if (!m_tipped.contains(link) && retip(link)) {
        m_tipped.insert(link);
        changed = true;
        ++m_retipped;
        emit retippedChanged();
    }
    if (!m_out.contains(link) && link->property("page").toInt() < 0) {
        takeTaps(link);
        m_out.insert(link);
        changed = true;
        ++m_linksOut;
        emit linksOutChanged();
    }
    if (changed)
        watch(link);
}

bool PdfLinks::retip(QQuickItem *link)
{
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
    return found;
}

void PdfLinks::takeTaps(QQuickItem *link)
{
    // QtPdf's tap handlers on the link (the one that opens it, and those of its context menu, which
    // this view does not have) take no taps; the hover handler keeps its pointer and tooltip.
    const QObjectList children = link->children();
    for (QObject *child : children) {
        if (child->inherits("QQuickTapHandler"))
            child->setProperty("enabled", false);
    }
    new LinkOutTap(link);
}
