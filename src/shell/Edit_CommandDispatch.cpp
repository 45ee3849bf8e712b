// - Dispatch table (`Edit_CommandDispatch`): not available, do nothing, option rows (run by
//   `ExecuteOptionCommand`, see "Option change and option commands"); every other command runs once
//   its operation has a handler. A gap whose command has an option-command row (itemizing, notes,
//   the date format) becomes an option row, without a group. Run: windows and documents (open, open
//   in a further window, the list opens, encodings, tabs, save, save-as, save options, clean-ups,
//   close, statistics views, synopsis), writing support (characters, library, ideas), selection,
//   editing, decorations and side lines, paragraph markup, kanbun, notes, separators, page breaks,
//   conversions, indents and alignment, restore and joining, the input commands, caret moves and
//   jumps, scrolls, outline tree and node commands, find, replace, web searches, AI (with the
//   synopsis lengths), links, bookmarks, the body popup, and the application's version, support,
//   update, emoji and key customising commands, and the sidebar, diary, printing, export and
//   settings-file commands. No gaps are left: the help menu's four web pages (`cmHelp`,
//   `cmTrouble`, `cmHomepage`, `cmX`) open `TEditApp::WebPageAddress`, build settings like the
//   update address (CMake cache strings `VELLUMO_HELP_ADDRESS`, `VELLUMO_TROUBLE_ADDRESS`,
//   `VELLUMO_HOMEPAGE_ADDRESS`, `VELLUMO_X_ADDRESS`; packagers set them), and only when they are
//   web addresses.

#include "shell/Edit_CommandDispatch.h"

#include <array>

#include "shell/Edit_Command.h"
#include "shell/Edit_OptionCommand.h"

