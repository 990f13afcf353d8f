#pragma once

// The Table Style dialog's engine half. Every live table style of the document is
// copied into the preview control's own document; the style being edited is the copy
// there of the source style, so the 5 x 5 sample table shows each change at once, and
// only ApplyChanges writes the copy back into the document (one undo step). An area
// (header row, banded rows, ...) gets a conditional style only at its first change.

#include "dialogs/zaDiveDizu.Dialogs.EditStyleHelper.h"
#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <array>
#include <memory>

class TdxBordersBase;
class TdxDocumentModel;
class TdxPieceTable;
class TdxTable;

using TdxConditionalTableArea = TzaDiveDizuConditionalTableStyleFormattingType;

// The areas in the order the "Apply formatting to" list shows them.
inline constexpr std::array<TdxConditionalTableArea, 13> TableStyleDialogAreas{
    TdxConditionalTableArea::WholeTable,        TdxConditionalTableArea::FirstRow,
    TdxConditionalTableArea::LastRow,           TdxConditionalTableArea::FirstColumn,
    TdxConditionalTableArea::LastColumn,        TdxConditionalTableArea::OddRowBanding,
    TdxConditionalTableArea::EvenRowBanding,    TdxConditionalTableArea::OddColumnBanding,
    TdxConditionalTableArea::EvenColumnBanding, TdxConditionalTableArea::TopLeftCell,
    TdxConditionalTableArea::TopRightCell,      TdxConditionalTableArea::BottomLeftCell,
    TdxConditionalTableArea::BottomRightCell};

// The text of an area in the list.
TdxString GetConditionalTableAreaName(TdxConditionalTableArea AArea);

class TdxTableStyleFormControllerBase : public TdxFormController {
public:
  static constexpr int32_t SampleSize = 5;

  // APreviewControl's document receives the style copies; both outlive the controller.
  TdxTableStyleFormControllerBase(IzaDiveDizuControl& APreviewControl,
                                  TdxTableStyleFormControllerParameters& AParameters);

  virtual int32_t GetStyleIndex() const = 0;
  virtual TdxString GetStyleName() const = 0;
  virtual void SetStyleName(const TdxString& AName) = 0;
  virtual TdxCharacterProperties& GetCharacterProperties() = 0;
  virtual TdxParagraphProperties& GetParagraphProperties() = 0;
  virtual TdxTableCellProperties& GetTableCellProperties() = 0;
  virtual TdxTableProperties& GetTableProperties() = 0;
  virtual TdxTableConditionalStyleProperties& GetConditionalStyleProperties() = 0;
  virtual TdxTabProperties& GetTabs() = 0;
  virtual void SetCurrentStyle(TdxTable& ATable) = 0;
  virtual std::unique_ptr<TdxTabFormattingInfo> GetTabInfo() const = 0;
  virtual std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties() = 0;
  virtual std::unique_ptr<TdxMergedParagraphProperties> GetMergedParagraphProperties() = 0;
  virtual std::unique_ptr<TdxMergedCharacterProperties> GetMergedWithDefaultCharacterProperties() = 0;
  virtual std::unique_ptr<TdxMergedTableCellProperties> GetMergedTableCellProperties() = 0;
  virtual std::unique_ptr<TdxCharacterFormattingInfo> GetParentCharacterProperties() const = 0;
  virtual std::unique_ptr<TdxParagraphFormattingInfo> GetParentParagraphProperties() const = 0;
  virtual TdxParagraphFormattingOptions GetParentParagraphPropertiesOptions() const = 0;
  virtual std::unique_ptr<TdxTableCellGeneralSettingsInfo> GetParentTableCellProperties() const = 0;
  virtual TdxTableCellPropertiesOptions GetParentTableCellPropertiesOptions() const = 0;
  // Gives the current area its conditional style when it has none yet.
  virtual void AddStyle() = 0;
  virtual bool IsValidName(const TdxString& AName) const = 0;

  TdxConditionalTableArea ConditionalStyleType() const { return FConditionalStyleType; }
  void SetConditionalStyleType(TdxConditionalTableArea AValue) { FConditionalStyleType = AValue; }
  const std::array<TdxString, SampleSize * SampleSize>& TableContent() const { return FTableContent; }
  TdxDocumentModel& Model() const { return *FModel; }
  IzaDiveDizuControl& PreviewControl() const { return FControl; }
  TdxTableStyleFormControllerParameters& Parameters() const { return FParameters; }

