// The document part is found as "word/document.xml" in any letter case, read as UTF-8 lines (its
// byte-order mark kept) and written back with CR LF through the safe writer; placeholders are
// filled in one left-to-right pass (longest first, a value never searched again), every value
// escaped (C0 controls but TAB/CR/LF, U+FFFE, U+FFFF and lone surrogates left out). The filled
// part must be well-formed XML, else nothing is written: a template saved as one line cannot be
// filled line by line. The folder is packed under a temporary name and renamed over the target,
// so an old output stays whole on any failure, which is said with the file and the reason.

#include "document/Unit_Ooxml.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_Markup.h"
#include "document/Unit_NovelMarkup.h"
#include "document/Unit_VlMarkup.h"
#include "document/Unit_WritingSupport.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_Zip.h"

namespace {

const String CoverMarker = u"<!-- 表紙挿入位置 -->";
const String SynopsisMarker = u"<!-- あらすじ挿入位置 -->";
const String CharacterMarker = u"<!-- 登場人物挿入位置 -->";
const String BodyMarker = u"<!-- 本文挿入位置 -->";

// --- Fragments: WordprocessingML with CR LF breaks and two spaces a level ---------------------

// A fragment as nested lines; Text() writes it indented.
class TXml {
public:
    TXml& Open(const String& Tag) {
        Line(u"<" + Tag + u">");
        ++FDepth;
        return *this;
    }
    TXml& Close(const String& Name) {
        --FDepth;
        return Line(u"</" + Name + u">");
    }
    TXml& Line(const String& S) {
        if (!FText.empty()) FText += u"\r\n";
        FText += String(static_cast<size_t>(FDepth) * 2, u' ') + S;
        return *this;
    }
    String Text() const { return FText; }

private:
    String FText;
    int32_t FDepth = 0;
};

String Fonts() {
    return u"<w:rFonts w:ascii=\"フォント\" w:hAnsi=\"フォント\" w:eastAsia=\"フォント\" w:cs=\"フォント\" />";
}

// One run: with the font when Font, a size when Size is not empty, xml:space="preserve" when
// Preserve.
void Run(TXml& X, bool Font, const String& Size, bool Preserve, const String& Text) {
    X.Open(u"w:r");
    if (Font || !Size.empty()) {
        X.Open(u"w:rPr");
        if (Font) X.Line(Fonts());
        if (!Size.empty()) X.Line(u"<w:sz w:val=\"" + Size + u"\" />");
        X.Close(u"w:rPr");
    }
    X.Line(Preserve ? u"<w:t xml:space=\"preserve\">" + Text + u"</w:t>" : u"<w:t>" + Text + u"</w:t>");
    X.Close(u"w:r");
}

// A paragraph whose properties hold the lines Props (none: no w:pPr) and one run.
String Paragraph(const std::vector<String>& Props, bool Font, const String& Size, bool Preserve, const String& Text) {
    TXml X;
    X.Open(u"w:p");
    if (!Props.empty()) {
        X.Open(u"w:pPr");
        for (const String& P : Props) X.Line(P);
        X.Close(u"w:pPr");
    }
    Run(X, Font, Size, Preserve, Text);
    X.Close(u"w:p");
    return X.Text();
}

const String EmptyParagraph = u"<w:p />";

String CoverFragment() {
    std::vector<String> Parts;
    for (int I = 0; I < 3; ++I) Parts.push_back(EmptyParagraph);
    Parts.push_back(Paragraph({u"<w:ind w:firstLineChars=\"300\" />"}, true, u"20", false, u"作品タイトル肩書き"));
    Parts.push_back(Paragraph({u"<w:ind w:firstLineChars=\"200\" />"}, true, u"40", true, u"作品タイトル"));
    Parts.push_back(Paragraph({u"<w:jc w:val=\"end\" />"}, false, u"", false, u"第０稿"));
    for (int I = 0; I < 11; ++I) Parts.push_back(EmptyParagraph);
    Parts.push_back(Paragraph({u"<w:jc w:val=\"end\" />"}, true, u"26", true, u"執筆者氏名"));
    Parts.push_back(Paragraph({u"<w:jc w:val=\"end\" />"}, true, u"16", false, u"００００年００月００日"));
    String S;
    for (const String& P : Parts) S += (S.empty() ? u"" : u"\r\n") + P;
    return S;
}

String SynopsisFragment() { return Paragraph({u"<w:jc w:val=\"start\" />"}, true, u"", false, u"あらすじ"); }
String CharacterFragment() { return Paragraph({}, true, u"", false, u"人物名前（人物年齢）人物説明"); }
String CharacterHeadingFragment() { return Paragraph({}, true, u"", false, u"登場人物") + u"\r\n" + EmptyParagraph; }
String ScriptFragment(const String& Indent) { return Paragraph({Indent}, true, u"", true, u"＊＊＊"); }
String HashiraFragment() { return ScriptFragment(u"<w:ind w:hangingChars=\"インデント柱\" />"); }
String SerifuFragment() { return ScriptFragment(u"<w:ind w:hangingChars=\"インデント台詞\" />"); }
String TogakiFragment() { return ScriptFragment(u"<w:ind w:leftChars=\"インデントト書き\" />"); }
String BodyFragment() {
    TXml X;
    X.Open(u"w:p").Open(u"w:pPr").Open(u"w:rPr").Line(Fonts()).Close(u"w:rPr").Close(u"w:pPr");
    Run(X, true, u"", true, u"＊＊＊");
    X.Close(u"w:p");
    return X.Text();
}

// --- Ruby -------------------------------------------------------------------------------------

bool IsRubiMark(Char C) { return C == OoxmlRubiStart || C == OoxmlRubiMiddle || C == OoxmlRubiEnd; }

String WithoutRubiMarks(String S) {
    S.erase(std::remove_if(S.begin(), S.end(), IsRubiMark), S.end());
    return S;
}

// The size of the template's default text in half-points (styles.xml beside the document part);
// 21 (10.5 points, Word's own default) when it says none.
int32_t DefaultHalfPoints(const String& DocumentFileName) {
    const size_t Slash = DocumentFileName.find_last_of(u'/');
    const String Folder = Slash == String::npos ? String() : DocumentFileName.substr(0, Slash + 1);
    for (const TFileEntry& E : ListFolder(Folder, u"*")) {
        if (E.IsFolder || !SameText(E.Name, u"styles.xml")) continue;
        TBytes Bytes;
        if (!ReadFileBytes(Folder + E.Name, Bytes)) break;
        const std::string X(Bytes.begin(), Bytes.end());
        const size_t Defaults = X.find("<w:rPrDefault>"), End = X.find("</w:rPrDefault>");
        if (Defaults == std::string::npos || End == std::string::npos) break;
        const size_t Sz = X.find("<w:sz w:val=\"", Defaults);
        if (Sz == std::string::npos || Sz > End) break;
        const int32_t N = std::atoi(X.c_str() + Sz + 13);
        if (N >= 2 && N <= 3276) return N;
        break;
    }
    return 21;
}

// Turns the ruby marks of a filled body or script item into ruby runs. Those items hold their text
// in one run with the font and xml:space="preserve", which is closed before a ruby and opened again
// after it.
String ExpandRubi(const String& Item, const String& FontName, int32_t HalfPoints) {
    if (std::find_if(Item.begin(), Item.end(), IsRubiMark) == Item.end()) return Item;
    const String Font = OoxmlEscape(FontName);
    const String Fonts = u"<w:rFonts w:ascii=\"" + Font + u"\" w:hAnsi=\"" + Font + u"\" w:eastAsia=\"" + Font +
                         u"\" w:cs=\"" + Font + u"\" />";
    const String Rt = IntToStr(std::max(1, HalfPoints / 2)), Base = IntToStr(HalfPoints),
                 Raise = IntToStr(std::max(0, HalfPoints - 2));
    String Out;
    for (size_t At = 0; At < Item.size();) {
        const Char C = Item[At];
        if (!IsRubiMark(C)) {
            Out += C;
            ++At;
            continue;
        }
        const size_t Middle = C == OoxmlRubiStart ? Item.find(OoxmlRubiMiddle, At + 1) : String::npos;
        const size_t End = Middle == String::npos ? String::npos : Item.find(OoxmlRubiEnd, Middle + 1);
        const size_t Next = Item.find(OoxmlRubiStart, At + 1);
        if (End == String::npos || (Next != String::npos && Next < End)) {
            ++At;  // a mark out of order is left out
            continue;
        }
        const String BaseText = Item.substr(At + 1, Middle - At - 1), Reading = Item.substr(Middle + 1, End - Middle - 1);
        Out += u"</w:t></w:r><w:r><w:rPr>" + Fonts + u"</w:rPr><w:ruby><w:rubyPr><w:rubyAlign w:val=\"distributeSpace\" />"
               u"<w:hps w:val=\"" + Rt + u"\" /><w:hpsRaise w:val=\"" + Raise + u"\" /><w:hpsBaseText w:val=\"" + Base +
               u"\" /><w:lid w:val=\"ja-JP\" /></w:rubyPr><w:rt><w:r><w:rPr>" + Fonts + u"<w:sz w:val=\"" + Rt +
               u"\" /></w:rPr><w:t xml:space=\"preserve\">" + Reading + u"</w:t></w:r></w:rt><w:rubyBase><w:r><w:rPr>" + Fonts +
               u"</w:rPr><w:t xml:space=\"preserve\">" + BaseText + u"</w:t></w:r></w:rubyBase></w:ruby></w:r><w:r><w:rPr>" +
               Fonts + u"</w:rPr><w:t xml:space=\"preserve\">";
        At = End + 1;
    }
    return Out;
}

using APlaceholders = std::vector<std::pair<String, String>>;

// Fills the placeholders in one pass from left to right, so a value is never searched again;
// where two placeholders start at one place the longer one ("作品タイトル肩書き") is taken.
String Fill(const String& Fragment, const String& FontName, APlaceholders Values) {
    Values.emplace_back(u"フォント", FontName);
    for (auto& V : Values) V.second = OoxmlEscape(V.second);
    String Out;
    for (size_t At = 0; At < Fragment.size();) {
        const std::pair<String, String>* Best = nullptr;
        for (const auto& V : Values)
            if (Fragment.compare(At, V.first.size(), V.first) == 0 && (!Best || V.first.size() > Best->first.size()))
                Best = &V;
        if (Best) {
            Out += Best->second;
            At += Best->first.size();
        } else {
            Out += Fragment[At++];
        }
    }
    return Out;
}

// --- Lines of the document part ------------------------------------------------------------

struct RDocumentPart {
    bool Bom = false;
    std::vector<String> Lines;
};

bool ReadPart(const String& Name, RDocumentPart& Part) {
    TBytes Bytes;
    if (!ReadFileBytes(Name, Bytes)) return false;
    std::string S(Bytes.begin(), Bytes.end());
    if (S.rfind("\xEF\xBB\xBF", 0) == 0) {
        Part.Bom = true;
        S.erase(0, 3);
    }
    const String T = Utf8ToString(S);
    size_t From = 0;
    for (;;) {
        const size_t Lf = T.find(u'\n', From);
        String L = T.substr(From, Lf == String::npos ? String::npos : Lf - From);
        if (!L.empty() && L.back() == u'\r') L.pop_back();
        if (Lf == String::npos) {
            if (!L.empty()) Part.Lines.push_back(L);
            break;
        }
        Part.Lines.push_back(L);
        From = Lf + 1;
    }
    return true;
}

std::string PartText(const RDocumentPart& Part) {
    String T;
    for (const String& L : Part.Lines) T += L + u"\r\n";
    return (Part.Bom ? std::string("\xEF\xBB\xBF") : std::string()) + StringToUtf8(T);
}

int32_t FindMarker(const RDocumentPart& Part, const String& Marker) {
    for (size_t I = 0; I < Part.Lines.size(); ++I)
        if (Part.Lines[I].find(Marker) != String::npos) return static_cast<int32_t>(I);
    return -1;
}

// Inserts the items before the marker's line (after what was inserted before it already).
void InsertBefore(RDocumentPart& Part, const String& Marker, const std::vector<String>& Items) {
    const int32_t At = FindMarker(Part, Marker);
    if (At < 0 || Items.empty()) return;
    Part.Lines.insert(Part.Lines.begin() + At, Items.begin(), Items.end());
}

// --- Script lines ----------------------------------------------------------------------------

constexpr int32_t SquareMark = 5;  // "□": a heading that counts no scene

// A dialogue line: its first "「" at the second character or later, its first "」" its last.
bool IsSerifu(const String& L) {
    const size_t Open = L.find(u'「');
    const size_t Close = L.find(u'」');
    return Open != String::npos && Open >= 1 && Close != String::npos && Close == L.size() - 1;
}

// Names are counted in characters: a kanji beyond the basic plane (𠮷) is two elements, and a
// space put between them would split it into halves that XML cannot hold.
String RestoreSerifuName(const String& L) {
    const size_t Open = L.find(u'「');
    if (Open == String::npos) return L;
    const auto CharEnd = [&](size_t At) {
        return At + 1 < Open && L[At] >= 0xD800 && L[At] <= 0xDBFF && L[At + 1] >= 0xDC00 && L[At + 1] <= 0xDFFF
                   ? At + 2
                   : At + 1;
    };
    const size_t First = CharEnd(0);
    if (First == Open) return u"　" + L.substr(0, Open) + u"　" + L.substr(Open);
    if (CharEnd(First) == Open) return L.substr(0, First) + u"　" + L.substr(First);
    return L;
}

String HashiraText(const String& L, int32_t Mark, int32_t SceneNo, TSceneNumberKind Kind) {
    const String Rest = L.size() > 1 ? L.substr(1) : String();
    if (Mark == SquareMark) return u"□　" + Rest;
    switch (Kind) {
        case dsnkMaru: return u"○" + Rest;
        case dsnkNumberMaru: return IntToZenkakuText(SceneNo) + u"○" + u"　" + Rest;
        case dsnkNumber: return IntToZenkakuText(SceneNo) + u"　" + Rest;
    }
    return u"○" + Rest;
}

std::vector<String> BodyItems(const TStringList& Text, const ROoxmlValues& V, const String& FontName,
                              int32_t HalfPoints) {
    std::vector<String> Items;
    const int32_t Count = Text.Count();
    if (!V.IsScript) {
        for (int32_t I = 0; I < Count; ++I)
            Items.push_back(ExpandRubi(Fill(BodyFragment(), FontName, {{u"＊＊＊", Text[I]}}), FontName, HalfPoints));
        return Items;
    }
    const APlaceholders Indents = {{u"インデント柱", IntToStr(V.IndentHashira * 100)},
                                   {u"インデント台詞", IntToStr(V.IndentSerifu * 100)},
                                   {u"インデントト書き", IntToStr(V.IndentTogaki * 100)}};
    const auto Item = [&](const String& Fragment, const String& Line) {
        APlaceholders P = Indents;
        P.emplace_back(u"＊＊＊", Line);
        return ExpandRubi(Fill(Fragment, FontName, P), FontName, HalfPoints);
    };
    int32_t SceneNo = 0;
    bool AfterHashira = false;
    for (int32_t I = 0; I < Count; ++I) {
        const String& L = Text[I];
        if (V.HashiraNextNoEmptyParagraph && AfterHashira && L.empty() && I + 1 < Count &&
            SceneHashiraMarkIndex(Text[I + 1], V.MarkupStatus) == 0)
            continue;
        AfterHashira = false;
        const int32_t Mark = SceneHashiraMarkIndex(L, V.MarkupStatus);
        if (Mark != 0 && Mark != SquareMark) ++SceneNo;
        // Everything before the first scene heading (a title page) is left out.
        if (SceneNo == 0) continue;
        if (L.empty()) {
            Items.push_back(EmptyParagraph);
        } else if (Mark != 0) {
            Items.push_back(Item(HashiraFragment(), HashiraText(L, Mark, SceneNo, V.SceneNumberKind)));
            AfterHashira = true;
        } else if (IsSerifu(L)) {
            Items.push_back(Item(SerifuFragment(), V.SerifuNameRestore ? RestoreSerifuName(L) : L));
        } else {
            Items.push_back(Item(TogakiFragment(), L));
        }
    }
    return Items;
}

}  // namespace

