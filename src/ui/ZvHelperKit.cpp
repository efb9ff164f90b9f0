#include "ui/ZvHelperKit.h"

#include <QRandomGenerator>

#include <limits>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A scanner's hexadecimal read: white space, an optional 0x, then digits up to the first other
// character. None without digits; a value past 64 bits saturates.
std::optional<quint64> scanHex(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i + 1 < text.size() && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X'))
        i += 2;
    quint64 value = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0)
            break;
        digits = true;
        value = value > (std::numeric_limits<quint64>::max() >> 4) ? std::numeric_limits<quint64>::max()
                                                                   : (value << 4) | quint64(digit);
    }
    if (!digits)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QColor> colorFromHex(const QString &hex)
{
    const QStringView rest = hex.startsWith(QLatin1Char('#')) ? QStringView(hex).mid(1) : QStringView(hex);
    const std::optional<quint64> value = scanHex(rest);
    if (!value)
        return std::nullopt;
    const auto component = [&](int shift) { return int((*value >> shift) & 0xff); };
    if (rest.size() == 8)
        return QColor(component(24), component(16), component(8), component(0));
    if (rest.size() == 6)
        return QColor(component(16), component(8), component(0));
    return std::nullopt;
}

QColor randomColor()
{
    // 53-bit resolution over the closed range, as the platform draws it.
    constexpr quint64 steps = quint64(1) << 53;
    const auto draw = [] { return double(QRandomGenerator::system()->bounded(steps + 1)) / double(steps); };
    return QColor::fromRgbF(float(draw()), float(draw()), float(draw()), 1.0f);
}

void ZvReuseRegistry::enqueueForReuse(const QString &identifier, std::unique_ptr<QObject> cell)
{
    if (cell)
        m_reusable[identifier].push_back(std::move(cell));
}

std::unique_ptr<QObject> ZvReuseRegistry::take(const QHash<QString, Factory> &factories,
                                               const QString &identifier)
{
    const auto pool = m_reusable.find(identifier);
    if (pool != m_reusable.end() && !pool->second.empty()) {
        std::unique_ptr<QObject> reused = std::move(pool->second.back());
        pool->second.pop_back();
        return reused;
    }
    const Factory factory = factories.value(identifier);
    return factory ? factory() : nullptr;
}
