// The snippet to-do's rules: which materials the picture strip and the players take, each stage's page
// for every state, the helpful mark for every starting flag and answer, no request for a missing id,
// stage 2 asked for once per snippet, and the edit sheets' single load and prefilled form.

#include "TestMain.h"

#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "snippet/HelpfulState.h"
#include "snippet/UniversalSnippetViewModel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoEditEntry.h"
#include "todo/TodoRoutes.h"
#include "todo/TodoSnippetDetailModel.h"

#include <QtTest>

namespace {

QList<Materials> sdMaterialsOf(const QStringList &kinds)
{
    QList<Materials> list;
    qint64 order = 1;
    for (const QString &kind : kinds) {
        Materials material;
        material.order = order++;
        material.materialType = kind;
        material.materialUrl = QStringLiteral("https://127.0.0.1:9/%1.png").arg(order);
        list.append(material);
    }
    return list;
}

QStringList sdKindsOf(const QList<Materials> &list)
{
    QStringList kinds;
    for (const Materials &material : list)
        kinds.append(material.materialType.value_or(QString()));
    return kinds;
}

TodoDetailsData sdDetailsOf(const QByteArray &json)
{
    JSONDecoder decoder;
    const Result<TodoDetailsData, AnyError> decoded = decoder.decode<TodoDetailsData>(json);
    if (!decoded.isSuccess())
        qFatal("fixture does not decode");
    return decoded.value();
}

} // namespace

