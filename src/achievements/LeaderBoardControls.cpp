#include "achievements/LeaderBoardControls.h"

#include <QFontMetricsF>
#include <QVariantMap>

#include <algorithm>

QList<QPointF> Hexagon::points(const QSizeF &size)
{
    const double r = std::min(size.width(), size.height()) / 2;
    const double cx = size.width() / 2;
    const double cy = size.height() / 2;
    const double k = verticalFactor;
    const double c = horizontalFactor;
    return {{cx + c * r, cy - 0.5 * k * r}, {cx + c * r, cy + 0.5 * k * r}, {cx, cy + k * r},
            {cx - c * r, cy + 0.5 * k * r}, {cx - c * r, cy - 0.5 * k * r}, {cx, cy - k * r}};
}

double Hexagon::cornerRadius(double requested)
{
    return std::max(0.0, requested);
}

QString Hexagon::svgPath(const QSizeF &size)
{
    QString path;
    const QList<QPointF> corners = points(size);
    for (qsizetype at = 0; at < corners.size(); ++at)
        path += QStringLiteral("%1 %2 %3 ")
                    .arg(at == 0 ? QLatin1Char('M') : QLatin1Char('L'))
                    .arg(corners.at(at).x(), 0, 'f', 3)
                    .arg(corners.at(at).y(), 0, 'f', 3);
    return path + QLatin1Char('Z');
}

DropDownPickerModel::DropDownPickerModel(QObject *parent)
    : QObject(parent), m_options(LeaderboardFilters::allCases())
{
}

void DropDownPickerModel::setSelection(int selection)
{
    const QList<LeaderboardFilter> all = LeaderboardFilters::allCases();
    if (selection < 0 || selection >= all.size() || all.at(selection) == m_selection)
        return;
    m_selection = all.at(selection);
    emit selectionChanged();
    emit optionsChanged();
}

QString DropDownPickerModel::selectionTitle() const
{
    return LeaderboardFilters::localizedTitle(m_selection);
}

void DropDownPickerModel::setState(DropDownPickerState::State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

QVariantList DropDownPickerModel::options() const
{
    QVariantList list;
    for (LeaderboardFilter option : m_options)
        list.append(QVariantMap{{QStringLiteral("title"), LeaderboardFilters::localizedTitle(option)},
                                {QStringLiteral("apiKey"), LeaderboardFilters::apiKey(option)},
                                {QStringLiteral("selected"), option == m_selection}});
    return list;
}

void DropDownPickerModel::setOptions(const QList<LeaderboardFilter> &options)
{
    m_options = options;
    emit optionsChanged();
}

void DropDownPickerModel::setMaxWidth(double maxWidth)
{
    if (qFuzzyCompare(m_maxWidth, maxWidth))
        return;
    m_maxWidth = maxWidth;
    emit maxWidthChanged();
}

QString DropDownPickerModel::accessibleName() const
{
    //% "Period: %1"
    return qtTrId("leaderboardPeriodPicker").arg(selectionTitle());
}

double DropDownPickerModel::widestTitle(const QFont &font) const
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (LeaderboardFilter option : m_options)
        widest = std::max(widest, metrics.horizontalAdvance(LeaderboardFilters::localizedTitle(option)));
    return widest;
}

QString DropDownPickerModel::optionAccessibleName(int index) const
{
    if (index < 0 || index >= m_options.size())
        return QString();
    return LeaderboardFilters::localizedTitle(m_options.at(index));
}

void DropDownPickerModel::setShowDropdown(bool show)
{
    if (m_showDropdown == show)
        return;
    m_showDropdown = show;
    emit showDropdownChanged();
    setHighlighted(show ? int(std::max<qsizetype>(0, m_options.indexOf(m_selection))) : -1);
}

void DropDownPickerModel::setHighlighted(int index)
{
    if (m_highlighted == index)
        return;
    m_highlighted = index;
    emit highlightedChanged();
}

void DropDownPickerModel::headerTapped()
{
    m_zindex += 1;
    emit zindexChanged();
    setShowDropdown(!m_showDropdown);
}

void DropDownPickerModel::optionTapped(int index)
{
    if (index < 0 || index >= m_options.size())
        return;
    const int chosenNumber = int(LeaderboardFilters::allCases().indexOf(m_options.at(index)));
    setSelection(chosenNumber);
    setShowDropdown(!m_showDropdown);
    emit chosen(chosenNumber);
}

bool DropDownPickerModel::activateKey()
{
    if (!m_showDropdown) {
        headerTapped();
        return true;
    }
    optionTapped(m_highlighted);
    return true;
}

bool DropDownPickerModel::moveKey(int step)
{
    if (!m_showDropdown || m_options.isEmpty())
        return false;
    setHighlighted(int(std::clamp<qsizetype>(m_highlighted + step, 0, m_options.size() - 1)));
    return true;
}

bool DropDownPickerModel::escapeKey()
{
    if (!m_showDropdown)
        return false;
    setShowDropdown(false);
    return true;
}

void DropDownPickerModel::close()
{
    setShowDropdown(false);
}

QString LeaderBoardKit::hexagonPath(double width, double height)
{
    return Hexagon::svgPath(QSizeF(width, height));
}
