/*
 * Edits one paragraph or character style through a copy held in the preview control's document.
 * The constructor copies the document's undeleted styles there and finds the edited one by name;
 * the setters, the dialog results and the spacing and indent steps change that copy, and
 * ApplyChanges writes it back inside one history transaction. Whether FIntermediateParagraphStyle
 * is set selects the branch in most methods. The two documents hold separate style objects, so a
 * style crosses between them by name, not by pointer. FillTempDiveDizu has to run before
 * ChangePreviewControlCurrentStyle, which relies on its paragraphs and helper styles.
 */
#include "dialogs/zaDiveDizu.Dialogs.EditStyle.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Format.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <cmath>

namespace {

using L = TzaDiveDizuParagraphLineSpacing;

constexpr int32_t GSpacingStepPoints = 6;
// Half an inch; it is converted to model units at each use and cut to a whole number there.
constexpr float GIndentStepCentimeters = 1.27f;
constexpr size_t GMaxSampleLength = 255;
constexpr TdxAlphaColor GPreviewGray = 0xFFBFBFBF;

// A zero or negative count gives an empty string.
TdxString Repeat(const TdxString& AText, int32_t ACount) {
  TdxString result;
  for (int32_t i = 0; i < ACount; ++i) result += AText;
  return result;
}

// EndUpdate is passed as the finally step, so it still follows when AAction leaves by an early
// return, as two of the callers' lambdas do.
template <class F>
void InUpdate(TdxDocumentModel& AModel, F AAction) {
  AModel.BeginUpdate();
  TryFinally(AAction, [&] { AModel.EndUpdate(); });
}

}  // namespace

// The other pointer is cleared because GetIsParagraphStyle looks at ParagraphStyle alone. AStyle
// has to be non-null by the time a controller is built, as the constructor reads the source
// style's name at once.
void SetParagraphSourceStyle(TdxEditStyleFormControllerParameters& AParameters, TdxParagraphStyle* AStyle) {
  AParameters.Values.ParagraphStyle = AStyle;
  AParameters.Values.CharacterStyle = nullptr;
}

// ParagraphStyle has to become null here: left set, it would win over the character style in
// GetIsParagraphStyle.
void SetCharacterSourceStyle(TdxEditStyleFormControllerParameters& AParameters, TdxCharacterStyle* AStyle) {
  AParameters.Values.ParagraphStyle = nullptr;
  AParameters.Values.CharacterStyle = AStyle;
}

TdxEditStyleFormController::TdxEditStyleFormController(IzaDiveDizuControl& APreviewControl,
                                                       TdxEditStyleFormControllerParameters& AParameters)
    : FParameters(AParameters),
      FParagraphIndex(AParameters.Values.ParagraphIndex),
      FControl(AParameters.Control()),
      FPreviewControl(APreviewControl),
      FModel(AParameters.Control()->GetInnerControl()->GetDocumentModel()),
      FIntermediateModel(APreviewControl.GetInnerControl()->GetDocumentModel()) {
  // The copies must exist before the lookup by name below, and one update block spans both
  // collections.
  InUpdate(*FIntermediateModel, [&] {
    CopyCharacterStyles();
    CopyParagraphStyles();
  });
  // The source style's name is the only link to its copy. One of the two intermediate pointers is
  // assigned and the other keeps its null from the class definition, which later methods test to
  // learn the mode.
  const TdxString& name = GetSourceStyle().StyleName();
  if (GetIsParagraphStyle())
    FIntermediateParagraphStyle =
        static_cast<TdxParagraphStyle*>(FIntermediateModel->GetParagraphStyles()->GetStyleByName(name));
  else
    FIntermediateCharacterStyle =
        static_cast<TdxCharacterStyle*>(FIntermediateModel->GetCharacterStyles()->GetStyleByName(name));
  // Properties that no style sets fall back to the document defaults, so the preview needs the
  // same defaults to show the styles as the document does.
  FIntermediateModel->GetDefaultCharacterProperties()->CopyFrom(*FModel->GetDefaultCharacterProperties());
  FIntermediateModel->GetDefaultParagraphProperties()->CopyFrom(*FModel->GetDefaultParagraphProperties());
}

