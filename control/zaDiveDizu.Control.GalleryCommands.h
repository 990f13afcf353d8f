#pragma once

// The commands behind the ribbon's galleries: the paper size and the page margins of the
// selected sections, and a quick style applied to the selection as one undoable change.

#include "commands/zaDiveDizu.Commands.Section.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Section.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"

class TdxStyleBase;

// Reads and writes the selected sections' page setup as if every section were upright:
// a landscape section's size and margins are turned on the way in and out.
class TdxPageGalleryCommandBase : public TdxChangeSectionFormattingCommandBase<TdxSharedPageSetupInfo> {
public:
  using TdxChangeSectionFormattingCommandBase::TdxChangeSectionFormattingCommandBase;

  std::unique_ptr<TdxSectionPropertyModifier<TdxSharedPageSetupInfo>> CreateModifier(IdxCommandUIState*) override;

protected:
  // The merged upright setup of the selected sections; none unless the state is visible and enabled.
  TdxSharedPageSetupInfo GetSelectedPageSetup();
  // AInfo's given fields into every selected section, as one change.
  void ApplyPageSetup(const TdxPageSetupInfo& AInfo);

private:
  TdxPageSetupInfo FNewValue;
};

class TdxProcessPaperSizeGalleryCommand : public TdxPageGalleryCommandBase {
public:
  using TdxPageGalleryCommandBase::TdxPageGalleryCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxProcessPaperSizeGalleryCommand>();
  }

  // Custom when the state is not visible and enabled or the sections differ.
  TzaDiveDizuPaperKind GetPaperKind();
  // A named kind brings its upright size along.
  void SetPaperKind(TzaDiveDizuPaperKind APaperKind);
};

class TdxProcessPageMarginsGalleryCommand : public TdxPageGalleryCommandBase {
public:
  using TdxPageGalleryCommandBase::TdxPageGalleryCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxProcessPageMarginsGalleryCommand>();
  }

  // Inches rounded to two decimals; 0 for a margin the sections do not share, all 0 when
  // the state is not visible and enabled.
  void GetPageMargins(float& ATop, float& ABottom, float& ALeft, float& ARight);
  // Inches, truncated to model units.
  void SetPageMargins(float ATop, float ABottom, float ALeft, float ARight);
};

// A paragraph or character style given to the selection: paragraphs (or runs) take its
// index and drop the direct values the style sets. One command, so one undo step; it is
// unavailable where the style capability, a read-only control or protection forbids it.
class TdxApplyQuickStyleCommand : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  TdxApplyQuickStyleCommand(IzaDiveDizuControl* AControl, TdxStyleBase* AStyle)
      : TdxSelectionBasedPropertyChangeCommandBase(AControl), FStyle(AStyle) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();

  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd,
                                               IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  bool IsParagraphStyle() const;
  void ApplyParagraphStyle(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd);
  void ApplyCharacterStyle(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd);

  TdxStyleBase* FStyle;
};
