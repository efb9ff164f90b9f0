#pragma once

#include "app/MainViewModel.h"
#include "base/AppType.h"
#include "base/MainTabBarItem.h"
#include "base/User.h"
#include "course/MyCoursesCategory.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The rules of the main top bar over the home and journal tabs: which element stands on the left and
// which on the right for the selected tab, the unseen badge, and what the search, bell and profile
// taps do. The selection, the to-do category and the search flags are the main view model's;
// displayItem and showAlert are the host's (bind them both ways); navigate and navToAnnouncement are
// the bar's own and push the profile and the announcements screens on their set edge.
class CourseListNavigationBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MainViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(int displayItem READ displayItem WRITE setDisplayItem NOTIFY displayItemChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)
    Q_PROPERTY(bool navToAnnouncement READ navToAnnouncement WRITE setNavToAnnouncement NOTIFY
                   navToAnnouncementChanged)
    Q_PROPERTY(QString leftElement READ leftElement NOTIFY elementsChanged)
    Q_PROPERTY(QStringList rightElements READ rightElements NOTIFY elementsChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY badgeChanged)
    Q_PROPERTY(QUrl userImage READ userImage NOTIFY userImageChanged)

public:
    // The names of the elements, as the screen and the tests see them.
    static QString titleElement() { return QStringLiteral("title"); }
    static QString nameImageElement() { return QStringLiteral("nameImage"); }
    static QString searchButtonElement() { return QStringLiteral("searchButton"); }
    static QString bellElement() { return QStringLiteral("bell"); }
    static QString profileButtonElement() { return QStringLiteral("profileButton"); }
    // The circular button that opens the embedded course search, and the search itself.
    static QString courseSearchButtonElement() { return QStringLiteral("courseSearchButton"); }
    static QString courseSearchElement() { return QStringLiteral("courseSearch"); }

    // The left element: the title on the journal tab unless the course search is open, the name
    // picture on the home tab, else none (empty).
    static QString leftElement(MainTabBarItem tab, bool isMySearchShown);
    // The right cluster, leading to trailing.
    static QStringList rightElements(MainTabBarItem tab, MyCoursesCategory category, bool isMySearchShown);
    // The badge's text: the count in full; empty (no badge) without a count or for 0.
    static QString badgeText(const std::optional<qint64> &unseenCount);

    // What a tap on the profile picture does.
    enum class ProfileTap { showAlert, navigate, switchAccount };
    static ProfileTap profileTap(AppType edition, const std::optional<User> &user);

    // The shared keychain accounts as the account switch reaches them; KeychainViewModel's own by
    // default.
    struct Accounts {
        // Reloads the accounts and calls back only when the shared item is there.
        std::function<void(std::function<void()>)> reload;
        std::function<QStringList()> emails;
        // Signs out when no account is left.
        std::function<void()> checkUpdates;
    };

    explicit CourseListNavigationBarModel(QObject *parent = nullptr);
    // A bar of `edition`, for tests of editions this build was not made for.
    CourseListNavigationBarModel(AppType edition, QObject *parent = nullptr);

    MainViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(MainViewModel *viewModel);
    int displayItem() const { return m_displayItem; }
    void setDisplayItem(int item);
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);
    bool navToAnnouncement() const { return m_navToAnnouncement; }
    void setNavToAnnouncement(bool nav);

    QString leftElement() const;
    QStringList rightElements() const;
    QString badgeText() const;
    QUrl userImage() const;
    AppType edition() const { return m_edition; }

    void setUserReader(std::function<std::optional<User>()> reader);
    void setAccounts(Accounts accounts);

    // The home tab's search button: shows or hides the global search.
    Q_INVOKABLE void toggleGlobalSearch();
    // The to-do tab's circular button: opens the embedded course search.
    Q_INVOKABLE void showCourseSearch();
    // The bell: pushes the announcements screen.
    Q_INVOKABLE void openAnnouncements();
    // The profile picture: by edition, the permission gate then the profile, or the account switch.
    Q_INVOKABLE void openProfile();
    // Reloads the partner accounts; with none left runs the sign-out check, else shows the account
    // switcher (displayItem 0).
    Q_INVOKABLE void switchAccount();

signals:
    void viewModelChanged();
    void displayItemChanged();
    void showAlertChanged();
    void navigateChanged();
    void navToAnnouncementChanged();
    void elementsChanged();
    void badgeChanged();
    void userImageChanged();

private:
    std::optional<User> readUser() const;
    void followCount();

    AppType m_edition;
    QPointer<MainViewModel> m_viewModel;
    QList<QMetaObject::Connection> m_viewModelConnections;
    QMetaObject::Connection m_countConnection;
    std::function<std::optional<User>()> m_userReader;
    Accounts m_accounts;
    int m_displayItem = -1;
    bool m_showAlert = false;
    bool m_navigate = false;
    bool m_navToAnnouncement = false;
};
