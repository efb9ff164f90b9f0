#pragma once

#include "ui/ViewState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class FilterOptionsLoader;

// The rules of the Browse header's three sheet hosts (CourseFilterMainView, EventFilterMainView,
// SnippetFilterMainView): each owns its tag loader, asks for its tags once when it shows, and by the
// loader's tag state shows the loading animation, the sheet built with the tags, the error view with a
// retry (a failed request never leaves a blank sheet) or the empty view.
class FilterSheetHost : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // Which tags the host asks for.
    enum class Tags { course, event, snippet };
    Q_ENUM(Tags)

private:
    Q_PROPERTY(Tags tags READ tags WRITE setTags NOTIFY tagsChanged)
    // The host's own loader (a CourseFilterViewModel, EventFilterViewModel or SnippetFilterViewModel).
    Q_PROPERTY(FilterOptionsLoader *loader READ loader WRITE setLoader NOTIFY loaderChanged)
    // "loading", "sheet", "error" (errorText and a retry) or "empty".
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY pageChanged)
    // The loaded tags (BrowseFilterTagsData maps, in reply order), for the sheet's two tag lists.
    Q_PROPERTY(QVariantList loadedTags READ loadedTags NOTIFY pageChanged)
    // How many tag requests the host has sent.
    Q_PROPERTY(int requests READ requests NOTIFY pageChanged)

public:
    explicit FilterSheetHost(QObject *parent = nullptr);

    // The page for a tag state: only a success (or a later page of one) builds the sheet.
    static QString pageFor(ViewStateCase::Case state);

    Tags tags() const { return m_tags; }
    void setTags(Tags tags);
    FilterOptionsLoader *loader() const { return m_loader; }
    void setLoader(FilterOptionsLoader *loader);
    QString page() const;
    QString errorText() const;
    QVariantList loadedTags() const;
    int requests() const { return m_requests; }

    // The host is on screen: the tags are asked for, once.
    Q_INVOKABLE void shown();
    // The error view's retry.
    Q_INVOKABLE void retry();

signals:
    void tagsChanged();
    void loaderChanged();
    void pageChanged();

private:
    void request();

    Tags m_tags = Tags::course;
    QPointer<FilterOptionsLoader> m_loader;
    bool m_shown = false;
    int m_requests = 0;
};
