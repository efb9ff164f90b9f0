#pragma once

#include "profile/ProfileInfo.h"
#include "profile/ProfileKinds.h"
#include "profile/UpdateProfileQuery.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The older profile screen's data: the learner's profile, the selected tab, and the update of the
// summary and tags that its information tab edits in place.
//
// A load leaves the state shown until its reply: success publishes the state, then the record on
// profileInfo; a failure is the failure state (the screen's error page with its retry), an empty reply
// the no-data state; only a 401 that survived the refresh signs the learner out, leaving the state as
// it was. A newer load's reply supersedes an older one's. Before the first success profileInfo holds
// the placeholder, which the screens never show as the learner's (they show the state instead).
//
// An update is an acknowledgement: only an accepted one (`true`, or no value) is a success, which
// leaves edit mode (isEdit false) and raises the saved banner (show true). A refusal, a `false`
// answer included, keeps edit mode (isEdit true) with the edits and says why in updateFailure.
// isLoading is set while the update is out; a second update asked for meanwhile is not sent.
class ProfileViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // ViewStateCase values.
    Q_PROPERTY(int viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(int viewState1 READ viewState1Case NOTIFY viewState1Changed)
    // The failure page's heading: the no-connection text when no answer came.
    Q_PROPERTY(QString failureHeading READ failureHeadingText NOTIFY viewStateChanged)
    // UserProfileCategory values.
    Q_PROPERTY(int selectedUserProfileCategory READ selectedCategoryValue WRITE setSelectedCategoryValue
                   NOTIFY selectedUserProfileCategoryChanged)
    Q_PROPERTY(int selectedUserProfileCategoryNoLogout READ selectedNoLogoutValue NOTIFY
                   selectedUserProfileCategoryNoLogoutChanged)
    // The current record (a ProfileInfo).
    Q_PROPERTY(QVariant profileInfo READ profileInfoValue NOTIFY profileInfoChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The screen's owner keeps it open while this is true; the screen writes false to close.
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)
    Q_PROPERTY(QString updateFailure READ updateFailure NOTIFY updateFailureChanged)

public:
    explicit ProfileViewModel(QObject *parent = nullptr);

    const ViewState<ProfileInfo> &viewState() const { return m_viewState; }
    const ViewState<bool> &viewState1() const { return m_viewState1; }
    int viewStateCase() const { return m_viewState.kind(); }
    int viewState1Case() const { return m_viewState1.kind(); }
    QString failureHeadingText() const;
    UserProfileCategory selectedUserProfileCategory() const { return m_selected; }
    void setSelectedUserProfileCategory(UserProfileCategory category);
    int selectedCategoryValue() const { return int(m_selected); }
    void setSelectedCategoryValue(int value);
    UserProfileCategoryNoLogout selectedUserProfileCategoryNoLogout() const { return m_selectedNoLogout; }
    int selectedNoLogoutValue() const { return int(m_selectedNoLogout); }
    const ProfileInfo &profileInfo() const { return m_profileInfo; }
    QVariant profileInfoValue() const { return QVariant::fromValue(m_profileInfo); }
    // The information tab writes its edits here before updateProfile().
    void setProfileInfo(const ProfileInfo &profile);
    bool isLoading() const { return m_isLoading; }
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);
    QString updateFailure() const { return m_updateFailure; }

    Q_INVOKABLE void getUserProfile();
    Q_INVOKABLE void updateProfile();

    // What a finished load shows, for the tour and previews (no request).
    void showLoaded(const ProfileInfo &profile);
    void showFailed(const ServiceError &error);

signals:
    void viewStateChanged();
    void viewState1Changed();
    void selectedUserProfileCategoryChanged();
    void selectedUserProfileCategoryNoLogoutChanged();
    void profileInfoChanged();
    void isLoadingChanged();
    void navigateChanged();
    void updateFailureChanged();
    // One-shot events: leave (false) or stay in (true) edit mode; the saved banner; the screen's
    // updated alert (never sent here).
    void isEdit(bool value);
    void show(bool value);
    void showAlert(bool value);

private:
    void setViewState(ViewState<ProfileInfo> state);
    void setViewState1(ViewState<bool> state);
    void setLoading(bool loading);
    void setUpdateFailure(const QString &text);

    ViewState<ProfileInfo> m_viewState;
    ViewState<bool> m_viewState1;
    UserProfileCategory m_selected = UserProfileCategory::profileInfo;
    UserProfileCategoryNoLogout m_selectedNoLogout = UserProfileCategoryNoLogout::profileInfo;
    ProfileInfo m_profileInfo;
    bool m_isLoading = false;
    bool m_navigate = true;
    QString m_updateFailure;
    quint64 m_latestLoad = 0;
};
