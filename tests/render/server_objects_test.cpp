/*
 * Drives a debug receiver that turns lists of boxes and balls into pooled scene objects, and rays
 * into debug lines. The tests send packets through one helper that serialises them and reads them
 * back before the receiver sees them, and then compare the receiver's map, list and pool with what
 * was sent. A packet holds the full list, so an id left out of the next one is taken away, and the
 * state after one packet is the start for the next. The receiver comes from a scene built in the
 * fixture, which has to register the component types before the JSON can name them.
 */
#include "app/component_types.h"
#include "devtools/server_objects.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scenes.h"
#include "foundation/math/exmath_engine.h"
#include "network/framework/serialize.h"

#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

using namespace VyperGame::Gaming::SimpleGame;
using ExMath_Engine::ToExMath;
using VyperGame::Packet::RayDebugData;

// The half size runs from the centre to a face, so the default gives a box two units wide. The
// last value is the object's scale: 1 here and 2 in Ball, which lets a test see that the scale
// comes from the packet.
SimpleGODebugData Box(int goid, const Vec3& position, const Vec3& halfSize = Vec3(1)) {
    return {goid, CollisionData(ToExMath(halfSize)), ToExMath(position), ToExMath(Vec3(1))};
}
SimpleGODebugData Ball(int goid, const Vec3& position, float radius = 0.5f) {
    return {goid, CollisionData(radius), ToExMath(position), ToExMath(Vec3(2))};
}

// Builds the receiver with a template, a storage object for the pooled copies and an offset of 5
// upwards, so a box sent at y = 0 is expected at y = 5.
struct ServerObjectsTest : EngineTest {
    ServerObjectsTest() {
        RegisterComponentTypes(engine.Components());
        SceneObject& root = InstantiateJson(R"({"name": "ServerObjects", "components": [
            {"type": "SimpleGODebugReceiver", "templateObject": "Template", "storage": "Storage", "offset": [0, 5, 0]}],
            "children": [{"template": "ServerObjectDebug", "name": "Template", "active": false}, {"name": "Storage"}]})",
                                            "test");
        receiver = root.Get<SimpleGODebugReceiver>();
        // Lets the new scene run briefly before any test sends a packet or counts the pool.
        engine.Run(0.04);
    }
    // Through the wire, as the match feed hands it over.
    void Receive(std::vector<SimpleGODebugData> datas, std::vector<RayDebugData> rays = {}) {
        SimpleGODebugPacket packet;
        // The packet's list holds optional entries, so the plain values are wrapped one by one
        // through the iterator constructor.
        packet.datas = std::vector<std::optional<SimpleGODebugData>>(datas.begin(), datas.end());
        packet.rays = rays;
        receiver->GameDataReceive(Orvel::Serialize::ToObject(Orvel::Serialize::ToByteArray(packet)));
    }
    // Gives the ids in the map's order, which the tests expect to be ascending. On the way it
    // checks that each object carries the id it is filed under and is active. The checks are
    // EXPECT, since googletest's ASSERT cannot be used in a function that returns a value.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const auto& [goid, object] : receiver->objList) {
            EXPECT_EQ(object->id, goid);
            EXPECT_TRUE(object->Object().IsActive());
            ids.push_back(goid);
        }
        // The list, the map and the pool's count of objects in use must agree after every packet,
        // a refused one included.
        EXPECT_EQ(receiver->dataList.size(), ids.size());
        EXPECT_EQ(receiver->pool->UsingCount(), static_cast<int>(ids.size()));
        return ids;
    }
    SceneObject& Object(int goid) const { return receiver->objList.at(goid)->Object(); }
    static std::pair<Vec3, Vec3> Extent(const SceneObject& object) {
        // The bounds start inside out, so the first vertex replaces both. They are taken from the
        // mesh's own vertices, so the object's position and scale play no part in the result.
        Vec3 low(1e9f), high(-1e9f);
        for (const Vertex& vertex : object.Get<AutoMesh>()->mesh->GetGeometry().vertices)
            low = glm::min(low, vertex.position), high = glm::max(high, vertex.position);
        return {low, high};
    }

    SimpleGODebugReceiver* receiver = nullptr;
};

