// The account's values that the death screen needs. It sits on an object tagged "System".
#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/tables/tables.h"
#include "userserver/account/account_rules.h"

namespace Vyperon {

// Stores nothing itself: the account getters read the current account at each call, so two calls
// may give different values, and a caller that needs a steady one must keep its own copy.
// RandomItems asks the item table instead and passes on the rows that it builds.
class BattleData final : public Component {
public:
    int Gold() const { return Account::Current().Info.Gold; }
    int Ticket() const { return Account::Current().Info.Ticket; }
    BigInt Diamond() const { return Account::Current().Info.Diamond_BigInt; }
    int Ruby() const { return Account::Current().Info.Ruby; }
    int LumoraReviveTicket() const {
        return AccountItemsExtension::LumoraReviveTicketNum(Account::Current().Items, "E0031");
    }
    int StandardReviveTicket() const {
        return AccountItemsExtension::StandardReviveTicketNum(Account::Current().Items, "E0032");
    }
    std::vector<std::string> SkinIDs() const { return AccountSkinExtension::GetIDs(Account::Current().Snake.Skin); }
    std::vector<ItemTable::Row> RandomItems() const { return UserServer::Table.Item.BuildGamePlayRandomItems(); }
};

} // namespace Vyperon
