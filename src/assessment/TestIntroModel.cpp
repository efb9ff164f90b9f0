#include "assessment/TestIntroModel.h"

#include "course/CourseDetail.h"
#include "player/ContainerViewModel.h"
#include "player/TestUnlock.h"

TestIntroModel::TestIntroModel(QObject *parent) : QObject(parent) {}

ContainerViewModel *TestIntroModel::cvm() const
{
    return m_cvm;
}

void TestIntroModel::setCvm(ContainerViewModel *cvm)
{
    if (m_cvm == cvm)
        return;
    disconnect(m_secondaryConnection);
    m_cvm = cvm;
    if (cvm)
        m_secondaryConnection =
            connect(cvm, &ContainerViewModel::secondaryChanged, this, &TestIntroModel::stateChanged);
    subscribe();
    emit cvmChanged();
    emit stateChanged();
}

void TestIntroModel::setIsFromILT(bool value)
{
    if (m_isFromILT)
        return;
    m_isFromILT = value;
    emit isFromILTChanged();
    emit stateChanged();
}

void TestIntroModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    subscribe();
    emit activeChanged();
}

void TestIntroModel::subscribe()
{
    disconnect(m_attemptConnection);
    // Values sent while the page is not on screen are not the page's to apply.
    if (m_cvm && m_active)
        m_attemptConnection = connect(m_cvm, &ContainerViewModel::attemptStatusChanged, this,
                                      &TestIntroModel::applyAttemptStatus);
}

std::optional<Secondary> TestIntroModel::validSecondary(const std::optional<Secondary> &current,
                                                        const CourseDetail &courseDetail)
{
    return TestUnlock::validSecondary(current, courseDetail);
}

bool TestIntroModel::isUnlocked(const std::optional<Secondary> &validSecondary, bool isFromILT)
{
    return TestUnlock::isUnlocked(validSecondary, isFromILT);
}

QString TestIntroModel::title(const std::optional<Secondary> &current)
{
    if (!current || !current->test)
        return QString();
    return current->test->name.value_or(QString());
}

bool TestIntroModel::isUnlocked() const
{
    if (!m_cvm)
        return isFromILT();
    return isUnlocked(validSecondary(m_cvm->secondary(), m_cvm->courseDetail), isFromILT());
}

QString TestIntroModel::title() const
{
    return m_cvm ? title(m_cvm->secondary()) : QString();
}

// The refreshed item becomes the player's current item, and replaces the old copy in the loaded unit
// when the player's positions point into it; outside them only the first two steps take effect.
void TestIntroModel::applyAttemptStatus(const Secondary &received)
{
    if (!m_cvm)
        return;
    m_cvm->setIsLoading(false);
    m_cvm->setCurrentItem(received);
    m_cvm->replaceLoadedItem(m_cvm->mainIndex(), m_cvm->index(), received);
}
