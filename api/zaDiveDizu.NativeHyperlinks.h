#pragma once

// Wrappers of a story's hyperlinks and the collection of them. The model raises no
// event of its own when a field becomes or stops being a hyperlink, so the story's
// collection brings itself up to date from the model whenever it is read; a wrapper
// goes invalid with its field's wrapper, or when its field is no hyperlink any more.

#include "api/zaDiveDizu.NativeCollections.h"

#include <vector>

class TdxField;
class TdxHyperlinkInfo;
class TdxNativeSubDocument;

class TdxNativeHyperlink : public IzaDiveDizuHyperlink, public TdxNativeObjectWrapper {
public:
  TdxNativeHyperlink(TdxNativeSubDocument* ADocument, TdxApiRef<IzaDiveDizuField> ANativeField);

  std::u16string GetAnchor() const override;
  std::u16string GetNavigateUri() const override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const override;
  std::u16string GetTarget() const override;
  std::u16string GetToolTip() const override;
  bool GetVisited() const override;
  void SetAnchor(const std::u16string& AValue) override;
  void SetNavigateUri(const std::u16string& AValue) override;
  void SetTarget(const std::u16string& AValue) override;
  void SetToolTip(const std::u16string& AValue) override;
  void SetVisited(bool AValue) override;

  // The HYPERLINK field; raises for a removed hyperlink.
  TdxField& InnerField() const;
  const IzaDiveDizuField* NativeField() const { return FNativeField.Get(); }

private:
  const TdxHyperlinkInfo& Info() const;
  // AChange edits a copy of the record, which then rewrites the field's code.
  template <class TChange>
  void Modify(TChange&& AChange);

  TdxNativeSubDocument* FDocument;  // not owned
  TdxApiRef<IzaDiveDizuField> FNativeField;
};

class TdxNativeHyperlinkCollection : public IzaDiveDizuHyperlinkCollection {
public:
  // AFollowsStory false: a snapshot that neither grows nor shrinks.
  TdxNativeHyperlinkCollection(TdxNativeSubDocument* ADocument, bool AFollowsStory)
      : FDocument(ADocument), FFollowsStory(AFollowsStory) {}

  TdxApiRef<IzaDiveDizuHyperlink> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override;
  TdxApiRef<IzaDiveDizuReadOnlyHyperlinkCollection> Get(const IzaDiveDizuDocumentRange* ARange) override;
  TdxApiRef<IzaDiveDizuHyperlink> CreateHyperlink(const IzaDiveDizuDocumentPosition* AStart, int32_t ALength) override;
  TdxApiRef<IzaDiveDizuHyperlink> CreateHyperlink(const IzaDiveDizuDocumentRange* ARange) override;
  bool FindHyperlink(int32_t AFieldIndex, TdxApiRef<IzaDiveDizuHyperlink>& AHyperlink) override;
  void RemoveHyperlink(const IzaDiveDizuHyperlink* AHyperlink) override;

  // The story's hyperlinks in field order, keeping the wrappers of those that stay.
  void PopulateHyperlinks() const;
  // Every wrapper handed out raises from now on.
  void InvalidateAll();

private:
  const std::vector<TdxApiRef<IzaDiveDizuHyperlink>>& Items() const;

  TdxNativeSubDocument* FDocument;  // not owned
  bool FFollowsStory;
  mutable std::vector<TdxApiRef<IzaDiveDizuHyperlink>> FItems;  // brought up to date on reading
};
