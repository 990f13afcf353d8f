#pragma once

// The base of every HTML tag handler, the input position that carries the current
// formatting, the saved positions of open tags, the HTML font-size scale and the
// colour, border and alignment readers the handlers share.

#include "formats/core/zaDiveDizu.Import.CSSParser.h"
#include "formats/html/zaDiveDizu.Import.Html.HTMLParser.h"
#include "foundation/dxFontHelpers.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The pieces of a CSS value between single blanks, empty pieces dropped.
std::vector<std::u16string_view> SplitAtBlanks(std::u16string_view AText);
// A whole decimal integer of an attribute, optionally signed; none for anything else.
std::optional<int64_t> ParseHtmlInteger(std::u16string_view AText);

class TdxCustomHtmlImporter;
class TdxDocumentModel;
class TdxTagBase;
class IdxDocumentModelUnitConverter;

class TdxHtmlParagraphAlignment {
public:
  TzaDiveDizuParagraphAlignment AlignmentValue() const { return FAlignmentValue; }
  void SetAlignmentValue(TzaDiveDizuParagraphAlignment AValue) {
    FAlignmentValue = AValue;
    FUseAlignment = true;
  }
  bool UseAlignment() const { return FUseAlignment; }
  void ResetDefaultAlignment() {
    FAlignmentValue = TzaDiveDizuParagraphAlignment::Left;
    FUseAlignment = false;
  }
  void CopyFrom(const TdxHtmlParagraphAlignment& AOther) { *this = AOther; }

private:
  TzaDiveDizuParagraphAlignment FAlignmentValue = TzaDiveDizuParagraphAlignment::Left;
  bool FUseAlignment = false;
};

// Where the reader's text goes and the formatting it gets, with what the enclosing
// tags gave to the next paragraph, list item, table, row, cell and image.
class TdxHtmlInputPosition final : public TdxInputPosition, public IdxCellPropertiesOwner {
public:
  explicit TdxHtmlInputPosition(TdxSimplePieceTable* APieceTable);
  TdxHtmlInputPosition(const TdxHtmlInputPosition&) = delete;
  TdxHtmlInputPosition& operator=(const TdxHtmlInputPosition&) = delete;
  ~TdxHtmlInputPosition();

  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;

  // Everything but the log position, the paragraph index and the next row height.
  void CopyFrom(const TdxHtmlInputPosition& AOther);
  void CopyParagraphFormattingFrom(const TdxHtmlInputPosition& AOther);

  TdxParagraphFormattingBase& ParagraphFormatting() const { return *FParagraphFormatting; }
  TdxHtmlListLevelProperties& ListLevelProperties() const { return *FListLevelProperties; }
  int32_t LevelIndex() const { return FLevelIndex; }
  // Levels of 9 or more are ignored.
  void SetLevelIndex(int32_t AValue);
  int32_t AdditionalIndent() const { return FAdditionalIndent; }
  void SetAdditionalIndent(int32_t AValue) { FAdditionalIndent = AValue; }
  TdxHtmlParagraphAlignment& DefaultAlignment() { return FDefaultAlignment; }
  const TdxHtmlParagraphAlignment& DefaultAlignment() const { return FDefaultAlignment; }
  TdxHtmlTableProperties& TableProperties() const { return *FTableProperties; }
  TdxTableCellProperties& CellProperties() const { return *FCellProperties; }
  TdxHtmlTableRowProperties& RowProperties() const { return *FRowProperties; }
  TdxTabFormattingInfo& ParagraphTabs() const { return *FParagraphTabs; }
  int32_t TableCellRowSpan() const { return FTableCellRowSpan; }
  // A negative span raises the argument error for "RowSpan".
  void SetTableCellRowSpan(int32_t AValue);
  int32_t NextTableRowHeight() const { return FNextTableRowHeight; }
  void SetNextTableRowHeight(int32_t AValue) { FNextTableRowHeight = AValue; }
  TdxHtmlImageProperties& ImageProperties() const { return *FImageProperties; }
  TdxHtmlCssFloat CssFloat() const { return FCssFloat; }
  void SetCssFloat(TdxHtmlCssFloat AValue) { FCssFloat = AValue; }

private:
  std::unique_ptr<TdxParagraphFormattingBase> FParagraphFormatting;
  std::unique_ptr<TdxHtmlListLevelProperties> FListLevelProperties;
  int32_t FLevelIndex = -1;
  int32_t FAdditionalIndent = 0;
  TdxHtmlParagraphAlignment FDefaultAlignment;
  std::unique_ptr<TdxHtmlTableProperties> FTableProperties;
  std::unique_ptr<TdxTableCellProperties> FCellProperties;
  std::unique_ptr<TdxHtmlTableRowProperties> FRowProperties;
  std::unique_ptr<TdxTabFormattingInfo> FParagraphTabs;
  int32_t FTableCellRowSpan = 1;
  int32_t FNextTableRowHeight = 0;
  std::unique_ptr<TdxHtmlImageProperties> FImageProperties;
  TdxHtmlCssFloat FCssFloat = TdxHtmlCssFloat::NotSet;
};

