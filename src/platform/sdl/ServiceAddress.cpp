/*
 * Takes one address, the caller's when it is not empty and otherwise the build's, and hands it out
 * only as Checked leaves it, so both sources obey the same rules.
 */
#include "platform/sdl/ServiceAddress.h"

#include "engine/log.h"

#ifndef PLIMBO_SERVICES_URL_BUILT
#define PLIMBO_SERVICES_URL_BUILT ""
#endif

const char* ServiceAddress::Built() {
    return PLIMBO_SERVICES_URL_BUILT;
}

std::optional<std::string> ServiceAddress::Configured(const char* environment) {
    const std::string_view chosen =
        environment != nullptr && environment[0] != '\0' ? environment : Built();
    // Having no address is a normal setup, so it ends here without Checked's warning.
    if (chosen.empty()) {
        return std::nullopt;
    }
    return Checked(chosen);
}

std::optional<std::string> ServiceAddress::Checked(std::string_view address) {
    std::string_view rest;
    if (address.substr(0, 7) == "http://") {
        rest = address.substr(7);
    } else if (address.substr(0, 8) == "https://") {
        rest = address.substr(8);
    }
    while (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
        address.remove_suffix(1);
    }
    // The length is measured after the trim.
    bool usable = !rest.empty() && rest.front() != '/' && address.size() <= 512;
    for (const char c : rest) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || c == '@' || c == '?' || c == '#' || c == '\\') {
            usable = false;
        }
    }
    if (!usable) {
        Log::Warning(
            "The online service's address is not a usable http or https address; the "
            "game keeps this device's leaderboard");
        return std::nullopt;
    }
    return std::string(address);
}
