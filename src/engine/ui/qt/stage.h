// The Qt side of the UI: the application, its one window, the QML engine, and the root item that scales design units
// to pixels. The engine's clock drives every animation on it.
#pragma once

#include "engine/ui/ui_host.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantAnimation>

class QQmlComponent;

namespace Vyperon {

// Between a point in the window and the game's screen point, which counts from the bottom.
Vec2 ToScreenPoint(QPointF windowPoint);
QPointF FromScreenPoint(Vec2 screenPoint);

// Behind the functions that every layout can call.
class LayoutServices : public QObject {
    Q_OBJECT

public:
    static inline std::function<std::string(const std::string&)> lookUpTerm;
    static inline std::function<void(const std::string&)> soundPlayer;

    Q_INVOKABLE QString term(const QString& key) const;
    Q_INVOKABLE void playSound(const QString& name) const;
};

class Stage {
public:
    static void Start(const UiHost::Options& options);
    static void Stop();
    static bool Exists();
    // Starts a headless stage when there is none.
    static Stage& Get();
    ~Stage();

    QQuickWindow& Window() { return *window_; }
    QQmlEngine& Qml() { return *qml_; }
    QQuickItem& Root() { return *root_; }
    // Pixels for each design unit.
    float Scale() const { return static_cast<float>(root_->scale()); }

    // Makes an item of the QML file of that name. Throws std::runtime_error.
    std::unique_ptr<QQuickItem> Create(const std::string& name, QQmlContext* scope = nullptr,
                                       QQuickItem* parent = nullptr);
    void Define(const std::string& name, const std::string& qml);
    void RefreshTerms();

    // From now on each step of the current engine ends by bringing the stage up to date.
    void FollowEngine();
    void EndFrame(double realSeconds);

private:
    class AnimationClock;

    explicit Stage(const UiHost::Options& options);
    void SetUpQml();
    void SetUpWindow(const UiHost::Options& options);
    // Shrinks a window that the screen's free area cannot hold.
    void FitOnScreen();
    void FitRoot();

    std::unique_ptr<QGuiApplication> application_;
    std::unique_ptr<AnimationClock> clock_;
    QVariantAnimation endlessAnimation_;
    LayoutServices services_;
    std::unique_ptr<QQmlEngine> qml_;
    std::map<std::string, std::unique_ptr<QQmlComponent>> components_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* root_ = nullptr;
    int sceneLoads_ = 0;
};

} // namespace Vyperon
