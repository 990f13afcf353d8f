// Runs and paragraphs copying themselves to a copy manager's target position.

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

// Runs on the source and writes to ATarget. Properties and style are tested separately, and
// whichever the target model does not allow stays as the new run already had it.
void TdxTextRunBase::CopyFormattingTo(TdxTextRunBase& ATarget, TdxCustomDocumentModelCopyManager& ACopyManager) const {
  TdxCustomDocumentModel& target = *ACopyManager.GetTargetModel();
  if (target.DocumentCapabilities()->CharacterFormattingAllowed())
    ATarget.GetCharacterProperties()->CopyFrom(CharacterProperties().GetInfo());
  // A style index means nothing in another document: the style goes along by name.
  if (target.DocumentCapabilities()->CharacterStyleAllowed())
    ATarget.SetCharacterStyleIndex(GetCharacterStyle()->Copy(target));
}

// Returns the base type because the result is not always a picture: a target without inline
// pictures gets a single space, and the run returned is then whatever run stands at the target
// position.
TdxTextRunBase* TdxInlinePictureRun::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  if (!target.DocumentModel()->DocumentCapabilities()->InlinePicturesAllowed()) {
    target.InsertTextCore(position.ParagraphIndex(), position.LogPosition(), false, u" ");
    return target.GetRuns()->GetItem(position.RunIndex());
  }
  // The picture goes in with fixed arguments first; the source's own picture properties and
  // formatting replace the defaults in the next steps.
  TdxInlinePictureRun* result = target.InsertInlineImageCore(position.ParagraphIndex(), position.LogPosition(), GetImage(),
                                                             100, 100, 0, false, false);
  result->GetPictureProperties().CopyFrom(GetPictureProperties().GetInfo());
  CopyFormattingTo(*result, ACopyManager);
  // The original size is not carried over by the property copy above, so it is set by itself.
  result->SetOriginalSize(GetOriginalSize());
  return result;
}

TdxTextRunBase* TdxInlineCustomObjectRun::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  // The custom object is cloned, so that the new run gets an object of its own and does not share
  // the source's.
  TdxInlineCustomObjectRun* result = target.InsertInlineCustomObjectCore(
      position.ParagraphIndex(), position.LogPosition(), FCustomObject->Clone(), 100, 100, false);
  result->GetProperties().CopyFrom(GetProperties().GetInfo());
  result->SetOriginalSize(FOriginalSize);
  return result;
}

TdxSimpleParagraph* TdxSimpleParagraph::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  // Without paragraphs the copy manager puts a space in; the paragraph there keeps its own look.
  if (!target.DocumentModel()->DocumentCapabilities()->ParagraphsAllowed())
    return target.GetParagraphs()->GetItem(position.ParagraphIndex());
  target.InsertParagraphCore(position.ParagraphIndex(), position.LogPosition(), false);
  // Looked up after the insertion at the index that was passed to it; the paragraph standing there
  // now is the one that takes on the source's look.
  TdxSimpleParagraph& result = *target.GetParagraphs()->GetItem(position.ParagraphIndex());
  CopyFrom(*target.DocumentModel(), result);
  return &result;
}

// Despite the name, this paragraph is the source and AResultParagraph the one written to, the
// opposite of the CopyFrom of the property objects called inside. ATargetModel has to be the model
// of AResultParagraph, since it supplies both the permissions and the style index.
void TdxSimpleParagraph::CopyFrom(TdxCustomDocumentModel& ATargetModel, TdxSimpleParagraph& AResultParagraph) const {
  const TdxCustomDocumentCapabilitiesOptions& capabilities = *ATargetModel.DocumentCapabilities();
  if (capabilities.ParagraphFormattingAllowed())
    AResultParagraph.GetParagraphProperties()->CopyFrom(ParagraphProperties().GetInfo());
  if (capabilities.ParagraphTabsAllowed()) AResultParagraph.SetOwnTabs(*GetOwnTabs());
  if (capabilities.ParagraphStyleAllowed())
    AResultParagraph.SetParagraphStyleIndex(GetParagraphStyle()->Copy(ATargetModel));
  CopyNumberingTo(AResultParagraph);
  // A source without frame properties leaves those of the result as they are instead of passing on
  // an absent set.
  if (capabilities.ParagraphFramesAllowed() && HasFrameProperties())
    AResultParagraph.SetFrameProperties(GetFrameProperties());
}
