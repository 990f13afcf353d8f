#include "control/ui/zaDiveDizu.Control.MenuBuilder.h"

#include "commands/zaDiveDizu.Commands.FloatingObject.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Tables.Insert.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/ui/zaDiveDizu.Platform.Win.Control.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>

namespace {

using Id = TzaDiveDizuCommandId;

QString ToQString(const TdxString& AText) {
  return QString::fromUtf16(AText.data(), static_cast<qsizetype>(AText.size()));
}

constexpr std::array<Id, 9> CellAlignmentCommands{
    Id::ToggleTableCellsTopLeftAlignment,    Id::ToggleTableCellsTopCenterAlignment,
    Id::ToggleTableCellsTopRightAlignment,   Id::ToggleTableCellsMiddleLeftAlignment,
    Id::ToggleTableCellsMiddleCenterAlignment, Id::ToggleTableCellsMiddleRightAlignment,
    Id::ToggleTableCellsBottomLeftAlignment, Id::ToggleTableCellsBottomCenterAlignment,
    Id::ToggleTableCellsBottomRightAlignment};

template <class TCommand>
std::unique_ptr<TdxControlCommand> CreateMenuCommand(IzaDiveDizuControl* AControl) {
  return std::make_unique<TCommand>(AControl);
}

// A submenu's parent command, hidden where it does not apply, and its entries.
struct TSubmenu {
  std::unique_ptr<TdxControlCommand> (*CreateParent)(IzaDiveDizuControl* AControl);
  std::array<Id, 6> Entries;
  size_t Count;
};

constexpr std::array<TSubmenu, 3> FloatingObjectSubmenus{{
    {&CreateMenuCommand<TdxChangeFloatingObjectTextWrapTypeMenuCommand>,
     {Id::SetFloatingObjectSquareTextWrapType, Id::SetFloatingObjectTightTextWrapType,
      Id::SetFloatingObjectThroughTextWrapType, Id::SetFloatingObjectTopAndBottomTextWrapType,
      Id::SetFloatingObjectBehindTextWrapType, Id::SetFloatingObjectInFrontOfTextWrapType},
     6},
    {&CreateMenuCommand<TdxFloatingObjectBringForwardMenuCommand>,
     {Id::FloatingObjectBringToFront, Id::FloatingObjectBringForward, Id::FloatingObjectBringInFrontOfText},
     3},
    {&CreateMenuCommand<TdxFloatingObjectSendBackwardMenuCommand>,
     {Id::FloatingObjectSendToBack, Id::FloatingObjectSendBackward, Id::FloatingObjectSendBehindText},
     3},
}};

TdxField* FieldAt(const TdxSimplePieceTable& APieceTable, int32_t AIndex) {
  const TdxFieldCollectionBase& fields = APieceTable.Fields();
  return AIndex >= 0 && AIndex < fields.GetCount() ? fields.GetItem(AIndex) : nullptr;
}

}  // namespace

// ---- the adapter ----

TdxStandardBuiltInPopupMenuAdapter::TdxStandardBuiltInPopupMenuAdapter() : FMenu(std::make_unique<QMenu>()) {}

void TdxStandardBuiltInPopupMenuAdapter::Clear() {
  FMenu->close();
  FMenu->clear();
  FPendingSeparators.clear();
}

void TdxStandardBuiltInPopupMenuAdapter::AddSeparator(QMenu* AParent) {
  QMenu& menu = Target(AParent);
  if (!menu.isEmpty() && std::find(FPendingSeparators.begin(), FPendingSeparators.end(), &menu) ==
                             FPendingSeparators.end())
    FPendingSeparators.push_back(&menu);
}

void TdxStandardBuiltInPopupMenuAdapter::PlacePendingSeparator(QMenu& AMenu) {
  auto pending = std::find(FPendingSeparators.begin(), FPendingSeparators.end(), &AMenu);
  if (pending == FPendingSeparators.end()) return;
  FPendingSeparators.erase(pending);
  AMenu.addSeparator();
}

