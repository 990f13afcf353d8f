/*
 * Walks a document model in reading order and passes its sections, tables, paragraphs and runs to
 * virtual hooks that a concrete writer overrides. Export collects the texts the layout computes,
 * counts paragraphs for the progress display and walks the main story through
 * PerformExportPieceTable, which headers and footers re-enter as stories of their own. During a
 * story, FPieceTable, the list counters and the top boundary iterator belong to it, and the outer
 * ones return afterwards. The current section, field level, note numbers and paragraph count are
 * shared by all stories. Where a story has boundaries, its runs are split there before the walk,
 * so a boundary can be reported between two runs.
 */
#include "model/zaDiveDizu.DocumentModel.Exporter.h"

#include "foundation/zaDiveDizu.Strs.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <utility>

// TdxPieceTableNumberingListCountersManager

TdxPieceTableNumberingListCountersManager::TdxPieceTableNumberingListCountersManager(
    const TdxDocumentModel& ADocumentModel)
    : FDocumentModel(ADocumentModel) {}
TdxPieceTableNumberingListCountersManager::~TdxPieceTableNumberingListCountersManager() = default;

// Clearing the map after ending the calculators means that a list met later starts again with a
// new calculator.
void TdxPieceTableNumberingListCountersManager::EndCalculateCounters() {
  for (auto& [list, calculator] : FCalculators) calculator->EndCalculateCounters();
  FCalculators.clear();
}

// This changes state: asking twice for the same paragraph counts it twice. Calculators are keyed
// by the abstract list, so paragraphs that share one continue a single sequence of counters.
std::vector<int32_t> TdxPieceTableNumberingListCountersManager::CalculateNextCounters(const TdxParagraph& AParagraph) {
  TdxAbstractNumberingList* list = AParagraph.GetAbstractNumberingList();
  if (!list) return {};
  // operator[] inserts an empty pointer the first time a list is seen, and the reference lets the
  // assignment below fill that same map entry.
  auto& calculator = FCalculators[list];
  if (!calculator) {
    calculator = FDocumentModel.CreateNumberingListCountersCalculator(*list);
    calculator->BeginCalculateCounters();
  }
  return calculator->CalculateNextCounters(AParagraph);
}

// TdxDocumentModelExporter

namespace {

TdxParagraph& ParagraphAt(const TdxPieceTable& APieceTable, int32_t AIndex) {
  return *static_cast<TdxParagraph*>(APieceTable.GetParagraphs()->GetItem(AIndex));
}

// A section's own headers and footers in export order, with their types.
template <class TStory>
using THeaderFooterGetter = TStory* (TdxSection::*)() const;

// The formatting of a field result whose text the layout computes (a page number or count);
// none for any other run, a note's number included.
TdxFieldResultFormatting* FieldResultFormattingOf(const TdxRunBase& ARun) {
  const auto* run = dynamic_cast<const TdxLayoutDependentTextRun*>(&ARun);
  if (!run || dynamic_cast<const TdxFootNoteRunBase*>(run)) return nullptr;
  return run->FieldResultFormatting();
}

// Stops at the first hit. It lets AskLayoutDependentTexts avoid asking for a layout when no run
// would use the answer.
bool HasLayoutDependentFieldResults(const TdxDocumentModel& AModel) {
  for (TdxCustomPieceTable* story : AModel.GetPieceTables(false)) {
    const TdxTextRunCollection& runs = *static_cast<TdxSimplePieceTable*>(story)->GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i)
      if (FieldResultFormattingOf(*runs.GetItem(i))) return true;
  }
  return false;
}

// Without a layout a page number reads as on the first page of its section.
class TUnlaidPageTextFormatter : public IdxLayoutDependentTextFormatter {
public:
  // Stands in for a laid-out page when GetExportedText finds no layout text for a run. Counters
  // and positions answer 0, since no page exists to measure them on. It holds references only, so
  // the story and section must outlive it.
  TUnlaidPageTextFormatter(TdxPieceTable& APieceTable, TdxSection& ASection)
      : FPieceTable(APieceTable), FSection(ASection) {}
  int32_t IncrementCounter(const TdxString&, int32_t) override { return 0; }
  TdxPieceTable& PieceTable() override { return FPieceTable; }
  int32_t RunLogPosition() override { return 0; }
  int32_t OffsetInRun() override { return 0; }
  TdxSection& Section() override { return FSection; }
  int32_t PageOrdinal() override {
    // A section that restarts its numbering at 7 gives 7. One that continues from the section
    // before gives 1, because the pages before it cannot be counted without a layout.
    const TdxSectionPageNumbering& numbering = FSection.PageNumbering();
    return numbering.GetContinueNumbering() ? 1 : numbering.GetFirstPageNumber();
  }

private:
  TdxPieceTable& FPieceTable;
  TdxSection& FSection;
};

}  // namespace

