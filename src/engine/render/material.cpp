#include "engine/render/material.h"

#include "engine/render/asset_cache.h"
#include "engine/render/texture.h"

#include <sstream>

namespace Vyperon {
namespace {

// Less than half a step of an 8-bit channel.
constexpr float kInvisibleDifference = 0.002f;

const PropertyId kColor("_Color");
const PropertyId kOpacity("_Opacity");
const PropertyId kMainTexturePlacement("_MainTex_ST");
const PropertyId kSourceBlend("_SrcBlend"), kDestinationBlend("_DstBlend"), kDepthWrite("_ZWrite");

// Takes in one line of a shader file. Pragmas and initialisers are ours, and are kept from the driver.
void ReadShaderLine(Shader& shader, const std::string& line) {
    // With punctuation blanked, uniform vec4 _Tint = vec4(1, 0.5, 0, 1); splits into uniform,
    // vec4, _Tint, vec4, 1, 0.5, 0 and 1. The untouched line is still needed for the source text.
    std::string spaced = line;
    std::ranges::replace_if(
        spaced, [](char c) { return Contains("=(),;\"", std::string_view(&c, 1)); }, ' ');
    std::istringstream words(spaced);
    std::string keyword, first, second;
    words >> keyword >> first >> second;

    if (keyword == "#include") {
        shader.source += Assets::Read("shaders", first.substr(0, first.rfind('.')));
    } else if (keyword == "#pragma" && first == "blend") {
        using enum Shader::Blend;
        shader.blend = second == "always" ? Always : second == "fade" ? Fade : Opaque;
        shader.queue = shader.blend == Always ? Shader::kBlendedQueue : shader.queue;
    } else if (keyword == "#pragma" && first == "queue") {
        shader.queue = ParseNumber<int>(second).value_or(shader.queue);
    } else if (keyword == "#pragma" && (first == "cull" || first == "depth")) {
        (first == "cull" ? shader.cullsBackFaces : shader.testsDepth) = second != "off";
    } else if (keyword == "uniform" && second.starts_with('_')) {
        using enum Shader::Kind;
        Shader::Property property{second, PropertyId(second),
                                  first == "float"  ? Number
                                  : first == "vec4" ? Vector
                                                    : Texture};
        // Words that are no number, such as the vec4 of a constructor, are skipped without using
        // up a component.
        int count = 0;
        for (std::string word; count < 4 && words >> word;)
            if (const auto number = ParseNumber<float>(word))
                property.initial[count++] = *number;
        shader.properties.push_back(property);
        // Declared again without the initialiser, which GLSL ES does not accept on a uniform; the
        // value lives on in the property's initial.
        shader.source += "uniform " + first + " " + second + ";\n";
    } else {
        shader.source += line + "\n";
    }
}

const Shader::Property* FindProperty(const Shader& shader, PropertyId id) {
    const auto found = std::ranges::find(shader.properties, id, &Shader::Property::id);
    return found == shader.properties.end() ? nullptr : &*found;
}

void ReadProperty(Material& material, PropertyId id, const JsonReader& value) {
    const Shader::Property* property = FindProperty(material.GetShader(), id);
    if (!property)
        value.Fail("the shader has no such property");
    if (property->kind == Shader::Kind::Texture)
        material.SetTexture(id, value.As<std::shared_ptr<Texture>>());
    else if (property->kind == Shader::Kind::Number)
        material.SetFloat(id, value.As<float>());
    else
        material.SetColor(id, value.As<Color>());
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    static std::map<std::string, std::uint32_t, std::less<>> indices;
    const auto known = indices.find(name);
    // The size is taken before the insertion, so names are numbered 0, 1, 2 in order of first use.
    // The numbers hold for this run only.
    index_ = known != indices.end() ? known->second : indices.emplace(name, indices.size()).first->second;
}

std::shared_ptr<Shader> Shader::Get(std::string_view name) {
    return LoadOnce<Shader>(name, [&] {
        auto shader = std::make_shared<Shader>();
        shader->name = name;
        for (const std::string& line : Split(Assets::Read("shaders", name), '\n'))
            ReadShaderLine(*shader, line);
        return shader;
    });
}

std::vector<std::shared_ptr<Shader>> Shader::All() {
    std::vector<std::shared_ptr<Shader>> shaders;
    for (const std::string& name : Assets::Names("shaders"))
        if (Assets::Require("shaders", name).ends_with(".glsl"))
            shaders.push_back(Get(name));
    return shaders;
}

std::shared_ptr<Material> Material::Get(std::string_view name) {
    return LoadOnce<Material>(name, [&] {
        const std::string path = Assets::Require("materials", name);
        std::shared_ptr<Material> material;
        ReadJsonText(Assets::Read(path), {.strict = true, .source = path}, [&](const JsonReader& file) {
            file.CheckKeys({"shader", "queue", "properties"});
            material = std::make_shared<Material>(file.Require("shader").As<std::shared_ptr<Shader>>());
            material->name = name;
            file.Read("queue", material->renderQueue);
            if (const auto properties = file.Find("properties"))
                properties->ForEachMember([&](const std::string& key, const JsonReader& value) {
                    ReadProperty(*material, PropertyId(key), value);
                });
        });
        return material;
    });
}

// The getters dereference shader_ without a test, so it must not be null; SetShader leaves that to
// its caller.
Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (!shader_)
        throw std::invalid_argument("a material needs a shader");
}

bool Material::HasProperty(PropertyId id) const {
    return FindProperty(*shader_, id) != nullptr;
}

Vec4 Material::GetVector(PropertyId id) const {
    if (const auto value = std::ranges::find(values_, id, &Value::id); value != values_.end())
        return value->vector;
    const Shader::Property* property = FindProperty(*shader_, id);
    return property ? property->initial : Vec4(0);
}

Color Material::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> Material::GetTexture(PropertyId id) const {
    const auto value = std::ranges::find(values_, id, &Value::id);
    return value == values_.end() ? nullptr : value->texture;
}

// The placement vector holds the scale in x and y and the offset in z and w, so both setters read
// it first and write the other half back unchanged.
void Material::SetTextureScale(const Vec2& scale) {
    const Vec4 placement = GetVector(kMainTexturePlacement);
    SetVector(kMainTexturePlacement, {scale, placement.z, placement.w});
}

void Material::SetTextureOffset(const Vec2& offset) {
    SetVector(kMainTexturePlacement, {Vec2(GetVector(kMainTexturePlacement)), offset});
}

// Ints are stored as floats; rounding makes 2.9999 read as 3, where a plain cast would give 2.
int Material::GetInt(PropertyId id) const {
    return static_cast<int>(std::lround(GetFloat(id)));
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword))
        keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords_, keyword) != keywords_.end();
}

