#pragma once

#include "shell/AppUpdate.h"
#include "shell/HostChecks.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The update check and the answer the update prompt reads, with the client's version and build
// number. One per root; the root installs it as the host's update check while it lives.
//
// The prompt never locks the learner in without a way out: "skip" is offered when the answer says the
// update is optional, and also whenever the answer has no address the update button could open. A
// mandatory update (or one that does not say) with an address keeps only the update button.
class AppUpdateViewModel : public QObject, public UpdateCheck {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view model makes the update check")
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY updateModelChanged)
    Q_PROPERTY(bool showsSkip READ showsSkip NOTIFY updateModelChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(QString currentBuildNumber READ currentBuildNumber CONSTANT)

public:
    explicit AppUpdateViewModel(QObject *parent = nullptr);
    ~AppUpdateViewModel() override;

    const ViewState<AppUpdate> &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    // The last answer received; none before the first.
    const std::optional<AppUpdate> &updateModel() const { return m_updateModel; }
    bool hasAnswer() const { return m_updateModel.has_value(); }

    QString currentVersion() const;
    QString currentBuildNumber() const;

    // The address the update button opens: the answer's, when it is an http or https address.
    std::optional<QUrl> updateAddress() const;
    bool showsSkip() const;

    // Sends the check; `isUpdateAvailable` runs once for an answer that offers an update. No answer
    // ("No Data Found") means no update; only a refusal that survived the token refresh signs out.
    void checkForUpdate(std::function<void()> isUpdateAvailable) override;

    // The update button: opens the address outside the app; the prompt stays.
    Q_INVOKABLE void openUpdate();

    // Sets the answer as if it had arrived (tours and screen tests).
    void showAnswer(const AppUpdate &answer);

signals:
    void viewStateChanged();
    void updateModelChanged();

private:
    ViewState<AppUpdate> m_viewState;
    std::optional<AppUpdate> m_updateModel;
};
