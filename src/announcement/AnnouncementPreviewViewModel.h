#pragma once

#include "announcement/AnnouncementRecords.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The view model of one announcement's details: asks for it by id each time the screen shows, keeps
// what last arrived, and publishes the screen's state. A later load keeps the announcement on screen
// until its reply replaces it. Each request is answered once; a reply that does not decode is a
// failure; a refusal with a status code is a status page; a reply without payload is the empty page;
// only a 401 that survived the token refresh signs the learner out.
class AnnouncementPreviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(Content content READ content NOTIFY viewStateChanged)
    Q_PROPERTY(int statusCode READ statusCode NOTIFY viewStateChanged)
    // The failure page's heading: no connection when no answer came, else the general one.
    Q_PROPERTY(QString failureHeading READ failureHeadingText NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The announcement last received (a PreviewResult), or nothing.
    Q_PROPERTY(QVariant detailsData READ detailsDataValue NOTIFY detailsDataChanged)

public:
    using PreviewViewState = ViewState<PreviewResult>;
    // What the details screen shows. Every status code (404, 400, 422 and any other) and an id that
    // cannot name an announcement are the deleted page, with its way back.
    enum class Content { loading, details, failure, empty, deleted };
    Q_ENUM(Content)

    explicit AnnouncementPreviewViewModel(QObject *parent = nullptr);

    const PreviewViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    Content content() const;
    int statusCode() const { return m_viewState.statusCode().value_or(0); }
    QString failureHeadingText() const;
    bool isLoading() const { return m_isLoading; }
    const std::optional<PreviewResult> &detailsData() const { return m_detailsData; }
    QVariant detailsDataValue() const;

    // Asks for announcement `Id`. An id below 1 sends nothing and shows the deleted page.
    Q_INVOKABLE void getPreview(qint64 Id);
    // The failure page's retry: the loading page, then the same request.
    Q_INVOKABLE void retry(qint64 Id);
    void handleResult(const PreviewResult &result);
    // The YouTube id in `url` (the snippets' rule); none for none.
    static std::optional<QString> getVideoId(const std::optional<QString> &url);
    // A state without a request, for the tour and the render tests.
    void showForPreview(PreviewViewState state);
    Q_INVOKABLE static QString videoIdOf(const QString &url) { return getVideoId(url).value_or(QString()); }

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void detailsDataChanged();

private:
    void setViewState(PreviewViewState state);
    void setLoading(bool loading);

    PreviewViewState m_viewState = PreviewViewState::loading();
    bool m_isLoading = false;
    std::optional<PreviewResult> m_detailsData;
    // Only the latest request's reply is applied.
    quint64 m_generation = 0;
};
