/*
 * Follows a header or footer reference to its part and reads that part as a separate story, in the
 * middle of reading the section properties. The reference destination resolves the id, opens the
 * part, creates the target in the current section and runs a nested import with a destination for
 * the part's root. That destination pushes the target's piece table when it opens and completes
 * and pops it when it closes, so the content between lands in the header or footer and the outer
 * story then resumes.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.HeadersFooters.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Xml.h"

#include <type_traits>

namespace {

template <class T>
TdxSectionHeadersFooters<T>& Container(TdxSection& ASection) {
  // The branch must be chosen at compile time, since the container of the other kind does not
  // convert to the return type.
  if constexpr (std::is_same_v<T, TdxSectionHeader>)
    return ASection.Headers();
  else
    return ASection.Footers();
}

}  // namespace

TdxElementHandlerTable CreateStoryContentHandlerTable() {
  TdxElementHandlerTable result = TdxBodyDestinationBase::CreateElementHandlerTable();
  result.Add("p", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
    return AImporter.CreateParagraphDestination();
  });
  result.Add("tbl", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
    return TdxTableDestination::Create(AImporter);
  });
  return result;
}

// ---- references ----

template <class T>
TdxOpenXmlImporter& TdxHeaderFooterReferenceDestinationBase<T>::GetImporter() const {
  // The base class's GetImporter is named in full because this method hides it; an unqualified
  // call would call itself.
  auto* importer = dynamic_cast<TdxOpenXmlImporter*>(&TdxLeafElementDestination::GetImporter());
  if (!importer) TdxLeafElementDestination::GetImporter().ThrowInvalidFile();
  return *importer;
}

template <class T>
TzaDiveDizuHeaderFooterType TdxHeaderFooterReferenceDestinationBase<T>::GetHeaderFooterTypeReference(
    std::string_view AType) const {
  using H = TzaDiveDizuHeaderFooterType;
  // An absent type reads as an empty text and so counts as "default".
  if (AType.empty() || AType == "default") return H::Odd;
  if (AType == "first") return H::First;
  if (AType != "even") GetImporter().ThrowInvalidFile();
  return H::Even;
}

template <class T>
T& TdxHeaderFooterReferenceDestinationBase<T>::CreatePieceTable(TzaDiveDizuHeaderFooterType AType) {
  // Works on the section being read, so a current section must be set before any reference is met.
  TdxSectionHeadersFooters<T>& container = Container<T>(*GetImporter().CurrentSection());
  container.Add(AType);
  return *container.GetObject(AType);
}

template <class T>
void TdxHeaderFooterReferenceDestinationBase<T>::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxOpenXmlImporter& importer = GetImporter();
  const std::string id = importer.ReadAttribute(AReader, "id", dxOpenXml::RelationsNamespace);
  if (id.empty()) importer.ThrowInvalidFile();
  std::string part;
  // The id belongs to the document's relations, so it is resolved before the scope below brings in
  // those of the part.
  if (!importer.LookupRelationTargetById(importer.GetDocumentRelations(), id, part, "",
                                         importer.DocumentRootFolder()) ||
      !importer.GetPackageFile(part))
    importer.ThrowInvalidFile();
  const std::string type = importer.ReadAttribute(AReader, "type");
  // Lasts until this method returns, so ids inside the part are looked up in its own relations for
  // the whole nested import.
  const TdxPartRelationsScope relations(importer, part);
  const std::unique_ptr<TdxXmlReader> reader = importer.GetPackageFileXmlReader(part);
  if (!reader || !importer.ReadToRootElement(*reader, GetRootPieceTableTag())) importer.ThrowInvalidFile();
  // The target is created only after the root has been found and the type accepted, so a bad part
  // or type leaves the section as it was.
  const TdxDestinationPtr destination =
      CreatePieceTableDestination(CreatePieceTable(GetHeaderFooterTypeReference(type)));
  // ReadToRootElement has already consumed the root's start tag, so the destination is opened by
  // hand and ImportContent goes on with the children.
  destination->ProcessElementOpen(*reader);
  // An empty root has no end tag to trigger the close, and without this call the pushed piece
  // table would stay current.
  if (reader->IsEmptyElement())
    destination->ProcessElementClose(*reader);
  else
    importer.ImportContent(*reader, destination);
}

// The member templates are defined in this source file, so both kinds have to be instantiated here
// for other files to link.
template class TdxHeaderFooterReferenceDestinationBase<TdxSectionHeader>;
template class TdxHeaderFooterReferenceDestinationBase<TdxSectionFooter>;

TdxDestinationPtr TdxHeaderReferenceDestination::CreatePieceTableDestination(TdxSectionHeader& AHeader) {
  return std::make_shared<TdxHeaderDestination>(GetImporter(), AHeader);
}

TdxDestinationPtr TdxFooterReferenceDestination::CreatePieceTableDestination(TdxSectionFooter& AFooter) {
  return std::make_shared<TdxFooterDestination>(GetImporter(), AFooter);
}

// ---- the parts ----

template <class T>
void TdxHeaderFooterDestinationBase<T>::ProcessElementOpen(TdxXmlReader&) {
  FNewHeaderFooter = &CalculateTargetHeaderFooter();
  this->GetImporter().PushCurrentPieceTable(static_cast<TdxPieceTable*>(FNewHeaderFooter->PieceTable()));
}

template <class T>
void TdxHeaderFooterDestinationBase<T>::ProcessElementClose(TdxXmlReader&) {
  TdxWordProcessingMLBaseImporter& importer = this->GetImporter();
  // Completing works on the current piece table and so has to come before the pop.
  importer.CompleteCurrentPieceTable();
  importer.PopCurrentPieceTable();
}

template <class T>
const TdxElementHandlerTable& TdxHeaderFooterDestination<T>::GetElementHandlerTable() const {
  // The table is static per instantiation: headers and footers each build their own once.
  static const TdxElementHandlerTable table = CreateStoryContentHandlerTable();
  return table;
}

template class TdxHeaderFooterDestinationBase<TdxSectionHeader>;
template class TdxHeaderFooterDestinationBase<TdxSectionFooter>;
template class TdxHeaderFooterDestination<TdxSectionHeader>;
template class TdxHeaderFooterDestination<TdxSectionFooter>;
