// - Faces: the family is matched with Vcl_MatchFontFile, then taken from the toolkit's database
//   (QRawFont::fromFont) with the weight and slant its own OS/2 table declares, so the toolkit adds
//   no made-up style and knows the file (the PDF writer embeds only fonts whose file it knows; a
//   font loaded from data becomes outlines without text). Weight and slant are read from the file
//   mapped into memory (table directory and OS/2 only). A face the database does not give as asked,
//   or a file HarfBuzz cannot read, is loaded from its file.
// - HarfBuzz shapes on the mapped file (hb_blob_create_from_file, fontconfig's face index), taken
//   only when its "head" and "name" tables equal the QRawFont's; else on a face made from the
//   QRawFont's tables. Tables are never copied out of the toolkit per request (the colour emoji
//   font's 10 MB picture table copied twice would cost a tenth of a start). Font units throughout;
//   pixels accumulated in double the same way for measuring and drawing.
// - Upright runs are shaped top to bottom (HB_DIRECTION_TTB) with vert and vrt2; sideways runs left
//   to right, drawn turned 90 degrees clockwise, tops to the column's right. A column is Size wide,
//   glyphs centred across it; horizontally the baseline is the em box's ascent (OS/2 typographic
//   ascender over ascender + descender, else the horizontal header).
// - Kanji, kana and full-width characters are set solid: each shaped once per face and direction
//   and its glyph, advance and offsets kept; other characters are shaped with their run as context.
// - Fallback: a character the face lacks takes a font fontconfig finds for it (Japanese preferred,
//   emoji from the colour font), kept per face and character.
// - The toolkit draws colour emoji pictures smaller than the font's metrics say: a colour face
//   measures that once (extents of 😀 against the picture) and is drawn that much larger.
// - Aliased glyphs: one-bit images per face, size, slant and glyph of the pixels the antialiased
//   image covers by a quarter or more (alpha 64), built a byte at a time from its scan lines, so
//   thin Mincho strokes never drop out (centre sampling lost them).
// - PDF text: the toolkit's writer (Qt 6.4) builds ToUnicode maps from the character map alone and
//   a glyph run carries no string, so a glyph no character maps to (vertical kana, ligatures,
//   variation glyphs) reads as nothing; drawText cannot shape vertically in 6.4. On page surfaces
//   such a glyph is followed by its characters' nominal glyphs in a clear pen at the same place
//   (DrawPageGlyphs); visible runs split only where they end, so text reads in order. The picture
//   is the same (pdftoppm byte-identical). Which glyphs carry text: per face, those some BMP
//   character maps to (TFace::Mapped, made when a page first asks); each kept glyph records its
//   cluster's characters (TSegment::Text/TextEnds). Left alone: a glyph mapping to another
//   character keeps it (vertical 。 reads ︒, 見 as ⾒; NFKC folds them), characters outside the BMP
//   never carry text, colour faces are pictures.
// - A thickened face's second stroke on a page surface is filled outlines (pathForGlyph), which
//   carry no text; only the first is glyph runs, so a made-up bold reads each character once.
// - Page surfaces hold text back (DrawPageTextLayout): upright and across segments of a plain face
//   go into the canvas's batch (TCanvas::Impl::HeldText) at their places, without a transform: one
//   run of glyphs, then one clear-pen run of the text copies. A new face, size, colour, opacity or
//   antialiasing, or a glyph carrying text after a clear copy, starts a new batch; every other canvas
//   call writes the held text first, so drawing order stays. Sideways text and other faces are drawn
//   at once in a saved state. The writer wrote a saved state and transform per character (about 170
//   bytes), and a long vertical print then lost characters to poppler; as runs each reads once.
// - Bitmaps hold text back only between TCanvas::BeginHoldText and EndHoldText (they nest; End and
//   the last EndHoldText write it), so nothing touches the pixels while glyphs wait; TAllDrawTextRun
//   opens one for a line's characters, marks, ruby and number column. Same pixels either way.
// - Faces live as long as the program: the toolkit's font engines must not be freed after the
//   toolkit at exit.

#include "platform/Vcl_TextLayout.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>

#include <QBitmap>
#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_CanvasQt.h"
#include "platform/Vcl_Font.h"
#include "platform/Vcl_PdfPagesQt.h"
#include "platform/Vcl_StartPhase.h"

namespace {

// Size of the reference copy of a font; drawing takes copies at the sizes drawn.
constexpr qreal kReferenceSize = 64;
// Slant of an oblique made by the program, and the offset of a thickened stroke per em.
constexpr qreal kSyntheticSlant = 0.2;
constexpr qreal kSyntheticBoldPerEm = 1.0 / 32;

enum TOrientation : uint8_t { orHorizontal, orUpright, orSideways };

// One character shaped alone, in font units. Missing: the font has no glyph for it.
// Several: it shapes to more than one glyph and is shaped with its run instead.
struct TCachedGlyph {
    uint32_t Index = 0;
    int32_t Advance = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    bool Missing = false;
    bool Several = false;
};

// A glyph drawn without antialiasing: the pixels its antialiased image covers by a quarter or
// more, so thin strokes never drop out, and where they lie from the glyph's origin.
struct TAliasedGlyph {
    QBitmap Bits;
    QPoint Offset;
};

struct TFace {
    QString Family;
    QString File;
    int Index = 0;
    int Weight = 400;  // of the face that was found
    // What the face was asked for: a page drawn in another thread loads it again from these.
    int AskedWeight = 400;
    bool AskedItalic = false;
    QRawFont Reference;
    std::map<int, QRawFont> Sized;  // by size in 1/64 pixel
    hb_face_t* HbFace = nullptr;
    hb_font_t* HbFont = nullptr;
    int UnitsPerEm = 1000;
    double AscentPerEm = 0.88;  // baseline below the top of the em box
    bool SyntheticBold = false;
    bool SyntheticOblique = false;
    bool Colour = false;        // glyphs are colour pictures
    // The toolkit draws the pictures of some colour fonts at another scale than the font's
    // metrics say; the face is drawn at a size this much larger, so picture and advance agree.
    double PictureScale = 1;
    std::unordered_map<char32_t, TCachedGlyph> Glyphs[2];  // horizontal, upright
    std::unordered_map<char32_t, TFace*> Fallback;

    ~TFace() {
        if (HbFont) hb_font_destroy(HbFont);
        if (HbFace) hb_face_destroy(HbFace);
    }

    // Aliased glyphs by size, slant and glyph.
    std::unordered_map<uint64_t, TAliasedGlyph> Aliased;

    // Glyphs some character of the Basic Multilingual Plane maps to in the font's character map,
    // by glyph index: the only glyphs the toolkit's PDF writer gives text to (its text map is
    // built from the character map alone). Made when a page first asks.
    std::vector<bool> Mapped;

    bool CarriesText(quint32 glyph);

    const TAliasedGlyph& AliasedGlyph(float size, quint32 glyph, const QTransform* slant);

    const QRawFont& AtSize(float size) {
        const int key = static_cast<int>(std::lround(size * 64));
        auto it = Sized.find(key);
        if (it == Sized.end()) {
            QRawFont raw = Reference;
            raw.setPixelSize(key / 64.0 * PictureScale);
            it = Sized.emplace(key, raw).first;
        }
        return it->second;
    }
};

bool TFace::CarriesText(quint32 glyph) {
    if (Mapped.empty()) {
        Mapped.assign(hb_face_get_glyph_count(HbFace) + 1, false);
        hb_set_t* characters = hb_set_create();
        hb_face_collect_unicodes(HbFace, characters);
        for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(characters, &c) && c < 0x10000;) {
            hb_codepoint_t index = 0;
            if (hb_font_get_nominal_glyph(HbFont, c, &index) && index < Mapped.size()) Mapped[index] = true;
        }
        hb_set_destroy(characters);
    }
    return glyph < Mapped.size() && Mapped[glyph];
}

