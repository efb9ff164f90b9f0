// The composer sheet offscreen: each state (empty, refused by each check, the confirmation in both
// wordings, posting, a refused post), the attachment area's three contents with the add tile and the
// over-limit message, both pickers' panels (rows, the new-topic row, no results, headings, footnotes),
// and the keys: Tab from the text through the pickers to the photo tile, Enter taking a highlighted
// row, Ctrl+Right moving a picture, Escape closing a panel and then discarding.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "snippet/AddSnippetTagVM.h"
#include "snippet/ComposerForm.h"
#include "snippet/ShareExtensionResponse.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QImage sheetPicture(Qt::GlobalColor colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QList<GroupTeam> sheetGroups()
{
    return {{8, QStringLiteral("Harbour crew"), QString(), QStringLiteral("group"), true},
            {9, QStringLiteral("Harbour pilots"), QString(), QStringLiteral("team"), true}};
}

} // namespace

class tst_ComposerSheetScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<AddSnippetTagVM> m_vm;
    std::unique_ptr<ShareExtensionResponse> m_share;
    QQuickItem *m_sheet = nullptr;

    bool shown(const QString &name) const { return m_scene->shown(name); }
    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    ComposerForm *form() const { return m_sheet->property("form").value<ComposerForm *>(); }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }

    void showSheet(bool withGroups = true)
    {
        m_vm->setAllTagArrays(
            {QStringLiteral("Safety"), QStringLiteral("Harbour safety"), QStringLiteral("Cargo")});
        if (withGroups)
            m_vm->setAllGroupAndTeamsArrays(sheetGroups());
        m_sheet = m_scene->show(
            QStringLiteral("HomePlusButtonView"),
            {{QStringLiteral("addSnippetViewModal"), QVariant::fromValue<QObject *>(m_vm.get())},
             {QStringLiteral("shareExtension"), QVariant::fromValue<QObject *>(m_share.get())},
             {QStringLiteral("loadsOnAppear"), false}});
        QVERIFY(m_sheet);
        m_sheet->setSize(QSizeF(390, 760));
        m_scene->window().resize(390, 760);
    }
    void fill()
    {
        form()->setTextInput(QStringLiteral("Check the seals"));
        form()->topics()->setInputText(QStringLiteral("Safety") + ChipFieldModel::pickMarker());
        form()->audience()->setInputText(QStringLiteral("Harbour crew") + ChipFieldModel::pickMarker());
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        m_scene = std::make_unique<ShellScene>();
        m_vm = std::make_unique<AddSnippetTagVM>();
        m_share = std::make_unique<ShareExtensionResponse>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_sheet = nullptr;
    }

    // Empty: the text box empty (its placeholder only drawn), the invitation, "share", no message.
    void theEmptySheet()
    {
        showSheet();
        QCOMPARE(form()->textInput(), QString());
        QVERIFY(shown(QStringLiteral("invitationRow")));
        QVERIFY(shown(QStringLiteral("photoTile")) && shown(QStringLiteral("videoTile")));
        QVERIFY(!shown(QStringLiteral("imageBlock")) && !shown(QStringLiteral("videoCard")));
        QVERIFY(shown(QStringLiteral("topicPlaceholder")) && shown(QStringLiteral("audiencePlaceholder")));
        QCOMPARE(find(QStringLiteral("postButton"))->property("title").toString(), QStringLiteral("share"));
        for (const char *message : {"textLimitRow", "textRequired", "topicRequired", "topicLimitRow",
                                    "audienceRequired", "composerLoading", "composerToast"})
            QVERIFY2(!shown(QString::fromLatin1(message)), message);
    }

    void eachRefusalShowsItsMessage_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("message");
        QTest::newRow("text over 700") << "long"
                                       << "textLimitRow";
        QTest::newRow("no text") << "noText"
                                 << "textRequired";
        QTest::newRow("no topic") << "noTopic"
                                  << "topicRequired";
        QTest::newRow("six topics") << "sixTopics"
                                    << "topicLimitRow";
        QTest::newRow("no audience") << "noAudience"
                                     << "audienceRequired";
        QTest::newRow("nine images") << "nineImages"
                                     << "imageLimitMessage";
    }

    void eachRefusalShowsItsMessage()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, message);
        showSheet();
        fill();
        if (refusal == QLatin1String("long"))
            form()->setTextInput(QString(701, QLatin1Char('x')));
        else if (refusal == QLatin1String("noText"))
            form()->setTextInput(QString());
        else if (refusal == QLatin1String("noTopic"))
            form()->topics()->removeChip(form()->topics()->chipKeyAt(0));
        else if (refusal == QLatin1String("noAudience"))
            form()->audience()->removeChip(form()->audience()->chipKeyAt(0));
        else if (refusal == QLatin1String("nineImages"))
            for (int i = 0; i < 9; ++i)
                form()->images()->append(sheetPicture(Qt::red));
        else
            for (int i = 0; i < 5; ++i) {
                form()->typeTopic(QStringLiteral("t%1").arg(i));
                form()->addNewTopic();
            }
        QQuickItem *post = find(QStringLiteral("postButton"));
        m_scene->window().show();
        QMetaObject::invokeMethod(post, "action");
        QTRY_VERIFY(shown(message));
        QVERIFY(!form()->showAlert());
        QVERIFY(!shown(QStringLiteral("alertYes")));
        if (message == QLatin1String("textLimitRow"))
            QCOMPARE(textOf(QStringLiteral("textCount")), QStringLiteral("701/700"));
        if (message == QLatin1String("topicLimitRow"))
            QCOMPARE(textOf(QStringLiteral("topicCount")), QStringLiteral("6/5"));
    }

    void theConfirmationInBothWordings_data()
    {
        QTest::addColumn<bool>("withGroups");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("groups") << true << "share"
                                << "Do you want to share this post with the chosen groups and teams?";
        QTest::newRow("no groups") << false << "save"
                                   << "Do you want to save this post?";
    }

    void theConfirmationInBothWordings()
    {
        QFETCH(bool, withGroups);
        QFETCH(QString, title);
        QFETCH(QString, message);
        showSheet(withGroups);
        m_scene->window().show();
        fill();
        QCOMPARE(find(QStringLiteral("postButton"))->property("title").toString(), title);
        form()->post();
        QTRY_VERIFY(shown(QStringLiteral("alertYes")));
        QCOMPARE(textOf(QStringLiteral("alertMessage")), message);
        // Escape closes the alert and nothing goes.
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!form()->showAlert());
        QVERIFY(!form()->loadingAPI());
    }

    // Posting shows the loading layer; a refused post takes it away and shows the reason.
    void postingAndAFailure()
    {
        showSheet();
        fill();
        form()->setLoadingAPI(true);
        QVERIFY(shown(QStringLiteral("composerLoading")));
        emit m_vm->postFailed(QStringLiteral("Server said no"));
        QVERIFY(!shown(QStringLiteral("composerLoading")));
        QTRY_VERIFY(shown(QStringLiteral("composerToast")));
        QCOMPARE(textOf(QStringLiteral("composerToast")), QStringLiteral("Server said no"));
        QCOMPARE(form()->textInput(), QStringLiteral("Check the seals"));
        // The toast sits above the buttons: the learner can post again or discard while it shows.
        QQuickItem *toast = find(QStringLiteral("composerToast"));
        QQuickItem *post = find(QStringLiteral("postButton"));
        const QRectF toastArea = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height()));
        const QRectF postArea = post->mapRectToScene(QRectF(0, 0, post->width(), post->height()));
        QVERIFY2(toastArea.bottom() <= postArea.top(), "the toast covers the post button");
    }

    // The strip: thumbnails and the add tile below eight, none at eight, the message above; the video
    // card with its title and link; the invitation back once the last goes.
    void theAttachmentAreasThreeContents()
    {
        showSheet();
        for (int i = 0; i < 3; ++i)
            form()->images()->append(sheetPicture(Qt::blue));
        QTRY_VERIFY(shown(QStringLiteral("imageStrip")));
        QTRY_VERIFY(shown(QStringLiteral("addImageTile")));
        for (int i = 0; i < 5; ++i)
            form()->images()->append(sheetPicture(Qt::blue));
        QTRY_VERIFY(!shown(QStringLiteral("addImageTile")));
        QVERIFY(!shown(QStringLiteral("imageLimitMessage")));
        form()->images()->append(sheetPicture(Qt::blue));
        QTRY_VERIFY(shown(QStringLiteral("imageLimitMessage")));
        form()->images()->replace({});
        form()->setVideoUrl(QStringLiteral("https://vimeo.com/76979871"));
        QTRY_VERIFY(shown(QStringLiteral("videoCard")));
        QCOMPARE(textOf(QStringLiteral("videoLink")), QStringLiteral("https://vimeo.com/76979871"));
        QVERIFY(!shown(QStringLiteral("imageStrip")));
        form()->deleteVideo();
        QTRY_VERIFY(shown(QStringLiteral("invitationRow")));
    }

    // The topic panel: the new-topic row, the rows, no results; the audience panel: headings and rows,
    // no results, the footnotes.
    void bothPickersPanels()
    {
        showSheet();
        form()->typeTopic(QStringLiteral("saf"));
        QTRY_VERIFY(shown(QStringLiteral("topicSuggestions")));
        QVERIFY(shown(QStringLiteral("newTopicRow")));
        QVERIFY(!shown(QStringLiteral("topicNoResults")));
        form()->typeTopic(QStringLiteral("Cargo"));
        QTRY_VERIFY(!shown(QStringLiteral("newTopicRow")));
        form()->typeTopic(QStringLiteral("zz"));
        QTRY_VERIFY(shown(QStringLiteral("topicNoResults")));
        form()->typeTopic(QString());
        QTRY_VERIFY(!shown(QStringLiteral("topicSuggestions")));

        form()->typeGroup(QStringLiteral("harb"));
        QTRY_VERIFY(shown(QStringLiteral("groupsHeading")));
        QVERIFY(shown(QStringLiteral("teamsHeading")));
        QCOMPARE(textOf(QStringLiteral("groupsHeading")), QStringLiteral("Organizational units"));
        form()->typeGroup(QStringLiteral("zz"));
        QTRY_VERIFY(shown(QStringLiteral("audienceNoResults")));
        form()->typeGroup(QString());
        form()->audience()->setInputText(QStringLiteral("Harbour crew") + ChipFieldModel::pickMarker());
        QTRY_COMPARE(textOf(QStringLiteral("audienceFootnote")),
                     QStringLiteral("Only the chosen groups and teams will see this post"));
    }

    void aLearnerWithoutGroupsIsToldAsSheTypes()
    {
        showSheet(false);
        form()->typeGroup(QStringLiteral("team"));
        QTRY_COMPARE(textOf(QStringLiteral("audienceFootnote")),
                     QStringLiteral("You do not manage any groups or teams"));
        QVERIFY(!shown(QStringLiteral("audienceSuggestions")));
    }

    // The keys: Tab from the text to the topics, the audience, the photo tile; Enter takes the
    // highlighted topic; Ctrl+Right moves the focused picture; Escape closes a panel, then discards.
    void theKeys()
    {
        showSheet();
        m_scene->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QQuickItem *editor = find(QStringLiteral("composerText"))->property("editor").value<QQuickItem *>();
        editor->forceActiveFocus();
        QTRY_VERIFY(editor->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QQuickItem *topicInput = find(QStringLiteral("topicChips"))->property("input").value<QQuickItem *>();
        QTRY_VERIFY2(topicInput->hasActiveFocus(),
                     m_scene->window().activeFocusItem()
                         ? qPrintable(QString::fromLatin1(
                                          m_scene->window().activeFocusItem()->metaObject()->className()) +
                                      m_scene->window().activeFocusItem()->objectName())
                         : "nothing");
        for (const char letter : {'c', 'a', 'r', 'g'})
            QTest::keyClick(&m_scene->window(), letter);
        QTRY_COMPARE(form()->inputTag(), QStringLiteral("carg"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Down);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_COMPARE(form()->tagCount(), 1);
        QCOMPARE(form()->topics()->tempTags().constFirst().name, QStringLiteral("Cargo"));
        QVERIFY(topicInput->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QQuickItem *audienceInput =
            find(QStringLiteral("audienceChips"))->property("input").value<QQuickItem *>();
        QTRY_VERIFY(audienceInput->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_COMPARE(m_scene->window().activeFocusItem()->objectName(), QStringLiteral("photoTile"));

        form()->images()->append(sheetPicture(Qt::red));
        form()->images()->append(sheetPicture(Qt::green));
        const qint64 first = form()->images()->entries().at(0).id;
        QTRY_VERIFY(find(QStringLiteral("thumbnail")));
        find(QStringLiteral("thumbnail"))->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(form()->images()->indexOf(first), 1);

        form()->typeGroup(QStringLiteral("harb"));
        QSignalSpy closing(form(), &ComposerForm::closeRequested);
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(form()->inputGroupTag(), QString());
        QCOMPARE(closing.count(), 0);
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(closing.count(), 1);
    }
};

VELMORA_TEST_MAIN(tst_ComposerSheetScreens)
#include "tst_ComposerSheetScreens.moc"
