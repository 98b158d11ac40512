/*
 * Shows lines for one frame by switching reused line objects on and off. The first shown_ children
 * of the root are the lines of this frame, and Draw takes the next child or makes one. Draw, Count
 * and OnFrameBegin all start with HideStale, so whichever runs first in a new frame clears the old
 * lines.
 */
#include "engine/render/debug_lines.h"

#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace Vyperon::DebugLines {
namespace {

constexpr float kWidth = 0.06f;

// Line renderers under one object that outlives scenes, reused from frame to frame.
class Lines final : public EngineService {
public:
    void Draw(const Vec3& start, const Vec3& end, const Color& color) {
        HideStale();
        // A new root has no children, so the count starts again at 0; otherwise shown_ would no
        // longer match the child indices.
        if (!root_) {
            root_ = &Root();
            shown_ = 0;
        }
        LineRenderer& line = Next();
        line.points = {start, end};
        line.startColor = line.endColor = color;
        line.Object().SetActive(true);
        ++shown_;
    }
    int Count() {
        HideStale();
        return shown_;
    }
    void OnFrameBegin() override { HideStale(); }

private:
    static SceneObject& Root() {
        SceneObject& root = SceneObject::Create("DebugLines");
        root.KeepAcrossScenes();
        return root;
    }

    LineRenderer& Next() {
        if (shown_ < root_->ChildCount())
            return *root_->Child(shown_).Get<LineRenderer>();
        SceneObject& holder = SceneObject::Create("Line", root_.Get());
        auto& line = holder.Add<LineRenderer>();
        line.material = std::make_shared<Material>(Shader::Get("Unlit"));
        line.startWidth = line.endWidth = kWidth;
        return line;
    }

    void HideStale() {
        // Hides at most once a frame; a second pass would take away lines already drawn in this
        // one.
        if (frame_ == Time::FrameCount())
            return;
        frame_ = Time::FrameCount();
        if (root_)
            for (int i = 0; i < shown_ && i < root_->ChildCount(); ++i)
                root_->Child(i).SetActive(false);
        shown_ = 0;
    }

    Handle<SceneObject> root_;
    long frame_ = -1;
    int shown_ = 0;
};

} // namespace

void Draw(const Vec3& start, const Vec3& end, const Color& color) {
    Engine::Service<Lines>().Draw(start, end, color);
}

int Count() {
    return Engine::Service<Lines>().Count();
}

} // namespace Vyperon::DebugLines
