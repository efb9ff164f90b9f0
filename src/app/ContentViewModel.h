#pragma once

#include "base/StoredKeys.h"

#include "ui/Alerts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include "announcement/AnnouncementViewModel.h"
#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "app/UniversalLinkNavigation.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "book/BrowseBookViewModel.h"
#include "course/CoursesViewModel.h"
#include "course/DocumentViewModel.h"
#include "event/EventViewmodel.h"
#include "home/HomeFeedViewModal.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "journal/JournalViewmodel.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "localisation/LocalizationViewModel.h"
#include "search/GlobalSearchViewModel.h"
#include "shell/AppUpdateViewModel.h"
#include "shell/LastCourseViewModel.h"
#include "snippet/ShareExtensionResponse.h"
#include "snippet/SnippetViewModel.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"

class AppDelegate;

// One root of the window: the view models that live as long as the root (a rebuild makes a new
// set; the process-wide singletons stay), the 2.0 s splash, the choice between the signed-out screens
// and the signed-in host, the session alert with its texts, the notice that the session will not
// outlive the app when no secret service keeps it, and the notice that the local store had to be set
// aside or left for a newer version at start-up.
class ContentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthViewModel *authViewModel READ authViewModel CONSTANT)
    Q_PROPERTY(MainViewModel *mainViewModel READ mainViewModel CONSTANT)
    // The root's course list (status all), handed down to the screens that show it.
    Q_PROPERTY(CoursesViewModel *coursesViewModel READ coursesViewModel CONSTANT)
    // The root's feed: the one the pages shown for deleted content refresh on their way home, while
    // the Home tab has no feed of its own.
    Q_PROPERTY(HomeFeedViewModal *homeViewModel READ homeViewModel CONSTANT)
    // The events list of the Browse tab, one for the life of the root.
    Q_PROPERTY(EventViewmodel *eventViewmodel READ eventViewmodel CONSTANT)
    Q_PROPERTY(GlobalSearchViewModel *globalSearchViewModel READ globalSearchViewModel CONSTANT)
    // The learning-path catalogue of the Browse tab, and a second, independent one; both for the life
    // of the root.
    Q_PROPERTY(
        BrowseLearningPathViewModel *browseLearningPathViewModel READ browseLearningPathViewModel CONSTANT)
    Q_PROPERTY(BrowseLearningPathViewModel *learningPathVm READ learningPathVm CONSTANT)
    // The book catalogue of the Browse tab, one for the life of the root.
    Q_PROPERTY(BrowseBookViewModel *browseBookVm READ browseBookVm CONSTANT)
    // The snippets list of the Browse tab, one for the life of the root.
    Q_PROPERTY(SnippetViewModel *snippetViewModel READ snippetViewModel CONSTANT)
    // The root's instructor-led course list, the Browse tab's instructor-led courses.
    Q_PROPERTY(
        InstructorLedCourseViewModel *instructorLedCourseViewModel READ instructorLedCourseViewModel CONSTANT)
    Q_PROPERTY(DeleteTodoViewModel *deleteTodoViewModel READ deleteTodoViewModel CONSTANT)
    // The root's to-do filter (screens outside the to-do screen read it) and the to-do forms' senders.
    Q_PROPERTY(FilterSearchViewModel *filterSearchViewModel READ filterSearchViewModel CONSTANT)
    Q_PROPERTY(TodoAddActivityViewmodel *todoAddActivityVM READ todoAddActivityVM CONSTANT)
    Q_PROPERTY(TodoKnowledgeAreaTagViewModal *todoTagsVM READ todoTagsVM CONSTANT)
    Q_PROPERTY(TodoAddCourseViewModel *todoAddCourseVM READ todoAddCourseVM CONSTANT)
    // The root's document and certificate service, handed down to the screens that show files.
    Q_PROPERTY(DocumentViewModel *docVm READ docVm CONSTANT)
    // The app-wide learning-path view model, lent to the path pages a push or a link opens.
    Q_PROPERTY(LearningPathPreviewDetailViewModel *learningPathPreviewDetailVm READ
                   learningPathPreviewDetailVm CONSTANT)
    Q_PROPERTY(KeychainViewModel *keychainViewModel READ keychainViewModel CONSTANT)
    // The root's update check and resume check, installed as the host's while the root lives.
    Q_PROPERTY(AppUpdateViewModel *appUpdateViewModel READ appUpdateViewModel CONSTANT)
    Q_PROPERTY(LastCourseViewModel *lastCourseViewModel READ lastCourseViewModel CONSTANT)
    Q_PROPERTY(SignedInHost *signedInHost READ signedInHost NOTIFY contentChanged)
    Q_PROPERTY(UniversalLinkNavigation *linkNavigation READ linkNavigation CONSTANT)
    Q_PROPERTY(ShareExtensionResponse *shareResponse READ shareResponse CONSTANT)
    // The app-wide language model: the screen top bars' capsule reads and raises it.
    Q_PROPERTY(LocalizationViewModel *localizationViewModel READ localizationViewModel CONSTANT)
    Q_PROPERTY(bool showMainContentView READ showMainContentView WRITE setShowMainContentView NOTIFY
                   showMainContentViewChanged)
    Q_PROPERTY(bool showPopUp READ showPopUp WRITE setShowPopUp NOTIFY showPopUpChanged)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString signedOutScreen READ signedOutScreen CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(QString alertButtonTitle READ alertButtonTitle NOTIFY alertChanged)
    Q_PROPERTY(bool secretsNoticeShown READ secretsNoticeShown NOTIFY secretsNoticeShownChanged)
    Q_PROPERTY(QString secretsNoticeText READ secretsNoticeText CONSTANT)
    Q_PROPERTY(bool storeNoticeShown READ storeNoticeShown NOTIFY storeNoticeShownChanged)
    Q_PROPERTY(QString storeNoticeText READ storeNoticeText NOTIFY storeNoticeShownChanged)

