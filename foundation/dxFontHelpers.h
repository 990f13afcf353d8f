#pragma once

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.StableEntryStore.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.Fonts.h"
#include "platform/Platform.Geometry.h"

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

enum class TFontStyle : uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };
using TFontStyles = TdxEnumSet<TFontStyle, 4>;


enum class TdxTextDirection : uint8_t {
  LeftToRightTopToBottom = 0,
  TopToBottomRightToLeft = 1,
  TopToBottomLeftToRightRotated = 2,
  BottomToTopLeftToRight = 3,
  LeftToRightTopToBottomRotated = 4,
  TopToBottomRightToLeftRotated = 5
};

enum class TdxVerticalAlignment : uint8_t { Top = 0, Both = 1, Center = 2, Bottom = 3 };

class TdxFontCache;
class TdxFontInfo;

// ---------------------------------------------------------------------------
// Character coverage

// The characters LowValue..HiValue belong to Unicode subrange bit Bit.
struct TdxUnicodeSubrange {
  uint16_t LowValue = 0;
  uint16_t HiValue = 0;
  int32_t Bit = 0;
  bool ContainsChar(char16_t ACharacter) const { return LowValue <= ACharacter && ACharacter <= HiValue; }
};

// The Unicode subranges of the Basic Multilingual Plane with their bits in a
// font signature, ascending and not overlapping.
class TdxUnicodeRangeInfo {
public:
  TdxUnicodeRangeInfo();
  void AddSubrange(char16_t AStartCharacter, char16_t AEndCharacter, int32_t ABit);
  // The subrange of a character, null when no subrange has it.
  const TdxUnicodeSubrange* LookupSubrange(char16_t ACharacter) const;
  const std::vector<TdxUnicodeSubrange>& Ranges() const { return FRanges; }

private:
  void PopulateSubranges();
  std::vector<TdxUnicodeSubrange> FRanges;
};

struct TdxFontCharacterRange {
  int32_t Low = 0;
  int32_t Hi = 0;  // inclusive
  void CopyFrom(int32_t ALow, int32_t AHi) {
    Low = ALow;
    Hi = AHi;
  }
  void CopyFrom(const TdxGlyphRange& ARange) { CopyFrom(ARange.First, ARange.First + int32_t(ARange.Count) - 1); }
};

// The characters one font has (a bit per character) and its PANOSE number.
class TdxFontCharacterSet {
public:
  TdxFontCharacterSet(const std::vector<TdxFontCharacterRange>& ARanges, const TdxPanose& APanose);
  bool ContainsChar(char16_t ACharacter) const { return ACharacter < FBits.size() && FBits[ACharacter]; }
  // Characters are 16-bit, so a range ends at U+FFFF at most.
  void AddRange(const TdxFontCharacterRange& ARange);
  const TdxPanose& Panose() const { return FPanose; }
  // The sum of the squared differences of the ten PANOSE bytes.
  static int32_t CalculatePanoseDistance(const TdxFontCharacterSet& AFontCharacterSet1,
                                         const TdxFontCharacterSet& AFontCharacterSet2);

private:
  std::vector<bool> FBits;
  TdxPanose FPanose;
};
using TdxFontCharacterSetMap = std::map<TdxString, std::unique_ptr<TdxFontCharacterSet>>;

enum class TdxSupportedFontStyle : uint8_t { Regular = 0, Bold = 1, Italic = 2, Underline = 3, Strikeout = 4, BoldItalic = 5 };
using TdxSupportedFontStyles = TdxEnumSet<TdxSupportedFontStyle, 6>;

struct TdxSupportedFontStylesInfo {
  TdxSupportedFontStyles SupportedStyles;
  std::array<bool, 6> NativeStyles{};  // by TdxSupportedFontStyle
};

// An installed TrueType family as the installed-font scan found it.
class TdxTrueTypeFontInfo {
public:
  static constexpr int32_t TrueTypeFontType = 0x4;
  static constexpr int32_t SymbolCharsetFlag = 0x100;
  static constexpr int32_t FixedPitchFlag = 0x200;

  TdxTrueTypeFontInfo(TdxString AFontName, int32_t AFontType) : FFontName(std::move(AFontName)), FFontType(AFontType) {}
  const TdxString& FontName() const { return FFontName; }
  int32_t FontType() const { return FFontType; }
  // The supported styles, computed on the first call (the font dialogs ask).
  void GetStylesInfo(TdxSupportedFontStylesInfo& AInfo);

private:
  TdxString FFontName;
  int32_t FFontType;
  bool FSupportedStylesCalculated = false;
  TdxSupportedFontStylesInfo FSupportedStyles;
};
using TdxTrueTypeFontInfoMap = std::map<TdxString, std::unique_ptr<TdxTrueTypeFontInfo>>;
// Names as enumerated, sorted by name, each with the font's info (owned by the font cache's map).
using TdxTrueTypeFontList = std::vector<std::pair<TdxString, TdxTrueTypeFontInfo*>>;

