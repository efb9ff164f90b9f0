#pragma once

#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"
#include "course/Secondary.h"
#include "player/PlayerPages.h"
#include "player/PlayerRoutes.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class SecondaryLearnItems;

// The units of one self-paced course as the learn tab and the detail before enrolment list them, with
// the list's rules: which notices show above the units, when a unit may be opened, the re-open of the
// learner's last visited unit, and the arguments of the player and of the learning-path screen that the
// list opens. The course is the view model's current detail, so a reload reaches the list and its
// notices at once; the selected unit is the view model's own index, which the player shares.
//
// A missing lock or prerequisite flag counts as false for the tap and the re-open, as it already does
// for the notices: otherwise a course whose reply leaves the flags out shows no notice and no way in.
class PrimaryLearnList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CourseDetailViewModel *courseDetailVM READ courseDetailVM WRITE setCourseDetailVM NOTIFY
                   courseDetailVMChanged)
    // True in the enrolled course screen: the notices group shows.
    Q_PROPERTY(bool fromMyCourse READ fromMyCourse WRITE setFromMyCourse NOTIFY fromMyCourseChanged)
    Q_PROPERTY(int selectedPrimaryIndex READ selectedPrimaryIndex WRITE setSelectedPrimaryIndex NOTIFY
                   selectedPrimaryIndexChanged)
    Q_PROPERTY(int selectedSecondaryIndex READ selectedSecondaryIndex WRITE setSelectedSecondaryIndex NOTIFY
                   selectedSecondaryIndexChanged)
    // The player is open while this is true; the screen closes it by writing false.
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)
    // The learning-path screen is open while this is true.
    Q_PROPERTY(bool isNavigate READ isNavigate WRITE setIsNavigate NOTIFY isNavigateChanged)
    // The id of the learning path chosen last in a section; undefined when it had none.
    Q_PROPERTY(QVariant itemId READ itemIdValue NOTIFY itemIdChanged)
    Q_PROPERTY(bool hasAppeared READ hasAppeared NOTIFY hasAppearedChanged)
    Q_PROPERTY(bool hasPrimaryDetail READ hasPrimaryDetail NOTIFY primaryDetailChanged)
    // The items of the open unit, as its row lists them.
    Q_PROPERTY(SecondaryLearnItems *items READ items CONSTANT)
    Q_PROPERTY(bool showArchived READ showArchived NOTIFY noticesChanged)
    Q_PROPERTY(bool showLocked READ showLocked NOTIFY noticesChanged)
    Q_PROPERTY(bool showPrerequisiteSection READ showPrerequisiteSection NOTIFY noticesChanged)
    Q_PROPERTY(bool showLearningPathSection READ showLearningPathSection NOTIFY noticesChanged)
    Q_PROPERTY(bool canOpenUnits READ canOpenUnits NOTIFY noticesChanged)
    // The open unit's state in the view model: loading, failed (with its text), or its items shown.
    Q_PROPERTY(bool unitLoading READ unitLoading NOTIFY unitStateChanged)
    Q_PROPERTY(bool unitFailed READ unitFailed NOTIFY unitStateChanged)
    Q_PROPERTY(QString unitMessage READ unitMessage NOTIFY unitStateChanged)
    Q_PROPERTY(bool unitShown READ unitShown NOTIFY unitStateChanged)

