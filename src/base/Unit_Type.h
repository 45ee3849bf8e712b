#pragma once
// The program's shared vocabulary: enumerations, sets and event types.
//
// Settings files and markup store the ordinal of a member (its 0-based place in the list), so
// the order and the spelling of every member are part of the file formats: never reorder,
// insert or "correct" a member. Each enumeration has a companion constant <Type>Count.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Vcl_Types.h"

// Text encoding of a document or text file; etResearch means detect it from the file, etUTF8N is UTF-8 without and etUTF8 with a byte-order mark.
enum TEncodeKind : int32_t {
    etResearch, etUTF8N, etUTF8, etUTF16LE, etUTF16BE, etSJIS, etEUCJP, etJIS, etUTF7, etUnknown
};
inline constexpr int32_t TEncodeKindCount = 10;

// Size class of a document file, from normal to beyond the limit.
enum TBigSizeFileKind : int32_t {
    bfkNormalSize, bfkMiddleSize, bfkBigSize, bfkSuperBigSize, bfkUltraBigSize, bfkLimioverBigSize
};
inline constexpr int32_t TBigSizeFileKindCount = 6;

// File kind of the save and export dialogs.
enum TFileKind : int32_t {
    fkTxt, fkPdf, fkXps, fkOoxml, fkPng, fkJpg, fkBmp, fkAll
};
inline constexpr int32_t TFileKindCount = 8;

// Picture format of the image export.
enum TImageFileKind : int32_t {
    ifkPng, ifkJpeg, ifkBitmap
};
inline constexpr int32_t TImageFileKindCount = 3;

// Print target: the printer, a PDF file or an XPS file.
enum TPrintKind : int32_t {
    pkPrint, pkPdf, pkXps
};
inline constexpr int32_t TPrintKindCount = 3;

// Automatic-save mode of documents; asAll saves every document automatically.
enum TAutoSaveKind : int32_t {
    asNone, asCust, asCustNew, asCustNewAppli, asAll
};
inline constexpr int32_t TAutoSaveKindCount = 5;

// What the program opens at start: nothing, a new document, the last window's files.
enum TAppStartKind : int32_t {
    askNone, askNew, askLast
};
inline constexpr int32_t TAppStartKindCount = 3;

// Kind of area that has the keyboard focus.
enum TPain : int32_t {
    pnNone, pnMainMenuBar, pnMainMenuButton, pnFileTab, pnToolbar, pnActionbar, pnSidebar,
    pnFindInput, pnStyleList, pnStyleTab, pnDocumentInfo, pnZoomSliderParts, pnZoomMenuParts,
    pnHeadingFix, pnBody, pnOnPrinter
};
inline constexpr int32_t TPainCount = 16;

// Hit-test areas of a window (see SArea and RPositionInfo).
enum TArea : int32_t {
    arNone, arMainMenuBar, arMainMenuButton, arFileTab, arToolbar, arActionbar, arSidebar,
    arSidebarInmargin, arSidebarBatu, arSidebarBatuSensor, arSidebarIcon, arSidebarSplit,
    arSidebarNodeButton, arSidebarCheckButton, arSidebarLine, arSidebarLineBottomOver,
    arSidebarScrollBar, arFindInput, arStyleList, arStyleTab, arDocumentInfo, arZoomSliderParts,
    arZoomMenuParts, arWorkMain, arWorkSub1, arWorkSub2, arHeadingFix, arBody, arBodymargin,
    arBodyInmargin, arBodyLineNo, arBodyText, arBodyScrollBarMain, arBodyScrollBarSub1,
    arBodyScrollBarSub2, arRubi, arKanbun, arNoteTarget, arNote, arMail, arUrl, arBodyOutOfKaiPage
};
inline constexpr int32_t TAreaCount = 42;

// The three panes of a document: main, first and second sub pane.
enum TWorkPain : int32_t {
    wpMain, wpSub1, wpSub2
};
inline constexpr int32_t TWorkPainCount = 3;

