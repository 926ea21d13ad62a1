// Where pictures go, and that a new picture never takes an existing one's name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system.h"
#include "tools/capture/PicturesDirectory.h"

namespace {
namespace fs = std::filesystem;

// Gives each test its own scratch directory, so the files one test creates cannot change which
// names or fallbacks another sees.
class PicturesDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/plimbo-pictures-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    void Touch(const std::string& path) { std::ofstream(path) << "png"; }

    std::string root;
};
}  // namespace

TEST_F(PicturesDirectoryTest, FallsBackFromXdgToHomePicturesToHere) {
    struct Case {
        const char* what;
        bool setXdg;
        bool homeHasPictures;
        std::string expected;  // relative to root, or "./"
    };
    const Case cases[] = {
        {"XDG set", true, true, "/xdg/shots/"},
        {"XDG set and missing is created", true, false, "/xdg/shots/"},
        {"no XDG, home has Pictures", false, true, "/home/Pictures/"},
        {"neither", false, false, "./"},
    };
    for (const Case& c : cases) {
        // Rows share one root, so both trees are cleared first. Each XDG row therefore starts
        // without xdg/shots, and the existence check below passes only if the resolver created it.
        fs::remove_all(root + "/xdg");
        fs::remove_all(root + "/home");
        fs::create_directories(root + "/home");
        if (c.homeHasPictures) {
            fs::create_directories(root + "/home/Pictures");
        }
        const std::string xdg = c.setXdg ? root + "/xdg/shots" : std::string();
        const std::string got = ResolvePicturesDirectory(xdg, root + "/home");
        // The result must end in a slash although the XDG path is passed without one. Only the
        // "./" row is compared without the root in front.
        EXPECT_EQ(got, c.expected == "./" ? c.expected : root + c.expected) << c.what;
        EXPECT_TRUE(System::DirectoryExists(got)) << c.what;
    }
}

TEST_F(PicturesDirectoryTest, UnusableXdgFallsBackToHomePictures) {
    Touch(root + "/file");  // a file where the directory should be
    fs::create_directories(root + "/home/Pictures");
    // A regular file cannot have a child directory, so creating file/sub fails and the home
    // directory is the next choice.
    EXPECT_EQ(ResolvePicturesDirectory(root + "/file/sub", root + "/home"),
              root + "/home/Pictures/");
}

TEST_F(PicturesDirectoryTest, NewPictureNeverReplacesAnother) {
    const std::string directory = root + "/";
    const std::string first = NewPicturePath(directory, "20250101-120000");
    EXPECT_EQ(first, directory + "plimbo-capture-20250101-120000.png");
    // The name counts as taken once the file exists. The same stamp then yields -2, and after that
    // file exists too, -3.
    Touch(first);
    const std::string second = NewPicturePath(directory, "20250101-120000");
    EXPECT_EQ(second, directory + "plimbo-capture-20250101-120000-2.png");
    Touch(second);
    EXPECT_EQ(NewPicturePath(directory, "20250101-120000"),
              directory + "plimbo-capture-20250101-120000-3.png");
}
