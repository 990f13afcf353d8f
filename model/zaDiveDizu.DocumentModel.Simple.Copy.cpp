// Runs and paragraphs copying themselves to a copy manager's target position.

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

void TdxTextRunBase::CopyFormattingTo(TdxTextRunBase& ATarget, TdxCustomDocumentModelCopyManager& ACopyManager) const {
  TdxCustomDocumentModel& target = *ACopyManager.GetTargetModel();
  if (target.DocumentCapabilities()->CharacterFormattingAllowed())
    ATarget.GetCharacterProperties()->CopyFrom(CharacterProperties().GetInfo());
  // A style index means nothing in another document: the style goes along by name.
  if (target.DocumentCapabilities()->CharacterStyleAllowed())
    ATarget.SetCharacterStyleIndex(GetCharacterStyle()->Copy(target));
}

TdxTextRunBase* TdxInlinePictureRun::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  if (!target.DocumentModel()->DocumentCapabilities()->InlinePicturesAllowed()) {
    target.InsertTextCore(position.ParagraphIndex(), position.LogPosition(), false, u" ");
    return target.GetRuns()->GetItem(position.RunIndex());
  }
  TdxInlinePictureRun* result = target.InsertInlineImageCore(position.ParagraphIndex(), position.LogPosition(), GetImage(),
                                                             100, 100, 0, false, false);
  result->GetPictureProperties().CopyFrom(GetPictureProperties().GetInfo());
  CopyFormattingTo(*result, ACopyManager);
  result->SetOriginalSize(GetOriginalSize());
  return result;
}

TdxSimpleParagraph* TdxSimpleParagraph::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  const TdxCustomDocumentCapabilitiesOptions& capabilities = *target.DocumentModel()->DocumentCapabilities();
  // Without paragraphs the copy manager puts a space in; the paragraph there keeps its own look.
  if (!capabilities.ParagraphsAllowed()) return target.GetParagraphs()->GetItem(position.ParagraphIndex());
  // Lists come with the full document.
  if (IsInNonStyleList()) NotImplemented(u"CopyNumberingListProperties");
  target.InsertParagraphCore(position.ParagraphIndex(), position.LogPosition(), false);
  TdxSimpleParagraph& result = *target.GetParagraphs()->GetItem(position.ParagraphIndex());
  if (capabilities.ParagraphFormattingAllowed())
    result.GetParagraphProperties()->CopyFrom(GetParagraphProperties()->GetInfo());
  if (capabilities.ParagraphTabsAllowed()) result.SetOwnTabs(*GetOwnTabs());
  if (capabilities.ParagraphFramesAllowed() && HasFrameProperties()) result.SetFrameProperties(GetFrameProperties());
  if (capabilities.ParagraphStyleAllowed()) result.SetParagraphStyleIndex(GetParagraphStyle()->Copy(*target.DocumentModel()));
  return &result;
}
