// How a surface is drawn: a shader, and values for its properties. See docs/picture.md for the files.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vyperon {

class Texture;

// A property's name, resolved. Keep one where a property is written every step.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    bool operator==(const PropertyId&) const = default;

private:
    std::uint32_t index_;
};

struct Shader {
    enum class Blend { Opaque, Always, Fade };
    enum class Kind { Number, Vector, Texture };
    struct Property {
        std::string name;
        PropertyId id;
        Kind kind;
        Vec4 initial;
    };
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kBlendedQueue = 3000;

    // Throws when there is none of that name.
    static std::shared_ptr<Shader> Get(std::string_view name);
    static std::vector<std::shared_ptr<Shader>> All();

    std::string name;
    std::string source; // of both stages
    std::vector<Property> properties;
    Blend blend = Blend::Opaque;
    int queue = kOpaqueQueue;
    bool cullsBackFaces = true;
    bool testsDepth = true;
};

// How a blended surface weighs the colour it draws (source) and the colour already there (destination).
VY_ENUM(BlendFactor, int, Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha,
        OneMinusDstAlpha, SrcAlphaSaturate, OneMinusSrcAlpha);

// Copy one to change it for a few objects only. A property that is neither set nor in the shader reads as zero.
class Material {
public:
    // The shared material of the content. Throws when there is none of that name.
    static std::shared_ptr<Material> Get(std::string_view name);

    explicit Material(std::shared_ptr<Shader> shader);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const { return *shader_; }
    // Keeps the values that have been set.
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    // Whether the shader has it.
    bool HasProperty(PropertyId id) const;

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0, 0, 0)); }
    void SetVector(PropertyId id, const Vec4& value) { Slot(id).vector = value; }
    void SetColor(PropertyId id, const Color& color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    int GetInt(PropertyId id) const;
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) { Slot(id).texture = std::move(texture); }
    // Both apply to "_MainTex".
    void SetTextureScale(const Vec2& scale);
    void SetTextureOffset(const Vec2& offset);

    // Switches that a shader's code may follow, by name. Copies keep them.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    bool IsBlended() const;
    // A shader with "_SrcBlend" and "_DstBlend" blends by them; the others blend premultiplied colour.
    std::pair<BlendFactor, BlendFactor> BlendFactors() const;
    // By "_ZWrite" where the shader has it.
    bool WritesDepth() const;
    // Lower queues are drawn first.
    int Queue() const;
    // Whether no number differs visibly from the shader's default.
    bool IsNeutral() const;

    std::string name;
    std::optional<int> renderQueue;

private:
    struct Value {
        PropertyId id;
        Vec4 vector;
        std::shared_ptr<Texture> texture;
    };
    Value& Slot(PropertyId id);

    std::shared_ptr<Shader> shader_;
    std::vector<Value> values_;
    std::vector<std::string> keywords_;
};

// JSON: the name.
void ReadJson(const JsonReader& reader, std::shared_ptr<Shader>& shader);
void ReadJson(const JsonReader& reader, std::shared_ptr<Material>& material);

} // namespace Vyperon
