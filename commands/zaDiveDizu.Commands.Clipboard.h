#pragma once

// Copy, cut and paste, and the paste of a dropped data object. Paste is a list of
// single-format commands tried in order; a format that fails is rolled back before the
// next is tried, so content never arrives twice, and when none succeeds the deleted
// selection comes back and the user hears why.

#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.PasteSource.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Paste.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class IdxInnerControl;
class TdxCopySelectionManager;
class TdxOfficeImage;

// The names of a "FileDrop" block: UTF-16LE paths, each ended by a zero unit. Reading
// never leaves the block: a last name without its zero ends at the block's end and an
// odd last byte is ignored.
std::vector<TdxString> ParseFileDropList(std::span<const uint8_t> AData);

// The class of the HTML paste; none until the HTML paste is installed.
extern const TdxControlCommandClass* dxPasteHtmlTextCommandClass;

// ---- the single formats ----

class TdxPasteContentCommandBase : public TdxInsertObjectCommandBase {
public:
  explicit TdxPasteContentCommandBase(IzaDiveDizuControl* AControl);
  static TdxString GetMenuCaption();
  static TdxString GetDescription();

  virtual TzaDiveDizuDocumentFormat GetFormat() = 0;
  virtual std::shared_ptr<IdxPasteSource> GetPasteSource() { return FPasteSource; }
  virtual bool IsDataAvailable() = 0;
  virtual void SetPasteSource(std::shared_ptr<IdxPasteSource> AValue) { FPasteSource = std::move(AValue); }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  IdxPasteSource& PasteSource() const { return *FPasteSource; }

private:
  std::shared_ptr<IdxPasteSource> FPasteSource;
};

// The data becomes a document model through a piece-table paste command.
class TdxPasteContentConvertedToDocumentModelCommandBase : public TdxPasteContentCommandBase {
public:
  using TdxPasteContentCommandBase::TdxPasteContentCommandBase;
  ~TdxPasteContentConvertedToDocumentModelCommandBase() override;

  TzaDiveDizuDocumentFormat GetFormat() override;
  bool IsDataAvailable() override;
  std::shared_ptr<IdxPasteSource> GetPasteSource() override;
  void SetPasteSource(std::shared_ptr<IdxPasteSource> AValue) override;
  void ModifyModel() override;

protected:
  virtual std::unique_ptr<TdxPieceTablePasteContentConvertedToDocumentModelCommandBase> CreateInnerCommandCore() = 0;
  // Made on first use: a constructor cannot reach the subclass's CreateInnerCommandCore.
  TdxPieceTablePasteContentConvertedToDocumentModelCommandBase& InnerCommand();

private:
  std::unique_ptr<TdxPieceTablePasteContentConvertedToDocumentModelCommandBase> FInnerCommand;
};

class TdxPasteRtfTextCommand : public TdxPasteContentConvertedToDocumentModelCommandBase {
public:
  using TdxPasteContentConvertedToDocumentModelCommandBase::TdxPasteContentConvertedToDocumentModelCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteRtfTextCommand>();
  }

protected:
  std::unique_ptr<TdxPieceTablePasteContentConvertedToDocumentModelCommandBase> CreateInnerCommandCore() override;
};

class TdxPastePlainTextCommand : public TdxPasteContentCommandBase {
public:
  using TdxPasteContentCommandBase::TdxPasteContentCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPastePlainTextCommand>();
  }
  TzaDiveDizuDocumentFormat GetFormat() override { return TzaDiveDizuDocumentFormat::PlainText; }
  // "OEMText" makes the command available but is never read.
  bool IsDataAvailable() override;
  TdxString GetTextData();
  // Each line becomes a paragraph of its own.
  void ModifyModel() override;
};

