#include "dialogs/zaDiveDizu.Dialogs.Commands.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <vector>

namespace velmo::test {
namespace {

class TableStyleCommandTest : public TCustomControlTest {
protected:
  // Two tables, each of its own style, and a paragraph after them.
  void SetTwoTables() {
    SetText(u"x\r\ny\r\nz");
    InUpdate(Model(), [&] {
      FSecond = MainStory().InsertTable(2, 1, 2);
      FFirst = MainStory().InsertTable(0, 1, 2);
    });
    FStyleA = AddStyle(u"Style A");
    FStyleB = AddStyle(u"Style B");
    InUpdate(Model(), [&] {
      FFirst->SetStyleIndex(Model().GetTableStyles()->GetStyleIndexByName(u"Style A"));
      FSecond->SetStyleIndex(Model().GetTableStyles()->GetStyleIndexByName(u"Style A"));
    });
    Control->WaitForPrimaryLayoutComplete();
  }
  TdxTableStyle* AddStyle(const TdxString& AName) {
    const int32_t index = Model().GetTableStyles()->AddNewStyle(std::make_unique<TdxTableStyle>(&Model(), AName));
    return static_cast<TdxTableStyle*>(Model().GetTableStyles()->GetItem(index));
  }
  const TdxTableCell& FirstCell(const TdxTable& ATable) const { return *ATable.Rows().GetItem(0)->Cells().GetItem(0); }
  const TdxTableCell& LastCell(const TdxTable& ATable) const {
    const TdxTableRow& row = *ATable.Rows().GetItem(ATable.Rows().Count() - 1);
    return *row.Cells().GetItem(row.Cells().Count() - 1);
  }
  int32_t Start(const TdxTable& ATable) const {
    return MainStory().GetParagraphs()->GetItem(FirstCell(ATable).StartParagraphIndex())->GetLogPosition();
  }
  int32_t End(const TdxTable& ATable) const {
    return MainStory().GetParagraphs()->GetItem(LastCell(ATable).EndParagraphIndex())->GetEndLogPosition();
  }
  // The styles the dialog was asked for, the host handling the event.
  std::vector<TdxTableStyle*> Requests(TdxTableStyle* AGiven = nullptr) {
    std::vector<TdxTableStyle*> result;
    Control->OnTableStyleFormShowing = [&](void*, TdxTableStyleFormShowingEventArgs& AArgs) {
      result.push_back(AArgs.ControllerParameters().Values);
      AArgs.SetHandled(true);
    };
    TdxShowTableStyleFormCommand(Control, AGiven).Execute();
    return result;
  }

  TdxTable* FFirst = nullptr;
  TdxTable* FSecond = nullptr;
  TdxTableStyle* FStyleA = nullptr;
  TdxTableStyle* FStyleB = nullptr;
};

TEST_F(TableStyleCommandTest, ItSharesTheEditStyleIdentifierAndTexts) {
  EXPECT_EQ(TdxShowTableStyleFormCommand::Id(), TzaDiveDizuCommandId::ShowEditStyleForm);
  EXPECT_EQ(TdxShowTableStyleFormCommand::GetMenuCaption(), u"Modify Style...");
  EXPECT_EQ(TdxShowTableStyleFormCommand::GetDescription(), u"Show the Edit Style dialog box.");
  EXPECT_TRUE(TdxShowTableStyleFormCommand(Control).GetShowsModalDialog());
}

TEST_F(TableStyleCommandTest, TheDialogGetsTheStyleOfTheTablesAtTheSelection) {
  SetTwoTables();
  Select(Start(*FFirst), Start(*FFirst));
  EXPECT_EQ(Requests(), std::vector<TdxTableStyle*>{FStyleA});
  Select(Start(*FFirst), End(*FSecond));  // the paragraph between lies outside any table
  EXPECT_TRUE(Requests().empty());
}

TEST_F(TableStyleCommandTest, TablesOfDifferentStylesOrNoTableShowNothing) {
  SetTwoTables();
  InUpdate(Model(), [&] { FSecond->SetStyleIndex(Model().GetTableStyles()->GetStyleIndexByName(u"Style B")); });
  Select(Start(*FFirst), End(*FFirst));
  EXPECT_EQ(Requests(), std::vector<TdxTableStyle*>{FStyleA});
  const int32_t after = End(*FSecond) + 1;
  Select(after, after);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(TableStyleCommandTest, AGivenStyleIsShownWhateverTheSelection) {
  SetTwoTables();
  const int32_t after = End(*FSecond) + 1;
  Select(after, after);
  EXPECT_EQ(Requests(FStyleB), std::vector<TdxTableStyle*>{FStyleB});
}

TEST_F(TableStyleCommandTest, TheTableStyleCapabilityEnablesAndHidesIt) {
  struct TCase {
    TdxDocumentCapability Capability;
    bool Enabled, Visible;
  };
  const TCase cases[] = {{TdxDocumentCapability::Default, true, true},
                         {TdxDocumentCapability::Disabled, false, true},
                         {TdxDocumentCapability::Hidden, false, false}};
  for (const TCase& c : cases) {
    Model().GetDocumentCapabilities()->SetTableStyle(c.Capability);
    TdxShowTableStyleFormCommand command(Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    EXPECT_EQ(state->GetEnabled(), c.Enabled) << static_cast<int>(c.Capability);
    EXPECT_EQ(state->GetVisible(), c.Visible) << static_cast<int>(c.Capability);
  }
}

}  // namespace
}  // namespace velmo::test
