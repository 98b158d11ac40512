// Has the account's large records compiled for JSON once, instead of in every file that sends a command.
#pragma once

#include "engine/core/json.h"
#include "userserver/account/account.h"

#define VY_ACCOUNT_JSON_RECORDS(macro)                                                                                 \
    VY_FOR_EACH(macro, Account, AccountInfo, AccountItems, AccountLogin, AccountMission, AccountPrestige, AccountSkin, \
                AccountSnake, Buff, Equips, InteractionEvents, PlayerData, SnakeData)

#define VY_DECLARE_JSON(Type)                                                                                          \
    extern template void JsonReader::Read(Type&) const;                                                                \
    extern template void JsonWriter::Write(const Type&) const;

namespace Vyperon {
VY_ACCOUNT_JSON_RECORDS(VY_DECLARE_JSON)
}
