// A helper after one with a default argument, and two type declarations on lines of their own.
#include <QMetaType>

#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<long>)

namespace {

int scaled(int value, int factor = 2)
{
    return value * factor;
}

int halved(int value)
{
    return value / 2;
}

} // namespace

int meterValue()
{
    return halved(scaled(4));
}