// How a window is divided into panes: not at all, into two or three panes divided vertically or horizontally (with full, small or minimum sub panes), or into blocks.
enum TWorkDivideKind : int32_t {
    wdNoDivide, wdVert2, wdVert2Small, wdVert2Minimum, wdVert3, wdHorz2, wdHorz2Small,
    wdHorz2Minimum, wdHorz3, wdBlockVert, wdBlockVertSmall, wdBlockVertMinimum, wdBlockHorz,
    wdBlockHorzSmall, wdBlockHorzMinimum
};
inline constexpr int32_t TWorkDivideKindCount = 15;

// The 13 pages of the sidebar.
enum TSidebarKind : int32_t {
    sbFile, sbOutline, sbFind, sbBookmark, sbNote, sbLibrary, sbCharacter, sbIdea, sbAi, sbDiary,
    sbFont, sbColor, sbCust
};
inline constexpr int32_t TSidebarKindCount = 13;

// Where a part sits: on the file tab, on the toolbar, on the status line.
enum TPartsPlace : int32_t {
    ppOnFileTab, ppOnToolbar, ppOnStatusbar
};
inline constexpr int32_t TPartsPlaceCount = 3;

// None or one of the four sides.
enum TFourDirection : int32_t {
    drNone, drLeft, drTop, drRight, drBottom
};
inline constexpr int32_t TFourDirectionCount = 5;

// Move an item to the top, up, down, to the bottom of a list.
enum TMoveKind : int32_t {
    mkTop, mkUp, mkDown, mkBottom
};
inline constexpr int32_t TMoveKindCount = 4;

// Shape of tabs.
enum TTabKind : int32_t {
    tkNone, tkRoundTab, tktrapezoid
};
inline constexpr int32_t TTabKindCount = 3;

// Look of a slider part.
enum TSliderKind : int32_t {
    slNormal, slUnder
};
inline constexpr int32_t TSliderKindCount = 2;

// Places of the small buttons of an edit part: outside left, inside left, inside right (first, second, third) and outside right.
enum TPartsEditButtonKind : int32_t {
    ebkOutLeft, ebkInLeft, ebkInRight, ebkInRightSecond, ebkInRightThird, ebkOutRight
};
inline constexpr int32_t TPartsEditButtonKindCount = 6;

// Colour mode of the program's own controls: automatic, dark, light, mild dark, mild light.
enum TUiColorKind : int32_t {
    uckAuto, uckDark, uckLight, uckMildDark, uckMildLight
};
inline constexpr int32_t TUiColorKindCount = 5;

// Button set of the message dialog.
enum TDialogButtonKind : int32_t {
    dkClose, dkAbort, dkOkCancel, dkGoAbort, dkYesNo, dkYesNoCancel
};
inline constexpr int32_t TDialogButtonKindCount = 6;

// How a dialog shows its big title.
enum TDialogBigTitleKind : int32_t {
    dtkBig, dtkMiniLeft, dtkMiniRight
};
inline constexpr int32_t TDialogBigTitleKindCount = 3;

// How a dialog slides in.
enum TDialogAnimationKind : int32_t {
    dakSlideUp, dakSlideLeft
};
inline constexpr int32_t TDialogAnimationKindCount = 2;

// Look of a hint window: normal or dictionary style.
enum THintAppearanceKind : int32_t {
    hakNormal, hakDictionary
};
inline constexpr int32_t THintAppearanceKindCount = 2;

// No click, single click or double click.
enum TMouseClickKind : int32_t {
    ftcNone, ftcSingleClick, ftcDoubleClick
};
inline constexpr int32_t TMouseClickKindCount = 3;

// Analog or digital clock face, 24- or 12-hour.
enum TClockKind : int32_t {
    ckAnalog24, ckAnalog12, ckDigital24, ckDigital12
};
inline constexpr int32_t TClockKindCount = 4;

// Date shown with the weekday or as year, month and day.
enum TDateKind : int32_t {
    dkWeekly, dkNengappi
};
inline constexpr int32_t TDateKindCount = 2;

// Placement of a picture in a rectangle, including stretching with or without keeping the aspect.
enum TImageAlignment : int32_t {
    eaLeft, eaTop, eaRight, eaBottom, eaLeftTop, eaRightTop, eaLeftBottom, eaRightBottom, eaCenter,
    eaStretch, eaStretchAspectKeep, eaStretchAspectKeepAllView
};
inline constexpr int32_t TImageAlignmentCount = 12;

