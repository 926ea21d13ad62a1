// Where the online service is: the address the build was given (the PLIMBO_SERVICES_URL cache
// variable), which the environment's PLIMBO_SERVICES_URL overrides on the desktop. None: the
// game keeps this device's leaderboard only. An address is http or https, without spaces,
// credentials, query or fragment; a bad one is refused with a log line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ServiceAddress {
    // The build's address, then the environment's (when `environment` is not null).
    static std::optional<std::string> Configured(const char* environment);
    // The address without its trailing "/", or none (logged) when it is not a usable one.
    static std::optional<std::string> Checked(std::string_view address);
    // What the build was given; empty for none.
    static const char* Built();
};
