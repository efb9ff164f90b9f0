#pragma once

#include "kit/ParameterEncoding.h"
#include "kit/PropertyListWriter.h"

// The parameter map as a property-list body ("application/x-plist").
class PropertyListEncoding : public ParameterEncoding {
public:
    using Format = PropertyListSerialization::PropertyListFormat;

    explicit PropertyListEncoding(Format format_ = PropertyListSerialization::xml, int options_ = 0)
        : format(format_), options(options_)
    {
    }

    static PropertyListEncoding default_() { return PropertyListEncoding(); }
    static PropertyListEncoding xml() { return PropertyListEncoding(PropertyListSerialization::xml); }
    static PropertyListEncoding binary() { return PropertyListEncoding(PropertyListSerialization::binary); }
    static PropertyListEncoding openStep()
    {
        return PropertyListEncoding(PropertyListSerialization::openStep);
    }

    Format format;
    // Handed to the writer unchanged.
    int options;

    using ParameterEncoding::encode;
    Result<URLRequest, AnyError> encode(const URLRequestConvertible &request,
                                        const std::optional<QJsonObject> &parameters) const override;

    bool operator==(const PropertyListEncoding &other) const
    {
        return format == other.format && options == other.options;
    }
};
