#include "course/PrimaryLearnList.h"

#include "course/CourseDetailViewModel.h"
#include "course/SecondaryLearnItems.h"
#include "kit/Console.h"
#include "learningpath/LearningPathRoutes.h"
#include "player/PlayerRoutes.h"

namespace {

std::optional<qint64> learningPathIdFrom(const QVariant &value)
{
    if (!value.isValid() || value.isNull() || value.metaType() == QMetaType::fromType<QString>())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

PrimaryLearnList::PrimaryLearnList(QObject *parent)
    : QAbstractListModel(parent), m_items(new SecondaryLearnItems(this))
{
}

PrimaryLearnList::~PrimaryLearnList() = default;

int PrimaryLearnList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_units.size());
}

QVariant PrimaryLearnList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_units.size())
        return {};
    const Primary &unit = m_units.at(index.row());
    switch (role) {
    case NameRole:
        return unit.name;
    case IsAvailableRole:
        return unit.isAvailable;
    case IsCompletedRole:
        return unit.isCompleted;
    case SecondaryCountRole:
        return int(unit.secondaryCount);
    case IdRole:
        return unit.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> PrimaryLearnList::roleNames() const
{
    return {{NameRole, "unitName"},
            {IsAvailableRole, "available"},
            {IsCompletedRole, "completed"},
            {SecondaryCountRole, "itemCount"},
            {IdRole, "unitId"}};
}

void PrimaryLearnList::setCourseDetailVM(CourseDetailViewModel *viewModel)
{
    if (m_courseDetailVM == viewModel)
        return;
    if (m_courseDetailVM)
        disconnect(m_courseDetailVM, nullptr, this, nullptr);
    m_courseDetailVM = viewModel;
    if (viewModel) {
        connect(viewModel, &CourseDetailViewModel::courseDetailChanged, this,
                &PrimaryLearnList::detailChanged);
        // Every unit the view model publishes reaches the list, the one current now included.
        connect(viewModel, &CourseDetailViewModel::primaryDetailChanged, this,
                [this] { setPrimaryDetail(m_courseDetailVM->primaryDetail()); });
        connect(viewModel, &CourseDetailViewModel::viewState1Changed, this,
                &PrimaryLearnList::unitStateChanged);
        connect(viewModel, &CourseDetailViewModel::selectedPrimaryIndexChanged, this, [this] {
            emit selectedPrimaryIndexChanged();
            emit unitStateChanged();
        });
        connect(viewModel, &QObject::destroyed, this, [this] { detailChanged(); });
    }
    emit courseDetailVMChanged();
    detailChanged();
    setPrimaryDetail(viewModel ? viewModel->primaryDetail() : std::nullopt);
    emit selectedPrimaryIndexChanged();
}

void PrimaryLearnList::setFromMyCourse(bool value)
{
    if (m_fromMyCourse == value)
        return;
    m_fromMyCourse = value;
    emit fromMyCourseChanged();
    emit noticesChanged();
}

int PrimaryLearnList::selectedPrimaryIndex() const
{
    return m_courseDetailVM ? m_courseDetailVM->selectedPrimaryIndex() : m_fallbackPrimaryIndex;
}

void PrimaryLearnList::setSelectedPrimaryIndex(int value)
{
    if (m_courseDetailVM) {
        m_courseDetailVM->setSelectedPrimaryIndex(value);
        return;
    }
    if (m_fallbackPrimaryIndex == value)
        return;
    m_fallbackPrimaryIndex = value;
    emit selectedPrimaryIndexChanged();
    emit unitStateChanged();
}

void PrimaryLearnList::setSelectedSecondaryIndex(int value)
{
    if (m_selectedSecondaryIndex == value)
        return;
    m_selectedSecondaryIndex = value;
    emit selectedSecondaryIndexChanged();
}

void PrimaryLearnList::setNavigate(bool value)
{
    if (m_navigate == value)
        return;
    m_navigate = value;
    emit navigateChanged();
}

void PrimaryLearnList::setIsNavigate(bool value)
{
    if (m_isNavigate == value)
        return;
    m_isNavigate = value;
    emit isNavigateChanged();
}

QVariant PrimaryLearnList::itemIdValue() const
{
    return m_itemId ? QVariant(*m_itemId) : QVariant();
}

void PrimaryLearnList::setItemId(std::optional<qint64> value)
{
    if (m_itemId == value)
        return;
    m_itemId = value;
    emit itemIdChanged();
}

void PrimaryLearnList::setHasAppeared(bool value)
{
    if (m_hasAppeared == value)
        return;
    m_hasAppeared = value;
    emit hasAppearedChanged();
}

CourseDetail PrimaryLearnList::courseDetail() const
{
    if (m_courseDetailVM && m_courseDetailVM->courseDetail())
        return *m_courseDetailVM->courseDetail();
    return CourseDetail::sample();
}

void PrimaryLearnList::detailChanged()
{
    // The placeholder detail is never listed: until a detail has loaded there are no units.
    QList<Primary> units;
    if (m_courseDetailVM && m_courseDetailVM->courseDetail())
        units = m_courseDetailVM->courseDetail()->structurePrimaryList;
    beginResetModel();
    m_units = std::move(units);
    endResetModel();
    emit noticesChanged();
    emit unitStateChanged();
}

void PrimaryLearnList::setPrimaryDetail(std::optional<PrimaryDetail> detail)
{
    m_primaryDetail = std::move(detail);
    m_items->setItems(m_primaryDetail ? m_primaryDetail->secondaries : QList<Secondary>());
    emit primaryDetailChanged();
    emit unitStateChanged();
}

namespace {

struct Flags {
    bool archived = false;
    bool locked = false;
    bool prerequisite = false;
    bool learningPath = false;
};

Flags flagsOf(const CourseDetailViewModel *viewModel)
{
    if (!viewModel || !viewModel->courseDetail())
        return {};
    const CourseDetail &detail = *viewModel->courseDetail();
    return {detail.isArchived, detail.isLockedCourse.value_or(false),
            detail.hasLearningPathPrerequisite.value_or(false), detail.isLearningPathCourse.value_or(false)};
}

} // namespace

bool PrimaryLearnList::showArchived() const
{
    return m_fromMyCourse && flagsOf(m_courseDetailVM).archived;
}

bool PrimaryLearnList::showLocked() const
{
    const Flags flags = flagsOf(m_courseDetailVM);
    return m_fromMyCourse && flags.locked && !flags.prerequisite;
}

bool PrimaryLearnList::showPrerequisiteSection() const
{
    const Flags flags = flagsOf(m_courseDetailVM);
    return m_fromMyCourse && flags.prerequisite && !flags.locked;
}

bool PrimaryLearnList::showLearningPathSection() const
{
    const Flags flags = flagsOf(m_courseDetailVM);
    return m_fromMyCourse && flags.learningPath && !flags.prerequisite && !flags.locked;
}

bool PrimaryLearnList::canOpenUnits() const
{
    const Flags flags = flagsOf(m_courseDetailVM);
    return !flags.locked && !flags.prerequisite;
}

bool PrimaryLearnList::unitLoading() const
{
    return m_courseDetailVM && m_courseDetailVM->viewState1Case() == ViewStateCase::loading;
}

bool PrimaryLearnList::unitFailed() const
{
    if (!m_courseDetailVM)
        return false;
    switch (m_courseDetailVM->viewState1Case()) {
    case ViewStateCase::failure:
    case ViewStateCase::noData:
    case ViewStateCase::failureWithStatusCode:
        return true;
    default:
        return false;
    }
}

QString PrimaryLearnList::unitMessage() const
{
    return m_courseDetailVM ? m_courseDetailVM->viewState1Message() : QString();
}

bool PrimaryLearnList::unitShown() const
{
    // Only the items of the unit that is open now: a unit switched to shows nothing of the one before.
    const int selected = selectedPrimaryIndex();
    if (!m_courseDetailVM || m_courseDetailVM->viewState1Case() != ViewStateCase::success ||
        !m_primaryDetail || selected < 0 || selected >= m_units.size())
        return false;
    return m_primaryDetail->structurePrimaryId == m_units.at(selected).id;
}

void PrimaryLearnList::loadUnit(int index)
{
    if (m_courseDetailVM)
        m_courseDetailVM->loadPrimaryDetail(index, courseDetail().id);
}

void PrimaryLearnList::unitTapped(int index)
{
    if (!opensUnits() || index < 0 || index >= m_units.size() || !m_courseDetailVM)
        return;
    if (index == selectedPrimaryIndex()) {
        setSelectedPrimaryIndex(-1);
        setPrimaryDetail(std::nullopt);
        return;
    }
    // The view model loads the unit at its own index, so the index is written first.
    setSelectedPrimaryIndex(index);
    loadUnit(selectedPrimaryIndex());
}

void PrimaryLearnList::unitAppeared(int index)
{
    if (!opensUnits() || index < 0 || index >= m_units.size() || !m_courseDetailVM)
        return;
    if (m_hasAppeared || !setsReopeningOff(m_units.at(index)))
        return;
    setHasAppeared(true);
    const CourseDetail detail = courseDetail();
    if (!detail.lastVisitedUnit || !detail.lastVisitedUnit->lastVisitedStructurePrimaryId)
        return;
    const qint64 primaryId = *detail.lastVisitedUnit->lastVisitedStructurePrimaryId;
    // The last visited unit must be one the list reopens (here, an available one), whichever row came
    // into view first; of units sharing the id the last one wins, so one load is sent.
    int found = -1;
    for (int i = 0; i < m_units.size(); ++i) {
        if (m_units.at(i).id == primaryId && reopens(m_units.at(i)))
            found = i;
    }
    if (found < 0)
        return;
    Console::print(lcCourse, QStringLiteral("doneeeee %1").arg(primaryId));
    setSelectedPrimaryIndex(found);
    loadUnit(found);
    if (detail.lastVisitedUnit->lastVisitedStructureSecondaryId)
        m_courseDetailVM->setSelectedSecondaryId(*detail.lastVisitedUnit->lastVisitedStructureSecondaryId);
}

bool PrimaryLearnList::chooseItem(int secondaryIndex)
{
    const QList<Secondary> &items = m_items->secondaries();
    if (!unitShown() || secondaryIndex < 0 || secondaryIndex >= items.size())
        return false;
    if (SecondaryLearnItems::isLocked(items.at(secondaryIndex))) {
        if (m_courseDetailVM)
            m_courseDetailVM->setShowContentLockToast(true);
        return false;
    }
    setSelectedSecondaryIndex(secondaryIndex);
    setNavigate(true);
    return true;
}

void PrimaryLearnList::retryUnit()
{
    const int selected = selectedPrimaryIndex();
    if (!m_courseDetailVM || selected < 0 || selected >= m_units.size())
        return;
    m_courseDetailVM->loadPrimaryDetail(selected, courseDetail().id);
}

void PrimaryLearnList::chooseLearningPath(const QVariant &learningPathId)
{
    setItemId(learningPathIdFrom(learningPathId));
    setIsNavigate(true);
}

PlayerRoutes::PlayerStart PrimaryLearnList::playerStart() const
{
    PlayerRoutes::PlayerStart start;
    if (m_courseDetailVM)
        start.courseDetail = m_courseDetailVM->courseDetail();
    start.primaryDetail = m_primaryDetail;
    start.namesUnknownPrimaryDetail = true;
    start.secondaryIndex = m_selectedSecondaryIndex;
    start.primaryIndex = selectedPrimaryIndex();
    start.latestUnitIndex = selectedPrimaryIndex();
    start.isActiveFromFeed = m_navigate;
    if (m_courseDetailVM)
        start.leastOpen = PlayerRoutes::PlayerStart::LeastOpen{m_courseDetailVM->leastOpenPrimaryIndex(),
                                                               m_courseDetailVM->leastOpenPrimaryId(),
                                                               m_courseDetailVM->leastOpenSecondaryIndex()};
    return start;
}

QVariantMap PrimaryLearnList::playerArguments() const
{
    return PlayerRoutes::openContainer(playerStart()).arguments;
}

QVariantMap PrimaryLearnList::learningPathArguments() const
{
    return LearningPathRoutes::openData(m_itemId.value_or(0), QString(), true, false).arguments;
}
