/*
 * Gives API callers a section of the document as floats in document units, while the model keeps
 * integer model units. A section object builds its parts (margins, page, columns, numbering,
 * paragraphs) once and shares one validity token with them, so a part kept after its section was
 * deleted raises an error instead of touching the model section. Property calls go from a part
 * through its checked section to the model and convert lengths on the way. Changes that belong
 * together run inside update brackets. Editing a header or footer opens a bracket on the document
 * model that stays open until the matching end call.
 */
#include "api/zaDiveDizu.NativeSections.h"

#include "api/zaDiveDizu.NativeDocument.h"
#include "api/zaDiveDizu.NativeParagraphs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

// ---- the shared part ----

TdxSection& TdxNativeSectionPart::Section() const {
  // Parts hold a plain reference to the model section, and callers may keep a part longer than the
  // section lives, so the check must come before the reference is handed out. Take the section
  // through this method at each use rather than storing it.
  FValidity->CheckValid();
  return FSection;
}

// Lengths cross the API here: callers see floats in the document's unit, the model stores
// integers.
float TdxNativeSectionPart::ToUnits(int32_t AModelValue) const { return FDocument.ModelUnitsToUnits(AModelValue); }

// The result is a whole number of model units, so a value read back can differ slightly from the
// one that was set.
int32_t TdxNativeSectionPart::ToModel(float AValue) const { return FDocument.UnitsToModelUnits(AValue); }

// ---- margins ----

float TdxNativeSectionMargins::GetBottom() { return ToUnits(Section().Margins().GetBottom()); }
float TdxNativeSectionMargins::GetFooterOffset() { return ToUnits(Section().Margins().GetFooterOffset()); }
float TdxNativeSectionMargins::GetHeaderOffset() { return ToUnits(Section().Margins().GetHeaderOffset()); }
float TdxNativeSectionMargins::GetLeft() { return ToUnits(Section().Margins().GetLeft()); }
float TdxNativeSectionMargins::GetRight() { return ToUnits(Section().Margins().GetRight()); }
float TdxNativeSectionMargins::GetTop() { return ToUnits(Section().Margins().GetTop()); }
// Each margin setter writes its one value straight to the model and opens no bracket of its own,
// so a caller who sets several margins makes several separate changes.
void TdxNativeSectionMargins::SetBottom(float AValue) { Section().Margins().SetBottom(ToModel(AValue)); }
void TdxNativeSectionMargins::SetFooterOffset(float AValue) { Section().Margins().SetFooterOffset(ToModel(AValue)); }
void TdxNativeSectionMargins::SetHeaderOffset(float AValue) { Section().Margins().SetHeaderOffset(ToModel(AValue)); }
void TdxNativeSectionMargins::SetLeft(float AValue) { Section().Margins().SetLeft(ToModel(AValue)); }
void TdxNativeSectionMargins::SetRight(float AValue) { Section().Margins().SetRight(ToModel(AValue)); }
void TdxNativeSectionMargins::SetTop(float AValue) { Section().Margins().SetTop(ToModel(AValue)); }

// ---- page ----

float TdxNativeSectionPage::GetActualHeight() { return ToUnits(Section().Page().GetHeight()); }
// The actual width and height are the stored ones, already turned for landscape; GetWidth and
// GetHeight undo the turn.
float TdxNativeSectionPage::GetActualWidth() { return ToUnits(Section().Page().GetWidth()); }
bool TdxNativeSectionPage::GetLandscape() { return Section().Page().GetLandscape(); }
TzaDiveDizuPaperKind TdxNativeSectionPage::GetPaperKind() { return Section().Page().GetPaperKind(); }
// Reports the height of the paper as if held upright. A landscape page stored as 297 wide and 210
// high gives a height of 297 here and a width of 210 below.
float TdxNativeSectionPage::GetHeight() { return GetLandscape() ? GetActualWidth() : GetActualHeight(); }
float TdxNativeSectionPage::GetWidth() { return GetLandscape() ? GetActualHeight() : GetActualWidth(); }

// Mirrors GetHeight: on a landscape page the upright height is stored as the actual width.
void TdxNativeSectionPage::SetHeight(float AValue) {
  if (GetLandscape())
    SetActualWidth(AValue);
  else
    SetActualHeight(AValue);
}

