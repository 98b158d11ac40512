/*
 * Enters the audio source in the registry under the name that data uses.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
}

} // namespace Vyperon
