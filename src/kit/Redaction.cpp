#include "kit/Redaction.h"

namespace Redaction {

HTTPHeaders headers(const HTTPHeaders &headers)
{
    HTTPHeaders redacted;
    for (const HTTPHeader &header : headers)
        redacted.add(header.name, isSecretHeader(header.name) ? QString::fromLatin1(mask) : header.value);
    return redacted;
}

} // namespace Redaction
