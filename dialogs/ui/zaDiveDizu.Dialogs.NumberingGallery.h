/*
 * Splits the gallery in two: the list box arranges, selects and paints arbitrary child widgets,
 * while the helper fills it with previews and translates between item indexes and numbering lists.
 * InitializeControl has to run before the helper's selection calls, as it supplies the list box
 * they work on. Double clicks and selection changes reach the dialog through the box's two
 * callbacks.
 */
#pragma once

// The galleries of the Bullets and Numbering dialog: a grid of four columns of small
// read-only previews, one per list of the tab's type (None first), each a simple
// editing control holding a tiny document numbered with a copy of its list.

#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <QWidget>

#include <functional>
#include <vector>

class IzaDiveDizuControl;
class TdxDocumentModel;
class TdxNumberingListFormController;
class TdxSimpleDiveDizuControl;

// A grid of child controls with one selected item (-1 for none).
class TdxNumberingGalleryListBox : public QWidget {
public:
  static constexpr int32_t ColumnCount = 4;
  explicit TdxNumberingGalleryListBox(QWidget* AParent = nullptr);

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  QWidget* Item(int32_t AIndex) const { return FItems.at(AIndex); }
  void AddItem(QWidget* AItem);
  void Clear();
  int32_t SelectedIndex() const { return FSelectedIndex; }
  void SetSelectedIndex(int32_t AValue);
  int32_t ItemHeight() const { return FItemHeight; }
  // Only stores the value; items already placed are not moved, so set it before adding any.
  void SetItemHeight(int32_t AValue) { FItemHeight = AValue; }
  int32_t ColumnWidth() const { return width() / ColumnCount; }
  // Whether the latest press or double click hit an item rather than empty space.
  bool LastClickOnItem() const { return FLastClickOnItem; }

  // Not called by Clear, which drops the selection silently.
  std::function<void()> OnSelectedIndexChanged;
  std::function<void()> OnDoubleClick;

protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;

private:
  // Gives -1 for a point that lies on no item.
  int32_t ItemAt(const QPoint& APoint) const;

  std::vector<QWidget*> FItems;
  int32_t FSelectedIndex = -1;
  int32_t FItemHeight = 0;
  bool FLastClickOnItem = false;
};

class TdxNumberingListBoxHelper {
public:
  TdxNumberingListBoxHelper(IzaDiveDizuControl& AControl, TdxNumberingListFormController& AController)
      : FControl(&AControl), FController(&AController) {}

  void InitializeControl(TdxNumberingGalleryListBox& AListBox, TzaDiveDizuNumberingType AType, int32_t ALevelIndex);
  // Valid only after InitializeControl, since the pointer is null until then.
  TdxNumberingGalleryListBox& ListBox() const { return *FListBox; }
  // None when no item is selected.
  TdxAbstractNumberingList* GetSelectedAbstractList() const;
  void SetSelectedAbstractList(TdxAbstractNumberingList* AList);
  // The first item whose list is AList or equals it, or -1.
  int32_t GetSelectedListIndex(TdxAbstractNumberingList* AList) const;
  bool ContainsListWithSameProperties(const TdxAbstractNumberingList& AList) const;
  // The list item AIndex stands for.
  TdxAbstractNumberingList* ItemList(int32_t AIndex) const { return FLists.at(AIndex); }
  TdxSimpleDiveDizuControl& ItemControl(int32_t AIndex) const;
  static TdxString GetCaptionNone();

private:
  void AddNoneItem();
  TdxSimpleDiveDizuControl& CreateSimpleControl(TdxAbstractNumberingList* AList);
  void InitializeControlCore(TzaDiveDizuNumberingType AType, TdxDocumentModel& AModel);
  void PrepareListPreviewContent(TdxDocumentModel& APreviewModel, int32_t AParagraphCount,
                                 TdxAbstractNumberingList& AList);
  void AddNumberingListsToParagraphs(TdxDocumentModel& APreviewModel, bool AMultiLevel);
  void AddNumberingListLevelToParagraph(TdxDocumentModel& APreviewModel, int32_t AParagraphIndex, int32_t ALevel,
                                        bool AWithTabs);
  // Changes the level it is given, so it is used on a preview's copy.
  static void AdjustLevel(IdxListLevel& ALevel, int32_t AIndex);
  static int32_t CalculateLevelIndentAdjustment(const IdxListLevel& ALevel);

  TdxNumberingGalleryListBox* FListBox = nullptr;
  // Not owned, like the controller below; both must outlive the helper's use of them.
  IzaDiveDizuControl* FControl;
  TdxNumberingListFormController* FController;
  int32_t FLevelIndex = 0;
  // Borrowed from the controller, the document and its template, so the entries hold only while
  // those lists exist.
  std::vector<TdxAbstractNumberingList*> FLists;
  // Owned by the list box as its child widgets; its Clear deletes them, and this vector must be
  // emptied along with it.
  std::vector<TdxSimpleDiveDizuControl*> FControls;
};
