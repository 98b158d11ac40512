// The enabled cameras, lights and renderers, and the gathering of what a camera sees. Internal to the renderer.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"

namespace Vyperon {

class Camera;
class Light;
class Renderer;

class Picture : public EngineService {
public:
    static Picture& Current() { return Engine::Service<Picture>(); }
    // Outlives the engine, so a view may subscribe at any time.
    static Event<>& FrameEnded();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    DrawList Gather(Camera& camera);
    void OnFrameEnd() override { FrameEnded().Raise(); }

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;

private:
    std::vector<Renderer*> renderers_;
};

} // namespace Vyperon
