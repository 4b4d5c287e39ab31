#include <benchmark/benchmark.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Renderer.h"
#include "Platform/AssetFolder.h"
#include "bench/Measure.h"

namespace {

// A run with a camera, and sprites scattered over its view.
struct SpriteField {
    explicit SpriteField(int count) {
        Scene::Root().AddChild("Camera")->AddComponent<Camera>();
        for (int i = 0; i < count; ++i) {
            const Ref<GameObject> object = Scene::Root().AddChild("Hen");
            object->transform.position = Vec2(i * 37 % 100 - 50, i * 53 % 181 - 90) / 10.0f;
            object->AddComponent<SpriteRenderer>()->sprite = Sprite::Find(i % 2 ? "village/Hen" : "village/Duck");
        }
    }

    void Frame(const std::function<void()>& draw = {}) {
        clock.AdvanceOneFrame();
        runtime.Frame(draw);
    }

    ContentFiles content{AssetFolder()};
    VirtualClock clock;
    Runtime runtime{content, clock, 1};
};

// What every drawn frame is compared with: three blended textures over the whole screen, and no scene.
void Floor(benchmark::State& state) {
    OffscreenWindow window;
    Texture texture(OffscreenWindow::size, Texture::Format::Rgba);
    DrawList list;
    list.Begin(window.GetScreen());
    for (int layer = 0; layer < 3; ++layer)
        list.AddQuad(texture, window.GetScreen().Bounds(), texture.Uv({}, texture.Size()), {});
    list.End();
    Measure(state, [&] {
        window.Device().Draw(list);
        window.Finish();
    });
}

void FrameStepOf2000IdleObjects(benchmark::State& state) {
    SpriteField field(2000);
    Measure(state, [&] { field.Frame(); });
}

void FrameStepOf2000Animators(benchmark::State& state, const std::string& machine) {
    SpriteField field(0);
    field.content.AddFolder(AssetFolder() / "content");
    field.content.AddText(ContentFiles::Kind::Template, "bench", "Animated: {Animator: {machine: " + machine + "}}");
    for (int i = 0; i < 2000; ++i)
        Instantiate(Assets().FindTemplate("Animated"));
    Measure(state, [&] { field.Frame(); });
}

void Batching1000Sprites(benchmark::State& state) {
    const SpriteField field(1000);
    Measure(state, [] { Service<Renderer>().Build(); });
    state.counters["draw calls"] = Service<Renderer>().DrawCalls();
}

void Drawing1000Sprites(benchmark::State& state) {
    OffscreenWindow window;
    SpriteField field(1000);
    Service<Screen>() = window.GetScreen();
    Measure(state, [&] {
        field.Frame([&] { Service<Renderer>().Draw(window.Device()); });
        window.Finish();
    });
    state.counters["draw calls"] = Service<Renderer>().DrawCalls();
}

} // namespace

BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FrameStepOf2000IdleObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameStepOf2000Animators, Idle, "Reactions")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameStepOf2000Animators, Bobbing, "Bob")->Unit(benchmark::kMicrosecond);
BENCHMARK(Batching1000Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(Drawing1000Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();
