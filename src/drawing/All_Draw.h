#pragma once
// The one drawing layer of the program. Every window, control, page, print job and exported
// image is drawn through these routines, inside a drawing pass opened on a canvas
// (AllDrawBegin) and closed again (AllDrawEnd). Inside a pass every primitive goes to the back
// end of the current platform:
//   dpDirectWrite, dpExport  Vcl_Draw_DirectWrite: antialiased, with opacity and colour glyphs;
//   dpGdi, dpPrint           Vcl_Draw_Gdi: aliased and opaque, the vertical "@" face made by
//                            shaping top to bottom; dpPrint draws on a printer's page surface;
//   dpFireMonkey             nothing.
//
// Rules every primitive keeps: outside a pass nothing is drawn; a colour of 0 is no colour
// (shapes and lines draw nothing; text still draws black); an opacity of 0 draws nothing; an
// empty clip rectangle means no clip, otherwise the primitive's rectangle must overlap it.
// Colours are TAlphaColor of which only red, green and blue are used: transparency comes from
// the opacity argument alone. Coordinates are device pixels of the canvas.
//
// Main thread only: the module state below is one set for the whole program.

#include <cstdint>
#include <memory>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"

class TEmojiCash;

// ---------------------------------------------------------------------------------------------
// Platform, passes and the current text request
// ---------------------------------------------------------------------------------------------

// One text drawing request, refilled field by field for every character the renderer draws.
struct RAllDrawTextOption {
    TRect DrawRect;          // the text's cell: back fill, base of centring, tested against ClipRect
    TRect ClipRect;          // empty: no clipping
    int32_t X = 0;           // left edge of the text's origin
    int32_t Y = 0;           // top edge of the text's origin
    String Text;
    bool Vertical = false;   // characters top to bottom
    String FontFamilyName;   // family as split from the font name
    int32_t FontHeight = 0;  // the em size in device pixels
    int32_t FontWeight = 0;  // 100 to 950, as split from the font name
    bool Bold = false;       // weight 600 antialiased, the bold style (700) aliased
    bool Italic = false;     // oblique
    RLeading Leading;        // the origin moves by FontHeight × Leading.X across and × Leading.Y down
    TAlphaColor TextColor = 0;
    TAlphaColor BackColor = 0;
    bool Transparent = true;  // no back fill
    float TextOpacity = 1.0f;  // antialiased platforms only
    bool Rotate90 = false;    // the run turned by 90 degrees clockwise
    bool Clipping = false;    // glyphs cut to DrawRect ∩ ClipRect
    bool Centering = false;   // centred in DrawRect along the writing direction (antialiased only)
    bool EmojiColorEnable = false;
    bool EmojiColorCashEnable = false;
    // Printing: the text alone, invisible, for the page's text layer (under a picture that
    // carries none); drawn nowhere else.
    bool TextOnly = false;
    String FFontName;         // the font name exactly as given to SetDrawTextOptionFont

    void Init() { *this = RAllDrawTextOption(); }
};

extern TAllDrawPlatform DrawPlatform;
extern bool DrawPassActive;
extern TRect DrawPassRect;
// The running print job goes to a PDF printer: frame lines move by one pixel.
extern bool PrintingToPdf;
extern RAllDrawTextOption AllDrawTextOption;
extern bool EmojiCashFileEnable;
extern String EmojiCashFilePath;
class TAppOption;
// Takes the drawing layer's copies of application options: EmojiCashFileEnable,
// EmojiCashFilePath and ImeTrueInline. The application object calls it whenever its options are
// read or changed (TAppOption::OnReflect).
void ReflectAppOptionToDrawing(const TAppOption& Option);
// Dots per inch of the running image export (set by the export's pane sizing); the double line
// of an export keeps its gap at that resolution.
extern int32_t ExportDpi;

inline constexpr int32_t MaxExportImageLength = 16348;

