// Reading the program's own tags over a whole novel: about 10 MB of real manuscripts (the
// Aozora corpus repeated) with every ruby turned into a ruby run, every note into a note run and
// a paragraph tag on every tenth paragraph, so that runs are dense. Each pass does per string
// what analysis and plain-text export do: the hidden-element array, the runs, the paragraph tag,
// the notes, and the text without tags. Every paragraph of the novel is read, tagged or not.
// Figures: MB/s of UTF-16 text (2 bytes per element) and characters per second.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchCorpus.h"
#include "document/Unit_Markup.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_String.h"

namespace {

// One line of an Aozora manuscript in own tags: "base《ruby》" becomes a ruby run over the
// character before the bracket, "［＃…］" a note run over the character before it.
String ToOwnTags(const String& Line, int32_t LineNo) {
    String R;
    int32_t Id = 0;
    auto Run = [&](const String& Codes) {
        if (R.empty()) return;
        const Char Base = R.back();
        R.pop_back();
        const String IdText = IntToStr(Id++);
        R += u"[<" + IdText + u"]" + String(1, Base) + u"[>" + IdText + u"=" + Codes + u"]";
    };
    size_t I = 0;
    while (I < Line.size()) {
        const size_t Ruby = Line.compare(I, 1, u"《") == 0 ? Line.find(u'》', I) : String::npos;
        const size_t Note = Line.compare(I, 2, u"［＃") == 0 ? Line.find(u'］', I) : String::npos;
        if (Ruby != String::npos) {
            Run(u"rb" + Line.substr(I + 1, Ruby - I - 1));
            I = Ruby + 1;
        } else if (Note != String::npos) {
            Run(u"nt" + Line.substr(I + 2, Note - I - 2));
            I = Note + 1;
        } else if (Line[I] != u'｜') {
            R += Line[I++];
        } else {
            ++I;
        }
    }
    if (LineNo % 10 == 0) R = u"[=lv1,ii2,bl]" + R;
    return R;
}

// The corpus in own tags, repeated to about 20 MB of UTF-16, one string per paragraph; empty
// when the corpus is absent.
const AString& Novel() {
    static const AString Lines = [] {
        const std::string All = ReadCorpus();
        AString Result;
        if (All.empty()) return Result;
        AString Source;
        const String Text = Utf8ToString(All);
        for (size_t From = 0; From < Text.size();) {
            size_t End = Text.find(u'\n', From);
            if (End == String::npos) End = Text.size();
            String Line = Text.substr(From, End - From);
            if (!Line.empty() && Line.back() == u'\r') Line.pop_back();
            Source.push_back(ToOwnTags(Line, static_cast<int32_t>(Source.size())));
            From = End + 1;
        }
        size_t Bytes = 0;
        while (Bytes < 20u * 1024 * 1024)
            for (const String& Line : Source) {
                Result.push_back(Line);
                Bytes += Line.size() * 2;
            }
        return Result;
    }();
    return Lines;
}

bool Ready(benchmark::State& State) {
    if (Novel().empty()) {
        State.SkipWithError("corpus folder absent");
        return false;
    }
    return true;
}

void BM_VlMarkupAnalysis(benchmark::State& State) {
    if (!Ready(State)) return;
    RMarkupStatus Own;
    Own.Reflect(true, false, false, nlkNarou);
    int64_t Runs = 0;
    for (auto _ : State) {
        ANoteInfo Notes;
        int32_t NoteNumber = 1;
        for (size_t I = 0; I < Novel().size(); ++I) {
            const String& S = Novel()[I];
            const ABoolean Hidden =
                MakeHiddenElements(S, nullptr, nullptr, nullptr, nullptr, String(), false, Own);
            Runs += static_cast<int64_t>(GetVlMarkupInfos(S, Hidden).size());
            benchmark::DoNotOptimize(GetVlMarkupParagraphInfo(S));
            int32_t Count = 0;
            GetVlMarkupNoteInfos(S, static_cast<int32_t>(I), NoteNumber, Notes, Count);
            NoteNumber += Count;
        }
        benchmark::DoNotOptimize(Notes);
    }
    State.counters["runs"] = static_cast<double>(Runs) / static_cast<double>(State.iterations());
    ReportText(State, Novel());
}
BENCHMARK(BM_VlMarkupAnalysis)->Unit(benchmark::kMillisecond);

void BM_VlMarkupPlainText(benchmark::State& State) {
    if (!Ready(State)) return;
    RMarkupStatus Own;
    Own.Reflect(true, false, false, nlkNarou);
    for (auto _ : State) {
        size_t Kept = 0;
        for (const String& Line : Novel()) {
            String S = Line;
            DeleteMarkup(Own, S);
            Kept += S.size();
        }
        benchmark::DoNotOptimize(Kept);
    }
    ReportText(State, Novel());
}
BENCHMARK(BM_VlMarkupPlainText)->Unit(benchmark::kMillisecond);

// The novel as one string of N elements, so that any cost growing faster than the length shows
// in the fitted complexity.
void BM_VlMarkupOneString(benchmark::State& State) {
    if (!Ready(State)) return;
    String S;
    for (size_t I = 0; S.size() < static_cast<size_t>(State.range(0)); ++I) S += Novel()[I % Novel().size()];
    S.resize(static_cast<size_t>(State.range(0)));
    for (auto _ : State) {
        ABoolean Hidden(S.size() + 1, false);
        MakeVlMarkupHiddenElements(S, Hidden);
        benchmark::DoNotOptimize(GetVlMarkupInfos(S, Hidden));
        String Plain = S;
        DeleteVlMarkupTags(Plain);
        benchmark::DoNotOptimize(Plain);
    }
    ReportText(State, AString{S});
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_VlMarkupOneString)->RangeMultiplier(4)->Range(1 << 16, 1 << 22)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
