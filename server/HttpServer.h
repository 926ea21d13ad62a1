// HTTP/1.1 with keep-alive on Boost.Beast: a coroutine per connection on a few threads. A
// request's header and body are bounded before the handler sees them.
#pragma once

#include <cstdint>

class Api;

class HttpServer {
public:
    explicit HttpServer(Api& api) : _api(api) {}
    // Serves until SIGINT or SIGTERM; prints the address once listening. Returns the exit code.
    int Run();

private:
    Api& _api;
};