TEST_F(ServerObjectsTest, ObjectsComeMoveAndGoWithTheLists) {
    EXPECT_EQ(receiver->pool->UsableCount(), SimpleGODebugReceiver::kSuppliedObjects);
    Receive({Box(1, {1, 0, 0}), Ball(4, {4, 0, 0}), Box(9, {9, 0, 0})});
    EXPECT_THAT(Shown(), testing::ElementsAre(1, 4, 9));
    EXPECT_EQ(Object(4).Position(), Vec3(4, 5, 0)) << "raised by the offset";
    EXPECT_EQ(Object(4).LocalScale(), Vec3(2));
    EXPECT_EQ(Object(9).Parent()->Name(), "Storage");
    // Kept to compare identity later: the id will change while the object stays the same.
    const Handle<SimpleGODebugObject> four = receiver->objList.at(4);

    // Id 4 leaves and 12 arrives in one packet. Removals must run before additions here, or 12
    // would take another object from the pool and the identity check below would fail.
    Receive({Box(1, {1, 0, 2}), Box(9, {9, 0, 2}), Ball(12, {12, 0, 0})});
    EXPECT_THAT(Shown(), testing::ElementsAre(1, 9, 12));
    EXPECT_EQ(receiver->objList.at(12), four) << "4 went back to the pool, and came out again as 12";
    EXPECT_EQ(Object(1).Position(), Vec3(1, 5, 2));
    EXPECT_EQ(Object(9).Position(), Vec3(9, 5, 2));

    // Removal and tracking go by identity, whatever ids the objects had before.
    Receive({Ball(2, {0, 0, 0}), Box(9, {0, 0, 0}), Box(30, {0, 0, 0}), Box(31, {0, 0, 0})});
    // From 1, 9 and 12, only 9 stays: two objects go back and three come out, under ids both lower
    // and higher than before.
    EXPECT_THAT(Shown(), testing::ElementsAre(2, 9, 30, 31));
    Receive({});
    EXPECT_THAT(Shown(), testing::ElementsAre());
    // The pool is back at its first count, so no object was lost or added through all the reuse.
    EXPECT_EQ(receiver->pool->UsableCount(), SimpleGODebugReceiver::kSuppliedObjects);
}

TEST_F(ServerObjectsTest, AReusedObjectsBoxIsCentredOnItsNewPlace) {
    Receive({Box(5, {10, 0, 0}, {1, 2, 3})});
    // The extent is centred on zero although the box stands at x = 10, because the place belongs
    // to the object and not to the mesh.
    EXPECT_EQ(Extent(Object(5)), std::pair(Vec3(-1, -2, -3), Vec3(1, 2, 3)));
    Receive({});
    // Objects come out last in, first out, so this takes the one that stood at x = 10.
    Receive({Box(6, {-3, 0, 0}, {1, 1, 1})});
    // The reused object had a mesh of 1, 2, 3. An extent of exactly one each way shows that
    // nothing of the old size or place is left.
    EXPECT_EQ(Extent(Object(6)), std::pair(Vec3(-1), Vec3(1)));
    EXPECT_EQ(Object(6).Position(), Vec3(-3, 5, 0));
}

TEST_F(ServerObjectsTest, AShapeIsBuiltOnceWhileItsIdStays) {
    Receive({Box(3, {0, 0, 0})});
    // A box has 6 faces with 4 corners of their own, which makes 24 vertices. The count serves
    // below to tell it from a sphere.
    ASSERT_EQ(Object(3).Get<AutoMesh>()->mesh->GetGeometry().vertices.size(), 24u);
    Receive({Ball(3, {1, 0, 0})});
    EXPECT_EQ(Object(3).Get<AutoMesh>()->mesh->GetGeometry().vertices.size(), 24u) << "still the box";
    // The empty packet releases id 3, so the next packet with that id builds its shape anew
    // instead of keeping the box.
    Receive({});
    Receive({Ball(3, {1, 0, 0}, 0.7f)});
    EXPECT_NEAR(Extent(Object(3)).second.y, 0.7f, 1e-4f) << "a sphere once it came back";
}

