/*
 * A debug packet is checked and copied, then merged with the objects already shown, so that
 * objects are taken from the pool, moved or given back, and its rays are drawn last. dataList and
 * objList hold the same keys: add fills both and remove clears both, while the merge walks
 * dataList alone. Shape and mesh are set when an object is added, position and scale whenever a
 * packet lists it. OnCreated has to build the pool before a packet arrives.
 */
#include "devtools/server_objects.h"

#include "engine/core/log.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/template.h"
#include "foundation/math/exmath_engine.h"

namespace Vyperon {

using ExMath_Engine::ToEngine;
using VyperGame::Gaming::SimpleGame::ShapeType;
using VyperGame::Packet::RayDebugData;

void SimpleGODebugObject::OnCreated() {
    autoMesh = &Object().GetOrAdd<AutoMesh>();
}

void SimpleGODebugObject::SetData(const SimpleGODebugData& data) {
    id = data.goid;
    if (!data.colData)
        throw PayloadError("A server object has no collision shape.");
    switch (data.colData->type) {
    case ShapeType::Box:
        autoMesh->SpawnBoxMesh(ToEngine(data.colData->halfSize()));
        break;
    case ShapeType::Sphere:
        autoMesh->SpawnSphereMesh(data.colData->radius());
        break;
    }
}

void SimpleGODebugObject::SetColor(const Color& color) {
    autoMesh->SetColor(color);
}

void SimpleGODebugObject::MarkRayDetect(const Color& color) {
    // The first mark wins: an object marked red and then yellow stays red until CancelRayDetect.
    if (rayDetected_)
        return;
    rayDetected_ = true;
    SetColor(color);
}

void SimpleGODebugObject::CancelRayDetect() {
    // Without a mark there is nothing to undo, so a colour given through SetColor alone is left as
    // it is.
    if (!rayDetected_)
        return;
    rayDetected_ = false;
    autoMesh->RecoverColor();
}

// The handle holds a non-const object, hence the cast; Create uses the template only as the source
// of its copies.
SimpleGODebugObjectPool::SimpleGODebugObjectPool(const SimpleGODebugObject& templateObject, SceneObject* storage)
    : template_(const_cast<SimpleGODebugObject*>(&templateObject)), storage_(storage) {}

SimpleGODebugObjectPool::Item SimpleGODebugObjectPool::Get(const int& goid) {
    Item item = ObjectPool::Get(goid);
    tracker_.Add(item);
    return item;
}

void SimpleGODebugObjectPool::Recycle(const Item& item) {
    ObjectPool::Recycle(item);
    tracker_.RemoveAll([&](const Item& out) { return out == item; });
}

SimpleGODebugObjectPool::Item SimpleGODebugObjectPool::Create() {
    SceneObject& copy = Instantiate(template_->Object());
    return copy.Get<SimpleGODebugObject>();
}

void SimpleGODebugObjectPool::Destroy(const Item& item) {
    if (item)
        item->Object().Destroy();
}

void SimpleGODebugObjectPool::SuppleHandler(const Item& item) {
    item->Object().SetActive(false);
    if (storage_)
        item->Object().SetParent(storage_.Get());
}

void SimpleGODebugObjectPool::GetHandler(const Item& item, const int& goid) {
    // Switching off first means that the object comes on with its new id already in place, even if
    // it was active before.
    item->Object().SetActive(false);
    item->id = goid;
    item->Object().SetActive(true);
}

void SimpleGODebugReceiver::OnCreated() {
    if (!templateObject)
        throw std::invalid_argument("SimpleGODebugReceiver needs a template object.");
    pool = std::make_unique<SimpleGODebugObjectPool>(*templateObject, storage.Get());
    pool->Supple(kSuppliedObjects);
    dataList.clear();
    objList.clear();
}

// The handles in the lists are dropped before the pool that they came from.
void SimpleGODebugReceiver::OnDestroyed() {
    objList.clear();
    dataList.clear();
    pool.reset();
}

void SimpleGODebugReceiver::GameDataReceive(const Value& objs) {
    const auto& packet = objs.Get<SimpleGODebugPacket>();
    // Both limits are inclusive: 2048 objects pass and 2049 are refused, before anything is
    // copied.
    if (packet.datas.size() > kMaxObjects || packet.rays.size() > kMaxRays)
        throw PayloadError(fmt::format("A debug packet of {} objects and {} rays is too large.", packet.datas.size(),
                                       packet.rays.size()));
    std::vector<SimpleGODebugData> datas;
    datas.reserve(packet.datas.size());
    for (const auto& data : packet.datas) {
        // A null entry refuses the packet before compare runs, so the objects on show stay as they
        // were.
        if (!data)
            throw PayloadError("A debug packet lists a null object.");
        datas.push_back(*data);
    }
    compare(datas);
    drawRays(packet.rays);
}

// One pass over two lists in ascending id order: what only the old one has goes, what only the new one has comes.
void SimpleGODebugReceiver::compare(const std::vector<SimpleGODebugData>& datas) {
    // With 2 and 5 shown and a packet of 2, 3 and 5, the pass updates 2, adds 3 and updates 5.
    // Both sides must ascend: the map does so by itself, the packet has to arrive that way.
    auto old = dataList.begin();
    std::size_t i = 0;
    const auto removeOld = [&] {
        // The data is copied and the iterator moved on first, because remove erases the map node
        // that both refer to.
        const SimpleGODebugData gone = old->second;
        ++old;
        remove(gone);
    };
    while (old != dataList.end() && i < datas.size()) {
        if (old->first < datas[i].goid) {
            removeOld();
        } else if (datas[i].goid < old->first) {
            // Inserting into a std::map keeps its iterators valid, and the new key sorts before
            // the one old points to, so the pass does not meet it again.
            add(datas[i++]);
        } else {
            update(datas[i++]);
            ++old;
        }
    }
    // At most one of these two loops has work, as the merge ends when either side runs out.
    while (old != dataList.end())
        removeOld();
    for (; i < datas.size(); ++i)
        add(datas[i]);
}

void SimpleGODebugReceiver::add(const SimpleGODebugData& data) {
    // This also catches an id repeated within one packet: for 7 and 7 the first is added or
    // updated, and the second ends up here. It is checked before the pool is asked, so no object
    // is taken for it.
    if (dataList.contains(data.goid))
        throw PayloadError(fmt::format("A debug packet lists object {} twice.", data.goid));
    const SimpleGODebugObjectPool::Item object = pool->Get(data.goid);
    // The box is built around the local position, which a reused object still has from its last use.
    object->Object().SetLocalPosition(Vec3(0));
    object->SetData(data);
    dataList[data.goid] = data;
    objList[data.goid] = object;
    Place(*object, data);
}

void SimpleGODebugReceiver::update(const SimpleGODebugData& data) {
    SimpleGODebugObject& object = *objList.at(data.goid);
    // The mesh is not rebuilt here; only the placement follows the new data.
    object.Object().SetActive(true);
    Place(object, data);
}

void SimpleGODebugReceiver::remove(const SimpleGODebugData& data) {
    const int goid = data.goid;
    // The handle is copied out before the entry is erased, as the pool still needs it.
    const Handle<SimpleGODebugObject> object = objList.at(goid);
    dataList.erase(goid);
    objList.erase(goid);
    pool->Recycle(object);
}

void SimpleGODebugReceiver::Place(SimpleGODebugObject& object, const SimpleGODebugData& data) const {
    object.Object().SetPosition(ToEngine(data.position) + offset);
    object.Object().SetLocalScale(ToEngine(data.scale));
}

void SimpleGODebugReceiver::drawRays(const std::vector<RayDebugData>& rays) const {
    for (const RayDebugData& ray : rays) {
        const Vec3 origin = ToEngine(ray.origin);
        // The length of direct counts, as the line ends at origin plus direct: once converted, (1,
        // 0, 0) and (0, 0, 5) give an end at (1, 0, 5).
        DebugLines::Draw(origin, origin + ToEngine(ray.direct), rayColor);
    }
}

std::string SimpleGODebugReceiver::GetIDString(const std::vector<Handle<SimpleGODebugObject>>& objects) {
    std::vector<int> ids;
    // The handles are followed without a test, so each must still have its object. Ids 3 and 8
    // give "3, 8", and an empty list gives an empty text.
    for (const Handle<SimpleGODebugObject>& object : objects)
        ids.push_back(object->id);
    return GetListString(ids);
}

std::string SimpleGODebugReceiver::GetIDString(const std::vector<SimpleGODebugData>& datas) {
    std::vector<int> ids;
    for (const SimpleGODebugData& data : datas)
        ids.push_back(data.goid);
    return GetListString(ids);
}

} // namespace Vyperon
