// What the dialogs a writer meets first show on a real display (xcb under Xvfb): every button
// whole inside the dialog with its caption drawn (the save question's キャンセル was cut off at the
// bottom edge; the captions stand top to bottom in the tall buttons by design), and a drop list
// that opens under its field and takes a click (the template list of the DOCX export opened at the
// field's place in the dialog taken as a place on the screen). Each dialog is grabbed from the X
// server into VELLUMO_TEST_ARTEFACTS (else a temporary folder) as a PNG. Skipped without a display.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "DialogWindowRun.h"
#include "XdotoolRun.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogExportOoxml.h"
#include "dialogs/Form_DialogExportPdf.h"
#include "dialogs/Form_DialogPrint.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Unit_DialogRule.h"
#include "drawing/All_Screen.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_LabelDrop.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

using namespace xdotool_run;
using namespace dialog_window;

using DialogLook = TDialogWindowTest;

std::string ArtefactPath(const std::string& Name) {
    const char* Env = std::getenv("VELLUMO_TEST_ARTEFACTS");
    const std::filesystem::path Folder =
        Env && *Env ? std::filesystem::path(Env) : std::filesystem::temp_directory_path() / "vellumo_dialog_shots";
    std::filesystem::create_directories(Folder);
    return (Folder / Name).string();
}

void SavePng(const TBitmap& Shot, const std::string& Name) {
    String Error;
    Shot.SaveToImageFile(Utf8ToString(ArtefactPath(Name)), iffPngOpaque, Error);
}

int Distance(uint32_t A, uint32_t B) {
    int D = 0;
    for (int Shift : {0, 8, 16}) D += std::abs(int((A >> Shift) & 0xFF) - int((B >> Shift) & 0xFF));
    return D;
}

// The box of the caption's ink inside a button of the grab (client coordinates), found against
// the button's own fill; empty (Right < Left) when there is none.
TRect CaptionInk(const TBitmap& Shot, const TRect& Button, int32_t Frame) {
    const uint32_t Fill = Shot.Pixel((Button.Left + Button.Right) / 2, Button.Top + Frame + 2);
    TRect Ink{Button.Right, Button.Bottom, Button.Left - 1, Button.Top - 1};
    for (int32_t Y = Button.Top + Frame + 1; Y < Button.Bottom - Frame - 1; ++Y)
        for (int32_t X = Button.Left + Frame + 1; X < Button.Right - Frame - 1; ++X)
            if (Distance(Shot.Pixel(X, Y), Fill) > 60) {
                Ink.Left = std::min(Ink.Left, X);
                Ink.Top = std::min(Ink.Top, Y);
                Ink.Right = std::max(Ink.Right, X + 1);
                Ink.Bottom = std::max(Ink.Bottom, Y + 1);
            }
    return Ink;
}