// The code page of a character, for font substitution: the first code page a
// substitute font is known for whose converter round-trips the character,
// else the ANSI code page.
class TdxFontLink {
public:
  static int32_t GetCharCodePage(char16_t ACharacter);
};

// ---------------------------------------------------------------------------
// Creating fonts and reading their metrics

class TdxGdiFontHelper {
public:
  // The vertical metrics of a font as the raw tables give them.
  struct TFontMetrics {
    TdxTextMetric TextMetric;
    TdxOutlineTextMetric OutlineMetrics;
    uint16_t Ascender = 0;
    uint16_t Descender = 0;  // positive
    uint16_t LineGap = 0;
    uint16_t LineSpacing = 0;  // the sum of the three
    bool IsEastAsianFont = false;
    bool OS2TableRead = false;
    bool OutlineMetricsRead = false;
    bool HasVDMXTable = false;
    bool UseGlyphIndices = false;
  };

  // A font whose em is ASize / AFontSizeScale device units. A font that cannot
  // be made as asked is made as "Times New Roman", except a symbol font, which
  // keeps the family standing in for it; AActualName is the name used.
  static TdxPlatformFontHandle CreateFont(const TdxString& AFontName, TFontStyles AFontStyle, bool AUseOfficeFonts,
                                          TdxString& AActualName, float AFontSizeScale, float ASize);
  // For office fonts a raster font's TrueType replacement where that is installed.
  static TdxString GetActualFontName(const TdxString& AFontName, bool AUseOfficeFonts);
  static TFontMetrics GetFontMetrics(const IdxPlatformFont& AFont);
  static TdxSupportedFontStylesInfo GetSupportedFontStyles(const TdxString& AFontName);
  static TdxSupportedFontStyles NormalizeSupportedStyles(TdxSupportedFontStyles AStyles);
  // The character set of the ANSI code page, read once.
  static uint8_t DefaultCharSet();
};

// Measures single characters and strings in a font info's font, in layout units.
class TdxFontInfoMeasurer {
public:
  explicit TdxFontInfoMeasurer(const TdxDocumentLayoutUnitConverter* AUnitConverter)
      : FDpi(AUnitConverter->GetDpi()), FUnitConverter(AUnitConverter) {}
  virtual ~TdxFontInfoMeasurer() = default;

  float MeasureCharacterWidthF(char16_t ACharacter, const TdxFontInfo& AFontInfo) const;
  int32_t MeasureCharacterWidth(char16_t ACharacter, const TdxFontInfo& AFontInfo) const;
  TdxSize MeasureString(std::u16string_view AText, const TdxFontInfo& AFontInfo) const;
  // The widest advance of the digits 0 to 9, 0 when none is positive.
  float MeasureMaxDigitWidthF(const TdxFontInfo& AFontInfo) const;
  const TdxDocumentLayoutUnitConverter& UnitConverter() const { return *FUnitConverter; }

private:
  float FDpi;
  const TdxDocumentLayoutUnitConverter* FUnitConverter;
};

// What a layout engine passes to reach the font cache of its document.
class IdxFontsContainer {
public:
  virtual ~IdxFontsContainer() = default;
  virtual TdxFontCache* GetFontCache() = 0;
};

// ---------------------------------------------------------------------------
// Font infos

// One font at one size, style and script with the metrics the layout needs,
// all distances in layout units. Made once by a font cache and never changed
// after it is published, except for the lazily filled drawing-ability table.
class TdxFontInfo {
public:
  // Which characters the font can draw, as far as they were asked about.
  class TCharacterDrawingAbilityTable {
  public:
    TCharacterDrawingAbilityTable() : FDrawingAbility(1536), FCalculated(1536) {}
    bool GetDrawingAbility(char16_t ACharacter, bool& AAbility);
    void SetDrawingAbility(char16_t ACharacter, bool AValue);

  private:
    void Grow(char16_t ACharacter);
    std::vector<bool> FDrawingAbility;
    std::vector<bool> FCalculated;
  };
  using TUnicodeSubrangeBits = std::bitset<128>;

