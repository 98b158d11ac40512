/*
 * Registers the prototype's component types, each under a text name, in one call on the given
 * registry. Types inside the JVyper namespace carry it as a prefix in their name.
 */
#include "devtools/prototype/components.h"

#include "devtools/prototype/prototype_game.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterPrototypeComponents(ComponentRegistry& registry) {
    registry.Add<CameraFollow>("CameraFollow");
    registry.Add<InteractiveEvent>("InteractiveEvent");
    registry.Add<ItemManager>("ItemManager");
    registry.Add<JMath>("JMath");
    registry.Add<JTest>("JTest");
    registry.Add<JVyper::GameManager>("JVyper.GameManager");
    // The prefix is needed here: another type called ItemManager is already registered above under
    // the plain name.
    registry.Add<JVyper::ItemManager>("JVyper.ItemManager");
    registry.Add<JVyper::ReturnToPool>("JVyper.ReturnToPool");
    registry.Add<JVyper::SnakeCharacterAI>("JVyper.SnakeCharacterAI");
    registry.Add<LensDistortionBlur>("LensDistortionBlur");
    registry.Add<PrototypeStick>("PrototypeStick");
    registry.Add<SnakeCharacterManager>("SnakeCharacterManager");
    registry.Add<SnakeFollow>("SnakeFollow");
}

} // namespace Vyperon
