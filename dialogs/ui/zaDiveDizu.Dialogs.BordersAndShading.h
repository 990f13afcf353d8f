/*
 * Ties a painted preview, the state behind six line buttons and the dialog form together. The form
 * owns both helpers. The button helper works on the preview through a reference, and the preview
 * can be handed a pointer back to the button helper as its source of line details. Changes leave
 * each helper through std::function handlers, so neither needs to know the form. The two paint
 * boxes draw through handlers of the same kind, which lets the drawing code stay outside the
 * widgets.
 */
#pragma once

// The Borders and Shading dialog, opened by the Table Properties dialog on the selected
// cells: presets, a line style, colour and width, six line toggles around a live
// preview, and the fill colour on a second page. OK applies at once.

#include "dialogs/ui/zaDiveDizu.Dialogs.BorderPickers.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.BordersAndShading.h"

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QToolButton;
class TdxBorderShadingUserControlHelper;

// The preview: fill, the six lines as known, mixed (a silver bar) or absent, and grey
// bars sketching the text of one, two or four cells.
class TdxPreviewBorderShadingControlHelper {
public:
  // The enumerator is the array index, so the line values must run from 0 to
  // TableCellBorderLineCount - 1; nothing here checks the range.
  TdxBorderLineState BorderLineState(TdxTableCellBorderLine ALine) const {
    return FBorderLineStates[static_cast<size_t>(ALine)];
  }
  void SetBorderLineState(TdxTableCellBorderLine ALine, TdxBorderLineState AValue);
  TdxAlphaColor FillColor() const { return FFillColor; }
  void SetFillColor(TdxAlphaColor AValue);
  bool DrawColumns() const { return FDrawColumns; }
  void SetDrawColumns(bool AValue);
  bool DrawParagraph() const { return FDrawParagraph; }
  void SetDrawParagraph(bool AValue);
  void SetBounds(const QRect& AValue);
  void SetDocumentModel(TdxDocumentModel* AValue) { FDocumentModel = AValue; }
  // The pointer is not owned. The helper in turn holds a reference to this object, so the link
  // runs both ways and must be set after both exist.
  void SetBorderInfoSource(const TdxBorderShadingUserControlHelper* AValue) { FBorderInfoSource = AValue; }
  // There is room for one handler: a second call replaces the first.
  void SetOnChange(std::function<void()> AValue) { FOnChange = std::move(AValue); }
  void Draw(QPainter& ACanvas) const;

private:
  void Changed() const;
  // The line's drawn width; 10 for a mixed line, 0 for none.
  int32_t DrawLine(QPainter& ACanvas, TdxTableCellBorderLine ALine) const;
  void DrawTextArea(QPainter& ACanvas, int32_t AWidth, int32_t ATop, int32_t ALeft, int32_t AHeight) const;

  TdxDocumentModel* FDocumentModel = nullptr;
  TdxAlphaColor FFillColor = 0;
  // One entry for each of the six lines, written out so that the start state is No whichever
  // enumerator has the value zero. A seventh line would need an entry here too.
  std::array<TdxBorderLineState, TableCellBorderLineCount> FBorderLineStates{
      TdxBorderLineState::No, TdxBorderLineState::No, TdxBorderLineState::No,
      TdxBorderLineState::No, TdxBorderLineState::No, TdxBorderLineState::No};
  bool FDrawColumns = false;
  bool FDrawParagraph = false;
  std::function<void()> FOnChange;
  int32_t FHeight = 0;
  int32_t FWidth = 0;
  const TdxBorderShadingUserControlHelper* FBorderInfoSource = nullptr;
};

// The state behind the six line buttons.
class TdxBorderShadingUserControlHelper {
public:
  // The preview is kept by reference, not copied, so it must outlive this helper.
  explicit TdxBorderShadingUserControlHelper(TdxPreviewBorderShadingControlHelper& APreviewControl);