QAction* TdxStandardBuiltInPopupMenuAdapter::AddItem(const TdxString& ACaption, int32_t ATag, QMenu* AParent,
                                                     bool AEnabled, int32_t /*AImageIndex*/) {
  QMenu& menu = Target(AParent);
  PlacePendingSeparator(menu);
  QAction* item = menu.addAction(ToQString(ACaption));
  item->setEnabled(AEnabled);
  item->setData(ATag);
  QObject::connect(item, &QAction::triggered, item, [this, ATag] {
    if (FOnClick) FOnClick(ATag);
  });
  return item;
}

QMenu* TdxStandardBuiltInPopupMenuAdapter::AddSubMenu(const TdxString& ACaption, int32_t ATag, QMenu* AParent,
                                                      bool AEnabled, int32_t /*AImageIndex*/) {
  QMenu& menu = Target(AParent);
  PlacePendingSeparator(menu);
  QMenu* subMenu = menu.addMenu(ToQString(ACaption));
  subMenu->setEnabled(AEnabled);
  subMenu->menuAction()->setData(ATag);
  return subMenu;
}

void TdxStandardBuiltInPopupMenuAdapter::SetChecked(QAction* AItem, bool AValue) {
  AItem->setCheckable(true);
  AItem->setChecked(AValue);
}

void TdxStandardBuiltInPopupMenuAdapter::Popup(const QPoint& AScreenPoint) { FMenu->popup(AScreenPoint); }

// ---- images ----

const std::array<TzaDiveDizuCommandId, TzaDiveDizuPopupMenuImagesManager::ImageCount>&
TzaDiveDizuPopupMenuImagesManager::ImageCommands() {
  static constexpr std::array<Id, ImageCount> Table{
      Id::UpdateField, Id::ToggleFieldCodes, Id::CutSelection, Id::CopySelection, Id::PasteSelection,
      Id::ToggleTableAutoFitContents, Id::ToggleTableAutoFitWindow, Id::ToggleTableFixedColumnWidth,
      Id::MergeTableElement, Id::ShowSplitTableCellsFormMenuItem, Id::ShowTablePropertiesFormMenuItem,
      Id::InsertTableColumnToTheLeft, Id::InsertTableColumnToTheRight, Id::InsertTableRowAbove,
      Id::InsertTableRowBelow, Id::ShowInsertTableCellsForm, Id::ToggleTableCellsTopLeftAlignment,
      Id::ToggleTableCellsTopCenterAlignment, Id::ToggleTableCellsTopRightAlignment,
      Id::ToggleTableCellsMiddleLeftAlignment, Id::ToggleTableCellsMiddleCenterAlignment,
      Id::ToggleTableCellsMiddleRightAlignment, Id::ToggleTableCellsBottomLeftAlignment,
      Id::ToggleTableCellsBottomCenterAlignment, Id::ToggleTableCellsBottomRightAlignment, Id::IncreaseIndent,
      Id::DecreaseIndent, Id::ShowFontForm, Id::ShowParagraphForm, Id::ShowNumberingListForm,
      Id::ShowFloatingObjectLayoutOptionsForm, Id::CreateBookmark, Id::CreateHyperlink, Id::EditHyperlink,
      Id::RemoveHyperlink, Id::SetFloatingObjectSquareTextWrapType, Id::SetFloatingObjectTightTextWrapType,
      Id::SetFloatingObjectThroughTextWrapType, Id::SetFloatingObjectTopAndBottomTextWrapType,
      Id::SetFloatingObjectBehindTextWrapType, Id::SetFloatingObjectInFrontOfTextWrapType,
      Id::FloatingObjectBringToFront, Id::FloatingObjectBringForward, Id::FloatingObjectBringInFrontOfText,
      Id::FloatingObjectSendToBack, Id::FloatingObjectSendBackward, Id::FloatingObjectSendBehindText};
  return Table;
}

