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
    m_localizationViewModel = new LocalizationViewModel(this);
    // A user record whose bearer token did not outlive the last run (no secret service kept it) is no
    // session: the learner signs in again instead of landing in a host whose every call is refused.
    if (const std::optional<User> stored = Auth::user(); stored && !Auth::token()) {
        Console::print(lcApp, QStringLiteral("The stored session has no token: signing in again"));
        Auth::setUser(std::nullopt);
    }
    m_authViewModel = new AuthViewModel(this);
    if (m_authViewModel->isUserLoggedIn())
        signedInSide();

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

const ContentViewModel::SignedInSide &ContentViewModel::signedInSide() const
{
    if (hasSignedInSide())
        return m_signedInSide;
    // Made by a const read (a property of QML's), owned by the root all the same.
    auto *self = const_cast<ContentViewModel *>(this);
    SignedInSide &side = m_signedInSide;
    side.home = new HomeFeedViewModal(self);
    side.home->installAsFeedRefresher();
    side.courses = new CoursesViewModel(CourseStatus::all, self);
    side.courses->joinBrowseList();
    side.events = new EventViewmodel(self);
    side.events->joinBrowseList();
    side.globalSearch = new GlobalSearchViewModel(self);
    // The Browse tab's catalogue joins the Browse lists; the second one stands alone.
    side.learningPaths = new BrowseLearningPathViewModel(self);
    side.learningPaths->joinBrowseList();
    side.otherLearningPaths = new BrowseLearningPathViewModel(self);
    side.books = new BrowseBookViewModel(self);
    side.books->joinBrowseList();
    side.snippets = new SnippetViewModel(self);
    side.snippets->joinBrowseList();
    side.instructorLed = new InstructorLedCourseViewModel(self);
    side.instructorLed->joinBrowseList();
    side.deleteTodo = new DeleteTodoViewModel(self);
    side.filterSearch = new FilterSearchViewModel(self);
    side.todoAddActivity = new TodoAddActivityViewmodel(self);
    side.todoTags = new TodoKnowledgeAreaTagViewModal(self);
    side.todoAddCourse = new TodoAddCourseViewModel(self);
    side.documents = new DocumentViewModel(self);
    side.learningPath = new LearningPathPreviewDetailViewModel(self);
    side.appUpdate = new AppUpdateViewModel(self);
    UpdateCheck::setShared(side.appUpdate);
    side.lastCourse = new LastCourseViewModel(self);
    side.journal = new JournalViewmodel(self);
    ResumeCheck::setShared(side.lastCourse);
    side.announcements = new AnnouncementViewModel(self);
    side.announcements->installAsUnseenCount();
    return m_signedInSide;
}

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
        const SignedInSide &side = signedInSide();
        m_signedInHost->setEventList(side.events);
        m_signedInHost->setGlobalSearch(side.globalSearch);
        m_signedInHost->setLearningPathList(side.learningPaths);
        m_signedInHost->setBookList(side.books);
        m_signedInHost->setSnippetList(side.snippets);
        m_signedInHost->setHostChecks(side.appUpdate, side.lastCourse);
        m_signedInHost->setTodoForms(side.todoAddActivity, side.todoAddCourse, side.todoTags);
        m_signedInHost->setBrowseLists(side.courses, side.instructorLed);
        m_signedInHost->setLearningPathViewModel(side.learningPath);
        m_signedInHost->setJournalViewModel(side.journal);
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