public:
    // Named unlike the row's own properties: "unitName", "available", "completed", "itemCount", "unitId".
    enum Role { NameRole = Qt::UserRole + 1, IsAvailableRole, IsCompletedRole, SecondaryCountRole, IdRole };
    Q_ENUM(Role)

    explicit PrimaryLearnList(QObject *parent = nullptr);
    ~PrimaryLearnList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    CourseDetailViewModel *courseDetailVM() const { return m_courseDetailVM; }
    void setCourseDetailVM(CourseDetailViewModel *viewModel);
    bool fromMyCourse() const { return m_fromMyCourse; }
    void setFromMyCourse(bool value);
    int selectedPrimaryIndex() const;
    void setSelectedPrimaryIndex(int value);
    int selectedSecondaryIndex() const { return m_selectedSecondaryIndex; }
    void setSelectedSecondaryIndex(int value);
    bool navigate() const { return m_navigate; }
    void setNavigate(bool value);
    bool isNavigate() const { return m_isNavigate; }
    void setIsNavigate(bool value);
    const std::optional<qint64> &itemId() const { return m_itemId; }
    QVariant itemIdValue() const;
    bool hasAppeared() const { return m_hasAppeared; }
    // The unit the view model published last, unless the open unit was tapped closed since.
    const std::optional<PrimaryDetail> &primaryDetail() const { return m_primaryDetail; }
    bool hasPrimaryDetail() const { return m_primaryDetail.has_value(); }
    SecondaryLearnItems *items() const { return m_items; }

    // The course listed: the view model's current detail, or the placeholder until one has loaded.
    CourseDetail courseDetail() const;

    bool showArchived() const;
    bool showLocked() const;
    bool showPrerequisiteSection() const;
    bool showLearningPathSection() const;
    // Neither locked nor waiting for a learning-path prerequisite.
    bool canOpenUnits() const;
    bool unitLoading() const;
    bool unitFailed() const;
    QString unitMessage() const;
    bool unitShown() const;

    // A single tap on the row of unit `index`: opens it, or closes it when it is the open one.
    Q_INVOKABLE void unitTapped(int index);
    // The row of unit `index` came into view: the first time, the last visited unit opens.
    Q_INVOKABLE void unitAppeared(int index);
    // An item row of the open unit was chosen: an open item opens the player on it; a locked one
    // raises the view model's content-lock toast instead. Answers whether the player opens.
    Q_INVOKABLE virtual bool chooseItem(int secondaryIndex);
    // Asks the view model for the open unit's items again (after a failure).
    Q_INVOKABLE void retryUnit();
    // A section row was chosen: its learning path's id (undefined for none) and then the link.
    Q_INVOKABLE void chooseLearningPath(const QVariant &learningPathId);

    // Where the course player (the registry's `container` kind) starts for the chosen item; the
    // screens open it through PlayerScreens.container. The course detail is left out while the view
    // model has none: the player closes again rather than play a stand-in course.
    Q_INVOKABLE virtual PlayerRoutes::PlayerStart playerStart() const;
    // PlayerRoutes::openContainer's arguments at playerStart().
    QVariantMap playerArguments() const;
    // The arguments of the learning-path screen (the registry's `learningPathData` kind).
    Q_INVOKABLE QVariantMap learningPathArguments() const;

signals:
    void courseDetailVMChanged();
    void fromMyCourseChanged();
    void selectedPrimaryIndexChanged();
    void selectedSecondaryIndexChanged();
    void navigateChanged();
    void isNavigateChanged();
    void itemIdChanged();
    void hasAppearedChanged();
    void primaryDetailChanged();
    void noticesChanged();
    void unitStateChanged();

protected:
    // Whether a tap opens units and a unit card may reopen the last visited one.
    virtual bool opensUnits() const { return canOpenUnits(); }
    // Asks the view model for the items of the unit at `index`.
    virtual void loadUnit(int index);
    // Whether the card of the unit that came into view may set the reopening off, and whether the
    // last visited unit may be reopened.
    virtual bool setsReopeningOff(const Primary &) const { return true; }
    virtual bool reopens(const Primary &unit) const { return unit.isAvailable; }
    // The units listed, in the course's order.
    const QList<Primary> &units() const { return m_units; }
    void setPrimaryDetail(std::optional<PrimaryDetail> detail);
    void setHasAppeared(bool value);

private:
    void detailChanged();
    void setItemId(std::optional<qint64> value);

    QPointer<CourseDetailViewModel> m_courseDetailVM;
    SecondaryLearnItems *m_items = nullptr;
    QList<Primary> m_units;
    std::optional<PrimaryDetail> m_primaryDetail;
    std::optional<qint64> m_itemId;
    int m_fallbackPrimaryIndex = -1;
    int m_selectedSecondaryIndex = -1;
    bool m_fromMyCourse = false;
    bool m_navigate = false;
    bool m_isNavigate = false;
    bool m_hasAppeared = false;
};