template <class TCollection>
void TdxEditStyleFormController::CopyStyles(const TCollection& ASource, TCollection& ATarget) {
  for (int32_t i = 0; i < ASource.Count(); ++i) {
    auto* style = ASource.GetItem(i);
    // A deleted style stays in the collection and still counts in Count(), so it has to be passed
    // over by hand.
    if (style->Deleted()) continue;
    using TStyle = std::remove_pointer_t<decltype(style)>;
    // A style the preview document already has under that name is overwritten in place, which
    // keeps pointers and indexes to it valid; other styles are copied into the preview model.
    if (auto* existing = static_cast<TStyle*>(ATarget.GetStyleByName(style->StyleName())))
      style->CopyTo(*existing);
    else
      style->Copy(*FIntermediateModel);
  }
}

void TdxEditStyleFormController::CopyCharacterStyles() {
  CopyStyles(*FModel->GetCharacterStyles(), *FIntermediateModel->GetCharacterStyles());
}

void TdxEditStyleFormController::CopyParagraphStyles() {
  CopyStyles(*FModel->GetParagraphStyles(), *FIntermediateModel->GetParagraphStyles());
}

// Returns the document's own style, not the copy. It dereferences without a test, so one of the
// two sources must be set.
TdxStyleBase& TdxEditStyleFormController::GetSourceStyle() const {
  if (GetIsParagraphStyle()) return *GetParagraphSourceStyle();
  return *GetCharacterSourceStyle();
}

// The style that edits go to. It relies on the constructor having found the copy by name.
TdxStyleBase& TdxEditStyleFormController::IntermediateStyle() const {
  if (FIntermediateParagraphStyle) return *FIntermediateParagraphStyle;
  return *FIntermediateCharacterStyle;
}

const IdxDocumentModelUnitConverter& TdxEditStyleFormController::GetUnitConverter() const {
  return FModel->UnitConverter();
}

// ---- the copy ----

TdxString TdxEditStyleFormController::GetStyleName() const {
  // The localized name is only for display and wins when there is one; lookups between the
  // documents use StyleName().
  const TdxStyleBase& style = IntermediateStyle();
  return style.LocalizedStyleName().empty() ? style.StyleName() : style.LocalizedStyleName();
}

// Renames the copy alone; the document's style keeps its name until ApplyChanges, so lookups by
// the source's name there still work.
void TdxEditStyleFormController::SetStyleName(const TdxString& AName) { IntermediateStyle().SetStyleName(AName); }

// Valid for a paragraph style only, since the pointer is null in character mode. The spacing and
// indent steps and the paragraph accessor all come through here and share that precondition.
TdxParagraphProperties& TdxEditStyleFormController::GetParagraphProperties() const {
  return FIntermediateParagraphStyle->ParagraphProperties();
}

// Works in both modes, because a paragraph style carries character properties as well.
TdxCharacterProperties& TdxEditStyleFormController::GetCharacterProperties() const {
  if (FIntermediateParagraphStyle) return FIntermediateParagraphStyle->CharacterProperties();
  return FIntermediateCharacterStyle->CharacterProperties();
}

// The accessor gets the parent's values as they are now. After SetParent a new accessor is needed,
// or values would be compared with the former parent.
std::unique_ptr<TdxCharacterPropertyAccessor> TdxEditStyleFormController::GetCharacterPropertyAccessor() const {
  return std::make_unique<TdxCharacterPropertyAccessor>(GetCharacterProperties(), GetParentCharacterProperties());
}

std::unique_ptr<TdxParagraphPropertyAccessor> TdxEditStyleFormController::GetParagraphPropertyAccessor() const {
  return std::make_unique<TdxParagraphPropertyAccessor>(GetParagraphProperties(), GetParentParagraphProperties());
}

