/*
 * Cuts soft-edged holes into a dark overlay, bends widgets along an arc and sweeps a shine over a
 * picture. For a hole, AddMask runs ClipMask, DrawFull, Gradients, Copy and Apply, and that order
 * matters because the steps share aryColor. It holds the whole texture after CreateTexture, a
 * quarter of the hole from AddMask until Copy, and the whole texture again for Apply. The mask
 * subclasses change how the quarter is outlined and filled, and share the rest. The shine is a
 * small state machine driven by OnFrame.
 */
#include "ui/framework/helpers/mask_effects.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

#include <map>

namespace Vyperon {

namespace {

// Odd sizes and places grow to the next even number, so that a hole splits into four equal quarters.
int Even(float value) {
    // The fraction is dropped before the test, so 4.9 gives 4 while 5.1 gives 6.
    const int whole = static_cast<int>(value);
    return whole % 2 == 0 ? whole : whole + 1;
}

} // namespace

void TextureMask::OnStart() {
    const auto* widget = Object().Get<Widget>();
    if (!widget || widget->AnchorMin != Vec2(0.5f) || widget->AnchorMax != Vec2(0.5f))
        return;
    CreateTexture();
    if (!texture)
        return;
    for (const Vec4& rect : std::vector(aryRect))
        AddMask(rect);
}

void TextureMask::CreateTexture() {
    const Vec2 size = Object().Get<Widget>()->Size();
    const int pixelsWide = static_cast<int>(size.x), pixelsHigh = static_cast<int>(size.y);
    if (pixelsWide < 1 || pixelsHigh < 1) {
        Log::Error("The mask of {} has no size to cover.", Object().Name());
        return;
    }
    aryColor.assign(static_cast<std::size_t>(pixelsWide) * pixelsHigh, colorBackground);
    texture = std::make_shared<Texture>(pixelsWide, pixelsHigh, aryColor);
    Apply();
}

void TextureMask::AddMask(const Vec4& rect) {
    if (!texture)
        return;
    const int x = Even(rect.x), y = Even(rect.y), w = Even(rect.z), h = Even(rect.w);
    // The border lies outside the rect's own size. For the rect (100, 80, 60, 40) and gradients of
    // 5, the quarter is 35 by 25 cells and starts at pixel (65, 55).
    width = gradients + w / 2;
    height = gradients + h / 2;
    startX = x - width;
    startY = y - height;
    aryColor.assign(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), colorBackground);
    ClipMask();
    DrawFull();
    Gradients();
    Copy();
    Apply();
}

void TextureMask::ClipMask() {
    // Marks the outer row and column, where DrawFull's filling then stops, so the whole quarter
    // becomes a hole.
    for (int c = 0; c < width; ++c)
        SetColor(c, 0, colorMask);
    for (int r = 0; r < height; ++r)
        SetColor(0, r, colorMask);
}

void TextureMask::DrawFull() {
    FillColumnsDown();
}

void TextureMask::FillColumnsDown() {
    for (int c = 0; c < width; ++c)
        for (int r = height - 1; r >= 0 && !HoldsMask(c, r); --r)
            SetColor(c, r, colorMask);
}

bool TextureMask::HoldsMask(int x, int y) {
    Color color;
    return GetColor(x, y, color) && color == colorMask;
}

void TextureMask::Gradients() {
    // One counter runs through every scan of both passes: a scan that ends short of the border's width hands its
    // count on to the next.
    int level = 0;
    std::map<int, int> levels;
    const auto visit = [&](int c, int r) {
        Color color;
        if (!GetColor(c, r, color) || color == colorBackground)
            return false;
        ++level;
        // A cell met by both passes keeps the smaller level, so the nearer edge decides its blend.
        const auto [cell, isNew] = levels.try_emplace(GetPoint(c, r, width), level);
        if (!isNew)
            cell->second = std::min(cell->second, level);
        if (level < gradients)
            return false;
        level = 0;
        return true;
    };
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height && !visit(c, r); ++r) {
        }
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width && !visit(c, r); ++c) {
        }
    // With gradients of 4 the step is 0.2, and the levels 1 to 4 blend by 0.2 to 0.8; cells
    // further in keep the full colorMask. With 0 the step is 1, so the edge stays hard.
    const float step = 1.0f / static_cast<float>(gradients + 1);
    for (const auto& [index, cellLevel] : levels)
        aryColor[static_cast<std::size_t>(index)] =
            Math::Lerp(colorBackground, colorMask, step * static_cast<float>(cellLevel));
}

void TextureMask::Copy() {
    const int pixelsWide = texture->Width(), pixelsHigh = texture->Height();
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(pixelsWide) * pixelsHigh);
    for (int y = 0; y < pixelsHigh; ++y)
        for (int x = 0; x < pixelsWide; ++x)
            pixels.push_back(texture->GetPixel(x, y));
    const auto write = [&](int x, int y, const Color& color) {
        // An x outside the row can still give a valid index, hence its own test: x = -1 in row 1
        // of a texture 200 pixels wide is index 199, the end of row 0.
        const int index = GetPoint(x, y, pixelsWide);
        if (x >= 0 && x < pixelsWide && index >= 0 && index < static_cast<int>(pixels.size()))
            pixels[static_cast<std::size_t>(index)] = color;
    };
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            Color color;
            // Skipping the background keeps a hole's corner from darkening an earlier hole that it
            // overlaps.
            if (!GetColor(c, r, color) || color == colorBackground)
                continue;
            // The mirror line runs between two pixels: with startX 65 and width 35, cell 0 goes to
            // columns 65 and 134, and cell 34 to 99 and 100.
            const int left = startX + c, right = startX + 2 * width - 1 - c;
            const int bottom = startY + r, top = startY + 2 * height - 1 - r;
            write(left, bottom, color), write(left, top, color), write(right, bottom, color), write(right, top, color);
        }
    aryColor = std::move(pixels);
}