// ADocumentModel must not be null: it is dereferenced here to start FPieceTable on the main story.
TdxDocumentModelExporter::TdxDocumentModelExporter(TdxDocumentModel* ADocumentModel,
                                                   std::shared_ptr<IdxExporterOptions> AOptions,
                                                   TdxProgressIndication::TClock AClock)
    : TdxCustomDocumentModelExporter(ADocumentModel, std::move(AOptions), std::move(AClock)), FPieceTable(ADocumentModel->GetPieceTable()) {}

TdxDocumentModelExporter::~TdxDocumentModelExporter() = default;

// The cast holds because the constructor accepts nothing but a TdxDocumentModel.
TdxDocumentModel* TdxDocumentModelExporter::GetDocumentModel() const {
  return static_cast<TdxDocumentModel*>(DocumentModel());
}

TdxAlphaColor TdxDocumentModelExporter::CurrentTableBackgroundColor() const {
  return FTableBackgroundColorStack.empty() ? TdxAlphaColors::Empty : FTableBackgroundColorStack.back();
}

// PerformExportPieceTable moves the outer manager away before calling this, so the null test also
// gives a nested story fresh counters.
TdxPieceTableNumberingListCountersManager& TdxDocumentModelExporter::GetPieceTableNumberingListCounters() {
  if (!FPieceTableNumberingListCounters)
    FPieceTableNumberingListCounters = std::make_unique<TdxPieceTableNumberingListCountersManager>(*GetDocumentModel());
  return *FPieceTableNumberingListCounters;
}

void TdxDocumentModelExporter::ReportProgress() { ProgressIndication().SetProgress(FExportedParagraphCount); }

// ---- the walk ----

// Asked before the walk, which opens a document update: the layout is made outside one.
void TdxDocumentModelExporter::Export() {
  FLayoutDependentTexts = AskLayoutDependentTexts();
  const int32_t total = CalculateTotalParagraphCount();
  ProgressIndication().Begin(GetResString(szaDiveDizuMsg_Saving), 0, total, 0);
  // The progress indication is ended even when a hook throws during the walk.
  TryFinally([&] { PerformExportPieceTable(*GetDocumentModel()->GetPieceTable(), [this] { ExportDocument(); }); },
             [&] { ProgressIndication().End(); });
}

TdxLayoutDependentTexts TdxDocumentModelExporter::AskLayoutDependentTexts() const {
  TdxDocumentModel& model = *GetDocumentModel();
  const auto layout = model.GetService<IdxDocumentLayoutService>();
  // All three cases return an empty map, and GetExportedText then formats the values itself. A
  // locked model is left alone because the layout has to be made outside an update.
  if (!layout || model.GetIsUpdateLocked() || !HasLayoutDependentFieldResults(model)) return {};
  return layout->GetLayoutDependentTexts();
}

std::u16string TdxDocumentModelExporter::GetExportedText(const TdxTextRun& ARun) const {
  TdxFieldResultFormatting* formatting = FieldResultFormattingOf(ARun);
  if (!formatting) return ARun.GetPlainText(FPieceTable->TextBuffer());
  // The map is keyed by the address of the run, so a run object the layout did not report takes
  // the fallback below, which uses the page numbering of the section being walked.
  if (const auto shown = FLayoutDependentTexts.find(&ARun); shown != FLayoutDependentTexts.end()) return shown->second;
  TUnlaidPageTextFormatter formatter(*FPieceTable, NumberingSection());
  return formatting->GetValue(formatter, *GetDocumentModel());
}

void TdxDocumentModelExporter::ExportDocument() {
  const TdxSectionCollection& sections = *GetDocumentModel()->GetSections();
  for (int32_t i = 0; i < sections.GetCount(); ++i) {
    TdxSection& section = *sections.GetItem(i);
    if (ShouldExportSection(section)) {
      ExportSection(section);
    } else {
      // A skipped section still adds all its paragraphs, headers and footers included, because the
      // total given to the progress indication counted them too.
      FExportedParagraphCount += CalculateSectionParagraphCount(section);
      ReportProgress();
    }
  }
  // Boundaries inside the text are matched at offset 0 of a run. One that lies after the last
  // paragraph mark has no run following it, so it is asked for at offset 1 of the last run: with
  // 12 runs that is run 11, offset 1.
  TryToExportBookmarks(FPieceTable->GetRuns()->GetCount() - 1, 1);
}

