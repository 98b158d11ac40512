// Logging in, naming, binding, and reading the own account.
#include "engine/math/random.h"
#include "local_servers/http/user_service.h"
#include "userserver/commands/binding_commands.h"
#include "userserver/commands/login_commands.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/shop_commands.h"
#include "userserver/commands/test_commands.h"

namespace Vyperon::LocalServers {
namespace {

using Key = Transaction::Key;

constexpr int kProtocolVersion = 19;
// Counted in code points, whereas kMaxIdBytes below counts bytes.
constexpr std::size_t kMaxNameLetters = 12;
constexpr std::size_t kMaxIdBytes = 128;

void Serve(const Call&, const QueryStatus&, QueryStatus::Result& result) {
    result.Version = kProtocolVersion;
}

// Nothing here can prove a Facebook or partner id, so they count only where the settings allow it.
void RequireUnverifiedSignIn(const Call& call, ECode code) {
    // Each caller passes its own code, so the client gets an error that belongs to the operation
    // it asked for.
    Require(call.permissions.unverifiedSignIn, code, "This server cannot check that sign-in");
}

// Where allowed, a binding wins over the device, so that an account can follow its player to another one. Otherwise
// those ids are ignored and the device alone counts.
void Serve(const Call& call, const Authentication& input, Authentication::Result& result) {
    // The device id is required even when a binding would find the account, since a new account
    // may have to be stored under it.
    Require(!input.DeviceID.empty() && input.DeviceID.size() <= kMaxIdBytes, ECode::InputError_DeviceID,
            "DeviceID is empty or too long");
    Transaction& accounts = call.transaction;
    StoredAccount* account = nullptr;
    if (call.permissions.unverifiedSignIn) {
        // The first match wins, in the order Lumora, Facebook, device; each later lookup runs only
        // while no account has been found.
        account = accounts.Find(Key::LumoraOpenID, input.LumoraOpenID);
        account = account ? account : accounts.Find(Key::FacebookUserID, input.FBUserID);
    }
    account = account ? account : accounts.Find(Key::DeviceID, input.DeviceID);
    if (!account) {
        account = &CreatePlayer(accounts, call.tables);
        // The next sign-in from this device finds the account by this id. The other ids in the
        // request are not stored here; the binding operations do that.
        account->DeviceID = input.DeviceID;
    }
    // Checked before the token is issued, so a banned account gets no new one.
    Require(!account->Info.IsBan, ECode::Ban, "The account is banned");
    result.AccessToken = accounts.IssueToken(account->id);
}

// An entry fee that a lost match left open, and that the client could not ask back, returns here.
void Serve(const Call& call, const Authentication::Login&, LoginResult& result) {
    StoredAccount& me = call.Me();
    // The refund and the login time come before the copy into the result, so that the client sees
    // both.
    RefundFreeFee(me, call.stakes);
    me.Login.LoginTime = DateTime::UtcNow();
    result.Account = me;
    // Only the reply gets the missions in their shown form; the stored ones stay as they are.
    result.Account.DailyMission = MissionsAsShown(me.DailyMission);
}

void Serve(const Call& call, const QueryResource&, QueryResource::Result& result) {
    const Account& me = call.Me();
    result.Info = me.Info;
    result.Prestige = me.Prestige;
    result.Items = me.Items;
    result.Snake = me.Snake;
}

void Serve(const Call& call, const QueryMission&, QueryMission::Result& result) {
    result.accountMission = MissionsAsShown(call.Me().DailyMission);
}

void Serve(const Call& call, const QueryWinRecords&, QueryWinRecords::Result& result) {
    result.WinRecords = call.Me().Battle.WinsRecord;
}

// Statistics are accepted and not kept.
void Serve(const Call& call, const RecordStatisticsAccount&, RecordStatisticsAccount::Result& result) {
    call.Me();
    result.HttpCode = 200;
}

// A held ticket pays whatever UseTicket says: the naming window never sets it, and only opens while one is held.
void Serve(const Call& call, const ChangePlayerName& input, ChangePlayerName::Result& result) {
    StoredAccount& me = call.Me();
    // Trimmed first, so that the checks, the search for a holder and the stored name all use the
    // same text.
    const std::string name(Trim(input.NewName));
    Require(!name.empty(), ECode::InputError, "NewName is null or empty");
    // Twelve letters of three bytes each pass, although they take 36 bytes.
    Require(CountCodePoints(name) <= kMaxNameLetters, ECode::InputError, "NewName too long");
    // The parameter is an unsigned char because the bytes of a multi-byte letter are 0x80 and up;
    // as negative chars they would count as less than a space.
    Require(std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7F; }), ECode::InputError,
            "NewName holds a control character");
    Require(name != me.Info.Name, ECode::InputError, "Same Name");
    const StoredAccount* holder = call.transaction.Find(Key::Name, name);
    // The caller's present name was refused above, so finding the caller's own account matters
    // only if the lookup matches more loosely than the comparison there.
    Require(!holder || holder == &me, ECode::InputError, "Exist Same Name");

