#include "PlayerScreensFixture.h"

#include "SharedOverride.h"

#include "app/LocalObjectStore.h"
#include "assessment/DatabaseHandler.h"
#include "player/TimeTrackerManager.h"
#include "shell/ScreenRegistry.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

PlayerScreensFixture::PlayerScreensFixture() = default;

PlayerScreensFixture::~PlayerScreensFixture()
{
    tearDown();
}

void PlayerScreensFixture::setUp(Tracking tracking)
{
    m_registry = std::make_unique<ScreenRegistry>();
    m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
    if (tracking == Tracking::withTracker)
        m_tracker = std::make_unique<TimeTrackerManager>();
}

void PlayerScreensFixture::tearDown()
{
    m_answers.reset();
    m_store.reset();
    m_folder.reset();
    m_tracker.reset();
    m_sharedRegistry.reset();
    m_registry.reset();
}

void PlayerScreensFixture::registerItemPageDoubles()
{
    const QStringList pageArguments{QStringLiteral("vm"), QStringLiteral("testVM"),
                                    QStringLiteral("secondaryId"), QStringLiteral("isFromILT")};
    for (ScreenKind kind :
         {ScreenKind::contents, ScreenKind::testIntro, ScreenKind::test, ScreenKind::session})
        m_registry->registerKind(kind, playerDouble(QStringLiteral("PageDouble.qml")), pageArguments);
}

void PlayerScreensFixture::registerQuestionDouble()
{
    m_registry->registerKind(ScreenKind::testInterface, playerDouble(QStringLiteral("QuestionDouble.qml")),
                             {QStringLiteral("questionSets"), QStringLiteral("secondaryId"),
                              QStringLiteral("timeRemaning"), QStringLiteral("navigate")});
}

void PlayerScreensFixture::registerCompletionDouble()
{
    m_registry->registerKind(ScreenKind::courseCompletion,
                             playerDouble(QStringLiteral("CompletionDouble.qml")), {QStringLiteral("vm")});
}

bool PlayerScreensFixture::openAnswerStore(const QString &account)
{
    m_answers.reset();
    m_store.reset();
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid())
        return false;
    m_store = std::make_unique<LocalObjectStore>(m_folder->filePath(QStringLiteral("Test.sqlite")));
    m_answers = std::make_unique<DatabaseHandler>();
    m_answers->setAccountProvider([account] { return std::optional<QString>(account); });
    return m_answers->attach(m_store.get());
}

QUrl PlayerScreensFixture::playerDouble(const QString &file)
{
    return QUrl::fromLocalFile(QDir(QStringLiteral(VELMORA_PLAYER_DOUBLES_DIR)).filePath(file));
}