String OoxmlEscape(const String& Text) {
    String Out;
    Out.reserve(Text.size());
    for (size_t I = 0; I < Text.size(); ++I) {
        const char16_t C = Text[I];
        if (C >= 0xD800 && C <= 0xDBFF) {
            if (I + 1 < Text.size() && Text[I + 1] >= 0xDC00 && Text[I + 1] <= 0xDFFF) {
                Out += C;
                Out += Text[++I];
            }
            continue;
        }
        if ((C >= 0xDC00 && C <= 0xDFFF) || C == 0xFFFE || C == 0xFFFF) continue;
        if (C < 0x20 && C != u'\t' && C != u'\r' && C != u'\n') continue;
        switch (C) {
            case u'&': Out += u"&amp;"; break;
            case u'<': Out += u"&lt;"; break;
            case u'>': Out += u"&gt;"; break;
            case u'"': Out += u"&quot;"; break;
            default: Out += C;
        }
    }
    return Out;
}

String OoxmlMarkupFreeLine(const String& S, const ABoolean& Hidden, const RMarkupStatus& M) {
    String Plain = WithoutRubiMarks(S);
    DeleteMarkup(M, Plain);
    if (!M.Enable || Plain.size() == S.size()) return Plain;
    struct RSpan {
        int32_t From, To;
        String Reading;
    };
    std::vector<RSpan> Spans;
    const auto Add = [&](int32_t From, int32_t To, const String& Reading) {
        if (From >= 1 && To >= From && To <= static_cast<int32_t>(S.size()) && !Reading.empty())
            Spans.push_back({From, To, WithoutRubiMarks(Reading)});
    };
    if (M.VlMarkupEnable)
        for (const RVlMarkupInfo& R : GetVlMarkupInfos(S, Hidden)) Add(R.TargetStartElement, R.TargetEndElement, R.RubiStr);
    if (M.AozoraMarkupEnable)
        for (const RAozoraMarkupInfo& R : GetAozoraRubiInfos(S, Hidden))
            Add(R.TargetStartElement, R.TargetEndElement, String(R.Text));
    if (M.NovelMarkupEnable)
        for (const RNovelMarkupInfo& R : GetNovelMarkupInfos(S, M, Hidden))
            Add(R.TargetStartElement, R.TargetEndElement, R.RubiText);
    if (Spans.empty()) return Plain;
    std::stable_sort(Spans.begin(), Spans.end(), [](const RSpan& A, const RSpan& B) { return A.From < B.From; });
    String Out, Visible, OpenReading;
    size_t K = 0;
    int32_t OpenTo = 0;  // the last element of the ruby being written; 0 outside one
    for (int32_t E = 1; E <= static_cast<int32_t>(S.size()); ++E) {
        if (OpenTo == 0) {
            // A ruby that starts inside another is passed over.
            while (K < Spans.size() && Spans[K].From < E) ++K;
            if (K < Spans.size() && Spans[K].From == E) {
                Out += OoxmlRubiStart;
                OpenTo = Spans[K].To;
                OpenReading = Spans[K].Reading;
                ++K;
            }
        }
        const bool HiddenElement = E < static_cast<int32_t>(Hidden.size()) && Hidden[static_cast<size_t>(E)];
        if (!HiddenElement && !IsRubiMark(S[static_cast<size_t>(E - 1)])) {
            Out += S[static_cast<size_t>(E - 1)];
            Visible += S[static_cast<size_t>(E - 1)];
        }
        if (OpenTo == E) {
            Out += OoxmlRubiMiddle + OpenReading + OoxmlRubiEnd;
            OpenTo = 0;
        }
    }
    if (Visible == Plain) return Out;
    // The view reads some notation otherwise than the markup removal (the Aozora accent brackets
    // 〔〕 with a note inside them, a heading header the view hides): the text is what counts, and
    // each ruby goes over its base where that base comes next in it, so the rubies are not lost.
    String Placed;
    size_t From = 0;
    int32_t LastTo = 0;
    for (const RSpan& R : Spans) {
        if (R.From <= LastTo) continue;  // a ruby inside another, as above
        LastTo = R.To;
        String Base = S.substr(static_cast<size_t>(R.From - 1), static_cast<size_t>(R.To - R.From + 1));
        Base = WithoutRubiMarks(Base);
        DeleteMarkup(M, Base);
        const size_t At = Base.empty() ? String::npos : Plain.find(Base, From);
        if (At == String::npos) continue;
        Placed += Plain.substr(From, At - From) + OoxmlRubiStart + Base + OoxmlRubiMiddle + R.Reading + OoxmlRubiEnd;
        From = At + Base.size();
    }
    return Placed + Plain.substr(From);
}