// dpGdi when UseGdi, else dpDirectWrite; nothing while a print job runs (dpPrint).
void SelectScreenDrawPlatform(bool UseGdi);
// Opens a pass on Canvas over Rect. Without a canvas the pass stays closed (false). A pass
// begun while another is open is a programming error: it asserts in debug builds and is refused
// (false), leaving the open pass as it was. On dpPrint the canvas's document (the print job)
// begins here.
bool AllDrawBegin(TCanvas* Canvas, const TRect& Rect);
// Closes the pass; on dpPrint the print job ends here.
void AllDrawEnd();
// While one lives, text drawn character by character in the open pass is written to a bitmap in
// runs of one font, colour and state (TCanvas::BeginHoldText), with the same pixels; a line of
// text opens one. Nothing outside a pass.
class TAllDrawTextRun {
public:
    TAllDrawTextRun();
    ~TAllDrawTextRun();
    TAllDrawTextRun(const TAllDrawTextRun&) = delete;
    TAllDrawTextRun& operator=(const TAllDrawTextRun&) = delete;

private:
    TCanvas* FCanvas = nullptr;
};
// Starts a new sheet of the print job running in the open pass; false outside one (no pass, not
// dpPrint) or when the printer cannot start the page.
bool PrinterNewPage();
// Cuts everything drawn in the open pass to Rect (within any cut already made) until the
// matching AllDrawClipEnd; the pairs nest. An empty Rect cuts nothing, and outside a pass both
// do nothing.
void AllDrawClipBegin(const TRect& Rect);
void AllDrawClipEnd();
// A pass of its own that only clears Rect to Color.
void AllDrawFillCanvas(TCanvas* Canvas, const TRect& Rect, TAlphaColor Color);
// Family and weight of FontName into the request; the name itself kept in FFontName.
void SetDrawTextOptionFont(RAllDrawTextOption& Option, const String& FontName);
// Moves the pixels of Rect by DX, DY, cut to Rect. Bitmap canvases only.
void ScrollCanvasRect(TCanvas* Canvas, const TRect& Rect, int32_t DX, int32_t DY);
// Trunc(Points × Dpi / 72 × Zoom) and Trunc(Dots × 72 / Dpi × Zoom).
int32_t PointToDot(float Points, int32_t Dpi, float Zoom);
int32_t DotToPoint(float Dots, int32_t Dpi, float Zoom);

// ---------------------------------------------------------------------------------------------
// Shapes, lines and line properties
// ---------------------------------------------------------------------------------------------
// Frame sides, a bit set: 2 left, 4 top, 8 right, 16 bottom.
inline constexpr int32_t FrameSideLeft = 2;
inline constexpr int32_t FrameSideTop = 4;
inline constexpr int32_t FrameSideRight = 8;
inline constexpr int32_t FrameSideBottom = 16;
inline constexpr int32_t FrameSideAll = 30;

// Fills the whole pass rectangle, opaque; 0 clears to black.
void AllDrawClear(TAlphaColor Color);
void AllDrawFillRectClip(const TRect& Rect, const TRect& Clip, TAlphaColor Color, float Opacity);
void AllDrawFillRect(const TRect& Rect, TAlphaColor Color);
// Hatch kinds: 0 rising diagonal, 1 falling diagonal, 2 cross, 3 diagonal cross, 4 horizontal,
// 5 vertical. Aliased platforms paint only the hatch lines; antialiased ones fill solid.
void AllDrawHatchRectClip(const TRect& Rect, const TRect& Clip, int32_t HatchKind, TAlphaColor Color, float Opacity);
// Radius in 96-DPI pixels, scaled to the screen: the corner ellipse's width and height.
void AllDrawFillRoundRectClip(const TRect& Rect, const TRect& Clip, int32_t Radius, TAlphaColor Color, float Opacity);
void AllDrawFillRoundRect(const TRect& Rect, int32_t Radius, TAlphaColor Color);
// Rect without Inner: four bands (the side bands reach one pixel below Inner).
void AllDrawFillRectExcept(const TRect& Rect, const TRect& Inner, const TRect& Clip, TAlphaColor Color, float Opacity);
void AllDrawHatchRectExcept(const TRect& Rect, const TRect& Inner, const TRect& Clip, int32_t HatchKind,
                            TAlphaColor Color, float Opacity);
