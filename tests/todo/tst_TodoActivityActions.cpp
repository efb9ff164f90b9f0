// An activity's actions and attachments: the viewer each attachment opens in and the Vimeo address
// choice, the attachment files' names in the documents folder, the reopen sheet's form and calendar,
// and the page's edit, delete, back and certificate actions, against the demo server where a reply
// matters.

#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/RootRebuilder.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "course/DownloadService.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/TodoActivityActions.h"
#include "todo/TodoActivityAttachments.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(ActivityAttachment::Viewer)
Q_DECLARE_METATYPE(Material)

namespace {

// Seeded for the learner: the activity with an attachment of every kind; a done activity that may be
// reopened, assigned by a colleague.
constexpr qint64 actionsAttachmentsActivity = 1037;
constexpr qint64 actionsReopenableActivity = 1025;

Material actionsMaterial(std::optional<MaterialType> type, std::optional<VideoSource> source = std::nullopt,
                         bool withDetails = true)
{
    Material material;
    material.type = type;
    if (withDetails) {
        material.details = MaterialDetails{};
        material.details->source = source;
    }
    return material;
}

DemoFault actionsBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

} // namespace

class tst_TodoActivityActions : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;

    // The learner's details of one to-do, as the detail screen loads them.
    bool load(TodoDetailsViewModel &details, qint64 id)
    {
        details.getTodoDetails(id);
        return QTest::qWaitFor([&] { return details.viewStateCase() == ViewStateCase::success; },
                               replyTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    // The viewer comes from the type alone, but for a video without details and an audio file that
    // was not uploaded; the extension never decides.
    void viewerByTypeAndSource_data()
    {
        using V = ActivityAttachment::Viewer;
        QTest::addColumn<Material>("material");
        QTest::addColumn<V>("viewer");
        QTest::newRow("document") << actionsMaterial(MaterialType::document) << V::document;
        QTest::newRow("image") << actionsMaterial(MaterialType::image) << V::image;
        QTest::newRow("text") << actionsMaterial(MaterialType::text) << V::text;
        QTest::newRow("video") << actionsMaterial(MaterialType::video, VideoSource::vimeo) << V::video;
        QTest::newRow("video without details")
            << actionsMaterial(MaterialType::video, std::nullopt, false) << V::none;
        QTest::newRow("uploaded audio")
            << actionsMaterial(MaterialType::audio, VideoSource::upload) << V::audioPlayer;
        QTest::newRow("vimeo audio") << actionsMaterial(MaterialType::audio, VideoSource::vimeo)
                                     << V::audioRow;
        QTest::newRow("audio without details")
            << actionsMaterial(MaterialType::audio, std::nullopt, false) << V::audioRow;
        QTest::newRow("link") << actionsMaterial(MaterialType::url) << V::link;
        QTest::newRow("scorm") << actionsMaterial(MaterialType::scorm) << V::scorm;
        QTest::newRow("slides") << actionsMaterial(MaterialType::ppt) << V::slides;
        QTest::newRow("no type") << actionsMaterial(std::nullopt) << V::none;
        Material pdfImage = actionsMaterial(MaterialType::image);
        pdfImage.extension = MaterialExtension::pdf;
        QTest::newRow("an image named pdf") << pdfImage << V::image;
    }
    void viewerByTypeAndSource()
    {
        QFETCH(Material, material);
        QFETCH(ActivityAttachment::Viewer, viewer);
        QCOMPARE(ActivityAttachment::viewerFor(material), viewer);
    }

    // The Vimeo file when its link is an address; else the web player; never both.
    void vimeoAddressChoice_data()
    {
        QTest::addColumn<QVariant>("fileLink");
        QTest::addColumn<QVariant>("embed");
        QTest::addColumn<QUrl>("vimeoUrl");
        QTest::addColumn<QString>("webViewUrl");
        const QString embed = QStringLiteral("https://player.vimeo.com/video/7");
        const QString file = QStringLiteral("https://vimeo.example/7.mp4");
        QTest::newRow("both: the file") << QVariant(file) << QVariant(embed) << QUrl(file) << QString();
        QTest::newRow("no address: the player")
            << QVariant("not a link") << QVariant(embed) << QUrl() << embed;
        QTest::newRow("player only") << QVariant() << QVariant(embed) << QUrl() << embed;
        QTest::newRow("neither") << QVariant() << QVariant() << QUrl() << QString();
    }
    void vimeoAddressChoice()
    {
        QFETCH(QVariant, fileLink);
        QFETCH(QVariant, embed);
        QFETCH(QUrl, vimeoUrl);
        QFETCH(QString, webViewUrl);
        Material material = actionsMaterial(MaterialType::video, VideoSource::vimeo);
        if (fileLink.isValid())
            material.details->vimeoFileLink = fileLink.toString();
        if (embed.isValid())
            material.details->embedUrl = embed.toString();
        const ActivityAttachment::VideoAddresses addresses = ActivityAttachment::videoAddresses(material);
        QCOMPARE(addresses.vimeoUrl, vimeoUrl);
        QCOMPARE(addresses.webViewUrl, webViewUrl);
        // Another kind gets neither, whatever its details say.
        material.type = MaterialType::audio;
        QCOMPARE(ActivityAttachment::videoAddresses(material), ActivityAttachment::VideoAddresses());
    }

    // The attachments' files land inside the documents folder under safe names: a "../" name keeps
    // its last piece, an empty name takes the address's, and two materials of one name keep two files.
    void attachmentFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("climbing out") << "../../shared/escape.pdf"
                                      << "escape.pdf";
        QTest::newRow("plain") << "Logbook.pdf"
                               << "Logbook.pdf";
        QTest::newRow("empty") << ""
                               << "";
    }
    void attachmentFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        Material material = actionsMaterial(MaterialType::document);
        if (!name.isEmpty())
            material.name = name;
        QCOMPARE(ActivityAttachment::localFileName(material), fileName);
    }

    // Against the server: every document is fetched once, inside the documents folder, each material
    // with its own file (two of one name too); the 404 keeps no file and says so on its row, and its
    // eye button fetches again; "odt" stays remote.
    void attachmentsArePrefetchedIntoTheDocumentsFolder()
    {
        QVERIFY(m_app.beginSignedIn());
        TodoDetailsViewModel details;
        QVERIFY(load(details, actionsAttachmentsActivity));
        QVERIFY(m_app.server.clearRequests());
        TodoActivityAttachments attachments;
        attachments.setTodoDetailVm(&details);
        const QList<Material> materials = attachments.materials();
        QVERIFY(materials.size() >= 10);
        const auto indexOf = [&](qint64 id) {
            for (int i = 0; i < materials.size(); ++i)
                if (materials.at(i).id == id)
                    return i;
            return -1;
        };
        const int escaping = indexOf(9111), firstLogbook = indexOf(9112), secondLogbook = indexOf(9113);
        const int missing = indexOf(9114), odt = indexOf(9115), csv = indexOf(9110);
        QVERIFY(escaping >= 0 && firstLogbook >= 0 && secondLogbook >= 0 && missing >= 0 && odt >= 0 &&
                csv >= 0);
        attachments.prefetch();
        attachments.prefetch();
        // The fetches end in any order: wait for every one read below.
        QTRY_VERIFY_WITH_TIMEOUT(!attachments.rows().at(missing).toMap().value("busy").toBool() &&
                                     attachments.documentOf(firstLogbook).has_value() &&
                                     attachments.documentOf(secondLogbook).has_value() &&
                                     attachments.documentOf(escaping).has_value() &&
                                     attachments.documentOf(csv).has_value(),
                                 replyTimeoutMs);
        const QString folder =
            QDir(DownloadService::folder(DownloadService::Target::documents)).canonicalPath();
        for (int index : {escaping, firstLogbook, secondLogbook, csv}) {
            const QString path =
                QFileInfo(attachments.documentOf(index)->url.toLocalFile()).canonicalFilePath();
            QVERIFY2(path.startsWith(folder + QLatin1Char('/')), qPrintable(path));
            QVERIFY(QFileInfo(path).size() > 0);
        }
        QCOMPARE(QFileInfo(attachments.documentOf(escaping)->url.toLocalFile()).fileName(),
                 QStringLiteral("escape.pdf"));
        QVERIFY(attachments.documentOf(firstLogbook)->url != attachments.documentOf(secondLogbook)->url);
        QVERIFY(attachments.documentOf(firstLogbook)->id != attachments.documentOf(secondLogbook)->id);
        // The 404: no file, the row's message.
        QVERIFY(!attachments.documentOf(missing));
        QCOMPARE(attachments.rows().at(missing).toMap().value("message").toString(),
                 qtTrId("attachmentNotDownloaded"));
        // "odt" points at the server and was never fetched.
        QVERIFY(!attachments.documentOf(odt)->fileSupported);
        QCOMPARE(attachments.documentOf(odt)->url.scheme(), QStringLiteral("https"));
        const QList<LoggedRequest> fetched = m_app.server.requestsTo(QStringLiteral("courseMedia"));
        for (const LoggedRequest &request : fetched)
            QVERIFY2(!request.query.contains(QStringLiteral("odt")), qPrintable(request.query));
        const int fetchedOnce = int(fetched.size());
        // The eye button of the failed row fetches again; a ready row opens its own document.
        QSignalSpy previews(&attachments, &TodoActivityAttachments::previewRequested);
        QVERIFY(!attachments.open(missing));
        QTRY_COMPARE_WITH_TIMEOUT(int(m_app.server.requestsTo(QStringLiteral("courseMedia")).size()),
                                  fetchedOnce + 1, replyTimeoutMs);
        QVERIFY(attachments.open(secondLogbook));
        QCOMPARE(previews.size(), 1);
        const QVariantMap preview = previews.constFirst().constFirst().toMap();
        QCOMPARE(preview.value("viewer").toInt(), int(TodoActivityAttachments::DocumentKind));
        QCOMPARE(preview.value("document").value<Document>().url, attachments.documentOf(secondLogbook)->url);
        // A second screen reuses the files: nothing is fetched again.
        QVERIFY(m_app.server.clearRequests());
        TodoActivityAttachments again;
        again.setTodoDetailVm(&details);
        again.prefetch();
        QTRY_VERIFY_WITH_TIMEOUT(again.documentOf(firstLogbook).has_value(), replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!again.rows().at(missing).toMap().value("busy").toBool(), replyTimeoutMs);
        for (const LoggedRequest &request : m_app.server.requestsTo(QStringLiteral("courseMedia")))
            QVERIFY2(request.path.contains(QStringLiteral("missing")), qPrintable(request.path));
    }

    // Confirm needs a reason (spaces count); it sends the to-do's own due day unless another was
    // picked, as "yyyy-MM-dd"; half a second after the reply the sheet closes, the page reloads and
    // the reopened toast is asked for; a second tap while it is on its way sends nothing.
    void reopenSendsTheDayAndReasonThenClosesLater()
    {
        QVERIFY(m_app.beginSignedIn());
        ManualClock clock;
        clock.setNow(QDateTime::currentDateTime());
        TodoDetailsViewModel details;
        TodoAddActivityViewmodel addActivity;
        QVERIFY(load(details, actionsReopenableActivity));
        ActivityReopenForm form(nullptr, &clock);
        form.setTodoDetailVm(&details);
        form.setTodoAddActivityVM(&addActivity);
        const QDate due =
            QDate::fromString(*details.todoDetailsData()->dueDate, QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(form.dueDayText(), due.toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(!form.canConfirm());
        form.confirm();
        form.setReopenReason(QStringLiteral(" "));
        QVERIFY(form.canConfirm());
        QSignalSpy closed(&form, &ActivityReopenForm::closeRequested);
        QSignalSpy refresh(&details, &TodoDetailsViewModel::activityRefreshChanged);
        form.confirm();
        form.confirm();
        QTRY_VERIFY_WITH_TIMEOUT(!form.isLoading(), replyTimeoutMs);
        const QList<LoggedRequest> sent = m_app.server.requestsTo(QStringLiteral("reopenActivity"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.constFirst().path.endsWith(QStringLiteral("/%1/reopen").arg(actionsReopenableActivity)));
        const QJsonObject body = QJsonDocument::fromJson(sent.constFirst().body.toUtf8()).object();
        QCOMPARE(body.value("due_date").toString(), due.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(body.value("reopen_comment").toString(), QStringLiteral(" "));
        QCOMPARE(form.message(), QString());
        QCOMPARE(closed.size(), 0);
        clock.advance(ActivityReopenForm::closeDelayMilliseconds - 1);
        QCOMPARE(closed.size(), 0);
        clock.advance(1);
        QCOMPARE(closed.size(), 1);
        QVERIFY(details.activityRefresh());
        QVERIFY(addActivity.activityReopened());
    }

    // A refused reopen ("ERR_MANY_TODO" in the reply) and a failed one keep the sheet open with the
    // message and the entries; an activity without an id sends nothing.
    void refusedReopenKeepsTheSheetOpen_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("too many open") << "refused" << qtTrId("multipleAssignedLPToast");
        QTest::newRow("server error") << "failed" << QString();
        QTest::newRow("no id") << "no id" << qtTrId("somethingWentWrong");
    }
    void refusedReopenKeepsTheSheetOpen()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        QVERIFY(m_app.beginSignedIn());
        ManualClock clock;
        TodoDetailsViewModel details;
        TodoAddActivityViewmodel addActivity;
        if (outcome == QLatin1String("no id")) {
            TodoDetailsData none;
            none.isCompleted = true;
            details.handleResult(none);
        } else {
            QVERIFY(load(details, actionsReopenableActivity));
        }
        if (outcome == QLatin1String("refused"))
            QVERIFY(m_app.server.addFault(
                actionsBody(QStringLiteral("reopenActivity"),
                            R"({"success": true, "result": {"is_completed": true, "due_date": "2026-01-01",
                    "can": {"reopen": "ERR_MANY_TODO"}}})")));
        else if (outcome == QLatin1String("failed"))
            QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("reopenActivity"), 500)));
        QVERIFY(m_app.server.clearRequests());
        ActivityReopenForm form(nullptr, &clock);
        form.setTodoDetailVm(&details);
        form.setTodoAddActivityVM(&addActivity);
        form.setReopenReason(QStringLiteral("Another week"));
        QSignalSpy closed(&form, &ActivityReopenForm::closeRequested);
        form.confirm();
        QTRY_VERIFY_WITH_TIMEOUT(!form.isLoading(), replyTimeoutMs);
        clock.advance(5000);
        QCOMPARE(closed.size(), 0);
        QVERIFY(!form.message().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(form.message(), message);
        QCOMPARE(form.reopenReason(), QStringLiteral("Another week"));
        QVERIFY(!details.activityRefresh());
        QVERIFY(!addActivity.activityReopened());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("reopenActivity")).size(),
                 outcome == QLatin1String("no id") ? 0 : 1);
    }

    // The calendar opens on today whatever the field shows; no day before today can be picked; the
    // arrows move by a day and a week, the pages by a month; save keeps the day, cancel does not.
    void datePickerOffersTodayAndLater()
    {
        ManualClock clock;
        clock.setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        TodoDetailsViewModel details;
        TodoDetailsData shown;
        shown.id = 5;
        shown.dueDate = QStringLiteral("2026-02-01");
        details.handleResult(shown);
        ActivityReopenForm form(nullptr, &clock);
        form.setTodoDetailVm(&details);
        QCOMPARE(form.dueDayText(), QStringLiteral("01/02/2026"));
        form.openDatePicker();
        QVERIFY(form.showDatePicker());
        QCOMPARE(form.pickerDate(), QDate(2026, 3, 10));
        form.movePickerDays(-1);
        QCOMPARE(form.pickerDate(), QDate(2026, 3, 10));
        form.movePickerDays(7);
        form.movePickerDays(1);
        QCOMPARE(form.pickerDate(), QDate(2026, 3, 18));
        form.movePickerMonths(1);
        QCOMPARE(form.pickerDate(), QDate(2026, 4, 18));
        form.movePickerMonths(-3);
        QCOMPARE(form.pickerDate(), QDate(2026, 3, 10));
        form.setPickerDate(QDate(2026, 1, 1));
        QCOMPARE(form.pickerDate(), QDate(2026, 3, 10));
        form.movePickerDays(2);
        form.cancelPicker();
        QVERIFY(!form.showDatePicker());
        QCOMPARE(form.dueDayText(), QStringLiteral("01/02/2026"));
        form.openDatePicker();
        form.movePickerDays(2);
        form.savePicker();
        QVERIFY(!form.showDatePicker());
        QCOMPARE(form.dueDayText(), QStringLiteral("12/03/2026"));
        // A due day of another form starts from today.
        shown.dueDate = QStringLiteral("2026-2-1");
        details.handleResult(shown);
        form.reset();
        QCOMPARE(form.dueDayText(), QStringLiteral("10/03/2026"));
    }

    // Delete: an activity without an id sends nothing and shows the failure; a refusal shows the
    // server's message and keeps the page; a confirmed deletion closes it.
    void deleteSendsOnlyForAnIdAndClosesOnlyWhenDeleted_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no id") << qint64(0) << QString() << 0 << false;
        QTest::newRow("assigned by a colleague: refused") << qint64(1003) << QString() << 1 << false;
        QTest::newRow("made by the learner") << qint64(1051) << QString() << 1 << true;
        QTest::newRow("server error") << qint64(1051) << QStringLiteral("500") << 1 << false;
    }
    void deleteSendsOnlyForAnIdAndClosesOnlyWhenDeleted()
    {
        QFETCH(qint64, id);
        QFETCH(QString, fault);
        QFETCH(int, sent);
        QFETCH(bool, closes);
        QVERIFY(m_app.beginSignedIn());
        TodoDetailsViewModel details;
        if (id)
            QVERIFY(load(details, id));
        else
            details.handleResult(TodoDetailsData{});
        if (!fault.isEmpty())
            QVERIFY(
                m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("deleteTodo"), fault.toInt())));
        QVERIFY(m_app.server.clearRequests());
        DeleteTodoViewModel deleting;
        TodoActivityDetailActions actions;
        actions.setTodoDetailVm(&details);
        actions.setDeleteTodoViewModel(&deleting);
        QSignalSpy dismissed(&actions, &TodoActivityDetailActions::dismissRequested);
        actions.askToDelete();
        QVERIFY(actions.showAlert());
        actions.confirmDelete();
        QVERIFY(!actions.showAlert());
        QTRY_VERIFY_WITH_TIMEOUT(!deleting.isLoading(), replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(closes ? dismissed.size() == 1 : actions.toastShown(), replyTimeoutMs);
        QCOMPARE(dismissed.size(), closes ? 1 : 0);
        QCOMPARE(actions.toastShown(), !closes);
        if (!closes)
            QCOMPARE(actions.toastKind(), QStringLiteral("failure"));
        QCOMPARE(int(m_app.server.requestsTo(QStringLiteral("deleteTodo")).size()), sent);
    }

    // The edit sheet closes the page only for a saved edit; a refusal toasts and keeps both open. The
    // tags start from the activity's knowledge areas.
    void editClosesOnlyWhenSaved()
    {
        QVERIFY(m_app.beginSignedIn());
        TodoDetailsViewModel details;
        QVERIFY(load(details, 1051));
        TodoAddActivityViewmodel addActivity;
        TodoKnowledgeAreaTagViewModal tags;
        TodoActivityDetailActions actions;
        actions.setTodoDetailVm(&details);
        actions.setTodoAddActivityVM(&addActivity);
        actions.setTodoTagsVM(&tags);
        QSignalSpy dismissed(&actions, &TodoActivityDetailActions::dismissRequested);
        // A saved edit of another screen does not close this one.
        emit addActivity.dismissTodoPage(true);
        QCOMPARE(dismissed.size(), 0);
        actions.edit();
        QVERIFY(actions.isEditActivity());
        QCOMPARE(tags.editKnowledgeData().size(), 1);
        QCOMPARE(tags.editKnowledgeData().constFirst().id, 1);
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("editTodoActivity"), 402)));
        addActivity.editActivity(1051, TodoAddActivityViewmodel::activityType(), QStringLiteral("Plan"),
                                 QString(), false, 1, QString(), std::nullopt, false);
        QTRY_VERIFY_WITH_TIMEOUT(actions.toastShown(), replyTimeoutMs);
        QCOMPARE(dismissed.size(), 0);
        QVERIFY(actions.isEditActivity());
        m_app.server.clearFaults();
        addActivity.editActivity(1051, TodoAddActivityViewmodel::activityType(), QStringLiteral("Plan"),
                                 QString(), false, 1, QString(), std::nullopt, false);
        QTRY_COMPARE_WITH_TIMEOUT(dismissed.size(), 1, replyTimeoutMs);
        QVERIFY(!actions.isEditActivity());
    }

    // Back after an "activity_assigned" push clears the host's targets and rebuilds the root; after any
    // other push only the course list is told not to reload.
    void backAfterTheAssignmentPushRebuildsTheRoot_data()
    {
        QTest::addColumn<QVariant>("push");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("activity assigned") << QVariant(QStringLiteral("activity_assigned")) << 1;
        QTest::newRow("course assigned") << QVariant(QStringLiteral("course_assigned")) << 0;
        QTest::newRow("no push") << QVariant() << 0;
    }
    void backAfterTheAssignmentPushRebuildsTheRoot()
    {
        QFETCH(QVariant, push);
        QFETCH(int, rebuilds);
        QTemporaryDir folder;
        SettingsStore store(folder.filePath(QStringLiteral("settings.ini")));
        AppState state;
        if (push.isValid())
            state.setFromPush(push.toString());
        state.setActivityId(1001);
        CountingRebuilder rebuilder;
        RootRebuilder::setShared(&rebuilder);
        const bool rebuilt = ActivityDetail::goBack(state, &store);
        RootRebuilder::setShared(nullptr);
        QCOMPARE(rebuilder.rebuilds, rebuilds);
        QCOMPARE(rebuilt, rebuilds == 1);
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload(), &store).wrappedValue());
        QCOMPARE(ZvUserDefault<bool>(false, StoredKeys::disableSplash(), &store).wrappedValue(),
                 rebuilds == 1);
        QCOMPARE(state.fromPush().has_value(), rebuilds == 0 && push.isValid());
        QCOMPARE(state.activityId().has_value(), rebuilds == 0);
    }

    // The overlay comes only for a learning-path item's completion (a plain activity completes no
    // path); its certificate button only for a certificate with a download address. The picture is
    // saved under the reply's name with ".png", made safe.
    void completionOverlayIsForALearningPathItem()
    {
        TodoDetailsData plain;
        plain.id = 1051;
        TodoDetailsData item;
        item.id = 802;
        item.itemId = 802;
        MarkAsDoneData reply;
        reply.isCompleted = true;
        reply.name = QStringLiteral("../New starter");
        QVERIFY(!ActivityDetail::showsCompletionOverlay(reply, plain));
        QVERIFY(ActivityDetail::showsCompletionOverlay(reply, item));
        QVERIFY(!ActivityDetail::hasCertificate(reply, item));
        reply.certificate = learningPathCertificate{};
        QVERIFY(!ActivityDetail::hasCertificate(reply, item));
        reply.certificate->certificateDownloadUrl = QStringLiteral("https://x.example/c.pdf");
        QVERIFY(ActivityDetail::hasCertificate(reply, item));
        QVERIFY(!ActivityDetail::hasCertificate(reply, plain));
        QCOMPARE(ActivityDetail::certificateFileName(reply), QStringLiteral("../New starter.png"));
        QCOMPARE(DownloadService::sanitizedFileName(ActivityDetail::certificateFileName(reply)),
                 QStringLiteral("New starter.png"));
        reply.isCompleted = false;
        QVERIFY(!ActivityDetail::showsCompletionOverlay(reply, item));
    }
};

VELMORA_TEST_MAIN(tst_TodoActivityActions)
#include "tst_TodoActivityActions.moc"
