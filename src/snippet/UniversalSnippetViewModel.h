#pragma once

#include "api/ServiceError.h"
#include "kit/Result.h"
#include "snippet/HelpfulState.h"
#include "snippet/SnippetRecords.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class SnippetReviewVM;

// Loads one snippet by id (GET learning-snippets/{id}/details). A 404 gives the deleted-snippet page
// and a 400 the empty page (their status states); a 422 and every other failure, a reply that does not
// decode included, give the failure state; only a 401 that survived the token refresh signs the
// learner out. An id of 0 or below sends nothing and gives the 404 state. A second load keeps the
// current state until its own answer replaces it; a reply to an earlier load is dropped.
class UniversalSnippetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(int statusCode READ statusCode NOTIFY viewStateChanged)
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(
        bool currentUserliked READ currentUserliked WRITE setCurrentUserliked NOTIFY currentUserlikedChanged)
    // The loaded snippet's helpful mark and the count text the card shows.
    Q_PROPERTY(bool liked READ liked NOTIFY helpfulChanged)
    // The loaded snippet (a SharedUniversalSnippet; empty before the first answer).
    Q_PROPERTY(QVariant record READ record NOTIFY viewStateChanged)
    // The page the link screen shows for this state (SnippetCard::universalPage).
    Q_PROPERTY(QString page READ page NOTIFY viewStateChanged)
    // The loaded snippet has an id the helpful mark can be sent for.
    Q_PROPERTY(bool canMark READ canMark NOTIFY viewStateChanged)
    Q_PROPERTY(QString helpfulText READ helpfulText NOTIFY helpfulChanged)

public:
    using SnippetViewState = ViewState<SharedUniversalSnippet>;

    explicit UniversalSnippetViewModel(QObject *parent = nullptr);

    const SnippetViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    int statusCode() const;
    QString viewStateMessage() const;
    bool isLoading() const { return m_inFlight > 0; }
    bool currentUserliked() const { return m_currentUserliked; }
    void setCurrentUserliked(bool liked);
    // The last record received; the card showing it holds the same one.
    const SharedUniversalSnippet &universalSnippetData() const { return m_record; }
    QVariant record() const { return m_record ? QVariant::fromValue(m_record) : QVariant(); }
    QString page() const;
    bool canMark() const { return m_record && m_record->id && *m_record->id > 0; }

    Q_INVOKABLE void getSnippetDetails(qint64 Id);
    void handleResult(SharedUniversalSnippet record);
    // A failed load's answer (`status` the reply's status, if any): the status page, the empty page,
    // the failure, or the sign-out of a 401 that survived the refresh.
    void handleFailure(const ServiceError &error, std::optional<int> status);

    bool liked() const { return helpfulState().liked(); }
    QString helpfulText() const { return helpfulState().countText(); }
    HelpfulState helpfulState() const;
    // The card's helpful button for the loaded snippet: mark and count change at once on the shared
    // record, `review` sends it, and a failed call puts both back and says so. False when nothing was
    // sent (no snippet, no id, or a tap still on its way).
    Q_INVOKABLE bool toggleHelpful(SnippetReviewVM *review);

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void currentUserlikedChanged();
    void helpfulChanged();
    // A helpful mark that did not go through; the mark and count are back as they were.
    void helpfulFailed(const QString &message);

private:
    void answer(quint64 serial, qint64 id, const Result<UniversalSnippetData, ServiceError> &result,
                std::optional<int> status);
    void setViewState(SnippetViewState state);
    void setInFlight(int count);

    SnippetViewState m_viewState;
    SharedUniversalSnippet m_record;
    // Loads on their way: loading while any is.
    int m_inFlight = 0;
    // The latest load; a reply to an earlier one is dropped.
    quint64 m_loadSerial = 0;
    bool m_currentUserliked = false;
    std::optional<HelpfulState> m_pendingHelpful;
};
