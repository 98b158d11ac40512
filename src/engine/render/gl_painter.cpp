/*
 * Draws a list of batches with OpenGL, either straight into the bound framebuffer or into an
 * off-screen picture that is then copied there. Paint starts a new picture number, frees what
 * belonged to dead meshes and textures, picks the route and runs DrawScene, where Use sets
 * program, uniforms and state for a batch before Draw uploads its instances. GL copies of meshes,
 * textures and programs are made on first use and kept in maps keyed by the object's address, one
 * painter per context. A life and a revision stored beside a mesh or texture copy tell when it
 * must be uploaded again.
 */
#include "engine/render/gl_painter.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

#include <cstddef>

namespace Vyperon {
namespace {

// The enumerator's number is the index into the table, so both must keep the same order: value 5
// gives GL_SRC_ALPHA. A number past the table throws from at().
GLenum GlBlendFactor(BlendFactor factor) {
    static constexpr std::array<GLenum, 11> kFactors{GL_ZERO,
                                                     GL_ONE,
                                                     GL_DST_COLOR,
                                                     GL_SRC_COLOR,
                                                     GL_ONE_MINUS_DST_COLOR,
                                                     GL_SRC_ALPHA,
                                                     GL_ONE_MINUS_SRC_COLOR,
                                                     GL_DST_ALPHA,
                                                     GL_ONE_MINUS_DST_ALPHA,
                                                     GL_SRC_ALPHA_SATURATE,
                                                     GL_ONE_MINUS_SRC_ALPHA};
    return kFactors.at(static_cast<std::size_t>(factor));
}

constexpr int kSamples = 4;
// From this quality level up, edges are smoothed even without a GPU, whatever the picture's size.
constexpr int kAlwaysSmoothedQuality = 2;
// Without a GPU, smoothing the edges of a larger picture would cost the frame rate.
constexpr int kMostSmoothedSoftwarePixels = 450'000;

// The names must match those Use looks up. The line break at the start also ends the #version line
// that ProgramOf puts before this text.
constexpr const char* kCommonPrelude = R"(
uniform mat4 uViewProjection;
uniform vec3 uEye, uCameraRight, uCameraUp, uToLight, uLightColor, uAmbient;
uniform float uTime;
)";
// The locations are those that Bind fills by number. Each aModel vector is one row of the
// placement, with the shift in w: a row X of (1, 0, 0, 5) takes a point at x = 2 to 7. Normals use
// the xyz parts alone, so the shift does not touch them.
constexpr const char* kVertexPrelude = R"(
#define VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aFinish;
layout(location = 5) in vec4 aModelX;
layout(location = 6) in vec4 aModelY;
layout(location = 7) in vec4 aModelZ;
layout(location = 8) in vec4 aTint;
vec3 toWorld(vec3 point) { return vec4(point, 1.0) * mat3x4(aModelX, aModelY, aModelZ); }
vec3 toWorldNormal(vec3 normal) { return normalize(normal * mat3(aModelX.xyz, aModelY.xyz, aModelZ.xyz)); }
vec3 worldPosition() { return toWorld(aPosition); }
)";
constexpr const char* kFragmentPrelude = R"(
#define FRAGMENT
#define varying in
out vec4 fragment;
)";
// Must equal the location of aModelX above. The attributes below it advance per vertex, those from
// it on per instance.
constexpr GLuint kFirstInstanceAttribute = 5;

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// A single instance whose three rows are those of the identity matrix.
std::vector<DrawList::Instance> Unmoved(const Color& tint) {
    return {{{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)}, tint}};
}

// Only the size is compared, so a buffer must be asked for with the same sample count every time;
// a changed count alone would keep the old one.
void Resize(std::unique_ptr<QOpenGLFramebufferObject>& buffer, QSize size, int samples) {
    if (buffer && buffer->size() == size)
        return;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(samples);
    buffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
}

} // namespace

// Defined here because std::unique_ptr needs the complete framebuffer type to destroy its object.
PaintBuffers::PaintBuffers() = default;
PaintBuffers::~PaintBuffers() = default;

// Needs a current context. Vertex arrays cannot be shared between contexts, hence a painter for
// each. It is erased as its context goes, so a later context at the same address starts with a
// fresh one.
GlPainter& GlPainter::Current() {
    static std::unordered_map<QOpenGLContext*, std::unique_ptr<GlPainter>> painters;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    std::unique_ptr<GlPainter>& painter = painters[context];
    if (!painter) {
        painter = std::make_unique<GlPainter>();
        QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [context] { painters.erase(context); });
    }
    return *painter;
}

