/*
 * A small playable scene in which model pieces follow a simulated snake path. Main builds the path
 * and a prefab copy at the start, then each frame updates the circle effect, moves the pieces,
 * feeds their positions to the speed-up line and reads the keys last, so that steering shows in
 * the next frame's move. SnakePrefabs keeps its list of pieces in step with the path's length, and
 * SpeedUp scrolls a texture along the line.
 */
#include "match/offline/tutorial_prototype.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"

namespace Vyperon {

namespace {

constexpr float kTailGlideSeconds = 0.2f;
constexpr float kCirclePull = 0.25f;
constexpr float kNormalSpeed = 1, kFastSpeed = 5;
constexpr int kShedOnSpeedUp = 2;
const PropertyId kMainTex("_MainTex"), kDist("_Dist");

void LookToward(SceneObject& piece, const Vec3& point) {
    const Vec3 way = point - piece.Position();
    // Two pieces on the same spot give no direction, so the old rotation stays.
    if (glm::length(way) > 1e-5f)
        piece.SetRotation(Math::LookRotation(way));
}

} // namespace

void SpeedUp::OnStart() {
    Render = Object().Get<LineRenderer>();
    if (!Render || !Render->material || !Render->material->HasProperty(kMainTex)) {
        // From here on OnFrame does nothing, which keeps it from using a missing renderer or
        // material.
        IsError = true;
        Log::Error("check component plz. (LineRenderer with Material has shader Property _MainTex)");
    }
}

void SpeedUp::OnFrame() {
    if (IsError)
        return;
    OffSetX += Time::Delta() * OffSetSpeed;
    Render->OwnMaterial().SetTextureOffset({OffSetX, 0});
}

void SpeedUp::SetPath(const std::vector<Vec3>& positions) {
    if (Render)
        Render->points = positions;
}

SnakePrefabs& SnakePrefabs::SpOpen(const Template& source, std::shared_ptr<::Vyperon::Snake> snake,
                                   SceneObject* parent) {
    SceneObject& copy = Instantiate(source, parent);
    // The source must carry a SnakePrefabs component itself, since the copy's is used without a
    // check.
    return copy.Get<SnakePrefabs>()->Open(std::move(snake));
}

SnakePrefabs& SnakePrefabs::Open(std::shared_ptr<::Vyperon::Snake> snake) {
    Snake = std::move(snake);
    SnakeObject = {Head, Neck};
    // Head, neck and tail are fixed, so a path of length 5 gets 2 random middle pieces. With no
    // body templates the snake is just those three.
    for (int i = 2; i < Snake->Length() - 1 && !Bodys.empty(); ++i) {
        const SceneObject& body = *Bodys[Random::Range(0, static_cast<int>(Bodys.size()))];
        SnakeObject.push_back(&Instantiate(body, &Object()));
    }
    SnakeObject.push_back(Tail);
    // The templates are hidden once their copies exist; they are not part of the snake.
    for (Handle<SceneObject>& body : Bodys)
        body->SetActive(false);
    return *this;
}

void SnakePrefabs::Move() {
    Snake->Update(Time::Delta());
    const std::vector<Vec3>& points = Snake->GetBodyPos();
    const int last = static_cast<int>(SnakeObject.size()) - 1;
    SceneObject& head = *SnakeObject.front();
    head.SetPosition(points.front());
    if (glm::length(Snake->Velocity()) > 1e-5f)
        head.SetRotation(Math::LookRotation(Snake->Velocity()));
    // The loop goes front to back, so each piece looks at a neighbour that has already moved. The
    // tail is left for later because it may be gliding.
    for (int k = 1; k < last && k < std::ssize(points); ++k) {
        SnakeObject[k]->SetPosition(points[k]);
        LookToward(*SnakeObject[k], SnakeObject[k - 1]->Position());
    }

    SceneObject& tail = *SnakeObject.back();
    // While pieces are still being shed the path can be shorter than the list, so the tail takes
    // the last point there is.
    const int tailPoint = std::min(last, static_cast<int>(points.size()) - 1);
    if (Tail_Tween_f >= 1) {
        tail.SetPosition(points[tailPoint]);
    } else {
        Tail_Tween_f = std::min(1.0f, Tail_Tween_f + Time::Delta() / kTailGlideSeconds);
        tail.SetPosition(Math::LerpUnclamped(Tail_From_Pot, points[tailPoint], Tail_Tween_f));
    }
    LookToward(tail, SnakeObject[last - 1]->Position());

    // A shorter path sheds the piece before the tail, one a frame. It stays where it was.
    if (Snake->Length() < std::ssize(SnakeObject)) {
        // Restarts the glide from where the tail now stands, so it slides up over 0.2 seconds
        // instead of jumping. After a loss of 2 from 5 pieces, this frame leaves 4 and the next 3.
        Tail_Tween_f = 0;
        Tail_From_Pot = tail.Position();
        SnakeObject.erase(SnakeObject.end() - 2);
    }
}

namespace Tutorial {

ShrinkCircle::ShrinkCircle(std::vector<Renderer*> renderers, std::vector<ParticleSystem*> storms) {
    for (Renderer* renderer : renderers)
        Renderers.push_back(renderer);
    for (ParticleSystem* storm : storms)
        Storms.push_back(storm);
}

void ShrinkCircle::Update(float boundary) {
    // Works only when the boundary changes, and each change takes Distance a quarter of the way:
    // from 20 towards 10 gives 17.5. The storm scale looks one more quarter ahead, to 15.625,
    // which makes 1.6625.
    if (boundary == Boundary)
        return;
    Boundary = boundary;
    Distance += kCirclePull * (boundary - Distance);
    const float scale = (Distance + kCirclePull * (Boundary - Distance)) / 10 + 0.1f;
    for (Handle<Renderer>& renderer : Renderers)
        if (renderer && renderer->material)
            renderer->OwnMaterial().SetFloat(kDist, Distance);
    for (Handle<ParticleSystem>& storm : Storms)
        if (storm)
            storm->Object().SetLocalScale(Vec3(scale));
}

void Main::OnStart() {
    const auto renderersBelow = [](SceneObject* object) {
        return object ? object->GetAllInChildren<Renderer>() : std::vector<Renderer*>{};
    };
    std::vector<ParticleSystem*> storms =
        StormObject ? StormObject->GetAllInChildren<ParticleSystem>() : std::vector<ParticleSystem*>{};
    CircleEffect = std::make_unique<ShrinkCircle>(renderersBelow(FloorObject.Get()), std::move(storms));
    // Without a prefab NowSnake stays unset, and OnFrame then updates the circle alone.
    if (SnakePrefabs.empty())
        return;
    auto path = std::make_shared<Snake>(Vec3(0, 0, -2), kForward, kNormalSpeed, 1.0f, 5, 1.0f);
    // The full name is needed because the member SnakePrefabs hides the class of that name here.
    NowSnake = &::Vyperon::SnakePrefabs::SpOpen(SnakePrefabs.front(), std::move(path));
}

void Main::OnFrame() {
    CircleEffect->Update(Boundary);
    if (!NowSnake)
        return;
    NowSnake->Move();
    if (EffectSpeedUp) {
        std::vector<Vec3> line;
        for (const Handle<SceneObject>& piece : SnakeObject())
            line.push_back(piece->LocalPosition());
        EffectSpeedUp->SetPath(line);
    }
    ::Vyperon::Snake& path = *NowSnake->Snake;
    // Later tests win when two keys go down in one frame.
    const std::pair<const char*, Vec3> steering[] = {{"W", kForward}, {"S", -kForward}, {"A", -kRight}, {"D", kRight}};
    for (const auto& [key, direction] : steering)
        if (Input::KeyPressed(key))
            path.SetVector(direction);
    // Each press costs 2 body parts at once on the path; SnakePrefabs::Move removes the pieces
    // over the following frames. Releasing the key restores the speed, not the length.
    if (Input::KeyPressed("P")) {
        path.SetSpeed(kFastSpeed);
        path.RemoveBody(kShedOnSpeedUp);
    } else if (Input::KeyReleased("P")) {
        path.SetSpeed(kNormalSpeed);
    }
}

} // namespace Tutorial
} // namespace Vyperon