const TAliasedGlyph& TFace::AliasedGlyph(float size, quint32 glyph, const QTransform* slant) {
    const uint64_t key = (uint64_t(std::lround(size * 64)) << 33) | (uint64_t(slant != nullptr) << 32) | glyph;
    auto it = Aliased.find(key);
    if (it != Aliased.end()) return it->second;
    const QRawFont& raw = AtSize(size);
    QRectF bounds = raw.boundingRect(glyph);
    if (slant) bounds = slant->mapRect(bounds);
    const QRect area = bounds.toAlignedRect().adjusted(-1, -1, 1, 1);
    TAliasedGlyph aliased;
    aliased.Offset = area.topLeft();
    if (!bounds.isEmpty()) {
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        if (slant) painter.setTransform(*slant, true);
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(0, 0)});
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(0, 0), run);
        painter.end();
        QImage bits(area.size(), QImage::Format_Mono);
        bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        bits.fill(0);
        // Bytes of eight pixels, the first pixel in the high bit; alpha 64 or more is 0x40000000.
        const int width = image.width(), height = image.height();
        for (int y = 0; y < height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            uchar* out = bits.scanLine(y);
            for (int x0 = 0; x0 < width; x0 += 8) {
                const int n = std::min(8, width - x0);
                unsigned byte = 0;
                for (int k = 0; k < n; ++k) byte |= unsigned(line[x0 + k] >= 0x40000000u) << (7 - k);
                out[x0 >> 3] = uchar(byte);
            }
        }
        aliased.Bits = QBitmap::fromImage(bits);
    }
    return Aliased.emplace(key, aliased).first->second;
}

struct TFontMatch {
    QString Family;
    QString File;
    int Index = 0;
};

// Characters shown as colour pictures by default.
bool IsEmojiPresentation(char32_t c) {
    return (c >= 0x1F1E6 && c <= 0x1F1FF) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F680 && c <= 0x1F6FF) ||
           (c >= 0x1F900 && c <= 0x1FAFF);
}

// A font for a character the requested font lacks: a Japanese one where it can be, the colour
// emoji font for emoji. False when no installed font has the character.
bool MatchFontForCharacter(char32_t character, int weight, bool italic, TFontMatch& match) {
    Vcl_LoadFontConfiguration();
    FcPattern* pattern = FcPatternCreate();
    if (IsEmojiPresentation(character)) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("emoji"));
        FcPatternAddBool(pattern, FC_COLOR, FcTrue);
    }
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddDouble(pattern, FC_WEIGHT, FcWeightFromOpenTypeDouble(std::clamp(weight, 1, 1000)));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FcCharSetDestroy(set);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return false;
    FcChar8* text = nullptr;
    FcCharSet* chars = nullptr;
    bool ok = FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, character) &&
              FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch;
    if (ok) match.File = QString::fromUtf8(reinterpret_cast<const char*>(text));
    if (FcPatternGetString(found, FC_FAMILY, 0, &text) == FcResultMatch)
        match.Family = QString::fromUtf8(reinterpret_cast<const char*>(text));
    FcPatternGetInteger(found, FC_INDEX, 0, &match.Index);
    match.Index &= 0xFFFF;
    FcPatternDestroy(found);
    return ok;
}

hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* user) {
    if (tag == 0) return nullptr;
    const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
    auto* data = new QByteArray(static_cast<QRawFont*>(user)->fontTable(name));
    if (data->isEmpty()) {
        delete data;
        return nullptr;
    }
    return hb_blob_create(data->constData(), static_cast<unsigned>(data->size()), HB_MEMORY_MODE_READONLY, data,
                          [](void* p) { delete static_cast<QByteArray*>(p); });
}

int16_t ReadInt16(const QByteArray& table, int at) {
    return static_cast<int16_t>((static_cast<uint8_t>(table[at]) << 8) | static_cast<uint8_t>(table[at + 1]));
}

// Weight and slant of the face as its own tables say: usWeightClass, and the italic or oblique
// bit of fsSelection.
void ReadFaceStyle(const QByteArray& os2, int& weight, bool& slanted) {
    weight = os2.size() >= 6 ? static_cast<uint16_t>(ReadInt16(os2, 4)) : 400;
    const int selection = os2.size() >= 64 ? static_cast<uint16_t>(ReadInt16(os2, 62)) : 0;
    slanted = (selection & 0x0001) || (selection & 0x0200);
}

// A table of a HarfBuzz face, held while the object lives. A face over the mapped file hands out
// the bytes in place; a face over the toolkit's tables hands out a copy.
class TFaceTable {
public:
    TFaceTable(hb_face_t* face, hb_tag_t tag) : FBlob(hb_face_reference_table(face, tag)) {
        unsigned length = 0;
        const char* data = hb_blob_get_data(FBlob, &length);
        FBytes = QByteArray::fromRawData(data, static_cast<qsizetype>(length));
    }
    ~TFaceTable() { hb_blob_destroy(FBlob); }
    TFaceTable(const TFaceTable&) = delete;
    TFaceTable& operator=(const TFaceTable&) = delete;
    const QByteArray& Bytes() const { return FBytes; }

private:
    hb_blob_t* FBlob;
    QByteArray FBytes;
};

// The em box's share above the baseline: from the typographic ascender and descender, else
// from the horizontal header.
double AscentPerEm(hb_face_t* face) {
    const TFaceTable os2Table(face, HB_TAG('O', 'S', '/', '2'));
    const QByteArray& os2 = os2Table.Bytes();
    if (os2.size() >= 72) {
        const int ascent = ReadInt16(os2, 68), descent = ReadInt16(os2, 70);
        if (ascent > 0 && ascent - descent > 0) return double(ascent) / (ascent - descent);
    }
    const TFaceTable hheaTable(face, HB_TAG('h', 'h', 'e', 'a'));
    const QByteArray& hhea = hheaTable.Bytes();
    if (hhea.size() >= 8) {
        const int ascent = ReadInt16(hhea, 4), descent = ReadInt16(hhea, 6);
        if (ascent > 0 && ascent - descent > 0) return double(ascent) / (ascent - descent);
    }
    return 0.88;
}

// The face from the toolkit's font database, asked for by the family and the weight and slant
// the file itself declares, so that the toolkit adds no made-up style of its own and knows the
// file (a PDF embeds only fonts whose file it knows; others become outlines without text). A
// face the database does not give as asked is loaded from its file.
// Weight and slant of the first face of a font file, read from the file mapped into memory (a
// CJK font file is tens of megabytes; only its table directory and OS/2 table are touched).
// False when the file holds no face this way.
bool ReadFileFaceStyle(const QString& fileName, int& weight, bool& slanted) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(fileName.toLocal8Bit().constData());
    if (!blob) return false;
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    const bool valid = hb_face_get_glyph_count(face) > 0;
    if (valid) {
        hb_blob_t* os2 = hb_face_reference_table(face, HB_TAG('O', 'S', '/', '2'));
        unsigned length = 0;
        const char* data = hb_blob_get_data(os2, &length);
        ReadFaceStyle(QByteArray::fromRawData(data, static_cast<qsizetype>(length)), weight, slanted);
        hb_blob_destroy(os2);
    }
    hb_face_destroy(face);
    return valid;
}