int32_t TzaDiveDizuPopupMenuImagesManager::GetImageIndex(TzaDiveDizuCommandId ACommandId) {
  const auto& table = ImageCommands();
  const auto found = std::find(table.begin(), table.end(), ACommandId);
  return found == table.end() ? -1 : static_cast<int32_t>(found - table.begin());
}

// ---- the custom menu ----

TzaDiveDizuCustomPopupMenu::TzaDiveDizuCustomPopupMenu(TdxVCLControl* AControl) : FControl(AControl) {
  FCommands.reserve(32);
  FAdapter.SetOnClick([this](int32_t ATag) { MenuItemClick(ATag); });
}

TzaDiveDizuCustomPopupMenu::~TzaDiveDizuCustomPopupMenu() = default;

void TzaDiveDizuCustomPopupMenu::Popup(const TdxPoint& APoint) {
  Initialize();
  FAdapter.Popup(FControl->mapToGlobal(QPoint(APoint.X, APoint.Y)));
}

void TzaDiveDizuCustomPopupMenu::Initialize() {
  FAdapter.Clear();
  FCommands.clear();
  PopulateMenuItems();
}

TdxControlCommand* TzaDiveDizuCustomPopupMenu::GetCommand(int32_t ATag) const {
  return ATag >= 0 && ATag < static_cast<int32_t>(FCommands.size()) ? FCommands[ATag].get() : nullptr;
}

IzaDiveDizuControl* TzaDiveDizuCustomPopupMenu::GetDiveDizuControl() const {
  return dynamic_cast<IzaDiveDizuControl*>(FControl);
}

IdxInnerControl* TzaDiveDizuCustomPopupMenu::GetInnerControl() const {
  IzaDiveDizuControl* control = GetDiveDizuControl();
  return control ? control->GetInnerControl() : nullptr;
}

QAction* TzaDiveDizuCustomPopupMenu::AddMenuItem(TzaDiveDizuCommandId ACommandId, QMenu* AParent) {
  return AddCommand(GetInnerControl()->CreateCommand(ACommandId), false, AParent, false).Item;
}

QAction* TzaDiveDizuCustomPopupMenu::AddMenuCheckItem(TzaDiveDizuCommandId ACommandId, QMenu* AParent) {
  return AddCommand(GetInnerControl()->CreateCommand(ACommandId), false, AParent, true).Item;
}

QMenu* TzaDiveDizuCustomPopupMenu::AddSubMenu(TzaDiveDizuCommandId ACommandId, QMenu* AParent) {
  return AddSubMenu(GetInnerControl()->CreateCommand(ACommandId), AParent);
}

QMenu* TzaDiveDizuCustomPopupMenu::AddSubMenu(std::unique_ptr<TdxControlCommand> ACommand, QMenu* AParent) {
  return AddCommand(std::move(ACommand), true, AParent, false).SubMenu;
}

// The list owns every command created, with or without an entry; its position is the tag.
TzaDiveDizuCustomPopupMenu::TAdded TzaDiveDizuCustomPopupMenu::AddCommand(std::unique_ptr<TdxControlCommand> ACommand,
                                                                          bool ASubMenu, QMenu* AParent,
                                                                          bool ACheck) {
  if (!ACommand) return {};
  TdxControlCommand& command = *ACommand;
  const auto tag = static_cast<int32_t>(FCommands.size());
  FCommands.push_back(std::move(ACommand));
  TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  if (!state->GetVisible()) return {};
  const int32_t imageIndex = TzaDiveDizuPopupMenuImagesManager::GetImageIndex(command.GetId());
  const TdxString caption = command.GetObjectMenuCaption();
  if (ASubMenu) return {nullptr, FAdapter.AddSubMenu(caption, tag, AParent, state->GetEnabled(), imageIndex)};
  QAction* item = FAdapter.AddItem(caption, tag, AParent, state->GetEnabled(), imageIndex);
  if (ACheck) FAdapter.SetChecked(item, state->GetChecked());
  return {item, nullptr};
}

void TzaDiveDizuCustomPopupMenu::MenuItemClick(int32_t ATag) {
  if (TdxControlCommand* command = GetCommand(ATag)) ProcessClick(*command);
}

