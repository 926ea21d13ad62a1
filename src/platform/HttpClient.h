// The game's one way to the network: a request goes out, and its answer (or why none came)
// comes back on the game's loop thread, when the backend drains its finished requests once a
// frame. The desktop speaks through libcurl on a worker thread, the browser through fetch.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;
};

struct HttpResponse {
    // 0 when no answer came; transportError then says why.
    int status = 0;
    std::vector<uint8_t> body;
    std::string transportError;

    bool Answered() const { return transportError.empty() && status != 0; }
    std::string BodyText() const { return std::string(body.begin(), body.end()); }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // What an answer may hold: a larger body is a transport error.
    static constexpr size_t kMaxResponseBytes = 1u << 20;

    virtual ~HttpClient() = default;
    // Starts the request; the callback runs from a later Deliver(), never from Send().
    virtual void Send(HttpRequest request, Callback callback) = 0;
    // Runs the callbacks of the requests that finished since the last call, on the caller's
    // thread (the game's loop).
    virtual void Deliver() = 0;
};
