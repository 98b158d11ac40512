// Turns drop-item packets into changes of the map's items. The server never says who ate an item, so the snake that
// is near enough gets it.
#pragma once

#include "engine/scene/scene_object.h"
#include "network/packets/records.h"

namespace Vyperon {

class ArenaMap;

class DudavIzaveFoodManager final : public Component {
public:
    void DropItemOperate(const VyperPacket::DropItemPacket& packet);

    void OnCreated() override;

private:
    void UpdateRelative(const VyperPacket::DropItemPacket& packet);
    void UpdateAbsolute(const VyperPacket::DropItemPacket& packet);
    void ShowAdded(const VyperPacket::DropItemPacket& packet);
    void TakeOffFloor(std::uint32_t id);

    Handle<ArenaMap> gMap;
};

} // namespace Vyperon
