// The print dialog on a real display (the xcb platform under Xvfb), driven by xdotool: the PDF
// printer is picked from the printer list and pages 2 to 3 are typed; Enter confirms. The screen
// is grabbed with xwd into the test artefacts before the dialog closes, and the grab shows the
// tall buttons in the bottom right corner. Without a display the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "XdotoolRun.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogPrint.h"
#include "dialogs/Form_Execute.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_EditNumber.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_StringList.h"

namespace {

using namespace xdotool_run;

bool OnDisplay() {
    return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb";
}

std::string N(int32_t V) { return std::to_string(V); }
TPoint Centre(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
bool ClickAt(TPoint P) { return Xdo({"mousemove", N(P.X), N(P.Y)}) && Xdo({"click", "1"}, 150); }

std::string ArtefactFolder() {
    const char* Env = std::getenv("VELLUMO_TEST_ARTEFACTS");
    const std::filesystem::path Folder =
        Env && *Env ? std::filesystem::path(Env) : std::filesystem::temp_directory_path() / "vellumo_dialog_shots";
    std::filesystem::create_directories(Folder);
    return Folder.string() + "/";
}

// Clicks into a number field and replaces its text by typing.
bool TypeInto(TFormDialog& D, TPartsEditNumber* Field, const std::string& Text) {
    return ClickAt(D.ClientToScreenAll(Centre(Field->EditRect()))) && Xdo({"key", "End"}) &&
           Xdo({"key", "BackSpace", "BackSpace", "BackSpace", "BackSpace"}) && Xdo({"type", Text}, 100);
}

TEST(DialogPrintWindow, PdfPrinterAndPagesTwoToThree) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    Vcl_EnsureApplication();
    DialogAnimationEnable = false;
    MenuExecuteShowTime = 0;

    RDialogPrintOption Option;
    Option.PrinterName = u"Laser";  // not installed: the list offers the PDF printer
    Option.TextFileName = u"/doc/novel.txt";
    Option.FromPageNo = 1;
    Option.ToPageNo = 1;
    Option.MaxPageNo = 10;
    bool Acted = false;
    bool Grabbed = false;
    int32_t ButtonInk = 0;
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogPrint*>(RunningDialog());
        if (!D) return;
        Pump(300);
        // The printer list, and the PDF printer in it.
        TPartsEditDrop* Printer = D->PrinterName();
        if (!ClickAt(D->ClientToScreenAll(Centre(Printer->ButtonRect(ebkInRight))))) return;
        TFormMenu* Menu = Printer->DropMenuForm();
        const int32_t Index = Printer->DropMenuTexts().IndexOf(PrintToPdfPrinterName);
        if (!Menu || Index < 0) return;
        if (!ClickAt(Menu->ClientToScreenAll(Centre(Menu->GetMenuItemRect(Index))))) return;
        if (!TypeInto(*D, D->FromPageNo(), "2") || !TypeInto(*D, D->ToPageNo(), "3")) return;
        Pump(200);
        // xwd (x11-apps, installed by scripts/setup) writes what the X server shows.
        const std::string Shot = ArtefactFolder() + "print_dialog.xwd";
        Grabbed = std::system(("xwd -root -silent -out '" + Shot + "'").c_str()) == 0;
        // The OK button (button 1, the darker of the two) is drawn in the bottom right corner.
        const TPoint TopLeft = D->ClientToScreenAll(TPoint{D->Button1Rect.Left, D->Button1Rect.Top});
        const TPoint BottomRight = D->ClientToScreenAll(TPoint{D->Button1Rect.Right, D->Button1Rect.Bottom});
        const TBitmap Grab = Vcl_GrabScreen(TRect{TopLeft.X, TopLeft.Y, BottomRight.X, BottomRight.Y});
        for (int32_t y = 0; y < Grab.Height(); ++y)
            for (int32_t x = 0; x < Grab.Width(); ++x)
                ButtonInk += (Grab.Pixel(x, y) & 0xFFFFFF) == (D->Cust().FrontColor & 0xFFFFFF);
        Acted = Xdo({"key", "Return"}, 400);
    });
    const bool Result = ExecuteDialogPrint(nullptr, Option);
    Vcl_SetModalDialogHook(nullptr);
    ASSERT_TRUE(Acted);
    EXPECT_TRUE(Result);
    EXPECT_EQ(Option.PrinterName, PrintToPdfPrinterName);
    EXPECT_EQ(Option.FromPageNo, 2);
    EXPECT_EQ(Option.ToPageNo, 3);
    EXPECT_EQ(Option.PdfFileName, u"/doc/novel.pdf");
    EXPECT_GT(ButtonInk, 100);
    EXPECT_TRUE(Grabbed);
}

}  // namespace
