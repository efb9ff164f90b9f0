#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Gives the links on the pages of QtPdf's own view (PdfMultiPageView) the app's hover text. QtPdf puts
// a tooltip of its own on each link, with a text that names the place on the page and the zoom the
// link goes to, in English ("Page 170 location 56.7, 448.5 zoom 1"). Its links are made as their pages
// are laid out, so the view's items are watched as they come and go; each link's tooltip then shows
// UltimateSecurePDFViewModel::linkTip (the page to go to, or the address).
class PdfLinkTips : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // The links given their text so far (for tests).
    Q_PROPERTY(int retipped READ retipped NOTIFY retippedChanged)

public:
    explicit PdfLinkTips(QObject *parent = nullptr);

    QQuickItem *view() const;
    void setView(QQuickItem *view);
    int retipped() const { return m_retipped; }

signals:
    void viewChanged();
    void retippedChanged();

private:
    void visit(QQuickItem *item);
    void retip(QQuickItem *link);

    QPointer<QQuickItem> m_view;
    // Items whose children are watched, and links already given their text.
    QSet<QQuickItem *> m_watched;
    QSet<QQuickItem *> m_links;
    int m_retipped = 0;
};
