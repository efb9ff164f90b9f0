// The post composer end to end against the demo server, through the real Home tab and sheet, typed
// and clicked as a learner does, pictures from a picker double: a text with a link and markup, a
// known and a new topic, a group and two pictures put in another order go out as one multipart post
// (escaped HTML, the pictures in the new order), the sheet closes a moment later and the "post added"
// toast and the post show on the tab; a learner without groups posts with the "save" wording; a
// learner the server refuses keeps everything and reads why; and what the share tool hands over
// (a text, a YouTube link, three pictures) opens the composer filled, discard and a dismissal each
// leaving the hand-over empty.

#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "SceneInput.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/ShareIntake.h"
#include "app/SharedItems.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/LocalizationManager.h"
#include "browse/BrowsePages.h"
#include "course/CoursesViewModel.h"
#include "home/HomeFeedViewModal.h"
#include "home/HomeMainRules.h"
#include "home/HomePages.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "kit/Console.h"
#include "shell/LastCourseViewModel.h"
#include "shell/ScreenRegistry.h"
#include "snippet/ComposerForm.h"
#include "snippet/ImagePicker.h"
#include "snippet/ShareExtensionResponse.h"
#include "snippet/SnippetPages.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace composerEndToEnd {

QQuickItem *composerFindIn(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name && under->isVisible())
        return under;
    for (QQuickItem *child : under->childItems())
        if (QQuickItem *found = composerFindIn(child, name))
            return found;
    return nullptr;
}

// A picker that answers at once with its files, as if the learner had picked them.
class ComposerPickerDouble : public ImagePicker {
public:
    QStringList files;
    int presented = 0;
    void present(QObject *, Done done) override
    {
        ++presented;
        done(files);
    }
};

// A solid picture of its own size, saved as a file: its size marks it in the post's JPEG bytes.
QString composerPicture(const QTemporaryDir &folder, const QString &name, QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.filePath(name);
    image.save(path, "PNG");
    return path;
}

