#pragma once

#include "app/LocalObjectStore.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"
#include "assessment/TestViewModel.h"
#include "player/ContainerViewModel.h"

#include <QTemporaryDir>

#include <memory>

// A test engine on an answer store of its own, and a player standing on one test item, for the test
// pages' tests.
struct AttemptFixture {
    std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    std::unique_ptr<LocalObjectStore> store =
        std::make_unique<LocalObjectStore>(folder->filePath(QStringLiteral("Test.sqlite")));
    std::unique_ptr<DatabaseHandler> answers = [this] {
        auto handler = std::make_unique<DatabaseHandler>();
        handler->setAccountProvider([] { return std::optional<QString>(QStringLiteral("ana@127.0.0.1")); });
        handler->attach(store.get());
        return handler;
    }();
    std::unique_ptr<TestViewModel> testVM = std::make_unique<TestViewModel>(*answers);

    // An attempt of `questions` questions with `options` options each; the first option is the right
    // one, and every question has a hint when `guided`.
    static TestInfo attempt(int questions, int options, bool guided = false, qint64 testId = 70001)
    {
        TestInfo info;
        info.testId = testId;
        info.attemptId = 501;
        info.timeSpent = QStringLiteral("00:00:00");
        for (int q = 0; q < questions; ++q) {
            TestInfoQuestion question{1000 + q,
                                      QStringLiteral("<p>Question %1</p>").arg(q + 1),
                                      guided ? std::optional<QString>(QStringLiteral("Hint %1").arg(q + 1))
                                             : std::nullopt,
                                      {}};
            for (int o = 0; o < options; ++o)
                question.options.append(TestInfoOption{question.id * 10 + o,
                                                       QStringLiteral("Option %1").arg(o + 1), false,
                                                       guided ? std::optional<bool>(o == 0) : std::nullopt});
            info.questions.append(question);
        }
        return info;
    }

    bool storeAttempt(const TestInfo &info) { return answers->storeAttempt(info, false); }

    // The test item of a course without an id (so the player reports nothing of its own).
    static Secondary testItem(TestType type, qint64 structureSecondaryId = 7004)
    {
        Secondary item;
        item.structureSecondaryId = structureSecondaryId;
        item.type = SecondaryType::test;
        item.test = Test{};
        item.test->testId = 70001;
        item.test->name = QStringLiteral("Safe lifting: final check");
        item.test->isOpen = true;
        item.test->testType = type;
        return item;
    }

    static std::unique_ptr<ContainerViewModel> player(const Secondary &item)
    {
        PrimaryDetail unit;
        unit.structurePrimaryId = 1;
        unit.name = QStringLiteral("Lifting at the depot");
        unit.isAvailable = true;
        unit.secondaries = {item};
        CourseDetail detail;
        detail.name = QStringLiteral("Manual handling");
        detail.structurePrimaryList = {
            Primary::make(1, 1, 1, true, *unit.name, false, false, QList<Secondary>{item})};
        auto made = std::make_unique<ContainerViewModel>(unit, detail, 0, 0);
        made->setTimeTrackerManager(nullptr);
        return made;
    }
};