void TdxDocumentModelExporter::ExportSection(TdxSection& ASection) {
  // Set before the headers are written, because NumberingSection reads it for their page numbers
  // and note formats. It is not cleared afterwards and still names the last exported section when
  // the walk ends.
  FCurrentSection = &ASection;
  ExportSectionHeadersFooters(ASection);
  ExportParagraphs(ASection.FirstParagraphIndex(), ASection.LastParagraphIndex());
}

void TdxDocumentModelExporter::ExportSectionHeadersFootersCore(TdxSection& ASection) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->HeadersFootersAllowed()) return;
  using T = TzaDiveDizuHeaderFooterType;
  struct THeaderHook {
    THeaderFooterGetter<TdxSectionHeader> Get;
    T Type;
    void (TdxDocumentModelExporter::*Export)(TdxSectionHeader&, bool);
  };
  struct TFooterHook {
    THeaderFooterGetter<TdxSectionFooter> Get;
    T Type;
    void (TdxDocumentModelExporter::*Export)(TdxSectionFooter&, bool);
  };
  // The tables hold pointers to virtual members, so the calls below reach a writer's overrides.
  // Their order is the export order: first, odd and even page, headers before footers. A null
  // story is skipped, and the linked flag goes to the hook to act on.
  static constexpr THeaderHook Headers[] = {
      {&TdxSection::GetInnerFirstPageHeader, T::First, &TdxDocumentModelExporter::ExportFirstPageHeader},
      {&TdxSection::GetInnerOddPageHeader, T::Odd, &TdxDocumentModelExporter::ExportOddPageHeader},
      {&TdxSection::GetInnerEvenPageHeader, T::Even, &TdxDocumentModelExporter::ExportEvenPageHeader}};
  static constexpr TFooterHook Footers[] = {
      {&TdxSection::GetInnerFirstPageFooter, T::First, &TdxDocumentModelExporter::ExportFirstPageFooter},
      {&TdxSection::GetInnerOddPageFooter, T::Odd, &TdxDocumentModelExporter::ExportOddPageFooter},
      {&TdxSection::GetInnerEvenPageFooter, T::Even, &TdxDocumentModelExporter::ExportEvenPageFooter}};
  for (const auto& hook : Headers)
    if (TdxSectionHeader* header = (ASection.*hook.Get)())
      (this->*hook.Export)(*header, ASection.Headers().IsLinkedToPrevious(hook.Type));
  for (const auto& hook : Footers)
    if (TdxSectionFooter* footer = (ASection.*hook.Get)())
      (this->*hook.Export)(*footer, ASection.Footers().IsLinkedToPrevious(hook.Type));
}

// Runs in the middle of the main story's walk. PerformExportPieceTable puts that story, its list
// counters and its boundary iterator back before the section's own paragraphs follow.
void TdxDocumentModelExporter::ExportHeaderFooterPieceTable(TdxContentTypeBase& AHeaderFooter) {
  PerformExportPieceTable(*static_cast<TdxPieceTable*>(AHeaderFooter.PieceTable()), [this] { ExportPieceTable(); });
}

// This default and the five after it ignore the linked flag and write the story either way; an
// override can use the flag.
void TdxDocumentModelExporter::ExportFirstPageHeader(TdxSectionHeader& AHeader, bool) {
  ExportHeaderFooterPieceTable(AHeader);
}
void TdxDocumentModelExporter::ExportOddPageHeader(TdxSectionHeader& AHeader, bool) {
  ExportHeaderFooterPieceTable(AHeader);
}
void TdxDocumentModelExporter::ExportEvenPageHeader(TdxSectionHeader& AHeader, bool) {
  ExportHeaderFooterPieceTable(AHeader);
}
void TdxDocumentModelExporter::ExportFirstPageFooter(TdxSectionFooter& AFooter, bool) {
  ExportHeaderFooterPieceTable(AFooter);
}
void TdxDocumentModelExporter::ExportOddPageFooter(TdxSectionFooter& AFooter, bool) {
  ExportHeaderFooterPieceTable(AFooter);
}
void TdxDocumentModelExporter::ExportEvenPageFooter(TdxSectionFooter& AFooter, bool) {
  ExportHeaderFooterPieceTable(AFooter);
}

