// The own-tag readers against plain versions of the algorithms they replace: on the inputs
// that once took quadratic time, and on random strings of tag pieces, every result must be the
// same. The plain versions search the string afresh for every tag, as the rules read.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/Unit_Str.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_String.h"

namespace {

// The "]" is part of the search text, so looking for Id 1 does not stop at "[<12]".
String IdOpenTag(const String& Id) { return u"[<" + Id + u"]"; }
// Ends at the "=", because the code list that follows differs from run to run. Its length is that
// of the Id plus 3.
String IdCloseTag(const String& Id) { return u"[>" + Id + u"="; }

// ----- The plain versions -----

std::vector<RVlMarkupInfo> PlainGetVlMarkupInfos(const String& S, const ABoolean& HiddenElements) {
    std::vector<RVlMarkupInfo> Runs;
    // -1 for an empty array, which makes IsHidden false everywhere and so turns the narrowing
    // below off.
    const int32_t LastHidden = static_cast<int32_t>(HiddenElements.size()) - 1;
    auto IsHidden = [&](int32_t I) { return I >= 0 && I <= LastHidden && HiddenElements[I]; };
    int32_t From = 1;
    for (;;) {
        const int32_t Open = Pos(u"[<", S, From);
        if (Open == 0) break;
        const int32_t OpenEnd = Pos(u"]", S, Open + 2);
        if (OpenEnd == 0) break;
        const String Id = Copy(S, Open + 2, OpenEnd - Open - 2);
        // Searched only behind the open tag, so a close tag standing earlier is not paired. When
        // none is found the whole scan ends, and complete runs further on are not reported either.
        const int32_t Close = Pos(IdCloseTag(Id), S, OpenEnd + 1);
        if (Close == 0) break;
        const int32_t CodesStart = Close + Length(Id) + 3;
        const int32_t CloseEnd = Pos(u"]", S, CodesStart);
        // An empty Id or an empty code list also ends the scan. In "[<3]x[>3=]" CloseEnd is 10 and
        // so is CodesStart.
        if (CloseEnd == 0 || Id.empty() || CloseEnd == CodesStart) break;

        // The run text is narrowed past hidden tags at both ends. In "[<0][<1]b[>1=it][>0=bl]" the
        // outer text runs from 5 to 16 and shrinks to 9 to 9, the "b".
        int32_t TStart = OpenEnd + 1;
        while (TStart < LastHidden && IsHidden(TStart)) ++TStart;
        int32_t TEnd = Close - 1;
        while (TEnd > 0 && IsHidden(TEnd)) --TEnd;

        RVlMarkupInfo& Run = Runs.emplace_back();
        Run.IdStr = Id;
        Run.MarkupHeaderStartElement = Open;
        Run.MarkupHeaderEndElement = OpenEnd;
        Run.MarkupHeaderLength = OpenEnd - Open + 1;
        Run.MarkupFooterStartElement = Close;
        Run.MarkupFooterEndElement = CloseEnd;
        Run.MarkupFooterLength = CloseEnd - Close + 1;
        Run.TargetStartElement = TStart;
        Run.TargetEndElement = TEnd;
        // With nothing between the tags the end lies before the start: "[<0][>0=bl]" without
        // hidden elements gives 5 and 4. Narrowing can move them further apart, so the length is
        // held at 0.
        Run.TargetElementLength = std::max(TEnd - TStart + 1, 0);
        Run.OptionStartElement = CodesStart;
        Run.OptionEndElement = CloseEnd - 1;
        CodeTextToVlMarkupInfo(Run, Copy(S, CodesStart, CloseEnd - CodesStart));
        // Runs nested in this one come next.
        From = OpenEnd + 1;
    }
    return Runs;
}

// Walks the close tags from Position to the right and takes the first whose open tag lies at or
// before Position. Skip counts the complete close tags passed, including those of runs that do not
// surround Position. In "[<0]a[<1]b[>1=it]c[>0=bl]" at 10, Skip 0 gives run 1, Skip 1 gives run 0
// and Skip 2 gives none.
RVlMarkupInfo PlainGetVlMarkupInfoOfPosition(const String& S, int32_t Position, int32_t Skip) {
    RVlMarkupInfo Info;
    const int32_t Len = Length(S);
    if (Len == 0 || Position < 1 || Position > Len) return Info;
    int32_t Cursor = Position;
    for (int32_t Count = 0;; ++Count) {
        const int32_t Close = Pos(u"[>", S, Cursor);
        // A missing piece carries its 0 through to End, so one test covers a tag without "[>", "="
        // or "]".
        const int32_t Eq = Close == 0 ? 0 : Pos(u"=", S, Close + 2);
        const int32_t End = Eq == 0 ? 0 : Pos(u"]", S, Eq + 1);
        if (End == 0) return Info;
        const String Id = Copy(S, Close + 2, Eq - Close - 2);
        // Always the first open tag with this Id in the whole string, not the nearest one. With a
        // repeated Id the run therefore starts at its earliest opening.
        const int32_t Open = Pos(IdOpenTag(Id), S, 1);
        if (Open != 0 && Open <= Position && Count >= Skip) {
            const int32_t IdLength = Length(Id);
            Info.IdStr = Id;
            Info.OptionStartElement = Close + IdLength + 3;
            Info.OptionEndElement = End - 1;
            // This sets Enable from the code list. A tag with an empty list is still returned with
            // its places filled in, but with Enable false, which the deleting routines below treat
            // as no run.
            CodeTextToVlMarkupInfo(Info, Copy(S, Eq + 1, End - Eq - 1));
            Info.MarkupHeaderStartElement = Open;
            Info.MarkupHeaderLength = IdLength + 3;
            Info.MarkupHeaderEndElement = Open + Info.MarkupHeaderLength - 1;
            Info.MarkupFooterStartElement = Close;
            Info.MarkupFooterLength = End - Close + 1;
            Info.MarkupFooterEndElement = End;
            Info.TargetStartElement = Open + IdLength + 3;
            // The text is not narrowed past nested tags here, unlike in the scan above.
            Info.TargetEndElement = Close - 1;
            Info.TargetElementLength = Info.TargetEndElement - Info.TargetStartElement + 1;
            return Info;
        }
        // Continues after the whole tag, so a "[>" inside its Id or codes is not tried as a tag of
        // its own.
        Cursor = End + 1;
        if (Cursor > Len) return Info;
    }
}


// Where element P of S stands after Count elements from Start were deleted.
int32_t PlaceAfterDelete(int32_t P, int32_t Start, int32_t Count) {
    // With 4 elements deleted from 5, place 9 moves to 5, place 7 falls to 5 because its own
    // element is gone, and place 4 stays.
    if (P >= Start + Count) return P - Count;
    return P >= Start ? Start : P;
}

// Deletes both tags of Run and keeps Place on the same text.
void DeleteRunTags(const RVlMarkupInfo& Run, String& S, int32_t& Place) {
    // The close tag goes first because it stands to the right: deleting the open tag first would
    // shift the text and leave the footer places in Run pointing at the wrong elements.
    Delete(S, Run.MarkupFooterStartElement, Run.MarkupFooterLength);
    Place = PlaceAfterDelete(Place, Run.MarkupFooterStartElement, Run.MarkupFooterLength);
    Delete(S, Run.MarkupHeaderStartElement, Run.MarkupHeaderLength);
    Place = PlaceAfterDelete(Place, Run.MarkupHeaderStartElement, Run.MarkupHeaderLength);
}



void PlainDeleteVlMarkupRunsFrom(int32_t Offset, String& S) {
    Offset = std::max(Offset, 1);
    int32_t From = Offset;
    for (;;) {
        const int32_t Close = Pos(u"[>", S, From);
        // 0 means no close tag is left, and one at element 1 has no room for an open tag before
        // it.
        if (Close <= 1) return;
        // If the close tag at Close has no open tag, the search goes on to later ones, so the run
        // returned may be one that surrounds Close and ends further on.
        const RVlMarkupInfo Run = PlainGetVlMarkupInfoOfPosition(S, Close, 0);
        if (Run.Enable) {
            DeleteRunTags(Run, S, Offset);
            // Starts again from the moved offset, since removing tags can join the pieces around
            // them into a new tag. The loop still ends, because each deletion shortens S.
            From = Offset;
        } else {
            // Steps over the "[>" that gave no run; without this the same tag would be found
            // forever.
            From = Close + 2;
        }
    }
}

void PlainDeleteVlMarkupRunsBefore(int32_t Position, String& S) {
    for (;;) {
        const int32_t Open = Pos(u"[<", S, 1);
        if (Open == 0 || Open >= Position) return;
        // Open is the first "[<" in the string, and a run found here must open at or before it, so
        // the run can only be the one this tag opens.
        const RVlMarkupInfo Run = PlainGetVlMarkupInfoOfPosition(S, Open, 0);
        // An open tag without a run ends the work, even if complete runs follow before Position.
        if (!Run.Enable) return;
        // Position moves with the text. For "[<0]a[<1]b[>1=it]c[>0=bl]" and 6, deleting run 0
        // moves it to 2, where the tag of run 1 now stands, so that run is kept.
        DeleteRunTags(Run, S, Position);
    }
}

void PlainRenumberVlMarkupRuns(int32_t StartNo, String& S) {
    // The pairs are found on the text as it stands and the new Ids written in one pass at the
    // end, so a new Id can never be taken for an old one and no stand-in text is needed. A close
    // tag that has been given a new Id is not paired again.
    struct RIdPlace {
        int32_t Start;   // first element of the Id
        int32_t Length;  // elements of the old Id
        int32_t No;
    };
    std::vector<RIdPlace> Places;
    std::set<int32_t> Taken;  // close tags already given a new Id
    int32_t Cursor = 1;
    int32_t No = StartNo;
    for (;;) {
        const int32_t Open = Pos(u"[<", S, Cursor);
        if (Open == 0) break;
        // Starts one element later than the scan above, so an Id holds at least one element, even
        // if that element is itself a "]".
        const int32_t OpenEnd = Pos(u"]", S, Open + 3);
        if (OpenEnd == 0) break;
        const String Id = Copy(S, Open + 2, OpenEnd - Open - 2);
        const String CloseTag = IdCloseTag(Id);
        int32_t Close = Pos(CloseTag, S, OpenEnd + 1);
        // In "[<1]a[<1]b[>1=it]c[>1=bl]" both open tags would find the first close tag; passing
        // over the taken one gives the second its own.
        while (Close != 0 && Taken.contains(Close))
            Close = Pos(CloseTag, S, Close + 1);
        if (Close != 0) {
            const int32_t CloseEnd = Pos(u"]", S, Close);
            // For an Id of one element this rejects an empty code list: in "[>3=]" the difference
            // is exactly 4.
            if (CloseEnd != 0 && CloseEnd - Close > 4) {
                Places.push_back({Close + 2, Length(Id), No});
                Places.push_back({Open + 2, Length(Id), No});
                Taken.insert(Close);
            }
        }
        Cursor = OpenEnd + 1;
        // Counted for each open tag, paired or not: "[<4]a[<5]b[>5=it]" from 0 leaves Id 4 as it
        // is and turns 5 into 1.
        ++No;
    }
    if (Places.empty()) return;
    // Places were added close tag first and nested runs mix them further, but the copy below moves
    // through S once from left to right.
    std::sort(Places.begin(), Places.end(),
              [](const RIdPlace& A, const RIdPlace& B) { return A.Start < B.Start; });
    String R;
    R.reserve(S.size() + Places.size() * 2);
    int32_t Done = 1;  // the first element of S not yet copied
    for (const RIdPlace& P : Places) {
        if (P.Start < Done) continue;  // overlaps an Id already rewritten (only in odd Ids)
        // Done counts from 1 and append from 0, hence the minus one. This copies the untouched
        // text between the last Id and this one.
        R.append(S, static_cast<size_t>(Done - 1), static_cast<size_t>(P.Start - Done));
        R += IntToText(P.No);
        Done = P.Start + P.Length;
    }
    R.append(S, static_cast<size_t>(Done - 1), String::npos);
    S = std::move(R);
}

void PlainGetVlMarkupNoteInfos(const String& S, int32_t StringNo, int32_t FirstNoteNumber,
                          ANoteInfo& Notes, int32_t& Count) {
    // Only the count starts afresh; notes already in the array stay, and new ones go behind them.
    Count = 0;
    for (int32_t Close = Pos(u"[>", S, 1); Close != 0; Close = Pos(u"[>", S, Close + 2)) {
        const int32_t End = Pos(u"]", S, Close);
        const int32_t Eq = Pos(u"=", S, Close);
        if (End == 0 || Eq == 0 || End < Eq) continue;
        // Eq counts from 1, so used as an offset from 0 it points just behind the "=". Codes such
        // as "bl,nt" are therefore not taken for a note.
        if (S.compare(static_cast<size_t>(Eq), 2, u"nt") != 0) continue;
        const String Id = Copy(S, Close + 2, Eq - Close - 2);
        const int32_t Open = Pos(IdOpenTag(Id), S, 1);
        // A close tag without an open tag gives no note and uses up no number.
        if (Open == 0) continue;
        RNoteInfo& Note = Notes.emplace_back();
        Note.NoteNumber = FirstNoteNumber + Count;
        Note.StringNo = StringNo;
        // In "x[<0]ab[>0=nt注1]" the tags open at 2 and 8, so the text starts at 2+1+3 = 6 with
        // length 2. The comment starts at 8+1+5 = 14, and its length is 16-11-3 = 2.
        Note.TargetStartElement = Open + Length(Id) + 3;
        Note.TargetLength = Close - Note.TargetStartElement;
        Note.ReferenceStartElement = Close + Length(Id) + 5;
        Note.ReferenceLength = End - Eq - 3;
        ++Count;
    }
}

int32_t PlainNoteIndexOfPosition(const String& S, int32_t Position) {
    int32_t Previous = 1;
    int32_t Index = 0;
    // Index goes up for each close tag, also when the body skips it, so the result counts among
    // all close tags and not among the notes.
    for (int32_t Close = Pos(u"[>", S, 1); Close != 0; Close = Pos(u"[>", S, Close + 2), ++Index) {
        // Takes the first open tag behind the previous close tag, whatever its Id; the tags are
        // paired by order here, not by Id.
        const int32_t Open = Pos(u"[<", S, Previous);
        const int32_t Note = Pos(u"=nt", S, Close);
        const int32_t End = Pos(u"]", S, Close);
        // Has to be set before the continue, or the next round would search from an outdated
        // place.
        Previous = Close;
        if (Open == 0 || Note == 0 || End == 0) continue;
        // "=nt" may have been found in a later tag; requiring it before End ties it to this one.
        // Places on the first "[" or on the "=" do not count as inside.
        if (Open < Note && Note < End && Position > Open && Position < Note) return Index;
    }
    return -1;
}


// ----- Comparing -----

std::string Describe(const RVlMarkupInfo& R) {
    // Runs are compared as text, so a failed check prints all places, codes and comments of both
    // sides at once.
    const int32_t Places[] = {R.MarkupHeaderStartElement, R.MarkupHeaderEndElement, R.MarkupHeaderLength,
                              R.MarkupFooterStartElement, R.MarkupFooterEndElement, R.MarkupFooterLength,
                              R.TargetStartElement,       R.TargetEndElement,       R.TargetElementLength,
                              R.OptionStartElement,       R.OptionEndElement};
    std::string D = (R.Enable ? "run " : "none ") + StringToUtf8(R.IdStr) + ":";
    for (int32_t P : Places) D += " " + std::to_string(P);
    // The comment is added by itself because a run whose note flag is off can still hold one, and
    // the code text would not show it.
    return D + " " + StringToUtf8(VlMarkupInfoToCodeText(R)) + " " + StringToUtf8(R.NoteComment);
}

std::string Describe(const ANoteInfo& Notes, int32_t Count) {
    std::string D = std::to_string(Count) + ":";
    for (const RNoteInfo& N : Notes)
        D += " " + std::to_string(N.NoteNumber) + "/" + std::to_string(N.TargetStartElement) + "/" +
             std::to_string(N.TargetLength) + "/" + std::to_string(N.ReferenceStartElement) + "/" +
             std::to_string(N.ReferenceLength);
    return D;
}

// Every reader on S against its plain version, at every place of S.
void ExpectSameAsPlain(const String& S, const std::string& Name) {
    const std::string Where = Name + ": " + StringToUtf8(S.substr(0, 120));
    // Element numbers start at 1, so the array needs one entry more than the string.
    ABoolean Hidden(S.size() + 1, false);
    MakeVlMarkupHiddenElements(S, Hidden);
    // The empty array checks the runs without narrowing, the filled one with it.
    for (const ABoolean& H : {ABoolean(), Hidden}) {
        const AVlMarkupInfo Runs = GetVlMarkupInfos(S, H);
        const std::vector<RVlMarkupInfo> Plain = PlainGetVlMarkupInfos(S, H);
        // The sizes must agree before the loop, which reads Runs at each index of Plain.
        ASSERT_EQ(Runs.size(), Plain.size()) << Where;
        for (size_t I = 0; I < Plain.size(); ++I) {
            ASSERT_EQ(Describe(Runs[I]), Describe(Plain[I])) << Where << " run " << I;
            // -1 stands for a kind outside the list, which a code such as "sc2147483647" can
            // produce. The run from the plain version must then hold such a value too; otherwise
            // both kinds must be equal.
            ASSERT_EQ(Runs.SmallCharKind(I) == static_cast<TSmallCharKind>(-1)
                          ? !(Plain[I].SmallCharKind >= sckNone && Plain[I].SmallCharKind <= scNotemarkTarget)
                          : Runs.SmallCharKind(I) == Plain[I].SmallCharKind,
                      true)
                << Where << " kind of run " << I;
            ASSERT_EQ(Runs.NoteTarget(I), Plain[I].NoteTarget) << Where << " note flag of run " << I;
        }
    }
    ANoteInfo Notes, PlainNotes;
    // Both start at a value no count can have, so a reader that forgot to set Count would differ
    // from the plain version.
    int32_t Count = -1, PlainCount = -1;
    GetVlMarkupNoteInfos(S, 3, 7, Notes, Count);
    PlainGetVlMarkupNoteInfos(S, 3, 7, PlainNotes, PlainCount);
    ASSERT_EQ(Describe(Notes, Count), Describe(PlainNotes, PlainCount)) << Where;

    String Renumbered = S, PlainRenumbered = S;
    RenumberVlMarkupRuns(0, Renumbered);
    PlainRenumberVlMarkupRuns(0, PlainRenumbered);
    ASSERT_EQ(StringToUtf8(Renumbered), StringToUtf8(PlainRenumbered)) << Where;

    const int32_t Len = static_cast<int32_t>(S.size());
    // Strings of fewer than 80 elements are checked at each place, longer ones at about 40 places
    // spread over them.
    const int32_t Step = std::max(1, Len / 40);
    // Goes past both ends on purpose, since places outside the text must also give the same
    // result, and moves by single steps near the ends whatever Step is.
    for (int32_t P = -1; P <= Len + 2; P += (P < 2 || P > Len - 2) ? 1 : Step) {
        ASSERT_EQ(Describe(GetVlMarkupInfoOfPosition(S, P, 0)), Describe(PlainGetVlMarkupInfoOfPosition(S, P, 0)))
            << Where << " at " << P;
        ASSERT_EQ(Describe(GetVlMarkupInfoOfPosition(S, P, 2)), Describe(PlainGetVlMarkupInfoOfPosition(S, P, 2)))
            << Where << " at " << P << " skipping 2";
        ASSERT_EQ(NoteIndexOfPosition(S, P), PlainNoteIndexOfPosition(S, P)) << Where << " at " << P;
        // New copies for each place, because the deleting routines change the string they are
        // given.
        String From = S, PlainFrom = S;
        DeleteVlMarkupRunsFrom(P, From);
        PlainDeleteVlMarkupRunsFrom(P, PlainFrom);
        ASSERT_EQ(StringToUtf8(From), StringToUtf8(PlainFrom)) << Where << " from " << P;
        String Before = S, PlainBefore = S;
        DeleteVlMarkupRunsBefore(P, Before);
        PlainDeleteVlMarkupRunsBefore(P, PlainBefore);
        ASSERT_EQ(StringToUtf8(Before), StringToUtf8(PlainBefore)) << Where << " before " << P;
    }
}

String Repeat(const String& Unit, int32_t Times, const String& Tail = String()) {
    String S;
    for (int32_t I = 0; I < Times; ++I) S += Unit;
    return S + Tail;
}

// Gives each run its own Id: for 2 and "bl" the text is "[<0]猫[>0=bl]である。[<1]猫[>1=bl]である。". From
// the eleventh run on the Ids have two digits.
String Numbered(int32_t Times, const String& Codes) {
    String S;
    for (int32_t I = 0; I < Times; ++I) {
        const String Id = IntToStr(I);
        S += u"[<" + Id + u"]猫[>" + Id + u"=" + Codes + u"]である。";
    }
    return S;
}

}  // namespace

