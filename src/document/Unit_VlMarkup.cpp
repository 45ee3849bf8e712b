// Own markup: character runs, their code lists and notes.

#include "document/Unit_VlMarkup.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "base/Unit_Str.h"
#include "document/Unit_MarkupSpan.h"
#include "document/Unit_VlMarkupCode.h"
#include "platform/Vcl_String.h"

namespace {

String IdOpenTag(const String& Id) { return u"[<" + Id + u"]"; }
String IdCloseTag(const String& Id) { return u"[>" + Id + u"="; }

bool Contains(const String& S, std::u16string_view Text) {
    return std::u16string_view(S).find(Text) != std::u16string_view::npos;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Code lists
// ---------------------------------------------------------------------------------------------

String VlMarkupInfoToCodeText(const RVlMarkupInfo& Info) {
    TVlMarkupCodeWriter W;
    if (!Info.FontName.empty()) W.Add(u"fn", VlMarkupSafeValue(Info.FontName));
    if (Info.Bold) W.Add(u"bl");
    if (Info.Italic) W.Add(u"it");
    if (Info.Emphasis) W.Add(u"ep");
    if (Info.TextColor != 0) W.Add(u"tc", AlphaColorToText(Info.TextColor));
    if (Info.BackColor != 0) W.Add(u"bc", AlphaColorToText(Info.BackColor));
    if (Info.TextOpacity > 0) W.Add(u"to", SingleToHundredthsText(Info.TextOpacity));
    if (Info.BackOpacity > 0) W.Add(u"bo", SingleToHundredthsText(Info.BackOpacity));
    if (Info.VerticalRow) W.Add(u"vr");
    if (LinePropertyHasLine(Info.LineProperty))
        W.Add(u"lp", LinePropertyToMarkupText(Info.LineProperty));
    if (Info.FontScale != 0) W.Add(u"fs", IntToText(Info.FontScale));
    if (Info.SmallCharKind != sckNone) W.Add(u"sc", IntToText(static_cast<int32_t>(static_cast<int64_t>(Info.SmallCharKind) - 1)));
    if (Info.Warichu) W.Add(u"wc");
    if (Info.BotenKind != btNone) W.Add(u"bt", IntToText(Info.BotenKind));
    if (Info.BotenKindReverse != btNone) W.Add(u"br", IntToText(Info.BotenKindReverse));
    if (Info.SmallCharKind == sckKaeri && !Info.KaeriStr.empty())
        W.Add(u"kt", VlMarkupSafeValue(Info.KaeriStr));
    if (Info.SmallCharKind == sckOkuri && !Info.OkuriStr.empty())
        W.Add(u"ok", VlMarkupSafeValue(Info.OkuriStr));
    if (!Info.RubiStr.empty()) W.Add(u"rb", VlMarkupSafeValue(Info.RubiStr));
    if (!Info.RubiStrReverse.empty()) W.Add(u"rr", VlMarkupSafeValue(Info.RubiStrReverse));
    if (Info.NoteTarget) W.Add(u"nt", VlMarkupSafeValue(Info.NoteComment));
    return W.Text();
}

void CodeTextToVlMarkupInfo(RVlMarkupInfo& Info, const String& CodeText) {
    if (CodeText.empty()) return;
    Info.Enable = true;
    ForEachVlMarkupCode(CodeText, [&Info](uint32_t Code, std::u16string_view Value) {
        switch (Code) {
        case VlMarkupCode(u"fn"): Info.FontName = String(Value); break;
        case VlMarkupCode(u"bl"): Info.Bold = true; break;
        case VlMarkupCode(u"it"): Info.Italic = true; break;
        case VlMarkupCode(u"ep"): Info.Emphasis = true; break;
        case VlMarkupCode(u"tc"): Info.TextColor = TextToAlphaColor(String(Value), 0); break;
        case VlMarkupCode(u"bc"): Info.BackColor = TextToAlphaColor(String(Value), 0); break;
        case VlMarkupCode(u"to"): Info.TextOpacity = VlMarkupHundredths(Value, 100); break;
        case VlMarkupCode(u"bo"): Info.BackOpacity = VlMarkupHundredths(Value, 100); break;
        case VlMarkupCode(u"vr"):
            Info.VerticalRow = true;
            Info.SmallCharKind = sckVerticalRow;
            break;
        case VlMarkupCode(u"lp"): Info.LineProperty = VlMarkupLineProperty(Value); break;
        case VlMarkupCode(u"fs"): Info.FontScale = TextToInt(String(Value), 0); break;
        case VlMarkupCode(u"sc"):
            // Kinds outside the list are kept as read; the sum wraps instead of overflowing.
            Info.SmallCharKind = static_cast<TSmallCharKind>(
                static_cast<int32_t>(static_cast<int64_t>(TextToInt(String(Value), 0)) + 1));
            break;
        case VlMarkupCode(u"wc"):
            Info.Warichu = true;
            Info.SmallCharKind = sckWarichu;
            break;
        case VlMarkupCode(u"bt"): Info.BotenKind = static_cast<TBotenKind>(TextToInt(String(Value), 1)); break;
        case VlMarkupCode(u"br"):
            Info.BotenKindReverse = static_cast<TBotenKind>(TextToInt(String(Value), 1));
            break;
        case VlMarkupCode(u"kt"):
            Info.KaeriStr = String(Value);
            Info.SmallCharKind = sckKaeri;
            break;
        case VlMarkupCode(u"ok"):
            Info.OkuriStr = String(Value);
            Info.SmallCharKind = sckOkuri;
            break;
        case VlMarkupCode(u"rb"): Info.RubiStr = String(Value); break;
        case VlMarkupCode(u"rr"): Info.RubiStrReverse = String(Value); break;
        case VlMarkupCode(u"nt"):
            Info.NoteTarget = true;
            Info.NoteComment = String(Value);
            break;
        default: break;
        }
    });
}

String NormalizeVlMarkupCodeText(const String& CodeText) {
    RVlMarkupInfo Info;
    CodeTextToVlMarkupInfo(Info, CodeText);
    return VlMarkupInfoToCodeText(Info);
}

// ---------------------------------------------------------------------------------------------
// RVlMarkupInfo
// ---------------------------------------------------------------------------------------------

bool RVlMarkupInfo::Equal(const RVlMarkupInfo& VlMarkup) const {
    return VlMarkupInfoToCodeText(*this) == VlMarkupInfoToCodeText(VlMarkup);
}

bool RVlMarkupInfo::Include(const RVlMarkupInfo& VlMarkup, bool WithOption) const {
    const RVlMarkupInfo& V = VlMarkup;
    // An attribute that V sets is carried only with WithOption and an equal value here.
    auto Carries = [WithOption](bool Set, bool Same) { return !Set || (WithOption && Same); };
    if (!Carries(!V.FontName.empty(), FontName == V.FontName)) return false;
    if (!Carries(V.FontScale != 0, FontScale == V.FontScale)) return false;
    if (!Carries(V.Bold, Bold)) return false;
    if (!Carries(V.Italic, Italic)) return false;
    if (!Carries(V.Emphasis, Emphasis)) return false;
    if (!Carries(V.TextColor != 0, TextColor == V.TextColor)) return false;
    if (!Carries(V.BackColor != 0, BackColor == V.BackColor)) return false;
    if (!Carries(V.TextOpacity > 0, TextOpacity == V.TextOpacity)) return false;
    if (!Carries(V.BackOpacity > 0, BackOpacity == V.BackOpacity)) return false;
    if (!Carries(V.BotenKind != btNone, BotenKind == V.BotenKind)) return false;
    if (!Carries(V.BotenKindReverse != btNone, BotenKindReverse == V.BotenKindReverse)) return false;
    if (!Carries(LinePropertyHasLine(V.LineProperty), LineProperty.Equal(V.LineProperty))) return false;
    if (!Carries(V.SmallCharKind == sckSmallUpper || V.SmallCharKind == sckSmallUnder,
                 SmallCharKind == V.SmallCharKind))
        return false;
    if (!Carries(V.VerticalRow, VerticalRow)) return false;
    if (!Carries(V.Warichu, Warichu)) return false;
    if (!Carries(!V.RubiStr.empty(), RubiStr == V.RubiStr)) return false;
    if (!Carries(!V.RubiStrReverse.empty(), RubiStrReverse == V.RubiStrReverse)) return false;
    // A return mark or okurigana: the same kind is enough without WithOption.
    if (V.SmallCharKind == sckKaeri && SmallCharKind != sckKaeri &&
        !(WithOption && KaeriStr == V.KaeriStr))
        return false;
    if (V.SmallCharKind == sckOkuri && SmallCharKind != sckOkuri &&
        !(WithOption && OkuriStr == V.OkuriStr))
        return false;
    // A note: asked only without WithOption, as "is this run a note too".
    if (V.NoteTarget && (WithOption || !NoteTarget)) return false;
    return true;
}

void RVlMarkupInfo::Purge(const RVlMarkupInfo& V) {
    if (!V.FontName.empty()) FontName.clear();
    if (V.FontScale != 0) FontScale = 0;
    if (V.Bold) Bold = false;
    if (V.Italic) Italic = false;
    if (V.Emphasis) Emphasis = false;
    if (V.TextColor != 0) TextColor = 0;
    if (V.BackColor != 0) BackColor = 0;
    if (V.TextOpacity > 0) TextOpacity = 0;
    if (V.BackOpacity > 0) BackOpacity = 0;
    if (V.BotenKind != btNone) BotenKind = btNone;
    if (V.BotenKindReverse != btNone) BotenKindReverse = btNone;
    if (LinePropertyHasLine(V.LineProperty)) LineProperty.Init();
    if (V.SmallCharKind != sckNone) {
        if (SmallCharKind == sckKaeri) KaeriStr.clear();
        if (SmallCharKind == sckOkuri) OkuriStr.clear();
        SmallCharKind = sckNone;
    }
    if (V.VerticalRow) VerticalRow = false;
    if (V.Warichu) Warichu = false;
    if (!V.KaeriStr.empty()) KaeriStr.clear();
    if (!V.OkuriStr.empty()) OkuriStr.clear();
    if (!V.RubiStr.empty()) RubiStr.clear();
    if (!V.RubiStrReverse.empty()) RubiStrReverse.clear();
    if (V.NoteTarget) NoteTarget = false;
}

void RVlMarkupInfo::Merge(const RVlMarkupInfo& V) {
    if (!V.FontName.empty()) FontName = V.FontName;
    if (V.FontScale != 0) FontScale = V.FontScale;
    if (V.Bold) Bold = true;
    if (V.Italic) Italic = true;
    if (V.Emphasis) Emphasis = true;
    if (V.TextColor != 0) TextColor = V.TextColor;
    if (V.BackColor != 0) BackColor = V.BackColor;
    if (V.TextOpacity > 0) TextOpacity = V.TextOpacity;
    if (V.BackOpacity > 0) BackOpacity = V.BackOpacity;
    if (V.BotenKind != btNone) BotenKind = V.BotenKind;
    if (V.BotenKindReverse != btNone) BotenKindReverse = V.BotenKindReverse;
    if (LinePropertyHasLine(V.LineProperty)) LineProperty = V.LineProperty;
    if (V.SmallCharKind != sckNone) SmallCharKind = V.SmallCharKind;
    if (V.VerticalRow) VerticalRow = true;
    if (V.Warichu) Warichu = true;
    if (!V.KaeriStr.empty()) KaeriStr = V.KaeriStr;
    if (!V.OkuriStr.empty()) OkuriStr = V.OkuriStr;
    if (!V.RubiStr.empty()) RubiStr = V.RubiStr;
    if (!V.RubiStrReverse.empty()) RubiStrReverse = V.RubiStrReverse;
    if (V.NoteTarget) NoteTarget = true;
}

String RVlMarkupInfo::TargetStr(const String& S) const {
    return Copy(S, TargetStartElement, TargetElementLength);
}

RStringPoint RNoteInfo::TargetStartStringPoint() const {
    return MakeStringPoint(TargetStartElement, StringNo);
}

// ---------------------------------------------------------------------------------------------
// Finding runs
// ---------------------------------------------------------------------------------------------

AVlMarkupInfo GetVlMarkupInfos(const String& S, const ABoolean& HiddenElements) {
    AVlMarkupInfo Runs;
    const int32_t LastHidden = static_cast<int32_t>(HiddenElements.size()) - 1;
    auto IsHidden = [&](int32_t I) { return I >= 0 && I <= LastHidden && HiddenElements[I]; };
    int32_t From = 1;
    for (;;) {
        const int32_t Open = Pos(u"[<", S, From);
        if (Open == 0) break;
        const int32_t OpenEnd = Pos(u"]", S, Open + 2);
        if (OpenEnd == 0) break;
        const String Id = Copy(S, Open + 2, OpenEnd - Open - 2);
        const int32_t Close = Pos(IdCloseTag(Id), S, OpenEnd + 1);
        if (Close == 0) break;
        const int32_t CodesStart = Close + Length(Id) + 3;
        const int32_t CloseEnd = Pos(u"]", S, CodesStart);
        if (CloseEnd == 0 || Id.empty() || CloseEnd == CodesStart) break;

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
        Run.TargetElementLength = std::max(TEnd - TStart + 1, 0);
        Run.OptionStartElement = CodesStart;
        Run.OptionEndElement = CloseEnd - 1;
        CodeTextToVlMarkupInfo(Run, Copy(S, CodesStart, CloseEnd - CodesStart));
        // Runs nested in this one come next.
        From = OpenEnd + 1;
    }
    return Runs;
}

RVlMarkupInfo GetVlMarkupInfoOfPosition(const String& S, int32_t Position, int32_t Skip) {
    RVlMarkupInfo Info;
    const int32_t Len = Length(S);
    if (Len == 0 || Position < 1 || Position > Len) return Info;
    int32_t Cursor = Position;
    for (int32_t Count = 0;; ++Count) {
        const int32_t Close = Pos(u"[>", S, Cursor);
        const int32_t Eq = Close == 0 ? 0 : Pos(u"=", S, Close + 2);
        const int32_t End = Eq == 0 ? 0 : Pos(u"]", S, Eq + 1);
        if (End == 0) return Info;
        const String Id = Copy(S, Close + 2, Eq - Close - 2);
        const int32_t Open = Pos(IdOpenTag(Id), S, 1);
        if (Open != 0 && Open <= Position && Count >= Skip) {
            const int32_t IdLength = Length(Id);
            Info.IdStr = Id;
            Info.OptionStartElement = Close + IdLength + 3;
            Info.OptionEndElement = End - 1;
            CodeTextToVlMarkupInfo(Info, Copy(S, Eq + 1, End - Eq - 1));
            Info.MarkupHeaderStartElement = Open;
            Info.MarkupHeaderLength = IdLength + 3;
            Info.MarkupHeaderEndElement = Open + Info.MarkupHeaderLength - 1;
            Info.MarkupFooterStartElement = Close;
            Info.MarkupFooterLength = End - Close + 1;
            Info.MarkupFooterEndElement = End;
            Info.TargetStartElement = Open + IdLength + 3;
            Info.TargetEndElement = Close - 1;
            Info.TargetElementLength = Info.TargetEndElement - Info.TargetStartElement + 1;
            return Info;
        }
        Cursor = End + 1;
        if (Cursor > Len) return Info;
    }
}

bool ExistsVlMarkupRunOfPosition(const String& S, int32_t Position) {
    return GetVlMarkupInfoOfPosition(S, Position, 0).Enable;
}

void GetVlMarkupVerticalRowKind(const String& /*S*/, int32_t Element, bool AtStart,
                                const AVlMarkupInfo& Runs, RSmallCharInfoForCharSize& Info) {
    for (const RVlMarkupInfo& Run : Runs) {
        if (Element < Run.TargetStartElement || Element > Run.TargetEndElement) continue;
        switch (Run.SmallCharKind) {
        case sckVerticalRow:
        case sckSmallUpper:
        case sckSmallUnder:
        case sckWarichu: Info.Kind = Run.SmallCharKind; break;
        case sckKaeri:
            Info.Kind = sckKaeri;
            Info.KaeriStr = Run.KaeriStr;
            break;
        case sckOkuri:
            Info.Kind = sckOkuri;
            Info.OkuriStr = Run.OkuriStr;
            break;
        default: break;
        }
        if (Info.Kind <= sckWarichu) {
            Info.No = Element - Run.TargetStartElement + 1;
            Info.Length = Run.TargetEndElement - Run.TargetStartElement + 1;
        }
        if (Run.NoteTarget &&
            Element == (AtStart ? Run.TargetStartElement : Run.TargetEndElement))
            Info.Kind = scNotemarkTarget;
    }
}

bool VlMarkupMayAffectRows(const String& S) {
    if (S.starts_with(u"[=") && Contains(S, u"ii")) return true;
    return Contains(S, u"[<") && (Contains(S, u"sc") || Contains(S, u"vr") || Contains(S, u"wc"));
}

bool VlMarkupMayAffectCharSize(const String& S) {
    if (S.starts_with(u"[=") && Contains(S, u"ii")) return true;
    return Contains(S, u"[<") && (Contains(S, u"sc") || Contains(S, u"vr") ||
                                  Contains(S, u"wc") || Contains(S, u"fs"));
}

void AddVlMarkupMadomidashiRun(const String& S, AVlMarkupInfo& Runs) {
    if (Length(S) <= 12 || !S.starts_with(u"[=")) return;
    const int32_t Close = Pos(u"]", S, 3);
    if (Close == 0) return;
    // The indent item wherever it stands in the tag (the last one counts, as when reading), and
    // only that item: the codes after it are no part of the window heading.
    std::u16string_view Indent;
    bool Found = false;
    ForEachVlMarkupCode(std::u16string_view(S).substr(2, static_cast<size_t>(Close - 3)),
                        [&](uint32_t Code, std::u16string_view Value) {
                            if (Code != VlMarkupCode(u"ii")) return;
                            Indent = Value;
                            Found = true;
                        });
    if (!Found) return;
    AString Items;
    for (size_t From = 0;;) {
        const size_t Bar = Indent.find(u'|', From);
        Items.emplace_back(Indent.substr(From, Bar == std::u16string_view::npos ? Bar : Bar - From));
        if (Bar == std::u16string_view::npos) break;
        From = Bar + 1;
    }
    if (Items.size() != 4) return;
    RVlMarkupInfo& Run = Runs.emplace_back();
    Run.TargetStartElement = Close + 1;
    Run.TargetEndElement = Close + TextToInt(Items[2], 0);
    Run.FontScale = TextToInt(Items[3], 0);
}

// ---------------------------------------------------------------------------------------------
// Hiding and deleting tags
// ---------------------------------------------------------------------------------------------

int32_t MakeVlMarkupHiddenElements(const String& S, ABoolean& HiddenElements) {
    return MarkEnclosedSpans(S, u"[=", u"]", false, HiddenElements) +
           MarkEnclosedSpans(S, u"[<", u"]", false, HiddenElements) +
           MarkEnclosedSpans(S, u"[>", u"]", false, HiddenElements);
}

void DeleteVlMarkupTags(String& S) {
    DeleteEnclosedTexts(u"[=", u"]", false, S);
    DeleteEnclosedTexts(u"[<", u"]", false, S);
    DeleteEnclosedTexts(u"[>", u"]", false, S);
}

void DeleteVlMarkupTagAt(int32_t Position, String& S) {
    const int32_t Len = Length(S);
    if (Position < 1 || Position > Len) return;
    int32_t Start = Position;
    if (S[static_cast<size_t>(Position - 1)] != u'[') {
        Start = 0;
        for (int32_t I = Position - 1; I >= 1; --I)
            if (S[static_cast<size_t>(I - 1)] == u'[') {
                Start = I;
                break;
            }
        if (Start == 0) return;
    }
    // The tag ends at its own first "]": a Position past it lies in plain text, which is never
    // deleted.
    const int32_t End = Pos(u"]", S, Start + 1);
    if (End == 0 || End < Position) return;
    if (End - Start + 1 > 2) Delete(S, Start, End - Start + 1);
}

namespace {

// Where element P of S stands after Count elements from Start were deleted.
int32_t PlaceAfterDelete(int32_t P, int32_t Start, int32_t Count) {
    if (P >= Start + Count) return P - Count;
    return P >= Start ? Start : P;
}

// Deletes both tags of Run and keeps Place on the same text.
void DeleteRunTags(const RVlMarkupInfo& Run, String& S, int32_t& Place) {
    Delete(S, Run.MarkupFooterStartElement, Run.MarkupFooterLength);
    Place = PlaceAfterDelete(Place, Run.MarkupFooterStartElement, Run.MarkupFooterLength);
    Delete(S, Run.MarkupHeaderStartElement, Run.MarkupHeaderLength);
    Place = PlaceAfterDelete(Place, Run.MarkupHeaderStartElement, Run.MarkupHeaderLength);
}

}  // namespace

// Offset and Position are places in the text as the caller gave it; they follow the text while
// tags before them are deleted, so a run is judged by where its tag stood.

void DeleteVlMarkupRunsFrom(int32_t Offset, String& S) {
    Offset = std::max(Offset, 1);
    int32_t From = Offset;
    for (;;) {
        const int32_t Close = Pos(u"[>", S, From);
        if (Close <= 1) return;
        const RVlMarkupInfo Run = GetVlMarkupInfoOfPosition(S, Close, 0);
        if (Run.Enable) {
            DeleteRunTags(Run, S, Offset);
            From = Offset;
        } else {
            From = Close + 2;
        }
    }
}

void DeleteVlMarkupRunsBefore(int32_t Position, String& S) {
    for (;;) {
        const int32_t Open = Pos(u"[<", S, 1);
        if (Open == 0 || Open >= Position) return;
        const RVlMarkupInfo Run = GetVlMarkupInfoOfPosition(S, Open, 0);
        if (!Run.Enable) return;
        DeleteRunTags(Run, S, Position);
    }
}

void RenumberVlMarkupRuns(int32_t StartNo, String& S) {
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
        const int32_t OpenEnd = Pos(u"]", S, Open + 3);
        if (OpenEnd == 0) break;
        const String Id = Copy(S, Open + 2, OpenEnd - Open - 2);
        const String CloseTag = IdCloseTag(Id);
        int32_t Close = Pos(CloseTag, S, OpenEnd + 1);
        while (Close != 0 && Taken.contains(Close))
            Close = Pos(CloseTag, S, Close + 1);
        if (Close != 0) {
            const int32_t CloseEnd = Pos(u"]", S, Close);
            if (CloseEnd != 0 && CloseEnd - Close > 4) {
                Places.push_back({Close + 2, Length(Id), No});
                Places.push_back({Open + 2, Length(Id), No});
                Taken.insert(Close);
            }
        }
        Cursor = OpenEnd + 1;
        ++No;
    }
    if (Places.empty()) return;
    std::sort(Places.begin(), Places.end(),
              [](const RIdPlace& A, const RIdPlace& B) { return A.Start < B.Start; });
    String R;
    R.reserve(S.size() + Places.size() * 2);
    int32_t Done = 1;  // the first element of S not yet copied
    for (const RIdPlace& P : Places) {
        if (P.Start < Done) continue;  // overlaps an Id already rewritten (only in odd Ids)
        R.append(S, static_cast<size_t>(Done - 1), static_cast<size_t>(P.Start - Done));
        R += IntToText(P.No);
        Done = P.Start + P.Length;
    }
    R.append(S, static_cast<size_t>(Done - 1), String::npos);
    S = std::move(R);
}

int32_t MaxVlMarkupRunNumber(const String& S) {
    int32_t Max = 0;
    for (int32_t Open = Pos(u"[<", S, 1); Open != 0; Open = Pos(u"[<", S, Open + 2)) {
        const int32_t End = Pos(u"]", S, Open + 2);
        if (End == 0) break;
        Max = std::max(Max, TextToInt(Copy(S, Open + 2, End - Open - 2), 0));
    }
    return Max;
}

String FontSizeVlMarkupText(const String& S, int32_t Size) {
    return u"[<0]" + S + u"[>0=fs" + IntToText(Size) + u"]";
}

// ---------------------------------------------------------------------------------------------
// Notes
// ---------------------------------------------------------------------------------------------

void GetVlMarkupNoteInfos(const String& S, int32_t StringNo, int32_t FirstNoteNumber,
                          ANoteInfo& Notes, int32_t& Count) {
    Count = 0;
    for (int32_t Close = Pos(u"[>", S, 1); Close != 0; Close = Pos(u"[>", S, Close + 2)) {
        const int32_t End = Pos(u"]", S, Close);
        const int32_t Eq = Pos(u"=", S, Close);
        if (End == 0 || Eq == 0 || End < Eq) continue;
        if (S.compare(static_cast<size_t>(Eq), 2, u"nt") != 0) continue;
        const String Id = Copy(S, Close + 2, Eq - Close - 2);
        const int32_t Open = Pos(IdOpenTag(Id), S, 1);
        if (Open == 0) continue;
        RNoteInfo& Note = Notes.emplace_back();
        Note.NoteNumber = FirstNoteNumber + Count;
        Note.StringNo = StringNo;
        Note.TargetStartElement = Open + Length(Id) + 3;
        Note.TargetLength = Close - Note.TargetStartElement;
        Note.ReferenceStartElement = Close + Length(Id) + 5;
        Note.ReferenceLength = End - Eq - 3;
        ++Count;
    }
}

int32_t NoteIndexOfPosition(const String& S, int32_t Position) {
    int32_t Previous = 1;
    int32_t Index = 0;
    for (int32_t Close = Pos(u"[>", S, 1); Close != 0; Close = Pos(u"[>", S, Close + 2), ++Index) {
        const int32_t Open = Pos(u"[<", S, Previous);
        const int32_t Note = Pos(u"=nt", S, Close);
        const int32_t End = Pos(u"]", S, Close);
        Previous = Close;
        if (Open == 0 || Note == 0 || End == 0) continue;
        if (Open < Note && Note < End && Position > Open && Position < Note) return Index;
    }
    return -1;
}

namespace {

// The note run at Position: a run whose code list begins with "nt", the only form in which
// notes are written and numbered.
bool NoteRunOfPosition(const String& S, int32_t Position, RVlMarkupInfo& Run) {
    Run = GetVlMarkupInfoOfPosition(S, Position, 0);
    return Run.Enable && Run.NoteTarget &&
           S.compare(static_cast<size_t>(Run.OptionStartElement - 1), 2, u"nt") == 0;
}

}  // namespace

void GetNoteTextRange(const String& S, int32_t Position, int32_t& Start, int32_t& End) {
    RVlMarkupInfo Run;
    if (!NoteRunOfPosition(S, Position, Run)) return;
    Start = Run.OptionStartElement + 2;
    End = Run.OptionEndElement;
}

String GetNoteTextOfPosition(const String& S, int32_t Position) {
    RVlMarkupInfo Run;
    if (!NoteRunOfPosition(S, Position, Run)) return String();
    return Copy(S, Run.OptionStartElement + 2, Run.OptionEndElement - Run.OptionStartElement - 1);
}

String GetNoteTargetTextOfPosition(const String& S, int32_t Position) {
    RVlMarkupInfo Run;
    if (!NoteRunOfPosition(S, Position, Run)) return String();
    return Run.TargetStr(S);
}
