#pragma once

#include "kit/AnyError.h"
#include "kit/Result.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// Property-list serialisation of JSON values. Desktop Qt has no property-list writer, so the kit
// carries its own: XML (Apple's plist 1.0 document type) and binary ("bplist00"). The OpenStep format
// cannot be written, as on the platforms that define it, and JSON null has no property-list form.
namespace PropertyListSerialization {
enum PropertyListFormat { openStep = 1, xml = 100, binary = 200 };

// Writes the value in the given format. The options are accepted and not interpreted: the format
// defines no writer option.
Result<QByteArray, AnyError> data(const QJsonValue &value, int format, int options = 0);
} // namespace PropertyListSerialization

// A failure of the property-list writer.
class PropertyListError : public ErrorValue {
public:
    explicit PropertyListError(QString detail) : m_detail(std::move(detail)) {}
    QString detail() const { return m_detail; }
    QString localizedDescription() const override;

private:
    QString m_detail;
};