void AllDrawFillEllipseClip(const TRect& Rect, const TRect& Clip, TAlphaColor Color, float Opacity);
void AllDrawFillEllipse(const TRect& Rect, TAlphaColor Color);
// The pie of the ellipse in Rect from the radial line through Start counter-clockwise to the
// one through Stop.
void AllDrawFillPieClip(const TRect& Rect, const TRect& Clip, const TPoint& Start, const TPoint& Stop,
                        TAlphaColor Color, float Opacity);
// Only the pixels inside Clip are painted.
void AllDrawFillTriangleClip(const TPoint& P1, const TPoint& P2, const TPoint& P3, TAlphaColor Color, float Opacity,
                             const TRect& Clip);
void AllDrawFillTriangle(const TPoint& P1, const TPoint& P2, const TPoint& P3, TAlphaColor Color);
void AllDrawFillQuad(const TPoint& P1, const TPoint& P2, const TPoint& P3, const TPoint& P4, TAlphaColor Color,
                     float Opacity);
void AllDrawFillPolygon(const APoint& Points, int32_t HighIndex, TAlphaColor Color, float Opacity);
// With a clip, only a line whose end is right of and below its start is drawn, and only its
// pixels inside the clip: the line is cut there as a whole, so its dots, dashes and waves keep
// their places (a clipped redraw matches the full drawing inside the clip).
void AllDrawLineClip(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, TLineKind LineKind,
                     TAlphaColor Color, float Opacity, TEdgeKind EdgeKind, const TRect& Clip);
void AllDrawSolidLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, TAlphaColor Color);
// Translucent lines on aliased platforms and on exports are the colour blended into BackColor.
void AllDrawLineByLineProperty(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const RLineProperty& LineProperty,
                               int32_t BaseSize, TAlphaColor BackColor, const TRect& Clip);
// A box or a side line for a text rectangle. PieceKind 1: a box continued from the previous
// piece (no side at its start along the line: left, or top in vertical writing); 2: a box that
// continues in the next piece (no side at its end: right, or bottom in vertical writing).
void AllDrawLinePropertyOnRect(const TRect& TextRect, const TRect& Clip, const RLineProperty& LineProperty,
                               bool Vertical, int32_t BaseSize, TAlphaColor BackColor, int32_t PieceKind);
// A negative Width puts the frame inside Rect.
void AllDrawFrameRectStyled(const TRect& Rect, const TRect& Clip, int32_t Width, TLineKind LineKind,
                            TAlphaColor Color, float Opacity, TEdgeKind EdgeKind, int32_t Sides);
void AllDrawFrameRectSolid(const TRect& Rect, int32_t Width, TAlphaColor Color);
void AllDrawFrameRectSolidClip(const TRect& Rect, const TRect& Clip, int32_t Width, TAlphaColor Color, float Opacity);
void AllDrawFrameRectByLineProperty(const TRect& Rect, const TRect& Clip, const RLineProperty& LineProperty,
                                    int32_t BaseSize, int32_t Sides);
void AllDrawRoundRectClip(const TRect& Rect, const TRect& Clip, int32_t PenWidth, int32_t Radius, TAlphaColor Color,
                          float Opacity);
void AllDrawRoundRect(const TRect& Rect, int32_t PenWidth, int32_t Radius, TAlphaColor Color);
// Always solid, whatever the kind.
void AllDrawEllipseClip(const TRect& Rect, const TRect& Clip, int32_t PenWidth, TLineKind LineKind, TAlphaColor Color,
                        float Opacity);
