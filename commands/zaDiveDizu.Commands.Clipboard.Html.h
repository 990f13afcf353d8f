#pragma once

// Paste of the clipboard's "HTML Format". Installing it registers the format and puts
// the command into the paste list, after RTF unless the data comes from a browser or
// a spreadsheet.

#include "commands/zaDiveDizu.Commands.Clipboard.h"

class TdxPasteHtmlTextCommand : public TdxPasteContentConvertedToDocumentModelCommandBase {
public:
  using TdxPasteContentConvertedToDocumentModelCommandBase::TdxPasteContentConvertedToDocumentModelCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPasteHtmlTextCommand>();
  }

protected:
  std::unique_ptr<TdxPieceTablePasteContentConvertedToDocumentModelCommandBase> CreateInnerCommandCore() override;
};

void InstallHtmlPasteCommand();
void UninstallHtmlPasteCommand();