void TdxNativeSectionPage::SetWidth(float AValue) {
  if (GetLandscape())
    SetActualHeight(AValue);
  else
    SetActualWidth(AValue);
}

// Brackets the document model first and the page inside it, so size, orientation and paper kind
// change as one step. The brackets nest: SetPaperKindCore runs in one and reaches this method
// again through SetWidth and SetHeight.
template <class TSetter>
void TdxNativeSectionPage::InPageBracket(TSetter&& ASetter) {
  // Taken before either bracket opens, so a deleted section raises its error with no update begun.
  TdxSectionPage& page = Section().Page();
  InUpdate(*FDocument.GetDocumentModel(), [&] { InUpdate(page, ASetter); });
}

void TdxNativeSectionPage::SetActualWidth(float AValue) {
  // The comparison is made in model units, after the conversion. A value that rounds to the stored
  // width changes nothing and so leaves the paper kind as it is.
  const int32_t value = ToModel(AValue);
  if (value != Section().Page().GetWidth()) InPageBracket([&] { SetPageWidthCore(value); });
}

void TdxNativeSectionPage::SetActualHeight(float AValue) {
  const int32_t value = ToModel(AValue);
  if (value != Section().Page().GetHeight()) InPageBracket([&] { SetPageHeightCore(value); });
}

void TdxNativeSectionPage::SetPageWidthCore(int32_t AValue) {
  Section().Page().SetWidth(AValue);
  // A size set by hand no longer stands for a named paper, so the kind becomes Custom even if the
  // other side still fits.
  Section().Page().SetPaperKind(TzaDiveDizuPaperKind::Custom);
}

void TdxNativeSectionPage::SetPageHeightCore(int32_t AValue) {
  Section().Page().SetHeight(AValue);
  Section().Page().SetPaperKind(TzaDiveDizuPaperKind::Custom);
}

// Setting the orientation the page already has must do nothing, because the core swaps the sides
// each time it runs.
void TdxNativeSectionPage::SetLandscape(bool AValue) {
  if (AValue != GetLandscape()) InPageBracket([&] { SetLandscapeCore(AValue); });
}

void TdxNativeSectionPage::SetLandscapeCore(bool AValue) {
  TdxSectionPage& page = Section().Page();
  // Kept aside because SetWidth below overwrites it before the height is set. Turning a page of
  // 210 by 297 stores 297 by 210; the paper kind stays, since the page is written directly and not
  // through SetPageWidthCore.
  const int32_t width = page.GetWidth();
  page.SetLandscape(AValue);
  page.SetWidth(page.GetHeight());
  page.SetHeight(width);
}

void TdxNativeSectionPage::SetPaperKind(TzaDiveDizuPaperKind AValue) {
  if (AValue != GetPaperKind()) InPageBracket([&] { SetPaperKindCore(AValue); });
}

// Custom names no size, so for it the sides stay and just the kind is stored. Any other kind
// brings its own size.
void TdxNativeSectionPage::SetPaperKindCore(TzaDiveDizuPaperKind AValue) {
  if (AValue != TzaDiveDizuPaperKind::Custom) {
    // Paper sizes come in twips. They go to model units and then to document units, because
    // SetWidth and SetHeight expect what an API caller would pass.
    const TdxSize size = TdxPaperSizeCalculator::CalculatePaperSize(AValue);
    const TdxDocumentModelUnitConverter& converter = FDocument.GetDocumentModel()->UnitConverter();
    // SetWidth and SetHeight take upright sides and turn them for landscape. For a paper of 210 by
    // 297 on a landscape page, this line stores a height of 210 and the next one a width of 297.
    SetWidth(ToUnits(converter.TwipsToModelUnits(size.cx)));
    SetHeight(ToUnits(converter.TwipsToModelUnits(size.cy)));
  }
  // Must stay last: the two size setters mark the page Custom whenever they change a side, and
  // this puts the wanted kind back.
  Section().Page().SetPaperKind(AValue);
}

// ---- columns ----

int32_t TdxNativeSectionColumns::GetCount() { return Section().GetActualColumnsCount(); }

