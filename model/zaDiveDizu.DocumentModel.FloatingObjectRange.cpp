/*
 * Ties a floating object to the run that anchors it in the text, and gives it its position and
 * size properties, its shape and its content, which may be empty, a picture or a text box with a
 * story of its own. A property change asks its owner here for a history item on the anchor's story
 * and reports the anchor's run as the affected range. A text box and its anchor must agree, so
 * content changes, run insertion and run removal each attach or detach the text box's story.
 * Copying first inserts a new anchor in the target story, then fills its floating object from the
 * source.
 */
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.CopyHelper.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"
#include "model/zaDiveDizu.DocumentModel.History.FloatingObjects.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <algorithm>
#include <cmath>

namespace {

// Null fails the cast just as a story of another class does, so both raise the internal exception
// and callers can use the reference unchecked.
TdxPieceTable& FullStory(TdxCustomPieceTable* APieceTable) {
  auto* result = dynamic_cast<TdxPieceTable*>(APieceTable);
  if (!result) TzaDiveDizuExceptions::ThrowInternalException();
  return *result;
}

// Start and end are the same index: however large the object or its text box, a formatting change
// affects the anchor's run alone.
void ReportRun(TdxObtainAffectedRangeEventArgs& E, const TdxRunBase& ARun) {
  const int32_t index = ARun.GetRunIndex();
  E.SetStart(index);
  E.SetEnd(index);
}

}  // namespace

// ---- TdxTextBoxFloatingObjectContent ----

TdxTextBoxFloatingObjectContent::TdxTextBoxFloatingObjectContent(TdxFloatingObjectAnchorRun& AAnchorRun,
                                                                 TdxTextBoxContentType& ATextBox)
    : TdxCustomObjectContent(&AAnchorRun),
      FTextBox(&ATextBox),
      FTextBoxProperties(std::make_unique<TdxTextBoxProperties>(*this)) {}

void TdxTextBoxFloatingObjectContent::SetAnchorRun(TdxFloatingObjectAnchorRun* AAnchorRun) {
  FTextBox->SetAnchorRun(AAnchorRun);
}

// The text box properties call this when their index changes. The item names the story that holds
// the anchor, not the text box's own story.
std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTextBoxFloatingObjectContent::CreateTextBoxChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetRunPieceTable(), *FTextBoxProperties);
}

void TdxTextBoxFloatingObjectContent::NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) {
  ReportRun(E, *Run());
}

// The new story is created in the document of ARun, which may differ from the source's. ARun must
// be an anchor run; the reference cast throws std::bad_cast for another kind.
std::unique_ptr<TdxCustomObjectContent> TdxTextBoxFloatingObjectContent::Clone(
    TdxTextRunBase& ARun, TdxCustomDocumentModelCopyManager&) {
  auto& anchor = dynamic_cast<TdxFloatingObjectAnchorRun&>(ARun);
  TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(*FullStory(ARun.GetPieceTable()).GetDocumentModel());
  TdxPieceTable& source = FullStory(FTextBox->PieceTable());
  TdxPieceTable& target = FullStory(story.PieceTable());
  // With its last paragraph's mark: a copy that ends inside a paragraph leaves the target's
  // paragraph its own style and properties, and a one-paragraph text box would lose its look.
  TdxCopyHelper::CopyCore(source, target, {0, source.GetDocumentEndLogPosition() + 1}, 0);
  target.FixLastParagraph();
  auto result = std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, story);
  // Passes the formatting object rather than its index, since each document numbers the items of
  // its own cache.
  result->TextBoxProperties().CopyFrom(FTextBoxProperties->GetInfo());
  return result;
}

// ---- TdxFloatingObject ----

TdxFloatingObject::TdxFloatingObject(TdxFloatingObjectAnchorRun& AAnchorRun)
    : FAnchorRun(&AAnchorRun),
      FProperties(std::make_unique<TdxFloatingObjectProperties>(*this)),
      FShape(std::make_unique<TdxShape>(*this)),
      FContent(std::make_unique<TdxEmptyFloatingObjectContent>(&AAnchorRun)) {}

TdxFloatingObject::~TdxFloatingObject() = default;

TdxCustomPieceTable* TdxFloatingObject::GetPieceTable() const { return FAnchorRun->GetPieceTable(); }

TdxPieceTable* TdxFloatingObject::GetPieceTableProperty() const { return &FullStory(GetPieceTable()); }

TdxDocumentModel* TdxFloatingObject::GetDocumentModel() const { return GetPieceTableProperty()->GetDocumentModel(); }

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxFloatingObject::CreateFloatingObjectPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxFloatingObject::CreateShapeChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FShape);
}

void TdxFloatingObject::NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) { ReportRun(E, *FAnchorRun); }