GlPainter::GlPainter() {
    // Comes first, since the GL calls below go through the functions it resolves.
    initializeOpenGLFunctions();
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names of Mesa's software rasterizers. The flag must be set before WarmUp,
    // which binds textures, and Bind reads it to decide on mipmaps.
    isSoftware_ = Contains(renderer, "llvmpipe") || Contains(renderer, "softpipe");
    glGenBuffers(1, &instanceBuffer_);
    WarmUp();
}

// The buffers and textures go with the context.
GlPainter::~GlPainter() = default;

// Drivers finish compiling only when a program first draws, so each draws one pixel that is painted over.
void GlPainter::WarmUp() {
    glViewport(0, 0, 1, 1);
    glDisable(GL_SCISSOR_TEST);
    DrawList list;
    list.viewProjection = Mat4(1);
    for (const std::shared_ptr<Shader>& shader : Shader::All()) {
        Material material(shader);
        // An opaque and a half-transparent colour, so that the program runs with the state Use
        // sets for either.
        for (const float alpha : {1.0f, 0.5f}) {
            material.SetColor("_Color", kWhite.WithAlpha(alpha));
            if (Use(material, list))
                Draw(*Mesh::Get("Quad"), Unmoved(kClear));
        }
    }
}

// The entry stays even when the build fails, with a null gl, so a broken shader is logged once and
// not compiled again; Use then returns false for it.
GlPainter::Program& GlPainter::ProgramOf(const Shader& shader) {
    const auto [entry, isNew] = programs_.try_emplace(&shader);
    Program& program = entry->second;
    if (!isNew)
        return program;

    const bool isEmbedded = QOpenGLContext::currentContext()->isOpenGLES();
    // One source serves both stages: the preludes define VERTEX or FRAGMENT and turn varying into
    // out or in. The version has to come first, and the embedded dialect has no default float
    // precision in fragment shaders.
    const std::string head =
        std::string(isEmbedded ? "#version 300 es\nprecision highp float;" : "#version 330 core") + kCommonPrelude;
    auto gl = std::make_unique<QOpenGLShaderProgram>();
    if (!gl->addShaderFromSourceCode(QOpenGLShader::Vertex, (head + kVertexPrelude + shader.source).c_str()) ||
        !gl->addShaderFromSourceCode(QOpenGLShader::Fragment, (head + kFragmentPrelude + shader.source).c_str()) ||
        !gl->link()) {
        Log::Error("Shader {} does not build: {}", shader.name, gl->log().simplified().toStdString());
        return program;
    }
    // Stays parallel to the shader's properties, as Use walks both by index. A uniform the program
    // does not use gets -1, which GL ignores when a value is set.
    for (const Shader::Property& property : shader.properties)
        program.propertyLocations.push_back(gl->uniformLocation(property.name.c_str()));
    program.gl = std::move(gl);
    return program;
}

// Leaves the mesh's vertex array bound for Draw, with its buffers up to date.
void GlPainter::Bind(const Mesh& mesh) {
    MeshBuffers& copy = meshes_[&mesh];
    const bool isNew = copy.vertexArray == 0;
    if (isNew) {
        glGenVertexArrays(1, &copy.vertexArray);
        glGenBuffers(2, copy.buffers.data());
    }
    glBindVertexArray(copy.vertexArray);
    // A new mesh may sit at the address of a dead one, so the life is compared as well as the
    // revision.
    if (copy.life == mesh.Life() && copy.revision == mesh.Revision())
        return;
    copy.life = mesh.Life();
    copy.revision = mesh.Revision();

    const Geometry& geometry = mesh.GetGeometry();
    const auto upload = [this](GLenum kind, GLuint buffer, const auto& elements) {
        glBindBuffer(kind, buffer);
        glBufferData(kind, std::ssize(elements) * sizeof(elements[0]), elements.data(), GL_DYNAMIC_DRAW);
    };
    // The element buffer binding is recorded in the vertex array, so this must follow
    // glBindVertexArray.
    upload(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1], geometry.triangles);
    upload(GL_ARRAY_BUFFER, copy.buffers[0], geometry.vertices);
    // The vertex array remembers buffer names and offsets, and a new upload keeps the names, so
    // the layout below is set once.
    if (!isNew)
        return;
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, here the
    // vertices.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    // Normalized: a byte of 255 arrives as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    // Reads paint, gloss, glow and padding as one run of bytes, so they must stay adjacent. They
    // arrive unscaled, and aFinish drops the fourth: a default vertex gives (255, 150, 0).
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, paint)));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Three placement rows and the tint, at locations 5 to 8. An instance must therefore stay four
    // runs of four floats without gaps.
    for (GLuint i = 0; i < 4; ++i) {
        glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                              Offset(i * sizeof(Vec4)));
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    for (GLuint i = 0; i < kFirstInstanceAttribute + 4; ++i)
        glEnableVertexAttribArray(i);
}

