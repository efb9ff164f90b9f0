#pragma once

#include "kit/ParameterEncoding.h"

#include <optional>

// The object as a JSON body ("application/json"). Without options the body is exactly what the
// encoder writes; with options (even none set) the object is read back and written again with them,
// which also means a bare scalar is refused.
class JSONEncoding : public HTTPEncoding {
public:
    explicit JSONEncoding(std::optional<int> options_ = std::nullopt) : options(options_) {}

    static JSONEncoding default_() { return JSONEncoding(); }
    static JSONEncoding empty() { return JSONEncoding(0); }
    static JSONEncoding prettyPrinted() { return JSONEncoding(JSONSerialization::prettyPrinted); }
    static JSONEncoding sortedKeys() { return JSONEncoding(JSONSerialization::sortedKeys); }
    static JSONEncoding fragmentsAllowed()
    {
        return JSONEncoding(JSONSerialization::fragmentsAllowedWriting);
    }
    static JSONEncoding withoutEscapingSlashes()
    {
        return JSONEncoding(JSONSerialization::withoutEscapingSlashes);
    }

    // JSONSerialization::WritingOption bits.
    std::optional<int> options;

    Result<URLRequest, AnyError> encode(const URLRequestConvertible &request,
                                        const std::optional<Encodable> &object,
                                        const AnyEncoder &encoder) const override;

    bool operator==(const JSONEncoding &other) const { return options == other.options; }
};