// Builds a new collection at each call from plain widths and spacings. Changing it does not touch
// the section until it is passed to SetColumns.
TdxApiRef<IzaDiveDizuSectionColumnCollection> TdxNativeSectionColumns::GetColumns() {
  const TdxSectionColumns& columns = Section().Columns();
  if (!columns.GetEqualWidthColumns()) return CreateNonUniformColumns();
  // For equal columns the model is asked for just the spacing and the count; the width is worked
  // out from the page.
  return CreateUniformColumns(FPage.Get(), ToUnits(columns.GetSpace()), GetCount());
}

TdxApiRef<IzaDiveDizuSectionColumnCollection> TdxNativeSectionColumns::CreateNonUniformColumns() {
  TdxApiRef<IzaDiveDizuSectionColumnCollection> result(new TdxNativeSectionColumnCollection);
  // Columns of unequal width carry their own width and spacing in the model, so nothing is
  // computed beyond the unit conversion.
  for (const TdxColumnInfo& column : Section().Columns().GetColumns())
    result->Add(TdxNativeSectionColumn::Create(ToUnits(column.GetWidth()), ToUnits(column.GetSpace())));
  return result;
}

TdxApiRef<IzaDiveDizuSectionColumnCollection> TdxNativeSectionColumns::CreateUniformColumns(float AColumnWidth,
                                                                                            float AColumnSpacing,
                                                                                            int32_t AColumnCount) {
  TdxApiRef<IzaDiveDizuSectionColumnCollection> result(new TdxNativeSectionColumnCollection);
  for (int32_t i = 0; i < AColumnCount; ++i) result->Add(TdxNativeSectionColumn::Create(AColumnWidth, AColumnSpacing));
  return result;
}

TdxApiRef<IzaDiveDizuSectionColumnCollection> TdxNativeSectionColumns::CreateUniformColumns(
    IzaDiveDizuSectionPage* APage, float AColumnSpacing, int32_t AColumnCount) {
  // Avoids dividing by zero below; a count of zero or less gives an empty collection.
  if (AColumnCount <= 0) return CreateUniformColumns(0.0f, AColumnSpacing, 0);
  // There is one gap fewer than there are columns. A width of 12 with 3 columns and a spacing of
  // 1.5 leaves 12 - 1.5 * 2 = 9, so each column is 3 wide.
  const float width = (APage->GetWidth() - AColumnSpacing * static_cast<float>(AColumnCount - 1)) /
                      static_cast<float>(AColumnCount);
  return CreateUniformColumns(width, AColumnSpacing, AColumnCount);
}

// Decides whether a collection can be stored as count and spacing alone: the columns must match
// each other and together fill the page width, because that is how GetColumns computes them again.
bool TdxNativeSectionColumns::IsEqualWidthColumns(const IzaDiveDizuSectionColumnCollection& AColumns) {
  const int32_t count = AColumns.GetCount();
  if (count == 0) return false;
  const float width = AColumns.GetItem(0)->GetWidth();
  const float spacing = AColumns.GetItem(0)->GetSpacing();
  // The loop adds a spacing for every column, though none follows the last, so one is taken off
  // beforehand. Three columns of 3 with a spacing of 1.5 give -1.5 + 3 * 4.5 = 12.
  float total = -AColumns.GetItem(count - 1)->GetSpacing();
  for (int32_t i = 0; i < count; ++i) {
    const TdxApiRef<IzaDiveDizuSectionColumn> column = AColumns.GetItem(i);
    if (column->GetWidth() != width || column->GetSpacing() != spacing) return false;
    total += column->GetWidth() + column->GetSpacing();
  }
  return total == FPage->GetWidth();
}

// A null or empty collection is ignored and the section keeps its columns.
void TdxNativeSectionColumns::SetColumns(const IzaDiveDizuSectionColumnCollection* AColumns) {
  if (!AColumns || AColumns->GetCount() == 0) return;
  if (IsEqualWidthColumns(*AColumns))
    SetUniformColumns(AColumns->GetItem(0)->GetSpacing(), AColumns->GetCount());
  else
    SetNonUniformColumns(*AColumns);
}

