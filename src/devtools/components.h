// The developer tools' components that scene files may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterDeveloperComponents(ComponentRegistry& registry);

} // namespace Vyperon
