// The options of documents and files (saving, backups, folders, exports, the document's own
// information, the lists of the input menus, the AI query, the day's typing count): each row
// reads the effect where the writer meets it, or where the program decides it when the writer
// meets it only outside the program (a file written, a request that would be sent, what the next
// start of the program opens, what a dialog is given to offer). And a
// restart: options of every store and kind set through the settings bar come back with their
// effect when the program is started again on the same settings and document.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include <unistd.h>

#include "OptionWindow.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_IniText.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogValue.h"
#include "dialogs/Form_ExecuteScript.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkNombre.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_Menubar.h"
#include "parts/Parts_OptionEdit.h"
#include "platform/Vcl_DateTime.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_Timer.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandStatus.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_Parts.h"
#include "drawing/All_Screen.h"
#include "shell/Edit_Print.h"
#include "render/Edit_Draw.h"
#include "base/All_File.h"
#include "shell/Edit_Timer.h"

namespace fs = std::filesystem;
using namespace OptionCheck;

namespace {

TEditTextFile* Doc(OptionWindow& W) { return W.Win->CurrentTextFile; }

std::string FileBytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

std::string Folder(OptionWindow& W, const std::string& Name) {
    const std::string F = W.T.User.Folder + "/" + Name + "/";
    fs::create_directories(F);
    return F;
}

int32_t FileCount(const std::string& Dir) {
    std::error_code E;
    int32_t N = 0;
    for (auto It = fs::directory_iterator(Dir, E); !E && It != fs::directory_iterator(); ++It) ++N;
    return N;
}

RValue Text(const String& S) {
    RValue V;
    V.Kind = ovkString;
    V.S = S;
    return V;
}

std::function<RValue(const RValue&)> To(const String& S, const String& Otherwise = String()) {
    return [S, Otherwise](const RValue& Old) { return Text(Old.S == S ? Otherwise : S); };
}

// A folder of this run's own, outside the scratch user's (whose folders are the defaults).
std::string RunFolder(const std::string& Name) {
    return StringToUtf8(SystemTempFolder()) + "/vellumo-rows-" + std::to_string(::getpid()) + "-" + Name + "/";
}

std::function<RValue(const RValue&)> ToFolder(const std::string& Name) {
    return [Name](const RValue& Old) {
        RValue V = Old;
        V.S = Utf8ToString(RunFolder(Name));
        return V;
    };
}

// A picture's fingerprint.
std::string Hash(const TBitmap& B) {
    uint64_t H = 1469598103934665603ull;
    for (int32_t Y = 0; Y < B.Height(); ++Y)
        for (int32_t X = 0; X < B.Width(); ++X) H = (H ^ B.Pixel(X, Y)) * 1099511628211ull;
    return std::to_string(H);
}

std::string DateText(int32_t DaysFromToday) {
    RDate D;
    DecodeDate(Date() + DaysFromToday, D.Year, D.Month, D.Day);
    return StringToUtf8(DateToIniText(D));
}

// One line more in the document, as typing leaves it: modified.
void Type(OptionWindow& W) {
    TEditTextFile* F = Doc(W);
    F->TextList()->Add(u"一行");
    F->Modified = true;
    F->IsNewEmpty = false;
}

// Whether an edit is saved on its own after the seconds: the automatic save's timer, started as
// an edit starts it, and the file on disk.
std::string AutoSavedAfter(OptionWindow& W, int32_t Seconds) {
    TEditTextFile* F = Doc(W);
    const std::string Path = StringToUtf8(F->FileNameWithPathWithExt());
    const std::string Before = FileBytes(Path);
    Type(W);
    TimerAutoSaveStart(W.Win, F);
    for (int32_t I = 0; I < Seconds * 10; ++I) {
        Vcl_AdvanceTimerClock(100);
        Vcl_ProcessMessages();
    }
    const bool Saved = FileBytes(Path) != Before;
    TimerAutoSaveStop(F);
    F->Modified = false;
    return Saved ? "saved" : "kept";
}

// The document-information label in the given kind, as drawn.
std::string Label(OptionWindow& W, TDocumentInfoKind Kind) {
    TAppOption& O = W.O();
    if (!O.DocumentInfoVisible) {
        O.DocumentInfoVisible = true;
        W.Win->ReflectWinStyle(false, false, false, false, true);
    }
    auto* L = dynamic_cast<TPartsDocumentInfo*>(W.Win->DocumentInfo);
    if (!L) return "no label";
    L->Info().DocumentInfoKind = Kind;
    L->Info().RefreshDocumentInfo();
    W.Grab();
    L->Info().RefreshDocumentInfo();
    return StringToUtf8(L->Info().Caption) + " " + std::to_string(L->Info().FGraphPercent) + "%";
}

// What the document's statistics dialog is given.
RDocumentInfo InfoDialog(OptionWindow& W) {
    RDocumentInfo Shown;
    W.T.FileDialogs.DocumentInfoView = [&](const RDocumentInfo& I) { Shown = I; };
    W.Win->EditFile->ExecuteDocumentInfoView();
    return Shown;
}

// The caret line's text after a command that inputs, the input undone again.
std::string InputOf(OptionWindow& W, TCommand Command) {
    TWork* Main = W.Win->MainWork();
    const int32_t Line = Main->Caret->StringPoint().StringNo;
    ExecuteCommand(W.Win, Command);
    const std::string S = StringToUtf8(Main->Analyze->StringNoText(Line));
    ExecuteCommand(W.Win, cmUndo);
    return S;
}

// The captions of a dynamic submenu.
std::string MenuOf(OptionWindow& W, TCommand Menu) {
    AMenuItem Items;
    W.Win->EditMenu->MakeDynamicEntries(Menu, Menu, Items, nullptr);
    std::string S;
    for (const auto& I : Items) S += StringToUtf8(I.Caption) + "|";
    return S;
}

// Whether the file an export writes is opened after it (the dialog answered as it stands).
std::string OpenedAfterExport(OptionWindow& W, TCommand Command) {
    std::string Opened = "not opened";
    OpenOutputFileHook = [&](const String& Name) { Opened = "opened " + StringToUtf8(All_FileNameWithoutPathWithExt(Name)); };
    {
        TDialogScript Script({DialogAnswerOk(), DialogAnswerOk(), DialogAnswerOk()});
        ExecuteCommand(W.Win, Command);
    }
    OpenOutputFileHook = nullptr;
    return Opened;
}

RValue FirstChoiceFlipped(const RValue& Old) {
    RValue V = Old;
    if (!V.S.empty()) V.S[0] = V.S[0] == u'1' ? u'0' : u'1';
    return V;
}

// The comparison of the document with an older version of it, as written.
std::string Compared(OptionWindow& W) {
    TEditFile& Files = *W.Win->EditFile;
    TEditTextFile* Current = Doc(W);
    const std::string Old = Folder(W, "old") + "old.txt";
    std::ofstream(Old, std::ios::binary) << "□第一章　はじまり\n　吾輩は犬である。名前はもう有る。\n消えた行。\n";
    RDialogScriptAnswer A = DialogAnswerOk({u"OldFileName=" + Utf8ToString(Old)});
    std::string Written;
    {
        TDialogScript Script({A, DialogAnswerCancel()});
        Files.ExportDiff();
    }
    const std::string Out = StringToUtf8(All_AddFileNameSuffix(Current->FileNameWithPathWithExt(), u"（比較）"));
    Written = FileBytes(Out);
    fs::remove(Out);
    for (int32_t I = Files.FileCount() - 1; I >= 0; --I)
        if (Files.TextFileList()->TextFile(I) != Current) Files.CloseFileIndex(I);
    Files.ChangeFileIndex(0);
    return Written;
}

// The document closed and opened again, as the writer does; a document option chosen in the
// settings bar acts when its document is opened.
void Reopen(OptionWindow& W) {
    const String Path = Doc(W)->FileNameWithPathWithExt();
    W.Win->EditFile->CloseFile();
    W.Win->EditFile->LoadFile(Path, etResearch);
    W.Grab();
}

// The colours the settings bar's colour choice offers.
std::string GridOf(OptionWindow& W, bool Regular) {
    if (!W.Win->EditParts->OptionEdit) W.Win->ChangeSidebar(sbCust, true);
    TPartsOptionEdit* P = W.Win->EditParts->OptionEdit;
    if (!P) return "no settings bar";
    std::string S;
    for (TAlphaColor C : Regular ? P->ColorRegular : P->ColorHistory) S += std::to_string(C) + ",";
    return S;
}

// Whether drawing the sample's emoji keeps their pictures in the folder (emptied first).
std::string EmojiPicturesIn(OptionWindow& W, const std::string& Dir) {
    fs::remove_all(Dir);
    W.Grab();
    const int32_t N = FileCount(Dir);
    fs::remove_all(Dir);
    return N > 0 ? "pictures kept" : "none kept";
}

// A query to the AI as the AI bar starts it, answered here without a connection: the service,
// the model and the time limit of the request, or the message that stopped it.
std::string AiQuery(OptionWindow& W, int32_t TicksBeforeLooking = 0) {
    TEditFind& F = *W.Win->EditFind;
    struct Seen {
        std::mutex M;
        std::string Request;
    };
    auto S = std::make_shared<Seen>();
    F.OnAiApiKey = [](TAiKind) { return String(u"test-key-not-real"); };
    F.OnAiAsk = [S, Hold = TicksBeforeLooking > 0](TAiKind Kind, const String& Model, const String&, int32_t Limit,
                                                 const std::atomic<bool>* Stop) {
        {
            std::lock_guard<std::mutex> L(S->M);
            S->Request = (Kind == akChatGpt ? "ChatGPT " : "Gemini ") + StringToUtf8(Model) + " " + std::to_string(Limit) + "s";
        }
        for (int32_t I = 0; Hold && I < 500 && !Stop->load(); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RAiAnswer A;
        A.Text = u"答え";
        return A;
    };
    TDialogScript Script({DialogAnswerOk(), DialogAnswerOk()});
    F.AiExecute(0);
    std::string Result;
    if (TicksBeforeLooking > 0) {
        // The query asks on a thread of its own: the clock runs out only once it has asked (on a
        // loaded machine the thread may start late, and a stop before it asks leaves no request).
        for (int32_t I = 0; I < 2000; ++I) {
            {
                std::lock_guard<std::mutex> L(S->M);
                if (!S->Request.empty()) break;
            }
            Vcl_ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int32_t I = 0; I < TicksBeforeLooking; ++I) F.RefreshAiTimeCount();
        Result = F.AiTimeoutFlag() ? "timed out" : "still asking";
        F.AiStop(false);
    }
    for (int32_t I = 0; I < 2000 && F.AiExecutingFlag(); ++I) {
        Vcl_ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    {
        std::lock_guard<std::mutex> L(S->M);
        Result += " " + S->Request;
    }
    for (const RDialogScriptCall& C : Script.Calls()) Result += " " + StringToUtf8(C.Mes);
    F.OnAiAsk = nullptr;
    return Result;
}

// The day's count message at the end of a day of writing (18:00, 6,000 characters typed):
// whether it is shown.
std::string DayCountMessage(OptionWindow& W) {
    TAppOption& O = W.O();
    const RTime Last = O.InputCharCountLastTime;
    const int32_t Count = O.InputCharCountOneDay;
    if (O.InputCharCountOneDay < 6000) O.InputCharCountOneDay = 6000;
    W.T.App->NowTime = [] { return MakeTime(18, 0); };
    W.T.App->ShowMessageInputCharCountOneDay();
    const bool Shown = O.InputCharCountLastTime.Hour == 18;
    O.InputCharCountLastTime = Last;
    O.InputCharCountOneDay = Count;
    return Shown ? "shown" : "not shown";
}

// ---- A start of the program ---------------------------------------------------------------------

// What a start of the program on these settings opens, and where it places its window: the
// settings written as the program writes them at its end, then a second program started in a
// process of its own (the test binary run on the start below) on a copy of the settings folder,
// so the running one keeps its own single instance and its settings stay as they are.
std::string StartReport(OptionWindow& W) {
    W.O().LastWindowFiles = W.T.App->GetLastWindowFiles();
    W.O().WriteIniAppOption();
    const std::string Report = RunFolder("start") + "report.txt";
    fs::create_directories(RunFolder("start"));
    fs::remove(Report);
    const std::string Command = "VELLUMO_ROWS_START_FROM='" + W.T.User.Folder.path + "' VELLUMO_ROWS_START_REPORT='" +
                                Report + "' '" + fs::read_symlink("/proc/self/exe").string() +
                                "' --gtest_also_run_disabled_tests --gtest_filter=OptionRestart.DISABLED_StartForARow"
                                " >/dev/null 2>&1";
    if (std::system(Command.c_str()) != 0) return "the start failed";
    const std::string S = FileBytes(Report);
    return S.empty() ? "no report" : S;
}

// The sidebar kind a document brings back, closed from the settings bar (where the writer sets
// it) and opened again.
std::string SidebarOfReopened(OptionWindow& W) {
    W.Win->ChangeSidebar(sbCust, true);
    Reopen(W);
    return std::to_string(W.Win->Now.SidebarKind) + (W.Win->Now.ShowSidebar ? " shown" : " hidden");
}

// The page footer's texts in a printed page's style, the footer showing the document's comment.
std::string FooterOfPage(OptionWindow& W) {
    RValue V = W.Value(oiPaperNombreFooterVisible);
    if (!V.B) {
        V.B = true;
        W.Set(oiPaperNombreFooterVisible, V);
    }
    V = W.Value(oiPaperNombreFooterNombreStr);
    if (V.S != u"&b&x&b") {
        V.S = u"&b&x&b";
        W.Set(oiPaperNombreFooterNombreStr, V);
    }
    W.Grab();
    TWork* Main = W.Win->MainWork();
    if (!Main->Nombre) return "no page numbering";
    return StringToUtf8(Main->Nombre->PaperNombreFooterTextLeft() + u"|" + Main->Nombre->PaperNombreFooterTextCenter() +
                        u"|" + Main->Nombre->PaperNombreFooterTextRight());
}

// The history the okurigana command's text dialog offers under its field.
std::string OkuriganaOffered(OptionWindow& W) {
    std::string Offered = "no dialog";
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogString*>(RunningDialog());
        if (!D) return;
        Vcl_AdvanceTimerClock(5000);
        Offered = "offered: " + StringToUtf8(D->PartsEditDrop()->DropMenuCommaText());
        D->SetModalResult(mrCancel);
    });
    ExecuteCommand(W.Win, cmKanbunOkurigana);
    Vcl_SetModalDialogHook(nullptr);
    return Offered;
}

// How many files the trash keeps once a save thins a backup into a trash already holding 100.
std::string TrashKept(OptionWindow& W) {
    const std::string Trash = RunFolder("trash-count"), Backup = RunFolder("trash-backup");
    TAppOption& O = W.O();
    const auto OkCancel = W.T.FileDialogs.OkCancel;
    W.T.FileDialogs.OkCancel = [](const String&) { return true; };
    O.TrashPath = Utf8ToString(Trash);
    O.BackupPath = Utf8ToString(Backup);
    O.BackupEnable = true;
    fs::create_directories(Trash);
    W.Win->EditFile->CleanupTrash();  // the trash emptied, its list read afresh
    W.T.FileDialogs.OkCancel = OkCancel;
    fs::remove_all(Backup);
    fs::create_directories(Backup);
    const String Other = Utf8ToString(RunFolder("trash-docs") + "old.txt");
    for (int32_t I = 0; I < 100; ++I) {
        char Stamp[16];
        std::snprintf(Stamp, sizeof Stamp, "20200101%02d%02d00", 10 + I / 60, I % 60);
        std::ofstream(Trash + StringToUtf8(All_DocumentIdText(Other)) + "_" + Stamp + "_old.txt") << "old\n";
    }
    Type(W);
    W.Win->EditFile->SaveFileIndex(W.Win->EditFile->FileIndex());
    Type(W);
    W.Win->EditFile->SaveFileIndex(W.Win->EditFile->FileIndex());
    return std::to_string(FileCount(Trash)) + " files in the trash";
}

// The first printer the print dialog offers.
std::string PrinterOffered(OptionWindow& W) {
    TDialogScript Script({DialogAnswerCancel(), DialogAnswerCancel()});
    ExecuteCommand(W.Win, cmPrint);
    for (const RDialogScriptCall& C : Script.Calls())
        if (C.Routine == "ExecuteDialogPrint") return StringToUtf8(C.Mes);
    return "no print dialog";
}

// The menu bar's 24-hour clock as drawn, its hands set to noon: the day's span from sunrise to
// sunset of the area is shaded on its face.
std::string SunDial(OptionWindow& W) {
    TPartsMenubar* M = W.Win->EditParts->MainMenuBar;
    if (!M || !M->Visible) return "no menu bar";
    M->ReflectTime(MakeTime(12, 0));
    Vcl_ProcessMessages();
    W.Win->FormPaint();
    const TBitmap& B = W.Win->Form()->BackBuffer();
    const TRect R = M->AnalogClockRect();
    if (R.Right <= R.Left || M->DateClockRectOverlapMenu()) return "no clock";
    uint64_t H = 1469598103934665603ull;
    for (int32_t Y = std::max(R.Top, 0); Y < std::min(R.Bottom, B.Height()); ++Y)
        for (int32_t X = std::max(R.Left, 0); X < std::min(R.Right, B.Width()); ++X) H = (H ^ B.Pixel(X, Y)) * 1099511628211ull;
    return std::to_string(H);
}

}  // namespace