void AllDrawEllipse(const TRect& Rect, int32_t PenWidth, TAlphaColor Color);

// ---------------------------------------------------------------------------------------------
// Bitmaps, pictures and image files (All_DrawBitmap.cpp)
// ---------------------------------------------------------------------------------------------
// The caller owns every bitmap and picture these routines make.

// The bitmap or picture with its top-left corner at (X, Y): antialiased platforms with the
// opacity byte Trunc(Opacity × 255), aliased ones opaque.
void AllDrawBitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, float Opacity);
void AllDrawPngImage(int32_t X, int32_t Y, const TPngImage& Png, float Opacity);
// Stretched into Rect; nothing when Opacity ≤ 0.
void AllStretchDrawBitmap(const TRect& Rect, const TBitmap& Bitmap, float Opacity);
// Outside any pass: the bitmap copied onto the canvas at (X, Y).
void DrawBitmapOnCanvas(TCanvas* Canvas, int32_t X, int32_t Y, const TBitmap* Bitmap);

// An empty bitmap whose alpha counts. Transparent: its pixels start transparent with the red,
// green and blue of TransparentColor (a colour key is not needed: the alpha says what shows).
std::unique_ptr<TBitmap> CreateAlphaBitmap(bool Transparent, TAlphaColor TransparentColor);
// ErrorText empty on success; when the memory cannot be had it holds the message and the
// bitmap keeps its size and pixels.
void All_BitmapSetSize(TBitmap* Bitmap, int32_t Width, int32_t Height, String& ErrorText);
void ClearBitmapPixels(TBitmap* Bitmap);
// Source's pixels, alpha included, into Dest with Source's top-left corner at (X, Y); what falls
// outside Dest is skipped.
void CopyBitmapPixels(int32_t X, int32_t Y, const TBitmap* Source, TBitmap* Dest);
// A PNG picture of the bitmap: true colour with alpha, every pixel's straight colour and alpha
// as they are (a half-transparent pixel keeps its colour; it is not darkened by its alpha).
std::unique_ptr<TPngImage> BitmapToPngImage(const TBitmap& Bitmap);
// The writers: ErrorText empty first, nothing without a bitmap; a failed write leaves no partial
// file (and an older file of the name as it was) and ErrorText holds the message. ErrorNumber,
// when given, gets the system's error number of a write the system refused (disk full, no
// permission: a failure the writer meets) and 0 otherwise (a picture that could not be encoded).
void All_PngSaveToFile(const TBitmap* Bitmap, const String& FileName, bool WithAlpha, String& ErrorText,
                       int32_t* ErrorNumber = nullptr);
void All_JpegSaveToFile(const TBitmap* Bitmap, const String& FileName, String& ErrorText,
                        int32_t* ErrorNumber = nullptr);
void All_BitmapSaveToFile(const TBitmap* Bitmap, const String& FileName, String& ErrorText,
                          int32_t* ErrorNumber = nullptr);

// ---------------------------------------------------------------------------------------------
// Text drawing and measuring
// ---------------------------------------------------------------------------------------------
// Text is measured the same way on every platform (the antialiased platform's layout), from the
// same shaping that draws it.

// Draws AllDrawTextOption on the current platform.
void AllDrawText();
// A transparent, unclipped request of the text with the font's leading; nothing for an empty text.
void AllDrawTextOut(const String& Text, int32_t X, int32_t Y, bool Vertical, const String& FontName,
                    int32_t FontHeight, TAlphaColor Color, float Opacity);
void AllDrawTextOutHorz(const String& Text, int32_t X, int32_t Y, const String& FontName, int32_t FontHeight,
                        TAlphaColor Color);
// Character by character inside (X, Y, X + Width, Y + Height), breaking lines; "。" and "、"
// never begin a line alone while the character before them may begin one.
void AllDrawTextWrapped(const String& Text, int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t LineSpace,
                        const String& FontName, int32_t FontHeight, TAlphaColor Color, float Opacity);
