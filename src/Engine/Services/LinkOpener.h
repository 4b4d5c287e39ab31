#pragma once

#include <stdexcept>
#include <string>

struct LinkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Hands a link to whichever app on the device handles its scheme.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Does not wait for that app. Throws LinkError when there is none or it cannot be started.
    virtual void Open(const std::string& url) = 0;
    // False for one that only takes note of the links, so that the player can be told.
    virtual bool OpensLinks() const { return true; }
};
