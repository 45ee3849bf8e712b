#pragma once
// TEditParts: the controls of one editor window. Every bar, input and sidebar panel is a part of
// the window's form; this object makes each one the first time the window shows it (never
// before, so a window that never shows a bar never pays for it), keeps its visibility, colours,
// font and contents in step with the window's state at every style application
// (AllPartsCreateAndUpdate), writes the sizes the window's layout reads into RWinNow (device
// pixels; widths stored in the options are at 96 DPI), and wires the part's events to the engine
// that handles them.
//
// A part, once made, lives as long as the form: one that is no longer wanted is only made
// invisible and keeps its look until it is shown again. The form's part list is paint and
// dispatch order, so parts are appended in the order they are first shown; the editor area part
// is made first, with the window.
//
// The handlers of the sidebar panels (font size, colours, option editor, note memo, drop-downs)
// are public, so the form's events and the tests call the same code.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Color.h"
#include "base/Unit_Cust.h"
#include "base/Unit_Type.h"
#include "base/Unit_Value.h"
#include "layout/Edit_WinBase.h"
#include "parts/Form_Parts.h"
#include "settings/Edit_OptionIndex.h"

class TWin;
class TPartsBase;
class TPartsEditor;
class TPartsMenubar;
class TPartsTab;
class TPartsLabel;
class TPartsButtonbar;
class TPartsEditDrop;
class TPartsDocumentInfo;
class TPartsSlider;
class TPartsLabelDrop;
class TPartsMemo;
class TPartsRadioButton;
class TPartsColorPalette;
class TPartsOptionEdit;
class TPartsSidebar;
class TStringList;
struct RHintInfo;

// One colour template of the colour bar: the pane's text, back, selection back and caret colours.
struct RColorTemplate {
    TAlphaColor Text, Back, SelectBack, Caret;
};
inline constexpr int32_t ColorTemplateCount = 17;
extern const std::array<RColorTemplate, ColorTemplateCount> ColorTemplates;

// The zoom choices of the zoom menu, by entry: with paper the three "fit" values first.
extern const std::array<int32_t, 11> ZoomChoicesOnPaper;
extern const std::array<int32_t, 8> ZoomChoicesNoPaper;

// The action bar's button that shows a sidebar kind's bar as selected.
int32_t ActionbarButtonOfSidebarKind(TSidebarKind Kind);

// The three font-size buttons of the font bar.
enum TFontSizeButtonKind : int32_t { fsbUp, fsbDown, fsbStandard };

class TEditParts {
public:
    explicit TEditParts(TWin* Win);
    TEditParts(const TEditParts&) = delete;
    TEditParts& operator=(const TEditParts&) = delete;
    virtual ~TEditParts();

    // The editor area part: the first part of the form, made once with the window.
    void CreateEditor();
    // Every part the window shows now is made if missing and brought up to date; every other
    // existing part is hidden. Nothing without a form.
    void AllPartsCreateAndUpdate();
    // After the panes took the style: the style tab and menu show the window's style, the zoom
    // slider and menu the main pane's zoom (nothing without a main pane). RecountAll: the
    // document-information label counts the whole text again (a load, other notations).
    void ReflectWinStyleToBars(bool RecountAll = false);
    // The colour bar's targets and palette and the settings bar's panel from the main pane.
    void ReflectMainWorkToSidebarPanels(TWork* Main);
    // The toolbar's buttons from the window style's list, else the application's (only when the
    // toolbar exists). A name that is no command keeps its slot, empty.
    void ReflectToolbarButton();
    // The entries of the file-group drop-down (only when it exists).
    void RefreshFileGroup();
    // The entries of the writing-support category drop-down (only when it exists).
    void RefreshWritingSupportCategory(TWritingSupportKind WritingSupportKind);
    // The zoom menu's text of a stored zoom value.
    static String GetZoomText(int32_t Zoom, bool OnPaper);
    // The colour sets of the main menus and of the popup menus.
    RCust GetCustMainMenu() const;
    RCust GetCustPopupMenu() const;

    // The save button of the toolbar shows the current document's save state in its colours.
    void ReflectToolbarSaveButtonColor();

