#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Platform/Gl/GlProgram.h"

// Draws with the OpenGL ES 3 context that is current for as long as it lives. The context's own framebuffer needs no
// stencil: a frame that uses one is drawn into a target of its own and copied to the screen. Without a stencil, a
// software renderer can skip what opaque triangles hide.
class GlDevice : public GraphicsDevice {
public:
    // Room for the whole village with its interface. A frame that needs more gets more.
    static constexpr std::size_t textureBudget = 52 << 20;

    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice() override;

    void Draw(const DrawList& frame) override;
    Picture ReadPixels() override;
    int TextureCount() const override { return static_cast<int>(textures.size()); }

private:
    struct TextureCopy {
        Ref<Texture> original;
        GLuint id;
        std::int64_t lastFrame;
    };

    // Colour and stencil, as large as the screen's corner farthest from the window's.
    struct StencilTarget {
        GLuint framebuffer = 0, color = 0, stencil = 0;
        glm::ivec2 size{};
        bool works = false;
    };

    struct ShaderVariant {
        Ref<Shader> shader;
        std::vector<int> constants;
        bool cutOut;
        // Null when the shader does not compile.
        std::unique_ptr<GlProgram> program;
    };

    void ForgetTheDestroyed();
    void MarkDrawn(const DrawList& frame);
    void MakeRoomFor(const Texture& texture);
    // False when the frame is drawn straight into the window: it needs no stencil, or the driver cannot give one.
    bool UseStencilTarget(const DrawList& frame);
    void CopyToWindow() const;
    void Clear(const DrawList& frame, bool withStencil) const;
    void Scissor(const std::optional<Rect>& area) const;
    bool UseMaterial(const Material& material);
    const GlProgram* ProgramFor(const Material& material);
    void Bind(Texture& texture, int unit);

    Screen screen;
    std::int64_t frameNumber = 0;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GlProgram plain, plainCutOut;
    StencilTarget stencilTarget;
    // By their originals. The copies of destroyed ones go at the start of each frame, before any is looked up.
    std::unordered_map<const Texture*, TextureCopy> textures;
    std::vector<ShaderVariant> variants;
    std::vector<int> wantedConstants;
};