// Null when the content is empty or a picture, so callers test the result instead of a content
// type.
TdxTextBoxFloatingObjectContent* TdxFloatingObject::TextBoxContent() const {
  return dynamic_cast<TdxTextBoxFloatingObjectContent*>(FContent.get());
}

// The old text box is detached first, because the assignment then destroys its content object. The
// new one is attached to this anchor before its story is listed.
void TdxFloatingObject::SetContent(std::unique_ptr<TdxCustomObjectContent> AContent) {
  if (TdxTextBoxFloatingObjectContent* old = TextBoxContent()) old->SetAnchorRun(nullptr);
  FContent = std::move(AContent);
  TdxTextBoxFloatingObjectContent* textBox = TextBoxContent();
  if (!textBox) return;
  textBox->SetAnchorRun(FAnchorRun);
  TdxTextBoxContentTypeList& list = GetPieceTableProperty()->TextBoxes();
  // A story already listed is not added again, so setting content over the same story leaves one
  // entry.
  if (std::find(list.begin(), list.end(), &textBox->TextBox()) == list.end()) list.push_back(&textBox->TextBox());
}

// Content is cloned against this object's own anchor, which puts a text box's new story in this
// document. SetContent then attaches and lists it.
void TdxFloatingObject::CopyFrom(TdxFloatingObject& AFloatingObject, TdxCustomDocumentModelCopyManager& ACopyManager) {
  FProperties->CopyFrom(AFloatingObject.Properties().GetInfo());
  FShape->CopyFrom(AFloatingObject.Shape().GetInfo());
  SetContent(AFloatingObject.Content().Clone(*FAnchorRun, ACopyManager));
}

// Counterpart of BeforeRunRemoved: a run put back gets its text box attached again.
void TdxFloatingObject::AfterRunInserted() {
  if (TdxTextBoxFloatingObjectContent* textBox = TextBoxContent()) textBox->SetAnchorRun(FAnchorRun);
  if (auto* picture = dynamic_cast<TdxPictureFloatingObjectContent*>(FContent.get())) picture->AfterRunInserted();
}

void TdxFloatingObject::BeforeRunRemoved() {
  if (TdxTextBoxFloatingObjectContent* textBox = TextBoxContent()) {
    // Leaving the text box comes before detaching it, and while the run is still in its story,
    // because the new caret position is looked up from the anchor run.
    if (IsTextBoxActive(*textBox)) DeactivateTextBox();
    textBox->SetAnchorRun(nullptr);
  }
  if (auto* picture = dynamic_cast<TdxPictureFloatingObjectContent*>(FContent.get())) picture->BeforeRunRemoved();
}

bool TdxFloatingObject::IsTextBoxActive(const TdxTextBoxFloatingObjectContent& ATextBox) const {
  return GetDocumentModel()->GetActivePieceTableCore() == ATextBox.TextBox().PieceTable();
}

// A header or footer is activated together with the active section; from any other story the main
// one becomes active.
void TdxFloatingObject::DeactivateTextBox() {
  TdxDocumentModel& model = *GetDocumentModel();
  TdxPieceTable& story = *GetPieceTableProperty();
  if (story.GetIsHeaderFooter())
    model.SetActivePieceTable(&story, model.GetActiveSection());
  else
    model.SetActivePieceTable(model.GetPieceTable());
  // Must follow the switch: the selection moves only if the anchor's story is now the active one.
  SetSelectionByAnchorPosition();
}

void TdxFloatingObject::SetSelectionByAnchorPosition() {
  TdxDocumentModel& model = *GetDocumentModel();
  TdxPieceTable& story = *GetPieceTableProperty();
  TdxSelection* selection = model.GetSelection();
  if (model.GetActivePieceTableCore() != &story || !selection) return;
  const int32_t position = story.GetRunLogPosition(FAnchorRun);
  // Equal ends make a caret just before the anchor, not a selection of the object.
  InUpdate(*selection, [&] { selection->SetInterval(position, position); });
}

// ---- TdxFloatingObjectAnchorRun ----

TdxFloatingObjectAnchorRun::TdxFloatingObjectAnchorRun(TdxParagraphBase* AParagraph, int32_t AStartIndex)
    : TdxTextRunBase(AParagraph, AStartIndex, 1), FFloatingObject(std::make_unique<TdxFloatingObject>(*this)) {}

TdxFloatingObjectAnchorRun::~TdxFloatingObjectAnchorRun() = default;

TdxPictureFloatingObjectContent* TdxFloatingObjectAnchorRun::GetPictureContent() const {
  return dynamic_cast<TdxPictureFloatingObjectContent*>(&GetContent());
}

