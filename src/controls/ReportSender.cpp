#include "controls/ReportSender.h"

ReportSender::ReportSender(QObject *parent) : QObject(parent) {}

void ReportSender::setIsLoading(bool isLoading)
{
    if (m_isLoading == isLoading)
        return;
    m_isLoading = isLoading;
    emit isLoadingChanged();
}
