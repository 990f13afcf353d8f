/*
 * Turns a stream of XML nodes into calls on a stack of destinations. The current destination
 * chooses one for each child element, text goes to the current one, and an end node pops the top.
 * A destination pushed again while still open is neither opened nor closed twice, which lets
 * markup-compatibility branches be read by the parent itself. Transparent destinations occupy a
 * stack entry to match their end node but hand children and text to the destination around them.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Destinations.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>

namespace {

std::string Trimmed(std::string_view AValue) { return std::string(TdxDestinationAndXmlBasedImporter::TrimBlanks(AValue)); }

// The file form of an editor group to the model's name: the writer's table reversed.
const TdxStringsDictionary& ActualGroupNames() {
  // Built on the first call; if two model names had the same file form, the one visited last would
  // win.
  static const TdxStringsDictionary names = [] {
    TdxStringsDictionary result;
    for (const auto& [model, file] : TdxWordProcessingMLVocabulary::Instance().FPredefinedGroupNames) result[file] = model;
    return result;
  }();
  return names;
}

// A group missing from the table keeps the name it has in the file.
std::string ActualGroupName(const std::string& AFileName) {
  const auto found = ActualGroupNames().find(AFileName);
  return found == ActualGroupNames().end() ? AFileName : found->second;
}

}  // namespace

// ---- handler tables and the stack ----

TdxElementHandler TdxElementHandlerTable::Find(std::string_view AName) const {
  // Null for an unknown name makes ProcessCore skip the element with its subtree.
  const auto found = FHandlers.find(AName);
  return found == FHandlers.end() ? nullptr : found->second;
}

const TdxElementHandlerTable& TdxElementHandlerTable::Empty() {
  static const TdxElementHandlerTable empty;
  return empty;
}

// The stack must not be empty. The count drops before the return, so ProcessCore sees zero only
// when the object's last entry has gone.
TdxDestinationPtr TdxDestinationStack::Pop() {
  TdxDestinationPtr top = std::move(FItems.back());
  FItems.pop_back();
  --top->FRefCount;
  return top;
}

// ---- dispatch ----

void TdxDestination::Process(TdxXmlReader& AReader) {
  // A skip leaves the reader on the next node, which is dispatched at once; at the
  // document's end there is none.
  while (!ProcessCore(AReader))
    if (AReader.NodeType() == TdxXmlNodeType::None) return;
}

// A skip pushes and pops nothing, so after a false return Process can go on with the same object.
bool TdxDestination::ProcessCore(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  switch (AReader.NodeType()) {
    case TdxXmlNodeType::EndElement: {
      // A parent re-entered for mc:Choice or mc:Fallback closes with its own element only:
      // closing it twice would end one paragraph as two.
      const TdxDestinationPtr top = importer.PopDestination();
      if (top->RefCount() == 0) top->ProcessElementClose(AReader);
      return true;
    }
    case TdxXmlNodeType::Text: return importer.PeekDestination()->ProcessText(AReader);
    case TdxXmlNodeType::Whitespace:
      // Blanks between elements carry nothing; under xml:space="preserve" they are text.
      return !AReader.IsSpacePreserved() || importer.PeekDestination()->ProcessText(AReader);
    case TdxXmlNodeType::Element: break;
    default: return true;  // comments and processing instructions
  }
  const TdxDestinationPtr next = ProcessCurrentElement(AReader);
  if (!next) {
    // Skip also passes the end node, which would otherwise pop a destination that was never
    // pushed.
    AReader.Skip();
    return false;
  }
  // Read before the push raises the count. With a paragraph, an mc:AlternateContent and a
  // supported Choice open, the paragraph stands on the stack twice: the Choice's end lowers its
  // count from 2 to 1, and only the paragraph's own end reaches 0 and closes it.
  const bool reentered = next->RefCount() > 0;
  // An empty element has no end node, so it is opened and closed here without a push; during both
  // calls the enclosing destination is still the current one.
  if (AReader.IsEmptyElement()) {
    if (reentered) return true;
    next->ProcessElementOpen(AReader);
    next->ProcessElementClose(AReader);
  } else {
    importer.PushDestination(next);
    if (!reentered) next->ProcessElementOpen(AReader);
  }
  return true;
}

// ---- element destinations ----

TdxDestinationPtr TdxElementDestination::ProcessCurrentElement(TdxXmlReader& AReader) {
  const std::string_view name = AReader.LocalName();
  // Tested before the table, so no table has to list it. The shared_from_this call needs this
  // destination to be owned by a shared pointer.
  if (name == "AlternateContent")
    return std::make_shared<TdxAlternateContentDestination>(
        GetImporter(), std::static_pointer_cast<TdxElementDestination>(shared_from_this()));
  const TdxElementHandler handler = GetElementHandlerTable().Find(name);
  return handler ? handler(GetImporter(), AReader) : nullptr;
}

TdxDocumentModel& TdxElementDestination::GetDocumentModel() const { return GetImporter().GetDocumentModel(); }

TdxPieceTable& TdxElementDestination::GetPieceTable() const { return *GetImporter().GetPieceTable(); }

const TdxDocumentModelUnitConverter& TdxElementDestination::GetUnitConverter() const {
  return GetImporter().GetUnitConverter();
}

// ---- transparent destinations ----

TdxTransparentDestination::TdxTransparentDestination(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxDestination(AImporter), FDestination(AImporter.PeekDestination()) {}

// FDestination was taken in the constructor, before this object was pushed, so it is the enclosing
// destination and not this one.
TdxDestinationPtr TdxTransparentDestination::ProcessCurrentElement(TdxXmlReader& AReader) {
  return FDestination->ProcessCurrentElement(AReader);
}

bool TdxTransparentDestination::ProcessText(TdxXmlReader& AReader) { return FDestination->ProcessText(AReader); }

TdxDestinationPtr TdxStructuredDocumentDestination::ProcessCurrentElement(TdxXmlReader& AReader) {
  // Other children, such as w:sdtPr, are looked up by the enclosing destination and skipped if it
  // has no handler for them.
  if (AReader.LocalName() == "sdtContent") return std::make_shared<TdxStructuredDocumentContentDestination>(GetImporter());
  return TdxTransparentDestination::ProcessCurrentElement(AReader);
}

TdxDestinationPtr TdxStructuredDocumentContentDestination::ProcessCurrentElement(TdxXmlReader& AReader) {
  if (AReader.LocalName() == "sdt") return std::make_shared<TdxStructuredDocumentDestination>(GetImporter());
  return TdxTransparentDestination::ProcessCurrentElement(AReader);
}

// ---- markup compatibility ----

TdxDestinationPtr TdxAlternateContentDestination::ProcessCurrentElement(TdxXmlReader& AReader) {
  const std::string_view name = AReader.LocalName();
  // A Choice that is not supported falls through to the empty destination and leaves the flag
  // clear, so the next one is still tried. After one is taken, the remaining branches are
  // swallowed.
  if (!FHasProcessedChoice) {
    if (name == "Choice" && IsChoiceSupported(AReader)) {
      FHasProcessedChoice = true;
      return FParentDestination;
    }
    if (name == "Fallback") return FParentDestination;
  }
  return std::make_shared<TdxEmptyDestination>(GetImporter());
}

bool TdxAlternateContentDestination::IsChoiceSupported(TdxXmlReader& AReader) const {
  // One prefix only: a list of several resolves to no namespace.
  const std::string requires_ = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "Requires");
  if (requires_.empty() || requires_.find_first_of(" \t\r\n") != std::string::npos) return false;
  // The decision rests on the namespace the prefix is bound to, not on its spelling; an unbound
  // prefix rejects the Choice.
  const std::optional<std::string> uri = AReader.LookupNamespace(requires_);
  return uri && FParentDestination->IsChoiceNamespaceSupported(*uri);
}

const TdxElementHandlerTable& TdxAlternateContentDestination::GetElementHandlerTable() const {
  throw EPlatformInvalidOperation(u"The alternate content has no element handler table.");
}

// ---- range permissions ----

void TdxRangePermissionElementDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string id = Trimmed(importer.ReadAttribute(AReader, "id"));
  if (id.empty()) return;
  // The start and end marks with one id share a record, made by whichever is read first. A start
  // at position 12 and an end at 40 give one record holding 12 and 40.
  std::unique_ptr<TdxImportRangePermissionInfo>& info = importer.GetRangePermissions()[Utf8ToUtf16(id)];
  if (!info) info = std::make_unique<TdxImportRangePermissionInfo>();
  // An absent attribute leaves the record alone, so an end mark without w:ed keeps the user its
  // start named.
  if (const std::optional<std::string> user = AReader.GetAttribute("ed", importer.GetWordProcessingNamespaceConst()))
    info->PermissionInfo().SetUserName(Utf8ToUtf16(Trimmed(*user)));
  if (const std::optional<std::string> group = AReader.GetAttribute("edGrp", importer.GetWordProcessingNamespaceConst())) {
    info->PermissionInfo().SetGroup(Utf8ToUtf16(ActualGroupName(Trimmed(*group))));
  }
  AssignRangePermissionPosition(*info);
}

int32_t TdxRangePermissionElementDestination::CurrentLogPosition() const {
  return GetImporter().GetPosition().LogPosition();
}

void TdxRangePermissionStartElementDestination::AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) {
  AInfo.SetStart(CurrentLogPosition());
}

void TdxRangePermissionEndElementDestination::AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) {
  AInfo.SetEnd(CurrentLogPosition());
}

// ---- borders ----

void TdxBorderDestination::ReadBorder(TdxXmlReader& AReader, TdxBorderInfo& ABorder) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxBorderLineStyle style =
      importer.GetWpEnumValue(AReader, "val", importer.Vocabulary().FBorderLineStyleTable, TdxBorderLineStyle::None);
  const TdxAlphaColor color = importer.GetWpSTColorValue(AReader, "color");
  const bool frame = importer.GetWpSTOnOffValue(AReader, "frame", false);
  const bool shadow = importer.GetWpSTOnOffValue(AReader, "shadow", false);
  // These four are set together or not at all: if all read as their defaults, the border keeps
  // what it had.
  if (style != TdxBorderLineStyle::None || color != TdxAlphaColors::Empty || frame || shadow) {
    ABorder.SetStyle(style);
    ABorder.SetColor(color);
    ABorder.SetFrame(frame);
    ABorder.SetShadow(shadow);
  }
  const TdxDocumentModelUnitConverter& converter = GetUnitConverter();
  const int32_t space = importer.GetWpSTIntegerValue(AReader, "space");
  if (space != TdxDestinationAndXmlBasedImporter::NoValue) ABorder.SetOffset(converter.PointsToModelUnits(space));
  // The size counts eighths of a point: 12 gives 12 / 8 = 1.5 points. The division and conversion
  // are done in floating point and truncated last, so the half point is not lost early.
  const int32_t size = importer.GetWpSTIntegerValue(AReader, "sz");
  if (size != TdxDestinationAndXmlBasedImporter::NoValue)
    ABorder.SetWidth(TdxRounding::Trunc(converter.PointsToModelUnitsF(static_cast<float>(size) / 8)));
}