public:
    enum class Content { Splash, SignedOut, SignedIn };
    Q_ENUM(Content)

    // How long the splash stays.
    static constexpr int splashMilliseconds = 2000;
    static QString disableSplashKey() { return StoredKeys::disableSplash(); }

    explicit ContentViewModel(QObject *parent = nullptr);
    ~ContentViewModel() override;

    AuthViewModel *authViewModel() const { return m_authViewModel; }
    MainViewModel *mainViewModel() const { return m_mainViewModel; }
    // The signed-in side's view models, from the course list to the resume check: made together when
    // one is first asked for or the root turns to the signed-in host, whichever comes first (a root that
    // starts signed in makes them at once), so that the sign-in screens carry none of them.
    CoursesViewModel *coursesViewModel() const { return signedInSide().courses; }
    SnippetViewModel *snippetViewModel() const { return signedInSide().snippets; }
    HomeFeedViewModal *homeViewModel() const { return signedInSide().home; }
    EventViewmodel *eventViewmodel() const { return signedInSide().events; }
    // The root's global search (the course search screen makes its own).
    GlobalSearchViewModel *globalSearchViewModel() const { return signedInSide().globalSearch; }
    BrowseLearningPathViewModel *browseLearningPathViewModel() const { return signedInSide().learningPaths; }
    BrowseLearningPathViewModel *learningPathVm() const { return signedInSide().otherLearningPaths; }
    BrowseBookViewModel *browseBookVm() const { return signedInSide().books; }
    InstructorLedCourseViewModel *instructorLedCourseViewModel() const
    {
        return signedInSide().instructorLed;
    }
    DeleteTodoViewModel *deleteTodoViewModel() const { return signedInSide().deleteTodo; }
    FilterSearchViewModel *filterSearchViewModel() const { return signedInSide().filterSearch; }
    TodoAddActivityViewmodel *todoAddActivityVM() const { return signedInSide().todoAddActivity; }
    TodoKnowledgeAreaTagViewModal *todoTagsVM() const { return signedInSide().todoTags; }
    TodoAddCourseViewModel *todoAddCourseVM() const { return signedInSide().todoAddCourse; }
    DocumentViewModel *docVm() const { return signedInSide().documents; }
    LearningPathPreviewDetailViewModel *learningPathPreviewDetailVm() const
    {
        return signedInSide().learningPath;
    }
    KeychainViewModel *keychainViewModel() const;
    AppUpdateViewModel *appUpdateViewModel() const { return signedInSide().appUpdate; }
    LastCourseViewModel *lastCourseViewModel() const { return signedInSide().lastCourse; }
    // Whether the signed-in side's view models have been made.
    bool hasSignedInSide() const { return m_signedInSide.courses != nullptr; }
    // The signed-in host while it is shown; null otherwise.
    SignedInHost *signedInHost() const { return m_signedInHost; }
    // The app intake's incoming-link holder and share response: they outlive the root, so a rebuilt
    // root shows the same ones. Null when the root was made without an intake (tests of the root alone).
    UniversalLinkNavigation *linkNavigation() const { return m_linkNavigation; }
    ShareExtensionResponse *shareResponse() const { return m_shareResponse; }
    LocalizationViewModel *localizationViewModel() const { return m_localizationViewModel; }

    bool showMainContentView() const { return m_showMainContentView; }
    void setShowMainContentView(bool show);
    bool showPopUp() const { return m_showPopUp; }
    void setShowPopUp(bool show);
    Content content() const { return m_content; }
    // The component of the signed-out root.
    QString signedOutScreen() const;
    // The localised "version" with the version and build number, as the splash shows it.
    QString versionText() const { return splashVersionText(); }
    static QString splashVersionText();

    bool alertShown() const;
    // The session alert as it reads now; its action is what its button does.
    Alert currentAlert();
    QString alertTitle();
    QString alertMessage();
    QString alertButtonTitle();

    bool secretsNoticeShown() const { return m_secretsNoticeShown; }
    QString secretsNoticeText() const;
    bool storeNoticeShown() const { return m_storeNoticeShown; }
    QString storeNoticeText() const;

    // The root came on screen: hands the stored token to the settings, starts the splash, and shows
    // the content at once when the screen that rebuilt the root asked for no splash.
    Q_INVOKABLE void appeared();
    // The alert's button: the alert goes, then its action runs.
    Q_INVOKABLE void confirmAlert();
    Q_INVOKABLE void dismissSecretsNotice();
    Q_INVOKABLE void dismissStoreNotice();