void TdxDocumentModelExporter::ExportPieceTable() {
  ExportParagraphs(0, FPieceTable->GetParagraphCount() - 1);
  TryToExportBookmarks(FPieceTable->GetRuns()->GetCount() - 1, 1);
}

void TdxDocumentModelExporter::ExportParagraphs(int32_t AFirstParagraphIndex, int32_t ALastParagraphIndex) {
  // The body moves i to the last paragraph handled. For a table over paragraphs 3 to 9, the call
  // at 3 returns 9 and the loop goes on at 10. An override of ExportParagraph or ExportTable must
  // therefore never answer an index before the paragraph it was given, or the loop would go back
  // over text already written.
  for (int32_t i = AFirstParagraphIndex; i <= ALastParagraphIndex; ++i)
    i = ExportParagraphFiltered(ParagraphAt(*FPieceTable, i));
}

int32_t TdxDocumentModelExporter::ExportParagraphFiltered(TdxParagraph& AParagraph) {
  ++FExportedParagraphCount;
  ReportProgress();
  if (!ShouldExportParagraph(AParagraph)) return AParagraph.GetIndex();
  // When the writer handles tables its own way, or the document does not allow them, a paragraph
  // in a cell is written like an ordinary one.
  if (TdxTableCell* cell = AParagraph.GetCell();
      cell && !ShouldUseCustomSaveTableMethod() && GetDocumentModel()->GetDocumentCapabilities()->TablesAllowed())
    return ExportRootTable(*cell->GetTable());
  return ExportParagraph(AParagraph);
}

// The first paragraph of a table may lie in a table nested in its first cell. Starting from that
// inner table would lose the outer rows, so the search climbs first: a cell at level 2 leads to
// level 1, then to level 0, where the export begins.
int32_t TdxDocumentModelExporter::ExportRootTable(TdxTable& ATable) {
  TdxTable* root = &ATable;
  while (root->NestedLevel() >= 1 && root->ParentCell()) root = root->ParentCell()->GetTable();
  return ExportTable(*root);
}

int32_t TdxDocumentModelExporter::ExportParagraph(TdxParagraph& AParagraph) {
  ExportParagraphRuns(AParagraph);
  return AParagraph.GetIndex();
}

void TdxDocumentModelExporter::ExportParagraphRuns(TdxParagraph& AParagraph) {
  for (int32_t i = AParagraph.GetFirstRunIndex(); i <= AParagraph.GetLastRunIndex(); ++i) {
    // Offset 0 is enough here because the runs have already been split, so a boundary inside the
    // text sits at the start of a run. It is reported before that run is written.
    TryToExportBookmarks(i, 0);
    ExportRun(i);
  }
}

bool TdxDocumentModelExporter::ShouldExportSection(const TdxSection& ASection) const {
  return ShouldExportHiddenText() || !ASection.IsHidden();
}

bool TdxDocumentModelExporter::ShouldExportParagraph(const TdxParagraph& AParagraph) const {
  return ShouldExportHiddenText() || !AParagraph.IsHidden();
}

// ---- tables ----

TdxTableCell* TdxDocumentModelExporter::WrittenCellOf(const TdxParagraph& AParagraph) {
  // Answers null for a paragraph outside tables. Levels count from 0, so the table of the answer
  // has a level below the limit: with a limit of 5, a paragraph at level 6 climbs through 5 and
  // stops at 4.
  TdxTableCell* cell = AParagraph.GetCell();
  while (cell && cell->GetTable()->NestedLevel() >= TdxTable::MaxNestingDepth) cell = cell->GetTable()->ParentCell();
  return cell;
}

// The inherited colour is resolved when it is pushed, so the top of the stack is the colour to
// show and nobody has to search downwards. Each push must be matched by one pop, which ExportTable
// and ExportCell do in their cleanup step.
void TdxDocumentModelExporter::PushTableBackgroundColor(TdxAlphaColor AColor) {
  // A cell or nested table without a colour of its own shows the one around it.
  FTableBackgroundColorStack.push_back(TdxAlphaColors::IsTransparentOrEmpty(AColor) ? CurrentTableBackgroundColor()
                                                                                     : AColor);
}

int32_t TdxDocumentModelExporter::ExportTable(TdxTable& ATable) {
  PushTableBackgroundColor(ATable.GetBackgroundColor());
  TryFinally(
      [&] {
        for (int32_t i = 0; i < ATable.Rows().Count(); ++i) ExportRow(*ATable.Rows().GetItem(i), ATable);
      },
      [&] { FTableBackgroundColorStack.pop_back(); });
  // The end index covers nested tables as well, so the caller's loop jumps past everything written
  // here.
  return ATable.GetEndParagraphIndex();
}