  // In line order Up, Down, HorizontalIn, Left, Right, VerticalIn.
  void Initialize(QToolButton* ABtnLineUp, QToolButton* ABtnLineDown, QToolButton* ABtnLineHorizontalIn,
                  QToolButton* ABtnLineLeft, QToolButton* ABtnLineRight, QToolButton* ABtnLineVerticalIn);
  // Calls may nest, because this is a counter and not a flag: two BeginUpdate calls and one
  // EndUpdate leave it at 1. Each BeginUpdate needs its own EndUpdate, also on early returns.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate() { --FUpdateCount; }

  const TdxBorderLine& BorderLineInfo(TdxTableCellBorderLine ALine) const { return FBorderLines[Index(ALine)]; }
  void SetBorderLineInfo(TdxTableCellBorderLine ALine, const TdxBorderLine& AInfo);
  // Each line has a single handler of its own, and setting it again drops the earlier one.
  void SetOnBorderLineChanged(TdxTableCellBorderLine ALine, std::function<void()> AValue) {
    FBorderLineBtnOnChanges[Index(ALine)] = std::move(AValue);
  }
  TdxSetMode Mode() const { return FSetMode; }
  void SetMode(TdxSetMode AMode);
  // Without touching the buttons.
  void StoreMode(TdxSetMode AMode) { FSetMode = AMode; }
  const TdxBorderInfo& CurrentBorderInfo() const { return FCurrentBorderInfo; }
  void SetCurrentBorderInfo(const TdxBorderInfo& AValue);
  void SetBorderLineHorizontalInVisible(bool AValue);
  void SetBorderLineVerticalInVisible(bool AValue);
  void SetButtonsVisible(bool AValue);
  void SetDocumentModel(TdxDocumentModel* AValue);
  TdxPreviewBorderShadingControlHelper& Preview() const { return FPreviewBSUserControl; }

private:
  // Lines, buttons and handlers all use this one index, so entry n of each array belongs to the
  // same border line.
  static size_t Index(TdxTableCellBorderLine ALine) { return static_cast<size_t>(ALine); }
  // Tells the two lines between cells from the four outer edges.
  static bool IsInside(TdxTableCellBorderLine ALine) {
    return ALine == TdxTableCellBorderLine::HorizontalIn || ALine == TdxTableCellBorderLine::VerticalIn;
  }
  bool IsVisible(TdxTableCellBorderLine ALine) const;
  void BorderLineButtonChecked(TdxTableCellBorderLine ALine);
  void SetButtonDown(TdxTableCellBorderLine ALine, bool ADown);
  void SetButtonsDown(std::initializer_list<TdxTableCellBorderLine> ALines, bool ADown);
  void UpdateButtonVisibility();

  TdxBorderLines FBorderLines;
  // The empty braces make every pointer null until Initialize supplies the buttons.
  std::array<QToolButton*, TableCellBorderLineCount> FBorderLineBtns{};
  std::array<std::function<void()>, TableCellBorderLineCount> FBorderLineBtnOnChanges;
  // A reference member cannot be reseated, so a helper stays with one preview for life and cannot
  // be assigned to.
  TdxPreviewBorderShadingControlHelper& FPreviewBSUserControl;
  int32_t FUpdateCount = 0;
  TdxSetMode FSetMode = TdxSetMode::Custom;
  bool FButtonsVisible = false;
  TdxBorderInfo FCurrentBorderInfo;
  TdxBorderInfo FInactiveBorderInfo;
  bool FBorderLineHorizontalInVisible = false;
  bool FBorderLineVerticalInVisible = false;
  TdxDocumentModel* FDocumentModel = nullptr;
};

