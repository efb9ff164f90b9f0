#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/RequestInterceptorService.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "kit/RequestRunner.h"
#include "localisation/LanguageList.h"
#include "localisation/LanguageListing.h"
#include "localisation/LocalizationViewModel.h"
#include "state/AppState.h"

#include <QtTest>

#include <QTemporaryDir>

#include <memory>

namespace {

const QByteArray userToken = "bearer-language-5d1e";

const QByteArray threeLanguages = R"({"success":true,"message":"Languages","result":[
    {"id":1,"code":"en","name":"English"},{"id":2,"code":"es","name":"Español"},
    {"id":3,"code":"hi","name":"हिन्दी"}]})";

const QByteArray fiveLanguages = R"({"success":true,"result":[
    {"id":4,"code":"fr","name":"Français"},{"id":1,"code":"en","name":"English"},
    {"id":5,"code":"de","name":"Deutsch"},{"id":2,"code":"es","name":"Español"},{"id":3}]})";

LanguageData language(qint64 id, const QString &code, const QString &name)
{
    LanguageData data;
    data.id = id;
    data.code = code;
    data.name = name;
    return data;
}

} // namespace

// The language list and the language change against the local HTTPS server, through the route
// table and the reply contract.
class tst_LocalizationViewModel : public QObject {
    Q_OBJECT

private:
    TestHttpsServer m_server;
    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestResponse m_next;
    QStringList m_console;

    static bool signedIn() { return Auth::user().has_value(); }

    // Every answer ends in exactly one change of the list or one of the update's signals; a sign-out
    // raises the root alert besides.
    struct Outcome {
        explicit Outcome(LocalizationViewModel &model)
            : state(&model, &LocalizationViewModel::languageViewStateChanged),
              updated(&model, &LocalizationViewModel::isUpdated),
              failed(&model, &LocalizationViewModel::updateFailed),
              alert(&KeychainViewModel::sharedInstance(), &KeychainViewModel::showAlertChanged)
        {
        }
        qsizetype answers() const { return state.size() + updated.size() + failed.size(); }
        qsizetype total() const { return answers() + alert.size(); }
        QSignalSpy state;
        QSignalSpy updated;
        QSignalSpy failed;
        QSignalSpy alert;
    };

    bool answered(const Outcome &outcome)
    {
        if (!waitUntil([&] { return outcome.total() > 0; }, 10000))
            return false;
        // Anything more would be a second answer to the same call.
        if (!waitUntilRequestsEnd())
            return false;
        return outcome.answers() <= 1 && outcome.alert.size() <= 1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();

        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setResponder([this](const RecordedRequest &) { return m_next; });
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        AppState::shared().setIsBrantholmStandalone(true);
        Console::setSink([this](const QString &line) { m_console.append(line); });
    }

    void cleanupTestCase()
    {
        Console::setSink({});
        SecureStore::setShared(nullptr);
    }

    void init()
    {
        User user;
        user.email = QStringLiteral("asha.verma@example.com");
        user.token = QString::fromLatin1(userToken);
        Auth::setUser(user);
        KeychainViewModel::sharedInstance().setShowAlert(false);
        KeychainViewModel::sharedInstance().setActiveAlert(ActiveAlert::noAccounts);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        m_server.clearRequests();
        m_console.clear();
    }

    void cleanup()
    {
        m_server.setResponder([this](const RecordedRequest &) { return m_next; });
        Zv().setInterceptorFactory({});
    }

    void startsEmptyAndLoading()
    {
        LocalizationViewModel model;
        QCOMPARE(model.showList(), false);
        QCOMPARE(model.selectedText(), QString());
        QVERIFY(model.languageData().isEmpty());
        QCOMPARE(model.languageViewStateCase(), ViewStateCase::loading);
        QTest::qWait(20);
        QVERIFY(m_server.requests().isEmpty());
    }

