// The book preview: its records as the server sends them (strict, all or nothing), the reading rows
// a book flattens into, the page keys the reader moves by (the about page, then one key per row, so
// that items without an id or with a unit's key are reachable), and the load against the demo server
// with every failure ending in one visible state.

#include "../course/RecordFixture.h"
#include "DemoAppFixture.h"
#include "TestMain.h"

#include "CountingRebuilder.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "book/BookBack.h"
#include "book/BookPreviewViewModel.h"
#include "book/BooksDetailsData.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

using namespace RecordFixture;

Q_DECLARE_METATYPE(ViewStateCase::Case)

namespace {

const QString previewRoute = QStringLiteral("getBookDetails");

// Seeded books (server/seed/book.json).
constexpr qint64 handbook = 1;
constexpr qint64 withoutStructure = 2;
constexpr qint64 archived = 3;
constexpr qint64 restricted = 4;
constexpr qint64 deleted = 5;
constexpr qint64 unknownMaterial = 6;
// The handbook's rows: 6 units, 4 + 3 + 1 + 0 + 0 + 1 items.
constexpr qint64 handbookRows = 15;

std::optional<BooksDetailsData> decoded(const QByteArray &json)
{
    Result<BooksDetailsData, AnyError> result = replyDecoder().decode<BooksDetailsData>(json);
    if (!result.isSuccess())
        return std::nullopt;
    return result.value();
}

BooksDetailsData book(const QByteArray &json)
{
    const std::optional<BooksDetailsData> data = decoded(json);
    if (!data)
        qFatal("fixture does not decode: %s", json.constData());
    return *data;
}

// The edge cases of a book's shape, in the server's words.
const QByteArray noStructure = R"({"id": 1, "name": "Empty"})";
const QByteArray emptyStructure = R"({"id": 1, "structure": []})";
const QByteArray singleUnit =
    R"({"structure": [{"book_structure_primary_id": 5, "book_section": {"secondaries": []}}]})";
const QByteArray oddShapes = R"({"structure": [
    {"book_structure_primary_id": 12, "book_section": {"name": "A", "secondaries": [
        {"book_structure_secondary_id": 1012, "book_content": {"name": "collides"}},
        {"book_content": {"name": "no id 1"}},
        {"book_content": {"name": "no id 2"}}]}},
    {"book_section": {"name": "no unit id", "secondaries": [{"book_structure_secondary_id": 7}]}},
    {"book_section": {"name": "no unit id either", "secondaries": []}},
    {"book_structure_primary_id": 14},
    {"book_structure_primary_id": 15, "is_available": false, "book_section": {"description": "<p>d</p>"}}]})";

QStringList kindsOf(const QList<BooksDetailsDataEdited> &rows)
{
    QStringList kinds;
    for (const BooksDetailsDataEdited &row : rows)
        kinds.append(row.contentType == BookContentType::primary ? QStringLiteral("u") : QStringLiteral("i"));
    return kinds;
}

} // namespace

