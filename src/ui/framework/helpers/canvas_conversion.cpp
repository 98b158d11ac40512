/*
 * Copies a canvas's widget tree by way of a flat capture. Catch writes the active widgets into
 * parallel arrays, one entry per widget in each, with parents ahead of their children.
 * CanvasToWidgetBuilder builds from a stored capture under a new root widget, while
 * CanvasConverter captures and builds in one go directly on the canvas. Both call Prepare first,
 * then make, record, order and place the widgets by rising index, and add the animators last. That
 * order matters, because parents and depths are looked up among the widgets already recorded.
 */
#include "ui/framework/helpers/canvas_conversion.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/assets_manager.h"

namespace Vyperon {

namespace {

// A picture's fill mode that covers its whole rectangle.
constexpr int kStretch = 0;

// Walks depth first and adds an object before its children, so a parent's index is smaller than
// its child's; ParentOf relies on this. An object without a widget adds nothing, but its children
// are still visited. Inactive children are left out with all they hold, while the starting object
// is taken whether active or not.
void CollectElements(SceneObject& object, std::vector<Widget*>& elements) {
    if (auto* widget = object.Get<Widget>())
        elements.push_back(widget);
    for (SceneObject* child : object.Children())
        if (child->IsActive())
            CollectElements(*child, elements);
}

} // namespace

void CanvasCatcher::Catch() {
    if (!CanvasRoot)
        return;
    std::vector<Widget*> elements;
    CollectElements(*CanvasRoot, elements);
    const auto clear = [](auto&... arrays) { (arrays.clear(), ...); };
    // Emptying the arrays lets Catch run again on the same component. An array added to the
    // capture must be cleared here and get exactly one push per element below, or its indices stop
    // matching the others.
    clear(CanvasElement, elementObjectName, parentsIndex, isMaskableGraphic, isImage, isAdditive, imageWidth,
          imageHeight, spriteName, imageColor, isText, textText, textColor, fontSize, isTextOutline, isTextShadow,
          effectDistance, effectColor, isTextGradient, gradientTop, gradientBottom, animators, localPosition,
          localEulerAngles, localScale, anchorMax, anchorMin, offsetMax, offsetMin, pivot, sizeDelta,
          particleSystemName);
    for (Widget* element : elements) {
        SceneObject& object = element->Object();
        CanvasElement.emplace_back(element);
        // Looks at the direct parent alone. If that object has no widget, or lies outside the
        // captured tree as the root's parent does, the result is -1 and the copy later hangs from
        // the build's root.
        const auto parent = std::ranges::find(elements, object.Parent() ? object.Parent()->Get<Widget>() : nullptr);
        parentsIndex.push_back(parent == elements.end() ? -1 : static_cast<int>(parent - elements.begin()));

        auto* graphic = dynamic_cast<Graphic*>(element);
        auto* image = dynamic_cast<ImageWidget*>(element);
        auto* text = dynamic_cast<TextWidget*>(element);
        const LetterEffect* outline = text ? object.Get<Outline>() : nullptr;
        // A label carries one effect at most: with an outline present, the shadow is ignored, and
        // both share the effect arrays.
        const LetterEffect* shadow = text && !outline ? object.Get<Shadow>() : nullptr;
        const LetterEffect* effect = outline ? outline : shadow;
        const TextGradient* gradient = text ? object.Get<TextGradient>() : nullptr;
        const Vec2 size = element->Size();
        isMaskableGraphic.push_back(graphic != nullptr);
        isImage.push_back(image != nullptr);
        isAdditive.push_back(image && image->IsAdditive());
        imageWidth.push_back(image ? static_cast<int>(size.x) : 0);
        imageHeight.push_back(image ? static_cast<int>(size.y) : 0);
        spriteName.push_back(image ? image->Sprite() : "");
        imageColor.push_back(image ? image->GetColor() : kWhite);
        isText.push_back(text != nullptr);
        textText.push_back(text ? text->Text() : "");
        textColor.push_back(text ? text->GetColor() : kWhite);
        const int fitted = text ? text->Get("fittedSize").As<int>() : 0;
        // The size the text was fitted to wins over the nominal one: a font size of 40 fitted to
        // 28 is stored as 28, while a fitted size of 0 stores 40.
        fontSize.push_back(!text ? 0 : fitted >= 1 ? fitted : text->FontSize());
        isTextOutline.push_back(outline != nullptr);
        isTextShadow.push_back(shadow != nullptr);
        effectDistance.push_back(effect ? Vec3(effect->effectDistance, 0) : Vec3(0));
        effectColor.push_back(effect ? effect->effectColor : kClear);
        isTextGradient.push_back(gradient != nullptr);
        gradientTop.push_back(gradient ? gradient->topColor : kWhite);
        gradientBottom.push_back(gradient ? gradient->bottomColor : kWhite);
        const auto* animation = object.Get<Animation>();
        // An empty optional means no Animation at all, which AddAnimators tells apart from an
        // Animation whatever its controller holds.
        animators.push_back(animation ? std::optional(animation->Controller()) : std::nullopt);
        particleSystemName.push_back(graphic && object.Get<ParticleSystem>() ? object.Name() : "");

        elementObjectName.push_back(object.Name());
        localPosition.push_back(object.LocalPosition());
        localEulerAngles.push_back(object.LocalEulerAngles());
        localScale.push_back(object.LocalScale());
        anchorMax.push_back(element->AnchorMax);
        anchorMin.push_back(element->AnchorMin);
        // A widget without a size of its own is captured at its current size.
        const Vec2 span = element->SizeDelta.value_or(size);
        // The offsets are the rectangle's corners around the anchored position. With position (10,
        // 20), span (100, 50) and pivot (0.5, 0.5) they are (-40, -5) and (60, 45). Place reverses
        // this from offsetMin: -40 + 100 * 0.5 gives 10 again.
        offsetMin.push_back(element->AnchoredPosition() - span * element->Pivot);
        offsetMax.push_back(element->AnchoredPosition() + span * (Vec2(1) - element->Pivot));
        pivot.push_back(element->Pivot);
        sizeDelta.push_back(span);
    }
}

const std::vector<std::string>* CanvasToWidgetBase::getAltas(std::string_view name) {
    if (!AssetsManager::inst)
        return nullptr;
    // The letter may stand anywhere in the name and its case counts. S is tested first, so a name
    // holding both S and U is looked up in respawnSkinAltas.
    if (name.find('S') != std::string_view::npos)
        return &AssetsManager::inst->respawnSkinAltas;
    if (name.find('U') != std::string_view::npos)
        return &AssetsManager::inst->gamePlayAltas;
    return nullptr;
}

ImageWidget& CanvasToWidgetBase::AddSprite(SceneObject& parent, std::string_view name, std::string_view sprite) {
    auto& image = SceneObject::Create(std::string(name), &parent).Add<ImageWidget>();
    // A sprite missing from its list leaves the image bare, but the widget is still made, so the
    // element keeps its entry and its children keep their parent.
    if (const auto* atlas = getAltas(sprite); atlas && std::ranges::find(*atlas, sprite) != atlas->end())
        image.SetSprite(sprite);
    return image;
}

// When a texture of that name exists, the new TextureWidget is returned without its sprite set.
// Callers find it with a dynamic_cast and set the sprite themselves.
Graphic& CanvasToWidgetBase::AddLargeImage(SceneObject& parent, std::string_view name, std::string_view sprite) {
    if (Texture::Find(sprite))
        return SceneObject::Create(std::string(name), &parent).Add<TextureWidget>();
    return AddSprite(parent, name, sprite);
}

TextWidget& CanvasToWidgetBase::AddLabel(SceneObject& parent, const CanvasCatcher& capture, int index) {
    const auto i = static_cast<std::size_t>(index);
    TextWidget& label = AssetsManager::AddPrefabLabel(parent, capture.textText[i]);
    label.Object().SetName(capture.elementObjectName[i]);
    label.SetFontSize(capture.fontSize[i]);
    label.SetColor(capture.textColor[i]);
    if (capture.isTextOutline[i])
        label.SetEffect(TextEffect::Outline8, Vec2(capture.effectDistance[i]), capture.effectColor[i]);
    if (capture.isTextGradient[i]) {
        label.SetGradient(true, capture.gradientTop[i], capture.gradientBottom[i]);
        // Replaces the captured text colour set above, so that the label's own colour is white
        // under the gradient.
        label.SetColor(kWhite);
    }
    return label;
}

void CanvasToWidgetBase::Place(Widget& widget, const CanvasCatcher& capture, int index) {
    const auto i = static_cast<std::size_t>(index);
    SceneObject& object = widget.Object();
    object.SetName(capture.elementObjectName[i]);
    object.SetLocalEulerAngles(capture.localEulerAngles[i]);
    object.SetLocalScale(capture.localScale[i]);
    widget.AnchorMax = capture.anchorMax[i];
    widget.AnchorMin = capture.anchorMin[i];
    widget.Pivot = capture.pivot[i];
    // The size loses its fraction, but the position below uses the full captured span, so 100.7
    // becomes a width of 100 without moving the anchored position.
    widget.SizeDelta = Vec2(glm::trunc(capture.sizeDelta[i]));
    widget.SetAnchoredPosition(capture.offsetMin[i] + capture.sizeDelta[i] * capture.pivot[i]);
}

// Must follow the capture and precede ParentOf, SetDepth and AddAnimators, which index these
// arrays without checking their size.
void CanvasToWidgetBase::Prepare(const CanvasCatcher& capture) {
    uiwidgets.assign(static_cast<std::size_t>(capture.Count()), nullptr);
    depths.assign(static_cast<std::size_t>(capture.Count()), 0);
}

SceneObject& CanvasToWidgetBase::ParentOf(const CanvasCatcher& capture, int index, SceneObject& root) const {
    const int parent = capture.parentsIndex[static_cast<std::size_t>(index)];
    // Falls back to the root for an element without a captured parent, and for a parent index that
    // is not yet built.
    if (parent < 0 || parent >= index || !uiwidgets[static_cast<std::size_t>(parent)])
        return root;
    return uiwidgets[static_cast<std::size_t>(parent)]->Object();
}

// Expects uiwidgets[index] to be set already. The object goes in front of the first built sibling
// with a greater depth, and after those of equal depth. With siblings at depths 3 and 105, a new
// depth of 4 passes the first, stops at the second and yields place 1.
void CanvasToWidgetBase::SetDepth(int index, int depth) {
    depths[static_cast<std::size_t>(index)] = depth;
    SceneObject& object = uiwidgets[static_cast<std::size_t>(index)]->Object();
    if (!object.Parent())
        return;
    // Siblings that no element made keep their places below.
    int place = 0;
    for (SceneObject* sibling : object.Parent()->Children()) {
        // The object is already among its parent's children; counting it would push its place one
        // too far.
        if (sibling == &object)
            continue;
        const auto made = std::ranges::find_if(
            uiwidgets, [&](const Handle<Widget>& widget) { return widget && &widget->Object() == sibling; });
        if (made != uiwidgets.end() && depths[static_cast<std::size_t>(made - uiwidgets.begin())] > depth)
            break;
        ++place;
    }
    object.SetSiblingIndex(place);
}

// A separate pass after the build, so each Animation is added to an object whose captured children
// already exist and bear their names.
void CanvasToWidgetBase::AddAnimators(const CanvasCatcher& capture) {
    for (int i = 0; i < capture.Count(); ++i)
        if (const auto& controller = capture.animators[static_cast<std::size_t>(i)];
            controller && uiwidgets[static_cast<std::size_t>(i)])
            uiwidgets[static_cast<std::size_t>(i)]->Object().Add<Animation>(
                [&](Animation& added) { added.SetController(*controller); });
}

// Prefers the nearest canvas above this object, then falls back to one found in the scenes. The
// result can be null, and both callers stop on that.
Canvas* CanvasToWidgetBase::FindCanvas() const {
    auto* canvas = Object().GetInParents<Canvas>();
    return canvas ? canvas : Scenes::FindOfType<Canvas>();
}

void CanvasToWidgetBuilder::Build(const Action& callback) {
    // Runs before anything is checked, and so also when the build then fails. As uData and
    // attachRoot are read afterwards, the callback may still set them.
    callback();
    Canvas* canvas = FindCanvas();
    if (!uData || !canvas) {
        Log::Error("{} has no capture to build, or no canvas to build it on.", Object().Name());
        return;
    }
    const CanvasCatcher& capture = *uData;
    Prepare(capture);
    uiScreen = Canvas::StageSize();
    // The canvas chosen here stays in attachRoot, so a later Build uses it again.
    if (!attachRoot)
        attachRoot = &canvas->Object();
    // Filling its parent, the root widget stands for the screen: what the canvas pinned to the screen's sides stays
    // pinned to them.
    instCanvasToWidget = &SceneObject::Create("CanvasToWidget_" + capture.Object().Name(), attachRoot.Get())
                              .Add<Widget>([](Widget& root) {
                                  root.AnchorMin = Vec2(0), root.AnchorMax = Vec2(1), root.SizeDelta = Vec2(0);
                              });
    for (int i = 0; i < capture.Count(); ++i) {
        Widget& widget = Make(ParentOf(capture, i, instCanvasToWidget->Object()), i);
        // Has to come before SetLook, whose SetDepth reads this entry, and before the next
        // element, which may be a child of this one.
        uiwidgets[static_cast<std::size_t>(i)] = &widget;
        SetLook(widget, i);
        Place(widget, capture, i);
    }
    AddAnimators(capture);
    // The finished tree stays hidden until something activates instCanvasToWidget.
    instCanvasToWidget->Object().SetActive(false);
}

void CanvasToWidgetBuilder::SetLook(Widget& widget, int index) {
    const CanvasCatcher& capture = *uData;
    const auto i = static_cast<std::size_t>(index);
    const int depth = baseLayer + index;
    auto* label = dynamic_cast<TextWidget*>(&widget);
    // Labels get fontLayer on top of their depth. If that were 100 and baseLayer 0, a label at
    // index 2 would have depth 102 and stay above a sibling picture at index 3.
    SetDepth(index, label ? depth + fontLayer : depth);
    if (!label)
        return;
    // Comes to 0 for sizes up to kSpacedFontSize and to 1 for anything larger.
    label->SetLineSpacing(std::clamp(capture.fontSize[i] - kSpacedFontSize, 0, 1));
    if (capture.isTextShadow[i]) {
        const Vec3 distance = capture.effectDistance[i];
        // The vertical distance changes sign, so (2, -3) is passed as (2, 3). Outlines, set in
        // AddLabel, keep theirs.
        label->SetEffect(TextEffect::Shadow, {distance.x, -distance.y}, capture.effectColor[i]);
    }
}

Widget& CanvasToWidgetBuilder::Make(SceneObject& parent, int index) {
    const CanvasCatcher& capture = *uData;
    const auto i = static_cast<std::size_t>(index);
    const std::string& name = capture.elementObjectName[i];
    const std::string& sprite = capture.spriteName[i];
    const int area = capture.imageWidth[i] * capture.imageHeight[i];
    // The kinds are tried in this order: image, text, particle effect, plain widget. An element
    // that is both a graphic with a particle system and an image is therefore built as an image.
    if (capture.isImage[i]) {
        Graphic* image = nullptr;
        if (sprite.empty()) {
            auto& black = SceneObject::Create(name, &parent).Add<ImageWidget>();
            black.SetTexture(*Texture::Black());
            black.Set("fillMode", kStretch);
            image = &black;
        } else {
            // An area of exactly kLargeArea counts as large here, but the repeat further down
            // needs more than that.
            image = area < kLargeArea ? &AddSprite(parent, name, sprite) : &AddLargeImage(parent, name, sprite);
        }
        image->SetColor(capture.imageColor[i]);
        // The glow material of our pictures adds their light to what lies below.
        if (capture.isAdditive[i] && !sprite.empty())
            image->SetAdditive(true);
        if (auto* texture = dynamic_cast<TextureWidget*>(image)) {
            texture->SetSprite(sprite);
            // Stretched across a screen wider than the design, the texture repeats rather than widens.
            const Vec2 screen = Screen::Size();
            // Applies when the anchors span the full width. For a 1920 x 1080 stage on a 2400 x
            // 1080 screen the divisor is 1080 / 1080 * 1920 = 1920, so the texture repeats 1.25
            // times; with equal proportions it is 1.
            if (area > kLargeArea && capture.anchorMin[i].x == 0 && capture.anchorMax[i].x == 1)
                texture->SetUvRect({0, 0, screen.x / (screen.y / uiScreen.y * uiScreen.x), 1});
        }
        image->Object().Add<CanvasToWidgetColorUpdate>(
            [&](CanvasToWidgetColorUpdate& follow) { follow.color = capture.imageColor[i]; });
        return *image;
    }
    if (capture.isText[i]) {
        TextWidget& label = AddLabel(parent, capture, index);
        // The component holds the captured colour even where AddLabel made the label white for a
        // gradient. It writes nothing until its color field changes, so the white stays until
        // then.
        label.Object().Add<CanvasToWidgetColorUpdate>(
            [&](CanvasToWidgetColorUpdate& follow) { follow.color = capture.textColor[i]; });
        return label;
    }
    if (capture.isMaskableGraphic[i] && !capture.particleSystemName[i].empty()) {
        const Template effect = AssetsManager::GetUIEff(capture.particleSystemName[i]);
        // An effect that cannot be found becomes an empty object, so the element still has a
        // widget for its children to hang from.
        SceneObject& made = effect ? Instantiate(effect, &parent) : SceneObject::Create(name, &parent);
        return made.GetOrAdd<Widget>();
    }
    return SceneObject::Create(name, &parent).Add<Widget>();
}

void CanvasToWidgetColorUpdate::OnStart() {
    uig = Object().Get<Graphic>();
    // Starting out equal keeps the first frame from overwriting the graphic's colour.
    preColor = color;
}

void CanvasToWidgetColorUpdate::OnFrame() {
    // Passes on changes of the field alone, so a colour set directly on the graphic lasts until
    // the field next changes.
    if (uig && color != preColor) {
        uig->SetColor(color);
        preColor = color;
    }
}

void CanvasConverter::OnStart() {
    Canvas* canvas = FindCanvas();
    if (!CanvasRoot || !canvas)
        return;
    auto& capture = Object().GetOrAdd<CanvasCatcher>();
    capture.CanvasRoot = CanvasRoot;
    // The capture is complete before the first copy is made, so new widgets under the canvas are
    // not caught themselves. Prepare must come after it, since it takes its sizes from the
    // capture's count.
    capture.Catch();
    Prepare(capture);
    for (int i = 0; i < capture.Count(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Elements without a captured parent go straight onto the canvas; unlike Build, no root
        // widget is put in between.
        SceneObject& parent = ParentOf(capture, i, canvas->Object());
        const std::string& name = capture.elementObjectName[index];
        const std::string& sprite = capture.spriteName[index];
        Widget* made = nullptr;
        if (capture.isImage[index] && !sprite.empty()) {
            const Vec2 span = capture.sizeDelta[index];
            // Measures the area from the captured span, not from the whole-number image sizes that
            // the builder uses.
            if (span.x * span.y < kLargeArea) {
                made = &AddSprite(parent, name, sprite);
            } else {
                Graphic& large = AddLargeImage(parent, name, sprite);
                if (auto* texture = dynamic_cast<TextureWidget*>(&large))
                    texture->SetSprite(sprite);
                large.SetColor(capture.imageColor[index]);
                made = &large;
            }
        } else if (capture.isImage[index]) {
            // An image without a sprite becomes a stretched white texture tinted with the captured
            // colour; the builder starts from black in this case.
            auto& white = SceneObject::Create(name, &parent).Add<ImageWidget>();
            white.SetTexture(*Texture::White());
            white.Set("fillMode", kStretch);
            white.SetColor(capture.imageColor[index]);
            made = &white;
        } else if (capture.isText[index]) {
            TextWidget& label = AddLabel(parent, capture, i);
            label.SetLineSpacing(kLineSpacing);
            made = &label;
        } else {
            made = &SceneObject::Create(name, &parent).Add<Widget>();
        }
        uiwidgets[index] = made;
        // Depth follows the index alone, so labels are not lifted above later pictures as they are
        // in the builder.
        SetDepth(i, kDepth + i);
        Place(*made, capture, i);
    }
    AddAnimators(capture);
}

} // namespace Vyperon
