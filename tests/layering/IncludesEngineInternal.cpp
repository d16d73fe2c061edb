// Must not build: the engine's Box2D glue is for the engine's own sources.
#include "engine/physics/B2Util.h"
