// The base of tests that show a small layout of their own.
#pragma once

#include "engine/ui/engine_components.h"
#include "engine/ui/widgets.h"
#include "tests/driver/ui_driver.h"
#include "tests/support/engine_test.h"

namespace Vyperon {

class LayoutTest : public EngineTest {
protected:
    LayoutTest() { RegisterEngineComponents(engine.Components()); }

    // Shows QML on the canvas. The usual imports are put in front of it.
    Layout& Show(const std::string& qml, std::shared_ptr<DataContext> context = {}) {
        const std::string name = "Test" + std::to_string(canvas.ChildCount());
        Layout::Define(name, "import QtQuick; import Vyperon; " + qml);
        Layout& layout = SceneObject::Create(name, &canvas).Add<Layout>([&](Layout& added) {
            added.Source = name;
            added.Context = context;
        });
        engine.Step(0.02);
        return layout;
    }

    template <class T>
    T& Marked(std::string_view name) {
        return *Handle<T>(Handle<SceneObject>(canvas.FindDescendant(name))->Get<T>());
    }

    SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().Object();
};

} // namespace Vyperon