// The characters spread evenly over the rectangle's width (height when Vertical).
void AllDrawTextJustified(const TRect& Rect, const TRect& Clip, bool CentreAcross, const String& Text, bool Vertical,
                          const String& FontName, int32_t Size, TAlphaColor Color, float Opacity);
// Plain canvas drawing outside a pass: Rect filled, Text centred from the canvas origin.
void FillRectWithCenteredText(TCanvas* Canvas, const TRect& Rect, TAlphaColor TextColor, TAlphaColor BackColor,
                              const String& Text, const String& FontName, float FontSize);

// The advance of the text (its height when Vertical), trailing spaces included; 0 when empty.
int32_t GetTextDrawWidth(const String& Text, const String& FontName, int32_t FontHeight, bool Vertical);
int32_t GetHankakuSpaceWidth(const String& FontName, int32_t FontHeight, bool Vertical);
int32_t GetZenkakuSpaceWidth(const String& FontName, int32_t FontHeight, bool Vertical);
// The longest leading part, in whole visible characters, whose characters' advances add up to
// at most MaxWidth; the text itself when its own advance fits.
String CutTextToWidth(const String& Text, const String& FontName, int32_t FontHeight, int32_t MaxWidth);
// The size of the text wrapped character by character at MaxWidth.
RDim GetWrappedTextDim(const String& Text, int32_t MaxWidth, bool Vertical, int32_t LineSpace, const String& FontName,
                       int32_t FontHeight);
// A "/"-separated path with CR LF after some of its "/" so that each line fits MaxWidth.
String All_WrapPathText(const String& Text, const String& FontName, int32_t FontHeight, int32_t MaxWidth);

// The font of a plain canvas (outside the facade): its name; its pixels per inch and a
// character height of Height pixels (kept as -Height, as the toolkit's canvas does). Nothing
// without a canvas.
void SetCanvasFontName(TCanvas* Canvas, const String& Name);
void SetCanvasFontPixelHeight(TCanvas* Canvas, int32_t PixelsPerInch, int32_t Height);
// The advance of Text in the canvas font, measured as GetTextDrawWidth measures (horizontal,
// trailing spaces included); 0 without a canvas or a font name.
int32_t GetCanvasTextWidth(const TCanvas* Canvas, const String& Text);

// ---------------------------------------------------------------------------------------------
// Emoji, marks and icons (All_DrawMark.cpp)
// ---------------------------------------------------------------------------------------------

// The leading of emoji requests. The program's layouts put a glyph's em box at the request's
// origin and a colour emoji fills that box, so an emoji needs no move of its own.
inline constexpr RLeading EmojiLeading{0.0f, 0.0f};
// The font colour emoji are drawn in, and the one-colour font used when colour is off (its
// outline glyphs take the text colour; colour emoji pictures cannot).
inline constexpr const Char* EmojiFontName = u"Segoe UI Emoji";
inline constexpr const Char* EmojiMonoFontName = u"Segoe UI Symbol";

// Draws the text of AllDrawTextOption as an emoji. With colour and the cache on, through Cash
// (made here when missing; the caller owns it). Page surfaces (printing) always draw colour
// emoji as pictures (the PDF writer draws no colour glyphs): with the cache off a picture is
// rendered for the page and no file is touched. Without colour: one-colour text at 98 %.
void AllDrawCurrentEmoji(std::unique_ptr<TEmojiCash>& Cash);
// A transparent emoji request of Text at (X, Y) in a Size × Size cell, through the module's own
// cache.
void AllDrawEmoji(const String& Text, int32_t X, int32_t Y, int32_t Size, bool EmojiColorEnable,
                  TAlphaColor TextColor, TAlphaColor BackColor, bool EmojiColorCashEnable);
