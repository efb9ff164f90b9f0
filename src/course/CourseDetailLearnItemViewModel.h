#pragma once

#include "api/ServiceError.h"
#include "course/CourseDetail.h"
#include "course/Primary.h"
#include "course/Secondary.h"
#include "kit/Result.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// One unit row of a course's learn list, loading that unit's items on request. Once they have loaded,
// or failed, a further request sends nothing until retry(); a row whose index is outside the course's
// units sends nothing at all.
class CourseDetailLearnItemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for a unit of a course in C++")

    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(bool isLast READ isLast NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setIsExpanded NOTIFY isExpandedChanged)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)

public:
    using PrimaryState = ViewState<PrimaryDetail>;

    CourseDetailLearnItemViewModel(CourseDetail courseDetail, int index, QObject *parent = nullptr);

    int index() const { return m_index; }
    const CourseDetail &courseDetail() const { return m_courseDetail; }
    // The owner's detail changed (the detail is lent by the course screen).
    void setCourseDetail(CourseDetail courseDetail);
    // The unit at `index`; absent when the index is outside the course's units.
    std::optional<Primary> primary() const;
    bool isLast() const { return m_courseDetail.structurePrimaryList.size() == m_index + 1; }
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    bool isExpanded() const { return m_isExpanded; }
    void setIsExpanded(bool expanded);
    const PrimaryState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }

    Q_INVOKABLE void fetchPrimaryDetail();
    Q_INVOKABLE void retry();

signals:
    void courseDetailChanged();
    void showAlertChanged();
    void isExpandedChanged();
    void viewStateChanged();

private:
    void answer(const Result<PrimaryDetail, ServiceError> &result, std::optional<int> status);
    void setViewState(PrimaryState state);

    int m_index = 0;
    CourseDetail m_courseDetail;
    bool m_showAlert = false;
    bool m_isExpanded = false;
    bool m_inFlight = false;
    PrimaryState m_viewState;
};

// One item row inside a unit of the learn list.
class CourseDetailLearnContentItemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for an item of a unit in C++")

    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(bool isDetailActive READ isDetailActive WRITE setIsDetailActive NOTIFY isDetailActiveChanged)

public:
    CourseDetailLearnContentItemViewModel(QList<Secondary> secondaries, int index, QObject *parent = nullptr);

    const QList<Secondary> &secondaries() const { return m_secondaries; }
    int index() const { return m_index; }
    bool isDetailActive() const { return m_isDetailActive; }
    void setIsDetailActive(bool active);

signals:
    void isDetailActiveChanged();

private:
    QList<Secondary> m_secondaries;
    int m_index = 0;
    bool m_isDetailActive = false;
};