// Mark that shows the caret place.
enum TCaretIndicatorKind : int32_t {
    ckCircleFrame, ckCross
};
inline constexpr int32_t TCaretIndicatorKindCount = 2;

// Direction of a caret move.
enum TMoveCaretDirection : int32_t {
    cdNone, cdBack, cdForward, cdReJump
};
inline constexpr int32_t TMoveCaretDirectionCount = 4;

// Unit of a caret move.
enum TMoveCaretType : int32_t {
    mcNormal, mcChar, mcWord, mcLineEdge, mcStringEdge, mcLine, mcParagraph, mcGamenOrPage,
    mcHeading, mcMax, mcLeap
};
inline constexpr int32_t TMoveCaretTypeCount = 11;

// Unit of a selection made by clicking or by command.
enum TRangeKind : int32_t {
    rkNone, rkOneChar, rkWord, rkLink, rkLine, rkParagraph, rkNode, rkPartition, rkPage, rkPaper,
    rkAll
};
inline constexpr int32_t TRangeKindCount = 11;

// Kind of an edit as recorded in the undo history: delete, input, overwrite, move, box edit, multi-place edit.
enum TUndoConnectKind : int32_t {
    uckDelete, uckInput, uckOverWrite, uckMove, uckBox, uckMultiEdit
};
inline constexpr int32_t TUndoConnectKindCount = 6;

// How an edit joins the undo history: an eckNormal edit stands alone; the editor's undo
// (editing/Edit_Undo) merges an edit of another kind into the preceding step of the same kind.
enum TEditConnectKind : int32_t {
    eckNormal, eckDel, eckBs, eckKeyboardInput, eckMultiEdit
};
inline constexpr int32_t TEditConnectKindCount = 5;

// Find options: fold full/half width, fold hiragana/katakana, fold letter case, whole word (set SFindOption).
enum TFindOption : int32_t {
    foZenHan, foHiraKana, foUpLowCase, foWord
};
inline constexpr int32_t TFindOptionCount = 4;

// Form of the caret position text.
enum TCaretReadableTextKind : int32_t {
    crtkNone, crtkSimple, crtkKanji
};
inline constexpr int32_t TCaretReadableTextKindCount = 3;

// Three-way result of a test: not possible, possible, at the end.
enum TResultEnable : int32_t {
    rsNotEnable, rsEnable, rsEnd
};
inline constexpr int32_t TResultEnableCount = 3;

// What a step callback tells its loop: nothing, continue, break, exit.
enum TLoopResult : int32_t {
    lrNone, lrContinue, lrBreak, lrExit
};
inline constexpr int32_t TLoopResultCount = 4;

// What a character count counts: visible characters without white space, visible characters, all characters.
enum TAllCharCountKind : int32_t {
    accViewWithoutSpace, accView, accAll
};
inline constexpr int32_t TAllCharCountKindCount = 3;

// What the document-info label shows.
enum TDocumentInfoKind : int32_t {
    dikCaret, dikCharCount, dikInputCharCountOneDay, dikPaperCount, dikGenkoPaperCount,
    dikDaihonPageCount, dikScenarioTime, dikDeadlineDate, dikAll
};
inline constexpr int32_t TDocumentInfoKindCount = 9;

// Line wrapping: none, at the window edge, at a fixed length.
enum TWrapKind : int32_t {
    wrNone, wrAuto, wrLength
};
inline constexpr int32_t TWrapKindCount = 3;

// Position of a view line with respect to wrapping.
enum TWrapPositionKind : int32_t {
    wpkNone, wpkWrapTop, wpkWrapBottom
};
inline constexpr int32_t TWrapPositionKindCount = 3;

// Direction in which papers are laid out.
enum TPaperArrange : int32_t {
    paAuto, paVertical, paHorizontal
};
inline constexpr int32_t TPaperArrangeCount = 3;

// Number of parts a paper is divided into: none, 2, 4 or 9.
enum TPaperDivideKind : int32_t {
    pdkNoDivide, pdkDivide2, pdkDivide4, pdkDivide9
};
inline constexpr int32_t TPaperDivideKindCount = 4;

