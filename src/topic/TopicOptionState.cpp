#include "topic/TopicOptionState.h"

TopicOptionState::TopicOptionState(QObject *parent) : QObject(parent) {}

void TopicOptionState::setShowOptions(bool value)
{
    if (m_showOptions == value)
        return;
    m_showOptions = value;
    emit showOptionsChanged();
}

void TopicOptionState::setType(const QString &value)
{
    if (m_type == value)
        return;
    m_type = value;
    emit typeChanged();
}

void TopicOptionState::setSnippetID(qint64 value)
{
    if (m_snippetID == value)
        return;
    m_snippetID = value;
    emit snippetIDChanged();
}

void TopicOptionState::setHideReport(bool value)
{
    if (m_hideReport == value)
        return;
    m_hideReport = value;
    emit hideReportChanged();
}

void TopicOptionState::setHideAssignAsTodo(bool value)
{
    if (m_hideAssignAsTodo == value)
        return;
    m_hideAssignAsTodo = value;
    emit hideAssignAsTodoChanged();
}

void TopicOptionState::setIsEvent(bool value)
{
    if (m_isEvent == value)
        return;
    m_isEvent = value;
    emit isEventChanged();
}

void TopicOptionState::setIsCourse(bool value)
{
    if (m_isCourse == value)
        return;
    m_isCourse = value;
    emit isCourseChanged();
}

void TopicOptionState::setIsSnippet(bool value)
{
    if (m_isSnippet == value)
        return;
    m_isSnippet = value;
    emit isSnippetChanged();
}

void TopicOptionState::setCourseName(const QString &value)
{
    if (m_courseName == value)
        return;
    m_courseName = value;
    emit courseNameChanged();
}

void TopicOptionState::setImageUrl(const QString &value)
{
    if (m_imageUrl == value)
        return;
    m_imageUrl = value;
    emit imageUrlChanged();
}

void TopicOptionState::setShowReport(bool value)
{
    if (m_showReport == value)
        return;
    m_showReport = value;
    emit showReportChanged();
}

void TopicOptionState::setHideCopyView(bool value)
{
    if (m_hideCopyView == value)
        return;
    m_hideCopyView = value;
    emit hideCopyViewChanged();
}

void TopicOptionState::setShowAssignEventView(bool value)
{
    if (m_showAssignEventView == value)
        return;
    m_showAssignEventView = value;
    emit showAssignEventViewChanged();
}

void TopicOptionState::setShowAssignSnippetView(bool value)
{
    if (m_showAssignSnippetView == value)
        return;
    m_showAssignSnippetView = value;
    emit showAssignSnippetViewChanged();
}

void TopicOptionState::setShowAssignCourseView(bool value)
{
    if (m_showAssignCourseView == value)
        return;
    m_showAssignCourseView = value;
    emit showAssignCourseViewChanged();
}

void TopicOptionState::setShowCopyToast(bool value)
{
    if (m_showCopyToast == value)
        return;
    m_showCopyToast = value;
    emit showCopyToastChanged();
}

void TopicOptionState::setShowReportToast(bool value)
{
    if (m_showReportToast == value)
        return;
    m_showReportToast = value;
    emit showReportToastChanged();
}

void TopicOptionState::setShowAssignedEventToast(bool value)
{
    if (m_showAssignedEventToast == value)
        return;
    m_showAssignedEventToast = value;
    emit showAssignedEventToastChanged();
}

void TopicOptionState::setShowAssignedSnippetToast(bool value)
{
    if (m_showAssignedSnippetToast == value)
        return;
    m_showAssignedSnippetToast = value;
    emit showAssignedSnippetToastChanged();
}

void TopicOptionState::setShowAssignedCourseToast(bool value)
{
    if (m_showAssignedCourseToast == value)
        return;
    m_showAssignedCourseToast = value;
    emit showAssignedCourseToastChanged();
}

void TopicOptionState::writeOptions(const QVariantMap &values)
{
    const auto has = [&values](const char *name) { return values.contains(QLatin1String(name)); };
    const auto flag = [&values](const char *name) { return values.value(QLatin1String(name)).toBool(); };
    const auto text = [&values](const char *name) { return values.value(QLatin1String(name)).toString(); };
    if (has("snippetID"))
        setSnippetID(values.value(QStringLiteral("snippetID")).toLongLong());
    else if (has("snipID"))
        setSnippetID(values.value(QStringLiteral("snipID")).toLongLong());
    if (has("type"))
        setType(text("type"));
    if (has("hideReport"))
        setHideReport(flag("hideReport"));
    if (has("hideAssignAsTodo"))
        setHideAssignAsTodo(flag("hideAssignAsTodo"));
    if (has("isEvent"))
        setIsEvent(flag("isEvent"));
    if (has("isCourse"))
        setIsCourse(flag("isCourse"));
    if (has("isSnippet"))
        setIsSnippet(flag("isSnippet"));
    if (has("courseName"))
        setCourseName(text("courseName"));
    if (has("imageUrl"))
        setImageUrl(text("imageUrl"));
}

void TopicOptionState::reset()
{
    setSnippetID(0);
    setType(QString());
    setHideReport(false);
    setHideAssignAsTodo(false);
    setIsEvent(false);
    setIsCourse(false);
    setIsSnippet(false);
    setCourseName(QString());
    setImageUrl(QString());
}
