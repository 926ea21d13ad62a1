// What the online client reads as hostile input: the service's JSON, its scores, the address
// it is given and the file of unsent runs.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/OnlineGameServices.h"
#include "platform/sdl/PendingRuns.h"
#include "platform/sdl/ServiceAddress.h"
#include "platform/sdl/ServiceJson.h"
#include "platform/sdl/ServicePlayerFile.h"

namespace {
TEST(ServiceJsonTest, TakesOnlyWellFormedDocuments) {
    // Each text is accepted or refused as a whole. The refused ones include a trailing comma, a
    // raw control character inside a string, a leading zero, two documents in a row, and brackets
    // nested two levels past the limit.
    const std::pair<std::string, bool> documents[] = {
        {R"({"a":[1,-2.5e3,true,false,null,"x"],"b":{}})", true},
        {R"( "\u00e9\ud83d\ude00\n" )", true},
        {"", false},
        {"{", false},
        {R"({"a":1,})", false},
        {R"({"a" 1})", false},
        {R"([1 2])", false},
        {R"("\ud83d")", false},  // half a pair
        {R"("a)"
         "\x01"
         R"(")",
         false},
        {"01", false},
        {"1.", false},
        {"{} {}", false},
        {std::string(ServiceJson::kMaxDepth + 2, '[') +
             std::string(ServiceJson::kMaxDepth + 2, ']'),
         false},
    };
    for (const auto& [text, good] : documents) {
        EXPECT_EQ(ServiceJson::Parse(text).has_value(), good) << text;
    }
    const auto json = ServiceJson::Parse(R"({"n":18446744073709551615,"s":"\u00e9","n":2})");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->Find("n")->Integer(), 2);  // the last of a repeated name
    // The escape is turned into UTF-8, so one code point becomes two bytes.
    EXPECT_EQ(json->TextOf("s"), "\xC3\xA9");
    EXPECT_FALSE(json->Find("missing"));
    // 2^64 - 1 is the largest value that fits. One more gives no value instead of wrapping to 0,
    // and a fraction gives no integer instead of being cut.
    EXPECT_EQ(ServiceJson::Parse("18446744073709551615")->Unsigned(), 18446744073709551615ull);
    EXPECT_FALSE(ServiceJson::Parse("18446744073709551616")->Unsigned());
    EXPECT_FALSE(ServiceJson::Parse("1.5")->Integer());
    EXPECT_EQ(ServiceJson::Quote("a\"b\\c\n"), R"("a\"b\\c\u000a")");
}

TEST(ServiceScoreTest, ShowsTwoDecimalsOfAPlainNumber) {
    // The number is shown with exactly two decimals, padded or cut: 7 becomes 7.00 and 12.349
    // becomes 12.34. An exponent, a bare trailing point or a 19-digit number gives no text at all.
    const std::pair<std::string, std::optional<std::string>> scores[] = {
        {"12.34", "12.34"},  {"12.349", "12.34"},
        {"7", "7.00"},       {"0.5", "0.50"},
        {"-3.1", "-3.10"},   {"1e3", std::nullopt},
        {"", std::nullopt},  {"12.", std::nullopt},
        {"x", std::nullopt}, {"1234567890123456789", std::nullopt},
    };
    for (const auto& [number, shown] : scores) {
        EXPECT_EQ(OnlineGameServices::ScoreText(number), shown) << number;
    }
}

TEST(ServiceAddressTest, OnlyPlainHttpAddressesAreUsed) {
    // Trailing slashes are removed, because request paths start with one of their own. A user
    // name, a query, a space or a line break makes the whole address unusable; nothing is trimmed
    // away to save it.
    const std::pair<std::string, std::optional<std::string>> addresses[] = {
        {"http://127.0.0.1:8090", "http://127.0.0.1:8090"},
        {"https://plimbo.example/", "https://plimbo.example"},
        {"https://plimbo.example/api//", "https://plimbo.example/api"},
        {"ftp://plimbo.example", std::nullopt},
        {"plimbo.example", std::nullopt},
        {"http://", std::nullopt},
        {"http://user:pw@plimbo.example", std::nullopt},
        {"http://plimbo.example/?a=1", std::nullopt},
        {"http://plimbo example", std::nullopt},
        {"http://plimbo.example\r\nX: 1", std::nullopt},
    };
    for (const auto& [address, used] : addresses) {
        EXPECT_EQ(ServiceAddress::Checked(address), used) << address;
    }
    EXPECT_EQ(ServiceAddress::Configured("http://a:1/"), "http://a:1");
    // Without a configured address the built-in one is used, so there is a result exactly when
    // that one is not empty. Written this way, the check holds for builds with and without a
    // built-in address.
    EXPECT_EQ(ServiceAddress::Configured(nullptr).has_value(), ServiceAddress::Built()[0] != '\0');
}