// The face's file mapped into memory as HarfBuzz's face, when it is the face the toolkit loaded
// (the same header and name tables); else null. Shaping then reads the tables in place: taking a
// copy of each table through the toolkit cost more than the rest of a start for the colour emoji
// font, whose picture table of about ten megabytes was copied each time it was asked for.
hb_face_t* MappedFace(const QString& fileName, int index, const QRawFont& raw) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(fileName.toLocal8Bit().constData());
    if (!blob) return nullptr;
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    hb_blob_destroy(blob);
    bool same = hb_face_get_glyph_count(face) > 0;
    for (const char* name : {"head", "name"}) {
        if (!same) break;
        const TFaceTable mapped(face, HB_TAG(name[0], name[1], name[2], name[3]));
        same = !mapped.Bytes().isEmpty() && mapped.Bytes() == raw.fontTable(name);
    }
    if (same) return face;
    hb_face_destroy(face);
    return nullptr;
}

QRawFont LoadRawFont(const TFontMatch& match, int weight, bool italic) {
    // The file's own weight and slant choose the face asked of the toolkit; the file itself is
    // loaded only when the toolkit has no face of that family.
    QRawFont file;
    const bool styleFromMap = match.Index == 0 && ReadFileFaceStyle(match.File, weight, italic);
    auto loadFile = [&] { file = QRawFont(match.File, kReferenceSize, QFont::PreferNoHinting); };
    if (match.Index == 0 && !styleFromMap) {
        loadFile();
        if (file.isValid()) ReadFaceStyle(file.fontTable("OS/2"), weight, italic);
    }
    QFont font(match.Family);
    font.setPixelSize(static_cast<int>(kReferenceSize));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont known = QRawFont::fromFont(font);
    if (known.isValid() && known.familyName().compare(match.Family, Qt::CaseInsensitive) == 0) return known;
    if (styleFromMap) loadFile();
    return file.isValid() ? file : known;
}

// Draws a glyph run of a face. A page recorder (platform/Vcl_PdfPagesQt.h) takes the run with its
// face, so that the thread drawing the page again draws the same glyphs of the face's own file.
// Chars, when given, holds the character each glyph is drawn for (the PDF's text map names the
// glyph by it).
void PaintGlyphRun(QPainter& painter, QPointF origin, const QGlyphRun& run, const TFace* face,
                   const char32_t* chars = nullptr) {
    const RPendingGlyphRun pending{&run, origin, face, chars};
    const RPendingGlyphRun* outer = PendingGlyphRun;
    PendingGlyphRun = &pending;
    painter.drawGlyphRun(origin, run);
    PendingGlyphRun = outer;
}

// How much larger a colour face must be asked for than its metrics say: the font's own extents
// of a picture against the picture the toolkit gives at the reference size.
double PictureScaleOf(TFace& face) {
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    if (!hb_font_get_nominal_glyph(face.HbFont, 0x1F600, &glyph) &&
        !hb_font_get_nominal_glyph(face.HbFont, 0x2764, &glyph))
        return 1;
    if (!hb_font_get_glyph_extents(face.HbFont, glyph, &extents) || extents.width <= 0) return 1;
    const double expected = double(extents.width) * kReferenceSize / face.UnitsPerEm;
    const double drawn = face.Reference.boundingRect(glyph).width();
    return drawn > 0 ? std::clamp(expected / drawn, 0.5, 2.0) : 1;
}

class TFaceRegistry {
public:
    TFace* ForRequest(const String& family, int weight, bool italic) {
        if (FLastFace && family == FLastFamily && weight == FLastWeight && italic == FLastItalic) return FLastFace;
        const QString qFamily = QString::fromStdU16String(family);
        const QString key =
            qFamily + QLatin1Char('|') + QString::number(weight) + (italic ? QStringLiteral("|i") : QString());
        auto it = FByRequest.find(key);
        TFace* face = nullptr;
        if (it != FByRequest.end()) {
            face = it->second;
        } else {
            const RFontFileMatch file = Vcl_MatchFontFile(family, weight, italic);
            if (!file.FileName.empty()) {
                const TFontMatch match{QString::fromStdU16String(file.Family),
                                       QString::fromStdU16String(file.FileName), file.FaceIndex};
                face = Load(match, weight, italic);
            }
            FByRequest.emplace(key, face);
        }
        FLastFamily = family;
        FLastWeight = weight;
        FLastItalic = italic;
        FLastFace = face;
        return face;
    }

    TFace* ForCharacter(TFace& primary, char32_t character, int weight, bool italic) {
        auto it = primary.Fallback.find(character);
        if (it != primary.Fallback.end()) return it->second;
        const TStartPhase Phase(spFonts);
        TFace* face = nullptr;
        TFontMatch match;
        if (MatchFontForCharacter(character, weight, italic, match)) face = Load(match, weight, italic);
        primary.Fallback.emplace(character, face);
        return face;
    }

    QString Listing() const {
        QString out;
        for (const auto& [key, face] : FFaces) {
            if (!face) continue;
            out += face->Family + QLatin1Char(' ') + QString::number(face->Weight);
            if (face->SyntheticBold) out += QStringLiteral(" thickened");
            if (face->SyntheticOblique) out += QStringLiteral(" slanted");
            out += QLatin1Char(' ') + face->File + QLatin1Char('\n');
        }
        return out;
    }

private:
    TFace* Load(const TFontMatch& match, int weight, bool italic) {
        const QString fileKey = match.File + QLatin1Char('#') + QString::number(match.Index) + QLatin1Char('#') +
                                QString::number(weight) + (italic ? QStringLiteral("i") : QString());
        auto it = FFaces.find(fileKey);
        if (it != FFaces.end()) return it->second.get();
        const TStartPhase Phase(spFonts);
        Vcl_EnsureApplication();
        auto face = std::make_unique<TFace>();
        face->Reference = LoadRawFont(match, weight, italic);
        if (!face->Reference.isValid()) {
            FFaces.emplace(fileKey, nullptr);
            return nullptr;
        }
        face->HbFace = MappedFace(match.File, match.Index, face->Reference);
        if (!face->HbFace)
            face->HbFace = hb_face_create_for_tables(ReferenceTable, new QRawFont(face->Reference),
                                                     [](void* p) { delete static_cast<QRawFont*>(p); });
        bool slanted = false;
        ReadFaceStyle(TFaceTable(face->HbFace, HB_TAG('O', 'S', '/', '2')).Bytes(), face->Weight, slanted);
        const bool bold = weight >= 600 && face->Weight < 600;
        const bool oblique = italic && !slanted;
        face->Family = match.Family;
        face->File = match.File;
        face->Index = match.Index;
        face->AskedWeight = weight;
        face->AskedItalic = italic;
        face->SyntheticBold = bold;
        face->SyntheticOblique = oblique;
        face->Colour = false;
        for (const hb_tag_t tag : {HB_TAG('C', 'B', 'D', 'T'), HB_TAG('C', 'O', 'L', 'R'), HB_TAG('s', 'b', 'i', 'x')})
            face->Colour = face->Colour || !TFaceTable(face->HbFace, tag).Bytes().isEmpty();
        // Colour pictures are neither thickened nor slanted.
        if (face->Colour) face->SyntheticBold = face->SyntheticOblique = false;
        face->AscentPerEm = AscentPerEm(face->HbFace);
        face->UnitsPerEm = static_cast<int>(hb_face_get_upem(face->HbFace));
        face->HbFont = hb_font_create(face->HbFace);
        hb_font_set_scale(face->HbFont, face->UnitsPerEm, face->UnitsPerEm);
        if (face->Colour) face->PictureScale = PictureScaleOf(*face);
        TFace* result = face.get();
        FFaces.emplace(fileKey, std::move(face));
        return result;
    }