// Page margin size.
enum TPageMarginSizeKind : int32_t {
    pmskNone, pmskBig, pmskNormal, pmskSmall, pmskMinimum
};
inline constexpr int32_t TPageMarginSizeKindCount = 5;

// Page background pattern.
enum TPageBackDecoKind : int32_t {
    pbdkGrid, pbdkDot, pbdk
};
inline constexpr int32_t TPageBackDecoKindCount = 3;

// Ruling of the page: lines in the line spaces, manuscript lines, manuscript squares, script form.
enum TGaplineKind : int32_t {
    gkLineSpaceLine, gkGenko, gkGenkoMasu, gkDaihon
};
inline constexpr int32_t TGaplineKindCount = 4;

// Look of the centre fold mark of manuscript paper: normal or a straight line.
enum TGyobiKind : int32_t {
    gbkNormal, gbkStraightLine
};
inline constexpr int32_t TGyobiKindCount = 2;

// Mark drawn for a blank.
enum TSpaceSymbolKind : int32_t {
    skSquareDotLine, skSquareLine, skSquare
};
inline constexpr int32_t TSpaceSymbolKindCount = 3;

// Decoration of a page number.
enum TNombreDecoKind : int32_t {
    nbSideLine, nbUnderLine
};
inline constexpr int32_t TNombreDecoKindCount = 2;

// Alignment of a page number.
enum TNombleAlignment : int32_t {
    naLeft, naCenter, naRight
};
inline constexpr int32_t TNombleAlignmentCount = 3;

// Every kind of number shown beside lines; the three kinds below map onto it.
enum TAllLineNoKind : int32_t {
    nkOnlyBookamrkMark, nkSimpleIndex, nkLineNo, nk5LineNo, nk10LineNo, nkStringNo, nkPageNo,
    nkPageNoWithLineNoInPage, nkHeadingNoWithLevel, nkChapter, nkSceneNumber, nkBodyHeading
};
inline constexpr int32_t TAllLineNoKindCount = 12;

// Kind of number beside the body text.
enum TBodyLineNoKind : int32_t {
    blnkOnlyBookamrkMark, blnkLineNo, blnk5LineNo, blnk10LineNo, blnkStringNo, blnkPageNo,
    blnkPageNoWithLineNoInPage, blnkHeadingNoWithLevel, blnkChapter, blnkSceneNumber
};
inline constexpr int32_t TBodyLineNoKindCount = 10;

// Kind of number in the outline sidebar.
enum TOutlinebarLineNoKind : int32_t {
    olnkHeadingNo, olnkLineNoOfBody, olnkStringNoOfBody, olnkHeadingNoWithLevel, olnkChapter,
    olnkSceneNumber
};
inline constexpr int32_t TOutlinebarLineNoKindCount = 6;

// Kind of number of the fixed heading bar.
enum THeadingFixLevelKind : int32_t {
    olskHeadingNoWithLevel, olskChapter, nkSceneHashira, olskBodyHeading
};
inline constexpr int32_t THeadingFixLevelKindCount = 4;

// How headings are recognised: level header characters, one-character header, numbered header, markup, script.
enum TOutlineKind : int32_t {
    okLevelHeader, okOneCharHeader, okNumberHeader, okMarkup, okDaihon
};
inline constexpr int32_t TOutlineKindCount = 5;

// Tree lines of the outline.
enum TTreeLineKind : int32_t {
    tlkNone, tlkSolid, tlkDot, tlkFat
};
inline constexpr int32_t TTreeLineKindCount = 4;

// Knot mark of the outline tree.
enum TTreeKnotKind : int32_t {
    obNone, obPlusMinus, obArrow, obTriangle, obSquare, obCircle
};
inline constexpr int32_t TTreeKnotKindCount = 6;

// Look of a bookmark.
enum TBookMarkKind : int32_t {
    bkSolid, bkCircle, bkTriangle, bkFlag, bkPin, bkPinColor, bkShiori, bkShioriColor,
    bkHeadBorder, bkBorder
};
inline constexpr int32_t TBookMarkKindCount = 10;

// Paragraph alignment: top, centred, bottom (right in horizontal writing), reset.
enum TAlignment : int32_t {
    amTentuki, amCentering, amJituki, amReset
};
inline constexpr int32_t TAlignmentCount = 4;

