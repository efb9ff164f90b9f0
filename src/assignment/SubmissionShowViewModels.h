#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// Whether one submission card is open: each card owns one, so cards open and close on their own.
// `hideButton` is the button's expanded form (label "viewLess"); toggle() flips both together.
class AssignmentShowViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each card makes the show view model of its kind")
    Q_PROPERTY(bool showView READ showView WRITE setShowView NOTIFY showViewChanged)
    Q_PROPERTY(bool hideButton READ hideButton WRITE setHideButton NOTIFY hideButtonChanged)

public:
    using QObject::QObject;

    bool showView() const { return m_showView; }
    bool hideButton() const { return m_hideButton; }
    void setShowView(bool value)
    {
        if (m_showView == value)
            return;
        m_showView = value;
        emit showViewChanged();
    }
    void setHideButton(bool value)
    {
        if (m_hideButton == value)
            return;
        m_hideButton = value;
        emit hideButtonChanged();
    }

    // The card's view more/less button.
    Q_INVOKABLE virtual void toggle()
    {
        setShowView(!m_showView);
        setHideButton(!m_hideButton);
    }

signals:
    void showViewChanged();
    void hideButtonChanged();

private:
    bool m_showView = false;
    bool m_hideButton = false;
};

// The pending card's.
class PendingAssignmentShowViewModel : public AssignmentShowViewModel {
    Q_OBJECT
    QML_ELEMENT

public:
    using AssignmentShowViewModel::AssignmentShowViewModel;
};

// The saved card's.
class SavedAssignmentShowViewModel : public AssignmentShowViewModel {
    Q_OBJECT
    QML_ELEMENT

public:
    using AssignmentShowViewModel::AssignmentShowViewModel;
};

// The completed card's.
class CompletedAssignmentShowViewModel : public AssignmentShowViewModel {
    Q_OBJECT
    QML_ELEMENT

public:
    using AssignmentShowViewModel::AssignmentShowViewModel;
};

// The resubmission card's: `showView2` is its collapsed form (the divider under the request shows),
// always the opposite of showView.
class RejectedAssignmentShowViewModel : public AssignmentShowViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showView2 READ showView2 WRITE setShowView2 NOTIFY showView2Changed)

public:
    using AssignmentShowViewModel::AssignmentShowViewModel;

    bool showView2() const { return m_showView2; }
    void setShowView2(bool value)
    {
        if (m_showView2 == value)
            return;
        m_showView2 = value;
        emit showView2Changed();
    }

    Q_INVOKABLE void toggle() override
    {
        setShowView2(!m_showView2);
        AssignmentShowViewModel::toggle();
    }

signals:
    void showView2Changed();

private:
    bool m_showView2 = true;
};
