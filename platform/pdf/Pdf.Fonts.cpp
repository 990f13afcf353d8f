/*
 * Collects the glyphs that drawn text uses from each font file, then embeds reduced copies of
 * those fonts in the PDF. FaceOf loads a face once per file name, Use records a run's glyphs with
 * the characters they stand for, and Write finally emits the font objects. The table of glyph
 * texts drives everything: its keys are the glyphs that go into the subset and the width array,
 * its values the text that can be copied or searched. Use must therefore come before Write, as
 * glyphs recorded later would be missing from the file. Subsetting runs on worker threads, while
 * the writer is used on the calling thread only.
 */
#include "platform/pdf/Pdf.Fonts.h"

#include "platform/Platform.Compression.h"
#include "platform/pdf/Pdf.Writer.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <future>

namespace {

using PdfSyntax::Number;
using PdfSyntax::Reference;

constexpr size_t EntriesPerBlock = 100;  // the most a character map block may hold
constexpr uint32_t SymbolicFlag = 4, ItalicFlag = 64;

// The mask keeps the result at four digits, one UTF-16 unit or glyph number. A character beyond
// U+FFFF takes two calls: U+1F600 becomes D83D and DE00.
std::string Hex16(uint32_t AValue) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", AValue & 0xFFFF);
  return text;
}

// Big endian, as font tables are. The bytes go through uint8_t because char may be signed: FF 38
// gives -200. The caller checks that two bytes exist at AOffset.
int32_t SignedWord(const char* AData, size_t AOffset) {
  return static_cast<int16_t>(static_cast<uint8_t>(AData[AOffset]) << 8 | static_cast<uint8_t>(AData[AOffset + 1]));
}

// Letters, digits and a few marks: a name object written as it is.
std::string NameOf(std::string AName) {
  std::erase_if(AName, [](char C) { return !std::isalnum(static_cast<unsigned char>(C)) && C != '-' && C != '_'; });
  return AName.empty() ? "Font" : AName;
}

// Six capitals, different for each face of the file: the tag of a subset's name.
std::string SubsetTag(int32_t AObject) {
  std::string tag(6, 'A');
  // Base 26 digits, the lowest in the last place: object 28 gives AAAABC.
  for (int i = 5; i >= 0 && AObject > 0; --i, AObject /= 26) tag[i] = static_cast<char>('A' + AObject % 26);
  return tag;
}

std::vector<uint8_t> Compressed(std::string_view AText) {
  return ZlibCompress({reinterpret_cast<const uint8_t*>(AText.data()), AText.size()});
}

}  // namespace

// Owns one reference to each handle. The destroy functions accept null, so Load can return half
// way and still release what it had opened.
struct TdxPdfFonts::TFace::THarfBuzz {
  hb_blob_t* Blob = nullptr;
  hb_face_t* Face = nullptr;
  hb_font_t* Font = nullptr;
  unsigned Units = 1000;
  bool Cff = false;
  ~THarfBuzz() {
    hb_font_destroy(Font);
    hb_face_destroy(Face);
    hb_blob_destroy(Blob);
  }
  bool HasTable(hb_tag_t ATag) const {
    // HarfBuzz returns an empty blob for a table the face lacks, so the length tells whether it is
    // there. Even that reference is given back.
    hb_blob_t* table = hb_face_reference_table(Face, ATag);
    const bool present = hb_blob_get_length(table) > 0;
    hb_blob_destroy(table);
    return present;
  }
};

TdxPdfFonts::TdxPdfFonts() = default;
TdxPdfFonts::~TdxPdfFonts() = default;

TdxPdfFonts::TFace* TdxPdfFonts::FaceOf(const std::string& AFileName, TdxPdfWriter& AWriter) {
  // The entry is made before loading, so a file that cannot be embedded stays in the map as null:
  // later calls return null without opening it again.
  auto [item, added] = FFaces.try_emplace(AFileName);
  if (added) {
    auto face = std::make_unique<TFace>(AFileName, AWriter.Reserve(), "F" + std::to_string(FNextName));
    if (face->Load()) {
      item->second = std::move(face);
      ++FNextName;
    }
  }
  return item->second.get();
}

