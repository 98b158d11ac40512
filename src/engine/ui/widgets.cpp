/*
 * Gives each kind of widget its behaviour on top of the QML control that holds its state. Values
 * from scene data wait in optional fields until OnCreated, when the control can take them; unset
 * ones leave the control's own value alone. Control signals are turned into events there as well,
 * and each handler reads the new value back from the control. Label effects and gradients are
 * applied at OnStart to the TextWidget on the same object. Meshes have no control and are painted
 * triangle by triangle with QPainter.
 */
#include "engine/ui/widgets.h"

#include "engine/render/texture.h"
#include "engine/ui/ui_host.h"

#include "engine/ui/qt/sprite_provider.h"
#include "engine/ui/qt/variants.h"
#include "engine/ui/qt/widget_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickPaintedItem>

namespace Vyperon {

namespace {

// Paints a MeshGraphic inside its frame. The graphic is held by a Handle, so a paint that comes
// after it is gone draws nothing.
class MeshItem final : public QQuickPaintedItem {
public:
    MeshItem(MeshGraphic& graphic, QQuickItem& parent) : QQuickPaintedItem(&parent), graphic_(&graphic) {
        setAntialiasing(true);
        FillParent(*this);
    }

    void paint(QPainter* painter) override {
        if (!graphic_)
            return;
        const std::vector<MeshGraphic::Vertex> vertices = graphic_->FillMesh();
        const QImage texture = LoadSprite(graphic_->mainTexture());
        // Triangles of one colour are filled as one shape, so that no seam shows between them.
        QPainterPath shape;
        // Vertices left over after the last full triangle are ignored: 7 vertices give two
        // triangles.
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            const std::span triangle(&vertices[i], 3);
            QPolygonF corners;
            for (const auto& vertex : triangle)
                corners << graphic_->Item().FromLocal(vertex.Position);
            shape.addPolygon(corners);
            // The shape is filled when the triangle is textured, is the last, or is followed by
            // one of another tint. Of 6 vertices, i = 0 looks ahead to vertex 3, and i = 3 is the
            // last. A triangle takes its tint from its first vertex.
            if (!texture.isNull() || i + 5 >= vertices.size() || vertices[i + 3].Tint != triangle[0].Tint)
                painter->fillPath(std::exchange(shape, {}), Brush(triangle, corners, texture));
        }
    }

private:
    static QBrush Brush(std::span<const MeshGraphic::Vertex> triangle, const QPolygonF& corners,
                        const QImage& texture) {
        if (texture.isNull())
            return ToQt(triangle[0].Tint);
        QPolygonF texels;
        // Uv has y up while image rows run down, so a Uv.y of 1 is row 0.
        for (const auto& vertex : triangle)
            texels << QPointF(vertex.Uv.x * texture.width(), (1 - vertex.Uv.y) * texture.height());
        // Gives the transform that takes (0, 0), (1, 0) and (0, 1) to the three points.
        const auto fromUnitTriangle = [](const QPolygonF& points) {
            const QPointF u = points[1] - points[0], v = points[2] - points[0];
            return QTransform(u.x(), u.y(), v.x(), v.y(), points[0].x(), points[0].y());
        };
        QBrush brush(Tinted(texture, ToQt(triangle[0].Tint)));
        // Qt applies the left factor first: from texels back to the unit triangle, then out to the
        // corners.
        brush.setTransform(fromUnitTriangle(texels).inverted() * fromUnitTriangle(corners));
        return brush;
    }

    Handle<MeshGraphic> graphic_;
};

} // namespace

void Graphic::OnCreated() {
    Widget::OnCreated();
    if (InitialColor)
        SetColor(*InitialColor);
    // Only pictures list this field, so a text, which has no such property, never gets here with
    // it set.
    if (initialAdditive_)
        SetAdditive(*initialAdditive_);
}

void ImageWidget::OnCreated() {
    Graphic::OnCreated();
    if (initialSprite_)
        SetSprite(*initialSprite_);
}

ImageWidget::~ImageWidget() {
    ForgetTexture();
}

void ImageWidget::SetTexture(const Texture& texture) {
    // The count is shared by all widgets and a name is never used twice, so each call gives the
    // control a changed sprite name.
    static int made = 0;
    std::string name = fmt::format("@texture{}", ++made);
    DefineSprite(name, ToImage(texture));
    // The new sprite is shown before the old one is forgotten, so the control does not point at a
    // missing one. textureSprite_ must still hold the old name when ForgetTexture runs.
    SetSprite(name);
    ForgetTexture();
    textureSprite_ = std::move(name);
}

void ImageWidget::SetNativeSize() {
    // Without a picture the image is null and measures 0 x 0, and so does the widget then.
    const QImage picture = LoadSprite(Sprite());
    SetSize(Vec2(picture.width(), picture.height()));
}

void ImageWidget::ForgetTexture() {
    if (!textureSprite_.empty())
        ForgetSprite(std::exchange(textureSprite_, {}));
}

namespace {

constexpr std::array kUvProperties{"uvX", "uvY", "uvWidth", "uvHeight"};

} // namespace

