#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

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

// An https address with a host and nothing blank in it: the only kind of web page that the game opens from outside
// input.
inline bool IsHttpsAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    const auto isBlank = [](unsigned char character) { return character <= ' ' || character == 0x7f; };
    return address.starts_with(scheme) && address.size() > scheme.size() && address[scheme.size()] != '/' &&
           std::ranges::none_of(address, isBlank);
}
