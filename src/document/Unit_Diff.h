#pragma once
// Unit_Diff: comparing two versions of a text.
//
// TDiff finds a shortest edit script between two sequences: the UTF-16 elements of two texts, two
// lists of 32-bit numbers, or the lines of two string lists. The search is Myers' linear-space
// "middle snake" search from both ends: time proportional to (N + M) x D, D being the size of the
// script, and only two diagonal vectors of about N + M entries as working memory. Sub-ranges wait on an explicit stack,
// first half on top, so records come out in sequence order and deep splits never exhaust the call
// stack.
//
// The comparison document (MakeDiffTexts) is the new version of a document in which added,
// changed and deleted text is marked with the program's own tags: a paragraph tag for whole lines,
// character runs for changed places inside a line. Lines are compared by their content; changed
// lines are then compared character by character, one line at a time.
//
// Indexes in the records are 1-based elements when texts are compared and 0-based list indexes
// when number lists or string lists are compared.

#include <cstdint>
#include <vector>

#include "base/Unit_Type.h"
#include "platform/Vcl_Types.h"

class TStringList;

enum TChangeKind : int32_t { ckNone, ckAdd, ckModify, ckDelete };

// One item of a comparison. An added item has no old side (OldChr empty, OldInt 0) and keeps as
// OldIndex the last old item before it; a deleted item likewise on the new side.
struct RCompareRec {
    TChangeKind ChangeKind = ckNone;
    int32_t OldIndex = -1;
    String OldChr;
    uint32_t OldInt = 0;
    // Elements of the visible character that the old item begins; 0 when it begins none.
    int32_t OldCharElementLength = 0;
    int32_t NewIndex = -1;
    String NewChr;
    uint32_t NewInt = 0;
    int32_t NewCharElementLength = 0;
};

struct RDiffStats {
    int32_t Matches = 0;
    int32_t Adds = 0;
    int32_t Deletes = 0;
    int32_t Modifies = 0;
};

class TDiff {
public:
    TDiff();
    ~TDiff();
    TDiff(const TDiff&) = delete;
    TDiff& operator=(const TDiff&) = delete;

    // Empties the result and the statistics.
    void Clear();
    // Asks a running comparison to stop; it then answers false with an empty result.
    void Cancel();

    // The two texts element by element; the records are then grouped into visible characters
    // (each record stands for one visible character on each side that has one), except the
    // matches of the common tail, which stay one record per element.
    bool ExecuteText(const String& OldText, const String& NewText);
    // Two lists of numbers.
    bool ExecuteList(const std::vector<uint32_t>& AList1, const std::vector<uint32_t>& AList2);
    // Two string lists line by line. Two lines are equal when their texts are (after folding
    // a-z to A-Z with IgnoreCase and dropping white space with IgnoreWhiteSpace); the records carry
    // the lines' TextChecksum as OldInt and NewInt. False when a list is missing or both are empty.
    bool ExecuteTexts(const TStringList* SL1, const TStringList* SL2, bool IgnoreCase, bool IgnoreWhiteSpace);

    // A copy of result record Index (0-based); a missing record gives an empty record.
    RCompareRec GetCompare(int32_t Index) const;
    bool Cancelled() const { return FCancelled; }
    int32_t Count() const { return static_cast<int32_t>(FCompareList.size()); }
    const RDiffStats& DiffStats() const { return FDiffStats; }

private:
    struct RRange {
        int32_t Offset1, Offset2, Len1, Len2;
    };

    bool Run(int32_t Len1, int32_t Len2, int32_t FirstIndex);
    bool Same(int32_t I1, int32_t I2) const;
    void CompareRange(const RRange& R);
    bool FindMiddleSnake(const RRange& R);
    void PushSplit(const RRange& R, int32_t X, int32_t Y);
    void SetOldSide(RCompareRec& Rec, int32_t Index) const;
    void SetNewSide(RCompareRec& Rec, int32_t Index) const;
    void AppendMatch();
    void AddChanges(int32_t Pos, int32_t Count, TChangeKind Kind);
    void GroupVisibleChars();

    std::vector<RCompareRec> FCompareList;
    std::vector<RRange> FDiffList;
    bool FCancelled = false;
    bool FExecuting = false;
    bool FCompareInts = false;
    // The forward and backward diagonal vectors, indexed by diagonal + FDiagOffset.
    std::vector<int32_t> FDiagBufferF;
    std::vector<int32_t> FDiagBufferB;
    int32_t FDiagOffset = 0;
    RDiffStats FDiffStats;
    RCompareRec FLastCompareRec;
    const std::vector<uint32_t>* FList1 = nullptr;
    const std::vector<uint32_t>* FList2 = nullptr;
    String FStr1;
    String FStr2;
};

// The comparison document of OldLines and NewLines in Output (emptied first; nothing more when
// a list is missing). Unchanged lines as they are; an added line with the paragraph style AddStyle,
// a deleted line with DeleteStyle (empty styles mark nothing); a changed line by MakeDiffLine.
// A style joins a paragraph tag the line already has, so that tag stays at the line's start.
void MakeDiffTexts(const String& AddStyle, const String& ModifyStyle, const String& DeleteStyle,
                   bool SameAddModify, bool DeleteVisible, const TStringList* OldLines,
                   const TStringList* NewLines, TStringList& Output);

// NewText with its changed places against OldText marked by character runs: added characters
// in AddStyle, changed ones in ModifyStyle (both in ModifyStyle with SameAddModify), deleted ones
// written in DeleteStyle only with DeleteVisible. A line with more than two marked places gets
// the style of the third as its paragraph style instead. The own tags of the lines are compared
// as text but never split or marked: run tags of the comparison go only between characters of the
// text, use Ids that no tag of NewText uses, and the paragraph tag of NewText stays at element 1;
// tags of deleted text are not written.
String MakeDiffLine(const String& OldText, const String& NewText, const String& AddStyle,
                    const String& ModifyStyle, const String& DeleteStyle, bool SameAddModify,
                    bool DeleteVisible);