// The column width is not stored; GetColumns derives it from the page, so equal columns follow a
// later change of the page width.
void TdxNativeSectionColumns::SetUniformColumns(float ASpacing, int32_t ACount) {
  TdxSectionColumns& columns = Section().Columns();
  // One bracket for the three settings, so they take effect together.
  InUpdate(columns, [&] {
    columns.SetEqualWidthColumns(true);
    columns.SetColumnCount(ACount);
    columns.SetSpace(ToModel(ASpacing));
  });
}

void TdxNativeSectionColumns::SetNonUniformColumns(const IzaDiveDizuSectionColumnCollection& AColumns) {
  // The new columns are gathered before the bracket opens, so an item that fails to read leaves
  // the section's columns unchanged.
  TdxColumnInfoCollection infos;
  for (int32_t i = 0; i < AColumns.GetCount(); ++i) {
    const TdxApiRef<IzaDiveDizuSectionColumn> column = AColumns.GetItem(i);
    infos.emplace_back(ToModel(column->GetWidth()), ToModel(column->GetSpacing()));
  }
  TdxSectionColumns& columns = Section().Columns();
  InUpdate(columns, [&] {
    // The flag has to be cleared along with storing the columns, because GetColumns reads the
    // explicit list only when it is off.
    columns.SetEqualWidthColumns(false);
    columns.SetColumns(infos);
  });
}

// ---- line numbering ----

int32_t TdxNativeSectionLineNumbering::GetCountBy() { return Section().LineNumbering().GetStep(); }
// The distance is the one length among these settings and needs converting; step, restart type and
// starting number pass through as they are.
float TdxNativeSectionLineNumbering::GetDistance() { return ToUnits(Section().LineNumbering().GetDistance()); }
TzaDiveDizuLineNumberingRestart TdxNativeSectionLineNumbering::GetRestartType() {
  return Section().LineNumbering().GetNumberingRestartType();
}
int32_t TdxNativeSectionLineNumbering::GetStart() { return Section().LineNumbering().GetStartingLineNumber(); }
void TdxNativeSectionLineNumbering::SetCountBy(int32_t AValue) { Section().LineNumbering().SetStep(AValue); }
void TdxNativeSectionLineNumbering::SetDistance(float AValue) { Section().LineNumbering().SetDistance(ToModel(AValue)); }
void TdxNativeSectionLineNumbering::SetRestartType(TzaDiveDizuLineNumberingRestart AValue) {
  Section().LineNumbering().SetNumberingRestartType(AValue);
}
void TdxNativeSectionLineNumbering::SetStart(int32_t AValue) { Section().LineNumbering().SetStartingLineNumber(AValue); }

// ---- page numbering ----

bool TdxNativeSectionPageNumbering::GetContinueNumbering() { return Section().PageNumbering().GetContinueNumbering(); }
int32_t TdxNativeSectionPageNumbering::GetFirstPageNumber() { return Section().PageNumbering().GetFirstPageNumber(); }
TzaDiveDizuNumberingFormat TdxNativeSectionPageNumbering::GetNumberingFormat() {
  return Section().PageNumbering().GetNumberingFormat();
}
// Changes the flag alone and keeps the first page number; SetStart sets both together.
void TdxNativeSectionPageNumbering::SetContinueNumbering(bool AValue) {
  Section().PageNumbering().SetContinueNumbering(AValue);
}
void TdxNativeSectionPageNumbering::SetFirstPageNumber(int32_t AValue) {
  Section().PageNumbering().SetFirstPageNumber(AValue);
}
void TdxNativeSectionPageNumbering::SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) {
  Section().PageNumbering().SetNumberingFormat(AValue);
}

// Folds the flag and the number into one value. Without continued numbering it is the first page
// number. With it, a stored number of 5 reads as 0, while a negative one such as -1 is returned
// unchanged.
int32_t TdxNativeSectionPageNumbering::GetStart() {
  const TdxSectionPageNumbering& numbering = Section().PageNumbering();
  const int32_t first = numbering.GetFirstPageNumber();
  if (!numbering.GetContinueNumbering()) return first;
  return first >= 0 ? 0 : first;
}