    std::map<QString, std::unique_ptr<TFace>> FFaces;  // by file, index and what is made up
    std::unordered_map<QString, TFace*> FByRequest;
    String FLastFamily;
    int FLastWeight = 0;
    bool FLastItalic = false;
    TFace* FLastFace = nullptr;
};

// The faces live as long as the program: the toolkit's font engines must not be released after
// the toolkit has gone at exit.
TFaceRegistry& Registry() {
    static TFaceRegistry* registry = new TFaceRegistry;
    return *registry;
}

hb_buffer_t* SharedBuffer() {
    static hb_buffer_t* buffer = hb_buffer_create();
    return buffer;
}

const hb_feature_t kVerticalFeatures[] = {
    {HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('v', 'r', 't', '2'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

// Shapes Text[start, start + length) (UTF-16 elements) in the face; the rest of the text is the
// context. Glyphs come out in font units.
unsigned Shape(TFace& face, const char16_t* text, int textLength, int start, int length, bool upright) {
    hb_buffer_t* buffer = SharedBuffer();
    hb_buffer_reset(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text), textLength, static_cast<unsigned>(start),
                        length);
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_direction(buffer, upright ? HB_DIRECTION_TTB : HB_DIRECTION_LTR);
    static hb_language_t japanese = hb_language_from_string("ja", -1);
    hb_buffer_set_language(buffer, japanese);
    hb_shape(face.HbFont, buffer, upright ? kVerticalFeatures : nullptr, upright ? 2 : 0);
    return hb_buffer_get_length(buffer);
}

const TCachedGlyph& CachedGlyph(TFace& face, char32_t character, bool upright) {
    auto& cache = face.Glyphs[upright ? 1 : 0];
    auto it = cache.find(character);
    if (it != cache.end()) return it->second;
    TCachedGlyph glyph;
    hb_codepoint_t index = 0;
    if (!hb_font_get_nominal_glyph(face.HbFont, character, &index)) {
        glyph.Missing = true;
    } else {
        char16_t units[2];
        int length = 1;
        if (character >= 0x10000) {
            units[0] = static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units[1] = static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
            length = 2;
        } else {
            units[0] = static_cast<char16_t>(character);
        }
        const unsigned count = Shape(face, units, length, 0, length, upright);
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(SharedBuffer(), nullptr);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(SharedBuffer(), nullptr);
        if (count != 1) {
            glyph.Several = true;
        } else {
            glyph.Index = info[0].codepoint;
            glyph.Advance = upright ? -pos[0].y_advance : pos[0].x_advance;
            glyph.OffsetX = pos[0].x_offset;
            glyph.OffsetY = pos[0].y_offset;
        }
    }
    return cache.emplace(character, glyph).first->second;
}

bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x200C || c == 0x200D || (c >= 0x3099 && c <= 0x309A) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0000 && c <= 0xE01EF) ||
           (c >= 0x20D0 && c <= 0x20FF);
}

// Characters a Japanese font sets alone, each in its own em box.
bool IsSetSolid(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF && c != 0x3099 && c != 0x309A) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFF) || (c >= 0x31F0 && c <= 0x31FF);
}

// Upright by the characters' vertical orientation: East Asian scripts, full-width forms and the
// symbol blocks; everything else lies sideways.
bool IsUpright(char32_t c) {
    if (c < 0x00A7) return false;
    if (c == 0x00A7 || c == 0x00A9 || c == 0x00AE || c == 0x00B1 || c == 0x00BC || c == 0x00BD || c == 0x00BE ||
        c == 0x00D7 || c == 0x00F7)
        return true;
    if (c < 0x1100) return false;
    if (c <= 0x11FF) return true;
    if (c == 0x2016 || c == 0x2020 || c == 0x2021 || c == 0x2030 || c == 0x2031 || c == 0x203B || c == 0x203C ||
        (c >= 0x2042 && c <= 0x2051 && c != 0x2043 && c != 0x2044) || c == 0x2065)
        return true;
    if (c >= 0x20DD && c <= 0x20E4) return true;
    if (c >= 0x2100 && c <= 0x218F) return true;
    if (c >= 0x2460 && c <= 0x24FF) return true;
    if (c >= 0x25A0 && c <= 0x27BF) return true;
    if (c >= 0x2B12 && c <= 0x2B2F) return true;
    if (c >= 0x2B50 && c <= 0x2B59) return true;
    if (c >= 0x2BB8 && c <= 0x2BD1) return true;  // the centred squares and triangles among them
    if (c >= 0x2E80 && c <= 0xA4CF) return true;
    if (c >= 0xA960 && c <= 0xA97F) return true;
    if (c >= 0xAC00 && c <= 0xD7FF) return true;
    if (c >= 0xE000 && c <= 0xFAFF) return true;
    if (c >= 0xFE10 && c <= 0xFE1F) return true;
    if (c >= 0xFE30 && c <= 0xFE4F) return true;
    if (c >= 0xFF00 && c <= 0xFFEF) return true;
    if (c >= 0x1F000 && c <= 0x1FAFF) return true;
    if (c >= 0x20000 && c <= 0x3FFFD) return true;
    return false;
}

struct TSegment {
    TFace* Face = nullptr;
    TOrientation Orientation = orHorizontal;
    double Start = 0;  // pen position where the segment begins, pixels
    std::vector<quint32> Glyphs;
    std::vector<QPointF> Positions;
    // The characters each glyph stands for: glyph g's are Text[TextEnds[g - 1], TextEnds[g]) (from 0
    // for the first); none where a glyph continues the characters of the one before.
    std::u32string Text;
    std::vector<uint32_t> TextEnds;
};

}  // namespace

struct TTextLayout::Impl {
    bool Vertical = false;
    float Size = 0;
    double Advance = 0;
    TFace* Primary = nullptr;
    std::vector<TSegment> Segments;
};

namespace {

// Walks the text once: picks the face and orientation of each character, takes set-solid
// characters from the advance cache and shapes the rest in runs. With Keep the glyphs and
// their positions are kept; the advance is accumulated the same way either way.
class TLayoutBuilder {
public:
    TLayoutBuilder(const String& text, const TTextFont& font, bool vertical, bool keep, TTextLayout::Impl& out)
        : FText(text), FFont(font), FVertical(vertical), FKeep(keep), FOut(out) {}

