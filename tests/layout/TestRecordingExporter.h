#pragma once

// An exporter that writes down what the walk hands it: the text of each text box, the
// names of floating objects, frames and highlights, with " @" and the story kind when
// the active story is not the main one; and, per row, the clip and cell in force.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"

#include <string>
#include <vector>

namespace velmo::test {

struct TRowExport {
  TdxRow* Row;
  TdxRectF Clip;
  TdxTableCellViewInfo* Cell;
};

template <class TBase>
class TRecordingExporter : public TBase {
public:
  using TBase::TBase;
  std::vector<std::string> Log;
  std::vector<TRowExport> Rows;
  int32_t CellClips = 0;

  void ExportTextBox(TdxTextBox& ABox) override { Add(Utf16ToUtf8(this->GetBoxText(ABox))); }
  void ExportFloatingObjectShape(TdxFloatingObjectBox& ABox, TdxShape&) override {
    Add("object " + Utf16ToUtf8(static_cast<TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun())->Name()));
  }
  void ExportFloatingObjectTextBox(TdxFloatingObjectBox&, TdxTextBoxFloatingObjectContent&, TdxDocumentLayout&) override {
    Add("text box");
  }
  void ExportParagraphFrameShape(TdxParagraphFrameBox&) override { Add("frame"); }
  void ExportParagraphFrameTextBox(TdxParagraphFrameBox&, TdxDocumentLayout&) override { Add("frame text"); }
  void ExportHighlightArea(const TdxHighlightArea& AArea) override {
    Add("highlight " + std::to_string(AArea.FBounds.Top));
  }

protected:
  void ExportRowCore(TdxRow& ARow) override {
    Rows.push_back({&ARow, this->GetClipBounds(), this->CurrentCell()});
    TBase::ExportRowCore(ARow);
  }
  void BeginExportTableCellContent(const TdxRectF& AClipBounds) override {
    ++CellClips;
    TBase::BeginExportTableCellContent(AClipBounds);
  }

private:
  void Add(const std::string& AEntry) {
    const TdxCustomPieceTable* story = this->PieceTable();
    if (story == this->DocumentModel()->GetMainPart()) Log.push_back(AEntry);
    else Log.push_back(AEntry + (static_cast<const TdxPieceTable*>(story)->GetIsHeaderFooter() ? " @header" : " @other"));
  }
};

}  // namespace velmo::test
