/*
 * Lets a user put a hyperlink on text, edit it, remove it and follow it. A link is a field in the
 * piece table, so the selection is first turned into the link fields it touches, and their number
 * decides what can be done. For the dialog, one command selects the word at the caret and the next
 * opens the form; the form's callback changes the document and sets a flag that lets the caret
 * move afterwards. Following sorts an outside target into address, local file or refused, while an
 * anchor leads to a bookmark, after a switch of the active piece table where needed. The steps
 * pass their state on through the selection and the command objects, so their order matters.
 */
#include "commands/zaDiveDizu.Commands.Hyperlink.h"

#include "commands/zaDiveDizu.Commands.Bookmarks.h"
#include "commands/zaDiveDizu.Commands.HeaderFooter.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.ResourceStrings.h"
#include "platform/Platform.Shell.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Uri.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>

// The messages of following a link; their own table, so that a localiser finds them
// beside the commands' texts.
#define ZADIVEDIZU_HYPERLINK_STRS(X)                                                                        \
  X(szaDiveDizuHyperlinkOpenFileQuestion, u"The link opens the file \"%s\" on this computer. Open it?") \
  X(szaDiveDizuHyperlinkAddressRefused,                                                                    \
    u"The link \"%s\" was not opened: only web addresses, e-mail addresses and files on this computer can be opened.")
// The list is expanded twice, here to define the strings and below to collect their addresses, so
// a new message needs an entry in the list alone.
ZADIVEDIZU_HYPERLINK_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GHyperlinkTexts[] = {ZADIVEDIZU_HYPERLINK_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
// A namespace-scope object, so its constructor runs during static initialisation, without a call
// from the commands. The address table stands above it because it must exist by then.
const TdxResourceTableRegistration GHyperlinkTextsRegistration(HyperlinkTextsProductKey, GHyperlinkTexts);

TdxDocumentCapability HyperlinksCapability(const TzaDiveDizuCommand& ACommand) {
  return ACommand.GetDocumentModel()->GetDocumentCapabilities()->Hyperlinks();
}

TdxSelection& SelectionOf(const TzaDiveDizuCommand& ACommand) { return *ACommand.GetDocumentModel()->GetSelection(); }

TdxDocumentModelPosition PositionOf(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  return TdxPositionConverter::ToDocumentModelPosition(&APieceTable, ALogPosition);
}

// None outside a table and before the story's start.
TdxTableCell* CellAt(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  if (ALogPosition < 0) return nullptr;
  const int32_t index = APieceTable.FindParagraphIndex(ALogPosition);
  // A position that belongs to no paragraph gives an index outside the list. It has to be caught
  // here, before the cell lookup takes the index.
  if (index < 0 || index >= APieceTable.GetParagraphCount()) return nullptr;
  return APieceTable.GetTableCellsManager().GetCell(index);
}

// The links the selected runs touch, in document order: the run of the last selected
// character counts, the run just behind the selection does not.
std::vector<TdxField*> SelectedHyperlinkFields(TdxPieceTable& APieceTable, const TdxSelection& ASelection) {
  const TdxDocumentModelPosition start = PositionOf(APieceTable, ASelection.GetNormalizedStart());
  TdxDocumentModelPosition end = PositionOf(APieceTable, ASelection.GetNormalizedEnd());
  // The selection's end is exclusive: for 5 to 10 the lookup uses the runs at 5 and 9. An empty
  // selection at 5 keeps its end at 5, since a step back would put the end before the start.
  if (end.LogPosition() > start.LogPosition()) end = TdxDocumentModelPosition::MoveBackward(end);
  return APieceTable.GetHyperlinkFields(start.RunIndex(), end.RunIndex());
}

// A link may span a selection that stays in one cell, starts in a cell and leaves every
// table, or starts in a table nested one level inside the cell it ends in.
bool TableCorrectlySelected(TdxPieceTable& APieceTable, const TdxSelection& ASelection) {
  TdxTableCell* startCell = CellAt(APieceTable, ASelection.GetNormalizedStart());
  TdxTableCell* endCell = CellAt(APieceTable, ASelection.GetNormalizedVirtualEnd());
  if (!startCell && !endCell) return true;
  bool inside = false;
  if (endCell) {
    const TdxParagraphBase& last = *APieceTable.GetParagraphs()->GetItem(endCell->EndParagraphIndex());
    // False when the selection ends exactly one behind the cell's last paragraph. If that
    // paragraph ends at 20, a selection ending at 21 does not count as inside, and it is then
    // turned down even if it starts in the same cell.
    inside = ASelection.GetNormalizedEnd() != last.GetEndLogPosition() + 1;
  }
  if ((inside && startCell == endCell) || (startCell && !endCell)) return true;
  // Start at level 1 and end at level 0 passes, as 1 equals 0 + 1. Two different cells of one
  // table fail, as do a start at level 0 and an end at level 1.
  return startCell && endCell && inside &&
         startCell->GetTable()->NestedLevel() == endCell->GetTable()->NestedLevel() + 1;
}

std::filesystem::path ToPath(const std::u16string& AText) { return std::filesystem::path(Utf16ToUtf8(AText)); }

TdxHyperlinkTarget LocalFile(const std::filesystem::path& AFile) {
  // A relative path yields the empty target, so nothing is looked up in the process's current
  // folder. Normalising is purely textual: "/docs/a/../b.txt" becomes "/docs/b.txt" without
  // touching the disk.
  if (!AFile.is_absolute()) return {};
  return {TdxHyperlinkTargetKind::File, {}, AFile.lexically_normal()};
}

// Beside the document's file, whichever slashes the link uses; a document never saved
// has no folder to look in.
TdxHyperlinkTarget FileBeside(const std::u16string& ARelativePath, const std::u16string& ADocumentFileName) {
  if (ADocumentFileName.empty()) return {};
  std::u16string relative = ARelativePath;
  std::replace(relative.begin(), relative.end(), u'\\', u'/');
  // With the document at "/docs/plan.txt", the link "img\a.png" becomes "/docs/img/a.png". If the
  // document's own name has no absolute folder, the joined path stays relative and LocalFile
  // returns the empty target.
  return LocalFile(ToPath(ADocumentFileName).parent_path() / ToPath(relative));
}

}  // namespace