class tst_TodoSnippetDetail : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void playersAndStripByMaterialType_data()
    {
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("strip");
        QTest::addColumn<QStringList>("players");
        const QString image = QStringLiteral("image");
        const QString video = QStringLiteral("video");
        QTest::newRow("absent") << true << QStringList() << QStringList() << QStringList();
        QTest::newRow("none") << false << QStringList() << QStringList() << QStringList();
        QTest::newRow("images only") << false << QStringList{image, image} << QStringList{image, image}
                                     << QStringList();
        QTest::newRow("videos only") << false << QStringList{video, video} << QStringList()
                                     << QStringList{video, video};
        // The strip pages every material; a player only for each video.
        QTest::newRow("mixed") << false << QStringList{image, video, image, video}
                               << QStringList{image, video, image, video} << QStringList{video, video};
        QTest::newRow("other kinds") << false << QStringList{QStringLiteral("Video"), QStringLiteral("pdf")}
                                     << QStringList() << QStringList();
    }
    void playersAndStripByMaterialType()
    {
        QFETCH(bool, absent);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, strip);
        QFETCH(QStringList, players);
        const std::optional<QList<Materials>> materials =
            absent ? std::nullopt : std::optional<QList<Materials>>(sdMaterialsOf(kinds));
        QCOMPARE(sdKindsOf(TodoSnippetRules::stripMaterials(materials)), strip);
        QCOMPARE(sdKindsOf(TodoSnippetRules::videoMaterials(materials)), players);
    }

    void stagePages_data()
    {
        using Stage = TodoSnippetRules::Stage;
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("stage");
        QTest::newRow("loading") << int(ViewStateCase::loading) << 0 << int(Stage::loading);
        QTest::newRow("success") << int(ViewStateCase::success) << 0 << int(Stage::body);
        QTest::newRow("loading more") << int(ViewStateCase::loadingMore) << 0 << int(Stage::body);
        QTest::newRow("no data") << int(ViewStateCase::noData) << 0 << int(Stage::empty);
        QTest::newRow("failure") << int(ViewStateCase::failure) << 500 << int(Stage::failure);
        QTest::newRow("404") << int(ViewStateCase::failureWithStatusCode) << 404 << int(Stage::deleted);
        QTest::newRow("400") << int(ViewStateCase::failureWithStatusCode) << 400 << int(Stage::deleted);
        QTest::newRow("422") << int(ViewStateCase::failureWithStatusCode) << 422 << int(Stage::deleted);
    }
    void stagePages()
    {
        QFETCH(int, state);
        QFETCH(int, status);
        QFETCH(int, stage);
        QCOMPARE(int(TodoSnippetRules::stageFor(ViewStateCase::Case(state), status)), stage);
    }

    // The helpful mark: an absent flag counts as not yet marked (true is sent and 1 added); a failed
    // call puts mark and count back.
    void helpful_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("likedAfter");
        QTest::addColumn<qint64>("countAfter");
        // flag: 1 liked, 0 not, -1 absent; the count starts at 3.
        QTest::newRow("liked, success") << 1 << true << false << false << qint64(2);
        QTest::newRow("liked, failure") << 1 << false << false << true << qint64(3);
        QTest::newRow("not, success") << 0 << true << true << true << qint64(4);
        QTest::newRow("not, failure") << 0 << false << true << false << qint64(3);
        QTest::newRow("absent, success") << -1 << true << true << true << qint64(4);
        QTest::newRow("absent, failure") << -1 << false << true << false << qint64(3);
    }
    void helpful()
    {
        QFETCH(int, flag);
        QFETCH(bool, succeeds);
        QFETCH(bool, sent);
        QFETCH(bool, likedAfter);
        QFETCH(qint64, countAfter);
        HelpfulState state(flag < 0 ? std::nullopt : std::optional<bool>(flag == 1), 3);
        const std::optional<bool> send = state.tap();
        QCOMPARE(send, std::optional<bool>(sent));
        // A second tap while the first is on its way sends nothing.
        QVERIFY(!state.tap());
        state.settle(succeeds);
        QCOMPARE(state.liked(), likedAfter);
        QCOMPARE(state.count(), countAfter);
    }

    // A tapped to-do without an id: the not-found page at once, and nothing is asked for.
    void missingTodoIdAsksForNothing()
    {
        TodoSnippetDetailModel screen;
        TodoData todo;
        todo.type = ToDoTypes::snippet;
        screen.setTodoSnippetDetail(todo);
        screen.appear();
        QCOMPARE(screen.todoStage(), TodoSnippetDetailModel::Stage::deleted);
        QVERIFY(!screen.todoDetailVm()->isLoading());
        QVERIFY(!screen.snippetLoader()->isLoading());
    }

    // Details without a snippet id: stage 2 shows the deleted snippet's page and sends nothing; the
    // same details again (after a mark as done) do not ask again.
    void missingSnippetIdAsksForNothing()
    {
        TodoSnippetDetailModel screen;
        int snippetStages = 0;
        connect(&screen, &TodoSnippetDetailModel::snippetStageChanged, this, [&] { ++snippetStages; });
        screen.todoDetailVm()->handleResult(sdDetailsOf(R"({"id": 1007, "title": "Read: a tip"})"));
        QCOMPARE(screen.todoStage(), TodoSnippetDetailModel::Stage::body);
        QCOMPARE(screen.title(), QStringLiteral("Read: a tip"));
        QCOMPARE(screen.snippetStage(), TodoSnippetDetailModel::Stage::deleted);
        QVERIFY(!screen.snippetLoader()->isLoading());
        const int afterFirst = snippetStages;
        screen.todoDetailVm()->handleResult(sdDetailsOf(R"({"id": 1007, "title": "Read: a tip"})"));
        QCOMPARE(snippetStages, afterFirst);
    }

    // The edit sheets load once per presentation and build the form once, from the loaded details.
    void editEntryLoadsOnceAndPrefills_data()
    {
        QTest::addColumn<bool>("course");
        QTest::newRow("activity") << false;
        QTest::newRow("course") << true;
    }
    void editEntryLoadsOnceAndPrefills()
    {
        QFETCH(bool, course);
        TodoEditEntryLoad entry;
        entry.setCourse(course);
        QCOMPARE(entry.formKind(), -1);
        QSignalSpy forms(&entry, &TodoEditEntryLoad::formChanged);
        entry.todoDetailVm()->handleResult(
            sdDetailsOf(R"({"id": 1044, "title": "Harbour safety", "courseId": 41})"));
        QCOMPARE(entry.content(), TodoEditEntryLoad::Form);
        QCOMPARE(forms.size(), 1);
        const QVariantMap arguments = entry.formArguments();
        if (course) {
            QCOMPARE(entry.formKind(), int(ScreenKind::addCourse));
            QCOMPARE(arguments.value(TodoRoutes::FormName::fromEditCourse).toBool(), true);
            QCOMPARE(arguments.value(TodoRoutes::FormName::selectedCourse).value<TodoDetailsData>().courseId,
                     std::optional<qint64>(41));
        } else {
            QCOMPARE(entry.formKind(), int(ScreenKind::addActivity));
            QCOMPARE(arguments.value(TodoRoutes::FormName::fromHomeEditActivity).toBool(), true);
            QCOMPARE(arguments.value(TodoRoutes::FormName::fromEditActivity).toBool(), false);
            QVERIFY(!arguments.contains(TodoRoutes::FormName::todoActivityDetail));
            QCOMPARE(arguments.value(TodoRoutes::FormName::selectedActivity).value<TodoDetailsData>().title,
                     std::optional<QString>(QStringLiteral("Harbour safety")));
        }
        // A later reply (a second appearance's) never rebuilds the form.
        entry.todoDetailVm()->handleResult(sdDetailsOf(R"({"id": 1044, "title": "Changed"})"));
        QCOMPARE(forms.size(), 1);
        QCOMPARE(entry.formDetails()->title, std::optional<QString>(QStringLiteral("Harbour safety")));
    }

    void editEntryWithoutAnIdAsksForNothing()
    {
        TodoEditEntryLoad entry;
        entry.appear();
        QCOMPARE(entry.content(), TodoEditEntryLoad::NotFound);
        QVERIFY(!entry.todoDetailVm()->isLoading());
    }
};

VELMORA_TEST_MAIN(tst_TodoSnippetDetail)
#include "tst_TodoSnippetDetail.moc"