    void Run() {
        FOut.Vertical = FVertical;
        FOut.Size = FFont.Size;
        if (FText.empty() || FFont.Size <= 0) return;
        TFace* primary = Registry().ForRequest(FFont.Family, FFont.Weight, FFont.Italic);
        FOut.Primary = primary;
        if (!primary) return;
        const int n = static_cast<int>(FText.size());
        int i = 0;
        while (i < n) {
            // One item: a character with the marks and selectors that follow it.
            int next = i;
            const char32_t c = Decode(next);
            bool solid = IsSetSolid(c);
            int end = next;
            while (end < n) {
                int after = end;
                if (!IsCombining(Decode(after))) break;
                solid = false;
                end = after;
            }
            const TOrientation orientation = !FVertical ? orHorizontal : IsUpright(c) ? orUpright : orSideways;
            TFace* face = primary;
            const TCachedGlyph* cached = nullptr;
            if (orientation != orSideways) {
                cached = &CachedGlyph(*primary, c, orientation == orUpright);
                if (cached->Missing) {
                    face = Registry().ForCharacter(*primary, c, FFont.Weight, FFont.Italic);
                    if (!face) face = primary;
                    cached = face == primary ? nullptr : &CachedGlyph(*face, c, orientation == orUpright);
                }
                if (cached && (cached->Several || cached->Missing || !solid)) cached = nullptr;
            } else {
                hb_codepoint_t dummy;
                if (!hb_font_get_nominal_glyph(primary->HbFont, c, &dummy)) {
                    face = Registry().ForCharacter(*primary, c, FFont.Weight, FFont.Italic);
                    if (!face) face = primary;
                }
            }
            if (cached) {
                Flush();
                PlaceCached(*face, orientation, i, end, *cached);
            } else {
                if (FRunLength > 0 && (FRunFace != face || FRunOrientation != orientation)) Flush();
                if (FRunLength == 0) {
                    FRunStart = i;
                    FRunFace = face;
                    FRunOrientation = orientation;
                }
                FRunLength = end - FRunStart;
            }
            i = end;
        }
        Flush();
    }

private:
    char32_t Decode(int& at) const {
        const char16_t u = FText[at++];
        if (u >= 0xD800 && u <= 0xDBFF && at < static_cast<int>(FText.size())) {
            const char16_t v = FText[at];
            if (v >= 0xDC00 && v <= 0xDFFF) {
                ++at;
                return 0x10000 + ((char32_t(u) - 0xD800) << 10) + (v - 0xDC00);
            }
        }
        return u;
    }

    // A sideways run is turned as a whole, so each starts a segment of its own.
    TSegment& SegmentFor(TFace& face, TOrientation orientation, bool fresh = false) {
        auto& segments = FOut.Segments;
        if (fresh || segments.empty() || segments.back().Face != &face || segments.back().Orientation != orientation) {
            segments.push_back(TSegment{&face, orientation, FOut.Advance, {}, {}, {}, {}});
        }
        return segments.back();
    }

    // Characters: the text the glyph stands for, [from, to) of the text (none when from == to).
    void Place(TFace& face, TOrientation orientation, int from, int to, uint32_t index, int32_t advance, int32_t dx,
               int32_t dy, double sideStart) {
        const double scale = double(FFont.Size) / face.UnitsPerEm;
        if (FKeep) {
            TSegment& segment = SegmentFor(face, orientation);
            const double baseline = FOut.Primary->AscentPerEm * FFont.Size;
            QPointF at;
            if (orientation == orUpright)
                at = QPointF(FFont.Size / 2.0 + dx * scale, FOut.Advance - dy * scale);
            else if (orientation == orSideways)
                at = QPointF(FOut.Advance - sideStart + dx * scale, baseline - dy * scale);
            else
                at = QPointF(FOut.Advance + dx * scale, baseline - dy * scale);
            segment.Glyphs.push_back(index);
            segment.Positions.push_back(at);
            for (int next = from; next < to;) segment.Text.push_back(Decode(next));
            segment.TextEnds.push_back(static_cast<uint32_t>(segment.Text.size()));
        }
        FOut.Advance += advance * scale;
    }

    void PlaceCached(TFace& face, TOrientation orientation, int from, int to, const TCachedGlyph& glyph) {
        Place(face, orientation, from, to, glyph.Index, glyph.Advance, glyph.OffsetX, glyph.OffsetY, 0);
    }

    void Flush() {
        if (FRunLength == 0) return;
        TFace& face = *FRunFace;
        const unsigned count = Shape(face, FText.data(), static_cast<int>(FText.size()), FRunStart, FRunLength,
                                     FRunOrientation == orUpright);
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(SharedBuffer(), nullptr);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(SharedBuffer(), nullptr);
        const double sideStart = FOut.Advance;
        if (FKeep && FRunOrientation == orSideways) SegmentFor(face, orSideways, true);
        for (unsigned g = 0; g < count; ++g) {
            const int32_t advance = FRunOrientation == orUpright ? -pos[g].y_advance : pos[g].x_advance;
            // The glyph's characters: up to the next glyph's (clusters rise along the run).
            const int from = static_cast<int>(info[g].cluster);
            int to = FRunStart + FRunLength;
            for (unsigned n = g + 1; n < count; ++n)
                if (static_cast<int>(info[n].cluster) != from) {
                    to = static_cast<int>(info[n].cluster);
                    break;
                }
            const bool continues = g > 0 && info[g].cluster == info[g - 1].cluster;
            Place(face, FRunOrientation, from, continues ? from : to, info[g].codepoint, advance, pos[g].x_offset,
                  pos[g].y_offset, sideStart);
        }
        FRunLength = 0;
    }

    const String& FText;
    const TTextFont& FFont;
    bool FVertical;
    bool FKeep;
    TTextLayout::Impl& FOut;
    int FRunStart = 0;
    int FRunLength = 0;
    TFace* FRunFace = nullptr;
    TOrientation FRunOrientation = orHorizontal;
};

QColor GlyphColor(TAlphaColor color) {
    return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>(color & 0xFF));
}

// Glyphs [from, to) of a segment moved across by dx, each slanted about its origin when a
// slant is given: aliased (whole pixels in the pen's colour) or as a glyph run.
void DrawAliased(QPainter& painter, TFace& face, float size, const TSegment& segment, size_t from, size_t to,
                 const QTransform* slant, qreal dx) {
    painter.setBackgroundMode(Qt::TransparentMode);
    for (size_t g = from; g < to; ++g) {
        const TAliasedGlyph& glyph = face.AliasedGlyph(size, segment.Glyphs[g], slant);
        if (glyph.Bits.isNull()) continue;
        const QPointF at = segment.Positions[g] + QPointF(dx, 0);
        painter.drawPixmap(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))) + glyph.Offset, glyph.Bits);
    }
}

// The character glyph g of a segment is drawn for, by which a PDF's text map names the glyph: its
// one character where the glyph carries text (the writer names such a glyph by the lowest
// character of the font that shares it: 戶 for 戸, a radical for its ideograph) or is the own glyph
// of a character beyond the BMP (the writer names none of those) or the face's box, glyph 0, drawn
// for a character that no installed face has (𠀗 of a gaiji note: the writer names the box U+0000);
// 0 otherwise (a substituted form carries no text: clear copies of its characters' own glyphs do).
char32_t GlyphChar(TFace& face, const TSegment& segment, size_t g) {
    const uint32_t from = g == 0 ? 0 : segment.TextEnds[g - 1], to = segment.TextEnds[g];
    if (to != from + 1 || face.Colour) return 0;
    const char32_t c = segment.Text[from];
    if (segment.Glyphs[g] == 0 || face.CarriesText(segment.Glyphs[g])) return c;
    hb_codepoint_t own = 0;
    return c > 0xFFFF && hb_font_get_nominal_glyph(face.HbFont, c, &own) && own == segment.Glyphs[g] ? c : 0;
}

