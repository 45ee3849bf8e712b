// The command's rules are one job of their own, kept apart from the line tests and summary of
// Unit_Scenario. They work on a vector copy of the lines, put back into the list at the end.
// The dialogue settings come as an RScenarioOption (default the module-wide one) so a caller
// can pass a copy. Every step works on every line: there is no numbered-scene-line conversion.

#include "document/Unit_ScenarioFormat.h"

#include <vector>

#include "base/Unit_Str.h"
#include "document/Unit_Markup.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

// The words of an end line, tested as parts of the trimmed last line.
const char16_t* const EndWords[] = {u"おわり", u"終",   u"終り", u"終わり", u"終了", u"完",
                                    u"了",     u"完了", u"つづく", u"続く", u"続",   u"エンド",
                                    u"END",    u"ＥＮＤ", u"Fin",  u"Ｆｉｎ", u"Fin."};
// The end line is set so that it ends at this column of characters.
constexpr int32_t EndLineColumn = 22;

const String SceneMarks[] = {u"○", u"〇", u"◯"};

bool OnlySpaces(const String& S) {
    for (Char C : S)
        if (C != u' ' && C != u'　') return false;
    return !S.empty();
}

String Without(const String& S, Char C) {
    String R;
    R.reserve(S.size());
    for (Char E : S)
        if (E != C) R.push_back(E);
    return R;
}

int32_t CountChar(const String& S, Char C) {
    int32_t N = 0;
    for (Char E : S) N += E == C;
    return N;
}

bool EndsWithAny(const String& S, std::initializer_list<Char> Chars) {
    if (S.empty()) return false;
    for (Char C : Chars)
        if (S.back() == C) return true;
    return false;
}

class TFormatter {
public:
    TFormatter(std::vector<String>& Lines, const RMarkupStatus& MarkupStatus, const RScenarioOption& Option)
        : L(Lines), Markup(MarkupStatus) {
        Open = Option.OpenText(0);
        if (Option.SerifuTriggerKind == sftkakko) Close = Option.CloseText(0);
        Divide = Option.SerifuTriggerKind == sftDivide;
    }

    bool Heading(size_t I) const { return SceneHashiraMarkIndex(L[I], Markup) > 0; }
    // The dialogue opens in S: the opening text stands after the speaker (place 2 or later) and
    // not directly after a full stop.
    bool DialogueOpening(const String& S) const {
        const int32_t P = Pos(Open, S, 2);
        return P != 0 && S[static_cast<size_t>(P - 2)] != u'。';
    }
    void JoinNext(size_t J) {
        L[J] += L[J + 1];
        L.erase(L.begin() + static_cast<long>(J) + 1);
    }

    void Run(bool Togaki, bool Serifu, int32_t BatuSpaces);

private:
    std::vector<String>& L;
    const RMarkupStatus& Markup;
    String Open, Close;
    bool Divide = false;
};

