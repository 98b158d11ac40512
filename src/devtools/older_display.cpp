/*
 * Shows one player from the latest record given to UpdateState; until the first one arrives,
 * OnFrame does nothing. Each frame the agent jumps to the recorded position, eases toward the
 * heading and puts its body nodes at the recorded places. OnStart must come first, since it makes
 * the root and the first node that AddNode builds on.
 */
#include "devtools/older_display.h"

#include "engine/scene/time.h"
#include "network/packets/direction.h"

namespace Vyperon {

namespace {
constexpr float kDegreesPerRadian = 57.2958f;
} // namespace

void Node::SetTarget(const Vec3& position, float) {
    Object().SetPosition(position);
}

void GamerAgent::OnStart() {
    for (int i = 1; i <= kHeadings; ++i) {
        // Entry 1 is 0 degrees, entry 9 is 8 * 11.25 = 90, and entry 32 is 348.75.
        const float heading = static_cast<float>(i - 1) * kHeadingStep;
        const float radians = heading / kDegreesPerRadian;
        AngleofAspect[i] = {std::sin(radians), 0, std::cos(radians)};
        // The four axis directions are written out exactly, since sine and cosine of rounded
        // radians leave small remainders. Comparing with == works because multiples of 11.25 are
        // exact in a float.
        if (heading == 0)
            AngleofAspect[i] = {0, 0, 1};
        else if (heading == 90)
            AngleofAspect[i] = {1, 0, 0};
        else if (heading == 180)
            AngleofAspect[i] = {0, 0, -1};
        else if (heading == 270)
            AngleofAspect[i] = {-1, 0, 0};
    }
    SubbodyRoot = &SceneObject::Create("SnakeSubBody");
    SceneObject& first = Instantiate(NodeTemplate, Object().Position() - Object().Forward(), {}, SubbodyRoot.Get());
    Bodys = {&first};
}

void GamerAgent::UpdateState(const GamingServer::Gaming::Packet::Gamer& gamer) {
    _Gamer = gamer;
    // Averages the newest gap between records with the old value: a gap of 0.1 and a Ping of 0.06
    // give 0.08. It must come before lastWorldStateTime is overwritten.
    Ping = static_cast<float>(Time::Now() - lastWorldStateTime + Ping) * 0.5f;
    lastWorldStateTime = Time::Now();
}

void GamerAgent::OnFrame() {
    if (!_Gamer)
        return;
    const auto& nodes = _Gamer->Information_character.Body.Nodes;
    targetAngle = static_cast<float>(static_cast<int>(_Gamer->Information_position.Rotation) - 1) * kHeadingStep;
    SceneObject& self = Object();
    self.SetPosition(PacketToSnake::ToVector3(_Gamer->Information_position.Position));
    const Vec3 angles = self.EulerAngles();
    self.SetEulerAngles(
        {angles.x, Math::LerpAngle(angles.y, targetAngle, _Gamer->Information_character.RotateSpeed), angles.z});
    head = self.Position();
    if (Bodys.size() < nodes.size())
        AddNode();
    // The chain does not shrink: with 6 objects and 4 nodes, the last two stay where they are.
    for (std::size_t k = 0; k < std::min(Bodys.size(), nodes.size()); ++k)
        Bodys[k]->SetPosition(PacketToSnake::ToVector3(nodes[k].Position));
}

void GamerAgent::AddNode() {
    const SceneObject& last = *Bodys.back();
    const float spacing = _Gamer ? _Gamer->Information_character.Body.NodeDistance : 0;
    SceneObject& node =
        Instantiate(NodeTemplate, last.Position() - glm::normalize(last.Forward()) * spacing, {}, SubbodyRoot.Get());
    if (Node* marker = node.Get<Node>(); marker && _Gamer)
        marker->PlayerId = _Gamer->PlayerId;
    Bodys.push_back(&node);
}

void GamerAgent::DestoryState() {
    // The body nodes hang under a root of their own, so destroying the agent alone would leave
    // them in the scene.
    SubbodyRoot->Destroy();
    Object().Destroy();
}

} // namespace Vyperon