String FindOoxmlDocumentPart(const String& Folder) {
    const String Root = All_IncludePathDelimiter(Folder);
    for (const TFileEntry& W : ListFolder(Root, u"*", true)) {
        if (!W.IsFolder || !SameText(W.Name, u"word")) continue;
        for (const TFileEntry& D : ListFolder(Root + W.Name, u"*"))
            if (!D.IsFolder && SameText(D.Name, u"document.xml")) return Root + W.Name + u"/" + D.Name;
    }
    return String();
}

bool FillOoxmlDocument(const String& TextFileName, const String& DocumentFileName, const ROoxmlValues& V,
                       String& Error) {
    TStringList Text;
    TEncodeKind Kind = etUTF8;
    if (All_LoadStringsFromFile(TextFileName, &Text, Kind) < 0) {
        Error = u"書き出す文書を読み込めません。";
        return false;
    }
    RDocumentPart Part;
    if (!ReadPart(DocumentFileName, Part)) {
        Error = u"テンプレートの本文パーツ（word/document.xml）を読み込めません。";
        return false;
    }
    const String FontName = V.FontName.empty() ? String(u"ＭＳ 明朝") : V.FontName;
    if (V.Status != epsBody) {
        if (V.IntroKinds.Contains(dikCover)) {
            InsertBefore(Part, CoverMarker,
                         {Fill(CoverFragment(), FontName,
                               {{u"作品タイトル肩書き", V.Genre}, {u"作品タイトル", V.Title}, {u"第０稿", V.Numbering},
                                {u"執筆者氏名", V.Writer}, {u"００００年００月００日", V.Date}})});
        }
        if (V.IntroKinds.Contains(dikSynopsis) && V.SynopsisLines) {
            std::vector<String> Items;
            for (int32_t I = 0; I < V.SynopsisLines->Count(); ++I)
                Items.push_back(Fill(SynopsisFragment(), FontName, {{u"あらすじ", (*V.SynopsisLines)[I]}}));
            InsertBefore(Part, SynopsisMarker, Items);
        }
        if (V.IntroKinds.Contains(dikCharacter)) {
            std::vector<String> Items = {Fill(CharacterHeadingFragment(), FontName, {})};
            if (V.Characters)
                for (int32_t I = 0; I < V.Characters->GetItemCount(); ++I)
                    Items.push_back(Fill(CharacterFragment(), FontName,
                                         {{u"人物名前", V.Characters->Name(I)},
                                          {u"人物年齢", ConvertCharType(V.Characters->Age(I), 0)},
                                          {u"人物説明", V.Characters->Comment(I)}}));
            InsertBefore(Part, CharacterMarker, Items);
        }
    } else {
        const int32_t Cover = FindMarker(Part, CoverMarker), Body = FindMarker(Part, BodyMarker);
        if (Cover >= 0 && Body > Cover) Part.Lines.erase(Part.Lines.begin() + Cover, Part.Lines.begin() + Body);
    }
    const std::vector<String> Body = BodyItems(Text, V, FontName, DefaultHalfPoints(DocumentFileName));
    // A script template keeps nothing before the first scene heading: a text without one (a
    // novel) would become an empty document, written as if it had worked.
    if (V.IsScript && Body.empty()) {
        for (int32_t I = 0; I < Text.Count(); ++I)
            if (!TrimSpaces(Text[I]).empty()) {
                Error = u"脚本のテンプレートは最初の柱（シーン見出し）より前の文章を書き出しません。\r\n"
                        u"この文書には柱がないため、本文がすべて抜け落ちます。書き出しを中止しました。\r\n"
                        u"小説などのテンプレートを選んでください。";
                return false;
            }
    }
    InsertBefore(Part, BodyMarker, Body);
    const std::string Out = PartText(Part);
    // A marker that shares its line with other markup puts the fragments inside it.
    if (!IsWellFormedXml(Out)) {
        Error = u"テンプレートの本文パーツに挿入できません（挿入位置の目印が独立した行にありません）。";
        return false;
    }
    int Why = 0;
    if (!WriteFileAtomic(DocumentFileName, reinterpret_cast<const uint8_t*>(Out.data()), Out.size(), &Why)) {
        Error = u"テンプレートの本文パーツ「" + DocumentFileName + u"」を書き込めません。" + All_FileErrorReason(Why);
        return false;
    }
    return true;
}

