/*
 * Times the engine's frame step, its sprite batching and its drawing with Google Benchmark. The
 * benchmarks set up their scene or floor first, then hand one frame's work to Measure, which warms
 * it up before timing it. SpriteField holds the clock and the runtime, so it is made before a
 * benchmark touches the scene or the services.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Renderer.h"
#include "Platform/AssetFolder.h"
#include "bench/Floor.h"

namespace {

// A run with a camera, and sprites scattered over its view.
struct SpriteField {
    explicit SpriteField(int count) {
        Scene::Root().AddChild("Camera")->AddComponent<Camera>();
        for (int i = 0; i < count; ++i) {
            const Ref<GameObject> object = Scene::Root().AddChild("Hen");
            // Scatters without randomness, so the field is the same in each run: x lies in -5.0 to
            // 4.9 and y in -9.0 to 9.0. For i = 3 it is (11 - 50, 159 - 90) / 10 = (-3.9, 6.9).
            // 100 and 181 share no factor, so no place repeats within 18100 sprites.
            object->transform.position = Vec2(i * 37 % 100 - 50, i * 53 % 181 - 90) / 10.0f;
            object->AddComponent<SpriteRenderer>()->sprite = Sprite::Find(i % 2 ? "village/Hen" : "village/Duck");
        }
    }

    void Frame(const std::function<void()>& draw = {}) {
        clock.AdvanceOneFrame();
        runtime.Frame(draw);
    }

    // Built in this order and destroyed in reverse: the runtime is given a finished content and
    // clock, and goes before them.
    ContentFiles content{AssetFolder()};
    VirtualClock clock;
    Runtime runtime{content, clock, 1};
};

void BareLoop(benchmark::State& state) {
    OffscreenWindow window;
    Floor floor(window);
    Measure(state, [&] { floor.Frame(); });
}

void FrameStepOf2000IdleObjects(benchmark::State& state) {
    SpriteField field(2000);
    Measure(state, [&] { field.Frame(); });
}

void FrameStepOf2000Animators(benchmark::State& state, const std::string& machine) {
    SpriteField field(0);
    field.content.AddFolder(AssetFolder() / "content");
    // With "Bob" the text reads "Animated: {Animator: {machine: Bob}}". It has to be added before
    // the loop below looks the template up.
    field.content.AddText(ContentFiles::Kind::Template, "bench", "Animated: {Animator: {machine: " + machine + "}}");
    for (int i = 0; i < 2000; ++i)
        Instantiate(Assets().FindTemplate("Animated"));
    Measure(state, [&] { field.Frame(); });
}

void Batching1000Sprites(benchmark::State& state) {
    const SpriteField field(1000);
    // No frame is stepped, so the build alone is timed, over a scene that stays as it was.
    Measure(state, [] { Service<Renderer>().Build(); });
    state.counters["draw calls"] = Service<Renderer>().DrawCalls();
}

void Drawing1000Sprites(benchmark::State& state) {
    OffscreenWindow window;
    SpriteField field(1000);
    Service<Screen>() = window.GetScreen();
    Measure(state, [&] {
        // The drawing is passed into the frame and Finish follows it, so the time includes the
        // GPU's work and not just the queuing of commands.
        field.Frame([&] { Service<Renderer>().Draw(window.Device()); });
        window.Finish();
    });
    state.counters["draw calls"] = Service<Renderer>().DrawCalls();
}

// The tutorial's overlay over the whole screen, with so many holes in the shape of a sprite.
void SpotlightOverlay(benchmark::State& state) {
    OffscreenWindow window;
    SpriteField field(0);
    Service<Screen>() = window.GetScreen();
    const Ref<GameObject> canvas = Scene::Root().AddChild("Overlay");
    canvas->AddComponent<Canvas>();
    // A reference into the Image, so the new material and the values set below land on the overlay
    // itself. The assignment comes first, as it replaces the whole material.
    Material& material = canvas->AddComponent<Image>()->material;
    material = Material(Shader::Find("Verdmoor/UI/SoftTutorialSpotlight"));
    material.SetColor("_Color", {0, 0, 0, 0.85f});
    material.SetFloat("_Feather", 0.04f);
    material.SetFloat("_HoleCount", static_cast<float>(state.range(0)));
    const Ref<Sprite> shape = Sprite::Find("village/Plot");
    // All eight holes are filled in even when only one is asked for, so the two runs differ in
    // _HoleCount alone.
    for (int i = 0; i < 8; ++i) {
        material.SetVector(fmt::format("_Hole{}", i), {0.5f, 0.1f * static_cast<float>(i + 1), 0.2f, 0.06f});
        material.SetTexture(fmt::format("_HoleTex{}", i), shape->texture);
        material.SetVector(fmt::format("_HoleUV{}", i), Vec4(shape->Uv().min, shape->Uv().max));
        material.SetFloat(fmt::format("_HoleUseTex{}", i), 1);
    }
    Measure(state, [&] {
        field.Frame([&] { Service<Renderer>().Draw(window.Device()); });
        window.Finish();
    });
}

} // namespace

// Waiting for the GPU takes little CPU time, so the benchmarks that draw are judged by wall time.
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FrameStepOf2000IdleObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameStepOf2000Animators, Idle, "Reactions")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameStepOf2000Animators, Bobbing, "Bob")->Unit(benchmark::kMicrosecond);
BENCHMARK(Batching1000Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(Drawing1000Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SpotlightOverlay)->ArgName("holes")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