// Counterpart of GetStart: a positive value starts numbering there, while zero or less continues
// it. Setting 5 reads back as 5, 0 as 0 and -1 as -1.
void TdxNativeSectionPageNumbering::SetStart(int32_t AValue) {
  TdxSectionPageNumbering& numbering = Section().PageNumbering();
  numbering.SetFirstPageNumber(AValue);
  numbering.SetContinueNumbering(AValue <= 0);
}

// ---- paragraphs ----

TdxNativeSectionParagraphCollection::TdxNativeSectionParagraphCollection(TdxNativeDocument& ADocument,
                                                                         TdxSection& ASection,
                                                                         TdxNativeSectionValidity AValidity)
    : TdxNativeSectionPart(ADocument, ASection, std::move(AValidity)) {}

// Paragraphs are served from the document's collection, whose indexes run over the whole document,
// so the methods below translate to and from the section's range.
TdxApiRef<IzaDiveDizuParagraphCollection> TdxNativeSectionParagraphCollection::DocumentParagraphs() const {
  return FDocument.GetParagraphs();
}

int32_t TdxNativeSectionParagraphCollection::GetCount() const {
  const TdxSection& section = Section();
  // Both indexes are inclusive: a section from paragraph 4 to 6 has 6 - 4 + 1 = 3 paragraphs.
  return section.LastParagraphIndex() - section.FirstParagraphIndex() + 1;
}

TdxApiRef<IzaDiveDizuParagraph> TdxNativeSectionParagraphCollection::GetItem(int32_t AIndex) const {
  // Checked against the section's own count, since an index past its end would otherwise reach a
  // paragraph of the next section.
  if (AIndex < 0 || AIndex >= GetCount()) ThrowArgumentOutOfRange();
  // The index counts from the section's start: 2 in a section that begins at paragraph 4 is
  // document paragraph 6.
  return DocumentParagraphs()->GetItem(Section().FirstParagraphIndex() + AIndex);
}

// Finds the paragraph in the whole document and then keeps it only if it belongs to this section.
// The result is empty when there is no paragraph at the position or it lies in another section.
TdxApiRef<IzaDiveDizuParagraph> TdxNativeSectionParagraphCollection::Get(const IzaDiveDizuDocumentPosition* APos) {
  const TdxSection& section = Section();
  TdxApiRef<IzaDiveDizuParagraph> paragraph = DocumentParagraphs()->Get(APos);
  if (!paragraph) return {};
  const int32_t index = paragraph->GetIndex();
  if (index < section.FirstParagraphIndex() || index > section.LastParagraphIndex()) return {};
  return paragraph;
}

TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> TdxNativeSectionParagraphCollection::Get(
    const IzaDiveDizuDocumentRange* ARange) {
  // Called just for its validity check; the section itself is not used.
  Section();
  const TdxApiRef<IzaDiveDizuParagraphCollection> paragraphs = DocumentParagraphs();
  TdxReference<TdxNativeReadOnlyParagraphCollection> result(new TdxNativeReadOnlyParagraphCollection());
  const TdxApiRef<IzaDiveDizuDocumentPosition> start = ARange->GetStart();
  const TdxApiRef<IzaDiveDizuDocumentPosition> end = ARange->GetEnd();
  for (int32_t i = 0; i < paragraphs->GetCount(); ++i) {
    TdxApiRef<IzaDiveDizuParagraph> paragraph = paragraphs->GetItem(i);
    const TdxApiRef<IzaDiveDizuDocumentRange> range = paragraph->GetRange();
    // Takes only paragraphs that lie wholly within the range, with touching ends allowed. For a
    // range from 10 to 30, a paragraph from 15 to 30 is taken and one from 5 to 15 is not.
    if (range->GetStart()->CompareTo(start.Get()) >= 0 && range->GetEnd()->CompareTo(end.Get()) <= 0)
      result->Add(paragraph);
  }
  return TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection>(result.Get());
}

// ---- the section ----

