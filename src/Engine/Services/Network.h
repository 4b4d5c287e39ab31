#pragma once

#include <chrono>
#include <memory>
#include <string>

// A request in flight. Destroying it abandons it.
class HeadRequest {
public:
    enum class Status { Pending, Succeeded, Failed };

    virtual ~HeadRequest() = default;

    // Moves the request on without blocking: call it once a frame until it is no longer pending. A bad address, a
    // connection error, a time-out and an error status all fail.
    virtual Status Poll() = 0;
};

class Network {
public:
    virtual ~Network() = default;

    // False when the device has no connection that could lead to the address. Sends nothing.
    virtual bool IsReachable(const std::string& url) const = 0;
    virtual std::unique_ptr<HeadRequest> Head(const std::string& url, std::chrono::seconds timeout) = 0;
};
