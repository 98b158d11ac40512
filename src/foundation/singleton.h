// The base of a component that is reached through a static field.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

// `Self::Inst` is the one created last, and empty once that is gone.
template <class Self>
class SceneSingleton : public Component {
public:
    static inline Handle<Self> Inst;

    void OnCreated() override { Inst = static_cast<Self*>(this); }
};

} // namespace Vyperon
