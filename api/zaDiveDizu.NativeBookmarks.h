#pragma once

// Wrappers of a story's bookmarks and the live collection of them: it follows the
// story's bookmark collection event by event, so that a wrapper's place in the list is
// its bookmark's index in the model.

#include "api/zaDiveDizu.NativeCollections.h"

class TdxBookmark;
class TdxNativeSubDocument;

class TdxNativeBookmark : public IzaDiveDizuBookmark, public TdxNativeObjectWrapper {
public:
  TdxNativeBookmark(TdxNativeSubDocument* ADocument, TdxBookmark* ABookmark);

  std::u16string GetName() const override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const override;

  // The model bookmark; raises for a removed one.
  TdxBookmark& InnerBookmark() const;

private:
  TdxNativeSubDocument* FDocument;  // not owned
  TdxBookmark* FBookmark;           // the model's
};

class TdxNativeBookmarkCollection : public TdxNativeWrapperList<IzaDiveDizuBookmark>,
                                    public IzaDiveDizuBookmarkCollection {
public:
  explicit TdxNativeBookmarkCollection(TdxNativeSubDocument* ADocument) : FDocument(ADocument) {}

  using TdxIUnknownList<IzaDiveDizuBookmark>::GetItem;
  TdxApiRef<IzaDiveDizuReadOnlyBookmarkCollection> Get(const IzaDiveDizuDocumentRange* ARange) override;
  TdxApiRef<IzaDiveDizuBookmark> GetItem(const std::u16string& AName) const override;
  TdxApiRef<IzaDiveDizuBookmark> CreateBookmark(const IzaDiveDizuDocumentRange* ARange,
                                                const std::u16string& AName) override;
  TdxApiRef<IzaDiveDizuBookmark> CreateBookmark(const IzaDiveDizuDocumentPosition* AStart, int32_t ALength,
                                                const std::u16string& AName) override;
  void SelectBookmark(const IzaDiveDizuBookmark* ABookmark) override;
  void RemoveBookmark(const IzaDiveDizuBookmark* ABookmark) override;

  void PopulateBookmarks();
  void SubscribeEvents();
  void UnsubscribeEvents();

private:
  void OnBookmarkInserted(int32_t AIndex);
  TdxApiRef<IzaDiveDizuBookmark> CreateWrapper(int32_t AIndex);

  TdxNativeSubDocument* FDocument;  // not owned
  int32_t FLastInsertedBookmarkIndex = -1;
  uint64_t FInsertedToken = 0;
  uint64_t FRemovedToken = 0;
  bool FSubscribed = false;
};