// Binds to whichever texture unit is active, so the caller selects the unit first. Filter and wrap
// are set along with an upload, not on every bind.
void GlPainter::Bind(const Texture& texture) {
    TextureObject& copy = textures_[&texture];
    if (copy.id == 0)
        glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (copy.life == texture.Life() && copy.revision == texture.Revision())
        return;
    copy.life = texture.Life();
    copy.revision = texture.Revision();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    // Choosing a smaller copy for each pixel is slow without a GPU, and the art is drawn at about its size on screen.
    const bool hasMipmaps = !texture.pointFilter && !isSoftware_;
    if (hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    const GLint filter = texture.pointFilter ? GL_NEAREST : GL_LINEAR;
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete,
    // so the plain filter has to be set explicitly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.clampEdges ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Must precede Draw. Returns false, with no state changed, when the shader did not build.
bool GlPainter::Use(const Material& material, const DrawList& list) {
    const Shader& shader = material.GetShader();
    Program& program = ProgramOf(shader);
    if (!program.gl)
        return false;
    glUseProgram(program.gl->programId());
    // Uniforms stay with their program, so the values shared by a whole picture are sent at its
    // first use in that picture.
    if (std::exchange(program.picture, picture_) != picture_) {
        const auto at = [&](const char* name) { return program.gl->uniformLocation(name); };
        glUniformMatrix4fv(at("uViewProjection"), 1, GL_FALSE, &list.viewProjection[0].x);
        glUniform3fv(at("uEye"), 1, &list.eye.x);
        glUniform3fv(at("uCameraRight"), 1, &list.right.x);
        glUniform3fv(at("uCameraUp"), 1, &list.up.x);
        glUniform3fv(at("uToLight"), 1, &list.toLight.x);
        glUniform3f(at("uLightColor"), list.lightColor.r, list.lightColor.g, list.lightColor.b);
        glUniform3f(at("uAmbient"), list.ambient.r, list.ambient.g, list.ambient.b);
        glUniform1f(at("uTime"), list.seconds);
    }

    // Texture properties take units in their order, so the first has unit 0, which Copy relies on.
    // A missing texture becomes the white one.
    int unit = 0;
    for (std::size_t i = 0; i < shader.properties.size(); ++i) {
        const Shader::Property& property = shader.properties[i];
        const int location = program.propertyLocations[i];
        if (property.kind == Shader::Kind::Texture) {
            const std::shared_ptr<Texture> texture = material.GetTexture(property.id);
            glActiveTexture(GL_TEXTURE0 + unit);
            Bind(texture ? *texture : *Texture::White());
            glUniform1i(location, unit++);
        } else if (const Vec4 value = material.GetVector(property.id); property.kind == Shader::Kind::Number) {
            glUniform1f(location, value.x);
        } else {
            glUniform4fv(location, 1, &value.x);
        }
    }

    // Switches off as well as on, so nothing is left over from the material before.
    const auto toggle = [this](GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); };
    toggle(GL_BLEND, material.IsBlended());
    toggle(GL_CULL_FACE, shader.cullsBackFaces);
    toggle(GL_DEPTH_TEST, shader.testsDepth);
    glDepthMask(material.WritesDepth());
    const auto [source, destination] = material.BlendFactors();
    glBlendFunc(GlBlendFactor(source), GlBlendFactor(destination));
    // Equal depth passes, so a later batch can draw over the very same surface.
    glDepthFunc(GL_LEQUAL);
    // Matches the clockwise fronts of Geometry; GL's default is the opposite.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    return true;
}

void GlPainter::Draw(const Mesh& mesh, const std::vector<DrawList::Instance>& instances) {
    Bind(mesh);
    // This binding is not part of the vertex array, and Bind may have left another buffer there.
    // Refilling the same buffer keeps the recorded pointers valid.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(instances) * sizeof(instances[0]), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.GetGeometry().triangles.size()), GL_UNSIGNED_INT,
                            nullptr, static_cast<GLsizei>(instances.size()));
}