// The inputs that made the readers quadratic, at sizes a test can afford.
TEST(VlMarkupEquivalence, AdversarialInputs) {
    struct RCase {
        const char* Name;
        String S;
    };
    const RCase Cases[] = {
        {"one Id opened again and again, closed once", Repeat(u"[<1]猫", 60, u"[>1=bl]")},
        {"numbered runs", Numbered(40, u"bl")},
        {"numbered notes", Numbered(40, u"nt注")},
        {"one Id opened and closed again and again", Repeat(u"[<1]a[>1=bl]", 30)},
        {"opened, then closed in the same order", Repeat(u"[<1]a", 20) + Repeat(u"[>1=it]", 20)},
        {"nested runs", Repeat(u"[<0]a[<1]b", 15) + Repeat(u"[>1=it]c[>0=bl]", 15)},
        {"close tags before their runs", Repeat(u"[>2=bl]", 20) + Numbered(10, u"nt注")},
        {"empty code lists", Repeat(u"[<3]x[>3=]", 10) + Numbered(5, u"bl")},
        {"tags in plain brackets", u"[注][<0]a[>0=bl][[<1]b[>1=it]c[<2]][>2=rbx]" + Numbered(5, u"bl")},
        {"Ids holding = and ]", u"[<a=b]x[>a=b=bl][<c]y[>c]d=it]z" + Repeat(u"[<a=b]q", 5, u"[>a=b=it]")},
    };
    // A mismatch leaves only the helper, so the remaining cases still run and report under their
    // own names.
    for (const RCase& C : Cases) ExpectSameAsPlain(C.S, C.Name);
}

