#include "platform/render/Light.h"

// The class is complete in its header; this unit keeps the one-pair-per-class layout.
