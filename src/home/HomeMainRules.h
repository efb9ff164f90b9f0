#pragma once

#include "home/HomeFeedViewModal.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AddSnippetTagVM;
class ShareExtensionResponse;

// The Home tab's rules: the screen's own feed and composer view model, what each appearance does, the
// page the feed's state shows, paging at the last card, pull to refresh, who may post, the composer
// sheet and the share extension's hand-over, the reloads the host asks for, and the screen's three
// toasts. Its timers run on the app's clock and end with it, so nothing fires after the screen went.
class HomeMainRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(HomeFeedViewModal *feed READ feed CONSTANT)
    Q_PROPERTY(AddSnippetTagVM *addSnippetViewModal READ addSnippetViewModal CONSTANT)
    // The host's share extension hand-over (a ShareExtensionResponse).
    Q_PROPERTY(QObject *shareExtension READ shareExtensionObject WRITE setShareExtensionObject NOTIFY
                   shareExtensionChanged)
    // "loading", "list", "empty", "error" or "" (nothing): what the feed's state shows.
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    // The learner may post: the add-post button shows, a hand-over opens the composer.
    Q_PROPERTY(bool mayPost READ mayPost NOTIFY mayPostChanged)
    Q_PROPERTY(bool showingSheet READ showingSheet NOTIFY showingSheetChanged)
    Q_PROPERTY(bool showToast READ showToast NOTIFY toastsChanged)
    Q_PROPERTY(bool showSaveToast READ showSaveToast NOTIFY toastsChanged)
    Q_PROPERTY(bool toastForSharePermission READ toastForSharePermission NOTIFY toastsChanged)

public:
    // After a saved post: the toast, then the second reload.
    static constexpr int saveToastDelay = 1000;
    static constexpr int secondReloadDelay = 2000;

    explicit HomeMainRules(QObject *parent = nullptr);
    // A bench or a test gives the feed's page sender.
    explicit HomeMainRules(HomeFeedViewModal::PageSender sender, QObject *parent = nullptr);
    ~HomeMainRules() override;

    HomeFeedViewModal *feed() const { return m_feed; }
    AddSnippetTagVM *addSnippetViewModal() const { return m_composer; }
    ShareExtensionResponse *shareExtension() const;
    void setShareExtension(ShareExtensionResponse *shareExtension);
    QObject *shareExtensionObject() const;
    void setShareExtensionObject(QObject *shareExtension);

    // The page of each state: the list while it shows rows (also while the next page loads), the
    // error page for a failure (a later page's too), the empty page, the loading page, nothing for a
    // status code (the feed never reports one).
    static QString pageFor(ViewStateCase::Case state);
    QString page() const { return pageFor(m_feed->viewStateCase()); }

    // Posting: "create_snippets" in the signed-in user's list, or else in the stored permissions; an
    // absent user, record or list does not allow. Only a hint: the server decides.
    static bool mayPost(const std::optional<QStringList> &userList, const std::optional<QStringList> &stored);
    bool mayPost() const { return m_mayPost; }
    // Reads the rule again (the screen drawn, permissions fetched, a hand-over).
    Q_INVOKABLE void recheckPosting();

    bool showingSheet() const { return m_showingSheet; }
    bool showToast() const { return m_showToast; }
    bool showSaveToast() const { return m_showSaveToast; }
    bool toastForSharePermission() const { return m_toastForSharePermission; }

    // Each appearance, in order (the first also makes the screen's feed the feed refresher while it
    // lives): the unseen announcements reload; page 1 while the feed holds nothing
    // and no page is on its way (a feed that shows rows is left as it is); `permissions`
    // (a PermissionsViewModel) fetches; the five browse lists' filter counts go to 0; the browse
    // filters are forgotten.
    Q_INVOKABLE void appear(QObject *permissions);
    // The learner pulled the feed down: page 1 again (refreshEnded() once it came), then the unseen
    // announcements reload.
    Q_INVOKABLE void pullToRefresh();
    // The row came into view: the next page when it is the last row and the feed is not loading.
    Q_INVOKABLE void rowShown(int index);
    // The tab tapped again, a sign-in reload: page 1 again.
    Q_INVOKABLE void reload();
    // The learner left a learning path (true): the un-enrolment toast.
    Q_INVOKABLE void unEnrolled(bool value);
    // The add-post button: the composer opens when the learner may post; a second tap while it is
    // open does nothing.
    Q_INVOKABLE void addPostTapped();
    // The composer sheet went (Escape, its own close, a post): the hand-over is emptied, in order
    // text, link, images, then the flag.
    Q_INVOKABLE void sheetDismissed();
    // A post was saved (the composer's sheet closes itself 2.0 s later): the feed reloads at once, the
    // "snippetAdd" toast comes a second later and the feed reloads again a second after that (that reload
    // supersedes the first).
    Q_INVOKABLE void posted();
    // A toast went (its time ran out, or a tap): its flag goes down. `flag` is the property's name.
    Q_INVOKABLE void toastDismissed(const QString &flag);

    // The browse lists whose filter counts each appearance zeroes.
    static QStringList browseCounters();

signals:
    void shareExtensionChanged();
    void pageChanged();
    void mayPostChanged();
    void showingSheetChanged();
    void toastsChanged();
    // A toast was raised (again): its banner starts its time.
    void toastRaised(const QString &flag);
    // The pull's refresh came back.
    void refreshEnded();

private:
    void handOver();
    void setShowingSheet(bool shown);
    void raise(bool &flag, const QString &name);

    HomeFeedViewModal *m_feed;
    AddSnippetTagVM *m_composer;
    QPointer<ShareExtensionResponse> m_shareExtension;
    QMetaObject::Connection m_handOver;
    bool m_mayPost = false;
    bool m_showingSheet = false;
    bool m_showToast = false;
    bool m_showSaveToast = false;
    bool m_toastForSharePermission = false;
};
