/*
 * Formats records as text, and guards the reads that depend on what a record holds: the form in
 * which a boundary came, or the shape of a collision object.
 */
#include "network/packets/records.h"

#include <fmt/format.h>

namespace Vyperon::VyperPacket {

// An absent gamer keeps its index but shows no skin: skin 7 followed by an absent entry gives
// "[0]7, [1], ", trailing separator included.
std::string EnterArenaPacket::ToString() const {
    std::string skins;
    for (std::size_t i = 0; i < Gamers.size(); ++i)
        skins += fmt::format("[{0}]{1}, ", i, Gamers[i] ? std::to_string(Gamers[i]->SkinID) : "");
    return fmt::format("Slot:{0}, GamersNum:{1}, SkinIDs:{2}", Slot, Gamers.size(), skins);
}

// The bare float is tried first, and Get then throws for whatever is neither form.
EnvironmentPacket ReadEnvironment(const Value& value) {
    const auto* boundary = value.TryGet<float>();
    return boundary ? EnvironmentPacket{*boundary} : value.Get<EnvironmentPacket>();
}

std::string GamerResultPacket::ToString() const {
    return fmt::format("Slot:{0}, Stake:{1}, Score:{2}, ItemID:{3}, ItemNum:{4}", Slot, Stake, Score, ItemID, ItemNum);
}

std::string GameResultPacket::ToString() const {
    std::string text = fmt::format("TopRankItemID:{0}, TopRankItemNum:{1}\n", TopRankItemID, TopRankItemNum);
    text += fmt::format("Bonus:{0}\nGamer Result:\n", BonusValue);
    // The number is the position in the list, counted from 0, and not the gamer's Slot.
    for (std::size_t i = 0; i < Gamers.size(); ++i)
        text += fmt::format("{0}. {1}\n", i, Gamers[i] ? Gamers[i]->ToString() : "");
    return text;
}

std::string RoomPacket::RoomNumber() const {
    return fmt::format("No.{0}", ID);
}

std::string RoomPacket::ToString() const {
    return fmt::format("ID: {}, Price: {}, CurrPlayerCount: {}, MaxPlayerCount: {}", ID, Price, CurrPlayerCount,
                       MaxPlayerCount);
}

} // namespace Vyperon::VyperPacket

namespace Vyperon::VyperGame::Gaming::SimpleGame {

// The type alone decides: set_radius leaves it unchanged, so a box still throws here after that
// call.
float CollisionData::radius() const {
    if (type != ShapeType::Sphere)
        throw std::logic_error("Cannot read radius because it is not sphere.");
    return _radius;
}

const ExMath::Coordinate::Vector3& CollisionData::halfSize() const {
    if (type != ShapeType::Box)
        throw std::logic_error("Cannot read half size because it is not box.");
    return _halfSize;
}

} // namespace Vyperon::VyperGame::Gaming::SimpleGame
