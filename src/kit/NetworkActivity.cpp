#include "kit/NetworkActivity.h"

#include <QAtomicInt>

namespace NetworkActivity {

namespace {
QAtomicInt &counter()
{
    static QAtomicInt count;
    return count;
}
} // namespace

Token begin()
{
    counter().ref();
    return Token(nullptr, [](void *) { counter().deref(); });
}

int pending()
{
    return counter().loadAcquire();
}

} // namespace NetworkActivity
