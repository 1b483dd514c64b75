// A real HTTP server on a free port of this machine. Give it its routes, then start it.
#pragma once

#include <httplib.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace solitaire {

template <class Server = httplib::Server>
class LoopbackServer : public Server {
public:
    using Server::Server;

    ~LoopbackServer() override {
        this->stop();
        if (thread_.joinable())
            thread_.join();
    }

    /// Returns the host with its port.
    std::string start() {
        setenv("no_proxy", address, true);
        // An idle connection would hold up stopping.
        this->set_keep_alive_max_count(1);
        const int port = this->bind_to_any_port(address);
        thread_ = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running())
            std::this_thread::yield();
        return std::string(address) + ":" + std::to_string(port);
    }

private:
    static constexpr const char* address = "127.0.0.1";

    std::thread thread_;
};

} // namespace solitaire