void TdxDocumentModelExporter::ExportRow(TdxTableRow& ARow, TdxTable& ATable) {
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) ExportCell(*ARow.Cells().GetItem(i), ATable);
}

// Walks the cell's paragraphs and hands a nested table to ExportTable as a whole when its first
// paragraph is met. Nested tables beyond the depth limit are not opened: WrittenCellOf maps their
// paragraphs to the deepest permitted cell, which writes them as its own.
void TdxDocumentModelExporter::ExportCell(TdxTableCell& ACell, TdxTable& ATable) {
  PushTableBackgroundColor(ACell.GetBackgroundColor());
  TryFinally(
      [&] {
        bool afterNestedTable = false;
        for (int32_t i = ACell.StartParagraphIndex(); i <= ACell.EndParagraphIndex(); ++i) {
          TdxParagraph& paragraph = ParagraphAt(*FPieceTable, i);
          TdxTableCell* cell = WrittenCellOf(paragraph);
          if (cell && cell->GetTable()->NestedLevel() > ATable.NestedLevel()) {
            // Climbs to the table directly inside ATable. If ATable is at level 0 and the
            // paragraph already lies at level 2, the level 1 table is exported, and its own
            // ExportCell then finds the level 2 one. Exporting level 2 directly would lose the
            // rows of level 1.
            TdxTable* nested = cell->GetTable();
            while (nested->NestedLevel() > ATable.NestedLevel() + 1) nested = nested->ParentCell()->GetTable();
            // Moves the loop to the nested table's last paragraph, so continue goes on with the
            // first one after it.
            i = ExportTable(*nested);
            afterNestedTable = true;
            continue;
          }
          // A single run means the paragraph holds nothing but its mark. In a cell over paragraphs
          // 4 to 9 with a nested table over 5 to 8, an empty paragraph 9 merely closes the cell,
          // and a writer that allows it can leave it out.
          const bool skip = GetAllowSkipParagraphInCell() && afterNestedTable && i == ACell.EndParagraphIndex() &&
                            paragraph.GetFirstRunIndex() == paragraph.GetLastRunIndex();
          if (!skip) ExportParagraph(paragraph);
          // Cleared for a skipped paragraph too, since the cell does have an end paragraph of its
          // own in that case.
          afterNestedTable = false;
        }
        // Still set only when a nested table reached the cell's last paragraph, so that no
        // paragraph of this cell followed it.
        if (afterNestedTable) ExportCellEndAfterNestedTable(ACell);
      },
      [&] { FTableBackgroundColorStack.pop_back(); });
}

// ---- runs ----

void TdxDocumentModelExporter::ExportRun(int32_t ARunIndex) { ExportRunByKind(*FPieceTable->GetRuns()->GetItem(ARunIndex)); }

// The order of the tests matters. Field marks come before ShouldExportRun because they drive the
// field level: that test refuses runs while the level is above 0, so a filtered end mark would
// never bring the level down and the rest of the text would be lost. A run of a kind not listed
// here is passed over silently.
void TdxDocumentModelExporter::ExportRunByKind(TdxRunBase& ARun) {
  if (auto* run = dynamic_cast<TdxFieldCodeStartRun*>(&ARun)) return ExportFieldCodeStartRun(*run);
  if (auto* run = dynamic_cast<TdxFieldCodeEndRun*>(&ARun)) return ExportFieldCodeEndRun(*run);
  if (auto* run = dynamic_cast<TdxFieldResultEndRun*>(&ARun)) return ExportFieldResultEndRun(*run);
  if (auto* run = dynamic_cast<TdxInlinePictureRun*>(&ARun)) {
    // Pictures have their own virtual test, which adds the image's suppress flag to the common
    // one, so they must not fall through to the general check.
    if (ShouldExportInlinePicture(*run)) ExportInlinePictureRun(*run);
    return;
  }
  if (!ShouldExportRun(ARun)) return;
  // Note references are text runs too, so they are told apart first.
  if (auto* run = dynamic_cast<TdxFootNoteRun*>(&ARun)) return ExportFootNoteRun(*run);
  if (auto* run = dynamic_cast<TdxEndNoteRun*>(&ARun)) return ExportEndNoteRun(*run);
  if (auto* run = dynamic_cast<TdxTextRun*>(&ARun)) return ExportTextRun(*run);
  if (auto* run = dynamic_cast<TdxSectionRun*>(&ARun)) return ExportSectionRun(*run);
  if (auto* run = dynamic_cast<TdxParagraphRun*>(&ARun)) return ExportParagraphRun(*run);
  if (auto* run = dynamic_cast<TdxFloatingObjectAnchorRun*>(&ARun)) return ExportFloatingObjectAnchorRun(*run);
  if (auto* run = dynamic_cast<TdxInlineCustomObjectRun*>(&ARun)) return ExportInlineObjectRun(*run);
}

