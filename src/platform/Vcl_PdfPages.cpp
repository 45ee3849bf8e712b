// A PDF print job drawn on every core: the page recorder, the workers and the joining of their
// files (see Vcl_PdfPagesQt.h).
//
// PDF pages on every core. With an output file the PDF printer's page surface is a recorder: the
// drawing layer draws every paper in one thread (its layout, caches and pass state are the
// program's own), and each page becomes a list of painter calls that begins with the whole painter
// state (transform, clips as given, pen, brush, hints, opacity). "No clip" clears the worker's
// clips, and the clip switch counts only while there is a clip, since a restore to a state without
// clips hands over "none" with the switch on. Glyph runs are taken with their face and drawn again
// with that face loaded in the drawing thread (a toolkit font belongs to its thread).
// - Up to four threads beside the drawing one (Vcl_PdfPrintWorkers: 0 that many, one on one or two
//   cores; n: n of them) each draw whole pages into their own writer over an unnamed file beside
//   the output: a full disk shows while pages are drawn, nothing is left when the process dies.
//   Each thread embeds its own font subsets (a larger PDF; eight threads cost more processor time
//   than three), hence at most four.
// - The end joins the files: objects renumbered, one page tree in the order drawn, written through
//   the safe writer.
// - The join mends the fonts' ToUnicode maps (MendedTextMap): the toolkit's writer (Qt 6.4,
//   QFontSubset::createToUnicodeMap) writes blocks of at most 101 ranges and, after a full block,
//   empties its buffer but writes on at the old position, so each later block begins with bytes of
//   memory it never wrote; poppler reads them as ranges and characters vanish, change or double.
//   The declared counts are right, so each block keeps its last lines; a map of another shape is
//   copied as it is. The writer used directly has no such mend, so a PDF file always goes through
//   the recorder and the join, with one worker at least. The join also names each glyph in the
//   maps by the character it was drawn for (TextMapOfDrawnCharacters): the writer names a glyph a
//   face shares by the lowest character that has it (戶 for 戸, a radical for its ideograph) and
//   names none beyond the BMP, nor the box (glyph 0) drawn for a character no face has. The text
//   module hands each glyph run's characters with it; each worker notes the glyphs of each font
//   file in the order its writer numbers them; a map is of the file in which every character it
//   names has the glyph of that place (a fallback face's map of a character or two that the other
//   files lack fits no other file; one that names none, of characters beyond the BMP alone, is of
//   the file of the PDF font's name). A map the worker's notes do not fit keeps the look-alike
//   table's names (TextMapWithIdeographs). A map names a glyph once, and the CJK faces draw some
//   pairs with one glyph (〜 and ～, ― and —), and the box for every character no face has: the
//   map names the character drawn most, and the pages draw each other one through a copy of the
//   font (the same glyphs of the same subset, so the page looks the same) whose map names it
//   (ContentWithSecondFonts; the writer draws each glyph alone, in the order the worker did).
// - Drawn pages come back to the recording thread to be freed (a worker freeing them held its
//   allocator).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/Vcl_File.h"
#include "platform/Vcl_PdfPagesQt.h"

namespace {

// One painter call of a page, made again on a worker's painter (with the worker's fonts).
using TPageCall = std::function<void(QPainter&, RFaceFonts&)>;

// A glyph run of a face of the text module, its glyphs at their places on the page.
struct RPageGlyphs {
    QList<quint32> Glyphs;
    QList<QPointF> Positions;
    const void* Face = nullptr;
    qreal Size = 0;
    QList<char32_t> Chars;  // the character each glyph is drawn for; empty for none
};

// A page's calls in order. The values of the most frequent ones (glyph runs, pens, transforms:
// about 1,500 a page of text) lie beside them at places that stay put, so that the call holds a
// pointer alone: a call that holds more than two pointers is allocated, and each allocation and
// its freeing were a tenth of the recording thread's time.
struct RPage {
    std::vector<TPageCall> Calls;
    // The paper of the page: a job of several documents changes paper between them.
    QPageLayout Layout;
    std::deque<RPageGlyphs> Runs;
    std::deque<QPen> Pens;
    std::deque<QTransform> Transforms;

    template <typename Call>
    void push_back(Call&& call) {
        Calls.emplace_back(std::forward<Call>(call));
    }
    void clear() { *this = RPage(); }
};

// A clip as the painter was given it: in the transform of that moment.
struct RClip {
    QTransform Transform;
    bool IsPath = false;
    QRegion Region;
    QPainterPath Path;
    Qt::ClipOperation Operation = Qt::ReplaceClip;

    void Apply(QPainter& p) const {
        p.setWorldTransform(Transform);
        if (Operation == Qt::NoClip) {
            NoClip(p);
        } else if (IsPath) {
            p.setClipPath(Path, Operation);
        } else {
            p.setClipRegion(Region, Operation);
        }
    }
    // No clip at all. Turning clipping off is not enough: the painter keeps the clips it had, and
    // a later "clipping on" (a restore of a state without clips says so) would bring them back.
    static void NoClip(QPainter& p) { p.setClipRegion(QRegion(), Qt::NoClip); }
};

// The whole painter state as the recorder last heard it (a new painter's at first).
struct RPainterState {
    QTransform Transform;
    std::vector<RClip> Clips;  // since the last replacing clip
    bool ClipEnabled = false;
    QPen Pen;
    QBrush Brush;
    QPointF BrushOrigin;
    QPainter::RenderHints Hints;
    QPainter::CompositionMode Composition = QPainter::CompositionMode_SourceOver;
    qreal Opacity = 1;

    // Puts a painter, whatever it drew before, into this state.
    void Apply(QPainter& p) const {
        RClip::NoClip(p);
        for (const RClip& clip : Clips) clip.Apply(p);
        if (!ClipEnabled && !Clips.empty()) p.setClipping(false);
        p.setWorldTransform(Transform);
        p.setPen(Pen);
        p.setBrush(Brush);
        p.setBrushOrigin(BrushOrigin);
        p.setRenderHints(~QPainter::RenderHints(), false);
        p.setRenderHints(Hints, true);
        p.setCompositionMode(Composition);
        p.setOpacity(Opacity);
    }
};

// Takes down what a painter draws on the recorder device, page by page. The painter hands the
// engine its state before each drawing call; every change is kept in the page and in the whole
// state, which begins the next page.
class TRecordEngine : public QPaintEngine {
public:
    TRecordEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    RPage Page;
    RPainterState State;

    // The page taken down so far, handed over; the next begins in the current state.
    RPage TakePage() {
        RPage page = std::move(Page);
        Page.clear();
        const RPainterState state = State;
        Page.push_back([state](QPainter& p, RFaceFonts&) { state.Apply(p); });
        return page;
    }

