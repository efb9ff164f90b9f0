#include "app/ContentViewModel.h"

#include "api/AppSettings.h"
#include "app/AppDelegate.h"
#include "app/AppIntake.h"
#include "app/MainViewModel.h"
#include "app/PermissionsViewModel.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SecureStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "ui/SplashPictures.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Marks the secure store whose memory-only notice the learner has seen: once per store, so a root
// rebuild does not tell them again.
constexpr char noticeGivenProperty[] = "velmoraSecretsNoticeGiven";
} // namespace

ContentViewModel::ContentViewModel(QObject *parent) : QObject(parent)
{
    if (AppIntake *intake = AppIntake::shared()) {
        m_linkNavigation = &intake->linkNavigation();
        m_shareResponse = &intake->shareResponse();
    }
    m_mainViewModel = new MainViewModel(this);
    m_homeViewModel = new HomeFeedViewModal(this);
    m_homeViewModel->installAsFeedRefresher();
    m_coursesViewModel = new CoursesViewModel(CourseStatus::all, this);
    m_coursesViewModel->joinBrowseList();
    m_eventViewmodel = new EventViewmodel(this);
    m_eventViewmodel->joinBrowseList();
    m_snippetViewModel = new SnippetViewModel(this);
    m_snippetViewModel->joinBrowseList();
    m_instructorLedCourseViewModel = new InstructorLedCourseViewModel(this);
    m_instructorLedCourseViewModel->joinBrowseList();
    m_deleteTodoViewModel = new DeleteTodoViewModel(this);
    m_filterSearchViewModel = new FilterSearchViewModel(this);
    m_todoAddActivityVM = new TodoAddActivityViewmodel(this);
    m_todoTagsVM = new TodoKnowledgeAreaTagViewModal(this);
    m_todoAddCourseVM = new TodoAddCourseViewModel(this);
    m_docVm = new DocumentViewModel(this);
    m_learningPathPreviewDetailVm = new LearningPathPreviewDetailViewModel(this);
    m_localizationViewModel = new LocalizationViewModel(this);
    m_appUpdateViewModel = new AppUpdateViewModel(this);
    UpdateCheck::setShared(m_appUpdateViewModel);
    m_lastCourseViewModel = new LastCourseViewModel(this);
    ResumeCheck::setShared(m_lastCourseViewModel);
    // A user record whose bearer token did not outlive the last run (no secret service kept it) is no
    // session: the learner signs in again instead of landing in a host whose every call is refused.
    if (const std::optional<User> stored = Auth::user(); stored && !Auth::token()) {
        Console::print(lcApp, QStringLiteral("The stored session has no token: signing in again"));
        Auth::setUser(std::nullopt);
    }
    m_authViewModel = new AuthViewModel(this);

    connect(m_authViewModel, &AuthViewModel::isUserLoggedInChanged, this, &ContentViewModel::updateContent);
    connect(m_authViewModel, &AuthViewModel::changedLanguage, this, &ContentViewModel::restoreLanguage);
    KeychainViewModel &keychain = KeychainViewModel::sharedInstance();
    connect(&keychain, &KeychainViewModel::showAlertChanged, this, &ContentViewModel::alertChanged);
    connect(&keychain, &KeychainViewModel::activeAlertChanged, this, &ContentViewModel::alertChanged);
    for (auto changed :
         {&AuthViewModel::loginErrorMessageChanged, &AuthViewModel::forgetPasswordAPIFailedChanged,
          &AuthViewModel::forgotPasswordFailureMessageChanged,
          &AuthViewModel::forgotPasswordSuccessMessageChanged})
        connect(m_authViewModel, changed, this, &ContentViewModel::alertChanged);

    SecureStore &secrets = SecureStore::shared();
    connect(&secrets, &SecureStore::secretsNotPersisted, this, &ContentViewModel::showSecretsNoticeOnce);
    if (secrets.isMemoryOnly())
        showSecretsNoticeOnce();

    // The object store opens before the signed-in host: at start when the learner is signed in, else
    // once they sign in. What its opening had to do is told once, by the root shown then.
    if (AppDelegate *delegate = AppDelegate::shared()) {
        if (delegate->hasOpenedStore())
            takeStoreRecovery(*delegate);
        else
            connect(
                delegate, &AppDelegate::storeOpened, this, [this, delegate] { takeStoreRecovery(*delegate); },
                Qt::SingleShotConnection);
    }
}

void ContentViewModel::takeStoreRecovery(AppDelegate &delegate)
{
    m_storeRecovery = int(delegate.takeStoreRecovery());
    const bool shown = m_storeRecovery != int(AppDelegate::StoreRecovery::none);
    if (shown == m_storeNoticeShown)
        return;
    m_storeNoticeShown = shown;
    emit storeNoticeShownChanged();
}

ContentViewModel::~ContentViewModel() = default;

KeychainViewModel *ContentViewModel::keychainViewModel() const
{
    return &KeychainViewModel::sharedInstance();
}

void ContentViewModel::setShowMainContentView(bool show)
{
    if (m_showMainContentView == show)
        return;
    m_showMainContentView = show;
    emit showMainContentViewChanged();
    updateContent();
}

void ContentViewModel::setShowPopUp(bool show)
{
    if (m_showPopUp == show)
        return;
    m_showPopUp = show;
    emit showPopUpChanged();
}

QString ContentViewModel::signedOutScreen() const
{
    return QStringLiteral("AuthView");
}

QString ContentViewModel::splashVersionText()
{
    return SplashPictures::versionText();
}

