// A radar chart: a filled polygon whose corners lie at given shares of its radius.
#pragma once

#include "engine/ui/widgets.h"

namespace Vyperon {

struct PolygonImageEdge {
    // One for each corner; 1 is the full radius.
    std::vector<float> Weights;
    VY_FIELDS(Weights)

    int EdgeCount() const { return static_cast<int>(Weights.size()); }
};

// Corner 0 points straight up, and the others follow counter-clockwise. With fewer than three it is a plain rectangle.
class PolygonImage final : public MeshGraphic {
public:
    PolygonImageEdge edgeWeights;
    std::string m_Texture;
    VY_FIELDS_WITH_BASE(MeshGraphic, edgeWeights, m_Texture)

    std::string mainTexture() const override { return m_Texture; }
    void SetTexture(std::string texture);
    void Refresh() { SetVerticesDirty(); }

    std::vector<Vertex> FillMesh() override;
    // Only inside the drawn shape, its edges included.
    bool Contains(Vec2 localPoint) override;

private:
    Vec2 Corner(int index);
};

// Sets and tweens the weights of the polygon beside it.
class PolygonImageUser final : public Component {
public:
    struct Data {
        float StartHeight = 0, ShowTime = 0;
        VY_FIELDS(StartHeight, ShowTime)
    };

    Data MyData;
    VY_FIELDS(MyData)

    int EdgeCount() const;
    // Whether the object has a polygon; logs when it has none.
    bool Check() const;
    void Refresh() const;
    // That many weights of 1.
    void SetEdgeCount(int count) { SetWeights(std::vector<float>(std::max(count, 0), 1)); }
    void SetWeights(std::vector<float> weights);
    // Tweens the first seven at most. With a reset they start from StartHeight.
    void TweenWeights(const std::vector<float>& goals, bool isReset);

private:
    PolygonImage* Polygon() const { return Object().Get<PolygonImage>(); }
};

} // namespace Vyperon
