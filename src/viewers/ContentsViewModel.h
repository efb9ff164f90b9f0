#pragma once

#include "course/LearnDetailViewModel.h"
#include "course/Secondary.h"
#include "viewers/MaterialsModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

class ContainerViewModel;

// The content item page (ContentsView): the page's own LearnDetailViewModel made from the item it
// was built for, the open-or-locked decision and the heading, and the list of its materials. The
// heading and the decision follow the player (`vm`): they are worked out again whenever its current
// item changes or an item's completion is recorded. `isFromILT` is taken when the page is made.
class ContentsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContainerViewModel *vm READ vm WRITE setVm NOTIFY vmChanged)
    // The item the page was built for (a Secondary, or its JSON object).
    Q_PROPERTY(QVariant secondary READ secondaryValue WRITE setSecondary NOTIFY secondaryChanged)
    Q_PROPERTY(bool isFromILT READ isFromILT WRITE setIsFromILT NOTIFY isFromILTChanged)
    Q_PROPERTY(LearnDetailViewModel *viewModel READ viewModel NOTIFY secondaryChanged)
    Q_PROPERTY(MaterialsModel *materials READ materials CONSTANT)
    Q_PROPERTY(QString heading READ heading NOTIFY stateChanged)
    Q_PROPERTY(bool showsMaterials READ showsMaterials NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    explicit ContentsViewModel(QObject *parent = nullptr);
    ~ContentsViewModel() override;

    // Out of line: the player's class is only declared here.
    ContainerViewModel *vm() const;
    void setVm(ContainerViewModel *vm);
    QVariant secondaryValue() const;
    void setSecondary(const QVariant &value);
    void setSecondary(std::optional<Secondary> secondary);
    bool isFromILT() const { return m_isFromILT; }
    void setIsFromILT(bool isFromILT);

    LearnDetailViewModel *viewModel() const { return m_viewModel.get(); }
    MaterialsModel *materials() { return &m_materials; }
    QString heading() const { return m_heading; }
    bool showsMaterials() const { return m_showsMaterials; }
    bool isLoading() const { return m_viewModel && m_viewModel->isLoading(); }

    // The list came on screen: the view model's document, picture and link state is cleared and its
    // thumbnails load again.
    Q_INVOKABLE void viewAppeared();
    // Works the heading and the decision out again (the course structure is a plain value of the
    // player, so a change to it alone shows when this runs).
    Q_INVOKABLE void refresh();

signals:
    void vmChanged();
    void secondaryChanged();
    void isFromILTChanged();
    void stateChanged();
    void isLoadingChanged();

private:
    QPointer<ContainerViewModel> m_vm;
    std::optional<Secondary> m_secondary;
    std::unique_ptr<LearnDetailViewModel> m_viewModel;
    MaterialsModel m_materials;
    bool m_isFromILT = false;
    QString m_heading;
    bool m_showsMaterials = false;
};
