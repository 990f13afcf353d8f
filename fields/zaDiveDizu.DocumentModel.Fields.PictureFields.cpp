/*
 * Turns the parsed switches of a picture field into an ordered list of readable addresses, builds
 * a one-picture result model from them, and tidies the result of a shape field. For
 * INCLUDEPICTURE, Initialize must run first, because both the address list and the calculated
 * value are derived from the fields it sets. SHAPE takes another path: its Update edits the source
 * story in place and then reports the old result as kept.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.PictureFields.h"

#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.ExternalContent.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Uri.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {

constexpr int32_t FullScale = 100;

// Refuses control characters, quotes, angle brackets and the bar. An empty name passes, so callers
// must deal with emptiness themselves.
bool HasOnlyValidPathCharacters(std::u16string_view AName) {
  return std::none_of(AName.begin(), AName.end(), [](char16_t c) {
    return c < u' ' || c == u'"' || c == u'<' || c == u'>' || c == u'|';
  });
}

// Collapses backslashes pair by pair rather than run by run: two become one, four become two, and
// a lone one stays as it is.
TdxString WithSingleBackslashes(std::u16string_view AName) {
  TdxString result;
  for (size_t i = 0; i < AName.size(); ++i) {
    result += AName[i];
    if (AName[i] == u'\\' && i + 1 < AName.size() && AName[i + 1] == u'\\') ++i;
  }
  return result;
}

}  // namespace

// ---- INCLUDEPICTURE ----

const TdxSwitchTable& TdxIncludePictureField::GetSwitchesWithArguments() const {
  static const TdxSwitchTable table = MakeSwitchTable({u"c"});
  return table;
}

TdxUpdateFieldOperationTypes TdxIncludePictureField::GetAllowedUpdateFieldTypes(
    const TdxFieldUpdateOnLoadOptions*) const {
  using enum TdxUpdateFieldOperationType;
  if (FSuppressStoreGraphicsDataWithDocument) return {Load, Copy, Normal, PasteFromIE, CreateModelForExport};
  return {Normal};
}

void TdxIncludePictureField::Initialize(TdxSimplePieceTable& APieceTable,
                                        std::unique_ptr<TdxInstructionCollection> AInstructions) {
  // The instructions are moved into the base here, so the reads below have to go through
  // Switches() and cannot come earlier.
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  FDocumentName = Switches().GetArgumentAsString(0);
  FGraphicsFilter = Switches().GetString(u"c").value_or(TdxString());
  FSuppressStoreGraphicsDataWithDocument = Switches().GetBool(u"d");
}

std::vector<TdxString> TdxIncludePictureField::GetPictureAddresses(const TdxPieceTable& APieceTable) const {
  const TdxString singleName = WithSingleBackslashes(FDocumentName);
  std::vector<TdxString> candidates{FDocumentName, singleName};
  const TdxString& fileName = APieceTable.GetDocumentModel()->DocumentSaveOptions().CurrentFileName();
  // An address with a scheme names no file beside the document.
  if (!fileName.empty() && HasOnlyValidPathCharacters(FDocumentName) && !TdxUri::Parse(FDocumentName).IsAbsolute()) {
    try {
      // Joining a directory with an absolute path yields that path alone, so such a name adds
      // nothing new and is dropped as a duplicate below.
      const std::filesystem::path directory = std::filesystem::path(Utf16ToUtf8(fileName)).parent_path();
      for (const TdxString& name : {FDocumentName, singleName})
        candidates.push_back(Utf8ToUtf16((directory / Utf16ToUtf8(name)).string()));
    } catch (const std::exception&) {
      // A name that makes no path beside the document is tried as written only.
    }
  }
  // The filter runs on the finished list, so the joined paths must pass the policy as well as the
  // name as written. It also drops empty and repeated entries while keeping the order; a name
  // without doubled backslashes, for instance, appears twice among the candidates but once in the
  // result.
  const TdxExternalContentPolicy policy = GetExternalContentPolicy();
  std::vector<TdxString> result;
  for (TdxString& candidate : candidates)
    if (!candidate.empty() && MayReadExternalContent(candidate, policy) &&
        std::find(result.begin(), result.end(), candidate) == result.end())
      result.push_back(std::move(candidate));
  return result;
}

TdxCalculatedFieldValuePtr TdxIncludePictureField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                          TdxMailMergeDataMode AMailMergeDataMode,
                                                                          TdxField&) {
  auto* source = dynamic_cast<TdxPieceTable*>(&ASourcePieceTable);
  if (!source) return KeepOldResultValue();
  std::vector<TdxString> addresses = GetPictureAddresses(*source);
  if (addresses.empty()) return KeepOldResultValue();
  std::unique_ptr<TdxDocumentModel> result = CreateFieldResultModel(*source);
  TdxUriOfficeImage picture(&result->ImageCache(), source->GetDocumentModel(), std::move(addresses), 0, 0, false, 0);
  picture.SetSuppressStorePlaceholder(true);
  // In a final merge the picture is not marked this way, even when the field has "\d".
  if (FSuppressStoreGraphicsDataWithDocument && AMailMergeDataMode != TdxMailMergeDataMode::FinalMerging)
    picture.SetSuppressStore(true);
  result->GetPieceTable()->InsertInlinePicture(0, picture, FullScale, FullScale);
  return std::make_shared<TdxCalculatedFieldValue>(std::move(result));
}

// ---- SHAPE ----

bool TdxShapeField::HasInlineDuplicate(TdxSimplePieceTable& APieceTable, const TdxField& AField) {
  const int32_t first = AField.Result().Start();
  // Result runs go from Start up to but not including End. With Start 10 and End 12, run 10 must
  // be the floating anchor and run 11 the inline picture; any other count or order is left alone.
  if (AField.Result().End() - first != 2) return false;
  const auto* anchor = dynamic_cast<const TdxFloatingObjectAnchorRun*>(APieceTable.GetRuns()->GetItem(first));
  const auto* picture = dynamic_cast<const TdxInlinePictureRun*>(APieceTable.GetRuns()->GetItem(first + 1));
  return anchor && picture && anchor->GetFloatingObjectProperties().GetPseudoInline() &&
         picture->GetPictureProperties().GetPseudoInline();
}

TdxCalculatedFieldValuePtr TdxShapeField::Update(TdxSimplePieceTable& ASourcePieceTable, TdxMailMergeDataMode,
                                                 TdxField& ADocumentField) {
  if (HasInlineDuplicate(ASourcePieceTable, ADocumentField)) {
    TdxCustomDocumentModel& model = *ASourcePieceTable.DocumentModel();
    model.BeginUpdate();
    // Removes just the second run, so the floating anchor at Start survives. HasInlineDuplicate
    // has already proved that this run exists and is the inline copy.
    ASourcePieceTable.Owner().UnsafeEditor().DeleteRuns(ASourcePieceTable, ADocumentField.Result().Start() + 1, 1);
    model.EndUpdate();
  }
  return KeepOldResultValue();
}
