// The desktop's way to the network: libcurl on a worker thread of its own, one request at a
// time in the order sent; the answers wait in a queue for the loop thread's Deliver().
// Requests are bounded in time (kConnectSeconds, kTotalSeconds) and answers in size.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/HttpClient.h"

class CurlHttpClient : public HttpClient {
public:
    static constexpr long kConnectSeconds = 5;
    static constexpr long kTotalSeconds = 20;

    CurlHttpClient();
    // Stops at once: a transfer under way is abandoned, queued requests are dropped and no
    // callback runs.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, Callback callback) override;
    void Deliver() override;

private:
    void Work();
    HttpResponse Perform(const HttpRequest& request);

    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::deque<std::pair<HttpRequest, Callback>> _waiting;
    std::deque<std::pair<HttpResponse, Callback>> _done;
    std::thread _worker;
};
