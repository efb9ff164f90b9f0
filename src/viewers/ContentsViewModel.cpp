#include "viewers/ContentsViewModel.h"

#include "assessment/TestDetailModel.h"
#include "player/ContainerViewModel.h"
#include "viewers/ContentsRules.h"

ContentsViewModel::ContentsViewModel(QObject *parent)
    : QObject(parent), m_viewModel(std::make_unique<LearnDetailViewModel>())
{
    connect(m_viewModel.get(), &LearnDetailViewModel::isLoadingChanged, this,
            &ContentsViewModel::isLoadingChanged);
}

ContentsViewModel::~ContentsViewModel() = default;

ContainerViewModel *ContentsViewModel::vm() const
{
    return m_vm;
}

void ContentsViewModel::setVm(ContainerViewModel *vm)
{
    if (m_vm == vm)
        return;
    if (m_vm)
        disconnect(m_vm, nullptr, this, nullptr);
    m_vm = vm;
    if (m_vm) {
        connect(m_vm, &ContainerViewModel::secondaryChanged, this, &ContentsViewModel::refresh);
        connect(m_vm, &ContainerViewModel::CourseVisitReturnCall, this, &ContentsViewModel::refresh);
        connect(m_vm, &ContainerViewModel::isUnitCompletedChanged, this, &ContentsViewModel::refresh);
    }
    emit vmChanged();
    refresh();
}

QVariant ContentsViewModel::secondaryValue() const
{
    return m_secondary ? QVariant::fromValue(*m_secondary) : QVariant();
}

void ContentsViewModel::setSecondary(const QVariant &value)
{
    setSecondary(TestDetailModel::secondaryFrom(value));
}

void ContentsViewModel::setSecondary(std::optional<Secondary> secondary)
{
    m_secondary = std::move(secondary);
    // A new item is a new page: its view model starts afresh, with the item as given and no material.
    disconnect(m_viewModel.get(), nullptr, this, nullptr);
    m_viewModel = std::make_unique<LearnDetailViewModel>(m_secondary, std::nullopt);
    connect(m_viewModel.get(), &LearnDetailViewModel::isLoadingChanged, this,
            &ContentsViewModel::isLoadingChanged);
    m_materials.setMaterials(m_secondary && m_secondary->content ? m_secondary->content->materials
                                                                 : QList<Material>());
    emit secondaryChanged();
    emit isLoadingChanged();
    refresh();
}

void ContentsViewModel::setIsFromILT(bool isFromILT)
{
    if (m_isFromILT == isFromILT)
        return;
    m_isFromILT = isFromILT;
    emit isFromILTChanged();
    refresh();
}

void ContentsViewModel::viewAppeared()
{
    m_viewModel->viewAppeared();
}

void ContentsViewModel::refresh()
{
    const std::optional<Secondary> current = m_vm ? m_vm->secondary() : std::optional<Secondary>();
    const CourseDetail empty;
    const QString heading = ContentsRules::heading(current);
    const bool shows = ContentsRules::showsMaterials(m_vm ? m_vm->courseDetail : empty, current, m_isFromILT);
    if (heading == m_heading && shows == m_showsMaterials)
        return;
    m_heading = heading;
    m_showsMaterials = shows;
    emit stateChanged();
}
