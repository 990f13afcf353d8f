/*
 * Collects the text behind drawn glyphs and later writes it into a finished PDF as new ToUnicode
 * maps. Add runs while pages are drawn and numbers the glyphs of a face by first use; Apply then
 * finds the file's Type0 fonts, parses their maps and matches them to a recorded face by name and
 * numbering. Matched maps take the recorded texts, and ligature forms are spelled out in any map
 * that could be read. The results go to the end of the file as an incremental update, so the bytes
 * already there keep their offsets.
 */
#include "platform/qt/Qt.PdfText.h"

#include <QRawFont>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

constexpr size_t NoPosition = std::string::npos;
constexpr size_t EntriesPerBlock = 100;  // the most a character map block may hold

using TCharacterMap = std::map<uint32_t, std::u16string>;

// Reads the decimal number after the first occurrence of AKey, skipping spaces: "/Root 5 0 R" with
// "/Root" gives 5, the object number of the reference. None when the key is absent or no digit
// follows.
std::optional<int64_t> NumberAfter(std::string_view AText, std::string_view AKey) {
  const size_t at = AText.find(AKey);
  if (at == NoPosition) return std::nullopt;
  size_t pos = at + AKey.size();
  while (pos < AText.size() && AText[pos] == ' ') ++pos;
  int64_t value = 0;
  const size_t start = pos;
  for (; pos < AText.size() && AText[pos] >= '0' && AText[pos] <= '9'; ++pos) value = value * 10 + (AText[pos] - '0');
  if (pos == start) return std::nullopt;
  return value;
}

std::string NameAfter(std::string_view AText, std::string_view AKey) {
  const size_t at = AText.find(AKey);
  if (at == NoPosition) return {};
  const size_t start = at + AKey.size();
  const size_t end = AText.find_first_of(" \r\n/<>[]", start);
  // For "ABCDEF+Arial" the plus is at index 6, so seven characters go and "Arial" remains.
  std::string name(AText.substr(start, end == NoPosition ? NoPosition : end - start));
  // A subset tag ("ABCDEF+") names no face.
  if (const size_t plus = name.find('+'); plus != NoPosition && plus <= 7) name.erase(0, plus + 1);
  return name;
}

// The bytes of object ANumber's stream; none when it is compressed or not found.
std::optional<std::string_view> StreamOf(std::string_view APdf, int64_t ANumber) {
  // The number must begin a line: a search for object 2 also hits the tail of "12 0 obj", which
  // the loop steps over. The result is a view into APdf, which must stay alive and unchanged while
  // it is used.
  const std::string head = std::to_string(ANumber) + " 0 obj";
  size_t at = 0;
  while ((at = APdf.find(head, at)) != NoPosition && at > 0 && APdf[at - 1] != '\n' && APdf[at - 1] != '\r') ++at;
  if (at == NoPosition) return std::nullopt;
  const size_t stream = APdf.find("stream", at), end = APdf.find("endobj", at);
  // Both keywords are sought from the object's head, so a stream that starts after endobj belongs
  // to a later object.
  if (stream == NoPosition || end == NoPosition || stream > end) return std::nullopt;
  if (APdf.substr(at, stream - at).find("/Filter") != NoPosition) return std::nullopt;
  // Skips the six letters of "stream" and the line end after it, either CR LF or a single
  // character.
  size_t start = stream + 6;
  if (start < APdf.size() && APdf[start] == '\r') ++start;
  if (start < APdf.size() && APdf[start] == '\n') ++start;
  const size_t finish = APdf.find("endstream", start);
  if (finish == NoPosition || finish > end) return std::nullopt;
  return APdf.substr(start, finish - start);
}

// Hex strings ("<0041>"), brackets and words of a character map.
std::vector<std::string> Tokens(std::string_view AText) {
  std::vector<std::string> tokens;
  for (size_t pos = 0; pos < AText.size();) {
    const char c = AText[pos];
    if (c == '<') {
      const size_t end = AText.find('>', pos);
      // A hex string that is never closed ends the scan; the tokens before it are kept.
      if (end == NoPosition) break;
      tokens.emplace_back(AText.substr(pos, end - pos + 1));
      pos = end + 1;
    } else if (c == '[' || c == ']') {
      tokens.emplace_back(1, c);
      ++pos;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++pos;
    } else {
      // A word has at least one character here, as its first is none of the delimiters, so the
      // loop always advances.
      const size_t end = std::min(AText.find_first_of(" \r\n\t<[]", pos), AText.size());
      tokens.emplace_back(AText.substr(pos, end - pos));
      pos = end;
    }
  }
  return tokens;
}

