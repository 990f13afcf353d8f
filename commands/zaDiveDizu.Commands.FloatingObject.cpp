/*
 * Carries out the insertion and arrangement of floating objects. An insertion puts an anchor run
 * at a paragraph's start, then fills in its content, shape and properties through virtual methods
 * that the text box and the picture define differently. An arrangement finds the anchor run under
 * the selection and passes it to a property modifier, or gives the z-order manager the story's
 * object list and the object's index. State updates start from the base class's answer and narrow
 * it, and the check marks are worked out last because they depend on the enabled state. The table
 * at the end lists the commands to register.
 */
#include "commands/zaDiveDizu.Commands.FloatingObject.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.UIThreadSync.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace {

// The z-order step between a new object and the topmost one.
constexpr int32_t ZOrderStep = 1024;
// The z-order of the first object in a story. Its decimal value is 251658240, so a second object
// inserted above it gets 251658240 + 1024 = 251659264.
constexpr int32_t FirstZOrder = 0x0F000000;

// The story's objects without AOwn, lowest z-order first.
TdxZOrderManager::TObjects OtherObjects(const TdxPieceTable& APieceTable, const IdxZOrderedObject& AOwn) {
  // A local list, so erasing from it leaves the story's own objects alone. The object is matched
  // by address, not by z-order, which keeps others that happen to share its number.
  TdxZOrderManager::TObjects result = APieceTable.GetFloatingObjectList();
  std::erase(result, &AOwn);
  return result;
}

}  // namespace

// ---- moving to the paragraph's start ----

int32_t TdxMoveSelectionToBeginOfParagraph::ChangePosition(const TdxDocumentModelPosition& APos) {
  // Looks up the paragraph that holds the given position and returns the log position at which
  // that paragraph starts. A position already at the start maps to itself.
  return GetActivePieceTable()->GetParagraphs()->GetItem(APos.ParagraphIndex())->GetLogPosition();
}

std::unique_ptr<TdxCommand> TdxInsertFloatingObjectCommandBase::CreateDeleteCommand() {
  // Fills the slot of the delete command with one that only moves the selection, so the selected
  // text survives the insertion.
  return std::make_unique<TdxMoveSelectionToBeginOfParagraph>(DiveDizuControl());
}

// ---- the insert core ----

void TdxInsertFloatingObjectCoreCommandBase::ModifyModel() {
  // Runs in a fixed order: anchor, content, shape, properties. The anchor run comes first because
  // the content is built for it and the shape and properties are read from it.
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  // Takes the interval's end as it stands. With a selection that runs over paragraphs 2 to 4 and
  // ends in 4, the anchor goes to the start of paragraph 4.
  const int32_t paragraphIndex = GetDocumentModel()->GetSelection()->GetInterval().End().ParagraphIndex();
  const int32_t position = pieceTable.GetParagraphs()->GetItem(paragraphIndex)->GetLogPosition();
  TdxFloatingObjectAnchorRun& run = *pieceTable.InsertFloatingObjectAnchor(position, GetForceVisible());
  // The run has its content before the shape and the properties are set up, so both setup methods
  // can count on it being there.
  run.SetContent(CreateDefaultFloatingObjectContent(run));
  TdxShape& shape = run.GetShape();
  shape.BeginInit();
  {
    // Closes the shape's initialisation when the inner block ends, also if SetupShape throws. The
    // block is there so that this happens before the properties open their own batch.
    TdxFinally endInit([&] { shape.EndInit(); });
    SetupShape(shape, run);
  }
  TdxFloatingObjectProperties& properties = run.GetFloatingObjectProperties();
  properties.BeginInit();
  // The matching guard for the properties; it fires when the method returns or
  // SetupFloatingObjectProperties throws, so BeginInit is never left without its EndInit.
  TdxFinally endInit([&] { properties.EndInit(); });
  SetupFloatingObjectProperties(properties, run);
}

void TdxInsertFloatingObjectCoreCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertObjectCommandBase::UpdateUIStateCore(AState);
  // Touches the state only while it is enabled. Without the test, a state the base class had
  // disabled would be enabled again whenever the active story is not a text box.
  if (AState->GetEnabled()) AState->SetEnabled(!GetActivePieceTable()->GetIsTextBox());
  // Passes on the enabled value reached so far, so the document's capability for floating objects
  // is combined with the earlier checks instead of replacing them.
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->FloatingObjects(),
                                           AState->GetEnabled());
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

