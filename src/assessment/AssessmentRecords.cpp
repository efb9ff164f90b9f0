#include "assessment/TestInfo.h"
#include "assessment/TestSubmitResponse.h"

TestSubmitResponse TestSubmitResponse::sample()
{
    TestSubmitResponse response;
    response.isPassed = true;
    response.totalScore = 4;
    response.correctAnswerCount = 4;
    response.wrongAnswerCount = 1;
    response.unattemptedCount = 0;
    response.timeSpent = QStringLiteral("00:04:12");
    response.course = TestCourse{101, false};
    response.certificates = QList<CertificateElement>{};
    return response;
}

TestInfo TestInfo::sample()
{
    TestInfo info;
    info.testId = 901;
    info.attemptId = 9001;
    info.timeSpent = QStringLiteral("00:00:00");
    info.questions = {
        TestInfoQuestion{
            1,
            QStringLiteral("<p>Which greeting opens a call?</p>"),
            std::nullopt,
            {TestInfoOption{11, QStringLiteral("Your name and the company's"), false, std::nullopt},
             TestInfoOption{12, QStringLiteral("The caller's account number"), false, std::nullopt}}},
        TestInfoQuestion{2,
                         QStringLiteral("<p>When do you summarise?</p>"),
                         std::nullopt,
                         {TestInfoOption{21, QStringLiteral("Before the call ends"), false, std::nullopt},
                          TestInfoOption{22, QStringLiteral("Never"), false, std::nullopt}}}};
    return info;
}