namespace OptionCheck {

std::vector<OptionRow> FileAndDocumentRows() {
    return {
        // ---- Saving ---------------------------------------------------------------------------
        {oiAutoSave, u"標準", "the document's edit saved on its own (automatic save of chosen documents)",
         [](OptionWindow& W) {
             W.O().AutoSaveKind = asCust;
             return AutoSavedAfter(W, 6);
         }},
        {oiAutoSaveKind, u"標準", "an edit of a document not chosen for it saved on its own",
         [](OptionWindow& W) { return AutoSavedAfter(W, 6); },
         [](const RValue& Old) {
             RValue V = Old;
             V.N = Old.N == asAll ? asNone : asAll;
             return V;
         }},
        {oiAutoSaveTimerInterval, u"標準", "an edit saved on its own six seconds later",
         [](OptionWindow& W) {
             W.O().AutoSaveKind = asAll;
             return AutoSavedAfter(W, 6);
         }},
        // ---- The document's own information -------------------------------------------------
        {oiDocumentWriterName, u"標準", "the writer in the document's statistics",
         [](OptionWindow& W) { return StringToUtf8(InfoDialog(W).Writer); }},
        {oiWriterName, u"標準", "the writer in the statistics of a document without its own",
         [](OptionWindow& W) { return StringToUtf8(InfoDialog(W).Writer); }},
        {oiDocumentGenre, u"標準", "the title's heading in the document's statistics",
         [](OptionWindow& W) { return StringToUtf8(InfoDialog(W).Genre); }},
        {oiDocumentTitle, u"標準", "the title in the document's statistics",
         [](OptionWindow& W) { return StringToUtf8(InfoDialog(W).Title); }},
        {oiDocumentNumbering, u"標準", "the numbering in the document's statistics",
         [](OptionWindow& W) { return StringToUtf8(InfoDialog(W).Numbering); }},
        {oiDocumentDeadlineDate, u"標準", "the days left in the document-information label",
         [](OptionWindow& W) { return Label(W, dikDeadlineDate); },
         [](const RValue&) { return Text(Utf8ToString(DateText(10))); }},
        {oiDocumentDeadlineInputDate, u"標準", "the share of the time to the deadline gone, in the label's graph",
         [](OptionWindow& W) {
             IniTextToDate(Doc(W)->Option()->DocumentDeadlineDate, Utf8ToString(DateText(10)));
             return Label(W, dikDeadlineDate);
         },
         [](const RValue&) { return Text(Utf8ToString(DateText(-10))); }},
        {oiDocumentDeadlinePaperCount, u"A4印刷", "the papers against the target in the label",
         [](OptionWindow& W) { return Label(W, dikPaperCount); }},
        {oiDocumentDeadlineScenarioTime, u"脚本", "the running time against the target in the label",
         [](OptionWindow& W) { return Label(W, dikScenarioTime); }},
        {oiScenarioPageTime, u"脚本", "the running time of the script in the label",
         [](OptionWindow& W) { return Label(W, dikScenarioTime); }},
        {oiFileStyleName, u"標準", "the style the window takes for the document",
         [](OptionWindow& W) {
             Reopen(W);
             return StringToUtf8(W.Win->WinStyle.StyleName);
         },
         To(u"縦書き", u"標準")},
        {oiEncodeKind, u"標準", "the encoding the document is read in when it is opened",
         [](OptionWindow& W) {
             Reopen(W);
             return std::to_string(Doc(W)->EncodeKind) + " " + StringToUtf8(W.Win->MainWork()->Analyze->StringNoText(1));
         },
         [](const RValue& Old) {
             RValue V = Old;
             V.N = Old.N == etSJIS ? etUTF8N : etSJIS;
             return V;
         }},
        {oiSidebarVisibleOfFile, u"標準", "the sidebar shown when the document is opened",
         [](OptionWindow& W) {
             Reopen(W);
             return std::string(W.Win->Now.ShowSidebar ? "sidebar shown" : "no sidebar");
         }},
        {oiFileOptionPath, u"標準", "the folder the document's option file is kept in",
         [](OptionWindow& W) {
             Reopen(W);
             return StringToUtf8(All_FilePath(Doc(W)->Option()->OptionFileNameWithPathWithExt()));
         },
         ToFolder("fileoption")},
        {oiImagePath, u"標準", "the image folder made when the folders are settled",
         [](OptionWindow& W) {
             W.O().ResolveFolders();
             const std::string F = StringToUtf8(W.O().ImagePath);
             return F + (fs::is_directory(F) ? " made" : " missing");
         },
         ToFolder("image")},
        {oiKeyword, u"標準", "the document's keywords marked in the text",
         [](OptionWindow& W) {
             RValue On = W.Value(oiKeywordFontEnable);
             if (!On.B) {
                 On.B = true;
                 W.Set(oiKeywordFontEnable, On);
             }
             return Hash(W.Grab());
         },
         To(u"吾輩")},
        {oiBookmark, u"標準", "the bookmarked line marked in the text",
         [](OptionWindow& W) { return Hash(W.Grab()); }, To(u"2")},
        {oiScenarioTitleTime, u"脚本", "the running time of a script with a title line, in the label",
         [](OptionWindow& W) {
             TWork* Main = W.Win->MainWork();
             if (Main->Analyze->StringNoText(0).find(u"タイトル") == String::npos) {
                 RStringPoint AfterMark;
                 AfterMark.ElementIndex = 2;
                 Main->Caret->ReJumpStringPoint(AfterMark);
                 Main->Edit->Input(u"タイトル");
             }
             return Label(W, dikScenarioTime);
         }},
        // ---- Folders --------------------------------------------------------------------------
        {oiDefaultDocumentPath, u"標準", "the folder a new document is first saved in",
         [](OptionWindow& W) {
             W.Win->EditFile->NewFile();
             TEditTextFile* F = Doc(W);
             F->RefreshNewFileName();
             const std::string Path = StringToUtf8(All_FilePath(F->FileNameWithPathWithExt()));
             W.Win->EditFile->CloseFile();
             return Path;
         },
         ToFolder("documents")},
        {oiBackupPath, u"標準", "the folder the save's backup is written to",
         [](OptionWindow& W) {
             const std::string F = RunFolder("backup");
             fs::create_directories(F);
             const int32_t Before = FileCount(F);
             Type(W);
             W.Win->EditFile->SaveFileIndex(W.Win->EditFile->FileIndex());
             const int32_t After = FileCount(F);
             fs::remove_all(F);
             return After > Before ? "backup in the folder" : "no backup there";
         },
         ToFolder("backup")},
        {oiBackupEnable, u"標準", "a backup written by the save",
         [](OptionWindow& W) {
             static int32_t Round = 0;
             const std::string F = Folder(W, "backup-enable-" + std::to_string(++Round));
             W.O().BackupPath = Utf8ToString(F);
             const int32_t Before = FileCount(F);
             Type(W);
             W.Win->EditFile->SaveFileIndex(W.Win->EditFile->FileIndex());
             return FileCount(F) > Before ? "backup written" : "no backup";
         }},
        {oiTrashPath, u"標準", "the trash emptied from the file menu: offered while its folder holds files",
         [](OptionWindow& W) {
             const std::string F = RunFolder("trash");
             fs::create_directories(F);
             std::ofstream(F + "gone.txt") << "x";
             const bool Offered = GetCommandStatus(W.Win, cmTrashCleanup, 0).Enabled;
             fs::remove_all(F);
             return Offered ? "offered" : "nothing to empty";
         },
         ToFolder("trash")},
        {oiDiaryPath, u"標準", "the folder of the diary's year files",
         [](OptionWindow& W) { return StringToUtf8(All_FilePath(W.T.App->DiaryYearFileName())); },
         ToFolder("diary")},
        // ---- Exports ---------------------------------------------------------------------------
        {oiPdfExportPath, u"標準", "the file name the PDF export proposes",
         [](OptionWindow& W) {
             TDialogScript Script({DialogAnswerCancel()});
             ExecuteCommand(W.Win, cmExportPdfFile);
             return Script.Calls().empty() ? std::string("no dialog") : StringToUtf8(All_FilePath(Script.Calls()[0].Mes));
         },
         ToFolder("pdf")},
        {oiDialogExportPdfOption, u"標準", "the written PDF opened after the export (the dialog's first choice)",
         [](OptionWindow& W) { return OpenedAfterExport(W, cmExportPdfFile); }, FirstChoiceFlipped},
        {oiDialogExportOoxmlOption, u"標準", "the written Word file opened after the export (the dialog's first choice)",
         [](OptionWindow& W) { return OpenedAfterExport(W, cmExportOoxmlFile); }, FirstChoiceFlipped},
        {oiDialogExportImageOption, u"標準", "the image the image export proposes: its kind, folder and size",
         [](OptionWindow& W) {
             const RDialogExportImageOption O = W.Win->EditDraw->ProposedExportImageOption();
             return StringToUtf8(O.FileName + u" " + O.Path) + " " + std::to_string(O.ImageSize);
         },
         [](const RValue& Old) {
             RDialogExportImageOption O;
             IniTextToExportImageOption(O, Old.S);
             O.ImageFileKind = O.ImageFileKind == ifkPng ? static_cast<TImageFileKind>(1) : ifkPng;
             O.ImageSize = O.ImageSize == 1920 ? 800 : 1920;
             return Text(ExportImageOptionToIniText(O));
         }},
        {oiDiffIsSameAddModify, u"標準", "the comparison written: an addition beside a change joined into one span",
         [](OptionWindow& W) { return Compared(W); }},
        {oiDiffIsDeleteVisible, u"標準", "the comparison written: the deleted characters kept in it",
         [](OptionWindow& W) { return Compared(W); }},
        {oiEmojiCashFilePath, u"標準", "the folder the pictures of drawn emoji are kept in",
         [](OptionWindow& W) { return EmojiPicturesIn(W, RunFolder("emoji")); }, ToFolder("emoji")},
        {oiEmojiCashFileEnable, u"標準", "the pictures of drawn emoji kept in their folder",
         [](OptionWindow& W) {
             W.O().EmojiCashFilePath = Utf8ToString(RunFolder("emoji-enable"));
             W.O().Reflect();
             return EmojiPicturesIn(W, RunFolder("emoji-enable"));
         }},
        // ---- New documents ----------------------------------------------------------------------
        {oiNewFileStyle, u"標準", "the style a new document opens in",
         [](OptionWindow& W) {
             W.Win->EditFile->NewFile();
             const std::string S = StringToUtf8(W.Win->WinStyle.StyleName);
             W.Win->EditFile->CloseFile();
             return S;
         },
         To(u"縦書き")},
        {oiLastFileCloseTerminate, u"標準", "a second window whose last document is closed: closed with it or left empty",
         [](OptionWindow& W) {
             W.T.App->WindowAddFileNew(true);
             const int32_t Second = W.T.Sdi->FormCount() - 1;
             W.T.Form(Second)->Win()->EditFile->CloseFile();
             Vcl_ProcessMessages();
             const int32_t Count = W.T.Sdi->FormCount();
             if (Count > 1) W.T.Form(Count - 1)->Close();
             Vcl_ProcessMessages();
             W.T.App->WindowChange(0);
             return Count > 1 ? "window left empty" : "window closed";
         }},
        // ---- Input menus and commands -----------------------------------------------------------
        {oiKakkoCandidate, u"標準", "the brackets the bracket command puts in",
         [](OptionWindow& W) { return InputOf(W, cmInputKakko); },
         To(u"〔〕")},
        {oiDateTimeFormatText, u"標準", "the text the today's-date command puts in",
         [](OptionWindow& W) { return InputOf(W, cmInputToDayTimeFormat); },
         To(u"y00/m00/d00")},
        {oiEmojiRegularTexts, u"標準", "the entries of the menu of regular emoji",
         [](OptionWindow& W) { return MenuOf(W, cmInputEmojiRegularMenu); }, To(u"🐈,🐕")},
        {oiEmojiHistoryTexts, u"標準", "the entries of the menu of emoji used",
         [](OptionWindow& W) { return MenuOf(W, cmInputEmojiHistoryMenu); }, To(u"🐈,🐕")},
        {oiItemizeListmarkText, u"標準", "the entries of the menu of list marks",
         [](OptionWindow& W) { return MenuOf(W, cmItemizeListmarkInputMenu); }, To(u"★☆")},
        {oiScenarioEndTexts, u"標準", "the entries of the menu of script endings",
         [](OptionWindow& W) { return MenuOf(W, cmInputScenarioEndMenu); }, To(u"〈幕〉")},
        {oiSeparatorTexts, u"標準", "the entries of the menu of separators",
         [](OptionWindow& W) { return MenuOf(W, cmInputSeparatorMenu); }, To(u"鎖線|k2|r10|p0|c-1")},
        {oiCharTypeUnityOption, u"標準", "what the unification of character kinds makes of the text",
         [](OptionWindow& W) {
             ExecuteCommand(W.Win, cmSelectAll);
             TDialogScript Script({DialogAnswerOk()});
             ExecuteCommand(W.Win, cmCharTypeUnity);
             const std::string S = StringToUtf8(W.Win->MainWork()->Analyze->StringNoText(6));
             ExecuteCommand(W.Win, cmUndo);
             return S;
         },
         [](const RValue&) {
             RCharTypeUnityOption O;
             O.Number = static_cast<TCharTypeUnityOptionNumber>(1);
             O.Alphabet = static_cast<TCharTypeUnityOption>(1);
             return Text(CharTypeUnityOptionToIniText(O));
         }},
        {oiColorRegular, u"標準", "the regular colours of the settings bar's colour choice",
         [](OptionWindow& W) { return GridOf(W, true); }, To(u"112233,445566")},
        {oiColorHistory, u"標準", "the colours used last in the settings bar's colour choice",
         [](OptionWindow& W) { return GridOf(W, false); }, To(u"112233,445566")},
        // ---- The AI query ---------------------------------------------------------------------
        {oiAiKind, u"標準", "the service the AI query asks", [](OptionWindow& W) { return AiQuery(W); }},
        {oiChatGPTModel, u"標準", "the model the ChatGPT query asks for",
         [](OptionWindow& W) {
             W.O().AiKind = akChatGpt;
             return AiQuery(W);
         },
         To(u"gpt-test-model")},
        {oiGeminiModel, u"標準", "the model the Gemini query asks for",
         [](OptionWindow& W) {
             W.O().AiKind = akGemini;
             return AiQuery(W);
         },
         To(u"gemini-test-model")},
        {oiAiPromptLimitSecond, u"標準", "a query still unanswered after 91 seconds stopped as timed out",
         [](OptionWindow& W) {
             W.O().AiKind = akChatGpt;
             return AiQuery(W, 91);
         }},
        // ---- The day's typing count ----------------------------------------------------------
        {oiInputCharCountOneDay, u"標準", "the day's count in the document-information label",
         [](OptionWindow& W) { return Label(W, dikInputCharCountOneDay); }},
        {oiInputCharCountOneDayEnable, u"標準", "the day's count offered after the character count in the label",
         [](OptionWindow& W) {
             Label(W, dikCharCount);
             auto* L = dynamic_cast<TPartsDocumentInfo*>(W.Win->DocumentInfo);
             L->Info().ToggleDocumentInfoKind();
             return std::to_string(L->Info().DocumentInfoKind) + " " + DayCountMessage(W);
         }},
        {oiInputCharCountLastDate, u"標準", "the count of a day gone by started afresh as the writer types",
         [](OptionWindow& W) {
             TAppOption& O = W.O();
             const int32_t Count = O.InputCharCountOneDay;
             const RDate Last = O.InputCharCountLastDate;
             O.InputCharCountOneDay = 5;
             W.T.App->AddInputCharCount(1);
             const std::string S = std::to_string(O.InputCharCountOneDay);
             O.InputCharCountOneDay = Count;
             O.InputCharCountLastDate = Last;
             return S;
         },
         [](const RValue&) { return Text(Utf8ToString(DateText(-1))); }},
        {oiInputCharCountLastTime, u"標準", "the day's count message at 18:00",
         [](OptionWindow& W) { return DayCountMessage(W); }, To(u"1700")},
        {oiInputCharCountOneDayMessageDialogVisible, u"標準", "the day's count message at 18:00",
         [](OptionWindow& W) { return DayCountMessage(W); }},
        {oiInputCharCountOneDayMessageDialogMinCharCount, u"標準", "the day's count message at 18:00 after 6,000 characters",
         [](OptionWindow& W) { return DayCountMessage(W); }},
        // ---- The support dialog ---------------------------------------------------------------
        {oiSupportInformationStop, u"標準", "the support dialog's choice not to show its news",
         [](OptionWindow& W) {
             bool Shown = false;
             RDialogScriptAnswer A = DialogAnswerCancel();
             A.During = [&] { Shown = W.T.App->UserInfo.InformationStop; };
             TDialogScript Script({A});
             W.T.App->SupportDialog();
             return Shown ? "news hidden" : "news shown";
         }},
        // ---- At a start -------------------------------------------------------------------------
        {oiAppStartKind, u"標準", "what a start of the program opens",
         [](OptionWindow& W) { return StartReport(W); }},
        {oiNewFileWindowLayout, u"標準", "the place and size of the window a start opens on a new document",
         [](OptionWindow& W) { return StartReport(W); },
         [](const RValue& Old) {
             RWindowLayout L;
             IniTextToWindowLayout(L, Old.S);
             const bool Wide = L.Width == 640;
             L.MonitorIndex = 0;
             L.Left = 20;
             L.Top = 20;
             L.Width = Wide ? 560 : 640;
             L.Height = Wide ? 400 : 480;
             L.Maximized = false;
             return Text(WindowLayoutToIniText(L));
         }},
        // ---- The document's sidebar, comment and the rest --------------------------------------
        {oiSidebarKindOfFile, u"標準", "the sidebar the document brings back, closed from the settings bar and opened again",
         [](OptionWindow& W) { return SidebarOfReopened(W); },
         [](const RValue& Old) {
             RValue V = Old;
             V.N = Old.N == sbOutline ? sbFile : sbOutline;
             return V;
         }},
        {oiComment, u"A4印刷", "the document's comment in the page footer that shows it",
         [](OptionWindow& W) { return FooterOfPage(W); }, To(u"第一稿")},
        {oiOkuriganaHistoryTexts, u"標準", "the okurigana used before, offered by the okurigana command's dialog",
         [](OptionWindow& W) { return OkuriganaOffered(W); }, To(u"テ,ニ")},
        {oiTrashMaxCount, u"標準", "the files the trash keeps after one more is moved into it",
         [](OptionWindow& W) { return TrashKept(W); },
         [](const RValue& Old) {
             RValue V = Old;
             V.N = Old.N == 100 ? 2000 : 100;
             return V;
         }},
        {oiSelectPrinterName, u"A4印刷", "the printer the print dialog offers first",
         [](OptionWindow& W) { return PrinterOffered(W); }, To(u"書斎のプリンター", PrintToPdfPrinterName)},
        {oiSunriseSunsetArea, u"標準", "the daytime shaded on the menu bar's 24-hour clock",
         [](OptionWindow& W) { return SunDial(W); },
         [](const RValue& Old) {
             RValue V = Old;
             V.N = Old.N == ssaWakkanai ? TSunriseSunsetAreaCount - 1 : ssaWakkanai;
             return V;
         }},
    };
}

std::vector<OptionWithoutEffect> FileAndDocumentWithoutEffect() { return {}; }

}  // namespace OptionCheck

