// Finds the templates and the material that make up a hero's skin.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/template.h"
#include "foundation/singleton.h"

namespace Vyperon {

class Material;

// Everything that one snake looks like.
struct ModelBundle {
    Template headModel, neckModel, tailModel;
    std::vector<Template> bodyModels;
    std::shared_ptr<Material> material;
    Color themeColor = kBlack;
    Template rsTrap, rsJet, rsSuffer;
};

// Looks among all assets. A missing asset is answered with an empty value; a skin id without a row throws.
class SkinData final : public SceneSingleton<SkinData> {
public:
    static Template GetHead(const std::string& skinID);
    static Template GetNeck(const std::string& skinID);
    static Template GetBody(const std::string& skinID, std::string_view detail = {});
    // The variants that exist, which a snake uses in turn.
    static std::vector<Template> GetBodys(const std::string& skinID);
    static Template GetTail(const std::string& skinID);
    static std::shared_ptr<Material> GetMaterial(const std::string& skinID);
    static Template GetShowCase(const std::string& skinID);
    static std::string GetShowName(const std::string& skinID);
    // Loads the parts and materials of every skin in the table, once for the engine. A match calls it while it
    // loads, so that a skin seen for the first time later costs neither a pause nor memory that the matches before
    // did not hold. What is missing is left to the look-ups above to report.
    static void LoadAll();
};

// Looks only among the assets that its scene gave it.
class SnakeAssetManger final : public SceneSingleton<SnakeAssetManger> {
public:
    std::vector<Template> SnakePrefab;
    std::vector<std::shared_ptr<Material>> SnakeMaterial;
    VY_FIELDS(SnakePrefab, SnakeMaterial)

    // An unknown id gets the first hero's skin.
    ModelBundle GetBundleModel(const std::string& id) const;
};

} // namespace Vyperon
