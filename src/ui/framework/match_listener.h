// Does what a match asks of the layers that outlast it: the clouds, the skip control, the page record, the way out.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class MatchListener final : public Component {
public:
    void OnCreated() override;
};

} // namespace Vyperon
