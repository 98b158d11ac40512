#include "engine/ui/qt/stage.h"

#include "engine/core/log.h"
#include "engine/render/camera_view.h"
#include "engine/render/qml_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/qt/pointer_area.h"
#include "engine/ui/qt/scene_mark.h"
#include "engine/ui/qt/sprite_provider.h"
#include "engine/ui/qt/text_items.h"
#include "engine/ui/qt/variants.h"
#include "engine/ui/qt/widget_item.h"

#include <QAnimationDriver>
#include <QFont>
#include <QIcon>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlContext>
#include <QScreen>

// The build defines it beside the compiled layouts; the call keeps the linker from dropping them.
int qInitResources_layouts();

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Once it is unloaded, its own allocations read as nameless leaks.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Vyperon {

namespace {

constexpr QSizeF kDesignSize(1920, 1080);
constexpr QSize kMinimumWindowSize(640, 360);

// Ended by its UiHost or, where it started by itself, with the engine: Qt cannot be shut down from a static destructor.
Stage* current = nullptr;
bool startedByItself = false;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const std::string line = message.simplified().toStdString();
    if (type == QtFatalMsg) {
        Log::Error("The window system failed: {}", line);
        std::_Exit(EXIT_FAILURE);
    }
    // Nothing here uses the runtime folder that Qt misses in a container.
    const bool matters = (type == QtWarningMsg || type == QtCriticalMsg) && !line.starts_with("QStandardPaths");
    Log::Write(matters ? Log::Level::Warning : Log::Level::Debug, line);
}

void ChoosePlatform(bool headless) {
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // The stage does its own scaling, so one unit of the window is always one pixel.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw std::runtime_error("The game needs a display to open its window, and DISPLAY is not set.");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
}

void RequireOpenGl() {
    const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType type, const auto& where, const auto&) {
        if (type == QtFatalMsg)
            LogQtMessage(type, where, "the game needs OpenGL 3.3");
    });
    QOpenGLContext context;
    const bool isUsable = context.create() && context.format().version() >= std::pair(3, context.isOpenGLES() ? 0 : 3);
    qInstallMessageHandler(usual);
    if (!isUsable)
        throw std::runtime_error("The game needs OpenGL 3.3, which this machine does not offer.");
}

QUrl LayoutUrl(const std::string& name) {
    return QUrl(ToQt("qrc:/layouts/" + name + ".qml"));
}

class StageFollower final : public EngineService {
public:
    ~StageFollower() override {
        if (std::exchange(startedByItself, false))
            Stage::Stop();
    }

    void OnFrameEnd() override {
        if (current)
            current->EndFrame(Time::RealDelta());
    }
};

} // namespace

class Stage::AnimationClock final : public QAnimationDriver {
public:
    void Advance(double seconds) {
        if (!isRunning())
            return;
        seconds_ += seconds;
        advance();
    }
    qint64 elapsed() const override { return std::llround(seconds_ * 1000); }

private:
    double seconds_ = 0;
};

Vec2 Screen::Size() {
    const UiHost::Options defaults;
    return current ? Vec2(current->Window().width(), current->Window().height()) : Vec2(defaults.size);
}

Vec2 ToScreenPoint(QPointF windowPoint) {
    return {windowPoint.x(), Screen::Size().y - windowPoint.y()};
}

QPointF FromScreenPoint(Vec2 screenPoint) {
    return {screenPoint.x, Screen::Size().y - screenPoint.y};
}

QString LayoutServices::term(const QString& key) const {
    return lookUpTerm ? ToQt(lookUpTerm(key.toStdString())) : key;
}

void LayoutServices::playSound(const QString& name) const {
    if (soundPlayer && !name.isEmpty())
        Log::Guarded("playSound", [&] { soundPlayer(name.toStdString()); });
}

void Stage::Start(const UiHost::Options& options) {
    if (current)
        throw std::logic_error("the window is open already");
    current = new Stage(options);
    if (Engine::Exists())
        current->FollowEngine();
}

void Stage::Stop() {
    delete std::exchange(current, nullptr);
}

bool Stage::Exists() {
    return current;
}

Stage& Stage::Get() {
    if (!current) {
        Start({.headless = true});
        startedByItself = true;
    }
    return *current;
}