TEST(OptionRows, FilesAndDocument) {
    CheckOptionRows(FileAndDocumentRows());
    for (const char* Name : {"documents", "backup", "trash", "diary", "pdf", "fileoption", "image", "emoji", "emoji-enable", "start", "trash-count", "trash-backup", "trash-docs"}) fs::remove_all(RunFolder(Name));
}

// ---- A restart ----------------------------------------------------------------------------------

namespace {

// The first option of a store with a kind (a font name or a plain text among the texts), as the
// settings bar offers it; the style's names are a rename and a pick of their own.
std::vector<TOptionIndex> OneOfEachKind() {
    std::vector<TOptionIndex> Picked;
    using Test = bool (*)(int32_t);
    const Test Stores[] = {[](int32_t I) { return IsWindowOption(I); }, [](int32_t I) { return IsPaneOption(I); },
                           [](int32_t I) { return IsDocumentOption(I); },
                           [](int32_t I) { return IsApplicationOption(I); }};
    enum { Switch, Number, Colour, Font, PlainText, Kinds };
    const auto KindOf = [](int32_t I) {
        switch (OptionDefaults[I].Kind) {
            case ovkBoolean: return int(Switch);
            case ovkInteger: return int(Number);
            case ovkColor: return int(Colour);
            case ovkString: return Name(static_cast<TOptionIndex>(I)).find("FontName") != std::string::npos ? int(Font) : int(PlainText);
            default: return int(Kinds);
        }
    };
    for (const Test& InStore : Stores) {
        bool Have[Kinds] = {};
        for (int32_t I = 0; I < static_cast<int32_t>(std::size(OptionDefaults)); ++I) {
            if (!InStore(I) || I == oiStyleName || I == oiBaseStyleName || OptionDefaults[I].Internal) continue;
            const int K = KindOf(I);
            // A text that names a folder, a style or a date is read as such: a plain text is one
            // the writer types freely.
            if (K == Kinds || Have[K]) continue;
            if (K == PlainText && (Name(static_cast<TOptionIndex>(I)).find("Path") != std::string::npos ||
                                   Name(static_cast<TOptionIndex>(I)).find("Style") != std::string::npos ||
                                   Name(static_cast<TOptionIndex>(I)).find("Date") != std::string::npos ||
                                   Name(static_cast<TOptionIndex>(I)).find("Layout") != std::string::npos))
                continue;
            Have[K] = true;
            Picked.push_back(static_cast<TOptionIndex>(I));
        }
    }
    return Picked;
}

std::string Shown(const RValue& V) {
    switch (V.Kind) {
        case ovkBoolean: return V.B ? "on" : "off";
        case ovkInteger: return std::to_string(V.N);
        case ovkSingle: return std::to_string(V.F);
        case ovkColor: return std::to_string(V.C);
        default: return StringToUtf8(V.S);
    }
}

}  // namespace

