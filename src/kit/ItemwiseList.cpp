#include "kit/ItemwiseList.h"

Q_LOGGING_CATEGORY(lcItemwiseDecoding, "velmora.decoding", QtWarningMsg)
