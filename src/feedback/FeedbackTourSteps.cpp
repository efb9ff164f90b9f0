#include "app/StandardTour.h"
#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"
#include "course/CourseScreenSamples.h"
#include "feedback/AttendanceViewModel.h"
#include "feedback/FeedBackPageRules.h"
#include "feedback/FeedBackViewModel.h"
#include "feedback/Survey.h"

namespace {

AttendanceSection clinic()
{
    AttendanceSection section;
    section.name = QStringLiteral("Role-play clinic");
    section.date = QStringLiteral("2026-03-10");
    section.startTime = QStringLiteral("14:00");
    section.endTime = QStringLiteral("15:30");
    return section;
}

// The check-in screen on a view model of the step's own, in `state` (the confirmation when absent).
void addCheckIn(TourRegistry &registry, const QString &file, const QString &title,
                std::optional<ViewState<AttendanceModel>> state)
{
    registry.add({file, QStringLiteral("AttendanceMainView"), title, QStringLiteral("screens"),
                  [state](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *viewModel = new AttendanceViewModel(scene.owner());
                      viewModel->setSectionId(8101);
                      if (state)
                          viewModel->present(*state);
                      scene.properties.insert(QStringLiteral("sectionId"), 8101);
                      scene.properties.insert(QStringLiteral("attendanceViewModel"),
                                              QVariant::fromValue(viewModel));
                      ready(QString());
                  }},
                 {clinic().name.value_or(QString())});
}

ViewState<AttendanceModel> reply(bool success, bool withSession)
{
    AttendanceModel model;
    model.success = success;
    if (withSession)
        model.result = AttendanceResult{clinic()};
    return ViewState<AttendanceModel>::success(model);
}

CourseDetail feedbackCourse()
{
    CourseDetail detail;
    detail.id = 101;
    detail.name = QStringLiteral("Welcome to Fjordline customer care");
    detail.categoryName = QStringLiteral("Customer care");
    detail.subcategory = QStringLiteral("Onboarding");
    detail.levelName = QStringLiteral("Beginner");
    detail.feedbackId = 31;
    detail.hasFeedback = true;
    return detail;
}

// The course's names the feedback screens show as they come.
QStringList courseNames()
{
    return {QStringLiteral("Welcome to Fjordline customer care"), QStringLiteral("Customer care"),
            QStringLiteral("Onboarding"), QStringLiteral("Beginner")};
}

// The form's questions and answers, as the server gives them.
QStringList formTexts()
{
    return {QStringLiteral("How useful was this course for your daily work?"),
            QStringLiteral("Very useful"),
            QStringLiteral("Somewhat useful"),
            QStringLiteral("Not useful"),
            QStringLiteral("How would you rate the course materials?"),
            QStringLiteral("Excellent"),
            QStringLiteral("Good"),
            QStringLiteral("Fair"),
            QStringLiteral("Poor"),
            QStringLiteral("What would you change about this course?")};
}

// A form with a required choice, a rating scale and an optional note.
FeedBackFormData feedbackForm()
{
    FeedBackFormData form;
    form.id = 31;
    form.name = QStringLiteral("Customer care course feedback");
    FeedBackQuestion choice;
    choice.id = 301;
    choice.question = QStringLiteral("How useful was this course for your daily work?");
    choice.type = QuestionType::multipleSingle;
    choice.isMandatory = true;
    choice.options = {FeedBackOption{7, QStringLiteral("Very useful"), std::nullopt},
                      FeedBackOption{8, QStringLiteral("Somewhat useful"), std::nullopt},
                      FeedBackOption{9, QStringLiteral("Not useful"), std::nullopt}};
    FeedBackQuestion scale;
    scale.id = 302;
    scale.question = QStringLiteral("How would you rate the course materials?");
    scale.type = QuestionType::feedbackFormRatingScale;
    scale.feedbackFormRating =
        FeedbackFormRating{40,
                           QStringLiteral("Five points"),
                           {FeedbackFormRatingOption{7, QStringLiteral("Excellent"), 5, std::nullopt},
                            FeedbackFormRatingOption{8, QStringLiteral("Good"), 4, std::nullopt},
                            FeedbackFormRatingOption{10, QStringLiteral("Fair"), 3, std::nullopt},
                            FeedbackFormRatingOption{11, QStringLiteral("Poor"), 2, std::nullopt}}};
    FeedBackQuestion note;
    note.id = 303;
    note.question = QStringLiteral("What would you change about this course?");
    note.type = QuestionType::freeText;
    form.questions = {choice, scale, note};
    return form;
}

// The flow, shown alone in `state`.
void addFlow(TourRegistry &registry, const QString &file, const QString &title,
             FeedBackViewModel::QuestionsState state)
{
    registry.add({file, QStringLiteral("FeedBackShareMainView"), title, QStringLiteral("screens"),
                  [state](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *viewModel = new FeedBackViewModel(scene.owner());
                      viewModel->present(state);
                      scene.properties.insert(QStringLiteral("feedBackViewModel"),
                                              QVariant::fromValue(viewModel));
                      scene.properties.insert(QStringLiteral("courseDetails"),
                                              FeedBackPageRules::courseDetailsValue(feedbackCourse()));
                      scene.properties.insert(QStringLiteral("loadsOnAppearance"), false);
                      ready(QString());
                  }},
                 courseNames());
}

// The question page on the form above, set up by `arrange`.
void addQuestionPage(TourRegistry &registry, const QString &file, const QString &title,
                     std::function<void(FeedBackPageRules &, FeedBackViewModel &)> arrange)
{
    registry.add({file, QStringLiteral("FeedBackQuestionOptionsView"), title, QStringLiteral("screens"),
                  [arrange](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *viewModel = new FeedBackViewModel(scene.owner());
                      viewModel->present(feedbackForm());
                      auto *rules = new FeedBackPageRules(scene.owner());
                      rules->setViewModel(viewModel);
                      rules->setCourseDetails(FeedBackPageRules::courseDetailsValue(feedbackCourse()));
                      arrange(*rules, *viewModel);
                      scene.properties.insert(QStringLiteral("feedBackViewModel"),
                                              QVariant::fromValue(viewModel));
                      scene.properties.insert(QStringLiteral("rules"), QVariant::fromValue(rules));
                      ready(QString());
                  }},
                 courseNames() + formTexts());
}

} // namespace