  // Each first gives the area its conditional style, then changes one property where
  // it differs from what the parent gives.
  void ChangeConditionalCurrentFontNameValue(const TdxString& AValue);
  void ChangeConditionalCurrentDoubleFontSizeValue(int32_t AValue);
  void ChangeConditionalCurrentFontBoldValue(bool AValue);
  void ChangeConditionalCurrentFontItalicValue(bool AValue);
  void ChangeConditionalCurrentFontUnderlineTypeValue(TzaDiveDizuUnderlineType AValue);
  void ChangeConditionalCurrentForeColorValue(TdxAlphaColor AValue);
  // The shading goes into the area's paragraph background, not the cells'.
  void ChangeConditionalCurrentBackgroundColorValue(TdxAlphaColor AValue);
  void ChangeConditionalCurrentAlignmentValue(TdxVerticalAlignment AVertical, TzaDiveDizuParagraphAlignment AParagraph);
  // The Font and Paragraph dialogs' results, property by property where they differ.
  void CopyCharacterPropertiesFromMerged(const TdxMergedCharacterProperties& AMerged);
  void CopyParagraphPropertiesFromMerged(const TdxMergedParagraphProperties& AMerged);

protected:
  TdxPieceTable& PreviewPieceTable() const;

private:
  std::unique_ptr<TdxCharacterPropertyAccessor> CharacterAccessor();
  std::unique_ptr<TdxParagraphPropertyAccessor> ParagraphAccessor();
  std::unique_ptr<TdxTableCellPropertyAccessor> TableCellAccessor();

  std::array<TdxString, SampleSize * SampleSize> FTableContent;
  TdxTableStyleFormControllerParameters& FParameters;
  IzaDiveDizuControl& FControl;
  TdxDocumentModel* FModel;
  TdxConditionalTableArea FConditionalStyleType = TdxConditionalTableArea::WholeTable;
};

class TdxTableStyleFormController : public TdxTableStyleFormControllerBase {
public:
  TdxTableStyleFormController(IzaDiveDizuControl& APreviewControl, TdxTableStyleFormControllerParameters& AParameters);

  TdxTableStyle* GetTableSourceStyle() const { return Parameters().Values; }
  TdxTableStyle& EditedTableStyle() const { return *FEditedTableStyle; }
  // The document the source style lives in.
  TdxDocumentModel& DocumentModel() const;
  // None while the current area has no conditional style.
  TdxTableConditionalStyle* GetCurrentConditionalStyle() const;
  // The whole table's borders are the style's table borders; an area's are its cell borders.
  TdxBordersBase& GetCurrentBorders();

  int32_t GetStyleIndex() const override { return FEditedTableStyleIndex; }
  TdxString GetStyleName() const override;
  void SetStyleName(const TdxString& AName) override;
  TdxCharacterProperties& GetCharacterProperties() override;
  TdxParagraphProperties& GetParagraphProperties() override;
  TdxTableCellProperties& GetTableCellProperties() override;
  TdxTableProperties& GetTableProperties() override;
  TdxTableConditionalStyleProperties& GetConditionalStyleProperties() override;
  TdxTabProperties& GetTabs() override;
  void SetCurrentStyle(TdxTable& ATable) override;
  std::unique_ptr<TdxTabFormattingInfo> GetTabInfo() const override;
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties() override;
  std::unique_ptr<TdxMergedParagraphProperties> GetMergedParagraphProperties() override;
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedWithDefaultCharacterProperties() override;
  std::unique_ptr<TdxMergedTableCellProperties> GetMergedTableCellProperties() override;
  std::unique_ptr<TdxCharacterFormattingInfo> GetParentCharacterProperties() const override;
  std::unique_ptr<TdxParagraphFormattingInfo> GetParentParagraphProperties() const override;
  TdxParagraphFormattingOptions GetParentParagraphPropertiesOptions() const override;
  std::unique_ptr<TdxTableCellGeneralSettingsInfo> GetParentTableCellProperties() const override;
  TdxTableCellPropertiesOptions GetParentTableCellPropertiesOptions() const override;
  void AddStyle() override;
  bool IsValidName(const TdxString& AName) const override;

  // Sets the copy's parent to the preview document's style of the name of ADocumentStyle.
  void SetParent(const TdxTableStyle* ADocumentStyle);
  // Puts the sample table into the preview, formatted with the copy.
  void FillTempDiveDizu();
  // The preview's table highlights only the current area.
  void ChangeConditionalType();
  // The preview's first table; none before FillTempDiveDizu.
  TdxTable* PreviewTable() const;

  void ApplyChanges() override;

private:
  void ClearPreview();
  void CopyDocumentStyles();
  // The parent's conditional style of the current area.
  TdxTableConditionalStyle* GetParentConditionalStyle() const;
  TdxTable& InsertSampleTable();

  TdxTableStyle* FEditedTableStyle = nullptr;
  int32_t FEditedTableStyleIndex = -1;
};
