#include "control/ui/zaDiveDizu.Control.MenuBuilder.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/qt/Qt.Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

using Id = TzaDiveDizuCommandId;

std::string NameOf(Id AId) {
  for (const TzaDiveDizuCommandIdInfo& info : TzaDiveDizuCommandIds)
    if (info.Id == AId) return std::string(info.Name);
  return "?";
}

// One entry: its command's identifier name and whether it is enabled ("-" for a separator).
struct TEntry {
  std::string Name;
  bool Enabled = true;
  bool operator==(const TEntry&) const = default;
};

std::ostream& operator<<(std::ostream& AStream, const TEntry& AEntry) {
  return AStream << AEntry.Name << (AEntry.Enabled ? "" : " (disabled)");
}

class ContentPopupMenuTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    QGuiApplication::clipboard()->clear();
    InstallQtClipboard();
  }

  // A real right click at a point inside the text, through the window as the desktop sends it.
  void RightClick() {
    QTest::mouseClick(Form.windowHandle(), Qt::RightButton, Qt::NoModifier, Control->mapTo(&Form, QPoint(60, 60)));
    ProcessEvents();
  }
  QMenu& Menu() { return Control->GetContentPopupMenu().Adapter().Menu(); }
  std::vector<TEntry> Entries(QMenu& AMenu) {
    std::vector<TEntry> result;
    for (QAction* action : AMenu.actions()) {
      if (action->isSeparator()) {
        result.push_back({"-", true});
        continue;
      }
      TdxControlCommand* command = Control->GetContentPopupMenu().GetCommand(action->data().toInt());
      result.push_back({command ? NameOf(command->GetId()) : action->text().toStdString(), action->isEnabled()});
    }
    return result;
  }
  std::vector<TEntry> Entries() { return Entries(Menu()); }
};

TEST_F(ContentPopupMenuTest, PlainTextListsClipboardIndentAndInsertEntriesInOrder) {
  SetText(u"Plain words here");
  Select(2, 2);
  RightClick();

  ASSERT_TRUE(Menu().isVisible());
  const std::vector<TEntry> expected{{"CutSelection", false},   {"CopySelection", false}, {"PasteSelection", false},
                                     {"-"},                     {"IncreaseIndent"},       {"DecreaseIndent"},
                                     {"-"},                     {"CreateBookmark"},       {"CreateHyperlink"}};
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(Menu().actions().front()->text(), QString("Cu&t"));
}

TEST_F(ContentPopupMenuTest, ASelectionEnablesCutAndCopyAndClipboardTextEnablesPaste) {
  SetText(u"Plain words here");
  QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
  QGuiApplication::clipboard()->setText("pasted");
  if (changed.isEmpty()) changed.wait(1000);
  Select(0, 5);
  RightClick();

  const std::vector<TEntry> entries = Entries();
  ASSERT_GE(entries.size(), 3u);
  EXPECT_EQ(entries[0], (TEntry{"CutSelection", true}));
  EXPECT_EQ(entries[1], (TEntry{"CopySelection", true}));
  EXPECT_EQ(entries[2], (TEntry{"PasteSelection", true}));
}

TEST_F(ContentPopupMenuTest, AHyperlinkStartsWithItsOwnEntriesAndOffersNoCreateHyperlink) {
  SetText(u"See the link now");
  AddHyperlink(8, 4, u"https://example.com/");
  const TdxField& field = *MainStory().Fields().GetItem(0);
  Select(ResultStart(field) + 1, ResultStart(field) + 1);
  RightClick();

  const std::vector<TEntry> entries = Entries();
  ASSERT_GE(entries.size(), 4u);
  EXPECT_EQ(entries[0].Name, "EditHyperlink");
  EXPECT_EQ(entries[1].Name, "OpenHyperlink");
  EXPECT_EQ(entries[2].Name, "RemoveHyperlink");
  EXPECT_EQ(entries[3].Name, "-");
  for (const TEntry& entry : entries) EXPECT_NE(entry.Name, "CreateHyperlink");
  EXPECT_EQ(entries.back().Name, "CreateBookmark") << "the contents entry is not visible outside a contents field";
}

