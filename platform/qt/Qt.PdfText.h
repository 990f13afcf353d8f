#pragma once

#include "platform/Platform.Graphics.h"

#include <QRawFont>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The text of the glyphs drawn into a PDF. The PDF engine gives each glyph of a
// face the one character the face's character map has for it, so a ligature
// reads as nothing or as a presentation form ("ﬀ"), and search and copy fail.
// The map records the characters each glyph was drawn for, in the order the
// engine numbers the glyphs of its face subsets (first use, the missing glyph
// first); once the file is complete, each face's character map is replaced by
// an appended update of the file. A face whose numbering the file contradicts
// is left as the engine wrote it, but for its ligatures' presentation forms, which
// read as their letters.
// A glyph that is a cluster by itself (a letter, a ligature) reads as the
// cluster's characters. A cluster of several glyphs (a letter the face draws as
// base and mark) keeps the engine's character of each glyph, as its glyphs also
// stand alone elsewhere (the base letter); only a glyph the engine has no
// character for reads as the whole cluster.
class TdxPdfTextMap {
public:
  // AFace is the run's face as drawn, kept for reading the file's maps.
  void Add(const TdxGlyphRunData& ARun, const QRawFont& AFace);
  // Appends the corrected maps to the complete file AFileName; the number of
  // faces corrected.
  int32_t Apply(const std::string& AFileName) const;

private:
  struct TFace {
    QRawFont Face;
    std::vector<uint16_t> Order;
    std::unordered_set<uint16_t> Ordered;  // the glyphs of Order, looked up per glyph drawn
    std::unordered_map<uint16_t, std::u16string> Texts;         // of glyphs drawn alone in a cluster
    std::unordered_map<uint16_t, std::u16string> ClusterTexts;  // of glyphs that began a cluster of several
    // Puts the text of the glyph numbered ACode into AMap, the engine's map of the face.
    void SetText(uint32_t ACode, std::map<uint32_t, std::u16string>& AMap) const;
  };
  std::map<std::string, TFace> FFaces;
};
