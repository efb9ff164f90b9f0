#include "assignment/AssignmentViewModel.h"

#include "assignment/AssignmentTexts.h"
#include "kit/Console.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAssignment, "velmora.assignment", QtWarningMsg)

AssignmentViewModel::AssignmentViewModel(QObject *parent) : QObject(parent) {}

AssignmentViewModel::AssignmentViewModel(qint64 courceID, qint64 primaryID, QObject *parent)
    : QObject(parent), m_courceID(courceID), m_primaryID(primaryID)
{
}

namespace {
template <class T> bool assign(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

std::optional<Secondary> secondaryFrom(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Secondary>())
        return value.value<Secondary>();
    if (value.metaType() == QMetaType::fromType<std::optional<Secondary>>())
        return value.value<std::optional<Secondary>>();
    return std::nullopt;
}
} // namespace

void AssignmentViewModel::setCourceIDNumber(double id)
{
    if (assign(m_courceID, qint64(id)))
        emit idsChanged();
}

void AssignmentViewModel::setPrimaryIDNumber(double id)
{
    if (assign(m_primaryID, qint64(id)))
        emit idsChanged();
}

void AssignmentViewModel::setIsExpanded(bool value)
{
    if (assign(m_isExpanded, value))
        emit isExpandedChanged();
}

void AssignmentViewModel::setShowViewButton(bool value)
{
    if (assign(m_showViewButton, value))
        emit showViewButtonChanged();
}

void AssignmentViewModel::setIsExpandedPdfDescription(bool value)
{
    if (assign(m_isExpandedPdfDescription, value))
        emit isExpandedPdfDescriptionChanged();
}

void AssignmentViewModel::setFirstFileCanBeViewed(bool value)
{
    if (assign(m_firstFileCanBeViewed, value))
        emit firstFileCanBeViewedChanged();
}

void AssignmentViewModel::setShowEnroll(bool value)
{
    if (assign(m_showEnroll, value))
        emit showEnrollChanged();
}

void AssignmentViewModel::setSelectedPrimaryIndex(int value)
{
    if (assign(m_selectedPrimaryIndex, value))
        emit selectedPrimaryIndexChanged();
}

void AssignmentViewModel::setCurrentAlert(CurrentAlert value)
{
    if (assign(m_currentAlert, value))
        emit currentAlertChanged();
}

void AssignmentViewModel::setPermissionBasedAlert(PermissionBasedAlert value)
{
    if (assign(m_permissionBasedAlert, value))
        emit permissionBasedAlertChanged();
}

void AssignmentViewModel::setSelectedMyCourseDetailCategory(MyCourseDetailCategory value)
{
    if (assign(m_selectedMyCourseDetailCategory, value))
        emit selectedMyCourseDetailCategoryChanged();
}

void AssignmentViewModel::setSelectedMyCourseDetailCategoryValue(int value)
{
    setSelectedMyCourseDetailCategory(MyCourseDetailCategory(value));
}

void AssignmentViewModel::setSecondaryAssignment(std::optional<SecondaryAssignment> value)
{
    m_secondaryAssignment = std::move(value);
    emit secondaryAssignmentChanged();
}

void AssignmentViewModel::setPrimaryDetail(std::optional<PrimaryDetail> value)
{
    m_primaryDetail = std::move(value);
    emit primaryDetailChanged();
}

void AssignmentViewModel::apply(const Flags &flags)
{
    // All four are stored before any is announced, so no screen sees a mixed state.
    const bool expandedChanged = assign(m_isExpanded, flags.isExpanded);
    const bool buttonChanged = assign(m_showViewButton, flags.showViewButton);
    const bool pdfChanged = assign(m_isExpandedPdfDescription, flags.isExpandedPdfDescription);
    const bool firstChanged = assign(m_firstFileCanBeViewed, flags.firstFileCanBeViewed);
    if (expandedChanged)
        emit isExpandedChanged();
    if (buttonChanged)
        emit showViewButtonChanged();
    if (pdfChanged)
        emit isExpandedPdfDescriptionChanged();
    if (firstChanged)
        emit firstFileCanBeViewedChanged();
    emit statusChecked();
}

void AssignmentViewModel::checkForCurrentViewStatus(const std::optional<Secondary> &secondary,
                                                    std::optional<float> height)
{
    qCDebug(lcAssignment) << "description height" << (height ? double(*height) : -1.0);
    // The height is compared as the single-precision number the header reports.
    const bool isShort = !height || *height <= shortDescriptionHeight;
    Flags flags{m_isExpanded, m_showViewButton, m_isExpandedPdfDescription, m_firstFileCanBeViewed};

    const SecondaryAssignment *assignment =
        secondary && secondary->assignment ? &*secondary->assignment : nullptr;
    if (!assignment) {
        if (isShort) {
            flags.isExpanded = true;
            flags.isExpandedPdfDescription = true;
        }
        flags.firstFileCanBeViewed = isShort;
        apply(flags);
        return;
    }

    const bool compact = !assignment->description || isShort;
    const std::optional<QList<MaterialsArray>> &materials = assignment->materials;
    const qsizetype firstFileLength = materials && !materials->isEmpty()
                                          ? AssignmentTexts::characterLength(materials->first().description)
                                          : 0;
    const bool longFirstFile = firstFileLength > m_fileDescriptionMinCharacters;
    const bool hasSubmissions = !assignment->menteeAssignments.isEmpty();

    flags.isExpanded = !hasSubmissions;
    flags.isExpandedPdfDescription = !hasSubmissions;
    if (!hasSubmissions)
        flags.firstFileCanBeViewed = isShort;
    else
        flags.firstFileCanBeViewed = !longFirstFile || (materials && materials->size() == 1 && compact);

    if (!materials)
        flags.showViewButton = true;
    else if (materials->isEmpty())
        flags.showViewButton = !compact;
    else if (materials->size() == 1)
        flags.showViewButton = hasSubmissions ? !compact : !(compact && !longFirstFile);
    else
        flags.showViewButton = true;

    apply(flags);
    qCDebug(lcAssignment) << "isExpanded" << m_isExpanded << "showViewButton" << m_showViewButton
                          << "firstFileCanBeViewed" << m_firstFileCanBeViewed;
}

void AssignmentViewModel::checkForCurrentViewStatus(const QVariant &secondary, double height)
{
    checkForCurrentViewStatus(secondaryFrom(secondary), float(height));
}

void AssignmentViewModel::toggleExpanded()
{
    setIsExpanded(!m_isExpanded);
    setIsExpandedPdfDescription(!m_isExpandedPdfDescription);
}

int AssignmentViewModel::shownAttachmentCount(int count, bool isExpanded, bool firstFileCanBeViewed)
{
    if (count <= 0)
        return 0;
    if (isExpanded)
        return count;
    return firstFileCanBeViewed ? 1 : 0;
}

double AssignmentViewModel::descriptionFrameHeight(double measuredHeight, bool isExpanded)
{
    const double limit = double(shortDescriptionHeight);
    return isExpanded || measuredHeight < limit ? measuredHeight : limit;
}
