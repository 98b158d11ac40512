/*
 * Turns a skin id into templates and a material by way of its row in the snake table, whose model
 * name plus a suffix names each part. SkinData asks AssetBundleTheme for them, while
 * SnakeAssetManger accepts only what its own lists hold. LoadAll walks the whole table to load the
 * same names ahead of use.
 */
#include "foundation/assets/skin_data.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "foundation/bundles/asset_bundle_theme.h"
#include "foundation/tables/tables.h"

namespace Vyperon {
namespace {

SnakeTable::Row RowOf(const std::string& skinID) {
    return UserServer::Table.Snake.GetByID(skinID);
}

// Only warns: the caller still receives the empty template and has to check it.
Template RequiredPart(const std::string& name, std::string_view noun) {
    const Template part = AssetBundleTheme::GetSceneObject(name);
    if (!part)
        Log::Warning("找不到 [{}] 這個{}。", name, noun);
    return part;
}

// For the model "Cobra" it tries "Cobra_body", "Cobra_body_1" and "Cobra_body_2" in that order.
// Gaps are skipped, so an index in the result need not equal the suffix.
template <class Find>
std::vector<Template> BodiesOf(const std::string& model, Find find) {
    std::vector<Template> bodies;
    for (const char* detail : {"", "_1", "_2"})
        if (Template body = find(model + "_body" + detail))
            bodies.push_back(std::move(body));
    return bodies;
}

} // namespace

Template SkinData::GetHead(const std::string& skinID) {
    return RequiredPart(RowOf(skinID).Model + "_head", "頭部");
}

Template SkinData::GetNeck(const std::string& skinID) {
    return RequiredPart(RowOf(skinID).Model + "_neck", "頸部");
}

Template SkinData::GetBody(const std::string& skinID, std::string_view detail) {
    return AssetBundleTheme::GetSceneObject(RowOf(skinID).Model + "_body" + std::string(detail));
}

std::vector<Template> SkinData::GetBodys(const std::string& skinID) {
    return BodiesOf(RowOf(skinID).Model, AssetBundleTheme::GetSceneObject);
}

Template SkinData::GetTail(const std::string& skinID) {
    return RequiredPart(RowOf(skinID).Model + "_tail", "尾巴");
}

std::shared_ptr<Material> SkinData::GetMaterial(const std::string& skinID) {
    const std::string name = RowOf(skinID).Material;
    auto material = AssetBundleTheme::GetMaterial(name);
    if (!material)
        Log::Warning("找不到 [{}] 這個材質球。", name);
    return material;
}

Template SkinData::GetShowCase(const std::string& skinID) {
    const Template showcase = AssetBundleTheme::GetSceneObject(GetShowName(skinID));
    if (!showcase)
        Log::Warning("找不到 [{}] 這個顯示姿勢。", skinID);
    return showcase;
}

std::string SkinData::GetShowName(const std::string& skinID) {
    return RowOf(skinID).Showcase;
}

void SkinData::LoadAll() {
    struct Loaded final : EngineService {
        bool isDone = false;
    };
    // The flag is set before the loading starts, so a later call returns at once even if the first
    // did not get through.
    if (std::exchange(Engine::Service<Loaded>().isDone, true))
        return;
    const auto load = [](const std::string& name) {
        // The prototype itself is not kept here; the call is made for the loading it causes.
        if (const Template part = AssetBundleTheme::GetSceneObject(name))
            Log::Guarded(name, [&] { part.Prototype(); });
    };
    for (const SnakeTable::Row& row : UserServer::Table.Snake.GetAllRows()) {
        for (const char* part : {"_head", "_neck", "_tail", "_body", "_body_1", "_body_2"})
            load(row.Model + part);
        load(row.Showcase);
        AssetBundleTheme::GetMaterial(row.Material);
    }
}

ModelBundle SnakeAssetManger::GetBundleModel(const std::string& id) const {
    // Checked first because fetching a row for an unknown id throws. S001 must therefore stay in
    // the table.
    const bool isKnown = UserServer::Table.Snake.HasByID(id);
    if (!isKnown)
        Log::Warning("Can't find the skin id named {}, use S001 instead", id);
    const SnakeTable::Row row = RowOf(isKnown ? id : "S001");

    const auto find = [this](const std::string& name) {
        // A template is made only for a name listed in SnakePrefab, so a part known elsewhere but
        // not listed here comes back empty.
        return std::ranges::count(SnakePrefab, name, &Template::Name) > 0 ? Template(name) : Template();
    };
    const auto material = std::ranges::find(SnakeMaterial, row.Material, &Material::name);
    // The theme colour and the area effects are not set here and keep their defaults.
    return {.headModel = find(row.Model + "_head"),
            .neckModel = find(row.Model + "_neck"),
            .tailModel = find(row.Model + "_tail"),
            .bodyModels = BodiesOf(row.Model, find),
            .material = material == SnakeMaterial.end() ? nullptr : *material};
}

} // namespace Vyperon