signals:
    void showMainContentViewChanged();
    void showPopUpChanged();
    void contentChanged();
    void alertChanged();
    void secretsNoticeShownChanged();
    void storeNoticeShownChanged();

private:
    struct SignedInSide {
        CoursesViewModel *courses = nullptr;
        HomeFeedViewModal *home = nullptr;
        EventViewmodel *events = nullptr;
        GlobalSearchViewModel *globalSearch = nullptr;
        BrowseLearningPathViewModel *learningPaths = nullptr;
        BrowseLearningPathViewModel *otherLearningPaths = nullptr;
        BrowseBookViewModel *books = nullptr;
        SnippetViewModel *snippets = nullptr;
        InstructorLedCourseViewModel *instructorLed = nullptr;
        DeleteTodoViewModel *deleteTodo = nullptr;
        FilterSearchViewModel *filterSearch = nullptr;
        TodoAddActivityViewmodel *todoAddActivity = nullptr;
        TodoKnowledgeAreaTagViewModal *todoTags = nullptr;
        TodoAddCourseViewModel *todoAddCourse = nullptr;
        DocumentViewModel *documents = nullptr;
        LearningPathPreviewDetailViewModel *learningPath = nullptr;
        AppUpdateViewModel *appUpdate = nullptr;
        LastCourseViewModel *lastCourse = nullptr;
        // The root's journal view model: the cards record the entry whose to-dos they open in it.
        JournalViewmodel *journal = nullptr;
        // The root's announcement lists: the top bars' unseen count.
        AnnouncementViewModel *announcements = nullptr;
    };
    // Makes the signed-in side's view models the first time; the root owns them.
    const SignedInSide &signedInSide() const;

    void updateContent();
    void restoreLanguage(bool signedIn);
    void showSecretsNoticeOnce();
    void takeStoreRecovery(AppDelegate &delegate);

    UniversalLinkNavigation *m_linkNavigation = nullptr;
    ShareExtensionResponse *m_shareResponse = nullptr;
    LocalizationViewModel *m_localizationViewModel = nullptr;
    MainViewModel *m_mainViewModel = nullptr;
    mutable SignedInSide m_signedInSide;
    AuthViewModel *m_authViewModel = nullptr;
    SignedInHost *m_signedInHost = nullptr;
    bool m_showMainContentView = false;
    bool m_showPopUp = false;
    bool m_secretsNoticeShown = false;
    bool m_storeNoticeShown = false;
    // What the store's opening did (an AppDelegate::StoreRecovery), taken once from the delegate.
    int m_storeRecovery = 0;
    Content m_content = Content::Splash;
};
