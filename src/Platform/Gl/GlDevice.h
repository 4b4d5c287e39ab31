#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Platform/Gl/GlProgram.h"

// Draws with the OpenGL ES 3 context that is current for as long as it lives.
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

    struct ShaderVariant {
        Ref<Shader> shader;
        std::vector<int> constants;
        bool cutOut;
        // Null when the shader does not compile.
        std::unique_ptr<GlProgram> program;
    };

    void ForgetTheDestroyed();
    void MakeRoomFor(const Texture& texture);
    void Clear(const DrawList& frame) const;
    void Scissor(const std::optional<Rect>& area) const;
    bool UseMaterial(const Material& material);
    const GlProgram* ProgramFor(const Material& material);
    void Bind(Texture& texture, int unit);

    Screen screen;
    std::int64_t frameNumber = 0;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GlProgram plain, plainCutOut;
    std::vector<TextureCopy> textures;
    std::vector<ShaderVariant> variants;
    std::vector<int> wantedConstants;
};
