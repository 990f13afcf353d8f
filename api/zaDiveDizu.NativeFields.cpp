/*
 * Exposes a story's fields to the document API, as wrappers around model fields and a collection
 * that finds, filters, creates and updates them. A wrapper reaches its field through InnerField,
 * which checks validity first, and turns the field's run indexes into document ranges through
 * RunRange. Changes are carried out by the piece table or a field updater, and a model field is
 * mapped back to its wrapper by Find.
 */
#include "api/zaDiveDizu.NativeFields.h"

#include "api/zaDiveDizu.NativeSubDocument.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// ---- field ----

TdxNativeField::TdxNativeField(TdxNativeSubDocument* ADocument, TdxField* AField)
    : TdxNativeObjectWrapper(szaDiveDizuExceptionUseDeletedFieldError), FDocument(ADocument), FField(AField) {}

// The members below go through here rather than using FField directly, so that the validity check
// comes before the pointer is followed.
TdxField& TdxNativeField::InnerField() const {
  CheckValid();
  return *FField;
}

// AEnd is exclusive: the range stops where run AEnd starts, so equal arguments give an empty
// range.
TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeField::RunRange(int32_t AFirst, int32_t AEnd) const {
  TdxNativeSubDocument::CheckValid(FDocument);
  TdxPieceTable* pieceTable = FDocument->GetPieceTable();
  return FDocument->CreateNativeRange(TdxDocumentModelPosition::FromRunStart(pieceTable, AFirst),
                                      TdxDocumentModelPosition::FromRunStart(pieceTable, AEnd));
}

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeField::GetRange() const {
  const TdxField& field = InnerField();
  // The last run belongs to the field, hence the 1 added: a field over runs 4 to 9 asks for 4 and
  // 10.
  return RunRange(field.GetFirstRunIndex(), field.GetLastRunIndex() + 1);
}

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeField::GetCodeRange() const {
  const TdxField& field = InnerField();
  // Leaves out the run at Code().Start() and stops before the one at Code().End(): with 4 and 7
  // the range covers runs 5 and 6.
  return RunRange(field.Code().Start() + 1, field.Code().End());
}

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeField::GetResultRange() const {
  const TdxField& field = InnerField();
  return RunRange(field.Result().Start(), field.Result().End());
}

bool TdxNativeField::GetShowCodes() const { return InnerField().GetIsCodeView(); }

void TdxNativeField::SetShowCodes(bool AValue) {
  TdxField& field = InnerField();
  // The model offers only a toggle, so it is called just when the state differs; otherwise setting
  // the same value twice would flip it back.
  if (field.GetIsCodeView() != AValue) FDocument->GetPieceTable()->ToggleFieldCodesFromCommandOrApi(field);
}

bool TdxNativeField::GetLocked() const { return InnerField().GetLocked(); }

void TdxNativeField::SetLocked(bool AValue) {
  TdxField& field = InnerField();
  if (field.GetLocked() != AValue) FDocument->GetPieceTable()->ToggleFieldLocked(field);
}

void TdxNativeField::Update() {
  TdxField& field = InnerField();
  TdxFieldUpdater(FDocument->GetPieceTable()).UpdateFieldAndNestedFields(field);
}

// The story's own wrapper of the parent, so that it goes invalid with the parent.
TdxApiRef<IzaDiveDizuField> TdxNativeField::GetParent() const {
  const TdxField* parent = InnerField().GetParent();
  // A field that is not nested in another has no parent and gives an empty reference.
  if (!parent) return {};
  TdxNativeSubDocument::CheckValid(FDocument);
  return ApiCast<TdxNativeFieldCollection>(FDocument->GetFields().Get()).Find(parent);
}

// ---- collection ----

TdxApiRef<IzaDiveDizuField> TdxNativeFieldCollection::Find(const TdxField* AField) const {
  // Matches by the address of the model field, in a linear search, and gives back the wrapper
  // already in the collection instead of a new one.
  for (int32_t i = 0; i < GetCount(); ++i) {
    TdxApiRef<IzaDiveDizuField> item = GetItem(i);
    if (ApiCast<TdxNativeField>(item.Get()).Field() == AField) return item;
  }
  return {};
}

TdxApiRef<IzaDiveDizuReadOnlyFieldCollection> TdxNativeFieldCollection::Get(const IzaDiveDizuDocumentRange* ARange) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentRange& range = FDocument->CheckDocumentRange(ARange);
  // The normalized ends are used so that a range given end first selects the same fields.
  const int32_t firstRun = range.NativeNormalizedStart().GetPosition().RunIndex();
  const int32_t lastRun = range.NativeNormalizedEnd().GetPosition().RunIndex();
  TdxReference<TdxNativeFieldCollection> result(new TdxNativeFieldCollection(FDocument));
  for (int32_t i = 0; i < GetCount(); ++i) {
    TdxApiRef<IzaDiveDizuField> item = GetItem(i);
    const TdxField& field = ApiCast<TdxNativeField>(item.Get()).InnerField();
    // A field must lie within the runs from end to end. For runs 3 to 8, a field over 4 to 8 is
    // taken and one over 2 to 6 is not. The test works on whole runs, not on characters.
    if (field.GetFirstRunIndex() >= firstRun && field.GetLastRunIndex() <= lastRun) result->Add(item);
  }
  // The result is filled once and holds the same wrappers as this collection.
  return TdxApiRef<IzaDiveDizuReadOnlyFieldCollection>(result.Get());
}

// Taken from the range's normalized start, so that a range given end first makes the
// same field; a range of another story is refused before anything changes.
TdxApiRef<IzaDiveDizuField> TdxNativeFieldCollection::CreateField(const IzaDiveDizuDocumentRange* ACodeRange) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentRange& range = FDocument->CheckDocumentRange(ACodeRange);
  const TdxField* field = FDocument->GetPieceTable()->CreateField(range.GetNormalizedStart()->GetLogPosition(),
                                                                  range.GetLength(), false);
  return field ? Find(field) : TdxApiRef<IzaDiveDizuField>();
}

TdxApiRef<IzaDiveDizuField> TdxNativeFieldCollection::CreateField(const IzaDiveDizuDocumentPosition* AStart,
                                                                  const std::u16string& ACode) {
  TdxNativeSubDocument::CheckValid(FDocument);
  TdxApiRef<IzaDiveDizuField> result;
  // Inserting the code text and turning it into a field happen inside one update of the
  // sub-document. The range returned by InsertText marks the text that becomes the field's code.
  InUpdate(*FDocument, [&] {
    const TdxApiRef<IzaDiveDizuDocumentRange> code = FDocument->InsertText(AStart, ACode);
    result = CreateField(code.Get());
  });
  return result;
}

void TdxNativeFieldCollection::Update() {
  TdxNativeSubDocument::CheckValid(FDocument);
  // The sub-document's update encloses the model's, so the model's ends first, after all fields
  // have been processed.
  InUpdate(*FDocument, [&] {
    InUpdate(*FDocument->GetDocumentModel(), [&] {
      TdxFieldUpdater(FDocument->GetPieceTable()).UpdateFields(TdxUpdateFieldOperationType::Normal);
    });
  });
}
