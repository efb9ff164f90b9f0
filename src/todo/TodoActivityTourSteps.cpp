#include "app/StandardTour.h"
#include "course/DocumentViewModel.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/TodoActivityActions.h"
#include "todo/TodoActivityAttachments.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"

#include <QDate>

namespace {

using Details = TodoDetailsData;

Details tourActivity(qint64 id, const QString &title, const QStringList &assignedBy)
{
    Details details;
    details.id = id;
    details.type = QStringLiteral("todo_learning_activity");
    details.title = title;
    details.description = QStringLiteral("<p>Plan your <b>first week</b>: who to meet and what to read.</p>");
    details.dueDate = QStringLiteral("2026-12-31");
    details.priority = ToDoPriority::two;
    details.assignedBy = StringOrArray{assignedBy};
    details.isCompleted = false;
    details.knowledgeArea =
        QList<knowledgeAreaData>{{1, QStringLiteral("Customer care"), {}},
                                 {2, QStringLiteral("Listening"), {}},
                                 {3, QStringLiteral("Handling complaints and escalations on the phone"), {}}};
    return details;
}

ActivityCan tourCan(std::optional<ReopenFlag> flag)
{
    ActivityCan can;
    can.reopen = std::optional<std::optional<ReopenFlag>>(flag);
    return can;
}

Material tourMaterial(qint64 id, const QString &name, MaterialType type, const QString &url)
{
    Material material;
    material.id = id;
    material.contentMaterialId = id;
    material.name = name;
    material.type = type;
    material.url = url;
    material.uploadedOn = QStringLiteral("2026-03-02");
    material.details = MaterialDetails{};
    material.details->fileName = name;
    return material;
}

QList<Material> tourMaterials()
{
    Material text = tourMaterial(9103, QStringLiteral("greeting.html"), MaterialType::text,
                                 QStringLiteral("<p>Good morning, you are through to <b>Fjordline</b>.</p>"));
    Material link = tourMaterial(9107, QStringLiteral("customer-care-blog"), MaterialType::url,
                                 QStringLiteral("https://example.org/customer-care"));
    link.description = QStringLiteral("Customer care blog");
    Material audio = tourMaterial(9106, QStringLiteral("call-recording"), MaterialType::audio,
                                  QStringLiteral("https://vimeo.com/76979871"));
    audio.details->source = VideoSource::vimeo;
    Material scorm = tourMaterial(9108, QStringLiteral("complaint-simulator.zip"), MaterialType::scorm,
                                  QStringLiteral("https://example.org/scorm"));
    Material slides = tourMaterial(9109, QStringLiteral("escalation.pptx"), MaterialType::ppt,
                                   QStringLiteral("https://example.org/deck.pptx"));
    Material missing =
        tourMaterial(9114, QStringLiteral("signed-form.pdf"), MaterialType::document, QString());
    return {text, link, audio, scorm, slides, missing};
}

// The detail page over a detail view model that already holds `details`; `after` sets the rest.
TourStep::Prepare page(Details details, std::function<void(TourScene &, TodoDetailsViewModel &)> after = {})
{
    return [details, after](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *vm = new TodoDetailsViewModel(scene.owner());
        vm->handleResult(details);
        scene.properties = {{QStringLiteral("todoDetailVm"), QVariant::fromValue(vm)},
                            {QStringLiteral("todoAddActivityVM"),
                             QVariant::fromValue(new TodoAddActivityViewmodel(scene.owner()))},
                            {QStringLiteral("deleteTodoViewModel"),
                             QVariant::fromValue(new DeleteTodoViewModel(scene.owner()))},
                            {QStringLiteral("todoTagsVM"),
                             QVariant::fromValue(new TodoKnowledgeAreaTagViewModal(scene.owner()))}};
        if (after)
            after(scene, *vm);
        ready(QString());
    };
}

// The screen as the registry opens it.
TourStep::Prepare screen(qint64 id)
{
    return [id](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {{QStringLiteral("todoActivityId"), id}};
        ready(QString());
    };
}

// The preview of one material, as its eye button opens it.
TourStep::Prepare preview(int index)
{
    return [index](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *vm = new TodoDetailsViewModel(scene.owner());
        Details details =
            tourActivity(1037, QStringLiteral("Collect the call notes"), {QStringLiteral("Ravi Menon")});
        details.materials = tourMaterials();
        vm->handleResult(details);
        auto *attachments = new TodoActivityAttachments(scene.owner());
        attachments->setTodoDetailVm(vm);
        QVariantMap opened;
        QObject::connect(attachments, &TodoActivityAttachments::previewRequested, scene.owner(),
                         [&opened](const QVariantMap &preview) { opened = preview; });
        attachments->open(index);
        scene.properties = {{QStringLiteral("preview"), opened}};
        ready(opened.isEmpty() ? QStringLiteral("the material opened no preview") : QString());
    };
}

// The tour's activities' titles, people, knowledge areas, paths, reasons and attachments' names.
QStringList activityNames()
{
    return {QStringLiteral("<p>Plan your <b>first week</b>: who to meet and what to read.</p>"),
            QStringLiteral("Customer care"),
            QStringLiteral("Listening"),
            QStringLiteral("Handling complaints and escalations on the phone"),
            QStringLiteral("greeting.html"),
            QStringLiteral("<p>Good morning, you are through to <b>Fjordline</b>.</p>"),
            QStringLiteral("customer-care-blog"),
            QStringLiteral("https://example.org/customer-care"),
            QStringLiteral("Customer care blog"),
            QStringLiteral("call-recording"),
            QStringLiteral("complaint-simulator.zip"),
            QStringLiteral("escalation.pptx"),
            QStringLiteral("signed-form.pdf"),
            QStringLiteral("Collect the call notes"),
            QStringLiteral("Plan your first week"),
            QStringLiteral("Shadow a senior on the phones"),
            QStringLiteral("Ravi Menon"),
            QStringLiteral("Mei Tanaka"),
            QStringLiteral("Jonas Berg"),
            QStringLiteral("Log your first ten calls"),
            QStringLiteral("Write up three complaint cases"),
            QStringLiteral("Customer care basics"),
            QStringLiteral("Complaints, step by step"),
            QStringLiteral("Add the third case, with the caller's own words."),
            QStringLiteral("New starter path"),
            QStringLiteral("Sign the starter checklist"),
            QStringLiteral("Call the supplier back"),
            QStringLiteral("I missed the second call."),
            QStringLiteral("A very long knowledge area name that cannot fit on one row of the screen at all"),
            QStringLiteral("Safety"),
            QStringLiteral("forklift"),
            QStringLiteral("safety"),
            QStringLiteral("customer care"),
            QStringLiteral("data & reporting")};
}

} // namespace

