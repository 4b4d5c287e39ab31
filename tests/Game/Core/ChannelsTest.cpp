/*
 * Checks how events reach their listeners: through a typed channel, a GameEvent asset and the
 * relay components of a template. The outcome is read from a counter or from which objects are
 * active.
 */
#include "DataAssets/Shared/CustomEvent/Channels.h"

#include "CoreTest.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/GameEvent/GameEvent.h"

namespace {

using ChannelsTest = CoreTest;

// Two requests are raised, one empty and one with a page, and a count of 1 shows that only the
// second was heard.
TEST_F(ChannelsTest, ADockRequestWithoutAPageIsDropped) {
    const auto channel = Shared<DockMenuOpenRequested_EventSo>();
    int heard = 0;
    Tracked listener;
    channel->OnOpenRequested.Add(&listener, [&] { ++heard; });
    channel->Raise(nullptr);
    channel->Raise(Assets().Find<EnumSo_DockMenu>("ShopPage"));
    EXPECT_EQ(heard, 1);
}

TEST_F(ChannelsTest, AGameEventRunsItsListenersLatestFirstEvenAsTheyLeave) {
    const auto board = Instantiate(Assets().FindTemplate("ListenerBoard"));
    const auto event = Assets().Find<GameEvent>("BoardEvent");

    // The last listener switches all three off; the first has the last word on the lamp.
    event->Raise(*board);
    EXPECT_FALSE(board->Child("Listeners")->IsActive());
    EXPECT_TRUE(board->Child("Lamp")->IsActive());

    board->Child("Lamp")->SetActive(false);
    event->Raise(*board);
    EXPECT_FALSE(board->Child("Lamp")->IsActive());
}

TEST_F(ChannelsTest, TheRelaysPassOnAnAnimationEventAndTheirOwnSwitching) {
    const auto lamp = Instantiate(Assets().FindTemplate("RelayBoard"))->Child("Lamp");
    // The looks at 0.4 and 0.6 seconds bracket the moment when the lamp goes out.
    play.Wait(0.4);
    EXPECT_TRUE(lamp->IsActive());
    play.Wait(0.2);
    EXPECT_FALSE(lamp->IsActive());
}

} // namespace
