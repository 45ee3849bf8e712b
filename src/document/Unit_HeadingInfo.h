#pragma once
// Unit_HeadingInfo: the outline of one pane's document, one RHeadingInfo per heading string in
// document order. The string table adds the headings while it analyses the text; the outline,
// the fixed heading, heading numbers and heading navigation read them.
//
// Folding hides deeper headings from the outline rows. Walking the headings in order with a
// fold level F starting at 0, a heading is visible when F <= 0 or its level <= F; a visible
// heading sets F to its level when it is folded, else to 0. An outline row number
// (HeadingViewLineNo, HeadingLineNo) is the 0-based rank of a heading among the visible ones,
// and every query by string number searches the visible headings only.

#include <climits>
#include <cstdint>
#include <vector>

#include "base/Unit_Type.h"
#include "platform/Vcl_Types.h"

struct RHeadingInfo {
    int32_t Index = -1;          // place in the list
    int32_t StringNo = -1;
    int32_t OutlineLevel = 0;    // 1 is the top; 0 for the content heading of a table row
    int32_t HeadingHeaderLength = 0;
    // Entry L counts the headings of level L since the last heading of a higher level; entry 0
    // stays 0 and a skipped level holds 0.
    AInteger HeadingNumbers;
    TSceneHashiraKind SceneHashiraKind = hkNone;
    int32_t EpisodeNumber = 0;
    int32_t SceneNumber = 0;
    int32_t SceneANumber = 0;
    int32_t StringCountOfNode = 0;  // strings from this heading up to the next one
    int32_t LineCountOfNode = 0;    // not kept by the table
    bool Folded = false;
    bool Checked = false;

    void Init() { *this = RHeadingInfo(); }
    bool Equal(const RHeadingInfo& Info) const;
};

class THeadingInfoList {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    const RHeadingInfo* Item(int32_t Index) const;
    void Clear();

    int32_t HeadingCount() const { return FHeadingCount; }
    int32_t TopHeadingStringNo = -1;
    int32_t BottomHeadingStringNo = -1;
    int32_t MaxLineCountOfNode = 0;
    int32_t MaxOutlineLevel = 0;

    // Building.
    void AddHeadingInfo(int32_t StringNo, int32_t OutlineLevel, int32_t HeadingHeaderLength, bool HeadingFolded,
                        bool HeadingChecked, const AInteger& HeadingNumbers, TSceneHashiraKind SceneHashiraKind,
                        int32_t EpisodeNumber, int32_t SceneNumber, int32_t SceneANumber);
    void ReflectBottomStringCountOfNode(int32_t TextCount);
    // HeadingCount := the visible headings when IsTree, else all headings.
    void RefreshViewHeadingCount(bool IsTree);
    void ChangeSceneHashiraKind(int32_t StringNo, TSceneHashiraKind SceneHashiraKind);
    // Removes the headings from index Index to the end (the analysis after an edit).
    void DeleteFrom(int32_t Index);
    // Removes the headings from index Index to the end and hands them over (moved, not copied).
    std::vector<RHeadingInfo> TakeFrom(int32_t Index);
    // Appends a heading as it is, with its Index renumbered and its string moved by Offset.
    void AppendShifted(const RHeadingInfo& Info, int32_t Offset) { AppendShifted(RHeadingInfo(Info), Offset); }
    void AppendShifted(RHeadingInfo&& Info, int32_t Offset);

    // By outline row; nothing found gives the value in the comment.
    RHeadingInfo HeadingViewLineNoToRHeadingInfo(int32_t HeadingViewLineNo) const;  // an Init record
    int32_t HeadingViewLineNoToStringNo(int32_t HeadingViewLineNo) const;            // -1
    int32_t HeadingViewLineNoToOutlineLevel(int32_t HeadingViewLineNo) const;        // -1
    bool IsFolded(int32_t HeadingViewLineNo) const;
    bool IsChecked(int32_t HeadingViewLineNo) const;
    bool ExistsChildNode(int32_t HeadingViewLineNo) const;

    // By string number.
    int32_t StringCountOfNode(int32_t StringNo) const;           // 0
    int32_t StringNoToOutlineLevel(int32_t StringNo) const;      // 0
    int32_t StringNoToHeadingHeaderLength(int32_t StringNo) const;  // 0
    AInteger HeadingNumbers(int32_t StringNo) const;             // empty
    TSceneHashiraKind SceneHashiraKind(int32_t StringNo) const;  // hkNone
    void SceneNumberANumber(int32_t StringNo, int32_t& EpisodeNumber, int32_t& SceneNumber,
                            int32_t& SceneANumber) const;
    int32_t StringNoToHeadingStringNo(int32_t StringNo) const;   // -1
    int32_t StringNoToHeadingNo(int32_t StringNo, bool IsSceneNumber) const;
    int32_t PrevLevelHeadingStringNo(int32_t StringNo, int32_t Level) const;   // -1
    int32_t PrevSameLevelHeadingStringNo(int32_t StringNo) const;              // -1
    int32_t NextSameLevelHeadingStringNo(int32_t StringNo) const;              // INT_MAX
    int32_t PrevHeadingStringNo(int32_t StringNo) const;                       // -1
    int32_t NextHeadingStringNo(int32_t StringNo) const;                       // -1

    // Listing.
    AInteger GetHeadingStringNos(bool AllLevel) const;
    int32_t HeadingNoToStringNo(int32_t HeadingNo, bool AllLevel) const;
    int32_t TopLevelHeadingNoToStringNo(int32_t TopLevelHeadingNo) const { return HeadingNoToStringNo(TopLevelHeadingNo, false); }

    // Fold state.
    void AllOpen();
    void AllClose();
    void OpenOrCloseNode(int32_t HeadingLineNo);
    bool ExistsOpenNode() const;
    bool ExistsCloseNode() const;
    void AllOpenCloseToggle();

    bool Equal(const THeadingInfoList& List) const;
    // One heading per line: "index s<string> L<level> h<header> [numbers] n<node> F C k<kind>".
    String DebugText() const;

private:
    // Indexes of the visible headings in order.
    std::vector<int32_t> VisibleIndexes() const;
    // The visible heading at StringNo (Exact) or owning it; -1 when none.
    int32_t OwnerIndex(int32_t StringNo, bool Exact) const;
    int32_t ViewLineNoToIndex(int32_t HeadingViewLineNo) const;

    std::vector<RHeadingInfo> FItems;
    int32_t FHeadingCount = 0;
    // Folded headings among FItems: while there is none, every heading is visible and the owner
    // of a string is found by bisection instead of a walk over the headings before it.
    int32_t FFoldedCount = 0;
};
