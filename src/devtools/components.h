// The component types of the developers' panels and test scenes.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterDeveloperComponents(ComponentRegistry& registry);

} // namespace Vyperon
