// The assignment page through the real player against the demo server: the status check each time an
// assignment becomes current, the cards in the server's order with their numbers, the attachments
// fetched once and opened (two of one name apart, a missing one told and kept out, a file: address
// refused), and the drip lock over a locked assignment but not in an instructor-led course.
#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "PlayerScreensFixture.h"
#include "TestMain.h"

#include "FetchRecord.h"
#include "api/API.h"
#include "assignment/AssignmentPages.h"
#include "assignment/AssignmentViewModel.h"
#include "assignment/AttachmentRowModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "common/TextCharacters.h"
#include "course/CourseDetailQuery.h"
#include "course/DownloadService.h"
#include "media/WebEngineStart.h"
#include "player/ContainerViewModel.h"
#include "shell/ScreenKinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString luciaEmail = QStringLiteral("lucia.ortega@fjordline.example");
const QString viewerDocs = QStringLiteral("/storage/viewer-docs/");

} // namespace

class TestAssignmentEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    PlayerScreensFixture m_screens;
    std::unique_ptr<ContainerViewModel> m_vm;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *open(qint64 courseId, int secondaryIndex, bool isFromILT = false)
    {
        const std::optional<CourseDetail> outline = fetchRecord<CourseDetail>(API::getCourseDetail(courseId));
        if (!outline)
            return nullptr;
        const qint64 unitId = outline->structurePrimaryList.at(0).id;
        const std::optional<CourseDetail> detail =
            fetchRecord<CourseDetail>(API::getCourseDetail(courseId, CourseDetailQuery{unitId}));
        if (!detail)
            return nullptr;
        const std::optional<PrimaryDetail> unit =
            fetchRecord<PrimaryDetail>(API::getCoursePrimary(courseId, unitId));
        m_vm = std::make_unique<ContainerViewModel>(unit, *detail, secondaryIndex, 0);
        m_vm->setTimeTrackerManager(m_screens.tracker());
        m_scene = std::make_unique<ShellScene>();
        QVariantMap properties{{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())}};
        if (isFromILT)
            properties.insert(QStringLiteral("isFromILT"), true);
        return m_scene->show(QStringLiteral("ContainerView"), properties);
    }

    AssignmentViewModel *flags() const
    {
        return qobject_cast<AssignmentViewModel *>(
            qvariant_cast<QObject *>(m_scene->item()->property("assignmentViewModel")));
    }

    // The assignment page of the current item, once it is built.
    QQuickItem *page() const { return m_scene->find(QStringLiteral("assignmentPage")); }

    bool settled() const
    {
        return QTest::qWaitFor([&] { return !m_vm->isBusy() && !m_vm->isLoading(); }, 15000);
    }

    int requestsFor(const QString &path)
    {
        int count = 0;
        for (const LoggedRequest &request : m_app.server.requests())
            count += request.path == path;
        return count;
    }

    AttachmentRowModel *row(int index) const
    {
        QQuickItem *item = m_scene->find(QStringLiteral("attachment%1").arg(index));
        return item ? qobject_cast<AttachmentRowModel *>(qvariant_cast<QObject *>(item->property("rowModel")))
                    : nullptr;
    }

    // Taps a row's eye and waits for the fetch to end; the document it opened, if any.
    std::optional<Document> openRow(AttachmentRowModel *model)
    {
        model->displayFileFromUrl();
        if (!QTest::qWaitFor([&] { return !model->isLoading(); }, 15000))
            return std::nullopt;
        return model->document();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        const QString token = m_app.server.signIn(luciaEmail);
        QVERIFY(!token.isEmpty());
        User lucia;
        lucia.firstName = QStringLiteral("Lucía");
        lucia.email = luciaEmail;
        lucia.token = token;
        Auth::setUser(lucia);
        m_screens.setUp();
        m_screens.registerItemPageDoubles();
        AssignmentPages::registerAssignmentPage(m_screens.registry());
        QDir(DownloadService::folder(DownloadService::Target::documents)).removeRecursively();
    }

    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
        m_screens.tearDown();
        m_app.server.clearFaults();
        m_app.endTest();
    }

    void theKindIsRegisteredWithThePlayersArguments()
    {
        QVERIFY(m_screens.registry().isRegistered(ScreenKind::test));
        QCOMPARE(m_screens.registry().component(ScreenKind::test),
                 QUrl(QStringLiteral("qrc:/Velmora/TestView.qml")));
        QCOMPARE(ScreenKinds::name(ScreenKind::test), QStringLiteral("test"));
    }

    // Previous and next to an assignment run the status check each time it becomes current, for that
    // item; the view model is the player's, made with its course and unit.
    void walkingChecksTheStatusEachTime()
    {
        QVERIFY(open(4701, 5));
        QVERIFY(settled());
        QCOMPARE(m_vm->secondaryId(), qint64(47106));
        AssignmentViewModel *model = flags();
        QVERIFY(model);
        QCOMPARE(model->courceID(), 4701);
        QTRY_COMPARE(model->primaryID(), 4711);
        QTRY_VERIFY(page() != nullptr);
        // Three submissions: the header starts closed.
        QTRY_VERIFY(!model->isExpanded());
        QSignalSpy checks(model, &AssignmentViewModel::statusChecked);

        m_vm->previous();
        QVERIFY(settled());
        QTRY_COMPARE(m_vm->secondaryId(), qint64(47105));
        QTRY_VERIFY(checks.count() >= 1);
        // One saved submission, no attachment list: closed, the control offered.
        QTRY_VERIFY(!model->isExpanded());
        QVERIFY(model->showViewButton());
        const int afterPrevious = checks.count();

        // The learner opens the header; the next item decides again.
        model->toggleExpanded();
        m_vm->next();
        QVERIFY(settled());
        QTRY_COMPARE(m_vm->secondaryId(), qint64(47106));
        QTRY_VERIFY(checks.count() > afterPrevious);
        QTRY_VERIFY(!model->isExpanded());
    }

    // The first attachment's description is Devanagari of 152 code points but 101 characters as the
    // reader counts them: long. With the tall description measured, the header hides it while closed.
    void aDevanagariDescriptionCountsAsTheReaderReadsIt()
    {
        QVERIFY(open(4701, 1));
        QVERIFY(settled());
        QCOMPARE(m_vm->secondaryId(), qint64(47102));
        const std::optional<QString> text = m_vm->secondary()->assignment->materials->first().description;
        QVERIFY(text && text->size() > 101);
        QCOMPARE(characterCount(*text), 101);
        AssignmentViewModel *model = flags();
        QTRY_VERIFY(page() != nullptr);
        QQuickItem *description = m_scene->find(QStringLiteral("description"));
        QTRY_VERIFY_WITH_TIMEOUT(description && !description->property("measuring").toBool(), 20000);
        QTRY_VERIFY(!model->firstFileCanBeViewed());
        QVERIFY(model->showViewButton());
        QVERIFY(!model->isExpanded());
        QVERIFY(!m_scene->find(QStringLiteral("attachment0"))->isVisible());
    }

    void theCardsKeepTheServersOrderAndOpenAlone()
    {
        QVERIFY(open(4701, 5));
        QVERIFY(settled());
        QTRY_VERIFY(page() != nullptr);
        QStringList titles;
        QList<QQuickItem *> cards;
        for (int i = 0; i < 3; ++i) {
            QQuickItem *place = nullptr;
            QTRY_VERIFY((place = m_scene->find(QStringLiteral("card%1").arg(i))) != nullptr);
            QQuickItem *card = nullptr;
            QTRY_VERIFY((card = qvariant_cast<QQuickItem *>(place->property("item"))) != nullptr);
            cards.append(card);
            titles.append(ShellScene::find(card, QStringLiteral("title"))->property("text").toString());
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("Submission 3"), QStringLiteral("Submission 2"),
                                      QStringLiteral("Submission 1")}));
        QVERIFY(!m_scene->find(QStringLiteral("card3")));
        QCOMPARE(m_scene->find(QStringLiteral("bannerText"))->property("text").toString(),
                 qtTrId("resubmitMessage"));

        QMetaObject::invokeMethod(ShellScene::find(cards.at(1), QStringLiteral("viewButton")), "activated");
        QTRY_VERIFY(
            ShellScene::find(cards.at(1), QStringLiteral("noteSection"))->property("active").toBool());
        QVERIFY(!ShellScene::find(cards.at(0), QStringLiteral("noteSection"))->property("active").toBool());
        QVERIFY(!ShellScene::find(cards.at(2), QStringLiteral("details"))->property("active").toBool());
    }

    void attachmentsOpenFromTheDocumentsFolder()
    {
        QVERIFY(open(4701, 0));
        QVERIFY(settled());
        QTRY_VERIFY(page() != nullptr);
        AttachmentRowModel *pdf = nullptr;
        QTRY_VERIFY((pdf = row(0)) != nullptr);
        QCOMPARE(pdf->name(), QStringLiteral("Escalation guide"));
        m_app.server.clearRequests();

        // A PDF: fetched once, opened in the viewer sheet; again from the folder, without a request.
        std::optional<Document> first = openRow(pdf);
        QVERIFY(first);
        QVERIFY(first->url.isLocalFile());
        // Kept with its address's extension, by which the viewer knows a PDF.
        QCOMPARE(QFileInfo(first->url.toLocalFile()).suffix(), QStringLiteral("pdf"));
        QCOMPARE(first->name, QStringLiteral("Escalation guide"));
        QVERIFY(QFileInfo(first->url.toLocalFile())
                    .absolutePath()
                    .startsWith(QFileInfo(DownloadService::folder(DownloadService::Target::documents))
                                    .absoluteFilePath()));
        // The viewer covers the window; Escape closes it.
        QQuickItem *pdfRow = m_scene->find(QStringLiteral("attachment0"));
        QTRY_VERIFY(qvariant_cast<QQuickItem *>(pdfRow->property("viewer")) != nullptr);
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!pdf->hasDocument());
        QCOMPARE(requestsFor(viewerDocs + QStringLiteral("escalation-guide.pdf")), 1);
        // No token leaves with an attachment.
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.path.startsWith(viewerDocs))
                QVERIFY(!request.hasHeader(QStringLiteral("Authorization")));
        QVERIFY(openRow(pdf));
        QCOMPARE(requestsFor(viewerDocs + QStringLiteral("escalation-guide.pdf")), 1);
        pdf->closeDocument();

        // Two files of one name keep their own content.
        std::optional<Document> teamA = openRow(row(4));
        std::optional<Document> teamB = openRow(row(5));
        QVERIFY(teamA && teamB);
        QVERIFY(teamA->url != teamB->url);
        QFile a(teamA->url.toLocalFile()), b(teamB->url.toLocalFile());
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY(a.readAll() != b.readAll());

        // "../x.pdf" stays inside the folder; a nameless file is named from its address.
        std::optional<Document> dotted = openRow(row(7));
        QVERIFY(dotted);
        const QString folder =
            QFileInfo(DownloadService::folder(DownloadService::Target::documents)).absoluteFilePath();
        QCOMPARE(QFileInfo(dotted->url.toLocalFile()).absolutePath(), folder);
        std::optional<Document> nameless = openRow(row(6));
        QVERIFY(nameless);
        QCOMPARE(QFileInfo(nameless->url.toLocalFile()).absolutePath(), folder);
        QVERIFY(!nameless->name.isEmpty());
        QVERIFY(QFileInfo(nameless->url.toLocalFile()).isFile());
    }

    // While a file is on its way the row shows its indicator, and a second tap does nothing.
    void aSecondTapWhileFetchingDoesNothing()
    {
        QVERIFY(open(4701, 0));
        QVERIFY(settled());
        AttachmentRowModel *picture = nullptr;
        QTRY_VERIFY((picture = row(1)) != nullptr);
        QCOMPARE(picture->name(), QStringLiteral("Floor plan"));
        QVERIFY(m_app.server.addFault(DemoFault::delay(QStringLiteral("viewerDocument"), 600)));
        m_app.server.clearRequests();
        picture->displayFileFromUrl();
        QVERIFY(picture->isLoading());
        QQuickItem *indicator =
            ShellScene::find(m_scene->find(QStringLiteral("attachment1")), QStringLiteral("loading"));
        QTRY_VERIFY(indicator && indicator->isVisible());
        picture->displayFileFromUrl();
        QTRY_VERIFY_WITH_TIMEOUT(!picture->isLoading(), 15000);
        QVERIFY(picture->hasDocument());
        QVERIFY(!indicator->isVisible());
        QCOMPARE(requestsFor(viewerDocs + QStringLiteral("floor-plan.png")), 1);
    }

    void aMissingFileIsToldAndKeptOut()
    {
        QVERIFY(open(4701, 0));
        QVERIFY(settled());
        AttachmentRowModel *retired = nullptr;
        QTRY_VERIFY((retired = row(3)) != nullptr);
        QVERIFY(!openRow(retired));
        QCOMPARE(retired->failureMessage(), qtTrId("documentDownloadFailed"));
        QVERIFY(!retired->isLoading());
        const QStringList kept = QDir(DownloadService::folder(DownloadService::Target::documents))
                                     .entryList(QDir::Files | QDir::NoDotAndDotDot);
        QVERIFY2(!kept.join(QLatin1Char(' ')).contains(QStringLiteral("Retired")),
                 qPrintable(kept.join(' ')));

        // A file the server answers with a 404 page for a while: nothing is kept, the row says so, and
        // the tap after the server recovers opens it.
        AttachmentRowModel *pdf = row(0);
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("viewerDocument"), 404);
        fault.body = QStringLiteral("html");
        fault.times = 1;
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(!openRow(pdf));
        QCOMPARE(pdf->failureMessage(), qtTrId("documentDownloadFailed"));
        QVERIFY(QDir(DownloadService::folder(DownloadService::Target::documents))
                    .entryList({QStringLiteral("Escalation*")}, QDir::Files)
                    .isEmpty());
        std::optional<Document> opened = openRow(pdf);
        QVERIFY(opened);
        QVERIFY(pdf->failureMessage().isEmpty());
    }

    void aFileAddressIsRefused()
    {
        QVERIFY(open(4701, 0));
        QVERIFY(settled());
        AttachmentRowModel *local = nullptr;
        QTRY_VERIFY((local = row(8)) != nullptr);
        QCOMPARE(local->name(), QStringLiteral("Local copy"));
        QVERIFY(!openRow(local));
        QCOMPARE(local->failureMessage(), qtTrId("attachmentNotFetchable"));
        QVERIFY(!local->hasDocument());
    }

    void aLockedAssignmentShowsTheDripLock()
    {
        QVERIFY(open(4701, 6));
        QVERIFY(settled());
        QCOMPARE(m_vm->secondaryId(), qint64(47107));
        QVERIFY(m_vm->isSecondaryLocked());
        QQuickItem *lock = m_scene->find(QStringLiteral("dripLockHolder"));
        QVERIFY(lock);
        QTRY_VERIFY(lock->property("active").toBool());
    }

    // Opened from an instructor-led course, an assignment that dripping still closes shows the drip
    // lock too: the unit list opens every item of an open unit, and the player keeps the lock.
    void anInstructorLedLockedAssignmentShowsTheDripLock()
    {
        QVERIFY(open(4702, 1, true));
        QVERIFY(settled());
        QCOMPARE(m_vm->secondaryId(), qint64(47202));
        QVERIFY(m_vm->isSecondaryLocked());
        QQuickItem *lock = m_scene->find(QStringLiteral("dripLockHolder"));
        QVERIFY(lock);
        QTRY_VERIFY(lock->property("active").toBool());
    }
};

VELMORA_TEST_WEB_MAIN(TestAssignmentEndToEnd)
#include "tst_AssignmentEndToEnd.moc"