TdxHyperlinkTarget ResolveHyperlinkTarget(const std::u16string& AUrl, const std::u16string& ARelativePath,
                                          const std::u16string& ADocumentFileName) {
  // The tests run from the plainest form to the parsed one: relative paths and paths with a
  // leading slash are settled before the text is read as a URI. What no test accepts, such as an
  // unknown scheme, falls through to the empty target at the end.
  if (TdxHyperlinkUriHelper::IsRelativePath(AUrl)) return FileBeside(ARelativePath, ADocumentFileName);
  if (!AUrl.empty() && AUrl.front() == u'/') return LocalFile(ToPath(AUrl));
  const TdxUri uri = TdxUri::Parse(AUrl);
  // The normalised address is handed on, not the text as it stands in the link. A web scheme alone
  // is not enough: without a host it is not taken as an address, just as "mailto:" needs something
  // behind the colon.
  if (uri.IsWeb() && !uri.Host().empty()) return {TdxHyperlinkTargetKind::Address, uri.Normalized(), {}};
  if (uri.Scheme() == u"mailto" && uri.Path().size() > 0) return {TdxHyperlinkTargetKind::Address, uri.Normalized(), {}};
  // File URIs go through the same absolute-path check and normalising as plain paths.
  if (uri.IsFile()) return LocalFile(ToPath(uri.LocalPath()));
  return {};
}

// ---- selecting the word ----

int32_t TdxSelectTextForHyperlinkCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  TdxSpellCheckerWordIterator iterator(GetActivePieceTable());
  TdxDocumentModelPosition position = APos;
  // The iterator moves the position it is given, so a copy is used and the caller's position stays
  // as it was.
  iterator.MoveToWordEndCore(position, false);
  return position.LogPosition();
}

void TdxSelectTextForHyperlinkCommand::ChangeSelectionStart(TdxSelection& ASelection, int32_t ALogPosition) {
  // The base sets the start first, and the normalised start read below depends on that. Together
  // with ChangePosition, which supplies the word's end, a caret in the middle of a word ends up
  // selecting the whole word.
  TzaDiveDizuSelectionCommand::ChangeSelectionStart(ASelection, ALogPosition);
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxSpellCheckerWordIterator iterator(&pieceTable);
  ASelection.SetStart(iterator.MoveToWordStart(PositionOf(pieceTable, ASelection.GetNormalizedStart()), false).LogPosition());
}

bool TdxSelectTextForHyperlinkCommand::PerformChangeSelection() {
  const TdxSelection& selection = SelectionOf(*this);
  // A selection the user made is kept as it is; the word is picked for a bare caret alone.
  if (selection.GetLength() != 0) return false;
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxField* field = pieceTable.FindFieldByRunIndex(PositionOf(pieceTable, selection.GetNormalizedStart()).RunIndex());
  // Inside a link the caret stays too, because the form command that runs next finds the link from
  // the caret's run and opens it for editing.
  if (field && pieceTable.IsHyperlinkField(*field)) return false;
  return TzaDiveDizuSelectionCommand::PerformChangeSelection();
}

// ---- the dialog ----

void TdxShowHyperlinkFormCoreCommand::ExecuteCore() {
  const std::vector<TdxField*> fields = SelectedHyperlinkFields(*GetActivePieceTable(), SelectionOf(*this));
  if (!fields.empty()) {
    // When several links are touched, the first in document order is edited. The field is kept in
    // a member because the form's callback and ChangePosition need it later.
    FHyperlinkField = fields.front();
    ShowEditHyperlinkForm();
  } else {
    ShowInsertHyperlinkForm();
  }
  // Comes after the form: this step moves the caret, and PerformChangeSelection lets it do so only
  // if a callback has set FShouldChangeSelection by now. A form closed without a callback leaves
  // the selection alone.
  TzaDiveDizuSelectionCommand::ExecuteCore();
}

bool TdxShowHyperlinkFormCoreCommand::PerformChangeSelection() {
  return FShouldChangeSelection && TzaDiveDizuSelectionCommand::PerformChangeSelection();
}

int32_t TdxShowHyperlinkFormCoreCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  TdxPieceTable* pieceTable = GetActivePieceTable();
  // After an edit the field is known. After an insert it is looked up at the given position, which
  // CreateHyperlink left at the start of the new link. Either way the caret goes to the end of the
  // run that closes the field's result; without a field it stays where it is.
  const TdxField* field = FHyperlinkField ? FHyperlinkField : pieceTable->FindFieldByRunIndex(APos.RunIndex());
  if (!field) return APos.LogPosition();
  return TdxDocumentModelPosition::FromRunEnd(pieceTable, field->Result().End()).LogPosition();
}

void TdxShowHyperlinkFormCoreCommand::ShowInsertHyperlinkForm() {
  const TdxHyperlinkInfo info;
  // The form gets a clone of the selected interval, not the selection's own object.
  const std::unique_ptr<TdxRunInfo> runInfo = TdxRunInfo::Clone(&SelectionOf(*this).GetInterval());
  // The callback captures this command, so it has to run while the command still exists.
  DiveDizuControl()->ShowHyperlinkForm(info, *runInfo, GetResString(szaDiveDizuInsertHyperlinkTitle),
                                       [this](const TdxHyperlinkInfo& AInfo, TdxTextToDisplaySource ASource,
                                              const TdxString& AText, const TdxRunInfo& ARunInfo) {
                                         CreateHyperlink(AInfo, ASource, AText, ARunInfo);
                                       });
}