// A bitmap as an inline picture, shrunk to fit the caret's column, never enlarged.
class TdxPasteImageCommand : public TdxPasteContentCommandBase {
public:
  using TdxPasteContentCommandBase::TdxPasteContentCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteImageCommand>();
  }
  TzaDiveDizuDocumentFormat GetFormat() override { return TzaDiveDizuDocumentFormat::Undefined; }
  bool IsDataAvailable() override;
  void ModifyModel() override;
  // The column must be known to fit the picture into it.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Column;
  }

  // None when the data does not decode as a picture.
  virtual std::unique_ptr<TdxOfficeImage> Image();
  virtual int32_t CalculateImageScale(TdxOfficeImage& AImage, const TdxRect& AColumnBounds);
  virtual TdxRect GetCurrentColumnBounds();
  // Unbounded when the caret cannot be laid out to its column.
  static TdxRect GetCurrentColumnBounds(TdxCaretPosition& ACaretPosition);
  // Per cent, the same both ways, at most 100.
  static int32_t GetImageScale(const TdxSize& ASize, const TdxRect& ABounds);
  virtual bool InsertPicture(std::unique_ptr<TdxOfficeImage>& AImage);
  // False (the picture kept by the caller) when there is none or inline pictures are
  // not allowed.
  virtual bool InsertPicture(std::unique_ptr<TdxOfficeImage>& AImage, const TdxRect& AColumnBounds);

protected:
  void InsertPictureCore(std::unique_ptr<TdxOfficeImage> ANativeImage, int32_t AScaleX, int32_t AScaleY);
};

class TdxPasteMetafileCommand : public TdxPasteImageCommand {
public:
  using TdxPasteImageCommand::TdxPasteImageCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteMetafileCommand>();
  }
  bool IsDataAvailable() override;
};

// The names of a "FileDrop" in the paste source.
class TdxPasteFilesCommandBase : public TdxPasteContentCommandBase {
public:
  using TdxPasteContentCommandBase::TdxPasteContentCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TzaDiveDizuDocumentFormat GetFormat() override { return TzaDiveDizuDocumentFormat::Undefined; }
  std::vector<TdxString> GetFileDropListData();
};

// Dropped picture files, one after another at the caret; a missing file or one that is
// no picture is skipped.
class TdxPasteImagesFromFilesCommand : public TdxPasteFilesCommandBase {
public:
  using TdxPasteFilesCommandBase::TdxPasteFilesCommandBase;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteImagesFromFilesCommand>();
  }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Column;
  }
  bool IsDataAvailable() override;
  void ModifyModel() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  void PasteImageFromFile(const TdxString& AFileName, const TdxRect& ABounds);
};

// One dropped document file opens in place of the document. It is loaded only after
// the paste's model update and undo transaction are over (a load inside them would be
// undone with the paste), after the unsaved-changes question; a file that fails to
// load keeps the document as it was and shows the reader's message.
class TdxPasteLoadDocumentFromFileCommand : public TdxPasteFilesCommandBase {
public:
  using TdxPasteFilesCommandBase::TdxPasteFilesCommandBase;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteLoadDocumentFromFileCommand>();
  }
  virtual bool CanLoadFile(const TdxString& AFileName);
  bool IsDataAvailable() override;
  // Queues the load on the control for the user-interface thread's next turn.
  void ModifyModel() override;

  // Asks, then loads; what the queued procedure runs.
  static void LoadDroppedDocument(IdxInnerControl& AControl, IzaDiveDizuControl& AOwner, const TdxString& AFileName);
};

// ---- the lists ----

class TdxPasteSelectionCoreCommand : public TdxMultiCommand {
public:
  explicit TdxPasteSelectionCoreCommand(IzaDiveDizuControl* AControl,
                                        std::shared_ptr<IdxPasteSource> APasteSource = nullptr);
  static TdxString GetMenuCaption() { return TdxPasteContentCommandBase::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxPasteContentCommandBase::GetDescription(); }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteSelectionCoreCommand>();
  }
  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteFirstAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAnyAvailable;
  }
  // A failing format is undone and false returned, so the next one is tried.
  bool ExecuteCommand(TdxCommand& ACommand, IdxCommandUIState* AState) override;
  void ForceExecuteCore(IdxCommandUIState* AState) override;

  TzaDiveDizuDocumentFormat Format() const { return FFormat; }
  // Only the commands of exactly that format remain.
  void SetFormat(TzaDiveDizuDocumentFormat AValue);
  // The message of the last format that failed when none succeeded.
  const std::optional<TdxString>& Failure() const { return FFailure; }