void TdxPdfFonts::Write(TdxPdfWriter& AWriter) {
  std::vector<TFace*> faces;
  for (auto& [file, face] : FFaces)
    if (face) faces.push_back(face.get());
  // A few faces at a time: a document may use hundreds.
  for (size_t first = 0; first < faces.size(); first += PdfWorkerCount()) {
    // With 10 faces and 4 workers the batches are 4, 4 and 2, which bounds the compressed programs
    // held at once.
    const size_t end = std::min(faces.size(), first + PdfWorkerCount());
    std::vector<std::future<TFace::TProgram>> programs;
    for (size_t i = first; i < end; ++i)
      programs.push_back(std::async(std::launch::async, [face = faces[i]] { return face->Subset(); }));
    // Waiting on get first matters: the face's Write fills its advance cache, which must not
    // happen while its own Subset still runs. An exception from Subset is rethrown here.
    for (size_t i = first; i < end; ++i) faces[i]->Write(AWriter, programs[i - first].get());
  }
}

TdxPdfFonts::TFace::TFace(std::string AFileName, int32_t AObject, std::string AResourceName)
    : FFileName(std::move(AFileName)), FObject(AObject), FResourceName(std::move(AResourceName)) {}

TdxPdfFonts::TFace::~TFace() = default;

bool TdxPdfFonts::TFace::Load() {
  auto harfBuzz = std::make_unique<THarfBuzz>();
  harfBuzz->Blob = hb_blob_create_from_file_or_fail(FFileName.c_str());
  if (!harfBuzz->Blob) return false;
  harfBuzz->Face = hb_face_create(harfBuzz->Blob, 0);
  harfBuzz->Units = hb_face_get_upem(harfBuzz->Face);
  harfBuzz->Cff = harfBuzz->HasTable(HB_TAG('C', 'F', 'F', ' '));
  // A face of outlines in neither form (a bitmap face, variable outlines) is not embedded.
  if (!harfBuzz->Cff && !harfBuzz->HasTable(HB_TAG('g', 'l', 'y', 'f'))) return false;
  harfBuzz->Font = hb_font_create(harfBuzz->Face);
  // With the scale equal to the units per em, HarfBuzz answers in font units, which Advance and
  // Write convert to thousandths of an em.
  hb_font_set_scale(harfBuzz->Font, static_cast<int>(harfBuzz->Units), static_cast<int>(harfBuzz->Units));
  FHarfBuzz = std::move(harfBuzz);
  return true;
}

// The width in thousandths of an em, cached by glyph: 1024 units of 2048 give 500.
double TdxPdfFonts::TFace::Advance(uint16_t AGlyph) {
  auto [item, added] = FAdvances.try_emplace(AGlyph);
  if (added) item->second = hb_font_get_glyph_h_advance(FHarfBuzz->Font, AGlyph) * 1000.0 / FHarfBuzz->Units;
  return item->second;
}

// The text of a cluster ends at the next higher cluster value anywhere in the run, not at the next
// glyph's, so right to left runs work too. With 5 characters and clusters 3, 2, 0, the first glyph
// has 3 to 5 and the last 0 to 2. Clamping turns a cluster past the end into an empty range.
std::pair<size_t, size_t> ClusterTextRange(const TdxGlyphRunData& ARun, size_t AGlyph) {
  const auto start = static_cast<size_t>(std::clamp<int32_t>(ARun.Clusters[AGlyph], 0, int32_t(ARun.Text.size())));
  size_t end = ARun.Text.size();
  for (const int32_t cluster : ARun.Clusters)
    if (cluster > static_cast<int32_t>(start) && static_cast<size_t>(cluster) < end) end = static_cast<size_t>(cluster);
  return {start, end};
}

// Records the text of glyphs AFirst to AEnd, which share a cluster. The first text a glyph gets is
// kept; true means that a lone glyph already stands for another text than this one. A cluster of
// several glyphs returns false.
bool TdxPdfFonts::TFace::SetClusterText(const TdxGlyphRunData& ARun, size_t AFirst, size_t AEnd) {
  const auto [start, end] = ClusterTextRange(ARun, AFirst);
  std::u16string text = ARun.Text.substr(start, end - start);
  if (AEnd - AFirst == 1) {
    std::u16string& known = FTexts[ARun.Glyphs[AFirst]];
    if (known.empty()) known = text;
    return known != text;
  }
  // Several glyphs (a letter drawn as base and mark): each reads as the character whose own
  // glyph it is, as the mark's glyph also stands alone; the first without one reads as the rest.
  std::vector<bool> matched(AEnd - AFirst, false);
  std::u16string rest;
  for (size_t at = 0; at < text.size();) {
    // A surrogate pair is looked up as one character: D83D DE00 gives U+1F600. A high surrogate at
    // the end of the text counts as a single unit.
    const size_t length = (text[at] >= 0xD800 && text[at] < 0xDC00 && at + 1 < text.size()) ? 2 : 1;
    const char32_t character =
        length == 2 ? 0x10000 + ((text[at] - 0xD800) << 10) + (text[at + 1] - 0xDC00) : text[at];
    hb_codepoint_t nominal = 0;
    bool found = false;
    if (hb_font_get_nominal_glyph(FHarfBuzz->Font, character, &nominal))
      for (size_t i = AFirst; i < AEnd && !found; ++i)
        if (!matched[i - AFirst] && ARun.Glyphs[i] == nominal) {
          // A glyph is matched once, so a doubled letter takes two glyphs. It counts as matched
          // even when its text was known, which keeps the character out of the rest.
          matched[i - AFirst] = found = true;
          std::u16string& known = FTexts[ARun.Glyphs[i]];
          if (known.empty()) known = text.substr(at, length);
        }
    if (!found) rest += text.substr(at, length);
    at += length;
  }
  for (size_t i = AFirst; i < AEnd; ++i) {
    // The lookup also adds a glyph without text, which keeps it in the subset and the widths. For
    // U+00E9 drawn as base and mark, the base takes the whole character, or the mark does if the
    // base already reads as "e".
    std::u16string& known = FTexts[ARun.Glyphs[i]];
    if (!matched[i - AFirst] && !rest.empty() && known.empty()) {
      known = rest;
      rest.clear();
    }
  }
  return false;
}

