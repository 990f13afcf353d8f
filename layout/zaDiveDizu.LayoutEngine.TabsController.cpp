#include "layout/zaDiveDizu.LayoutEngine.TabsController.h"

#include "foundation/dxFontHelpers.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <exception>
#include <string_view>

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

bool StartsWith(std::u16string_view AText, size_t AIndex, const std::u16string& ASeparator) {
  return !ASeparator.empty() && AText.size() - AIndex >= ASeparator.size() &&
         InvariantSameText(AText.substr(AIndex, ASeparator.size()), ASeparator);
}

// The decimal separator's index in AText, else the first character after digits that
// is neither a digit nor a group separator; -1 when neither is found. AHasDigits
// carries the digits seen across boxes.
int32_t TryFindDecimalSeparator(std::u16string_view AText, bool& AHasDigits) {
  const TdxFormatSettings settings = GetFormatSettings();
  const std::u16string decimalSeparator(1, settings.DecimalSeparator);
  const std::u16string groupSeparator(1, settings.ThousandSeparator);
  for (size_t i = 0; i < AText.size(); ++i) {
    if (StartsWith(AText, i, decimalSeparator)) return static_cast<int32_t>(i);
    if (TdxCharacter::IsDigit(AText[i])) {
      AHasDigits = true;
      continue;
    }
    if (AHasDigits && !StartsWith(AText, i, groupSeparator)) return static_cast<int32_t>(i);
  }
  return -1;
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
  // The leader is drawn in the tab's font, letter spacing and all.
  return (AFontInfo.*FindLeaderCharacter(ALeaderType).Width)() + AFontInfo.LetterSpacing();
}

int32_t TdxTabsController::CalculateLeaderCount(TzaDiveDizuTabLeaderType ALeaderType, int32_t AWidth,
                                                int32_t ALeaderWidth) {
  if (ALeaderType == TzaDiveDizuTabLeaderType::None) return -1;
  return AWidth / std::max(1, ALeaderWidth);
}

// The leader characters whose run, set at the advances they are drawn at, ends nearest the
// box's right (passing it by less than half a character): the painters of the screen and of
// paper both set them at their shaped advances from the box's left. The font's rounded
// character width is only a first guess, a few characters off across a wide tab at coarse
// layout units. The runs measured stay in the measurer's cache for painting.
int32_t TdxTabsController::CalculateLeaderCount(const TdxTabSpaceBox& ABox, const TdxCustomPieceTable& APieceTable,
                                                TdxBoxMeasurer& AMeasurer) {
  const TzaDiveDizuTabLeaderType leader = ABox.TabInfo().Leader();
  if (leader == TzaDiveDizuTabLeaderType::None) return -1;
  const int32_t width = ABox.Bounds().Width();
  if (width <= 0) return 0;
  const TdxFontInfo& font = ABox.GetFontInfo(APieceTable);
  const int32_t guess = CalculateLeaderCount(leader, width, GetTabLeaderCharacterWidth(leader, font));
  const char16_t character = GetTabLeaderCharacter(leader);
  const auto measured = [&](int32_t ACount) {
    return AMeasurer.MeasureText(std::u16string(static_cast<size_t>(ACount), character), font).cx;
  };
  try {
    const int32_t probe = std::max(guess, 1);
    const int32_t probeWidth = measured(probe);
    if (probeWidth <= 0) return guess;
    const double advance = double(probeWidth) / probe;
    const double limit = width + advance / 2;
    auto count = static_cast<int32_t>(limit / advance);
    while (count > 0 && measured(count) > limit) --count;
    return count;
  } catch (const std::exception&) {
    // Painting measures the leader again.
    return guess;
  }
}

int32_t TdxTabsController::AdjustAlignedTabWidth(int32_t ATabPosition, int32_t AWidth, int32_t ALastRight) const {
  if (ATabPosition + FColumnLeft > FParagraphRight) return AWidth;
  if (ALastRight + AWidth <= FParagraphRight) return AWidth;
  return FParagraphRight - ALastRight;
}

int32_t TdxTabsController::CalcLastRightTabWidth(int32_t ATabPosition, int32_t ALastRight) const {
  return std::max(0, ATabPosition + FColumnLeft - ALastRight);
}

