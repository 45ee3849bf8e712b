#pragma once
// A window of the layout seam with one document, for the layout tests: the style is a built-in
// style by name, the document's paragraphs are given, the window's client area is fixed. Without
// ExecuteAnalyze the style is applied to tables not analysed yet (a benchmark times the passes).

#include <functional>
#include <memory>
#include <vector>

#include "document/Edit_TextFile.h"
#include "drawing/Unit_FontData.h"
#include "shell/Edit_Win.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_StyleDefault.h"

// Font data of made-up font names for one test: Set fills each name's record after the plain
// defaults. The program's measurer comes back when the scope ends, also when an assertion ends the
// test early (a fake left installed would serve every later test in the binary).
class FakeFontDataScope {
public:
    explicit FakeFontDataScope(std::function<void(const String& Name, RFontData& D)> Set) : FKept(FontDataMeasurer) {
        FontDataMeasurer = [Set = std::move(Set)](const String& Name, RFontData& D) {
            D.Init();
            D.FontName = FontDataKeyName(Name);
            Set(Name, D);
            return true;
        };
    }
    ~FakeFontDataScope() { FontDataMeasurer = FKept; }
    FakeFontDataScope(const FakeFontDataScope&) = delete;
    FakeFontDataScope& operator=(const FakeFontDataScope&) = delete;

private:
    decltype(FontDataMeasurer) FKept;
};

struct LayoutTestWindow {
    TWin Win;
    std::unique_ptr<TEditTextFile> Doc;

    explicit LayoutTestWindow(const String& StyleName, const std::vector<String>& Text = {u""},
                              TRect Client = TRect{0, 0, 1200, 900},
                              const std::function<void(RWorkStyle&)>& Setup = nullptr, bool ExecuteAnalyze = true) {
        Doc = std::make_unique<TEditTextFile>(&Win);
        Doc->Index = 0;
        Doc->TextList()->Clear();
        for (const String& S : Text) Doc->TextList()->Add(S);
        Win.CurrentTextFile = Doc.get();
        Win.WindowRect = Client;
        SetDefaultWinStyle(StyleName, Win.WinStyle);
        if (Setup) Setup(Win.WinStyle.WorkStyles[wpMain]);
        Win.ReflectWinStyle(ExecuteAnalyze);
    }
    ~LayoutTestWindow() { Win.EditWork.reset(); }
    TWork& Work() { return *Win.MainWork(); }
    RWorkNow& Now() { return Win.MainWork()->Now; }
};
