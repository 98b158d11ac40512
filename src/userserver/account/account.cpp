/*
 * Holds the shared account pointer with its checked accessor, and instantiates the JSON templates
 * that account_json.h declares extern, so each listed record gets its one definition here.
 */
#include "userserver/account/account_json.h"

namespace Vyperon {

std::shared_ptr<Account> Account::mAccount;

Account& Account::Current() {
    // Throwing here spares callers a null test, but code that may run before the login has to test
    // mAccount itself.
    if (!mAccount)
        throw std::logic_error("nobody is logged in");
    return *mAccount;
}

#define VY_DEFINE_JSON(Type)                                                                                           \
    template void JsonReader::Read(Type&) const;                                                                       \
    template void JsonWriter::Write(const Type&) const;
VY_ACCOUNT_JSON_RECORDS(VY_DEFINE_JSON)

} // namespace Vyperon
