#pragma once
// What the tests of the editing commands share: a selection placed in a pane, and the check
// that a command is one undo step.

#include <vector>

#include <gtest/gtest.h>

#include "EditTestPane.h"
#include "editing/Edit_Undo.h"
#include "platform/Vcl_String.h"

// The strings of a document joined as the pane's text shows them.
inline String Joined(const std::vector<String>& Text) {
    String T;
    for (size_t I = 0; I < Text.size(); ++I) T += (I ? u"\n" : u"") + Text[I];
    return T;
}

// A selection From .. To with the caret at To; From == To puts only the caret.
inline void Place(EditTestPane& P, RStringPoint From, RStringPoint To) {
    P.At(To.ElementIndex, To.StringNo);
    if (!From.Equals(To)) P.Sel(From, To);
}

// The command gave After, one undo gives the text back, one redo the result again.
inline void ExpectOneStep(EditTestPane& P, const std::vector<String>& Before, const String& After) {
    EXPECT_EQ(StringToUtf8(P.Text()), StringToUtf8(After));
    ASSERT_TRUE(P.Undo().CanUndo());
    P.Undo().UndoEdit();
    EXPECT_EQ(StringToUtf8(P.Text()), StringToUtf8(Joined(Before)));
    EXPECT_FALSE(P.Undo().CanUndo());
    P.Undo().RedoEdit();
    EXPECT_EQ(StringToUtf8(P.Text()), StringToUtf8(After));
}