void TFormatter::Run(bool Togaki, bool Serifu, int32_t BatuSpaces) {
    for (String& S : L)
        if (OnlySpaces(S)) S.clear();

    // A line that only closes a speech belongs to the line before it; a chain of them is joined
    // up to the line that opened the speech.
    if (!Divide && !Close.empty())
        for (size_t I = L.size(); I-- > 1;) {
            const String& S = L[I];
            if (S.empty() || Pos(Open, S) != 0) continue;
            if (Pos(Close, S) == Length(S)) JoinNext(I - 1);
        }

    // A full-width scene number before the scene mark.
    for (String& S : L)
        for (const String& Mark : SceneMarks) {
            const int32_t P = Pos(Mark, S);
            if (P == 0) continue;
            if (IsAllZenkakuDigits(Copy(S, 1, P - 1))) S.erase(0, static_cast<size_t>(P - 1));
            break;
        }

    for (String& S : L) {
        if (S.empty()) continue;
        if (S.size() >= 2 && (S[0] == u' ' || S[0] == u'　') &&
            (S[1] == u'○' || S[1] == u'〇' || S[1] == u'◯'))
            S.erase(0, 1);
        S = Without(S, u'\t');
    }

    for (String& S : L) {
        if (S.empty()) continue;
        S = Without(Without(S, u' '), u'\t');
        if (S.empty()) continue;
        if (S[0] == u'〇' || S[0] == u'◯') S[0] = u'○';
        if (S[0] == u'\uF020') S[0] = u'□';
        S = ReplaceAllText(S, u"〜", u"～");
        S = ReplaceAllText(S, u"♯", u"＃");
        S = ReplaceAllText(S, u"“", u"〝");
        S = ReplaceAllText(S, u"”", u"〟");
        S = ReplaceAllText(S, u"Ⅿ", u"Ｍ");
        if (S[0] == u'○' && Pos(u"タイトル", S) != 0) S[0] = u'□';
    }

    // Stage directions after the first heading lose their indentation; time-lapse lines are
    // rebuilt; half-width corner brackets become the style's pair.
    size_t First = L.size();
    for (size_t I = 0; I < L.size(); ++I)
        if (Heading(I)) {
            First = I;
            break;
        }
    for (size_t I = First + 1; I < L.size(); ++I) {
        String& S = L[I];
        if (S.empty() || Heading(I)) continue;
        S = Without(S, u'　');
        if (S.starts_with(u"×××")) {
            const int32_t Indent = S == u"×××" ? BatuSpaces : 1;
            S = ReplaceAllText(S, u"×××", ScenarioBatuBatuText(Indent, BatuSpaces));
        }
        if (!Divide) {
            S = ReplaceAllText(S, u"｢", Open);
            S = ReplaceAllText(S, u"｣", Close);
        }
    }

    if (Togaki)
        for (size_t J = 0; J < L.size(); ++J) {
            if (L[J].empty() || J + 1 >= L.size() || Heading(J) || Heading(J + 1)) continue;
            const String& S = L[J];
            if (EndsWithAny(S, {u'。', u'、'}) || CountChar(S, u'×') >= 3) continue;
            if (DialogueOpening(S) || DialogueOpening(L[J + 1])) continue;
            JoinNext(J);
        }

    if (Serifu)
        for (size_t J = 0; J < L.size(); ++J) {
            if (L[J].empty() || J + 1 >= L.size() || Heading(J) || Heading(J + 1)) continue;
            if (!DialogueOpening(L[J]) || Pos(Close, L[J]) != 0 || Pos(Open, L[J + 1], 2) != 0) continue;
            JoinNext(J);
        }

    for (String& S : L) {
        if (S.empty()) continue;
        S = ReplaceAllText(ReplaceAllText(S, u"!", u"！"), u"?", u"？");
        S = ReplaceAllText(ReplaceAllText(S, u"！？", u"!?"), u"？！", u"?!");
    }

    // A full-width space after an exclamation or question mark inside a line, none before
    // closing punctuation.
    static const char16_t* const Marks[] = {u"！", u"？", u"!!", u"!?", u"?!"};
    static const char16_t* const Tight[][2] = {
        {u"　」", u"」"}, {u"　』", u"』"}, {u"　！", u"！"}, {u"　？", u"？"},         {u"　（", u"（"}, {u"　）", u"）"},
        {u"　…", u"…"},   {u"　―", u"―"},   {u"　─", u"─"},   {u"　・・・", u"・・・"}, {u"。」", u"」"}};
    for (size_t I = L.size(); I-- > 0;) {
        String& S = L[I];
        if (S.empty()) continue;
        for (const char16_t* Mark : Marks) {
            const String M = Mark;
            const int32_t P = Pos(M, S);
            if (P != 0 && P + Length(M) - 1 != Length(S)) S = ReplaceAllText(S, M, M + u"　");
        }
        for (const auto& Pair : Tight) S = ReplaceAllText(S, Pair[0], Pair[1]);
    }

    std::erase_if(L, [](const String& S) { return S.empty(); });
    if (L.empty()) return;

    // One empty line before and after every heading; consecutive headings share one.
    for (size_t I = 0; I < L.size();) {
        if (!Heading(I)) {
            ++I;
            continue;
        }
        if (I != 0 && !(I >= 2 && Heading(I - 2))) {
            L.insert(L.begin() + static_cast<long>(I), String());
            ++I;
        }
        L.insert(L.begin() + static_cast<long>(I) + 1, String());
        I += 2;
    }

    while (!L.empty() && L.back().empty()) L.pop_back();
    while (L.size() >= 2 && L[L.size() - 2].empty()) L.erase(L.end() - 2);
    if (L.empty()) return;

    const String T = TrimSpaces(L.back());
    for (const char16_t* Word : EndWords)
        if (Pos(Word, T) != 0) {
            L.back() = RepeatText(u"　", EndLineColumn - GetCharLength(T)) + T;
            L.insert(L.end() - 1, String());
            break;
        }
}

}  // namespace

void RestoreScenarioTexts(TStringList* Lines, bool ExecuteTogakiRenketu, bool ExecuteSerifuRenketu,
                          int32_t BatuSpaceCharLength, const RMarkupStatus& MarkupStatus,
                          const RScenarioOption& Option) {
    if (Lines == nullptr || Lines->IsEmpty()) return;
    std::vector<String> L = Lines->Items();
    TFormatter(L, MarkupStatus, Option).Run(ExecuteTogakiRenketu, ExecuteSerifuRenketu, BatuSpaceCharLength);
    Lines->Clear();
    for (const String& S : L) Lines->Add(S);
}