TEST_F(ContentPopupMenuTest, AnotherFieldStartsWithUpdateAndToggleCodes) {
  SetText(u"Page PAGE here");
  MainStory().CreateField(5, 4);
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  const TdxField& field = *MainStory().Fields().GetItem(0);
  Select(ResultStart(field), ResultStart(field));
  RightClick();

  const std::vector<TEntry> entries = Entries();
  ASSERT_GE(entries.size(), 3u);
  EXPECT_EQ(entries[0].Name, "UpdateField");
  EXPECT_EQ(entries[1].Name, "ToggleFieldCodes");
  EXPECT_EQ(entries[2].Name, "-");
  for (const TEntry& entry : entries) EXPECT_NE(entry.Name, "CreateHyperlink");
}

TEST_F(ContentPopupMenuTest, ClickingAnEntryRunsItsCommand) {
  SetText(u"Plain words here");
  Select(0, 5);
  RightClick();
  QAction* copy = Menu().actions().at(1);
  copy->trigger();
  ProcessEvents();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("Plain"));
}

TEST_F(ContentPopupMenuTest, AnAssignedMenuShowsOnlyItsOwnEntriesWhichTriggerTheOriginals) {
  SetText(u"Plain words here");
  QMenu own;
  QAction* first = own.addAction("First");
  own.addSeparator();
  own.addAction("Second")->setEnabled(false);
  int triggered = 0;
  QObject::connect(first, &QAction::triggered, [&triggered] { ++triggered; });
  Control->SetPopupMenu(&own);
  RightClick();

  const std::vector<TEntry> expected{{"First"}, {"-"}, {"Second", false}};
  EXPECT_EQ(Entries(), expected);
  Menu().actions().front()->trigger();
  EXPECT_EQ(triggered, 1);
}

TEST_F(ContentPopupMenuTest, TheImageTableGivesEachIdentifierItsPosition) {
  const auto& table = TzaDiveDizuPopupMenuImagesManager::ImageCommands();
  for (size_t i = 0; i < table.size(); ++i)
    EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(table[i]), static_cast<int32_t>(i)) << NameOf(table[i]);
  EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(Id::CutSelection), 2);
  EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(Id::FloatingObjectSendBehindText), 46);
  EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(Id::OpenHyperlink), -1);
  EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(Id::ShowTOCForm), -1);
}

// ---- the field under the selection ----

class SelectedFieldTest : public TCustomControlTest {
protected:
  TdxField* Selected() { return TzaDiveDizuContentPopupMenu::GetSelectedField(*Model().GetSelection()); }
};

TEST_F(SelectedFieldTest, ACaretInsideAHyperlinkResultFindsTheField) {
  SetText(u"See the link now");
  AddHyperlink(8, 4, u"https://example.com/");
  TdxField* field = MainStory().Fields().GetItem(0);
  const int32_t resultStart = ResultStart(*field);
  Select(resultStart + 2, resultStart + 2);
  EXPECT_EQ(Selected(), field);
}

TEST_F(SelectedFieldTest, ACaretRightBehindTheHiddenCodeFindsTheField) {
  SetText(u"See the link now");
  AddHyperlink(8, 4, u"https://example.com/");
  TdxField* field = MainStory().Fields().GetItem(0);
  Select(ResultStart(*field), ResultStart(*field));
  EXPECT_EQ(Selected(), field);
}

TEST_F(SelectedFieldTest, PlainTextOutsideAnyFieldFindsNone) {
  SetText(u"See the link now");
  AddHyperlink(8, 4, u"https://example.com/");
  Select(1, 1);
  EXPECT_EQ(Selected(), nullptr);
}

}  // namespace
}  // namespace velmo::test