// Place of a line in a run of lines that belong together: none, start, middle, end, a single line.
enum TContinueKind : int32_t {
    cnkNone, cnkStart, cnkMiddle, cnkEnd, cnkOne
};
inline constexpr int32_t TContinueKindCount = 5;

// How table cells are written: comma separated or slash separated.
enum TCellKind : int32_t {
    ckCsv, ckSlash
};
inline constexpr int32_t TCellKindCount = 2;

// Side-line styles of the markup; each maps to a line property.
enum TBosenKind : int32_t {
    bskNone, bskUnder, bskThickUnder, bskDoubleUnder, bskCenter, bskDoubleCenter, bskDot,
    bskThickDot, bskWave, bskBigWave, bskNarrowMarker, bskMarker, bskHand, bskBox
};
inline constexpr int32_t TBosenKindCount = 14;

// Line pattern of a line property.
enum TLineKind : int32_t {
    lkNone, lkSolid, lkDot, lkDash, lkDashDot, lkDashDotDot, lkSmallWave, lkWave, lkHand, lkDouble,
    lkBox
};
inline constexpr int32_t TLineKindCount = 11;

// End shape of a drawn line.
enum TEdgeKind : int32_t {
    ekNone, ekFlat, ekRound, ekTriangle
};
inline constexpr int32_t TEdgeKindCount = 4;

// Whether a line is drawn in front of or behind the text.
enum TDrawingSideOfText : int32_t {
    stNone, stFront, stBack
};
inline constexpr int32_t TDrawingSideOfTextCount = 3;

// Emphasis-dot styles.
enum TBotenKind : int32_t {
    btNone, btGomaBoten, btShiroBoten, btMaruBoten, btShiroMaruBoten, btSankakuBoten,
    btShiroSankakuBoten, btNijyuMaruBoten, btJanomeBoten, btBatuBoten
};
inline constexpr int32_t TBotenKindCount = 10;

// Kinds of small character runs: vertical-in-horizontal, superscript, subscript, split note, kanbun return marks and okurigana, note target.
enum TSmallCharKind : int32_t {
    sckNone, sckVerticalRow, sckSmallUpper, sckSmallUnder, sckWarichu, sckKaeri, sckOkuri,
    scNotemarkTarget
};
inline constexpr int32_t TSmallCharKindCount = 8;

// Place of a line inside a ruled box: none, start, middle, end.
enum TKeikakomiKind : int32_t {
    kkNone, kkStart, kkMiddle, kkEnd
};
inline constexpr int32_t TKeikakomiKindCount = 4;

// The two-line repeat mark: none, normal, voiced, not at a line head.
enum TKunojitenKind : int32_t {
    kjNone, kjNormal, kjDakuten, kjNotTop
};
inline constexpr int32_t TKunojitenKindCount = 4;

// Status of one view character, used as flags in SCharStatus.
enum TCharStatus : int32_t {
    csNone, csNormal, csFind, csKeyWord, csMail, csUrl, csHankaku, csHankakuSpace, csZenkakuSpace,
    csTab, csEmoji, csSurrogate, csGreece, csVerticalRow, csSmallUpper, csSmallUnder, csWarichu,
    csKaeri, csOkuri, csMama, csFontScale, csReplaceChar, csVerticalRotate, csSerifuName, csSerifu,
    csFallback, csCombining, csZeroWidthJoiner, csEmojiModifier, csVariationSelector,
    csConnectKeisen, csSanten, csNiten, csDash, csKunojiten, csKunojitenDakuten, csAccent,
    csSpecialVerticalLeading, csCharRotate90, csMadomidashi, csBosen, csTextColor, csBackColor,
    csTextOpacity, csBackOpacity, csBoten, csBotenReverse, csRubi, csRubiReverse, csBold, csItalic,
    csEmphasis, csFontName, csNoteTarget, csKutotenKagikakko1, csKutotenKagikakko2, csDash1,
    csDash2, csThreePointLeader1, csThreePointLeader2
};
inline constexpr int32_t TCharStatusCount = 60;