void GlPainter::DrawScene(const DrawList& list) {
    const Color& back = list.background;
    // The colour is multiplied by its alpha: red 1 at alpha 0.5 clears to 0.5.
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    // glClear obeys the depth mask, which the last material may have turned off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const DrawList::Batch& batch : list.batches)
        if (Use(*batch.material, list))
            Draw(*batch.mesh, batch.instances);
}

// The picture takes the place of the material's first texture.
void GlPainter::Copy(GLuint picture, const Material& material, const DrawList& list, float opacity) {
    if (!Use(material, list))
        return;
    // Has to follow Use, which binds the material's own texture to this unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    // A see-through picture must mix with what is behind it even if the material itself does not
    // blend.
    if (opacity < 1 || list.background.a < 1)
        glEnable(GL_BLEND);
    Draw(*Mesh::Get("Quad"), Unmoved(kWhite * opacity));
}

void GlPainter::Paint(const DrawList& list, const PaintTarget& target, PaintBuffers& buffers) {
    // Makes Use send the camera and light values again to every program it meets.
    ++picture_;
    ReleaseUnused();
    // A grab of the window draws in a context of its own, which cannot use the window's buffers.
    if (const QOpenGLContext* context = QOpenGLContext::currentContext(); buffers.context != context) {
        buffers.multisampled.reset();
        buffers.resolved.reset();
        buffers.context = context;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    const QSize size = target.area.size();
    // The shift is a fraction of the size: 0.1 of a width of 800 moves the picture 80 pixels. The
    // scissor does not move with it, so the picture cannot spill out of its area.
    const auto aimAtTarget = [&] {
        const QRect clip = target.clip & target.area;
        glViewport(target.area.x() + Math::RoundToInt(list.shift.x * size.width()),
                   target.area.y() + Math::RoundToInt(list.shift.y * size.height()), size.width(), size.height());
        glEnable(GL_SCISSOR_TEST);
        glScissor(clip.x(), clip.y(), clip.width(), clip.height());
    };

    // Without a GPU and below that quality, 800 by 500 (400,000 pixels) is smoothed and 1280 by
    // 720 (921,600) is not.
    const bool isSmoothed = !isSoftware_ || Device::QualityLevel >= kAlwaysSmoothedQuality ||
                            size.width() * size.height() <= kMostSmoothedSoftwarePixels;
    // Drawing directly overwrites the area, so it suits only an opaque picture that no later step
    // needs as a texture.
    if (!isSmoothed && !list.screenPass && list.background.a >= 1 && target.opacity >= 1) {
        aimAtTarget();
        DrawScene(list);
    } else {
        // Read before the off-screen buffers are bound, since the target need not be framebuffer
        // 0.
        GLint window = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
        Resize(buffers.resolved, size, 0);
        if (isSmoothed)
            Resize(buffers.multisampled, size, kSamples);
        (isSmoothed ? buffers.multisampled : buffers.resolved)->bind();
        glViewport(0, 0, size.width(), size.height());
        // The clip is in the target's coordinates and would cut the off-screen picture wrongly.
        glDisable(GL_SCISSOR_TEST);
        DrawScene(list);
        // The blit merges the samples into a buffer whose texture Copy can read.
        if (isSmoothed)
            QOpenGLFramebufferObject::blitFramebuffer(buffers.resolved.get(), buffers.multisampled.get());

        glBindFramebuffer(GL_FRAMEBUFFER, window);
        aimAtTarget();
        const Material plainCopy(Shader::Get("Copy"));
        Copy(buffers.resolved->texture(), list.screenPass ? *list.screenPass : plainCopy, list, target.opacity);
    }
    // Keeps later GL code from changing the last mesh's vertex array by accident.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// The keys may point to dead objects, so they are never followed; the stored life alone decides.
// The painter's context must be current for the deletes.
void GlPainter::ReleaseUnused() {
    std::erase_if(meshes_, [this](const auto& entry) {
        const MeshBuffers& copy = entry.second;
        if (copy.life.IsAlive())
            return false;
        glDeleteVertexArrays(1, &copy.vertexArray);
        glDeleteBuffers(2, copy.buffers.data());
        return true;
    });
    std::erase_if(textures_, [this](const auto& entry) {
        if (entry.second.life.IsAlive())
            return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

} // namespace Vyperon