// Reads four hex digits per UTF-16 unit from behind the opening bracket: "<00660069>" gives "fi".
// A remainder of fewer than four digits is dropped.
std::u16string UnitsOf(const std::string& AHex) {
  std::u16string units;
  for (size_t pos = 1; pos + 4 < AHex.size(); pos += 4) units += static_cast<char16_t>(std::stoul(AHex.substr(pos, 4), nullptr, 16));
  return units;
}

// Strips the brackets and reads the rest as one number: "<0041>" gives 65.
uint32_t CodeOf(const std::string& AHex) { return static_cast<uint32_t>(std::stoul(AHex.substr(1, AHex.size() - 2), nullptr, 16)); }

bool IsHex(const std::string& AToken) { return AToken.size() > 2 && AToken.front() == '<'; }

// The glyph-to-text entries of the engine's character map.
TCharacterMap ReadCharacterMap(std::string_view AText) {
  TCharacterMap map;
  const std::vector<std::string> tokens = Tokens(AText);
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i] == "beginbfchar") {
      // Takes pairs of code and text until a token is not a hex string, normally endbfchar, which
      // the outer loop then steps over.
      for (++i; i + 1 < tokens.size() && IsHex(tokens[i]) && IsHex(tokens[i + 1]); i += 2)
        map[CodeOf(tokens[i])] = UnitsOf(tokens[i + 1]);
    } else if (tokens[i] == "beginbfrange") {
      for (++i; i + 2 < tokens.size() && IsHex(tokens[i]) && IsHex(tokens[i + 1]);) {
        const uint32_t first = CodeOf(tokens[i]), last = CodeOf(tokens[i + 1]);
        i += 2;
        if (tokens[i] == "[") {
          // The array form lists one text per code, counted up from first; the closing bracket
          // ends the loop and is skipped below.
          for (uint32_t code = first; ++i < tokens.size() && IsHex(tokens[i]); ++code) map[code] = UnitsOf(tokens[i]);
          ++i;
        } else {
          std::u16string text = UnitsOf(tokens[i++]);
          // The single-text form raises the last unit with each code: <0003> <0005> <0041> maps 3
          // to "A", 4 to "B" and 5 to "C".
          for (uint32_t code = first; code <= last && !text.empty(); ++code, ++text.back()) map[code] = text;
        }
      }
    }
  }
  return map;
}

std::string Hex(std::u16string_view AUnits) {
  std::string hex = "<";
  char buffer[8];
  for (const char16_t unit : AUnits) {
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(unit));
    hex += buffer;
  }
  return hex + ">";
}

std::string WriteCharacterMap(const TCharacterMap& AMap) {
  std::ostringstream out;
  out << "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
         "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
         "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // Splits the entries into blocks in code order: 250 entries become blocks of 100, 100 and 50.
  // Each code is written as four hex digits, matching the two-byte code space declared above.
  for (auto entry = AMap.begin(); entry != AMap.end();) {
    const size_t count = std::min<size_t>(EntriesPerBlock, static_cast<size_t>(std::distance(entry, AMap.end())));
    out << count << " beginbfchar\n";
    for (size_t i = 0; i < count; ++i, ++entry)
      out << Hex(std::u16string(1, static_cast<char16_t>(entry->first))) << ' ' << Hex(entry->second) << '\n';
    out << "endbfchar\n";
  }
  out << "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return out.str();
}

// Font tables are big-endian. A word past the end reads as 0, so a missing table yields a count of
// 0 and PostScriptName returns an empty name.
uint16_t ReadWord(const QByteArray& ATable, qsizetype AOffset) {
  return AOffset + 1 < ATable.size()
             ? static_cast<uint16_t>(static_cast<uint8_t>(ATable[AOffset]) << 8 | static_cast<uint8_t>(ATable[AOffset + 1]))
             : 0;
}

// The face's PostScript name (name 6 of its naming table), as the engine names its fonts.
std::string PostScriptName(const QRawFont& AFont) {
  const QByteArray table = AFont.fontTable("name");
  const uint16_t count = ReadWord(table, 2), strings = ReadWord(table, 4);
  for (uint16_t i = 0; i < count; ++i) {
    // The table has a 6-byte header and then 12-byte records: platform at 0, name number at 6,
    // length at 8 and offset into the string area at 10.
    const qsizetype record = 6 + 12 * qsizetype(i);
    if (ReadWord(table, record + 6) != 6) continue;
    const uint16_t platform = ReadWord(table, record), length = ReadWord(table, record + 8);
    const qsizetype offset = strings + ReadWord(table, record + 10);
    if (offset + length > table.size()) continue;
    std::string name;
    // Platforms 0 and 3 store two bytes per character, the others one.
    const bool wide = platform == 0 || platform == 3;
    for (qsizetype at = offset; at < offset + length; at += wide ? 2 : 1)
      name += static_cast<char>(wide ? ReadWord(table, at) : static_cast<uint8_t>(table[at]));
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
  }
  return {};
}

}  // namespace