// ---- the content menu ----

void TzaDiveDizuContentPopupMenu::PopulateMenuItems() {
  bool hasFieldItems = false;
  if (!HasControlPopupMenu()) {
    hasFieldItems = AddFieldMenu();
    if (hasFieldItems) AddSeparator();
  }
  if (HasControlPopupMenu()) {
    AddControlPopupMenuItems();
    return;
  }
  AddClipboardMenuItems();
  AddSeparator();
  AddTableOptionsMenuItems();
  AddSeparator();
  AddMenuItem(Id::IncreaseIndent);
  AddMenuItem(Id::DecreaseIndent);
  AddSeparator();
  AddMenuItem(Id::ShowFontForm);
  AddMenuItem(Id::ShowParagraphForm);
  AddMenuItem(Id::ShowNumberingListForm);
  AddSeparator();
  AddMenuItem(Id::CreateBookmark);
  AddMenuItem(hasFieldItems ? Id::ShowTOCForm : Id::CreateHyperlink);
  AddFloatingObjectSubmenus();
  AddMenuItem(Id::ShowFloatingObjectLayoutOptionsForm);
}

bool TzaDiveDizuContentPopupMenu::AddFieldMenu() {
  IdxInnerControl* innerControl = GetInnerControl();
  TdxDocumentModel* model = innerControl ? innerControl->GetDocumentModel() : nullptr;
  if (!model) return false;
  TdxField* field = GetSelectedField(*model->GetSelection());
  while (field && field->HideByParent()) field = field->GetParent();
  if (!field) return false;
  if (model->GetActivePieceTable()->IsHyperlinkField(*field))
    AddHyperlinkMenuItems();
  else
    AddFieldMenuItems();
  return true;
}

void TzaDiveDizuContentPopupMenu::AddHyperlinkMenuItems() {
  AddMenuItem(Id::EditHyperlink);
  AddMenuItem(Id::OpenHyperlink);
  AddMenuItem(Id::RemoveHyperlink);
}

void TzaDiveDizuContentPopupMenu::AddFieldMenuItems() {
  AddMenuItem(Id::UpdateField);
  AddMenuItem(Id::ToggleFieldCodes);
}

void TzaDiveDizuContentPopupMenu::AddClipboardMenuItems() {
  AddMenuItem(Id::CutSelection);
  AddMenuItem(Id::CopySelection);
  AddMenuItem(Id::PasteSelection);
}

void TzaDiveDizuContentPopupMenu::AddTableOptionsMenuItems() {
  AddTableInsertSubmenu();
  AddMenuItem(Id::DeleteTableRowsMenuItem);
  AddMenuItem(Id::DeleteTableColumnsMenuItem);
  AddMenuItem(Id::ShowDeleteTableCellsFormMenuItem);
  AddMenuItem(Id::MergeTableElement);
  AddMenuItem(Id::ShowSplitTableCellsFormMenuItem);
  AddTableCellsAlignmentSubmenu();
  AddTableAutoFitSubmenu();
  AddMenuItem(Id::ShowTablePropertiesFormMenuItem);
}

void TzaDiveDizuContentPopupMenu::AddTableInsertSubmenu() {
  QMenu* subMenu = AddSubMenu(CreateMenuCommand<TdxInsertTableElementMenuCommand>(GetDiveDizuControl()));
  if (!subMenu) return;
  for (const Id id : {Id::InsertTableColumnToTheLeft, Id::InsertTableColumnToTheRight, Id::InsertTableRowAbove,
                      Id::InsertTableRowBelow, Id::ShowInsertTableCellsForm})
    AddMenuItem(id, subMenu);
}

void TzaDiveDizuContentPopupMenu::AddTableCellsAlignmentSubmenu() {
  QMenu* subMenu = AddSubMenu(Id::ChangeTableCellsContentAlignmentPlaceholder);
  if (!subMenu) return;
  for (size_t i = 0; i < CellAlignmentCommands.size(); ++i) {
    if (i > 0 && i % 3 == 0) AddSeparator(subMenu);
    AddMenuCheckItem(CellAlignmentCommands[i], subMenu);
  }
}

