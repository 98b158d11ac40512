#include "engine/render/camera_view.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_painter.h"
#include "engine/render/picture.h"
#include "engine/render/qml_types.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace Vyperon {
namespace {

// Draws straight into the window: a texture in between would cost a software renderer a copy of every pixel.
// The basic render loop calls it on the game's thread, so it may read the scene.
class CameraNode : public QSGRenderNode {
public:
    Handle<Camera> camera;
    std::shared_ptr<PaintBuffers> buffers;
    QSizeF itemSize;
    qreal windowHeight = 0;
    qreal pixelRatio = 1;

    StateFlags changedStates() const override {
        return DepthState | StencilState | ScissorState | ColorState | BlendState | CullState | ViewportState;
    }

    // The matrix is valid only here.
    void prepare() override { placement_ = *matrix(); }

    void render(const RenderState* state) override {
        const QRectF shown = placement_.mapRect(QRectF({}, itemSize));
        const QRect area =
            QRectF(QPointF(shown.x(), windowHeight - shown.bottom()) * pixelRatio, shown.size() * pixelRatio).toRect();
        if (!camera || area.isEmpty())
            return;
        const PaintTarget target{area, state->scissorEnabled() ? state->scissorRect() : area,
                                 static_cast<float>(inheritedOpacity())};
        Log::Guarded("Drawing",
                     [&] { GlPainter::Current().Paint(Picture::Current().Gather(*camera), target, *buffers); });
    }

private:
    QMatrix4x4 placement_;
};

} // namespace

CameraView::CameraView(QQuickItem* parent) : QQuickItem(parent), buffers_(std::make_shared<PaintBuffers>()) {
    setFlag(ItemHasContents);
    Picture::FrameEnded().Add(this, &CameraView::OnFrameEnded);
}

CameraView::~CameraView() = default;

void CameraView::OnFrameEnded() {
    camera_ = nullptr;
    if (window() && isVisible() && width() > 0 && height() > 0)
        camera_ = cameraName_.isEmpty() ? Camera::Main() : Camera::Find(cameraName_.toStdString());
    if (camera_)
        camera_->pixelSize = Vec2(width(), height());
    if (std::exchange(wasShowing_, camera_ != nullptr) || camera_)
        update();
}

QSGNode* CameraView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!camera_ || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL) {
        delete old;
        // Out of sight, the view keeps no buffers of the window's size.
        if (buffers_->resolved)
            buffers_ = std::make_shared<PaintBuffers>();
        return nullptr;
    }
    auto* node = old ? static_cast<CameraNode*>(old) : new CameraNode;
    node->camera = camera_;
    node->buffers = buffers_;
    node->itemSize = size();
    node->windowHeight = window()->height();
    node->pixelRatio = window()->effectiveDevicePixelRatio();
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

void RegisterRenderQmlTypes() {
    qmlRegisterType<CameraView>("Vyperon", 1, 0, "CameraView");
}

} // namespace Vyperon
