/*
 * Makes the GL objects for textures, shaders and meshes when they are first asked for, and keeps
 * them in maps keyed by the asset's address. A texture's entry also refers to its owner, which is
 * how a later lookup or `Sweep` notices that the texture is gone. Its pixels pass through
 * `staging`, and only rows marked as changed are sent. Compiling a program also lists its uniforms
 * with their fallbacks, so that a caller need not ask GL again. A GL context must be current
 * throughout.
 */
#include "engine/render/gl/gl_resources.h"

#include <cctype>
#include <sstream>
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace Tarnwick {

namespace {

// A file that cannot be read counts as empty text, so `Compile` carries on and any trouble shows
// only when GL compiles or links.
std::string ShaderFile(std::string_view path) {
    return TheWorld().GetContent().ReadFile(path).value_or("");
}

// A failed compile is logged but the shader is attached all the same: the link then fails, and
// that is where `Compile` gives up.
void Attach(GLuint program, GLenum stage, const std::string& source, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::Error("{}: {}", name, static_cast<const char*>(message));
    }
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
}

/// From a line such as "uniform vec4 _Color;  // = 1 1 1 1".
Vec4 StatedDefault(const std::string& source, const std::string& uniform) {
    Vec4 value{0};
    // The space before and the semicolon after keep `_Color` from matching inside a longer name.
    // If no default is stated the value stays zero.
    const std::size_t start = source.find(" " + uniform + ";");
    if (start == std::string::npos) return value;
    const std::string line = source.substr(start, source.find('\n', start) - start);
    if (const std::size_t mark = line.find("// ="); mark != std::string::npos) {
        // Skips the four characters of the mark. Numbers left out stay 0, so "// = 0.5" gives 0.5
        // 0 0 0.
        std::istringstream(line.substr(mark + 4)) >> value.x >> value.y >> value.z >> value.w;
    }
    return value;
}

/// Whether a fragment shader's own text leaves its picture to its uniforms and the size of the target: it
/// samples no texture, and of the view it reads at most the size, not the clock, the camera or the light.
bool IsStill(const std::string& source) {
    // This is a search of plain text, so a word in a comment counts too; the cost is only that the
    // shader is not taken as still.
    if (source.find("sampler") != std::string::npos) return false;
    for (const char* changing : {"uViewProjection", "uEye", "uLightDirection", "uLightColor", "uAmbient",
                                 "uFog", "ToEye", "Fogged"}) {
        if (source.find(changing) != std::string::npos) return false;
    }
    constexpr std::string_view kScreenAndTime = "uScreenAndTime";
    for (std::size_t at = source.find(kScreenAndTime); at != std::string::npos;
         at = source.find(kScreenAndTime, at + 1)) {
        // Walks the letters after the dot: `uScreenAndTime.xy` passes, `.z` or `.w` does not.
        // Without a dot the whole vector is in use, clock included, so that is refused as well.
        std::size_t letter = at + kScreenAndTime.size();
        if (letter >= source.size() || source[letter] != '.') return false;
        for (++letter; letter < source.size() && std::isalpha(static_cast<unsigned char>(source[letter]));
             ++letter) {
            if (std::string_view("xyrgst").find(source[letter]) == std::string_view::npos) return false;
        }
    }
    return true;
}

GlProgram Compile(const Shader& shader, std::string_view defines) {
    const std::string source = shader.ReadFile();
    GlProgram program{glCreateProgram()};
    // Both stages begin with the view's uniforms; each file counts its lines from its own start.
    const std::string view = ShaderFile("shaders/view.glsl") + "#line 1\n";
    Attach(program.id, GL_VERTEX_SHADER, view + ShaderFile("shaders/vertex.glsl"), "shaders/vertex.glsl");
    // The defines stand before the common file, so that it can test them as well as the shader's
    // own text.
    Attach(
        program.id, GL_FRAGMENT_SHADER,
        view + std::string(defines) + "#line 1\n" + ShaderFile("shaders/common.glsl") + "#line 1\n" + source,
        shader.name);
    glLinkProgram(program.id);
    GLint linked = 0, count = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The empty program is kept by `Get` like any other, so a broken shader is logged once and
        // not compiled again at each use.
        Log::Error("The shader {} cannot be used.", shader.name);
        glDeleteProgram(program.id);
        return {};
    }

    glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint length = 0;
        GlProgram::Uniform uniform;
        glGetActiveUniform(program.id, static_cast<GLuint>(i), sizeof name, nullptr, &length, &uniform.type,
                           name);
        uniform.name = name;
        uniform.location = glGetUniformLocation(program.id, name);
        if (uniform.location < 0) continue;  // Part of the view's block.
        // `_MainTex_ST` becomes the tiling of `_MainTex`, falling back to a scale of 1 and an
        // offset of 0. The name is cut only after the location has been looked up by the full one.
        uniform.isTiling = uniform.name.ends_with("_ST");
        uniform.fallback = uniform.isTiling ? Vec4{1, 1, 0, 0} : StatedDefault(source, uniform.name);
        if (uniform.isTiling) uniform.name.resize(uniform.name.size() - 3);
        program.uniforms.push_back(std::move(uniform));
    }
    program.still = IsStill(source);
    return program;
}

}  // namespace

