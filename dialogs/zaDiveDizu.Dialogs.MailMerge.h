#pragma once

// Mail merge from the editor: the Merge Options dialog's controller (which records, to
// which destination) and the command that asks for them and merges the document with the
// control's data source into a new window or a file.

#include "commands/zaDiveDizu.Commands.Base.h"
#include "control/zaDiveDizu.Control.FormShowing.h"
#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "model/zaDiveDizu.Export.Core.h"

#include <memory>

class IzaDiveDizuApiDocument;
class IzaDiveDizuMailMergeOptions;

class TdxMergeOptionsFormController : public TdxFormController {
public:
  explicit TdxMergeOptionsFormController(const TdxMergeOptionsFormControllerParameters& AControllerParameters);

  IzaDiveDizuControl* Control() const { return FControl; }
  TdxMergeDestination MergeDestination() const { return FMergeDestination; }
  void SetMergeDestination(TdxMergeDestination AValue) { FMergeDestination = AValue; }
  TzaDiveDizuMergeRecords MergeRecords() const { return FMergeRecords; }
  void SetMergeRecords(TzaDiveDizuMergeRecords AValue) { FMergeRecords = AValue; }
  TdxMergeRecordsParameters GetMergeRecordsParameters() const { return {FMergeRecords, FMergeDestination}; }
  // The control reads GetMergeRecordsParameters after OK.
  void ApplyChanges() override {}

private:
  IzaDiveDizuControl* FControl;
  TdxMergeDestination FMergeDestination;
  TzaDiveDizuMergeRecords FMergeRecords;
};

// Enabled only with a data source that holds records. The confirmed choice merges into
// a new section per record.
class TdxShowMergeFormCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void MergeToNewDocument(const TdxMergeRecordsParameters& AParameters);

protected:
  // The data of the control's mail-merge options; none when it is no merge source.
  TdxMailMergeDataSource* GetDataSource();
  void CalculateMailMergeOptions(IzaDiveDizuMailMergeOptions& AOptions, TzaDiveDizuMergeRecords AMergeRecords);
  // Only through a get-target-document handler that supplies the document.
  void MailMergeToNewControl(IzaDiveDizuApiDocument& ADocument, const IzaDiveDizuMailMergeOptions& AOptions);
  // A save dialog over the document's exporters; the file's extension chooses the format,
  // RTF when it names none of them.
  void MailMergeToNewFile(IzaDiveDizuApiDocument& ADocument, const IzaDiveDizuMailMergeOptions& AOptions);
};

class TdxShowMergeDatabaseRecordsFormCommand : public TdxShowMergeFormCommandBase {
public:
  using TdxShowMergeFormCommandBase::TdxShowMergeFormCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return u"Merge to New Document"; }
  static TdxString GetDescription() { return u"Merge to New Document"; }
  static TdxString GetImageName() { return u"DiveDizu\\MailMerge.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowMergeDatabaseRecordsFormCommand>();
  }
};

// The format a merge into AFileName is written in: the first exporter whose filter lists
// the file's extension (compared in lower case), else RTF.
TzaDiveDizuDocumentFormat GetMailMergeFileFormat(const TdxString& AFileName, const TdxExporterList& AExporters);