std::unique_ptr<TdxCharacterFormattingInfo> TdxEditStyleFormController::GetParentCharacterProperties() const {
  const TdxStyleBase* parent = IntermediateStyle().Parent();
  // The merged object is a temporary and Info() belongs to it, so the result is cloned before the
  // statement ends. Without a parent, the document's defaults stand in as the inherited values.
  if (!parent)
    return TdxMergedCharacterProperties(*FModel->GetDefaultCharacterProperties()).Info().Clone();
  // Parent() comes back as the base type here; the mode tells which cast is right, as a style and
  // its parent are of the same kind.
  if (FIntermediateParagraphStyle)
    return static_cast<const TdxParagraphStyle*>(parent)->GetMergedWithDefaultCharacterProperties()->Info().Clone();
  return static_cast<const TdxCharacterStyle*>(parent)->GetMergedWithDefaultCharacterProperties()->Info().Clone();
}

std::unique_ptr<TdxParagraphFormattingInfo> TdxEditStyleFormController::GetParentParagraphProperties() const {
  // A character style has no paragraph parent, so it takes the same path as a paragraph style
  // without one and yields the defaults.
  const TdxParagraphStyle* parent = FIntermediateParagraphStyle ? FIntermediateParagraphStyle->Parent() : nullptr;
  if (!parent) return TdxMergedParagraphProperties(*FModel->GetDefaultParagraphProperties()).Info().Clone();
  return parent->GetMergedWithDefaultParagraphProperties()->Info().Clone();
}

std::unique_ptr<TdxMergedCharacterProperties>
TdxEditStyleFormController::GetIntermediateMergedCharacterProperties() const {
  if (FIntermediateParagraphStyle) return FIntermediateParagraphStyle->GetMergedWithDefaultCharacterProperties();
  return FIntermediateCharacterStyle->GetMergedWithDefaultCharacterProperties();
}

std::unique_ptr<TdxMergedParagraphProperties>
TdxEditStyleFormController::GetIntermediateMergedParagraphProperties() const {
  return FIntermediateParagraphStyle->GetMergedWithDefaultParagraphProperties();
}

// The font name comes along with the rest, so choosing a font in the Font dialog counts.
void TdxEditStyleFormController::CopyCharacterPropertiesFromMerged(const TdxMergedCharacterProperties& AMerged) {
  // The state before the change, kept in a local because Info() refers into it during the call.
  // Properties equal in both states are left alone: if the dialog only turns bold on, the font
  // name and size stay inherited or own as they were.
  const std::unique_ptr<TdxMergedCharacterProperties> current = GetIntermediateMergedCharacterProperties();
  TdxEditStyleHelper::CopyCharacterPropertiesFromMerged(*GetCharacterPropertyAccessor(), current->Info(), AMerged.Info());
}

void TdxEditStyleFormController::CopyParagraphPropertiesFromMerged(const TdxMergedParagraphProperties& AMerged) {
  // Needs a paragraph style. The own properties are passed beside the accessor because the helper
  // writes the two type properties, for line spacing and first line indent, straight to them.
  const std::unique_ptr<TdxMergedParagraphProperties> current = GetIntermediateMergedParagraphProperties();
  TdxEditStyleHelper::CopyParagraphPropertiesFromMerged(*GetParagraphPropertyAccessor(), GetParagraphProperties(),
                                                        current->Info(), AMerged.Info());
}

void TdxEditStyleFormController::IncreaseSpacing() {
  TdxParagraphProperties& own = GetParagraphProperties();
  // Reads and writes the copy's own values, not the merged ones. If a point were 20 model units,
  // the step would be 120 and a spacing of 200 would become 320.
  const int32_t step = GetUnitConverter().PointsToModelUnits(GSpacingStepPoints);
  own.SetSpacingBefore(own.GetSpacingBefore() + step);
  own.SetSpacingAfter(own.GetSpacingAfter() + step);
}

void TdxEditStyleFormController::DecreaseSpacing() {
  TdxParagraphProperties& own = GetParagraphProperties();
  const int32_t step = GetUnitConverter().PointsToModelUnits(GSpacingStepPoints);
  // Stops at zero instead of going negative: with a step of 120, a spacing of 200 becomes 80, and
  // 80 then becomes 0. Before and after are clamped separately, so one may reach zero first.
  own.SetSpacingBefore(own.GetSpacingBefore() >= step ? own.GetSpacingBefore() - step : 0);
  own.SetSpacingAfter(own.GetSpacingAfter() >= step ? own.GetSpacingAfter() - step : 0);
}