// Every button of the running dialog: inside the dialog, with its caption's ink inside it.
void ExpectButtonsWhole(TFormDialog& D, const std::string& Name) {
    xdotool_run::Xdo({"mousemove", "0", "0"});  // no hover mark over a button
    Pump(200);
    D.FormDraw();
    Pump(200);
    const TRect Client{0, 0, D.ClientWidth(), D.ClientHeight()};
    const TPoint Origin = D.ClientToScreenAll(TPoint{0, 0});
    // On the screen's work area, whatever the owner it is centred on.
    const TRect Area = GetMonitors().front().WorkArea;
    EXPECT_TRUE(Origin.X >= Area.Left && Origin.Y >= Area.Top && Origin.X + Client.Right <= Area.Right &&
                Origin.Y + Client.Bottom <= Area.Bottom)
        << Name << ": dialog at " << Origin.X << "," << Origin.Y << " size " << Client.Right << "x" << Client.Bottom
        << " on a work area of " << Area.Right << "x" << Area.Bottom;
    TBitmap Shot = Vcl_GrabScreen(TRect{Origin.X, Origin.Y, Origin.X + Client.Right, Origin.Y + Client.Bottom});
    ASSERT_EQ(Shot.Width(), Client.Right);
    SavePng(Shot, "dialog_look_" + Name + ".png");
    const int32_t Buttons = D.DialogButtonKind == dkYesNoCancel                                    ? 3
                            : D.DialogButtonKind == dkClose || D.DialogButtonKind == dkAbort ? 1
                                                                                               : 2;
    const int32_t FontHeight = D.Cust().FontHeight;
    for (int32_t Index = 1; Index <= Buttons; ++Index) {
        SCOPED_TRACE(Name + " button " + std::to_string(Index) + " " + StringToUtf8(D.ButtonCaption(Index)));
        const TRect& R = Index == 1 ? D.Button1Rect : Index == 2 ? D.Button2Rect : D.Button3Rect;
        EXPECT_TRUE(R.Left >= 0 && R.Top >= 0 && R.Right <= Client.Right && R.Bottom <= Client.Bottom)
            << R.Left << "," << R.Top << "," << R.Right << "," << R.Bottom << " in " << Client.Right << "x"
            << Client.Bottom;
        const TRect Visible{std::max(R.Left, 0), std::max(R.Top, 0), std::min(R.Right, Client.Right),
                            std::min(R.Bottom, Client.Bottom)};
        const TRect Ink = CaptionInk(Shot, Visible, D.Cust().LineWidth + 1);
        ASSERT_LT(Ink.Left, Ink.Right) << "no caption drawn";
        // Each character of the caption stands in the button: at least a font height of ink.
        EXPECT_GE(Ink.Bottom - Ink.Top, FontHeight / 2 * static_cast<int32_t>(D.ButtonCaption(Index).size()));
        // ... and none of it runs out over the button's top or bottom edge onto the dialog's ground.
        // (A frame line is drawn across the edge: the bands start past it.)
        int32_t Spilled = 0;
        const int32_t Line = D.Cust().LineWidth;
        for (int32_t Band = Line + 2; Band < Line + 8; ++Band)
            for (int32_t X = Visible.Left; X < Visible.Right; ++X)
                for (int32_t Y : {Visible.Top - Band, Visible.Bottom - 1 + Band})
                    if (Y >= 0 && Y < Client.Bottom && Distance(Shot.Pixel(X, Y), D.Cust().BackColor) > 60) ++Spilled;
        EXPECT_EQ(Spilled, 0) << "caption ink outside the button " << R.Top << ".." << R.Bottom << " line " << Line;
    }
}

// Runs the routine with a hook that checks the dialog's buttons and cancels it.
void LookAt(const std::string& Name, const std::function<void()>& Routine) {
    bool Looked = false;
    Vcl_SetModalDialogHook([&] {
        TFormDialog* D = RunningDialog();
        if (!D) return;
        Pump(300);
        ExpectButtonsWhole(*D, Name);
        Looked = true;
        Vcl_AnswerActiveModalDialog(false);
    });
    Routine();
    Vcl_SetModalDialogHook(nullptr);
    EXPECT_TRUE(Looked) << Name;
}

// The dialog font as the writer's option sets it (汎用メニューとダイアログの文字サイズ), for one run.
struct RDialogFontSize {
    explicit RDialogFontSize(float Size) : Saved(DialogCust) {
        DialogCust.FontSize = Size;
        DialogCust.CalcOption();
    }
    ~RDialogFontSize() { DialogCust = Saved; }
    RCust Saved;
};

void AskToSave(TForm* Owner) {
    ExecuteDialogConfirmFileName(Owner, u"文書をファイルに保存します。よろしいですか？",
                                 u"/home/writer/小説/吾輩は猫である.txt", dkYesNoCancel, false);
}