void TextureMask::Apply() {
    texture = std::make_shared<Texture>(texture->Width(), texture->Height(), aryColor);
    if (auto* image = Object().Get<ImageWidget>())
        image->SetTexture(*texture);
}

bool TextureMask::SetColor(int x, int y, const Color& color) {
    const int index = GetPoint(x, y, width);
    if (index < 0 || index >= static_cast<int>(aryColor.size()) || x < 0 || x >= width)
        return false;
    aryColor[static_cast<std::size_t>(index)] = color;
    return true;
}

bool TextureMask::GetColor(int x, int y, Color& color) {
    const int index = GetPoint(x, y, width);
    if (index < 0 || index >= static_cast<int>(aryColor.size()) || x < 0 || x >= width)
        return false;
    color = aryColor[static_cast<std::size_t>(index)];
    return true;
}

void TextureMask_Circle::ClipMask() {
    const auto square = [](float value) { return value * value; };
    // The ellipse is centred on (width, height), just past the last cell, and its half axes
    // include the border. It is marked solid here, so DrawFull has nothing left to do.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (square(static_cast<float>(r - height)) / square(static_cast<float>(height)) +
                    square(static_cast<float>(c - width)) / square(static_cast<float>(width)) <=
                1)
                SetColor(c, r, colorMask);
}

void TextureMask_RoundedRectangle::AddMask(const Vec4& rect) {
    // Both limits apply in turn: for a rect of 60 by 40, a radius of 50 becomes 30 and then 20.
    rounded = std::clamp(rounded, 0, std::max(static_cast<int>(rect.z / 2), 0));
    rounded = std::clamp(rounded, 0, std::max(static_cast<int>(rect.w / 2), 0));
    TextureMask::AddMask(rect);
}

void TextureMask_RoundedRectangle::ClipMask() {
    // A disc of the corner's radius, moved so that it touches the quarter's outer edges; filling the columns down
    // to it leaves the corner outside it uncovered.
    const float radius = static_cast<float>(rounded);
    // With a quarter of 20 by 20 and a radius of 4, the disc marks rows 2 and 3 of column 0.
    // DrawFull fills that column from row 19 down to row 4, and rows 0 and 1 stay background.
    // Columns from 3 on miss the disc and are filled to the bottom.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (glm::length(Vec2(static_cast<float>(c - width), static_cast<float>(r - height))) <= radius)
                SetColor(c - (width + 1 - rounded), r - (height - rounded), colorMask);
}

void Arc::OnStart() {
    screenSize = Canvas::StageSize();
}

void Arc::OnLateFrame() {
    auto* widget = Object().Get<Widget>();
    if (!widget || screenSize.x <= 0)
        return;
    const float share = widget->CanvasPosition().x / screenSize.x;
    const Vec3 position = Object().LocalPosition();
    // Squaring lowers both sides alike, while the lean keeps the sign of share: at a share of 0.5
    // the widget sits at -150 and leans by -17.5 degrees.
    Object().SetLocalPosition({position.x, -600 * share * share, position.z});
    const Vec3 angles = Object().LocalEulerAngles();
    Object().SetLocalEulerAngles({angles.x, angles.y, -35 * share});
}

void UIBrilliant::OnStart() {
    Image = Object().Get<ImageWidget>();
    if (Image) {
        try {
            Image->Get("shineX");
        } catch (const std::invalid_argument&) {
            Log::Error("The picture of {} has no second texture to shine with.", Object().Name());
            // Without an image OnFrame returns at once, so SetShineOffset is not reached.
            Image = nullptr;
        }
    }
    initial();
}

void UIBrilliant::initial() {
    DelayTimeN = Time::Now() + DelayTime;
}

void UIBrilliant::OnFrame() {
    if (!Image || stage == 2)
        return;
    const double now = Time::Now();
    if (stage == 0 && now >= DelayTimeN) {
        stage = 1;
        Now_Offset = {Start_Offset_X, Start_Offset_Y};
        Tweens::To(this, Now_Offset, Vec2(End_Offset_X, End_Offset_Y), ChangeTime);
        ChangeTimeN = now + ChangeTime;
    }
    if (stage == 1) {
        // Set before the end is tested, so the frame that ends the sweep still updates the
        // picture.
        SetShineOffset(Now_Offset);
        if (now >= ChangeTimeN) {
            stage = IsLoop ? 0 : 2;
            initial();
        }
    }
}

void UIBrilliant::SetShineOffset(Vec2 offset) {
    Image->Set("shineX", offset.x);
    Image->Set("shineY", offset.y);
}

} // namespace Vyperon