    // --- Handlers of the sidebar panels ---------------------------------------------------------
    // A font-size button: the main pane style's body size a half point up (below 100), down
    // (above 3) or back to its base style's; the style is applied again in every case.
    void FontSizeButtonClick(TFontSizeButtonKind Kind);
    // The palette picked a colour: the selected target takes it in the pane and window styles,
    // the UI colours follow, the style list and the ini file keep it. Nothing without a main pane.
    void ColorPaletteChange();
    // A colour template chosen (0 .. 16; others and a window without a main pane do nothing).
    void ColorTemplateChoose(int32_t Index);
    // The colour target changed: the palette shows the selected target's colour.
    void ColorTargetChange();
    // The reset button: after the confirmation the window's style returns to its base's defaults.
    void ColorDefaultClick();
    // The option editor stored a value: by its index into the window style (0 .. 10), its main
    // pane style (11 .. 568), the current document's options (569 .. 596) or the application
    // options (597 .. 798); then the style is applied again.
    void OptionEditChanged(TOptionIndex OptionIndex, const RValue& Value, const AGridColor& ColorRegular,
                           const AGridColor& ColorHistory);
    // The option category's text became the filter of the settings bar's list.
    void OptionCategoryApply();
    // The note memo's text (lines joined by "||") becomes the text of the note at the caret.
    void NoteReferenceEdited();
    // Before the file-group list opens: the last added folder is set apart from the fixed groups.
    void FileGroupBeforeDropMenu();
    void FileGroupChoose(int32_t Index);
    // Before the diary year list opens: the last year is set apart from "今日".
    void DiaryYearBeforeDropMenu();
    // An entry of the diary year list: "今日" goes to this year and today, a year to that year.
    void DiaryYearChoose(int32_t Index);
    void WritingSupportCategoryChoose(int32_t Index);
    // The zoom slider moved; the zoom menu's entry Index chosen.
    void ZoomSliderSlide();
    void ZoomMenuChoose(int32_t Index);

    // The hint of a bar's element (the parts' OnGetHintText); Index is the element under the
    // mouse as each part numbers them. Empty while a menu is open.
    String GetHintText(const TPartsBase* Part, int32_t Index) const;

    // What other engines do for the sidebar panels; unset, nothing happens.
    // The diary's year list (the years that have a diary), and the change of the diary's year
    // (0: this year and today).
    std::function<const TStringList*()> OnDiaryYearTexts;
    std::function<void(int32_t Year)> OnDiaryYearChange;
    // The file bar switches to another file group.
    std::function<void(int32_t FileGroupIndex)> OnChangeFilebarGroup;
    // A style chosen by name in the style menu or the style tab.
    std::function<void(const String& StyleName)> OnStyleSelect;

    // --- The parts (null until first shown) ---------------------------------------------------
    TPartsEditor* Editor = nullptr;
    TPartsMenubar* MainMenuBar = nullptr;
    TPartsTab* FileTab = nullptr;
    TPartsLabel* MainMenuButton = nullptr;
    TPartsButtonbar* Toolbar = nullptr;
    TPartsEditDrop* FindInput = nullptr;
    TPartsEditDrop* ReplaceInput = nullptr;
    TPartsEditDrop* StyleMenu = nullptr;
    TPartsButtonbar* Actionbar = nullptr;
    TPartsDocumentInfo* DocumentInfo = nullptr;
    TPartsTab* StyleTab = nullptr;
    TPartsSlider* ZoomSlider = nullptr;
    TPartsLabelDrop* ZoomMenu = nullptr;
    TPartsSidebar* Sidebar = nullptr;
    TPartsLabel* SidebarTitle = nullptr;
    TPartsLabelDrop* FileGroup = nullptr;
    TPartsMemo* AiAnswer = nullptr;
    TPartsMemo* NoteReference = nullptr;
    TPartsLabelDrop* WritingSupportCategory = nullptr;
    TPartsLabelDrop* DiaryYearSelect = nullptr;
    TPartsLabel* FontSizeUpButton = nullptr;
    TPartsLabel* FontSizeDownButton = nullptr;
    TPartsLabel* FontSizeStandardButton = nullptr;
    TPartsRadioButton* ColorTarget = nullptr;
    TPartsColorPalette* ColorPalette = nullptr;
    TPartsLabelDrop* ColorTemplate = nullptr;
    TPartsLabel* ColorDefaultButton = nullptr;
    TPartsEditDrop* OptioneCategory = nullptr;
    TPartsOptionEdit* OptionEdit = nullptr;

private:
    // The common rule: Visible follows Show; a part not shown is left alone; a missing one is
    // made, named and set up once by Create.
    template <typename T, typename FCreate>
    T* Prepare(T*& Part, TPartsBase*& WinField, bool Show, const char16_t* Name, FCreate&& Create);

    void UpdateSidebarParts();
    void UpdateBars();
    // The label's width follows its kind and the bound document: when it changes, the bars are
    // laid out again (the file tabs beside it move, as the writer sees them before a click).
    void ReflectDocumentInfoWidth();
    void UpdateSidebarCust();
    // The steps after a colour change of the main pane (UI colours, sidebar, parts, paint, style
    // list, ini file).
    void AfterColorChange();
    // Whether a menu of the window is open or a press only closed one: hints stay as they are.
    bool MenuBusy() const;

    TWin* FWin;
    TWinBase* FWinBase;  // the same window, as the engines see it
    std::unique_ptr<TStringList> FWinStyleToolbarCommandTexts;
};

template <typename T, typename FCreate>
T* TEditParts::Prepare(T*& Part, TPartsBase*& WinField, bool Show, const char16_t* Name, FCreate&& Create) {
    if (Part) Part->Visible = Show;
    if (!Show) return nullptr;
    if (!Part) {
        TFormParts* Form = FWinBase->Form();
        if (!Form) return nullptr;
        Part = Form->CreatePartsOf<T>();
        Part->Name = Name;
        WinField = Part;
        Create(*Part);
    }
    return Part;
}
