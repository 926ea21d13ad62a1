// An HttpClient that answers from the test: requests wait until the test answers them, and the
// answers reach their callbacks only from Deliver(), as from a real client's queue.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/HttpClient.h"

class FakeHttpClient : public HttpClient {
public:
    struct Sent {
        HttpRequest request;
        Callback callback;
    };

    void Send(HttpRequest request, Callback callback) override {
        waiting.push_back({std::move(request), std::move(callback)});
    }
    void Deliver() override {
        auto done = std::move(answered);
        answered.clear();
        for (auto& [response, callback] : done) {
            callback(response);
        }
    }

    // The oldest waiting request, answered with `status` and `body` (status 0: no answer).
    HttpRequest Answer(int status, const std::string& body = {}) {
        Sent sent = std::move(waiting.front());
        waiting.pop_front();
        HttpResponse response;
        response.status = status;
        response.body.assign(body.begin(), body.end());
        if (status == 0) {
            response.transportError = "Connection refused";
        }
        answered.emplace_back(std::move(response), std::move(sent.callback));
        return sent.request;
    }
    const HttpRequest& Next() const { return waiting.front().request; }
    static std::string Header(const HttpRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.headers) {
            if (key == name) {
                return value;
            }
        }
        return {};
    }

    std::deque<Sent> waiting;
    std::vector<std::pair<HttpResponse, Callback>> answered;
};