// Glyphs [from, to) of a segment as one run; on a page (page) with the characters they are drawn for.
void DrawRun(QPainter& painter, const QRawFont& raw, const TSegment& segment, size_t from, size_t to,
             const QTransform* slant, QPointF origin, bool page = false) {
    QGlyphRun run;
    run.setRawFont(raw);
    QList<quint32> indexes;
    QList<QPointF> positions;
    std::vector<char32_t> chars;
    for (size_t g = from; g < to; ++g) {
        indexes.append(segment.Glyphs[g]);
        positions.append(slant ? QPointF(0, 0) : segment.Positions[g]);
        if (page) chars.push_back(GlyphChar(*segment.Face, segment, g));
    }
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    const char32_t* text = page ? chars.data() : nullptr;
    if (!slant) {
        PaintGlyphRun(painter, origin, run, segment.Face, text);
        return;
    }
    painter.save();
    painter.translate(segment.Positions[from] + origin);
    painter.setTransform(*slant, true);
    PaintGlyphRun(painter, QPointF(0, 0), run, segment.Face, text);
    painter.restore();
}

// The glyphs that give glyph g of a segment its text in a PDF, when the drawn glyph carries none
// (vertical kana, ligatures and other substituted forms have no character in the font's map):
// its characters' own glyphs. A glyph that maps to some other character (a vertical
// presentation form) keeps that character.
bool AddTextGlyphs(TFace& face, const TSegment& segment, size_t g, QList<quint32>& glyphs,
                   std::vector<char32_t>* chars = nullptr) {
    const uint32_t from = g == 0 ? 0 : segment.TextEnds[g - 1], to = segment.TextEnds[g];
    if (from == to || face.Colour || face.CarriesText(segment.Glyphs[g])) return false;
    const qsizetype before = glyphs.size();
    for (uint32_t i = from; i < to; ++i) {
        hb_codepoint_t own = 0;
        if (hb_font_get_nominal_glyph(face.HbFont, segment.Text[i], &own) && face.CarriesText(own)) {
            glyphs.append(own);
            if (chars) chars->push_back(segment.Text[i]);
        }
    }
    return glyphs.size() > before;
}

// Glyphs [from, to) as runs: one run, or one per glyph when slanted (a slanted glyph turns about
// its own origin).
void DrawRuns(QPainter& painter, const QRawFont& raw, const TSegment& segment, size_t from, size_t to,
              const QTransform* slant, QPointF origin, bool page = false) {
    if (from >= to) return;
    if (!slant) return DrawRun(painter, raw, segment, from, to, nullptr, origin, page);
    for (size_t g = from; g < to; ++g) DrawRun(painter, raw, segment, g, g + 1, slant, origin, page);
}

// On a page, glyphs that carry no text are followed by their characters' own glyphs in a clear
// pen at the same places: the page looks the same, and its text can be searched and copied in
// its order (the glyphs without text add nothing between). The clear pen is set and put back
// alone: a restored painter state writes the whole state into the page again.
void DrawPageGlyphs(QPainter& painter, TFace& face, float size, const TSegment& segment, const QTransform* slant,
                    QPointF origin) {
    const QRawFont& raw = face.AtSize(size);
    const size_t count = segment.Glyphs.size();
    size_t from = 0;
    QList<quint32> indexes;
    QList<QPointF> positions;
    std::vector<char32_t> chars;
    for (size_t g = 0; g < count;) {
        indexes.clear();
        positions.clear();
        chars.clear();
        size_t end = g;
        for (; end < count && AddTextGlyphs(face, segment, end, indexes, &chars); ++end)
            positions.resize(indexes.size(), segment.Positions[end]);
        if (end == g) {
            ++g;
            continue;
        }
        DrawRuns(painter, raw, segment, from, end, slant, origin, true);
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        const QPen pen = painter.pen();
        painter.setPen(QColor(0, 0, 0, 0));
        PaintGlyphRun(painter, origin, run, &face, chars.data());
        painter.setPen(pen);
        from = g = end;
    }
    DrawRuns(painter, raw, segment, from, count, slant, origin, true);
}

// Glyphs [from, to) of a segment as filled outlines moved across by dx: a page's text is in its
// glyph runs alone, so a copy drawn as outlines (the second stroke of a thickened face) reads
// as nothing, and the text is read once.
void DrawOutlines(QPainter& painter, const QRawFont& raw, const TSegment& segment, size_t from, size_t to,
                  const QTransform* slant, QPointF origin) {
    QPainterPath outlines;
    for (size_t g = from; g < to; ++g) {
        QPainterPath glyph = raw.pathForGlyph(segment.Glyphs[g]);
        if (slant) glyph = slant->map(glyph);
        outlines.addPath(glyph.translated(segment.Positions[g] + origin));
    }
    painter.fillPath(outlines, painter.pen().color());
}

void DrawGlyphs(QPainter& painter, TFace& face, float size, const TSegment& segment, const TTextPaint& paint,
                bool raster, QPointF origin = QPointF(0, 0)) {
    // Aliased glyphs: every pixel is the colour or untouched (the toolkit's glyph runs are always
    // antialiased). Colour pictures stay pictures; pages get runs, which keep their text.
    const bool aliased = !paint.Antialias && raster && !face.Colour;
    const QTransform slantTransform(1, 0, -kSyntheticSlant, 1, 0, 0);
    const QTransform* slant = face.SyntheticOblique ? &slantTransform : nullptr;
    std::vector<qreal> offsets{0};
    if (face.SyntheticBold) offsets.push_back(std::max<qreal>(1.0, size * kSyntheticBoldPerEm));
    const size_t count = segment.Glyphs.size();
    for (qreal dx : offsets) {
        const QPointF at = origin + QPointF(dx, 0);
        if (aliased)
            DrawAliased(painter, face, size, segment, 0, count, slant, dx);
        else if (!raster && dx == 0)
            DrawPageGlyphs(painter, face, size, segment, slant, at);
        else if (!raster)
            DrawOutlines(painter, face.AtSize(size), segment, 0, count, slant, at);
        else
            DrawRuns(painter, face.AtSize(size), segment, 0, count, slant, at);
    }
}

}  // namespace

TTextLayout::TTextLayout() : FImpl(std::make_shared<Impl>()) {}

TTextLayout::TTextLayout(const String& Text, const TTextFont& Font, bool Vertical) {
    auto impl = std::make_shared<Impl>();
    TLayoutBuilder(Text, Font, Vertical, true, *impl).Run();
    FImpl = std::move(impl);
}

TTextLayout::~TTextLayout() = default;

bool TTextLayout::Empty() const { return FImpl->Segments.empty(); }
bool TTextLayout::Vertical() const { return FImpl->Vertical; }
float TTextLayout::Advance() const { return static_cast<float>(FImpl->Advance); }
float TTextLayout::Width() const { return FImpl->Vertical ? FImpl->Size : Advance(); }
float TTextLayout::Height() const { return FImpl->Vertical ? Advance() : FImpl->Size; }

float MeasureTextAdvance(const String& Text, const TTextFont& Font, bool Vertical) {
    TTextLayout::Impl measure;
    TLayoutBuilder(Text, Font, Vertical, false, measure).Run();
    return static_cast<float>(measure.Advance);
}