void TzaDiveDizuContentPopupMenu::AddTableAutoFitSubmenu() {
  QMenu* subMenu = AddSubMenu(Id::ToggleTableAutoFitMenuPlaceholder);
  if (!subMenu) return;
  AddMenuItem(Id::ToggleTableAutoFitContents, subMenu);
  AddMenuItem(Id::ToggleTableAutoFitWindow, subMenu);
  AddMenuItem(Id::ToggleTableFixedColumnWidth, subMenu);
}

void TzaDiveDizuContentPopupMenu::AddFloatingObjectSubmenus() {
  for (const TSubmenu& submenu : FloatingObjectSubmenus) {
    QMenu* parent = AddSubMenu(submenu.CreateParent(GetDiveDizuControl()));
    if (!parent) continue;
    for (size_t i = 0; i < submenu.Count; ++i) AddMenuItem(submenu.Entries[i], parent);
  }
}

// Each copy triggers the host's own entry.
void TzaDiveDizuContentPopupMenu::AddControlPopupMenuItems() {
  QMenu& menu = Adapter().Menu();
  for (QAction* source : FControlPopupMenu->actions()) {
    if (source->isSeparator()) {
      menu.addSeparator();
      continue;
    }
    QAction* copy = menu.addAction(source->icon(), source->text());
    copy->setEnabled(source->isEnabled());
    copy->setCheckable(source->isCheckable());
    copy->setChecked(source->isChecked());
    QPointer<QAction> target(source);
    QObject::connect(copy, &QAction::triggered, copy, [target] {
      if (target) target->trigger();
    });
  }
}

// ---- the field under the selection ----

TdxField* TzaDiveDizuContentPopupMenu::GetSelectedField(const TdxSelection& ASelection) {
  const TdxRunInfo& interval = ASelection.GetInterval();
  const TdxDocumentModelPosition& start = interval.GetNormalizedStart();
  const TdxDocumentModelPosition& end = interval.GetNormalizedEnd();
  const auto* pieceTable = dynamic_cast<const TdxSimplePieceTable*>(start.PieceTable());
  if (!pieceTable) return nullptr;
  int32_t s = pieceTable->FindFieldIndexByRunIndex(start.RunIndex());
  int32_t e = pieceTable->FindFieldIndexByRunIndex(end.RunIndex());
  if (s == e && s >= 0) return FieldAt(*pieceTable, s);
  if (s < 0) s = ~s;
  if (e < 0) e = ~e;
  if (s == e) return GetInvisibleField(start);
  if (e == s + 1) return FieldAt(*pieceTable, s);
  if (e < s + 1) return nullptr;
  TdxField* result = nullptr;
  for (int32_t i = s; i < e; ++i) {
    TdxField* field = FieldAt(*pieceTable, i);
    TdxField* topLevel = field ? field->GetTopLevelParent() : nullptr;
    if (!topLevel) topLevel = field;
    if (i > s && topLevel != result) return nullptr;
    result = topLevel;
  }
  return result;
}

TdxField* TzaDiveDizuContentPopupMenu::GetInvisibleField(const TdxDocumentModelPosition& APosition) {
  if (APosition.GetRunOffset() > 0 || APosition.RunIndex() == 0) return nullptr;
  const auto* pieceTable = dynamic_cast<const TdxSimplePieceTable*>(APosition.PieceTable());
  if (!pieceTable) return nullptr;
  const TdxVisibleTextFilterBase& filter = *pieceTable->VisibleTextFilter();
  int32_t run = APosition.RunIndex() - 1;
  while (run > 0 && !filter.IsRunVisible(run)) --run;
  if (filter.IsRunVisible(run)) ++run;
  if (run == APosition.RunIndex()) return nullptr;
  TdxField* field = pieceTable->FindFieldByRunIndex(run);
  return field && field->GetFirstRunIndex() == run ? field : nullptr;
}
