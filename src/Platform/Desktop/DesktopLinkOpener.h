#pragma once

#include "Engine/Services/LinkOpener.h"

// Starts the app that the desktop has registered for a link's scheme. The link is one argument; no shell reads it.
class DesktopLinkOpener : public LinkOpener {
public:
    void Open(const std::string& url) override;
};
