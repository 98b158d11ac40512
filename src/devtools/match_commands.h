// Developer buttons of a match: strike the own snake down, revive it at the origin, or move it, through the same
// combat texts as the raid's script. The server decides whether the sender may.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/data_context.h"

namespace Vyperon {

class VersionFunctionManager final : public Component, public DataContext {
public:
    VersionFunctionManager();

    void PlayerDel();
    void PlayerRe();
    void PlayerPos(const Vec3& position);
};

} // namespace Vyperon