    bool begin(QPaintDevice*) override {
        State = RPainterState();
        Page.clear();
        const RPainterState state = State;
        Page.push_back([state](QPainter& p, RFaceFonts&) { state.Apply(p); });
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override {
        const DirtyFlags flags = s.state();
        RPainterState& now = State;
        // The transform first: a clip given in the same update is in it.
        if (flags & DirtyTransform) {
            now.Transform = s.transform();
            const QTransform* t = &Page.Transforms.emplace_back(now.Transform);
            Page.push_back([t](QPainter& p, RFaceFonts&) { p.setWorldTransform(*t); });
        }
        if (flags & (DirtyClipRegion | DirtyClipPath)) {
            RClip clip;
            clip.Transform = now.Transform;
            clip.Operation = s.clipOperation();
            clip.IsPath = (flags & DirtyClipPath) != 0;
            if (clip.IsPath)
                clip.Path = s.clipPath();
            else
                clip.Region = s.clipRegion();
            if (clip.Operation == Qt::NoClip || clip.Operation == Qt::ReplaceClip) now.Clips.clear();
            if (clip.Operation != Qt::NoClip) now.Clips.push_back(clip);
            now.ClipEnabled = clip.Operation != Qt::NoClip;
            Page.push_back([clip](QPainter& p, RFaceFonts&) { clip.Apply(p); });
        }
        // The switch counts only with a clip to switch: a restore to a state without clips hands
        // over its "none" together with that state's switch, which is on all the same.
        if ((flags & DirtyClipEnabled) && !now.Clips.empty()) {
            now.ClipEnabled = s.isClipEnabled();
            const bool on = now.ClipEnabled;
            Page.push_back([on](QPainter& p, RFaceFonts&) { p.setClipping(on); });
        }
        if (flags & DirtyPen) {
            now.Pen = s.pen();
            const QPen* pen = &Page.Pens.emplace_back(now.Pen);
            Page.push_back([pen](QPainter& p, RFaceFonts&) { p.setPen(*pen); });
        }
        if (flags & DirtyBrush) {
            now.Brush = s.brush();
            Page.push_back([brush = now.Brush](QPainter& p, RFaceFonts&) { p.setBrush(brush); });
        }
        if (flags & DirtyBrushOrigin) {
            now.BrushOrigin = s.brushOrigin();
            Page.push_back([o = now.BrushOrigin](QPainter& p, RFaceFonts&) { p.setBrushOrigin(o); });
        }
        if (flags & DirtyHints) {
            now.Hints = s.renderHints();
            Page.push_back([h = now.Hints](QPainter& p, RFaceFonts&) {
                p.setRenderHints(~QPainter::RenderHints(), false);
                p.setRenderHints(h, true);
            });
        }
        if (flags & DirtyCompositionMode) {
            now.Composition = s.compositionMode();
            Page.push_back([m = now.Composition](QPainter& p, RFaceFonts&) { p.setCompositionMode(m); });
        }
        if (flags & DirtyOpacity) {
            now.Opacity = s.opacity();
            Page.push_back([o = now.Opacity](QPainter& p, RFaceFonts&) { p.setOpacity(o); });
        }
    }

    void drawRects(const QRectF* rects, int count) override {
        QList<QRectF> r(rects, rects + count);
        Page.push_back([r](QPainter& p, RFaceFonts&) { p.drawRects(r.constData(), int(r.size())); });
    }
    void drawLines(const QLineF* lines, int count) override {
        QList<QLineF> l(lines, lines + count);
        Page.push_back([l](QPainter& p, RFaceFonts&) { p.drawLines(l.constData(), int(l.size())); });
    }
    void drawEllipse(const QRectF& rect) override {
        Page.push_back([rect](QPainter& p, RFaceFonts&) { p.drawEllipse(rect); });
    }
    void drawPath(const QPainterPath& path) override {
        Page.push_back([path](QPainter& p, RFaceFonts&) { p.drawPath(path); });
    }
    void drawPoints(const QPointF* points, int count) override {
        QList<QPointF> at(points, points + count);
        Page.push_back([at](QPainter& p, RFaceFonts&) { p.drawPoints(at.constData(), int(at.size())); });
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon(QList<QPointF>(points, points + count));
        Page.push_back([polygon, mode](QPainter& p, RFaceFonts&) {
            switch (mode) {
            case PolylineMode: p.drawPolyline(polygon); break;
            case ConvexMode: p.drawConvexPolygon(polygon); break;
            case WindingMode: p.drawPolygon(polygon, Qt::WindingFill); break;
            default: p.drawPolygon(polygon, Qt::OddEvenFill); break;
            }
        });
    }
    // A worker thread draws no pixmaps (they belong to the main thread): their images instead.
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override {
        QBrush tiles(pixmap.toImage());
        tiles.setTransform(QTransform::fromTranslate(rect.x() - offset.x(), rect.y() - offset.y()));
        Page.push_back([rect, tiles](QPainter& p, RFaceFonts&) { p.fillRect(rect, tiles); });
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override {
        Page.push_back([rect, image, source, flags](QPainter& p, RFaceFonts&) { p.drawImage(rect, image, source, flags); });
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const RPendingGlyphRun* pending = PendingGlyphRun;
        if (!pending || !pending->Face) {
            // Text of no face of the text module: its outlines (the base engine fills them).
            QPaintEngine::drawTextItem(at, item);
            return;
        }
        const QGlyphRun& run = *pending->Run;
        RPageGlyphs& glyphs = Page.Runs.emplace_back();
        glyphs.Glyphs = run.glyphIndexes();
        glyphs.Positions = run.positions();
        if (!pending->Origin.isNull())
            for (QPointF& p : glyphs.Positions) p += pending->Origin;
        glyphs.Face = pending->Face;
        glyphs.Size = run.rawFont().pixelSize();
        if (pending->Chars) glyphs.Chars = QList<char32_t>(pending->Chars, pending->Chars + glyphs.Glyphs.size());
        Page.push_back([g = &glyphs](QPainter& p, RFaceFonts& fonts) {
            QGlyphRun again;
            again.setRawFont(Vcl_FaceRawFont(g->Face, g->Size, fonts));
            again.setGlyphIndexes(g->Glyphs);
            again.setPositions(g->Positions);
            p.drawGlyphRun(QPointF(0, 0), again);
            fonts.NoteDrawn(g->Face, g->Glyphs, g->Chars);
        });
    }
};

// The recorder: a device of the job's size and resolution whose engine takes the pages down.
class TRecordDevice : public QPaintDevice {
public:
    explicit TRecordDevice(QPdfWriter& model) {
        for (PaintDeviceMetric m : {PdmWidth, PdmHeight, PdmWidthMM, PdmHeightMM, PdmNumColors, PdmDepth, PdmDpiX,
                                    PdmDpiY, PdmPhysicalDpiX, PdmPhysicalDpiY, PdmDevicePixelRatio,
                                    PdmDevicePixelRatioScaled})
            Metrics[m] = Metric(model, m);
    }
    ~TRecordDevice() override {
        // The painter must be gone before the engine.
    }
    QPaintEngine* paintEngine() const override { return &Engine; }
    mutable TRecordEngine Engine;

protected:
    int metric(PaintDeviceMetric m) const override {
        const auto it = Metrics.find(m);
        return it != Metrics.end() ? it->second : QPaintDevice::metric(m);
    }

private:
    static int Metric(const QPdfWriter& w, PaintDeviceMetric m) {
        switch (m) {
        case PdmWidth: return w.width();
        case PdmHeight: return w.height();
        case PdmWidthMM: return w.widthMM();
        case PdmHeightMM: return w.heightMM();
        case PdmNumColors: return w.colorCount();
        case PdmDepth: return w.depth();
        case PdmDpiX: return w.logicalDpiX();
        case PdmDpiY: return w.logicalDpiY();
        case PdmPhysicalDpiX: return w.physicalDpiX();
        case PdmPhysicalDpiY: return w.physicalDpiY();
        case PdmDevicePixelRatio: return int(w.devicePixelRatio());
        case PdmDevicePixelRatioScaled: return int(w.devicePixelRatioF() * QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
    std::map<PaintDeviceMetric, int> Metrics;
};

// A worker's PDF: an unnamed file (nothing of it is left when the process dies) beside the
// output. Writes fail as the output's would (a full disk, a file-size limit, the test's disk).
class TWorkerFile : public QIODevice {
public:
    explicit TWorkerFile(const std::string& folder) {
#ifdef O_TMPFILE
        Fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
        if (Fd < 0) {
            std::string name = folder + "/.vellumo-pdf-XXXXXX";
            Fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (Fd >= 0) ::unlink(name.c_str());
        }
        if (Fd < 0) Error = errno ? errno : EIO;
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~TWorkerFile() override {
        if (Fd >= 0) ::close(Fd);
    }
    bool isSequential() const override { return true; }
    int Fd = -1;
    std::atomic<int> Error{0};
    int64_t Size = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (Error) return -1;
        if (Vcl_WriteFailureHook && size > 0)
            if (const int injected = Vcl_WriteFailureHook()) {
                Error = injected;
                return -1;
            }
        for (qint64 done = 0; done < size;) {
            const ssize_t n = ::write(Fd, data + done, static_cast<size_t>(size - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                Error = n < 0 ? errno : EIO;
                return -1;
            }
            done += n;
        }
        Size += size;
        return size;
    }
};

struct RWorker {
    std::unique_ptr<TWorkerFile> File;
    std::vector<int> Pages;  // the job's page number of each of its pages, in its order
    QThread* Thread = nullptr;
    std::map<QString, RFaceFonts::RSubsetText> Subsets;  // what it drew of each font file
};

// --- Joining the workers' files ------------------------------------------------------------------

// One PDF file of the toolkit's writer as read back: its objects (number: place, length) and
// the numbers of its catalog, information and page tree, and its pages in order.
struct RPdfFile {
    std::string Bytes;
    std::vector<int64_t> Offsets;  // by object number; 0: none
    std::vector<int64_t> Ends;
    int Root = 0, Info = 0, Pages = 0;
    std::vector<int> Kids;
};

bool ReadAllOf(int fd, int64_t size, std::string& out) {
    out.resize(static_cast<size_t>(size));
    for (int64_t done = 0; done < size;) {
        const ssize_t n = ::pread(fd, out.data() + done, static_cast<size_t>(size - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The integer after Key in Text from At on (0 when there is none).
int NumberAfter(const std::string& text, const char* key, size_t at = 0, size_t* end = nullptr) {
    const size_t found = text.find(key, at);
    if (found == std::string::npos) return 0;
    size_t i = found + std::strlen(key);
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r')) ++i;
    int value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
    if (end) *end = i;
    return value;
}

bool ParsePdf(RPdfFile& f) {
    const std::string& b = f.Bytes;
    const size_t sx = b.rfind("startxref");
    if (sx == std::string::npos) return false;
    const int64_t xref = NumberAfter(b, "startxref", sx);
    if (xref <= 0 || static_cast<size_t>(xref) >= b.size() || b.compare(static_cast<size_t>(xref), 4, "xref") != 0)
        return false;
    size_t at = 0;
    const int first = NumberAfter(b, "xref", static_cast<size_t>(xref), &at);
    const int count = NumberAfter(b, " ", at, &at);
    if (first != 0 || count <= 0) return false;
    while (at < b.size() && (b[at] == '\r' || b[at] == '\n' || b[at] == ' ')) ++at;
    f.Offsets.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i, at += 20) {
        if (at + 18 > b.size()) return false;
        if (b[at + 17] == 'n') f.Offsets[static_cast<size_t>(i)] = std::stoll(b.substr(at, 10));
    }
    // An object runs to the next one (the last to the table).
    std::vector<int64_t> sorted;
    for (int64_t o : f.Offsets)
        if (o > 0) sorted.push_back(o);
    sorted.push_back(xref);
    std::sort(sorted.begin(), sorted.end());
    f.Ends.assign(f.Offsets.size(), 0);
    for (size_t i = 0; i < f.Offsets.size(); ++i)
        if (f.Offsets[i] > 0) f.Ends[i] = *std::upper_bound(sorted.begin(), sorted.end(), f.Offsets[i]);
    const std::string trailer = b.substr(at);
    f.Root = NumberAfter(trailer, "/Root");
    f.Info = NumberAfter(trailer, "/Info");
    auto body = [&](int n) {
        if (n <= 0 || static_cast<size_t>(n) >= f.Offsets.size() || !f.Offsets[static_cast<size_t>(n)]) return std::string();
        return b.substr(static_cast<size_t>(f.Offsets[static_cast<size_t>(n)]),
                        static_cast<size_t>(f.Ends[static_cast<size_t>(n)] - f.Offsets[static_cast<size_t>(n)]));
    };
    f.Pages = NumberAfter(body(f.Root), "/Pages");
    const std::string tree = body(f.Pages);
    const size_t open = tree.find('['), close = tree.find(']');
    if (!f.Pages || open == std::string::npos || close == std::string::npos) return false;
    for (size_t i = open + 1; i < close;) {
        size_t end = 0;
        const int kid = NumberAfter(tree, "", i, &end);
        if (end == i || !kid) break;
        f.Kids.push_back(kid);
        const size_t r = tree.find('R', end);
        if (r == std::string::npos || r > close) break;
        i = r + 1;
        while (i < close && (tree[i] == ' ' || tree[i] == '\n' || tree[i] == '\r')) ++i;
    }
    return !f.Kids.empty();
}

// The toolkit's PDF writer writes a font's text map (its ToUnicode CMap) in blocks of at most 101
// ranges; after each full block it empties the block's buffer but keeps writing at the old
// position, so each further block begins with as many bytes as the blocks before it held, of
// memory it never wrote (freed text or binary bytes, other in each run), and then its own
// ranges. A reader takes those bytes for ranges and loses step: glyphs read as other characters,
// none or several. The counts it declares are right: a block's ranges are its last lines.
// Text, a text map, with each block's own ranges alone; empty when it is no such map (it stays as
// it is).
std::string MendedTextMap(const std::string& text) {
    static const std::string begin = "beginbfrange\n", end = "endbfrange\n";
    size_t at = text.find(begin);
    if (at == std::string::npos) return {};
    while (at > 0 && text[at - 1] == ' ') --at;
    while (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9') --at;
    std::string out = text.substr(0, at);
    size_t unwritten = 0;  // the bytes a block begins with that the writer never wrote
    bool mended = false;
    for (;;) {
        size_t body = 0;
        const int count = NumberAfter(text, "", at, &body);
        while (body < text.size() && text[body] == ' ') ++body;
        if (body == at || text.compare(body, begin.size(), begin) != 0) break;
        body += begin.size();
        const size_t ranges = body + unwritten;
        size_t p = ranges;
        for (int i = 0; i < count; ++i) {
            const size_t line = text.find('\n', p);
            if (p >= text.size() || text[p] != '<' || line == std::string::npos) return {};
            for (size_t c = p; c < line; ++c)
                if (text[c] < ' ' || text[c] > '~') return {};
            p = line + 1;
        }
        if (text.compare(p, end.size(), end) != 0) return {};
        out += std::to_string(count) + " " + begin + text.substr(ranges, p - ranges) + end;
        mended = mended || unwritten > 0;
        unwritten = p - body;
        at = p + end.size();
    }
    return mended ? out + text.substr(at) : std::string();
}

// The character a Japanese text means by a glyph the toolkit's writer named by another character
// that shares it; 0 for none. A CJK face draws a radical and the ideograph it looks like with one
// glyph (人 U+4EBA and ⼈ U+2F08, 青 and ⻘ U+2ED8), and the katakana middle dot and the full-width
// solidus with the glyphs of rarer look-alikes; the writer maps each glyph back to the lowest
// character that has it. Kangxi radicals and the supplement's radicals with a compatibility form
// take that form; the other supplement radicals and the two marks come from a table of the pairs
// the program's CJK faces share (found by printing every character of the corpus). Pairs of two
// ideographs (戸 and 戶) and of two marks in common use (～ and 〜) stay as the writer names them.
char16_t WritersCharacter(char16_t code) {
    if ((code >= 0x2E80 && code <= 0x2EFF) || (code >= 0x2F00 && code <= 0x2FDF)) {
        static const std::pair<char16_t, char16_t> supplement[] = {
            {0x2E8E, 0x5140}, {0x2E94, 0x5F51}, {0x2EA0, 0x6C11}, {0x2EC4, 0x897F}, {0x2ED1, 0x9577},
            {0x2ED8, 0x9752}, {0x2EE8, 0x9EA6}, {0x2EE9, 0x9EC4}, {0x2EEB, 0x6589}, {0x2EED, 0x6B6F},
            {0x2EEF, 0x7ADC}, {0x2EF2, 0x4E80}};
        for (const auto& [radical, ideograph] : supplement)
            if (radical == code) return ideograph;
        const QString form = QString(QChar(code)).normalized(QString::NormalizationForm_KC);
        return form.size() == 1 && form[0].unicode() != code && form[0].isLetter() ? form[0].unicode() : 0;
    }
    if (code == 0x2027) return 0x30FB;  // ‧ → ・
    if (code == 0x2215) return 0xFF0F;  // ∕ → ／
    return 0;
}

// Text, a text map, with the characters its ranges map to named as a Japanese text means them
// (WritersCharacter): a search of the PDF for 人, 青 or ・ finds them, and copied text is the
// writer's. Empty when nothing changes.
std::string TextMapWithIdeographs(const std::string& text) {
    std::string out;
    size_t copied = 0;
    // Only the characters a range maps to: a line's first two codes are glyphs.
    size_t lineStart = 0, destinations = 0;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t line = text.rfind('\n', at);
        const size_t begin = line == std::string::npos ? 0 : line + 1;
        if (begin != lineStart || destinations == 0) {
            lineStart = begin;
            const size_t first = text.find('>', begin);
            destinations = first == std::string::npos ? std::string::npos : text.find('>', first + 1);
        }
        if (destinations == std::string::npos || at < destinations) continue;
        if (at + 6 > text.size() || text[at + 5] != '>') continue;
        bool ok = false;
        const uint code = QString::fromLatin1(text.data() + at + 1, 4).toUInt(&ok, 16);
        const char16_t meant = ok ? WritersCharacter(static_cast<char16_t>(code)) : 0;
        if (!meant) continue;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(meant));
        out.append(text, copied, at + 1 - copied);
        out += hex;
        copied = at + 5;
    }
    if (copied == 0) return {};
    out.append(text, copied, std::string::npos);
    return out;
}

// The ranges of a text map of the toolkit's writer: code (a glyph of the file's subset) to character.
// False when a line is of another shape.
bool ReadTextMapRanges(const std::string& text, std::map<int, uint32_t>& out) {
    static const std::string begin = "beginbfrange\n", end = "endbfrange\n";
    for (size_t at = text.find(begin); at != std::string::npos; at = text.find(begin, at)) {
        at += begin.size();
        const size_t stop = text.find(end, at);
        if (stop == std::string::npos) return false;
        for (size_t line = at; line < stop;) {
            const size_t next = text.find('\n', line);
            unsigned first = 0, last = 0, code = 0;
            int used = 0;
            if (std::sscanf(text.c_str() + line, "<%x> <%x> %n", &first, &last, &used) != 2 || used == 0 || last < first)
                return false;
            const char* p = text.c_str() + line + used;
            if (*p == '[') {
                ++p;
                for (unsigned c = first; c <= last; ++c) {
                    int n = 0;
                    if (std::sscanf(p, " <%x>%n", &code, &n) != 1) return false;
                    out[static_cast<int>(c)] = code;
                    p += n;
                }
            } else {
                if (std::sscanf(p, "<%x>", &code) != 1) return false;
                for (unsigned c = first; c <= last; ++c) out[static_cast<int>(c)] = code + (c - first);
            }
            line = next + 1;
        }
        at = stop + end.size();
    }
    return !out.empty();
}

// Text, a text map of the toolkit's writer, with its ranges given way to one line for each glyph:
// code and character (a pair of surrogates beyond the BMP), in blocks of 100.
std::string TextMapOf(const std::string& text, const std::vector<std::pair<int, char32_t>>& entries) {
    const size_t head = text.find("beginbfrange\n");
    size_t start = text.rfind('\n', head);
    start = start == std::string::npos ? 0 : start + 1;
    const size_t tail = text.rfind("endbfrange\n");
    std::string out = text.substr(0, start);
    char line[40];
    for (size_t i = 0; i < entries.size(); i += 100) {
        const size_t n = std::min<size_t>(100, entries.size() - i);
        out += std::to_string(n) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
            const char32_t c = entries[k].second;
            if (c > 0xFFFF)
                std::snprintf(line, sizeof line, "<%04X> <%04X%04X>\n", static_cast<unsigned>(entries[k].first),
                              static_cast<unsigned>(0xD800 + ((c - 0x10000) >> 10)),
                              static_cast<unsigned>(0xDC00 + ((c - 0x10000) & 0x3FF)));
            else
                std::snprintf(line, sizeof line, "<%04X> <%04X>\n", static_cast<unsigned>(entries[k].first),
                              static_cast<unsigned>(c));
            out += line;
        }
        out += "endbfchar\n";
    }
    return out + text.substr(tail + std::strlen("endbfrange\n"));
}

// The glyphs of a text map that the worker drew for more characters than one (〜 and ～ share a
// glyph in the IPA and Noto faces, ― and —): the subset the map is of, and for each such code
// the characters besides the one the map names, the most drawn first.
struct RSharedGlyphs {
    const RFaceFonts::RSubsetText* Subset = nullptr;
    std::map<int, std::vector<char32_t>> Others;
};

// The glyph of a code of the writer's subset of a file: code 0 is glyph 0, the face's missing-glyph
// box, drawn for each character that no installed face has (𠀗 of a gaiji note); the others are
// numbered in the order first drawn.
quint32 GlyphOfCode(const RFaceFonts::RSubsetText& subset, int code) {
    return code == 0 ? 0 : subset.Order[static_cast<size_t>(code) - 1];
}

// Text, a text map of the toolkit's writer, with each glyph named by the character it was drawn
// for, from what the worker drew (Subsets); empty when that is not known for this map. The writer
// names a glyph by the lowest character of the font that shares it (戶 for 戸 in the CJK faces, a
// radical for its ideograph, a rare look-alike for the katakana middle dot) and names no glyph of a
// character beyond the BMP. The writer numbers a file's glyphs in the order it first drew them
// (after glyph 0); a map is taken to be of a file when every character it names has, in that
// file, the glyph of that place. A glyph drawn for several characters is named by the one drawn
// most; the others go to Shared. Glyph 0 too: the box a face draws for each character that no
// installed face has (the writer names it U+0000). A map that names no glyph (a fallback face
// drew only characters beyond the BMP, 🈷 or a symbol) fits any file: it is taken to be of the
// file whose font has the PDF font's name (BaseFont, the PostScript name the writer gives it).
std::string TextMapOfDrawnCharacters(const std::string& text, const std::map<QString, RFaceFonts::RSubsetText>& subsets,
                                     const std::string& baseFont, RSharedGlyphs* shared = nullptr) {
    std::map<int, uint32_t> named;
    if (subsets.empty() || !ReadTextMapRanges(text, named)) return {};
    const RFaceFonts::RSubsetText* subset = nullptr;
    int most = 0;
    for (const auto& [key, candidate] : subsets) {
        bool fits = true;
        // Each character that fits counts two; the font's name one, deciding between files that
        // fit as well (a map that names none).
        int matched = !baseFont.empty() && Vcl_FacePostScriptName(candidate.Face).toStdString() == baseFont ? 1 : 0;
        for (const auto& [code, character] : named) {
            if (code == 0) continue;
            const quint32 glyph = Vcl_FaceNominalGlyph(candidate.Face, character);
            if (static_cast<size_t>(code) > candidate.Order.size()) {
                fits = false;
                break;
            }
            if (glyph == candidate.Order[static_cast<size_t>(code) - 1]) {
                matched += 2;
                continue;
            }
            // The writer's own lookup maps control characters and blanks (a tab, a no-break space)
            // to a glyph the character map does not give them: such names are not compared. Any
            // other character the file lacks says the map is of another file (a fallback face's
            // map of a character or two would fit any file that lacks them).
            const QChar::Category kind = QChar::category(static_cast<char32_t>(character));
            const bool blank = kind == QChar::Other_Control || kind == QChar::Other_Format ||
                               kind == QChar::Separator_Space || kind == QChar::Separator_Line ||
                               kind == QChar::Separator_Paragraph;
            if (glyph != 0 || !blank) {
                fits = false;
                break;
            }
        }
        if (fits && matched > most) {
            subset = &candidate;
            most = matched;
        }
    }
    if (!subset) return {};
    if (shared) shared->Subset = subset;
    std::vector<std::pair<int, char32_t>> entries;
    for (size_t i = 0; i <= subset->Order.size(); ++i) {
        const int code = static_cast<int>(i);
        const auto writer = named.find(code);
        const char32_t writers = writer != named.end() ? writer->second : 0;
        // The characters drawn with the glyph, the most drawn first (the writer's first of equals).
        std::vector<std::pair<int, char32_t>> drawn;
        if (const auto found = subset->Chars.find(GlyphOfCode(*subset, code)); found != subset->Chars.end())
            for (const auto& [character, count] : found->second) drawn.emplace_back(count, character);
        std::stable_sort(drawn.begin(), drawn.end(), [writers](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : (a.second == writers && b.second != writers);
        });
        const char32_t best = drawn.empty() ? writers : drawn.front().second;
        if (best || (code == 0 && writer != named.end())) entries.emplace_back(code, best);
        if (shared && drawn.size() > 1)
            for (size_t k = 1; k < drawn.size(); ++k) shared->Others[code].push_back(drawn[k].second);
    }
    return TextMapOf(text, entries);
}

// The fonts of a page's content that name a shared glyph (RSharedGlyphs) for one of its
// characters: each other character is drawn through a copy of the font (the same glyphs of the
// same subset, so the page looks the same) whose text map names the glyph for it, the k-th
// other character through the k-th copy (Names, resource names).
struct RSecondFonts {
    RSharedGlyphs Shared;
    std::vector<std::string> Names;
    std::vector<int> Numbers;  // their objects in the joined file
};

// Content, a page's content stream of the toolkit's writer, with each glyph of a shared code whose
// character there is not the one its map names drawn through the copy of its font that names it;
// empty when nothing changes. The writer draws each glyph alone ("x y Td <code> Tj", after its
// run's "/Fn size Tf") in the order the worker drew them, which its notes hold for page Page; a
// code seen on the page more or less often than the notes say (a run the writer left out) stays
// as it is.
std::string ContentWithSecondFonts(const std::string& content, const std::map<std::string, RSecondFonts>& fonts,
                                   int page) {
    std::map<std::pair<std::string, int>, std::vector<char32_t>> drawn;  // font, code: its characters here
    for (const auto& [name, font] : fonts)
        for (const auto& [code, others] : font.Shared.Others) {
            const RFaceFonts::RSubsetText& subset = *font.Shared.Subset;
            const auto runs = subset.Runs.find(GlyphOfCode(subset, code));
            if (runs == subset.Runs.end()) continue;
            std::vector<char32_t> chars;
            for (const RFaceFonts::RDrawnRun& run : runs->second)
                if (run.Page == page) chars.insert(chars.end(), static_cast<size_t>(run.Count), run.Char);
            if (!chars.empty()) drawn[{name, code}] = std::move(chars);
        }
    if (drawn.empty()) return {};
    std::map<std::pair<std::string, int>, size_t> seen;
    std::string out;
    bool changed = false;
    for (const bool write : {false, true}) {
        std::string font, size;
        for (size_t at = 0; at < content.size();) {
            size_t end = content.find('\n', at);
            end = end == std::string::npos ? content.size() : end;
            const std::string_view line(content.data() + at, end - at);
            const size_t next = std::min(end + 1, content.size());
            const size_t tf = line.find(" Tf");
            const size_t space = line.find(' ');
            if (!line.empty() && line[0] == '/' && tf != std::string_view::npos && space < tf) {
                font = std::string(line.substr(1, space - 1));
                size = std::string(line.substr(space + 1, tf - space - 1));
            } else if (line.size() > 4 && line.substr(line.size() - 4) == "> Tj") {
                const size_t open = line.rfind('<');
                const auto key = std::make_pair(font, static_cast<int>(std::strtol(
                                                          std::string(line.substr(open + 1)).c_str(), nullptr, 16)));
                const auto chars = open == std::string_view::npos ? drawn.end() : drawn.find(key);
                if (chars != drawn.end()) {
                    const size_t index = seen[key]++;
                    const std::vector<char32_t>& others = fonts.at(font).Shared.Others.at(key.second);
                    const auto other = write && index < chars->second.size()
                                           ? std::find(others.begin(), others.end(), chars->second[index])
                                           : others.end();
                    if (other != others.end()) {
                        const std::string& second = fonts.at(font).Names[static_cast<size_t>(other - others.begin())];
                        out.append(line.substr(0, open));
                        out += "/" + second + " " + size + " Tf " + std::string(line.substr(open)) + " /" + font + " " +
                               size + " Tf\n";
                        changed = true;
                        at = next;
                        continue;
                    }
                }
            }
            if (write) out.append(content, at, next - at);
            at = next;
        }
        if (write) break;
        // Only the codes met as often as drawn.
        for (auto it = drawn.begin(); it != drawn.end();)
            it = seen[it->first] == it->second.size() ? std::next(it) : drawn.erase(it);
        if (drawn.empty()) return {};
        seen.clear();
    }
    return changed ? out : std::string();
}

bool IsDelimiter(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '[' || c == ']' || c == '<' || c == '>' || c == '/' ||
           c == '(' || c == ')';
}

// Text with every indirect reference "n 0 R" numbered anew.
std::string Renumbered(const std::string& text, const std::function<int(int)>& map) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t copied = 0;
    for (size_t at = text.find(" 0 R"); at != std::string::npos; at = text.find(" 0 R", at + 4)) {
        if (at + 4 < text.size() && !IsDelimiter(text[at + 4])) continue;
        size_t start = at;
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
        if (start == at || (start > 0 && !IsDelimiter(text[start - 1]))) continue;
        if (start < copied) continue;
        out.append(text, copied, start - copied);
        out += std::to_string(map(std::stoi(text.substr(start, at - start))));
        copied = at;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

// The content stream of page Page of File (object Own), drawing through the fonts' copies
// (ContentWithSecondFonts), compressed; empty when it stays as it is (or is not of the shape the
// writer gives it: compressed or not, its length given or in an object of its own).
std::string ContentOfPage(const RPdfFile& file, int own, int page, const std::map<std::string, RSecondFonts>& fonts) {
    const std::string& b = file.Bytes;
    const size_t from = static_cast<size_t>(file.Offsets[static_cast<size_t>(own)]);
    const size_t to = static_cast<size_t>(file.Ends[static_cast<size_t>(own)]);
    const size_t dictEnd = b.find("stream\n", from);
    if (dictEnd == std::string::npos || dictEnd >= to) return {};
    const std::string dict = b.substr(from, dictEnd - from);
    size_t afterLength = 0;
    int length = NumberAfter(dict, "/Length", 0, &afterLength);
    if (dict.compare(afterLength, 4, " 0 R") == 0) {
        const int object = length;
        if (object <= 0 || static_cast<size_t>(object) >= file.Offsets.size() ||
            !file.Offsets[static_cast<size_t>(object)])
            return {};
        length = NumberAfter(b, " obj", static_cast<size_t>(file.Offsets[static_cast<size_t>(object)]));
    }
    const bool compressed = dict.find("/FlateDecode") != std::string::npos;
    const size_t data = dictEnd + 7;
    if (length <= 0 || data + static_cast<size_t>(length) > to ||
        (!compressed && dict.find("/Filter") != std::string::npos))
        return {};
    std::string content = b.substr(data, static_cast<size_t>(length));
    if (compressed) {
        // The toolkit's own inflater takes the expected size first (it grows its buffer if short).
        QByteArray packed(4, 0);
        const quint32 guess = static_cast<quint32>(std::min<size_t>(content.size() * 8, 1u << 28));
        for (int i = 0; i < 4; ++i) packed[i] = static_cast<char>((guess >> (24 - 8 * i)) & 0xFF);
        packed.append(content.data(), static_cast<qsizetype>(content.size()));
        const QByteArray plain = qUncompress(packed);
        if (plain.isEmpty()) return {};
        content = plain.toStdString();
    }
    const std::string edited = ContentWithSecondFonts(content, fonts, page);
    if (edited.empty()) return {};
    const QByteArray packed = qCompress(QByteArray::fromStdString(edited));
    return packed.size() > 4 ? packed.sliced(4).toStdString() : std::string();
}

// Writes the workers' files as one PDF into Output: 0 when it is whole, else EIO (a file that
// cannot be read back or is not the writer's, or a write of the output that fails).
int JoinPdfFiles(std::vector<RWorker>& workers, int pageCount, QIODevice* output) {
    struct RPart {
        RWorker* Worker;
        RPdfFile File;
        int Base = 0;
    };
    std::vector<RPart> parts;
    for (RWorker& w : workers)
        if (w.File && !w.Pages.empty()) parts.push_back(RPart{&w, {}, 0});
    if (parts.empty()) return EIO;
    int64_t written = 0;
    std::vector<int64_t> offsets(4, 0);  // objects 1 to 3: catalog, page tree, information
    auto put = [&](const char* data, size_t size) {
        if (output->write(data, static_cast<qint64>(size)) != static_cast<qint64>(size)) return false;
        written += static_cast<int64_t>(size);
        return true;
    };
    auto putText = [&](const std::string& s) { return put(s.data(), s.size()); };
    std::vector<int> kids(static_cast<size_t>(pageCount), 0);
    std::string info;
    int next = 4;
    for (size_t p = 0; p < parts.size(); ++p) {
        RPart& part = parts[p];
        if (!ReadAllOf(part.Worker->File->Fd, part.Worker->File->Size, part.File.Bytes) || !ParsePdf(part.File) ||
            part.File.Kids.size() != part.Worker->Pages.size())
            return EIO;
        RPdfFile& f = part.File;
        std::map<int, std::string> textMaps;  // the fonts' text maps, with the name of each one's font
        std::map<int, int> fontOfMap;          // the font object of each text map
        for (size_t at = f.Bytes.find("/ToUnicode "); at != std::string::npos; at = f.Bytes.find("/ToUnicode ", at + 1)) {
            const int textMap = NumberAfter(f.Bytes, "/ToUnicode ", at);
            std::string& font = textMaps[textMap];
            const size_t object = f.Bytes.rfind(" obj", at), name = f.Bytes.rfind("/BaseFont /", at);
            if (object != std::string::npos && name != std::string::npos && name > object) {
                const size_t from = name + std::strlen("/BaseFont /");
                size_t to = from;
                while (to < at && !IsDelimiter(f.Bytes[to])) ++to;
                font = f.Bytes.substr(from, to - from);
                const size_t line = f.Bytes.rfind('\n', object);
                fontOfMap[textMap] = NumberAfter(f.Bytes, "", line == std::string::npos ? 0 : line + 1);
            }
        }
        auto body = [&f](int n) {
            if (n <= 0 || static_cast<size_t>(n) >= f.Offsets.size() || !f.Offsets[static_cast<size_t>(n)])
                return std::string();
            const size_t from = static_cast<size_t>(f.Offsets[static_cast<size_t>(n)]);
            return f.Bytes.substr(from, static_cast<size_t>(f.Ends[static_cast<size_t>(n)]) - from);
        };
        // The text maps mended (MendedTextMap; the writer writes them uncompressed) and naming the
        // characters drawn (TextMapOfDrawnCharacters, else TextMapWithIdeographs), each with the
        // map as the writer meant it and the glyphs it drew for several characters.
        struct RMap {
            std::string Mended, Meant;
            RSharedGlyphs Shared;
        };
        std::map<int, RMap> maps;
        for (const auto& [own, baseFont] : textMaps) {
            const std::string object = body(own);
            const size_t headEnd = object.find(" obj");
            const size_t dictEnd = headEnd == std::string::npos ? headEnd : object.find("stream", headEnd);
            if (dictEnd == std::string::npos) continue;
            const std::string dict = object.substr(headEnd, dictEnd - headEnd);
            const size_t length = static_cast<size_t>(NumberAfter(dict, "/Length"));
            const size_t data = dictEnd + 7;  // "stream\n"
            if (dict.find("/Filter") != std::string::npos || dict.find(" R") != std::string::npos ||
                object.compare(dictEnd, 7, "stream\n") != 0 || data + length >= object.size() ||
                object.compare(data + length, 10, "\nendstream") != 0)
                continue;
            RMap& map = maps[own];
            const std::string textMap = object.substr(data, length);
            map.Mended = MendedTextMap(textMap);
            map.Meant = map.Mended.empty() ? textMap : map.Mended;
            std::string drawn = TextMapOfDrawnCharacters(map.Meant, part.Worker->Subsets, baseFont, &map.Shared);
            if (drawn.empty()) drawn = TextMapWithIdeographs(map.Meant);
            if (!drawn.empty()) map.Mended = std::move(drawn);
        }
        // The file's header once, from the first.
        if (p == 0) {
            int64_t firstObject = static_cast<int64_t>(f.Bytes.size());
            for (int64_t o : f.Offsets)
                if (o > 0) firstObject = std::min(firstObject, o);
            if (!put(f.Bytes.data(), static_cast<size_t>(firstObject))) return EIO;
        }
        part.Base = next - 1;
        next += static_cast<int>(f.Offsets.size()) - 1;
        const int base = part.Base, tree = f.Pages;
        auto map = [base, tree](int n) { return n == tree ? 2 : base + n; };
        // Fonts with a glyph drawn for several characters get copies, each with its own text map
        // (objects after the file's own), and the pages draw the other characters through them.
        // The writer names a font by its object number ("/F7" for object 7).
        std::map<std::string, RSecondFonts> secondFonts;  // by the font's resource name
        std::vector<std::pair<int, std::string>> added;   // the copies and their maps: number, object
        for (const auto& [own, textMap] : maps) {
            const auto font = fontOfMap.find(own);
            if (textMap.Shared.Others.empty() || font == fontOfMap.end()) continue;
            const std::string name = "F" + std::to_string(font->second);
            if (f.Bytes.find("/" + name + " " + std::to_string(font->second) + " 0 R") == std::string::npos) continue;
            size_t copies = 0;
            for (const auto& [code, others] : textMap.Shared.Others) copies = std::max(copies, others.size());
            const std::string fontObject = body(font->second);
            const size_t head = fontObject.find(" obj"), tail = fontObject.rfind("endobj");
            if (head == std::string::npos || tail == std::string::npos || tail < head) continue;
            RSecondFonts& second = secondFonts[name];
            second.Shared = textMap.Shared;
            for (size_t k = 0; k < copies; ++k) {
                const int copy = next++, copyMap = next++;
                second.Names.push_back(name + "s" + std::to_string(k + 1));
                second.Numbers.push_back(copy);
                const int ownMap = own;  // a structured binding is not captured by every compiler we build with
                const std::string dict = Renumbered(fontObject.substr(head + 4, tail - head - 4), [&](int n) {
                    return n == ownMap ? copyMap : map(n);
                });
                added.emplace_back(copy, std::to_string(copy) + " 0 obj" + dict + "endobj\n");
                std::vector<std::pair<int, char32_t>> entries;
                for (const auto& [code, others] : textMap.Shared.Others)
                    if (k < others.size()) entries.emplace_back(code, others[k]);
                const std::string names = TextMapOf(textMap.Meant, entries);
                added.emplace_back(copyMap, std::to_string(copyMap) + " 0 obj\n<< /Length " +
                                                std::to_string(names.size()) + " >>\nstream\n" + names +
                                                "\nendstream\nendobj\n");
            }
        }
        std::map<int, int> pageOfContent;  // a page's content stream: the page's place in the file
        if (!secondFonts.empty())
            for (size_t k = 0; k < f.Kids.size(); ++k)
                if (const int content = NumberAfter(body(f.Kids[k]), "/Contents "))
                    pageOfContent[content] = static_cast<int>(k);
        offsets.resize(static_cast<size_t>(next), 0);
        for (size_t k = 0; k < f.Kids.size(); ++k) {
            const int page = part.Worker->Pages[k];
            if (page < 0 || page >= pageCount) return EIO;
            kids[static_cast<size_t>(page)] = map(f.Kids[k]);
        }
        for (size_t n = 1; n < f.Offsets.size(); ++n) {
            if (!f.Offsets[n]) continue;
            const int number = base + static_cast<int>(n);
            offsets[static_cast<size_t>(number)] = written;
            const size_t from = static_cast<size_t>(f.Offsets[n]), to = static_cast<size_t>(f.Ends[n]);
            const size_t headEnd = f.Bytes.find(" obj", from);
            if (headEnd == std::string::npos || headEnd >= to) return EIO;
            const int own = static_cast<int>(n);
            if (own == f.Root || own == f.Pages || own == f.Info) {
                // The file's own catalog, page tree and information give way to the joined ones.
                if (own == f.Info && p == 0) info = f.Bytes.substr(headEnd + 4, to - headEnd - 4);
                if (!putText(std::to_string(number) + " 0 obj\nnull\nendobj\n")) return EIO;
                continue;
            }
            // The dictionary's references are numbered anew; a stream's bytes are copied, a text
            // map's mended, a page's content drawing through the fonts' copies where it must.
            size_t dictEnd = f.Bytes.find("stream", headEnd);
            dictEnd = dictEnd == std::string::npos || dictEnd >= to ? to : dictEnd;
            if (dictEnd < to) {
                if (const auto textMap = maps.find(own); textMap != maps.end() && !textMap->second.Mended.empty()) {
                    const std::string& mended = textMap->second.Mended;
                    if (!putText(std::to_string(number) + " 0 obj\n<< /Length " + std::to_string(mended.size()) +
                                 " >>\nstream\n" + mended + "\nendstream\nendobj\n"))
                        return EIO;
                    continue;
                }
                if (const auto page = pageOfContent.find(own); page != pageOfContent.end()) {
                    const std::string content = ContentOfPage(f, own, page->second, secondFonts);
                    if (!content.empty()) {
                        if (!putText(std::to_string(number) + " 0 obj\n<<\n/Length " + std::to_string(content.size()) +
                                     "\n/Filter /FlateDecode\n>>\nstream\n" + content + "\nendstream\nendobj\n"))
                            return EIO;
                        continue;
                    }
                }
            }
            std::string dict = Renumbered(f.Bytes.substr(headEnd, dictEnd - headEnd), map);
            // A page's fonts: the copies beside their font.
            for (const auto& [name, second] : secondFonts) {
                const std::string entry = "/" + name + " " + std::to_string(map(std::stoi(name.substr(1)))) + " 0 R";
                const size_t at = dict.find(entry + "\n");
                if (at == std::string::npos) continue;
                std::string copies;
                for (size_t k = 0; k < second.Names.size(); ++k)
                    copies += "/" + second.Names[k] + " " + std::to_string(second.Numbers[k]) + " 0 R\n";
                dict.insert(at + entry.size() + 1, copies);
            }
            if (!putText(std::to_string(number) + " 0" + dict)) return EIO;
            if (dictEnd < to && !put(f.Bytes.data() + dictEnd, to - dictEnd)) return EIO;
        }
        for (const auto& [number, object] : added) {
            offsets[static_cast<size_t>(number)] = written;
            if (!putText(object)) return EIO;
        }
        std::string().swap(f.Bytes);
    }
    for (int kid : kids)
        if (!kid) return EIO;
    offsets[1] = written;
    if (!putText("1 0 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n>>\nendobj\n")) return EIO;
    offsets[2] = written;
    std::string tree = "2 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
    for (int kid : kids) tree += std::to_string(kid) + " 0 R\n";
    tree += "]\n/Count " + std::to_string(pageCount) + "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\nendobj\n";
    if (!putText(tree)) return EIO;
    offsets[3] = written;
    if (!putText("3 0 obj" + (info.empty() ? std::string("\n<<\n>>\nendobj\n") : info))) return EIO;
    const int64_t xref = written;
    std::string table = "xref\n0 " + std::to_string(next) + "\n0000000000 65535 f \n";
    char entry[32];
    for (int n = 1; n < next; ++n) {
        const long long at = static_cast<long long>(offsets[static_cast<size_t>(n)]);
        if (at)
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", at);
        else
            std::snprintf(entry, sizeof entry, "0000000000 65535 f \n");
        table += entry;
    }
    table += "trailer\n<<\n/Size " + std::to_string(next) + "\n/Info 3 0 R\n/Root 1 0 R\n>>\nstartxref\n" +
             std::to_string(xref) + "\n%%EOF\n";
    return putText(table) ? 0 : EIO;
}

// --- The job -------------------------------------------------------------------------------------

struct TRecordedJob {
    std::function<void(QPdfWriter&)> SetUp;
    std::function<QPageLayout()> PaperNow;
    // The paper of the page being drawn, as the printer had it when the page began.
    QPageLayout Paper;
    std::string Folder;
    QIODevice* Output = nullptr;
    std::function<int()> OutputError;
    std::unique_ptr<QBuffer> ModelBuffer;
    std::unique_ptr<QPdfWriter> Model;
    std::unique_ptr<TRecordDevice> Device;

    std::mutex Lock;
    std::condition_variable Work, Room;
    std::deque<std::pair<int, RPage>> Queue;
    size_t QueueLimit = 8;
    // Pages drawn, handed back to be freed in the recording thread: what one thread allocates and
    // another frees goes back to the allocator under a lock both threads then wait on (it cost
    // the recording thread a fifth of its time).
    std::vector<RPage> Drawn;
    bool Closing = false;
    int PageCount = 0;
    std::atomic<int> Error{0};
    std::vector<RWorker> Workers;
    bool Finished = false;

    int WriteError() const {
        if (const int e = Error.load()) return e;
        for (const RWorker& w : Workers)
            if (w.File && w.File->Error) return w.File->Error;
        return OutputError ? OutputError() : 0;
    }

    void Hand(RPage page) {
        std::vector<RPage> drawn;
        {
            std::unique_lock<std::mutex> hold(Lock);
            Room.wait(hold, [&] { return Queue.size() < QueueLimit; });
            Queue.emplace_back(PageCount++, std::move(page));
            Work.notify_one();
            drawn.swap(Drawn);
        }
    }

    void Run(RWorker& worker) {
        RFaceFonts fonts;
        {
            QPdfWriter writer(worker.File.get());
            SetUp(writer);
            QPainter painter;
            for (;;) {
                std::pair<int, RPage> page;
                {
                    std::unique_lock<std::mutex> hold(Lock);
                    Work.wait(hold, [&] { return !Queue.empty() || Closing; });
                    if (Queue.empty()) break;
                    page = std::move(Queue.front());
                    Queue.pop_front();
                    Room.notify_one();
                }
                // After a failure the pages are taken and dropped: the job ends without them.
                if (Error || worker.File->Error) continue;
                // The paper is set for the page to come, before it begins.
                if (page.second.Layout.isValid()) writer.setPageLayout(page.second.Layout);
                if (!painter.isActive()) {
                    if (!painter.begin(&writer)) {
                        Error = EIO;
                        continue;
                    }
                } else if (!writer.newPage()) {
                    Error = EIO;
                    continue;
                }
                fonts.Page = static_cast<int>(worker.Pages.size());
                for (const TPageCall& call : page.second.Calls) call(painter, fonts);
                worker.Pages.push_back(page.first);
                std::lock_guard<std::mutex> hold(Lock);
                Drawn.push_back(std::move(page.second));
            }
            if (painter.isActive()) painter.end();
        }
        worker.Subsets = std::move(fonts.Subsets);
    }

    void Start(int count) {
        Workers.resize(static_cast<size_t>(std::max(count, 1)));
        QueueLimit = Workers.size() * 2;
        for (RWorker& w : Workers) {
            w.File = std::make_unique<TWorkerFile>(Folder);
            if (w.File->Error) Error = w.File->Error.load();
        }
        for (RWorker& w : Workers) {
            RWorker* worker = &w;
            w.Thread = QThread::create([this, worker] { Run(*worker); });
            w.Thread->start();
        }
    }

    // Ends the workers; the joined file's error number (0 when whole).
    int Finish() {
        if (Finished) return WriteError() ? WriteError() : 0;
        Finished = true;
        Hand(TakePage());
        {
            std::lock_guard<std::mutex> hold(Lock);
            Closing = true;
            Work.notify_all();
        }
        for (RWorker& w : Workers) {
            w.Thread->wait();
            delete w.Thread;
            w.Thread = nullptr;
        }
        if (const int e = WriteError()) return e;
        const int joined = JoinPdfFiles(Workers, PageCount, Output);
        for (RWorker& w : Workers) w.File.reset();
        if (joined) return OutputError && OutputError() ? OutputError() : joined;
        return 0;
    }

    // The page drawn so far with its paper; the next page takes the printer's paper of now.
    RPage TakePage() {
        RPage page = Device->Engine.TakePage();
        page.Layout = Paper;
        if (PaperNow) Paper = PaperNow();
        return page;
    }

    ~TRecordedJob() {
        if (Finished) return;
        {
            std::lock_guard<std::mutex> hold(Lock);
            Closing = true;
            Queue.clear();
            Work.notify_all();
            Room.notify_all();
        }
        for (RWorker& w : Workers)
            if (w.Thread) {
                w.Thread->wait();
                delete w.Thread;
            }
    }
};

}  // namespace

RRecordedPdfJob Vcl_NewRecordedPdfJob(std::function<void(QPdfWriter&)> SetUp, std::function<QPageLayout()> PaperNow,
                                      const std::string& Folder, QIODevice* Output, std::function<int()> OutputError,
                                      int Workers) {
    auto job = std::make_shared<TRecordedJob>();
    job->SetUp = std::move(SetUp);
    job->PaperNow = std::move(PaperNow);
    job->Folder = Folder;
    job->Output = Output;
    job->OutputError = std::move(OutputError);
    // A writer that draws nothing gives the device its size and resolution.
    job->ModelBuffer = std::make_unique<QBuffer>();
    job->ModelBuffer->open(QIODevice::WriteOnly);
    job->Model = std::make_unique<QPdfWriter>(job->ModelBuffer.get());
    job->SetUp(*job->Model);
    job->Paper = job->Model->pageLayout();
    job->Device = std::make_unique<TRecordDevice>(*job->Model);
    job->Start(Workers);
    RRecordedPdfJob out;
    TRecordedJob* j = job.get();
    // The device keeps the job (workers, files) alive as long as the canvas keeps the device.
    out.Device = std::shared_ptr<QPaintDevice>(j->Device.get(), [job](QPaintDevice*) mutable { job.reset(); });
    out.NewPage = [j] {
        if (j->WriteError()) return false;
        j->Hand(j->TakePage());
        return true;
    };
    out.Finish = [j] { return j->Finish(); };
    out.WriteError = [j] { return j->WriteError(); };
    return out;
}
