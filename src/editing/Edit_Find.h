#pragma once
// TEditFind: the find engine of one editor window. It keeps the current find text and the list of
// its matches in the focused pane, drives the window's find input (when the window has one),
// jumps to the next, previous, first and last match, toggles the find options and replaces all
// matches in one undo step. The same object owns the commands that leave the editor or move in it
// by the text: web searches, opening the address under the caret, and bookmarks.
//
// Matching: the application's find options say which categories are told apart (width, kana,
// letter case) and whether whole words are wanted; a category not told apart is folded, also when
// none is (all off folds all three). There is no pattern language: every character of the find
// text stands for itself. A match starting on hidden markup of the body does not count.
//
// Leaving the editor: a web-search address is built from a template with the inserted texts
// percent-encoded, and only an http(s) address is opened; the address or mail address under the
// caret is opened only as a web address or as a mail address, never as a file or program.
//
// Every command works on the window's focused pane and does nothing without one. Main thread
// only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "editing/Unit_ChatGpt.h"
#include "layout/Edit_WorkPlace.h"

class TWinBase;
class TWork;
class TStringList;
class TPartsEditDrop;

// One match: where it starts and where it ends (the element after its last one, in the same
// string), and the start's caret in the focused pane.
struct RFindInfo {
    RStringPoint StringPoint;
    RStringPoint EndStringPoint;
    RCaret Caret;
    // Pixel start and end of the match in its line of the sidebar's find bar (0 until measured).
    int32_t FindStrDrawStartPositionOnSidebar = 0;
    int32_t FindStrDrawEndPositionOnSidebar = 0;
};
using AFindInfo = std::vector<RFindInfo>;

// What ExecuteInternet builds from a template: the address to open, or why none is opened.
struct RInternetAddress {
    String Address;  // empty when nothing is to be opened
    String Reason;   // the message shown instead (empty when Address is set or nothing was asked)
};

class TEditFind : public TSidebarFindHits {
public:
    explicit TEditFind(TWinBase* Win);
    TEditFind(const TEditFind&) = delete;
    TEditFind& operator=(const TEditFind&) = delete;
    ~TEditFind() override;

    const String& FindText() const { return FFindText; }
    int32_t FindCount() const override { return static_cast<int32_t>(FFindSPs.size()); }
    bool Replacing() const { return FReplacing; }
    const AFindInfo& FindInfos() const { return FFindSPs; }

    // --- The match list ---------------------------------------------------------------------------
    void RefreshFindInfo() override;
    // The view line of match Index (-1 out of range).
    int32_t FindLineNo(int32_t Index) const override;
    // The shown text of that line in the focused pane.
    String FindViewLineStr(int32_t Index) const override;
    // The start of match Index (an empty point out of range).
    RStringPoint FindStringPoint(int32_t Index) const override;
    // The end of match Index (the element after its last; an empty point out of range).
    RStringPoint FindEndStringPoint(int32_t Index) const;
    // The match that starts at StringPoint, -1 for none.
    int32_t StringPointToFindIndex(const RStringPoint& StringPoint) const override;
    // Measures every match's start and end in pixels within its line of the find bar (the
    // sidebar's sizes of the main pane must be current).
    void RefreshDrawPositionOnSidebar() override;
    // (-1, -1) out of range.
    void FindStrDrawPositionsOnSidebar(int32_t Index, int32_t& StartPosition, int32_t& EndPosition) const override;
    // The raw text of the view line of every match (empty lines skipped); owned by the engine.
    TStringList* GetFindTexts();
    String GetFindbarTitleText() const;

    // --- Searching --------------------------------------------------------------------------------
    void ExecuteFind();
    void ExecuteFindByText(const String& AFindText);
    void ExecuteFindByHistory(int32_t HistoryIndex);
    void FindCaretOrSelectWord();
    void FindNext();
    void FindPrev();
    void FindTop();
    void FindBottom();
    void FindClear();
    void ShowFindbar(bool FindExecute);

    // --- Events of the window's find input --------------------------------------------------------
    void FindInputEdited();
    void FindInputDelOneChar();
    void FindInputFindExecute();
    void FindInputClear();
    void FindInputFindNext();
    void FindInputFindPrev();
    void RefreshFindInputButton();
    // The find and replace inputs after their histories were emptied: no drop list, and the
    // buttons that offered the history follow what is left (a find text, matches, a replace text).
    void ReflectFindReplaceHistoryClear();

    // --- Options (each toggles its application option and searches again) -----------------------
    void FindOptionZenHan();
    void FindOptionHiraKanna();
    void FindOptionUpLowCase();
    void FindOptionWord();

    // --- Replace ----------------------------------------------------------------------------------
    // Every match in the focused pane's selection, else in its whole edit range, replaced as one
    // undo step; caret and scroll stay where they were.
    void ExecuteReplace(const String& AFindText, const String& ReplaceText, const SFindOption& FindOptions,
                        bool ReplaceTextIsFindText);
    // The replace dialog, preset with width, kana and letter case told apart and with the
    // histories; on OK ExecuteReplace with its texts and options.
    void ExecuteReplaceDialog();
    // The window's replace input: ExecuteReplace with the find input's text, after the question
    // when the application asks it.
    void ReplaceInputExecute();

    // --- Internal, public for the commands and their tests ------------------------------------------
    void JumpToFindPoint(const RStringPoint& StringPoint);
    bool ExistsNextFind() const;
    bool ExistsPrevFind() const;

