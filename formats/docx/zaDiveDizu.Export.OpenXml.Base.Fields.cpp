// Field characters and range permissions. A field's three mark runs become w:fldChar
// runs; between begin and separate the text goes into w:instrText (FFieldCodeDepth).
// Hyperlinks are fields of the model and go out the same way.

#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"

// Turns the mark runs of a field into w:fldChar elements and range permissions into w:permStart
// and w:permEnd pairs. For one field the three run methods are called in document order: start,
// code end, result end. The first raises FFieldCodeDepth and the second lowers it, so the depth
// must balance by the time the result is reached. Permissions pair up through
// FRangePermissionIdMap: the start stores an id under the object's address and the end takes it
// out again.
void TdxWordProcessingMLBaseExporter::ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) {
  TdxXmlBasedDocumentModelExporter::ExportFieldCodeStartRun(ARun);
  ExportFieldChar(ARun, "begin", true);
  // A count and not a flag, because fields nest: a field inside another's code takes the depth to
  // 2, its own separator brings it back to 1, and the text that follows still counts as the outer
  // field's code.
  ++FFieldCodeDepth;
}

void TdxWordProcessingMLBaseExporter::ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) {
  TdxXmlBasedDocumentModelExporter::ExportFieldCodeEndRun(ARun);
  // The separator is written before the depth drops, so its run still counts as part of the code.
  // Only the begin mark asks for the disableUpdate check.
  ExportFieldChar(ARun, "separate", false);
  --FFieldCodeDepth;
}

void TdxWordProcessingMLBaseExporter::ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) {
  TdxXmlBasedDocumentModelExporter::ExportFieldResultEndRun(ARun);
  ExportFieldChar(ARun, "end", false);
}

void TdxWordProcessingMLBaseExporter::ExportFieldChar(TdxTextRunBase& ARun, std::string_view AType,
                                                      bool ACheckDisableUpdate) {
  WriteWpElement("r", [&] {
    ExportRunProperties(ARun);
    WriteWpElement("fldChar", [&] {
      WriteWpStringAttr("fldCharType", AType);
      // Without the check the pointer stays null and no lookup is made. The attribute is written
      // only when it is true.
      const TdxField* field = ACheckDisableUpdate ? FieldStartingAt(ARun.GetRunIndex()) : nullptr;
      if (field && field->DisableUpdate()) WriteWpBoolAttr("disableUpdate", true);
    });
  });
}

const TdxField* TdxWordProcessingMLBaseExporter::FieldStartingAt(int32_t ARunIndex) const {
  const TdxField* field = PieceTable()->FindFieldByRunIndex(ARunIndex);
  // A field found for a run need not begin there, so it is kept only when its code starts at
  // exactly this run. The null test has to come first.
  return field && field->Code().Start() == ARunIndex ? field : nullptr;
}

// Range permissions.

std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator>
TdxWordProcessingMLBaseExporter::CreateVisitableDocumentIntervalBoundaryIterator() {
  return std::make_unique<TdxVisitableDocumentIntervalBasedObjectBoundaryIterator>(PieceTable(), true);
}

std::string TdxWordProcessingMLBaseExporter::GetGroupName(const TdxString& AGroup) {
  const std::string group = Utf16ToUtf8(AGroup);
  const auto& names = Vocabulary().FPredefinedGroupNames;
  const auto found = names.find(group);
  // A name without an entry in the vocabulary passes through as it is, so custom groups keep their
  // own name.
  return found == names.end() ? group : found->second;
}

void TdxWordProcessingMLBaseExporter::ExportRangePermissionStart(TdxRangePermission& APermission) {
  // The id is the counter's value before the increment, so ids differ for as long as the counter
  // is not reset.
  const std::string id = std::to_string(FRangePermissionCounter++);
  FRangePermissionIdMap[&APermission] = id;
  WriteWpElement("permStart", [&] {
    WriteWpStringAttr("id", id);
    if (!APermission.GetUserName().empty()) WriteWpStringAttr("ed", std::u16string_view(APermission.GetUserName()));
    if (!APermission.GetGroup().empty()) WriteWpStringAttr("edGrp", GetGroupName(APermission.GetGroup()));
  });
}

void TdxWordProcessingMLBaseExporter::ExportRangePermissionEnd(TdxRangePermission& APermission) {
  // A permission whose start lies outside what is written has no id to close.
  const auto found = FRangePermissionIdMap.find(&APermission);
  if (found == FRangePermissionIdMap.end()) return;
  // The id is moved out before the erase, which destroys the map entry that holds it. With the
  // entry gone, a second end for the same permission writes nothing.
  const std::string id = std::move(found->second);
  FRangePermissionIdMap.erase(found);
  WriteWpElement("permEnd", [&] { WriteWpStringAttr("id", id); });
}
