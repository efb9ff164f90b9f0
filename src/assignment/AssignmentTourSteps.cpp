#include "assignment/AssignmentSamples.h"
#include "assignment/AssignmentViewModel.h"
#include "base/TourRegistry.h"

#include <QVariant>

namespace {

using AssignmentSamples::Kind;

// The page on a sample item, with the player's flags owned by the scene.
TourStep::Prepare page(Kind kind, QVariantMap extra = {})
{
    return [kind, extra](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *flags = new AssignmentViewModel(1, 1, scene.owner());
        scene.properties = extra;
        scene.properties.insert(QStringLiteral("secondary"),
                                QVariant::fromValue(AssignmentSamples::item(kind)));
        scene.properties.insert(QStringLiteral("assignmentViewModel"), QVariant::fromValue<QObject *>(flags));
        ready(QString());
    };
}

// The sample assignment's and submissions' texts (AssignmentSamples) that the page shows as they come.
QStringList sampleTexts()
{
    return {
        QStringLiteral("Review one of your calls"),
        QStringLiteral("<p>Write up one difficult call and what you learned.</p>"),
        QStringLiteral(
            "<p>Pick a call that did not go as planned. Say what the caller needed, what you said, "
            "and what you would say next time.</p>"),
        QStringLiteral("Template"),
        QStringLiteral("<p>Fill this in.</p>"),
        QStringLiteral("Example review"),
        QStringLiteral("<p>I described the call with the late delivery and what I would say next time.</p>"),
        QStringLiteral("call-review.pdf"),
        QStringLiteral("Ingrid Solberg"),
        QStringLiteral("Clear and honest; add what you would say next time."),
        QStringLiteral("A")};
}

void step(TourRegistry &registry, const char *file, const char *title, Kind kind, QVariantMap extra = {})
{
    registry.add({QString::fromLatin1(file), QStringLiteral("AssignmentPreview"), QString::fromLatin1(title),
                  QStringLiteral("screens"), page(kind, std::move(extra))},
                 sampleTexts());
}

const QString openCards = QStringLiteral("openCards");

} // namespace

// The course player's assignment page: open and locked, the header collapsed and expanded, each card
// closed and open, the banner of each status, an attachment row fetching and one without a file.
void addAssignmentTourSteps(TourRegistry &registry)
{
    step(registry, "assignment-open.png",
         "An assignment without submissions: the header open, the submit banner", Kind::noSubmission);
    step(registry, "assignment-locked.png", "An assignment that dripping still locks: the player's lock page",
         Kind::noSubmission, {{QStringLiteral("locked"), true}});
    step(registry, "assignment-long-description.png",
         "A long description, shown whole while the header is open", Kind::longDescription);
    step(registry, "assignment-completed.png", "A reviewed submission: the header closed, the card closed",
         Kind::completed);
    step(registry, "assignment-completed-open.png",
         "A reviewed submission's card open: feedback, files, note", Kind::completed, {{openCards, true}});
    step(registry, "assignment-resubmit.png", "A submission sent back: the resubmit banner, the card closed",
         Kind::resubmit);
    step(registry, "assignment-resubmit-open.png", "A submission sent back, its card open", Kind::resubmit,
         {{openCards, true}});
    step(registry, "assignment-pending.png", "A submission waiting for review: no banner, the card closed",
         Kind::pending);
    step(registry, "assignment-pending-open.png", "A submission waiting for review, its note open",
         Kind::pending, {{openCards, true}});
    step(registry, "assignment-saved.png", "A saved submission, the only one: the submit banner",
         Kind::saved);
    step(registry, "assignment-saved-open.png", "A saved submission, its note open", Kind::saved,
         {{openCards, true}});
    step(registry, "assignment-three-submissions.png",
         "Three submissions, two saved: the resubmit banner and the numbers 3, 2, 1", Kind::mixed);
    step(registry, "assignment-attachment-fetching.png", "An attachment row while its file is fetched",
         Kind::noSubmission, {{QStringLiteral("fetchingFirst"), true}});
    step(registry, "assignment-attachment-without-file.png",
         "An attachment without an address, its eye pressed: the row says there is no file to open",
         Kind::attachmentWithoutFile, {{QStringLiteral("openFirst"), true}});
}
