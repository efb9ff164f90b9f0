#include "shell/MainTabBarModel.h"

#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "ui/Alerts.h"

QList<MainTabBarItem> MainTabBarModel::items(const std::optional<User> &user)
{
    if (user && user->learningHome == QStringLiteral("v2"))
        return MainTabBarItems::allCases();
    return MainTabBarItems::noHomeCase();
}

MainTabBarModel::TapOutcome MainTabBarModel::tapOutcome(MainTabBarItem tapped, MainTabBarItem selected,
                                                        const std::optional<User> &user)
{
    TapOutcome outcome;
    if (tapped == selected && tapped != MainTabBarItem::browse)
        outcome.refreshPageAsAgain = true;
    if (tapped == MainTabBarItem::browse) {
        // Only a list that is there and lacks the permission refuses; the server has the last word.
        if (!Permission::names(Permission::currentList(user), QStringLiteral("browse_courses_all"), true)) {
            outcome.showAlert = true;
            return outcome;
        }
        if (selected == MainTabBarItem::browse)
            outcome.refreshPageAsAgain = true;
    }
    outcome.selection = tapped;
    return outcome;
}

MainTabBarModel::MainTabBarModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &MainTabBarModel::languageChanged);
    refresh();
}

QString MainTabBarModel::language() const
{
    return LocalizationManager::shared().languageString();
}

void MainTabBarModel::setViewModel(MainViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    disconnect(m_selectionConnection);
    m_viewModel = viewModel;
    if (viewModel)
        m_selectionConnection =
            connect(viewModel, &MainViewModel::selectedMainTabBarItemChanged, this, [this] {
                if (!m_items.isEmpty())
                    emit dataChanged(index(0), index(int(m_items.size()) - 1), {IsSelectedRole});
                emit selectionChanged();
            });
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(int(m_items.size()) - 1), {IsSelectedRole});
    emit viewModelChanged();
    emit selectionChanged();
}

void MainTabBarModel::setShowAlert(bool show)
{
    if (m_showAlert == show)
        return;
    m_showAlert = show;
    emit showAlertChanged();
}

int MainTabBarModel::selectedRow() const
{
    if (!m_viewModel)
        return -1;
    return int(m_items.indexOf(m_viewModel->selectedMainTabBarItem()));
}

QString MainTabBarModel::noPermissionMessage() const
{
    return Alert::noPermissionMessage();
}

void MainTabBarModel::setUserReader(std::function<std::optional<User>()> reader)
{
    m_userReader = std::move(reader);
    refresh();
}

std::optional<User> MainTabBarModel::readUser() const
{
    return m_userReader ? m_userReader() : Auth::user();
}

void MainTabBarModel::refresh()
{
    const QList<MainTabBarItem> fresh = items(readUser());
    if (fresh == m_items)
        return;
    beginResetModel();
    m_items = fresh;
    endResetModel();
    emit selectionChanged();
}

void MainTabBarModel::tap(const QString &rawValue)
{
    if (const std::optional<MainTabBarItem> item = mainTabBarItem(rawValue))
        tap(*item);
}

void MainTabBarModel::tap(MainTabBarItem tapped)
{
    ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).setWrappedValue(false);
    if (!m_viewModel)
        return;
    const TapOutcome outcome = tapOutcome(tapped, m_viewModel->selectedMainTabBarItem(), readUser());
    if (outcome.refreshPageAsAgain)
        m_viewModel->setSameMenuClickedFlag(true);
    if (outcome.showAlert)
        setShowAlert(true);
    if (outcome.selection)
        m_viewModel->setSelectedMainTabBarItem(*outcome.selection);
}

int MainTabBarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant MainTabBarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const MainTabBarItem item = m_items.at(index.row());
    switch (role) {
    case RawValueRole:
        return rawValue(item);
    case TitleRole:
        return title(item);
    case ImageRole:
        return imageName(item);
    case IsSelectedRole:
        return m_viewModel && m_viewModel->selectedMainTabBarItem() == item;
    default:
        return {};
    }
}

QHash<int, QByteArray> MainTabBarModel::roleNames() const
{
    return {{RawValueRole, "rawValue"},
            {TitleRole, "title"},
            {ImageRole, "image"},
            {IsSelectedRole, "isSelected"}};
}
