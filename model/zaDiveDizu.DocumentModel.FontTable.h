#pragma once

// What a document's font table says of the fonts it names: the alternative
// name, the kind of face, the pitch, the PANOSE number and the character set.
// The readers fill it, the writers write its entries back, and the layout uses
// it to draw a font that is not installed in an installed face of its kind.
// The document model keeps one as a service; it is emptied with the document.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Fonts.h"

#include <cstdint>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

class TdxCustomDocumentModel;
class TdxCharacterFormattingInfo;

// The family of a font-table entry, with the values the binary formats give it.
enum class TdxFontFamilyKind : uint8_t { Auto = 0, Roman = 1, Swiss = 2, Modern = 3, Script = 4, Decorative = 5 };
enum class TdxFontPitchKind : uint8_t { Default = 0, Fixed = 1, Variable = 2 };

struct TdxDocumentFont {
  static constexpr int32_t NoCharset = -1;

  TdxString Name;
  TdxString AlternateName;
  TdxFontFamilyKind Family = TdxFontFamilyKind::Auto;
  TdxFontPitchKind Pitch = TdxFontPitchKind::Default;
  TdxPanose Panose{};  // all zero: not given
  int32_t Charset = NoCharset;

  bool HasPanose() const;
  bool operator==(const TdxDocumentFont&) const = default;
};

class TdxDocumentFontTable {
public:
  // Adds the entry, or replaces the one of the same name (letter case ignored).
  void Add(TdxDocumentFont AFont);
  void Clear();
  // The entries of AOther whose names this table lacks: copied text keeps the kinds
  // of its fonts, and the target's own entries stay.
  void AddAbsent(const TdxDocumentFontTable& AOther);
  // The entry of a name, letter case ignored; null when the table has none.
  const TdxDocumentFont* Find(std::u16string_view AName) const;
  const std::vector<TdxDocumentFont>& Fonts() const { return FFonts; }

  // The name the font cache measures and draws a font by: the name itself when
  // it is installed (or its family is, "Calibri Light" in "Calibri"), when the
  // table has no entry for it or when it is a symbol font; else the entry's
  // alternative name when that is installed; else, for a serif font, Times New
  // Roman, and for a sans serif or monospace font the installed family the
  // configuration prefers for that kind. A kind the entry does not tell leaves the name.
  TdxString LayoutFontName(const TdxString& AName) const;

private:
  std::vector<TdxDocumentFont> FFonts;
  // Layout threads ask while the answers are remembered.
  mutable std::mutex FLock;
  mutable std::unordered_map<TdxString, TdxString> FLayoutNames;
};

// The font table of a document model; null for a model without one.
TdxDocumentFontTable* FindDocumentFontTable(TdxCustomDocumentModel& AModel);

// The index in the model's font cache of a formatting's font, size and style,
// the font looked up by its layout name.
int32_t CalcDocumentFontIndex(TdxCustomDocumentModel& AModel, const TdxCharacterFormattingInfo& AInfo);