// Kinds of notes of the Aozora Bunko notation.
enum TAozoraKind : int32_t {
    akNone, akComment, akGomaBoten, akShiroBoten, akMaruBoten, akShiroMaruBoten, akSankakuBoten,
    akShiroSankakuBoten, akNijyuMaruBoten, akJanomeBoten, akBatuBoten, akLeftGomaBoten,
    akLeftShiroBoten, akLeftMaruBoten, akLeftShiroMaruBoten, akLeftSankakLeftuBoten,
    akLeftShiroSankakLeftuBoten, akLeftNijyuMaruBoten, akLeftJanomeBoten, akLeftBatuBoten,
    akUnderLine, akDoubleUnderLine, akUpperLine, akDoubleUpperLine, akCenterLine,
    akDoubleCenterLine, akDotLine, akDashLine, akWaveLine, akBigWaveLine, akHandLine, akMarkerLine,
    akLeftUnderLine, akLeftDoubleUnderLine, akLeftUpperLine, akLeftDoubleUpperLine,
    akLeftCenterLine, akLeftDoubleCenterLine, akLeftDotLine, akLeftDashLine, akLeftWaveLine,
    akLeftBigWaveLine, akLeftHandLine, akLeftMarkerLine, akGyocyuKaikakomi, akTextColor,
    akBackColor, akBold, akItalic, akEmphasis, akVerticalRow, akSmallUpper, akSmallUnder,
    akSmallRight, akSmallLeft, akWarichu, akKunten, akOkuri, akRubi, akRubiLeft, akRubiLeftRange,
    akChukiRange, akChukiLeftRange, akMama, akWaMama, akMamaLeft, akHeading3, akHeading2,
    akHeading1, akHeadingInLine3, akHeadingInLine2, akHeadingInLine1, akHeadingMado3,
    akHeadingMado2, akHeadingMado1, akHeadingMado0, akBigFontScale, akSmallFontScale, akAccent,
    akReplaceChar
};
inline constexpr int32_t TAozoraKindCount = 80;

// The 30 web-novel posting sites whose ruby and emphasis notations are read.
enum TNovelKind : int32_t {
    nlkNarou, nlkKakuyomu, nlkAlphapolis, nlkEverystar, nlkNovelupplus, nlkSutekibungei,
    nlkNoveldays, nlkNoichigo, nlkNovema, nlkBerryscafe, nlkSolispia, nlkHameln, nlkNovelabo,
    nlkXfolio, nlkMonogatary, nlkNeopage, nlkBungocoliseum, nlkTeller, nlkTugikuru, nlkAkatsuki,
    nlkCaita, nlkNovelba, nlkNovelism, nlkLnstreet, nlkNovelpia, nlkFujossy, nlkShortshortgarden,
    nlkNote, nlkTales, nlkPixiv
};
inline constexpr int32_t TNovelKindCount = 30;

// What a web-novel notation marks: nothing, ruby, emphasis dots.
enum TNovelMarkupKind : int32_t {
    nlmkNone, nlmkRubi, nlmkBoten
};
inline constexpr int32_t TNovelMarkupKindCount = 3;

// Numbering of note marks.
enum TNotemarkNumberKind : int32_t {
    nnkNone, nnkHankaku, nnkZenkaku, nnkAlpha, nnkAlphaUppercase, nnkRome, nnkRomeUppercase
};
inline constexpr int32_t TNotemarkNumberKindCount = 7;

// Mark character of note marks.
enum TNotemarkMarkKind : int32_t {
    nmkNone, nmkAsterisk, nmkKome, nmkCyu, nmkDagger
};
inline constexpr int32_t TNotemarkMarkKindCount = 5;

// Brackets around note marks.
enum TNotemarkKakkoKind : int32_t {
    nkkNone, nkkKakko, nkkKakkoZenkaku, nkkEndKakko, nkkEndKakkoZenkaku, nkkKaku, nkkKakuZenkaku,
    nkkNami, nkkNamiZenkaku, nkkYama, nkkKikko, nkkSumi
};
inline constexpr int32_t TNotemarkKakkoKindCount = 12;

// Where note marks are placed: in the line space before the line, or at the end inside the line.
enum TNotemarkPosition : int32_t {
    npnTopLineSpace, npnBottomInLine
};
inline constexpr int32_t TNotemarkPositionCount = 2;

