#include "app/NotificationData.h"

Result<NotificationData, AnyError> NotificationData::decode(const QByteArray &json)
{
    return JSONDecoder().decode<NotificationData>(json);
}
