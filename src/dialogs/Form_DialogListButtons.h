#pragma once
// The row of six icon buttons above an editable list (add, delete, to the top, up, down, to the
// end) shared by the value-list editor and the stock-phrase dialog, and the list operations they
// stand for.

#include <array>
#include <cstdint>
#include <functional>

#include "platform/Vcl_Types.h"

class TFormParts;
class TPartsBase;
class TPartsLabel;
class TStringList;

enum TListButton : int32_t { lbAdd, lbDel, lbTop, lbUp, lbDown, lbBottom };
inline constexpr int32_t TListButtonCount = 6;

class TDialogListButtons {
public:
    // Makes the six labels on the form (in the order of TListButton) with their names, icons
    // and hints; a click of an enabled one calls OnClick.
    void Create(TFormParts& Form, std::function<void(TListButton)> OnClick);
    // The icon font for the six.
    void ReflectIconFont();
    // Squares of Side in one row right-aligned at Right (Gap between them), bottom at Bottom; the
    // squares shrink where the row would reach left of Left.
    void Place(int32_t Left, int32_t Right, int32_t Bottom, int32_t Side, int32_t Gap);
    // Right-aligned over List, Gap inside its right edge, in the row above the list's caption (the
    // caption stays readable).
    void PlaceAbove(const TPartsBase& List, int32_t Side, int32_t Gap);
    // Add always; Del with at least DelMinCount lines and one selected; Top and Up, Down and
    // Bottom where the selected line can move.
    void Refresh(int32_t Count, int32_t Selected, int32_t DelMinCount);
    TPartsLabel* Button(TListButton Kind) const { return FButtons[static_cast<size_t>(Kind)]; }

private:
    std::array<TPartsLabel*, TListButtonCount> FButtons{};
};

// The index the selected line has after the button acted on Lines (Selected is the line it acted
// on), or -1 when the button does nothing; Lines changes as the button says. Add inserts
// NewLine at Selected (at 0 when nothing is selected).
int32_t ApplyListButton(TListButton Kind, TStringList& Lines, int32_t Selected, const String& NewLine);
