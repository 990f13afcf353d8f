#include "layout/zaDiveDizu.LayoutEngine.TabsController.h"

#include "foundation/dxFontHelpers.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

using TLeader = TzaDiveDizuTabLeaderType;

struct TLeaderCharacter {
  TLeader Leader;
  char16_t Character;
  int32_t (TdxFontInfo::*Width)() const;
};

// Dots and anything not listed: a full stop.
constexpr TLeaderCharacter LeaderCharacters[] = {
    {TLeader::MiddleDots, u'\u00B7', &TdxFontInfo::MiddleDotWidth},
    {TLeader::Hyphens, u'-', &TdxFontInfo::DashWidth},
    {TLeader::Underline, u'_', &TdxFontInfo::UnderscoreWidth},
    {TLeader::ThickLine, u'_', &TdxFontInfo::UnderscoreWidth},
    {TLeader::EqualSign, u'=', &TdxFontInfo::EqualSignWidth},
};
constexpr TLeaderCharacter DotLeader{TLeader::Dots, u'.', &TdxFontInfo::DotWidth};

const TLeaderCharacter& FindLeaderCharacter(TLeader ALeader) {
  for (const TLeaderCharacter& entry : LeaderCharacters)
    if (entry.Leader == ALeader) return entry;
  return DotLeader;
}

}  // namespace

void TdxTabsController::BeginParagraph(const TdxSimpleParagraph& AParagraph) {
  FParagraph = &AParagraph;
  FPieceTable = AParagraph.PieceTable();
  FDocumentModel = FPieceTable->DocumentModel();
  ClearLastTabPosition();
  FTabs = ObtainTabs(AParagraph);
  FSingleDecimalTabInTable = FTabs->GetCount() == 1 &&
                             FTabs->GetItem(0).Alignment() == TzaDiveDizuTabAlignmentType::Decimal &&
                             AParagraph.IsInCell();
}

std::unique_ptr<TdxTabFormattingInfo> TdxTabsController::ObtainTabs(const TdxSimpleParagraph& AParagraph) const {
  std::unique_ptr<TdxTabFormattingInfo> tabs = AParagraph.GetTabs();
  if (AParagraph.GetFirstLineIndentType() != TzaDiveDizuParagraphFirstLineIndent::Hanging || AParagraph.IsInList())
    return tabs;
  TdxTabFormattingInfo hangingIndentTab;
  hangingIndentTab.Add(TdxTabInfo::CreateDefault(AParagraph.GetLeftIndent()));
  return tabs->Merge(hangingIndentTab);
}

int32_t TdxTabsController::GetDefaultTabWidth(const TdxCustomDocumentModel& ADocumentModel) {
  const auto* documentModel = dynamic_cast<const TdxDocumentModel*>(&ADocumentModel);
  return documentModel ? documentModel->DocumentProperties().GetDefaultTabWidth() : 0;
}

TdxTabInfo TdxTabsController::GetNextTab(int32_t APos) const {
  if (std::optional<TdxTabInfo> tab = FTabs->FindNextTab(APos)) return *tab;
  const int32_t width = FDocumentModel ? GetDefaultTabWidth(*FDocumentModel) : 0;
  if (width <= 0) return TdxTabInfo::CreateDefault(APos);
  return TdxTabInfo::CreateDefault(width * (APos / width + 1));
}

void TdxTabsController::UpdateLastTabPosition(int32_t ABoxesCount) {
  if (!FTabStack.empty() && FTabStack.back() >= ABoxesCount) FTabStack.pop_back();
}

char16_t TdxTabsController::GetTabLeaderCharacter(TzaDiveDizuTabLeaderType ALeaderType) {
  return FindLeaderCharacter(ALeaderType).Character;
}

int32_t TdxTabsController::GetTabLeaderCharacterWidth(TzaDiveDizuTabLeaderType ALeaderType,
                                                      const TdxFontInfo& AFontInfo) {
  return (AFontInfo.*FindLeaderCharacter(ALeaderType).Width)();
}

int32_t TdxTabsController::CalculateLeaderCount(TzaDiveDizuTabLeaderType ALeaderType, int32_t AWidth,
                                                int32_t ALeaderWidth) {
  if (ALeaderType == TzaDiveDizuTabLeaderType::None) return -1;
  return AWidth / std::max(1, ALeaderWidth);
}