bool TdxDocumentModelExporter::ShouldExportRun(const TdxRunBase& ARun) const {
  if (ShouldExportHiddenText()) return true;
  // Above 0 the walk is between a field's code start and code end marks, so the code is left out
  // while the result after it is written. A field nested in the code raises the level to 2, and
  // its end returns it to 1, still inside the outer code.
  if (FFieldLevel > 0) return false;
  const auto* run = dynamic_cast<const TdxTextRunBase*>(&ARun);
  // A run that is not a TdxTextRunBase has no hidden attribute to read here and is exported.
  return !run || !run->GetHidden();
}

bool TdxDocumentModelExporter::ShouldExportInlinePicture(TdxInlinePictureRun& ARun) const {
  return !ARun.GetImage().GetSuppressStore() && ShouldExportRun(ARun);
}

TdxString TdxDocumentModelExporter::GetNumberingListText(const TdxParagraph& AParagraph) {
  // The counters move on even if the caller drops the text, which keeps the numbers of later
  // paragraphs right.
  const std::vector<int32_t> counters = GetPieceTableNumberingListCounters().CalculateNextCounters(AParagraph);
  return counters.empty() ? TdxString() : AParagraph.GetNumberingListText(counters);
}

// ---- notes ----

void TdxDocumentModelExporter::CalculateFootNoteNumber(const TdxSection& ASection) {
  FFootNoteNumber = CalculateFootNoteNumberCore(ASection.FootNote(), FFootNoteNumber);
}

void TdxDocumentModelExporter::CalculateEndNoteNumber(const TdxSection& ASection) {
  FEndNoteNumber = CalculateFootNoteNumberCore(ASection.EndNote(), FEndNoteNumber);
}

int32_t TdxDocumentModelExporter::CalculateFootNoteNumberCore(const TdxSectionFootNote& AProperties,
                                                              int32_t ACurrent) const {
  // One less than the start, because the reference hook increments before the number is used: a
  // section starting at 5 sets 4, and its first note becomes 5. Without a restart a count of 7 is
  // kept, and the next note is 8. This has to happen before the section's first reference is
  // exported.
  if (AProperties.GetNumberingRestartType() == TzaDiveDizuLineNumberingRestart::NewSection)
    return AProperties.GetStartingNumber() - 1;
  return ACurrent;
}

TdxSection& TdxDocumentModelExporter::NumberingSection() const {
  // PerformExportPieceTable can be called without Export, in which case no section has been
  // entered yet. The model must have at least one section.
  return FCurrentSection ? *FCurrentSection : *GetDocumentModel()->GetSections()->First();
}

std::unique_ptr<TdxFootNoteExportInfo> TdxDocumentModelExporter::CreateNoteExportInfo(
    const TdxFootNoteRunBase& ARun, int32_t ANumber, const TdxSectionFootNote& AProperties) const {
  auto result = std::make_unique<TdxFootNoteExportInfo>();
  result->FNote = static_cast<TdxPieceTable*>(ARun.GetNote()->PieceTable());
  result->FNumber = ANumber;
  // The text is formatted now, while the section of the reference is known; by the time the note
  // itself is written, the walk may have moved to a section with another format.
  result->FNumberText = AProperties.FormatCounterValue(ANumber);
  return result;
}

std::unique_ptr<TdxFootNoteExportInfo> TdxDocumentModelExporter::CreateFootNoteExportInfo(
    const TdxFootNoteRun& ARun) const {
  // Uses the count as it stands, so the base ExportFootNoteRun must have counted this reference
  // first. Otherwise the note gets the number of the one before it. The same holds for end notes
  // below.
  return CreateNoteExportInfo(ARun, FFootNoteNumber, NumberingSection().FootNote());
}

