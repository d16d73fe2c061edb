#pragma once

namespace engine {
class ComponentRegistry;
}

// The consent pop-up's and the privacy panels' component types, for template data.
void RegisterConsentComponents(engine::ComponentRegistry& registry);