void TdxShowHyperlinkFormCoreCommand::CreateHyperlink(const TdxHyperlinkInfo& AInfo, TdxTextToDisplaySource ASource,
                                                      const TdxString& AText, const TdxRunInfo& ARunInfo) {
  // New text has to be inserted before it can be linked, which the insert command does as a pair
  // of steps. Otherwise the text is already there and the link is laid over the range the form
  // returns: 10 to 15 gives position 10 and length 5.
  if (ASource == TdxTextToDisplaySource::NewText) {
    TdxInsertHyperlinkCommand command(DiveDizuControl());
    command.SetText(AText);
    command.SetHyperlinkInfo(AInfo);
    command.Execute();
  } else {
    const int32_t start = ARunInfo.GetNormalizedStart().LogPosition();
    TdxCreateHyperlinkCommand command(DiveDizuControl(), ARunInfo.GetNormalizedEnd().LogPosition() - start, start,
                                      AInfo);
    command.Execute();
  }
  FShouldChangeSelection = true;
}

void TdxShowHyperlinkFormCoreCommand::ShowEditHyperlinkForm() {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  // A field showing its code is switched back first, because the form works on the result range.
  if (FHyperlinkField->GetIsCodeView()) pieceTable.ToggleFieldCodes(*FHyperlinkField);
  // The form is given a clone, so the link's own data changes only through ChangeHyperlink.
  const std::unique_ptr<TdxHyperlinkInfo> info = pieceTable.GetHyperlinkInfo(*FHyperlinkField).Clone();
  TdxRunInfo runInfo(&pieceTable);
  runInfo.Start() = TdxDocumentModelPosition::FromRunStart(&pieceTable, FHyperlinkField->Result().Start());
  // The end is the start of the closing run, which keeps that run itself out of the text offered
  // for editing.
  runInfo.End() = TdxDocumentModelPosition::FromRunStart(&pieceTable, FHyperlinkField->Result().End());
  DiveDizuControl()->ShowHyperlinkForm(*info, runInfo, GetResString(szaDiveDizuEditHyperlinkTitle),
                                       [this](const TdxHyperlinkInfo& AInfo, TdxTextToDisplaySource ASource,
                                              const TdxString& AText, const TdxRunInfo&) {
                                         ChangeHyperlink(AInfo, ASource, AText);
                                       });
}

// The new text and the new target are one undo step.
void TdxShowHyperlinkFormCoreCommand::ChangeHyperlink(const TdxHyperlinkInfo& AInfo, TdxTextToDisplaySource ASource,
                                                      const TdxString& AText) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  {
    TdxHistoryTransaction transaction(GetDocumentModel()->History());
    // The visible text is rewritten only when the form supplied new text; the link's code is
    // rewritten in both cases.
    if (ASource == TdxTextToDisplaySource::NewText) pieceTable.ModifyHyperlinkResult(*FHyperlinkField, AText);
    pieceTable.ModifyHyperlinkCode(*FHyperlinkField, AInfo);
  }
  FShouldChangeSelection = true;
}

bool TdxShowHyperlinkFormCoreCommand::IsTableCorrectlySelected() {
  return TableCorrectlySelected(*GetActivePieceTable(), SelectionOf(*this));
}

void TdxShowHyperlinkFormCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TzaDiveDizuSelectionCommand::UpdateUIStateCore(AState);
  ApplyCommandRestrictionOnEditableControl(AState, HyperlinksCapability(*this));
  ApplyDocumentProtectionToSelectedCharacters(AState);
  const std::vector<TdxField*> fields = SelectedHyperlinkFields(*GetActivePieceTable(), SelectionOf(*this));
  // Passes with no link, with one link its parent does not hide, or when the first link has no
  // parent. So three links pass if the first is at the top level, while two links whose first one
  // is nested do not.
  const bool fieldRule = fields.empty() || (fields.size() == 1 && !fields.front()->HideByParent()) ||
                         !fields.front()->GetParent();
  AState->SetEnabled(AState->GetEnabled() && !SelectionOf(*this).GetIsMultiSelection() && IsTableCorrectlySelected() &&
                     fieldRule);
}