// Records the run under its font file. The index of a glyph in Order is the code it is looked up
// by later, so glyphs must be added in the order they are drawn. The first text recorded for a
// glyph stays.
void TdxPdfTextMap::Add(const TdxGlyphRunData& ARun, const QRawFont& AFace) {
  TFace& face = FFaces[ARun.FontFile];
  if (face.Order.empty()) {
    face.Face = AFace;
    // The missing glyph takes code 0, so the first glyph drawn gets code 1.
    face.Order.push_back(0);
    face.Ordered.insert(0);
  }
  const size_t count = std::min(ARun.Glyphs.size(), ARun.Clusters.size());
  for (size_t i = 0; i < ARun.Glyphs.size(); ++i) {
    const uint16_t glyph = ARun.Glyphs[i];
    // Done before the skips below: a glyph without text still takes up a number, and leaving it
    // out would shift every later code.
    if (face.Ordered.insert(glyph).second) face.Order.push_back(glyph);
    // The missing glyph stands for whatever no face has: it gets no text.
    if (glyph == 0 || i >= count) continue;
    // The first glyph of a cluster shows its characters, up to the next cluster's start.
    const int32_t cluster = ARun.Clusters[i];
    if (i > 0 && ARun.Clusters[i - 1] == cluster) continue;
    // The previous glyph is known to be in another cluster, so looking at the next one settles it.
    const bool alone = i + 1 == count || ARun.Clusters[i + 1] != cluster;
    auto& texts = alone ? face.Texts : face.ClusterTexts;
    if (texts.count(glyph)) continue;
    const auto start = static_cast<size_t>(std::max(cluster, 0));
    size_t end = ARun.Text.size();
    // Takes the nearest larger cluster start instead of the next glyph's, which also works where
    // clusters run downwards. In "office" with clusters 0, 1, 4, 5 the second glyph covers 1 to 4
    // and reads "ffi".
    for (const int32_t other : ARun.Clusters)
      if (other > cluster) end = std::min(end, static_cast<size_t>(other));
    if (start < end) texts.emplace(glyph, ARun.Text.substr(start, end - start));
  }
}

namespace {

// Whether the engine's map gives each glyph of AOrder the character the face
// maps to that glyph, as it does when its numbering is the recorded one.
bool AgreesWith(const TCharacterMap& AEngineMap, const std::vector<uint16_t>& AOrder, const QRawFont& AFont) {
  for (const auto& [code, text] : AEngineMap) {
    // Codes never recorded and entries without a real character prove nothing either way and are
    // passed over.
    if (code >= AOrder.size() || text.empty() || text == std::u16string(1, u'\0')) continue;
    // Compares the first character only, which takes two units when it is a surrogate pair.
    const QString character = QString::fromStdU16String(text.substr(0, QChar::isHighSurrogate(text[0]) ? 2 : 1));
    const QList<quint32> glyphs = AFont.glyphIndexesForString(character);
    if (glyphs.isEmpty() || glyphs.first() != AOrder[code]) return false;
  }
  return true;
}

// Spells a ligature's presentation form ("\uFB01") out as its letters ("fi"), as a face
// whose character map names the form gives it to the ligature's glyph; whether any was.
bool SpellOutLigatures(TCharacterMap& AMap) {
  bool spelled = false;
  for (auto& entry : AMap) {
    std::u16string& text = entry.second;
    if (text.size() != 1 || text[0] < u'\uFB00' || text[0] > u'\uFB06') continue;
    // Compatibility normalization replaces the form with plain letters: U+FB03 becomes "ffi".
    text = QString(QChar(text[0])).normalized(QString::NormalizationForm_KC).toStdU16String();
    spelled = true;
  }
  return spelled;
}

}  // namespace