protected:
  void CreateCommands() override;
  virtual void CreatePasteCommands();
  void AddCommand(const TdxControlCommandClass* AClass);
  void AssignPasteSource();
  const std::shared_ptr<IdxPasteSource>& PasteSource() const { return FPasteSource; }

private:
  TzaDiveDizuDocumentFormat FFormat = TzaDiveDizuDocumentFormat::Undefined;
  std::shared_ptr<IdxPasteSource> FPasteSource;
  std::optional<TdxString> FFailure;
};

// A dropped data object; one command serves successive drops through SetDataObject.
class TdxPasteDataObjectCoreCommand : public TdxPasteSelectionCoreCommand {
public:
  explicit TdxPasteDataObjectCoreCommand(IzaDiveDizuControl* AControl, std::shared_ptr<IdxDataObject> ADataObject = nullptr);
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteDataObjectCoreCommand>();
  }
  const std::shared_ptr<IdxDataObject>& DataObject() const;
  void SetDataObject(std::shared_ptr<IdxDataObject> AValue);

protected:
  void CreatePasteCommands() override;

private:
  TdxDataObjectPasteSource& DataObjectSource() const;
};

// ---- the user's commands ----

// Deletes a selection, then pastes the first format the clipboard offers, as one
// undo step; when every format fails the document is as before and the error is shown.
class TdxPasteSelectionCommand : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Edit\\Paste.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteSelectionCommand>();
  }
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteSelectionCoreCommand>();
  }
  // A selected picture or a selection ending with a paragraph mark goes whole.
  bool GetKeepLastParagraphMarkInSelection() const override { return false; }
  std::unique_ptr<TdxCommand> CreateInsertObjectCommand() override;
  void UpdateUIState(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Shows why nothing was pasted once the update and the transaction are closed.
  void ForceExecute(IdxCommandUIState* AState) override;
  void ForceExecuteCore(IdxCommandUIState* AState) override;

  TzaDiveDizuDocumentFormat Format();
  void SetFormat(TzaDiveDizuDocumentFormat AValue);

private:
  TdxPasteSelectionCoreCommand& Core();
};

class TdxCopySelectionCommand : public TzaDiveDizuCaretBasedCommand {
public:
  explicit TdxCopySelectionCommand(IzaDiveDizuControl* AControl);
  ~TdxCopySelectionCommand() override;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Edit\\Copy.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxCopySelectionCommand>();
  }
  // Needs no editable control.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;
  virtual std::unique_ptr<TdxCopySelectionManager> CreateCopySelectionManager();

  bool FixLastParagraph() const;
  void SetFixLastParagraph(bool AValue);
  // Whether the last execution put anything on the clipboard.
  bool Copied() const { return FCopied; }

private:
  std::unique_ptr<TdxCopySelectionManager> FCopySelectionManager;
  bool FCopied = false;
};

// Copy, then delete the selection, but only when the copy put it on the clipboard.
class TdxCutSelectionCommand : public TdxMultiCommand {
public:
  using TdxMultiCommand::TdxMultiCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Edit\\Cut.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxCutSelectionCommand>();
  }
  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteAllAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAllAvailable;
  }
  void UpdateUIState(IdxCommandUIState* AState) override;
  // False after a copy that put nothing on the clipboard: the rest does not run.
  bool ExecuteCommand(TdxCommand& ACommand, IdxCommandUIState* AState) override;
  void ForceExecuteCore(IdxCommandUIState* AState) override;

protected:
  void CreateCommands() override;
};

// The copy, cut and paste commands with identifiers, in identifier order.
std::span<const TdxControlCommandClass* const> ClipboardCommandClasses();
void RegisterClipboardCommands(IdxInnerControl& AControl);
