#pragma once

// The styles part: each w:style is collected into a private record and, when it closes,
// found by name or made in the model; the ids, bases, links and next styles it names
// are resolved only after the whole part, so they may point forward.

#include "formats/docx/zaDiveDizu.Import.OpenXml.ParagraphProperties.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.RunProperties.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.Properties.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TdxCharacterFormattingBase;
class TdxParagraphFormattingBase;
class TdxCharacterStyle;
class TdxParagraphStyle;
class TdxStyleBase;
class TdxTabFormattingInfo;
class TdxTableStyle;
class TdxTableCellStyle;
enum class TzaDiveDizuConditionalTableStyleFormattingType : uint8_t;

// What one w:style tied its file id to.
struct TdxOpenXmlStyleInfo {
  std::string FStyleId;
  std::string FParentStyleId;
  int32_t FStyleIndex = -1;
  std::string FLinkedStyleId;
  std::string FNextStyleId;
  // -1 without w:numPr/w:numId; -2 for a w:numId of 0 (explicitly no list).
  int32_t FNumberingId = -1;
  int32_t FListLevelIndex = 0;
};

class TdxOpenXmlStyleInfoCollection {
public:
  void Add(std::unique_ptr<TdxOpenXmlStyleInfo> AInfo);
  const std::vector<std::unique_ptr<TdxOpenXmlStyleInfo>>& Items() const { return FItems; }
  // The first info of exactly that id; none for an empty id.
  const TdxOpenXmlStyleInfo* LookupStyleById(std::string_view AId) const;

private:
  std::vector<std::unique_ptr<TdxOpenXmlStyleInfo>> FItems;
  // Every paragraph and run looks its style up: the first info of each id.
  std::map<std::string, const TdxOpenXmlStyleInfo*, std::less<>> FById;
};

// The formatting one style or one conditional block collects before it has a model style
// (working copies outside the model, so their changes need no update bracket).
class TdxOpenXmlTableFormattingInfo final : public IdxCellPropertiesOwner {
public:
  explicit TdxOpenXmlTableFormattingInfo(TdxDocumentModel& ADocumentModel);
  ~TdxOpenXmlTableFormattingInfo();

  TdxCharacterFormattingBase& CharacterFormatting() const { return *FCharacterFormatting; }
  TdxParagraphFormattingBase& ParagraphFormatting() const { return *FParagraphFormatting; }
  TdxTabFormattingInfo& Tabs() const { return *FTabs; }
  // None until the element that sets them is read; each read starts from the defaults.
  TdxTableProperties* TableProperties() const { return FTableProperties.get(); }
  TdxTableRowProperties* TableRowProperties() const { return FTableRowProperties.get(); }
  TdxTableCellProperties* TableCellProperties() const { return FTableCellProperties.get(); }
  TdxTableProperties& ResetTableProperties();
  TdxTableRowProperties& ResetTableRowProperties();
  TdxTableCellProperties& ResetTableCellProperties();
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;
  TzaDiveDizuConditionalTableStyleFormattingType ConditionType() const { return FConditionType; }
  void SetConditionType(TzaDiveDizuConditionalTableStyleFormattingType AValue) { FConditionType = AValue; }

private:
  TzaDiveDizuConditionalTableStyleFormattingType FConditionType;
  std::unique_ptr<TdxCharacterFormattingBase> FCharacterFormatting;
  std::unique_ptr<TdxParagraphFormattingBase> FParagraphFormatting;
  std::unique_ptr<TdxTabFormattingInfo> FTabs;
  TdxDocumentModel* FDocumentModel;
  std::unique_ptr<TdxTableProperties> FTableProperties;
  std::unique_ptr<TdxTableRowProperties> FTableRowProperties;
  std::unique_ptr<TdxTableCellProperties> FTableCellProperties;
};

// w:styles
class TdxStylesDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// What a style and a conditional block share: the record and its w:pPr and w:rPr.
class TdxStyleDestinationBase : public TdxElementDestination {
public:
  explicit TdxStyleDestinationBase(TdxWordProcessingMLBaseImporter& AImporter);
  ~TdxStyleDestinationBase() override;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxOpenXmlTableFormattingInfo& StyleInfo() const { return *FStyleInfo; }
  int32_t NumberingId() const { return FNumberingId; }
  void SetNumberingId(int32_t AValue) { FNumberingId = AValue; }
  int32_t ListLevelIndex() const { return FListLevelIndex; }
  void SetListLevelIndex(int32_t AValue) { FListLevelIndex = AValue; }

protected:
  static TdxElementHandlerTable CreateElementHandlerTable();
  std::unique_ptr<TdxOpenXmlTableFormattingInfo> ReleaseStyleInfo() { return std::move(FStyleInfo); }

private:
  std::unique_ptr<TdxOpenXmlTableFormattingInfo> FStyleInfo;
  int32_t FNumberingId = -1;
  int32_t FListLevelIndex = 0;
};

