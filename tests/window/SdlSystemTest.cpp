/*
 * Checks what the desktop system backend reads from its surroundings: the data directory, the
 * language, the logical screen size and the quit request. The directory and language tests first
 * put an Environment in place and then ask SdlSystem, so the settings of the machine running them
 * do not matter. The environment belongs to the whole process, so each change lasts only as long
 * as its Environment object.
 */
#include "platform/sdl/SdlSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {
// A case can set only the names in this list; a variable missing here would be skipped without
// notice and keep its outside value.
const char* const kVariables[] = {"PLIMBO_DATA_DIR", "XDG_DATA_HOME", "HOME",       "LANG",
                                  "LANGUAGE",        "LC_ALL",        "LC_MESSAGES"};

// Sets the variables a case names and unsets the others, restoring everything afterwards.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::string>& values) {
        for (const char* name : kVariables) {
            const char* old = std::getenv(name);
            // Copied at once, because the setenv or unsetenv below may invalidate the pointer. An
            // empty optional records a variable that was not set, which differs from one set to
            // nothing.
            _saved[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            const auto it = values.find(name);
            it != values.end() ? setenv(name, it->second.c_str(), 1) : unsetenv(name);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : _saved) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

TEST(SdlSystemTest, TheDataDirectoryFollowsTheOverrideThenXdgThenHome) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string path;
    };
    // The override is used as given, while the other two get the game's folder added. A relative
    // XDG_DATA_HOME is passed over in favour of HOME, and the result ends in exactly one slash
    // whether or not the input had one.
    const Case cases[] = {
        {{{"PLIMBO_DATA_DIR", "/tmp/saves"}, {"HOME", "/home/p"}}, "/tmp/saves/"},
        {{{"PLIMBO_DATA_DIR", "/tmp/saves/"}}, "/tmp/saves/"},
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/plimbo/"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/plimbo/"},
        {{{"HOME", "/home/p/"}}, "/home/p/.local/share/plimbo/"},
    };
    for (const Case& c : cases) {
        Environment env(c.env);
        EXPECT_EQ(SdlSystem::ResolveDataPath(), c.path);
    }
}

TEST(SdlSystemTest, TheDataDirectoryIsCreatedOnFirstUse) {
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char pattern[] = "/tmp/plimbo-system-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    Environment env({{"XDG_DATA_HOME", root}});
    SdlSystem system;
    // Building the system creates nothing; the directory appears once a path is asked for.
    EXPECT_FALSE(System::DirectoryExists(root + "/plimbo"));
    EXPECT_EQ(system.PersistentDataPath(), root + "/plimbo/");
    EXPECT_EQ(system.DataPath(), root + "/plimbo/");
    EXPECT_TRUE(System::DirectoryExists(root + "/plimbo"));
    // The inner directory goes first, since rmdir removes only empty ones.
    rmdir((root + "/plimbo").c_str());
    rmdir(root.c_str());
}

TEST(SdlSystemTest, TheLanguageComesFromTheUsersLocale) {
    struct Case {
        std::map<std::string, std::string> env;
        SystemLanguage language;
    };
    // The C locale and an environment with no locale at all both fall back to English, and LC_ALL
    // works without LANG.
    const Case cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, SystemLanguage::Korean},
        {{{"LANG", "en_GB.UTF-8"}}, SystemLanguage::English},
        {{{"LANG", "C"}}, SystemLanguage::English},
        {{}, SystemLanguage::English},
        {{{"LC_ALL", "ko_KR.UTF-8"}}, SystemLanguage::Korean},
    };
    for (const Case& c : cases) {
        Environment env(c.env);
        EXPECT_EQ(SdlSystem::DetectLanguage(), c.language)
            << (c.env.empty() ? "(none)" : c.env.begin()->second);
    }
}

TEST(SdlSystemTest, TheDesktopIsTheOtherPlatformWithALogicalPortraitScreen) {
    SdlSystem system;
    EXPECT_EQ(system.Platform(), RuntimePlatform::Other);
    EXPECT_EQ(system.ScreenWidth(), 1080);
    EXPECT_EQ(system.ScreenHeight(), 1920);
    EXPECT_FALSE(system.QuitRequested());
    // Quit here only records the request, so the process goes on and the request can be read back.
    system.Quit();
    EXPECT_TRUE(system.QuitRequested());
}
}  // namespace
