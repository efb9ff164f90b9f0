#pragma once

#include "course/AssignmentRecords.h"
#include "course/CourseDetail.h"
#include "course/Secondary.h"
#include "ui/Alerts.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The display flags of the course player's assignment page, shared by the page, its details header
// and the header's attachment rows: whether the header is expanded, offers its view more/less
// control, shows the attachments' descriptions, and shows the first attachment while collapsed. One
// instance per player screen, made with the player's course and unit. It sends nothing.
class AssignmentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The player's course and unit; they play no part in the flags.
    Q_PROPERTY(double courceID READ courceIDNumber WRITE setCourceIDNumber NOTIFY idsChanged)
    Q_PROPERTY(double primaryID READ primaryIDNumber WRITE setPrimaryIDNumber NOTIFY idsChanged)
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setIsExpanded NOTIFY isExpandedChanged)
    Q_PROPERTY(bool showViewButton READ showViewButton WRITE setShowViewButton NOTIFY showViewButtonChanged)
    Q_PROPERTY(bool isExpandedPdfDescription READ isExpandedPdfDescription WRITE setIsExpandedPdfDescription
                   NOTIFY isExpandedPdfDescriptionChanged)
    Q_PROPERTY(bool firstFileCanBeViewed READ firstFileCanBeViewed WRITE setFirstFileCanBeViewed NOTIFY
                   firstFileCanBeViewedChanged)
    Q_PROPERTY(bool showEnroll READ showEnroll WRITE setShowEnroll NOTIFY showEnrollChanged)
    Q_PROPERTY(int fileDescriptionMinCharacters MEMBER m_fileDescriptionMinCharacters CONSTANT)
    Q_PROPERTY(int mainDescriptionMinCharacters MEMBER m_mainDescriptionMinCharacters CONSTANT)
    Q_PROPERTY(int selectedPrimaryIndex READ selectedPrimaryIndex WRITE setSelectedPrimaryIndex NOTIFY
                   selectedPrimaryIndexChanged)
    Q_PROPERTY(AlertSelectors::CurrentAlert currentAlert READ currentAlert WRITE setCurrentAlert NOTIFY
                   currentAlertChanged)
    Q_PROPERTY(AlertSelectors::PermissionBasedAlert permissionBasedAlert READ permissionBasedAlert WRITE
                   setPermissionBasedAlert NOTIFY permissionBasedAlertChanged)
    Q_PROPERTY(int selectedMyCourseDetailCategory READ selectedMyCourseDetailCategoryValue WRITE
                   setSelectedMyCourseDetailCategoryValue NOTIFY selectedMyCourseDetailCategoryChanged)
    // Absent until someone sets them: the starting samples are never shown.
    Q_PROPERTY(bool hasSecondaryAssignment READ hasSecondaryAssignment NOTIFY secondaryAssignmentChanged)
    Q_PROPERTY(bool hasPrimaryDetail READ hasPrimaryDetail NOTIFY primaryDetailChanged)

