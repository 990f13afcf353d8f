#pragma once

// The Page Setup dialog's controller: a clone of the sections' merged page setup.
// Orientation turns the paper and the margins with it; a paper kind brings its size
// and a typed size finds its paper kind.

#include "dialogs/zaDiveDizu.Dialogs.PageSetupControllerBase.h"

#include <vector>

class TdxDocumentModel;
class TdxSection;

class TdxPageSetupFormController : public TdxParametersFormController<TdxPageSetupFormControllerParameters> {
public:
  using TOptionalInt = TdxPageSetupInfo::TOptionalInt;
  using TOptionalBool = TdxPageSetupInfo::TOptionalBool;
  // How near a typed size must come to a paper, in twips, to take its kind.
  static constexpr int32_t PaperKindTolerance = 240;

  explicit TdxPageSetupFormController(const TdxPageSetupFormControllerParameters& AParameters);

  TOptionalInt GetLeftMargin() const { return FPageSetupInfo->LeftMargin(); }
  void SetLeftMargin(TOptionalInt AValue) { FPageSetupInfo->SetLeftMargin(AValue); }
  TOptionalInt GetRightMargin() const { return FPageSetupInfo->RightMargin(); }
  void SetRightMargin(TOptionalInt AValue) { FPageSetupInfo->SetRightMargin(AValue); }
  TOptionalInt GetTopMargin() const { return FPageSetupInfo->TopMargin(); }
  void SetTopMargin(TOptionalInt AValue) { FPageSetupInfo->SetTopMargin(AValue); }
  TOptionalInt GetBottomMargin() const { return FPageSetupInfo->BottomMargin(); }
  void SetBottomMargin(TOptionalInt AValue) { FPageSetupInfo->SetBottomMargin(AValue); }
  TOptionalInt GetPaperWidth() const { return FPageSetupInfo->PaperWidth(); }
  void SetPaperWidth(TOptionalInt AValue) { FPageSetupInfo->SetPaperWidth(AValue); }
  TOptionalInt GetPaperHeight() const { return FPageSetupInfo->PaperHeight(); }
  void SetPaperHeight(TOptionalInt AValue) { FPageSetupInfo->SetPaperHeight(AValue); }
  TOptionalBool GetDifferentFirstPage() const { return FPageSetupInfo->DifferentFirstPage(); }
  void SetDifferentFirstPage(TOptionalBool AValue) { FPageSetupInfo->SetDifferentFirstPage(AValue); }
  TOptionalBool GetDifferentOddAndEvenPages() const { return FPageSetupInfo->DifferentOddAndEvenPages(); }
  void SetDifferentOddAndEvenPages(TOptionalBool AValue) { FPageSetupInfo->SetDifferentOddAndEvenPages(AValue); }
  std::optional<TzaDiveDizuSectionStartType> GetSectionStartType() const { return FPageSetupInfo->SectionStartType(); }
  void SetSectionStartType(std::optional<TzaDiveDizuSectionStartType> AValue) {
    FPageSetupInfo->SetSectionStartType(AValue);
  }
  TdxSectionPropertiesApplyType GetApplyType() const { return FPageSetupInfo->ApplyType(); }
  void SetApplyType(TdxSectionPropertiesApplyType AValue) { FPageSetupInfo->SetApplyType(AValue); }
  const TdxSectionPropertiesApplyTypes& GetAvailableApplyType() const { return FPageSetupInfo->AvailableApplyTypes(); }
  std::optional<TzaDiveDizuPaperKind> GetPaperKind() const { return FPageSetupInfo->PaperKind(); }
  TOptionalBool GetLandscape() const { return FPageSetupInfo->Landscape(); }
  TdxPageSetupFormInitialTabPage GetInitialTabPage() const { return FInitialTabPage; }
  int32_t GetCustomWidth() const { return FCustomWidth; }
  void SetCustomWidth(int32_t AValue) { FCustomWidth = AValue; }
  int32_t GetCustomHeight() const { return FCustomHeight; }
  void SetCustomHeight(int32_t AValue) { FCustomHeight = AValue; }

  // A named kind brings its size (turned for landscape), Custom or none the custom size.
  void SetPaperKind(std::optional<TzaDiveDizuPaperKind> AValue);
  // From a known orientation the paper and the margins turn along; from a mixed one only the flag changes.
  void SetLandscape(TOptionalBool AValue);
  static const TdxPaperKindList& GetFullPaperKindList();

  virtual void ChangeOrientation();
  // After the width or height was typed: the paper of that size, or Custom.
  virtual void UpdatePaperKind();
  // The last typed (or first) size, as the page stands.
  TdxSize CalculateCustomSize() const;
  // The margins must leave room on the page. Where the paper size is mixed, each
  // section the dialog applies to is checked against its own paper (and, for a margin
  // left mixed, its own margin).
  bool IsTopBottomMarginsValid() const;
  bool IsLeftRightMarginsValid() const;

  void ApplyChanges() override;

private:
  bool IsLandscape() const { return GetLandscape().value_or(false); }
  TdxDocumentModel& DocumentModel() const;
  // The sections OK would change, by the apply type.
  std::vector<const TdxSection*> TouchedSections() const;

  std::unique_ptr<TdxPageSetupInfo> FPageSetupInfo;
  int32_t FCustomWidth;
  int32_t FCustomHeight;
  TdxPageSetupFormInitialTabPage FInitialTabPage;
};