void TdxShowHyperlinkFormCommand::CreateCommands() {
  // The order counts: the form command reads the selection that this command leaves behind, and so
  // offers the word at the caret as the text to link.
  Commands().push_back(std::make_unique<TdxSelectTextForHyperlinkCommand>(DiveDizuControl()));
  Commands().push_back(std::make_unique<TdxShowHyperlinkFormCoreCommand>(DiveDizuControl()));
}

// ---- making a link ----

TdxCreateHyperlinkCommand::TdxCreateHyperlinkCommand(IzaDiveDizuControl* AControl, int32_t ALength,
                                                     int32_t ALogPosition, const TdxHyperlinkInfo& AHyperlinkInfo)
    : TzaDiveDizuMenuItemSimpleCommand(AControl),
      FHyperlinkInfo(AHyperlinkInfo.Clone()),
      FLength(ALength),
      FLogPosition(ALogPosition) {}

void TdxCreateHyperlinkCommand::SetHyperlinkInfo(const TdxHyperlinkInfo& AValue) { FHyperlinkInfo = AValue.Clone(); }

void TdxCreateHyperlinkCommand::ExecuteCore() {
  TdxDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    // The split has to come before the link is made, as a link cannot run from a cell to text
    // outside it. It makes the range one position longer: a length of 5 becomes 6.
    if (SplitTable(FLogPosition, FLogPosition + FLength)) ++FLength;
    // A command built without link data has no info object and falls back to the empty one.
    GetActivePieceTable()->CreateHyperlink(FLogPosition, FLength,
                                           FHyperlinkInfo ? *FHyperlinkInfo : TdxHyperlinkInfo::Empty(),
                                           GetForceVisible());
    TdxSelection& selection = *model.GetSelection();
    // Collapses the selection to the start of the link. The form command relies on this to find
    // the new field when it places the caret.
    selection.SetStart(FLogPosition);
    selection.SetEnd(FLogPosition);
  });
}

bool TdxCreateHyperlinkCommand::SplitTable(int32_t AStart, int32_t AEnd) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxTableCell* startCell = CellAt(pieceTable, AStart);
  // Nothing to split when the range starts outside a table or both ends lie in one cell. AEnd is
  // the position just behind the range, not its last character.
  if (!startCell || CellAt(pieceTable, AEnd) == startCell) return false;
  // The table is divided at the row in which the range starts.
  pieceTable.SplitTable(startCell->GetTable()->Index(), startCell->Row()->GetIndexInTable(), GetForceVisible());
  return true;
}

void TdxCreateHyperlinkCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  ApplyCommandRestrictionOnEditableControl(AState, HyperlinksCapability(*this));
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

void TdxInsertHyperlinkCommand::CreateCommands() {
  // The text comes first, since the link needs existing characters to cover. InsertText and Create
  // cast entries 0 and 1 to these types without a check, so the order here and the indexes there
  // must change together.
  Commands().push_back(std::make_unique<TdxInsertTextCommand>(DiveDizuControl()));
  Commands().push_back(std::make_unique<TdxCreateHyperlinkCommand>(DiveDizuControl()));
}

void TdxInsertHyperlinkCommand::ForceExecuteCore(IdxCommandUIState* AState) {
  // Position and length are fixed before anything runs, because inserting the text may move the
  // selection. With the selection starting at 10 and a text of 5 units, the link covers 10 to 15.
  // The length counts UTF-16 units.
  Create().SetLogPosition(GetDocumentModel()->GetSelection()->GetNormalizedStart());
  Create().SetLength(static_cast<int32_t>(Text().size()));
  TdxTransactedMultiCommand::ForceExecuteCore(AState);
}