// Set through the settings bar, the program closed as the writer closes it and started again on
// the same settings folder and document: every value is back, and the editor draws the same.
TEST(OptionRestart, ValuesSurviveARestart) {
    const std::vector<TOptionIndex> Options = OneOfEachKind();
    ASSERT_GE(Options.size(), 16u);
    std::string Home;
    String Document;
    std::vector<std::pair<TOptionIndex, std::string>> Expected;
    TBitmap Before(1, 1);
    {
        OptionWindow W;
        for (TOptionIndex I : Options) {
            W.Set(I, Changed(I, W.Value(I)));
            Expected.emplace_back(I, Shown(W.Value(I)));
        }
        // The test screen is narrower than a first window: a start keeps a stored window on the
        // screen, so the picture compared is the one of the window kept on the screen.
        W.Win->RefreshWindowLayout(GetFormWindowLayout(W.Win->Form()->Handle()));
        Before = W.Grab();
        Document = Doc(W)->FileNameWithPathWithExt();
        EXPECT_TRUE(W.T.Main->Close());
        EXPECT_GT(W.T.Ended, 0) << "the program ended";
        // The scratch user's folder is kept for the second start.
        Home = W.T.User.Folder.path;
        W.T.User.Folder.path.clear();
    }
    TempFolder Kept{"vellumo-kept-"};
    fs::remove_all(Kept.path);
    Kept.path = Home;
    {
        ShellTestApp T;
        // The second start reads its settings where the first wrote them.
        const std::string Own = T.User.Folder.path;
        fs::remove_all(Own);
        fs::create_directory_symlink(Home, Own);
        // The first run's instance socket is the test's leftover (its program object outlives
        // the end): the second start must not hand its document to it.
        fs::remove_all(Home + "/run");
        fs::create_directory(Home + "/run");
        fs::permissions(Home + "/run", fs::perms::owner_all);
        // The program reads its settings file as it starts: the application object is made
        // again now that the folder holds the first run's files.
        T.App.reset();
        T.App = std::make_unique<TEditApp>();
        T.App->OnApplicationTerminate = [&T] { ++T.Ended; };
        T.Start({Document});
        TWin* Win = T.App->Win;
        ASSERT_TRUE(Win);
        // The document opened again, as the writer opens it from the file history.
        if (!Win->CurrentTextFile || Win->CurrentTextFile->FileNameWithPathWithExt() != Document)
            Win->EditFile->LoadFile(Document, etResearch);
        ASSERT_TRUE(Win->CurrentTextFile);
        for (const auto& [I, Value] : Expected) {
            SCOPED_TRACE(Name(I));
            RValue V;
            if (IsWindowOption(I)) V = Win->WinStyle.GetValue(I);
            else if (IsPaneOption(I)) V = Win->WinStyle.WorkStyles[wpMain].GetValue(I);
            else if (IsDocumentOption(I)) V = Win->CurrentTextFile->Option()->GetValue(I);
            else V = T.App->Option().GetValue(I);
            EXPECT_EQ(Shown(V), Value);
        }
        TWork* Main = Win->MainWork();
        for (int32_t I = 0; I < 400 && Main && Main->Analyze && !Main->Analyze->AllCharCountDone; ++I) {
            Vcl_ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int32_t I = 0; I < 20; ++I) Vcl_ProcessMessages();
        const TBitmap After = GrabEditorWithoutCaret(*Win);
        EXPECT_TRUE(SameImage(Before, After)) << "the editor draws as before the restart: " << Before.Width() << "x"
                                              << Before.Height() << " then " << After.Width() << "x" << After.Height();
        fs::remove(Own);
        T.User.Folder.path = Own;
    }
}


