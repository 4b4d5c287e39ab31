/*
 * Kills a playing game with SIGKILL at random moments and checks that the save on disk is the one
 * from before the flush under way or the one after it, never a mixture. Each round forks a player,
 * which keeps fingerprints of its saves in memory shared with the test; the test kills and reaps
 * it, then compares the file with them. The next player goes on from the same folder and clock,
 * and now and then the test itself plays the save.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "Effort.h"
#include "Monkey.h"
#include "Platform/Save/SaveFile.h"
#include "Playable.h"
#include "Saves.h"
#include "Support/LogLines.h"
#include "Support/MemoryDisk.h"
#include "playtest/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// The result depends on the order of iteration, so equal saves match only if they list their keys
// in the same order. An empty save gives 0.
std::size_t Fingerprint(const PreferenceValues& values) {
    std::size_t print = 0;
    for (const auto& [key, value] : values)
        print = (print * 31 + std::hash<std::string>()(key)) * 31 + std::hash<PreferenceValue>()(value);
    return print;
}

// What the playing process has done so far, in memory that it shares with its killer.
struct Testimony {
    // The save after the last flush that began, and after the last that ended.
    std::atomic<std::size_t> begun, ended;
    // Only such a flush could be torn.
    std::atomic<bool> isFlushingManyKeys;
    // Brought up to date between the monkey's moves, so frames can jump by many at once.
    std::atomic<std::int64_t> frames, clockTicks;
};

class WitnessedSave : public MemoryDisk {
public:
    // Starts with all that is on disk, since a fingerprint must cover the whole save and not just
    // the changes of one flush.
    WitnessedSave(const fs::path& folder, Testimony& testimony)
        : MemoryDisk(SaveFile(folder).Read()), file(folder), testimony(testimony) {}

    void Write(const PreferenceChanges& changes) override {
        MemoryDisk::Write(changes);
        // The test relies on this order: begun is set before the file is touched, and ended only
        // once it is written. Whenever the kill comes, the file should match one of the two.
        testimony.begun = Fingerprint(values);
        testimony.isFlushingManyKeys = changes.size() > 1;
        file.Write(changes);
        testimony.isFlushingManyKeys = false;
        testimony.ended = testimony.begun.load();
    }

private:
    SaveFile file;
    Testimony& testimony;
};

class Kills : public testing::TestWithParam<Progress> {
protected:
    ~Kills() override { munmap(&testimony, sizeof testimony); }

    // False when the player had already ended by itself.
    bool PlayAndKill(bool duringFlush) {
        testimony.begun = testimony.ended = Fingerprint(ReadSave(save));
        testimony.frames = 0;
        // A kill in the middle of a flush leaves this set, and the next wait for a flush would end
        // at once.
        testimony.isFlushingManyKeys = false;
        // Drawn before the fork, as a draw in the child would advance only the child's copy of the
        // dice.
        const auto seed = static_cast<std::uint32_t>(dice());
        const pid_t player = fork();
        if (player == 0)
            PlayUntilKilled(seed);
        if (player < 0)
            throw std::runtime_error("cannot start a process");

        // One kill in eight comes while the game is starting.
        const auto lastFrame = static_cast<std::int64_t>(dice() % 8 == 0 ? 0 : dice() % 900);
        // Anything but 0 means that there is no child left to wait for, so the pid must not be
        // used again and both loops return at once.
        const auto isOver = [&] { return waitpid(player, nullptr, WNOHANG) != 0; };
        for (; testimony.frames < lastFrame; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
            if (isOver())
                return false;
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 10'000));
        // Gives up 1500 frames after lastFrame, so that a player that flushes no more is killed
        // all the same.
        while (duringFlush && !testimony.isFlushingManyKeys && testimony.frames < lastFrame + 1500)
            if (isOver())
                return false;
        // A sleep would outlast the flush.
        const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(dice() % 100);
        while (std::chrono::steady_clock::now() < moment) {
        }

        int status = 0;
        kill(player, SIGKILL);
        // Nothing can write to the save once this returns. A player that ended just before the
        // kill shows its exit status here instead of SIGKILL.
        waitpid(player, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    void ProveTheSavePlayable() {
        Playtest game({.launch = {.dataDir = save}});
        game.clock.utcNow.ticks = testimony.clockTicks;
        ProvePlayable(game);
        testimony.clockTicks = game.clock.utcNow.ticks;
    }

    TemporaryFolder folder;
    const fs::path save = folder.Path() / "save";
    std::mt19937 dice{Effort::Seed()};
    // MAP_SHARED keeps these pages common to both processes after the fork, and they outlast the
    // player.
    Testimony& testimony =
        *new (mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            Testimony{.clockTicks = VirtualClock().utcNow.ticks};

private:
    [[noreturn]] void PlayUntilKilled(std::uint32_t seed) {
        // If the test itself died, nobody would be left to end the loop below.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            LogLines log;
            // Both are declared before the game so that they outlive it.
            std::optional<WitnessedSave> store;
            std::optional<Preferences> preferences;
            Playtest game({.launch = {.dataDir = folder.Path() / "other files"}});
            game.clock.utcNow.ticks = testimony.clockTicks;
            game.onLaunch = [&] { Provide<Preferences>(preferences.emplace(store.emplace(save, testimony))); };
            for (Monkey monkey(game, seed); log.errors.empty(); monkey.Play(1)) {
                testimony.frames = game.framesPlayed;
                testimony.clockTicks = game.clock.utcNow.ticks;
            }
            fmt::print(stderr, "{}\n", log.errors.front());
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        // Leaves without returning into gtest or running the fixture's destructors in the child.
        _exit(1);
    }
};

TEST_P(Kills, LeaveTheLastFlushAndAGameThatGoesOn) {
    const int kills = Effort::Choose(6, 50);
    int inFlushes = 0;
    LogLines log;
    // The content is read once here, and not by every process.
    Playtest().Game();
    WriteSave(save, SaveAt(GetParam()));

    for (int count = 1; count <= kills; ++count) {
        ASSERT_TRUE(PlayAndKill(count % 2 == 0)) << "the game failed before kill " << count;
        inFlushes += testimony.begun != testimony.ended;
        const std::size_t found = Fingerprint(ReadSave(save));
        ASSERT_TRUE(found == testimony.ended || found == testimony.begun) << "after kill " << count;
        // With 6 kills this is only after the sixth, with 50 after every tenth.
        if (count % 10 == 0 || count == kills)
            ASSERT_NO_THROW(ProveTheSavePlayable()) << "after kill " << count;
    }
    EXPECT_EQ(log.errors, std::vector<std::string>());
    fmt::print("{} kills, {} of them in the middle of a flush\n", kills, inFlushes);
}

INSTANTIATE_TEST_SUITE_P(Robustness, Kills, testing::ValuesIn(allProgress),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

} // namespace
