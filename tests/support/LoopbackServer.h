#pragma once

#include <httplib.h>

#include <cstdlib>
#include <string>
#include <thread>

/// A web server on this machine, for as long as it lives.
class LoopbackServer {
public:
    ~LoopbackServer() { m_server.stop(); }

    /// Add them before Start. They run on the server's threads.
    httplib::Server& Routes() { return m_server; }

    /// Returns its address, without a closing slash.
    std::string Start()
    {
        setenv("no_proxy", "127.0.0.1", 1);
        const int port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    httplib::Server m_server;
    std::jthread m_thread;
};
