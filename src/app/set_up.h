// Makes a fresh engine the game's: main and the tests start from here.
#pragma once

namespace Vyperon {

class Engine;

// Registers every component type, and gives the layouts their texts and sounds.
void SetUpGame(Engine& engine);

} // namespace Vyperon
