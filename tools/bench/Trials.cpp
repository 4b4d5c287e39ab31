#include "bench/Trials.h"

#include <fstream>

#include "App/DesktopGame.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Renderer.h"
#include "GamePlay/Shared/Loading/Loading_LoadProcces.h"
#include "Platform/AssetFolder.h"
#include "Platform/Audio/OpenAlDevice.h"
#include "bench/Floor.h"
#include "playtest/Playtest.h"
#include "playtest/VillageTour.h"

namespace {

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    throw std::runtime_error("the system does not tell the peak memory");
}

// Frames of one kind, and those of the floor that were drawn among them.
struct Samples {
    // In milliseconds.
    std::vector<double> whole, undrawn, floor;
    std::size_t allocations = 0;

    double Floor() const { return Percentile(floor, 50); }
};

// Draws and times every frame of a playtest. Floor frames are taken in between, so that whatever else loads the machine
// weighs on both alike.
class FrameMeter {
public:
    explicit FrameMeter(Playtest& play) {
        play.playFrame = [this](Runtime& game) { Frame(game); };
    }

    void Record(Samples& samples, const std::function<void()>& playing) {
        recording = &samples;
        playing();
        recording = nullptr;
    }

    int mostDrawCalls = 0;

private:
    void Frame(Runtime& game) {
        double drawing = 0;
        const std::function<void()> draw = [&] {
            drawing = MillisecondsOf([&] {
                Service<Renderer>().Draw(window.Device());
                window.Finish();
            });
        };
        const std::size_t allocationsBefore = AllocationCount();
        const double whole = MillisecondsOf([&] { game.Frame(draw); });
        mostDrawCalls = std::max(mostDrawCalls, Service<Renderer>().DrawCalls());
        if (!recording)
            return;
        recording->allocations += AllocationCount() - allocationsBefore;
        recording->whole.push_back(whole);
        recording->undrawn.push_back(whole - drawing);
        if (recording->floor.size() < recording->whole.size())
            for (int frame = 0; frame < framesToATurn; ++frame)
                recording->floor.push_back(MillisecondsOf([&] { floor.Frame(); }));
    }

    // Long enough for the game and the floor each to have the caches to themselves.
    static constexpr int framesToATurn = 30;

    OffscreenWindow window;
    Floor floor{window};
    Samples* recording = nullptr;
};

void AddFrameFigures(Figures& figures, const std::string& kind, const Samples& samples) {
    figures.push_back({kind + ": median", "ms", Percentile(samples.whole, 50), samples.Floor(), 2.5});
    figures.push_back({kind + ": 99th percentile", "ms", Percentile(samples.whole, 99), samples.Floor(), 5});
    figures.push_back({kind + ": without drawing", "ms", Percentile(samples.undrawn, 50), samples.Floor(), 0.1});
}

// Three more kinds of each good in the storeroom, as many of each, for as long as it lives. The amounts are neither
// saved nor announced.
class MoreGoods {
public:
    MoreGoods() {
        auto& rows = Shared<PlayerResources_SO>()->AllResources;
        const std::size_t ownCount = rows.size();
        for (int copy = 2; copy <= 4; ++copy) {
            for (std::size_t i = 0; i < ownCount; ++i) {
                PlayerResources_SO::resource row = rows[i];
                if (!Shared<PlayerResources_SO>()->IsKeptInStoreroom(row.ResourceType) || row.Amount == 0)
                    continue;
                const auto& kind = kinds.emplace_back(std::make_unique<EnumSo_ResourceType>());
                kind->name = fmt::format("{} {}", row.ResourceType->name, copy);
                row.ResourceType = kind.get();
                rows.push_back(row);
            }
        }
    }
    MoreGoods(const MoreGoods&) = delete;
    MoreGoods& operator=(const MoreGoods&) = delete;
    ~MoreGoods() {
        kinds.clear();
        std::erase_if(Shared<PlayerResources_SO>()->AllResources,
                      [](const PlayerResources_SO::resource& row) { return !row.ResourceType; });
    }

private:
    std::vector<std::unique_ptr<EnumSo_ResourceType>> kinds;
};

// A sound card mixes on its own thread as time passes, and a sound ends once its whole length has been mixed. This
// mixes the loopback device after each frame, outside its time, by as much as the frame moved the game's clock.
void MixAsTheGamePlays(Playtest& play, OpenAlDevice& audio) {
    play.playFrame = [&play, &audio, frame = std::move(play.playFrame),
                      mixed = play.clock.Steady()](Runtime& game) mutable {
        frame(game);
        const Ticks now = play.clock.Steady();
        audio.Mix(std::chrono::duration<double>(now - std::exchange(mixed, now)).count());
    };
}