void TdxPdfTextMap::TFace::SetText(uint32_t ACode, std::map<uint32_t, std::u16string>& AMap) const {
  // ACode must be below Order.size().
  const uint16_t glyph = Order[ACode];
  if (const auto text = Texts.find(glyph); text != Texts.end()) {
    AMap[ACode] = text->second;
    return;
  }
  const auto engine = AMap.find(ACode);
  const bool engineHasText = engine != AMap.end() && !engine->second.empty() && engine->second != std::u16string(1, u'\0');
  // A base letter "e" that once began a two-glyph "é" keeps the engine's "e"; the cluster text
  // serves only where the engine has an empty entry, a NUL or none.
  if (const auto text = ClusterTexts.find(glyph); text != ClusterTexts.end() && !engineHasText) AMap[ACode] = text->second;
}

int32_t TdxPdfTextMap::Apply(const std::string& AFileName) const {
  if (FFaces.empty()) return 0;
  std::string pdf;
  {
    // The whole file in one read, not a character at a time.
    std::ifstream in(AFileName, std::ios::binary | std::ios::ate);
    pdf.resize(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    pdf.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  }
  // The last occurrences belong to the newest section of the file. Without a plain trailer the
  // file is left as it is.
  const size_t startXref = pdf.rfind("startxref"), trailerAt = pdf.rfind("trailer");
  if (startXref == NoPosition || trailerAt == NoPosition) return 0;
  const std::string_view trailer = std::string_view(pdf).substr(trailerAt, startXref - trailerAt);
  const auto previous = NumberAfter(std::string_view(pdf).substr(startXref), "startxref\n");
  const auto size = NumberAfter(trailer, "/Size"), root = NumberAfter(trailer, "/Root");
  if (!previous || !size || !root) return 0;

  std::vector<std::pair<const TFace*, QRawFont>> faces;
  for (const auto& item : FFaces)
    if (item.second.Face.isValid()) faces.emplace_back(&item.second, item.second.Face);
  std::string update;
  std::vector<std::pair<int64_t, size_t>> replaced;
  // Looks for the literal spelling of a composite font, then widens to its object: back to the
  // nearest " obj" and on to "endobj".
  for (size_t at = pdf.find("/Subtype /Type0"); at != NoPosition; at = pdf.find("/Subtype /Type0", at + 1)) {
    const size_t start = pdf.rfind(" obj", at), end = pdf.find("endobj", at);
    if (start == NoPosition || end == NoPosition) break;
    const std::string_view font = std::string_view(pdf).substr(start, end - start);
    const std::string name = NameAfter(font, "/BaseFont /");
    const auto toUnicode = NumberAfter(font, "/ToUnicode");
    const auto stream = toUnicode ? StreamOf(pdf, *toUnicode) : std::nullopt;
    if (!stream) continue;
    TCharacterMap map = ReadCharacterMap(*stream);
    bool recorded = false;
    for (const auto& [face, raw] : faces) {
      // The name alone does not settle it, as several font files may carry the same one; the
      // numbering must agree as well.
      if (PostScriptName(raw) != name || !AgreesWith(map, face->Order, raw)) continue;
      for (size_t code = 0; code < face->Order.size(); ++code) face->SetText(static_cast<uint32_t>(code), map);
      recorded = true;
      break;
    }
    // A face whose numbering the file contradicts still reads its ligatures as letters.
    if (!SpellOutLigatures(map) && !recorded) continue;
    const std::string body = WriteCharacterMap(map);
    // The object will start behind the file and what the update already holds: with a 10000-byte
    // file and a first object of 500 bytes, the offsets are 10000 and 10500.
    replaced.emplace_back(*toUnicode, pdf.size() + update.size());
    update += std::to_string(*toUnicode) + " 0 obj\n<< /Length " + std::to_string(body.size()) + " >>\nstream\n" +
              body + "endstream\nendobj\n";
  }
  if (replaced.empty()) return 0;
  const size_t xref = pdf.size() + update.size();
  update += "xref\n";
  char entry[32];
  for (const auto& [number, offset] : replaced) {
    // An entry has to be 20 bytes long, hence the padded offset and the space before the line end.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    update += std::to_string(number) + " 1\n" + entry;
  }
  // The update reuses existing object numbers, so /Size stays; /Prev leads readers to the earlier
  // table for all other objects.
  update += "trailer\n<< /Size " + std::to_string(*size) + " /Root " + std::to_string(*root) + " 0 R";
  if (const auto info = NumberAfter(trailer, "/Info")) update += " /Info " + std::to_string(*info) + " 0 R";
  update += " /Prev " + std::to_string(*previous) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  // Append mode keeps the existing bytes in place, on which the offsets above rely.
  std::ofstream out(AFileName, std::ios::binary | std::ios::app);
  out << update;
  return out ? static_cast<int32_t>(replaced.size()) : 0;
}
