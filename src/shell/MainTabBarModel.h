#pragma once

#include "app/MainViewModel.h"
#include "base/MainTabBarItem.h"
#include "base/User.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The rules of the bottom tab bar: which tabs it shows and what a tap does. The bar owns no state:
// the selection and the re-tap flag are the main view model's, the no-permission flag is the host's
// (bound to showAlert). The rows are the tabs of the last refresh(); the screen refreshes each time it
// draws the bar, so a new sign-in shows at once.
class MainTabBarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MainViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(QString noPermissionMessage READ noPermissionMessage CONSTANT)
    // The stored "selectedLanguage" (the manager's language when none is stored), which every tab face
    // shows its title in; it follows a switch of language.
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    enum Role { RawValueRole = Qt::UserRole + 1, TitleRole, ImageRole, IsSelectedRole };

    // What one tap does to the host's state; absent members are left alone.
    struct TapOutcome {
        std::optional<MainTabBarItem> selection;
        bool refreshPageAsAgain = false;
        bool showAlert = false;

        bool operator==(const TapOutcome &) const = default;
    };

    // The tabs shown to `user`: all four for the learning home "v2" exactly, else no home tab.
    static QList<MainTabBarItem> items(const std::optional<User> &user);
    // The tap on `tapped` while `selected` is selected, for the stored `user`. A refused browse tap
    // raises the alert and leaves the selection; an absent permission list allows.
    static TapOutcome tapOutcome(MainTabBarItem tapped, MainTabBarItem selected,
                                 const std::optional<User> &user);

    explicit MainTabBarModel(QObject *parent = nullptr);

    MainViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(MainViewModel *viewModel);
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    QString language() const;
    // The row of the selected tab; -1 when it is not among the rows (home while home is hidden).
    int selectedRow() const;
    // The message resolves once per process, in the language of its first use.
    QString noPermissionMessage() const;

    // Where the stored user is read from; Auth::user() unless a scene or test hands another.
    void setUserReader(std::function<std::optional<User>()> reader);

    QList<MainTabBarItem> shownItems() const { return m_items; }

    // Reads the stored user again and rebuilds the rows.
    Q_INVOKABLE void refresh();
    // A tap on the tab with this raw value: stores false under "disableCourseListReload", then
    // applies tapOutcome() to the main view model and the alert flag. Unknown values do nothing.
    Q_INVOKABLE void tap(const QString &rawValue);
    void tap(MainTabBarItem tapped);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void viewModelChanged();
    void showAlertChanged();
    void selectionChanged();
    void languageChanged();

private:
    std::optional<User> readUser() const;

    QPointer<MainViewModel> m_viewModel;
    QMetaObject::Connection m_selectionConnection;
    std::function<std::optional<User>()> m_userReader;
    QList<MainTabBarItem> m_items;
    bool m_showAlert = false;
};