// The HTML font-size index, 1 to 7, shared by the whole import.
class TdxHtmlFontSize {
public:
  static constexpr int32_t DefaultIndex = 3;

  // Points; an index below 1 counts as 1, above 7 as 7.
  static double GetFontSize(int32_t AIndex);
  // Half points: the ceiling of twice the points.
  static int32_t GetDoubleFontSize(int32_t AIndex);

  int32_t Index() const { return FIndex; }
  void SetIndex(int32_t AValue) { FIndex = AValue; }
  // One step up (at most 7) or down (at least 1), for good.
  double GetLargerFontSize();
  int32_t GetLargerDoubleFontSize();
  double GetSmallerFontSize();
  int32_t GetSmallerDoubleFontSize();

private:
  int32_t FIndex = DefaultIndex;
};

// A tag that was opened and not closed yet, with the input position from before it.
class TdxOpenHtmlTag {
public:
  TdxOpenHtmlTag(TdxTagBase* ATag, TdxSimplePieceTable* APieceTable);
  TdxTagBase* Tag() const { return FTag; }
  TdxHtmlInputPosition& OldPosition() const { return *FOldPosition; }
  TdxString ToString() const;

private:
  TdxTagBase* FTag;
  std::unique_ptr<TdxHtmlInputPosition> FOldPosition;
};

// Attribute names (upper case) to what they do to the handler.
using TdxAttributeKeywordHandler = void (*)(TdxCustomHtmlImporter& AImporter, const TdxString& AValue,
                                            TdxTagBase& ATag);
using TdxAttributeKeywordTranslatorTable = std::unordered_map<TdxString, TdxAttributeKeywordHandler>;

// The CSS border style names; unknown names give the caller's default.
class TdxBorderLineStyleTable {
public:
  TdxBorderLineStyleTable() = delete;
  static TdxBorderLineStyle GetEnumValue(std::u16string_view AText, TdxBorderLineStyle ADefault);
  static TdxString GetStringValue(TdxBorderLineStyle AValue, TdxBorderLineStyle ADefault);
};

class TdxTagBase {
public:
  explicit TdxTagBase(TdxCustomHtmlImporter* AImporter);
  TdxTagBase(const TdxTagBase&) = delete;
  TdxTagBase& operator=(const TdxTagBase&) = delete;
  virtual ~TdxTagBase();

  virtual const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const;
  virtual bool GetCanAppendToTagStack() const { return true; }
  virtual bool GetShouldBeIgnored() const { return false; }
  virtual bool GetApplyStylesToInnerHtml() const { return true; }
  // The matching style rules, then the style attribute; the paragraph properties they set.
  virtual TdxParagraphFormattingOptions ApplyCssProperties();
  virtual void FindKeywordInAttributeTable();
  // What the tag itself means (bold, a paragraph, …).
  virtual void ApplyTagProperties() = 0;
  virtual void OpenTagProcessCore() {}
  virtual bool ShouldAddParagraph() const;
  virtual void AppendText(const TdxString& AText);
  // Verbatim text keeps its line breaks.
  virtual void AppendContent(const TdxString& AText, bool AVerbatim);
  virtual void ApplyProperties();
  // Takes the formatting of the handler of the stack entry being closed.
  virtual void BeforeDeleteTagFromStack(int32_t AIndex);
  // False: the importer decodes.
  virtual bool DecodeStringContent(const TdxString& AText, TdxString& ADecoded);
  virtual void DeleteOldOpenTag() {}
  // An empty tag opens and stays open.
  virtual void EmptyTagProcess();
  virtual void FunctionalTagProcess() {}
  virtual TdxString GetAbsoluteUri(const TdxString& ABaseUri, const TdxString& AValue) const;
  virtual int32_t GetStartIndexAllowedSearchScope() const { return 0; }
  // Ends the paragraph.
  virtual void ParagraphFunctionalProcess();

  // Duplicates dropped, attributes read, properties applied, the tag's function run.
  void OpenTagProcess();
  TdxTag* GetTag() const;
  TdxDocumentModel* GetDocumentModel() const;
  TdxCustomHtmlImporter& Importer() const { return *FImporter; }
  TdxHtmlTagNameID Name() const { return FName; }
  const std::vector<TdxString>& Classes() const { return FClasses; }
  const TdxString& Id() const { return FId; }
  TdxCharacterFormattingBase& CharacterFormatting() const { return *FCharacterFormatting; }
  TdxCssProperties* StyleAttributeProperties() const { return FStyleAttributeProperties.get(); }