std::unique_ptr<TdxFootNoteExportInfo> TdxDocumentModelExporter::CreateFootNoteExportInfo(
    const TdxEndNoteRun& ARun) const {
  return CreateNoteExportInfo(ARun, FEndNoteNumber, NumberingSection().EndNote());
}

TdxFootNoteExportInfo* TdxDocumentModelExporter::FindFootNoteExportInfoByNote(const TdxFootNoteExportInfoList& AList,
                                                                             const TdxPieceTable& ANote) const {
  for (const auto& info : AList)
    if (info->FNote == &ANote) return info.get();
  return nullptr;
}

// ---- paragraph counts ----

int32_t TdxDocumentModelExporter::CalculateTotalParagraphCount() const {
  const TdxSectionCollection& sections = *GetDocumentModel()->GetSections();
  int32_t result = 0;
  for (int32_t i = 0; i < sections.GetCount(); ++i) result += CalculateSectionParagraphCount(*sections.GetItem(i));
  return result;
}

int32_t TdxDocumentModelExporter::CalculateSectionParagraphCount(const TdxSection& ASection) const {
  // Both indexes are inclusive: paragraphs 10 to 14 make 5, and a header of 2 paragraphs brings
  // the section to 7. Stories the section does not have add 0.
  int32_t result = ASection.LastParagraphIndex() - ASection.FirstParagraphIndex() + 1;
  for (const TdxContentTypeBase* story : std::initializer_list<const TdxContentTypeBase*>{
           ASection.GetInnerFirstPageHeader(), ASection.GetInnerOddPageHeader(),
        ASection.GetInnerEvenPageHeader(), ASection.GetInnerFirstPageFooter(), ASection.GetInnerOddPageFooter(),
        ASection.GetInnerEvenPageFooter()})
    result += CalculatePieceTableParagraphCount(story);
  return result;
}

int32_t TdxDocumentModelExporter::CalculatePieceTableParagraphCount(const TdxContentTypeBase* AHeaderFooter) const {
  return AHeaderFooter ? AHeaderFooter->PieceTable()->GetParagraphCount() : 0;
}

// ---- boundaries ----

std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator>
TdxDocumentModelExporter::CreateVisitableDocumentIntervalBoundaryIterator() {
  // The iterator is made for the current FPieceTable, which is why PerformExportPieceTable
  // switches stories before it pushes.
  return std::make_unique<TdxVisitableDocumentIntervalBoundaryIterator>(FPieceTable, true);
}

void TdxDocumentModelExporter::PushVisitableDocumentIntervalBoundaryIterator() {
  FVisitableDocumentIntervalsIteratorStack.push_back(CreateVisitableDocumentIntervalBoundaryIterator());
}

void TdxDocumentModelExporter::PopVisitableDocumentIntervalBoundaryIterator() {
  FVisitableDocumentIntervalsIteratorStack.pop_back();
}

bool TdxDocumentModelExporter::ShouldSplitRuns() const {
  if (FVisitableDocumentIntervalsIteratorStack.empty()) return false;
  auto& iterator = *FVisitableDocumentIntervalsIteratorStack.back();
  // Although the method is const, it rewinds the story's iterator. Being done straight after a
  // rewind means there are no boundaries, and the story can be walked without touching its runs.
  iterator.Reset();
  return !iterator.IsDone();
}

// Keeps the iterator in step with the walk, so calls must come in story order. With boundaries at
// the start of runs 3, 3 and 7, the call for run 3 exports two and leaves the third current until
// run 7. A boundary that does not match is never passed over: it holds back those behind it.
void TdxDocumentModelExporter::TryToExportBookmarks(int32_t ARunIndex, int32_t AOffset) {
  if (FVisitableDocumentIntervalsIteratorStack.empty()) return;
  auto& iterator = *FVisitableDocumentIntervalsIteratorStack.back();
  while (!iterator.IsDone()) {
    TdxVisitableDocumentIntervalBoundary& boundary = *iterator.InternalGetCurrent();
    const TdxDocumentModelPosition& position = boundary.GetPosition();
    if (position.RunIndex() != ARunIndex || position.GetRunOffset() != AOffset) return;
    boundary.Export(*this);
    iterator.MoveNext();
  }
}

// A boundary the walk did not match, such as one in a skipped hidden paragraph, stays current with
// those behind it. They are exported here in order at the end of the story, so a writer still gets
// the end of a bookmark whose start it has written.
void TdxDocumentModelExporter::PullVisitableDocumentIntervalBoundaries() {
  auto& iterator = *FVisitableDocumentIntervalsIteratorStack.back();
  for (; !iterator.IsDone(); iterator.MoveNext()) iterator.InternalGetCurrent()->Export(*this);
}