TEST(ServiceNameTest, NamesLoseControlAndInvisibleCodePoints) {
    // The bell character and the right-to-left override U+202E are dropped, and the letters around
    // them close up.
    EXPECT_EQ(ServicePlayerFile::CleanName("Ba\x07ll\xE2\x80\xAE"
                                           "x"),
              "Ballx");
    // The first three bytes would encode half a surrogate pair, and 0xFF does not occur in UTF-8.
    // The bad bytes are skipped and the readable part of the name is kept.
    EXPECT_EQ(ServicePlayerFile::CleanName("\xED\xA0\x80ok\xFF"), "ok");  // broken UTF-8
    EXPECT_EQ(ServicePlayerFile::CleanName("공굴리기"), "공굴리기");
    // A long name is cut to the limit, not refused. The limit counts code points, not bytes.
    EXPECT_EQ(ServicePlayerFile::CleanName(std::string(40, 'a')),
              std::string(ServicePlayerFile::kMaxNameCodePoints, 'a'));
}

TEST(PendingRunsFileTest, OnlyAWholeCheckedRecordReadsBack) {
    // The two runs differ in replay length, and one score is negative, so the round trip covers
    // the sign and a replay made of a single zero byte.
    const std::deque<PendingRun> runs{{"t1", {1, 2, 3}, 1234}, {"t2", {0}, -5}};
    const std::vector<uint8_t> good = PendingRuns::Encode(runs);
    std::deque<PendingRun> read;
    ASSERT_TRUE(PendingRuns::Decode(good, read));
    EXPECT_EQ(read, runs);

    std::vector<std::vector<uint8_t>> damaged{{}, {good.begin(), good.end() - 1}};
    std::vector<uint8_t> flipped = good;
    // One bit changes while the old checksum stays, so the record no longer matches it.
    flipped[20] ^= 0x40;
    damaged.push_back(flipped);
    std::vector<uint8_t> longer = good;
    // The extra byte goes in just before the 8 checksum bytes at the end, so the record grows
    // while its tail stays as it was.
    longer.insert(longer.end() - 8, 0);
    damaged.push_back(longer);
    // Well checked but saying more than it holds, or more runs than are ever kept.
    const auto resealed = [](std::vector<uint8_t> bytes, size_t at, uint8_t value) {
        bytes.resize(bytes.size() - 8);
        bytes[at] = value;
        uint64_t hash = 14695981039346656037ull;
        for (uint8_t b : bytes) {
            hash = (hash ^ b) * 1099511628211ull;
        }
        // The checksum is stored with its lowest byte first, in the 8 places removed above.
        for (int i = 0; i < 8; ++i) {
            bytes.push_back(static_cast<uint8_t>(hash >> (8 * i)));
        }
        return bytes;
    };
    damaged.push_back(resealed(good, 12, 3));                       // count
    damaged.push_back(resealed(good, 12, PendingRuns::kKept + 1));  // count over the cap
    // Byte 16 starts the first ticket's length, and its text "t1" begins at byte 18. A length of
    // 200 points far past the end of this short record.
    damaged.push_back(resealed(good, 16, 200));                     // ticket length
    damaged.push_back(resealed(good, 18, ' '));                     // a space in a ticket
    damaged.push_back(resealed(good, 8, 2));                        // version
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_FALSE(PendingRuns::Decode(damaged[i], read)) << i;
        // A refused record must also leave the output empty. On the first round read still holds
        // the two good runs from above, so this shows that they are cleared.
        EXPECT_TRUE(read.empty()) << i;
    }
}
}  // namespace
