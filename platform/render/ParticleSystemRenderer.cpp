#include "platform/render/ParticleSystemRenderer.h"

// The class is complete in its header; this unit keeps the one-pair-per-class layout.