int32_t TdxInsertFloatingObjectCoreCommandBase::GetZOrder(const TdxFloatingObjectAnchorRun& ARun) {
  // Works out the z-order for an anchor run that is already in the story. With other objects at
  // 1024 and 5120 the result is 5120 + 1024 = 6144; with no others it is FirstZOrder.
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const IdxZOrderedObject& own = ARun.GetFloatingObjectProperties();
  // The new run's properties are already part of the story's list. Left in, they could be taken
  // for the topmost object and the result would build on the run's own number.
  TdxZOrderManager::TObjects objects = OtherObjects(pieceTable, own);
  if (objects.empty()) return FirstZOrder;
  // Z-orders read from a file may come close to the limit; renumbered, the story keeps
  // its stacking and leaves room above.
  if (objects.back()->GetZOrder() > INT32_MAX - ZOrderStep) {
    TdxZOrderManager().Normalize(objects);
    // Fetched again so that the last entry is the topmost object according to the renumbered
    // story.
    objects = OtherObjects(pieceTable, own);
  }
  return objects.back()->GetZOrder() + ZOrderStep;
}

// ---- the text box ----

void TdxInsertFloatingObjectTextBoxCoreCommand::SetupFloatingObjectProperties(TdxFloatingObjectProperties& AProperties,
                                                                              TdxFloatingObjectAnchorRun& ARun) {
  const TdxDocumentModelUnitConverter& converter = GetDocumentModel()->UnitConverter();
  // Document units run at 300 to the inch, so 600 by 300 gives 2 by 1 inches, converted to
  // whatever unit the model uses.
  AProperties.SetActualSize(converter.DocumentsToModelUnits(TdxSize{600, 300}));
  AProperties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  AProperties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Center);
  AProperties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  // Needs the run itself, not just its properties, because GetZOrder leaves this object out of the
  // comparison.
  AProperties.SetZOrder(GetZOrder(ARun));
}

void TdxInsertFloatingObjectTextBoxCoreCommand::SetupShape(TdxShape& AShape, TdxFloatingObjectAnchorRun&) {
  AShape.SetFillColor(TdxAlphaColors::White);
  AShape.SetOutlineColor(TdxAlphaColors::Black);
  // A point has 20 twips, so 10 twips make an outline half a point wide.
  AShape.SetOutlineWidth(GetDocumentModel()->UnitConverter().TwipsToModelUnits(10));
}

std::unique_ptr<TdxCustomObjectContent> TdxInsertFloatingObjectTextBoxCoreCommand::CreateDefaultFloatingObjectContent(
    TdxFloatingObjectAnchorRun& ARun) {
  // Creates a new story in the model for the box's text, wraps it as the run's content and queues
  // the caret's move. The base class calls this in the middle of ModifyModel, when shape and
  // properties are not yet set, so the caret cannot be moved straight away.
  TdxDocumentModel& model = *GetDocumentModel();
  TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(model);
  auto result = std::make_unique<TdxTextBoxFloatingObjectContent>(ARun, textBox);
  // Lets the box grow with its text, so the size set later in SetupFloatingObjectProperties is a
  // starting size.
  result->TextBoxProperties().SetResizeShapeToFitText(true);
  // The caret goes into the box once the whole insert has finished. An insert undone by
  // then has taken the box out of the document's stories, and the caret stays where it is.
  IzaDiveDizuControl* control = DiveDizuControl();
  // Kept as a bare pointer for the queued call, which first compares it with the model's stories
  // and uses it only after a match.
  TdxCustomPieceTable* story = textBox.PieceTable();
  // Read now and captured by value, so the queued call works with the page preferred at the time
  // of the insertion, even if the caret has moved since.
  const int32_t preferredPageIndex = GetCaretPosition().PreferredPageIndex();
  // The queued call holds the control as a pointer and the model by reference, so both must still
  // exist when it runs.
  TdxUIThreadSyncService::Instance().EnqueueInvokeInUIThread(&model, [control, &model, story, preferredPageIndex] {
    const std::vector<TdxCustomPieceTable*> stories = model.GetPieceTables(false);
    // Compares addresses only, so nothing is read through the pointer of a story that has left the
    // model.
    if (std::find(stories.begin(), stories.end(), story) == stories.end()) return;
    TdxChangeActivePieceTableCommand(control, static_cast<TdxPieceTable*>(story), nullptr, preferredPageIndex).Execute();
  });
  return result;
}