    // Payment comes after every check on the name, so a refused name costs neither a ticket nor
    // diamonds. A ticket does more than save the price: using it also adds the first-rename
    // diamonds.
    if (me.Info.ChangeNameTicket > 0) {
        --me.Info.ChangeNameTicket;
        me.Info.Diamond_BigInt += call.tables.Const.FirstRenameAddDiamond();
    } else {
        SpendDiamonds(me, call.tables.Const.ChangePlayerNameDiamond());
    }
    result.Name = me.Info.Name = name;
    // Read after the payment, so the client receives the balance and the ticket count that are
    // left.
    result.Diamond_BigInt = me.Info.Diamond_BigInt;
    result.ChangeNameTicket = me.Info.ChangeNameTicket;
}

void Serve(const Call& call, const ClientBindingFB& input, ClientBindingFB::Result& result) {
    StoredAccount& me = call.Me();
    RequireUnverifiedSignIn(call, ECode::InputError);
    const std::string& userId = input.FBToken.UserId;
    Require(!userId.empty() && userId.size() <= kMaxIdBytes, ECode::InputError, "UserId is empty or too long");
    // A user who is bound already gets that account back at the next login.
    if (!call.transaction.Find(Key::FacebookUserID, userId))
        me.FaceBook.UserId = userId;
    // The reply names the user in either case, also when another account holds the binding and
    // this one was left unchanged.
    result.FBUserID = userId;
}

void Serve(const Call& call, const ClientUnbindFB& input, Response&) {
    std::string& bound = call.Me().FaceBook.UserId;
    // The test for empty keeps an empty id in the request from matching an account that has no
    // binding.
    Require(!bound.empty() && bound == input.FBUserID, ECode::InputError, "That user is not bound");
    bound.clear();
}

// There is no partner app here, so its sign-in counts as done.
void Serve(const Call& call, const ClientBindingLumora& input, ClientBindingLumora::Result& result) {
    StoredAccount& me = call.Me();
    RequireUnverifiedSignIn(call, ECode::InputError_LumoraDoNotBinding);
    // In this request DeviceID is compared with the player's name, not with the id of a device.
    Require(input.DeviceID == me.Info.Name, ECode::InputError_LumoraDoNotBinding, "Nobody signed in under that key");
    // An id that is already there is kept, so binding again returns the same one; only an account
    // without one draws a new random id.
    if (me.Lumora.OpenID.empty())
        me.Lumora.OpenID = Random::SecureHex(32);
    result.IsOK = true;
    result.OpenID = me.Lumora.OpenID;
}

void Serve(const Call& call, const ClientUnbindLumora& input, ClientUnbindLumora::Result& result) {
    std::string& bound = call.Me().Lumora.OpenID;
    Require(!bound.empty() && bound == input.OpenID, ECode::InputError_LumoraDoNotBinding, "That id is not bound");
    bound.clear();
    result.IsOK = true;
}

void Serve(const Call& call, const LumoraRubyToDiamond& input, LumoraRubyToDiamond::Result& result) {
    // Must come before the value is used: the enum's number is the price in rubies below, and the
    // choice of rate treats everything other than Ruby10 as the 100 pack.
    Require(input.Ruby == ERuby::Ruby10 || input.Ruby == ERuby::Ruby100, ECode::InputError_Price, "No such pack");
    StoredAccount& me = call.Me();
    // The rubies are taken before the diamonds are added, and the reply is copied after both.
    SpendRubies(me, static_cast<int>(input.Ruby));
    const ConstTable& rates = call.tables.Const;
    me.Info.Diamond_BigInt +=
        input.Ruby == ERuby::Ruby10 ? rates.LumoraRuby10ToDiamond() : rates.LumoraRuby100ToDiamond();
    result.Info = me.Info;
}

void Serve(const Call& call, const AddAllSkin&, AddAllSkin::Result& result) {
    StoredAccount& me = call.Me();
    // Stands before the loop, so that no skin is granted where test commands are not allowed.
    RequireTestCommands(call);
    for (const SnakeRow& row : call.tables.Snake.GetAllRows())
        GrantSkin(me, call.tables, row.ID);
    result.AccountSkin = me.Snake.Skin;
}

void Serve(const Call& call, const DeleteAccount&, Response&) {
    // The id is copied out first, so that nothing here refers to the account while it is being
    // deleted.
    const AccountId me = call.Me().id;
    RequireTestCommands(call);
    call.transaction.Delete(me);
}

} // namespace

// The request type given to Add selects the matching Serve overload. A new operation therefore
// needs both an overload above and a line here, as the overloads are visible in this file only.
void AddAccountOperations(UserService& service) {
    service.Add<QueryStatus>(Serve);
    service.Add<Authentication>(Serve);
    service.Add<Authentication::Login>(Serve);
    service.Add<QueryResource>(Serve);
    service.Add<QueryMission>(Serve);
    service.Add<QueryWinRecords>(Serve);
    service.Add<RecordStatisticsAccount>(Serve);
    service.Add<ChangePlayerName>(Serve);
    service.Add<ClientBindingFB>(Serve);
    service.Add<ClientUnbindFB>(Serve);
    service.Add<ClientBindingLumora>(Serve);
    service.Add<ClientUnbindLumora>(Serve);
    service.Add<LumoraRubyToDiamond>(Serve);
    service.Add<AddAllSkin>(Serve);
    service.Add<DeleteAccount>(Serve);
}

} // namespace Vyperon::LocalServers
