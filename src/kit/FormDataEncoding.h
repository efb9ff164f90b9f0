#pragma once

#include "kit/MultipartFormData.h"
#include "kit/ParameterEncoding.h"

#include <memory>

// Attaches a multipart form as the request body, announces its boundary in the Content-Type and adds
// the parameters to the form as text parts. Copies share one form.
class FormDataEncoding : public ParameterEncoding {
public:
    explicit FormDataEncoding(std::shared_ptr<MultipartFormData> data_) : data(std::move(data_)) {}

    // A new encoding around a new empty form on every call.
    static FormDataEncoding default_() { return FormDataEncoding(std::make_shared<MultipartFormData>()); }
    static FormDataEncoding formData(std::shared_ptr<MultipartFormData> data_)
    {
        return FormDataEncoding(std::move(data_));
    }

    std::shared_ptr<MultipartFormData> data;

    using ParameterEncoding::encode;
    // The parameters stay in the form as parts, so encoding again adds them again.
    Result<URLRequest, AnyError> encode(const URLRequestConvertible &request,
                                        const std::optional<QJsonObject> &parameters) const override;
};