// A box that paints through a handler.
class TdxBorderShadingPaintBox : public QWidget {
public:
  explicit TdxBorderShadingPaintBox(QWidget* AParent = nullptr) : QWidget(AParent) {}
  // The handler runs in the box's paint cycle, so whatever it captures must live as long as the
  // box can still be painted.
  void SetOnPaint(std::function<void(QPainter&)> AValue) { FOnPaint = std::move(AValue); }

protected:
  void paintEvent(QPaintEvent* AEvent) override;

private:
  std::function<void(QPainter&)> FOnPaint;
};

// The parameter type is fixed by the base template. The members below are public so that other
// code can reach the controls directly.
class TzaDiveDizuBorderShadingDialogForm : public TzaDiveDizuParametersDialogForm<TdxBorderShadingFormControllerParameters> {
public:
  explicit TzaDiveDizuBorderShadingDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuBorderShadingDialogForm() override;


  TdxBorderShadingFormController& BorderShadingController() const {
    // The cast is unchecked: CreateController must return a TdxBorderShadingFormController, and
    // this may be called only once that controller exists.
    return *static_cast<TdxBorderShadingFormController*>(Controller());
  }
  TzaDiveDizuBorderShadingDialogHelper& DialogHelper() { return FBorderShadingDialogHelper; }
  // Hands out a modifiable helper from a const method, since constness of a unique_ptr does not
  // extend to what it points to.
  TdxBorderShadingUserControlHelper& BorderUserControl() const { return *FBorderUserControl; }
  TdxPreviewBorderShadingControlHelper& PreviewBorderControl() { return FPreviewBorderControl; }
  // The style list's row of a style; -1 when it is not listed.
  int32_t BorderLineStyleRow(TdxBorderLineStyle AStyle) const;

  // The control pointers have no default value, so the constructor must assign each of them before
  // anything reads it.
  QTabWidget* lcgTabControl;
  QToolButton* btnNone;
  QToolButton* btnBox;
  QToolButton* btnAll;
  QToolButton* btnGrid;
  QToolButton* btnCustom;
  QListView* lbBorderLineStyle;
  TdxColorEdit* cmbBorderLineColor;
  TdxBorderLineWeightComboBox* cmbBorderLineWeight;
  QLabel* lblBordersPreview;
  QLabel* lblBordersPreviewTxt;
  QToolButton* btnHorizontBorderUp;
  QToolButton* btnHorizontBorderIn;
  QToolButton* btnHorizontBorderDown;
  QToolButton* btnVerticalBorderLeft;
  QToolButton* btnVerticalBorderIn;
  QToolButton* btnVerticalBorderRight;
  TdxBorderShadingPaintBox* pbBordersPreview;
  QLabel* lblApplyTo;
  QComboBox* cmbApplyTo;
  QPushButton* btnOptions;
  QLabel* lblShadingFill;
  TdxColorEdit* cmbShadingColor;
  QLabel* lblShadingPreview;
  TdxBorderShadingPaintBox* pbShadingPreview;
  QPushButton* btnOk;
  QPushButton* btnCancel;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;

private:
  void CreateControls();
  QWidget* CreateBordersPage();
  QWidget* CreateShadingPage();
  void InitializePreviewControl();
  void SetInitialBorder(const TdxBorderInfo& ABorder);
  QToolButton* PresetButton(TdxSetMode AMode) const;
  void PresetClicked(TdxSetMode AMode);
  void BorderLineStyleChange();
  void BorderLineColorButtonClick(int32_t AIndex);
  void BorderLineWeightChange();
  void DoBorderChange();
  void ShadingColorButtonClick(int32_t AIndex);
  void RepaintPreview();
  void btnOkClick();

  TzaDiveDizuBorderShadingDialogHelper FBorderShadingDialogHelper;
  // Declared before FBorderUserControl because members are destroyed in reverse order: the button
  // helper, which refers to this preview, goes first.
  TdxPreviewBorderShadingControlHelper FPreviewBorderControl;
  std::unique_ptr<TdxBorderShadingUserControlHelper> FBorderUserControl;
  QStandardItemModel* FBorderLineStyles;
  QButtonGroup* FPresetGroup;
};
