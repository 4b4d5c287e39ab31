/*
 * Plays the game by itself: launches it on a virtual clock, feeds it input and steps its frames.
 * Actions reach the game through Game, which launches it when needed, and time passes through
 * Frames, which throws what the frame loop caught. Touches go straight into the input queue, while
 * the mouse goes through the desktop events of an offscreen window. The clock and the pointer
 * positions belong to the playtest and so outlast a single launch.
 */
#include "playtest/Playtest.h"

#include <fmt/format.h>

#include "Engine/Input/InputQueue.h"
#include "Engine/Scene/World.h"
#include "Engine/Services/Application.h"
#include "Engine/Ui/Renderer.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/UiRaycast.h"
#include "Platform/AssetFolder.h"
#include "Platform/DesktopEvents.h"
#include "Platform/PngFile.h"
#include "Platform/Window.h"
#include "playtest/Script.h"

namespace {

constexpr int framesPerSecond = 60;
// Logical pixels a frame.
constexpr float dragSpeed = 30;

// The game's content and the test scenes, parsed once for all the launches of this process.
ContentFiles& Content() {
    static ContentFiles content = [] {
        ContentFiles files(AssetFolder());
        files.AddFolder(AssetFolder() / "content");
        files.AddFolder(AssetFolder() / "test-content");
        return files;
    }();
    return content;
}

} // namespace

Playtest::Playtest(Options playOptions) : options(std::move(playOptions)) {
    options.launch.offline = true;
    // The temporary folder is held by the playtest and not by the launch, so a restart finds the
    // same saves.
    if (options.launch.dataDir.empty())
        options.launch.dataDir = temporaryDataDir.emplace().Path();
}

Playtest::~Playtest() = default;

void Playtest::Run(const std::string& script) {
    std::istringstream lines(script);
    RunScript(*this, lines, "script", AssetFolder() / "test-scripts");
}

// Launches on the first call and after a Quit. The services are there only once the Launch is
// made, and they are set up before the first scene opens, so that it starts with them. As launch
// is set early, onLaunch may call Game itself without launching twice.
Runtime& Playtest::Game() {
    if (launch)
        return launch->runtime;
    launch = std::make_unique<Launch>(Content(), clock, options.launch);
    Provide<CaughtErrors>(caught);
    Service<Screen>() = Screen::Fitting(options.windowSize);
    if (shuffleSeed)
        Service<World>().ShuffleFrameSteps(*shuffleSeed);
    // The exchange empties the map, so a later restart does not write these values over what the
    // game has saved since.
    for (const auto& [key, value] : std::exchange(savedAtLaunch, {}))
        Prefs().Set(key, value);
    if (onLaunch)
        onLaunch();
    launch->runtime.Open(firstScene);
    return launch->runtime;
}

// Checks for errors after the launch is gone, so that those caught while it shuts down are thrown
// too.
void Playtest::Quit() {
    launch.reset();
    ThrowCaughtError();
}

// Moves only the calendar time while the game is paused, without playing frames for it.
// Notifications that fell due are shown before the game resumes.
void Playtest::Away(double seconds) {
    Game().SetFocused(false);
    Game().SetPaused(true);
    clock.utcNow = clock.utcNow.AddSeconds(seconds);
    launch->notifications.ShowDue();
    Game().SetPaused(false);
    Game().SetFocused(true);
    Frames(1);
}

void Playtest::Restart(double seconds) {
    Quit();
    clock.utcNow = clock.utcNow.AddSeconds(seconds);
    Game();
}

void Playtest::SetSaved(const std::string& key, const PreferenceValue& value) {
    if (launch)
        Prefs().Set(key, value);
    else
        savedAtLaunch[key] = value;
}

void Playtest::ThrowCaughtError() {
    // Resets the count before throwing, so an error is reported once and does not fail the next
    // frame as well.
    if (std::exchange(caught.count, 0) > 0)
        throw std::runtime_error("the frame loop caught an error: " + caught.last);
}

