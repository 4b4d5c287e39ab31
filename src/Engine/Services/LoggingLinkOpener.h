#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Services/LinkOpener.h"

// Opens nothing: it writes each link to the log.
class LoggingLinkOpener : public LinkOpener {
public:
    void Open(const std::string& url) override { Log::Info("Link not opened while offline: {}", url); }
    bool OpensLinks() const override { return false; }
};
