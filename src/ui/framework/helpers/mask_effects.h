// Overlays with see-through holes, rows bent along an arc, and a shine that sweeps over a picture.
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

// Darkens the picture beside it, except in holes with soft borders. Each rect is a hole: its centre in pixels from the
// picture's lower left corner, and its size. It works only on a widget anchored at its parent's middle, whose size is
// then the texture's.
class TextureMask : public Component {
public:
    Color colorBackground{0, 0, 0, 0.8f};
    Color colorMask = kClear;
    std::vector<Vec4> aryRect;
    int gradients = 0;
    VY_FIELDS(colorBackground, colorMask, aryRect, gradients)

    std::shared_ptr<Texture> texture;
    // A quarter of the hole being added, with its border: cell (0, 0) is its outer lower left corner, and the last
    // cell touches the hole's centre. The other three quarters are its mirror images.
    std::vector<Color> aryColor;
    int width = 0, height = 0;
    // The texture pixel of the quarter's cell (0, 0).
    int startX = 0, startY = 0;

    void OnStart() override;
    // Cuts one more hole into the texture.
    virtual void AddMask(const Vec4& rect);

protected:
    virtual void CreateTexture();
    virtual void ClipMask();
    virtual void DrawFull();
    virtual void Gradients();
    virtual void Copy();
    virtual void Apply();
    // Both answer false for a cell outside the quarter.
    virtual bool SetColor(int x, int y, const Color& color);
    virtual bool GetColor(int x, int y, Color& color);
    virtual int GetPoint(int x, int y, int w) { return x + y * w; }

    bool HoldsMask(int x, int y);
    // Each column, from its top down to the first cell that is already a hole.
    void FillColumnsDown();
};

// Elliptic holes.
class TextureMask_Circle final : public TextureMask {
protected:
    void ClipMask() override;
    void DrawFull() override {}
};

// Holes whose corners are rounded by a radius in pixels. A radius over half a hole's width or height is cut down to
// that, and stays cut down for the holes that follow.
class TextureMask_RoundedRectangle final : public TextureMask {
public:
    int rounded = 0;
    VY_FIELDS_WITH_BASE(TextureMask, rounded)

    void AddMask(const Vec4& rect) override;

protected:
    void ClipMask() override;
};

// Bends a row: the farther its widget sits from the screen's middle line, the lower it sits and the more it leans.
class Arc final : public Component {
public:
    // The design width and height of the canvas.
    Vec2 screenSize{0};

    void OnStart() override;
    void OnLateFrame() override;
};

// Sweeps a shine over the picture beside it after a delay, once or again and again. The picture's layout draws its
// second texture at the offset set here (ShinePicture does).
class UIBrilliant final : public Component {
public:
    float Start_Offset_X = 0, Start_Offset_Y = 0;
    float End_Offset_X = 0, End_Offset_Y = 0;
    // Seconds.
    float DelayTime = 0, ChangeTime = 1;
    bool IsLoop = false;
    VY_FIELDS(Start_Offset_X, Start_Offset_Y, End_Offset_X, End_Offset_Y, DelayTime, ChangeTime, IsLoop)

    // The clock times at which the wait and the sweep end.
    double DelayTimeN = 0, ChangeTimeN = 0;
    // 0 waiting, 1 sweeping, 2 finished.
    int stage = 0;
    Handle<ImageWidget> Image;
    Vec2 Now_Offset{0};

    void initial();

    void OnStart() override;
    void OnFrame() override;

private:
    void SetShineOffset(Vec2 offset);
};

} // namespace Vyperon