namespace {

struct RDispatchRange {
    uint16_t First, Last;
    TCommandDispatchKind Kind;
    TCommandGap Gap;
};

// Consecutive ids of the same kind, in id order, covering every command once.
const RDispatchRange kDispatchRanges[] = {
    {0, 9, cdNotAvailable, cgNone},  // None .. WindowAddMenu
    {10, 11, cdGap, cgWindow},  // WindowAddFileNew .. WindowAddFileOpen
    {12, 12, cdNotAvailable, cgNone},  // WindowAddFileRegularMenu
    {13, 13, cdGap, cgWindow},  // WindowAddFileRegular
    {14, 14, cdNotAvailable, cgNone},  // WindowAddFileHistoryMenu
    {15, 15, cdGap, cgWindow},  // WindowAddFileHistory
    {16, 16, cdNotAvailable, cgNone},  // WindowAddFileUseCountMenu
    {17, 17, cdGap, cgWindow},  // WindowAddFileUseCount
    {18, 18, cdNotAvailable, cgNone},  // WindowChangeMenu
    {19, 20, cdGap, cgWindow},  // WindowChange .. WindowClose
    {21, 22, cdOption, cgNone},  // ChangeWinStyle_OnlySidebarEditorToggle .. ChangeWinStyle_OnlySidebarEditorCancel
    {23, 24, cdGap, cgWindow},  // WindowFullScreenToggle .. ChangeWork
    {25, 26, cdGap, cgFile},  // FileNew .. FileOpen
    {27, 27, cdNotAvailable, cgNone},  // FileRegularMenu
    {28, 28, cdGap, cgFile},  // FileRegular
    {29, 29, cdNotAvailable, cgNone},  // FileHistoryMenu
    {30, 30, cdGap, cgFile},  // FileHistory
    {31, 31, cdNotAvailable, cgNone},  // FileUseCountMenu
    {32, 32, cdGap, cgFile},  // FileUseCount
    {33, 33, cdNotAvailable, cgNone},  // FilebarMenu
    {34, 34, cdGap, cgSidebar},  // Filebar
    {35, 35, cdNotAvailable, cgNone},  // FilebarAddPathMenu
    {36, 43, cdGap, cgSidebar},  // FilebarAddPath .. FilebarOpenFileAddWindow
    {44, 44, cdGap, cgWriting},  // Diarybar
    {45, 46, cdNotAvailable, cgNone},  // FileOperateMenu .. FileTabMoveMenu
    {47, 50, cdGap, cgFile},  // FileTabMoveTop .. FileTabMoveNext
    {51, 52, cdNotAvailable, cgNone},  // FileEncodeMenu .. FileEncodeReopenMenu
    {53, 53, cdGap, cgFile},  // FileEncodeReopen
    {54, 54, cdNotAvailable, cgNone},  // FileEncodeSaveMenu
    {55, 55, cdGap, cgFile},  // FileEncodeSave
    {56, 57, cdNotAvailable, cgNone},  // ChangeFileOption_DeadlineMenu .. FileRegularCustMenu
    {58, 60, cdGap, cgFile},  // FileRegularAdd .. FileRegularClear
    {61, 61, cdNotAvailable, cgNone},  // ChangeFileOption_DocumentInfoMenu
    {62, 64, cdOption, cgNone},  // ChangeFileOption_DocumentInfo .. ChangeFileOption_ResetUseCount
    {65, 66, cdGap, cgFile},  // DocumentInfoView .. ScenarioInfoView
    {67, 75, cdOption, cgNone},  // ChangeFileOption_DeadlineDate .. ChangeFileOption_DeadlineClear
    {76, 77, cdNotAvailable, cgNone},  // WrintingSupportMenu .. SynopsisMenu
    {78, 82, cdGap, cgWriting},  // SynopsisOpen .. SynopsisAi1000
    {83, 83, cdNotAvailable, cgNone},  // CharactorMenu
    {84, 85, cdGap, cgWriting},  // Charactorbar .. CharactorAdd
    {86, 86, cdNotAvailable, cgNone},  // CharactorDelMenu
    {87, 88, cdGap, cgWriting},  // CharactorDelIndex .. CharactorDel
    {89, 89, cdNotAvailable, cgNone},  // CharactorEditMenu
    {90, 91, cdGap, cgWriting},  // CharactorEditIndex .. CharactorEdit
    {92, 92, cdNotAvailable, cgNone},  // CharactorMoveMenu
    {93, 96, cdGap, cgWriting},  // CharactorTop .. CharactorBottom
    {97, 97, cdNotAvailable, cgNone},  // LibraryMenu
    {98, 99, cdGap, cgWriting},  // Librarybar .. LibraryAdd
    {100, 100, cdNotAvailable, cgNone},  // LibraryDelMenu
    {101, 102, cdGap, cgWriting},  // LibraryDelIndex .. LibraryDel
    {103, 103, cdNotAvailable, cgNone},  // LibraryEditMenu
    {104, 105, cdGap, cgWriting},  // LibraryEditIndex .. LibraryEdit
    {106, 106, cdNotAvailable, cgNone},  // LibraryMoveMenu
    {107, 110, cdGap, cgWriting},  // LibraryTop .. LibraryBottom
    {111, 111, cdNotAvailable, cgNone},  // IdeaMenu
    {112, 113, cdGap, cgWriting},  // Ideabar .. IdeaAdd
    {114, 114, cdNotAvailable, cgNone},  // IdeaDelMenu
    {115, 116, cdGap, cgWriting},  // IdeaDelIndex .. IdeaDel
    {117, 117, cdNotAvailable, cgNone},  // IdeaEditMenu
    {118, 119, cdGap, cgWriting},  // IdeaEditIndex .. IdeaEdit
    {120, 120, cdNotAvailable, cgNone},  // IdeaMoveMenu
    {121, 124, cdGap, cgWriting},  // IdeaTop .. IdeaBottom
    {125, 125, cdNotAvailable, cgNone},  // FileCleanup
    {126, 132, cdGap, cgFile},  // BackupCleanup .. FileSaveAs
    {133, 133, cdNotAvailable, cgNone},  // FileAllAutoSaveFile
    {134, 134, cdGap, cgFile},  // FileAllSaveFile: the File menu offers it
    {135, 135, cdGap, cgFile},  // FileSaveOptionDialog
    {136, 136, cdOption, cgNone},  // ChangeFileOption_FileAutoSaveEnable
    {137, 137, cdNotAvailable, cgNone},  // PrintExportMenu
    {138, 144, cdGap, cgExport},  // Print .. ExportDiff
    {145, 145, cdNotAvailable, cgNone},  // ExportEtcMenu
    {146, 149, cdGap, cgExport},  // ExportEtcDeleteMarkup .. ExportEtcHeading
    {150, 150, cdNotAvailable, cgNone},  // FileCloseMenu
    {151, 153, cdGap, cgFile},  // FileClose .. FileCloseAll
    {154, 154, cdGap, cgWindow},  // Terminate
    {155, 155, cdNotAvailable, cgNone},  // SelectMenu
    {156, 173, cdGap, cgEdit},  // SelectOneChar .. BsParagraph
    {174, 177, cdNothing, cgNone},  // BsNode .. BsPaper
    {178, 182, cdGap, cgEdit},  // BsAll .. DelParagraph
    {183, 186, cdNothing, cgNone},  // DelNode .. DelPaper
    {187, 211, cdGap, cgEdit},  // DelAll .. Copy
    {212, 212, cdNotAvailable, cgNone},  // EditEtcMenu
    {213, 224, cdGap, cgEdit},  // CopyOneChar .. CopyAllWithoutVlMarkup
    {225, 227, cdNotAvailable, cgNone},  // DecoMenu .. DecoPopupMenu
    {228, 235, cdGap, cgDecoInput},  // RegularDeco .. RegularDeco7
    {236, 236, cdOption, cgNone},  // ChangeAppOption_RegularDecoCustomize
    {237, 237, cdNotAvailable, cgNone},  // FontStyleMenu
    {238, 240, cdGap, cgDecoInput},  // Bold .. Emphasis
    {241, 241, cdNotAvailable, cgNone},  // FontChangeMenu
    {242, 243, cdGap, cgDecoInput},  // FontChange .. VerticalRow
    {244, 244, cdNotAvailable, cgNone},  // TextColorBackColorMenu
    {245, 248, cdGap, cgDecoInput},  // TextColor .. BackOpacity
    {249, 249, cdNotAvailable, cgNone},  // BosenMenu
    {250, 250, cdNothing, cgNone},  // BosenUnderMenu
    {251, 256, cdGap, cgDecoInput},  // BosenUnderTextColor .. BosenUnderRed
    {257, 257, cdNothing, cgNone},  // BosenThickUnderMenu
    {258, 263, cdGap, cgDecoInput},  // BosenThickUnderTextColor .. BosenThickUnderRed
    {264, 264, cdNothing, cgNone},  // BosenDoubleUnderMenu
    {265, 270, cdGap, cgDecoInput},  // BosenDoubleUnderTextColor .. BosenDoubleUnderRed
    {271, 271, cdNothing, cgNone},  // BosenCenterMenu
    {272, 277, cdGap, cgDecoInput},  // BosenCenterTextColor .. BosenCenterRed
    {278, 278, cdNothing, cgNone},  // BosenDoubleCenterMenu
    {279, 284, cdGap, cgDecoInput},  // BosenDoubleCenterTextColor .. BosenDoubleCenterRed
    {285, 285, cdNothing, cgNone},  // BosenDotMenu
    {286, 291, cdGap, cgDecoInput},  // BosenDotTextColor .. BosenDotRed
    {292, 292, cdNothing, cgNone},  // BosenThickDotMenu
    {293, 298, cdGap, cgDecoInput},  // BosenThickDotTextColor .. BosenThickDotRed
    {299, 299, cdNothing, cgNone},  // BosenWaveMenu
    {300, 305, cdGap, cgDecoInput},  // BosenWaveTextColor .. BosenWaveRed
    {306, 306, cdNothing, cgNone},  // BosenBigWaveMenu
    {307, 312, cdGap, cgDecoInput},  // BosenBigWaveTextColor .. BosenBigWaveRed
    {313, 313, cdNothing, cgNone},  // BosenNarrowMarkerMenu
    {314, 319, cdGap, cgDecoInput},  // BosenNarrowMarkerTextColor .. BosenNarrowMarkerRed
    {320, 320, cdNothing, cgNone},  // BosenMarkerMenu
    {321, 326, cdGap, cgDecoInput},  // BosenMarkerTextColor .. BosenMarkerRed
    {327, 327, cdNothing, cgNone},  // BosenHandMenu
    {328, 333, cdGap, cgDecoInput},  // BosenHandTextColor .. BosenHandRed
    {334, 334, cdNothing, cgNone},  // BosenBoxMenu
    {335, 341, cdGap, cgDecoInput},  // BosenBoxTextColor .. BosenDialog
    {342, 342, cdNotAvailable, cgNone},  // FontScaleMenu
    {343, 354, cdGap, cgDecoInput},  // FontScaleDialog .. FontScaleSmall5
    {355, 355, cdNotAvailable, cgNone},  // SmallStrMenu
    {356, 358, cdGap, cgDecoInput},  // SmallStrUpper .. Warichu
    {359, 359, cdNotAvailable, cgNone},  // RubiMenu
    {360, 363, cdGap, cgDecoInput},  // Rubi .. RubiVlMarkupOrAozora
    {364, 364, cdNotAvailable, cgNone},  // BotenMenu
    {365, 373, cdGap, cgDecoInput},  // BotenGoma .. BotenBatu
    {374, 374, cdNotAvailable, cgNone},  // BotenReverseMenu
    {375, 384, cdGap, cgDecoInput},  // BotenReverseGoma .. BotenKakuyomu
    {385, 385, cdNotAvailable, cgNone},  // KanbunMenu
    {386, 399, cdGap, cgDecoInput},  // KanbunRe .. KanbunDelete
    {400, 400, cdNotAvailable, cgNone},  // ParagraphDecoMenu
    {401, 412, cdGap, cgDecoInput},  // ParagraphBold .. DelDecoParagraph
    {413, 413, cdNotAvailable, cgNone},  // DelDecoMenu
    {414, 416, cdGap, cgDecoInput},  // DelDeco .. DelDecoAll
    {417, 417, cdNotAvailable, cgNone},  // InputMenu
    {418, 420, cdGap, cgEdit},  // InputReturn .. PasteWithoutVlMarkup
    {421, 421, cdNotAvailable, cgNone},  // PhraseMenu
    {422, 431, cdGap, cgDecoInput},  // Phrase1 .. ChangeAppOption_AddPhraseSelectedText
    {432, 433, cdOption, cgNone},  // ChangeAppOption_PhraseDialog .. ChangeAppOption_ClearPhrase
    {434, 434, cdNotAvailable, cgNone},  // InputKakkoMenu
    {435, 436, cdGap, cgDecoInput},  // InputKakko .. DeleteKakko
    {437, 437, cdOption, cgNone},  // ChangeAppOption_KakkoCandidateCust
    {438, 440, cdNotAvailable, cgNone},  // InputEmojiMenu .. InputEmojiRegularMenu
    {441, 441, cdGap, cgDecoInput},  // InputEmojiRegular
    {442, 442, cdGap, cgApp},  // EditEmojiRegular
    {443, 443, cdNotAvailable, cgNone},  // InputEmojiHistoryMenu
    {444, 444, cdGap, cgDecoInput},  // InputEmojiHistory
    {445, 445, cdNotAvailable, cgNone},  // InputEmojiCategoryMenu
    {446, 446, cdGap, cgDecoInput},  // InputEmojiCategory
    {447, 448, cdNotAvailable, cgNone},  // InputSpecialKanaMenu .. InputDakuonKanaMenu
    {449, 449, cdGap, cgDecoInput},  // InputDakuonKana
    {450, 450, cdNotAvailable, cgNone},  // InputHanDakuonKanaMenu
    {451, 451, cdGap, cgDecoInput},  // InputHanDakuonKana
    {452, 452, cdNotAvailable, cgNone},  // InputSmallKanaMenu
    {453, 453, cdGap, cgDecoInput},  // InputSmallKana
    {454, 454, cdNotAvailable, cgNone},  // InputOldKanaMenu
    {455, 455, cdGap, cgDecoInput},  // InputOldKana
    {456, 456, cdNotAvailable, cgNone},  // ItemizeMenu
    {457, 457, cdGap, cgDecoInput},  // ItemizeListmarkEnable
    {458, 458, cdNotAvailable, cgNone},  // ItemizeListmarkInputMenu
    {459, 461, cdGap, cgDecoInput},  // ItemizeListmarkInput .. ItemizeNumberIrohaniEnable
    {462, 462, cdNotAvailable, cgNone},  // NoteMenu
    {463, 466, cdGap, cgDecoInput},  // InputNote .. NoteMarkVisible
    {467, 467, cdNotAvailable, cgNone},  // NoteMarkPositionMenu
    {468, 468, cdGap, cgDecoInput},  // NoteMarkPosition
    {469, 469, cdGap, cgSidebar},  // Notebar
    {470, 470, cdNotAvailable, cgNone},  // InputDateTimeMenu
    {471, 472, cdGap, cgDecoInput},  // InputToDayTimeFormat .. DayTimeFormatDialog
    {473, 473, cdNotAvailable, cgNone},  // InputToDayWithoutWeekMenu
    {474, 474, cdGap, cgDecoInput},  // InputToDayWithoutWeek
    {475, 475, cdNotAvailable, cgNone},  // InputToDayWithWeekMenu
    {476, 476, cdGap, cgDecoInput},  // InputToDayWithWeek
    {477, 477, cdNotAvailable, cgNone},  // InputTimeMenu
    {478, 478, cdGap, cgDecoInput},  // InputTime
    {479, 480, cdNotAvailable, cgNone},  // InputScenarioMenu .. InputHashiraMenu
    {481, 492, cdGap, cgDecoInput},  // InputHashiraEpisode .. InputHashiraShootedNoLineANumber
    {493, 493, cdNotAvailable, cgNone},  // InputScenarioSerifuMenu
    {494, 497, cdGap, cgDecoInput},  // InputScenarioSerifu .. InputScenarioSenSen
    {498, 498, cdNotAvailable, cgNone},  // InputScenarioEndMenu
    {499, 499, cdGap, cgDecoInput},  // InputScenarioEnd
    {500, 500, cdNotAvailable, cgNone},  // InputSeparatorMenu
    {501, 501, cdGap, cgDecoInput},  // InputSeparator
    {502, 502, cdOption, cgNone},  // ChangeAppOption_SeparatorMenuCust
    {503, 503, cdGap, cgDecoInput},  // InputSeparatorDialog
    {504, 504, cdNotAvailable, cgNone},  // KaiPageMenu
    {505, 506, cdGap, cgDecoInput},  // KaiPageInput .. KaiPageDelete
    {507, 507, cdNotAvailable, cgNone},  // HenkanMenu
    {508, 508, cdGap, cgFind},  // Replace
    {509, 515, cdGap, cgFormat},  // Zen .. CharTypeUnity
    {516, 517, cdNotAvailable, cgNone},  // SeikeiMenu .. IndentMenu
    {518, 525, cdGap, cgFormat},  // IndentInc .. TopIndentClear
    {526, 526, cdNotAvailable, cgNone},  // MadomidashiMenu
    {527, 527, cdGap, cgFormat},  // MadomidashiCharLength
    {528, 528, cdNotAvailable, cgNone},  // MadomidashiFontScaleMenu
    {529, 535, cdGap, cgFormat},  // MadomidashiFontScaleBig5 .. MadomidashiClear
    {536, 536, cdNotAvailable, cgNone},  // JizumeMenu
    {537, 538, cdGap, cgFormat},  // JizumeHankakuLength .. JizumeClear
    {539, 539, cdNotAvailable, cgNone},  // AlignmentMenu
    {540, 545, cdGap, cgFormat},  // AlignmentLeft .. AlignmentClear
    {546, 546, cdNotAvailable, cgNone},  // RestoreMenu
    {547, 551, cdGap, cgFormat},  // Restore .. RestoreCopyAllInsertReturnUnenable
    {552, 552, cdNotAvailable, cgNone},  // ConnectMenu
    {553, 554, cdGap, cgFormat},  // Connect .. ConnectDeleteSpace
    {555, 555, cdNotAvailable, cgNone},  // RestoreScenarioMenu
    {556, 557, cdGap, cgFormat},  // RestoreScenario .. RestoreScenarioWithoutTogakiRenketu
    {558, 559, cdGap, cgEdit},  // Undo .. Redo
    {560, 562, cdGap, cgFind},  // Findbar .. FindCaretOrSelectWord
    {563, 563, cdNotAvailable, cgNone},  // FindByHistoryMenu
    {564, 564, cdGap, cgFind},  // FindByHistory
    {565, 565, cdNotAvailable, cgNone},  // FindJumpMenu
    {566, 569, cdGap, cgFind},  // FindPrev .. FindBottom
    {570, 570, cdNotAvailable, cgNone},  // FindOptionMenu
    {571, 577, cdGap, cgFind},  // FindOptionZenHan .. FindReplaceHidtoryClear
    {578, 578, cdNotAvailable, cgNone},  // NetMenu
    {579, 586, cdGap, cgFind},  // ExecuteInternet1 .. ExecuteInternet8
    {587, 587, cdNotAvailable, cgNone},  // AiMenu
    {588, 596, cdGap, cgFind},  // ExecuteAi1 .. ExecuteAiStop
    {597, 597, cdGap, cgSidebar},  // Aibar
    {598, 598, cdNotAvailable, cgNone},  // LinkMenu
    {599, 600, cdGap, cgFind},  // ExecuteUrl .. ExecuteMail
    {601, 601, cdNotAvailable, cgNone},  // PopupMenuEditorBodySearch
    {602, 611, cdGap, cgFind},  // PopupMenuEditorBodySearchFindCaretWord .. PopupMenuEditorBodySearchAi8
    {612, 612, cdNotAvailable, cgNone},  // BookmarkMenu
    {613, 613, cdGap, cgSidebar},  // Bookmarkbar
    {614, 614, cdGap, cgFind},  // BookmarkbarLineNoVisible
    {615, 618, cdGap, cgFind},  // BookmarkOnOff .. BookmarkClear
    {619, 619, cdNotAvailable, cgNone},  // JumpkMenu
    {620, 641, cdGap, cgCaret},  // CursorLeft .. CaretHeadingForward
    {642, 642, cdNotAvailable, cgNone},  // CaretHeadingNoMenu
    {643, 660, cdGap, cgCaret},  // CaretHeadingNo .. ScrollCharDownGamen
    {661, 661, cdGap, cgSidebar},  // Outlinebar
    {662, 662, cdNotAvailable, cgNone},  // OutlineAnalyzeMenu
    {663, 663, cdOption, cgNone},  // ChangeWorkStyle_OutlineEnable
    {664, 664, cdGap, cgSidebar},  // RefreshOutlinebar
    {665, 665, cdNotAvailable, cgNone},  // ChangeWorkStyle_OutlineKindMenu
    {666, 670, cdOption, cgNone},  // ChangeWorkStyle_OutlineKindLevelHeader .. ChangeWorkStyle_OutlineKindDaihon
    {671, 671, cdNotAvailable, cgNone},  // ChangeWorkStyle_OutlineKindLevelHeaderMenu
    {672, 675, cdOption, cgNone},  // ChangeWorkStyle_OutlineKindLevelHeaderText .. ChangeWorkStyle_OutlineKindLevelHeaderTextFoldedChecked
    {676, 676, cdNotAvailable, cgNone},  // ChangeWorkStyle_OutlineKindOneCharHeaderMenu
    {677, 677, cdOption, cgNone},  // ChangeWorkStyle_OutlineKindOneCharHeaderText
    {678, 678, cdNotAvailable, cgNone},  // ChangeWorkStyle_OutlineKindNumberHeaderMenu
    {679, 681, cdOption, cgNone},  // ChangeWorkStyle_OutlineKindNumberHeaderPrevText .. ChangeWorkStyle_OutlineKindNumberHeaderIrohaniEnable
    {682, 683, cdNotAvailable, cgNone},  // OutlinebarAppearanceMenu .. OutlinebarLineNoMenu
    {684, 684, cdOption, cgNone},  // ChangeWinStyle_OutlinebarLineNoVisible
    {685, 685, cdNotAvailable, cgNone},  // OutlinebarLineNoKindMenu
    {686, 691, cdOption, cgNone},  // OutlinebarLineNoKindSimpleIndex .. OutlinebarLineNoKindSceneNumber
    {692, 692, cdNotAvailable, cgNone},  // OutlinebarTreeAppearanceMenu
    {693, 693, cdOption, cgNone},  // ChangeWorkStyle_OutlinebarTreelineVisible
    {694, 694, cdNotAvailable, cgNone},  // ChangeWorkStyle_OutlinebarTreelineKindMenu
    {695, 699, cdOption, cgNone},  // ChangeWorkStyle_OutlinebarTreelineKindNone .. ChangeWorkStyle_OutlinebarTreeKindToggle
    {700, 700, cdNotAvailable, cgNone},  // ChangeWorkStyle_OutlinebarTreeKnotKindMenu
    {701, 706, cdOption, cgNone},  // ChangeWorkStyle_OutlinebarTreeKnotKindPlusMinus .. ChangeWorkStyle_OutlinebarTreeKnotKindToggle
    {707, 707, cdNotAvailable, cgNone},  // ChangeWorkStyle_OutlinebarGraphMenu
    {708, 710, cdOption, cgNone},  // ChangeWorkStyle_OutlinebarGraphVisible .. ChangeWorkStyle_OutlinebarGraphOpacity
    {711, 711, cdNotAvailable, cgNone},  // OutlineHeadingBodyMenu
    {712, 715, cdOption, cgNone},  // ChangeWorkStyle_HeadingBodyEnable .. ChangeWorkStyle_HeadingBodyFontScaleupEnable
    {716, 716, cdNotAvailable, cgNone},  // ChangeWorkStyle_HeadingBodyFontNameMenu
    {717, 722, cdOption, cgNone},  // ChangeWorkStyle_HeadingBodyFontName .. ChangeWorkStyle_HeadingBodyBackOpacity
    {723, 723, cdNotAvailable, cgNone},  // OutlinebarTreeMenu
    {724, 727, cdGap, cgOutline},  // OutlinebarTreeOpen .. OutlinebarNodeOpenCloseToggle
    {728, 728, cdNotAvailable, cgNone},  // NodeEditMenu
    {729, 734, cdGap, cgOutline},  // NodeMovePrev .. NodeDel
    {735, 735, cdNotAvailable, cgNone},  // NodeOnlyMenu
    {736, 739, cdOption, cgNone},  // ChangeWorkStyle_NodeOnlyMode .. ChangeWorkStyle_NodeOnlyModeFrameColor
    {740, 740, cdGap, cgOutline},  // NodeEmptyInputLine
    {741, 741, cdNotAvailable, cgNone},  // OutlinebarCheckMenu
    {742, 742, cdOption, cgNone},  // ChangeWorkStyle_OutlinebarCheckVisible
    {743, 743, cdGap, cgOutline},  // HeadingCheckExecute
    {744, 744, cdNotAvailable, cgNone},  // HeadingFixMenu
    {745, 745, cdOption, cgNone},  // ChangeWorkStyle_HeadingFixVisible
    {746, 746, cdNotAvailable, cgNone},  // ChangeWorkStyle_HeadingFixDirectionMenu
    {747, 750, cdOption, cgNone},  // ChangeWorkStyle_HeadingFixDirectionTop .. ChangeWorkStyle_HeadingFixDirectionRight
    {751, 751, cdNotAvailable, cgNone},  // ChangeWorkStyle_HeadingFixFontNameMenu
    {752, 760, cdOption, cgNone},  // ChangeWorkStyle_HeadingFixFontName .. ChangeWorkStyle_HeadingFixBackColor
    {761, 761, cdNotAvailable, cgNone},  // ChangeWorkStyle_HeadingFixLevelMenu
    {762, 762, cdOption, cgNone},  // ChangeWorkStyle_HeadingFixLevelVisible
    {763, 763, cdNotAvailable, cgNone},  // ChangeWorkStyle_HeadingFixLevelKindMenu
    {764, 765, cdOption, cgNone},  // ChangeWorkStyle_HeadingFixLevelKindChapter .. ChangeWorkStyle_HeadingFixHeadingFixLevelKindHeadingStr
    {766, 766, cdNotAvailable, cgNone},  // ChangeWorkStyle_HeadingFixLevelFontNameMenu
    {767, 768, cdOption, cgNone},  // ChangeWorkStyle_HeadingFixLevelFontName .. ChangeWorkStyle_HeadingFixLevelFontSizeRatio
    {769, 770, cdNotAvailable, cgNone},  // ChangeAppOption_StyleSelectMenu .. ChangeAppOption_StyleTabSelectMenu
    {771, 772, cdOption, cgNone},  // ChangeAppOption_StyleSelect .. ChangeAppOption_StyleTabSelect
    {773, 774, cdNotAvailable, cgNone},  // ChangeAppOption_StyleManagementMenu .. ChangeAppOption_StyleTabAddStyleMenu
    {775, 776, cdOption, cgNone},  // ChangeAppOption_StyleTabAddStyle .. ChangeAppOption_StyleTabRemoveStyle
    {777, 777, cdNotAvailable, cgNone},  // ChangeAppOption_StyleTabMoveMenu
    {778, 790, cdOption, cgNone},  // ChangeAppOption_StyleTabMoveTop .. ChangeAppOption_StyleAllDefault
    {791, 791, cdNotAvailable, cgNone},  // ChangeWorkStyle_PaperMenu
    {792, 792, cdOption, cgNone},  // ChangeWorkStyle_PaperVisible
    {793, 793, cdNotAvailable, cgNone},  // ChangeWorkStyle_PaperPortraitMenu
    {794, 796, cdOption, cgNone},  // ChangeWorkStyle_PaperPortrait .. ChangeWorkStyle_PaperPortraitToggle
    {797, 797, cdNotAvailable, cgNone},  // ChangeWorkStyle_PaperArrangeMenu
    {798, 800, cdOption, cgNone},  // ChangeWorkStyle_PaperArrangeAuto .. ChangeWorkStyle_PaperArrangeHorizontal
    {801, 801, cdNotAvailable, cgNone},  // ChangeWorkStyle_PaperDivideMenu
    {802, 806, cdOption, cgNone},  // ChangeWorkStyle_PaperDivide1 .. ChangeWorkStyle_PaperDivideToggle
    {807, 807, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageMarginMenu
    {808, 812, cdOption, cgNone},  // ChangeWorkStyle_PageMarginVisible .. ChangeWorkStyle_PageMarginMinimum
    {813, 813, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreMenu
    {814, 815, cdOption, cgNone},  // ChangeWorkStyle_PageNombreHeaderVisible .. ChangeWorkStyle_PageNombreHeaderNombreCommand
    {816, 817, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreHeaderTemplateMenu .. ChangeWorkStyle_PageNombreHeaderTemplateLeftMenu
    {818, 818, cdOption, cgNone},  // ChangeWorkStyle_PageNombreHeaderTemplateLeft
    {819, 819, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreHeaderTemplateCenterMenu
    {820, 820, cdOption, cgNone},  // ChangeWorkStyle_PageNombreHeaderTemplateCenter
    {821, 821, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreHeaderTemplateRightMenu
    {822, 822, cdOption, cgNone},  // ChangeWorkStyle_PageNombreHeaderTemplateRight
    {823, 823, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreHeaderDecoMenu
    {824, 824, cdOption, cgNone},  // ChangeWorkStyle_PageNombreHeaderDecoVisible
    {825, 827, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreHeaderDecoKindMenu .. ChangeWorkStyle_PageNombreHeaderFontNameMenu
    {828, 833, cdOption, cgNone},  // ChangeWorkStyle_PageNombreHeaderFontName .. ChangeWorkStyle_PageNombreFooterNombreCommand
    {834, 835, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreFooterTemplateMenu .. ChangeWorkStyle_PageNombreFooterTemplateLeftMenu
    {836, 836, cdOption, cgNone},  // ChangeWorkStyle_PageNombreFooterTemplateLeft
    {837, 837, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreFooterTemplateCenterMenu
    {838, 838, cdOption, cgNone},  // ChangeWorkStyle_PageNombreFooterTemplateCenter
    {839, 839, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreFooterTemplateRightMenu
    {840, 840, cdOption, cgNone},  // ChangeWorkStyle_PageNombreFooterTemplateRight
    {841, 841, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreFooterDecoMenu
    {842, 842, cdOption, cgNone},  // ChangeWorkStyle_PageNombreFooterDecoVisible
    {843, 845, cdNotAvailable, cgNone},  // ChangeWorkStyle_PageNombreFooterDecoKindMenu .. ChangeWorkStyle_PageNombreFooterFontNameMenu
    {846, 856, cdOption, cgNone},  // ChangeWorkStyle_PageNombreFooterFontName .. ChangeWorkStyle_UsePrintStyle
    {857, 857, cdNotAvailable, cgNone},  // ChangeWorkStyle_PrintStyleNameMenu
    {858, 858, cdOption, cgNone},  // ChangeWorkStyle_PrintStyleName
    {859, 859, cdNotAvailable, cgNone},  // ChangeWorkStyle_ZoomMenu
    {860, 872, cdOption, cgNone},  // ChangeWorkStyle_ZoomNormal .. ChangeWorkStyle_Zoom
    {873, 873, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorMenu
    {874, 875, cdGap, cgSidebar},  // Fontbar .. Colorbar
    {876, 876, cdNotAvailable, cgNone},  // ChangeWorkStyle_DarkModeMenu
    {877, 877, cdOption, cgNone},  // ChangeWorkStyle_DarkModeEnable
    {878, 878, cdNotAvailable, cgNone},  // ChangeWorkStyle_DarkModeStyleNameMenu
    {879, 879, cdOption, cgNone},  // ChangeWorkStyle_DarkModeStyleName
    {880, 881, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorNormalFontMenu .. ChangeWorkStyle_NormalFontNameMenu
    {882, 883, cdOption, cgNone},  // ChangeWorkStyle_NormalFontName .. ChangeWorkStyle_NormalFontSize
    {884, 884, cdNotAvailable, cgNone},  // ChangeWorkStyle_NormalFontSizeAutoEnable
    {885, 888, cdOption, cgNone},  // ChangeWorkStyle_NormalFontBold .. ChangeWorkStyle_NormalFontBackColor
    {889, 890, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorSelectFontMenu .. ChangeWorkStyle_SelectFontNameMenu
    {891, 896, cdOption, cgNone},  // ChangeWorkStyle_SelectFontName .. ChangeWorkStyle_SelectFontBackOpacity
    {897, 897, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorFindFontMenu
    {898, 908, cdOption, cgNone},  // ChangeWorkStyle_FindFontEnable .. ChangeWorkStyle_FindOnCaretFontLineProperty
    {909, 909, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorKeywordFontMenu
    {910, 914, cdOption, cgNone},  // ChangeWorkStyle_KeywordFontEnable .. ChangeWorkStyle_KeywordFontLineProperty
    {915, 915, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorMailFontMenu
    {916, 920, cdOption, cgNone},  // ChangeWorkStyle_MailFontEnable .. ChangeWorkStyle_MailFontLineProperty
    {921, 921, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorUrlFontMenu
    {922, 926, cdOption, cgNone},  // ChangeWorkStyle_UrlFontEnable .. ChangeWorkStyle_UrlFontLineProperty
    {927, 927, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorEmphasisFontMenu
    {928, 928, cdOption, cgNone},  // ChangeWorkStyle_EmphasisFontEnable
    {929, 929, cdNotAvailable, cgNone},  // ChangeWorkStyle_EmphasisFontNameMenu
    {930, 932, cdOption, cgNone},  // ChangeWorkStyle_EmphasisFontName .. ChangeWorkStyle_EmphasisFontColor
    {933, 933, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorRubiMenu
    {934, 934, cdOption, cgNone},  // ChangeWorkStyle_RubiFontSameNormalFont
    {935, 935, cdNotAvailable, cgNone},  // ChangeWorkStyle_RubiFontNameMenu
    {936, 940, cdOption, cgNone},  // ChangeWorkStyle_RubiFontName .. ChangeWorkStyle_RubiTextColor
    {941, 941, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorKanbunMenu
    {942, 942, cdOption, cgNone},  // ChangeWorkStyle_KanbunFontSameNormalFont
    {943, 943, cdNotAvailable, cgNone},  // ChangeWorkStyle_KanbunFontNameMenu
    {944, 947, cdOption, cgNone},  // ChangeWorkStyle_KanbunFontName .. ChangeWorkStyle_KanbunTextColor
    {948, 948, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorEmojiMenu
    {949, 951, cdOption, cgNone},  // ChangeWorkStyle_EmojiColorEnable .. ChangeWorkStyle_EmojiColorPrintEnable
    {952, 952, cdNotAvailable, cgNone},  // ChangeWorkStyle_FontColorEtcMenu
    {953, 954, cdOption, cgNone},  // ChangeWorkStyle_NormalFontFixedPitchToggle .. ChangeWorkStyle_AdvancedUnicodeEnable
    {955, 956, cdNotAvailable, cgNone},  // ChangeWorkStyle_TextFormatMenu .. ChangeWorkStyle_VerticalMenu
    {957, 966, cdOption, cgNone},  // ChangeWorkStyle_NotVertical .. ChangeWorkStyle_VerticalGreece
    {967, 967, cdNotAvailable, cgNone},  // ChangeWorkStyle_PartitionMenu
    {968, 972, cdOption, cgNone},  // ChangeWorkStyle_PartitionCount1 .. ChangeWorkStyle_PartitionParallel
    {973, 973, cdNotAvailable, cgNone},  // ChangeWorkStyle_LineCountMenu
    {974, 974, cdOption, cgNone},  // ChangeWorkStyle_LineCountInPartition
    {975, 975, cdNotAvailable, cgNone},  // ChangeWorkStyle_LineSpaceMenu
    {976, 983, cdOption, cgNone},  // ChangeWorkStyle_LineSpaceRatio0 .. ChangeWorkStyle_LineSpaceRatioToggle
    {984, 984, cdNotAvailable, cgNone},  // ChangeWorkStyle_CharSpaceMenu
    {985, 991, cdOption, cgNone},  // ChangeWorkStyle_CharSpaceRatio000 .. ChangeWorkStyle_CharSpaceRatioToggle
    {992, 992, cdNotAvailable, cgNone},  // ChangeWorkStyle_WrapMenu
    {993, 996, cdOption, cgNone},  // ChangeWorkStyle_WrapAuto .. ChangeWorkStyle_WrapToggle
    {997, 997, cdNotAvailable, cgNone},  // ChangeWorkStyle_WrapTailMenu
    {998, 1007, cdOption, cgNone},  // ChangeWorkStyle_WrapTailHangCharLength1 .. ChangeWorkStyle_WraplineLineProperty
    {1008, 1008, cdNotAvailable, cgNone},  // ChangeWorkStyle_MarkupMenu
    {1009, 1011, cdOption, cgNone},  // ChangeWorkStyle_VlMarkupEnable .. ChangeWorkStyle_NovelMarkupEnable
    {1012, 1012, cdNotAvailable, cgNone},  // ChangeWorkStyle_NovelKindMenu
    {1013, 1014, cdOption, cgNone},  // ChangeWorkStyle_NovelKind .. ChangeWorkStyle_MarkupToggle
    {1015, 1015, cdNotAvailable, cgNone},  // ChangeWorkStyle_LineNoMenu
    {1016, 1016, cdOption, cgNone},  // ChangeWorkStyle_LineNoVisible
    {1017, 1017, cdNotAvailable, cgNone},  // ChangeWorkStyle_LineNoKindMenu
    {1018, 1018, cdOption, cgNone},  // ChangeWorkStyle_LineNoKind
    {1019, 1019, cdNotAvailable, cgNone},  // ChangeWorkStyle_LineNoFontNameMenu
    {1020, 1026, cdOption, cgNone},  // ChangeWorkStyle_LineNoFontName .. ChangeWorkStyle_BookmarkLineNoVisible
    {1027, 1027, cdNotAvailable, cgNone},  // ChangeWorkStyle_BookmarkLineNoKindMenu
    {1028, 1028, cdOption, cgNone},  // ChangeWorkStyle_BookmarkLineNoKind
    {1029, 1030, cdNotAvailable, cgNone},  // ChangeWorkStyle_CaretImeMenu .. ChangeWorkStyle_CaretMenu
    {1031, 1035, cdOption, cgNone},  // ChangeWorkStyle_CaretWidthRatio .. ChangeWorkStyle_CaretOpacity
    {1036, 1036, cdNotAvailable, cgNone},  // ChangeWorkStyle_CaretLineMenu
    {1037, 1041, cdOption, cgNone},  // ChangeWorkStyle_CaretLineBackVisible .. ChangeWorkStyle_CaretLineProperty
    {1042, 1042, cdNotAvailable, cgNone},  // ChangeWorkStyle_CaretIndicatorMenu
    {1043, 1043, cdOption, cgNone},  // ChangeWorkStyle_CaretIndicatorVisible
    {1044, 1044, cdNotAvailable, cgNone},  // ChangeWorkStyle_CaretIndicatorKindMenu
    {1045, 1045, cdOption, cgNone},  // ChangeWorkStyle_CaretIndicatorKind
    {1046, 1046, cdNotAvailable, cgNone},  // ChangeWorkStyle_FreeCaretMenu
    {1047, 1048, cdOption, cgNone},  // ChangeWorkStyle_FreeCaretEnable .. ChangeWorkStyle_FreeCaretColor
    {1049, 1049, cdNotAvailable, cgNone},  // ChangeWorkStyle_ImeCaretMenu
    {1050, 1053, cdOption, cgNone},  // ChangeWorkStyle_ImeCaretColor .. ChangeWorkStyle_ImeUnderlineColor
    {1054, 1055, cdNotAvailable, cgNone},  // ChangeWorkStyle_SymbolMenu .. ChangeWorkStyle_SymbolSpaceMenu
    {1056, 1056, cdOption, cgNone},  // ChangeWorkStyle_SymbolHankakuSpaceVisible
    {1057, 1057, cdNotAvailable, cgNone},  // ChangeWorkStyle_SymbolHankakuSpaceKindMenu
    {1058, 1061, cdOption, cgNone},  // ChangeWorkStyle_SymbolHankakuSpaceKind .. ChangeWorkStyle_SymbolZenkakuSpaceVisible
    {1062, 1062, cdNotAvailable, cgNone},  // ChangeWorkStyle_SymbolZenkakuSpaceKindMenu
    {1063, 1066, cdOption, cgNone},  // ChangeWorkStyle_SymbolZenkakuSpaceKind .. ChangeWorkStyle_SymbolReturnVisible
    {1067, 1067, cdNotAvailable, cgNone},  // ChangeWorkStyle_SymbolReturnKindMenu
    {1068, 1069, cdOption, cgNone},  // ChangeWorkStyle_SymbolReturnKind .. ChangeWorkStyle_SymbolEofVisible
    {1070, 1070, cdNotAvailable, cgNone},  // ChangeWorkStyle_SymbolEofKindMenu
    {1071, 1072, cdOption, cgNone},  // ChangeWorkStyle_SymbolEofKind .. ChangeWorkStyle_SymbolTabVisible
    {1073, 1073, cdNotAvailable, cgNone},  // ChangeWorkStyle_SymbolTabKindMenu
    {1074, 1075, cdOption, cgNone},  // ChangeWorkStyle_SymbolTabKind .. ChangeWorkStyle_SymbolCellEofVisible
    {1076, 1076, cdNotAvailable, cgNone},  // ChangeWorkStyle_SymbolCellEofKindMenu
    {1077, 1081, cdOption, cgNone},  // ChangeWorkStyle_SymbolCellEofKind .. ChangeWorkStyle_SymbolPrintEnable
    {1082, 1082, cdNotAvailable, cgNone},  // ChangeWorkStyle_GaplineMenu
    {1083, 1083, cdOption, cgNone},  // ChangeWorkStyle_GaplineVisible
    {1084, 1084, cdNotAvailable, cgNone},  // ChangeWorkStyle_GaplineKindMenu
    {1085, 1086, cdOption, cgNone},  // ChangeWorkStyle_GaplineKind .. ChangeWorkStyle_GaplineLineProperty
    {1087, 1087, cdNotAvailable, cgNone},  // ChangeWorkStyle_EditPageSeparatorMenu
    {1088, 1091, cdOption, cgNone},  // ChangeWorkStyle_EditPageSeparatorVisible .. ChangeWorkStyle_EditDeadlinePageSeparatorLineProperty
    {1092, 1092, cdNotAvailable, cgNone},  // ChangeWorkStyle_InlineJitsukiJiyoseLineMenu
    {1093, 1094, cdOption, cgNone},  // ChangeWorkStyle_InlineJitsukiJiyoseLineVisible .. ChangeWorkStyle_InlineJitsukiJiyoseLineProperty
    {1095, 1096, cdNotAvailable, cgNone},  // ChangeWorkStyle_ScrollbarMenu .. ChangeWorkStyle_BodyScrollbarMenu
    {1097, 1104, cdOption, cgNone},  // ChangeWorkStyle_BodyScrollbarVisibleAuto .. ChangeWorkStyle_BodySidebarScrollbarNoOpacity
    {1105, 1105, cdNotAvailable, cgNone},  // ChangeWorkStyle_ScrollbarAllMenu
    {1106, 1114, cdOption, cgNone},  // ChangeWorkStyle_AllScrollbarColorIsStyleColor .. ChangeWorkStyle_AllScrollbarTriangleButtonOpacity
    {1115, 1116, cdNotAvailable, cgNone},  // ChangeWorkStyle_ScenarioMenu .. ChangeWorkStyle_ScenarioFormatMenu
    {1117, 1120, cdOption, cgNone},  // ChangeWorkStyle_ScenarioLineCountOfPage .. ChangeWorkStyle_ScenarioPageSeparatorVisible
    {1121, 1121, cdNotAvailable, cgNone},  // ChangeWorkStyle_Hashira
    {1122, 1126, cdOption, cgNone},  // ChangeWorkStyle_HashiraIndentEnable .. ChangeWorkStyle_LineNoHashiraDontShootBackColor
    {1127, 1129, cdNotAvailable, cgNone},  // ChangeWorkStyle_SerifuMenu .. ChangeWorkStyle_SerifuTriggerKindMenu
    {1130, 1133, cdOption, cgNone},  // ChangeWorkStyle_SerifuTriggerKind .. ChangeWorkStyle_SerifuAcrossMultiStringEnable
    {1134, 1134, cdNotAvailable, cgNone},  // ChangeWorkStyle_SerifuIndentMenu
    {1135, 1136, cdOption, cgNone},  // ChangeWorkStyle_SerifuIndentEnable .. ChangeWorkStyle_SerifuIndentHankakuLength
    {1137, 1137, cdNotAvailable, cgNone},  // ChangeWorkStyle_SerifuNameMenu
    {1138, 1141, cdOption, cgNone},  // ChangeWorkStyle_SerifuNameRestoreEnable .. ChangeWorkStyle_SerifuNameBottomAlignmentEnable
    {1142, 1142, cdNotAvailable, cgNone},  // ChangeWorkStyle_SerifuFontMenu
    {1143, 1143, cdOption, cgNone},  // ChangeWorkStyle_SerifuFontEnable
    {1144, 1144, cdNotAvailable, cgNone},  // ChangeWorkStyle_SerifuFontNameMenu
    {1145, 1147, cdOption, cgNone},  // ChangeWorkStyle_SerifuFontName .. ChangeWorkStyle_SerifuFontTextColor
    {1148, 1148, cdNotAvailable, cgNone},  // ChangeWorkStyle_Togaki
    {1149, 1151, cdOption, cgNone},  // ChangeWorkStyle_TogakiIndentEnable .. ChangeWorkStyle_BatuSpaceCharLength
    {1152, 1152, cdNotAvailable, cgNone},  // ChangeWorkStyle_EtcMenu
    {1153, 1155, cdOption, cgNone},  // ChangeWorkStyle_SimpleSelectEnable .. ChangeWorkStyle_ReadOnly
    {1156, 1156, cdGap, cgMenu},  // ExecutePopupMenuBody
    {1157, 1157, cdGap, cgSidebar},  // Custbar
    {1158, 1158, cdNotAvailable, cgNone},  // IniManageMenu
    {1159, 1161, cdGap, cgApp},  // IniBackup .. IniClear
    {1162, 1162, cdNotAvailable, cgNone},  // ChangeAppOption_FilePathMenu
    {1163, 1165, cdOption, cgNone},  // ChangeAppOption_DefaultDocumentPath .. ChangeAppOption_BackupPath
    {1166, 1166, cdNotAvailable, cgNone},  // ChangeAppOption_TrashMenu
    {1167, 1169, cdOption, cgNone},  // ChangeAppOption_TrashPath .. ChangeAppOption_ImagePath
    {1170, 1170, cdNotAvailable, cgNone},  // ChangeAppOption_EmojiCashFileMenu
    {1171, 1172, cdOption, cgNone},  // ChangeAppOption_EmojiCashFileEnable .. ChangeAppOption_EmojiCashFilePath
    {1173, 1173, cdGap, cgApp},  // EmojiCashFileClear
    {1174, 1174, cdOption, cgNone},  // ChangeAppOption_DiaryPath
    {1175, 1176, cdNotAvailable, cgNone},  // ChangeAppOption_ApplicationStartMenu .. ChangeAppOption_AppStartKindMenu
    {1177, 1178, cdOption, cgNone},  // ChangeAppOption_AppStartKind .. ChangeAppOption_LastFileCloseTerminate
    {1179, 1180, cdNotAvailable, cgNone},  // ChangeAppOption_UiMenu .. ChangeAppOption_UiFontNameMenu
    {1181, 1185, cdOption, cgNone},  // ChangeAppOption_UiFontName .. ChangeAppOption_DialogAnimationEnable
    {1186, 1186, cdNotAvailable, cgNone},  // ChangeAppOption_DialogAnimationKindMenu
    {1187, 1187, cdOption, cgNone},  // ChangeAppOption_DialogAnimationKind
    {1188, 1189, cdNotAvailable, cgNone},  // ChangeAppOption_PartsMenu .. ChangeAppOption_PartsMainMenuMenu
    {1190, 1191, cdOption, cgNone},  // ChangeAppOption_MainMenubarVisible .. ChangeAppOption_MainMenubarDateVisible
    {1192, 1192, cdNotAvailable, cgNone},  // ChangeAppOption_MainMenubarDateKind1Menu
    {1193, 1193, cdOption, cgNone},  // ChangeAppOption_MainMenubarDateKind1
    {1194, 1194, cdNotAvailable, cgNone},  // ChangeAppOption_MainMenubarDateKind2Menu
    {1195, 1196, cdOption, cgNone},  // ChangeAppOption_MainMenubarDateKind2 .. ChangeAppOption_MainMenubarDateNengappiFormatText
    {1197, 1197, cdNotAvailable, cgNone},  // ChangeAppOption_MainMenubarDateNengappiFontNameMenu
    {1198, 1199, cdOption, cgNone},  // ChangeAppOption_MainMenubarDateNengappiFontName .. ChangeAppOption_MainMenubarClockVisible
    {1200, 1200, cdNotAvailable, cgNone},  // ChangeAppOption_MainMenubarClockKind1Menu
    {1201, 1201, cdOption, cgNone},  // ChangeAppOption_MainMenubarClockKind1
    {1202, 1202, cdNotAvailable, cgNone},  // ChangeAppOption_MainMenubarClockKind2Menu
    {1203, 1204, cdOption, cgNone},  // ChangeAppOption_MainMenubarClockKind2 .. ChangeAppOption_MainMenubarDateClockChangeByMouseHoverEnable
    {1205, 1205, cdNotAvailable, cgNone},  // ChangeAppOption_SunriseSunsetAreaMenu
    {1206, 1207, cdOption, cgNone},  // ChangeAppOption_SunriseSunsetArea .. ChangeAppOption_MainMenuButtonVisible
    {1208, 1208, cdNotAvailable, cgNone},  // ChangeAppOption_PartsFileTabMenu
    {1209, 1210, cdOption, cgNone},  // ChangeAppOption_FileTabNewFileButtonVisible .. ChangeAppOption_FileTabClickKindForDocumentInfoEnable
    {1211, 1211, cdNotAvailable, cgNone},  // ChangeAppOption_FileTabClickKindForDocumentInfoMenu
    {1212, 1216, cdOption, cgNone},  // ChangeAppOption_FileTabClickKindForDocumentInfo .. ChangeAppOption_FileTabMarkColorModifiedAutoSave
    {1217, 1217, cdNotAvailable, cgNone},  // ChangeAppOption_PartsToolbarMenu
    {1218, 1221, cdOption, cgNone},  // ChangeAppOption_ToolbarVisible .. ChangeAppOption_ToolbarClear
    {1222, 1222, cdNotAvailable, cgNone},  // ChangeAppOption_PartsActionbarMenu
    {1223, 1224, cdOption, cgNone},  // ChangeAppOption_ActionbarVisible .. ChangeAppOption_ActionbarWidth
    {1225, 1225, cdNotAvailable, cgNone},  // ChangeAppOption_PartsStatusbarMenu
    {1226, 1226, cdOption, cgNone},  // ChangeAppOption_StatusbarVisible
    {1227, 1227, cdNotAvailable, cgNone},  // ChangeAppOption_PartsFindInputMenu
    {1228, 1229, cdOption, cgNone},  // ChangeAppOption_FindInputVisible .. ChangeAppOption_FindInputWidth
    {1230, 1230, cdNotAvailable, cgNone},  // ChangeAppOption_FindInputPlaceMenu
    {1231, 1233, cdOption, cgNone},  // ChangeAppOption_FindInputOnFileTab .. ChangeAppOption_FindInputOnStatusbar
    {1234, 1234, cdNotAvailable, cgNone},  // ChangeAppOption_FindInputFontNameMenu
    {1235, 1237, cdOption, cgNone},  // ChangeAppOption_FindInputFontName .. ChangeAppOption_ReplaceConfirm
    {1238, 1238, cdNotAvailable, cgNone},  // ChangeAppOption_PartsDocumentInfoMenu
    {1239, 1239, cdOption, cgNone},  // ChangeAppOption_DocumentInfoVisible
    {1240, 1240, cdNotAvailable, cgNone},  // ChangeAppOption_DocumentInfoPlaceMenu
    {1241, 1251, cdOption, cgNone},  // ChangeAppOption_DocumentInfoOnFileTab .. ChangeWorkStyle_DocumentInfoKindDate
    {1252, 1252, cdNotAvailable, cgNone},  // ChangeAppOption_PartsStyleMenu
    {1253, 1256, cdOption, cgNone},  // ChangeAppOption_StyleTabVisible .. ChangeAppOption_StyleMenuVisible
    {1257, 1257, cdNotAvailable, cgNone},  // ChangeAppOption_StyleMenuPlaceMenu
    {1258, 1260, cdOption, cgNone},  // ChangeAppOption_StyleMenuOnFileTab .. ChangeAppOption_StyleMenuOnStatusbar
    {1261, 1261, cdNotAvailable, cgNone},  // ChangeAppOption_PartsZoomMenu
    {1262, 1262, cdOption, cgNone},  // ChangeAppOption_ZoomSliderVisible
    {1263, 1263, cdNotAvailable, cgNone},  // ChangeAppOption_ZoomSliderPlaceMenu
    {1264, 1269, cdOption, cgNone},  // ChangeAppOption_ZoomSliderOnFileTab .. ChangeAppOption_ZoomMenuVisible
    {1270, 1270, cdNotAvailable, cgNone},  // ChangeAppOption_ZoomMenuPlaceMenu
    {1271, 1273, cdOption, cgNone},  // ChangeAppOption_ZoomMenuOnFileTab .. ChangeAppOption_ZoomMenuOnStatusbar
    {1274, 1275, cdNotAvailable, cgNone},  // ChangeAppOption_SidebarMenu .. ChangeAppOption_SidebarcommonMenu
    {1276, 1277, cdOption, cgNone},  // ChangeAppOption_SidebarMinWidth .. ChangeAppOption_SidebarIsRight
    {1278, 1278, cdNotAvailable, cgNone},  // ChangeAppOption_SidebarScrollbarMenu
    {1279, 1280, cdOption, cgNone},  // ChangeAppOption_SidebarScrollbarActiveSize .. ChangeAppOption_SidebarScrollbarDeactiveSize
    {1281, 1283, cdNotAvailable, cgNone},  // ChangeAppOption_SidebarScrollbarGrabOpacity .. ChangeAppOption_FilebarMenu
    {1284, 1287, cdOption, cgNone},  // ChangeAppOption_FilebarFontSize .. ChangeAppOption_ShowFilebarWithoutFile
    {1288, 1288, cdNotAvailable, cgNone},  // ChangeAppOption_FileGroupAddPathMenu
    {1289, 1290, cdOption, cgNone},  // ChangeAppOption_FileGroupAddPathCustomize .. ChangeAppOption_FileGroupAddPathClear
    {1291, 1291, cdNotAvailable, cgNone},  // ChangeAppOption_OutlinebarMenu
    {1292, 1294, cdOption, cgNone},  // ChangeAppOption_OutlinebarFontSize .. ChangeAppOption_OutlinebarHeadSpaceRatio
    {1295, 1295, cdNotAvailable, cgNone},  // ChangeAppOption_FindbarMenu
    {1296, 1301, cdOption, cgNone},  // ChangeAppOption_FindbarFontSize .. ChangeAppOption_FindbarCloseClear
    {1302, 1302, cdNotAvailable, cgNone},  // ChangeAppOption_BookmarkbarMenu
    {1303, 1306, cdOption, cgNone},  // ChangeAppOption_BookmarkbarFontSize .. ChangeAppOption_BookmarkbarLineNoVisible
    {1307, 1307, cdNotAvailable, cgNone},  // ChangeAppOption_NotebarMenu
    {1308, 1310, cdOption, cgNone},  // ChangeAppOption_NotebarFontSize .. ChangeAppOption_NotebarHeadSpaceRatio
    {1311, 1311, cdNotAvailable, cgNone},  // ChangeAppOption_LibrarybarMenu
    {1312, 1314, cdOption, cgNone},  // ChangeAppOption_LibrarybarFontSize .. ChangeAppOption_LibrarybarHeadSpaceRatio
    {1315, 1315, cdNotAvailable, cgNone},  // ChangeAppOption_CharactorbarMenu
    {1316, 1318, cdOption, cgNone},  // ChangeAppOption_CharactorbarFontSize .. ChangeAppOption_CharactorbarHeadSpaceRatio
    {1319, 1319, cdNotAvailable, cgNone},  // ChangeAppOption_IdeabarMenu
    {1320, 1322, cdOption, cgNone},  // ChangeAppOption_IdeabarFontSize .. ChangeAppOption_IdeabarHeadSpaceRatio
    {1323, 1324, cdNotAvailable, cgNone},  // ChangeAppOption_AibarMenu .. ChangeAppOption_AibarTitleFontNameMenu
    {1325, 1325, cdOption, cgNone},  // ChangeAppOption_AibarTitleFontName
    {1326, 1326, cdNotAvailable, cgNone},  // ChangeAppOption_AibarAnswerFontNameMenu
    {1327, 1329, cdOption, cgNone},  // ChangeAppOption_AibarAnswerFontName .. ChangeAppOption_AibarAnswerLineSpaceRatio
    {1330, 1331, cdNotAvailable, cgNone},  // ChangeAppOption_DiarybarMenu .. ChangeAppOption_DiarybarStyleNameMenu
    {1332, 1332, cdOption, cgNone},  // ChangeAppOption_DiarybarStyleName
    {1333, 1333, cdNotAvailable, cgNone},  // ChangeAppOption_FontbarMenu
    {1334, 1336, cdOption, cgNone},  // ChangeAppOption_FontbarFontSize .. ChangeAppOption_FontbarHeadSpaceRatio
    {1337, 1338, cdNotAvailable, cgNone},  // ChangeAppOption_ColorbarMenu .. ChangeAppOption_CustbarMenu
    {1339, 1341, cdOption, cgNone},  // ChangeAppOption_CustbarFontSize .. ChangeAppOption_CustbarHeadSpaceRatio
    {1342, 1342, cdNotAvailable, cgNone},  // ChangeAppOption_CaretMenu
    {1343, 1349, cdOption, cgNone},  // ChangeAppOption_CaretFlashEnable .. ChangeAppOption_GoogleImeVerticalAdjust
    {1350, 1350, cdNotAvailable, cgNone},  // ChangeAppOption_MouseMenu
    {1351, 1356, cdOption, cgNone},  // ChangeAppOption_TripleClickEnable .. ChangeAppOption_MouseDragTimerScrollVolumePaperVisible
    {1357, 1357, cdNotAvailable, cgNone},  // ChangeAppOption_NetMenu
    {1358, 1358, cdOption, cgNone},  // ChangeAppOption_InternetSearch
    {1359, 1359, cdNotAvailable, cgNone},  // ChangeAppOption_AiKindMenu
    {1360, 1360, cdOption, cgNone},  // ChangeAppOption_AiKind
    {1361, 1361, cdNotAvailable, cgNone},  // ChangeAppOption_ChatGPTMenu
    {1362, 1363, cdOption, cgNone},  // ChangeAppOption_ChatGptModel .. ChangeAppOption_ChatGptApiKey
    {1364, 1364, cdNotAvailable, cgNone},  // ChangeAppOption_GeminiMenu
    {1365, 1367, cdOption, cgNone},  // ChangeAppOption_GeminiModel .. ChangeAppOption_AiPrompt
    {1368, 1368, cdNotAvailable, cgNone},  // ChangeAppOption_EtcMenu
    {1369, 1370, cdGap, cgApp},  // ChangeAppOption_KeyCustomize .. ChangeAppOption_KeyCustomizeClear
    {1371, 1371, cdNotAvailable, cgNone},  // ChangeAppOption_InputCharCountOneDayMenu
    {1372, 1375, cdOption, cgNone},  // ChangeAppOption_InputCharCountOneDayEnable .. ChangeAppOption_GdiEnable
    {1376, 1382, cdGap, cgApp},  // Help .. About
};

}  // namespace

RCommandDispatch CommandDispatch(TCommand Command) {
    static const std::array<RCommandDispatch, TCommandCount> ByCommand = [] {
        std::array<RCommandDispatch, TCommandCount> table{};
        for (const RDispatchRange& r : kDispatchRanges)
            for (int32_t id = r.First; id <= r.Last; ++id) {
                // A gap closes when its command got a handler or an option-command row.
                TCommandDispatchKind Kind = r.Kind;
                if (Kind == cdGap && CommandHasHandler(TCommand(id)))
                    Kind = cdRun;
                else if (Kind == cdGap && HasOptionCommand(TCommand(id)))
                    Kind = cdOption;
                table[id] = RCommandDispatch{Kind, Kind == cdOption ? cgNone : r.Gap};
            }
        return table;
    }();
    return Command < TCommandCount ? ByCommand[Command] : RCommandDispatch{};
}

const char* CommandGapName(TCommandGap Gap) {
    static const char* const Names[CommandGapCount] = {
        "none",      "window", "file",   "export", "writing", "sidebar", "outline",
        "edit",      "decoration and input", "format", "find",    "caret",   "application", "menu",
    };
    return Gap < CommandGapCount ? Names[Gap] : "";
}
