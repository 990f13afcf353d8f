/*
 * Turns simple fields, complex field characters and hyperlinks into field marks at the importer's
 * position. All three use the base class's begin, separator and end steps in that order: text
 * inserted between begin and separator is the field's code, and what the children add afterwards
 * is its result. Open fields are held on the importer's stack, not in the destination, because the
 * begin and end of a complex field arrive as separate elements. The end step takes the innermost
 * open field off the stack and links it to the one left on top.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Fields.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.Bookmarks.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

namespace {

TdxDestinationPtr OnRun(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return AImporter.CreateRunDestination();
}

// What simple fields and hyperlinks both read as their result.
TdxElementHandlerTable CreateResultHandlerTable() {
  return {{"r", OnRun},
          {"fldSimple", CreateDestination<TdxFieldSimpleDestination>},
          {"hyperlink", CreateDestination<TdxHyperlinkDestination>},
          {"sdt", CreateDestination<TdxStructuredDocumentDestination>},
          {"customXml", CreateDestination<TdxCustomXmlDestination>},
          {"ins", CreateDestination<TdxInsertedContentDestination>},
          {"moveTo", CreateDestination<TdxInsertedContentDestination>}};
}

// The target goes in as the relation gives it, converted from UTF-8; an importer that is not a
// package reader makes the cast null, and the attribute then has no effect.
void OnIdAttribute(TdxWordProcessingMLBaseImporter& AImporter, TdxHyperlinkInfo& AInfo, const std::string& AValue) {
  // Only a package has relations; an id naming none leaves the address empty.
  const auto* importer = dynamic_cast<TdxOpenXmlImporter*>(&AImporter);
  const TdxOpenXmlRelation* relation = importer ? importer->GetDocumentRelations().LookupRelationById(AValue) : nullptr;
  if (relation) AInfo.SetNavigateUri(Utf8ToUtf16(relation->Target()));
}

void OnAnchorAttribute(TdxWordProcessingMLBaseImporter&, TdxHyperlinkInfo& AInfo, const std::string& AValue) {
  AInfo.SetAnchor(Utf8ToUtf16(AValue));
}

void OnTargetFrameAttribute(TdxWordProcessingMLBaseImporter&, TdxHyperlinkInfo& AInfo, const std::string& AValue) {
  AInfo.SetTarget(Utf8ToUtf16(AValue));
}

void OnTooltipAttribute(TdxWordProcessingMLBaseImporter&, TdxHyperlinkInfo& AInfo, const std::string& AValue) {
  AInfo.SetToolTip(Utf8ToUtf16(AValue));
}

// Stored inverted: "1" clears the visited flag and "0" sets it. Any spelling ConvertToBool does
// not know makes the file invalid.
void OnHistoryAttribute(TdxWordProcessingMLBaseImporter& AImporter, TdxHyperlinkInfo& AInfo, const std::string& AValue) {
  AInfo.SetVisited(!AImporter.ConvertToBool(AValue));
}

// Takes the attribute and stores nothing from it.
void OnDocLocationAttribute(TdxWordProcessingMLBaseImporter&, TdxHyperlinkInfo&, const std::string&) {}

}  // namespace

// ---- the field steps ----

TdxFieldDestinationBase::TdxFieldDestinationBase(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxElementDestination(AImporter), FImportFieldHelper(AImporter.GetPieceTable()) {}

void TdxFieldDestinationBase::ProcessFieldBegin(bool ADisableUpdate) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  // The info stays in a local pointer until the helper has run, so an exception there frees it and
  // leaves the stack without a half-begun field.
  auto info = std::make_unique<TdxImportFieldInfo>(importer.GetPieceTable());
  info->SetDisableUpdate(ADisableUpdate);
  FImportFieldHelper.ProcessFieldBegin(*info, importer.GetPosition());
  importer.GetFieldInfoStack().push(std::move(info));
}

void TdxFieldDestinationBase::ProcessFieldSeparator() {
  auto& stack = GetImporter().GetFieldInfoStack();
  if (stack.empty()) return;
  TdxImportFieldInfo& info = *stack.top();
  // A second code end mark would leave the field's result outside its intervals.
  if (info.CodeEndIndex() > info.CodeStartIndex()) return;
  FImportFieldHelper.ProcessFieldSeparator(info, GetImporter().GetPosition());
}

void TdxFieldDestinationBase::ProcessFieldEnd() {
  auto& stack = GetImporter().GetFieldInfoStack();
  if (stack.empty()) return;
  // The info leaves the stack before the field is closed, so that the top is then the enclosing
  // field. It is still needed by the helper and is freed when this method returns.
  const std::unique_ptr<TdxImportFieldInfo> info = std::move(stack.top());
  stack.pop();
  TdxField* field = FImportFieldHelper.ProcessFieldEnd(*info, GetImporter().GetPosition());
  // With an outer field A and an inner field B open, B ends first and finds A on top as its
  // parent; when A ends the stack is empty and it gets none here.
  if (!stack.empty()) field->SetParent(stack.top()->Field());
}

// ---- w:fldSimple ----

const TdxElementHandlerTable& TdxFieldSimpleDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = CreateResultHandlerTable();
  return table;
}

void TdxFieldSimpleDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // Kept in a member because the close step must know whether a field was begun.
  FFieldCode = GetImporter().ReadAttribute(AReader, "instr");
  if (FFieldCode.empty()) return;
  ProcessFieldBegin(false);
  // The code has to go in before the separator step, which marks the end of the code at the
  // position reached by then.
  GetPieceTable().InsertTextCore(GetImporter().GetPosition(), Utf8ToUtf16(FFieldCode), false);
  ProcessFieldSeparator();
}

void TdxFieldSimpleDestination::ProcessElementClose(TdxXmlReader&) {
  // Tests the same member as the open step. Ending without a begin would take an enclosing field
  // off the stack and close it too early.
  if (!FFieldCode.empty()) ProcessFieldEnd();
}

// ---- w:fldChar ----

void TdxFieldCharDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string type = importer.ReadAttribute(AReader, "fldCharType");
  // The attribute disableUpdate is read for "begin" alone. A type that is none of these three, or
  // a missing one, does nothing.
  if (type == "begin")
    ProcessFieldBegin(importer.GetWpSTOnOffValue(AReader, "disableUpdate", false));
  else if (type == "separate")
    ProcessFieldSeparator();
  else if (type == "end")
    ProcessFieldEnd();
}

// ---- w:hyperlink ----

TdxHyperlinkDestination::TdxHyperlinkDestination(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxFieldDestinationBase(AImporter),
      FInsertField(TdxDocumentFormatsHelper::ShouldInsertHyperlink(AImporter.GetDocumentModel())) {}

const TdxElementHandlerTable& TdxHyperlinkDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    // Starts from a copy of the shared result table, so the bookmark and permission entries are
    // accepted inside hyperlinks without reaching simple fields. The lambda runs once, on first
    // use.
    TdxElementHandlerTable result = CreateResultHandlerTable();
    result.Add("bookmarkStart", CreateDestination<TdxBookmarkStartElementDestination>);
    result.Add("bookmarkEnd", CreateDestination<TdxBookmarkEndElementDestination>);
    result.Add("permStart", CreateDestination<TdxRangePermissionStartElementDestination>);
    result.Add("permEnd", CreateDestination<TdxRangePermissionEndElementDestination>);
    return result;
  }();
  return table;
}

const TdxHyperlinkDestination::TdxHyperlinkAttributeHandlerTable& TdxHyperlinkDestination::GetAttributeHandlerTable() {
  // The keys are views of string literals, which live as long as the program; a view of a
  // temporary string would dangle in this static table.
  static const TdxHyperlinkAttributeHandlerTable table{{"id", OnIdAttribute},
                                                       {"anchor", OnAnchorAttribute},
                                                       {"tgtFrame", OnTargetFrameAttribute},
                                                       {"tooltip", OnTooltipAttribute},
                                                       {"history", OnHistoryAttribute},
                                                       {"docLocation", OnDocLocationAttribute}};
  return table;
}

std::unique_ptr<TdxHyperlinkInfo> TdxHyperlinkDestination::CreateHyperlinkInfo(TdxXmlReader& AReader) {
  auto info = std::make_unique<TdxHyperlinkInfo>();
  const TdxHyperlinkAttributeHandlerTable& handlers = GetAttributeHandlerTable();
  for (const TdxXmlAttribute& attribute : AReader.Attributes()) {
    // Matched by local name alone, so "id" from the relations namespace and "anchor" from the word
    // namespace go through one table. Empty values are skipped like absent ones and leave the
    // info's initial state.
    const auto found = handlers.find(attribute.LocalName);
    if (found != handlers.end() && !attribute.Value.empty()) found->second(GetImporter(), *info, attribute.Value);
  }
  return info;
}

void TdxHyperlinkDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // The flag is set once in the constructor, so open and close cannot disagree about whether there
  // is a field.
  if (!FInsertField) return;
  const std::unique_ptr<TdxHyperlinkInfo> info = CreateHyperlinkInfo(AReader);
  ProcessFieldBegin(false);
  // Written between begin and separator, which makes the instruction the field's code and the
  // children its result.
  ImportFieldHelper().InsertHyperlinkInstruction(*info, GetImporter().GetPosition());
  ProcessFieldSeparator();
}

void TdxHyperlinkDestination::ProcessElementClose(TdxXmlReader&) {
  if (FInsertField) ProcessFieldEnd();
}