int32_t GetEmojiDrawSize(const String& Text, int32_t FontHeight);
// The module's own emoji cache (made on the first colour emoji it draws).
TEmojiCash* AllDrawEmojiCash();

// A mark of markup or of a control at (X, Y), Size high: emphasis dots and symbols in "游明朝
// DemiBold", pictograph marks as one-colour emoji, anything else in FontName, or with an empty
// FontName as an icon of the program's icon set (a code point without an icon draws a visible
// placeholder box, never nothing).
void AllDrawMark(const String& Mark, const String& FontName, int32_t X, int32_t Y, int32_t Size, TAlphaColor Color);
// Row Index of the return, tab or end-of-file mark table at (X, Y) for a character size Size;
// nothing for an Index outside the table. In vertical writing the mark is turned by 90 degrees
// clockwise (pointing to the next column), unless the row has a vertical mark of its own, which
// stands upright. Clip is the marks' own: empty draws unclipped, whatever text was drawn before.
void AllDrawReturnMark(int32_t Index, int32_t X, int32_t Y, bool Vertical, int32_t Size, TAlphaColor Color,
                       float Opacity, const TRect& Clip = TRect());
void AllDrawTabMark(int32_t Index, int32_t X, int32_t Y, bool Vertical, int32_t Size, TAlphaColor Color,
                    float Opacity, const TRect& Clip = TRect());
void AllDrawEofMark(int32_t Index, int32_t X, int32_t Y, bool Vertical, int32_t Size, TAlphaColor Color,
                    float Opacity, const TRect& Clip = TRect());

// ---------------------------------------------------------------------------------------------
// Clock faces (All_DrawClock.cpp)
// ---------------------------------------------------------------------------------------------
// Clock angles are minutes of a 60-unit dial: 0 at the top, 15 right, 30 bottom, 45 left. Sizes
// follow the rectangle and ScreenPixelsPerInch.

// The point at Ratio × Radius from Centre towards Angle.
TPoint GetClockDialPoint(float Angle, float Ratio, const TPoint& Centre, float Radius);
// The two points HalfWidth beside P across a hand pointing towards Angle.
void GetClockHandBasePoints(float Angle, int32_t HalfWidth, const TPoint& P, TPoint& Q, TPoint& R);
// The angle of a time on the 24-hour dial: midnight at the bottom (30), noon at the top (60).
float TimeToDayDialAngle(int32_t Hour, int32_t Minute);
// A triangular hand from StartPercent to LengthPercent of the radius, WidthPercent wide.
void DrawClockHand(const TPoint& Centre, float Radius, float Angle, float StartPercent, float LengthPercent,
                   float WidthPercent, TAlphaColor Color);
// The 12-hour face, or the 24-hour sun dial that shades the night of Area. Only the disc takes
// Opacity.
void DrawAnalogClock(bool SunDial, const TRect& Rect, int32_t Hour, int32_t Minute, TSunriseSunsetArea Area,
                     TAlphaColor FaceColor, TAlphaColor HandColor, float Opacity);

struct RSegmentClockLayout {
    TRect AmPm, H1, H2, Colon, M1, M2;
    int32_t Thickness = 0;
    int32_t AmPmGap = 0;
};
RSegmentClockLayout LayoutSegmentClock(const TRect& Rect, bool Hour24, bool OneDigitHour);
// One seven-segment digit; a digit outside 0 to 9 lights no segment.
void DrawSegmentDigit(const TRect& DigitRect, int32_t Digit, int32_t Thickness, TAlphaColor LitColor,
                      TAlphaColor UnlitColor, float Opacity);
// Hours and minutes in seven-segment digits with a colon, and "Ａ"/"Ｐ" over "Ｍ" unless Hour24.
void DrawSegmentClock(const TRect& Rect, const RTime& Time, bool Hour24, TAlphaColor LitColor, TAlphaColor UnlitColor,
                      float Opacity);