Vec4 TextureWidget::UvRect() {
    Vec4 rect(0);
    for (int i = 0; i < 4; ++i)
        rect[i] = Get(kUvProperties[i]).As<float>();
    return rect;
}

void TextureWidget::SetUvRect(const Vec4& rect) {
    for (int i = 0; i < 4; ++i)
        Set(kUvProperties[i], rect[i]);
}

void TextureWidget::OnCreated() {
    Graphic::OnCreated();
    if (initialSprite_)
        SetSprite(*initialSprite_);
    if (initialUvRect_)
        SetUvRect(*initialUvRect_);
}

void TextWidget::OnCreated() {
    Graphic::OnCreated();
    if (initialText_)
        SetText(*initialText_);
    // Comes after the plain text, so a term wins when both are given.
    if (term_)
        SetText(UiHost::Term(*term_));
    if (initialFontSize_)
        SetFontSize(*initialFontSize_);
}

void TextWidget::SetEffect(TextEffect effect, Vec2 distance, const Color& color) {
    // Sent as a number because Effect() reads it back as an int.
    Set("effect", static_cast<int>(effect));
    Set("effectX", distance.x);
    Set("effectY", distance.y);
    Set("effectColor", color);
}

void TextWidget::SetGradient(bool on, const Color& top, const Color& bottom) {
    Set("gradient", on);
    Set("gradientTop", top);
    Set("gradientBottom", bottom);
}

void LetterEffect::OnStart() {
    auto* label = Object().Get<TextWidget>();
    // Beside an Outline the shadow steps back, so the result does not depend on which of them
    // starts first.
    if (!label || (Kind() == TextEffect::Shadow && Object().Get<Outline>()))
        return;
    // Scene data has y up and the label y down: the default (1, -1) becomes (1, 1), down and to
    // the right.
    label->SetEffect(Kind(), {effectDistance.x, -effectDistance.y}, effectColor);
}

void TextGradient::OnStart() {
    if (auto* label = Object().Get<TextWidget>())
        label->SetGradient(true, topColor, bottomColor);
}

void ButtonWidget::OnCreated() {
    OnSignal("clicked", [this] {
        OnClick.Raise();
        Invoke(onClick);
    });
    OnSignal("pressedChanged", [this] {
        // The signal comes for both changes, so the property tells which one it was.
        const auto notice = Get("pressed").As<bool>() ? &IPointerHandler::OnPointerDown : &IPointerHandler::OnPointerUp;
        Item().SendPointerEvent(notice, {.Position = Input::PointerPosition()});
    });
}

void InputWidget::OnCreated() {
    Widget::OnCreated();
    if (initialText_)
        SetText(*initialText_);
}

void SliderWidget::OnCreated() {
    OnSignal("valueChanged", [this] {
        OnValueChanged.Raise(Value());
        Invoke(onValueChanged);
    });
}

void DropdownWidget::OnCreated() {
    OnSignal("currentIndexChanged", [this] { OnValueChanged.Raise(Value()); });
}

Vec2 ScrollWidget::Offset() {
    // The origin of a Qt list can move away from 0 as its rows change: with originY at -300 and
    // contentY at -200, the offset is 100.
    return {Get("contentX").As<float>() - Get("originX").As<float>(),
            Get("contentY").As<float>() - Get("originY").As<float>()};
}

void ScrollWidget::SetOffset(Vec2 offset) {
    Set("contentX", offset.x + Get("originX").As<float>());
    Set("contentY", offset.y + Get("originY").As<float>());
}

void SkeletalGraphic::OnCreated() {
    OnSignal("completed", [this] { OnComplete.Raise(); });
    // The file's own values are stored here, so that Initialize returns to them after other
    // animations have played.
    StartingAnimation = StartingAnimation.value_or(Get("animation").As<std::string>());
    StartingLoop = StartingLoop.value_or(Get("loop").As<bool>());
    SetAnimation(*StartingAnimation, *StartingLoop);
}

void SkeletalGraphic::Initialize() {
    OnComplete.Clear();
    SetAnimation(StartingAnimation.value_or(Get("animation").As<std::string>()),
                 StartingLoop.value_or(Get("loop").As<bool>()));
}

void VideoPlayer::OnCreated() {
    OnSignal("ended", [this] { OnEnd.Raise(); });
}

std::vector<MeshGraphic::Vertex> MeshGraphic::FillMesh() {
    std::vector<Vertex> vertices;
    // Two triangles, with each corner serving as its Uv as well. At 200 x 100 with the pivot at
    // 0.5, corner (1, 0) lies at (100, -50).
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)})
        vertices.push_back({(corner - Pivot) * Size(), Tint, corner});
    return vertices;
}

void MeshGraphic::SetVerticesDirty() {
    // Empty until OnCreated, so earlier calls do nothing.
    if (repaint_)
        repaint_();
}

void MeshGraphic::OnCreated() {
    // The frame owns the painted item as its parent; the QPointer turns null when the item is
    // deleted, and repainting then does nothing.
    repaint_ = [painted = QPointer(new MeshItem(*this, Item().Frame()))] {
        if (painted)
            painted->update();
    };
}

} // namespace Vyperon
