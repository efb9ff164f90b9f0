#include "kit/FreshUuid.h"

#include <QRandomGenerator>

#include <array>

QUuid freshUuid()
{
    thread_local QRandomGenerator64 generator = [] {
        std::array<quint32, 8> seed;
        QRandomGenerator::system()->fillRange(seed.data(), seed.size());
        return QRandomGenerator64(seed.data(), seed.data() + seed.size());
    }();
    std::array<quint64, 2> bits{generator.generate(), generator.generate()};
    QByteArray bytes(reinterpret_cast<const char *>(bits.data()), 16);
    // The version (4, random) and the variant (RFC 4122).
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes);
}