public:
    explicit AssignmentViewModel(QObject *parent = nullptr);
    AssignmentViewModel(qint64 courceID, qint64 primaryID, QObject *parent = nullptr);

    // The limit above which a description is tall, in points.
    static constexpr float shortDescriptionHeight = 100.0f;

    qint64 courceID() const { return m_courceID; }
    qint64 primaryID() const { return m_primaryID; }
    double courceIDNumber() const { return double(m_courceID); }
    double primaryIDNumber() const { return double(m_primaryID); }
    void setCourceIDNumber(double id);
    void setPrimaryIDNumber(double id);

    bool isExpanded() const { return m_isExpanded; }
    bool showViewButton() const { return m_showViewButton; }
    bool isExpandedPdfDescription() const { return m_isExpandedPdfDescription; }
    bool firstFileCanBeViewed() const { return m_firstFileCanBeViewed; }
    bool showEnroll() const { return m_showEnroll; }
    int fileDescriptionMinCharacters() const { return m_fileDescriptionMinCharacters; }
    int mainDescriptionMinCharacters() const { return m_mainDescriptionMinCharacters; }
    int selectedPrimaryIndex() const { return m_selectedPrimaryIndex; }
    CurrentAlert currentAlert() const { return m_currentAlert; }
    PermissionBasedAlert permissionBasedAlert() const { return m_permissionBasedAlert; }
    MyCourseDetailCategory selectedMyCourseDetailCategory() const { return m_selectedMyCourseDetailCategory; }
    int selectedMyCourseDetailCategoryValue() const { return int(m_selectedMyCourseDetailCategory); }
    const std::optional<SecondaryAssignment> &secondaryAssignment() const { return m_secondaryAssignment; }
    const std::optional<PrimaryDetail> &primaryDetail() const { return m_primaryDetail; }
    bool hasSecondaryAssignment() const { return m_secondaryAssignment.has_value(); }
    bool hasPrimaryDetail() const { return m_primaryDetail.has_value(); }

    void setIsExpanded(bool value);
    void setShowViewButton(bool value);
    void setIsExpandedPdfDescription(bool value);
    void setFirstFileCanBeViewed(bool value);
    void setShowEnroll(bool value);
    void setSelectedPrimaryIndex(int value);
    void setCurrentAlert(CurrentAlert value);
    void setPermissionBasedAlert(PermissionBasedAlert value);
    void setSelectedMyCourseDetailCategory(MyCourseDetailCategory value);
    void setSelectedMyCourseDetailCategoryValue(int value);
    void setSecondaryAssignment(std::optional<SecondaryAssignment> value);
    void setPrimaryDetail(std::optional<PrimaryDetail> value);

    // Decides the four flags from the item and the measured height of its description (absent or 0
    // counts as short), in one pass; a flag the decision leaves unchanged keeps its value.
    void checkForCurrentViewStatus(const std::optional<Secondary> &secondary,
                                   std::optional<float> height = 0.0f);
    // The same for the screens: `secondary` a Secondary (anything else counts as absent), the height
    // in points.
    Q_INVOKABLE void checkForCurrentViewStatus(const QVariant &secondary, double height = 0.0);
    // The header's layout rules, given the flags they read. How many of `count` attachments show,
    // from the first: the first alone while collapsed when it may be viewed, all while expanded.
    Q_INVOKABLE static int shownAttachmentCount(int count, bool isExpanded, bool firstFileCanBeViewed);
    // The description's frame: its measured height while expanded or below the limit, else the limit.
    Q_INVOKABLE static double descriptionFrameHeight(double measuredHeight, bool isExpanded);
    // The header's view more/less control: each of the two flags is inverted on its own.
    Q_INVOKABLE void toggleExpanded();

signals:
    void idsChanged();
    void isExpandedChanged();
    void showViewButtonChanged();
    void isExpandedPdfDescriptionChanged();
    void firstFileCanBeViewedChanged();
    void showEnrollChanged();
    void selectedPrimaryIndexChanged();
    void currentAlertChanged();
    void permissionBasedAlertChanged();
    void selectedMyCourseDetailCategoryChanged();
    void secondaryAssignmentChanged();
    void primaryDetailChanged();
    // One decision has been made (after the flags changed).
    void statusChecked();

private:
    struct Flags {
        bool isExpanded;
        bool showViewButton;
        bool isExpandedPdfDescription;
        bool firstFileCanBeViewed;
    };
    void apply(const Flags &flags);

    qint64 m_courceID = 0;
    qint64 m_primaryID = 0;
    bool m_isExpanded = true;
    bool m_showViewButton = true;
    bool m_isExpandedPdfDescription = true;
    bool m_firstFileCanBeViewed = true;
    bool m_showEnroll = true;
    int m_fileDescriptionMinCharacters = 100;
    int m_mainDescriptionMinCharacters = 100;
    int m_selectedPrimaryIndex = -1;
    CurrentAlert m_currentAlert = CurrentAlert::first;
    PermissionBasedAlert m_permissionBasedAlert = PermissionBasedAlert::allowSelfEnroll;
    MyCourseDetailCategory m_selectedMyCourseDetailCategory = MyCourseDetailCategory::learn;
    std::optional<SecondaryAssignment> m_secondaryAssignment;
    std::optional<PrimaryDetail> m_primaryDetail;
};
