// Must not build: game code uses the engine's physics, never Box2D.
#include <box2d/box2d.h>