Stage::Stage(const UiHost::Options& options) {
    qInstallMessageHandler(LogQtMessage);
    ChoosePlatform(options.headless);
    static int argumentCount = 1;
    static char programName[] = "vyperon";
    static char* arguments[] = {programName, nullptr};
    application_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
    // Qt adopts the user's locale, which would change how the C library reads and writes numbers.
    std::setlocale(LC_NUMERIC, "C");
    // What the game's face lacks, Chinese first, then emoji in colour.
    QFont::insertSubstitutions(QStringLiteral("Quicksand"),
                               {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Color Emoji")});
    if (!options.headless)
        RequireOpenGl();

    clock_ = std::make_unique<AnimationClock>();
    clock_->install();
    // With only timers and pauses left, Qt would stop the driver and wait on the wall clock.
    endlessAnimation_.setStartValue(0);
    endlessAnimation_.setEndValue(1);
    endlessAnimation_.setLoopCount(-1);
    endlessAnimation_.start();

    SetUpQml();
    SetUpWindow(options);
    QCoreApplication::processEvents();
}

Stage::~Stage() {
    endlessAnimation_.stop();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Qt's cache of pictures would outlast the application, and their textures go only with a further frame.
    window_->releaseResources();
    window_->update();
    QEvent lastFrame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_.get(), &lastFrame);
}

void Stage::SetUpQml() {
    qInitResources_layouts();
    RegisterRenderQmlTypes();
    qmlRegisterType<OutlinedText>("Vyperon", 1, 0, "OutlinedText");
    qmlRegisterUncreatableType<SceneMark>("Vyperon", 1, 0, "Scene", "Scene only offers attached properties");
    qmlRegisterSingletonType<Markup>("Vyperon", 1, 0, "Markup", [](QQmlEngine*, QJSEngine*) { return new Markup; });

    qml_ = std::make_unique<QQmlEngine>();
    qml_->addImageProvider("sprite", new SpriteProvider);
    qml_->setOutputWarningsToStandardError(false);
    QObject::connect(qml_.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            Log::Error("QML: {}", warning.toString().toStdString());
    });
    QQmlEngine::setObjectOwnership(&services_, QQmlEngine::CppOwnership);
    qml_->rootContext()->setContextProperty("playSound",
                                            QVariant::fromValue(qml_->newQObject(&services_).property("playSound")));
    RefreshTerms();
}

void Stage::RefreshTerms() {
    // Every binding that calls the function depends on this property, so a new function runs them all again.
    const QJSValue term = qml_->evaluate("services => key => services.term(key)").call({qml_->newQObject(&services_)});
    qml_->rootContext()->setContextProperty("term", QVariant::fromValue(term));
}

void Stage::SetUpWindow(const UiHost::Options& options) {
    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(ToQt(options.title));
    window_->setIcon(QPixmap::fromImage(LoadSprite(options.icon)));
    window_->setColor(Qt::black);
    window_->setMinimumSize(kMinimumWindowSize);
    window_->resize(options.size.x, options.size.y);
    if (!options.headless)
        FitOnScreen();
    window_->contentItem()->setSize(window_->size());
    window_->installEventFilter(new InputReader(*window_));

    FillParent(*new CameraView(window_->contentItem()));
    root_ = new QQuickItem(window_->contentItem());
    root_->setTransformOrigin(QQuickItem::TopLeft);
    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(window_.get(), resized, root_, [this] {
            FitRoot();
            WidgetItem::SyncAll();
        });
    FitRoot();
    window_->show();
    // The frame of the window manager is known once the window is shown.
    if (!options.headless && window_->frameMargins() != QMargins())
        FitOnScreen();
    if (options.takesFocus)
        window_->requestActivate();
}

void Stage::FitOnScreen() {
    const QScreen* screen = window_->screen();
    if (!screen || QGuiApplication::platformName() == "offscreen")
        return;
    const QRect room = screen->availableGeometry().marginsRemoved(window_->frameMargins());
    const glm::ivec2 size = UiHost::FitWindowSize({window_->width(), window_->height()}, {room.width(), room.height()});
    if (size == glm::ivec2(window_->width(), window_->height()))
        return;
    Log::Info("The screen's free area is {}x{}: the window opens at {}x{}.", room.width(), room.height(), size.x,
              size.y);
    window_->resize(size.x, size.y);
    window_->setPosition(room.x() + (room.width() - size.x) / 2, room.y() + (room.height() - size.y) / 2);
}

void Stage::FitRoot() {
    const QSizeF size = window_->size().expandedTo({1, 1});
    const qreal scale = std::min(size.width() / kDesignSize.width(), size.height() / kDesignSize.height());
    root_->setScale(scale);
    root_->setSize(size / scale);
}

void Stage::Define(const std::string& name, const std::string& qml) {
    auto component = std::make_unique<QQmlComponent>(qml_.get());
    component->setData(QByteArray::fromStdString(qml), LayoutUrl(name));
    components_[name] = std::move(component);
}

std::unique_ptr<QQuickItem> Stage::Create(const std::string& name, QQmlContext* scope, QQuickItem* parent) {
    std::unique_ptr<QQmlComponent>& component = components_[name];
    if (!component)
        component = std::make_unique<QQmlComponent>(qml_.get(), LayoutUrl(name));
    if (!component->isReady())
        throw std::runtime_error(component->errorString().simplified().toStdString());

    std::unique_ptr<QObject> object(component->beginCreate(scope ? scope : qml_->rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item)
        item->setParentItem(parent);
    component->completeCreate();
    if (!item)
        throw std::runtime_error(name + ".qml gives no Item. " + component->errorString().simplified().toStdString());
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(object.release()));
}

void Stage::FollowEngine() {
    Engine::Service<StageFollower>();
}

void Stage::EndFrame(double realSeconds) {
    Input::EndFrame();
    // Qt starts animations and deletes items through posted events.
    QCoreApplication::sendPostedEvents();
    clock_->Advance(realSeconds);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the scene before drew (pipelines, buffers, glyphs and pictures) would otherwise stay cached for good; a
    // scene loaded again, as a new language does, counts too.
    if (const int loads = Scenes::SingleLoads(); loads != sceneLoads_) {
        sceneLoads_ = loads;
        window_->releaseResources();
    }
    SceneMark::BuildPending();
    WidgetItem::SyncAll();
}

} // namespace Vyperon
