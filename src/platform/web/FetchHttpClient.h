// The browser edition's way to the network: the browser's fetch. Its answers arrive between
// frames on the one thread there is, and wait in a queue for Deliver() like the desktop's.
// Requests are bounded in time (kTimeoutMilliseconds) and answers in size.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>

#include "platform/HttpClient.h"

class FetchHttpClient : public HttpClient {
public:
    static constexpr int kTimeoutMilliseconds = 20000;

    FetchHttpClient();
    // The answers still to come are dropped.
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    void Send(HttpRequest request, Callback callback) override;
    void Deliver() override;

    // The page's own origin ("https://host[:port]"), for a site served with its service.
    static std::string PageOrigin();
    // From the page: a request's answer (`failed`: none came; the reason is in the console).
    void Finished(int id, int status, int length, bool failed);
    static FetchHttpClient* Current() { return _current; }

private:
    static FetchHttpClient* _current;
    int _nextId = 1;
    std::map<int, Callback> _waiting;
    std::deque<std::pair<HttpResponse, Callback>> _done;
};
