#pragma once

#include <functional>

#include "App/Options.h"
#include "Engine/Assets/ContentFiles.h"
#include "Engine/Core/Clock.h"
#include "playtest/Sight.h"
#include "playtest/TemporaryFolder.h"

class Window;

// Plays the real game with the real content, offline, on a virtual clock at 60 frames a second. Gestures are real
// touches through the real hit testing. The game launches with the first call that needs it and quits with this object.
// Whatever fails throws, and so does an error caught by the frame loop.
class Playtest {
public:
    // Without a data folder it plays in a temporary one.
    explicit Playtest(Options playOptions = {});
    ~Playtest();

    // These may be changed until the game launches.
    Options options;
    std::string firstScene{Launch::FirstScene};
    std::optional<std::uint32_t> shuffleSeed;
    // Runs at every launch before the first scene opens, to provide other services or to write saved values.
    std::function<void()> onLaunch;
    // Plays each frame. Replace it at any time to draw or to measure them.
    std::function<void(Runtime&)> playFrame = [](Runtime& game) { game.Frame(); };
    VirtualClock clock;
    // Of all launches so far.
    std::int64_t framesPlayed = 0;

    // Runs script lines; see docs/playtest.md.
    void Run(const std::string& script);

    Runtime& Game();
    bool IsRunning() const { return launch != nullptr; }
    void Quit();
    void Away(double seconds);
    void Restart(double seconds = 0);
    // Takes effect at once, or at the launch.
    void SetSaved(const std::string& key, const PreferenceValue& value);

    void Frames(int count);
    // One frame that takes so long, as on a slow phone.
    void SlowFrame(double seconds);
    void Wait(double seconds);
    // False when it has not come about in that time.
    bool WaitFor(const std::function<bool()>& condition, double seconds = 30);
    Ref<GameObject> Until(std::string_view name);

    // The middle of the visible object of that name.
    Vec2 PlaceOf(std::string_view name);
    void Tap(std::string_view name) { Hold(PlaceOf(name), 0); }
    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(Vec2 point, double seconds);
    void Drag(const std::vector<Vec2>& points);
    // Pans the camera or scrolls the list until the object is well in view.
    void Reach(const Ref<GameObject>& object);
    void Pinch(float factor);
    void Type(std::string_view text);

    // The parts of a gesture, each followed by its frames.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    // Within one frame, so that it touches nothing on the way.
    void FlickTo(Vec2 point);
    void Release();

    // The desktop's mouse, through the window's own events as a player's is. It moves in steps of a frame with its
    // left button as it is, so that it hovers on its way with the button up and drags with it down.
    void MouseTo(Vec2 point);
    void MousePress();
    void MouseRelease();
    void MouseDrag(const std::vector<Vec2>& points);

    // Opens an offscreen window on first use.
    Window& OffscreenWindow();
    void Shot(const std::filesystem::path& file);

private:
    void MouseButton(bool held, int frames);
    void ThrowCaughtError();

    std::optional<TemporaryFolder> temporaryDataDir;
    std::unique_ptr<Window> window;
    PreferenceValues savedAtLaunch;
    CaughtErrors caught;
    Vec2 finger{};
    std::optional<Vec2> mouse;
    bool mouseHeld = false;
    std::unique_ptr<Launch> launch;
};