TdxNativeSection::TdxNativeSection(TdxNativeDocument& ADocument, TdxSection& ASection)
    : FDocument(ADocument),
      FInnerSection(ASection),
      FValidity(std::make_shared<TdxNativeObjectWrapper>(szaDiveDizuExceptionUseDeletedSectionError)),
      FMargins(new TdxNativeSectionMargins(ADocument, ASection, FValidity)),
      FPage(new TdxNativeSectionPage(ADocument, ASection, FValidity)),
      FColumns(new TdxNativeSectionColumns(ADocument, ASection, FValidity, FPage)),
      FLineNumbering(new TdxNativeSectionLineNumbering(ADocument, ASection, FValidity)),
      FPageNumbering(new TdxNativeSectionPageNumbering(ADocument, ASection, FValidity)),
      FParagraphs(new TdxNativeSectionParagraphCollection(ADocument, ASection, FValidity)) {}

// The check raises the error at once for a deleted section. A part fetched earlier does the same
// on its next use, as it shares the validity token.
TdxApiRef<IzaDiveDizuSectionColumns> TdxNativeSection::GetColumns() {
  CheckValid();
  return FColumns;
}
TdxApiRef<IzaDiveDizuSectionLineNumbering> TdxNativeSection::GetLineNumbering() {
  CheckValid();
  return FLineNumbering;
}
TdxApiRef<IzaDiveDizuSectionMargins> TdxNativeSection::GetMargins() {
  CheckValid();
  return FMargins;
}
TdxApiRef<IzaDiveDizuSectionPage> TdxNativeSection::GetPage() {
  CheckValid();
  return FPage;
}
TdxApiRef<IzaDiveDizuSectionPageNumbering> TdxNativeSection::GetPageNumbering() {
  CheckValid();
  return FPageNumbering;
}
TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> TdxNativeSection::GetParagraphs() {
  CheckValid();
  return FParagraphs;
}

// The general settings have no part object of their own, so these accessors check validity
// themselves before touching FInnerSection.
bool TdxNativeSection::GetDifferentFirstPage() {
  CheckValid();
  return FInnerSection.GeneralSettings().GetDifferentFirstPage();
}
// Tray numbers are the model's paper source values, passed through without conversion.
int32_t TdxNativeSection::GetFirstPageTray() {
  CheckValid();
  return FInnerSection.GeneralSettings().GetFirstPagePaperSource();
}
int32_t TdxNativeSection::GetOtherPagesTray() {
  CheckValid();
  return FInnerSection.GeneralSettings().GetOtherPagePaperSource();
}
TzaDiveDizuSectionStartType TdxNativeSection::GetStartType() {
  CheckValid();
  return FInnerSection.GeneralSettings().GetStartType();
}
void TdxNativeSection::SetDifferentFirstPage(bool AValue) {
  CheckValid();
  FInnerSection.GeneralSettings().SetDifferentFirstPage(AValue);
}
void TdxNativeSection::SetFirstPageTray(int32_t AValue) {
  CheckValid();
  FInnerSection.GeneralSettings().SetFirstPagePaperSource(AValue);
}
void TdxNativeSection::SetOtherPagesTray(int32_t AValue) {
  CheckValid();
  FInnerSection.GeneralSettings().SetOtherPagePaperSource(AValue);
}
void TdxNativeSection::SetStartType(TzaDiveDizuSectionStartType AValue) {
  CheckValid();
  FInnerSection.GeneralSettings().SetStartType(AValue);
}

// ---- headers and footers ----

TdxApiRef<IzaDiveDizuSubDocument> TdxNativeSection::BeginUpdate(TdxSectionHeadersFootersBase& AContainer,
                                                                THeaderFooterType AType) {
  // Comes before the update begins, so a failed check leaves no bracket open.
  CheckValid();
  TdxDocumentModel& model = *FDocument.GetDocumentModel();
  // On success this stays open when the method returns, so the caller's edits fall inside it. Each
  // successful call needs one EndUpdateHeader or EndUpdateFooter.
  model.BeginUpdate();
  try {
    // A section without a header or footer of this type gets one on first edit.
    if (!AContainer.GetObjectCore(AType)) AContainer.Add(AType);
    auto* story = static_cast<TdxPieceTable*>(AContainer.GetObjectCore(AType)->PieceTable());
    return TdxApiRef<IzaDiveDizuSubDocument>(TdxNativeSubDocument::Create(story, FDocument.GetServer()).Get());
  } catch (...) {
    // After a failure the caller has no story and will not call the end method, so the bracket is
    // closed here before the error goes on.
    model.EndUpdate();
    throw;
  }
}