TdxInsertTextCommand& TdxInsertHyperlinkCommand::InsertText() {
  return static_cast<TdxInsertTextCommand&>(*Commands()[0]);
}
TdxCreateHyperlinkCommand& TdxInsertHyperlinkCommand::Create() {
  return static_cast<TdxCreateHyperlinkCommand&>(*Commands()[1]);
}
std::u16string TdxInsertHyperlinkCommand::Text() { return InsertText().Text(); }
void TdxInsertHyperlinkCommand::SetText(std::u16string AValue) { InsertText().SetText(std::move(AValue)); }
TdxHyperlinkInfo* TdxInsertHyperlinkCommand::HyperlinkInfo() { return Create().HyperlinkInfo(); }
void TdxInsertHyperlinkCommand::SetHyperlinkInfo(const TdxHyperlinkInfo& AValue) { Create().SetHyperlinkInfo(AValue); }

// ---- commands on one link ----

bool TdxHyperlinkFieldCommandBase::ValidateField() {
  // A field found by the base must itself be a link; another kind of field makes the command
  // invalid, with no search for links in the selection.
  if (TdxFieldBasedDiveDizuMenuItemSimpleCommand::ValidateField())
    return GetActivePieceTable()->HyperlinkInfos().IsHyperlink(Field()->Index());
  // With no field from the base, the selection has to touch exactly one link, which then becomes
  // the command's field. With none or several it would be unclear which one is meant.
  const std::vector<TdxField*> fields = SelectedHyperlinkFields(*GetActivePieceTable(), SelectionOf(*this));
  if (fields.size() != 1) return false;
  SetField(fields.front());
  return true;
}

void TdxHyperlinkFieldCommandBase::EnsureFieldIsHyperlink(const TdxField& AField) {
  // Fields are matched to link data by their index, so that index is also what the exception
  // reports.
  if (!GetActivePieceTable()->HyperlinkInfos().IsHyperlink(AField.Index()))
    TzaDiveDizuExceptions::ThrowArgumentException(u"field", AField.Index());
}

bool TdxHyperlinkFieldCommandBase::IsTableCorrectlySelected() {
  return TableCorrectlySelected(*GetActivePieceTable(), SelectionOf(*this));
}

bool TdxHyperlinkFieldCommandBase::IsEnabled() {
  // A field counts as hidden only if it has a parent and is hidden by it; the flag alone does not
  // disable the command.
  const auto shown = [](const TdxField& AField) { return !(AField.HideByParent() && AField.GetParent()); };
  // A field handed to the command is judged by itself, whatever is selected at the moment. The
  // checks on the selection below apply when the link has to be found there.
  if (FGivenField) return shown(*Field());
  const TdxSelection& selection = SelectionOf(*this);
  const std::vector<TdxField*> fields = SelectedHyperlinkFields(*GetActivePieceTable(), selection);
  if (fields.size() != 1) return false;
  return shown(*fields.front()) && !selection.GetIsMultiSelection() && IsTableCorrectlySelected();
}

// Links are followed also in a read-only control.
void TdxHyperlinkFieldCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  ApplyCommandsRestriction(AState, HyperlinksCapability(*this), true);
  AState->SetEnabled(AState->GetEnabled() && IsEnabled());
}

// Changing a link asks for more than following one: the control must be editable and the document
// protection must allow edits to the selected characters. The rules about the link itself are
// shared through IsEnabled.
void TdxModifyHyperlinkCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  ApplyCommandRestrictionOnEditableControl(AState, HyperlinksCapability(*this));
  ApplyDocumentProtectionToSelectedCharacters(AState);
  AState->SetEnabled(AState->GetEnabled() && IsEnabled());
}

