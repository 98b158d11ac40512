/*
 * Pins down how screen effects, room lighting and tweens change over time. The first two tests
 * enter a match, let engine time pass and compare material or light values at chosen moments, so
 * the expected numbers go with those run lengths. The last two enter no match: they sample tweens
 * by hand or begin them with a zero duration, and look at the object at once.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets.h"
#include "render/atmosphere.h"
#include "render/camera_effect.h"
#include "render/own_tweens.h"

#include "tests/match/match_test.h"

namespace Vyperon {
namespace {

using EffectsTest = MatchTest;

TEST_F(EffectsTest, ThePictureFadesInTurnsGrimAtDeathAndNeedsNoPassBetween) {
    rig.gamers = {rig.Gamer(0, {0, 0, 0})};
    rig.Enter();
    // Held by reference, so the checks below read the current values of this one material, not a
    // snapshot.
    const Material& pass = *Camera::Main()->screenPass;
    EXPECT_LT(pass.GetFloat("_Brightness"), 0.2);
    engine.Run(3);
    EXPECT_TRUE(pass.IsNeutral());

    Report(0, EGamerState::Die);
    engine.Run(0.4);
    // Expected as a share of ScreenDead's own vignette, so retuning that material does not break
    // the test, while a change of timing does.
    EXPECT_NEAR(pass.GetFloat("_Vignette"), 0.64 * Material::Get("ScreenDead")->GetFloat("_Vignette"), 0.02);
    engine.Run(1);
    Report(0, EGamerState::None);
    engine.Run(3);
    EXPECT_TRUE(pass.IsNeutral());

    CameraEffect::FadeOut();
    engine.Run(1);
    EXPECT_NEAR(pass.GetFloat("_TritoneAmount"), 0.92, 0.01);
    EXPECT_LT(pass.GetFloat("_Vignette"), 0.01);
}

TEST_F(EffectsTest, APartnerRoomIsNightAndAPracticeRoomCycles) {
    EnterWithThreeSnakes(Room::Lumora);
    EXPECT_TRUE(Atmosphere::inst->CurrentLightSet);
    EXPECT_LT(Material::Get("GamePlay_H_M201_floor")->GetColor("_Color").r, 0.5);

    EnterWithThreeSnakes(Room::Practice);
    engine.Run(2);
    Note(Atmosphere::Event_updateTheme, "step");
    Atmosphere& atmosphere = *Atmosphere::inst;
    atmosphere.AddIndex();
    engine.Run(5);
    EXPECT_EQ(notes.size(), 150u);
    // Blue is 78% of the way from 1 to the sunset's value: if that were 0.5, this would expect 1 +
    // (0.5 - 1) * 0.78 = 0.61.
    EXPECT_NEAR(atmosphere.CurrentEnviromentColor.b, Math::Lerp(1, atmosphere.sunset.EnviromentColor.b, 0.78f), 0.01);
    EXPECT_FALSE(atmosphere.CurrentLightSet);
}

TEST_F(EffectsTest, OnlyPositionsOvershoot) {
    SceneObject& object = SceneObject::Create("Thing");
    auto& shape = object.Add<SphereCollider>();
    auto& label = object.Add<TextWidget>();
    // With its single key the curve gives 1.2 throughout. From 0 to 10 that makes a position of
    // 12, while the radius is held at its target of 3.
    const Curve overshoot{{{0, 1.2f}}};
    for (TweenComponent* tween : std::initializer_list<TweenComponent*>{&TweenPositionX::Begin(object, 1, 10),
                                                                        &TweenSphereColliderRadius::Begin(object, 1, 3),
                                                                        &TweenLightRange::Begin(object, 1, 3)}) {
        tween->animationCurve = overshoot;
        tween->Sample(0.5f, false);
    }
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(12, 0, 0), 1e-5f));
    EXPECT_EQ(shape.radius, 3);

    object.Add<TweenCountdown>().Sample(0.05f, false);
    EXPECT_EQ(label.Text(), "9");
}

TEST_F(EffectsTest, AColourTweenLeavesTheSharedMaterialAlone) {
    SceneObject& object = SceneObject::Create("Thing");
    EXPECT_EQ(TweenRendererColor::Begin(object, 0, kWhite).Value(), kBlack);
    auto& renderer = SceneObject::Create("Part", &object).Add<MeshRenderer>();
    renderer.material = Material::Get("FxStar");
    // The tween began before there was a renderer to colour, hence black above. ReCache lets it
    // find the one since added on the child.
    object.Get<TweenRendererColor>()->ReCache();
    TweenRendererColor::Begin(object, 0, kClear);
    EXPECT_EQ(renderer.material->GetColor("_TintColor"), kClear);
    EXPECT_EQ(Material::Get("FxStar")->GetColor("_TintColor"), kWhite);
}

} // namespace
} // namespace Vyperon
