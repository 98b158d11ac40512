// The Qt Quick item that shows a camera's picture, drawn in its place among the other items.
#pragma once

#include "engine/core/handle.h"

#include <QQuickItem>

namespace Vyperon {

class Camera;

class CameraView : public QQuickItem, public Tracked {
    Q_OBJECT
    Q_PROPERTY(QString camera MEMBER cameraName_ NOTIFY cameraChanged)

public:
    explicit CameraView(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void cameraChanged();

private:
    void OnFrameEnded();
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QString cameraName_;
    Handle<Camera> camera_;
    bool wasShowing_ = false;
};

} // namespace Vyperon
