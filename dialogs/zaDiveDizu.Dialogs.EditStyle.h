#pragma once

// The Modify Style dialog's engine half. Every style of the document is copied into the
// preview control's own document; the style being edited is the copy there of the
// source style, so the preview shows each change at once, and only ApplyChanges copies
// the edited copy back into the document (one undo step).

#include "dialogs/zaDiveDizu.Dialogs.EditStyleHelper.h"
#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

class TdxDocumentModel;
class TdxPieceTable;

// Parameters for a paragraph style or a character style; setting one source switches
// the mode.
void SetParagraphSourceStyle(TdxEditStyleFormControllerParameters& AParameters, TdxParagraphStyle* AStyle);
void SetCharacterSourceStyle(TdxEditStyleFormControllerParameters& AParameters, TdxCharacterStyle* AStyle);

class TdxEditStyleFormController : public TdxFormController {
public:
  // APreviewControl's document receives the style copies; both outlive the controller.
  TdxEditStyleFormController(IzaDiveDizuControl& APreviewControl, TdxEditStyleFormControllerParameters& AParameters);

  bool GetIsParagraphStyle() const { return FParameters.Values.ParagraphStyle != nullptr; }
  TdxParagraphStyle* GetParagraphSourceStyle() const { return FParameters.Values.ParagraphStyle; }
  TdxCharacterStyle* GetCharacterSourceStyle() const { return FParameters.Values.CharacterStyle; }
  TdxStyleBase& GetSourceStyle() const;
  TdxParagraphStyle* IntermediateParagraphStyle() const { return FIntermediateParagraphStyle; }
  TdxCharacterStyle* IntermediateCharacterStyle() const { return FIntermediateCharacterStyle; }
  TdxStyleBase& IntermediateStyle() const;
  TdxDocumentModel& Model() const { return *FModel; }
  TdxDocumentModel& IntermediateModel() const { return *FIntermediateModel; }
  const IdxDocumentModelUnitConverter& GetUnitConverter() const;

  TdxString GetStyleName() const;
  void SetStyleName(const TdxString& AName);
  TdxParagraphProperties& GetParagraphProperties() const;
  TdxCharacterProperties& GetCharacterProperties() const;
  // On the copy's own properties, with what its parent gives (without parent options).
  std::unique_ptr<TdxCharacterPropertyAccessor> GetCharacterPropertyAccessor() const;
  std::unique_ptr<TdxParagraphPropertyAccessor> GetParagraphPropertyAccessor() const;
  std::unique_ptr<TdxCharacterFormattingInfo> GetParentCharacterProperties() const;
  std::unique_ptr<TdxParagraphFormattingInfo> GetParentParagraphProperties() const;
  // What the copy shows, with the preview document's defaults.
  std::unique_ptr<TdxMergedCharacterProperties> GetIntermediateMergedCharacterProperties() const;
  std::unique_ptr<TdxMergedParagraphProperties> GetIntermediateMergedParagraphProperties() const;

  // The Font and Paragraph dialogs' results, property by property where they differ.
  void CopyCharacterPropertiesFromMerged(const TdxMergedCharacterProperties& AMerged);
  void CopyParagraphPropertiesFromMerged(const TdxMergedParagraphProperties& AMerged);
  void IncreaseSpacing();
  void DecreaseSpacing();
  void IncreaseIndent();
  void DecreaseIndent();
  // After the preview's Paragraph dialog: the tab stops its Tabs button put on the
  // preview's first paragraph, when they differ from AOwnTabsBefore.
  void ApplyTabsProperties(const TdxTabFormattingInfo& AOwnTabsBefore);
  std::unique_ptr<TdxTabFormattingInfo> GetPreviewFirstParagraphOwnTabs() const;
  // Sets the copy's parent or next style to the preview document's style of that name.
  void SetParent(const TdxStyleBase* ADocumentStyle);
  void SetNextParagraphStyle(const TdxParagraphStyle* ADocumentStyle);

  // The previous, sample and following paragraphs with the helper styles.
  void FillTempDiveDizu();
  void ChangePreviewControlCurrentStyle();
  TdxString GetAvailableStyleName(const TdxString& AName) const;
  bool IsValidName(const TdxString& AName) const;

  void ApplyChanges() override;

private:
  void CopyCharacterStyles();
  void CopyParagraphStyles();
  template <class TCollection>
  void CopyStyles(const TCollection& ASource, TCollection& ATarget);
  TdxPieceTable& PreviewPieceTable() const;
  TdxString GetParagraphText() const;
  void ApplyStyleToParagraphs();
  void ApplyCharacterStyleToParagraph(int32_t AParagraphIndex, int32_t AStyleIndex);

  TdxEditStyleFormControllerParameters& FParameters;
  int32_t FParagraphIndex;
  TdxParagraphStyle* FIntermediateParagraphStyle = nullptr;
  TdxCharacterStyle* FIntermediateCharacterStyle = nullptr;
  IzaDiveDizuControl* FControl;
  IzaDiveDizuControl& FPreviewControl;
  TdxDocumentModel* FModel;
  TdxDocumentModel* FIntermediateModel;
};
