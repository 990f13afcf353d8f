/*
 * Shows the page on which a bookmark starts, as a number or as a hyperlink to the bookmark. The
 * work has two steps that share FTargetPageNumber: BeforeCalculateFields finds the page, and
 * GetCalculatedValueCore turns it into the result. The first must run before the second on the
 * same object, after Initialize has stored the bookmark name.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.PageRefField.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Format.h"

TdxBookmark* TdxBookmarkResolutionService::FindBookmarkByName(const TdxString& AName) {
  return FPieceTable->Bookmarks().FindByName(AName);
}

void TdxPageRefField::Initialize(TdxSimplePieceTable& APieceTable,
                                 std::unique_ptr<TdxInstructionCollection> AInstructions) {
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  FCreateHyperlink = Switches().GetBool(u"h");
  FRelativePosition = Switches().GetBool(u"p");
  FBookmarkName = Switches().GetArgumentAsString(0);
}

TdxBookmark* TdxPageRefField::FindBookmark(TdxSimplePieceTable& APieceTable) const {
  // A registered service decides alone: if it finds nothing, the field's own story is not
  // searched.
  if (const auto resolver = APieceTable.DocumentModel()->GetService<IdxBookmarkResolutionService>())
    return resolver->FindBookmarkByName(FBookmarkName);
  auto* pieceTable = dynamic_cast<TdxPieceTable*>(&APieceTable);
  return pieceTable ? pieceTable->Bookmarks().FindByName(FBookmarkName) : nullptr;
}

void TdxPageRefField::BeforeCalculateFields(TdxSimplePieceTable& APieceTable, TdxField&) {
  // Reset first, so that an early return below cannot leave the page of an earlier calculation.
  FTargetPageNumber = -1;
  const auto layout = APieceTable.DocumentModel()->GetService<IdxFieldPageLayoutService>();
  if (!layout) return;
  TdxBookmark* bookmark = FindBookmark(APieceTable);
  if (!bookmark) return;
  // The bookmark's own story is passed, which need not be the one the field stands in.
  const std::optional<int32_t> page = layout->GetPageOrdinal(*bookmark->GetPieceTable(), bookmark->GetNormalizedStart());
  if (page) FTargetPageNumber = *page;
}

TdxCalculatedFieldValuePtr TdxPageRefField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                   TdxMailMergeDataMode AMailMergeDataMode, TdxField&) {
  // No layout service, no such bookmark and no page for it all end here as empty text.
  if (FTargetPageNumber < 0) return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(u""));
  if (!FCreateHyperlink) return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(FTargetPageNumber));
  return CreateHyperlinkValue(ASourcePieceTable, AMailMergeDataMode);
}

// The number as the result of a HYPERLINK field to the bookmark, in a model of its own.
TdxCalculatedFieldValuePtr TdxPageRefField::CreateHyperlinkValue(TdxSimplePieceTable& ASourcePieceTable,
                                                                  TdxMailMergeDataMode AMailMergeDataMode) const {
  std::unique_ptr<TdxDocumentModel> model =
      dynamic_cast<TdxDocumentModel&>(*ASourcePieceTable.DocumentModel()).GetFieldResultModel();
  TdxPieceTable& target = *model->GetPieceTable();
  // For a bookmark named Intro the code is HYPERLINK \l "Intro", so length is 20.
  const TdxString code = u"HYPERLINK \\l \"" + FBookmarkName + u"\"";
  const auto length = static_cast<int32_t>(code.size());
  target.InsertText(0, code);
  TdxField* field = target.CreateField(0, length);
  // The number goes behind the code and the two characters the field adds around it, which makes
  // it the field's result: position 22 in that example. The update comes last, when code and
  // result are both in place.
  target.InsertText(length + 2, Format(u"%d", {FTargetPageNumber}));
  target.FieldUpdater().UpdateField(*field, AMailMergeDataMode, TdxUpdateFieldOperationType::Normal);
  return std::make_shared<TdxCalculatedFieldValue>(std::move(model));
}