  static void StyleAttributeKeyword(TdxCustomHtmlImporter& AImporter, const TdxString& AValue, TdxTagBase& ATag);
  static void ClassAttributeKeyword(TdxCustomHtmlImporter& AImporter, const TdxString& AValue, TdxTagBase& ATag);
  static void IdAttributeKeyword(TdxCustomHtmlImporter& AImporter, const TdxString& AValue, TdxTagBase& ATag);
  void AddClass(const TdxString& AName) { FClasses.push_back(AName); }
  // The table every handler's table starts from: STYLE, CLASS, ID.
  static const TdxAttributeKeywordTranslatorTable& BaseAttributeTable();

  // Colours: empty (0) for text that names none.
  static TdxAlphaColor GetColorValue(std::u16string_view AText);
  static TdxAlphaColor GetColorByName(std::u16string_view AText);
  static TdxAlphaColor GetColorByRgb(std::u16string_view AText);
  // The two hexadecimal digits at AStart; none when they are not a pair.
  static std::optional<uint8_t> GetColor(std::u16string_view AText, size_t AStart);
  // The text after "rgb(": exactly three integers.
  static TdxAlphaColor ParseRGB(std::u16string_view AText);

  // Borders and widths of attributes and CSS.
  static TdxWidthUnitInfo ImportBorderWidthCore(const IdxDocumentModelUnitConverter& AConverter,
                                                std::u16string_view AText);
  static TdxWidthUnitInfo ConvertPixelsValueToWidthUnitInfo(const IdxDocumentModelUnitConverter& AConverter,
                                                            std::u16string_view AText);
  static TdxAlphaColor ImportColor(const IdxDocumentModelUnitConverter& AConverter, std::u16string_view AText);
  static void ImportBorderLineStyle(const IdxDocumentModelUnitConverter& AConverter, std::u16string_view AText,
                                    TdxHtmlBorderProperty& ABorder);
  static void ImportBordersLineStyles(const IdxDocumentModelUnitConverter& AConverter, std::u16string_view AText,
                                      TdxHtmlBordersProperties& ABorders);
  static void ImportBordersColors(const IdxDocumentModelUnitConverter& AConverter, std::u16string_view AText,
                                  TdxHtmlBordersProperties& ABorders);
  static void ImportBordersWidths(const IdxDocumentModelUnitConverter& AConverter, std::u16string_view AText,
                                  TdxHtmlBordersProperties& ABorders);

  static bool ReadParagraphAlignment(std::u16string_view AText, TzaDiveDizuParagraphAlignment& AAlignment);
  static TdxVerticalAlignment ReadVerticalAlignment(std::u16string_view AText);
  static bool ImportAlignment(std::u16string_view AText, TzaDiveDizuTableRowAlignment& AAlignment);
  // The parts between commas, letters only; empty parts dropped.
  static std::vector<TdxString> ParseMediaAttribute(std::u16string_view AText);

  void IgnoredMarginPropertiesFromBlockTags();
  void CopyActualCharacterProperties();
  void RemoveDuplicateAttributes();
  void ProcessIsEmptyParagraph();
  void ApplyCharacterProperties(int32_t ARunIndex);
  void CopyProperties();
  static TdxString CreateUri(const TdxString& ABaseUri, const TdxString& AValue);

protected:
  void SetId(TdxString AValue) { FId = std::move(AValue); }

private:
  TdxCustomHtmlImporter* FImporter;
  TdxHtmlTagNameID FName;
  std::vector<TdxString> FClasses;
  std::unique_ptr<TdxCharacterFormattingBase> FCharacterFormatting;
  TdxString FId;
  std::unique_ptr<TdxCssProperties> FStyleAttributeProperties;
};

// The stack index of the handler's own entry, searching from the top; -1 when it is not there.
int32_t StackIndexOf(const TdxTagBase& ATag);

// Prefixed tags ("o:p") resolved through the namespaces the html tag declares.
struct TdxNamespaceTagInfo {
  using TCreate = std::unique_ptr<TdxTagBase> (*)(TdxCustomHtmlImporter* AImporter);
  TdxHtmlTagNameID ID = TdxHtmlTagNameID::Unknown;
  TCreate Create = nullptr;
};
// Upper-case local names to their tags.
using TdxNamespaceTagInfos = std::unordered_map<TdxString, TdxNamespaceTagInfo>;

// A handler that means nothing of its own: an unresolved namespace tag.
class TdxPlainTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
};

class TdxNamespaceTag {
public:
  TdxNamespaceTag() = delete;
  // Namespace URI to its tags, made on first use.
  static void PopulateNamespaceTranslatorTable(const TdxString& ANamespace, TdxNamespaceTagInfos AInfos);
  static bool NamespaceContains(TdxCustomHtmlImporter& AImporter, std::u16string_view AText);
  static bool FindNamespaceTagInfo(TdxCustomHtmlImporter& AImporter, std::u16string_view AText,
                                   TdxNamespaceTagInfo& AInfo);
  // The handler of the current element; a plain tag with the Unknown id when nothing is found.
  static std::unique_ptr<TdxTagBase> Create(TdxCustomHtmlImporter* AImporter);
};