void TdxFollowHyperlinkCommand::ExecuteCore() {
  TdxHyperlinkInfo* info = nullptr;
  if (!GetActivePieceTable()->HyperlinkInfos().TryGetHyperlinkInfo(Field()->Index(), info)) return;
  // An outside target wins over an anchor when a link has both. A link with neither returns early
  // and is not marked as visited.
  if (!info->NavigateUri().empty())
    NavigateToExternalUri(*info);
  else if (!info->Anchor().empty())
    NavigateToBookmark(info->Anchor());
  else
    return;
  info->SetVisited(true);
}

void TdxFollowHyperlinkCommand::NavigateToExternalUri(const TdxHyperlinkInfo& AHyperlinkInfo) {
  // The full URL decides what kind of target this is and is shown if it is refused. The bare
  // NavigateUri is passed beside it, since a relative link is joined to the folder of the
  // document's file.
  const TdxString url = AHyperlinkInfo.CreateUrl();
  const TdxHyperlinkTarget target =
      ResolveHyperlinkTarget(url, AHyperlinkInfo.NavigateUri(), GetDocumentModel()->DocumentSaveOptions().CurrentFileName());
  switch (target.Kind) {
    case TdxHyperlinkTargetKind::Address:
      GetShellOpener().OpenAddress(target.Address);
      break;
    case TdxHyperlinkTargetKind::File:
      // An address opens straight away, but a file opens only after the user has said yes.
      if (ConfirmOpenFile(target.File)) GetShellOpener().OpenFile(target.File);
      break;
    case TdxHyperlinkTargetKind::Refused:
      DiveDizuControl()->ShowWarningMessage(Format(GetResString(szaDiveDizuHyperlinkAddressRefused), {url}));
      break;
  }
}

bool TdxFollowHyperlinkCommand::ConfirmOpenFile(const std::filesystem::path& AFileName) {
  // The question shows the resolved path, so the user sees the file that would really open, not
  // the text of the link.
  const TdxString text = Format(GetResString(szaDiveDizuHyperlinkOpenFileQuestion), {Utf8ToUtf16(AFileName.string())});
  return GetMessageBox().AskYesNo(GetApplicationTitle(), text, DiveDizuControl()->GetControl());
}

void TdxFollowHyperlinkCommand::NavigateToBookmark(const TdxString& AAnchor) {
  TdxBookmark* bookmark = FindBookmarkByName(AAnchor);
  if (!bookmark) {
    // An anchor without a bookmark still does something visible: the caret goes to the start.
    MoveToPieceTableStart();
    return;
  }
  // The switch comes first, because SelectBookmark does nothing for a bookmark outside the active
  // piece table.
  if (bookmark->GetPieceTable() != GetActivePieceTable()) ChangeActivePieceTable(*bookmark);
  SelectBookmark(*bookmark);
}

TdxBookmark* TdxFollowHyperlinkCommand::FindBookmarkByName(const TdxString& AName) {
  // The search covers all piece tables the model returns, not just the active one, so a link in
  // the body can reach a bookmark in a header. If a name occurs twice, the first one found wins.
  for (TdxCustomPieceTable* pieceTable : GetDocumentModel()->GetPieceTables(false)) {
    for (TdxBookmark* bookmark : static_cast<TdxPieceTable*>(pieceTable)->GetBookmarks(true))
      if (InvariantSameText(bookmark->Name(), AName)) return bookmark;
  }
  return nullptr;
}

void TdxFollowHyperlinkCommand::MoveToPieceTableStart() {
  TdxStartOfDocumentCommand command(DiveDizuControl());
  command.Execute();
}