// Place of a line within a speech of a script.
enum TSerifuPosition : int32_t {
    spNone, spStart, spMiddle, spEnd, spStartEnd
};
inline constexpr int32_t TSerifuPositionCount = 5;

// How speech is recognised: by brackets or by a divider character.
enum TSerifuTriggerKind : int32_t {
    sftkakko, sftDivide
};
inline constexpr int32_t TSerifuTriggerKindCount = 2;

// Kinds of scene headings of a script: episode, normal, without line, shot, without number, not to be shot, A-numbered and their combinations.
enum TSceneHashiraKind : int32_t {
    hkNone, hkEpisode, hkNormal, hkNoLine, hkShooted, hkNoNumber, hkDontShoot, hkANumber,
    hkDontShootAbumber, hkShootedANumber, hkNoLineANumber, hkhoDontShootNoLineANumber,
    hkShootedNoLineANumber
};
inline constexpr int32_t TSceneHashiraKindCount = 13;

// Look of scene numbers in the DOCX export.
enum TSceneNumberKind : int32_t {
    dsnkMaru, dsnkNumberMaru, dsnkNumber
};
inline constexpr int32_t TSceneNumberKindCount = 3;

// Which pages an export writes: body, introduction pages, both.
enum TExportPageStatus : int32_t {
    epsBody, epsIntro, epsIntroBody
};
inline constexpr int32_t TExportPageStatusCount = 3;

// Introduction pages of the PDF export (set SExportPdfIntroKind).
enum TExportPdfIntroKind : int32_t {
    eikCover, eikContents, eikSynopsis, eikCharacter, eikNote
};
inline constexpr int32_t TExportPdfIntroKindCount = 5;

// Introduction pages of the DOCX export (set SExportOoxmlIntroKind).
enum TExportOoxmlIntroKind : int32_t {
    dikCover, dikSynopsis, dikCharacter
};
inline constexpr int32_t TExportOoxmlIntroKindCount = 3;

// Modes of the plain-text exports.
enum TExportEtcKind : int32_t {
    eekDeleteMarkup, eekRestore, eekFind, eekHeading
};
inline constexpr int32_t TExportEtcKindCount = 4;

// The three writing-support lists: characters, library, ideas.
enum TWritingSupportKind : int32_t {
    wskCharacter, wskLibrary, wskIdea
};
inline constexpr int32_t TWritingSupportKindCount = 3;

// The fields of a writing-support item.
enum TWritingSupportValueKind : int32_t {
    wsiCategory, wsiDateTime, wsiValue1, wsiValue2, wsiValue3, wsiUseCount, wsiComment
};
inline constexpr int32_t TWritingSupportValueKindCount = 7;

// Letters and katakana: leave, make half width, make full width.
enum TCharTypeUnityOption : int32_t {
    ctuNone, ctuHankaku, ctuZenkaku
};
inline constexpr int32_t TCharTypeUnityOptionCount = 3;

// Digits: leave, all half width, all full width, single digits full width, two-digit numbers half width, kanji numerals, formal kanji numerals.
enum TCharTypeUnityOptionNumber : int32_t {
    ctunNone, ctunAllHankaku, ctunAllZenkaku, ctunOneCharZenkaku, ctunTwoCharHankaku,
    ctunKanjiNumber, ctunDaijiNumber
};
inline constexpr int32_t TCharTypeUnityOptionNumberCount = 7;

// Symbols: leave, all half width, all full width, chosen ones half width, chosen ones full width, half-width and full-width ones swapped.
enum TCharTypeUnityOptionSymbol : int32_t {
    ctusNone, ctusAllHankaku, ctusAllZenkaku, ctusSelectHankaku, ctusSelectZenkaku,
    ctusHankakuZenkaku
};
inline constexpr int32_t TCharTypeUnityOptionSymbolCount = 6;

// Decimal points: leave, half-width dot, full-width dot, half-width middle dot, full-width middle dot.
enum TCharTypeUnityOptionDecimal : int32_t {
    ctudNone, ctudHankakuDot, ctudZenkakuDot, ctudHankakuNakaguro, ctudZenkakuNakaguro
};
inline constexpr int32_t TCharTypeUnityOptionDecimalCount = 5;