namespace {

// A segment with the layout's box at (X, Y), in a saved state.
void DrawSegment(QPainter& painter, const TTextLayout::Impl& layout, const TSegment& segment, float X, float Y,
                 const TTextPaint& paint, bool raster) {
    painter.save();
    if (segment.Orientation == orSideways) {
        // Lying on its right side: the run's top faces the right edge of the column.
        painter.translate(X + layout.Size, Y + segment.Start);
        painter.rotate(90);
    } else {
        painter.translate(X, Y);
    }
    DrawGlyphs(painter, *segment.Face, layout.Size, segment, paint, raster);
    painter.restore();
}

// The painter state a page's text is drawn in; put back after, where fills read it.
struct TPageTextState {
    QColor Color;
    qreal Opacity = 1;
    bool Antialias = false;
    bool operator==(const TPageTextState&) const = default;
};

// Pen: the state's colour as a pen (made once by a batch: a new pen is allocated).
template <typename Draw>
void InPageTextState(QPainter& painter, const TPageTextState& state, const QPen& pen, Draw&& draw) {
    const QPainter::RenderHints hints = painter.renderHints();
    const qreal opacity = painter.opacity();
    for (const QPainter::RenderHint hint : {QPainter::TextAntialiasing, QPainter::Antialiasing})
        if (hints.testFlag(hint) != state.Antialias) painter.setRenderHint(hint, state.Antialias);
    if (painter.pen() != pen) painter.setPen(pen);
    if (painter.brush().style() != Qt::NoBrush) painter.setBrush(Qt::NoBrush);
    if (opacity != state.Opacity) painter.setOpacity(state.Opacity);
    draw();
    if (painter.opacity() != opacity) painter.setOpacity(opacity);
    if (painter.renderHints() != hints)
        for (const QPainter::RenderHint hint : {QPainter::TextAntialiasing, QPainter::Antialiasing})
            painter.setRenderHint(hint, hints.testFlag(hint));
}

// Characters of one face, size and state held back on a page: the glyphs as drawn, then the
// clear-pen copies of those that carry no text. Text is read in the order of the runs, so a glyph
// that carries text is never held after a clear copy (it starts the next run).
struct TPageTextBatch {
    const QRawFont* Key = nullptr;
    const TFace* Face = nullptr;
    TPageTextState State;
    // Kept from run to run, as drawn in every one: the glyph run of the face's font, the state's
    // pen and the clear pen (each new one is allocated, hundreds of times a page).
    QGlyphRun Run;
    QPen Pen, ClearPen{QColor(0, 0, 0, 0)};
    QList<quint32> Glyphs, ClearGlyphs;
    QList<QPointF> Positions, ClearPositions;
    std::vector<char32_t> Chars, ClearChars;  // the character each glyph is drawn for (GlyphChar)

    bool Empty() const { return Glyphs.isEmpty() && ClearGlyphs.isEmpty(); }
};

void DrawGlyphList(QPainter& painter, const QRawFont& raw, const QList<quint32>& glyphs, const QList<QPointF>& positions,
                   const TFace* face) {
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    PaintGlyphRun(painter, QPointF(0, 0), run, face);
}

void DrawPageTextBatch(TCanvas::Impl& canvas) {
    auto& batch = *static_cast<TPageTextBatch*>(canvas.HeldText.get());
    if (batch.Empty()) return;
    QPainter& painter = canvas.Painter;
    auto draw = [&](const QList<quint32>& glyphs, const QList<QPointF>& positions, const std::vector<char32_t>& chars) {
        batch.Run.setGlyphIndexes(glyphs);
        batch.Run.setPositions(positions);
        PaintGlyphRun(painter, QPointF(0, 0), batch.Run, batch.Face, chars.data());
    };
    InPageTextState(painter, batch.State, batch.Pen, [&] {
        if (!batch.Glyphs.isEmpty()) draw(batch.Glyphs, batch.Positions, batch.Chars);
        if (batch.ClearGlyphs.isEmpty()) return;
        const QPen pen = painter.pen();
        painter.setPen(batch.ClearPen);
        draw(batch.ClearGlyphs, batch.ClearPositions, batch.ClearChars);
        painter.setPen(pen);
    });
    batch.Glyphs.clear();
    batch.Positions.clear();
    batch.Chars.clear();
    batch.ClearGlyphs.clear();
    batch.ClearPositions.clear();
    batch.ClearChars.clear();
}

// Holds a segment's glyphs, placed at origin, in the page's batch.
void HoldPageGlyphs(TCanvas::Impl& canvas, TFace& face, float size, const TSegment& segment, const TPageTextState& state,
                    QPointF origin) {
    if (!canvas.HeldText) {
        canvas.HeldText = std::make_shared<TPageTextBatch>();
        canvas.DrawHeldText = DrawPageTextBatch;
    }
    auto& batch = *static_cast<TPageTextBatch*>(canvas.HeldText.get());
    const QRawFont& raw = face.AtSize(size);
    if (batch.Key != &raw || !(batch.State == state)) {
        canvas.DrawHeld();
        if (batch.Key != &raw) batch.Run.setRawFont(raw);
        if (!batch.Key || !(batch.State == state)) batch.Pen = QPen(state.Color);
        batch.Key = &raw;
        batch.Face = &face;
        batch.State = state;
    }
    QList<quint32> copies;
    std::vector<char32_t> chars;
    for (size_t g = 0; g < segment.Glyphs.size(); ++g) {
        const QPointF at = segment.Positions[g] + origin;
        copies.clear();
        chars.clear();
        const bool cleared = AddTextGlyphs(face, segment, g, copies, &chars);
        // A glyph that carries text (a character beyond the BMP's own glyph too: the text map
        // names it by the character drawn) comes after the clear copies held before it, or it
        // reads before their characters.
        const char32_t named = GlyphChar(face, segment, g);
        if (!cleared && !batch.ClearGlyphs.isEmpty() && (named || face.CarriesText(segment.Glyphs[g])))
            canvas.DrawHeld();
        batch.Glyphs.append(segment.Glyphs[g]);
        batch.Positions.append(at);
        batch.Chars.push_back(named);
        for (qsizetype c = 0; c < copies.size(); ++c) {
            batch.ClearGlyphs.append(copies[c]);
            batch.ClearPositions.append(at);
            batch.ClearChars.push_back(chars[static_cast<size_t>(c)]);
        }
    }
}

// A page's text: each character is drawn alone by the layers above, and every run, saved and
// restored state and transform is written into the page's content, so upright and across text in
// a plain face is held back and written as one run with its neighbours (the glyphs at their places,
// no transform). Text lying on its side, slanted or thickened faces and colour pictures are drawn
// at once, as on a bitmap. The pen and brush stay as the text set them (every other drawing sets
// its own); the opacity and hints that fills read are put back.
void DrawPageTextLayout(TCanvas::Impl& canvas, const TTextLayout::Impl& layout, float X, float Y, const TTextPaint& Paint) {
    QPainter& painter = canvas.Painter;
    const TPageTextState state{Paint.TextOnly ? QColor(0, 0, 0, 0) : GlyphColor(Paint.Color),
                               std::min(Paint.Opacity, 1.0f), Paint.Antialias};
    for (const TSegment& segment : layout.Segments) {
        TFace& face = *segment.Face;
        if (Paint.TextOnly && face.Colour) continue;
        const bool plain = !face.SyntheticBold && !face.SyntheticOblique && !face.Colour;
        if (segment.Orientation != orSideways && plain) {
            HoldPageGlyphs(canvas, face, layout.Size, segment, state, QPointF(X, Y));
            continue;
        }
        canvas.DrawHeld();
        InPageTextState(painter, state, QPen(state.Color),
                        [&] { DrawSegment(painter, layout, segment, X, Y, Paint, false); });
    }
}

// The painter state a bitmap's text is drawn in (inside a saved state).
void SetBitmapTextState(QPainter& painter, const TTextPaint& paint) {
    painter.setRenderHint(QPainter::TextAntialiasing, paint.Antialias);
    painter.setRenderHint(QPainter::Antialiasing, paint.Antialias);
    painter.setPen(GlyphColor(paint.Color));
    painter.setBrush(Qt::NoBrush);
    painter.setOpacity(std::min(paint.Opacity, 1.0f));
}

// Glyphs held back on a bitmap: one face and size, one paint, at their places on the bitmap.
struct TBitmapTextBatch {
    const QRawFont* Key = nullptr;
    QRawFont Raw;
    const TFace* Face = nullptr;
    TTextPaint Paint;
    bool Sideways = false;  // glyphs lying on their right side: placed in the turned bitmap
    QList<quint32> Glyphs;
    QList<QPointF> Positions;
};

bool SamePaint(const TTextPaint& a, const TTextPaint& b) {
    return a.Color == b.Color && a.Opacity == b.Opacity && a.Antialias == b.Antialias;
}

void DrawBitmapTextBatch(TCanvas::Impl& canvas) {
    auto& batch = *static_cast<TBitmapTextBatch*>(canvas.HeldText.get());
    if (batch.Glyphs.isEmpty()) return;
    QPainter& painter = canvas.Painter;
    painter.save();
    SetBitmapTextState(painter, batch.Paint);
    if (batch.Sideways) painter.rotate(90);
    DrawGlyphList(painter, batch.Raw, batch.Glyphs, batch.Positions, batch.Face);
    painter.restore();
    batch.Glyphs.clear();
    batch.Positions.clear();
}

// Text on a bitmap while text is held: glyphs of a plain face, antialiased, join the held run
// (moved by X, Y rather than drawn in a moved painter: the same places; text on its side in a
// run of its own, drawn turned); the rest (slanted or thickened faces, colour pictures, aliased
// glyphs) is drawn at once after what is held, as without holding.
void DrawHeldBitmapTextLayout(TCanvas::Impl& canvas, const TTextLayout::Impl& layout, float X, float Y,
                              const TTextPaint& Paint) {
    if (!canvas.HeldText) {
        canvas.HeldText = std::make_shared<TBitmapTextBatch>();
        canvas.DrawHeldText = DrawBitmapTextBatch;
    }
    auto& batch = *static_cast<TBitmapTextBatch*>(canvas.HeldText.get());
    QPainter& painter = canvas.Painter;
    for (const TSegment& segment : layout.Segments) {
        TFace& face = *segment.Face;
        const bool plain = !face.SyntheticBold && !face.SyntheticOblique && !face.Colour;
        if (!plain || !Paint.Antialias) {
            canvas.DrawHeld();
            painter.save();
            SetBitmapTextState(painter, Paint);
            DrawSegment(painter, layout, segment, X, Y, Paint, true);
            painter.restore();
            continue;
        }
        const QRawFont& raw = face.AtSize(layout.Size);
        const bool sideways = segment.Orientation == orSideways;
        if (batch.Key != &raw || !SamePaint(batch.Paint, Paint) || batch.Sideways != sideways) {
            canvas.DrawHeld();
            batch.Key = &raw;
            batch.Raw = raw;
            batch.Face = &face;
            batch.Paint = Paint;
            batch.Sideways = sideways;
        }
        // On its side a segment is drawn turned a quarter about (X + Size, Y + Start): in the
        // turned bitmap its glyphs lie at (x + Y + Start, y - (X + Size)), the same places.
        const qreal acrossX = X + layout.Size, downY = Y + segment.Start;
        for (size_t g = 0; g < segment.Glyphs.size(); ++g) {
            const QPointF& p = segment.Positions[g];
            batch.Glyphs.append(segment.Glyphs[g]);
            batch.Positions.append(sideways ? QPointF(p.x() + downY, p.y() - acrossX) : p + QPointF(X, Y));
        }
    }
}

}  // namespace