// Splits the run into stretches of neighbouring glyphs with equal clusters: 0, 0, 2 gives two. The
// result has one entry per glyph, and only the first of a stretch can be true.
std::vector<bool> TdxPdfFonts::TFace::Use(const TdxGlyphRunData& ARun) {
  std::vector<bool> otherText(ARun.Glyphs.size(), false);
  const bool clustered = ARun.Clusters.size() == ARun.Glyphs.size();
  for (size_t first = 0; first < ARun.Glyphs.size();) {
    size_t end = first + 1;
    if (!clustered) {
      // Without a cluster for each glyph the text is unknown, but the glyph must still be
      // embedded. A text recorded earlier stays.
      FTexts.try_emplace(ARun.Glyphs[first]);
    } else {
      while (end < ARun.Glyphs.size() && ARun.Clusters[end] == ARun.Clusters[first]) ++end;
      otherText[first] = SetClusterText(ARun, first, end);
    }
    first = end;
  }
  return otherText;
}

std::string TdxPdfFonts::TFace::ToUnicode() const {
  std::vector<std::pair<uint16_t, const std::u16string*>> entries;
  for (const auto& [glyph, text] : FTexts)
    if (!text.empty()) entries.emplace_back(glyph, &text);
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // 250 entries make blocks of 100, 100 and 50. Glyph 36 read as "A" is written <0024> <0041>.
  for (size_t block = 0; block < entries.size(); block += EntriesPerBlock) {
    const size_t end = std::min(entries.size(), block + EntriesPerBlock);
    map += std::to_string(end - block) + " beginbfchar\n";
    for (size_t i = block; i < end; ++i) {
      map += "<" + Hex16(entries[i].first) + "> <";
      for (const char16_t unit : *entries[i].second) map += Hex16(unit);
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

std::string TdxPdfFonts::TFace::Widths() {
  std::string widths = "[";
  uint16_t next = 0;
  bool open = false;
  for (const auto& [glyph, text] : FTexts) {
    // Glyphs 3, 4 and 9 of widths 500, 600 and 250 give [3 [500 600] 9 [250]]. The open test is
    // needed for glyph 0, which equals the initial next and would otherwise be written outside a
    // run.
    if (!open || glyph != next) {
      widths += std::string(open ? "]\n" : "") + std::to_string(glyph) + " [";
      open = true;
    } else {
      widths += ' ';
    }
    widths += Number(Advance(glyph));
    next = static_cast<uint16_t>(glyph + 1);
  }
  return widths + (open ? "]]" : "]");
}

TdxPdfFonts::TFace::TProgram TdxPdfFonts::TFace::Subset() {
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  if (!input) return {};
  hb_set_t* glyphs = hb_subset_input_glyph_set(input);
  // Glyph 0 is the one shown for missing characters, and a font program has to contain it.
  hb_set_add(glyphs, 0);
  for (const auto& [glyph, text] : FTexts) hb_set_add(glyphs, glyph);
  // The numbers stay those the pages draw; shaping and hinting are not needed on paper.
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING |
                                       HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
  hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (const hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
                             HB_TAG('B', 'A', 'S', 'E'), HB_TAG('J', 'S', 'T', 'F'), HB_TAG('M', 'A', 'T', 'H'),
                             HB_TAG('k', 'e', 'r', 'n'), HB_TAG('D', 'S', 'I', 'G')})
    hb_set_add(dropped, tag);
  hb_face_t* subset = hb_subset_or_fail(FHarfBuzz->Face, input);
  hb_subset_input_destroy(input);
  // When subsetting fails the whole face is embedded instead; its glyph numbers are the same, so
  // the pages still match.
  hb_blob_t* program = hb_face_reference_blob(subset ? subset : FHarfBuzz->Face);
  unsigned length = 0;
  const char* data = hb_blob_get_data(program, &length);
  // Compressed before the blob is released, since data points into it. The uncompressed length is
  // kept for the stream's Length1 entry.
  TProgram result{ZlibCompress({reinterpret_cast<const uint8_t*>(data), length}), length};
  hb_blob_destroy(program);
  hb_face_destroy(subset);
  return result;
}

// Writes the objects from the font file upwards, each referring to those before it. The top one
// takes the number reserved in FaceOf, so it could be referred to before it was written.
void TdxPdfFonts::TFace::Write(TdxPdfWriter& AWriter, const TProgram& AProgram) {
  const bool cff = FHarfBuzz->Cff;
  const int32_t file = AWriter.AddStream(std::string(cff ? "/Subtype /OpenType\n" : "") +
                                             "/Filter /FlateDecode\n/Length1 " + std::to_string(AProgram.Length) + "\n",
                                         AProgram.Data);

  char postScript[128] = {};
  unsigned nameLength = sizeof postScript;
  // The name is cut to fit the buffer. If it is missing, the buffer stays empty and NameOf
  // supplies "Font".
  hb_ot_name_get_utf8(FHarfBuzz->Face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &nameLength, postScript);
  const std::string name = "/" + SubsetTag(FObject) + "+" + NameOf(postScript);

  const double scale = 1000.0 / FHarfBuzz->Units;
  hb_blob_t* head = hb_face_reference_table(FHarfBuzz->Face, HB_TAG('h', 'e', 'a', 'd'));
  unsigned headLength = 0;
  const char* headData = hb_blob_get_data(head, &headLength);
  std::string box = "[0 0 1000 1000]";
  // The bounding box is four signed words at bytes 36 to 43 of the table; a shorter table leaves
  // the default box.
  if (headLength >= 44)
    box = "[" + Number(SignedWord(headData, 36) * scale) + " " + Number(SignedWord(headData, 38) * scale) + " " +
          Number(SignedWord(headData, 40) * scale) + " " + Number(SignedWord(headData, 42) * scale) + "]";
  hb_blob_destroy(head);
  hb_position_t ascent = 0, descent = 0, capHeight = 0;
  hb_ot_metrics_get_position_with_fallback(FHarfBuzz->Font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascent);
  hb_ot_metrics_get_position_with_fallback(FHarfBuzz->Font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descent);
  hb_ot_metrics_get_position_with_fallback(FHarfBuzz->Font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  const float italicAngle = hb_style_get_value(FHarfBuzz->Font, HB_STYLE_TAG_SLANT_ANGLE);
  const int32_t descriptor = AWriter.Add(
      "<<\n/Type /FontDescriptor\n/FontName " + name + "\n/Flags " +
      std::to_string(SymbolicFlag | (italicAngle != 0 ? ItalicFlag : 0)) + "\n/FontBBox " + box + "\n/ItalicAngle " +
      Number(italicAngle) + "\n/Ascent " + Number(ascent * scale) + "\n/Descent " + Number(descent * scale) +
      "\n/CapHeight " + Number(capHeight * scale) + "\n/StemV 80\n" + (cff ? "/FontFile3 " : "/FontFile2 ") +
      Reference(file) + "\n>>");
  // Glyphs not listed in the widths count as zero wide, so Widths has to cover every glyph drawn.
  // The identity map makes a character code the glyph number itself, which is why Subset retains
  // the numbers.
  const int32_t descendant = AWriter.Add(
      std::string("<<\n/Type /Font\n/Subtype ") + (cff ? "/CIDFontType0" : "/CIDFontType2") + "\n/BaseFont " + name +
      "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>\n/FontDescriptor " +
      Reference(descriptor) + "\n/DW 0\n/W " + Widths() + "\n" + (cff ? "" : "/CIDToGIDMap /Identity\n") + ">>");
  const int32_t toUnicode = AWriter.AddStream("/Filter /FlateDecode\n", Compressed(ToUnicode()));
  AWriter.Write(FObject, "<<\n/Type /Font\n/Subtype /Type0\n/BaseFont " + name +
                             "\n/Encoding /Identity-H\n/DescendantFonts [" + Reference(descendant) +
                             "]\n/ToUnicode " + Reference(toUnicode) + "\n>>");
}