TEST_F(ServerObjectsTest, RaysShowAtTheServersPlaceForOneFrame) {
    // The second vector of a ray is relative to its start: from (1, 0, 0) with (0, 0, 3) the line
    // must end at (1, 0, 3).
    Receive({Box(1, {0, 0, 0})}, {RayDebugData{ToExMath({1, 0, 0}), ToExMath({0, 0, 3}), true, std::vector<int>{1}},
                                  RayDebugData{ToExMath({2, 0, 0}), ToExMath({1, 0, 0}), false, {}}});
    EXPECT_EQ(DebugLines::Count(), 2);
    const auto* line = Scenes::Find("DebugLines")->Child(0).Get<LineRenderer>();
    EXPECT_THAT(line->points, testing::ElementsAre(Vec3(1, 0, 0), Vec3(1, 0, 3))) << "no offset on rays";
    EXPECT_EQ(line->startColor, receiver->rayColor);
    // A single short run is enough to clear both lines, so rays have to come with each packet to
    // stay visible.
    engine.Run(0.04);
    EXPECT_EQ(DebugLines::Count(), 0);
    Receive({Box(1, {0, 0, 0})});
    EXPECT_EQ(DebugLines::Count(), 0) << "an empty list draws nothing";
}

TEST_F(ServerObjectsTest, ABadPacketIsRefusedAndWhatWasDoneStays) {
    Receive({Box(1, {0, 0, 0})});
    // Id 1 is removed first, then the first 2 is added, and the repeated 2 throws. The packet is
    // not rolled back, so callers find it partly applied.
    EXPECT_THROW(Receive({Box(2, {0, 0, 0}), Box(2, {0, 0, 0})}), PayloadError);
    EXPECT_THAT(Shown(), testing::ElementsAre(2)) << "1 went and 2 came before the repeat";
    std::vector<SimpleGODebugData> many;
    // The loop includes the limit itself: ids 0 to kMaxObjects make one entry too many.
    for (int goid = 0; goid <= static_cast<int>(SimpleGODebugReceiver::kMaxObjects); ++goid)
        many.push_back(Ball(goid, {0, 0, 0}));
    EXPECT_THROW(Receive(many), PayloadError);
    // Unlike the repeated id, an oversized list is refused before anything changes, so the 2 from
    // the earlier packet is still the only object.
    EXPECT_THAT(Shown(), testing::ElementsAre(2));
    // A collision shape holds either a half size or a radius, and asking for the one it does not
    // hold throws.
    EXPECT_THROW(CollisionData(1.0f).halfSize(), std::logic_error);
    EXPECT_THROW(CollisionData(ToExMath(Vec3(1))).radius(), std::logic_error);
}

TEST_F(ServerObjectsTest, HighlightsAndTexts) {
    Receive({Ball(7, {0, 0, 0})});
    SimpleGODebugObject& object = *receiver->objList.at(7);
    // Reads the material afresh at each call, as the colour changes between the checks.
    const auto colour = [&] { return object.Object().Get<MeshRenderer>()->material->GetColor("_Color"); };
    object.MarkRayDetect(receiver->hitColor);
    // A second mark with another colour must not replace the first; only a cancel clears the mark
    // and brings back the mesh's own colour.
    object.MarkRayDetect(kBlack);
    EXPECT_TRUE(object.rayDetected());
    EXPECT_EQ(colour(), receiver->hitColor) << "marked once";
    object.CancelRayDetect();
    EXPECT_FALSE(object.rayDetected());
    EXPECT_EQ(colour(), object.autoMesh->color);

    EXPECT_EQ(SimpleGODebugReceiver::GetIDString(std::vector{Ball(3, {}), Ball(7, {}), Ball(12, {})}), "3, 7, 12");
    EXPECT_EQ(SimpleGODebugReceiver::GetIDString(std::vector<SimpleGODebugData>{}), "");
    std::vector<int> sorted;
    // Descending order without repeats: 5, then 9 5, then 9 5 1, the second 9 is dropped, and 7
    // goes between 9 and 5.
    for (int value : {5, 9, 1, 9, 7})
        SimpleGODebugReceiver::SortedAdd(sorted, value);
    EXPECT_THAT(sorted, testing::ElementsAre(9, 7, 5, 1));
}

} // namespace
} // namespace Vyperon
