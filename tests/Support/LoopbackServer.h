#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on this device's loopback address, for tests of the connectivity check.
class LoopbackServer {
public:
    enum class Answer { Ok, NotFound, Refuse, Never };

    explicit LoopbackServer(Answer answer = Answer::Ok) { Become(answer); }
    ~LoopbackServer();

    // From now on; the address stays the same.
    void Become(Answer answer);

    std::string Url() const;
    // The first line of each request so far, such as "HEAD /check HTTP/1.1".
    std::vector<std::string> Requests() const;

private:
    void Stop();
    void Serve(Answer answer);

    int listener = -1;
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
};