// The size in bytes of the post's picture part at `index`, as the server's log lists it; -1 for none.
qsizetype composerPartSize(const QString &body, int index)
{
    const QRegularExpression part(
        QStringLiteral("content_image_file\\[%1\\]\\[file\\]=<file \"[^\"]*\", (\\d+) bytes>").arg(index));
    const QRegularExpressionMatch match = part.match(body);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace composerEndToEnd

using namespace composerEndToEnd;

class tst_ComposerSheetEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    ComposerPickerDouble m_picker;
    std::unique_ptr<SharedOverride<ImagePicker>> m_sharedPicker;
    QTemporaryDir m_pictures;

    struct Shown {
        std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>();
        std::unique_ptr<AuthViewModel> auth = std::make_unique<AuthViewModel>();
        std::unique_ptr<LastCourseViewModel> lastCourse = std::make_unique<LastCourseViewModel>();
        std::unique_ptr<ShareExtensionResponse> share = std::make_unique<ShareExtensionResponse>();
        std::unique_ptr<CoursesViewModel> courses = std::make_unique<CoursesViewModel>(CourseStatus::all);
        std::unique_ptr<InstructorLedCourseViewModel> instructorLed =
            std::make_unique<InstructorLedCourseViewModel>();
        std::unique_ptr<SignedInHost> host;
        std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
        std::unique_ptr<QObject> view;

        QQuickItem *root() const { return qobject_cast<QQuickItem *>(view.get()); }
        QQuickItem *find(const QString &name) const { return composerFindIn(window->contentItem(), name); }
        QQuickItem *tab() const { return find(QStringLiteral("homeMain")); }
        HomeMainRules *rules() const
        {
            return tab() ? tab()->property("rules").value<HomeMainRules *>() : nullptr;
        }
        QQuickItem *composer() const { return find(QStringLiteral("homePlusButtonView")); }
        ComposerForm *form() const
        {
            return composer() ? composer()->property("form").value<ComposerForm *>() : nullptr;
        }
        QQuickItem *inComposer(const QString &name) const { return composerFindIn(composer(), name); }
        void click(QQuickItem *item) const { SceneInput::tapCentre(window.get(), item); }
        void type(const QString &text) const
        {
            for (const QChar character : text) {
                if (character == QLatin1Char('\n'))
                    QTest::keyClick(window.get(), Qt::Key_Return);
                else
                    QTest::keyClick(window.get(), character.toLatin1());
            }
        }
    };

    std::unique_ptr<Shown> showHomeTab()
    {
        auto shown = std::make_unique<Shown>();
        shown->host = std::make_unique<SignedInHost>(*shown->main, *shown->auth);
        shown->host->setHostChecks(nullptr, shown->lastCourse.get());
        shown->host->setShareExtension(shown->share.get());
        shown->host->setBrowseLists(shown->courses.get(), shown->instructorLed.get());
        shown->engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(shown->engine.get(),
                                QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        shown->view.reset(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(shown->host.get())},
             {QStringLiteral("runsStartUp"), false}}));
        QQuickItem *item = shown->root();
        if (!item) {
            qWarning() << component.errorString();
            return shown;
        }
        shown->window->resize(390, 844);
        item->setParentItem(shown->window->contentItem());
        item->setSize(QSizeF(390, 844));
        shown->window->show();
        shown->main->setSelectedMainTabBarItem(MainTabBarItem::home);
        return shown;
    }

    // The Home tab's add button opens the composer, its topics and groups loaded.
    static bool openComposer(const Shown &shown)
    {
        if (!QTest::qWaitFor([&] { return shown.find(QStringLiteral("homePlusButton")) != nullptr; }, 15000))
            return false;
        shown.click(shown.find(QStringLiteral("homePlusButton")));
        return QTest::qWaitFor(
            [&] {
                return shown.form() && shown.form()->addSnippetVm() &&
                       !shown.form()->addSnippetVm()->isLoading() &&
                       !shown.form()->addSnippetVm()->allTags().isEmpty();
            },
            15000);
    }

    // Types into the topic (or audience) input and takes a suggestion with the keys: Down `steps`
    // times from the first row, then Return.
    static bool pick(const Shown &shown, const QString &chips, const QString &typed, int steps)
    {
        QQuickItem *field = shown.inComposer(chips);
        if (!field)
            return false;
        field->property("input").value<QQuickItem *>()->forceActiveFocus();
        shown.type(typed);
        const bool topics = chips == QLatin1String("topicChips");
        if (!QTest::qWaitFor(
                [&] {
                    return topics ? shown.form()->inputTag() == typed
                                  : shown.form()->inputGroupTag() == typed;
                },
                5000))
            return false;
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(shown.window.get(), Qt::Key_Down);
        QTest::keyClick(shown.window.get(), Qt::Key_Return);
        return true;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_sharedPicker = std::make_unique<SharedOverride<ImagePicker>>(m_picker);
    }
    void cleanupTestCase() { m_sharedPicker.reset(); }

    void init()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        HomePages::registerMainScreen(*m_registry);
        BrowsePages::registerSearchScreens(*m_registry);
        SnippetPages::registerSnippetScreens(*m_registry);
        m_picker.files.clear();
    }
    void cleanup()
    {
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.endTest();
    }

    // Ana: a text with a link and markup, a known topic and a new one, a group, two pictures swapped;
    // confirmed, one post goes out as she composed it, the sheet closes and the tab shows the post.
    void aComposedPostReachesTheServerAndTheTab()
    {
        QVERIFY(m_app.signInLearner());
        const std::unique_ptr<Shown> shown = showHomeTab();
        QVERIFY(openComposer(*shown));
        QCOMPARE(shown->inComposer(QStringLiteral("postButton"))->property("title").toString(),
                 QStringLiteral("share"));

        shown->inComposer(QStringLiteral("composerText"))
            ->property("editor")
            .value<QQuickItem *>()
            ->forceActiveFocus();
        shown->type(QStringLiteral("Seals <b> & ropes: https://vimeo.com/76979871\nsee  you"));
        QTRY_COMPARE(shown->form()->textInput(),
                     QStringLiteral("Seals <b> & ropes: https://vimeo.com/76979871\nsee  you"));

        QVERIFY(pick(*shown, QStringLiteral("topicChips"), QStringLiteral("safe"), 1));
        QTRY_COMPARE(shown->form()->tagCount(), 1);
        QVERIFY(pick(*shown, QStringLiteral("topicChips"), QStringLiteral("Mooring drill"), 0));
        QTRY_COMPARE(shown->form()->tagCount(), 2);
        QVERIFY(pick(*shown, QStringLiteral("audienceChips"), QStringLiteral("harb"), 0));
        QTRY_COMPARE(shown->form()->groupTagCount(), 1);

        const QSize first(64, 48);
        const QSize second(1200, 900);
        m_picker.files = {composerPicture(m_pictures, QStringLiteral("first.png"), first, Qt::red),
                          composerPicture(m_pictures, QStringLiteral("second.png"), second, Qt::blue)};
        shown->click(shown->inComposer(QStringLiteral("photoTile")));
        QTRY_COMPARE(shown->form()->images()->count(), 2);
        // Whichever finished reading first came first; Ctrl+Right on the first moves it behind.
        const QSize leading = shown->form()->images()->entries().constFirst().image.size();
        QTRY_VERIFY(shown->inComposer(QStringLiteral("thumbnail")));
        QQuickItem *thumbnail = shown->inComposer(QStringLiteral("thumbnail"));
        thumbnail->forceActiveFocus();
        QTest::keyClick(shown->window.get(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(shown->form()->images()->entries().constLast().image.size(), leading);

        QVERIFY(m_app.server.clearRequests());
        shown->click(shown->inComposer(QStringLiteral("postButton")));
        QTRY_VERIFY(shown->find(QStringLiteral("alertYes")));
        QCOMPARE(shown->find(QStringLiteral("alertMessage"))->property("text").toString(),
                 QStringLiteral("Do you want to share this post with the chosen groups and teams?"));
        QQuickItem *yes = shown->find(QStringLiteral("alertYes"));
        shown->click(yes);
        // A second press while the post is out sends nothing more.
        shown->form()->confirm();
        shown->form()->post();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.server.requestsTo(QStringLiteral("addSnippet")).isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown->rules()->showingSheet(), 10000);
        const QList<LoggedRequest> posts = m_app.server.requestsTo(QStringLiteral("addSnippet"));
        QCOMPARE(posts.size(), 1);
        const QString body = posts.constFirst().body;
        QVERIFY2(body.contains(
                     QStringLiteral("<p>Seals &lt;b&gt; &amp; ropes: <a href=\"https://vimeo.com/76979871\">"
                                    "https://vimeo.com/76979871</a><br/>see&nbsp;&nbsp;you</p>")),
                 qPrintable(body.left(600)));
        QVERIFY(body.contains(QStringLiteral("Mooring drill")));
        // The picture that led is posted second: the bigger one's part is the bigger.
        const bool bigFirst = leading != second;
        QVERIFY2(composerPartSize(body, 0) > 0 && composerPartSize(body, 1) > 0, qPrintable(body.right(400)));
        QCOMPARE(composerPartSize(body, 0) > composerPartSize(body, 1), bigFirst);
        QTRY_VERIFY(shown->find(QStringLiteral("showSaveToast")));
        QCOMPARE(shown->find(QStringLiteral("showSaveToast"))->property("text").toString(),
                 QStringLiteral("Your post was added"));
        // The post is the feed's newest item, on its last page: scrolled to the end, the tab shows it.
        HomeFeedViewModal *feed = shown->rules()->feed();
        QQuickItem *list = shown->find(QStringLiteral("homeFeedList"));
        QVERIFY(feed && list);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QMetaObject::invokeMethod(list, "positionViewAtEnd");
                return !feed->isLoading() && feed->total() > 0 &&
                       feed->homeFeedData().size() >= feed->total();
            }(),
            20000);
        const FeedData &newest = feed->homeFeedData().constLast();
        QVERIFY(newest.data);
        QVERIFY(newest.data->description.value_or(QString()).contains(QStringLiteral("Seals &lt;b&gt;")));
    }

    // Priya manages no group: "save" and its question, and a post without an audience.
    void aLearnerWithoutGroupsSaves()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("priya.nair@fjordline.example")));
        const std::unique_ptr<Shown> shown = showHomeTab();
        QVERIFY(openComposer(*shown));
        QCOMPARE(shown->inComposer(QStringLiteral("postButton"))->property("title").toString(),
                 QStringLiteral("save"));
        shown->inComposer(QStringLiteral("composerText"))
            ->property("editor")
            .value<QQuickItem *>()
            ->forceActiveFocus();
        shown->type(QStringLiteral("Night checks"));
        QVERIFY(pick(*shown, QStringLiteral("topicChips"), QStringLiteral("safe"), 1));
        shown->inComposer(QStringLiteral("audienceChips"))
            ->property("input")
            .value<QQuickItem *>()
            ->forceActiveFocus();
        shown->type(QStringLiteral("x"));
        QTRY_VERIFY(shown->inComposer(QStringLiteral("audienceFootnote")));
        QCOMPARE(shown->inComposer(QStringLiteral("audienceFootnote"))->property("text").toString(),
                 QStringLiteral("You do not manage any groups or teams"));
        shown->click(shown->inComposer(QStringLiteral("postButton")));
        QTRY_VERIFY(shown->find(QStringLiteral("alertYes")));
        QCOMPARE(shown->find(QStringLiteral("alertMessage"))->property("text").toString(),
                 QStringLiteral("Do you want to save this post?"));
        shown->click(shown->find(QStringLiteral("alertYes")));
        QTRY_VERIFY_WITH_TIMEOUT(!shown->rules()->showingSheet(), 15000);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("addSnippet")).size(), 1);
    }

    // Sven's own record says he may post; the server does not: the sheet stays with everything and
    // shows the server's reason, and nobody is signed out.
    void aRefusedPostKeepsEverything()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("sven.holm@fjordline.example")));
        const std::unique_ptr<Shown> shown = showHomeTab();
        QVERIFY(openComposer(*shown));
        shown->inComposer(QStringLiteral("composerText"))
            ->property("editor")
            .value<QQuickItem *>()
            ->forceActiveFocus();
        shown->type(QStringLiteral("Keep this"));
        QVERIFY(pick(*shown, QStringLiteral("topicChips"), QStringLiteral("safe"), 1));
        shown->click(shown->inComposer(QStringLiteral("postButton")));
        QTRY_VERIFY2(shown->find(QStringLiteral("alertYes")),
                     qPrintable(QStringLiteral("%1 %2 %3 %4 %5 %6")
                                    .arg(shown->form()->textFlag())
                                    .arg(shown->form()->textValidation())
                                    .arg(shown->form()->tagValidation())
                                    .arg(shown->form()->tagFlag())
                                    .arg(shown->form()->groupTagValidation())
                                    .arg(shown->form()->showAlert())));
        shown->click(shown->find(QStringLiteral("alertYes")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->inComposer(QStringLiteral("composerToast")), 15000);
        QCOMPARE(shown->inComposer(QStringLiteral("composerToast"))->property("text").toString(),
                 QStringLiteral("You are not allowed to post snippets."));
        QVERIFY(!shown->form()->loadingAPI());
        QTest::qWait(2500);
        QVERIFY(shown->rules()->showingSheet());
        QCOMPARE(shown->form()->textInput(), QStringLiteral("Keep this"));
        QCOMPARE(shown->form()->tagCount(), 1);
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
    }

    void theShareToolFillsTheComposer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("discard");
        for (const char *kind : {"text", "link", "images"}) {
            QTest::addRow("%s, discarded", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, dismissed", kind) << QString::fromLatin1(kind) << false;
        }
    }

    void theShareToolFillsTheComposer()
    {
        QFETCH(QString, kind);
        QFETCH(bool, discard);
        QVERIFY(m_app.signInLearner());
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(shown->find(QStringLiteral("homePlusButton")), 15000);
        QTemporaryDir storeRoot;
        AppGroupStore store = SharedItems::storeOfThisEdition(storeRoot.path());
        ShareIntake intake(*shown->share, store);
        const ShareLimits limits;
        QString message;
        if (kind == QLatin1String("text"))
            QVERIFY2(SharedItems::writeText(store, QStringLiteral("From the dock"), limits, &message),
                     qPrintable(message));
        else if (kind == QLatin1String("link"))
            QVERIFY2(SharedItems::writeUrl(store,
                                           QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ"),
                                           limits, &message),
                     qPrintable(message));
        else
            QVERIFY2(SharedItems::writeImages(
                         store,
                         {composerPicture(m_pictures, QStringLiteral("s1.png"), {30, 20}, Qt::red),
                          composerPicture(m_pictures, QStringLiteral("s2.png"), {31, 20}, Qt::green),
                          composerPicture(m_pictures, QStringLiteral("s3.png"), {32, 20}, Qt::blue)},
                         limits, &message),
                     qPrintable(message));
        intake.shareSnippetData();
        QTRY_VERIFY_WITH_TIMEOUT(shown->form(), 10000);
        if (kind == QLatin1String("text")) {
            QCOMPARE(shown->form()->textInput(), QStringLiteral("From the dock"));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(shown->form()->videoUploadSheet());
            QTRY_VERIFY(shown->inComposer(QStringLiteral("videoPanel")));
        } else {
            QCOMPARE(shown->form()->images()->count(), 3);
            QCOMPARE(shown->form()->images()->images().at(2).width(), 32);
        }
        if (discard) {
            // The link's panel covers the sheet: its own Discard closes it first.
            if (kind == QLatin1String("link")) {
                shown->click(composerFindIn(shown->inComposer(QStringLiteral("videoPanel")),
                                            QStringLiteral("discardButton")));
                QTRY_VERIFY(shown->form() && !shown->form()->videoUploadSheet());
            }
            shown->click(shown->inComposer(QStringLiteral("composerDiscard")));
        } else {
            QMetaObject::invokeMethod(shown->rules(), "sheetDismissed");
        }
        QTRY_VERIFY(!shown->rules()->showingSheet());
        QCOMPARE(shown->share->sharedText(), QString());
        QVERIFY(!shown->share->sharedUrl());
        QVERIFY(!shown->share->sharedImage());
        QVERIFY(!shown->share->addSnippetSheetToggle());
        // The add button then opens an empty composer.
        shown->click(shown->find(QStringLiteral("homePlusButton")));
        QTRY_VERIFY(shown->form());
        QCOMPARE(shown->form()->textInput(), QString());
        QCOMPARE(shown->form()->images()->count(), 0);
        QVERIFY(!shown->form()->videoUploadSheet());
    }
};

VELMORA_TEST_MAIN(tst_ComposerSheetEndToEnd)
#include "tst_ComposerSheetEndToEnd.moc"