void Playtest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Runtime& game = Game();
        // Asked before each frame: once the game is quitting, the remaining frames are neither
        // played nor counted.
        if (Service<Application>().IsQuitting())
            return;
        clock.AdvanceOneFrame();
        launch->notifications.ShowDue();
        playFrame(game);
        ++framesPlayed;
        ThrowCaughtError();
    }
}

void Playtest::SlowFrame(double seconds) {
    // Frames adds the last 1/60 s itself: for 0.5 s the clock moves by about 0.483 s here.
    // Anything under 1/60 s would ask for a negative advance.
    clock.Advance(std::chrono::round<Ticks>(std::chrono::duration<double>(seconds - 1.0 / framesPerSecond)));
    Frames(1);
}

void Playtest::Wait(double seconds) {
    Frames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

// Tests the condition before the first frame, so one that already holds costs no time. With 2
// seconds it gives up after 120 frames, having tested once more after the last.
bool Playtest::WaitFor(const std::function<bool()>& condition, double seconds) {
    Game();
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * framesPerSecond)
            return false;
        Frames(1);
    }
    return true;
}

Ref<GameObject> Playtest::Until(std::string_view name) {
    WaitFor([&] { return static_cast<bool>(Sight::FindVisible(name)); });
    // Called for its exception, which tells after a timeout whether the object is out of view or
    // not visible at all.
    PlaceOf(name);
    return Sight::FindVisible(name);
}

Vec2 Playtest::PlaceOf(std::string_view name) {
    Game();
    if (const Ref<GameObject> object = Sight::FindVisible(name))
        return Sight::AreaOf(*object).Center();
    throw std::runtime_error(
        fmt::format("{} is {}", name, Sight::FindShown(name) ? "out of view; reach it first" : "not visible"));
}

void Playtest::Press(Vec2 point) {
    Game();
    Service<InputQueue>().Press(0, finger = point);
    Frames(1);
}

void Playtest::MoveTo(Vec2 point) {
    const Vec2 start = finger;
    // A way of 100 pixels takes ceil(100 / 30) = 4 frames of 25 each. No distance means no steps,
    // and no frame is played.
    const int steps = static_cast<int>(std::ceil(glm::distance(start, point) / dragSpeed));
    for (int step = 1; step <= steps; ++step)
        FlickTo(Lerp(start, point, static_cast<float>(step) / static_cast<float>(steps)));
}

void Playtest::FlickTo(Vec2 point) {
    Service<InputQueue>().Move(0, finger = point);
    Frames(1);
}

void Playtest::Release() {
    Service<InputQueue>().Release(0, finger);
    Frames(2);
}

void Playtest::Hold(Vec2 point, double seconds) {
    Press(point);
    Wait(seconds);
    Release();
}

void Playtest::Drag(const std::vector<Vec2>& points) {
    // The points must not be empty. The loop's first move goes to where the finger already is, and
    // so takes no time.
    Press(points.front());
    for (const Vec2 point : points)
        MoveTo(point);
    Release();
}

