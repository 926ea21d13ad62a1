// The settings change what is seen, never what is played. settings_switch.sim turns on the
// color-blind safe colors and reduced motion early in a seeded game; the same script with the
// settings left as they are is the control. Every dump of the two runs holds the same game
// (chains, score, state hash, also during the zoom and the shake), while the screenshots
// differ where the settings say: the boss in its safe color with a ring the frame after the
// change, the picture not widening past the zoom's end, the field standing still during the
// game-over shake. Vibrations: a phone vibrates briefly at each move and longer at game over,
// the desktop not at all, and a player who turned them off feels none.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "sim/SimRunner.h"

namespace {
using namespace sim_runner;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// The top frame line's centre at stage scale 1.3: (19.8 + 0.1) / 2 units above the middle.
constexpr float kTopLineY = 9.95f * 1.3f;

struct Rgb {
    int r, g, b;
};

// An RGB picture read from a screenshot.
class Shot {
public:
    explicit Shot(const fs::path& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded != nullptr) {
            _surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(loaded);
        }
    }
    bool ok() const { return _surface != nullptr && _surface->w == kWidth; }
    Rgb At(int x, int y) const {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch);
        const uint32_t p = row[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    // Pixels within `tolerance` (summed over the channels) of `color` in the square of half
    // side `half` around (x, y).
    int CountNear(int x, int y, int half, Rgb color, int tolerance) const {
        int count = 0;
        for (int py = y - half; py <= y + half; ++py) {
            for (int px = x - half; px <= x + half; ++px) {
                const Rgb p = At(px, py);
                count +=
                    std::abs(p.r - color.r) + std::abs(p.g - color.g) + std::abs(p.b - color.b) <=
                            tolerance
                        ? 1
                        : 0;
            }
        }
        return count;
    }
    // The first row from the top of the field's band down whose middle pixel is bright: the
    // top frame line.
    int TopLineRow() const {
        for (int y = 300; y < kHeight / 2; ++y) {
            const Rgb p = At(kWidth / 2, y);
            if (p.r > 180 && p.g > 180 && p.b > 180) {
                return y;
            }
        }
        return -1;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> _surface;
};

// The screen row of a field height under a picture `pictureWidth` units wide, centred at
// `centreY`.
int RowOf(float y, float centreY, float pictureWidth) {
    const float pixelsPerUnit = static_cast<float>(kWidth) / pictureWidth;
    return static_cast<int>(std::lround(kHeight * 0.5f - (y - centreY) * pixelsPerUnit));
}

struct RenderedRun {
    SimRun sim;
    fs::path folder;
};

// The script run with --render in a folder of its own, where its screenshots land.
RenderedRun RunInFolder(const std::string& name, const std::string& script) {
    RenderedRun run;
    run.folder = ScratchDirectory(name);
    const fs::path path = run.folder / "script.sim";
    std::ofstream(path) << script;
    run.sim = RunSim("--seed 1 --render --script " + Quote(path.string()),
                     "cd " + Quote(run.folder.string()) + " &&");
    return run;
}

std::string SwitchScript() {
    return ReadAll(Script("settings_switch.sim"));
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// The same game with the settings left at their defaults.
std::string ControlScript() {
    std::string script = SwitchScript();
    ReplaceAll(script, "setting colors colorblind", "setting colors standard");
    ReplaceAll(script, "setting motion reduced", "setting motion full");
    return script;
}

class SettingsSwitchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        switched = new RenderedRun(RunInFolder("switched", SwitchScript()));
        control = new RenderedRun(RunInFolder("control", ControlScript()));
    }
    static void TearDownTestSuite() {
        delete switched;
        delete control;
    }
    static RenderedRun* switched;
    static RenderedRun* control;
};
RenderedRun* SettingsSwitchTest::switched = nullptr;
RenderedRun* SettingsSwitchTest::control = nullptr;

TEST_F(SettingsSwitchTest, PrintsTheExpectedLines) {
    EXPECT_EQ(switched->sim.exitCode, 0) << switched->sim.errors;
    ExpectMatches(switched->sim, ExpectedLines("settings_switch"));
}

TEST_F(SettingsSwitchTest, TheGameIsTheSameDumpForDump) {
    ASSERT_EQ(control->sim.exitCode, 0) << control->sim.errors;
    ASSERT_EQ(switched->sim.values.size(), control->sim.values.size());
    for (size_t i = 0; i < control->sim.values.size(); ++i) {
        const json& a = control->sim.values[i];
        const json& b = switched->sim.values[i];
        SCOPED_TRACE("frame " + a["frame"].dump());
        for (const char* field : {"frame", "level", "score", "state", "player", "enemies", "camera",
                                  "stage", "merging", "stateHash"}) {
            EXPECT_EQ(a[field], b[field]) << field;
        }
        EXPECT_EQ(a["settings"]["colors"], "standard");
        EXPECT_EQ(b["settings"]["colors"], "colorblind");
    }
}

// The boss (power 1, no bigger than the player, so in the enemy color) the frame after the
// change: the control keeps the standard pink, the switched run shows the safe orange with its
// dark ring, and before the change both showed the pink.
TEST_F(SettingsSwitchTest, TheColorsChangeAtOnce) {
    const json& dump = switched->sim.values.at(0);
    const json& boss = dump["enemies"][0]["balls"][0];
    const float pixelsPerUnit = kWidth / dump["camera"]["width"].get<float>();
    const int cx =
        static_cast<int>(std::lround(kWidth * 0.5f + boss["x"].get<float>() * pixelsPerUnit));
    const int cy =
        static_cast<int>(std::lround(kHeight * 0.5f - boss["y"].get<float>() * pixelsPerUnit));
    const Rgb pink{255, 103, 141};
    const Rgb safe{254, 161, 114};
    const Rgb ring{102, 64, 46};
    const Shot before(switched->folder / "before.png");
    const Shot after(switched->folder / "after.png");
    const Shot controlAfter(control->folder / "after.png");
    ASSERT_TRUE(before.ok() && after.ok() && controlAfter.ok());
    EXPECT_GT(before.CountNear(cx, cy, 50, pink, 30), 500);
    EXPECT_GT(controlAfter.CountNear(cx, cy, 50, pink, 30), 500);
    EXPECT_LT(after.CountNear(cx, cy, 50, pink, 30), 50);  // a few of the rim's blends
    EXPECT_GT(after.CountNear(cx, cy, 50, safe, 30), 300);
    EXPECT_GT(after.CountNear(cx, cy, 50, ring, 40), 100);
    EXPECT_LT(controlAfter.CountNear(cx, cy, 50, ring, 40), 50);
}

// At the widest of the level-up zoom the camera sees 1.2 times the new width in both runs;
// the reduced picture already shows the new width, where the zoom settles.
TEST_F(SettingsSwitchTest, TheReducedZoomStopsAtItsEnd) {
    const float widest = control->sim.values.at(1)["camera"]["width"].get<float>();
    const float end = control->sim.values.at(2)["camera"]["width"].get<float>();
    ASSERT_GT(widest, end);
    const Shot full(control->folder / "zoom.png");
    const Shot reduced(switched->folder / "zoom.png");
    ASSERT_TRUE(full.ok() && reduced.ok());
    EXPECT_NEAR(full.TopLineRow(), RowOf(kTopLineY, 0.0f, widest), 3);
    EXPECT_NEAR(reduced.TopLineRow(), RowOf(kTopLineY, 0.0f, end), 3);
}

// During the shake the camera stands off its rest in both runs (the shake's draws go on); the
// reduced picture is taken from the rest.
TEST_F(SettingsSwitchTest, TheReducedShakeHoldsThePictureStill) {
    const json& camera = control->sim.values.at(4)["camera"];
    const float y = camera["y"].get<float>();
    const float width = camera["width"].get<float>();
    ASSERT_GT(std::abs(y), 0.1f);
    const Shot full(control->folder / "shake.png");
    const Shot reduced(switched->folder / "shake.png");
    ASSERT_TRUE(full.ok() && reduced.ok());
    EXPECT_NEAR(full.TopLineRow(), RowOf(kTopLineY, y, width), 3);
    EXPECT_NEAR(reduced.TopLineRow(), RowOf(kTopLineY, 0.0f, width), 3);
}

struct VibrationCase {
    const char* label;
    const char* options;
    const char* setting;             // a script line before the game, or empty
    std::vector<int> atFirstMove;    // milliseconds, by the first dump
    std::vector<int> toTheGameOver;  // the rest, by the second
};

// The first game of game_over.sim, cut short: its first move, then on to the game over.
TEST(VibrationTest, APhoneVibratesAtAMoveAndLongerAtTheGameOver) {
    const VibrationCase cases[] = {
        {"phone", "--platform android", "", {20}, {20, 20, 20, 20, 20, 300}},
        {"phone, turned off", "--platform android", "setting vibration off\n", {}, {}},
        {"desktop", "", "", {}, {}},
    };
    for (const VibrationCase& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path script = ScratchDirectory("vibration") / "script.sim";
        std::ofstream(script) << c.setting
                              << "call StartGame\nframes 1\ntapworld 0 0\nframes 2\ndump\n"
                                 "frames 99\ntapworld 0 0\nframes 135\ntapworld 0 0\nframes 119\n"
                                 "tapworld 0 0\nframes 109\ntapworld 0 0\nframes 144\n"
                                 "tapworld 0 0\nframes 47\ndump\n";
        const SimRun run =
            RunSim("--seed 1 " + std::string(c.options) + " --script " + Quote(script.string()));
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run.values.size(), 2u);
        EXPECT_EQ(run.values[0]["vibrations"].get<std::vector<int>>(), c.atFirstMove);
        EXPECT_EQ(run.values[1]["vibrations"].get<std::vector<int>>(), c.toTheGameOver);
        EXPECT_EQ(run.values[1]["state"], "GAME_OVER");
    }
}
}  // namespace
