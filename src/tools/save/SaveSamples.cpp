#include "tools/save/SaveSamples.h"

#include "engine/random.h"
#include "persistence/SaveDataCodec.h"
#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "persistence/SaveFile.h"

namespace {
struct ChainKind {
    OwnerType owner;
    TrackIndex track;
    MoveDirection direction;
};

// Enemy and pick-up chains on each side track, bouncing both ways.
constexpr ChainKind kOthers[] = {
    {OwnerType::HORIZONTAL, TrackIndex::HORIZONTAL_DOWN, MoveDirection::LEFT},
    {OwnerType::VERTICAL, TrackIndex::VERTICAL_LEFT, MoveDirection::UP},
    {OwnerType::HORIZONTAL, TrackIndex::HORIZONTAL_UP, MoveDirection::RIGHT},
    {OwnerType::VERTICAL, TrackIndex::VERTICAL_RIGHT, MoveDirection::DOWN},
};

std::shared_ptr<BallOwnerData> Chain(const ChainKind& kind, int32_t headPower, int balls,
                                     int32_t createIndex, Random& random) {
    auto owner = std::make_shared<BallOwnerData>();
    owner->_ownerType = kind.owner;
    owner->_trackIndex = kind.track;
    owner->_moveDir = kind.direction;
    owner->_moveDistance = random.Range(-12.0f, 12.0f);
    owner->_createIndex = createIndex;
    for (int i = 0; i < balls && headPower - i >= 1; ++i) {
        const float x = random.Range(-12.0f, 12.0f);
        const float y = random.Range(-12.0f, 12.0f);
        const Vector3 position(x, y, 0.0f);
        owner->_ballData_List.push_back(std::make_shared<BallData>(headPower - i, position));
    }
    return owner;
}
}  // namespace

std::shared_ptr<PlayStatus> SaveSamples::Snapshot(int32_t level, int chains, uint64_t seed) {
    Random random(seed);
    auto status = std::make_shared<PlayStatus>();
    status->_score = std::make_shared<Wrapped_Float>(static_cast<float>(level) + 0.75f);
    status->_currentLevel = level;
    status->_playerData = Chain(
        {OwnerType::PLAYER, TrackIndex::VERTICAL_CENTER, MoveDirection::NONE}, level, 6, 0, random);
    status->_enemyData_List.clear();
    status->_enemyData_List.push_back(
        Chain({OwnerType::BOSS, TrackIndex::HORIZONTAL_CENTER, MoveDirection::LEFT}, level, 3, 1,
              random));
    for (int i = 2; i < chains; ++i) {
        const ChainKind& kind = kOthers[static_cast<size_t>(i) % std::size(kOthers)];
        // One draw per statement: the order of a call's arguments differs between compilers.
        const int32_t headPower = random.Range(1, level);
        const int balls = random.Range(1, 7);
        status->_enemyData_List.push_back(Chain(kind, headPower, balls, i, random));
    }
    status->_moveState = PlayerMoveState::STAY_UP;
    // Most chains of a long game have been eaten: creation numbers run ahead of the chains on
    // the field, by at least the bosses of the level-ups and enough to have brought the balls.
    status->_createCount = chains + 4 + level / 4;
    status->_onMove = false;
    return status;
}

// A snapshot the game would refuse to read is no sample of a played game.
std::string SaveSamples::TooLarge(int32_t level, int chains) {
    SaveData_PlayStatus play;
    play._playStatus = Snapshot(level, chains);
    const size_t size = SaveDataCodec::Encode(play).size();
    if (size <= SaveFile::kMaxBytes) {
        return {};
    }
    return "a snapshot of " + std::to_string(chains) + " chains at level " + std::to_string(level) +
           " would be " + std::to_string(size) + " bytes, more than the " +
           std::to_string(SaveFile::kMaxBytes) + " the game reads; ask for fewer chains";
}

bool SaveSamples::WriteAll(const std::string& directory, int32_t level, int chains,
                           const SamplePlayer& player) {
    const std::string base =
        directory.empty() || directory.back() == '/' ? directory : directory + "/";
    SaveData_Progress progress;
    progress._score_Best = 87.5f;
    SaveData_Setting setting;
    setting._tutorialPlayed = true;
    setting._onSound = false;
    // Due requests date from the player's first launch, long before any clock a reader of the
    // folder runs on (the simulator's is virtual and may stand earlier than this machine's).
    const DateTime firstLaunch(637'134'336'000'000'000, DateTime::Kind::Local);  // 2020-01-01
    SaveData_PromoCondition promo(player.requestsDue ? firstLaunch : DateTime::Now().AddDays(1));
    promo._playCount = player.playCount;
    promo._isRated = !player.requestsDue;
    SaveData_AC ac;
    ac._elapsedTime = 42.25f;
    SaveData_PlayStatus play;
    if (player.gameInProgress) {
        if (!TooLarge(level, chains).empty()) {
            return false;
        }
        play._playStatus = Snapshot(level, chains);
    }
    return SaveFile::Store(base + "d1", progress) && SaveFile::Store(base + "d2", setting) &&
           SaveFile::Store(base + "PromoCondition", promo) && SaveFile::Store(base + "ac", ac) &&
           SaveFile::Store(base + "p", play);
}