// Drags the list around the object, or the map if there is none, until the object lies in the
// inner 70 % of the view. Each round measures anew, as a drag may move the content less than
// asked.
void Playtest::Reach(const Ref<GameObject>& object) {
    const Ref<ScrollRect> list = object->GetComponentInParent<ScrollRect>();
    const Rect screen = Service<Screen>().Bounds();
    const Rect view = list ? ScreenRect(list->Owner()) : Rect{screen.PointAt({0.1, 0.35}), screen.PointAt({0.9, 0.85})};
    // On the map a press must not land on the UI, which would take the drag. In a list it may
    // start anywhere.
    const auto isFree = [&](Vec2 point) { return list || RaycastUi(point).empty(); };
    // A drag across a list would be a swipe to the next page.
    const Vec2 axes = !list ? Vec2(1) : list->horizontal ? Vec2(1, 0) : Vec2(0, 1);

    // At the end of the list or the edge of the map it comes no nearer.
    for (Vec2 before(INFINITY);;) {
        // An axis that the list does not scroll counts as centred already, so it neither causes a
        // drag nor keeps the loop going.
        const Vec2 place = view.Center() + axes * (Sight::AreaOf(*object).Center() - view.Center());
        if (Rect{view.PointAt(Vec2(0.15)), view.PointAt(Vec2(0.85))}.Contains(place) ||
            glm::distance(place, before) < 5)
            break;
        before = place;
        const std::array starts{view.Center(), view.PointAt({0.5, 0.9}), view.PointAt({0.1, 0.5}),
                                view.PointAt({0.9, 0.5})};
        const auto start = std::ranges::find_if(starts, isFree);
        if (start == starts.end())
            break;
        Press(*start);
        // Drags at most half the view at a time. In a view 400 high, an object 500 from the centre
        // comes to 300, 200 and then 100, which is within the 140 allowed, if the content follows
        // the finger.
        MoveTo(*start + glm::clamp(view.Center() - place, -view.Size() / 2.0f, view.Size() / 2.0f));
        // A finger that has come to rest leaves no glide.
        Wait(0.25);
        Release();
        Wait(0.3);
    }
    // The loop also ends when nothing moves any more or no start is free, so only this tells
    // whether it succeeded.
    if (!Sight::IsVisible(*object))
        throw std::runtime_error("cannot bring " + object->Path() + " into view");
}

void Playtest::Pinch(float factor) {
    Game();
    constexpr float startingSpread = 400;
    // Passes the change in spread, not the new spread: a factor of 0.1 gives 400 * -0.9 = -360,
    // and 1 gives none.
    Service<InputQueue>().Pinch(Service<Screen>().Bounds().Center(), startingSpread * (factor - 1));
    Frames(1);
    WaitFor([] { return Input::Touches().empty(); });
}

void Playtest::Type(std::string_view text) {
    Game();
    Service<InputQueue>().Type(text);
    Frames(1);
}

void Playtest::MouseTo(Vec2 point) {
    Game();
    const Vec2 start = mouse.value_or(point);
    // At least one step, so that the first call, which has no earlier position and starts at the
    // point itself, still posts a motion.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(start, point) / dragSpeed)));
    for (int step = 1; step <= steps; ++step) {
        mouse = Lerp(start, point, static_cast<float>(step) / static_cast<float>(steps));
        PostMouseMotion(OffscreenWindow(), *mouse, mouseHeld);
        // Hands the posted event to the game before the frame plays. The window exists by now, as
        // OffscreenWindow has made it above.
        PumpDesktopEvents(*window, Game(), {});
        Frames(1);
    }
}

void Playtest::MousePress() {
    MouseButton(true, 1);
}

// Two frames, so that what a release sets off has begun.
void Playtest::MouseRelease() {
    MouseButton(false, 2);
}

void Playtest::MouseButton(bool held, int frames) {
    if (!mouse)
        throw std::runtime_error("the mouse has to be over the window first");
    Game();
    // Remembered so that the motions MouseTo posts until the release count as a drag.
    mouseHeld = held;
    PostMouseButton(OffscreenWindow(), *mouse, held);
    PumpDesktopEvents(*window, Game(), {});
    Frames(frames);
}

void Playtest::MouseDrag(const std::vector<Vec2>& points) {
    MouseTo(points.front());
    MousePress();
    for (const Vec2 point : points)
        MouseTo(point);
    MouseRelease();
}

Window& Playtest::OffscreenWindow() {
    // Made on first use, so a playtest without mouse or shots opens no window.
    if (!window)
        window = std::make_unique<Window>(Window::Options{.size = options.windowSize, .offscreen = true});
    return *window;
}

// Draws the game as it stands: unless this call launches it, no time passes and no frame is
// stepped.
void Playtest::Shot(const std::filesystem::path& file) {
    Game();
    Service<Renderer>().Draw(OffscreenWindow().Device());
    WritePng(window->Device().ReadPixels(), file);
}
