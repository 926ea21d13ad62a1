/*
 * Sorts the files by age, gives each a reason to be kept or none, then withdraws reasons while the
 * kept bytes are over the cap. What is left without a reason is returned by name.
 */
#include "replay/ReplayRetention.h"

#include <algorithm>

namespace {
enum class Keep { No, Recent, Leaderboard, Unfinished };

bool Older(const ReplayFileInfo& a, const ReplayFileInfo& b) {
    return a.playedAt != b.playedAt ? a.playedAt < b.playedAt : a.name < b.name;
}
}  // namespace

std::vector<std::string> ReplayRetention::ToRemove(std::vector<ReplayFileInfo> files) {
    std::sort(files.begin(), files.end(), Older);
    std::vector<Keep> keep(files.size(), Keep::No);
    size_t recent = 0;
    // From the newest down, so the recent places go to the newest games. Unfinished and
    // leaderboard games take none of them.
    for (size_t i = files.size(); i-- > 0;) {
        const ReplayFileInfo& file = files[i];
        if (file.unfinished) {
            keep[i] = Keep::Unfinished;
        } else if (file.onLeaderboard) {
            keep[i] = Keep::Leaderboard;
        } else if (recent < kKeepFinished) {
            keep[i] = Keep::Recent;
            ++recent;
        }
    }
    uint64_t total = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        total += keep[i] != Keep::No ? files[i].bytes : 0;
    }
    // Over the cap: the oldest recent games, then the oldest leaderboard games.
    for (const Keep kind : {Keep::Recent, Keep::Leaderboard}) {
        // With 6 MB kept and an oldest recent file of 2 MB, one removal leaves 4 MB and the loop
        // stops. Unfinished files are not tried, so the total can stay above the cap.
        for (size_t i = 0; i < files.size() && total > kMaxTotalBytes; ++i) {
            if (keep[i] == kind) {
                keep[i] = Keep::No;
                total -= files[i].bytes;
            }
        }
    }
    std::vector<std::string> remove;
    for (size_t i = 0; i < files.size(); ++i) {
        if (keep[i] == Keep::No) {
            remove.push_back(files[i].name);
        }
    }
    return remove;
}
