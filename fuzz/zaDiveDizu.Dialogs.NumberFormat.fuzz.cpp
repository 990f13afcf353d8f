// The number-format editor: any level format from a file opens the editor without an
// exception and with a bounded number of fields, and what the editor reads back reads
// back the same after a second trip.

#include "FuzzSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.NumberFormat.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Empties its document as the editor's control does, so that each run starts from a
// fresh history: an empty history owns every item added to it until it is replaced.
class TFuzzEditor : public IdxNumberFormatEditor {
public:
  TdxDocumentModel& GetDocumentModel() override { return Model; }
  void CreateNewDocument() override { Model.InternalAPI()->CreateNewDocument(); }
  void BeginUpdate() override { Model.BeginUpdate(); }
  void EndUpdate() override { Model.EndUpdate(); }
  TdxDocumentModel Model;
};

struct TFixture {
  TFixture() {
    TdxFieldCalculatorService::InitializeClass();
    Editor = std::make_unique<TFuzzEditor>();
    List = TdxDefaultNumberingListHelper::CreateDefaultMultilevelAbstractNumberingList(ListModel,
                                                                                       ListModel.UnitConverter());
    Helper = std::make_unique<TdxDisplayFormatHelper>(*Editor, List->GetLevels());
  }
  TdxDocumentModel ListModel;
  std::unique_ptr<TdxAbstractNumberingList> List;
  std::unique_ptr<TFuzzEditor> Editor;
  std::unique_ptr<TdxDisplayFormatHelper> Helper;
};

}  // namespace

// Room for far more placeholders than the bound; longer texts only spend the run on
// font substitution of their characters.
constexpr size_t MaxInputBytes = 4096;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  if (ASize > MaxInputBytes) return -1;
  static TFixture fixture;
  TdxString format(ASize / 2, u'\0');
  for (size_t i = 0; i < format.size(); ++i) format[i] = static_cast<char16_t>(AData[2 * i] | AData[2 * i + 1] << 8);
  fixture.Helper->SetDisplayFormat(format);
  TdxPieceTable& story = *fixture.Editor->Model.GetPieceTable();
  Require(story.Fields().GetCount() <= TdxDisplayFormatHelper::MaxFields, "more fields than the bound");
  const TdxString first = fixture.Helper->GetDisplayFormatString();
  fixture.Helper->SetDisplayFormat(first);
  Require(fixture.Helper->GetDisplayFormatString() == first, "a read-back format changed on a second trip");
  return 0;
}