TEST_F(DialogLook, ButtonsStandWholeInsideTheDialog) {
    // The save question at closing with a larger dialog font: "キャンセル" ran out of its button
    // over the bottom edge, the buttons keeping the height drawn for the default font.
    for (float Size : {16.0f, 20.0f, 28.0f}) {
        const RDialogFontSize Font(Size);
        LookAt("save_question_" + std::to_string(static_cast<int>(Size)) + "pt", [] { AskToSave(nullptr); });
    }
    // Over a window taller than the screen's room below it (a small screen): centred on it, the
    // dialog put its buttons past the screen's bottom edge.
    {
        const TRect Area = GetMonitors().front().WorkArea;
        TForm Owner;
        Owner.SetBounds(Area.Left + 40, Area.Bottom - 250, 800, 780);
        Owner.Show();
        Pump(300);
        LookAt("save_question_low_owner", [&] { AskToSave(&Owner); });
        Owner.Hide();
    }
    LookAt("save_question", [] {
        ExecuteDialogConfirmFileName(nullptr, u"文書をファイルに保存します。よろしいですか？",
                                     u"/home/writer/小説/吾輩は猫である.txt", dkYesNoCancel, false);
    });
    LookAt("message", [] { ExecuteDialogMes(nullptr, u"書き出しが終わりました。"); });
    LookAt("yes_no", [] { ExecuteDialogYesNo(nullptr, u"置換してよろしいですか？"); });
    LookAt("ok_cancel", [] { ExecuteDialogOkCancel(nullptr, u"文書規定情報をすべて削除します。よろしいですか？"); });
    LookAt("print", [] {
        RDialogPrintOption O;
        O.Init();
        O.PrinterName = PrintToPdfPrinterName;
        O.TextFileName = u"/doc/novel.txt";
        O.FromPageNo = O.ToPageNo = 1;
        O.MaxPageNo = 5;
        ExecuteDialogPrint(nullptr, O);
    });
    LookAt("export_pdf", [] {
        String Name = u"/doc/novel.pdf";
        RDialogExportPdfOption O;
        ExecuteDialogExportPdf(nullptr, Name, O);
    });
    LookAt("export_docx", [] {
        String Name = u"/doc/novel.docx";
        TStringList Formats;
        Formats.SetCommaText(u"脚本20字20行,小説A4縦書き");
        RDialogExportOoxmlOption O;
        ExecuteDialogExportOoxml(nullptr, Name, Formats, nullptr, O);
    });
    LookAt("replace", [] {
        RReplaceDialogOption O;
        ExecuteDialogReplace(nullptr, O);
    });
    LookAt("ruby", [] {
        String Ruby = u"かんじ";
        ExecuteDialogRubi(nullptr, u"Noto Serif CJK JP", u"漢字", Ruby);
    });
}

// A drop list of the running dialog opens under its field and a click on its second entry
// chooses that entry; the grab is written under Name.
struct RDropLook {
    bool Opened = false, Clicked = false;
    TPoint FieldBottomLeft{}, MenuTopLeft{};
    String Chosen;
};

template <class TPart>
RDropLook LookAtDropList(TFormDialog& D, TPart* Field, const std::string& Name) {
    RDropLook Look;
    const TRect R = Field->AllRect();
    Look.FieldBottomLeft = D.ClientToScreenAll(TPoint{R.Left, R.Bottom});
    if (!ClickAt(D.ClientToScreenAll(Centre(R)))) return Look;
    TFormMenu* Menu = nullptr;
    for (int Wait = 0; Wait < 20 && !Look.Opened; ++Wait) {  // a loaded display may take a while
        Pump(100);
        Menu = Field->DropMenuForm();
        Look.Opened = Menu && Menu->Visible() && Field->DropMenuShowing();
    }
    if (!Look.Opened) return Look;
    Look.MenuTopLeft = TPoint{Menu->Left(), Menu->Top()};
    TBitmap Shot = Vcl_GrabScreen(TRect{Menu->Left() - 200, Menu->Top() - 100, Menu->Left() + Menu->Width() + 50,
                                        Menu->Top() + Menu->Height() + 20});
    SavePng(Shot, "dialog_look_" + Name + ".png");
    // The second entry: the middle of the second row of the list.
    const int32_t Row = Menu->Height() / std::max(Menu->MenuItemCount(), 1);
    Look.Clicked = ClickAt(TPoint{Menu->Left() + Menu->Width() / 2, Menu->Top() + Row * 3 / 2});
    Pump(300);
    Look.Chosen = Field->Text();
    return Look;
}