  TdxFontInfo(const TdxFontInfoMeasurer& AMeasurer, const TdxString& AFontName, float ADoubleFontSize,
              TFontStyles AFontStyle, bool AAllowCjkFont, bool AUseOfficeFonts);
  virtual ~TdxFontInfo() = default;
  TdxFontInfo(const TdxFontInfo&) = delete;
  TdxFontInfo& operator=(const TdxFontInfo&) = delete;

  // Whether the font can show the character, remembered per character.
  virtual bool CanDrawCharacter(const TdxUnicodeRangeInfo& ARangeInfo, char16_t ACharacter);
  // The normal-script font a sub- or superscript font belongs to, else itself.
  virtual const TdxFontInfo& GetBaseFontInfo(IdxFontsContainer& AContainer) const;
  int32_t GetBaseAscentAndFree(IdxFontsContainer& AContainer) const { return GetBaseFontInfo(AContainer).AscentAndFree(); }
  int32_t GetBaseDescent(IdxFontsContainer& AContainer) const { return GetBaseFontInfo(AContainer).Descent(); }

  // A font's glyph ranges plus Latin-1 and the symbol area U+F000..U+F0FF,
  // which every font counts as covering; empty when the font reports none.
  static std::vector<TdxFontCharacterRange> GetFontUnicodeRanges(const IdxPlatformFont& AFont);
  std::vector<TdxFontCharacterRange> GetFontCharacterRanges() const { return GetFontUnicodeRanges(*FGdiFontHandle); }

  bool ApplyCjkUnderline() const { return FApplyCjkUnderline; }
  int32_t Ascent() const { return FAscent; }
  int32_t AscentAndFree() const { return FAscent + FFree; }
  int32_t BaseFontIndex() const { return FBaseFontIndex; }
  int32_t Charset() const { return FCharset; }
  int32_t DashWidth() const { return FDashWidth; }
  int32_t Descent() const { return FDescent; }
  int32_t DotWidth() const { return FDotWidth; }
  int32_t DrawingOffset() const { return FDrawingOffset; }
  int32_t EqualSignWidth() const { return FEqualSignWidth; }
  const TdxString& FamilyName() const { return FFamilyName; }
  int32_t Free() const { return FFree; }
  const TdxPlatformFontHandle& GdiFontHandle() const { return FGdiFontHandle; }
  int32_t GdiOffset() const { return FGdiOffset; }
  bool IsCJKFont() const { return FIsCJKFont; }
  // The room added after each character, in layout units (negative condenses).
  int32_t LetterSpacing() const { return FLetterSpacing; }
  int32_t LineSpacing() const { return FLineSpacing; }
  float MaxDigitWidth() const { return FMaxDigitWidth; }
  int32_t MiddleDotWidth() const { return FMiddleDotWidth; }
  const TdxString& Name() const { return FName; }
  int32_t NonBreakingSpaceWidth() const { return FNonBreakingSpaceWidth; }
  const TdxPanose& Panose() const { return FPanose; }
  int32_t PilcrowSignWidth() const { return FPilcrowSignWidth; }
  float SizeInPoints() const { return FSizeInPoints; }
  int32_t SpaceWidth() const { return FSpaceWidth; }
  int32_t StrikeoutPosition() const { return FStrikeoutPosition; }
  int32_t StrikeoutThickness() const { return FStrikeoutThickness; }
  TFontStyles Style() const { return FStyle; }
  bool Bold() const { return FStyle.Contains(TFontStyle::fsBold); }
  bool Italic() const { return FStyle.Contains(TFontStyle::fsItalic); }
  bool Underline() const { return FStyle.Contains(TFontStyle::fsUnderline); }
  TdxPoint SubscriptOffset() const { return FSubscriptOffset; }
  TdxSize SubscriptSize() const { return FSubscriptSize; }
  TdxPoint SuperscriptOffset() const { return FSuperscriptOffset; }
  TdxSize SuperscriptSize() const { return FSuperscriptSize; }
  int32_t UnderlinePosition() const { return FUnderlinePosition; }
  int32_t UnderlineThickness() const { return FUnderlineThickness; }
  int32_t UnderscoreWidth() const { return FUnderscoreWidth; }
  bool UseGetGlyphIndices() const { return FUseGetGlyphIndices; }

protected:
  // Free space is the line spacing ascent and descent leave; when they exceed
  // it, the descent (and if need be the ascent) is cut to fit.
  virtual void AdjustFontParameters();
  virtual bool CalculateCanDrawCharacter(const TdxUnicodeRangeInfo& ARangeInfo, char16_t ACharacter);
  virtual void CalculateFontParameters(const TdxFontInfoMeasurer& AMeasurer, bool AAllowCjkFont, bool AUseOfficeFonts);
  virtual void CalculateSupportedUnicodeSubrangeBits();
  virtual void CreateFont(const TdxFontInfoMeasurer& AMeasurer, bool AUseOfficeFonts);

