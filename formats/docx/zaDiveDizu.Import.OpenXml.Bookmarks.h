#pragma once

// w:bookmarkStart and w:bookmarkEnd: each records its position under the bookmark's id
// in the story; the bookmarks are made when the story has been read, so the two marks
// may come in either order.

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"

class TdxImportBookmarkInfo;

class TdxBookmarkElementDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  // A mark without an id is ignored.
  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  virtual void AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) = 0;
  int32_t CurrentLogPosition() const;
};

class TdxBookmarkStartElementDestination : public TdxBookmarkElementDestination {
public:
  using TdxBookmarkElementDestination::TdxBookmarkElementDestination;

protected:
  void AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) override;
};

class TdxBookmarkEndElementDestination : public TdxBookmarkElementDestination {
public:
  using TdxBookmarkElementDestination::TdxBookmarkElementDestination;

protected:
  void AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) override;
};
