#pragma once
// Inside the platform layer only: a PDF print job whose pages are drawn on every core.
//
// The drawing layer draws the pages one after another, as on any page surface, but onto a
// recorder: each page becomes a list of painter calls (state changes, shapes, images, glyph
// runs) that starts with the whole painter state the page begins in. Worker threads take the
// pages as they come and draw each whole page into a PDF of their own (each its own toolkit PDF
// writer, its own fonts and font subsets, its own unnamed file beside the output); when the job
// ends, the workers' files are joined into the one output: every object of every file with new
// numbers, and one page tree that lists the pages in the order they were drawn. The text layer
// of each page is the one its worker wrote (the same glyph runs of the same font files), so the
// joined PDF reads as the PDF of one writer does.

#include <QGlyphRun>
#include <QIODevice>
#include <QPaintDevice>
#include <QPdfWriter>
#include <QRawFont>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>
#include <memory>

// The glyph run the text module is drawing, with its face (the text module's own record), for a
// page recorder to take: set around the painter's drawGlyphRun in the drawing thread.
struct RPendingGlyphRun {
    const QGlyphRun* Run;
    QPointF Origin;
    const void* Face;  // null: a run of no face of the text module
    // The character each glyph is drawn for, one a glyph (0: none to name it by); null for none.
    const char32_t* Chars = nullptr;
};
extern thread_local const RPendingGlyphRun* PendingGlyphRun;

// The fonts of the text module's faces made in one thread (a toolkit font belongs to the thread
// that made it); the thread keeps them until it has finished its painting.
struct RFaceFonts {
    std::map<const void*, QRawFont> References;
    std::map<std::pair<const void*, qreal>, QRawFont> Sized;
    // What the thread drew of each font file (Vcl_FaceFileKey): the glyphs in the order its PDF
    // writer first took them (the order in which the writer numbers a file's glyphs in its subset,
    // after glyph 0), and the characters each glyph was drawn for, with how often.
    // A face draws some characters with one glyph (〜 and ～, ― and —); the text map names a glyph
    // once, so the join names the others through a second font: for that it needs each glyph's
    // characters in the order drawn, page by page (a run of one character on one page, Count times).
    struct RDrawnRun {
        int Page;
        char32_t Char;
        int Count;
    };
    struct RSubsetText {
        const void* Face = nullptr;  // a face of the file, whose character map is read
        std::vector<quint32> Order;
        std::unordered_map<quint32, std::map<char32_t, int>> Chars;
        std::unordered_map<quint32, std::vector<RDrawnRun>> Runs;
    };
    std::map<QString, RSubsetText> Subsets;
    int Page = 0;  // the page being drawn, counted in the thread's own PDF file
    // Takes a glyph run drawn of Face, with the character of each glyph (may be empty).
    void NoteDrawn(const void* Face, const QList<quint32>& Glyphs, const QList<char32_t>& Chars);
};
// Face (of RPendingGlyphRun) at PixelSize, made in the calling thread.
QRawFont Vcl_FaceRawFont(const void* Face, qreal PixelSize, RFaceFonts& Fonts);
// The font file of Face (its name and face index): faces of one file share a PDF writer's subset.
QString Vcl_FaceFileKey(const void* Face);
// The glyph Face's character map gives Code; 0 for none.
quint32 Vcl_FaceNominalGlyph(const void* Face, char32_t Code);
// The PostScript name of Face's font (the name a PDF writer gives the font it embeds); empty
// when the font has none.
QByteArray Vcl_FacePostScriptName(const void* Face);

// A page job of the recorder: the device the drawing layer paints on, its next page, the end
// of the job (joins the workers' files into Output; the error number, 0 when whole) and the
// first write failure so far.
struct RRecordedPdfJob {
    std::shared_ptr<QPaintDevice> Device;
    std::function<bool()> NewPage;
    std::function<int()> Finish;
    std::function<int()> WriteError;
};
// SetUp gives each worker's writer the job's paper, resolution and creator; Folder is where the
// workers' unnamed files lie (the output's folder: a full disk shows while the pages are drawn);
// Output receives the joined PDF at the end and OutputError tells its first write failure.
// Workers: the count of drawing threads (at least 1). PaperNow (may be empty) is asked at each
// new page for its paper: a job that prints documents of different papers changes it between them.
RRecordedPdfJob Vcl_NewRecordedPdfJob(std::function<void(QPdfWriter&)> SetUp, std::function<QPageLayout()> PaperNow,
                                      const std::string& Folder, QIODevice* Output, std::function<int()> OutputError,
                                      int Workers);
