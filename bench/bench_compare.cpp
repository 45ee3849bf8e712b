// Comparing two drafts of a novel: the longest manuscript of the corpus ("wagahaiwa_nekodearu",
// about 2,400 long paragraphs) against a copy with a few hundred edits (characters changed
// inside paragraphs, paragraphs deleted and inserted), written as the comparison document. Also
// one long paragraph against a rewrite of it, where the character comparison does the most work.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <random>

#include "BenchCorpus.h"
#include "document/Unit_Diff.h"
#include "platform/Vcl_StringList.h"

namespace {

struct RDrafts {
    TStringList Old;
    TStringList New;
    int64_t Elements = 0;
};

TStringList ReadNovel() {
    TStringList L;
    for (const std::filesystem::path& F : CorpusFiles())
        if (F.stem() == "wagahaiwa_nekodearu") {
            std::ifstream In(F, std::ios::binary);
            const std::string Bytes{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
            L.SetText(Utf8ToString(Bytes));
        }
    return L;
}

// The novel and a second draft with Edits edits at random paragraphs.
RDrafts MakeDrafts(int Edits) {
    RDrafts D;
    D.Old = ReadNovel();
    if (D.Old.IsEmpty()) return D;
    D.New = D.Old;
    std::mt19937 Rng(170);
    for (int I = 0; I < Edits; ++I) {
        const int32_t At = static_cast<int32_t>(Rng() % static_cast<uint32_t>(D.New.Count()));
        switch (Rng() % 4) {
            case 0: D.New.Delete(At); break;
            case 1: D.New.Insert(At, u"新しく書き足した一文。"); break;
            default: {
                String S = D.New[At];
                for (int K = 0; K < 3 && !S.empty(); ++K) S[Rng() % S.size()] = u'改';
                D.New.Put(At, S);
            }
        }
    }
    for (int32_t I = 0; I < D.Old.Count(); ++I) D.Elements += static_cast<int64_t>(D.Old[I].size());
    return D;
}

void BM_CompareNovelDrafts(benchmark::State& State) {
    const RDrafts D = MakeDrafts(static_cast<int>(State.range(0)));
    if (D.Old.IsEmpty()) {
        State.SkipWithError("corpus not found");
        return;
    }
    for (auto _ : State) {
        TStringList Out;
        MakeDiffTexts(u"", u"tcFF0000", u"tcAAAAAA,lpk9|r0.1|p0.05|cAAAAAA|s1", false, true, &D.Old, &D.New, Out);
        benchmark::DoNotOptimize(Out.Count());
    }
    State.counters["paragraphs"] = D.Old.Count();
    State.SetBytesProcessed(State.iterations() * D.Elements * 2);
}
BENCHMARK(BM_CompareNovelDrafts)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// The longest paragraph against itself with every tenth character changed.
void BM_CompareRewrittenParagraph(benchmark::State& State) {
    const TStringList Novel = ReadNovel();
    if (Novel.IsEmpty()) {
        State.SkipWithError("corpus not found");
        return;
    }
    String Old;
    for (int32_t I = 0; I < Novel.Count(); ++I)
        if (Novel[I].size() > Old.size()) Old = Novel[I];
    String New = Old;
    for (size_t I = 0; I < New.size(); I += 10) New[I] = u'改';
    for (auto _ : State) benchmark::DoNotOptimize(MakeDiffLine(Old, New, u"", u"tcFF0000", u"", false, false));
    State.counters["elements"] = static_cast<double>(Old.size());
}
BENCHMARK(BM_CompareRewrittenParagraph)->Unit(benchmark::kMillisecond);

}  // namespace
