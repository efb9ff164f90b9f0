#pragma once

#include "common/SecretRedaction.h"
#include "kit/HTTPHeaders.h"

namespace Redaction {
// The header fields with the credentials among them replaced.
HTTPHeaders headers(const HTTPHeaders &headers);
} // namespace Redaction
