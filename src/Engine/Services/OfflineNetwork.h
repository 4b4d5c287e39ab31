#pragma once

#include "Engine/Services/Network.h"

// Lets the game be played with no network: it sends nothing and answers every request with success.
class OfflineNetwork : public Network {
public:
    bool IsReachable(const std::string&) const override { return true; }
    std::unique_ptr<HeadRequest> Head(const std::string&, std::chrono::seconds) override {
        return std::make_unique<Answered>();
    }

private:
    struct Answered : HeadRequest {
        Status Poll() override { return Status::Succeeded; }
    };
};