// The course feedback intro, the enrolled course's feedback card, the flow in each state and the question
// page with each kind of question, the required-question banner and both alerts.
static void addCourseFeedbackTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("feedback-intro.png"), QStringLiteral("FeedBackShareView"),
                  QStringLiteral("The feedback intro after a finished course"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      scene.properties.insert(QStringLiteral("feedBackViewModel"),
                                              QVariant::fromValue(new FeedBackViewModel(scene.owner())));
                      scene.properties.insert(QStringLiteral("courseDetails"),
                                              FeedBackPageRules::courseDetailsValue(feedbackCourse()));
                      ready(QString());
                  }},
                 courseNames());
    registry.add(
        {QStringLiteral("feedback-course-card.png"), QStringLiteral("MyCourseDetailView"),
         QStringLiteral("A finished course with its feedback still to give: the card above the tabs"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             CourseDetail detail = CourseScreenSamples::detail(true, true);
             detail.isCourseCompleted = true;
             detail.hasFeedback = true;
             detail.feedbackId = 31;
             auto *viewModel = new CourseDetailViewModel(Course::sample(), scene.owner());
             viewModel->showForPreview(CourseDetailViewModel::DetailState::success(detail));
             scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}};
             ready(QString());
         }},
        CourseScreenSamples::shownNames());
    addFlow(registry, QStringLiteral("feedback-loading.png"), QStringLiteral("The feedback form on its way"),
            FeedBackViewModel::QuestionsState::loading());
    addFlow(registry, QStringLiteral("feedback-failed.png"),
            QStringLiteral("The feedback form did not load: the error page with its retry"),
            FeedBackViewModel::QuestionsState::failure(
                ServiceError::noInternetConnection(AnyError(), QString())));
    addFlow(registry, QStringLiteral("feedback-empty.png"),
            QStringLiteral("A feedback form without questions"),
            FeedBackViewModel::QuestionsState::noData(QStringLiteral("No Events added yet!!")));
    addQuestionPage(registry, QStringLiteral("feedback-options.png"),
                    QStringLiteral("A required question answered with one of its options"),
                    [](FeedBackPageRules &rules, FeedBackViewModel &) { rules.selectOption(8); });
    addQuestionPage(registry, QStringLiteral("feedback-scale.png"), QStringLiteral("A rating scale question"),
                    [](FeedBackPageRules &rules, FeedBackViewModel &) {
                        rules.selectOption(7);
                        rules.next();
                        rules.selectOption(10);
                    });
    addQuestionPage(registry, QStringLiteral("feedback-note.png"),
                    QStringLiteral("The last question: a note, and Submit"),
                    [](FeedBackPageRules &rules, FeedBackViewModel &) {
                        rules.selectOption(7);
                        rules.next();
                        rules.next();
                    });
    addQuestionPage(registry, QStringLiteral("feedback-mandatory.png"),
                    QStringLiteral("Next on a required question without an answer: the banner"),
                    [](FeedBackPageRules &rules, FeedBackViewModel &) { rules.next(); });
    addQuestionPage(registry, QStringLiteral("feedback-share-alert.png"),
                    QStringLiteral("Submit asks before the answers go"),
                    [](FeedBackPageRules &rules, FeedBackViewModel &) {
                        rules.selectOption(7);
                        rules.next();
                        rules.next();
                        rules.submitTapped();
                    });
    addQuestionPage(registry, QStringLiteral("feedback-discard-alert.png"),
                    QStringLiteral("Back asks before the form is left"),
                    [](FeedBackPageRules &rules, FeedBackViewModel &) { rules.backTapped(); });
}

