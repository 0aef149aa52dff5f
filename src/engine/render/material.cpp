/*
 * Keeps a material's properties by name and reads them from content. A lookup tries the material's
 * own entries and then goes up through its parents. Setters go through `Own`, which first copies
 * in what the lookup finds, so a change never reaches the parent.
 */
#include "engine/render/material.h"

#include <algorithm>
#include "engine/content/type.h"
#include "engine/render/texture.h"

namespace Tarnwick {

// The form of the value picks its kind: a list of two is a vector with zeros after it, another
// list or a text with # a colour, a name ending in .svg or .png a texture, and the rest a number.
void Read(Reader& reader, const Node& node, MaterialProperties& value) {
    if (!reader.ExpectMap(node)) return;
    for (const Node& item : node.items) {
        MaterialProperties::Entry entry{.name = item.key};
        if (item.IsList() && item.items.size() == 2) {
            Vec2 pair{0};
            Read(reader, item, pair);
            entry.value = {pair, 0, 0};
        } else if (item.IsList() || item.text.starts_with('#')) {
            Color colour;
            Read(reader, item, colour);
            entry.value = colour.ToVec4();
        } else if (item.text.ends_with(".svg") || item.text.ends_with(".png")) {
            Read(reader, item, entry.texture);
        } else {
            Read(reader, item, entry.value.x);
        }
        // If a name comes twice, the later entry replaces the earlier one whole.
        std::erase_if(value.entries, [&](const auto& old) { return old.name == entry.name; });
        value.entries.push_back(std::move(entry));
    }
}

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::shader, Required)
        .Field("blend", &Material::blend)
        .Field("properties", &Material::properties);
}

// The properties are not copied, so changes to the original's still show here until this material
// sets its own.
Material::Material(Material* original) : shader(original->shader), blend(original->blend), parent(original) {
    name = original->name;
}

void Material::SetTexture(std::string_view property, Texture* texture) {
    Own(property).texture = texture;
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    Vec4& both = Own(property).tilingAndOffset;
    // The offset, in z and w, stays as it was.
    both = {scale, both.z, both.w};
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view property) const {
    const auto* entry = Find(property);
    return entry ? entry->value : Vec4{0};
}

Texture* Material::GetTexture(std::string_view property) const {
    const auto* entry = Find(property);
    return entry ? entry->texture.Get() : nullptr;
}

const MaterialProperties::Entry* Material::Find(std::string_view property) const {
    for (const auto& entry : properties.entries) {
        if (entry.name == property) return &entry;
    }
    return parent ? parent->Find(property) : nullptr;
}

// Gives the parent if this material would look the same, so that an unchanged copy can pass for
// its original. Having no entries of its own counts as the same; a property that the parent cannot
// find does not. It goes up one step only.
const Material& Material::Plainest() const {
    if (!parent || shader.Get() != parent->shader.Get() || blend != parent->blend) return *this;
    const bool same = std::ranges::all_of(properties.entries, [&](const MaterialProperties::Entry& own) {
        const auto* shared = parent->Find(own.name);
        return shared && shared->value == own.value && shared->texture.Get() == own.texture.Get() &&
               shared->tilingAndOffset == own.tilingAndOffset;
    });
    return same ? *parent : *this;
}

MaterialProperties::Entry& Material::Own(std::string_view property) {
    for (auto& entry : properties.entries) {
        if (entry.name == property) return entry;
    }
    const auto* shared = Find(property);
    // The entry is copied whole, so setting just a texture keeps the parent's tiling and value.
    return properties.entries.emplace_back(shared ? *shared
                                                  : MaterialProperties::Entry{.name = std::string(property)});
}

}  // namespace Tarnwick
