// The replay file: what the writer records reads back the same, a game stays small, and a
// damaged file is refused with the reason, whatever is wrong with it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "replay/ReplayBytes.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayLimits.h"
#include "replay/ReplaySamples.h"

namespace {
// A finished game with one continue mark. Jitter and quantum are in ticks, 1,200 to a microsecond:
// 60,000 ticks are the 0.05 ms named further down.
Replay SampleGame(int seconds, int64_t jitter, int64_t quantum = 1) {
    ReplayWriter writer("unused", ReplaySamples::Header());
    writer.MarkContinue(77);
    ReplaySamples::Play(writer, seconds, jitter, quantum);
    writer.Finish(83.13626f, 84, 0x6efad8727c817ea4ull);
    return writer.replay();
}

// EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
// failure the caller goes on with an empty file, which Decode refuses.
std::vector<uint8_t> FileOf(const Replay& replay) {
    const std::optional<std::vector<uint8_t>> file = ReplayCodec::Encode(replay);
    EXPECT_TRUE(file.has_value());
    return file.value_or(std::vector<uint8_t>{});
}

TEST(ReplayCodec, AGameReadsBackAsItWasRecorded) {
    const Replay game = SampleGame(120, 60'000);
    const ReplayDecoded decoded = ReplayCodec::Decode(FileOf(game));
    ASSERT_TRUE(decoded.replay.has_value()) << decoded.reason;
    EXPECT_EQ(*decoded.replay, game);
    // 120 seconds at 60 frames each.
    EXPECT_EQ(decoded.replay->FrameCount(), 7200);
    EXPECT_EQ(decoded.replay->TicksOfFrame(0), game.TicksOfFrame(0));
    EXPECT_EQ(decoded.replay->marks.front().seed, 77u);
}

TEST(ReplayCodec, AnUnfinishedGameAndAnEmptyOneReadBack) {
    ReplayWriter empty("unused", ReplaySamples::Header());
    // Neither game here calls Finish, so the end is absent and must read back as absent.
    const ReplayDecoded none = ReplayCodec::Decode(FileOf(empty.replay()));
    ASSERT_TRUE(none.replay.has_value()) << none.reason;
    EXPECT_EQ(*none.replay, empty.replay());

    ReplayWriter unfinished("unused", ReplaySamples::Header());
    ReplaySamples::Play(unfinished, 10, 0);
    const ReplayDecoded decoded = ReplayCodec::Decode(FileOf(unfinished.replay()));
    ASSERT_TRUE(decoded.replay.has_value()) << decoded.reason;
    EXPECT_FALSE(decoded.replay->end.has_value());
    // Steady frames are one run.
    EXPECT_EQ(decoded.replay->ticks.size(), 1u);
}

// Figures, not limits of time: the bytes a minute of play takes.
TEST(ReplayCodec, AMinuteOfPlayTakesAFewKilobytes) {
    // Ten minutes: steady frames (the simulator's); frames within 0.05 ms of 1/60 s read from
    // a nanosecond clock; frames within 0.5 ms read to a tenth of a millisecond.
    const size_t steady = FileOf(SampleGame(600, 0)).size() / 10;
    const size_t fine = FileOf(SampleGame(600, 60'000)).size() / 10;
    const size_t tenths = FileOf(SampleGame(600, 600'000, 120'000)).size() / 10;
    std::printf(
        "replay bytes per minute: steady %zu, 0.05 ms jitter at 1 ns %zu, 0.5 ms jitter "
        "at 0.1 ms %zu\n",
        steady, fine, tenths);
    // The figure for 1 ns is only printed; limits are set for the other two.
    EXPECT_LE(steady, 5u * 1024);
    EXPECT_LE(tenths, 5u * 1024);
}

// `make` takes a whole file and returns a bad one, either by changing it or by building another
// from a hand-made body. It is a plain function pointer, so the lambdas given to it cannot
// capture.
struct Damage {
    const char* name;
    std::vector<uint8_t> (*make)(std::vector<uint8_t> file);
    const char* reason;  // a part of the reason given
};

// Wraps a body in the correct magic, version and compression, so that Decode gets past the outer
// checks and has to find the fault in the body itself.
std::vector<uint8_t> Prefix(std::vector<uint8_t> body) {
    std::vector<uint8_t> file(std::begin(ReplayCodec::kMagic), std::end(ReplayCodec::kMagic));
    file.push_back(ReplayCodec::kFormatVersion);
    ReplayCompressor compressor;
    std::string failure;
    EXPECT_TRUE(compressor.Compress(body, file, failure));
    return file;
}

// The sample's body with its tick tokens replaced: header, then `ticks`, then empty lists.
std::vector<uint8_t> BodyWithTicks(const std::vector<uint8_t>& ticks) {
    Replay replay;
    replay.header = ReplaySamples::Header();
    std::vector<uint8_t> body;
    ReplayCodec::EncodeBody(replay, body);
    // The empty replay ends with four zero counts and no end: five bytes.
    body.resize(body.size() - 5);
    body.insert(body.end(), ticks.begin(), ticks.end());
    // The first of the five bytes was the count of tick tokens, which `ticks` brings itself; these
    // four are the other three counts and the absent end.
    body.insert(body.end(), {0, 0, 0, 0});
    return body;
}

const Damage kDamages[] = {
    {"empty", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }, "not a replay"},
    {"wrong magic",
     [](std::vector<uint8_t> f) {
         f[0] = 'X';
         return f;
     },
     "not a replay"},
    {"newer version",
     [](std::vector<uint8_t> f) {
         f[4] = 9;
         return f;
     },
     "format version 9"},
    {"truncated",
     [](std::vector<uint8_t> f) {
         f.resize(f.size() / 2);
         return f;
     },
     "truncated"},
    {"one byte short",
     [](std::vector<uint8_t> f) {
         f.pop_back();
         return f;
     },
     "truncated"},
    {"bytes after the data",
     [](std::vector<uint8_t> f) {
         f.push_back(0);
         return f;
     },
     "bytes after the compressed data"},
    {"random bytes after the prefix",
     [](std::vector<uint8_t> f) {
         ReplaySamples::Lcg random;
         // The magic and version stay, so the refusal has to come from the compressed data and not
         // from the prefix.
         for (size_t i = ReplayCodec::kPrefixBytes; i < f.size(); ++i) {
             f[i] = static_cast<uint8_t>(random.Next());
         }
         return f;
     },
     "damaged"},
    {"a flipped byte inside",
     [](std::vector<uint8_t> f) {
         f[f.size() / 2] ^= 0x5A;
         return f;
     },
     "damaged"},
    {"too large",
     [](std::vector<uint8_t> f) {
         // Growing the file also puts bytes after the data, yet the reason must be the size: that
         // check has to come first.
         f.resize(ReplayLimits::kMaxFileBytes + 1);
         return f;
     },
     "larger than"},
    {"a bomb of zeros",
     [](std::vector<uint8_t>) {
         // Zeros compress to a small part of their length, so it is the limit on the unpacked body
         // that has to stop this one.
         return Prefix(std::vector<uint8_t>(ReplayLimits::kMaxRawBytes + 10, 0));
     },
     "larger than"},
    {"a body cut in the header",
     [](std::vector<uint8_t>) {
         return Prefix({3, 0, 0x80});
     },
     "stop inside the header"},
    {"an unknown edition",
     [](std::vector<uint8_t>) {
         std::vector<uint8_t> body = BodyWithTicks({0});
         // The edition is the body's second byte.
         body[1] = 7;
         return Prefix(body);
     },
     "unknown edition 7"},
    {"a repeat before any frame",
     [](std::vector<uint8_t>) {
         // One token, 9 = (4 << 1) | 1. The low bit marks a repeat of the frame before, and there
         // is none yet.
         return Prefix(BodyWithTicks({1, 9}));
     },
     "repeats before any frame"},
    {"negative ticks",
     [](std::vector<uint8_t>) {
         std::vector<uint8_t> token;
         // A low bit of 0 marks a token that carries a signed value. Zigzag turns -5 into 9, so
         // the token is 18.
         ReplayBytes::PutVarint(token, ReplayBytes::ZigZag(-5) << 1);
         std::vector<uint8_t> ticks{1};
         ticks.insert(ticks.end(), token.begin(), token.end());
         return Prefix(BodyWithTicks(ticks));
     },
     "out of range"},
    {"more frames than a replay holds",
     [](std::vector<uint8_t>) {
         std::vector<uint8_t> ticks{2, 0};  // one frame of 0 ticks, then a huge run
         // The single frame counts too, so a run of the maximum passes the limit.
         ReplayBytes::PutVarint(ticks, (static_cast<uint64_t>(ReplayLimits::kMaxFrames) << 1) | 1);
         return Prefix(BodyWithTicks(ticks));
     },
     "more than"},
    {"an input past the frames",
     [](std::vector<uint8_t> f) {
         Replay replay = *ReplayCodec::Decode(f).replay;
         // Frames count from 0, so the last valid one is FrameCount() - 1 and this is the first
         // past it. Encode writes it all the same, which leaves the refusal to Decode.
         replay.events.back().frame = replay.FrameCount();
         return *ReplayCodec::Encode(replay);
     },
     "past the recorded frames"},
    {"an oversized count of inputs",
     [](std::vector<uint8_t>) {
         std::vector<uint8_t> body = BodyWithTicks({0});
         // Drops the three counts and the end, then claims 2^40 inputs with none behind the claim.
         // The count has to be refused for itself, and not because the data runs out.
         body.resize(body.size() - 4);
         ReplayBytes::PutVarint(body, 1ull << 40);
         return Prefix(body);
     },
     "inputs, more than"},
    {"an end that counts other frames",
     [](std::vector<uint8_t> f) {
         Replay replay = *ReplayCodec::Decode(f).replay;
         replay.end->frames += 1;
         return *ReplayCodec::Encode(replay);
     },
     "the end counts"},
    {"a touch at no position",
     [](std::vector<uint8_t> f) {
         Replay replay = *ReplayCodec::Decode(f).replay;
         replay.events.front().x = std::numeric_limits<float>::infinity();
         return *ReplayCodec::Encode(replay);
     },
     "finite position"},
};

class ReplayDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(ReplayDamageTest, IsRefusedWithItsReason) {
    const Damage& damage = GetParam();
    const std::vector<uint8_t> file = damage.make(FileOf(SampleGame(20, 60'000)));
    const ReplayDecoded decoded = ReplayCodec::Decode(file);
    EXPECT_FALSE(decoded.replay.has_value());
    // A part of the reason is enough, but it has to be the right part: a file refused for another
    // fault fails the test.
    EXPECT_NE(decoded.reason.find(damage.reason), std::string::npos) << decoded.reason;
}

INSTANTIATE_TEST_SUITE_P(Files, ReplayDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             for (char& c : name) {
                                 // Test names may hold only letters, digits and underscores:
                                 // "wrong magic" becomes wrong_magic. The cast is needed because
                                 // isalnum is undefined for a negative char.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });
}  // namespace
