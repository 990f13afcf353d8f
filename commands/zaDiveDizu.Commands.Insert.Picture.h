#pragma once

#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "formats/core/zaDiveDizu.ImportExportHelper.h"

#include <span>
#include <memory>

// An inline picture from a file chosen in the open dialog, shrunk to fit the caret's
// column and never enlarged. A file that does not load as a picture changes nothing and
// the user is told so.

class TdxOfficeImageReference;

using TdxPictureImportSource = TdxImportSource<IdxPictureImporter>;

// The source's picture in a new image reference of AModel with the file's name as its
// URI; none when it does not load (a failure never propagates).
std::unique_ptr<TdxOfficeImageReference> LoadPictureFromSource(TdxDocumentModel& AModel,
                                                               TdxPictureImportSource& ASource);
// Per cent, the same both ways: 100 in the simple view, else the largest scale at which
// AImage fits the caret's column, never above 100.
int32_t CalculatePictureFitScale(TzaDiveDizuCaretBasedCommand& ACommand, TdxOfficeImageReference& AImage);

class TdxInsertPictureCoreCommand : public TdxInsertObjectCommandBase {
public:
  using TdxInsertObjectCommandBase::TdxInsertObjectCommandBase;
  ~TdxInsertPictureCoreCommand() override;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertPictureCoreCommand>();
  }
  // The column must be known to fit the picture into it.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Column;
  }
  void ModifyModel() override;
  // False when the source does not load; a failure never propagates.
  virtual bool EnsureImageLoaded();
  // Per cent, the same both ways.
  virtual int32_t CalculateImageScale();

  void SetImportSource(std::unique_ptr<TdxPictureImportSource> AValue) { FImportSource = std::move(AValue); }

private:
  std::unique_ptr<TdxOfficeImageReference> FImage;
  std::unique_ptr<TdxPictureImportSource> FImportSource;
};

class TdxInsertDialogCommand : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  // False: cancelled, nothing happens.
  virtual bool ExecuteDialog() = 0;
  void ForceExecute(IdxCommandUIState* AState) override;
};

class TdxInsertPictureCommand : public TdxInsertDialogCommand {
public:
  using TdxInsertDialogCommand::TdxInsertDialogCommand;
  ~TdxInsertPictureCommand() override;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxInsertPictureCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertPictureCoreCommand::GetDescription(); }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxInsertPictureCommand>(); }
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertPictureCoreCommand>();
  }
  bool ExecuteDialog() override;
  void UpdateUIState(IdxCommandUIState* AState) override;
  // The core takes the source; a source that does not load inserts nothing and warns.
  void ForceExecuteCore(IdxCommandUIState* AState) override;

private:
  std::unique_ptr<TdxPictureImportSource> FImportSource;
};

class IdxInnerControl;

// The picture insert through the open-picture dialog, in identifier order.
std::span<const TdxControlCommandClass* const> PictureCommandClasses();
void RegisterPictureCommands(IdxInnerControl& AControl);