// w:style
class TdxStyleDestination : public TdxStyleDestinationBase {
public:
  using TdxStyleDestinationBase::TdxStyleDestinationBase;
  ~TdxStyleDestination() override;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

  void SetParentId(std::string AValue) { FParentId = std::move(AValue); }
  void SetLinkedStyleId(std::string AValue) { FLinkedStyleId = std::move(AValue); }
  void SetNextStyleId(std::string AValue) { FNextStyleId = std::move(AValue); }
  void SetStyleName(std::string AValue) { FStyleName = std::move(AValue); }
  void SetHidden(bool AValue) { FHidden = AValue; }
  void SetSemiHidden(bool AValue) { FSemiHidden = AValue; }
  void SetQFormat(bool AValue) { FQFormat = AValue; }
  void AddStyleConditionalTableFormatting(std::unique_ptr<TdxOpenXmlTableFormattingInfo> AInfo);

protected:
  virtual int32_t ImportParagraphStyleCore();
  virtual int32_t ImportCharacterStyleCore();
  virtual int32_t ImportTableStyleCore();
  virtual int32_t ImportTableCellStyleCore();
  virtual int32_t ImportNumberingStyleCore();
  virtual std::unique_ptr<TdxOpenXmlStyleInfo> ImportStyleCore(int32_t AStyleIndex) const;
  virtual void ApplyParagraphStyleProperties(TdxParagraphStyle& AStyle);
  virtual void ApplyCharacterStyleProperties(TdxCharacterStyle& AStyle);
  virtual void ApplyTableStyleProperties(TdxTableStyle& AStyle);
  virtual void ApplyTableCellStyleProperties(TdxTableCellStyle& AStyle);
  virtual void ApplyConditionalTableFormattingInfo(TdxTableStyle& AStyle, const TdxOpenXmlTableFormattingInfo& AInfo);

private:
  // The first default-flagged style of a type becomes the model's default (index 0);
  // else the style of that name, else a new one.
  void ImportStyle();
  template <class TStyle, class TCollection>
  int32_t FindOrCreateStyle(TCollection& AStyles, bool& ADefaultProcessed, void (TdxStyleDestination::*AApply)(TStyle&));
  void ApplyCommonProperties(TdxStyleBase& AStyle) const;

  std::string FId;
  std::string FStyleType;
  std::string FParentId;
  std::string FLinkedStyleId;
  std::string FStyleName;
  bool FSemiHidden = false;
  bool FHidden = false;
  bool FIsDefaultStyle = false;
  bool FQFormat = false;
  std::string FNextStyleId;
  std::vector<std::unique_ptr<TdxOpenXmlTableFormattingInfo>> FConditionalTableFormattingInfoList;
};

// w:tblStylePr: one conditional block, handed to its style when it closes.
class TdxStyleConditionalTableFormatting : public TdxStyleDestinationBase {
public:
  TdxStyleConditionalTableFormatting(TdxWordProcessingMLBaseImporter& AImporter, TdxStyleDestination& AStyleDestination)
      : TdxStyleDestinationBase(AImporter), FStyleDestination(&AStyleDestination) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

private:
  TdxStyleDestination* FStyleDestination;
};

// The leaves of w:style that carry one w:val.
class TdxStyleLeafElementDestination : public TdxLeafElementDestination {
public:
  TdxStyleLeafElementDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxStyleDestination& AStyleDestination)
      : TdxLeafElementDestination(AImporter), FStyleDestination(&AStyleDestination) {}

protected:
  TdxStyleDestination& StyleDestination() const { return *FStyleDestination; }

private:
  TdxStyleDestination* FStyleDestination;
};

