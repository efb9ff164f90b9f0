// The check-in screen and its pages, and the discussion screens, rendered offscreen with the real
// screens: what the learner reads on each page, the confirmation from the keyboard, the error page's
// retry showing the loading state, and the close button rebuilding the root once.

#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "ShownView.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "CountingRebuilder.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "feedback/AttendanceViewModel.h"
#include "feedback/Survey.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QQuickItem *find(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    const QList<QQuickItem *> children = under->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = find(child, name))
            return found;
    return nullptr;
}

bool shown(QQuickItem *item)
{
    return item && item->isVisible();
}

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Every text the item and those under it show.
QStringList textsUnder(QQuickItem *item)
{
    QStringList texts;
    if (!item)
        return texts;
    if (item->inherits("QQuickText"))
        texts.append(item->property("text").toString());
    for (QQuickItem *child : item->childItems())
        texts += textsUnder(child);
    return texts;
}

QString textOf(QQuickItem *under, const QString &name)
{
    QQuickItem *item = find(under, name);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

AttendanceSection clinic()
{
    AttendanceSection section;
    section.name = QStringLiteral("Role-play clinic");
    section.date = QStringLiteral("2024-03-22");
    section.startTime = QStringLiteral("09:30");
    section.endTime = QStringLiteral("14:00");
    return section;
}

} // namespace

