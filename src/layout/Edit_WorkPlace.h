#pragma once
// What the layout reads of a pane's editing objects: where the caret stands, what is selected and
// the find hits the sidebar lists. The caret, the selection, the edit engine and the find belong
// to the editing layer, which derives its objects from these bases and hands them to the pane
// (TWork::AdoptEditing). The layout never moves the caret or changes the selection itself; it
// asks only what is declared here, so it needs nothing of the editing layer.

#include <cstdint>
#include <memory>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

// The caret's place, in view terms (RCaret) and text terms (RStringPoint), and the conversions
// between the two.
class TWorkCaretPlace {
public:
    virtual ~TWorkCaretPlace() = default;

    const RCaret& Caret() const { return FCaret; }
    const RStringPoint& StringPoint() const { return FStringPoint; }
    virtual RStringPoint CaretToStringPoint(const RCaret& ACaret) const = 0;
    // HiddenElements null: fetched from the analysis for the string.
    virtual RCaret StringPointToCaret(const RStringPoint& AStringPoint,
                                      const ABoolean* HiddenElements = nullptr) const = 0;
    // Puts the desktop's caret (the input method's anchor) on the pane's caret; false when the
    // caret is out of view.
    virtual bool JumpSystemCaret() = 0;

protected:
    RCaret FCaret;
    RStringPoint FStringPoint;
};

// The selection's extent.
class TWorkSelectPlace {
public:
    virtual ~TWorkSelectPlace() = default;

    bool Selected() const { return FSelected; }
    // The two ends, ordered.
    virtual void GetSelectStartEndCaret(RCaret& StartCaret, RCaret& EndCaret) const = 0;

protected:
    bool FSelected = false;
};

// The find hits the sidebar's find list shows, one row per hit.
class TSidebarFindHits {
public:
    virtual ~TSidebarFindHits() = default;

    // Finds the hits again in the text as it is now.
    virtual void RefreshFindInfo() = 0;
    virtual int32_t FindCount() const = 0;
    virtual int32_t FindLineNo(int32_t Index) const = 0;
    virtual String FindViewLineStr(int32_t Index) const = 0;
    virtual RStringPoint FindStringPoint(int32_t Index) const = 0;
    // The hit that starts at StringPoint, -1 for none.
    virtual int32_t StringPointToFindIndex(const RStringPoint& StringPoint) const = 0;
    // The hits' places in their sidebar rows, worked out again for the rows' new text.
    virtual void RefreshDrawPositionOnSidebar() = 0;
    virtual void FindStrDrawPositionsOnSidebar(int32_t Index, int32_t& StartPosition, int32_t& EndPosition) const = 0;
};

// The editing layer's objects of one pane, owned by the pane and freed before its layout engines.
class TWorkEditing {
public:
    virtual ~TWorkEditing() = default;
};
