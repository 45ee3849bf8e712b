// Runs one facade routine on a real display and prints what it answered, for the window tests
// that drive the dialog with xdotool:
//
//   dialog_host yesno|number|color|valueedit
//
// Once the dialog is up (its slide-in done) the host prints one line
//   {"ready":true,"window":[x,y,w,h],"button1":[x,y,w,h],"button2":[...],"title":[...],"extra":[...]}
// in screen pixels ("extra": the colour swatch, then the first regular cell); after the run one
// line
//   {"answer":...,"values":[...],"window":[x,y,w,h]}
// with the dialog's last place. With DIALOG_HOST_GRAB set, the screen under the dialog is saved
// there as PNG just before the run ends.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/Form_DialogColor.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Draw.h"
#include "parts/Parts_ColorPalette.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Timer.h"

namespace {

std::string Quote(const String& S) {
    std::string Out = "\"";
    for (char C : StringToUtf8(S)) {
        if (C == '"' || C == '\\') Out += '\\';
        Out += C;
    }
    return Out + "\"";
}

std::string Box(const TForm& F, const TRect& R) {
    const TPoint P = F.ClientToScreen(TPoint{R.Left, R.Top});
    return "[" + std::to_string(P.X) + "," + std::to_string(P.Y) + "," + std::to_string(R.Right - R.Left) + "," +
           std::to_string(R.Bottom - R.Top) + "]";
}

std::string WindowBox(const TForm& F) { return Box(F, TRect{0, 0, F.ClientWidth(), F.ClientHeight()}); }

std::string LastWindow;

// When the dialog is up: wait for its slide-in, report where things are, and keep watching its
// place until it ends.
void ReportWhenReady() {
    Vcl_SetModalDialogHook([] {
        TFormDialog* D = RunningDialog();
        if (!D) return;
        static TTimer Watch;
        Watch.SetInterval(50);
        Watch.OnTimer = [D] {
            if (RunningDialog() != D) return;
            LastWindow = WindowBox(*D);
            if (const char* Grab = std::getenv("DIALOG_HOST_GRAB")) {
                const TBitmap Shot = Vcl_GrabScreen(TRect{D->Left(), D->Top(), D->Left() + D->Width(), D->Top() + D->Height()});
                String Error;
                All_PngSaveToFile(&Shot, Utf8ToString(Grab), false, Error);
            }
            if (D->AnimationDone() && !D->Animationing()) {
                static bool Reported = false;
                if (Reported) return;
                Reported = true;
                std::string Extra;
                if (auto* C = dynamic_cast<TDialogColor*>(D))
                    Extra = Box(*D, C->Palette()->SelectColorRect()) + "," + Box(*D, C->RegularGrid()->GridRect()[0]);
                std::printf("{\"ready\":true,\"window\":%s,\"button1\":%s,\"button2\":%s,\"title\":%s,\"extra\":[%s]}\n",
                            WindowBox(*D).c_str(), Box(*D, D->Button1Rect).c_str(), Box(*D, D->Button2Rect).c_str(),
                            Box(*D, D->TitleRect()).c_str(), Extra.c_str());
                std::fflush(stdout);
            }
        };
        Watch.SetEnabled(true);
    });
}

}  // namespace

int main(int argc, char** argv) {
    Vcl_EnsureApplication();
    Vcl_SetApplicationTitle(u"dialog_host");
    const std::string Routine = argc > 1 ? argv[1] : "";
    ReportWhenReady();
    std::string Answer = "null";
    std::vector<String> Values;
    if (Routine == "yesno") {
        Answer = ExecuteDialogYesNo(nullptr, u"文書「無題」は変更されています。\r\n保存しますか？") ? "true" : "false";
    } else if (Routine == "number") {
        RDialogInfo Info;
        Info.BigTitle = u"行数";
        Info.BigTitleKind = dtkMiniLeft;
        Info.Mes = u"行数を入力してください。";
        int32_t Number = 12;
        Answer = ExecuteDialogNumberInteger(nullptr, Info, Number) ? "true" : "false";
        Values.push_back(IntToStr(Number));
    } else if (Routine == "color") {
        AGridColor Regular{};
        for (size_t i = 0; i < Regular.size(); ++i) Regular[i] = 0xFF000000u | static_cast<TAlphaColor>(0x0A0B0C * (i + 1));
        AGridColor History{};
        TAlphaColor Color = 0xFF3366CCu;
        Answer = ExecuteDialogColor(nullptr, u"文字色", u"文字の色を選んでください。", u"あア亜", 0xFF000000u,
                                    0xFFFFFFFFu, Regular, History, Color)
                     ? "true"
                     : "false";
        Values.push_back(AlphaColorToText(Color));
        Values.push_back(AlphaColorToText(Regular[0]));
    } else if (Routine == "valueedit") {
        TStringList Lines;
        for (const char16_t* L : {u"一", u"二", u"三"}) Lines.Add(L);
        RDialogInfo Info;
        Info.BigTitle = u"一覧";
        Info.Mes = u"項目を編集してください。";
        Answer = ExecuteDialogValueEdit(nullptr, Info, 800, 450, true, Lines) ? "true" : "false";
        for (const String& L : Lines.Items()) Values.push_back(L);
    } else {
        std::fprintf(stderr, "dialog_host: unknown routine\n");
        return 2;
    }
    std::string List;
    for (const String& V : Values) List += (List.empty() ? "" : ",") + Quote(V);
    std::printf("{\"answer\":%s,\"values\":[%s],\"window\":%s}\n", Answer.c_str(), List.c_str(),
                LastWindow.empty() ? "null" : LastWindow.c_str());
    return 0;
}
