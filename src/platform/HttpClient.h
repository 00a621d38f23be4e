#pragma once

#include "engine/base/Signal.h"

#include <string>

struct HttpResponse {
    /// Why the network or the server failed; empty on success.
    std::string error;
    std::string body;

    bool IsSuccess() const { return error.empty(); }
};

/// Downloads over http and https, and nothing else, without holding up the game.
class HttpClient {
public:
    static constexpr int NoTimeout = 0;

    virtual ~HttpClient() = default;

    /// Answers once, on a later frame.
    virtual void Get(const std::string& address, int timeoutSeconds, Callback<const HttpResponse&> done) = 0;
};
