#pragma once

namespace engine {

// A critically damped follow of `target`, never faster than `maxSpeed`; `velocity` is the caller's
// state between calls. It never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);

}  // namespace engine