// A new size drops the framebuffer and depth buffer too, and `Bind` makes them again when needed.
// The new texture has no defined content and is left bound, which `GlResources::Get` relies on.
void GlTarget::Resize(IVec2 newSize) {
    if (size == newSize) return;
    Release();
    size = newSize;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default filter reads mipmaps; without any, the texture would be incomplete and could
    // not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// `Resize` must come first. The framebuffer is made here and not with the texture, so a texture
// that is only sampled never has one. A depth buffer is added when first asked for and then stays
// attached.
void GlTarget::Bind(bool needsDepth) {
    const bool isNew = framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (needsDepth && !depth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glViewport(0, 0, size.x, size.y);
}

// GL ignores the name 0, so an empty target can be released too. Resetting the size lets a later
// `Resize` to the same size make a new texture.
void GlTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &texture);
    *this = {};
}

GlTarget& GlResources::Get(const Texture& texture) {
    TextureEntry& entry = textures[&texture];
    // True for a new entry, and also when a new texture has the address of one that is gone, whose
    // GL objects are then released.
    if (!entry.owner) {
        texture.Load();
        entry.owner = const_cast<Texture*>(&texture);  // Only ever asked whether it is still there.
        entry.target.Release();
        entry.target.Resize(texture.bitmap.size);
        // Marks every row as changed, so that the step below fills the new storage.
        texture.firstChangedRow = 0;
        texture.endChangedRow = texture.bitmap.size.y;
        if (texture.repeats) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
    }
    if (texture.firstChangedRow < texture.endChangedRow) {
        glBindTexture(GL_TEXTURE_2D, entry.target.texture);
        // Empties the range as it is read, so the next call sends nothing until rows are marked
        // again.
        UploadRows(texture.bitmap, std::exchange(texture.firstChangedRow, 0),
                   std::exchange(texture.endChangedRow, 0));
        if (!texture.madeInCode) {
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        }
    }
    return entry.target;
}

// Sends the rows from `first` up to but not including `end` to the texture that is bound: 3 and 5
// send rows 3 and 4.
void GlResources::UploadRows(const Bitmap& bitmap, int first, int end) {
    // Multiplied by alpha, so that filtering leaves no dark fringe.
    staging.assign(bitmap.pixels.begin() + first * bitmap.size.x,
                   bitmap.pixels.begin() + end * bitmap.size.x);
    for (Rgba& pixel : staging) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100. At
        // alpha 255 a value stays as it was.
        const auto scaled = [&](std::uint8_t value) {
            return static_cast<std::uint8_t>((value * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    staging.data());
}

// The reference stays good as other programs are added, because a map does not move its entries.
const GlProgram& GlResources::Get(const Shader& shader, std::string_view defines) {
    const auto key = std::pair<const Shader*, std::string_view>(&shader, defines);
    auto entry = programs.find(key);
    if (entry == programs.end()) {
        entry = programs.emplace(std::pair(&shader, std::string(defines)), Compile(shader, defines)).first;
    }
    return entry->second;
}

// The vertices are sent once, so later changes to the mesh do not reach the buffer. It is bound
// only by the call that makes it; a caller must bind it for itself.
GLuint GlResources::Get(const Mesh& mesh) {
    GLuint& buffer = meshes[&mesh];
    if (!buffer) {
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Vertex)),
                     mesh.Vertices().data(), GL_STATIC_DRAW);
    }
    return buffer;
}

// The GL objects have to go first, as erasing an entry does not free them.
void GlResources::Sweep() {
    for (auto& [key, entry] : textures) {
        if (!entry.owner) entry.target.Release();
    }
    std::erase_if(textures, [](const auto& pair) { return !pair.second.owner; });
}

}  // namespace Tarnwick
