#include "TestMain.h"
#include "ui/ViewState.h"

#include "kit/HTTPError.h"

#include <QtTest>

namespace {

struct ListedCourse {
    int id = 0;
};

using State = ViewState<QList<ListedCourse>>;

ServiceError someError(const QString &message = QStringLiteral("boom"))
{
    return ServiceError::serverError(AnyError(), message);
}

State make(const QString &kind, int variant)
{
    if (kind == QLatin1String("success"))
        return State::success({ListedCourse{variant}});
    if (kind == QLatin1String("loadingMore"))
        return State::loadingMore({ListedCourse{variant}});
    if (kind == QLatin1String("failure"))
        return State::failure(someError(QString::number(variant)));
    if (kind == QLatin1String("noData"))
        return State::noData(QStringLiteral("noCoursesFound"));
    if (kind == QLatin1String("failureWithStatusCode"))
        return State::failureWithStatusCode(404);
    return State::loading();
}

} // namespace

class TestViewState : public QObject {
    Q_OBJECT

private slots:
    void startsAsLoading()
    {
        const State state;
        QCOMPARE(state.kind(), ViewStateCase::loading);
        QVERIFY(state.shouldLoad());
    }

    void shouldLoad_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shouldLoad");
        QTest::newRow("success") << "success" << false;
        QTest::newRow("loadingMore") << "loadingMore" << true;
        QTest::newRow("failure") << "failure" << false;
        QTest::newRow("noData") << "noData" << true;
        QTest::newRow("failureWithStatusCode") << "failureWithStatusCode" << true;
        QTest::newRow("loading") << "loading" << true;
    }
    void shouldLoad()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shouldLoad);
        QCOMPARE(make(kind, 1).shouldLoad(), shouldLoad);
    }

    // Payloads are never compared: only success, failure and loading equal a state of their case.
    void equalityComparesCasesOnly_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("equal");
        const QStringList kinds{"success", "loadingMore",           "failure",
                                "noData",  "failureWithStatusCode", "loading"};
        for (const QString &left : kinds) {
            for (const QString &right : kinds) {
                const bool equal =
                    left == right && (left == "success" || left == "failure" || left == "loading");
                QTest::addRow("%s vs %s", qPrintable(left), qPrintable(right)) << left << right << equal;
            }
        }
    }
    void equalityComparesCasesOnly()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, equal);
        // Different payloads on purpose: success(a) == success(b) for any a and b.
        QCOMPARE(make(left, 1) == make(right, 2), equal);
        QCOMPARE(make(left, 1) != make(right, 2), !equal);
    }

    void payloadsAreKeptPerCase()
    {
        const State success = State::success({ListedCourse{7}});
        QVERIFY(success.model());
        QCOMPARE(success.model()->first().id, 7);
        QVERIFY(!success.error());

        const State more = State::loadingMore({ListedCourse{3}, ListedCourse{4}});
        QCOMPARE(more.model()->size(), 2);

        const State failed = State::failure(someError(QStringLiteral("gone")));
        QVERIFY(!failed.model());
        QCOMPARE(failed.error()->message(), QStringLiteral("gone"));

        QCOMPARE(State::noData(QStringLiteral("noCoursesFound")).message(), QStringLiteral("noCoursesFound"));
        QCOMPARE(State::failureWithStatusCode(422).statusCode(), 422);
        QVERIFY(!State::loading().statusCode());
    }

    // Only a 401 signs out; the client's "No Data Found" is the empty state and a real 402 is a
    // failure, never a sign-out.
    void failureOutcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("clientNoData");
        QTest::addColumn<int>("outcome");
        QTest::newRow("400 archived page") << 400 << false << int(FailureOutcome::statusPage);
        QTest::newRow("404 deleted page") << 404 << false << int(FailureOutcome::statusPage);
        QTest::newRow("422 restricted page") << 422 << false << int(FailureOutcome::statusPage);
        QTest::newRow("401 signs out") << 401 << false << int(FailureOutcome::signOut);
        QTest::newRow("no payload is empty") << 402 << true << int(FailureOutcome::noData);
        QTest::newRow("a real 402 is a failure") << 402 << false << int(FailureOutcome::failure);
        QTest::newRow("500 is a failure") << 500 << false << int(FailureOutcome::failure);
        QTest::newRow("no status is a failure") << 0 << false << int(FailureOutcome::failure);
    }
    void failureOutcomes()
    {
        QFETCH(int, status);
        QFETCH(bool, clientNoData);
        QFETCH(int, outcome);
        const ServiceError error =
            clientNoData
                ? ServiceError::serverError(AnyError(), QStringLiteral("No Data Found"))
                : ServiceError::serverError(
                      HTTPError::responseValidationFailed(
                          HTTPError::ResponseValidationFailureReason::unacceptableStatusCode(status)),
                      QString());
        const std::optional<int> maybeStatus = status ? std::optional<int>(status) : std::nullopt;
        QCOMPARE(int(failureOutcome(error, maybeStatus)), outcome);

        const std::optional<State> state =
            stateForFailure<QList<ListedCourse>>(error, maybeStatus, QStringLiteral("noCoursesFound"));
        switch (FailureOutcome(outcome)) {
        case FailureOutcome::signOut:
            QVERIFY(!state);
            break;
        case FailureOutcome::statusPage:
            QCOMPARE(state->statusCode(), status);
            break;
        case FailureOutcome::noData:
            QCOMPARE(state->message(), QStringLiteral("noCoursesFound"));
            break;
        case FailureOutcome::failure:
            QCOMPARE(state->kind(), ViewStateCase::failure);
            break;
        }
    }

    void caseEnumIsReadableByName()
    {
        const QMetaEnum meta = QMetaEnum::fromType<ViewStateCase::Case>();
        QCOMPARE(meta.keyCount(), 6);
        QCOMPARE(QByteArray(meta.valueToKey(ViewStateCase::failureWithStatusCode)),
                 QByteArray("failureWithStatusCode"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestViewState)
#include "tst_ViewState.moc"