// The session check-in (the confirmation, loading, the error page and each result page) and the
// discussion list with its form.
void addFeedbackTourSteps(TourRegistry &registry)
{
    addCourseFeedbackTourSteps(registry);
    addCheckIn(registry, QStringLiteral("attendance-confirm.png"),
               QStringLiteral("The check-in asks the learner to confirm first"), std::nullopt);
    addCheckIn(registry, QStringLiteral("attendance-loading.png"), QStringLiteral("The check-in on its way"),
               ViewState<AttendanceModel>::loading());
    addCheckIn(
        registry, QStringLiteral("attendance-error.png"),
        QStringLiteral("The check-in failed: the error page with its retry"),
        ViewState<AttendanceModel>::failure(ServiceError::noInternetConnection(AnyError(), QString())));
    addCheckIn(registry, QStringLiteral("attendance-recorded.png"),
               QStringLiteral("The attendance recorded, with the session"), reply(true, true));
    addCheckIn(registry, QStringLiteral("attendance-recorded-no-session.png"),
               QStringLiteral("The attendance recorded by a reply without the session"), reply(true, false));
    addCheckIn(registry, QStringLiteral("attendance-refused.png"),
               QStringLiteral("The check-in refused, naming the session"), reply(false, true));
    addCheckIn(registry, QStringLiteral("attendance-invalid.png"),
               QStringLiteral("A session that is not valid"), reply(false, false));

    registry.add(
        {QStringLiteral("discussion-list.png"), QStringLiteral("DiscussionListView"),
         QStringLiteral("The discussion list with three entries"), QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             scene.properties.insert(QStringLiteral("surveys"), Survey::asList(Survey::samples()));
             ready(QString());
         }},
        {QStringLiteral("How do you plan a week of deliveries?"), QStringLiteral("Amara Okafor"),
         QStringLiteral("Tips for the first call with a new customer"), QStringLiteral("Lukas Brandt"),
         QStringLiteral("Which safety checks do you do before a shift?"), QStringLiteral("Priya Raman")});
    registry.add({QStringLiteral("discussion-create.png"), QStringLiteral("CreateDiscussion"),
                  QStringLiteral("The form for a new discussion"), QStringLiteral("screens"),
                  [](TourScene &, std::function<void(const QString &)> ready) { ready(QString()); }});
}
