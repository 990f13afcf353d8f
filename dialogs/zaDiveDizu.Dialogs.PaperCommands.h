#pragma once

// The paper-kind command with the two paper lists the galleries and the page-setup
// dialog offer, and the portrait and landscape commands.

#include "commands/zaDiveDizu.Commands.Section.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"

// Gives the sections a named paper, upright or turned as each section is.
class TdxSectionPaperKindModifier : public TdxSectionPropertyModifier<TzaDiveDizuPaperKind> {
public:
  using TdxSectionPropertyModifier::TdxSectionPropertyModifier;
  using TdxSectionPropertyModifier::ModifySection;
  void ModifySection(TdxSection& ASection, int32_t ASectionIndex) override;
  TzaDiveDizuPaperKind GetSectionPropertyValue(const TdxSection& ASection) const override {
    return ASection.Page().GetPaperKind();
  }
};

// Checked when every touched section has its paper kind.
class TdxChangeSectionPaperKindCommand : public TdxToggleChangeSectionFormattingCommandBase<TzaDiveDizuPaperKind> {
public:
  using TdxToggleChangeSectionFormattingCommandBase::TdxToggleChangeSectionFormattingCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxChangeSectionPaperKindCommand)

  TzaDiveDizuPaperKind PaperKind() const { return FPaperKind; }
  void SetPaperKind(TzaDiveDizuPaperKind AValue) { FPaperKind = AValue; }

  std::unique_ptr<TdxSectionPropertyModifier<TzaDiveDizuPaperKind>> CreateModifier(IdxCommandUIState*) override {
    return std::make_unique<TdxSectionPaperKindModifier>(FPaperKind);
  }
  bool IsCheckedValue(const TzaDiveDizuPaperKind& AValue) const override { return AValue == FPaperKind; }

  // Letter, Legal, Folio, A4, B5, Executive, A5, A6.
  static const TdxPaperKindList& DefaultPaperKindList();
  // Every named kind in ascending order (116 of them: neither Custom nor the reserved ones).
  static const TdxPaperKindList& FullPaperKindList();

private:
  TzaDiveDizuPaperKind FPaperKind = TzaDiveDizuPaperKind::Letter;
};

class TdxSetPageOrientationCommandBase : public TdxToggleChangeSectionFormattingCommandBase<bool> {
public:
  using TdxToggleChangeSectionFormattingCommandBase::TdxToggleChangeSectionFormattingCommandBase;

  virtual bool GetLandscape() const = 0;
  std::unique_ptr<TdxSectionPropertyModifier<bool>> CreateModifier(IdxCommandUIState*) override {
    return std::make_unique<TdxSectionPageOrientationLandscapeModifier>(GetLandscape());
  }
  bool IsCheckedValue(const bool& AValue) const override { return AValue == GetLandscape(); }
};

class TdxSetPortraitPageOrientationCommand : public TdxSetPageOrientationCommandBase {
public:
  using TdxSetPageOrientationCommandBase::TdxSetPageOrientationCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetPortraitPageOrientationCommand)
  static TdxString GetImageName() { return u"Pages\\PageOrientationPortrait.png"; }
  bool GetLandscape() const override { return false; }
};

class TdxSetLandscapePageOrientationCommand : public TdxSetPageOrientationCommandBase {
public:
  using TdxSetPageOrientationCommandBase::TdxSetPageOrientationCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetLandscapePageOrientationCommand)
  static TdxString GetImageName() { return u"Pages\\PageOrientationLandscape.png"; }
  bool GetLandscape() const override { return true; }
};
