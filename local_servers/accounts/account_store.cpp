#include "local_servers/accounts/account_store.h"

#include "engine/core/files.h"
#include "engine/math/random.h"
#include "userserver/account/account_json.h"
#include "userserver/commands/string_encrypt.h"

#include <sqlite3.h>

namespace Vyperon::LocalServers {
namespace {

constexpr std::int64_t kTokensKept = 8;
constexpr std::size_t kTokenDigits = 48;
constexpr int kBusyMilliseconds = 5000;

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA foreign_keys = ON;
    PRAGMA busy_timeout = 5000;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE COLLATE NOCASE, device_id TEXT UNIQUE,
        lumora_id TEXT UNIQUE, facebook_id TEXT UNIQUE, json TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (
        digest TEXT NOT NULL UNIQUE, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
)";

void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(std::string("account database: ") + sqlite3_errmsg(database));
}

void Bind(sqlite3_stmt* statement, int place, std::int64_t value) {
    sqlite3_bind_int64(statement, place, value);
}

// An empty text is stored as NULL, which the unique columns may hold many times.
void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    if (!value.empty())
        sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// Runs a statement and gives the first column of each row.
template <class... Values>
std::vector<std::string> Query(sqlite3* database, const char* sql, const Values&... values) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    [[maybe_unused]] int place = 0;
    (Bind(statement, ++place, values), ...);

    std::vector<std::string> column;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        column.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    Check(database, result);
    return column;
}

Standing StandingOf(const StoredAccount& account) {
    return {account.Snake.Skin.EquipID, account.Info.Name, account.LeaderBoard, account.Info.IsBan};
}

std::string DigestOf(const std::string& token) {
    return ToBase64(StringEncrypt::Sha256(token));
}

} // namespace

StoredAccount* Transaction::Find(AccountId id) {
    if (!opened_.contains(id)) {
        const auto json = Query(database_, "SELECT json FROM accounts WHERE id = ?", id);
        if (json.empty())
            return nullptr;
        opened_[id] = {FromJson<StoredAccount>(json[0]), json[0]};
        opened_[id].account.id = id;
    }
    return &opened_[id].account;
}

StoredAccount* Transaction::Find(Key key, const std::string& value) {
    constexpr const char* queries[] = {
        "SELECT id FROM accounts WHERE name = ?", "SELECT id FROM accounts WHERE device_id = ?",
        "SELECT id FROM accounts WHERE lumora_id = ?", "SELECT id FROM accounts WHERE facebook_id = ?"};
    Save();
    const auto ids = Query(database_, queries[static_cast<int>(key)], value);
    return ids.empty() ? nullptr : Find(std::stoll(ids[0]));
}

StoredAccount& Transaction::Get(AccountId id) {
    StoredAccount* account = Find(id);
    Require(account, ECode::InputError_AccountDoNotExist, "No such account");
    return *account;
}

StoredAccount& Transaction::Named(const std::string& name) {
    StoredAccount* account = Find(Key::Name, name);
    Require(account, ECode::InputError_AccountDoNotExist, "No such player");
    return *account;
}

StoredAccount& Transaction::WithToken(const std::string& token) {
    const auto ids = Query(database_, "SELECT account FROM tokens WHERE digest = ?", DigestOf(token));
    Require(!ids.empty(), ECode::AuthenticationFail, "Unknown access token");
    StoredAccount& account = Get(std::stoll(ids[0]));
    Require(!account.Info.IsBan, ECode::Ban, "The account is banned");
    return account;
}

std::vector<StoredAccount*> Transaction::All() {
    std::vector<StoredAccount*> accounts;
    for (const std::string& id : Query(database_, "SELECT id FROM accounts ORDER BY id"))
        accounts.push_back(Find(std::stoll(id)));
    return accounts;
}

StoredAccount& Transaction::Create() {
    Query(database_, "INSERT INTO accounts (json) VALUES ('{}')");
    return Get(sqlite3_last_insert_rowid(database_));
}

void Transaction::Delete(AccountId id) {
    Query(database_, "DELETE FROM accounts WHERE id = ?", id);
    opened_.erase(id);
    changedStandings_[id].reset();
}

std::string Transaction::IssueToken(AccountId id) {
    std::string token = Random::SecureHex(kTokenDigits);
    Query(database_, "INSERT INTO tokens (digest, account) VALUES (?, ?)", DigestOf(token), id);
    Query(database_,
          "DELETE FROM tokens WHERE rowid IN (SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC "
          "LIMIT -1 OFFSET ?)",
          id, kTokensKept);
    return token;
}

void Transaction::Save() {
    for (auto& [id, opened] : opened_) {
        const StoredAccount& account = opened.account;
        if (std::string json = ToJson(account); json != opened.storedJson) {
            Query(database_,
                  "UPDATE accounts SET name = ?, device_id = ?, lumora_id = ?, facebook_id = ?, json = ? WHERE id = ?",
                  account.Info.Name, account.DeviceID, account.Lumora.OpenID, account.FaceBook.UserId, json, id);
            opened.storedJson = std::move(json);
            changedStandings_[id] = StandingOf(account);
        }
    }
}

AccountStore::AccountStore(const std::filesystem::path& file) : file_(file) {
    // Made ahead of SQLite so that only its owner can read it.
    if (!std::filesystem::exists(file))
        WriteFileAtomically(file, "");
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    database_.reset(database, sqlite3_close);
    if (opened != SQLITE_OK || sqlite3_exec(database, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(database));
    // Write-ahead logging lets it read what has been committed while a transaction is open.
    sqlite3* reader = nullptr;
    const int readerOpened = sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
    reader_.reset(reader, sqlite3_close);
    if (readerOpened != SQLITE_OK || sqlite3_busy_timeout(reader, kBusyMilliseconds) != SQLITE_OK)
        throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(reader));
    Transact([this](Transaction& transaction) {
        StandingChanges all;
        for (const StoredAccount* account : transaction.All())
            all[account->id] = StandingOf(*account);
        standings_.Change(std::move(all));
    });
}

std::optional<AccountId> AccountStore::HolderOf(const std::string& token) const {
    const std::scoped_lock lock(readerMutex_);
    const auto ids = Query(reader_.get(), "SELECT account FROM tokens WHERE digest = ?", DigestOf(token));
    return ids.empty() ? std::nullopt : std::optional(std::stoll(ids[0]));
}

void AccountStore::RunReading(const std::function<void(Transaction&)>& work) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file_.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (result != SQLITE_OK)
        throw std::runtime_error(file_.string() + ": " + sqlite3_errmsg(opened));
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // A read transaction sees the accounts as the last commit left them until it ends.
    Query(opened, "BEGIN");
    Transaction transaction(opened);
    work(transaction);
}

void AccountStore::Run(const std::function<void(Transaction&)>& work) {
    const std::scoped_lock lock(mutex_);
    Query(database_.get(), "BEGIN IMMEDIATE");
    try {
        Transaction transaction(database_.get());
        work(transaction);
        transaction.Save();
        Query(database_.get(), "COMMIT");
        standings_.Change(std::move(transaction.changedStandings_));
    } catch (...) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace Vyperon::LocalServers