class tst_AttendanceScreens : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    QList<Responder> m_held;
    bool m_hold = true;
    std::unique_ptr<AttendanceViewModel> m_viewModel;

    std::unique_ptr<QQuickView> show(const QString &file, const QVariantMap &properties)
    {
        return shownView(m_engine, QUrl(QStringLiteral("qrc:/Velmora/%1.qml").arg(file)), properties,
                         QSize(390, 844));
    }

    // The check-in screen on a view model of the test's own.
    std::unique_ptr<QQuickView> checkIn(qint64 sectionId)
    {
        m_viewModel = std::make_unique<AttendanceViewModel>();
        m_viewModel->setSectionId(sectionId);
        return show(QStringLiteral("AttendanceMainView"),
                    {{QStringLiteral("sectionId"), sectionId},
                     {QStringLiteral("attendanceViewModel"), QVariant::fromValue(m_viewModel.get())}});
    }

    // The screen after a reply.
    std::unique_ptr<QQuickView> answered(const AttendanceModel &reply)
    {
        std::unique_ptr<QQuickView> view = checkIn(8101);
        if (view)
            m_viewModel->present(ViewState<AttendanceModel>::success(reply));
        return view;
    }

    static void typeText(QQuickView &view, const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(&view, *c);
    }

    static QQuickItem *root(const QQuickView &view) { return view.rootObject(); }

    static void tap(QQuickView &view, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        m_server.setHandler([this](const RecordedRequest &, const Responder &responder) {
            if (m_hold)
                m_held.append(responder);
            else
                responder.drop();
        });
        User user;
        user.firstName = QStringLiteral("Ana");
        user.email = QStringLiteral("ana@fjordline.example");
        user.token = QStringLiteral("bearer-screens");
        Auth::setUser(user);
    }

    void init()
    {
        m_held.clear();
        m_hold = true;
        m_server.clearRequests();
    }

    void cleanup() { m_viewModel.reset(); }

    void theConfirmationAsksFirst()
    {
        const std::unique_ptr<QQuickView> view = checkIn(8101);
        QVERIFY(view);
        QQuickItem *page = find(root(*view), QStringLiteral("attendanceConfirmation"));
        QVERIFY(shown(page));
        QCOMPARE(textOf(page, QStringLiteral("question")), QStringLiteral("Check in to this session?"));
        QQuickItem *confirm = find(page, QStringLiteral("confirmButton"));
        QQuickItem *cancel = find(page, QStringLiteral("cancelButton"));
        QCOMPARE(textOf(confirm, QStringLiteral("title")), QStringLiteral("Yes"));
        QCOMPARE(textOf(cancel, QStringLiteral("title")), QStringLiteral("Cancel"));
        QCOMPARE(accessibleName(confirm), QStringLiteral("Yes"));
        QCOMPARE(accessibleName(cancel), QStringLiteral("Cancel"));
        QTRY_VERIFY(confirm->hasActiveFocus());
        QVERIFY(shown(find(confirm, QStringLiteral("focusRing"))));
        QTest::keyClick(view.get(), Qt::Key_Tab);
        QTRY_VERIFY(cancel->hasActiveFocus());
        QVERIFY(shown(find(cancel, QStringLiteral("focusRing"))));
        QCOMPARE(m_server.requests().size(), 0);
    }

    void escapeSendsNothingAndClosesTheScreen()
    {
        const std::unique_ptr<QQuickView> view = checkIn(8101);
        QVERIFY(view);
        QSignalSpy dismissed(root(*view), SIGNAL(dismissRequested()));
        QTRY_VERIFY(find(root(*view), QStringLiteral("confirmButton"))->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), 0);
    }

    // Enter on the cancel button, where Tab took the focus, presses it: nothing is sent.
    void enterOnCancelDeclines()
    {
        const std::unique_ptr<QQuickView> view = checkIn(8101);
        QVERIFY(view);
        QSignalSpy dismissed(root(*view), SIGNAL(dismissRequested()));
        QTRY_VERIFY(find(root(*view), QStringLiteral("confirmButton"))->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Tab);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(dismissed.size(), 1);
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), 0);
    }

    // Enter confirms (the confirmation's first focus); the loading animation shows until the reply is
    // in, and a second Enter meanwhile sends nothing more.
    void enterChecksInOnceWithLoadingShown()
    {
        const std::unique_ptr<QQuickView> view = checkIn(8101);
        QVERIFY(view);
        QTRY_VERIFY(find(root(*view), QStringLiteral("confirmButton"))->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Enter);
        QTRY_VERIFY(shown(find(root(*view), QStringLiteral("attendanceLoading"))));
        QCOMPARE(textOf(root(*view), QStringLiteral("loadingCaption")), QStringLiteral("Checking you in…"));
        QVERIFY(!find(root(*view), QStringLiteral("attendanceConfirmation")));
        QTRY_COMPARE(m_held.size(), 1);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), 1);
        m_held.first().respond(TestResponse::json(
            200, R"({"success":true,"result":{"section":{"name":"Role-play clinic","date":"2024-03-22"}}})"));
        QTRY_VERIFY(shown(find(root(*view), QStringLiteral("attendanceResponsePage"))));
    }

    void theErrorPageRetriesWithLoadingShown()
    {
        m_hold = false;
        const std::unique_ptr<QQuickView> view = checkIn(8101);
        QVERIFY(view);
        m_viewModel->confirm();
        QQuickItem *error = nullptr;
        QTRY_VERIFY(shown(error = find(root(*view), QStringLiteral("attendanceError"))));
        QCOMPARE(textOf(error, QStringLiteral("heading")), QStringLiteral("Something went wrong"));
        m_hold = true;
        tap(*view, find(error, QStringLiteral("retryButton")));
        QTRY_VERIFY(shown(find(root(*view), QStringLiteral("attendanceLoading"))));
        QTRY_COMPARE(m_held.size(), 1);
        m_held.first().respond(TestResponse::json(200, R"({"success":false})"));
        QTRY_VERIFY(shown(find(root(*view), QStringLiteral("invalidSessionView"))));
    }

    // What the learner reads on each result page; the refused page shows the session as the recorded
    // one does, the invalid page shows none.
    void resultPagesShowTheirTexts_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::newRow("recorded") << true << true << "attendanceResponsePage"
                                  << "Congratulations!"
                                  << "Your attendance has been recorded."
                                  << "Role-play clinic"
                                  << "22nd March 2024";
        QTest::newRow("recorded without a session")
            << true << false << "attendanceResponsePage"
            << "Congratulations!"
            << "Your attendance has been recorded." << AttendanceResult::sample().section.name.value() << "";
        QTest::newRow("refused") << false << true << "accessDeneidView"
                                 << "Access denied"
                                 << "Your attendance could not be recorded for this session."
                                 << "Role-play clinic"
                                 << "22nd March 2024";
        QTest::newRow("invalid") << false << false << "invalidSessionView"
                                 << "Access denied"
                                 << "Your attendance could not be recorded for this session."
                                 << ""
                                 << "";
    }
    void resultPagesShowTheirTexts()
    {
        QFETCH(bool, success);
        QFETCH(bool, withSession);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, name);
        QFETCH(QString, date);
        AttendanceModel reply;
        reply.success = success;
        reply.message = QStringLiteral("Server words never shown");
        if (withSession)
            reply.result = AttendanceResult{clinic()};
        const std::unique_ptr<QQuickView> view = answered(reply);
        QVERIFY(view);
        QQuickItem *shownPage = nullptr;
        QTRY_VERIFY(shown(shownPage = find(root(*view), page)));
        QCOMPARE(textOf(shownPage, QStringLiteral("title")), title);
        QCOMPARE(textOf(shownPage, QStringLiteral("message")), message);
        QCOMPARE(textOf(find(shownPage, QStringLiteral("closeButton")), QStringLiteral("title")),
                 QStringLiteral("Close"));
        const bool invalid = page == QLatin1String("invalidSessionView");
        QCOMPARE(find(shownPage, QStringLiteral("caption")) != nullptr, !invalid);
        QCOMPARE(find(shownPage, QStringLiteral("separator")) != nullptr, !invalid);
        if (!invalid) {
            QCOMPARE(textOf(shownPage, QStringLiteral("caption")), QStringLiteral("Session"));
            QCOMPARE(textOf(shownPage, QStringLiteral("sectionName")), name);
            QCOMPARE(textOf(shownPage, QStringLiteral("sectionDate")), date);
            QCOMPARE(textOf(shownPage, QStringLiteral("sectionStartTime")),
                     withSession ? QStringLiteral("09:30 AM") : QString());
            QCOMPARE(textOf(shownPage, QStringLiteral("sectionEndTime")),
                     withSession ? QStringLiteral("02:00 PM") : QString());
        }
        QVERIFY(!textsUnder(root(*view)).contains(*reply.message));
        QVERIFY(!view->grabWindow().isNull());
    }

    void closeRebuildsTheRootOnce()
    {
        CountingRebuilder rebuilder;
        const SharedOverride<RootRebuilder> installed(rebuilder);
        const std::unique_ptr<QQuickView> view =
            answered(AttendanceModel{true, std::nullopt, AttendanceResult{clinic()}});
        QVERIFY(view);
        QSignalSpy dismissed(root(*view), SIGNAL(dismissRequested()));
        QQuickItem *close = nullptr;
        QTRY_VERIFY(shown(close = find(root(*view), QStringLiteral("closeButton"))));
        tap(*view, close);
        tap(*view, close);
        QCOMPARE(rebuilder.rebuilds, 1);
        QVERIFY(dismissed.size() >= 1);
    }

    void theDiscussionListShowsItsEntries()
    {
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("DiscussionListView"),
                 {{QStringLiteral("surveys"), Survey::asList(Survey::samples())}});
        QVERIFY(view);
        QTRY_COMPARE(find(root(*view), QStringLiteral("discussionRows"))->property("count").toInt(), 3);
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = find(root(*view), QStringLiteral("notificationCard"))) != nullptr);
        QCOMPARE(find(card, QStringLiteral("cardTitle"))->property("title").toString(),
                 Survey::samples().first().title);
        QCOMPARE(find(card, QStringLiteral("cardName"))->property("title").toString(),
                 Survey::samples().first().name);
        QVERIFY(shown(find(card, QStringLiteral("avatar"))));

        const std::unique_ptr<QQuickView> empty = show(QStringLiteral("DiscussionListView"), {});
        QVERIFY(empty);
        QCOMPARE(find(root(*empty), QStringLiteral("discussionRows"))->property("count").toInt(), 0);
    }

    void aLongTitleStopsAtTwoLines()
    {
        Survey survey = Survey::samples().first();
        survey.title = QStringLiteral("A title long enough to run over three lines on a card of this width, "
                                      "and then some more words so that it surely does");
        survey.name.clear();
        const std::unique_ptr<QQuickView> view = show(
            QStringLiteral("DiscussionListView"), {{QStringLiteral("surveys"), Survey::asList({survey})}});
        QVERIFY(view);
        QQuickItem *title = nullptr;
        QTRY_VERIFY((title = find(root(*view), QStringLiteral("cardTitle"))) != nullptr);
        QTRY_VERIFY(title->property("truncated").toBool());
        QCOMPARE(title->property("lineCount").toInt(), 2);
        QVERIFY(shown(find(root(*view), QStringLiteral("avatar"))));
    }

    void theCreateFormKeepsWhatIsTyped()
    {
        const std::unique_ptr<QQuickView> view = show(QStringLiteral("CreateDiscussion"), {});
        QVERIFY(view);
        QCOMPARE(textOf(root(*view), QStringLiteral("heading")), QStringLiteral("Create a topic"));
        QQuickItem *title = find(root(*view), QStringLiteral("titleField"));
        QTRY_VERIFY(title->hasActiveFocus());
        typeText(*view, "Shift handover");
        QCOMPARE(root(*view)->property("title").toString(), QStringLiteral("Shift handover"));
        QTest::keyClick(view.get(), Qt::Key_Tab);
        typeText(*view, "Notes");
        QCOMPARE(root(*view)->property("description").toString(), QStringLiteral("Notes"));
        QCOMPARE(textOf(find(root(*view), QStringLiteral("startButton")), QStringLiteral("title")),
                 QStringLiteral("Start discussion"));
        QCOMPARE(m_server.requests().size(), 0);
    }
};

VELMORA_TEST_MAIN(tst_AttendanceScreens)
#include "tst_AttendanceScreens.moc"
