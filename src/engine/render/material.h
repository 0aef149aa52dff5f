#pragma once

#include <array>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/maths.h"

namespace Tarnwick {

class Reader;
class Texture;

/// A fragment shader's file. It is compiled after shaders/view.glsl and shaders/common.glsl, which list what
/// it may use.
class Shader : public FileAsset {};

enum class Blend { Opaque, Alpha, Additive };
constexpr auto Names(Blend) {
    return std::array{"Opaque", "Alpha", "Additive"};
}

/// Values for a shader's uniforms. In content a map of names to numbers, lists, "#colours" or picture files.
struct MaterialProperties {
    struct Entry {
        std::string name;
        Vec4 value{0};
        Ref<Texture> texture;
        Vec4 tilingAndOffset{1, 1, 0, 0};  ///< The shader sees it as "<name>_ST".
    };

    std::vector<Entry> entries;
};

void Read(Reader& reader, const Node& node, MaterialProperties& value);

/// A shader with values for its named properties.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    Material() = default;

    /// An instance, which follows the original in every property that is not set on the instance itself.
    explicit Material(Material* original);

    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetColor(std::string_view property, Color value) { SetVector(property, value.ToVec4()); }
    void SetVector(std::string_view property, Vec4 value) { Own(property).value = value; }
    void SetTexture(std::string_view property, Texture* texture);
    void SetTextureScale(std::string_view property, Vec2 scale);

    /// Zero, or null, for a property that was never set.
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    Texture* GetTexture(std::string_view property) const;

    const MaterialProperties::Entry* Find(std::string_view property) const;

    /// The original if this instance differs from it in nothing, so that the two can be drawn together.
    const Material& Plainest() const;

    Ref<Shader> shader;
    Blend blend = Blend::Opaque;
    MaterialProperties properties;

private:
    MaterialProperties::Entry& Own(std::string_view property);

    Ref<Material> parent;
};

}  // namespace Tarnwick