    void listReplies_data()
    {
        QTest::addColumn<SelectedLanguage>("interfaceLanguage");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("languages");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("signsOut");

        const auto english = SelectedLanguage::english;
        QTest::newRow("three languages")
            << english << 200 << threeLanguages << int(ViewStateCase::success) << 3 << QString() << false;
        QTest::newRow("list under data")
            << english << 200 << QByteArray(R"({"data":[{"code":"hi","name":"Hindi"}]})")
            << int(ViewStateCase::success) << 1 << QString() << false;
        QTest::newRow("empty list") << english << 200 << QByteArray(R"({"success":true,"result":[]})")
                                    << int(ViewStateCase::noData) << 0 << "No courses found" << false;
        QTest::newRow("empty list, in Spanish")
            << SelectedLanguage::spanish << 200 << QByteArray(R"({"success":true,"result":[]})")
            << int(ViewStateCase::noData) << 0 << "No se encontraron cursos" << false;
        // The client's own 402: a reply without payload is the empty state, never a sign-out.
        QTest::newRow("no payload") << english << 200 << QByteArray(R"({"success":true,"message":"Done"})")
                                    << int(ViewStateCase::noData) << 0 << "No courses found" << false;
        // The learner is signed out, and the list does not wait for ever: it shows the failure.
        QTest::newRow("401 after the refresh")
            << english << 401 << QByteArray(R"({"success":false,"message":"Unauthenticated"})")
            << int(ViewStateCase::failure) << 0 << QString() << true;
        QTest::newRow("402 from the server")
            << english << 402 << QByteArray(R"({"success":false,"message":"Payment required"})")
            << int(ViewStateCase::failure) << 0 << "Response status code was unacceptable: 402." << false;
        QTest::newRow("server failure")
            << english << 500 << QByteArray(R"({"success":false})") << int(ViewStateCase::failure) << 0
            << "Response status code was unacceptable: 500." << false;
        QTest::newRow("list of the wrong shape")
            << english << 200 << QByteArray(R"({"success":true,"result":{"code":"en"}})")
            << int(ViewStateCase::failure) << 0 << QString() << false;
    }

    void listReplies()
    {
        QFETCH(SelectedLanguage, interfaceLanguage);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, state);
        QFETCH(int, languages);
        QFETCH(QString, message);
        QFETCH(bool, signsOut);

        LocalizationManager::shared().setLanguage(interfaceLanguage);
        LocalizationViewModel model;
        m_next = TestResponse::json(status, body);
        const Outcome outcome(model);
        model.getAllLanguages();
        QVERIFY(answered(outcome));
        QCOMPARE(outcome.state.size(), 1);

        QCOMPARE(m_server.requests().size(), 1);
        const RecordedRequest &request = m_server.requests().constFirst();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path(), QByteArray("/api/mobile/languages"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + userToken);