void ExpectUnderItsField(const RDropLook& Look, const std::string& Want) {
    ASSERT_TRUE(Look.Opened) << "the list did not open";
    EXPECT_LE(std::abs(Look.MenuTopLeft.X - Look.FieldBottomLeft.X), 4) << Look.MenuTopLeft.X << " vs " << Look.FieldBottomLeft.X;
    EXPECT_LE(std::abs(Look.MenuTopLeft.Y - Look.FieldBottomLeft.Y), 8) << Look.MenuTopLeft.Y << " vs " << Look.FieldBottomLeft.Y;
    EXPECT_TRUE(Look.Clicked);
    EXPECT_EQ(StringToUtf8(Look.Chosen), Want);
}

// The drop lists of the export dialogs open under their fields and a click on an entry chooses
// it, in a dialog over a window of the program as the writer meets it: near the screen's corner,
// and far from it (a window at 700,400 reaching past the screen's edge, the dialog kept on the
// screen).
TEST_F(DialogLook, DropListOpensUnderItsFieldAndTakesAClick) {
    for (const TPoint Place : {TPoint{200, 150}, TPoint{700, 400}}) {
        const std::string At = std::to_string(Place.X) + "_" + std::to_string(Place.Y);
        SCOPED_TRACE("owner at " + At);
        TForm Owner;
        Owner.SetBounds(Place.X, Place.Y, 1200, 800);
        Owner.Show();
        Pump(300);
        {
            TStringList Formats;
            Formats.SetCommaText(u"脚本20字20行,小説A4縦書き");
            String Name = u"/doc/novel.docx";
            RDialogExportOoxmlOption Option;
            Option.OoxmlFormatName = u"脚本20字20行";
            RDropLook Look;
            Vcl_SetModalDialogHook([&] {
                auto* D = dynamic_cast<TDialogExportOoxml*>(RunningDialog());
                if (!D) return;
                struct RCancel {  // the run ends whatever the test found
                    ~RCancel() { Vcl_AnswerActiveModalDialog(false); }
                } Cancel;
                Pump(300);
                Look = LookAtDropList(*D, D->FormatName(), "docx_list_" + At);
            });
            ExecuteDialogExportOoxml(&Owner, Name, Formats, nullptr, Option);
            SCOPED_TRACE("DOCX template");
            ExpectUnderItsField(Look, "小説A4縦書き");
        }
        {
            String Name = u"/doc/novel.pdf";
            RDialogExportPdfOption Option;
            RDropLook Look;
            String Second;
            Vcl_SetModalDialogHook([&] {
                auto* D = dynamic_cast<TDialogExportPdf*>(RunningDialog());
                if (!D) return;
                struct RCancel {
                    ~RCancel() { Vcl_AnswerActiveModalDialog(false); }
                } Cancel;
                Pump(300);
                TStringList Entries;
                Entries.SetCommaText(D->ExportStatus()->DropMenuCommaText());
                if (Entries.Count() > 1) Second = Entries[1];
                Look = LookAtDropList(*D, D->ExportStatus(), "pdf_status_list_" + At);
            });
            ExecuteDialogExportPdf(&Owner, Name, Option);
            SCOPED_TRACE("PDF pages");
            ExpectUnderItsField(Look, StringToUtf8(Second));
        }
        Vcl_SetModalDialogHook(nullptr);
        Owner.Hide();
    }
}

}  // namespace
