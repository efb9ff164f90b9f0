#pragma once

#include "browse/CategoryStrips.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One strip member's look for its screen (CategoryStrips::look): spacing, paddings, the title's font,
// the colours' catalogue names, whether it scrolls. A strip that traces its titles' widths reports them
// here; the trace line is written each time the list changes.
class CategoryStripLook : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Member { LearningPath, Todo, Topic, GlobalSearch, MyCourse };
    Q_ENUM(Member)

private:
    Q_PROPERTY(Member member READ member WRITE setMember NOTIFY lookChanged)
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY lookChanged)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing NOTIFY lookChanged)
    Q_PROPERTY(qreal rowPadding READ rowPadding NOTIFY lookChanged)
    Q_PROPERTY(qreal itemSpacing READ itemSpacing NOTIFY lookChanged)
    Q_PROPERTY(qreal itemHorizontalPadding READ itemHorizontalPadding NOTIFY lookChanged)
    Q_PROPERTY(qreal itemTopPadding READ itemTopPadding NOTIFY lookChanged)
    Q_PROPERTY(QFont titleFont READ titleFont NOTIFY lookChanged)
    Q_PROPERTY(QString selectedColour READ selectedColour NOTIFY lookChanged)
    Q_PROPERTY(QString otherColour READ otherColour NOTIFY lookChanged)
    Q_PROPERTY(qreal titleHorizontalPadding READ titleHorizontalPadding NOTIFY lookChanged)
    Q_PROPERTY(qreal titleTopPadding READ titleTopPadding NOTIFY lookChanged)
    Q_PROPERTY(QString barSelectedColour READ barSelectedColour NOTIFY lookChanged)
    Q_PROPERTY(QString barOtherColour READ barOtherColour NOTIFY lookChanged)
    // Empty: the strip paints no background of its own.
    Q_PROPERTY(QString background READ background NOTIFY lookChanged)
    Q_PROPERTY(bool tracesWidths READ tracesWidths NOTIFY lookChanged)
    Q_PROPERTY(bool revealsSelection READ revealsSelection NOTIFY lookChanged)

public:
    explicit CategoryStripLook(QObject *parent = nullptr);

    static CategoryStrips::StripMember stripMember(Member member);

    Member member() const { return m_member; }
    void setMember(Member member);
    bool scrolls() const { return m_look.scrolls; }
    qreal rowSpacing() const { return m_look.rowSpacing; }
    qreal rowPadding() const { return m_look.rowPadding; }
    qreal itemSpacing() const { return m_look.itemSpacing; }
    qreal itemHorizontalPadding() const { return m_look.itemHorizontalPadding; }
    qreal itemTopPadding() const { return m_look.itemTopPadding; }
    QFont titleFont() const { return m_look.titleFont; }
    QString selectedColour() const { return m_look.selectedColour; }
    QString otherColour() const { return m_look.otherColour; }
    qreal titleHorizontalPadding() const { return m_look.titleHorizontalPadding; }
    qreal titleTopPadding() const { return m_look.titleTopPadding; }
    QString barSelectedColour() const { return m_look.barSelectedColour; }
    QString barOtherColour() const { return m_look.barOtherColour; }
    QString background() const { return m_look.background; }
    bool tracesWidths() const { return m_look.tracesWidths; }
    bool revealsSelection() const { return m_look.revealsSelection; }

    // Where a scrolling strip's row stands so that the title from `itemLeft` to `itemRight` is in view
    // with the row's padding beside it, moving as little as possible from `contentX`; within the row.
    Q_INVOKABLE qreal revealedX(qreal contentX, qreal viewWidth, qreal contentWidth, qreal itemLeft,
                                qreal itemRight) const;

    // The padded titles' widths, in order: traced when this member traces them and they changed.
    Q_INVOKABLE void reportWidths(const QList<qreal> &widths);
    // The last list traced.
    QList<qreal> tracedWidths() const { return m_widths; }

signals:
    void lookChanged();

private:
    Member m_member = LearningPath;
    CategoryStrips::StripLook m_look;
    QList<qreal> m_widths;
    bool m_traced = false;
};
