#pragma once

#include "profile/Achievement.h"
#include "ui/RowsModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

class CourseDetailViewModel;
class DocumentViewModel;

// The cards of an enrolled course's achievements tab: the badges and certificates the course detail
// carries, in its order, with each card's texts. The tab loads nothing itself; a certificate opens
// and is shared through the screen's document view model.
class CourseAchievementsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The course screen's view model, whose detail carries the achievements.
    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(RowsModel *cards READ cards CONSTANT)
    Q_PROPERTY(bool hasAchievements READ hasAchievements NOTIFY achievementsChanged)

public:
    explicit CourseAchievementsModel(QObject *parent = nullptr);

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);
    RowsModel *cards() { return &m_cards; }
    bool hasAchievements() const { return !m_cards.rows().isEmpty(); }
    const QList<Achievement> &achievements() const { return m_cards.rows(); }
    void setAchievements(const QList<Achievement> &achievements);

    // A card's title: a badge's name, a certificate's kind as a sentence ("Certificate").
    static QString cardTitle(const Achievement &achievement);
    // The subject line's label: "Unit: " for a unit, "Test: " for a test, none otherwise.
    static QString subjectLabel(const Achievement &achievement);
    // A certificate with a picture can be opened and shared.
    static bool canOpen(const Achievement &achievement);

    // A tap on card `index`: a certificate's picture is downloaded (once per address) and previewed
    // through `docVM`; a badge, or a tap while `docVM` is busy, does nothing.
    Q_INVOKABLE bool openCard(int index, DocumentViewModel *docVM);
    // The card's share button: its id, picture and name become `docVM`'s share values.
    Q_INVOKABLE bool aimShare(int index, DocumentViewModel *docVM);
    // The addresses and name the viewer needs for card `index`.
    Q_INVOKABLE QVariantMap certificateAt(int index) const;

signals:
    void viewModelChanged();
    void achievementsChanged();

private:
    void readDetail();

    QPointer<CourseDetailViewModel> m_viewModel;
    Rows<Achievement> m_cards;
};
