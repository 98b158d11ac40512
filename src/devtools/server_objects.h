// Mirrors the game server's own collision objects on the client, as plain boxes and spheres keyed by the server's
// object ids, and draws the rays that the server cast, so that a developer can compare the server's picture of the
// match with the client's. The server sends them only when its settings ask for it.
#pragma once

#include "foundation/collections/object_pool.h"
#include "network/gameserver/receivers.h"
#include "network/packets/records.h"
#include "render/meshes/procedural_meshes.h"

#include <map>

namespace Vyperon {

using VyperGame::Gaming::SimpleGame::SimpleGODebugData;
using VyperGame::Gaming::SimpleGame::SimpleGODebugPacket;

// One shown server object.
class SimpleGODebugObject final : public Component {
public:
    int id = 0;
    Handle<AutoMesh> autoMesh;

    bool rayDetected() const { return rayDetected_; }

    void OnCreated() override;
    // Builds the mesh of the data's shape; any other shape keeps the mesh as it was.
    void SetData(const SimpleGODebugData& data);
    void SetColor(const Color& color);
    void MarkRayDetect(const Color& color);
    void CancelRayDetect();

private:
    bool rayDetected_ = false;
};

// Copies of a template: inactive while stored, active while shown, tracked in id order while out.
class SimpleGODebugObjectPool final : public TrackableObjectPool<Handle<SimpleGODebugObject>, int> {
public:
    using Item = Handle<SimpleGODebugObject>;
    using TrackableObjectPool::Get;

    SimpleGODebugObjectPool(const SimpleGODebugObject& templateObject, SceneObject* storage);

    // The id is set before the object joins the tracker, so the tracker stays in id order.
    Item Get(const int& goid) override;
    // By identity, as an object's id may have changed while it was out.
    void Recycle(const Item& item) override;

private:
    Item Create() override;
    void Destroy(const Item& item) override;
    void SuppleHandler(const Item& item) override;
    void GetHandler(const Item& item, const int& goid) override;
    void RecycleHandler(const Item& item) override { item->Object().SetActive(false); }
    int Comparison(const Item& x, const Item& y) const override { return (x->id > y->id) - (x->id < y->id); }

    Handle<SimpleGODebugObject> template_;
    Handle<SceneObject> storage_;
};

// Receives the debug packets of the match feed.
class SimpleGODebugReceiver final : public Component, public IDataReceiver {
public:
    static constexpr int kSuppliedObjects = 30;
    // A packet that lists more is refused.
    static constexpr std::size_t kMaxObjects = 2048, kMaxRays = 1024;

    // What each shown object is copied from.
    Handle<SimpleGODebugObject> templateObject;
    // Holds the stored objects when set.
    Handle<SceneObject> storage;
    // Added to every object's position, not to the rays.
    Vec3 offset{0};
    Color rayColor{1, 0, 0, 1};
    // For marking the objects that a ray hit.
    Color hitColor{1, 0.92f, 0.016f, 1};
    VY_FIELDS(templateObject, storage, offset, rayColor, hitColor)

    std::unique_ptr<SimpleGODebugObjectPool> pool;
    std::map<int, SimpleGODebugData> dataList;
    std::map<int, Handle<SimpleGODebugObject>> objList;

    void OnCreated() override;
    void OnDestroyed() override;
    ByteCode SwitchCode() const override { return VyperPacket::EServerGameCode::GoDebug; }
    void GameDataReceive(const Value& objs) override;

    // The ids in order, each but the last followed by a comma and a blank.
    static std::string GetIDString(const std::vector<Handle<SimpleGODebugObject>>& objects);
    static std::string GetIDString(const std::vector<SimpleGODebugData>& datas);
    // The elements' texts, each but the last followed by a comma and a blank.
    template <class T>
    static std::string GetListString(const std::vector<T>& list) {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i)
            text += fmt::format("{}{}", list[i], i + 1 < list.size() ? ", " : "");
        return text;
    }
    // Inserts into a list kept greatest first; a value that is there already is not inserted again.
    template <class T>
    static void SortedAdd(std::vector<T>& list, const T& value) {
        std::size_t low = 0, high = list.size();
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (list[middle] == value)
                return;
            if (list[middle] > value)
                low = middle + 1;
            else
                high = middle;
        }
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(low), value);
    }

private:
    void compare(const std::vector<SimpleGODebugData>& datas);
    void add(const SimpleGODebugData& data);
    void update(const SimpleGODebugData& data);
    void remove(const SimpleGODebugData& data);
    void drawRays(const std::vector<VyperGame::Packet::RayDebugData>& rays) const;
    void Place(SimpleGODebugObject& object, const SimpleGODebugData& data) const;
};

} // namespace Vyperon
