#include "auth/PartnerAccountItem.h"

void PartnerAccountItem::write(const QString &text, SecureStore::ItemCompletion completion,
                               SecureStore *store)
{
    (store ? *store : SecureStore::shared())
        .writeItem(serviceName(), accountName(), text, std::move(completion));
}