class tst_BookPreview : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    QList<LoggedRequest> previewRequests()
    {
        QList<LoggedRequest> found;
        for (const LoggedRequest &request : m_server.requests())
            if (request.route == previewRoute)
                found.append(request);
        return found;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup() { m_app.endTest(); }

    // ---- records

    void recordsDecodeStrictly_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("an empty object") << QByteArray("{}") << true;
        QTest::newRow("id as text") << QByteArray(R"({"id": "12"})") << false;
        QTest::newRow("id null") << QByteArray(R"({"id": null})") << true;
        QTest::newRow("unknown keys anywhere")
            << QByteArray(R"({"x": 1, "structure": [{"y": [1], "book_section": {"z": {}}}]})") << true;
        QTest::newRow("an unknown material type deep in the tree")
            << QByteArray(R"({"structure": [{"book_section": {"secondaries": [{"book_content":
                   {"materials": [{"type": "text"}, {"type": "hologram"}]}}]}}]})")
            << false;
        QTest::newRow("a unit id as text")
            << QByteArray(R"({"structure": [{"book_structure_primary_id": "3"}]})") << false;
        QTest::newRow("a tag list that is an object") << QByteArray(R"({"tags": {"id": 1}})") << false;
    }

    void recordsDecodeStrictly()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QCOMPARE(decoded(json).has_value(), decodes);
    }

    void keysMatchAfterTheSnakeCaseConversion()
    {
        const BooksDetailsData data = book(R"({"image_url": "a", "structure_primary_list": [
            {"typeID": 4, "is_available": true}, {"type_id": 5}]})");
        QCOMPARE(data.imageUrl, std::optional<QString>(QStringLiteral("a")));
        QCOMPARE(data.structurePrimaryList->size(), 2);
        QCOMPARE(data.structurePrimaryList->at(0).typeID, std::optional<qint64>(4));
        QCOMPARE(data.structurePrimaryList->at(0).isAvailable, std::optional<bool>(true));
        // The snake-case form converts to "typeId", which names no field.
        QCOMPARE(data.structurePrimaryList->at(1).typeID, std::nullopt);
        QCOMPARE(book(R"({"imageUrl": "b"})").imageUrl, std::optional<QString>(QStringLiteral("b")));
    }

    // ---- rows

    void rowsFollowTheBooksShape_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QList<qint64>>("unitKeys");

        QTest::newRow("no structure") << noStructure << QStringList() << QList<qint64>();
        QTest::newRow("empty structure") << emptyStructure << QStringList() << QList<qint64>();
        QTest::newRow("a unit with an empty item list")
            << singleUnit << QStringList{"u"} << QList<qint64>{1005};
        QTest::newRow("odd shapes") << oddShapes << QStringList{"u", "i", "i", "i", "u", "i", "u", "u", "u"}
                                    << QList<qint64>{1012, 1000, 1000, 1014, 1015};
    }

    void rowsFollowTheBooksShape()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, kinds);
        QFETCH(QList<qint64>, unitKeys);
        const QList<BooksDetailsDataEdited> rows = BooksDetailsDataEdited::rowsOf(book(json));
        QCOMPARE(kindsOf(rows), kinds);
        QList<qint64> keys;
        QSet<QUuid> ids;
        for (const BooksDetailsDataEdited &row : rows) {
            if (row.contentType == BookContentType::primary)
                keys.append(*row.bookStructurePrimaryID);
            QVERIFY(!row.id.isNull());
            ids.insert(row.id);
        }
        QCOMPARE(keys, unitKeys);
        QCOMPARE(ids.size(), rows.size());
    }

    void unitRowsCarryTheirSectionAndCount()
    {
        const QList<BooksDetailsDataEdited> rows = BooksDetailsDataEdited::rowsOf(book(oddShapes));
        QCOMPARE(rows.at(0).unitOrderCount, std::optional<qint64>(3));
        QCOMPARE(rows.at(0).sectionindex, std::optional<qint64>(1));
        QCOMPARE(rows.at(1).bookStructureSecondaryID, std::optional<qint64>(1012));
        QCOMPARE(rows.at(2).bookStructureSecondaryID, std::nullopt);
        QCOMPARE(rows.at(4).sectionindex, std::optional<qint64>(2));
        // An empty list counts 0; a unit without section or list has no count, and no item rows.
        QCOMPARE(rows.at(6).unitOrderCount, std::optional<qint64>(0));
        QCOMPARE(rows.at(7).unitOrderCount, std::nullopt);
        QCOMPARE(rows.at(8).unitOrderCount, std::nullopt);
        QCOMPARE(rows.at(8).description, std::optional<QString>(QStringLiteral("<p>d</p>")));
        // An unavailable unit is a row like any other.
        QCOMPARE(rows.at(8).isAvailable, std::optional<bool>(false));
        // Built twice, the rows are new ones.
        QVERIFY(BooksDetailsDataEdited::rowsOf(book(oddShapes)).at(0).id != rows.at(0).id);
    }

    // ---- page keys, steps and flags

    void everyPageHasAKeyOfItsOwn()
    {
        BookPreviewViewModel model;
        model.formatData(book(oddShapes));
        // Every row is found by its own key, colliding and missing ids included.
        for (qint64 key = 0; key < model.EditedBooksDate().size(); ++key)
            QCOMPARE(model.getIndexFromId(key), std::optional<qint64>(key));
        QCOMPARE(model.getIndexFromId(-1), std::nullopt);
        QCOMPARE(model.getIndexFromId(model.EditedBooksDate().size()), std::nullopt);
        // The item whose id equals the unit's key (1012) is the row after that unit, not the unit.
        QCOMPARE(model.EditedBooksDate().at(1).bookStructureSecondaryID, std::optional<qint64>(1012));
    }

    void stepsWalkEveryPage_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("rows");
        QTest::newRow("no structure") << noStructure << 0;
        QTest::newRow("a single unit") << singleUnit << 1;
        QTest::newRow("odd shapes") << oddShapes << 9;
    }

    void stepsWalkEveryPage()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, rows);
        BookPreviewViewModel model;
        model.formatData(book(json));
        QCOMPARE(model.currentPage(), -1);
        QVERIFY(model.isFirst());
        QVERIFY(!model.isLast());
        // On: every key in turn, the flags following the selection as the reader runs them.
        for (qint64 key = 0; key < rows; ++key) {
            QCOMPARE(model.next(), std::optional<qint64>(key));
            model.selectionChanged(key);
            QCOMPARE(model.currentPage(), key);
            QVERIFY(!model.isFirst());
            QCOMPARE(model.isLast(), key == rows - 1);
        }
        // Past the end nothing moves.
        QCOMPARE(model.next(), std::nullopt);
        QCOMPARE(model.currentPage(), rows - 1);
        // Back: every key down to the about page, then nothing.
        for (qint64 key = rows - 2; key >= -1; --key) {
            QCOMPARE(model.previous(), std::optional<qint64>(key));
            model.selectionChanged(key);
            QCOMPARE(model.currentPage(), key);
        }
        QVERIFY(model.isFirst());
        QVERIFY(!model.isLast());
        QCOMPARE(model.previous(), std::nullopt);
        QCOMPARE(model.currentPage(), -1);
    }

    void aJumpFollowsTheSelection()
    {
        BookPreviewViewModel model;
        model.formatData(book(oddShapes));
        // The sheet picks the second item without an id (row 3), then the last unit, then the about page.
        model.selectionChanged(3);
        QCOMPARE(model.currentPage(), 3);
        QVERIFY(!model.isFirst());
        QVERIFY(!model.isLast());
        QCOMPARE(model.next(), std::optional<qint64>(4));
        model.selectionChanged(8);
        QVERIFY(model.isLast());
        model.selectionChanged(-1);
        QCOMPARE(model.currentPage(), -1);
        QVERIFY(model.isFirst());
        QVERIFY(!model.isLast());
        // The pager's indexes: the about page first, then the rows.
        QCOMPARE(BookPreviewViewModel::pageIndexOf(-1), 0);
        QCOMPARE(BookPreviewViewModel::pageIndexOf(3), 4);
        QCOMPARE(BookPreviewViewModel::keyOfPage(0), -1);
        QCOMPARE(BookPreviewViewModel::keyOfPage(4), 3);
    }

    void theSheetListsUnitsWithTheirItemsKeys()
    {
        BookPreviewViewModel model;
        model.formatData(book(oddShapes));
        const QVariantList units = model.units();
        QCOMPARE(units.size(), 5);
        const QVariantList first = units.at(0).toMap().value("items").toList();
        QCOMPARE(first.size(), 3);
        QCOMPARE(first.at(0).toMap().value("key").toLongLong(), 1);
        QCOMPARE(first.at(2).toMap().value("key").toLongLong(), 3);
        QCOMPARE(first.at(2).toMap().value("name").toString(), QStringLiteral("no id 2"));
        QCOMPARE(units.at(1).toMap().value("items").toList().at(0).toMap().value("key").toLongLong(), 5);
        QCOMPARE(units.at(1).toMap().value("name").toString(), QStringLiteral("no unit id"));
        QVERIFY(units.at(3).toMap().value("items").toList().isEmpty());
    }

    void theSummaryLines_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("level");
        QTest::newRow("both") << QByteArray(R"({"category": {"name": "A"}, "subcategory": {"name": "B"},
                                              "book_level": {"name": "L"}})")
                              << "A > B"
                              << "L";
        QTest::newRow("no subcategory") << QByteArray(R"({"category": {"name": "A"}})") << "A"
                                        << "";
        QTest::newRow("neither") << QByteArray("{}") << ""
                                 << "";
    }

    void theSummaryLines()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, category);
        QFETCH(QString, level);
        BookPreviewViewModel model;
        model.handleResult(book(json));
        QCOMPARE(model.categoryLine(), category);
        QCOMPARE(model.levelName(), level);
    }

    // ---- the load

    void aLoadShowsTheBookAndItsRows()
    {
        BookPreviewViewModel model;
        QSignalSpy states(&model, &BookPreviewViewModel::viewStateChanged);
        model.retry(handbook);
        QVERIFY(model.isLoading());
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.EditedBooksDate().size(), handbookRows);
        QCOMPARE(model.bookName(), QStringLiteral("The customer care handbook"));
        QCOMPARE(model.tags(), (QStringList{"customer care", "complaints"}));
        // The unavailable unit comes without materials: the server decides what may be read.
        const BooksDetailsDataEdited &locked = model.EditedBooksDate().at(handbookRows - 1);
        QVERIFY(locked.bookContent && locked.bookContent->materials);
        QVERIFY(locked.bookContent->materials->isEmpty());
        QCOMPARE(previewRequests().size(), 1);
        QCOMPARE(previewRequests().at(0).path, QStringLiteral("/api/mobile/book/1/preview"));
    }

    void aBookWithoutStructureHasOnlyItsAboutPage()
    {
        BookPreviewViewModel model;
        model.retry(withoutStructure);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.EditedBooksDate().size(), 0);
        QVERIFY(!model.isLast());
        QCOMPARE(model.next(), std::nullopt);
    }

    void aRetryReplacesTheRowsAndASecondOneInFlightSendsNothing()
    {
        BookPreviewViewModel model;
        model.retry(handbook);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        model.selectionChanged(4);
        QVERIFY(m_server.addFault(DemoFault::delay(previewRoute, 300)));
        model.retry(handbook);
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        model.retry(handbook);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.EditedBooksDate().size(), handbookRows);
        QCOMPARE(model.currentPage(), -1);
        QVERIFY(model.isFirst());
        QCOMPARE(previewRequests().size(), 2);
    }

    void everyFailureEndsInOneVisibleState_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<int>("statusCode");

        DemoFault noPayload = DemoFault::brokenBody(previewRoute, QStringLiteral("custom"));
        noPayload.customBody = R"({"success": true, "message": "nothing"})";
        noPayload.contentType = "application/json";
        const DemoFault none;
        QTest::newRow("archived") << archived << none << ViewStateCase::failureWithStatusCode << 400;
        QTest::newRow("restricted") << restricted << none << ViewStateCase::failureWithStatusCode << 422;
        QTest::newRow("deleted") << deleted << none << ViewStateCase::failureWithStatusCode << 404;
        QTest::newRow("no payload") << handbook << noPayload << ViewStateCase::noData << 0;
        QTest::newRow("a real 402") << handbook << DemoFault::forcedStatus(previewRoute, 402)
                                    << ViewStateCase::failure << 0;
        QTest::newRow("500") << handbook << DemoFault::forcedStatus(previewRoute, 500)
                             << ViewStateCase::failure << 0;
        QTest::newRow("an unknown material type") << unknownMaterial << none << ViewStateCase::failure << 0;
        QTest::newRow("a body that is no JSON")
            << handbook << DemoFault::brokenBody(previewRoute, QStringLiteral("malformed"))
            << ViewStateCase::failure << 0;
        QTest::newRow("a dropped connection")
            << handbook << DemoFault::droppedConnection(previewRoute) << ViewStateCase::failure << 0;
    }

    void everyFailureEndsInOneVisibleState()
    {
        QFETCH(qint64, id);
        QFETCH(DemoFault, fault);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(int, statusCode);
        if (!fault.route.isEmpty())
            QVERIFY(m_server.addFault(fault));
        BookPreviewViewModel model;
        model.retry(id);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.viewStateCase(), state);
        QCOMPARE(model.viewStateStatusCode(), statusCode);
        QCOMPARE(model.EditedBooksDate().size(), 0);
        QVERIFY(!signedOut());
        QVERIFY(Auth::user());
        // The failure page's retry loads again.
        QVERIFY(m_server.clearFaults());
        if (state == ViewStateCase::failure && id == handbook) {
            model.retry(id);
            QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
            QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        }
    }

    // The screen's page for each state: 400 archived, 422 restricted, 404 and any other code deleted.
    void theStatePages()
    {
        QCOMPARE(BookPreviewViewModel().content(), BookPreviewViewModel::Content::loading);
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(previewRoute, 422)));
        BookPreviewViewModel model;
        model.retry(handbook);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.content(), BookPreviewViewModel::Content::restricted);
        QVERIFY(m_server.clearFaults());
        model.retry(archived);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.content(), BookPreviewViewModel::Content::archived);
        model.retry(deleted);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.content(), BookPreviewViewModel::Content::deleted);
        model.retry(handbook);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.content(), BookPreviewViewModel::Content::reader);
    }

    void backRebuildsTheRootOnlyAfterACopyLinkOrAnAssignment_data()
    {
        QTest::addColumn<bool>("fromCopyLink");
        QTest::addColumn<QString>("fromPush");
        QTest::addColumn<bool>("hasRoot");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("splashSkipped");
        using O = BookBack::Outcome;
        QTest::newRow("from a card") << false << QString() << true << int(O::pop) << false;
        QTest::newRow("from a copy link") << true << QString() << true << int(O::rebuildRoot) << true;
        QTest::newRow("from an assignment push")
            << false << "course_assigned" << true << int(O::rebuildRoot) << true;
        QTest::newRow("from a reminder push")
            << false << "nudge_course_reminder" << true << int(O::pop) << false;
        // Without a root to rebuild the book only closes.
        QTest::newRow("a copy link, no root") << true << QString() << false << int(O::pop) << false;
    }

    void backRebuildsTheRootOnlyAfterACopyLinkOrAnAssignment()
    {
        QFETCH(bool, fromCopyLink);
        QFETCH(QString, fromPush);
        QFETCH(bool, hasRoot);
        QFETCH(int, outcome);
        QFETCH(bool, splashSkipped);
        AppState state;
        state.setFromCopyLink(fromCopyLink);
        state.setFromPush(fromPush.isEmpty() ? std::nullopt : std::optional<QString>(fromPush));
        CountingRebuilder rebuilder;
        if (hasRoot)
            RootRebuilder::setShared(&rebuilder);
        const BookBack::Outcome result = BookBack::goBack(state);
        RootRebuilder::setShared(nullptr);
        QCOMPARE(int(result), outcome);
        QCOMPARE(rebuilder.rebuilds, result == BookBack::Outcome::rebuildRoot ? 1 : 0);
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
        QCOMPARE(ZvUserDefault<bool>(false, StoredKeys::disableSplash()).wrappedValue(), splashSkipped);
        // The entry path is left only by a rebuild.
        QCOMPARE(state.fromCopyLink(), fromCopyLink && result != BookBack::Outcome::rebuildRoot);
    }

    void aRefusalThatSurvivesTheRefreshSignsOut()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(previewRoute, 401)));
        BookPreviewViewModel model;
        model.retry(handbook);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QVERIFY(signedOut());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_BookPreview)
#include "tst_BookPreview.moc"