void TdxEditStyleFormController::IncreaseIndent() {
  TdxParagraphProperties& own = GetParagraphProperties();
  // The cast drops the fraction. DecreaseIndent computes its step in the same way, so an increase
  // followed by a decrease returns to the starting indent.
  const auto step = static_cast<int32_t>(GetUnitConverter().CentimetersToModelUnitsF(GIndentStepCentimeters));
  own.SetLeftIndent(own.GetLeftIndent() + step);
}

void TdxEditStyleFormController::DecreaseIndent() {
  TdxParagraphProperties& own = GetParagraphProperties();
  const auto step = static_cast<int32_t>(GetUnitConverter().CentimetersToModelUnitsF(GIndentStepCentimeters));
  // Clamped at zero, so a left indent smaller than one step is removed entirely, and a negative
  // one becomes zero too.
  own.SetLeftIndent(own.GetLeftIndent() >= step ? own.GetLeftIndent() - step : 0);
}

// To be taken before the dialog opens and handed to ApplyTabsProperties afterwards, as the state
// to compare with.
std::unique_ptr<TdxTabFormattingInfo> TdxEditStyleFormController::GetPreviewFirstParagraphOwnTabs() const {
  return PreviewPieceTable().GetParagraphs()->GetItem(0)->GetOwnTabs();
}

// The style keeps its stops unless the Tabs dialog opened from the Paragraph dialog
// changed the preview paragraph's own ones.
void TdxEditStyleFormController::ApplyTabsProperties(const TdxTabFormattingInfo& AOwnTabsBefore) {
  if (!FIntermediateParagraphStyle) return;
  const auto& paragraph = static_cast<const TdxParagraph&>(*PreviewPieceTable().GetParagraphs()->GetItem(0));
  // Unchanged own stops mean the Tabs dialog altered nothing. When they differ, the style receives
  // the paragraph's GetTabs() result, not just the own stops compared here.
  if (paragraph.GetOwnTabs()->Equals(AOwnTabsBefore)) return;
  FIntermediateParagraphStyle->OwnTabs().SetTabs(*paragraph.GetTabs());
}

// ADocumentStyle may come from the document, whose objects must not be linked into the preview's
// styles; the style of the same name there is used instead. Null removes the parent.
void TdxEditStyleFormController::SetParent(const TdxStyleBase* ADocumentStyle) {
  if (FIntermediateParagraphStyle) {
    auto* parent = ADocumentStyle ? static_cast<TdxParagraphStyle*>(
                                        FIntermediateModel->GetParagraphStyles()->GetStyleByName(ADocumentStyle->StyleName()))
                                  : nullptr;
    FIntermediateParagraphStyle->SetParent(parent);
    return;
  }
  auto* parent = ADocumentStyle ? static_cast<TdxCharacterStyle*>(
                                      FIntermediateModel->GetCharacterStyles()->GetStyleByName(ADocumentStyle->StyleName()))
                                : nullptr;
  FIntermediateCharacterStyle->SetParent(parent);
}

// Does nothing for a character style, which has no next style. Null clears the link.
void TdxEditStyleFormController::SetNextParagraphStyle(const TdxParagraphStyle* ADocumentStyle) {
  if (!FIntermediateParagraphStyle) return;
  auto* next = ADocumentStyle ? static_cast<TdxParagraphStyle*>(
                                    FIntermediateModel->GetParagraphStyles()->GetStyleByName(ADocumentStyle->StyleName()))
                              : nullptr;
  FIntermediateParagraphStyle->SetNextParagraphStyle(next);
}

// ---- the preview ----

TdxPieceTable& TdxEditStyleFormController::PreviewPieceTable() const { return *FIntermediateModel->GetPieceTable(); }