int32_t TdxTabsController::CalcLastCenterTabWidth(int32_t ATabPosition, int32_t ATabLeft, int32_t ALastRight) const {
  const auto width = static_cast<int32_t>(ATabPosition + FColumnLeft - ALastRight + (ALastRight - ATabLeft) / 2.0);
  return std::max(0, AdjustAlignedTabWidth(ATabPosition, width, ALastRight));
}

int32_t TdxTabsController::CalcLastDecimalTabWidth(int32_t ATabPosition, int32_t ADecimalPoint,
                                                   int32_t ALastRight) const {
  return std::max(0, AdjustAlignedTabWidth(ATabPosition, ATabPosition + FColumnLeft - ADecimalPoint, ALastRight));
}

int32_t TdxTabsController::FindDecimalPointPosition(const TdxBoxCollection& ABoxes, int32_t AFrom, int32_t ARowLeft,
                                                    TdxBoxMeasurer& AMeasurer, int32_t ATo) const {
  bool hasDigits = false;
  for (int32_t i = AFrom; i <= ATo; ++i) {
    const TdxBox& box = *ABoxes.GetItem(i);
    const std::u16string text = box.GetText(*FPieceTable);
    const int32_t index = TryFindDecimalSeparator(text, hasDigits);
    if (index < 0) continue;
    if (index == 0) return box.Bounds().Left;
    const std::u16string_view head = std::u16string_view(text).substr(0, static_cast<size_t>(index));
    return box.Bounds().Left + AMeasurer.MeasureText(head, box.GetFontInfo(*FPieceTable)).cx;
  }
  return ATo >= AFrom ? ABoxes.GetItem(ATo)->Bounds().Right : ARowLeft;
}

int32_t TdxTabsController::CalcLastTabWidth(TdxRow& ARow, TdxBoxMeasurer& AMeasurer) {
  if (FTabStack.empty()) return 0;
  const int32_t index = FTabStack.back();
  FTabStack.pop_back();
  const TdxBoxCollection& boxes = ARow.Boxes();
  // A tab whose box the row gave back (its text went on to the next row) has none.
  auto* tabBox = index >= 0 && index < boxes.GetCount() ? static_cast<TdxTabSpaceBox*>(boxes.GetItem(index)) : nullptr;
  // Without its box the tab is the paragraph's first stop; without stops there is none to widen.
  if (!tabBox && FTabs->GetCount() == 0) return 0;
  const TdxTabInfo tab = tabBox ? tabBox->TabInfo() : FTabs->GetItem(0);
  const int32_t position = tab.GetLayoutPosition(FDocumentModel->ToDocumentLayoutUnitConverter());
  const int32_t last = ARow.FindLastNonSpaceBoxIndex(index + 1);
  const int32_t rowLeft = ARow.Bounds().Left;
  const int32_t tabLeft = tabBox ? tabBox->Bounds().Left : rowLeft;
  const int32_t lastRight = last > index ? boxes.GetItem(last)->Bounds().Right : (tabBox ? tabLeft : rowLeft);
  int32_t width = 0;
  switch (tab.Alignment()) {
    case TzaDiveDizuTabAlignmentType::Right:
      width = CalcLastRightTabWidth(position, lastRight);
      break;
    case TzaDiveDizuTabAlignmentType::Center:
      width = CalcLastCenterTabWidth(position, tabLeft, lastRight);
      break;
    case TzaDiveDizuTabAlignmentType::Decimal:
      width = CalcLastDecimalTabWidth(position, FindDecimalPointPosition(boxes, index + 1, rowLeft, AMeasurer, last),
                                      lastRight);
      break;
    default:
      break;
  }
  if (!tabBox) {
    ARow.SetTextOffset(ARow.TextOffset() + width);
    return width;
  }
  // A left tab got its width when it was added; the text after it already stands there.
  if (tab.Alignment() == TzaDiveDizuTabAlignmentType::Left) return width;
  TdxRect bounds = tabBox->Bounds();
  bounds.Right = bounds.Left + width;
  tabBox->SetBounds(bounds);
  tabBox->SetLeaderCount(CalculateLeaderCount(*tabBox, *FPieceTable, AMeasurer));
  return width;
}
