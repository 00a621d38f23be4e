#pragma once

#include "platform/HttpClient.h"
#include "platform/desktop/StandIn.h"

/// Real downloads, moved on a little each frame. Like a stand-in, it can be told to fail, stay silent or start late.
class CurlHttpClient final : public HttpClient, public StandIn {
public:
    void Get(const std::string& address, int timeoutSeconds, Callback<const HttpResponse&> done) override;
};
