/*
 * Hooks HTML paste into the paste list through the global dxPasteHtmlTextCommandClass, which is
 * null unless the command is installed.
 */
#include "commands/zaDiveDizu.Commands.Clipboard.Html.h"

#include "commands/zaDiveDizu.Commands.Strs.h"
#include "formats/html/zaDiveDizu.Import.Html.Clipboard.h"

TdxString TdxPasteHtmlTextCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandPasteHtmlTextMenuCaption); }
TdxString TdxPasteHtmlTextCommand::GetDescription() { return GetResString(szaDiveDizuCommandPasteHtmlTextDescription); }

std::unique_ptr<TdxPieceTablePasteContentConvertedToDocumentModelCommandBase>
TdxPasteHtmlTextCommand::CreateInnerCommandCore() {
  return std::make_unique<TdxPieceTablePasteHtmlClipboardDataCommand>(GetActivePieceTable());
}

void InstallHtmlPasteCommand() {
  // Registered first, so the format is known before a paste list can pick the command up.
  RegisterHtmlClipboardFormat();
  dxPasteHtmlTextCommandClass = &TdxControlCommandClass::Of<TdxPasteHtmlTextCommand>();
}

void UninstallHtmlPasteCommand() { dxPasteHtmlTextCommandClass = nullptr; }