bool ZipOoxmlPackage(const String& Folder, const String& TargetFile, String& Error) {
    int Number = 0;
    if (ZipPackFolder(Folder, TargetFile, Error, &Number)) return true;
    // The file could not be written: the writer is told which file and the system's reason.
    if (Number != 0) Error = u"「" + TargetFile + u"」に書き出せませんでした。" + All_FileErrorReason(Number);
    return false;
}

bool ExportOoxml(const String& TextFileName, const String& OutputFile, const String& TemplateFolder,
                 const String& WorkFolder, const ROoxmlValues& Values, String& Error) {
    Error.clear();
    if (!DirectoryExists(TemplateFolder)) {
        Error = u"テンプレートのフォルダー「" + TemplateFolder + u"」がありません。";
        return false;
    }
    // A full disk or a read-only place: the folder and the system's reason.
    const auto CopyFailed = [&](int Why) {
        Error = u"テンプレートを作業フォルダー「" + WorkFolder + u"」にコピーできません。" +
                All_FileErrorReason(Why ? Why : EIO);
        return false;
    };
    std::error_code Ec;
    std::filesystem::create_directories(std::filesystem::path(StringToUtf8(WorkFolder)), Ec);
    if (!DirectoryExists(WorkFolder)) return CopyFailed(Ec ? Ec.value() : ENOTDIR);
    try {
        errno = 0;
        All_ClearDirectory(WorkFolder);
        All_CopyDirectory(TemplateFolder, WorkFolder);
    } catch (const EFileError&) {
        return CopyFailed(errno);
    }
    const String Part = FindOoxmlDocumentPart(WorkFolder);
    if (Part.empty()) {
        Error = u"テンプレートに本文パーツ（word/document.xml）がありません。";
        return false;
    }
    return FillOoxmlDocument(TextFileName, Part, Values, Error) && ZipOoxmlPackage(WorkFolder, OutputFile, Error);
}