// w:basedOn, w:name, w:link, w:next: the w:val text into one setter.
template <void (TdxStyleDestination::*Setter)(std::string)>
class TdxStyleTextValueDestination : public TdxStyleLeafElementDestination {
public:
  using TdxStyleLeafElementDestination::TdxStyleLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:hidden, w:semiHidden, w:qFormat: on/off, true without a w:val.
template <void (TdxStyleDestination::*Setter)(bool)>
class TdxStyleOnOffValueDestination : public TdxStyleLeafElementDestination {
public:
  using TdxStyleLeafElementDestination::TdxStyleLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

using TdxStyleParentIdDestination = TdxStyleTextValueDestination<&TdxStyleDestination::SetParentId>;
using TdxStyleNameDestination = TdxStyleTextValueDestination<&TdxStyleDestination::SetStyleName>;
using TdxLinkedStyleIdDestination = TdxStyleTextValueDestination<&TdxStyleDestination::SetLinkedStyleId>;
using TdxNextStyleDestination = TdxStyleTextValueDestination<&TdxStyleDestination::SetNextStyleId>;
using TdxStyleHiddenDestination = TdxStyleOnOffValueDestination<&TdxStyleDestination::SetHidden>;
using TdxStyleSemiHiddenDestination = TdxStyleOnOffValueDestination<&TdxStyleDestination::SetSemiHidden>;
using TdxStyleQFormatDestination = TdxStyleOnOffValueDestination<&TdxStyleDestination::SetQFormat>;

// w:pPr of a style: its w:numPr goes to the style destination.
class TdxStyleParagraphPropertiesDestination : public TdxParagraphPropertiesBaseDestination {
public:
  TdxStyleParagraphPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                         TdxStyleDestinationBase& AStyleDestination,
                                         IdxParagraphProperties& AProperties, TdxTabFormattingInfo& ATabs)
      : TdxParagraphPropertiesBaseDestination(AImporter, AProperties, ATabs), FStyleDestination(&AStyleDestination) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  int32_t GetNumberingId() const override { return FStyleDestination->NumberingId(); }
  void SetNumberingId(int32_t AValue) override { FStyleDestination->SetNumberingId(AValue); }
  int32_t GetListLevelIndex() const override { return FStyleDestination->ListLevelIndex(); }
  void SetListLevelIndex(int32_t AValue) override { FStyleDestination->SetListLevelIndex(AValue); }

private:
  TdxStyleDestinationBase* FStyleDestination;
};

// w:rPr of a style.
class TdxStyleRunPropertiesDestination : public TdxRunPropertiesBaseDestination {
public:
  using TdxRunPropertiesBaseDestination::TdxRunPropertiesBaseDestination;
};

// w:tblPr, w:trPr and w:tcPr of a style.
class TdxStyleTablePropertiesDestination : public TdxTablePropertiesDestinationCore {
public:
  using TdxTablePropertiesDestinationCore::TdxTablePropertiesDestinationCore;
};

class TdxStyleTableRowPropertiesDestination : public TdxTableRowPropertiesDestination {
public:
  using TdxTableRowPropertiesDestination::TdxTableRowPropertiesDestination;
};

class TdxStyleTableCellPropertiesDestination : public TdxTableCellPropertiesDestinationCore {
public:
  using TdxTableCellPropertiesDestinationCore::TdxTableCellPropertiesDestinationCore;
};

// w:docDefaults
class TdxDocumentDefaultsDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// w:rPrDefault: 10-point "Times New Roman" unless its w:rPr says otherwise.
class TdxDocumentDefaultRunPropertiesDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:pPrDefault: single spacing, nothing before or after, unless its w:pPr says otherwise.
class TdxDocumentDefaultParagraphPropertiesDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:rPrDefault/w:rPr into the model's default character properties.
class TdxInnerDefaultRunPropertiesDestination : public TdxRunPropertiesBaseDestination {
public:
  explicit TdxInnerDefaultRunPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter);

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
};

// w:pPrDefault/w:pPr into the model's default paragraph properties; its tab stops are
// read into a list of its own and dropped, and it has no numbering.
class TdxInnerDefaultParagraphPropertiesDestination : public TdxParagraphPropertiesBaseDestination {
public:
  explicit TdxInnerDefaultParagraphPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter);
  ~TdxInnerDefaultParagraphPropertiesDestination() override;

  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  int32_t GetNumberingId() const override { return -1; }
  void SetNumberingId(int32_t) override {}
  int32_t GetListLevelIndex() const override { return -1; }
  void SetListLevelIndex(int32_t) override {}

private:
  explicit TdxInnerDefaultParagraphPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                                         std::unique_ptr<TdxTabFormattingInfo> ATabs);

  std::unique_ptr<TdxTabFormattingInfo> FOwnTabs;
};