TdxSizeF TdxFloatingObjectAnchorRun::GetActualSizeF() const {
  const TdxSize size = GetActualSize();
  return {static_cast<float>(size.cx), static_cast<float>(size.cy)};
}

namespace {

// A percentage: 150 over an original 200 gives 75. An original of 0 or less counts as 1, which
// avoids dividing by zero.
float ScaleOf(int32_t AActual, int32_t AOriginal) {
  return 100.0f * static_cast<float>(AActual) / static_cast<float>(std::max(1, AOriginal));
}

// Inverse of ScaleOf with the sign dropped: -50 on an original 200 gives 100.
int32_t SideOf(float AScale, int32_t AOriginal) {
  return TdxRounding::Round(static_cast<double>(std::max(1, AOriginal)) * std::fabs(AScale) / 100);
}

}  // namespace

// Without a picture, or while its actual size is invalid, there is nothing to compare and the
// scale reads 100.
float TdxFloatingObjectAnchorRun::GetScaleX() const {
  const TdxPictureFloatingObjectContent* picture = GetPictureContent();
  if (!picture || picture->InvalidActualSize()) return 100;
  return ScaleOf(GetActualSize().cx, GetOriginalSize().cx);
}

float TdxFloatingObjectAnchorRun::GetScaleY() const {
  const TdxPictureFloatingObjectContent* picture = GetPictureContent();
  if (!picture || picture->InvalidActualSize()) return 100;
  return ScaleOf(GetActualSize().cy, GetOriginalSize().cy);
}

// Only the width changes, so proportions are not kept: 100 by 80 with an original width of 200,
// set to 75, becomes 150 by 80. An unchanged width writes nothing.
void TdxFloatingObjectAnchorRun::SetScaleX(float AValue) {
  const TdxSize size = GetActualSize();
  const int32_t width = SideOf(AValue, GetOriginalSize().cx);
  if (width != size.cx) SetActualSize({width, size.cy});
}

void TdxFloatingObjectAnchorRun::SetScaleY(float AValue) {
  const TdxSize size = GetActualSize();
  const int32_t height = SideOf(AValue, GetOriginalSize().cy);
  if (height != size.cy) SetActualSize({size.cx, height});
}

TdxDocumentModelChangeActions TdxFloatingObjectAnchorRun::GetBatchUpdateChangeActions() const {
  using A = TdxDocumentModelChangeAction;
  return {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
          A::ResetCaretInputPositionFormatting, A::ResetRuler};
}

// The anchor run is one position long, so the interval from its position to the next covers
// exactly the object.
void TdxFloatingObjectAnchorRun::Select() {
  TdxDocumentModel& model = *FFloatingObject->GetDocumentModel();
  TdxSelection* selection = model.GetSelection();
  if (!selection) return;
  const int32_t position = FFloatingObject->GetPieceTableProperty()->GetRunLogPosition(this);
  InUpdate(*selection, [&] { selection->SetInterval(position, position + 1); });
}

TdxTextRunBase* TdxFloatingObjectAnchorRun::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  TdxCustomDocumentModel& model = *target.DocumentModel();
  if (!model.DocumentCapabilities()->FloatingObjectsAllowed()) {
    // A document that does not allow floating objects gets a space instead, which fills the one
    // position the anchor would have taken.
    target.InsertTextCore(position.ParagraphIndex(), position.LogPosition(), false, u" ");
    // position is a reference, so this reads the manager's run index after the insertion, not one
    // saved before it.
    return target.GetRuns()->GetItem(position.RunIndex());
  }
  TdxFloatingObjectAnchorRun* result = nullptr;
  // One update of the model spans the insertion and the copying. The anchor has to exist first,
  // since its floating object receives the formatting and content.
  InUpdate(model, [&] {
    result = FullStory(&target).InsertFloatingObjectAnchorCore(position.ParagraphIndex(), position.LogPosition());
    result->FloatingObject().CopyFrom(*FFloatingObject, ACopyManager);
    result->SetName(FName);
  });
  return result;
}

// ---- insertion ----

void TdxFloatingObjectAnchorInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t,
                                                    bool AForceVisible) {
  // No run is created here; the history item carries the insertion, so it goes through the
  // document's history.
  AddInsertedItem(std::make_unique<TdxFloatingObjectAnchorRunInsertedHistoryItem>(FPieceTable), AParagraph, ARunIndex,
                  AForceVisible, 1);
}

// Uses the same insertion as Copy and keeps the new run as the result; the story must be a full
// one.
void TdxPieceTableInsertFloatingObjectAnchorAtLogPositionCommand::ExecuteCore() {
  FResult = FullStory(FPieceTable).InsertFloatingObjectAnchorCore(FParagraphIndex, FLogPosition, FForceVisible);
}