// ---- the picture ----

TdxInsertFloatingObjectPictureCoreCommand::~TdxInsertFloatingObjectPictureCoreCommand() = default;

bool TdxInsertFloatingObjectPictureCoreCommand::EnsureImageLoaded() {
  // Loads the picture at most once with success: later calls find FImage filled and return true at
  // once. After a failed load FImage stays null, so the next call tries again.
  if (!FImportSource) return false;
  if (!FImage) FImage = LoadPictureFromSource(*GetDocumentModel(), *FImportSource);
  return FImage != nullptr;
}

void TdxInsertFloatingObjectPictureCoreCommand::ModifyModel() {
  // The gate for the whole insertion. Without a loaded picture the base method is not reached, so
  // no anchor run is left behind without content.
  if (FImportSource && EnsureImageLoaded()) TdxInsertFloatingObjectCoreCommandBase::ModifyModel();
}

void TdxInsertFloatingObjectPictureCoreCommand::SetupFloatingObjectProperties(TdxFloatingObjectProperties& AProperties,
                                                                              TdxFloatingObjectAnchorRun& ARun) {
  // Relies on FImage being loaded, which the check in ModifyModel ensures. One factor serves both
  // directions, so the picture keeps its proportions; it depends on the column, hence the layout
  // level this command asks for.
  const float scale = static_cast<float>(CalculatePictureFitScale(*this, *FImage));
  ARun.SetScaleX(scale);
  ARun.SetScaleY(scale);
  AProperties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  AProperties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Center);
  AProperties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  // Set along with the equal scales above, so that the proportions are also marked as fixed for
  // later resizing.
  AProperties.SetLockAspectRatio(true);
  AProperties.SetZOrder(GetZOrder(ARun));
}

std::unique_ptr<TdxCustomObjectContent> TdxInsertFloatingObjectPictureCoreCommand::CreateDefaultFloatingObjectContent(
    TdxFloatingObjectAnchorRun& ARun) {
  // Called by the base ModifyModel after the gate has passed, so FImage can be dereferenced
  // without a test.
  return std::make_unique<TdxPictureFloatingObjectContent>(ARun, *FImage);
}

void TdxInsertFloatingObjectPictureCommand::ForceExecuteCore(IdxCommandUIState* AState) {
  // Takes the file from the dialog, passes it to the insert core and loads it there before the
  // insertion proper starts. This order means that neither a cancelled dialog nor an unreadable
  // file reaches the base class's execution.
  const TdxPictureFormatsManagerService service;
  TdxImageImportHelper helper(GetDocumentModel());
  std::unique_ptr<TdxPictureImportSource> source = helper.InvokeImportDialog(DiveDizuControl()->GetControl(), &service);
  if (!source) return;
  // The cast holds because GetInsertObjectCommandClass names exactly this core class; the two have
  // to change together.
  auto& core = static_cast<TdxInsertFloatingObjectPictureCoreCommand&>(*GetInsertObjectCommand());
  core.SetImportSource(std::move(source));
  // The loaded picture stays in the core, so the second check in ModifyModel does not load the
  // file again.
  if (core.EnsureImageLoaded())
    TdxInsertFloatingObjectCommandBase::ForceExecuteCore(AState);
  else
    DiveDizuControl()->ShowErrorMessage(GetResString(szaDiveDizuExceptionInvalidImageFile));
}

// ---- the selected object ----

TdxFloatingObjectAnchorRun* TdxFloatingObjectCommandBase::SelectedAnchorRun() const {
  // Looks at the run where the selection starts in document order, whichever way it was made. The
  // cast gives null for text and other kinds of run, so callers must test the result; the length
  // of the selection is not examined here.
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const int32_t runIndex = selection.GetInterval().GetNormalizedStart().RunIndex();
  return dynamic_cast<TdxFloatingObjectAnchorRun*>(GetActivePieceTable()->GetRuns()->GetItem(runIndex));
}

void TdxFloatingObjectCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  // Decides availability alone; the command stays visible when it is disabled. Document protection
  // is applied afterwards so that it has the last word.
  AState->SetEnabled(IsContentEditable() && GetDocumentModel()->GetSelection()->IsFloatingObjectSelected());
  AState->SetVisible(true);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

void TdxFloatingObjectCommandBase::ChangeFloatingObjectProperty(TdxFloatingObjectRunPropertyModifierBase& AModifier,
                                                                const TdxDocumentModelPosition& AStart,
                                                                const TdxDocumentModelPosition& AEnd,
                                                                IdxCommandUIState*) {
  // Positions 12 to 13 pass, the extent of a single anchor character; 12 to 12 and 12 to 14 change
  // nothing.
  if (AEnd.LogPosition() != AStart.LogPosition() + 1) return;
  // A range of one position may also hold an ordinary character. The cast then gives null and the
  // run is left alone.
  auto* run = dynamic_cast<TdxFloatingObjectAnchorRun*>(GetActivePieceTable()->GetRuns()->GetItem(AStart.RunIndex()));
  if (run) AModifier.ModifyFloatingObjectRun(*run, AStart.RunIndex());
}

std::unique_ptr<TdxFloatingObjectRunPropertyModifier<TdxFloatingObjectTextWrapType>>
TdxChangeFloatingObjectTextWrapTypeCommandBase::CreateModifier(IdxCommandUIState*) {
  // The wrap type comes from the command's class, so the state passed in is not needed.
  return std::make_unique<TdxFloatingObjectRunTextWrapTypeModifier>(GetTextWrapType());
}

void TdxChangeFloatingObjectTextWrapTypeCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxFloatingObjectCommandBase::UpdateUIStateCore(AState);
  // Must follow the base update, because IsChecked reads the enabled state which that call sets.
  AState->SetChecked(IsChecked(AState));
}

bool TdxChangeFloatingObjectTextWrapTypeCommandBase::IsChecked(IdxCommandUIState* AState) const {
  // A disabled command shows no check mark, and the selection is not looked at.
  if (!AState->GetEnabled()) return false;
  const TdxFloatingObjectAnchorRun* run = SelectedAnchorRun();
  return run && run->GetFloatingObjectProperties().GetTextWrapType() == GetTextWrapType();
}

std::unique_ptr<TdxFloatingObjectRunPropertyModifier<bool>> TdxChangeFloatingObjectIsBehindDocCommandBase::CreateModifier(
    IdxCommandUIState*) {
  // The modifier receives only the side; by its name it deals with the wrap type as well, which is
  // why no second modifier is made.
  return std::make_unique<TdxFloatingObjectRunIsBehindDocTextWrapTypeNoneModifier>(GetIsBehindDoc());
}

void TdxSetFloatingObjectIsBehindDocTextWrapTypeCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxChangeFloatingObjectIsBehindDocCommandBase::UpdateUIStateCore(AState);
  AState->SetChecked(IsChecked(AState));
}

bool TdxSetFloatingObjectIsBehindDocTextWrapTypeCommandBase::IsChecked(IdxCommandUIState* AState) const {
  if (!AState->GetEnabled()) return false;
  const TdxFloatingObjectAnchorRun* run = SelectedAnchorRun();
  if (!run) return false;
  const TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
  // Both parts must match: an object behind the text with square wrapping checks neither the
  // behind nor the in-front command.
  return properties.GetIsBehindDoc() == GetIsBehindDoc() &&
         properties.GetTextWrapType() == TdxFloatingObjectTextWrapType::None;
}

TdxDocumentModelChangeActions TdxChangeFloatingObjectAlignmentCommandBase::ChangeProperty(
    const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd, IdxCommandUIState* AState) {
  // Applies five settings through five modifiers, each of which passes the one-character test on
  // its own. They live on the stack, which is enough because the loop uses them before the method
  // returns.
  TdxFloatingObjectRunHorizontalPositionAlignmentModifier horizontalAlignment(GetHorizontalPositionAlignment());
  TdxFloatingObjectRunVerticalPositionAlignmentModifier verticalAlignment(GetVerticalPositionAlignment());
  TdxFloatingObjectRunHorizontalPositionTypeModifier horizontalType(GetHorizontalPositionType());
  TdxFloatingObjectRunVerticalPositionTypeModifier verticalType(GetVerticalPositionType());
  TdxFloatingObjectRunTextWrapTypeModifier wrapType(GetTextWrapType());
  // The list type is spelled out because the five addresses have different types and are needed as
  // pointers to their common base.
  for (TdxFloatingObjectRunPropertyModifierBase* modifier : std::initializer_list<TdxFloatingObjectRunPropertyModifierBase*>{
           &horizontalAlignment, &verticalAlignment, &horizontalType, &verticalType, &wrapType})
    ChangeFloatingObjectProperty(*modifier, AStart, AEnd, AState);
  return {};
}

