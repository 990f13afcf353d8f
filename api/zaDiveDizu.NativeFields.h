#pragma once

// Wrappers of a story's fields and the live collection of them that the sub-document
// keeps in step with the model. Collections made by Get hold the story's own
// wrappers, so they go invalid with them when a field is removed.

#include "api/zaDiveDizu.NativeCollections.h"

class TdxField;
class TdxNativeSubDocument;

class TdxNativeField : public IzaDiveDizuField, public TdxNativeObjectWrapper {
public:
  TdxNativeField(TdxNativeSubDocument* ADocument, TdxField* AField);

  TdxApiRef<IzaDiveDizuDocumentRange> GetCodeRange() const override;
  bool GetLocked() const override;
  TdxApiRef<IzaDiveDizuField> GetParent() const override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetResultRange() const override;
  bool GetShowCodes() const override;
  void SetLocked(bool AValue) override;
  void SetShowCodes(bool AValue) override;
  void Update() override;

  // The model field; raises for a removed one.
  TdxField& InnerField() const;
  // The model field, unchecked: for telling wrappers apart.
  const TdxField* Field() const { return FField; }

private:
  // From the start of run AFirst to the start of run AEnd of the field's story.
  TdxApiRef<IzaDiveDizuDocumentRange> RunRange(int32_t AFirst, int32_t AEnd) const;

  TdxNativeSubDocument* FDocument;  // not owned
  TdxField* FField;                 // the model's
};

class TdxNativeFieldCollection : public TdxNativeWrapperList<IzaDiveDizuField>, public IzaDiveDizuFieldCollection {
public:
  explicit TdxNativeFieldCollection(TdxNativeSubDocument* ADocument) : FDocument(ADocument) {}

  TdxApiRef<IzaDiveDizuReadOnlyFieldCollection> Get(const IzaDiveDizuDocumentRange* ARange) override;
  // A range of another story raises the mismatch error and changes nothing.
  TdxApiRef<IzaDiveDizuField> CreateField(const IzaDiveDizuDocumentRange* ACodeRange) override;
  TdxApiRef<IzaDiveDizuField> CreateField(const IzaDiveDizuDocumentPosition* AStart,
                                          const std::u16string& ACode) override;
  void Update() override;

  // The wrapper of AField; empty when it has none here.
  TdxApiRef<IzaDiveDizuField> Find(const TdxField* AField) const;

private:
  TdxNativeSubDocument* FDocument;  // not owned
};
