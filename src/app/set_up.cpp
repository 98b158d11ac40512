/*
 * Prepares an engine for the game: it registers the component types, then connects the interface
 * to the game's texts and sounds. Asking for a service is enough to make it, so the bare
 * Engine::Service calls matter although their results are dropped.
 */
#include "app/set_up.h"

#include "app/component_types.h"
#include "engine/device/idle_memory.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_host.h"
#include "foundation/sound/audio_theme.h"
#include "foundation/text/term_store.h"

namespace Vyperon {

namespace {

struct LayoutTexts final : EngineService {
    LayoutTexts() {
        UiHost::SetTermLookup(LocalizationLgg::GetText);
        TermStore::OnLocalize().Add(this, UiHost::RefreshTerms);
    }
};

} // namespace

void SetUpGame(Engine& engine) {
    RegisterComponentTypes(engine.Components());
    Engine::Service<LayoutTexts>();
    Engine::Service<IdleMemoryReturn>();
    UiHost::SetSoundPlayer([](const std::string& name) {
        // Looked up at each sound, as the theme may come or go after this is set.
        if (AudioTheme::Inst)
            AudioTheme::Inst->PlaySE(name);
    });
}

} // namespace Vyperon