TdxString TdxEditStyleFormController::GetParagraphText() const {
  TdxPieceTable& pieceTable = *FModel->GetPieceTable();
  // An index outside the document, or an empty paragraph, gives an empty string, which makes
  // FillTempDiveDizu use its placeholder text.
  if (FParagraphIndex < 0 || FParagraphIndex >= pieceTable.GetParagraphCount()) return {};
  if (pieceTable.GetParagraphs()->GetItem(FParagraphIndex)->GetIsEmpty()) return {};
  // The range reaches the paragraph's end, so line breaks at the end are stripped below;
  // FillTempDiveDizu inserts its own paragraph breaks.
  TdxString text = pieceTable.GetPlainText(TdxDocumentModelPosition::FromParagraphStart(&pieceTable, FParagraphIndex),
                                           TdxDocumentModelPosition::FromParagraphEnd(&pieceTable, FParagraphIndex));
  while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n')) text.pop_back();
  if (text.size() > GMaxSampleLength) text.resize(GMaxSampleLength + 1);
  return text;
}

void TdxEditStyleFormController::FillTempDiveDizu() {
  TdxPieceTable& pieceTable = PreviewPieceTable();
  InUpdate(*FIntermediateModel, [&] {
    // Everything goes in at position 0, so the text is built from back to front: following,
    // sample, previous. In an empty preview document this leaves them as paragraphs 2, 1 and 0,
    // the indexes the other methods use.
    pieceTable.InsertText(0, Repeat(GetResString(szaDiveDizuEditStyleDialogFollowingParagraphText), 25));
    pieceTable.InsertParagraph(0);
    const TdxString sample = GetParagraphText();
    pieceTable.InsertText(0, sample.empty() ? Repeat(GetResString(szaDiveDizuEditStyleDialogCurrentParagraphText), 21)
                                            : sample);
    pieceTable.InsertParagraph(0);
    pieceTable.InsertText(0, Repeat(GetResString(szaDiveDizuEditStyleDialogPreviousParagraphText), 10));
    ApplyStyleToParagraphs();
    // Has to be the last paragraph style added, because ChangePreviewControlCurrentStyle finds it
    // as Count() - 1.
    FIntermediateModel->GetParagraphStyles()->Add(
        std::make_unique<TdxParagraphStyle>(FIntermediateModel, GetAvailableStyleName(u"_DefaultParagraphStyle")));
  });
  TdxStartOfDocumentCommand(&FPreviewControl).Execute();
}

void TdxEditStyleFormController::ApplyStyleToParagraphs() {
  auto paragraphStyle =
      std::make_unique<TdxParagraphStyle>(FIntermediateModel, GetAvailableStyleName(u"_TempParagraphStyle"));
  TdxCharacterProperties& characters = paragraphStyle->CharacterProperties();
  characters.SetFontName(u"Times New Roman");
  // Measured in half points, so 20 is a 10 point font.
  characters.SetDoubleFontSize(20);
  characters.SetForeColor(GPreviewGray);
  // Gives the neighbouring paragraphs the edited style's tab stops. Paragraph 0 is the one
  // ApplyTabsProperties reads back.
  if (FIntermediateParagraphStyle) paragraphStyle->OwnTabs().SetTabs(*FIntermediateParagraphStyle->GetTabs());
  const int32_t paragraphStyleIndex = FIntermediateModel->GetParagraphStyles()->Add(std::move(paragraphStyle));
  // This must stay the last character style, as ChangePreviewControlCurrentStyle also reaches it
  // through Count() - 1.
  const int32_t characterStyleIndex = FIntermediateModel->GetCharacterStyles()->Add(
      std::make_unique<TdxCharacterStyle>(FIntermediateModel, GetAvailableStyleName(u"_DefaultCharacterStyle")));
  // The sample, paragraph 1, is left out; ChangePreviewControlCurrentStyle styles it.
  for (int32_t index : {0, 2}) {
    PreviewPieceTable().GetParagraphs()->GetItem(index)->SetParagraphStyleIndex(paragraphStyleIndex);
    ApplyCharacterStyleToParagraph(index, characterStyleIndex);
  }
}