void addActivityDetailTourSteps(TourRegistry &registry)
{
    const QString view = QStringLiteral("TodoActivityDetailView");
    // Every step names the tour's activities' texts that its screen shows as they come.
    const QStringList names = activityNames();
    const auto add = [&](const char *file, const QString &component, const char *title,
                         TourStep::Prepare prepare) {
        registry.add({QString::fromLatin1(file), component, QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     names);
    };

    // The screen's error page: an activity without an id is never asked for.
    add("todo-activity-screen-failure.png", QStringLiteral("TodoActivityDetailMainView"),
        "An activity without an id: the error page with refresh", screen(0));

    // A self-made open activity: edit and delete, mark as complete.
    add("todo-activity-self-made.png", view, "A self-made activity: edit, delete and mark as complete",
        page(tourActivity(1051, QStringLiteral("Plan your first week"), {QStringLiteral("Self")})));
    Details assigned = tourActivity(
        1025, QStringLiteral("Shadow a senior on the phones"),
        {QStringLiteral("Ravi Menon"), QStringLiteral("Mei Tanaka"), QStringLiteral("Jonas Berg")});
    assigned.isCompleted = true;
    assigned.completedOn = QStringLiteral("2026-03-04");
    assigned.can = tourCan(ReopenFlag::fromBool(true));
    add("todo-activity-assigned-reopen.png", view,
        "An assigned activity that is done: the completion day, three assigners, reopen", page(assigned));
    Details refused = assigned;
    refused.can = tourCan(ReopenFlag::error(QStringLiteral("ERR_MANY_TODO")));
    add("todo-activity-reopen-refused.png", view,
        "Reopening refused (too many open to-dos): the pale button and its toast",
        page(refused, [](TourScene &scene, TodoDetailsViewModel &) {
            scene.properties.value(QStringLiteral("todoAddActivityVM"))
                .value<TodoAddActivityViewmodel *>()
                ->setActivityHasManyTodoErrorToast(true);
        }));
    Details done = assigned;
    done.can.reset();
    add("todo-activity-completed.png", view, "A done activity without a reopen flag: the completed button",
        page(done));
    Details silent = assigned;
    silent.can = tourCan(ReopenFlag::fromBool(false));
    add("todo-activity-no-action.png", view, "A done activity that may not be reopened: no action",
        page(silent));
    Details proof =
        tourActivity(1037, QStringLiteral("Log your first ten calls"), {QStringLiteral("Ravi Menon")});
    proof.isProofOfCompletionRequired = true;
    proof.materials = tourMaterials();
    add("todo-activity-attachments.png", view,
        "Waiting for a proof of completion: the attachments (one failed) and the notice", page(proof));
    Details locked =
        tourActivity(1002, QStringLiteral("Write up three complaint cases"), {QStringLiteral("Ravi Menon")});
    locked.hasLearningPathPrerequisite = true;
    locked.learningPathPrerequisite = QList<learningPathTodoPrerequisite>{
        {52, QStringLiteral("Customer care basics")}, {53, QStringLiteral("Complaints, step by step")}};
    locked.isReopened = true;
    locked.reopenInfo = ReopenInfo{QStringLiteral("2026-03-01"), QStringLiteral("Ravi Menon"),
                                   QStringLiteral("Add the third case, with the caller's own words.")};
    add("todo-activity-locked.png", view,
        "A locked activity: its learning paths first, the last reopening, the pale mark-as-complete",
        page(locked));
    Details inPath =
        tourActivity(1001, QStringLiteral("Shadow a senior on the phones"), {QStringLiteral("Self")});
    inPath.learningPath =
        ActivityLearningPathData{51, false, std::nullopt, QStringLiteral("New starter path")};
    inPath.isMandatory = true;
    add("todo-activity-learning-path.png", view,
        "An activity of a learning path: its card, no edit or delete", page(inPath));
    Details item = tourActivity(802, QStringLiteral("Sign the starter checklist"), {QStringLiteral("Self")});
    item.itemId = 802;
    add("todo-activity-certificate.png", view,
        "The last item of a learning path done: the completion overlay with the certificate",
        page(item, [](TourScene &, TodoDetailsViewModel &vm) {
            MarkAsDoneData reply;
            reply.id = 802;
            reply.name = QStringLiteral("Sign the starter checklist");
            reply.isCompleted = true;
            reply.completedOn = QStringLiteral("2026-03-05");
            reply.certificate = learningPathCertificate{};
            reply.certificate->certificateDownloadUrl = QStringLiteral("https://example.org/certificate.pdf");
            reply.certificate->certificateImageUrl = QStringLiteral("https://example.org/certificate.png");
            vm.showMarkAsDoneForPreview(reply);
        }));

    // The reopen sheet and its calendar.
    const auto sheet = [](bool calendar) {
        return [calendar](TourScene &scene, std::function<void(const QString &)> ready) {
            auto *vm = new TodoDetailsViewModel(scene.owner());
            Details details =
                tourActivity(1025, QStringLiteral("Call the supplier back"), {QStringLiteral("Ravi Menon")});
            details.dueDate = QDate::currentDate().addDays(3).toString(QStringLiteral("yyyy-MM-dd"));
            vm->handleResult(details);
            auto *form = new ActivityReopenForm(scene.owner());
            form->setTodoDetailVm(vm);
            form->setReopenReason(QStringLiteral("I missed the second call."));
            if (calendar) {
                form->openDatePicker();
                form->movePickerDays(2);
                scene.properties = {{QStringLiteral("form"), QVariant::fromValue(form)}};
            } else {
                scene.properties = {{QStringLiteral("todoDetailVm"), QVariant::fromValue(vm)},
                                    {QStringLiteral("todoAddActivityVM"),
                                     QVariant::fromValue(new TodoAddActivityViewmodel(scene.owner()))}};
            }
            ready(QString());
        };
    };
    add("todo-activity-reopen-sheet.png", QStringLiteral("ActivityReopenSheet"),
        "The reopen sheet: the due day and an empty reason (confirm pale)", sheet(false));
    add("todo-activity-date-picker.png", QStringLiteral("DatePickerView"),
        "The reopen calendar: today and later, the picked day", sheet(true));

    // One preview per viewer kind that needs no file of the server.
    add("todo-attachment-preview-text.png", QStringLiteral("TodoUploadedItemPreviewView"),
        "An attachment's preview: a text material's page", preview(0));
    add("todo-attachment-preview-link.png", QStringLiteral("TodoUploadedItemPreviewView"),
        "An attachment's preview: a link in its outlined row", preview(1));
    add("todo-attachment-preview-audio.png", QStringLiteral("TodoUploadedItemPreviewView"),
        "An attachment's preview: an audio row", preview(2));
    add("todo-attachment-preview-scorm.png", QStringLiteral("TodoUploadedItemPreviewView"),
        "An attachment's preview: a SCORM card", preview(3));
    add("todo-attachment-preview-slides.png", QStringLiteral("TodoUploadedItemPreviewView"),
        "An attachment's preview: a slides card", preview(4));

    // The small views on their own.
    add("todo-knowledge-capsules.png", QStringLiteral("TodocapsuleView"),
        "Knowledge-area capsules, a long one cut with an ellipsis", [](TourScene &scene, auto ready) {
            scene.properties = {{QStringLiteral("knowledgeTags"),
                                 QStringList{QStringLiteral("Customer care"), QStringLiteral("Listening"),
                                             QStringLiteral("A very long knowledge area name that cannot fit "
                                                            "on one row of the screen at all"),
                                             QStringLiteral("Safety")}}};
            ready(QString());
        });
    add("todo-tag-row.png", QStringLiteral("TodoTagView"), "Plain tags in wrapping rows",
        [](TourScene &scene, auto ready) {
            scene.properties = {
                {QStringLiteral("eventTagDatas"),
                 QStringList{QStringLiteral("forklift"), QStringLiteral("safety"),
                             QStringLiteral("customer care"), QStringLiteral("data & reporting")}}};
            ready(QString());
        });
    add("todo-lp-completed-message.png", QStringLiteral("LPCompletedCertificateView"),
        "The completed learning path's message", [](TourScene &scene, auto ready) {
            scene.properties = {{QStringLiteral("message"), qtTrId("lpCompleteMessage")}};
            ready(QString());
        });
}
