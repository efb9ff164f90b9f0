#include "player/PlayerKinds.h"

#include "base/TextCase.h"

namespace PlayerKinds {

QString title(PageType kind)
{
    return camelCaseToSentence(jsonRawValue(kind));
}

QUuid id(PageType)
{
    return QUuid::createUuid();
}

QList<PageType> allCases(PageType)
{
    return {PageType::content, PageType::assessment, PageType::assignment, PageType::scorm,
            PageType::session, PageType::new_,       PageType::ppt};
}

} // namespace PlayerKinds
