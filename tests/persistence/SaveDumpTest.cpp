// What plimbo-save reports about the files the game writes, and about damaged ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/AppConfig.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/UserData.h"
#include "persistence/nrbf/RecordWriter.h"
#include "tools/save/SaveDump.h"
#include "tools/save/SaveSamples.h"

namespace {
using nlohmann::json;

// Has the game's own setters write the five save files into a temporary folder, then checks the
// JSON that SaveDump makes of them, of damaged files and of a stream built by hand. PlayAGame must
// run before DumpOf, which only reads a file back and dumps it. The folder is declared ahead of
// the fake system because that is constructed from its path.
class SaveDumpTest : public testing::Test {
protected:
    // The five files as the game writes them, through its own setters.
    void PlayAGame() {
        AppConfig::Initialize();
        UserData::Initialize();
        UserData::Set_Score_Best(21.25f);
        UserData::Set_OnSound(false);
        UserData::Set_PlayCount(4);
        UserData::Set_AC_ElapsedTime(31.5f);
        UserData::Set_PlayStatus(SaveSamples::Snapshot());
    }
    json DumpOf(const std::string& name) const {
        return SaveDump::Dump(ReadBytes(folder.File(name)));
    }

    TempDirectory folder;
    FakeSystem system{folder.path().string()};
    LogCapture log;
};

TEST_F(SaveDumpTest, TheGamesFilesDumpWithTheirTypedValues) {
    PlayAGame();
    for (const char* name : {"d1", "d2", "PromoCondition", "ac", "p"}) {
        const json dump = DumpOf(name);
        // The dump is const, and nlohmann's const operator[] must not be given a missing key, so
        // the test stops here before indexing further.
        ASSERT_FALSE(dump.contains("error")) << name << ": " << dump.dump();
        ASSERT_TRUE(dump["game"].contains("record")) << name << ": " << dump["game"].dump();
        EXPECT_EQ(dump["libraries"][0]["name"],
                  "Plimbo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    }
    EXPECT_EQ(DumpOf("d1")["game"]["record"]["_score_Best"], 21.25);
    EXPECT_EQ(DumpOf("d1")["objects"][0]["members"][0]["value"], 21.25);
    EXPECT_EQ(DumpOf("d2")["game"]["record"]["_onSound"], false);
    EXPECT_EQ(DumpOf("PromoCondition")["game"]["record"]["_expiredTime_RequestRate"]["kind"],
              "Local");
    // Copied by value, since the dump it is taken from is a temporary.
    const json status = DumpOf("p")["game"]["record"]["_playStatus"];
    EXPECT_EQ(status["_currentLevel"], 16);
    // These numbers follow SaveSamples::Snapshot, which PlayAGame stored, and change with it.
    EXPECT_EQ(status["_enemyData_List"].size(), 59u);
    EXPECT_EQ(status["_enemyData_List"][0]["_ownerType"], "BOSS");
    EXPECT_EQ(status["_score"]["value"], 16.75);
}

TEST_F(SaveDumpTest, CheckReportsEachFile) {
    PlayAGame();
    std::filesystem::remove(folder.File("ac"));
    WriteBytes(folder.File("d2"), {0x00, 0x01});
    const json report = SaveDump::Check(folder.path().string());
    ASSERT_EQ(report.size(), 5u);
    EXPECT_EQ(report[0], (json{{"file", "d1"}, {"status", "ok"}}));
    EXPECT_EQ(report[1]["status"], "defaulted");
    EXPECT_EQ(report[1]["reason"], "offset 1: unexpected end of input in the serialization header");
    EXPECT_EQ(report[3], (json{{"file", "ac"}, {"status", "missing"}}));
    EXPECT_EQ(report[4]["status"], "ok");
}

TEST_F(SaveDumpTest, MalformedStreamsReportTheirOffset) {
    PlayAGame();
    std::vector<uint8_t> bytes = ReadBytes(folder.File("p"));
    bytes.push_back(0x0B);
    const json dump = SaveDump::Dump(bytes);
    EXPECT_EQ(dump["code"], "TrailingBytes");
    // The added byte sits just past the complete stream, so its offset is the old length.
    EXPECT_EQ(dump["offset"], bytes.size() - 1);
}

TEST_F(SaveDumpTest, ADeepGraphDumpsFlat) {
    std::vector<uint8_t> bytes;
    nrbf::RecordWriter out(bytes);
    const nrbf::MemberShape next{"next", nrbf::MemberType::Class("Node", 2)};
    out.Header(1, -1);
    out.Library(2, "Elsewhere");
    out.ClassWithMembersAndTypes(1, "Node", std::span(&next, 1), 2);
    // Each record is the value of the previous node's "next" and reuses the class layout of object
    // 1; the null after the loop closes the last one. With the root that makes 20001 nested nodes.
    for (int i = 0; i < 20000; ++i) {
        out.ClassWithId(-3 - i, 1);
    }
    out.ObjectNull();
    out.MessageEnd();
    const json dump = SaveDump::Dump(bytes);
    ASSERT_EQ(dump["objects"].size(), 20001u);
    // A reference is a position in the list, not a stream id: objects[1] was written as -3 and its
    // next as -4, yet the value is 2.
    EXPECT_EQ(dump["objects"][1]["members"][0]["value"], (json{{"object", 2}}));
    EXPECT_FALSE(dump.contains("game"));  // not one of the game's classes
    EXPECT_GT(dump.dump().size(), 0u);
}

}  // namespace
