/*
 * Drives the static Share calls on each platform and compares what comes out at the far end:
 * clipboard texts, opened URLs, shared items and log lines above or below the info level. The
 * ShareTest fixture installs a recording system and share sheet, and a test then chooses its
 * variant through InitializeOn, which sets the platform before Share::Initialize runs. The Android
 * variant is tested twice: through Share, where the failing Java side must end in a log line, and
 * directly, with a RecordingBridge that writes each Java call into a list the test compares in
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/startstate.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/java.h"
#include "platform/sharesheet.h"
#include "platform/system.h"
#include "services/Share.h"
#include "services/Share_Android.h"

namespace {
// The apostrophe, the line break and the address would each show up as a difference if a platform
// escaped or trimmed the text.
const std::string kScoreMessage =
    "I got 12.00 score on PLIMBO. Let's play with me!\nhttps://example.com/plimbo";

// A recorded system and share sheet, and no variant until a test initialises one.
class ShareTest : public testing::Test {
protected:
    // Share keeps its variant in static state, so the one left by an earlier test is released
    // here; otherwise a test could share without initialising. The sink is set first, so a problem
    // logged by the release is recorded too.
    void SetUp() override {
        System::Install(&system);
        ShareSheet::Install(&sheet);
        Log::SetSink([this](LogLevel level, std::string_view m) {
            if (level != LogLevel::Info) {
                // Copied into a string, because the view need not outlive the call to the sink.
                problems.emplace_back(m);
            }
        });
        Share::Release();
    }
    void TearDown() override {
        StartState::Restore();
        // The sink holds this fixture's `this`, so it must be gone before the fixture is.
        Log::SetSink({});
    }
    void InitializeOn(RuntimePlatform platform) {
        system.SetPlatform(platform);
        Share::Initialize();
    }

    HeadlessSystem system;
    // Built on `system`, which therefore has to be declared first. A message given to the sheet
    // ends up in system.clipboardTexts().
    HeadlessShareSheet sheet{system};
    std::vector<std::string> problems;
};

TEST_F(ShareTest, SharingBeforeInitializeDoesNothing) {
    Share::ShareMessage(kScoreMessage);
    Share::ShareImage("/tmp/shot.png");
    EXPECT_TRUE(sheet.shared().empty());
    EXPECT_TRUE(system.clipboardTexts().empty());
    EXPECT_TRUE(system.openedURLs().empty());
    EXPECT_TRUE(problems.empty());
}

TEST_F(ShareTest, DesktopPutsTheMessageOnTheClipboardUnchanged) {
    InitializeOn(RuntimePlatform::Other);
    Share::ShareMessage(kScoreMessage);
    EXPECT_EQ(system.clipboardTexts(), std::vector<std::string>{kScoreMessage});
    EXPECT_TRUE(system.openedURLs().empty());
}

TEST_F(ShareTest, DesktopSharesAnImageByItsPath) {
    InitializeOn(RuntimePlatform::Other);
    Share::ShareImage("/tmp/shot.png");
    const std::vector<HeadlessShareSheet::Shared> expected = {{true, "/tmp/shot.png"}};
    EXPECT_EQ(sheet.shared(), expected);
}

TEST_F(ShareTest, DesktopWithoutAShareSheetLogsAndGoesOn) {
    // Takes away the sheet from SetUp before the variant is made. The clipboard then stays empty,
    // which shows that the desktop variant reaches it only through the sheet.
    ShareSheet::Install(nullptr);
    InitializeOn(RuntimePlatform::Other);
    Share::ShareMessage(kScoreMessage);
    EXPECT_TRUE(system.clipboardTexts().empty());
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(ShareTest, IosOpensATextMessageWithTheBodyUnescaped) {
    InitializeOn(RuntimePlatform::IPhonePlayer);
    Share::ShareMessage("Let's play together!\nhttps://example.com/a b");
    // The space and the line break stand in the expected address as they are, so percent-encoding
    // the body would fail here.
    EXPECT_EQ(system.openedURLs(),
              std::vector<std::string>{"sms:&body=Let's play together!\nhttps://example.com/a b"});
    EXPECT_TRUE(system.clipboardTexts().empty());
}

// The Java side without a VM: the share fails with a log line and the game goes on.
TEST_F(ShareTest, AndroidWithoutJavaLogsInsteadOfThrowing) {
    InitializeOn(RuntimePlatform::Android);
    EXPECT_NO_THROW(Share::ShareMessage(kScoreMessage));
    EXPECT_NO_THROW(Share::ShareImage("/sdcard/shot.png"));
    // One line for each of the two calls.
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_TRUE(system.clipboardTexts().empty());
}

// Records the intent calls as "what target arguments", objects named by what made them.
class RecordingBridge : public Share_Android::Bridge {
public:
    struct Named : JavaObject {
        explicit Named(std::string n) : name(std::move(n)) {}
        std::string name;
    };
    // The bridge is handed over to Share_Android, so the calls go into the test's own vector,
    // which must outlive the bridge.
    explicit RecordingBridge(std::vector<std::string>& calls) : _calls(calls) {}

    Object NewObject(const std::string& className, const JavaArguments& arguments) override {
        _calls.push_back("new " + className + Describe(arguments));
        return std::make_shared<Named>("intent");
    }
    JavaValue GetStatic(const std::string& className, const std::string& field) override {
        _calls.push_back("static " + className + "." + field);
        // The brackets mark a value read from a static field: ACTION_SEND comes back as
        // "<ACTION_SEND>", so a literal "ACTION_SEND" passed by the code would not match.
        return std::string("<" + field + ">");
    }
    JavaValue Call(const Object& object, const std::string& method,
                   const JavaArguments& arguments) override {
        _calls.push_back(NameOf(object) + "." + method + Describe(arguments));
        return {};
    }
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArguments& arguments) override {
        _calls.push_back(className + "." + method + Describe(arguments));
        // Turned into a pointer to the base class, the type that Describe looks for in the
        // variant; the name "uri" then shows where the object is used.
        return std::shared_ptr<JavaObject>(std::make_shared<Named>("uri"));
    }
    Object CurrentActivity() override {
        _calls.push_back("activity");
        return std::make_shared<Named>("activity");
    }

private:
    static std::string NameOf(const Object& object) {
        // A null pointer or an object of another type makes the cast give null, and is written as
        // "?".
        const auto* named = dynamic_cast<const Named*>(object.get());
        return named != nullptr ? named->name : "?";
    }
    static std::string Describe(const JavaArguments& arguments) {
        std::string text = "(";
        for (const JavaValue& value : arguments) {
            // The text is longer than "(" once an argument has been written, so the comma comes
            // from the second on: "(", "(a", "(a, b", "(a, b)". A value that is neither a string
            // nor an object adds no text of its own.
            text += text.size() > 1 ? ", " : "";
            if (const auto* s = std::get_if<std::string>(&value)) {
                text += *s;
            } else if (const auto* o = std::get_if<std::shared_ptr<JavaObject>>(&value)) {
                text += NameOf(*o);
            }
        }
        return text + ")";
    }
    std::vector<std::string>& _calls;
};

TEST(Share_AndroidTest, MessageGoesOutAsAPlainTextSendIntent) {
    std::vector<std::string> calls;
    Share_Android share(std::make_unique<RecordingBridge>(calls));
    share.ShareMessage(kScoreMessage);
    const std::vector<std::string> expected = {
        "new android.content.Intent()",
        "static android.content.Intent.ACTION_SEND",
        "intent.setAction(<ACTION_SEND>)",
        "static android.content.Intent.EXTRA_TEXT",
        "intent.putExtra(<EXTRA_TEXT>, " + kScoreMessage + ")",
        "intent.setType(text/plain)",
        "activity",
        "activity.startActivity(intent)",
    };
    // Compares order and number as well, so an additional call or two swapped ones fail the test.
    EXPECT_EQ(calls, expected);
}

TEST(Share_AndroidTest, ImageGoesOutAsAFileAddress) {
    std::vector<std::string> calls;
    Share_Android share(std::make_unique<RecordingBridge>(calls));
    share.ShareImage("/sdcard/shot.png");
    const std::vector<std::string> expected = {
        "new android.content.Intent()",
        "static android.content.Intent.ACTION_SEND",
        "intent.setAction(<ACTION_SEND>)",
        "android.net.Uri.parse(file:///sdcard/shot.png)",
        "static android.content.Intent.EXTRA_STREAM",
        "intent.putExtra(<EXTRA_STREAM>, uri)",
        "intent.setType(image/*)",
        "activity",
        "activity.startActivity(intent)",
    };
    EXPECT_EQ(calls, expected);
}
}  // namespace
