// A request as the handlers see it (already bounded by the HTTP layer) and their answer.
#pragma once

#include <string>
#include <string_view>

struct ApiRequest {
    std::string method;
    std::string target;  // path and query, as sent
    std::string authorization;
    std::string ticket;  // the Plimbo-Ticket header
    std::string contentType;
    std::string address;  // the client's address, or the proxy's X-Real-IP when trusted
    std::string body;
};

struct ApiResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;

    static ApiResponse Json(int status, std::string body) {
        return {status, "application/json", std::move(body)};
    }
    // {"error": REASON}
    static ApiResponse Error(int status, std::string_view reason);
};
