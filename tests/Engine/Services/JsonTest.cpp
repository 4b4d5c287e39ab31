/*
 * Checks that structs turn into JSON text and back without loss, that unfit text gives no value at
 * all, and that a damaged saved record is set aside. The member lists given to
 * BOOST_DESCRIBE_STRUCT are what the conversion works from. The defaulted comparisons let a test
 * check a whole struct at once.
 */
#include "Engine/Services/Json.h"

#include <gtest/gtest.h>

#include "Support/LogLines.h"

namespace {

// The gap before 4 tells the value of an enumerator, which is written, from its position.
enum class Mood { Calm, Busy = 4 };

struct Slot {
    std::string Name;
    bool Ready = false;
    std::int64_t Ticks = 0;

    bool operator==(const Slot&) const = default;
};
BOOST_DESCRIBE_STRUCT(Slot, (), (Name, Ready, Ticks))

struct Shed {
    std::vector<Slot> Slots;
    int Count = 7;
    float Share = 0;
    Mood State = Mood::Calm;
    std::vector<std::vector<int>> Grid;

    bool operator==(const Shed&) const = default;
};
BOOST_DESCRIBE_STRUCT(Shed, (), (Slots, Count, Share, State, Grid))

TEST(Json, WritesOneCompactLineInDeclarationOrderAndReadsItBack) {
    // The tick count is beyond 2^53, so passing through a double would lose its last digit. 0.1f
    // must come out as 0.1 and not with the digits of its nearest double.
    const Shed shed{{{"گندم \"1\"\n", true, 639028656000000001}}, -3, 0.1f, Mood::Busy, {{1, 2}, {}}};
    const std::string text = R"({"Slots":[{"Name":"گندم \"1\"\n","Ready":true,"Ticks":639028656000000001}],)"
                             R"("Count":-3,"Share":0.1,"State":4,"Grid":[[1,2],[]]})";
    EXPECT_EQ(ToJson(shed), text);
    EXPECT_EQ(FromJson<Shed>(text), shed);
}

TEST(Json, MissingMembersKeepTheirDefaults) {
    // The empty object still makes a Slot, Count stays 7, and the unknown member is passed over.
    EXPECT_EQ(FromJson<Shed>(R"({"Share":2,"Slots":[{}],"Unknown":null})"), (Shed{.Slots = {{}}, .Share = 2}));
}

TEST(Json, BadTextAndWrongTypesGiveNothing) {
    // 2147483648 and 9223372036854775808 are one past the largest int and 64-bit integer, and
    // 1e300 does not fit a float. The deep nesting must be refused without exhausting the stack,
    // even in a member Shed lacks.
    const std::string cases[] = {"",
                                 "null",
                                 "[]",
                                 R"({"Count":1)",
                                 R"({"Count":"1"})",
                                 R"({"Count":1.5})",
                                 R"({"Count":2147483648})",
                                 R"({"Share":1e300})",
                                 R"({"Slots":{}})",
                                 R"({"Slots":[{"Ready":1}]})",
                                 R"({"Slots":[{"Ticks":9223372036854775808}]})",
                                 R"({"Deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& text : cases)
        EXPECT_FALSE(FromJson<Shed>(text)) << text.substr(0, 60);
}

TEST(Json, ADamagedSavedRecordIsWarnedAboutAndKept) {
    LogLines log;
    EXPECT_FALSE(ReadRecord<Shed>("Shed"));
    WriteRecord("Shed", Shed{.Count = 2});
    EXPECT_EQ(ReadRecord<Shed>("Shed"), Shed{.Count = 2});
    EXPECT_TRUE(log.warnings.empty());

    // Overwrites the text WriteRecord stored under the same key. The failed read must keep it
    // under a second key.
    Prefs().SetString("Shed", "{broken");
    EXPECT_FALSE(ReadRecord<Shed>("Shed"));
    EXPECT_EQ(Prefs().GetString("Shed.damaged"), "{broken");
    EXPECT_EQ(log.warnings.size(), 1u);
    EndRun();
}

} // namespace
