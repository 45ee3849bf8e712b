// The AI query of the find engine: the prompt, the worker that asks the service, the answer's
// way back to the main thread, stopping.
//
// Rules:
// - The worker is a detached thread holding only its request (copied prompt, model, key and an
//   atomic stop flag); its answer comes back by Vcl_RunOnMainThread and is dropped when the engine
//   is gone or the request was stopped or replaced, so AiStop and closing the window never wait; a
//   failure or the time limit show at once and clear the busy flag (atomic).
// - A failure is never an answer: its Japanese reason goes to AiFailureText() (drawn in the
//   answer's place), the answer and the memo stay empty, so neither the cleaning nor a copy or
//   paste takes it. Only the service's own JSON error ("Error: " + error.message) is an answer.
// - A query brings the AI bar into view (ChangeSidebar(sbAi, true)) before it is sent. The bar's
//   title is AiTitleText() in AiTitleFontName(): the word asked about in AibarTitleFontName;
//   "あらすじ作成", the selection or "（※全文対象）" in "Yu Gothic UI"; the sidebar drawing sizes it to the bar
//   (9 to 26 points). AiCopy and AiCopyPaste take the bar's selection, else its whole text.
// - Keys come from the user information through TEditFind::OnAiApiKey, set by the window. The
//   seconds timer ticks TWin::RefreshAiTimeCount; the sidebar draws the seconds and the progress
//   texts.

#include <thread>

#include "base/All_Clipboard.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Markup.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "editing/Unit_ChatGpt.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"

// One request: what the worker needs, copied, and its stop flag. Shared by the engine and the
// worker, so neither outlives what it reads.
struct TEditFind::RAiRequest {
    TAiKind Kind = akChatGpt;
    String Model, ApiKey, Prompt;
    int32_t LimitSeconds = 90;
    std::atomic<bool> Stop{false};
};

namespace {

const Char* SynopsisPrompt(int32_t Index) {
    switch (Index) {
    case 200: return u"以下の文章のあらすじを200字程度にまとめてください。→ ＃＃＃";
    case 400: return u"以下の文章のあらすじを400字程度にまとめてください。→ ＃＃＃";
    case 1000: return u"以下の文章のあらすじを1000字程度にまとめてください。→ ＃＃＃";
    default: return nullptr;
    }
}

bool Has(const String& S, const String& Part) { return S.find(Part) != String::npos; }

// The AI bar's memo shows the answer (nothing before the bar was first shown: the memo then
// starts with the answer).
void ShowAnswer(TWinBase* Win, const String& Answer) {
    if (auto* Memo = Win ? dynamic_cast<TPartsMemo*>(Win->AiAnswer) : nullptr) Memo->SetText(Answer);
}

// What the AI bar offers to copy: the memo's selection, else its whole text (the answer itself
// before the bar was first shown).
String AibarText(TWinBase* Win, const String& Answer) {
    auto* Memo = Win ? dynamic_cast<TPartsMemo*>(Win->AiAnswer) : nullptr;
    if (!Memo) return Answer;
    const String Selected = Memo->GetSelectText();
    return Selected.empty() ? Memo->GetText() : Selected;
}

String First15(const String& S) { return GetCharLength(S) > 15 ? LeftChars(S, 15, false, 0) + u"..." : S; }

}  // namespace

bool TEditFind::AiThreadExecuting() const { return FThreadAi && FAiExecutingFlag->load(); }

void TEditFind::AiFreeThread() {
    if (FThreadAi) FThreadAi->Stop = true;
    FThreadAi.reset();
}

void TEditFind::AiStop(bool ExecuteCloseSidbar) {
    AiFreeThread();
    FAiExecutingFlag->store(false);
    if (OnAiTimerStop) OnAiTimerStop();
    if (FWin && ExecuteCloseSidbar) FWin->ChangeSidebar(sbAi, false);
    if (FWin) FWin->PaintCue();
}

String TEditFind::AiTitleFontName() const {
    return FAiTitleFontName.empty() ? AppOption().AibarTitleFontName : FAiTitleFontName;
}

void TEditFind::AibarClear() {
    FAiTitleText = u"ＡＩ";
    FAiTitleFontName.clear();
    FAiPromptText.clear();
    FAiAnswerText.clear();
    FAiFailureText.clear();
    FAiExecutingFlag->store(false);
    FAiTimeoutFlag = false;
    ShowAnswer(FWin, FAiAnswerText);
}

void TEditFind::AiCopy() {
    const String Text = AibarText(FWin, FAiAnswerText);
    if (!Text.empty()) All_TextToClipboard(Text);
}

void TEditFind::AiCopyPaste() {
    TWork* W = Work();
    const String Text = AibarText(FWin, FAiAnswerText);
    if (!W || Text.empty()) return;
    W->Edit->Input(Text);
}

void TEditFind::AiRestore(const String& S) {
    FAiAnswerText = CleanAiAnswer(AppOption().AiKind, FAiTitleText, S);
    ShowAnswer(FWin, FAiAnswerText);
    if (FWin) FWin->PaintCue();
}

void TEditFind::RefreshAiTimeCount() {
    // The query is timed whichever bar is shown; only the AI bar shows the seconds.
    ++FAiTimeCountSecond;
    if (FWin && FWin->Now.ShowAibar) FWin->PaintCue();
    const int32_t Limit = AppOption().AiPromptLimitSecond > 0 ? AppOption().AiPromptLimitSecond : 90;
    if (FAiTimeCountSecond > Limit && AiThreadExecuting()) {
        FAiTimeoutFlag = true;
        AiStop(false);
    }
}

