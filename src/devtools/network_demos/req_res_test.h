// One button that asks the game server for its open rooms through a numbered question, and logs the answer.
#pragma once

#include "engine/scene/component.h"

namespace Vyperon {

class TestReqResPattern final : public Component {
public:
    void OnFrame() override;
    void Ask();
};

} // namespace Vyperon
