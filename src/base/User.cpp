// The codings of the stored user and the permissions, compiled once.
#include "base/User.h"
#include "base/Permissions.h"

VELMORA_JSON_CODING_DEFINED(User)
VELMORA_JSON_CODING_DEFINED(Permissions)