// Every run of the paragraph but its mark.
void TdxEditStyleFormController::ApplyCharacterStyleToParagraph(int32_t AParagraphIndex, int32_t AStyleIndex) {
  const TdxSimpleParagraph& paragraph = *PreviewPieceTable().GetParagraphs()->GetItem(AParagraphIndex);
  // Length() counts the paragraph mark, so a length of 1 is an empty paragraph with nothing to
  // style. A paragraph of length 12 at position 30 gets the style on 11 positions, 30 to 40.
  if (paragraph.Length() < 2) return;
  PreviewPieceTable().ApplyCharacterStyle(paragraph.GetLogPosition(), paragraph.Length() - 1, AStyleIndex);
}

void TdxEditStyleFormController::ChangePreviewControlCurrentStyle() {
  InUpdate(*FIntermediateModel, [&] {
    TdxParagraphStyleCollection& paragraphStyles = *FIntermediateModel->GetParagraphStyles();
    TdxCharacterStyleCollection& characterStyles = *FIntermediateModel->GetCharacterStyles();
    TdxSimpleParagraph& sample = *PreviewPieceTable().GetParagraphs()->GetItem(1);
    // The edited style is shown together with a neutral helper of the other kind: a paragraph
    // style with the default character style, a character style with the default paragraph style.
    // The helpers are the last entries of their collections.
    if (FIntermediateParagraphStyle) {
      sample.SetParagraphStyleIndex(paragraphStyles.IndexOf(FIntermediateParagraphStyle));
      ApplyCharacterStyleToParagraph(1, characterStyles.Count() - 1);
      return;
    }
    sample.SetParagraphStyleIndex(paragraphStyles.Count() - 1);
    ApplyCharacterStyleToParagraph(1, characterStyles.IndexOf(FIntermediateCharacterStyle));
  });
}

TdxString TdxEditStyleFormController::GetAvailableStyleName(const TdxString& AName) const {
  if (IsValidName(AName)) return AName;
  // Together with the bare name, the loop offers one more candidate than there are styles: with 3
  // styles it tries AName, then AName1, AName2 and AName3.
  const int32_t count = FModel->GetCharacterStyles()->Count() + FModel->GetParagraphStyles()->Count();
  for (int32_t i = 1; i <= count; ++i) {
    const TdxString name = AName + Format(u"%d", {i});
    if (IsValidName(name)) return name;
  }
  return Format(u"%s%d1", {AName, count});
}

// Checked against the document's styles of the edited kind. The source's current name passes, so
// leaving the name unchanged is accepted.
bool TdxEditStyleFormController::IsValidName(const TdxString& AName) const {
  if (GetIsParagraphStyle())
    return TdxEditStyleHelper::IsValidStyleName(AName, *GetParagraphSourceStyle(), *FModel->GetParagraphStyles());
  return TdxEditStyleHelper::IsValidStyleName(AName, *GetCharacterSourceStyle(), *FModel->GetCharacterStyles());
}

// Copying a style carries neither a removed parent nor the next style: both are set here.
void TdxEditStyleFormController::ApplyChanges() {
  // Declared before the update block so that it outlives it, and the changes made inside,
  // EndUpdate included, fall within the one transaction.
  const TdxHistoryTransaction transaction(FModel->History());
  InUpdate(*FModel, [&] {
    if (FIntermediateParagraphStyle) {
      TdxParagraphStyle& source = *GetParagraphSourceStyle();
      FIntermediateParagraphStyle->CopyTo(source);
      if (!FIntermediateParagraphStyle->Parent()) source.SetParent(nullptr);
      // This pointer belongs to the preview document, so the document's style of that name is
      // looked up. No next style clears the source's link as well.
      const TdxParagraphStyle* next = FIntermediateParagraphStyle->NextParagraphStyle();
      source.SetNextParagraphStyle(
          next ? static_cast<TdxParagraphStyle*>(FModel->GetParagraphStyles()->GetStyleByName(next->StyleName()))
               : nullptr);
      return;
    }
    TdxCharacterStyle& source = *GetCharacterSourceStyle();
    FIntermediateCharacterStyle->CopyTo(source);
    if (!FIntermediateCharacterStyle->Parent()) source.SetParent(nullptr);
  });
}