TdxFloatingObjectChangeZOrderCommandBase::TdxFloatingObjectChangeZOrderCommandBase(IzaDiveDizuControl* AControl)
    : TdxFloatingObjectCommandBase(AControl) {
  // Remembers the object once, at construction. If no anchor run is selected then, the pointer
  // stays null and ChangeZOrder does nothing.
  if (TdxFloatingObjectAnchorRun* run = SelectedAnchorRun()) FFloatingObjectProperties = &run->GetFloatingObjectProperties();
}

void TdxFloatingObjectChangeZOrderCommandBase::ChangeZOrder() {
  if (!FFloatingObjectProperties) return;
  const TdxZOrderManager::TObjects objects = GetActivePieceTable()->GetFloatingObjectList();
  // Finds the remembered object by address in the active story. In a list of objects A, B and C,
  // lowest first, a remembered B gives index 1; an object that is no longer listed ends the
  // command without a change.
  const auto found = std::find(objects.begin(), objects.end(), FFloatingObjectProperties);
  if (found != objects.end()) ChangeZOrderCore(objects, static_cast<int32_t>(found - objects.begin()));
}

std::unique_ptr<TdxFloatingObjectRunPropertyModifier<TdxAlphaColor>> TdxChangeFloatingObjectFillColorCommand::CreateModifier(
    IdxCommandUIState* AState) {
  // StateValue throws for a state that cannot carry a colour, so no modifier is made from a
  // missing value.
  return std::make_unique<TdxFloatingObjectRunFillColorModifier>(StateValue(AState));
}

std::unique_ptr<TdxFloatingObjectRunPropertyModifier<TdxAlphaColor>>
TdxChangeFloatingObjectOutlineColorCommand::CreateModifier(IdxCommandUIState* AState) {
  return std::make_unique<TdxFloatingObjectRunOutlineColorModifier>(StateValue(AState));
}

std::unique_ptr<TdxFloatingObjectRunPropertyModifier<int32_t>> TdxChangeFloatingObjectOutlineWidthCommand::CreateModifier(
    IdxCommandUIState* AState) {
  // The width is a plain int32_t, so the state has to be the value-based one for that type.
  return std::make_unique<TdxFloatingObjectRunOutlineWidthAndColorModifier>(StateValue(AState));
}

void TdxFloatingObjectPlaceholderCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const int32_t runIndex = selection.GetInterval().Start().RunIndex();
  // Tests the length and the run's type itself: a selection of length 1 over a letter fails on the
  // cast, one over two anchors on the length.
  AState->SetEnabled(IsContentEditable() && selection.GetLength() == 1 &&
                     dynamic_cast<const TdxFloatingObjectAnchorRun*>(GetActivePieceTable()->GetRuns()->GetItem(runIndex)));
  AState->SetVisible(true);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// ---- identifiers, texts and the command table ----