        QCOMPARE(int(model.languageViewStateCase()), state);
        QCOMPARE(model.languageData().size(), languages);
        if (!message.isNull())
            QCOMPARE(model.languageViewStateMessage(), message);
        else if (state == ViewStateCase::failure)
            QVERIFY(!model.languageViewStateMessage().isEmpty());
        QCOMPARE(signedIn(), !signsOut);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), signsOut);
        if (signsOut) {
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
            QVERIFY(m_console.contains(QStringLiteral("this is 401")));
        }
    }

    // A load that fails ends in the screen's error state (or its empty state), never in a spinner, and
    // its retry loads the list once the server answers. The token refresh runs for real: only a 401
    // that the refresh cannot cure signs the learner out.
    void aFailedLoadShowsItsStateAndRetryLoads_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("signsOut");
        QTest::addColumn<bool>("refreshes");

        const int failed = LanguageListing::Failed;
        QTest::newRow("401 that survives the refresh") << "401"
                                                       << "401" << failed << true << true;
        QTest::newRow("401 cured by the refresh") << "401"
                                                  << "ok" << int(LanguageListing::List) << false << true;
        QTest::newRow("403") << "403"
                             << "" << failed << false << false;
        QTest::newRow("500") << "500"
                             << "" << failed << false << false;
        QTest::newRow("no payload") << "no payload"
                                    << "" << int(LanguageListing::Empty) << false << false;
        QTest::newRow("dropped connection") << "drop"
                                            << "" << failed << false << false;
        QTest::newRow("refresh dropped") << "401"
                                         << "drop" << failed << false << true;
    }

    void aFailedLoadShowsItsStateAndRetryLoads()
    {
        QFETCH(QString, list);
        QFETCH(QString, refresh);
        QFETCH(int, shown);
        QFETCH(bool, signsOut);
        QFETCH(bool, refreshes);

        QString listMode = list;
        int refreshCount = 0;
        m_server.setHandler([&](const RecordedRequest &request, const Responder &responder) {
            if (request.path() == "/api/mobile/refresh-token") {
                ++refreshCount;
                if (refresh == QLatin1String("ok"))
                    responder.respond(
                        TestResponse::json(200, R"({"success":true,"result":{"token":"renewed"}})"));
                else if (refresh == QLatin1String("drop"))
                    responder.drop();
                else
                    responder.respond(
                        TestResponse::json(401, R"({"success":false,"message":"Unauthenticated."})"));
                return;
            }
            // A refreshed token is accepted: the refusal was for the old one.
            if (listMode == QLatin1String("ok") || request.header("Authorization") == "Bearer renewed")
                responder.respond(TestResponse::json(200, threeLanguages));
            else if (listMode == QLatin1String("drop"))
                responder.drop();
            else if (listMode == QLatin1String("no payload"))
                responder.respond(TestResponse::json(200, R"({"success":true,"message":"Done"})"));
            else
                responder.respond(
                    TestResponse::json(listMode.toInt(), R"({"success":false,"message":"Refused"})"));
        });

        // As in the app: a 401 has the token refreshed once before it counts.
        RequestInterceptorService::install(Zv());
        LanguageListing listing;
        QSignalSpy shownChanged(&listing, &LanguageListing::shownChanged);
        QCOMPARE(listing.shown(), LanguageListing::Loading);
        listing.appear();
        QVERIFY(shownChanged.wait(10000));
        QCOMPARE(int(listing.shown()), shown);
        // The network layer may send a request once more after a dropped connection, so a refresh
        // counts as "there was one".
        QCOMPARE(refreshCount > 0, refreshes > 0);
        QCOMPARE(signedIn(), !signsOut);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), signsOut);
        if (shown == LanguageListing::Failed)
            QVERIFY(!listing.listingViewModel()->languageViewStateMessage().isEmpty());

        if (shown != LanguageListing::List) {
            // The learner signs in again where the session ended, then taps retry.
            if (signsOut)
                init();
            listMode = QStringLiteral("ok");
            listing.appear();
            QTRY_COMPARE_WITH_TIMEOUT(listing.shown(), LanguageListing::List, 10000);
        }
        QCOMPARE(listing.listingViewModel()->languageData().size(), 3);
        QVERIFY(signedIn());
    }

    void listKeepsTheServerOrderAndReplacesTheEarlierList()
    {
        LocalizationViewModel model;
        m_next = TestResponse::json(200, fiveLanguages);
        {
            const Outcome outcome(model);
            model.getAllLanguages();
            QVERIFY(answered(outcome));
        }
        QCOMPARE(model.languageData().size(), 5);
        LanguageData withIdOnly;
        withIdOnly.id = 3;
        QCOMPARE(model.languageData().constLast(), withIdOnly);

        m_next = TestResponse::json(200, threeLanguages);
        const Outcome outcome(model);
        model.getAllLanguages();
        QVERIFY(answered(outcome));
        const QList<LanguageData> expected{language(1, "en", "English"), language(2, "es", "Español"),
                                           language(3, "hi", "हिन्दी")};
        QCOMPARE(model.languageData(), expected);
        QCOMPARE(model.languageViewState().model()->value(), expected);
        QCOMPARE(model.languageDataList().size(), 3);
        QCOMPARE(model.languageDataList().at(1).value<LanguageData>().nameText(), QStringLiteral("Español"));
    }

    void replyAfterTheViewModelIsGoneDoesNothing()
    {
        QList<Responder> held;
        m_server.setHandler(
            [&held](const RecordedRequest &, const Responder &responder) { held.append(responder); });
        auto model = std::make_unique<LocalizationViewModel>();
        model->getAllLanguages();
        model->updateLanguageData(QStringLiteral("hi"));
        QTRY_COMPARE(held.size(), 2);
        model.reset();
        for (const Responder &responder : held)
            responder.respond(TestResponse::json(401, R"({"success":false})"));
        QTest::qWait(200);
        QVERIFY(signedIn());
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), false);
        m_server.setResponder([this](const RecordedRequest &) { return m_next; });
    }

    void updateReplies_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("updated");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("failureText");
        QTest::addColumn<bool>("signsOut");

        QTest::newRow("accepted") << "hi" << 200
                                  << QByteArray(R"({"success":true,"message":"Updated","result":"hi"})")
                                  << true << false << QString() << false;
        // A refusal is not reported as an update.
        QTest::newRow("refused with success false")
            << "es" << 200 << QByteArray(R"({"success":false,"message":"Language not available"})") << false
            << true << "Language not available" << false;
        QTest::newRow("reply without success")
            << "en" << 200 << QByteArray(R"({"message":"Updated"})") << false << true << QString() << false;
        QTest::newRow("server failure") << "hi" << 500 << QByteArray(R"({"success":false})") << false << true
                                        << "Response status code was unacceptable: 500." << false;
        QTest::newRow("402 from the server")
            << "hi" << 402 << QByteArray(R"({"success":false})") << false << true
            << "Response status code was unacceptable: 402." << false;
        QTest::newRow("401 after the refresh")
            << "hi" << 401 << QByteArray(R"({"success":false})") << false << false << QString() << true;
        QTest::newRow("empty code") << "" << 200 << QByteArray(R"({"success":true})") << true << false
                                    << QString() << false;
    }

    void updateReplies()
    {
        QFETCH(QString, code);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, updated);
        QFETCH(bool, failed);
        QFETCH(QString, failureText);
        QFETCH(bool, signsOut);

        LocalizationViewModel model;
        m_next = TestResponse::json(status, body);
        const Outcome outcome(model);
        model.updateLanguageData(code);
        QVERIFY(answered(outcome));

        QCOMPARE(m_server.requests().size(), 1);
        const RecordedRequest &request = m_server.requests().constFirst();
        QCOMPARE(request.method, QByteArray("PATCH"));
        QCOMPARE(request.path(), QByteArray("/api/mobile/user/update-current-language"));
        // The code goes exactly as given, also when it is empty.
        QCOMPARE(request.body, QByteArray("language=") + code.toUtf8());

        QCOMPARE(outcome.updated.size(), updated ? 1 : 0);
        if (updated)
            QCOMPARE(outcome.updated.constFirst().constFirst().toBool(), true);
        QCOMPARE(outcome.failed.size(), failed ? 1 : 0);
        if (failed && !failureText.isNull())
            QCOMPARE(outcome.failed.constFirst().constFirst().toString(), failureText);
        QCOMPARE(signedIn(), !signsOut);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), signsOut);
        // The update never touches the list state.
        QCOMPARE(model.languageViewStateCase(), ViewStateCase::loading);
    }

    void theRootAlertIsCompleteWhenItGoesUp()
    {
        KeychainViewModel &root = KeychainViewModel::sharedInstance();
        std::optional<ActiveAlert> shownAs;
        const QMetaObject::Connection watch = connect(&root, &KeychainViewModel::showAlertChanged, this, [&] {
            if (root.showAlert())
                shownAs = root.activeAlert();
        });
        LocalizationViewModel model;
        m_next = TestResponse::json(401, R"({"success":false})");
        const Outcome outcome(model);
        model.getAllLanguages();
        QVERIFY(answered(outcome));
        disconnect(watch);
        QCOMPARE(shownAs, std::optional(ActiveAlert::userNotAuthorized));
    }

    void languageRecordsKeepTheirKeys()
    {
        const QByteArray encoded = JSONEncoder().encode(language(7, "hi", "Hindi")).value();
        QCOMPARE(QJsonDocument::fromJson(encoded).object(),
                 QJsonObject({{"id", 7}, {"code", "hi"}, {"name", "Hindi"}}));
        QCOMPARE(JSONEncoder().encode(LanguageData()).value(), QByteArray("{}"));

        Result<LanguageList, AnyError> list = JSONDecoder().decode<LanguageList>(threeLanguages);
        QVERIFY(list.isSuccess());
        QCOMPARE(list.value().result->size(), 3);
        QCOMPARE(list.value().message, std::optional<QString>("Languages"));

        QVERIFY(JSONDecoder().decode<LanguageUpdateResponse>(QByteArray(R"({"message":"x"})")).isFailure());

        // Equality and hashing cover all three fields; an absent field equals only an absent field.
        LanguageData noName = language(1, "en", "English");
        noName.name.reset();
        QVERIFY(noName != language(1, "en", "English"));
        LanguageData emptyName = noName;
        emptyName.name = QString();
        QVERIFY(noName != emptyName);
        QCOMPARE(qHash(language(1, "en", "English")), qHash(language(1, "en", "English")));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_LocalizationViewModel)
#include "tst_LocalizationViewModel.moc"