// Current drawing target; dpFireMonkey has no back end.
enum TAllDrawPlatform : int32_t {
    dpDirectWrite, dpGdi, dpFireMonkey, dpPrint, dpExport
};
inline constexpr int32_t TAllDrawPlatformCount = 5;

// Attribute of a clause of the IME composition.
enum TImeClauseKind : int32_t {
    ilkInputError, ilkInput, ilkConverted, ilkNotConverted, ilkTargetConverted, ilkFixedConverted
};
inline constexpr int32_t TImeClauseKindCount = 6;

// The two chat AI services.
enum TAiKind : int32_t {
    akChatGpt, akGemini
};
inline constexpr int32_t TAiKindCount = 2;

// The 73 places of the sunrise and sunset table, in table order.
enum TSunriseSunsetArea : int32_t {
    ssaSapporo, ssaAsahikawa, ssaWakkanai, ssaKushiro, ssaObihiro, ssaMuroran, ssaHakodate,
    ssaOtaru, ssaAomori, ssaHachinohe, ssaAkita, ssaMorioka, ssaYamagata, ssaSakata, ssaSendai,
    ssaShiogama, ssaFukushima, ssaMito, ssaUtsunomiya, ssaChiba, ssaTateyama, ssaMaebashi,
    ssaTakasaki, ssaSaitama, ssaYorii, ssaTokyoStation, ssaShinjyuku, ssaTokyo, ssaHachioji,
    ssaYokohama, ssaKofu, ssaNiigata, ssaNagano, ssaMatsumoto, ssaToyama, ssaKanazawa, ssaFukui,
    ssaShizuoka, ssaNagoya, ssaGifu, ssaTsu, ssaOtsu, ssaNara, ssaKyoto, ssaMaizuru, ssaOsaka,
    ssaOsakaStation, ssaSakai, ssaWakayama, ssaKobe, ssaHimeji, ssaOkayama, ssaKurashiki,
    ssaHiroshima, ssaKure, ssaYamaguchi, ssaShimonoseki, ssaTottori, ssaMatsue, ssaTokushima,
    ssaTakamatsu, ssaKochi, ssaMatsuyama, ssaKitakyushu, ssaFukuoka, ssaSaga, ssaOita, ssaKumamoto,
    ssaNagasaki, ssaMiyazaki, ssaKagoshima, ssaNaha, ssaIshigaki
};
inline constexpr int32_t TSunriseSunsetAreaCount = 73;
// Sets.
using SArea = TSet<TArea, TAreaCount>;
using SCharStatus = TSet<TCharStatus, TCharStatusCount>;
using SFindOption = TSet<TFindOption, TFindOptionCount>;
using SExportPdfIntroKind = TSet<TExportPdfIntroKind, TExportPdfIntroKindCount>;
using SExportOoxmlIntroKind = TSet<TExportOoxmlIntroKind, TExportOoxmlIntroKindCount>;

// Events: an unset event (empty function) is never called.
using ESimple = std::function<void()>;
using ENumber = std::function<void(int32_t Number)>;
using EString = std::function<void(const String& S)>;
using EProgress = std::function<void(const String& MesText, const String& CommentText, bool Done, bool& Cancel)>;
using EMouseDownUpEvent = std::function<void(TMouseButton Button, TShiftState Shift,
                                             TPoint MousePointOnWindow, TPoint MousePointOnScreen)>;
using EMethodPopupMenuShowExecute = std::function<void(TPoint PointOnScreen)>;

// A form class: makes a new form of that class for an owner (platform/Vcl_Form).
class TForm;
using TFormTypeClass = std::function<std::unique_ptr<TForm>(TForm* Owner)>;

// Display texts and extensions, indexed by ordinal.
extern const Char* const EncodeKindNames[TEncodeKindCount];
extern const Char* const FileKindExtensions[TFileKindCount];
extern const Char* const FileKindFilterNames[TFileKindCount];
extern const Char* const ImageFileKindExtensions[TImageFileKindCount];

// The shared value records (positions, ranges, dates, window layouts...).
#include "base/Unit_TypeRecord.h"
