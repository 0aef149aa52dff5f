#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Tarnwick {

/// A texture that can be drawn into.
struct GlTarget {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
    IVec2 size{0};

    /// Makes the texture anew unless it has that size.
    void Resize(IVec2 newSize);

    /// Makes it what is drawn into.
    void Bind(bool needsDepth);
    void Release();
};

struct GlProgram {
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        Vec4 fallback{0};
        bool isTiling = false;  ///< Of the texture property `name`.
    };

    GLuint id = 0;  ///< 0 if it did not compile.
    std::vector<Uniform> uniforms;
    /// Draws the same for the same values of its uniforms and the same size: it reads neither a texture
    /// nor the clock.
    bool still = false;
};

/// The GL objects behind assets, made on first use. What is left at the end goes with the context.
class GlResources {
public:
    GlTarget& Get(const Texture& texture);

    /// `defines` ("#define NAME\n" lines) stand before the shader's own text, so that one file can leave out
    /// what a caller does not need; each set is a program of its own.
    const GlProgram& Get(const Shader& shader, std::string_view defines = {});

    /// A vertex buffer.
    GLuint Get(const Mesh& mesh);

    /// Frees what belonged to textures that are gone.
    void Sweep();

private:
    struct TextureEntry {
        Ref<Texture> owner;
        GlTarget target;
    };

    void UploadRows(const Bitmap& bitmap, int first, int end);

    std::unordered_map<const Texture*, TextureEntry> textures;
    /// By shader, then defines; a program is found without making a string.
    struct ProgramOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.first != b.first ? std::less<>{}(a.first, b.first)
                                      : std::string_view(a.second) < std::string_view(b.second);
        }
    };

    std::map<std::pair<const Shader*, std::string>, GlProgram, ProgramOrder> programs;
    std::unordered_map<const Mesh*, GLuint> meshes;
    std::vector<Rgba> staging;
};

}  // namespace Tarnwick
