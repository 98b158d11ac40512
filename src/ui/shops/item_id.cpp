/*
 * Builds the cell's widgets in code, fills them from the item table and sets them moving. OnStart
 * runs Build, in which Picture and Label create the parts and note a depth for each; the depths
 * are then turned into sibling order and AddLoops attaches the tweens. Only after that can refresh
 * write an item's values, since it works on the built parts. Positions are given on a design sheet
 * and converted by Place.
 */
#include "ui/shops/item_id.h"

#include <ranges>

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/assets/assets_manager.h"
#include "foundation/tables/tables.h"
#include "match/world/game_play_statistics.h"

namespace Vyperon {
namespace {

// The design's pictures, the art that stands for them, and the size to show it at where ours is drawn larger than
// the cell has room for.
struct Art {
    std::string_view sprite;
    std::optional<Vec2> size;
};
// The transparent comparator lets Sprite search with a string_view without making a string. An
// entry with an empty size is shown at the art's native size.
const std::map<std::string, Art, std::less<>> kArt{
    {"E001", {"I001", Vec2(130)}},      {"U04101", {"ui_ribbon", Vec2(218, 70)}}, {"U00014", {"UA06205", {}}},
    {"U04102", {"ui_glow", Vec2(214)}}, {"UI02002", {"fx_star", Vec2(104)}},
};

// The keys lie at 0 up to 0.49 and at 1 from 0.5, so the badge snaps between its two sizes instead
// of gliding.
const Curve kBadgeCurve{{{0, 0}, {0.49f, 0, 0, 9}, {0.5f, 1, 9, 0}, {1, 1}}};
const Curve kHaloScaleCurve{{{0, 0}, {1, 1, 2, 0}}};
// Alpha is 0 at both ends, which hides the moment when the loop throws the halo back from its
// largest size to its smallest. In a round of 4 seconds it is full at 0.4 and starts to fade at
// 2.8.
const Curve kHaloAlphaCurve{{{0, 0}, {0.1f, 1}, {0.7f, 1}, {1, 0}}};
// Two beats and a rest: over 0.8 seconds the board peaks at 0.16 and, a little lower, at 0.32,
// then stays still from 0.4 on.
const Curve kBoardCurve{{{0, 0}, {0.2f, 1, 5, -5}, {0.3f, 0}, {0.4f, 0.8f, 5, -5}, {0.5f, 0}, {1, 0}}};
const Curve kFloatCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};

// Added switched off: the cell starts them all together once it is built.
template <class Kind, class Value>
Kind& AddLoop(SceneObject& object, Value from, Value to, float seconds, float delaySeconds, const Curve& curve) {
    // Both ends of the tween deduce the same Value, so they must be passed with the same type.
    Kind& tween = object.Add<Kind>();
    tween.SetEnabled(false);
    tween.style = TweenComponent::Style::Loop;
    tween.from = from;
    tween.to = to;
    tween.duration = seconds;
    tween.delay = delaySeconds;
    tween.animationCurve = curve;
    return tween;
}

} // namespace

std::string ItemID::Sprite(std::string_view designName) {
    const auto found = kArt.find(designName);
    return found == kArt.end() ? std::string() : std::string(found->second.sprite);
}

void ItemID::SetItemID(const std::string& id) {
    currentItemID = id;
    refresh();
}

void ItemID::refresh() {
    ItemTable::Row row = UserServer::Table.Item.GetByID(currentItemID);
    ItemPrice = row.DeadPrice();
    // The cast drops the fraction: a discount of 0.125 shows as 12.
    discount = static_cast<int>(row.Discount() * 100);
    mainIcon->SetSprite(row.Icon);
    // The images below the icon, switched off or not, must follow its picture, or they would keep
    // the shape of the former item.
    for (ImageWidget* glow : mainIcon->Object().GetAllInChildren<ImageWidget>(Inactive::Include))
        glow->SetSprite(row.Icon);
    itemName->SetText(row.Name());
    price->SetText(std::to_string(ItemPrice));
    percentage->SetText(fmt::format("-{}%", discount));
    priceDrop->Object().SetActive(false);
}

// Build comes first because refresh writes to the parts it creates. Without an ID the cell keeps
// the texts that Build gave it.
void ItemID::OnStart() {
    Build();
    if (!currentItemID.empty())
        refresh();
}

void ItemID::Place(Widget& widget, Vec2 designPosition) {
    GamePlayStatistics::DesignSpace2WidgetSpace(widget, designPosition, glm::ivec2(designSize));
}

// The design name must be in kArt: at() throws for an unknown one, where Sprite returns an empty
// string. The depth is only noted here and takes effect at the end of Build.
ImageWidget& ItemID::Picture(SceneObject& parent, const char* name, const char* designSprite, int depth) {
    ImageWidget& picture = SceneObject::Create(name, &parent).Add<ImageWidget>();
    const Art& art = kArt.at(designSprite);
    picture.SetSprite(art.sprite);
    if (art.size)
        picture.SetSize(*art.size);
    else
        picture.SetNativeSize();
    depths_.emplace_back(&picture.Object(), depth);
    return picture;
}

TextWidget& ItemID::Label(SceneObject& parent, const char* name, std::string_view text, int fontSize, int depth) {
    TextWidget& label = AssetsManager::AddPrefabLabel(parent, text);
    label.Object().SetName(name);
    label.Set("size", fontSize);
    depths_.emplace_back(&label.Object(), depth);
    return label;
}

