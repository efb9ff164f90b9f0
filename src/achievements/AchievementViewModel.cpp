#include "achievements/AchievementViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "course/DocumentViewModel.h"

#include <QVariantMap>

namespace {

QList<RowRole<Item>> tileRoles()
{
    return {
        {"itemId", [](const Item &item) { return item.id; }},
        {"name", [](const Item &item) { return item.name; }},
        {"onDate", [](const Item &item) { return item.onDate; }},
        // "Latest earned on " and the day, as one line.
        //% "Latest earned on "
        {"earnedLine", [](const Item &item) { return qtTrId("latestEarnedOn") + item.onDate; }},
        {"imageUrl", [](const Item &item) { return item.imageUrl ? item.imageUrl->toString() : QString(); }},
        {"count", [](const Item &item) { return QString::number(item.count); }},
        {"isCertificate",
         [](const Item &item) { return item.achievementType == AchievementType::certificate; }},
    };
}

QList<RowRole<Certificate>> certificateRoles()
{
    return {
        {"title", [](const Certificate &row) { return AchievementViewModel::rowTitle(row); }},
        //% "Earned on "
        {"earnedLine", [](const Certificate &row) { return qtTrId("earnedOn") + row.onDate(); }},
        // A row with a document shows the fixed certificate picture and the share button; any other
        // row its own picture.
        {"opens", [](const Certificate &row) { return AchievementViewModel::rowOpens(row); }},
        {"imageUrl", [](const Certificate &row) { return row.imageUrl.value_or(QString()); }},
    };
}

QString headingFor(const ServiceError *error)
{
    return error ? failureHeading(*error) : QString();
}

AchievementViewModel::Content contentOf(ViewStateCase::Case state)
{
    using Content = AchievementViewModel::Content;
    switch (state) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Content::loaded;
    case ViewStateCase::failure:
        return Content::failure;
    case ViewStateCase::noData:
    case ViewStateCase::failureWithStatusCode:
        return Content::empty;
    case ViewStateCase::loading:
        break;
    }
    return Content::loading;
}

} // namespace

AchievementViewModel::AchievementViewModel(QObject *parent)
    : QObject(parent), m_tiles(tileRoles(), this), m_certificates(certificateRoles(), this),
      m_loads([this] { emit isLoadingChanged(); })
{
}

AchievementViewModel::Content AchievementViewModel::content() const
{
    const Content shown = contentOf(m_viewState.kind());
    if (shown == Content::loaded && m_tiles.rows().isEmpty())
        return Content::empty;
    return shown;
}

AchievementViewModel::Content AchievementViewModel::listContent() const
{
    return contentOf(m_viewState1.kind());
}

QString AchievementViewModel::failureHeadingText() const
{
    return headingFor(m_viewState.error());
}

QString AchievementViewModel::listFailureHeadingText() const
{
    return headingFor(m_viewState1.error());
}

void AchievementViewModel::setNavigate(bool navigate)
{
    if (m_navigate == navigate)
        return;
    m_navigate = navigate;
    emit navigateChanged();
}

void AchievementViewModel::setAchievementType(ProfileKinds::AchievementType type)
{
    m_achievementType = type;
    emit achievementTypeChanged();
}

void AchievementViewModel::setViewState(ViewState<AllAchievements> state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
    emit contentChanged();
}

void AchievementViewModel::setViewState1(ViewState<QList<Certificate>> state)
{
    m_viewState1 = std::move(state);
    emit viewState1Changed();
}

void AchievementViewModel::getAllAchievementsList()
{
    // A retry shows loading again; a reload over shown tiles keeps them until the reply.
    if (m_viewState.kind() != ViewStateCase::success)
        setViewState(ViewState<AllAchievements>::loading());
    Service::urlResult<AllAchievements>(
        API::allAchievements(), false,
        m_loads.track<AllAchievements>(
            this, achievementsLoad,
            [this](Result<AllAchievements, ServiceError> result, std::optional<int> status) {
                if (result.isSuccess()) {
                    showAchievements(result.value());
                    return;
                }
                if (const std::optional<ViewState<AllAchievements>> state =
                        stateForFailure<AllAchievements>(result.error(), status, qtTrId("noAchievementsYet")))
                    setViewState(*state);
                else
                    forcedSignOut(status);
            }));
}

void AchievementViewModel::showAchievements(const AllAchievements &achievements)
{
    m_tiles.setRows(Item::tilesOf(achievements));
    setViewState(ViewState<AllAchievements>::success(achievements));
    m_allAchievements = achievements;
    emit allAchievementsChanged();
}

