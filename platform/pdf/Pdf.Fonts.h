#pragma once

#include "platform/Platform.Graphics.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TdxPdfWriter;

// The code units of ARun's text that the cluster of glyph AGlyph stands for: from the
// cluster's first to the next cluster's first, whatever the drawing order.
std::pair<size_t, size_t> ClusterTextRange(const TdxGlyphRunData& ARun, size_t AGlyph);

// The faces a PDF file draws glyph runs in, each embedded once at the end as the subset
// of the glyphs drawn, with the glyphs' numbers kept, their advances and their text: the
// characters each glyph was drawn for, so that search and copy read the document's text
// (a ligature as its letters, a symbol font's codes as the characters they stand for).
class TdxPdfFonts {
public:
  class TFace;

  TdxPdfFonts();
  ~TdxPdfFonts();
  TdxPdfFonts(const TdxPdfFonts&) = delete;
  TdxPdfFonts& operator=(const TdxPdfFonts&) = delete;

  // The face of AFileName; null when the file is not a font the file can embed. Its object
  // number is reserved in AWriter at the first use.
  TFace* FaceOf(const std::string& AFileName, TdxPdfWriter& AWriter);
  // Writes every face used.
  void Write(TdxPdfWriter& AWriter);

private:
  std::map<std::string, std::unique_ptr<TFace>> FFaces;  // null: not embeddable
  int32_t FNextName = 1;
};

class TdxPdfFonts::TFace {
public:
  TFace(std::string AFileName, int32_t AObject, std::string AResourceName);
  ~TFace();
  // Whether the file holds a face that can be embedded.
  bool Load();

  int32_t Object() const { return FObject; }
  // The name pages give the face in their resources ("F3").
  const std::string& ResourceName() const { return FResourceName; }
  // The advance of AGlyph in thousandths of the em.
  double Advance(uint16_t AGlyph);
  // Records the glyphs of ARun as drawn, with their text. The face's map gives each glyph
  // one text, that of its first use: answers, for each glyph of ARun, whether it shows other
  // text here (the missing-letter glyph drawn for different letters).
  std::vector<bool> Use(const TdxGlyphRunData& ARun);
  // The face's program cut to the glyphs drawn, compressed, and its size before; faces
  // may be cut at once on threads of their own.
  struct TProgram {
    std::vector<uint8_t> Data;
    size_t Length = 0;
  };
  TProgram Subset();
  void Write(TdxPdfWriter& AWriter, const TProgram& AProgram);

private:
  struct THarfBuzz;
  std::string ToUnicode() const;
  std::string Widths();
  // The characters of ACluster's glyphs AFirst..AEnd that each glyph shows on its own;
  // whether a lone glyph's known text differs from them.
  bool SetClusterText(const TdxGlyphRunData& ARun, size_t AFirst, size_t AEnd);

  std::string FFileName;
  int32_t FObject;
  std::string FResourceName;
  std::unique_ptr<THarfBuzz> FHarfBuzz;
  std::unordered_map<uint16_t, double> FAdvances;
  std::map<uint16_t, std::u16string> FTexts;  // every glyph drawn, with its text (maybe none)
};
