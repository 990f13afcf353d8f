#pragma once

// The real editing control with paragraphs put into lists copied from the template
// document's default lists, for the list dialogs' tests.

#include "control/ui/CustomControlTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.NumberingListForm.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <memory>
#include <vector>

namespace velmo::test {

class TNumberingTest : public TCustomControlTest {
protected:
  // The number-format editor's fields are calculated.
  static void SetUpTestSuite() {
    TCustomControlTest::SetUpTestSuite();
    TdxFieldCalculatorService::InitializeClass();
  }

  // "p0" to "pN-1", none in a list.
  void SetParagraphs(int32_t ACount) {
    TdxString text;
    for (int32_t i = 0; i < ACount; ++i) text += (i ? u"\r\n" : u"") + TdxString(u"p") + char16_t(u'0' + i);
    SetText(text);
  }
  // After the layout: the formatter counts the list numbers on its own thread meanwhile.
  TdxParagraph& ParagraphAt(int32_t AIndex) const {
    Control->WaitForPrimaryLayoutComplete();
    return static_cast<TdxParagraph&>(*MainStory().GetParagraphs()->GetItem(AIndex));
  }
  void SelectParagraphs(int32_t AFirst, int32_t ALast) {
    Select(ParagraphAt(AFirst).GetLogPosition(), ParagraphAt(ALast).GetEndLogPosition());
  }
  TdxNumberingListFormControllerParameters Parameters() const {
    std::vector<TdxParagraph*> paragraphs;
    for (TdxSimpleParagraph* paragraph : Model().GetSelection()->GetSelectedParagraphs())
      paragraphs.push_back(static_cast<TdxParagraph*>(paragraph));
    return TdxNumberingListFormControllerParameters(Control, paragraphs);
  }

  TdxDocumentModel& Template() const { return *Control->InnerControl()->GetDocumentModelTemplate(); }
  TdxAbstractNumberingList& TemplateList(TzaDiveDizuNumberingType AType) const {
    return TdxNumberingListHelper::GetAbstractListByType(NumberingListsOf(Template()).GetAbstractNumberingLists(),
                                                         AType);
  }
  TdxNumberingListCollection& NumberingLists() const { return NumberingListsOf(Model()).GetNumberingLists(); }
  // A new numbering list of the document on a copy of the template's list of the type.
  int32_t AddList(TzaDiveDizuNumberingType AType) {
    int32_t result = -1;
    InListModelUpdate(Model(), [&] {
      result = TdxNumberingListIndexCalculator(Model(), AType).CreateNewList(TemplateList(AType));
    });
    return result;
  }
  void PutInList(int32_t AParagraph, int32_t AList, int32_t ALevel) {
    InListModelUpdate(Model(), [&] { MainStory().AddNumberingListToParagraph(ParagraphAt(AParagraph), AList, ALevel); });
  }
  // Each paragraph's list, -1 outside every list.
  std::vector<int32_t> ListsOfParagraphs() const {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < MainStory().GetParagraphCount(); ++i)
      result.push_back(ParagraphAt(i).IsInList() ? ParagraphAt(i).GetNumberingListIndex() : -1);
    return result;
  }
  // A copy of the list in a private model, as the dialog customises it.
  TdxAbstractNumberingList& PrivateCopy(TdxAbstractNumberingList& AList) {
    FPrivateModels.push_back(std::make_unique<TdxDocumentModel>());
    return TdxNumberingListFormController::CreateAbstractNumberingListCopy(*FPrivateModels.back(), AList);
  }
  void Undo() {
    Model().History()->Undo();
    ProcessEvents();
  }

private:
  std::vector<std::unique_ptr<TdxDocumentModel>> FPrivateModels;
};

}  // namespace velmo::test
