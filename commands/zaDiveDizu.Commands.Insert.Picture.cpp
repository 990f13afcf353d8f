/*
 * Inserts a picture from a file in two stages. The outer command shows the dialog and keeps the
 * chosen source, then hands it to the core, which loads the image once, works out a scale and
 * inserts it at the selection's end. Loading comes before any change to the document, so a bad
 * file costs the user nothing but a warning.
 */
#include "commands/zaDiveDizu.Commands.Insert.Picture.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>

// ---- TdxInsertPictureCoreCommand ----

TdxInsertPictureCoreCommand::~TdxInsertPictureCoreCommand() = default;

std::unique_ptr<TdxOfficeImageReference> LoadPictureFromSource(TdxDocumentModel& AModel,
                                                               TdxPictureImportSource& ASource) {
  // Covers the importer's setup, opening the stream and decoding alike. Callers see a single sign
  // of failure, a null result, and cannot tell the causes apart.
  try {
    const std::shared_ptr<IdxImporterOptions> options = ASource.Importer()->SetupLoading();
    const std::unique_ptr<TdxMemoryStream> stream = ASource.GetStream();
    std::unique_ptr<TdxOfficeImageReference> result = ASource.Importer()->LoadDocument(&AModel, *stream, options.get());
    if (result) result->SetUri(ASource.FileName().u16string());
    return result;
  } catch (...) {
    return nullptr;
  }
}

int32_t CalculatePictureFitScale(TzaDiveDizuCaretBasedCommand& ACommand, TdxOfficeImageReference& AImage) {
  if (ACommand.GetActiveView()->GetType() == TzaDiveDizuViewType::Simple) return 100;
  const TdxDocumentLayoutPosition& position = ACommand.GetCaretPosition().LayoutPosition();
  // Without a laid-out column there is nothing to fit into, and Column() must not be used, so the
  // picture keeps its full size.
  if (!position.IsValid(TdxDocumentLayoutDetailsLevel::Column)) return 100;
  const TdxRect& area = position.Column()->Bounds();
  int32_t height = area.Height();
  // Outside the main text the area can be very low, and fitting to it would shrink the picture to
  // almost nothing. At least a third of the page's client height counts: an area 300 high on a
  // page of 9000 is taken as 3000.
  if (!ACommand.GetActivePieceTable()->GetIsMain())
    height = std::max(height, position.Page()->ClientBounds().Height() / 3);
  const TdxDocumentModelUnitToLayoutUnitConverter& converter =
      ACommand.GetDocumentModel()->ToDocumentLayoutUnitConverter();
  const TdxSize size = AImage.GetSizeInTwips();
  // Multiplies before dividing to keep the fraction. A converted width of 9000 and a picture 12000
  // wide give 75; a height ratio of 150 then loses to it, and the result is 75. The lower bound of
  // 1 on the size avoids dividing by zero.
  const int32_t x = converter.ToModelUnits(area.Width()) * 100 / std::max(1, size.cx);
  const int32_t y = converter.ToModelUnits(height) * 100 / std::max(1, size.cy);
  // A huge picture can come out as 0 per cent after integer division, so 1 is the least.
  return std::max(1, std::min({x, y, 100}));
}

// Called by the outer command first and again by ModifyModel, where the kept image is returned
// without a second load. After a failure FImage stays null, so a later call tries again.
bool TdxInsertPictureCoreCommand::EnsureImageLoaded() {
  if (FImage) return true;
  if (!FImportSource) return false;
  FImage = LoadPictureFromSource(*GetDocumentModel(), *FImportSource);
  return FImage != nullptr;
}

void TdxInsertPictureCoreCommand::ModifyModel() {
  if (!FImportSource || !EnsureImageLoaded()) return;
  const int32_t scale = CalculateImageScale();
  GetActivePieceTable()->InsertInlinePicture(GetDocumentModel()->GetSelection()->GetEnd(), *FImage, scale, scale,
                                            GetForceVisible());
}

int32_t TdxInsertPictureCoreCommand::CalculateImageScale() { return CalculatePictureFitScale(*this, *FImage); }

// ---- the outer commands ----

void TdxInsertDialogCommand::ForceExecute(IdxCommandUIState* AState) {
  if (ExecuteDialog()) TdxTransactedInsertObjectCommand::ForceExecute(AState);
}

TdxInsertPictureCommand::~TdxInsertPictureCommand() = default;

bool TdxInsertPictureCommand::ExecuteDialog() {
  const TdxPictureFormatsManagerService service;
  TdxImageImportHelper helper(GetDocumentModel());
  FImportSource = helper.InvokeImportDialog(DiveDizuControl()->GetControl(), &service);
  return FImportSource != nullptr;
}

void TdxInsertPictureCommand::ForceExecuteCore(IdxCommandUIState* AState) {
  // The cast holds because GetInsertObjectCommandClass names this very core class, and the core is
  // the second entry of the command list.
  auto& core = static_cast<TdxInsertPictureCoreCommand&>(*GetInsertObjectCommand());
  core.SetImportSource(std::move(FImportSource));
  // Has to come before the inherited execution, whose first queued command deletes the selection.
  if (core.EnsureImageLoaded())
    TdxInsertDialogCommand::ForceExecuteCore(AState);
  else
    DiveDizuControl()->ShowWarningMessage(GetResString(szaDiveDizuExceptionInvalidImageFile));
}

// The inherited call overwrites the enabled and visible flags with the core's, so the capability
// and protection checks must follow it or be lost.
void TdxInsertPictureCommand::UpdateUIState(IdxCommandUIState* AState) {
  TdxInsertDialogCommand::UpdateUIState(AState);
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->InlinePictures(),
                                           AState->GetEnabled());
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

TdxString TdxInsertPictureCoreCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandInsertPictureMenuCaption); }
TdxString TdxInsertPictureCoreCommand::GetDescription() { return GetResString(szaDiveDizuCommandInsertPictureDescription); }
TzaDiveDizuCommandId TdxInsertPictureCommand::Id() { return TzaDiveDizuCommandId::InsertPicture; }

std::span<const TdxControlCommandClass* const> PictureCommandClasses() {
  using C = TdxControlCommandClass;
  // Static, because the returned span only points at the array. The core is left out, since its
  // outer command creates it.
  static const std::array<const C*, 1> Result{&C::Of<TdxInsertPictureCommand>()};
  return Result;
}

void RegisterPictureCommands(IdxInnerControl& AControl) { RegisterCommandClasses(AControl, PictureCommandClasses()); }
