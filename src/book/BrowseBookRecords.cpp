#include "book/BrowseBookRecords.h"

QString bookLevelText(const std::optional<BookLevel> &level)
{
    if (!level || !level->name)
        return QString();
    return jsonRawValue(*level->name);
}

VELMORA_JSON_CODING_DEFINED(BrowseBookData)
VELMORA_JSON_CODING_DEFINED(BoookResult)
