// Display names: a generated one at registration, and the checks a chosen one must pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PlayerName {
inline constexpr size_t kMinLength = 3;   // code points
inline constexpr size_t kMaxLength = 24;  // code points
inline constexpr size_t kMaxBytes = 96;

// "BraveOtter4821": a word pair and four digits from the secure source.
std::string Generate();
// Empty when `name` may be shown to every player; otherwise why not ("name is too long").
std::optional<std::string> Problem(std::string_view name);
}  // namespace PlayerName
