/*
 * Turns the parsed field code into link information stored in the story under the field's index.
 * Initialize must run first, since it fills the members that Update copies into the information.
 * Update then replaces or inserts the entry and answers a value without content, whose option
 * tells the caller how to treat the existing result.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.HyperlinkField.h"

#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

TdxCalculatedFieldValuePtr EmptyValue(TdxFieldResultOption AOption) {
  return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(), TdxFieldResultOptions{AOption});
}

}  // namespace

const TdxSwitchTable& TdxHyperlinkField::GetSwitchesWithArguments() const {
  // These switches consume the text after them; "m" and "n" are absent because Initialize reads
  // them as plain flags. The table is built at the first call and lives on, so the returned
  // reference stays valid.
  static const TdxSwitchTable table = MakeSwitchTable({u"l", u"o", u"t"});
  return table;
}

TdxUpdateFieldOperationTypes TdxHyperlinkField::GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions*) const {
  using enum TdxUpdateFieldOperationType;
  return {Load, Copy, Normal, PasteFromIE, CreateModelForExport};
}

void TdxHyperlinkField::Initialize(TdxSimplePieceTable& APieceTable,
                                   std::unique_ptr<TdxInstructionCollection> AInstructions) {
  // The base class takes over the instructions, so it must run before Switches() is read;
  // AInstructions is moved from afterwards.
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  const TdxInstructionCollection& switches = Switches();
  FLocation = TdxHyperlinkUriHelper::ConvertFromHyperlinkUri(switches.GetArgumentAsString(0));
  // A missing switch and one with an empty argument both end up as an empty string.
  FLocationInFile = switches.GetString(u"l").value_or(u"");
  FAppendCoordinates = switches.GetBool(u"m");
  FOpenInNewWindow = switches.GetBool(u"n");
  FScreenTip = switches.GetString(u"o").value_or(u"");
  FTarget = switches.GetString(u"t").value_or(u"");
}

TdxHyperlinkInfo* TdxHyperlinkField::GetHyperlinkInfo(TdxSimplePieceTable& APieceTable, const TdxField& AField) const {
  TdxHyperlinkInfo* result = nullptr;
  return APieceTable.HyperlinkInfos().TryGetHyperlinkInfo(AField.Index(), result) ? result : nullptr;
}

TdxCalculatedFieldValuePtr TdxHyperlinkField::Update(TdxSimplePieceTable& ASourcePieceTable, TdxMailMergeDataMode,
                                                     TdxField& ADocumentField) {
  TdxCustomDocumentModel& model = *ASourcePieceTable.DocumentModel();
  // Leaves before anything is stored, so information the story already holds stays unchanged.
  if (!model.DocumentCapabilities()->HyperlinksAllowed()) return EmptyValue(TdxFieldResultOption::KeepOldResult);
  TdxHyperlinkInfo info;
  info.SetNavigateUri(FLocation);
  info.SetAnchor(FLocationInFile);
  info.SetTarget(FTarget);
  info.SetToolTip(FScreenTip);
  InUpdate(model, [&] {
    // Existing information is replaced and the result text is left alone; the text below is
    // written just for a field that had no entry yet.
    if (GetHyperlinkInfo(ASourcePieceTable, ADocumentField)) {
      ASourcePieceTable.ReplaceHyperlinkInfo(ADocumentField.Index(), info);
      return;
    }
    ASourcePieceTable.InsertHyperlinkInfo(ADocumentField.Index(), info);
    // A link inside the document has no address, so its anchor serves as text: an empty result
    // with "l" set to intro shows intro.
    const TdxString& text = FLocation.empty() ? FLocationInFile : FLocation;
    if (ADocumentField.Result().Start() == ADocumentField.Result().End() && !text.empty())
      ASourcePieceTable.ModifyHyperlinkResult(ADocumentField, text);
  });
  return EmptyValue(TdxFieldResultOption::HyperlinkField);
}

// Update does the work; the result text is never replaced.
TdxCalculatedFieldValuePtr TdxHyperlinkField::GetCalculatedValueCore(TdxSimplePieceTable&, TdxMailMergeDataMode,
                                                                     TdxField&) {
  return EmptyValue(TdxFieldResultOption::HyperlinkField);
}