// Not a check of its own: the second program the rows' start reading runs, in a process of its
// own, on a copy of the first program's settings folder; it writes what the start opened.
TEST(OptionRestart, DISABLED_StartForARow) {
    const char* From = std::getenv("VELLUMO_ROWS_START_FROM");
    const char* Report = std::getenv("VELLUMO_ROWS_START_REPORT");
    if (!From || !Report) GTEST_SKIP() << "run by the rows' start reading";
    ShellTestApp T;
    for (const char* Sub : {"config", "data"}) {
        std::error_code E;
        fs::copy(std::string(From) + "/" + Sub, T.User.Folder + "/" + Sub,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, E);
    }
    // The settings file is read as the application object is made.
    T.App.reset();
    T.App = std::make_unique<TEditApp>();
    T.App->OnApplicationTerminate = [&T] { ++T.Ended; };
    // The first window was made with the first application object: the new one starts in it.
    T.App->Win = T.Main->Win();
    T.Start({});
    std::string S;
    for (int32_t I = 0; I < T.Sdi->FormCount(); ++I) {
        TFormEdit* F = T.Form(I);
        if (!F || !F->Win()) continue;
        S += "window:";
        for (const String& Name : ShellTestApp::Documents(F->Win()))
            S += " " + (Name.empty() ? std::string("new") : StringToUtf8(All_FileNameWithoutPathWithExt(Name)));
        const RWindowLayout L = GetFormWindowLayout(F->Handle());
        S += " at " + std::to_string(L.Width) + "x" + std::to_string(L.Height) + "; ";
    }
    std::ofstream(Report) << S;
    // Ended here, without the program's end (nothing of this start is to be kept): its scratch
    // folder goes with it.
    std::error_code E;
    fs::remove_all(T.User.Folder.path, E);
    std::fflush(nullptr);
    std::_Exit(0);
}
