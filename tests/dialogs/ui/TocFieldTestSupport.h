#pragma once

// A control whose main story holds one TOC field of a given code.

#include "control/ui/CustomControlTestSupport.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <stdexcept>

namespace velmo::test {

class TTocFieldTest : public TCustomControlTest {
protected:
  static void SetUpTestSuite() {
    TCustomControlTest::SetUpTestSuite();
    TdxFieldCalculatorService::InitializeClass();
  }
  // "Heading" paragraph, then the field of ACode alone in the last paragraph.
  TdxField& MakeField(const TdxString& ACode) {
    SetText(u"Heading\r\n" + ACode);
    const int32_t start = MainStory().GetParagraphs()->GetItem(1)->GetLogPosition();
    TdxField* field = MainStory().CreateField(start, static_cast<int32_t>(ACode.size()));
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
    return *field;
  }
  // The TOC field, the one field not nested in another.
  TdxField& Field() const {
    const TdxFieldCollectionBase& fields = MainStory().Fields();
    for (int32_t i = 0; i < fields.GetCount(); ++i)
      if (!fields.GetItem(i)->GetParent()) return *fields.GetItem(i);
    throw std::logic_error("no field");
  }
  // The text between the field's code marks.
  TdxString CodeText() const {
    TdxPieceTable& story = MainStory();
    const int32_t start = story.GetRunLogPosition(Field().Code().Start()) + 1;
    const int32_t end = story.GetRunLogPosition(Field().Code().End());
    return story.GetPlainText(TdxPositionConverter::ToDocumentModelPosition(&story, start),
                              TdxPositionConverter::ToDocumentModelPosition(&story, end));
  }
  TdxCalculatedFieldPtr Parse() const { return TdxFieldCalculatorService().ParseField(MainStory(), Field()); }
};

}  // namespace velmo::test