Figures BareLoop() {
    OffscreenWindow window;
    Floor floor(window);
    for (int frame = 0; frame < 100; ++frame)
        floor.Frame();
    return {{.value = PeakMegabytes()}};
}

// Leaves the fully built village's save in the folder.
Figures Tour(const std::filesystem::path& dataDir, double bareLoopMemory) {
    // Unlike a silent device, it keeps the sounds in memory and plays them to their end as a player's does.
    const auto audio = OpenAlDevice::OpenLoopback();
    Playtest play({.launch = {.dataDir = dataDir}});
    play.onLaunch = [&] { Provide<AudioDevice>(*audio); };
    FrameMeter meter(play);
    MixAsTheGamePlays(play, *audio);
    VillageTour::Begin(play);

    Figures figures;
    Samples idle, panning, farOut;
    meter.Record(idle, [&] { play.Wait(10); });
    AddFrameFigures(figures, "Idle", idle);
    figures.push_back({"Idle: allocations", "", static_cast<double>(idle.allocations), 1, 0});

    const auto panAround = [&] {
        for (int round = 0; round < 3; ++round)
            VillageTour::Pan(play);
    };
    meter.Record(panning, panAround);
    AddFrameFigures(figures, "Panning", panning);
    play.Pinch(0.1f);
    meter.Record(farOut, panAround);
    AddFrameFigures(figures, "Panning, zoomed out", farOut);

    Samples inventory;
    for (const VillageTour::Stop& stop : VillageTour::Stops()) {
        Samples opening, open;
        play.Run(stop.approach);
        meter.Record(opening, [&] { stop.open(play); });
        meter.Record(open, [&] { play.Wait(2); });
        figures.push_back(
            {stop.panel + ": slowest frame of opening", "ms", std::ranges::max(opening.whole), opening.Floor(), 8});
        AddFrameFigures(figures, stop.panel, open);
        play.Run(stop.leave);
        if (stop.panel == "Inventory")
            inventory = open;
    }

    // A list costs what its rows in view cost, however long it grows.
    {
        const auto stops = VillageTour::Stops();
        const VillageTour::Stop& stop = *std::ranges::find(stops, "Inventory", &VillageTour::Stop::panel);
        const MoreGoods moreGoods;
        Samples open;
        stop.open(play);
        meter.Record(open, [&] { play.Wait(2); });
        const std::string panel = "Inventory, 4 times the goods";
        figures.push_back({panel + ": median", "ms", Percentile(open.whole, 50), Percentile(inventory.whole, 50), 1.5});
        figures.push_back(
            {panel + ": without drawing", "ms", Percentile(open.undrawn, 50), Percentile(inventory.undrawn, 50), 1.5});
        play.Run(stop.leave);
    }

    VillageTour::VisitWordGame(play);
    figures.push_back({"Most draw calls in a frame", "", static_cast<double>(meter.mostDrawCalls), 1, 30});
    figures.push_back({"Peak memory", "MB", PeakMegabytes(), bareLoopMemory, 2});
    return figures;
}

Figures FirstPlayableFrame(const std::filesystem::path& dataDir) {
    // This process has its libraries loaded already, so that part is timed on the game's own program.
    const std::string askVersion =
        fmt::format("'{}/verdmoor' --version >/dev/null", AssetFolder().parent_path().string());
    std::optional<DesktopGame> game;
    const double milliseconds = MillisecondsOf([&] {
        if (std::system(askVersion.c_str()) != 0)
            throw std::runtime_error("cannot run the game");
        game.emplace(Window::Options{.size = OffscreenWindow::size, .offscreen = true},
                     LaunchOptions{.dataDir = dataDir, .offline = true});
        while (!Scene::Find<Loading_LoadProcces>())
            game->Step();
        while (Scene::Find<Loading_LoadProcces>())
            game->Step();
    });
    return {{"Launch, beyond the loading screen's 1.5 s", "s", milliseconds / 1000 - 1.5, 1, 0.5}};
}

} // namespace

Figures RunTrials(const std::filesystem::path& dataDir) {
    const double bareLoopMemory = InOwnProcess(BareLoop).front().value;
    Figures figures = InOwnProcess([&] { return Tour(dataDir, bareLoopMemory); });
    figures.push_back(InOwnProcess([&] { return FirstPlayableFrame(dataDir); }).front());
    return figures;
}
