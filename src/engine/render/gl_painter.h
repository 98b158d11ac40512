// Draws a DrawList with OpenGL, and keeps the context's copies of meshes, textures and shaders.
#pragma once

#include "engine/core/handle.h"
#include "engine/render/draw_list.h"

#include <QOpenGLExtraFunctions>
#include <QRect>

#include <memory>
#include <optional>
#include <unordered_map>

class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;

namespace Vyperon {

class Texture;
struct Shader;

// Where a picture goes in the bound framebuffer, in pixels from its lower left corner.
struct PaintTarget {
    QRect area;
    QRect clip;
    float opacity = 1;
};

// The off-screen buffers of one view, made when it first needs them, in the context that it then draws in.
struct PaintBuffers {
    PaintBuffers();
    ~PaintBuffers();
    std::unique_ptr<QOpenGLFramebufferObject> multisampled, resolved;
    const QOpenGLContext* context = nullptr;
};

class GlPainter : protected QOpenGLExtraFunctions {
public:
    // The painter of the current context, which it lives as long as. Making it compiles every shader.
    static GlPainter& Current();

    GlPainter();
    ~GlPainter();

    void Paint(const DrawList& list, const PaintTarget& target, PaintBuffers& buffers);

private:
    struct Program {
        std::unique_ptr<QOpenGLShaderProgram> gl; // null when it failed to build
        std::vector<int> propertyLocations;
        std::uint64_t picture = 0; // the one whose camera and light it holds
    };
    struct MeshBuffers {
        LifeToken life;
        std::uint32_t revision = 0;
        GLuint vertexArray = 0;
        std::array<GLuint, 2> buffers{};
    };
    struct TextureObject {
        LifeToken life;
        std::uint32_t revision = 0;
        GLuint id = 0;
    };

    Program& ProgramOf(const Shader& shader);
    void Bind(const Mesh& mesh);
    void Bind(const Texture& texture);
    bool Use(const Material& material, const DrawList& list);
    void Draw(const Mesh& mesh, const std::vector<DrawList::Instance>& instances);
    void DrawScene(const DrawList& list);
    void Copy(GLuint picture, const Material& material, const DrawList& list, float opacity);
    void WarmUp();
    void ReleaseUnused();

    bool isSoftware_ = false;
    GLuint instanceBuffer_ = 0;
    std::uint64_t picture_ = 1;
    std::unordered_map<const Shader*, Program> programs_;
    std::unordered_map<const Mesh*, MeshBuffers> meshes_;
    std::unordered_map<const Texture*, TextureObject> textures_;
};

} // namespace Vyperon
