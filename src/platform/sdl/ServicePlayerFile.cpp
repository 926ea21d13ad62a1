/*
 * Keeps one player record as a small JSON object on disk. Load passes the file through a size
 * limit, the parser, the version and the id and token checks; a failure at any of them ends in
 * SetAside and no player, while a missing file is simply none. Save writes the keys that Load
 * reads, and Forget retires a record through the same SetAside. CleanName filters the display name
 * with the two helpers below, one decoding and one judging each code point.
 */
#include "platform/sdl/ServicePlayerFile.h"

#include "engine/log.h"
#include "platform/sdl/ServiceJson.h"
#include "platform/system.h"

namespace {
constexpr int kVersion = 1;

// The next code point of valid UTF-8 at `at`, or none (overlong, surrogate, cut off).
std::optional<uint32_t> NextCodePoint(std::string_view text, size_t& at) {
    // Unsigned, because a plain char may be negative from 0x80 up and would then pass the ASCII
    // test below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    uint32_t code = 0;
    // The smallest code point that needs this length: C1 81 decodes to 0x41, under 0x80, and is
    // refused as overlong.
    uint32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07u, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - at < length) {
        return std::nullopt;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
        return std::nullopt;
    }
    // Moves on only after success; on failure the caller must step forward itself or it would loop
    // for ever.
    at += length;
    return code;
}

// Control characters, and the code points that draw nothing or turn text around.
bool Invisible(uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0xAD ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF ||
           (code >= 0xFFF0 && code <= 0xFFFF) || code == 0x061C || code == 0x180E ||
           (code >= 0xE0000 && code <= 0xE007F);
}
}  // namespace

std::optional<ServicePlayer> ServicePlayerFile::Load() const {
    if (!System::FileExists(_path)) {
        return std::nullopt;
    }
    std::string failure;
    const auto bytes = System::ReadFile(_path, kMaxBytes, &failure);
    if (!bytes) {
        SetAside(failure.empty() ? "it cannot be read" : failure);
        return std::nullopt;
    }
    const auto json = ServiceJson::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const ServiceJson* version = json ? json->Find("version") : nullptr;
    // A failed parse also ends here with a null version, so json can be dereferenced below.
    if (version == nullptr || version->Integer() != kVersion) {
        SetAside("it is not a player record this game knows");
        return std::nullopt;
    }
    ServicePlayer player;
    // A missing player or token becomes empty, which the checks below refuse; a missing name is
    // accepted as empty.
    player.player = json->TextOf("player").value_or("");
    player.token = json->TextOf("token").value_or("");
    player.name = CleanName(json->TextOf("name").value_or(""));
    if (!IsSafeId(player.player) || !IsSafeToken(player.token)) {
        SetAside("its player or token is not valid");
        return std::nullopt;
    }
    return player;
}

bool ServicePlayerFile::Save(const ServicePlayer& player) const {
    // Load compares against the same kVersion, so raising it makes every older record be set
    // aside.
    const std::string text = "{\"version\":" + std::to_string(kVersion) +
                             ",\"player\":" + ServiceJson::Quote(player.player) +
                             ",\"token\":" + ServiceJson::Quote(player.token) +
                             ",\"name\":" + ServiceJson::Quote(player.name) + "}\n";
    std::string failure;
    if (!System::WriteFileAtomic(_path, std::vector<uint8_t>(text.begin(), text.end()), true,
                                 &failure)) {
        Log::Warning("Cannot keep the online player in " + _path + " (" + failure +
                     "); the game registers again next time");
        return false;
    }
    return true;
}

void ServicePlayerFile::Forget() const {
    if (System::FileExists(_path)) {
        SetAside("the service no longer knows it");
    }
}

void ServicePlayerFile::SetAside(const std::string& why) const {
    std::string failure;
    if (!System::MoveAside(_path, _path + ".damaged", &failure)) {
        // A record left in place would be read again by the next Load, even one the service has
        // disowned.
        System::DeleteFile(_path);
    }
    Log::Warning("The online player file " + _path + " was set aside: " + why +
                 "; the game registers anew");
}

bool ServicePlayerFile::IsSafeId(std::string_view id) {
    if (id.empty() || id.size() > 128) {
        return false;
    }
    for (const char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool ServicePlayerFile::IsSafeToken(std::string_view token) {
    if (token.empty() || token.size() > 512) {
        return false;
    }
    for (const char c : token) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned, they fail the second.
        if (c <= 0x20 || c >= 0x7F) {
            return false;
        }
    }
    return true;
}

std::string ServicePlayerFile::CleanName(std::string_view name) {
    std::string out;
    size_t kept = 0;
    size_t at = 0;
    // Only code points that are kept count towards the limit, and the cut never splits one: 24
    // Hangul syllables pass whole as 72 bytes.
    while (at < name.size() && kept < kMaxNameCodePoints) {
        const size_t start = at;
        // After a broken sequence decoding resumes one byte on: E2 82 41 loses its first two bytes
        // and keeps the "A".
        const std::optional<uint32_t> code = NextCodePoint(name, at);
        if (!code) {
            ++at;  // a broken byte is dropped
            continue;
        }
        if (!Invisible(*code)) {
            out.append(name.substr(start, at - start));
            ++kept;
        }
    }
    return out;
}
