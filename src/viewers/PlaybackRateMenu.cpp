#include "viewers/PlaybackRateMenu.h"

#include "media/MediaPlayer.h"

#include <charconv>
#include <cmath>

PlaybackRateMenu::PlaybackRateMenu(QObject *parent) : QObject(parent), m_rateValues(defaultRateValues()) {}

QList<float> PlaybackRateMenu::defaultRateValues()
{
    return {0.25F, 0.5F, 0.75F, 1.0F, 1.25F, 1.5F, 1.75F, 2.0F};
}

QString PlaybackRateMenu::label(float rate)
{
    if (rate == 1.0F)
        return qtTrId("playerNormal");
    if (std::isfinite(rate) && rate == std::trunc(rate))
        return QString::asprintf("%.0f", double(rate)) + QLatin1Char('x');
    // The float's own shortest form: 1.1 reads "1.1", not the double it widens to.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, rate);
    return QString::fromLatin1(text, int(written.ptr - text)) + QLatin1Char('x');
}

QList<double> PlaybackRateMenu::rateValues() const
{
    QList<double> rates;
    for (const float rate : m_rateValues)
        rates.append(double(rate));
    return rates;
}

void PlaybackRateMenu::setRateValues(const QList<float> &rates)
{
    if (rates == m_rateValues)
        return;
    m_rateValues = rates;
    emit rateValuesChanged();
    emit selectedRateChanged();
}

QStringList PlaybackRateMenu::labels() const
{
    QStringList texts;
    for (const float rate : m_rateValues)
        texts.append(label(rate));
    return texts;
}

int PlaybackRateMenu::selectedIndex() const
{
    return int(m_rateValues.indexOf(m_selectedRate));
}

void PlaybackRateMenu::setShowRateOptions(bool show)
{
    if (show == m_showRateOptions)
        return;
    m_showRateOptions = show;
    emit showRateOptionsChanged();
}

void PlaybackRateMenu::toggle()
{
    m_closesAnimated = false;
    setShowRateOptions(!m_showRateOptions);
}

void PlaybackRateMenu::choose(int index)
{
    if (index < 0 || index >= m_rateValues.size())
        return;
    const float rate = m_rateValues.at(index);
    if (m_player) {
        m_player->play();
        m_player->setRate(double(rate));
    }
    if (rate != m_selectedRate) {
        m_selectedRate = rate;
        emit selectedRateChanged();
    }
    m_closesAnimated = false;
    setShowRateOptions(false);
    if (m_player)
        emit playbackStarted(double(rate));
}

void PlaybackRateMenu::cancel()
{
    m_closesAnimated = true;
    setShowRateOptions(false);
}