    // --- Web search, links, bookmarks --------------------------------------------------------------
    void ExecuteInternet(int32_t InternetKindIndex);
    // The address the web search would open (built, checked, not opened).
    RInternetAddress GetInternetAddress(int32_t InternetKindIndex) const;
    void ExecuteUrl();
    void ExecuteMail();
    void BookmarkOnOff();
    void BookmarkClear();
    void BookmarkNext();
    void BookmarkPrev();

    // --- AI query -------------------------------------------------------------------------------------
    // Starts a query with the AiPromptIndex-th prompt of the list, or a synopsis for 200, 400 or
    // 1000. The request runs on a worker; its answer comes back to the main thread by a queued
    // call that is dropped once this engine is gone, so closing the window never waits for it.
    void AiExecute(int32_t AiPromptIndex);
    bool AiThreadExecuting() const;
    // Lets go of the worker (it ends by itself; its answer is dropped).
    void AiFreeThread();
    // Stops the query at once: the request is cancelled, its answer dropped, the busy flag cleared.
    void AiStop(bool ExecuteCloseSidbar);
    // Cleans an answer and shows it.
    void AiRestore(const String& S);
    void AibarClear();
    // The AI bar's selected text, else its whole text: to the clipboard (AiCopy), or inserted at
    // the caret of the focused pane as one undoable input (AiCopyPaste). Nothing happens while
    // the bar holds no text.
    void AiCopy();
    void AiCopyPaste();
    const String& AiTitleText() const { return FAiTitleText; }
    // The font of the AI bar's title: "Yu Gothic UI" for a synopsis and for a query over the
    // selection or the whole text, else the option AibarTitleFontName (the word asked about).
    String AiTitleFontName() const;
    const String& AiCaptionText() const { return FAiCaptionText; }
    const String& AiAnswerText() const { return FAiAnswerText; }
    // Why the last query gave no answer, in Japanese; empty while one runs and after an answer.
    // It is shown in the AI bar's place of the answer and is never an answer: the memo, the copy
    // and the paste never hold it.
    const String& AiFailureText() const { return FAiFailureText; }
    const String& AiPromptText() const { return FAiPromptText; }
    bool AiExecutingFlag() const { return FAiExecutingFlag->load(); }
    bool AiTimeoutFlag() const { return FAiTimeoutFlag; }
    // The key of a service (the user information's); the window sets it.
    std::function<String(TAiKind)> OnAiApiKey;
    // The asking itself, on the query's worker thread; empty: the service over the network. A
    // test puts its own here to see the request without a connection.
    std::function<RAiAnswer(TAiKind Kind, const String& Model, const String& Prompt, int32_t LimitSeconds,
                            const std::atomic<bool>* Stop)>
        OnAiAsk;
    // The window's seconds timer of a query (started with it, stopped when it ends); its tick is
    // RefreshAiTimeCount.
    std::function<void()> OnAiTimerStart, OnAiTimerStop;
    // One second more; past the time limit the query is stopped as timed out.
    void RefreshAiTimeCount();
    int32_t AiTimeCountSecond() const { return FAiTimeCountSecond; }

    // --- Seams (the desktop and the dialogs; tests put their own) ----------------------------------
    // Opens a checked http(s) address; the desktop's opener by default.
    std::function<bool(const String&)> OnOpenAddress;
    // Opens the mail program on a new message to an address; the desktop's by default.
    std::function<bool(const String&)> OnOpenMail;

private:
    TWork* Work() const;
    TPartsEditDrop* FindInput() const;
    TPartsEditDrop* ReplaceInput() const;
    // The matches of one string with the current text and options (inclusive element ranges).
    ARange StringMatches(TWork* Work, int32_t StringNo, const String& Text, const SFindOption& Options) const;
    ARange StringMatches(TWork* Work, int32_t StringNo) const;
    // The first match after / the last match before the caret, without wrapping; false for none.
    bool NextMatch(RStringPoint& SP) const;
    bool PrevMatch(RStringPoint& SP) const;
    void DropViewCashAndRefresh(bool AllPanes);
    void FindHistoryToInput();
    void ActiveEditorUnlessInputKey();
    void SetFindText(const String& Value);

    TWinBase* FWin;
    String FFindText;
    AFindInfo FFindSPs;
    bool FClearing = false;
    bool FReplacing = false;
    bool FTyping = false;  // the search follows a change of the find input's text
    std::unique_ptr<TStringList> FSidebarFindTexts;
    // AI query: the request under way (shared with its worker), and what the AI bar shows.
    struct RAiRequest;
    std::shared_ptr<RAiRequest> FThreadAi;
    std::shared_ptr<std::atomic<bool>> FAiExecutingFlag = std::make_shared<std::atomic<bool>>(false);
    // Cleared as the engine goes: a queued answer finds it false and is dropped.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    String FAiPromptText, FAiTitleText = u"ＡＩ", FAiAnswerText, FAiCaptionText, FAiFailureText;
    String FAiTitleFontName;  // empty: the option's title font
    bool FAiTimeoutFlag = false;
    int32_t FAiTimeCountSecond = 0;
    void AiFinished(const std::shared_ptr<RAiRequest>& Request, const String& Text, bool Failed, bool TimedOut);
};

// The address of a web-search template: "＊＊＊" becomes Word, "※※※" Char and "＃＃＃" AllText,
// each percent-encoded as UTF-8. An address that is not http(s), or longer than 32 KB, is refused
// with the reason.
RInternetAddress BuildInternetAddress(const String& Template, const String& Word, const String& Char,
                                      const String& AllText);
// The template of a web-search entry: the text after the first "|", else the whole entry.
String InternetTemplateOf(const String& Entry);
