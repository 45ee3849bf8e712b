// The AI key command on a real display (the xcb platform under Xvfb): a key typed with xdotool
// into the masked text dialog is shown only as "●" (the screen's picture of the edit holds one
// repeated glyph per character), cannot be copied out, reaches the test's secret store and never
// the ini file. Without a display the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "TestFiles.h"
#include "TestSecretStore.h"
#include "XdotoolRun.h"
#include "base/All_Clipboard.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogValue.h"
#include "parts/Parts_EditDrop.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Dialog.h"
#include "settings/All_Registry.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_OptionHandler.h"

namespace {

using namespace xdotool_run;

bool OnDisplay() {
    return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb";
}

// The glyphs drawn in the middle band of the edit: runs of columns with ink (a pixel far from the
// back colour; the light edges of anti-aliasing are not ink), each as its first column and its
// column pattern. Runs narrower than 3 pixels (the caret) are left out.
struct RGlyph {
    int32_t Left = 0;
    std::vector<std::vector<TAlphaColor>> Columns;
};
std::vector<RGlyph> GlyphsIn(const TBitmap& Shot, const TRect& R) {
    const TAlphaColor Back = Shot.Pixel(R.Right - 3, (R.Top + R.Bottom) / 2);
    std::vector<RGlyph> Glyphs;
    RGlyph Run;
    auto Close = [&] {
        if (Run.Columns.size() >= 3) Glyphs.push_back(Run);
        Run = RGlyph();
    };
    auto Far = [Back](TAlphaColor C) {
        int32_t d = 0;
        for (int Shift : {0, 8, 16}) d += std::abs(int32_t((C >> Shift) & 0xFF) - int32_t((Back >> Shift) & 0xFF));
        return d > 3 * 96;
    };
    const int32_t Third = (R.Bottom - R.Top) / 3;
    for (int32_t x = R.Left; x < R.Right - 3; ++x) {
        std::vector<TAlphaColor> Column;
        bool Ink = false;
        for (int32_t y = R.Top + Third; y < R.Bottom - Third; ++y) {
            const TAlphaColor C = Shot.Pixel(x, y);
            Column.push_back(C);
            Ink = Ink || Far(C);
        }
        if (!Ink) {
            Close();
            continue;
        }
        if (Run.Columns.empty()) Run.Left = x;
        Run.Columns.push_back(Column);
    }
    Close();
    return Glyphs;
}

TEST(ApiKeyWindow, TypedKeyShowsOnlyDotsAndGoesToTheSecretStore) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    TempFolder Folder("vellumo-apikey-");
    // The registry file of this run's user goes to the scratch folder.
    const char* OldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string SavedConfig = OldConfig ? OldConfig : "";
    ::setenv("XDG_CONFIG_HOME", (Folder + "/config").c_str(), 1);
    Vcl_EnsureApplication();
    DialogAnimationEnable = false;
    TMapSecretStore Store;
    SetUserSecretStore(&Store);
    const String Ini = Utf8ToString(Folder + "/Vellumo3.ini");
    {
        TEditApp App(Ini);
        All_TextToClipboard(u"before");
        const std::string Key = "sk-AB12xyz";
        std::vector<RGlyph> Glyphs;
        int32_t CharLength = 0;
        bool Acted = false;
        Vcl_SetModalDialogHook([&] {
            auto* D = dynamic_cast<TDialogString*>(RunningDialog());
            if (!D) return;
            Pump(300);
            if (!Xdo({"type", Key}, 200)) return;
            // Select all and copy: a masked edit gives nothing away.
            Xdo({"key", "ctrl+a"}, 60);
            Xdo({"key", "ctrl+c"}, 100);
            Xdo({"key", "End"}, 100);
            Pump(200);
            CharLength = D->PartsEditDrop()->CharLength();
            Glyphs = GlyphsIn(D->GrabWindowFromScreen(), D->PartsEditDrop()->EditRect());
            const char* Env = std::getenv("VELLUMO_TEST_ARTEFACTS");
            const std::filesystem::path Out = Env && *Env ? std::filesystem::path(Env)
                                                           : std::filesystem::temp_directory_path() / "vellumo_dialog_shots";
            std::filesystem::create_directories(Out);
            D->GrabWindowFromScreen().SaveToPngFile(Utf8ToString((Out / "api_key_dialog.png").string()));
            Acted = Xdo({"key", "Return"}, 400);
        });
        ChangeAppOptionChatGptApiKey();
        Vcl_SetModalDialogHook(nullptr);
        ASSERT_TRUE(Acted);
        EXPECT_EQ(CharLength, static_cast<int32_t>(Key.size()));
        // One glyph per character, all alike: the key's letters are not on the screen.
        ASSERT_EQ(Glyphs.size(), Key.size());
        for (const RGlyph& G : Glyphs) EXPECT_EQ(G.Columns, Glyphs[0].Columns);
        EXPECT_EQ(StringToUtf8(All_TextFromClipboard()), "before");
        EXPECT_EQ(StringToUtf8(Store.Secrets[ChatGptApiKeyValueName]), Key);
        App.Option().WriteIniAppOption();
    }
    std::ifstream In(Folder + "/Vellumo3.ini", std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(In)), {});
    EXPECT_EQ(Bytes.find("AB12"), std::string::npos);
    const std::u16string Wide = u"AB12";
    EXPECT_EQ(Bytes.find(std::string(reinterpret_cast<const char*>(Wide.data()), Wide.size() * 2)), std::string::npos);
    SetUserSecretStore(nullptr);
    if (OldConfig) ::setenv("XDG_CONFIG_HOME", SavedConfig.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
