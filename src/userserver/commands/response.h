// The user server's result codes, and what every reply starts with.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"

#include <functional>

namespace Vyperon {

// A name without a number is one more than the name before it: SystemError is 2002, Ban is 2021
// and InputError_DeviceID is 2104. The numbers are shared with the server, so add a new name at
// the end of its run, and only while there is room before the next run. The run from 2170 ends
// with InputError_SnakeID at 2180, which leaves 2181 to 2189 free before 2190.
VY_ENUM(ECode, int, Unknown = 0, Ok = 1, Error = 2001, SystemError, SystemError_UnSupportCurrency,
        AuthenticationFail = 2010, Expired = 2020, Ban, Error_TutorialDone = 2031,

        InputError = 2100, InputError_AccountDoNotExist, InputError_DoNotHasAnyNewMail, InputError_MailIndex,
        InputError_DeviceID, InputError_OverExpirationTime,

        InputError_LackTreasurePoint = 2150, InputError_LackAlmightyFragment, InputError_LackFragment,
        InputError_LackDiamond, InputError_LackRuby, InputError_LackResource, InputError_LackReviveTicket,
        InputError_LackReviveTicketNums,

        InputError_SkinID = 2170, InputError_SkinIDOwnByUser, InputError_ShopIDIllegal, InputError_ProductIDDifference,
        InputError_ProductIDIllegal, InputError_AppleReceipt, InputError_AppleOrderUsed,
        InputError_AppleTransactionState, InputError_OrderIDEmpty, InputError_GoogleOrderUsed, InputError_SnakeID,

        InputError_EntranceFee = 2190, InputError_RoomType, InputError_PlayerToken, InputError_RoomID,
        InputError_SunKillNum, InputError_PlayerKillPlayerNum, InputError_Rank, InputError_Room, InputError_AddDiamond,
        InputError_AddTicket, InputError_AddTreasurePoint, InputError_KillNum, InputError_Player, InputError_Price,
        InputError_Rebirth,

        InputError_LumoraDoNotBinding = 2300, InAppPurchaseCheckInvoiceError = 2400, GoogleInAppPurchaseEnableNotOpen,
        InputError_Filename = 2450, InputError_ShopRefreshUpperLimit = 2500,

        InputError_PropsID = 2550, InputError_BuyNums, InputError_AlReadyBuyProps, InputError_NotInShop,
        InputError_DuplicateUsing, InputError_PropsUndefine, InputError_UnActive, InputError_TicketNotFound,

        InputError_AlreadyReceivedDailyReward = 2600, InputError_AlreadyReceivedDailyBonus, InputError_NotReachGoal,
        NotActivityTime,

        InputError_Followed = 2650, InputError_EmptyList, InputError_NotFollow,

        InputError_EquipTableIDError = 2700, InputError_DontHaveItem, InputError_AlreadyEquiped,

        InputError_WrongBuffID = 2750, InputError_NotYetTime, InputError_BuffOverTime,

        SlotError = 5101, RoomDoNotExist = 5521, JoinRoomFail = 5530, NoJoinRoom = 5532, NoAvailableSlot = 5534,
        GameOver = 5600, IllegalState);

namespace UserServerAPI {

// The base of the command results. Finish looks at Code to choose between `ok` and `fail`, and
// hands Msg to `fail`. Code must stay the first member and Msg the second, because errors are
// assigned as a braced pair such as {ECode::Error, text}.
struct Response {
    // Unknown is not Ok, so a result that was never filled counts as a failure. RequestCallback
    // relies on this: on a transport error it sets Msg alone.
    ECode Code = ECode::Unknown;
    std::string Msg;
    VY_FIELDS(Code, Msg)

    // The members without which an Ok reply is no success. A result that is written into the account names its own.
    static std::vector<std::string_view> Required() { return {}; }
};

} // namespace UserServerAPI

using UserServerAPI::Response;
using FailAction = std::function<void(ECode code, const std::string& message)>;

} // namespace Vyperon
