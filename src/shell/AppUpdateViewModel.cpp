#include "shell/AppUpdateViewModel.h"

#include "api/API.h"
#include "api/AppSettings.h"
#include "api/ServiceCalls.h"
#include "api/Version.h"
#include "auth/BrowserOpener.h"
#include "auth/ForcedSignOut.h"
#include "kit/Console.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAppUpdate, "velmora.shell.update", QtWarningMsg)

AppUpdateViewModel::AppUpdateViewModel(QObject *parent) : QObject(parent) {}

AppUpdateViewModel::~AppUpdateViewModel()
{
    if (&UpdateCheck::shared() == this)
        UpdateCheck::setShared(nullptr);
}

QString AppUpdateViewModel::currentVersion() const
{
    return QStringLiteral(VELMORA_VERSION);
}

QString AppUpdateViewModel::currentBuildNumber() const
{
    return QStringLiteral(VELMORA_BUILD_NUMBER);
}

std::optional<QUrl> AppUpdateViewModel::updateAddress() const
{
    if (!m_updateModel || !m_updateModel->buildUrl)
        return std::nullopt;
    const QUrl url(*m_updateModel->buildUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

bool AppUpdateViewModel::showsSkip() const
{
    if (!m_updateModel)
        return true;
    return m_updateModel->mandatoryUpdate == false || !updateAddress();
}

void AppUpdateViewModel::checkForUpdate(std::function<void()> isUpdateAvailable)
{
    Version version;
    version.version_code = currentBuildNumber();
    QPointer<AppUpdateViewModel> self(this);
    // A refusal is logged with the token the check went out with: by the time it comes back, the
    // token refresh may have replaced or cleared the stored one.
    const QString sentToken = AppSettings::shared().getToken();
    Service::urlResult<AppUpdate>(
        API::checkForUpdate(version), false,
        [self, isUpdateAvailable, sentToken](Result<AppUpdate, ServiceError> result,
                                             std::optional<int> status) {
            if (!self)
                return;
            if (result.isSuccess()) {
                const AppUpdate answer = result.value();
                self->m_viewState = ViewState<AppUpdate>::success(answer);
                self->m_updateModel = answer;
                emit self->viewStateChanged();
                emit self->updateModelChanged();
                if (answer.isUpdateAvailable && isUpdateAvailable)
                    isUpdateAvailable();
                return;
            }
            const ServiceError &error = result.error();
            if (failureOutcome(error, status) == FailureOutcome::signOut) {
                if (logUnauthorizedEvent(sentToken, AppSettings::shared().getHost()))
                    Console::print(lcShell, QStringLiteral("Analytics LOGGED"));
                forcedSignOut(401);
                return;
            }
            // No answer is no update: the empty state, nothing shown.
            self->m_viewState = *stateForFailure<AppUpdate>(error, status, QString());
            emit self->viewStateChanged();
        });
}

void AppUpdateViewModel::openUpdate()
{
    const std::optional<QUrl> address = updateAddress();
    if (!address) {
        qCDebug(lcAppUpdate) << "no address to open for the update";
        return;
    }
    BrowserOpener::shared().openUrl(*address);
}

void AppUpdateViewModel::showAnswer(const AppUpdate &answer)
{
    m_viewState = ViewState<AppUpdate>::success(answer);
    m_updateModel = answer;
    emit viewStateChanged();
    emit updateModelChanged();
}