std::pair<BlendFactor, BlendFactor> Material::BlendFactors() const {
    if (!HasProperty(kSourceBlend) || !HasProperty(kDestinationBlend))
        return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    const auto factor = [this](PropertyId id) {
        // A number outside the enum is pulled to its nearest end, so 12 becomes OneMinusSrcAlpha
        // and -1 becomes Zero.
        return static_cast<BlendFactor>(std::clamp(GetInt(id), 0, static_cast<int>(BlendFactor::OneMinusSrcAlpha)));
    };
    return {factor(kSourceBlend), factor(kDestinationBlend)};
}

bool Material::WritesDepth() const {
    return HasProperty(kDepthWrite) ? GetInt(kDepthWrite) != 0 : shader_->blend != Shader::Blend::Always;
}

bool Material::IsBlended() const {
    // Factors One and Zero replace what is already there, which is the same as not blending. Where
    // both properties exist they decide alone, and the shader's blend mode is not looked at.
    if (HasProperty(kSourceBlend) && HasProperty(kDestinationBlend))
        return BlendFactors() != std::pair{BlendFactor::One, BlendFactor::Zero};
    const auto isFaded = [this](PropertyId id) {
        return HasProperty(id) && GetVector(id).w < 1 - kInvisibleDifference;
    };
    return shader_->blend == Shader::Blend::Always ||
           (shader_->blend == Shader::Blend::Fade && (isFaded(kColor) || isFaded(kOpacity)));
}

int Material::Queue() const {
    const int queue = renderQueue.value_or(shader_->queue);
    // A fading surface has to come after the opaque ones it shows through. With renderQueue 2450
    // this gives 3000 while blended and 2450 otherwise; a queue of 3100 stays.
    return shader_->blend == Shader::Blend::Fade && IsBlended() ? std::max(queue, Shader::kBlendedQueue) : queue;
}

bool Material::IsNeutral() const {
    return std::ranges::all_of(shader_->properties, [this](const Shader::Property& property) {
        // Only the vectors are compared, all four components, so a texture that has been set does
        // not count.
        return glm::all(glm::lessThan(glm::abs(GetVector(property.id) - property.initial), Vec4(kInvisibleDifference)));
    });
}

Material::Value& Material::Slot(PropertyId id) {
    const auto value = std::ranges::find(values_, id, &Value::id);
    // The reference points into values_, and adding another value can move them, so use it before
    // the next call.
    return value != values_.end() ? *value : values_.emplace_back(Value{id});
}

void ReadJson(const JsonReader& reader, std::shared_ptr<Shader>& shader) {
    ReadAssetName(reader, shader);
}

void ReadJson(const JsonReader& reader, std::shared_ptr<Material>& material) {
    ReadAssetName(reader, material);
}

} // namespace Vyperon