void TEditFind::AiExecute(int32_t AiPromptIndex) {
    if (AiThreadExecuting() || AiPromptIndex < 0) return;
    TWork* W = Work();
    if (!W) return;
    TAppOption& O = AppOption();
    const bool Gpt = O.AiKind == akChatGpt;
    const String Model = Gpt ? O.ChatGPTModel : O.GeminiModel;
    const String Key = OnAiApiKey ? OnAiApiKey(O.AiKind) : String();
    const String Service = Gpt ? u"ChatGPT" : u"Gemini";
    if (Model.empty()) {
        ExecuteDialogMes(FWin->Form(), Service + u"のモデル名が見つからないため問い合わせを中止します。");
        return;
    }
    if (Key.empty()) {
        ExecuteDialogMes(FWin->Form(), Service + u"のAPIキーが見つからないため問い合わせを中止します。");
        return;
    }
    AiFreeThread();
    const Char* Synopsis = SynopsisPrompt(AiPromptIndex);
    String Prompt = Synopsis ? String(Synopsis) : O.GetAiPrompt(AiPromptIndex);
    const bool Selected = W->Select->Selected();
    // The placeholders, each on the result of the one before.
    String Inserted;
    if (Has(Prompt, u"＊＊＊")) {
        String Word = Selected ? W->Select->SelectedText() : W->Select->CaretRangeText(rkWord);
        DeleteMarkup(W->Now.MarkupStatus, Word);
        Prompt = ReplaceAllText(Prompt, u"＊＊＊", Word);
        Inserted = Word;
    }
    if (Has(Prompt, u"※※※")) {
        const String One = W->Select->CaretRangeText(rkOneChar);
        Prompt = ReplaceAllText(Prompt, u"※※※", One);
        Inserted = One;
    }
    const bool Whole = Has(Prompt, u"＃＃＃");
    String SelectionText;
    if (Whole) {
        String Text;
        if (Selected) {
            Text = W->Select->SelectedText();
        } else {
            const TStringList& Strings = *W->Analyze->TextList;
            for (int32_t I = 0; I < Strings.Count(); ++I) Text += (I ? u"\r\n" : u"") + Strings[I];
        }
        DeleteMarkup(W->Now.MarkupStatus, Text);
        if (Selected) SelectionText = Text;
        Prompt = ReplaceAllText(Prompt, u"＃＃＃", Text);
        if (Prompt.size() >= 10000 &&
            !ExecuteDialogOkCancel(FWin->Form(), u"１万字以上の長文がプロンプトに含まれています。このままAI問い合わせを実行してよろしいですか？"))
            return;
    }
    // The AI bar comes into view with its title: the word asked about in the bar's title font,
    // a synopsis or a text in the plain one.
    FWin->ChangeSidebar(sbAi, true);
    if (AiPromptIndex >= 100) FAiTitleText = u"あらすじ作成";
    else if (!Whole) FAiTitleText = First15(Inserted);
    else FAiTitleText = Selected ? First15(SelectionText) : String(u"（※全文対象）");
    FAiTitleFontName = AiPromptIndex >= 100 || Whole ? String(u"Yu Gothic UI") : String();
    FAiAnswerText.clear();
    FAiFailureText.clear();
    // The memo holds no earlier answer: a query that fails leaves nothing in it to copy.
    ShowAnswer(FWin, FAiAnswerText);
    FAiCaptionText = Synopsis ? String() : O.GetAiCaption(Inserted, false, AiPromptIndex);
    FAiPromptText = Prompt;
    FAiTimeoutFlag = false;
    FWin->PaintCue();

    auto Request = std::make_shared<RAiRequest>();
    Request->Kind = O.AiKind;
    Request->Model = Model;
    Request->ApiKey = Key;
    Request->Prompt = Prompt;
    Request->LimitSeconds = O.AiPromptLimitSecond > 0 ? O.AiPromptLimitSecond : 90;
    FThreadAi = Request;
    FAiExecutingFlag->store(true);
    FAiTimeCountSecond = 0;
    if (OnAiTimerStart) OnAiTimerStart();
    std::weak_ptr<bool> Alive = FAlive;
    // The worker holds only the request and the flag; it is never waited for.
    std::thread([this, Request, Alive, Ask = OnAiAsk] {
        const RAiAnswer A = Ask ? Ask(Request->Kind, Request->Model, Request->Prompt, Request->LimitSeconds, &Request->Stop)
                            : Request->Kind == akChatGpt
                                ? AskChatGpt(Request->Model, Request->ApiKey, Request->Prompt, Request->LimitSeconds,
                                             &Request->Stop)
                                : AskGemini(Request->Model, Request->ApiKey, Request->Prompt, Request->LimitSeconds,
                                            &Request->Stop);
        if (Request->Stop) return;
        Vcl_RunOnMainThread([this, Request, Alive, A] {
            const std::shared_ptr<bool> Live = Alive.lock();
            if (!Live || !*Live) return;
            AiFinished(Request, A.Text, A.Failed, A.TimedOut);
        });
    }).detach();
}

void TEditFind::AiFinished(const std::shared_ptr<RAiRequest>& Request, const String& Text, bool Failed, bool TimedOut) {
    // A stopped or replaced request's answer is dropped.
    if (Request != FThreadAi || Request->Stop) return;
    FThreadAi.reset();
    FAiExecutingFlag->store(false);
    if (OnAiTimerStop) OnAiTimerStop();
    if (Failed) {
        // Said in the bar, never handed on as the answer.
        FAiTimeoutFlag = TimedOut;
        FAiFailureText = Text;
        if (FWin) FWin->PaintCue();
        return;
    }
    AiRestore(Text);
}