void ItemID::Build() {
    const int B = baseLayer, F = fontLayer;
    SceneObject& cell = Object();
    root = &cell.GetOrAdd<Widget>();
    root->SetSize(widgetSize);
    // The cell stands at its design place while its parts are put on the same sheet. The price
    // board at y 986, for example, belongs 172 below the cell's 814.
    Place(*root, {331, 814});

    mainIcon = &Picture(cell, "mainIcon", "E001", B + 1);
    mainIcon->Object().SetLocalPosition(Vec3(0, 40, 0));
    AssetsManager::SpriteGlowEff(*mainIcon);

    itemName = &Label(cell, "itemName", "能量藥水(小)", 31, B + F + 2);
    itemName->SetSize({174, 44});
    itemName->Set("minimumSize", 20);
    itemName->Set("outlineColor", GamePlayStatistics::ColorTransformer({24, 66, 93, 255}));
    Place(*itemName, {353, 947});

    priceBoard = &Picture(cell, "priceBoard", "U04101", B + 1);
    Place(*priceBoard, {331, 986});
    price = &Label(priceBoard->Object(), "price", "30", 32, B + F + 2);
    price->SetSize({120, 44});
    price->Set("outlineColor", GamePlayStatistics::ColorTransformer({0, 65, 88, 255}));
    Place(*price, {421, 1008});
    // This last write decides the position: the label sits on the board's origin and, as its
    // child, moves and scales with it.
    price->Object().SetLocalPosition(Vec3(0));
    price->SetColor(kYellow);
    price->SetText(std::to_string(ItemPrice));

    diamond = &Picture(cell, "diamond", "U00014", B + 2);
    diamond->SetSize(Vec2(61));
    Place(*diamond, {344, 998});

    background = &Picture(cell, "background", "U04102", B);
    background->SetColor(Color(1, 0.85f, 0.4f, 0.8f));
    Place(*background, {333, 827});
    backgroundEcho = &Picture(cell, "backgroundEcho", "U04102", B);
    backgroundEcho->SetColor(background->GetColor());
    backgroundEcho->Object().SetLocalPosition(background->Object().LocalPosition());

    priceDrop = &Picture(cell, "priceDrop", "UI02002", B + 1);
    priceDrop->SetColor(GamePlayStatistics::ColorTransformer({255, 77, 94, 255}));
    priceDrop->Object().SetLocalPosition(Vec3(-80, 70, 0));
    percentage = &Label(priceDrop->Object(), "percentage", "-30%", 28, B + F + 2);
    percentage->SetSize({96, 40});
    percentage->SetColor(kYellow);
    // The heavy label is bold already.
    percentage->SetText(fmt::format("-{}%", discount));

    // A later sibling draws above an earlier one.
    std::ranges::stable_sort(depths_, {}, &std::pair<SceneObject*, int>::second);
    // Only direct children of the cell are numbered; the price and the percentage stay under their
    // own parents. Depths 20, 21, 22 and 62 give background and its echo 0 and 1, icon, board and
    // badge 2 to 4, diamond 5 and name 6. Equal depths keep the order of building.
    int index = 0;
    for (SceneObject* part : depths_ | std::views::keys)
        if (part->Parent() == &cell)
            part->SetSiblingIndex(index++);
    // These are plain pointers that serve the sorting alone, so none is kept past the build.
    depths_.clear();

    AddLoops();
    // Comes last, once the parts have been placed around the cell's design position; from here
    // they move along with it.
    cell.SetLocalPosition(pos);
}

void ItemID::AddLoops() {
    AddLoop<TweenScale>(priceDrop->Object(), Vec3(1), Vec3(1.1f), 0.5f, 0, kBadgeCurve);

    // The halo swells and fades; its copy follows half a round behind.
    constexpr float kHaloSeconds = 4;
    // One random delay serves both halos, so they stay 2 seconds apart: a delay of 1 gives the
    // echo 3.
    const float haloDelay = Random::Range(0.1f, 3.0f);
    for (auto [halo, delay] :
         {std::pair{background.Get(), haloDelay}, {backgroundEcho.Get(), haloDelay + kHaloSeconds / 2}}) {
        AddLoop<TweenScale>(halo->Object(), Vec3(0.8f), Vec3(1.6f), kHaloSeconds, delay, kHaloScaleCurve);
        AddLoop<TweenAlpha>(halo->Object(), 0.0f, 1.0f, kHaloSeconds, delay, kHaloAlphaCurve);
    }

    AddLoop<TweenScale>(priceBoard->Object(), Vec3(1), Vec3(1.05f), 0.8f, 0, kBoardCurve);

    // A larger discount makes the icon float higher and faster. At 30, d is 0.3: it rises 5.6 in a
    // round of about 3.1 seconds. The clamp keeps the round between 4 seconds at 0 and 2 at 100.
    const float d = Math::Clamp01(static_cast<float>(discount) / 100);
    const Vec3 place = mainIcon->Object().LocalPosition();
    AddLoop<TweenPosition>(mainIcon->Object(), place, place + Vec3(0, 2 * d + 5, 0), 4 / (d + 1),
                           Random::Range(0.0f, 5.0f), kFloatCurve);

    for (TweenComponent* tween : root->Object().GetAllInChildren<TweenComponent>(Inactive::Include)) {
        tween->ignoreTimeScale = false;
        tween->PlayForward();
    }
}

} // namespace Vyperon
