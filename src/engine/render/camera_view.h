// The Qt Quick item that shows a camera's picture, drawn in its place among the other items.
#pragma once

#include "engine/core/handle.h"

#include <QQuickItem>

namespace Vyperon {

class Camera;
struct PaintBuffers;

class CameraView : public QQuickItem, public Tracked {
    Q_OBJECT
    Q_PROPERTY(QString camera MEMBER cameraName_ NOTIFY cameraChanged)

public:
    explicit CameraView(QQuickItem* parent = nullptr);
    ~CameraView() override;

Q_SIGNALS:
    void cameraChanged();

private:
    void OnFrameEnded();
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QString cameraName_;
    Handle<Camera> camera_;
    bool wasShowing_ = false;
    // Kept with the view rather than with its picture, which goes whenever the camera does: a new scene then reuses
    // them, and the driver is not left holding the memory of the last ones.
    std::shared_ptr<PaintBuffers> buffers_;
};

} // namespace Vyperon
