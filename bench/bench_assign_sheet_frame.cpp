// An assign sheet's appearance to the first frame of its form, the list's reply included: the course
// sheet is made in a phone-sized window offscreen, asks the demo server for the course's assignable
// entries, decodes them and builds the form; the clock stops at the first frame that shows the chip
// input. 200 entries run side by side with 2 (the floor), in interleaved rounds after a warm-up, the
// same route answering each with a body of that many entries. The sheet shows no row per entry until
// the learner types, so the form's frame should barely grow with the list: bound 1.5, set before
// measuring. Prints the medians, the rounds' ratios and the verdict from the measured ratio.
//
//   bench_assign_sheet_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "DemoAppFixture.h"
#include "ScreenBench.h"

#include "assign/AssignTodoUserListViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr double bound = 1.5;
constexpr int courseId = 101;

// The list reply with `count` entries, as the server words it: every third one unable to take it.
QByteArray listReply(int count)
{
    QJsonArray entries;
    for (int at = 1; at <= count; ++at)
        entries.append(
            QJsonObject{{"id", 620000 + at},
                        {"full_name", QStringLiteral("Colleague %1").arg(at, 3, 10, QLatin1Char('0'))},
                        {"email", QStringLiteral("colleague.%1@fjordline.example").arg(at)},
                        {"group", QJsonArray()},
                        {"can_enroll", at % 3 != 0}});
    return QJsonDocument(QJsonObject{{"message", "Users fetched successfully"}, {"result", entries}})
        .toJson(QJsonDocument::Compact);
}

// Milliseconds from making the sheet to the first frame of its form, the reply answered with `body`;
// negative when it fails or takes more than 10 s.
double sheetToForm(bench::PhoneWindow &phone, DemoServerProcess &server, const QByteArray &body, int entries)
{
    DemoFault answer =
        DemoFault::brokenBody(QStringLiteral("getAssignCourseUserList"), QStringLiteral("custom"));
    answer.customBody = body;
    answer.contentType = "application/json";
    answer.times = 1;
    if (!server.addFault(answer))
        return -1;
    AssignTodoUserListViewModel viewModel;
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<QQuickItem> sheet =
        phone.place(QStringLiteral("AssignCourseMainView.qml"),
                    {{QStringLiteral("assignTodoVm"), QVariant::fromValue(&viewModel)},
                     {QStringLiteral("courseId"), courseId},
                     {QStringLiteral("courseName"), QStringLiteral("Welcome to Fjordline customer care")}});
    if (!sheet)
        return -1;
    const double elapsed = bench::frameWhen(phone.window, clock, [&] {
        return bench::onScreen(bench::findItem(sheet.get(), QStringLiteral("chipField")), phone.window);
    });
    if (viewModel.userCount() != entries)
        return -1;
    bench::disposeReleased();
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    const int rounds = bench::roundsOption(argc, argv, 15);
    Console::setSink([](const QString &) {});
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false\nqt.qml.*=false"));
    DemoAppFixture demo;
    QString error;
    if (!demo.start(&error) || !demo.beginTest(&error) || !demo.signInLearner()) {
        std::fprintf(stderr, "demo server: %s\n", qPrintable(error));
        return 2;
    }
    bench::PhoneWindow phone;
    const QByteArray many = listReply(200);
    const QByteArray few = listReply(2);
    const std::optional<bench::SmallAndLarge> measured = bench::interleavedPair(
        rounds, [&] { return sheetToForm(phone, demo.server, few, 2); },
        [&] { return sheetToForm(phone, demo.server, many, 200); });
    demo.endTest();
    if (!measured)
        return 2;
    std::printf("Assign sheet to its form's first frame, reply included, median of %d: 2 entries %.2f ms, "
                "200 entries %.2f ms\n",
                rounds, measured->small, measured->large);
    measured->printRoundRatios("200 entries over 2");
    return bench::verdict("Assign sheet's form with 200 entries over 2", measured->ratio(), bound) ? 0 : 1;
}
