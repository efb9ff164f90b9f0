#pragma once

#include "base/AppType.h"
#include "profile/ProfileInfo.h"
#include "profile/ProfileKinds.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class CategorySelectorModel;
class ExpertiseTagEditor;
class KeyboardHeightPublisher;
class ProfileViewModel;

// The older profile screen's rules: its tabs, its top bar on each tab, the credit badge, the
// information tab's rows and its Update. The screens lay out what these give.
namespace OlderProfileRules {

// The tab strip's list: while editing the information tab alone; the quorvex and release editions
// the information and achievements tabs; the three velmora editions none.
QList<UserProfileCategory> tabs(AppType edition, bool editing);

enum class LeftAction { closeOrCancel, closeFromSettings };
enum class RightAction { none, editInformation, editAchievements };
struct BarConfiguration {
    // A text key.
    QString title;
    bool showLeftButton = true;
    bool showRightButton = false;
    bool showLanguagePicker = false;
    LeftAction left = LeftAction::closeOrCancel;
    RightAction right = RightAction::none;
    bool operator==(const BarConfiguration &) const = default;
};
BarConfiguration bar(UserProfileCategory tab, bool editing);

// The credit badge's number: the record's credit score (0 without one) when it reads as a number
// other than 0; none otherwise.
std::optional<float> creditBadge(const ProfileInfo &profile);

// The address of the makers' file-upload service, a setting (nothing sends to it).
QString uploadUrl();
QString uploadUrlKey();
QString defaultUploadUrl();

} // namespace OlderProfileRules

// The older profile screen's rules and opener as QML calls them.
class OlderProfileScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OlderProfileScreens(QObject *parent = nullptr) : QObject(parent) {}

    // What the body shows for a ViewStateCase: "profile", "failure", "noData", "loading" or "" (the
    // status-code state shows nothing).
    Q_INVOKABLE static QString page(int viewState);
    // The top bar on a tab (UserProfileCategory): title (translated), showLeftButton,
    // showRightButton, showLanguagePicker, closesFromSettings, editsAchievements.
    Q_INVOKABLE static QVariantMap bar(int tab, bool editing);
    // How far a tab's pane lies from the selected tab's, in widths: -1, 0 or 1.
    Q_INVOKABLE static int offset(int tab, int selectedTab);
    // The credit badge's number for a profile (a ProfileInfo), or 0 for no badge.
    Q_INVOKABLE static double creditBadge(const QVariant &profile);
    // The header card's texts of a profile: name, email, imageUrl, jobTitle.
    Q_INVOKABLE static QVariantMap basicDetail(const QVariant &profile);
    // The information tab's rows of a profile: manager, group, mentors (each "" for none), tags (id,
    // name, rating), rated, hasDescription, description.
    Q_INVOKABLE static QVariantMap information(const QVariant &profile);
    // Update: the tags and summary go into the view model's profile, which is then sent. False,
    // sending nothing, while an update is out.
    Q_INVOKABLE static bool saveEdits(ProfileViewModel *viewModel, ExpertiseTagEditor *tags,
                                      const QString &tempText);
    // The language code the app uses at this moment.
    Q_INVOKABLE static QString currentLanguage();
    Q_INVOKABLE static QString uploadUrl() { return OlderProfileRules::uploadUrl(); }
    // ProfileRoutes::openOlderProfile's arguments.
    Q_INVOKABLE static QVariantMap olderProfile(QObject *profileVM);
};

// The information tab's bottom padding while a keyboard is up: 20 to start with, the keyboard's height
// plus 20 once one shows, 0 once it hides. It follows the app's input method for as long as it lives
// (the tab's lifetime); a desktop without an on-screen keyboard keeps the 20.
class OlderInfoKeyboardPadding : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal padding READ padding NOTIFY paddingChanged)

public:
    static constexpr qreal startingPadding = 20;

    explicit OlderInfoKeyboardPadding(QObject *parent = nullptr);

    qreal padding() const { return m_padding; }
    // Where the keyboard's notices arrive (tests send them here).
    KeyboardHeightPublisher *publisher() const { return m_publisher; }

signals:
    void paddingChanged();

private:
    KeyboardHeightPublisher *m_publisher;
    qreal m_padding = startingPadding;
};

// The older screen's tab strip: the tabs of its edition and edit mode, with the selected tab marked.
class OlderProfileTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CategorySelectorModel *categories READ categories CONSTANT)
    // An AppType; this build's edition unless the tour shows another.
    Q_PROPERTY(int edition READ edition WRITE setEdition NOTIFY editionChanged)
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
    // The selected tab (UserProfileCategory).
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    explicit OlderProfileTabs(QObject *parent = nullptr);

    CategorySelectorModel *categories() const { return m_categories; }
    int edition() const { return int(m_edition); }
    void setEdition(int edition);
    bool editing() const { return m_editing; }
    void setEditing(bool editing);
    int selected() const { return int(m_selected); }
    void setSelected(int tab);
    // The tab (UserProfileCategory) at a strip index; -1 outside the strip.
    Q_INVOKABLE int tabAt(int index) const;

signals:
    void editionChanged();
    void editingChanged();
    void selectedChanged();

private:
    void rebuild();

    CategorySelectorModel *m_categories;
    AppType m_edition = builtAppType();
    bool m_editing = false;
    UserProfileCategory m_selected = UserProfileCategory::profileInfo;
    QList<UserProfileCategory> m_tabs;
};