void TdxFollowHyperlinkCommand::ChangeActivePieceTable(TdxBookmark& ABookmark) {
  TdxPieceTable* pieceTable = ABookmark.GetPieceTable();
  if (!pieceTable->GetIsMain()) {
    MakeHeaderFooterActive(*pieceTable);
    return;
  }
  TdxCaretPosition& caret = GetActiveView()->CaretPosition();
  // The layout position has to be calculated down to the page before it is asked for one. Without
  // a valid page there is no index to pass on, so the piece table is not switched and
  // SelectBookmark then leaves the selection alone.
  caret.Update(TdxDocumentLayoutDetailsLevel::Page);
  if (!caret.LayoutPosition().IsValid(TdxDocumentLayoutDetailsLevel::Page)) return;
  TdxChangeActivePieceTableCommand command(DiveDizuControl(), pieceTable, nullptr,
                                           caret.LayoutPosition().Page()->PageIndex());
  command.Execute();
}

void TdxFollowHyperlinkCommand::MakeHeaderFooterActive(TdxPieceTable& APieceTable) {
  // The content type tells whether the piece table belongs to a header or a footer, each of which
  // has its own command. For other content nothing is activated.
  if (auto* header = dynamic_cast<TdxSectionHeader*>(APieceTable.ContentType())) {
    TdxMakeNearestHeaderActiveCommand command(DiveDizuControl(), header);
    command.Execute();
  } else if (auto* footer = dynamic_cast<TdxSectionFooter*>(APieceTable.ContentType())) {
    TdxMakeNearestFooterActiveCommand command(DiveDizuControl(), footer);
    command.Execute();
  }
}

void TdxFollowHyperlinkCommand::SelectBookmark(TdxBookmark& ABookmark) {
  // Guards against a switch that did not take place, for instance when the caret had no valid
  // page.
  if (ABookmark.GetPieceTable() != GetActivePieceTable()) return;
  TdxSelectBookmarkCommand command(DiveDizuControl(), &ABookmark);
  command.Execute();
}

// Hands the link to the control's click handling instead of navigating here.
void TdxOpenHyperlinkCommand::ExecuteCore() { GetInnerControl()->OnHyperlinkClick(Field(), false); }

void TdxRemoveHyperlinkFieldCommand::ExecuteCore() { GetActivePieceTable()->DeleteHyperlink(*Field()); }

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_CLASS(TdxShowHyperlinkFormCommand, ShowHyperlinkForm, ShowHyperlinkForm)
ZADIVEDIZU_COMMAND_CLASS(TdxCreateHyperlinkContextMenuItemCommand, CreateHyperlink, Hyperlink)
ZADIVEDIZU_COMMAND_CLASS(TdxEditHyperlinkCommand, EditHyperlink, EditHyperlink)
ZADIVEDIZU_COMMAND_CLASS(TdxOpenHyperlinkCommand, OpenHyperlink, OpenHyperlink)
ZADIVEDIZU_COMMAND_CLASS(TdxRemoveHyperlinkFieldCommand, RemoveHyperlink, RemoveHyperlink)
ZADIVEDIZU_COMMAND_TEXTS(TdxCreateHyperlinkCommand, CreateHyperlink)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertHyperlinkCommand, InsertHyperlink)
ZADIVEDIZU_COMMAND_TEXTS(TdxFollowHyperlinkCommand, OpenHyperlink)

std::span<const TdxControlCommandClass* const> HyperlinkCommandClasses() {
  using C = TdxControlCommandClass;
  // Static, because the returned span only points at the array and would dangle if it were a
  // local. The size must match the entries: a larger one would leave null pointers at the end for
  // registration to meet. The create, insert and follow commands have texts but are not in this
  // list.
  static const std::array<const C*, 5> Result{
      &C::Of<TdxShowHyperlinkFormCommand>(), &C::Of<TdxCreateHyperlinkContextMenuItemCommand>(),
      &C::Of<TdxEditHyperlinkCommand>(), &C::Of<TdxOpenHyperlinkCommand>(), &C::Of<TdxRemoveHyperlinkFieldCommand>()};
  return Result;
}

void RegisterHyperlinkCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, HyperlinkCommandClasses());
}
