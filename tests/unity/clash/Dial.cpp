// Declares Meter.cpp's second helper and its second type declaration again.
#include <QMetaType>

#include <optional>

Q_DECLARE_METATYPE(std::optional<long>)

static int halved(int value)
{
    return value >> 1;
}

int dialValue()
{
    return halved(8);
}
