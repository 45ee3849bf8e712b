// The window manager on a real desktop (Xvfb with openbox): a further window opens the size of
// the active one, moved right and down by the frame's height. A window that is not yet shown has
// no frame, so its own outer size cannot tell where it goes. Skipped without a display or
// openbox; scripts/test runs it through xvfb-run.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ProgramRun.h"
#include "XdotoolRun.h"
#include "parts/Form_Sdi.h"
#include "platform/Vcl_Application.h"

namespace {

class TDeskForm : public TFormSdi {
public:
    explicit TDeskForm(TForm* Owner) : TFormSdi(Owner, u"TDeskForm") { SetSizable(true); }
};

// Pumps the events until Done holds (at most Limit milliseconds).
bool PumpUntil(const std::function<bool()>& Done, int Limit = 5000) {
    for (int Waited = 0; Waited < Limit; Waited += 50) {
        if (Done()) return true;
        xdotool_run::Pump(50);
    }
    return Done();
}

bool Framed(const TForm& Form) { return Form.Visible() && Form.Height() > Form.ClientHeight(); }

TEST(SdiOnDesktop, NewWindowOpensBesideTheActiveOneWithItsSize) {
    if (!program_run::OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    if (!program_run::OnPath("openbox")) GTEST_SKIP() << "openbox is installed by scripts/setup";
    const std::string Log = (std::filesystem::temp_directory_path() / "vellumo_sdi_wm.log").string();
    program_run::Child Wm({"openbox"}, Log);
    Vcl_EnsureApplication();
    // The window manager takes over the display before the first window is shown.
    xdotool_run::Pump(1000);
    TSdiManager Manager([](TForm* Owner) { return std::make_unique<TDeskForm>(Owner); });
    Manager.OnTerminate = [] {};
    TDeskForm Main(nullptr);
    Manager.SetMainForm(&Main);
    Main.SetBounds(80, 60, 640, 480);
    Main.Show();
    if (!PumpUntil([&] { return Framed(Main); })) GTEST_SKIP() << "the window manager put no frame on the window";
    xdotool_run::Pump(300);
    Manager.SetActive(&Main);

    Manager.AddForm(true);
    TFormSdi* Added = Manager.ActiveForm();
    ASSERT_NE(Added, &Main);
    ASSERT_TRUE(PumpUntil([&] { return Framed(*Added); }));
    xdotool_run::Pump(300);
    const int32_t Frame = Main.Height() - Main.ClientHeight();
    EXPECT_EQ(Added->Left(), Main.Left() + Frame);
    EXPECT_EQ(Added->Top(), Main.Top() + Frame);
    EXPECT_EQ(Added->Width(), Main.Width());
    EXPECT_EQ(Added->Height(), Main.Height());
    Added->Close();
    xdotool_run::Pump(100);
}

}  // namespace
