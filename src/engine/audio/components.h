// The audio component types that scenes and templates may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

} // namespace Vyperon
