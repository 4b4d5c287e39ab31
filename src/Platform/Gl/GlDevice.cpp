/*
 * Draws a frame's batches of triangles with OpenGL ES, keeping GL copies of the textures and
 * compiled variants of the shaders between frames. Draw first tidies the texture copies, then
 * picks the window or the stencil target, clears it, uploads the geometry and sets the GL state
 * for each batch. Copies and variants are made when a batch first needs them, and the copies
 * longest undrawn are dropped when a budget is exceeded. Draw stores the frame's screen before the
 * steps that clear, scissor and copy, and ReadPixels relies on that stored screen too, so it must
 * follow a Draw.
 */
#include "Platform/Gl/GlDevice.h"

#include <cstddef>
#include <tuple>

#include "Engine/Core/Log.h"
#include "Engine/Render/Shader.h"

namespace {

constexpr std::string_view plainSource = "vec4 Shade() { return texture(_MainTex, uv) * tint; }";

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// GL takes offsets into a buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

template <class T>
void Upload(GLenum target, std::span<const T> data) {
    // Gives the buffer new storage for each frame, so the driver need not wait for draws that
    // still read the old contents.
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

struct GlFormat {
    GLenum storage, channels, type;
};

GlFormat GlFormatOf(const Texture& texture) {
    // Indexed by the value of the texel format, so the rows must keep the order of
    // Texture::Format.
    constexpr std::array<GlFormat, 3> formats{{{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                               {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
                                               {GL_R8, GL_RED, GL_UNSIGNED_BYTE}}};
    return formats[static_cast<int>(texture.TexelFormat())];
}

// Copies rows into the bound texture.
Texture::RowReader RowUploader(const Texture& texture) {
    // Holds the texture by reference, so the reader must not outlive it. It also writes to
    // whatever texture is bound when it runs, which must be the copy of this one.
    return [&texture](int firstRow, int rowCount, const std::uint8_t* texels) {
        const GlFormat format = GlFormatOf(texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Size().x, rowCount, format.channels, format.type,
                        texels);
    };
}

void FillBoundTexture(const Texture& texture) {
    // This storage is immutable: its size and format are fixed from here on, and later changes can
    // only replace texels. It has a single level, so the filter below must not be one that expects
    // mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, GlFormatOf(texture).storage, texture.Size().x, texture.Size().y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Such a texture has only a red channel. Repeating it in the others makes a coverage of 0.4
    // read as (0.4, 0.4, 0.4, 0.4), which is white at 40% already multiplied by its alpha, so the
    // same shader and blending serve it.
    if (texture.TexelFormat() == Texture::Format::Coverage)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    texture.ReadRows(0, texture.Size().y, RowUploader(texture));
}

void UseStencil(const Stencil& stencil) {
    // Both tables are indexed by the enums' values and must follow their order.
    constexpr std::array<GLenum, 3> operations{GL_KEEP, GL_ZERO, GL_REPLACE};
    constexpr std::array<GLenum, 3> comparisons{GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
    // GL writes no stencil while the test is off, so a material that writes needs it on even if
    // its comparison always passes.
    Switch(GL_STENCIL_TEST, stencil.Writes() || stencil.comparison != Stencil::Comparison::Always);
    glStencilFunc(comparisons[static_cast<int>(stencil.comparison)], stencil.reference, stencil.readMask);
    glStencilOp(GL_KEEP, GL_KEEP, operations[static_cast<int>(stencil.operation)]);
    glStencilMask(stencil.writeMask);
    glColorMask(stencil.writesColor, stencil.writesColor, stencil.writesColor, stencil.writesColor);
}

Vec4 VectorProperty(const Material& material, std::string_view name) {
    // A shader's vec4 may be stored in the material as a Color or as a Vec4, and GL cannot tell
    // which.
    if (const Color* color = std::get_if<Color>(material.Find(name)))
        return {color->r, color->g, color->b, color->a};
    return material.Get<Vec4>(name);
}

std::unique_ptr<GlProgram> Compile(const Shader& shader, std::span<const int> constants, bool cutOut) {
    std::string source;
    // A constant K with the value 2 becomes "const float K = 2.0;". The values must stand in the
    // order of the shader's names. The #line after them makes the compiler count lines from the
    // start of the shader's own source.
    for (std::size_t i = 0; i < constants.size(); ++i)
        source += fmt::format("const float {} = {}.0;\n", shader.constants[i], constants[i]);
    try {
        return std::make_unique<GlProgram>(source + "#line 1\n" + shader.source, cutOut);
    } catch (const std::runtime_error& error) {
        Log::Error("The shader {} does not compile: {}", shader.name, error.what());
        return nullptr;
    }
}

} // namespace

GlDevice::GlDevice() : plain(plainSource, false), plainCutOut(plainSource, true) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // These three stay bound for the life of the device: Draw uploads and draws without binding
    // them again.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    using Vertex = DrawList::Vertex;
    const auto describe = [](GLuint attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    describe(GlProgram::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(GlProgram::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(GlProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    // Rows are uploaded without padding. With GL's default of 4, a row of five one-byte texels
    // would be read as eight bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Expects colours already multiplied by their alpha: half-transparent white is (0.5, 0.5, 0.5,
    // 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    for (const auto& [original, copy] : textures)
        glDeleteTextures(1, &copy.id);
    // GL ignores the name 0, so this also holds when no frame has needed the target.
    glDeleteFramebuffers(1, &stencilTarget.framebuffer);
    glDeleteRenderbuffers(1, &stencilTarget.color);
    glDeleteRenderbuffers(1, &stencilTarget.stencil);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlDevice::Draw(const DrawList& frame) {
    // Comes before any lookup, because a new texture may have the address of a destroyed one and
    // would find its copy. The number rises before MarkDrawn, so that this frame's textures differ
    // from the older ones that may be dropped.
    ForgetTheDestroyed();
    ++frameNumber;
    MarkDrawn(frame);

    screen = frame.GetScreen();
    const bool offscreen = UseStencilTarget(frame);
    const glm::ivec2 corner = screen.viewport.min, size = screen.viewport.Size();
    glViewport(corner.x, corner.y, size.x, size.y);
    Clear(frame, offscreen);

    Upload(GL_ARRAY_BUFFER, frame.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, frame.Indices());
    for (const DrawList::Batch& batch : frame.Batches()) {
        if (!UseMaterial(batch.state.material))
            continue;
        Bind(*batch.state.texture, 0);
        Scissor(batch.state.scissor);
        Switch(GL_BLEND, batch.state.blends);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    if (offscreen)
        CopyToWindow();
}

Picture GlDevice::ReadPixels() {
    const glm::ivec2 corner = screen.viewport.min, size = screen.viewport.Size();
    Picture picture{size, std::vector<Picture::Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    // Reads the window's framebuffer, which Draw leaves bound with or without a stencil.
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](std::ptrdiff_t y) { return picture.pixels.begin() + y * size.x; };
    // GL's first row is the bottom one, so the rows are mirrored. With five rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

void GlDevice::ForgetTheDestroyed() {
    std::erase_if(variants, [](const ShaderVariant& variant) { return !variant.shader; });
    std::erase_if(textures, [](const auto& entry) {
        if (!entry.second.original)
            glDeleteTextures(1, &entry.second.id);
        return !entry.second.original;
    });
}

// So that making room for one of the frame's textures drops none of the others.
void GlDevice::MarkDrawn(const DrawList& frame) {
    for (const DrawList::Batch& batch : frame.Batches())
        if (const auto copy = textures.find(batch.state.texture); copy != textures.end())
            copy->second.lastFrame = frameNumber;
}

// Drops the copies that have gone undrawn the longest, but none that this frame draws.
void GlDevice::MakeRoomFor(const Texture& texture) {
    // Counts the newcomer first. With copies of 50 MiB and a new texture of 4 MiB, the sum of 54
    // exceeds the 52 allowed; dropping an old copy of 3 MiB brings it to 51 and ends the loop.
    std::size_t bytes = texture.ByteCount();
    for (const auto& [original, copy] : textures)
        bytes += copy.original->ByteCount();
    if (bytes <= textureBudget)
        return;
    // Erasing from an unordered map invalidates only the erased iterator, so the others collected
    // here stay usable.
    std::vector<decltype(textures)::iterator> oldestFirst;
    for (auto copy = textures.begin(); copy != textures.end(); ++copy)
        if (copy->second.lastFrame < frameNumber)
            oldestFirst.push_back(copy);
    std::ranges::sort(oldestFirst, {}, [](const auto& copy) { return copy->second.lastFrame; });
    for (const auto& copy : oldestFirst) {
        if (bytes <= textureBudget)
            break;
        bytes -= copy->second.original->ByteCount();
        glDeleteTextures(1, &copy->second.id);
        textures.erase(copy);
    }
}

bool GlDevice::UseStencilTarget(const DrawList& frame) {
    const auto usesStencil = [](const DrawList::Batch& batch) {
        return batch.state.material.GetStencil() != Stencil{};
    };
    const bool needed = std::ranges::any_of(frame.Batches(), usesStencil);
    // Reaching to the viewport's far corner lets the target use the window's own coordinates, so
    // viewport, scissor and copy need no offset.
    const glm::ivec2 size = screen.viewport.max;
    if (needed && stencilTarget.size != size) {
        if (!stencilTarget.framebuffer) {
            glGenFramebuffers(1, &stencilTarget.framebuffer);
            glGenRenderbuffers(1, &stencilTarget.color);
            glGenRenderbuffers(1, &stencilTarget.stencil);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, stencilTarget.framebuffer);
        for (const auto& [buffer, format, attachment] :
             {std::tuple{stencilTarget.color, GL_RGBA8, GL_COLOR_ATTACHMENT0},
              {stencilTarget.stencil, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT}}) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        }
        // Recorded even if the target turns out not to work, so a failure is logged once per size
        // and not in every frame.
        stencilTarget.size = size;
        stencilTarget.works = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!stencilTarget.works)
            Log::Error("This driver cannot draw with a stencil, so masks are drawn as if they were not there");
    }
    const bool offscreen = needed && stencilTarget.works;
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? stencilTarget.framebuffer : 0);
    return offscreen;
}

void GlDevice::CopyToWindow() const {
    UseStencil({});
    Scissor(std::nullopt);
    // Changes only the draw side. The stencil target stays bound for reading, as the blit needs.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (screen.viewport.min.x > 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const glm::ivec2 from = screen.viewport.min, to = screen.viewport.max;
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::Clear(const DrawList& frame, bool withStencil) const {
    // Clearing obeys the masks and the scissor that the last batch left behind, so they are reset
    // first.
    UseStencil({});
    Scissor(std::nullopt);
    if (withStencil)
        glClear(GL_STENCIL_BUFFER_BIT);

    // A screen that starts right of the window's edge leaves bars. The whole target turns black
    // first, and the scissor then confines the background colour to the screen.
    if (screen.viewport.min.x > 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Scissor(screen.Bounds());
    }
    glClearColor(frame.Background().r, frame.Background().g, frame.Background().b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Scissor(const std::optional<Rect>& area) const {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area)
        return;
    const Rect seen = area->Intersection(screen.Bounds());
    // Rounds the corners and not the size, so that neighbours share an edge: from 10.4 to 20.6
    // becomes 10 to 21, and an area starting at 20.6 starts at 21 too.
    const glm::ivec2 from = glm::round(screen.ToWindow(seen.min)), to = glm::round(screen.ToWindow(seen.max));
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

bool GlDevice::UseMaterial(const Material& material) {
    const GlProgram* program = ProgramFor(material);
    if (!program)
        return false;
    // The uniforms below are set on the program in use, so this must come first.
    program->Use(screen.size.x, screen.size.y);
    UseStencil(material.GetStencil());

    // Unit 0 belongs to the batch's main texture, so the shader's own samplers start at 1. One
    // without a texture reads white.
    int unit = 0;
    for (const auto& [name, location, type] : program->Uniforms()) {
        if (type == GL_FLOAT) {
            glUniform1f(location, material.Get<float>(name));
        } else if (type == GL_FLOAT_VEC4) {
            const Vec4 value = VectorProperty(material, name);
            glUniform4f(location, value.x, value.y, value.z, value.w);
        } else if (type == GL_SAMPLER_2D) {
            const auto texture = material.Get<Ref<Texture>>(name);
            Bind(texture ? *texture : *Texture::White(), ++unit);
            glUniform1i(location, unit);
        }
    }
    return true;
}

const GlProgram* GlDevice::ProgramFor(const Material& material) {
    // A material that writes the stencil must mark only the pixels its image covers, hence the
    // cut-out variant.
    const bool cutOut = material.GetStencil().Writes();
    const Ref<Shader> shader = material.GetShader();
    if (!shader)
        return cutOut ? &plainCutOut : &plain;

    // A member, so that its memory is reused from batch to batch.
    wantedConstants.clear();
    // Constants are whole numbers: a property of 1.9 counts as 1. Each new combination of values
    // compiles a program of its own.
    for (const std::string& name : shader->constants)
        wantedConstants.push_back(static_cast<int>(material.Get<float>(name)));
    for (const ShaderVariant& variant : variants)
        if (variant.shader == shader && variant.cutOut == cutOut && variant.constants == wantedConstants)
            return variant.program.get();
    // A null program is kept as well, so a shader that fails is compiled and logged once, and its
    // batches are skipped from then on.
    variants.push_back({shader, wantedConstants, cutOut, Compile(*shader, wantedConstants, cutOut)});
    return variants.back().program.get();
}

void GlDevice::Bind(Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (const auto copy = textures.find(&texture); copy != textures.end()) {
        copy->second.lastFrame = frameNumber;
        glBindTexture(GL_TEXTURE_2D, copy->second.id);
        texture.TakeChangedRows(RowUploader(texture));
        return;
    }

    // Other textures get their copy without a check of the budget, though their bytes count
    // whenever one from a file makes room.
    if (texture.IsInFile())
        MakeRoomFor(texture);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Entered before it is filled, so a texture that cannot be read is not tried and logged again
    // at every draw while its copy is kept.
    textures.emplace(&texture, TextureCopy{&texture, id, frameNumber});
    try {
        FillBoundTexture(texture);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
}
