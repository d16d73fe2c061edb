#pragma once

#include "engine/scene/Component.h"

// Placed on some characters' templates; it does nothing.
class ThrowAim : public engine::Component {};
