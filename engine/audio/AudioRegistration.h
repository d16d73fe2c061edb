#pragma once

namespace engine {

class ComponentRegistry;

// The designer-facing description of the audio components.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
