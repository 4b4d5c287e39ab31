/*
 * Checks that an event becomes one line of JSON while collecting is on, and that the oldest lines
 * give way when the file would outgrow its capacity.
 */
#include "Platform/Analytics/AnalyticsFile.h"
#include "Platform/WholeFile.h"
#include "Support/Stage.h"
#include "playtest/TemporaryFolder.h"

namespace {

struct AnalyticsFileTest : Stage {
    TemporaryFolder folder;
    std::filesystem::path path = folder.Path() / "analytics/events.jsonl";
    AnalyticsFile file{path, 1000};
};

TEST_F(AnalyticsFileTest, TakesOneTypedLineForEachEventWhileCollecting) {
    file.Open();
    // Opening the file doesn't start collecting, so this event must leave no trace, just like the
    // one after collecting ends.
    file.Append("before", {});
    file.SetCollecting(true);
    file.Append("event", {{"whole", 2}, {"real", 2.0f}, {"a text", "2\n\""}});
    file.SetCollecting(false);
    file.Append("after", {});
    EXPECT_EQ(ReadWholeFile(path),
              R"({"time":"2026-01-01T12:00:00Z","event":"event","parameters":{"whole":2,"real":2.0,"a text":"2\n\""}})"
              "\n");
}

TEST_F(AnalyticsFileTest, KeepsTheNewestWholeLinesWithinItsCapacity) {
    file.Open();
    file.SetCollecting(true);
    for (int number = 0; number < 50; ++number) {
        file.Append("event", {{"n", number}});
        const std::string text = *ReadWholeFile(path);
        ASSERT_LE(text.size(), 1000u);
        ASSERT_TRUE(text.starts_with("{\"time\""));
        // The event five back must still be there, at 20 the one with 15. Without this, a file
        // that kept only its newest line would pass.
        ASSERT_NE(text.find(":" + std::to_string(std::max(number - 5, 0)) + "}}"), text.npos);
    }
}

} // namespace