// Calls nest: while a header is walked, the main story's iterator waits below the header's on the
// stack, and its counters wait in oldCounters.
void TdxDocumentModelExporter::PerformExportPieceTable(TdxPieceTable& APieceTable,
                                                       const std::function<void()>& AAction) {
  TdxPieceTable* oldPieceTable = FPieceTable;
  // The move leaves the member null, which makes the getter below create a manager for this story
  // alone. The outer lists then go on numbering where they stopped.
  auto oldCounters = std::move(FPieceTableNumberingListCounters);
  FPieceTable = &APieceTable;
  GetPieceTableNumberingListCounters().BeginCalculateCounters();
  TryFinally(
      [&] {
        PushVisitableDocumentIntervalBoundaryIterator();
        if (ShouldSplitRuns())
          ExportWithSplitRuns(AAction);
        else
          AAction();
      },
      [&] {
        if (!FVisitableDocumentIntervalsIteratorStack.empty()) PopVisitableDocumentIntervalBoundaryIterator();
        // The inner counters are ended before the outer manager is moved back, as that move
        // destroys the inner one.
        FPieceTableNumberingListCounters->EndCalculateCounters();
        FPieceTable = oldPieceTable ? oldPieceTable : GetDocumentModel()->GetActivePieceTable();
        FPieceTableNumberingListCounters = std::move(oldCounters);
      });
}

// Splits the runs, walks them, then restores the story, all within one document update. The
// remaining boundaries are pulled inside the same body, while the runs are still split.
void TdxDocumentModelExporter::ExportWithSplitRuns(const std::function<void()>& AAction) {
  TdxDocumentModel& model = *GetDocumentModel();
  // The rows on screen hold the paragraphs' kept boxes: the splits are undone, so the boxes
  // stop following edits first and neither the splits nor their undoing move them (a box
  // cut in two by a split would not come back whole).
  const auto body = [&] {
    InvalidateParagraphBoxes();
    SplitRunsAtBoundaries();
    AAction();
    PullVisitableDocumentIntervalBoundaries();
  };
  InUpdate(model, [&] {
    if (model.ModelForExport()) {
      // A model made for this export is thrown away afterwards; its splits may stay.
      TryFinally(body, [&] { InvalidateParagraphBoxes(); });
      return;
    }
    // The splits leave no trace, also when a hook fails: they are undone and taken
    // out of the open transaction.
    TdxCopySourceHistoryState history;
    history.BeforeExecute(*FPieceTable);
    TryFinally(body, [&] {
      // The inner cleanup drops the boxes even if undoing the splits throws. Boxes built during
      // the walk would describe the split runs, not the joined ones.
      TryFinally([&] { history.AfterExecute(*FPieceTable); }, [&] { InvalidateParagraphBoxes(); });
    });
  });
}

// For a run 4 of "abcdefgh" with boundaries at offsets 3 and 5, the first split leaves "abc" as
// run 4 and "defgh" as run 5, and the second boundary is then at run 5, offset 2. This relies on
// boundary positions following each split, so the position is read again at every step.
void TdxDocumentModelExporter::SplitRunsAtBoundaries() {
  auto& iterator = *FVisitableDocumentIntervalsIteratorStack.back();
  const int32_t documentEnd = FPieceTable->GetDocumentEndLogPosition();
  for (iterator.Reset(); !iterator.IsDone(); iterator.MoveNext()) {
    const TdxDocumentModelPosition& position = iterator.InternalGetCurrent()->GetPosition();
    // Offset 0 already lies between two runs. A position past the document end follows the last
    // mark, where there is nothing to split; the walk asks for it at offset 1 of the last run.
    if (position.GetRunOffset() == 0 || position.LogPosition() > documentEnd) continue;
    FPieceTable->SplitTextRun(position.ParagraphIndex(), position.RunIndex(), position.GetRunOffset());
  }
  // The loop has used the iterator up, and TryToExportBookmarks needs it back at the first
  // boundary.
  iterator.Reset();
}

// Covers the whole story and not just paragraphs with a boundary, because a split shifts the
// indexes of the runs after it as well.
void TdxDocumentModelExporter::InvalidateParagraphBoxes() {
  for (int32_t i = 0; i < FPieceTable->GetParagraphCount(); ++i)
    FPieceTable->GetParagraphs()->GetItem(i)->BoxCollection().InvalidateBoxes();
}
