#pragma once

#include "Engine/Services/Network.h"

// HTTP and HTTPS through libcurl. Certificates are verified and redirects followed.
class CurlNetwork : public Network {
public:
    CurlNetwork();
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;
    ~CurlNetwork() override;

    bool IsReachable(const std::string& url) const override;
    std::unique_ptr<HeadRequest> Head(const std::string& url, std::chrono::seconds timeout) override;
};