#define ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(AName) \
  ZADIVEDIZU_COMMAND_CLASS(Tdx##AName##Command, AName, AName)
// The two insert cores get texts without an identifier, since the outer commands that the user
// runs carry the identifiers and forward to these texts. The other lines give a class its
// identifier and texts, from one shared name where possible; the outline width needs the longer
// form because its two names differ.
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertFloatingObjectTextBoxCoreCommand, InsertTextBox)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertFloatingObjectPictureCoreCommand, InsertFloatingObjectPicture)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectSquareTextWrapType)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectBehindTextWrapType)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectInFrontOfTextWrapType)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectThroughTextWrapType)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectTightTextWrapType)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectTopAndBottomTextWrapType)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectTopLeftAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectTopCenterAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectTopRightAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectMiddleLeftAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectMiddleCenterAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectMiddleRightAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectBottomLeftAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectBottomCenterAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(SetFloatingObjectBottomRightAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(ChangeFloatingObjectTextWrapType)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(ChangeFloatingObjectAlignment)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(FloatingObjectBringForwardPlaceholder)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(FloatingObjectBringForward)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(FloatingObjectBringToFront)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(FloatingObjectBringInFrontOfText)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(FloatingObjectSendBackward)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(FloatingObjectSendToBack)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(FloatingObjectSendBehindText)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(FloatingObjectSendBackwardPlaceholder)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(ChangeFloatingObjectFillColor)
ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS(ChangeFloatingObjectOutlineColor)
ZADIVEDIZU_COMMAND_CLASS(TdxChangeFloatingObjectOutlineWidthCommand, ChangeFloatingObjectOutlineWeight, ChangeFloatingObjectOutlineWidth)
#undef ZADIVEDIZU_FLOATING_OBJECT_NAMED_CLASS

TzaDiveDizuCommandId TdxInsertTextBoxCommand::Id() { return TzaDiveDizuCommandId::InsertTextBox; }
// Written out by hand because the identifier's name differs from that of the texts, which the
// class takes from its insert core.
TzaDiveDizuCommandId TdxInsertFloatingObjectPictureCommand::Id() { return TzaDiveDizuCommandId::InsertFloatingPicture; }

std::span<const TdxControlCommandClass* const> FloatingObjectCommandClasses() {
  using C = TdxControlCommandClass;
  // The declared 30 must equal the number of entries, as a shorter list would end in null
  // pointers. The insert cores and the move to the paragraph's start are absent, since they run as
  // parts of other commands; the context menu's variants are absent as well.
  static const std::array<const C*, 30> Result{
      &C::Of<TdxSetFloatingObjectSquareTextWrapTypeCommand>(),
      &C::Of<TdxSetFloatingObjectBehindTextWrapTypeCommand>(),
      &C::Of<TdxSetFloatingObjectInFrontOfTextWrapTypeCommand>(),
      &C::Of<TdxSetFloatingObjectThroughTextWrapTypeCommand>(),
      &C::Of<TdxSetFloatingObjectTightTextWrapTypeCommand>(),
      &C::Of<TdxSetFloatingObjectTopAndBottomTextWrapTypeCommand>(),
      &C::Of<TdxSetFloatingObjectTopLeftAlignmentCommand>(),
      &C::Of<TdxSetFloatingObjectTopCenterAlignmentCommand>(),
      &C::Of<TdxSetFloatingObjectTopRightAlignmentCommand>(),
      &C::Of<TdxSetFloatingObjectMiddleLeftAlignmentCommand>(),
      &C::Of<TdxSetFloatingObjectMiddleCenterAlignmentCommand>(),
      &C::Of<TdxSetFloatingObjectMiddleRightAlignmentCommand>(),
      &C::Of<TdxSetFloatingObjectBottomLeftAlignmentCommand>(),
      &C::Of<TdxSetFloatingObjectBottomCenterAlignmentCommand>(),
      &C::Of<TdxSetFloatingObjectBottomRightAlignmentCommand>(),
      &C::Of<TdxChangeFloatingObjectTextWrapTypeCommand>(),
      &C::Of<TdxChangeFloatingObjectAlignmentCommand>(),
      &C::Of<TdxFloatingObjectBringForwardPlaceholderCommand>(),
      &C::Of<TdxFloatingObjectBringForwardCommand>(),
      &C::Of<TdxFloatingObjectBringToFrontCommand>(),
      &C::Of<TdxFloatingObjectBringInFrontOfTextCommand>(),
      &C::Of<TdxFloatingObjectSendBackwardCommand>(),
      &C::Of<TdxFloatingObjectSendToBackCommand>(),
      &C::Of<TdxFloatingObjectSendBehindTextCommand>(),
      &C::Of<TdxFloatingObjectSendBackwardPlaceholderCommand>(),
      &C::Of<TdxChangeFloatingObjectFillColorCommand>(),
      &C::Of<TdxChangeFloatingObjectOutlineColorCommand>(),
      &C::Of<TdxChangeFloatingObjectOutlineWidthCommand>(),
      &C::Of<TdxInsertTextBoxCommand>(),
      &C::Of<TdxInsertFloatingObjectPictureCommand>()};
  return Result;
}

void RegisterFloatingObjectCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, FloatingObjectCommandClasses());
}
