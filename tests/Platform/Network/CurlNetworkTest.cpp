/*
 * Sends real HEAD requests to a server on the loopback address and checks how each one ends.
 * Finish polls a request every 5 ms, as frames of a game would, while the server changes its
 * answer but keeps its address.
 */
#include "Platform/Network/CurlNetwork.h"

#include <gtest/gtest.h>

#include "Support/LoopbackServer.h"

using namespace std::chrono_literals;
using Answer = LoopbackServer::Answer;
using Status = HeadRequest::Status;

namespace {

// Gives up after 2000 polls, at least 10 s, which outlasts the longest limit given here, 5 s. The
// result comes from one more poll, so a finished request must keep its answer.
Status Finish(HeadRequest& request) {
    for (int frame = 0; frame < 2000 && request.Poll() == Status::Pending; ++frame)
        std::this_thread::sleep_for(5ms);
    return request.Poll();
}

TEST(CurlNetwork, OnlyASuccessfulAnswerSucceeds) {
    CurlNetwork network;
    LoopbackServer server;
    EXPECT_TRUE(network.IsReachable(server.Url()));

    const std::pair<Answer, Status> cases[] = {
        {Answer::NotFound, Status::Failed}, {Answer::Refuse, Status::Failed}, {Answer::Ok, Status::Succeeded}};
    for (const auto& [answer, status] : cases) {
        server.Become(answer);
        EXPECT_EQ(Finish(*network.Head(server.Url(), 5s)), status) << static_cast<int>(answer);
    }
    // The two lines belong to NotFound and Ok. Refuse accepts no connection, and IsReachable must
    // have left no line.
    EXPECT_EQ(server.Requests(), std::vector<std::string>(2, "HEAD /check HTTP/1.1"));

    for (const char* address : {"", "http://", "not an address", "file:///dev/null"})
        EXPECT_EQ(Finish(*network.Head(address, 5s)), Status::Failed) << address;
}

TEST(CurlNetwork, ASilentServerTimesOutWithoutHoldingUpAFrame) {
    CurlNetwork network;
    LoopbackServer server(Answer::Never);
    const auto start = std::chrono::steady_clock::now();
    const auto request = network.Head(server.Url(), 1s);

    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(request->Poll(), Status::Pending);
    EXPECT_EQ(Finish(*request), Status::Failed);
    // The 100 ms of slack allow for a timer that fires a little early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 900ms);
}

} // namespace
