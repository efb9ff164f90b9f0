#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// The app's rules for the links on the pages of QtPdf's own view (PdfMultiPageView), which QtPdf
// makes as their pages are laid out: the view's items are watched as they come and go.
// - Hover text: QtPdf puts a tooltip of its own on each link, with a text that names the place on the
//   page and the zoom the link goes to, in English ("Page 170 location 56.7, 448.5 zoom 1"); each
//   link's tooltip shows UltimateSecurePDFViewModel::linkTip (the page to go to, or the address).
// - Links out of the document: QtPdf hands a tapped one to the desktop as it stands, whatever its
//   scheme (a file: link would open a file of the device). Its tap is taken from QtPdf and goes
//   through the web views' link rule instead (WebLinkPolicy: http, https and mailto through the
//   browser opener, anything else ignored with a log line). Links to a page stay QtPdf's.
class PdfLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // The links given their text so far, and the links out whose taps were taken (for tests).
    Q_PROPERTY(int retipped READ retipped NOTIFY retippedChanged)
    Q_PROPERTY(int linksOut READ linksOut NOTIFY linksOutChanged)

public:
    explicit PdfLinks(QObject *parent = nullptr);

    QQuickItem *view() const;
    void setView(QQuickItem *view);
    int retipped() const { return m_retipped; }
    int linksOut() const { return m_linksOut; }

signals:
    void viewChanged();
    void retippedChanged();
    void linksOutChanged();

private:
    void visit(QQuickItem *item);
    void adopt(QQuickItem *link);
    bool retip(QQuickItem *link);
    void takeTaps(QQuickItem *link);
    void watch(QQuickItem *item);

    QPointer<QQuickItem> m_view;
    // Items whose children are watched, links given their text, links out whose taps were taken.
    QSet<QQuickItem *> m_watched;
    QSet<QQuickItem *> m_tipped;
    QSet<QQuickItem *> m_out;
    int m_retipped = 0;
    int m_linksOut = 0;
};