TdxApiRef<IzaDiveDizuSubDocument> TdxNativeSection::BeginUpdateHeader() {
  return BeginUpdateHeader(THeaderFooterType::Odd);
}
TdxApiRef<IzaDiveDizuSubDocument> TdxNativeSection::BeginUpdateHeader(THeaderFooterType AType) {
  return BeginUpdate(FInnerSection.Headers(), AType);
}
void TdxNativeSection::EndUpdateHeader(const IzaDiveDizuSubDocument*) {
  // The bracket is closed before the validity check, so the model's update is ended even if the
  // section was deleted in between and the check raises. The story passed in is not used.
  FDocument.GetDocumentModel()->EndUpdate();
  CheckValid();
}
// Only looks: unlike BeginUpdateHeader, it adds no header when there is none.
bool TdxNativeSection::HasHeader(THeaderFooterType AType) { return FInnerSection.Headers().GetObject(AType) != nullptr; }

TdxApiRef<IzaDiveDizuSubDocument> TdxNativeSection::BeginUpdateFooter() {
  return BeginUpdateFooter(THeaderFooterType::Odd);
}
TdxApiRef<IzaDiveDizuSubDocument> TdxNativeSection::BeginUpdateFooter(THeaderFooterType AType) {
  return BeginUpdate(FInnerSection.Footers(), AType);
}
// Closes the bracket left open by BeginUpdateFooter.
void TdxNativeSection::EndUpdateFooter(const IzaDiveDizuSubDocument*) { FDocument.GetDocumentModel()->EndUpdate(); }
bool TdxNativeSection::HasFooter(THeaderFooterType AType) { return FInnerSection.Footers().GetObject(AType) != nullptr; }

// Shared by the header and footer queries in both directions. A section without an object of this
// type counts as not linked, and none is added for the question.
bool TdxNativeSection::IsLinked(TdxSectionHeadersFootersBase& AContainer, TLinkDirection ADirection,
                                THeaderFooterType AType) {
  CheckValid();
  bool result = false;
  InUpdate(*FDocument.GetDocumentModel(), [&] {
    // Leaves only the lambda; the bracket still closes and the result stays false.
    if (!AContainer.GetObjectCore(AType)) return;
    result = ADirection == TLinkDirection::Previous ? AContainer.IsLinkedToPrevious(AType)
                                                    : AContainer.IsLinkedToNext(AType);
  });
  return result;
}

// Links or unlinks, depending on ALink, inside one bracket, so an added header or footer and its
// link arrive as a single change.
void TdxNativeSection::Link(TdxSectionHeadersFootersBase& AContainer, TLinkDirection ADirection,
                            THeaderFooterType AType, bool ALink) {
  CheckValid();
  InUpdate(*FDocument.GetDocumentModel(), [&] {
    // Runs for unlinking too, so either request leaves the section with an object of this type.
    if (!AContainer.GetObjectCore(AType)) AContainer.Add(AType);
    const bool previous = ADirection == TLinkDirection::Previous;
    const bool linked = previous ? AContainer.IsLinkedToPrevious(AType) : AContainer.IsLinkedToNext(AType);
    // Asking for the state that already holds does nothing more, so repeated calls do no harm.
    if (linked == ALink) return;
    if (previous)
      ALink ? AContainer.LinkToPrevious(AType) : AContainer.UnlinkFromPrevious(AType);
    else
      ALink ? AContainer.LinkToNext(AType) : AContainer.UnlinkFromNext(AType);
  });
}

namespace {
// The overloads without a type stand for the odd pages, as BeginUpdateHeader and BeginUpdateFooter
// do.
constexpr TzaDiveDizuHeaderFooterType OddPages = TzaDiveDizuHeaderFooterType::Odd;
}  // namespace

