/*
 * Saves and loads through real files in a temporary folder and spoils them in between, with killed
 * processes, a full disk, damaged bytes and recoveries cut short. A Launch opens the save and the
 * preferences on top of it, and most results are read back by a later start. A start also copies,
 * repairs and clears files, so the number and order of launches decide what the folder holds.
 */
#include "Platform/Save/SaveFile.h"

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "Engine/Services/Preferences.h"
#include "Platform/Save/PreferenceDatabase.h"
#include "Support/LogLines.h"
#include "playtest/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

// One launch of the game.
struct Launch {
    explicit Launch(const fs::path& folder) : file(folder) {}

    SaveFile file;
    // Declared after file, on which it is built, and so destroyed before it.
    Preferences prefs{file};
};

// While it lives, no file can be written past its first bytes.
class FullDisk {
public:
    // Lowers the soft limit alone, so that the process may raise it again. The member initializer
    // of usualHandler has run before this body, so SIGXFSZ is already ignored when the limit
    // drops, and a write beyond it fails with an error instead of killing the test.
    explicit FullDisk(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limit{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

std::string Bytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct SaveFileTest : testing::Test {
    void SaveCoins(int coins) {
        Launch game(folder);
        game.prefs.SetInt("Coin", coins);
        game.prefs.Flush();
    }
    int SavedCoins() { return Launch(folder).prefs.GetInt("Coin", -1); }

    // An extension starts at the last dot, so save.db.damaged-20260101T120000Z has
    // .damaged-20260101T120000Z. The folder is listed in no particular order, and neither are the
    // contents.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> contents;
        for (const fs::path& entry : fs::directory_iterator(folder))
            if (entry.extension().string().starts_with(".damaged-"))
                contents.push_back(Bytes(entry));
        return contents;
    }

    TemporaryFolder temporary;
    fs::path folder = temporary.Path() / "data";
    fs::path file = folder / "save.db";
    LogLines log;
};

TEST_F(SaveFileTest, KeepsFlushedValuesExactlyAndWithTheirTypes) {
    // Values that a careless round trip would change: 2.0f could return as an int and "007" as a
    // number. The last text has 10 bytes, four letters of two bytes each, a zero and an x; without
    // the explicit length it would end at the zero.
    const PreferenceValues saved = {{"least", std::numeric_limits<int>::min()},
                                    {"tenth", 0.1f},
                                    {"whole", 2.0f},
                                    {"digits", "007"},
                                    {"empty", ""},
                                    {"'; DROP TABLE prefs; --", std::string("گندم\0x", 10)}};
    {
        Launch game(folder);
        game.file.Write({saved.begin(), saved.end()});
        game.prefs.SetInt("deleted", 1);
        game.prefs.Flush();
        game.prefs.DeleteKey("deleted");
        game.prefs.Flush();
        game.prefs.SetInt("never flushed", 1);
    }
    EXPECT_EQ(SaveFile(folder).Read(), saved);
}

TEST_F(SaveFileTest, AKilledGameLeavesTheWholeOldStateOrTheWholeNewOne) {
    constexpr int keyCount = 40;
    const auto textOf = [](int generation) { return std::to_string(generation) + std::string(600, '.'); };
    const auto saveNext = [&](Preferences& prefs) {
        const int generation = prefs.GetInt("generation") + 1;
        prefs.SetInt("generation", generation);
        for (int key = 0; key < keyCount; ++key)
            prefs.SetString(std::to_string(key), textOf(generation));
        prefs.Flush();
        return generation;
    };
    std::mt19937 random(1);

    for (int round = 0; round < 200; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop ends with the kill or a failed report. A generation is reported after its
            // flush, so the save may be one ahead of the last report: after a report of 7 it holds
            // 7 or 8.
            for (Launch game(folder);;)
                if (const int generation = saveNext(game.prefs); write(reports[1], &generation, sizeof generation) < 0)
                    _exit(1);
        }
        // While this process held a writing end, reading would block after the child's death
        // instead of finding the end of the pipe.
        close(reports[1]);
        int flushed = 0;
        const auto readReport = [&] { return read(reports[0], &flushed, sizeof flushed) > 0; };
        ASSERT_TRUE(readReport());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Takes in the reports sent before the kill. At the end of the pipe read leaves flushed
        // alone, so the last report stays in it.
        while (readReport()) {
        }
        close(reports[0]);

        const Launch game(folder);
        const int generation = game.prefs.GetInt("generation");
        ASSERT_TRUE(generation == flushed || generation == flushed + 1) << generation << " after " << flushed;
        for (int key = 0; key < keyCount; ++key)
            ASSERT_EQ(game.prefs.GetString(std::to_string(key)), textOf(generation));
    }
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(SaveFileTest, AFlushThatFindsTheDiskFullIsLoggedAndGoesWithTheNext) {
    const std::string large(200'000, 'x');
    {
        Launch game(folder);
        game.prefs.SetInt("Coin", 2);
        game.prefs.SetString("large", large);
        {
            // The large text cannot fit into 50,000 bytes. Coin could, but the flush must store
            // both or neither.
            const FullDisk full(50'000);
            game.prefs.Flush();
        }
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_TRUE(game.file.Read().empty());
        game.prefs.Flush();
    }
    EXPECT_EQ(SaveFile(folder).Read(), (PreferenceValues{{"Coin", 2}, {"large", large}}));
}

TEST_F(SaveFileTest, AFullDiskAtTheStartIsNotTakenForDamage) {
    SaveCoins(5);
    int coins = 0;
    {
        const FullDisk full(0);
        coins = SavedCoins();
    }
    EXPECT_EQ(coins, 5);
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndTheLastGoodStartComesBack) {
    SaveCoins(1);
    const std::string good = Bytes(file);
    const std::string damages[] = {"", "not a database, though long enough to have been one", good.substr(0, 5000),
                                   std::string(good).replace(4096, 64, 64, '\xff')};
    for (const std::string& damaged : damages) {
        // This launch starts on a good save of 1, which becomes the spare copy, and then writes 2.
        // Recovery therefore leads back to 1, and the next round begins from the same state.
        SaveCoins(2);
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_EQ(SavedCoins(), 1);
    }
    EXPECT_TRUE(std::ranges::is_permutation(SetAside(), damages));
    EXPECT_EQ(log.errors.size(), std::size(damages));
}

TEST_F(SaveFileTest, ARecoveryCutShortAtAnyStepIsTakenUpAtTheNextStart) {
    const auto draft = [&] { fs::copy_file(folder / "save.db.last-good", folder / "save.db.new"); };
    const auto damage = [&] { std::ofstream(file) << "damaged"; };
    const auto setAside = [&] { fs::rename(file, folder / "save.db.damaged-20260101T120000Z"); };
    const auto emptyLog = [&] { std::ofstream(folder / "save.db-wal").flush(); };
    const std::pair<const char*, std::function<void()>> leftovers[] = {
        {"a damaged save beside its draft", [&] { damage(), draft(); }},
        {"the save set aside beside its draft", [&] { damage(), draft(), setAside(); }},
        {"the save set aside, an empty log and the draft", [&] { damage(), draft(), setAside(), emptyLog(); }},
        {"only the spare copy", [&] { fs::remove(file); }},
        {"an empty save", [&] { fs::remove(file), PreferenceDatabase::Create(file, {}); }},
    };
    for (const auto& [name, leave] : leftovers) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        SaveCoins(1);
        // The second start keeps the 1 as the spare copy, so a result of 1 can only come from
        // there and not from the save, which held 2.
        SaveCoins(2);
        leave();
        EXPECT_EQ(SavedCoins(), 1);
        // Recovery must leave the spare copy whole, or the next damage would have nothing to fall
        // back on.
        EXPECT_EQ(PreferenceDatabase(folder / "save.db.last-good").Read(), (PreferenceValues{{"Coin", 1}}));
    }

    // Those of a write that failed are cleared.
    std::ofstream(folder / "save.db.new") << "cut short";
    std::ofstream(folder / "save.db.last-good.new") << "cut short";
    EXPECT_EQ(SavedCoins(), 1);
    EXPECT_FALSE(fs::exists(folder / "save.db.new"));
    EXPECT_FALSE(fs::exists(folder / "save.db.last-good.new"));
}

TEST_F(SaveFileTest, WithBothCopiesDamagedTheGameStartsAfreshAndKeepsThem) {
    SaveCoins(1);
    std::ofstream(file) << "damaged";
    std::ofstream(folder / "save.db.last-good") << "damaged";
    EXPECT_EQ(SavedCoins(), -1);
    EXPECT_EQ(SetAside(), std::vector<std::string>(2, "damaged"));
}

TEST_F(SaveFileTest, ASecondGameIsRefusedUntilTheFirstEnds) {
    {
        // The scope ends this launch before SavedCoins opens its own, which would be refused as
        // well.
        Launch first(folder);
        EXPECT_THROW(SaveFile{folder}, std::runtime_error);
        first.prefs.SetInt("Coin", 3);
        first.prefs.Flush();
    }
    EXPECT_EQ(SavedCoins(), 3);
}

} // namespace
