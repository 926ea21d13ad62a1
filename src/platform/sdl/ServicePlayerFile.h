// The online player this copy of the game registered as, kept in a file of its own in the data
// folder so that registering happens once. The file is hostile input: one that cannot be read
// as a whole, well-formed record is set aside (its name with ".damaged") and the game
// registers anew; a new record replaces the old atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ServicePlayer {
    std::string player;  // the server's id for the player
    std::string token;   // sent as the bearer of every call
    std::string name;    // the display name, as the server made it

    bool operator==(const ServicePlayer&) const = default;
};

class ServicePlayerFile {
public:
    static constexpr const char* kFileName = "online-player";
    static constexpr size_t kMaxBytes = 4096;

    explicit ServicePlayerFile(std::string path) : _path(std::move(path)) {}

    // The stored player; none when there is no file or it was damaged (then set aside).
    std::optional<ServicePlayer> Load() const;
    bool Save(const ServicePlayer& player) const;
    // The server no longer knows the token: the record is set aside.
    void Forget() const;
    const std::string& path() const { return _path; }

    // What may travel in an address or a header: ids of [A-Za-z0-9_-], 1 to 128 of them, and
    // tokens of visible ASCII, 1 to 512.
    static bool IsSafeId(std::string_view id);
    static bool IsSafeToken(std::string_view token);
    // A name from the server as the screen may show it: valid UTF-8 without control or
    // invisible code points, at most kMaxNameCodePoints of them.
    static constexpr size_t kMaxNameCodePoints = 24;
    static std::string CleanName(std::string_view name);

private:
    void SetAside(const std::string& why) const;
    std::string _path;
};