// Random strings of tag pieces reach the odd corners: tags inside tags, tags made by deleting
// others, Ids without close tags.
TEST(VlMarkupEquivalence, RandomTagPieces) {
    // Loose markers make broken and overlapping tags, while the whole tags at the end of the list
    // make sure that complete runs turn up often enough.
    const char16_t* const Pieces[] = {u"[<", u"[>", u"]", u"=", u"0", u"1", u"a", u"nt", u"bl", u"猫", u"[", u"<", u">", u"[<0]", u"[>0=bl]", u"[<1]", u"[>1=nt注]"};
    // The seed is fixed and the draws use plain remainders, so a round number in a failure message
    // names the same string on the next run.
    std::mt19937 Random(20240611);
    for (int32_t Round = 0; Round < 3000; ++Round) {
        String S;
        // 0 to 23 pieces, so the empty string is among the inputs.
        const int32_t Count = static_cast<int32_t>(Random() % 24);
        for (int32_t I = 0; I < Count; ++I) S += Pieces[Random() % std::size(Pieces)];
        ExpectSameAsPlain(S, "random " + std::to_string(Round));
        // A failed ASSERT returns from the helper only; this check ends the test at the first
        // differing string instead of running the remaining rounds.
        if (HasFatalFailure()) return;
    }
}