  void CalculateFontVerticalParameters(const TdxGdiFontHelper::TFontMetrics& AMetrics, float AFontSizeScale,
                                       bool AAllowCjkFont, bool AUseOfficeFonts);
  void CalculateCJKFontParameters(const TdxGdiFontHelper::TFontMetrics& AMetrics);
  void CalculateUnderlineAndStrikeoutParameters(const TdxGdiFontHelper::TFontMetrics& AMetrics);

  bool FApplyCjkUnderline = false;
  int32_t FAscent = 0;
  int32_t FBaseFontIndex = -1;
  std::unique_ptr<TCharacterDrawingAbilityTable> FCharacterDrawingAbilityTable;
  int32_t FCharset = 0;
  int32_t FCjkUnderlinePosition = 0;
  int32_t FCjkUnderlineSize = 0;
  int32_t FDashWidth = 0;
  int32_t FDescent = 0;
  int32_t FDotWidth = 0;
  int32_t FDrawingOffset = 0;
  int32_t FEqualSignWidth = 0;
  TdxString FFamilyName;
  int32_t FFree = 0;
  TdxPlatformFontHandle FGdiFontHandle;
  int32_t FGdiOffset = 0;
  bool FIsCJKFont = false;
  int32_t FLetterSpacing = 0;
  int32_t FLineSpacing = 0;
  float FMaxDigitWidth = 0;
  int32_t FMiddleDotWidth = 0;
  TdxString FName;
  int32_t FNonBreakingSpaceWidth = 0;
  TdxPanose FPanose{};
  int32_t FPilcrowSignWidth = 0;
  float FSizeInPoints = 0;
  int32_t FSpaceWidth = 0;
  int32_t FStrikeoutPosition = 0;
  int32_t FStrikeoutThickness = 0;
  TFontStyles FStyle;
  TdxPoint FSubscriptOffset;
  TdxSize FSubscriptSize;
  TdxPoint FSuperscriptOffset;
  TdxSize FSuperscriptSize;
  int32_t FUnderlinePosition = 0;
  int32_t FUnderlineThickness = 0;
  int32_t FUnderscoreWidth = 0;
  TUnicodeSubrangeBits FUnicodeSubrangeBits;
  bool FUnicodeSubrangeBitsCalculated = false;
  bool FUseGetGlyphIndices = false;

private:
  friend class TdxFontCache;
  std::mutex FDrawingAbilityLock;
};

// ---------------------------------------------------------------------------
// Font caches

// The font infos of one layout unit converter, each at a stable index. The
// installed-font scan, the character sets and font substitution are shared by
// all caches of the process.
class TdxFontCache {
public:
  TdxFontCache(TdxDocumentLayoutUnit AUnit, bool AUseOfficeFonts, float ADpi);
  virtual ~TdxFontCache();
  TdxFontCache(const TdxFontCache&) = delete;
  TdxFontCache& operator=(const TdxFontCache&) = delete;

  // Starts the installed-font scan; the program calls it at start-up so that
  // the scan runs while the main window is made. Caches wait for its end.
  static void InitializeClass();

  // A double font size (half points) and a letter spacing in twips in; the index of
  // the font info out. Fonts that differ only in their spacing are distinct infos, so
  // every measurement keyed by a font info keeps its spacing.
  virtual int32_t CalcFontIndex(const TdxString& AFontName, int32_t ADoubleFontSize, TFontStyles AFontStyle,
                                TdxCharacterFormattingScript AScript, int32_t ALetterSpacing = 0);
  TdxFontInfo* GetItem(int32_t AIndex) const;
  int32_t Count() const;
  int32_t GetCharsetByFontName(const TdxString& AFontName);

  // The characters of a font, made on first use; null when the font cannot be made.
  TdxFontCharacterSet* GetFontCharacterSet(const TdxString& AFontName);
  // A font that has ACharacter for a run in ASourceFontName (upper-cased), else the
  // source name. AFontCharacterSet receives the code-page candidate's set once
  // that candidate is found installed, whether or not the set has the character.
  void FindSubstituteFont(const TdxString& ASourceFontName, char16_t ACharacter, TdxString& AFontName,
                          TdxFontCharacterSet*& AFontCharacterSet);
  // True: the font can draw the character; false: mark boxes use the document's default font.
  virtual bool ShouldUseDefaultFontToDrawInvisibleCharacter(TdxFontInfo& AFontInfo, char16_t ACharacter);