void ContentViewModel::updateContent()
{
    Content next = Content::Splash;
    if (m_showMainContentView)
        next = m_authViewModel->isUserLoggedIn() ? Content::SignedIn : Content::SignedOut;
    if (next == m_content)
        return;
    m_content = next;
    if (m_signedInHost && next != Content::SignedIn) {
        m_signedInHost->deleteLater();
        m_signedInHost = nullptr;
    }
    if (next == Content::SignedIn) {
        // The signed-in side keeps answers and learning time in the object store; the sign-in screens
        // need none of it (SQLite and Qt Sql, about 2 MiB), so a start signed out opens it only here.
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->persistentContainer();
        ProtectionSettings::forgetIfAccountChanged(AppState::shared());
        const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                    ? QGuiApplication::primaryScreen()
                                    : nullptr;
        m_signedInHost = new SignedInHost(*m_mainViewModel, *m_authViewModel, this, m_linkNavigation,
                                          screen ? screen->geometry().height() : 0);
        m_signedInHost->setShareExtension(m_shareResponse);
        m_signedInHost->setLocalizationViewModel(m_localizationViewModel);
        m_signedInHost->setHostChecks(m_appUpdateViewModel, m_lastCourseViewModel);
        m_signedInHost->setTodoForms(m_todoAddActivityVM, m_todoAddCourseVM, m_todoTagsVM);
        m_signedInHost->setLearningPathViewModel(m_learningPathPreviewDetailVm);
    }
    emit contentChanged();
}

void ContentViewModel::restoreLanguage(bool signedIn)
{
    if (!signedIn)
        return;
    const std::optional<QString> code =
        ZvOptionalUserDefault<QString>(StoredKeys::currentLanguage()).wrappedValue();
    if (!code)
        return;
    if (const std::optional<SelectedLanguage> language = SelectedLanguageType::fromRawValue(*code))
        LocalizationManager::shared().setLanguage(*language);
}

void ContentViewModel::appeared()
{
    AppSettings::shared().setToken(Auth::token().value_or(QString()));
    Clock::shared().singleShot(splashMilliseconds, this, [this] { setShowMainContentView(true); });
    ZvUserDefault<bool> disableSplash(false, disableSplashKey());
    if (disableSplash.wrappedValue())
        setShowMainContentView(true);
    disableSplash.setWrappedValue(false);
}

bool ContentViewModel::alertShown() const
{
    return KeychainViewModel::sharedInstance().showAlert();
}

Alert ContentViewModel::currentAlert()
{
    QPointer<AuthViewModel> auth(m_authViewModel);
    const auto signOut = [auth] {
        if (auth)
            auth->logoutFunction();
    };
    switch (KeychainViewModel::sharedInstance().activeAlert()) {
    case ActiveAlert::noAccounts:
        // No handed-over account is left: the session ends and the sign-in screens come back; the app
        // does not close itself.
        return Alert(qtTrId("noAccountsDetected"), qtTrId("noAccountsDetectedMessage"), signOut);
    case ActiveAlert::userNotAuthorized:
        return Alert(qtTrId("unauthorizedAccess"), qtTrId("velmoraUnauthorizedMessage"), signOut);
    case ActiveAlert::loginFailed:
        return Alert(qtTrId("loginFailed"), qtTrId("loginFailedMessage"));
    case ActiveAlert::invalidCredentials:
        return Alert(qtTrId("error"), m_authViewModel->loginErrorMessage());
    case ActiveAlert::forgotPassword:
        return Alert(QString(), m_authViewModel->forgetPasswordAPIFailed()
                                    ? m_authViewModel->forgotPasswordFailureMessage()
                                    : m_authViewModel->forgotPasswordSuccessMessage());
    case ActiveAlert::signedOutLocally:
        return Alert(qtTrId("logout"), qtTrId("signedOutServerNotReached"));
    }
    return Alert();
}

QString ContentViewModel::alertTitle()
{
    return currentAlert().title();
}

QString ContentViewModel::alertMessage()
{
    return currentAlert().message();
}

QString ContentViewModel::alertButtonTitle()
{
    return currentAlert().buttonTitle();
}

void ContentViewModel::confirmAlert()
{
    const Alert alert = currentAlert();
    KeychainViewModel::sharedInstance().setShowAlert(false);
    alert.dismiss();
}

QString ContentViewModel::secretsNoticeText() const
{
    //% "This computer has no secure storage for your sign-in, so you will have to sign in again after closing
    // Velmora."
    return qtTrId("secretsNotKeptNotice");
}

void ContentViewModel::showSecretsNoticeOnce()
{
    SecureStore &secrets = SecureStore::shared();
    if (secrets.property(noticeGivenProperty).toBool())
        return;
    secrets.setProperty(noticeGivenProperty, true);
    if (!m_secretsNoticeShown) {
        m_secretsNoticeShown = true;
        emit secretsNoticeShownChanged();
    }
}

QString ContentViewModel::storeNoticeText() const
{
    switch (AppDelegate::StoreRecovery(m_storeRecovery)) {
    case AppDelegate::StoreRecovery::none:
        break;
    case AppDelegate::StoreRecovery::damagedFileSetAside:
        //% "The learning data saved on this computer could not be read, so Velmora put it aside and started
        // a new store. Answers and learning time saved before may be missing."
        return qtTrId("storeSetAsideNotice");
    case AppDelegate::StoreRecovery::newerFileLeft:
        //% "The learning data on this computer was saved by a newer version of Velmora, so this version
        // keeps its own beside it. Answers and learning time saved by the newer version are not shown here."
        return qtTrId("storeNewerNotice");
    }
    return QString();
}

void ContentViewModel::dismissStoreNotice()
{
    if (!m_storeNoticeShown)
        return;
    m_storeNoticeShown = false;
    emit storeNoticeShownChanged();
}

void ContentViewModel::dismissSecretsNotice()
{
    if (!m_secretsNoticeShown)
        return;
    m_secretsNoticeShown = false;
    emit secretsNoticeShownChanged();
}
