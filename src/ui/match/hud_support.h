// What the match windows share: the face of a snake, and the ways out of a finished or lost match.
#pragma once

#include "engine/core/big_int.h"

#include <string>

namespace Vyperon {

// The face picture of a skin's model, or none for a model without one.
std::string FaceOf(const std::string& skinName);

namespace MatchExits {

// The currency that the room is paid in, as the account holds it: rubies in a partner room, else diamonds.
BigInt AccountCurrency();
// Leaves the game room, when there is a lobby connection.
void LeaveRoom();
// Back to the room list of the kind of room, or to the lobby for a kind that has none.
void ToRoomList();
// Into another match of the same price. A room that the lobby cannot join again plays the map again, when it runs
// offline, or goes to the lobby. Gives false, after a message, when the player cannot pay.
bool PlayAgain(bool isWinner);

} // namespace MatchExits

} // namespace Vyperon