  // The installed TrueType families by name, once the scan has finished.
  static TdxTrueTypeFontList CreateSystemTrueTypeFonts();
  static bool IsSystemTrueTypeFont(const TdxString& AUpperCaseName);
  // One step of the installed-font scan: the TrueType faces whose names are
  // not empty, do not begin with "@" (vertical variants) and are not listed yet.
  static void AddSystemTrueTypeFonts(const std::vector<TdxFontFace>& AFaces, TdxTrueTypeFontInfoMap& AFonts);

  // The lookup key: script, style and size in the low 32 bits, the ELF hash of
  // the upper-cased name in the high 32 bits. Names are compared on a key match.
  static uint64_t CalcHash(std::u16string_view AFontName, int32_t ASize, TFontStyles AFontStyle,
                           TdxCharacterFormattingScript AScript);

  const TdxDocumentLayoutUnitConverter& UnitConverter() const { return *FUnitConverter; }
  // The layout unit the fonts are measured in.
  TdxDocumentLayoutUnit Unit() const { return FUnit; }
  bool UseOfficeFonts() const { return FUseOfficeFonts; }

protected:
  // The letter spacing of these is in layout units; the base of a script font has none.
  virtual int32_t CalcNormalFontIndex(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                                      int32_t ALetterSpacing = 0);
  int32_t CalcSubscriptFontIndex(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                                 int32_t ALetterSpacing);
  int32_t CalcSuperscriptFontIndex(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                                   int32_t ALetterSpacing);
  int32_t CalcScriptFontIndex(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                              TdxCharacterFormattingScript AScript, int32_t ALetterSpacing);
  // Finds or makes the font info; a sub- or superscript font belongs to ABaseFontIndex.
  int32_t CalcFontIndexCore(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                            TdxCharacterFormattingScript AScript, int32_t ABaseFontIndex, int32_t ALetterSpacing);

private:
  class TTrueTypeFontLoader;
  struct TClassState;
  friend class TdxFontCacheManager;
  // The state shared by all caches: the installed fonts, the character sets,
  // the subrange table, the scan and the manager's caches.
  static TClassState& ClassState();
  // Waits for the installed-font scan, starting it first when it never ran.
  static void CheckInitialize();

  int32_t FindFontIndex(uint64_t AKey, std::u16string_view AFontName, int32_t ABaseFontIndex,
                        int32_t ALetterSpacing) const;
  int32_t AddFontInfo(uint64_t AKey, std::unique_ptr<TdxFontInfo> AFontInfo);
  void AttachToBase(TdxFontInfo& AScriptFont, TdxCharacterFormattingScript AScript, int32_t ABaseFontIndex) const;
  std::unique_ptr<TdxFontCharacterSet> CreateFontCharacterSet(const TdxString& AFontName) const;
  static std::unique_ptr<TdxFontCharacterSet> CreateInstalledFontCharacterSet(const TdxString& AFontName);
  // FindSubstituteFont's search, under the class state's lock.
  static TdxString FindSubstituteFontCore(const TdxString& ASourceFontName, char16_t ACharacter,
                                          TdxFontCharacterSet*& AFontCharacterSet);

  std::unordered_map<TdxString, int32_t> FCharsets;
  std::unordered_multimap<uint64_t, int32_t> FIndexHash;
  // The font infos by index: a lookup by index takes no lock (the layout asks for each box's
  // font).
  TdxStableEntryStore<std::unique_ptr<TdxFontInfo>> FItems;
  TdxDocumentLayoutUnit FUnit;
  std::unique_ptr<TdxDocumentLayoutUnitConverter> FUnitConverter;
  std::unique_ptr<TdxFontInfoMeasurer> FMeasurer;
  bool FUseOfficeFonts;
  // Creation is serialised by FLock; the lookups by name and charset take FItemsLock
  // shared, the publication of a new font info takes it exclusively.
  std::mutex FLock;
  mutable std::shared_mutex FItemsLock;
};

// One font cache per distinct layout unit converter, kept until shutdown.
class TdxFontCacheManager {
public:
  static TdxFontCache* GetFontCache(TdxDocumentLayoutUnit AUnit, float ADpi) { return GetOfficeFontCache(AUnit, ADpi); }
  static TdxFontCache* GetOfficeFontCache(TdxDocumentLayoutUnit AUnit, float ADpi);
  static TdxFontCache* GetVCLFontCache(TdxDocumentLayoutUnit AUnit, float ADpi);

private:
  static TdxFontCache* GetCache(std::vector<std::unique_ptr<TdxFontCache>>& AItems, TdxDocumentLayoutUnit AUnit,
                                bool AUseOfficeFonts, float ADpi);
};
