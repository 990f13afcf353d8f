#pragma once

// The public objects of a story's hyperlinks and bookmarks (included by
// zaDiveDizu.NativeApi.h).

#include "api/zaDiveDizu.NativeApi.h"

#include <string>

class IzaDiveDizuHyperlink : public virtual IzaDiveDizuInterface {
public:
  virtual std::u16string GetAnchor() const = 0;
  virtual std::u16string GetNavigateUri() const = 0;
  // The whole field.
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const = 0;
  virtual std::u16string GetTarget() const = 0;
  virtual std::u16string GetToolTip() const = 0;
  virtual bool GetVisited() const = 0;
  // Each setter rewrites the field's code as one undo step.
  virtual void SetAnchor(const std::u16string& AValue) = 0;
  virtual void SetNavigateUri(const std::u16string& AValue) = 0;
  virtual void SetTarget(const std::u16string& AValue) = 0;
  virtual void SetToolTip(const std::u16string& AValue) = 0;
  virtual void SetVisited(bool AValue) = 0;
};

class IzaDiveDizuReadOnlyHyperlinkCollection : public virtual IdxReadOnlyList<IzaDiveDizuHyperlink> {
public:
  // The hyperlinks starting in ARange, as new wrappers that do not follow the story.
  virtual TdxApiRef<IzaDiveDizuReadOnlyHyperlinkCollection> Get(const IzaDiveDizuDocumentRange* ARange) = 0;
};

class IzaDiveDizuHyperlinkCollection : public virtual IzaDiveDizuReadOnlyHyperlinkCollection {
public:
  // The text becomes the result of a new hyperlink; empty when none was made.
  virtual TdxApiRef<IzaDiveDizuHyperlink> CreateHyperlink(const IzaDiveDizuDocumentPosition* AStart,
                                                          int32_t ALength) = 0;
  virtual TdxApiRef<IzaDiveDizuHyperlink> CreateHyperlink(const IzaDiveDizuDocumentRange* ARange) = 0;
  virtual bool FindHyperlink(int32_t AFieldIndex, TdxApiRef<IzaDiveDizuHyperlink>& AHyperlink) = 0;
  // The field's code goes, its text stays.
  virtual void RemoveHyperlink(const IzaDiveDizuHyperlink* AHyperlink) = 0;
};

class IzaDiveDizuBookmark : public virtual IzaDiveDizuInterface {
public:
  virtual std::u16string GetName() const = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const = 0;
};

class IzaDiveDizuReadOnlyBookmarkCollection : public virtual IdxReadOnlyList<IzaDiveDizuBookmark> {
public:
  using IdxReadOnlyList<IzaDiveDizuBookmark>::GetItem;
  // The bookmarks starting in ARange; the collection does not follow the story.
  virtual TdxApiRef<IzaDiveDizuReadOnlyBookmarkCollection> Get(const IzaDiveDizuDocumentRange* ARange) = 0;
  // The first of that name in any letter case; empty when none.
  virtual TdxApiRef<IzaDiveDizuBookmark> GetItem(const std::u16string& AName) const = 0;
};

class IzaDiveDizuBookmarkCollection : public virtual IzaDiveDizuReadOnlyBookmarkCollection {
public:
  // The name without its surrounding spaces and control characters; a name already
  // used, letter case included, raises.
  virtual TdxApiRef<IzaDiveDizuBookmark> CreateBookmark(const IzaDiveDizuDocumentRange* ARange,
                                                        const std::u16string& AName) = 0;
  virtual TdxApiRef<IzaDiveDizuBookmark> CreateBookmark(const IzaDiveDizuDocumentPosition* AStart, int32_t ALength,
                                                        const std::u16string& AName) = 0;
  // Only in the active story.
  virtual void SelectBookmark(const IzaDiveDizuBookmark* ABookmark) = 0;
  // Exactly that bookmark; nothing for one that is not of this story.
  virtual void RemoveBookmark(const IzaDiveDizuBookmark* ABookmark) = 0;
};