bool TdxNativeSection::IsHeaderLinkedToPrevious() { return IsHeaderLinkedToPrevious(OddPages); }
void TdxNativeSection::LinkHeaderToPrevious() { LinkHeaderToPrevious(OddPages); }
void TdxNativeSection::UnlinkHeaderFromPrevious() { UnlinkHeaderFromPrevious(OddPages); }
bool TdxNativeSection::IsFooterLinkedToPrevious() { return IsFooterLinkedToPrevious(OddPages); }
void TdxNativeSection::LinkFooterToPrevious() { LinkFooterToPrevious(OddPages); }
void TdxNativeSection::UnlinkFooterFromPrevious() { UnlinkFooterFromPrevious(OddPages); }
bool TdxNativeSection::IsHeaderLinkedToNext() { return IsHeaderLinkedToNext(OddPages); }
void TdxNativeSection::LinkHeaderToNext() { LinkHeaderToNext(OddPages); }
void TdxNativeSection::UnlinkHeaderFromNext() { UnlinkHeaderFromNext(OddPages); }
bool TdxNativeSection::IsFooterLinkedToNext() { return IsFooterLinkedToNext(OddPages); }
void TdxNativeSection::LinkFooterToNext() { LinkFooterToNext(OddPages); }
void TdxNativeSection::UnlinkFooterFromNext() { UnlinkFooterFromNext(OddPages); }

// The typed overloads from here on hold no logic: they pick the container and the direction, and
// for a change the wanted state, and leave the rest to IsLinked and Link.
bool TdxNativeSection::IsHeaderLinkedToPrevious(THeaderFooterType AType) {
  return IsLinked(FInnerSection.Headers(), TLinkDirection::Previous, AType);
}
void TdxNativeSection::LinkHeaderToPrevious(THeaderFooterType AType) {
  Link(FInnerSection.Headers(), TLinkDirection::Previous, AType, true);
}
void TdxNativeSection::UnlinkHeaderFromPrevious(THeaderFooterType AType) {
  Link(FInnerSection.Headers(), TLinkDirection::Previous, AType, false);
}
bool TdxNativeSection::IsFooterLinkedToPrevious(THeaderFooterType AType) {
  return IsLinked(FInnerSection.Footers(), TLinkDirection::Previous, AType);
}
void TdxNativeSection::LinkFooterToPrevious(THeaderFooterType AType) {
  Link(FInnerSection.Footers(), TLinkDirection::Previous, AType, true);
}
void TdxNativeSection::UnlinkFooterFromPrevious(THeaderFooterType AType) {
  Link(FInnerSection.Footers(), TLinkDirection::Previous, AType, false);
}
bool TdxNativeSection::IsHeaderLinkedToNext(THeaderFooterType AType) {
  return IsLinked(FInnerSection.Headers(), TLinkDirection::Next, AType);
}
void TdxNativeSection::LinkHeaderToNext(THeaderFooterType AType) {
  Link(FInnerSection.Headers(), TLinkDirection::Next, AType, true);
}
void TdxNativeSection::UnlinkHeaderFromNext(THeaderFooterType AType) {
  Link(FInnerSection.Headers(), TLinkDirection::Next, AType, false);
}
bool TdxNativeSection::IsFooterLinkedToNext(THeaderFooterType AType) {
  return IsLinked(FInnerSection.Footers(), TLinkDirection::Next, AType);
}
void TdxNativeSection::LinkFooterToNext(THeaderFooterType AType) {
  Link(FInnerSection.Footers(), TLinkDirection::Next, AType, true);
}
void TdxNativeSection::UnlinkFooterFromNext(THeaderFooterType AType) {
  Link(FInnerSection.Footers(), TLinkDirection::Next, AType, false);
}

// ---- the collection ----

void TdxNativeSectionCollection::InvalidateAndDelete(int32_t AIndex) {
  // An index outside the collection is ignored without an error.
  if (AIndex < 0 || AIndex >= GetCount()) return;
  // Must come before Delete: afterwards the same index would give the following section or none.
  // Callers may still hold this one, and its parts must raise rather than reach a removed model
  // section.
  ApiCast<TdxNativeSection>(GetItem(AIndex).Get()).Invalidate();
  Delete(AIndex);
}

// Marks every section object as no longer usable but leaves the collection's entries in place.
void TdxNativeSectionCollection::InvalidateAll() {
  for (int32_t i = 0; i < GetCount(); ++i) ApiCast<TdxNativeSection>(GetItem(i).Get()).Invalidate();
}
