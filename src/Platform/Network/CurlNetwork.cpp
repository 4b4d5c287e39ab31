/*
 * Sends HEAD requests through libcurl that advance only while they are polled, so the caller's
 * thread is not held for a whole transfer. Each request owns a multi handle with a single transfer
 * in it; Head makes the request, and the first Poll starts sending it. IsReachable sends nothing:
 * it looks at the host in the address and then at the network links.
 */
#include "Platform/Network/CurlNetwork.h"

#include <algorithm>
#include <stdexcept>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"

namespace {

constexpr long maxRedirects = 8;

class CurlHeadRequest : public HeadRequest {
public:
    CurlHeadRequest(const std::string& url, std::chrono::seconds timeout) {
        if (!transfer || !runner)
            throw std::runtime_error("cannot start a request");
        curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer.get(), CURLOPT_NOBODY, 1L);
        curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, maxRedirects);
        // A reply of 400 or above then counts as an error, so a 404 ends as Failed.
        curl_easy_setopt(transfer.get(), CURLOPT_FAILONERROR, 1L);
        // To libcurl, 0 means no limit.
        curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, std::max<long>(timeout.count(), 1));
        // Giving up must not hold the frame until a stalled name look-up ends.
        curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(runner.get(), transfer.get());
    }
    // libcurl wants a transfer taken out of its multi handle before either is freed, and this body
    // runs before the members are destroyed.
    ~CurlHeadRequest() override { curl_multi_remove_handle(runner.get(), transfer.get()); }

    Status Poll() override {
        // The message of an ending can be read only once, so the result is kept; advancing again
        // would find no message and report Pending.
        if (status == Status::Pending)
            status = Advance();
        return status;
    }

private:
    Status Advance() {
        int count = 0;
        if (curl_multi_perform(runner.get(), &count) != CURLM_OK)
            return Status::Failed;
        // A good result above says only that the pump ran; how the transfer itself ended comes as
        // a message.
        const CURLMsg* ending = curl_multi_info_read(runner.get(), &count);
        if (!ending)
            return Status::Pending;
        if (ending->data.result == CURLE_OK)
            return Status::Succeeded;
        Log::Info("A request failed: {}", curl_easy_strerror(ending->data.result));
        return Status::Failed;
    }

    Handle<CURLM, curl_multi_cleanup> runner{curl_multi_init()};
    Handle<CURL, curl_easy_cleanup> transfer{curl_easy_init()};
    Status status = Status::Pending;
};

bool NamesThisDevice(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parts(curl_url());
    char* name = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK)
        return false;
    const Handle<char, curl_free> owner(name);
    const std::string_view host = name;
    // The port is already gone here, and an IPv6 host keeps its brackets.
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

bool HasOutsideConnection() {
    ifaddrs* first = nullptr;
    // When the system will not say, the request itself finds out.
    if (getifaddrs(&first) != 0)
        return true;
    const Handle<ifaddrs, freeifaddrs> owner(first);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // Both flags are masked but only one may be set, so a running loopback link does not
        // count.
        if ((family == AF_INET || family == AF_INET6) &&
            (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

} // namespace

CurlNetwork::CurlNetwork() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlNetwork::~CurlNetwork() {
    curl_global_cleanup();
}

bool CurlNetwork::IsReachable(const std::string& url) const {
    return NamesThisDevice(url) || HasOutsideConnection();
}

std::unique_ptr<HeadRequest> CurlNetwork::Head(const std::string& url, std::chrono::seconds timeout) {
    return std::make_unique<CurlHeadRequest>(url, timeout);
}
