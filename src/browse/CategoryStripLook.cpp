#include "browse/CategoryStripLook.h"

#include "kit/Console.h"
#include "ui/KeyboardHandling.h"

CategoryStripLook::CategoryStripLook(QObject *parent)
    : QObject(parent), m_look(CategoryStrips::look(stripMember(m_member)))
{
}

CategoryStrips::StripMember CategoryStripLook::stripMember(Member member)
{
    switch (member) {
    case LearningPath:
        return CategoryStrips::StripMember::learningPath;
    case Todo:
        return CategoryStrips::StripMember::todo;
    case Topic:
        return CategoryStrips::StripMember::topic;
    case GlobalSearch:
        return CategoryStrips::StripMember::globalSearch;
    case MyCourse:
        return CategoryStrips::StripMember::myCourse;
    }
    return CategoryStrips::StripMember::learningPath;
}

void CategoryStripLook::setMember(Member member)
{
    if (m_member == member)
        return;
    m_member = member;
    m_look = CategoryStrips::look(stripMember(member));
    emit lookChanged();
}

void CategoryStripLook::reportWidths(const QList<qreal> &widths)
{
    if (!m_look.tracesWidths || (m_traced && widths == m_widths))
        return;
    m_widths = widths;
    m_traced = true;
    Console::print(lcBrowse, CategoryStrips::widthTrace(widths));
}

qreal CategoryStripLook::revealedX(qreal contentX, qreal viewWidth, qreal contentWidth, qreal itemLeft,
                                   qreal itemRight) const
{
    return scrollToReveal(contentX, viewWidth, contentWidth, itemLeft, itemRight, m_look.rowPadding);
}