void AchievementViewModel::showAchievementsFailure(const ServiceError &error)
{
    setViewState(ViewState<AllAchievements>::failure(error));
}

void AchievementViewModel::showCertificates(const QList<Certificate> &certificates)
{
    m_certificates.setRows(certificates);
    setViewState1(ViewState<QList<Certificate>>::success(certificates));
    m_myCertificates = certificates;
    emit myCertificatesChanged();
}

void AchievementViewModel::startList(const QString &title, qint64 itemId)
{
    setViewState1(ViewState<QList<Certificate>>::loading());
    m_certificates.setRows({});
    m_title = title;
    emit titleChanged();
    m_itemId = itemId;
    emit itemIdChanged();
}

void AchievementViewModel::getAllCertificates()
{
    startList(Item::certificatesTitle(m_allAchievements.certificates), 0);
    Service::urlResult<QList<Certificate>>(
        API::myCertificates(), true,
        m_loads.track<QList<Certificate>>(this, listLoad, [this](auto result, std::optional<int> status) {
            listReply(std::move(result), status);
        }));
}

void AchievementViewModel::getAllBadges(const Item &item)
{
    startList(item.name, item.id);
    // No request goes out for a tile without an id.
    if (item.id <= 0) {
        m_loads.supersede(listLoad);
        setViewState1(ViewState<QList<Certificate>>::failure(
            ServiceError::serverError(AnyError(), QStringLiteral("No badge to load"))));
        return;
    }
    Service::urlResult<QList<Certificate>>(
        API::myBadges(item.id), false,
        m_loads.track<QList<Certificate>>(this, listLoad, [this](auto result, std::optional<int> status) {
            listReply(std::move(result), status);
        }));
}

void AchievementViewModel::listReply(Result<QList<Certificate>, ServiceError> result,
                                     std::optional<int> status)
{
    if (result.isSuccess()) {
        showCertificates(result.value());
        return;
    }
    if (const std::optional<ViewState<QList<Certificate>>> state =
            stateForFailure<QList<Certificate>>(result.error(), status, qtTrId("noCoursesFound")))
        setViewState1(*state);
    else
        forcedSignOut(status);
}

void AchievementViewModel::retryList()
{
    if (m_itemId == 0) {
        getAllCertificates();
        return;
    }
    for (const Item &item : m_tiles.rows()) {
        if (item.id == m_itemId && item.achievementType == AchievementType::badge) {
            getAllBadges(item);
            return;
        }
    }
}

void AchievementViewModel::tapTile(int index)
{
    if (index < 0 || index >= m_tiles.rows().size())
        return;
    const Item item = m_tiles.rows().at(index);
    setNavigate(true);
    setAchievementType(item.achievementType);
    if (item.achievementType == AchievementType::badge)
        getAllBadges(item);
    else
        getAllCertificates();
}

QString AchievementViewModel::rowTitle(const Certificate &certificate)
{
    return certificate.typeName.value_or(QStringLiteral("Welcome to Brantholm"));
}

bool AchievementViewModel::rowOpens(const Certificate &certificate)
{
    return certificate.certificateUrl.has_value();
}

bool AchievementViewModel::aimShare(int index, DocumentViewModel *docVM)
{
    if (!docVM || docVM->isLoading() || index < 0 || index >= m_certificates.rows().size())
        return false;
    const Certificate &row = m_certificates.rows().at(index);
    if (!rowOpens(row))
        return false;
    docVM->setLinkedInShareId(row.id.value_or(0));
    docVM->setInstagramImageUrl(row.imageUrl.value_or(QString()));
    docVM->setCertificateName(row.typeName.value_or(QString()));
    return true;
}

bool AchievementViewModel::openCertificate(int index, DocumentViewModel *docVM)
{
    if (!aimShare(index, docVM))
        return false;
    const Certificate &row = m_certificates.rows().at(index);
    // The download service keeps the file under its own address, with a safe name.
    docVM->displayFileFromUrl(row.imageUrl.value_or(QString()),
                              row.typeName.value_or(QString()) + QStringLiteral(".png"));
    return true;
}

QVariantMap AchievementViewModel::certificateAt(int index) const
{
    if (index < 0 || index >= m_certificates.rows().size())
        return {};
    const Certificate &row = m_certificates.rows().at(index);
    return {{QStringLiteral("imageUrl"), row.imageUrl.value_or(QString())},
            {QStringLiteral("pdfUrl"), row.certificateUrl.value_or(QString())},
            {QStringLiteral("certificateName"), row.typeName.value_or(QString())}};
}
