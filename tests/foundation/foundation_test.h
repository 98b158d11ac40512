// The base of the foundation's tests: an engine that knows its component types.
#pragma once

#include "engine/ui/engine_components.h"
#include "foundation/components.h"

#include "tests/support/engine_test.h"

namespace Vyperon {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FoundationTest : public EngineTest {
protected:
    FoundationTest() {
        RegisterEngineComponents(engine.Components());
        RegisterFoundationComponents(engine.Components());
    }

    // A new object with these components, written as in a template and without the brackets.
    static SceneObject& Make(const std::string& components, SceneObject* parent = nullptr) {
        return InstantiateJson(R"({"components": [)" + components + "]}", "test", parent);
    }
};

inline auto ThrowsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(HasSubstr(text));
}

} // namespace Vyperon
