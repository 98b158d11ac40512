// Buttons for trying an account out: delete it, grant it every skin, quit, or go back to the lobby. They show once the
// login is done.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/data_context.h"

namespace Vyperon {

class OptionTester final : public Component, public DataContext {
public:
    Handle<SceneObject> Obj_Function;
    VY_FIELDS(Obj_Function)

    OptionTester();

    // Quits afterwards, whatever the answer.
    void DeleteAccount();
    void AddAllSkin();
    void Quit();
    void BackLobby();

    void OnCreated() override;
};

} // namespace Vyperon
