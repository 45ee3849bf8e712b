// The dispatch table of the executor: every command is classified.
#include <gtest/gtest.h>

#include <string>

#include "platform/Vcl_String.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandDispatch.h"

namespace {

// The size test has to come first: without it a string shorter than the tail would make the
// unsigned difference wrap round to a huge start position. A string equal to the tail matches.
bool EndsWith(const String& s, const String& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// Needs no size test, because compare cuts the count down to what s holds, so a shorter s simply
// compares unequal.
bool StartsWith(const String& s, const String& head) { return s.compare(0, head.size(), head) == 0; }

// True for 250, 257 and so on up to 334, the first id of each block of seven; 340 is the last id
// of the block that starts at 334. The ids are plain numbers, so a command inserted before 250 in
// the enum shifts them and this range must follow.
bool SideLineHeader(int32_t id) { return id >= 250 && id <= 340 && (id - 250) % 7 == 0; }

}  // namespace

TEST(CommandDispatch, EveryCommandIsClassified) {
    int32_t notAvailable = 0;
    for (int32_t id = 0; id < TCommandCount; ++id) {
        const TCommand c = TCommand(id);
        const String name = CommandToName(c);
        const RCommandDispatch d = CommandDispatch(c);
        SCOPED_TRACE(StringToUtf8(name));
        // A run command is a gap whose operation the executor now calls: it keeps its group.
        EXPECT_EQ(d.Kind == cdGap || d.Kind == cdRun, d.Gap != cgNone);
        // Checks both directions: a cdRun row without a handler fails, and so does a handler whose
        // row has another kind.
        EXPECT_EQ(d.Kind == cdRun, CommandHasHandler(c));
        if (d.Kind == cdGap) { EXPECT_STRNE(CommandGapName(d.Gap), ""); }
        notAvailable += d.Kind == cdNotAvailable;
        // Headers are not available, but for the side-line headers, which do nothing.
        if (id >= 1 && id <= 7) { EXPECT_EQ(d.Kind, cdNotAvailable); }
        if (EndsWith(name, u"Menu")) { EXPECT_EQ(d.Kind, SideLineHeader(id) ? cdNothing : cdNotAvailable); }
        // The option-prefixed commands are option rows unless not available or run elsewhere.
        const bool optionName = StartsWith(name, u"ChangeWinStyle_") || StartsWith(name, u"ChangeWorkStyle_") ||
                                StartsWith(name, u"ChangeFileOption_") || StartsWith(name, u"ChangeAppOption_");
        // The three commands left out carry an option prefix but are not held to cdOption;
        // cmChangeAppOption_KeyCustomize, for one, is cdRun in the table of the next test.
        if (optionName && d.Kind != cdNotAvailable && c != cmChangeAppOption_KeyCustomize &&
            c != cmChangeAppOption_KeyCustomizeClear && c != cmChangeAppOption_AddPhraseSelectedText) {
            EXPECT_EQ(d.Kind, cdOption);
        }
    }
    // A fixed total over all ids, so a command that slips into or out of cdNotAvailable is noticed
    // even where no naming rule above covers it. Adjust it together with an intended change of the
    // table.
    EXPECT_EQ(notAvailable, 293);
    // One past the last id: the lookup has to answer for a value outside the table as well.
    EXPECT_EQ(CommandDispatch(TCommand(TCommandCount)).Kind, cdNotAvailable);
}

// Pins exact kinds and groups for chosen commands, where the walk above only checks rules that
// hold between them.
TEST(CommandDispatch, Rows) {
    const struct {
        TCommand Command;
        TCommandDispatchKind Kind;
        TCommandGap Gap;
    } rows[] = {
        {cmNone, cdNotAvailable, cgNone},
        {cmFileCleanup, cdNotAvailable, cgNone},
        {cmFileAllSaveFile, cdRun, cgFile},
        {cmFileAllAutoSaveFile, cdNotAvailable, cgNone},
        {cmChangeWorkStyle_Hashira, cdNotAvailable, cgNone},
        {cmChangeAppOption_SidebarScrollbarBarOpacity, cdNotAvailable, cgNone},
        {cmBosenUnderMenu, cdNothing, cgNone},
        {cmBosenBoxMenu, cdNothing, cgNone},
        {cmBsNode, cdNothing, cgNone},
        {cmDelPaper, cdNothing, cgNone},
        {cmBosenUnderRed, cdRun, cgDecoInput},
        {cmChangeWorkStyle_PaperVisible, cdOption, cgNone},
        {cmChangeWinStyle_OnlySidebarEditorCancel, cdOption, cgNone},
        {cmChangeFileOption_FileAutoSaveEnable, cdOption, cgNone},
        {cmOutlinebarLineNoKindSceneNumber, cdOption, cgNone},
        {cmFileNew, cdRun, cgFile},
        {cmPrint, cdRun, cgExport},
        {cmWindowClose, cdRun, cgWindow},
        {cmTerminate, cdRun, cgWindow},
        {cmCut, cdRun, cgEdit},
        {cmUndo, cdRun, cgEdit},
        {cmInputReturn, cdRun, cgEdit},
        {cmFindNext, cdRun, cgFind},
        {cmBookmarkOnOff, cdRun, cgFind},
        {cmCursorLeft, cdRun, cgCaret},
        {cmCaretWordBack, cdRun, cgCaret},
        {cmBookmarkbarLineNoVisible, cdRun, cgFind},
        {cmFileClose, cdRun, cgFile},
        {cmIndentInc, cdRun, cgFormat},
        {cmNodeAdd, cdRun, cgOutline},
        {cmCharactorAdd, cdRun, cgWriting},
        {cmOutlinebar, cdRun, cgSidebar},
        {cmNoteMarkPosition, cdOption, cgNone},
        {cmExecutePopupMenuBody, cdRun, cgMenu},
        {cmAbout, cdRun, cgApp},
        {cmChangeAppOption_KeyCustomize, cdRun, cgApp},
    };
    for (const auto& r : rows) {
        const RCommandDispatch d = CommandDispatch(r.Command);
        EXPECT_EQ(d.Kind, r.Kind) << StringToUtf8(CommandToName(r.Command));
        EXPECT_EQ(d.Gap, r.Gap) << StringToUtf8(CommandToName(r.Command));
    }
}
