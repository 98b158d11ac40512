/*
 * Builds the shared values that need formatting or a lookup.
 */
#include "foundation/values.h"

#include "engine/device/device.h"

#include <fmt/core.h>

#include <array>

namespace Vyperon {

const std::string& Values::LOBBY_VERSION_INFO() {
    // Formatted once, at the first call, so the returned reference stays valid.
    static const std::string text = fmt::format("0.9.5 v{}", Device::kAppVersion);
    return text;
}

std::string Values::WEB_ROOM_NAME::GetStageName_ArenaBattle(int index) {
    // Indexes 0 and 1 share Stage0, 2 and 3 share Stage1, and 4 is Stage2.
    constexpr std::array stages{Stage0, Stage0, Stage1, Stage1, Stage2};
    return index >= 0 && index < std::ssize(stages) ? stages[index] : "";
}

std::vector<std::string> SystemConst::EmoticonIcons() {
    constexpr int kIconCount = 100;
    std::vector<std::string> icons;
    for (int number = 1; number <= kIconCount; ++number)
        icons.push_back(fmt::format("U09{:03}", number));
    return icons;
}

} // namespace Vyperon
