#pragma once

// Documents laid out by the plain formatting controller and read through the layout
// API: a provider over the test's layout and the API pages over it.

#include "layout/TestTableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "view/support/TestDocumentLayoutProvider.h"
#include "view/zaDiveDizu.Api.Layout.Painters.h"

#include <string>
#include <vector>

namespace velmo::test {

class TLayoutApiTest : public TTableFormattingTest {
protected:
  TzaDiveDizuLayoutPage& Page(int32_t AIndex = 0) { return *DocumentLayout.GetPage(AIndex); }
  TzaDiveDizuLayoutColumn& FirstColumn(int32_t APage = 0) {
    return *Page(APage).PageAreas().First()->Columns().First();
  }
  TzaDiveDizuLayoutRow& FirstRow() { return *FirstColumn().Rows().First(); }
  // Numbers paragraph AIndex with the first default list.
  void Number(int32_t AIndex) {
    Update([&] {
      TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
      Story().AddNumberingListToParagraph(Paragraph(AIndex), 0, 0);
    });
  }
  static std::string Kinds(TzaDiveDizuBoxCollection& ABoxes) {
    std::string result;
    for (int32_t i = 0; i < ABoxes.GetCount(); ++i)
      result += (i ? " " : "") + std::to_string(static_cast<int32_t>(ABoxes.GetItem(i)->GetType()));
    return result;
  }
  static std::string RangeText(IzaDiveDizuRangedLayoutElement& AElement) {
    const std::u16string text = AElement.GetRange().ToString();
    return std::string(text.begin(), text.end());
  }

  TTestDocumentLayoutProvider Provider{Model, &Layout};
  TzaDiveDizuDocumentLayout DocumentLayout{Provider};
};

}  // namespace velmo::test
