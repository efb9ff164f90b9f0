#include "announcement/AnnouncementPages.h"

#include "announcement/AnnouncementRecords.h"
#include "announcement/AnnouncementRoutes.h"
#include "base/Analytics.h"
#include "base/BackRule.h"
#include "base/CaseIterable.h"
#include "base/RootRebuilder.h"
#include "base/UnseenAnnouncementCount.h"
#include "home/HomeFeedRecords.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "ui/DateHelpers.h"
#include "ui/HTMLViewModel.h"

#include <QUrl>

using namespace AnnouncementRoutes;

ScreenArguments AnnouncementPages::mainArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<AnnouncementResult>(MainName::result, Need::optional),
            ScreenArgument::of<bool>(MainName::isFromerrorView, Need::optional)};
}

ScreenArguments AnnouncementPages::detailsArguments()
{
    return {ScreenArgument::of<qint64>(DetailsName::id)};
}

ScreenArguments AnnouncementPages::homeCardArguments()
{
    return {ScreenArgument::of<FeedData>(HomeCardName::announcementData)};
}

void AnnouncementPages::registerAnnouncementScreens(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::announcementsMain,
                          QUrl(QStringLiteral("qrc:/Velmora/AnnouncementsMainView.qml")), mainArguments());
    registry.registerKind(ScreenKind::announcementsDatailsMain,
                          QUrl(QStringLiteral("qrc:/Velmora/AnnouncementsDatailsMainView.qml")),
                          detailsArguments(),
                          QUrl(QStringLiteral("qrc:/Velmora/ErrorDeletedAnnouncement.qml")));
    registry.registerKind(ScreenKind::announcementHomeCard,
                          QUrl(QStringLiteral("qrc:/Velmora/AnnouncementHomeCard.qml")), homeCardArguments());
}

int AnnouncementScreens::openingTab(const QVariant &result)
{
    std::optional<AnnouncementResult> given;
    if (result.metaType() == QMetaType::fromType<AnnouncementResult>())
        given = result.value<AnnouncementResult>();
    return openingTab(given, UnseenAnnouncementCount::shared().unseenCount());
}

int AnnouncementScreens::openingTab(const std::optional<AnnouncementResult> &result,
                                    std::optional<qint64> sharedCount)
{
    // A bare open (the bell) stands for the bell's own count.
    const std::optional<qint64> count = result ? result->unseenCount : sharedCount;
    return count == qint64(0) ? 0 : 1;
}

int AnnouncementScreens::offsetMultiplier(int item, int selected)
{
    const QList<AnnouncementsCatagories> tabs = allCases(AnnouncementsCatagories::all);
    if (item < 0 || item >= tabs.size() || selected < 0 || selected >= tabs.size())
        return 0;
    return ::offsetMultiplier(tabs.at(item), tabs.at(selected));
}

QVariantMap AnnouncementScreens::details(qint64 id)
{
    return openDetails(id).arguments;
}

QVariantMap AnnouncementScreens::detailsTexts(const QVariant &value)
{
    const PreviewResult announcement = value.metaType() == QMetaType::fromType<PreviewResult>()
                                           ? value.value<PreviewResult>()
                                           : PreviewResult();
    QString media;
    if (announcement.materialType == AnnouncementMaterialType::image)
        media = QStringLiteral("image");
    else if (announcement.materialType == AnnouncementMaterialType::video)
        media = QStringLiteral("video");
    const std::optional<AnnouncementMaterialDetails> &details = announcement.materialDetails;
    return {{QStringLiteral("createdBy"), announcement.createdBy.value_or(QString())},
            {QStringLiteral("createdUserImageUrl"), announcement.createdUserImageUrl.value_or(QString())},
            {QStringLiteral("date"), announcement.announcementDate().value_or(QString())},
            {QStringLiteral("name"), announcement.name.value_or(QString())},
            {QStringLiteral("description"), announcement.description.value_or(QString())},
            {QStringLiteral("media"), media},
            {QStringLiteral("materialUrl"), announcement.materialUrl.value_or(QString())},
            {QStringLiteral("fileName"), details ? details->fileName.value_or(QString()) : QString()}};
}

QVariantMap AnnouncementScreens::homeCardTexts(const QVariant &value)
{
    const FeedData item =
        value.metaType() == QMetaType::fromType<FeedData>() ? value.value<FeedData>() : FeedData();
    const DataClass data = item.data ? *item.data : DataClass();
    // The description's first lines as styled text; scripts and pictures never run or load in it.
    HTMLViewModel html;
    html.parseHTMLNow(data.description.value_or(QString()));
    return {{QStringLiteral("styledDescription"), data.description ? html.attributedStringHtml() : QString()},
            {QStringLiteral("createdUserName"), data.createdUserName.value_or(QString())},
            {QStringLiteral("createdUserImageUrl"), data.createdUserImageUrl.value_or(QString())},
            {QStringLiteral("date"), Date::toLocalTime(item.updatedAt.value_or(QString()),
                                                       QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSS'Z'"),
                                                       QStringLiteral("dd MMM yyyy"))},
            {QStringLiteral("name"), data.name.value_or(QString())},
            {QStringLiteral("description"), data.description.value_or(QString())},
            {QStringLiteral("id"), data.id.value_or(0)}};
}

void AnnouncementScreens::goBack()
{
    AppState &state = AppState::shared();
    const BackRule::Kind kind{lcAnnouncement,
                              QStringLiteral("announcement details"),
                              {QStringLiteral("announcement_published")},
                              false,
                              BackRule::Clears::onRebuild,
                              std::nullopt};
    BackRule::leave(kind, {state.fromPush(), state.fromCopyLink()}, [&state] {
        state.setCourse(std::nullopt);
        state.setFromPush(std::nullopt);
        state.setAnnouncementId(std::nullopt);
        state.setFromCopyLink(false);
    });
}

bool AnnouncementScreens::rebuildRoot()
{
    if (!RootRebuilder::hasShared()) {
        Console::print(lcAnnouncement, QStringLiteral("no root to rebuild: the announcement list closes"));
        return false;
    }
    RootRebuilder::shared().setContentViewAsRoot();
    return true;
}

void AnnouncementScreens::pictureShown()
{
    Analytics::shared().logEvent(QStringLiteral("CPICVIEW"), {});
}
