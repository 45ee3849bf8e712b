#pragma once
// Well-formed own markup in a test document: every opening tag has its closing tag, runs nest,
// and a paragraph tag stands only at a string's head.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "base/Unit_Str.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

// Runs nest: each closing tag closes the innermost open run, no id opens inside its own run, and
// none stays open.
inline bool RunsNest(const String& S) {
    std::vector<String> Open;
    for (size_t At = S.find(u"[", 0); At != String::npos; At = S.find(u"[", At + 1)) {
        if (S.compare(At, 2, u"[<") == 0) {
            const size_t End = S.find(u']', At);
            if (End == String::npos) return false;
            // An id opened again inside its own run would pair with the inner closing tag.
            if (std::find(Open.begin(), Open.end(), S.substr(At + 2, End - At - 2)) != Open.end()) return false;
            Open.push_back(S.substr(At + 2, End - At - 2));
        } else if (S.compare(At, 2, u"[>") == 0) {
            const size_t Eq = S.find(u'=', At);
            if (Eq == String::npos || Open.empty() || Open.back() != S.substr(At + 2, Eq - At - 2)) return false;
            Open.pop_back();
        }
    }
    return Open.empty();
}

inline void ExpectWellFormedTags(const TStringList& Text) {
    for (int32_t I = 0; I < Text.Count(); ++I) {
        const String S = Text[I];
        ASSERT_TRUE(RunsNest(S)) << StringToUtf8(S);
        const int32_t Opens = CountText(u"[<", S), Closes = CountText(u"[>", S);
        ASSERT_EQ(Opens, Closes) << StringToUtf8(S);
        ASSERT_EQ(static_cast<int32_t>(GetVlMarkupInfos(S, ABoolean{}).size()), Opens) << StringToUtf8(S);
        const size_t Tag = S.find(u"[=");
        ASSERT_TRUE(Tag == String::npos || Tag == 0) << StringToUtf8(S);
    }
}