void DrawTextLayout(TCanvas& Canvas, const TTextLayout& Layout, float X, float Y, const TTextPaint& Paint) {
    if (!Canvas.Active() || Layout.Empty() || Paint.Opacity <= 0 || (Paint.TextOnly && !Canvas.IsPage())) return;
    const TTextLayout::Impl& layout = Layout.Internal();
    QPainter& painter = Canvas.Internal().Painter;
    if (Canvas.IsPage()) return DrawPageTextLayout(Canvas.Internal(), layout, X, Y, Paint);
    if (Canvas.Internal().HoldTextDepth > 0) return DrawHeldBitmapTextLayout(Canvas.Internal(), layout, X, Y, Paint);
    painter.save();
    SetBitmapTextState(painter, Paint);
    for (const TSegment& segment : layout.Segments) DrawSegment(painter, layout, segment, X, Y, Paint, true);
    painter.restore();
}

String ListLoadedTextFonts() { return Registry().Listing().toStdU16String(); }

const void* TextFaceIdentity(const TTextFont& Font) { return Registry().ForRequest(Font.Family, Font.Weight, Font.Italic); }

thread_local const RPendingGlyphRun* PendingGlyphRun = nullptr;

QString Vcl_FaceFileKey(const void* Face) {
    const TFace& face = *static_cast<const TFace*>(Face);
    return face.File + QLatin1Char('|') + QString::number(face.Index);
}

quint32 Vcl_FaceNominalGlyph(const void* Face, char32_t Code) {
    const TFace& face = *static_cast<const TFace*>(Face);
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(face.HbFont, Code, &glyph) ? glyph : 0;
}

QByteArray Vcl_FacePostScriptName(const void* Face) {
    const TFace& face = *static_cast<const TFace*>(Face);
    char name[128];
    unsigned int size = sizeof name;
    if (!hb_ot_name_get_utf8(face.HbFace, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name)) return {};
    return QByteArray(name, static_cast<qsizetype>(size));
}

void RFaceFonts::NoteDrawn(const void* Face, const QList<quint32>& Glyphs, const QList<char32_t>& Chars) {
    RSubsetText& subset = Subsets[Vcl_FaceFileKey(Face)];
    if (!subset.Face) subset.Face = Face;
    for (qsizetype i = 0; i < Glyphs.size(); ++i) {
        const quint32 glyph = Glyphs[i];
        auto [at, added] = subset.Chars.try_emplace(glyph);
        if (added && glyph != 0) subset.Order.push_back(glyph);
        const char32_t drawn = i < Chars.size() ? Chars[i] : 0;
        if (drawn) ++at->second[drawn];
        std::vector<RDrawnRun>& runs = subset.Runs[glyph];
        if (!runs.empty() && runs.back().Page == Page && runs.back().Char == drawn)
            ++runs.back().Count;
        else
            runs.push_back(RDrawnRun{Page, drawn, 1});
    }
}

QRawFont Vcl_FaceRawFont(const void* Face, qreal PixelSize, RFaceFonts& Fonts) {
    const auto key = std::make_pair(Face, PixelSize);
    auto sized = Fonts.Sized.find(key);
    if (sized != Fonts.Sized.end()) return sized->second;
    auto reference = Fonts.References.find(Face);
    if (reference == Fonts.References.end()) {
        // The face's file was chosen once; the toolkit is asked for it again as the face first
        // asked, in this thread.
        const TFace& face = *static_cast<const TFace*>(Face);
        reference = Fonts.References
                        .emplace(Face, LoadRawFont(TFontMatch{face.Family, face.File, face.Index}, face.AskedWeight,
                                                   face.AskedItalic))
                        .first;
    }
    QRawFont raw = reference->second;
    raw.setPixelSize(PixelSize);
    return Fonts.Sized.emplace(key, raw).first->second;
}
