/*
 * Draws the horizontal and vertical rulers of the editing control and turns mouse input on them
 * into calls to a mouse controller. Each ruler builds a view info from the selection, the section
 * and the caret's layout, and its painter draws from that. When the document changes, the view
 * info is rebuilt, the drawing is recorded as text, and the window is repainted only if that text
 * differs. Much of this needs a laid-out caret, so TryResolveCaret guards it, and a rebuild that
 * finds none is left pending. Drags show preview view infos and guide lines through the control's
 * painter.
 */
#include "control/ui/zaDiveDizu.Control.Ruler.Controls.h"

#include "control/ui/zaDiveDizu.Control.DrawingRecorder.h"
#include "control/ui/zaDiveDizu.Control.Painter.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Screen.h"
#include "platform/qt/Qt.Cursor.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.Core.ScrollController.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace {

// Only the left and right buttons are carried over; with neither involved the button set stays
// empty. The position is rounded to whole pixels.
TdxMouseEventArgs ToMouseEventArgs(const QMouseEvent& AEvent) {
  TdxMouseButtons buttons;
  // A move names no button of its own: the ones held count.
  const Qt::MouseButtons held = AEvent.button() == Qt::NoButton ? AEvent.buttons() : Qt::MouseButtons(AEvent.button());
  if (held & Qt::LeftButton) buttons.Include(TdxMouseButton::mbLeft);
  if (held & Qt::RightButton) buttons.Include(TdxMouseButton::mbRight);
  const QPoint position = AEvent.position().toPoint();
  return {buttons, {}, TdxPoint{position.x(), position.y()}};
}

// Looks the column up by identity, not by content, and gives -1 when it is not in this area.
int32_t IndexOfColumn(const TdxPageArea& AArea, const TdxColumn* AColumn) {
  const TdxColumnCollection& columns = AArea.Columns();
  for (int32_t i = 0; i < columns.GetCount(); ++i)
    if (columns.GetItem(i) == AColumn) return i;
  return -1;
}

TdxSection* SectionOfParagraph(const TdxDocumentModel& AModel, const TdxCustomPieceTable& APieceTable,
                               int32_t AParagraphIndex) {
  const int32_t index = APieceTable.LookupSectionIndexByParagraphIndex(AParagraphIndex);
  // A paragraph that belongs to no section gives a negative index and so a null section.
  return index >= 0 ? AModel.GetSections()->GetItem(index) : nullptr;
}

}  // namespace

// ---- TdxRulerControlBase ----

TdxRulerControlBase::TdxRulerControlBase(TdxCustomDiveDizuControl& AControl)
    : TdxCustomDiveDizuRulerControl(&AControl), FControl(AControl), FDpiX(AControl.GetDpiX()),
      FDpiY(AControl.GetDpiY()) {
  // A small placeholder size until the concrete ruler can be measured, which needs its painter and
  // view info.
  setGeometry(0, 0, MinSize, MinSize);
  setMinimumSize(0, 0);
  // The ruler takes no keyboard focus, so a click on it leaves typing in the document.
  setFocusPolicy(Qt::NoFocus);
  // Hovering shows the pointer of the marker under the mouse.
  setMouseTracking(true);
  SetBorderStyle(TcxControlBorderStyle::cxcbsNone);
  SetFocusOnClick(false);
}

TdxRulerControlBase::~TdxRulerControlBase() {
  DestroyControl();
  // The controller and the painter work on the view infos, so they are released before them.
  FMouseController.reset();
  FPainter.reset();
  FDirtyViewInfos.clear();
  FViewInfo.reset();
}

// Calls virtual factories, so it belongs in the constructor of the concrete ruler: run from the
// base constructor it would not reach the overrides. The mouse controller comes last, when the
// painter and view info it may ask for exist. The view info itself is filled afterwards by
// InitializeViewInfo.
void TdxRulerControlBase::Initialize() {
  FOrientation = CreateOrientation();
  FPainter = CreatePainter();
  FViewInfo = CreateViewInfo();
  FMouseController = CreateMouseController();
  FMouseController->Initialize();
}

std::unique_ptr<TdxRulerMouseController> TdxRulerControlBase::CreateMouseController() {
  return std::make_unique<TdxRulerMouseController>();
}

TdxRect TdxRulerControlBase::RulerLayoutUnitsToPixels(const TdxRect& ABounds) const {
  // Horizontal edges use the X resolution and vertical ones the Y resolution, so the two must not
  // be swapped where these differ.
  return {LayoutUnitsToPixelsH(ABounds.Left), LayoutUnitsToPixelsV(ABounds.Top), LayoutUnitsToPixelsH(ABounds.Right),
          LayoutUnitsToPixelsV(ABounds.Bottom)};
}

bool TdxRulerControlBase::ShowTabs() const {
  return FControl.GetOptions()->GetHorizontalRuler()->ShowTabs();
}

bool TdxRulerControlBase::ShowLeftIndent() const {
  return FControl.GetOptions()->GetHorizontalRuler()->ShowLeftIndent();
}

bool TdxRulerControlBase::ShowRightIndent() const {
  return FControl.GetOptions()->GetHorizontalRuler()->ShowRightIndent();
}

bool TdxRulerControlBase::IsDocumentEditable() const {
  TdxInnerDiveDizuControl* inner = FControl.InnerControl();
  return inner && inner->GetIsEditable();
}

void TdxRulerControlBase::SetRulerCursor(TCursor ACursor) { setCursor(CreateQtCursor(ACursor)); }

TdxCustomKeyboardController* TdxRulerControlBase::GetKeyboardController() {
  TdxInnerDiveDizuControl* inner = FControl.InnerControl();
  return inner ? inner->GetKeyboardController() : nullptr;
}

bool TdxRulerControlBase::IsAltDown() const { return IsModifierKeyDown(TShiftStateItem::Alt); }

int32_t TdxRulerControlBase::GetStartDragDistance() const { return GetScreenStartDragDistance(); }

// The dialogs' own commands come later; until then the forms are shown straight and
// what they hand back is not applied.
void TdxRulerControlBase::ShowDialog(TdxRulerDialog ADialog) {
  // The cast relies on the selection's piece table being a TdxSimplePieceTable. The forms are
  // opened on the paragraph that the ruler itself describes.
  const TdxSimpleParagraph& paragraph = *static_cast<const TdxSimplePieceTable&>(
      *DocumentModel().GetSelection()->PieceTable()).GetParagraphs()->GetItem(CalculateParagraphIndex());
  switch (ADialog) {
    case TdxRulerDialog::Tabs:
      FControl.ShowTabsForm(*paragraph.GetTabs(), DocumentModel().DocumentProperties().GetDefaultTabWidth(),
                            [](const TdxTabFormattingInfo&, int32_t, TdxFormCallbackData) {}, nullptr);
      break;
    case TdxRulerDialog::Paragraph: {
      FControl.ShowParagraphForm(*paragraph.GetMergedParagraphProperties(), [](const TdxMergedParagraphProperties&, TdxFormCallbackData) {},
                                 nullptr);
      break;
    }
    case TdxRulerDialog::PageSetup: {
      TdxPageSetupInfo info;
      FControl.ShowPageSetupForm(info, [](const TdxPageSetupInfo&, TdxFormCallbackData) {}, nullptr,
                                 TdxPageSetupFormInitialTabPage::Margins);
      break;
    }
    case TdxRulerDialog::None: break;
  }
}

IzaDiveDizuControl* TdxRulerControlBase::GetDiveDizuControl() { return &FControl; }

TdxDocumentModel& TdxRulerControlBase::DocumentModel() const { return *FControl.GetDocumentModel(); }

TzaDiveDizuView* TdxRulerControlBase::ActiveView() const {
  TdxInnerDiveDizuControl* inner = FControl.InnerControl();
  return inner ? inner->GetActiveView() : nullptr;
}

// Null without an inner control or active view. A caret returned here may still lack a layout;
// TryResolveCaret settles that.
TdxCaretPosition* TdxRulerControlBase::ActiveCaret() const {
  TzaDiveDizuView* view = ActiveView();
  return view ? &view->CaretPosition() : nullptr;
}

bool TdxRulerControlBase::TryResolveCaret() const {
  TdxCaretPosition* caret = ActiveCaret();
  // Updating to column level is what makes the page, page area and column of the layout position
  // usable. False means that the layout cannot supply them now.
  return caret && caret->Update(TdxDocumentLayoutDetailsLevel::Column);
}

TdxPageViewInfo* TdxRulerControlBase::CaretPageViewInfo() const {
  return TryResolveCaret() ? ActiveCaret()->PageViewInfo() : nullptr;
}

bool TdxRulerControlBase::CaretPageClientBounds(TdxRect& ABounds) const {
  const TdxPageViewInfo* page = CaretPageViewInfo();
  // Without a page the rectangle keeps the caller's value, so the return value has to be checked.
  if (page) ABounds = page->ClientBounds();
  return page != nullptr;
}

// Reads the page without any test: call it only after TryResolveCaret has returned true, as
// CanUpdate does.
int32_t TdxRulerControlBase::CaretPageIndex() const { return ActiveCaret()->LayoutPosition().Page()->PageIndex(); }

int32_t TdxRulerControlBase::CaretColumnIndex() const {
  const TdxDocumentLayoutPosition& position = ActiveCaret()->LayoutPosition();
  // Needs a resolved caret too. A position without a page area, or a column not found in it, gives
  // -1, which GetColumnIndex turns into 0.
  return position.PageArea() ? IndexOfColumn(*position.PageArea(), position.Column()) : -1;
}

TzaDiveDizuDocumentUnit TdxRulerControlBase::MeasurementUnit() const { return FControl.InnerControl()->GetUIUnit(); }

float TdxRulerControlBase::ZoomFactor() const {
  const TzaDiveDizuView* view = ActiveView();
  // The screen scale and the view's zoom multiply: a scale of 1.5 with a zoom of 2 gives 3.
  // Without a view the scale alone counts.
  return GetScaleFactor() * (view ? view->ZoomFactor() : 1.0f);
}

float TdxRulerControlBase::CurrentDpiX() const { return FControl.GetDpiX(); }
float TdxRulerControlBase::CurrentDpiY() const { return FControl.GetDpiY(); }

// This and its three siblings convert by resolution alone; the zoom is not part of it, and code
// that needs it must apply ZoomFactor.
int32_t TdxRulerControlBase::LayoutUnitsToPixelsH(int32_t AValue) const {
  return DocumentModel().LayoutUnitConverter().LayoutUnitsToPixels(AValue, CurrentDpiX());
}

int32_t TdxRulerControlBase::LayoutUnitsToPixelsV(int32_t AValue) const {
  return DocumentModel().LayoutUnitConverter().LayoutUnitsToPixels(AValue, CurrentDpiY());
}

int32_t TdxRulerControlBase::PixelsToLayoutUnitsH(int32_t AValue) const {
  return DocumentModel().LayoutUnitConverter().PixelsToLayoutUnits(AValue, CurrentDpiX());
}

int32_t TdxRulerControlBase::PixelsToLayoutUnitsV(int32_t AValue) const {
  return DocumentModel().LayoutUnitConverter().PixelsToLayoutUnits(AValue, CurrentDpiY());
}

int32_t TdxRulerControlBase::CalculateParagraphIndex() const {
  const TdxSelection& selection = *DocumentModel().GetSelection();
  return CalculateRulerParagraphIndex(selection, *selection.PieceTable());
}

int32_t TdxRulerControlBase::FindEndParagraphIndex() const {
  const TdxSelection& selection = *DocumentModel().GetSelection();
  return FindRulerEndParagraphIndex(selection, *selection.PieceTable());
}

// Finds the section whose page settings the ruler shows. In the main text it is that of the
// selected paragraph; elsewhere it has to be derived from where the text is laid out or anchored.
TdxSection* TdxRulerControlBase::GetSection(const TdxCustomPieceTable& APieceTable) const {
  TdxDocumentModel& model = DocumentModel();
  if (APieceTable.GetIsMain()) return SectionOfParagraph(model, APieceTable, CalculateParagraphIndex());
  if (APieceTable.ContentType()->GetIsTextBox()) {
    const TdxRunBase* anchor = static_cast<const TdxTextBoxContentType*>(APieceTable.ContentType())->AnchorRun();
    // A text box anchored in the main text belongs to the section of the paragraph holding its
    // anchor, whatever page the caret is on.
    if (anchor && anchor->GetPieceTable()->GetIsMain())
      return SectionOfParagraph(model, *anchor->GetPieceTable(), anchor->Paragraph()->GetIndex());
    // A text box anchored elsewhere has no paragraph in the main text to look up, so the page area
    // in which the caret is laid out decides.
    if (TryResolveCaret() && ActiveCaret()->LayoutPosition().PageArea())
      return ActiveCaret()->LayoutPosition().PageArea()->Section();
  }
  // Reached for other content, such as headers and footers, and for a text box whose anchor and
  // caret layout both gave no answer.
  return model.GetActiveSection();
}

TdxTableCellViewInfo* TdxRulerControlBase::GetTableCellViewInfo() const {
  TdxCaretPosition* caret = ActiveCaret();
  // Asks for more detail than TryResolveCaret does, because the column level does not settle the
  // table cell.
  if (!caret || !caret->Update(TdxDocumentLayoutDetailsLevel::TableCell)) return nullptr;
  return caret->LayoutPosition().TableCell();
}

void TdxRulerControlBase::SetViewInfo(std::unique_ptr<TdxRulerViewInfoBase> AValue) {
  // The old view info is set aside instead of destroyed, since a mouse handler further up the call
  // stack may still be using it. The press, double-click and release handlers let the set-aside
  // ones go once the controller has returned.
  if (FViewInfo && FViewInfo != AValue) FDirtyViewInfos.push_back(std::move(FViewInfo));
  FViewInfo = std::move(AValue);
}

void TdxRulerControlBase::InvalidateRulerViewInfo() {
  // Without a caret layout the present view info stays in place and the flag records the debt;
  // UpdateIfDrawingChanged pays it at a later call.
  FResetPending = !TryResolveCaret();
  if (FResetPending) return;
  // A hidden ruler is not rebuilt.
  if (GetIsVisible()) {
    SetViewInfo(CreateViewInfo());
    InitializeViewInfo();
  }
  UpdateIfDrawingChanged();
}

// A key rebuilds the view info; most keys change nothing the ruler shows. A reset that found
// the caret without a layout (a page setup lays the pages out anew) is done once it has one.
void TdxRulerControlBase::UpdateIfDrawingChanged() {
  // The two methods call each other, but not endlessly: InvalidateRulerViewInfo comes back here
  // only after it has cleared the flag, and otherwise returns early.
  if (FResetPending) return InvalidateRulerViewInfo();
  std::string drawing = RecordDrawing();
  // A hidden ruler records an empty text, which replaces the last one. When it is shown again its
  // drawing therefore differs and is painted.
  if (drawing == FDrawn) return;
  FDrawn = std::move(drawing);
  update();
}

std::string TdxRulerControlBase::RecordDrawing() {
  if (!FPainter || !FViewInfo || !GetIsVisible()) return {};
  // The measuring device is created at the first recording and kept for later ones, as recording
  // happens on ordinary key presses.
  if (!FMeasurer) FMeasurer = GetCanvasFactory().CreateScreenDevice();
  TdxDrawingRecorder recorder(*FMeasurer);
  // The recorder lives on the stack, so the shared pointer gets a deleter that does nothing. The
  // graphics is declared after the recorder and is thus destroyed before it.
  TdxGraphics graphics(std::shared_ptr<IdxCanvasDevice>(&recorder, [](IdxCanvasDevice*) {}));
  // The same virtual method that paints the window is recorded, so whatever a ruler adds to its
  // DrawRuler is also part of the comparison.
  DrawRuler(graphics);
  return recorder.Record();
}

void TdxRulerControlBase::InitializeViewInfo() {
  // The painter is initialized from the view info, so the view info has to be filled first.
  FViewInfo->Initialize();
  InitializePainter();
}

void TdxRulerControlBase::RecreatePainter() {
  FPainter.reset();
  FPainter = CreatePainter();
  // A new painter knows nothing of the current view info and must be initialized with it before it
  // draws.
  if (FViewInfo) InitializePainter();
}

void TdxRulerControlBase::OnLookAndFeelChanged() {
  // The painter is replaced first, so that the drawing recorded by the invalidation already has
  // the new look and differs from the old one.
  RecreatePainter();
  InvalidateRulerViewInfo();
}

void TdxRulerControlBase::DoPaint() {
  TdxVCLControl::DoPaint();
  // A paint can arrive while the painter or view info is missing; then only the base class paints.
  if (FPainter && FViewInfo && GetIsVisible()) DrawRuler(*GetGraphics());
}

void TdxRulerControlBase::DrawRuler(TdxGraphics& AGraphics) {
  FPainter->DrawBackground(AGraphics, BoundsInPixels());
}

// ---- mouse ----

void TdxRulerControlBase::mousePressEvent(QMouseEvent* AEvent) {
  if (CanHandleMouseEvent() && AEvent->button() != Qt::MiddleButton) {
    // The controller handles the press before the base class does. Middle-button presses reach
    // neither of them.
    FMouseController->MouseDown(ToMouseEventArgs(*AEvent));
    TdxVCLControl::mousePressEvent(AEvent);
  }
  // Runs last and also for ignored presses: by now the controller has returned, so no handler is
  // still working on a replaced view info.
  CheckReleaseDirtyViewInfos();
}

void TdxRulerControlBase::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  if (CanHandleMouseEvent() && AEvent->button() != Qt::MiddleButton) {
    FMouseController->MouseDoubleClick(ToMouseEventArgs(*AEvent));
    TdxVCLControl::mousePressEvent(AEvent);
  }
  CheckReleaseDirtyViewInfos();
}

void TdxRulerControlBase::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (CanHandleMouseEvent()) {
    FMouseController->MouseUp(ToMouseEventArgs(*AEvent));
    TdxVCLControl::mouseReleaseEvent(AEvent);
  } else if (AEvent->button() == Qt::LeftButton && GetMouseButtonPressed()) {
    // The ruler stopped accepting the mouse while the left button was down. The base class still
    // gets the release, so its pressed state ends, and the controller then drops the gesture
    // instead of completing it.
    TdxVCLControl::mouseReleaseEvent(AEvent);
    FMouseController->Cancel();
  }
  CheckReleaseDirtyViewInfos();
}

void TdxRulerControlBase::mouseMoveEvent(QMouseEvent* AEvent) {
  if (!CanHandleMouseEvent()) return;
  FMouseController->MouseMove(ToMouseEventArgs(*AEvent));
  TdxVCLControl::mouseMoveEvent(AEvent);
}

void TdxRulerControlBase::CancelMouseOperations() {
  TdxVCLControl::CancelMouseOperations();
  // The base class may cancel mouse work at a time when there is no controller, before Initialize
  // or during destruction.
  if (FMouseController) FMouseController->DoCancelMode();
}

// Accepting the event keeps it from travelling on to the parent widget, which would otherwise be
// asked for its context menu.
void TdxRulerControlBase::contextMenuEvent(QContextMenuEvent* AEvent) { AEvent->accept(); }

// ---- TdxHorizontalRulerControl ----

TdxHorizontalRulerControl::TdxHorizontalRulerControl(TdxCustomDiveDizuControl& AControl)
    : TdxRulerControlHost(AControl) {
  // The order matters: the height used below comes from the painter's paddings and the filled view
  // info, so both must be ready before the ruler is sized.
  Initialize();
  InitializeViewInfo();
  const TdxRect& client = AControl.GetClientRectangle();
  setGeometry(client.Left, client.Top, client.Width(), GetRulerHeightInPixels());
}

// Called here as well as in the base destructor, because here the overrides of this class are
// still in effect.
TdxHorizontalRulerControl::~TdxHorizontalRulerControl() { DestroyControl(); }

std::unique_ptr<TdxRulerPainterBase> TdxHorizontalRulerControl::CreatePainter() {
  return std::make_unique<TdxHorizontalRulerPainter>(*this);
}

std::unique_ptr<TdxOrientation> TdxHorizontalRulerControl::CreateOrientation() const {
  return std::make_unique<TdxHorizontalOrientation>();
}

TdxHorizontalRulerViewInfo* TdxHorizontalRulerControl::HorizontalViewInfo() const {
  // The cast holds because the view infos of this ruler are made by CreateViewInfoCore, which
  // creates this type.
  return static_cast<TdxHorizontalRulerViewInfo*>(ViewInfo());
}

TdxHorizontalRulerPainter* TdxHorizontalRulerControl::HorizontalPainter() const {
  return static_cast<TdxHorizontalRulerPainter*>(Painter());
}

const TdxSimpleParagraph& TdxHorizontalRulerControl::GetParagraph() const {
  const auto& story = static_cast<const TdxSimplePieceTable&>(*DocumentModel().GetSelection()->PieceTable());
  return *story.GetParagraphs()->GetItem(CalculateParagraphIndex());
}

int32_t TdxHorizontalRulerControl::GetColumnIndex(bool AIsMainPieceTable) const {
  // Columns count only in the main text. The caret is resolved before its column is read, and a
  // column not found (-1) becomes the first one (0).
  return AIsMainPieceTable && TryResolveCaret() ? std::max(CaretColumnIndex(), 0) : 0;
}

std::unique_ptr<TdxRulerViewInfoBase> TdxHorizontalRulerControl::CreateViewInfo() {
  const TdxCustomPieceTable& pieceTable = *DocumentModel().GetSelection()->PieceTable();
  // The view info gets its own copy of the section's properties. SetPreviewViewInfo enters
  // CreateViewInfoCore with other properties and so shares the rest of the construction.
  return CreateViewInfoCore(std::make_unique<TdxSectionProperties>(*GetSection(pieceTable)));
}

std::unique_ptr<TdxRulerViewInfoBase> TdxHorizontalRulerControl::CreateViewInfoCore(
    std::unique_ptr<TdxSectionProperties> AProperties) {
  const bool isMain = DocumentModel().GetSelection()->PieceTable()->GetIsMain();
  return std::make_unique<TdxHorizontalRulerViewInfo>(*this, isMain, GetColumnIndex(isMain), GetParagraph(),
                                                      std::move(AProperties),
                                                      TdxRulerTableCellIndents::Of(GetTableCellViewInfo()));
}

std::unique_ptr<TdxRulerMouseController> TdxHorizontalRulerControl::CreateMouseController() {
  return std::make_unique<TdxHorizontalRulerMouseHandler>(*this);
}

void TdxHorizontalRulerControl::SetPreviewViewInfo(const TdxSectionProperties& AProperties) {
  // Shows the given properties as if they were the section's, for instance while a margin is
  // dragged; the section in the document is not changed.
  SetViewInfo(CreateViewInfoCore(std::make_unique<TdxSectionProperties>(AProperties)));
  InitializeViewInfo();
  update();
}

// Where the page's left edge lies on the ruler. With the view at 40 and 100 units scrolled away
// the sum is -60, so the scale starts left of the window. Needs an active view.
int32_t TdxHorizontalRulerControl::OffsetInPixels() const {
  const auto scrolled = static_cast<int32_t>(ActiveView()->HorizontalScrollController().GetPhysicalLeftInvisibleWidth());
  return LayoutUnitsToPixelsH(Control().GetViewBounds().Left - scrolled);
}

TdxPoint TdxHorizontalRulerControl::ToRulerPoint(const TdxPoint& APixel) const {
  // The inverse of drawing: the pixel offset is taken off before the conversion, since it is
  // itself in pixels. Vertically the ruler has no offset.
  return {PixelsToLayoutUnitsH(APixel.X - OffsetInPixels()), PixelsToLayoutUnitsV(APixel.Y)};
}

void TdxHorizontalRulerControl::ToggleGuideLine(int32_t AValue) {
  // Each call flips the line, so a drag calls this once to show a position and once more with the
  // same value to remove it. Without a caret page nothing happens, and the count of calls stays
  // the caller's concern.
  if (TdxPageViewInfo* page = CaretPageViewInfo()) Control().GetPainter()->DrawReversibleVerticalLine(AValue, *page);
}

void TdxHorizontalRulerControl::InitializePainter() { HorizontalPainter()->Initialize(*HorizontalViewInfo()); }

bool TdxHorizontalRulerControl::CanUpdate() {
  // The caret must be resolved first, because the index getters read its layout unchecked; the
  // short-circuit ensures that.
  return TryResolveCaret() &&
         MutableCaretIndexes().CanUpdateHorizontal(CaretPageIndex(), CaretColumnIndex(), FindEndParagraphIndex());
}

int32_t TdxHorizontalRulerControl::GetRulerHeightInPixels() {
  const TdxRulerPainterBase& painter = *Painter();
  // The paddings are in layout units and are converted, while the display bounds are already in
  // pixels and are added as they are.
  return LayoutUnitsToPixelsV(painter.GetPaddingTop() + painter.GetPaddingBottom()) +
         ViewInfo()->DisplayClientBounds().Height();
}

void TdxHorizontalRulerControl::SetRulerHeightInPixels(int32_t AValue) { resize(width(), AValue); }

int32_t TdxHorizontalRulerControl::GetFirstPageClientWidth() const {
  TzaDiveDizuView* view = ActiveView();
  // Zero stands for no view as well as for a view that has no pages yet.
  if (!view || view->GetPageViewInfos().GetCount() == 0) return 0;
  return view->GetPageViewInfos().First()->ClientBounds().Width();
}

TdxPoint TdxHorizontalRulerControl::GetPhysicalPoint(const TdxPoint& APoint) const {
  // Unlike ToRulerPoint this leaves the horizontal scroll out: it gives a position in the view,
  // not on the page. The view's left edge is in layout units, so it is subtracted after the
  // conversion.
  return {PixelsToLayoutUnitsH(APoint.X) - Control().GetViewBounds().Left, PixelsToLayoutUnitsV(APoint.Y)};
}

void TdxHorizontalRulerControl::DrawRuler(TdxGraphics& AGraphics) {
  TdxRulerControlBase::DrawRuler(AGraphics);
  // Without a caret page there is nothing to measure against, so only the background is drawn.
  if (!CaretPageViewInfo()) return;
  HorizontalPainter()->DrawInPixels(AGraphics, *HorizontalViewInfo(),
                                    TdxPointF{static_cast<float>(OffsetInPixels()), 0});
  // The toggle gets no offset, so it stays in its place while the scale moves with horizontal
  // scrolling.
  HorizontalPainter()->DrawTabTypeToggle(AGraphics, *HorizontalViewInfo());
}

// ---- TdxVerticalRulerControl ----

TdxVerticalRulerControl::TdxVerticalRulerControl(TdxCustomDiveDizuControl& AControl)
    : TdxRulerControlHost(AControl) {
  Initialize();
  InitializeViewInfo();
}

TdxVerticalRulerControl::~TdxVerticalRulerControl() { DestroyControl(); }

std::unique_ptr<TdxRulerPainterBase> TdxVerticalRulerControl::CreatePainter() {
  return std::make_unique<TdxVerticalRulerPainter>(*this);
}

std::unique_ptr<TdxOrientation> TdxVerticalRulerControl::CreateOrientation() const {
  return std::make_unique<TdxVerticalOrientation>();
}

TdxVerticalRulerViewInfo* TdxVerticalRulerControl::VerticalViewInfo() const {
  return static_cast<TdxVerticalRulerViewInfo*>(ViewInfo());
}

TdxVerticalRulerPainter* TdxVerticalRulerControl::VerticalPainter() const {
  return static_cast<TdxVerticalRulerPainter*>(Painter());
}

std::vector<int32_t> TdxVerticalRulerControl::GetTableVerticalPositions() const {
  std::vector<int32_t> result;
  const TdxTableCellViewInfo* cell = GetTableCellViewInfo();
  if (!cell) return result;
  const TdxTableCellVerticalAnchorCollection& anchors = cell->TableViewInfo().Anchors();
  // Starts at 1 to leave out the table's top edge: anchors at 0, 200 and 350 give 200 and 350.
  // Missing anchors are skipped, so the result can be shorter than the row count.
  for (int32_t i = 1; i < anchors.Count(); ++i)
    if (const TdxTableCellVerticalAnchor* anchor = anchors.GetItem(i)) result.push_back(anchor->VerticalPosition());
  return result;
}

std::unique_ptr<TdxRulerViewInfoBase> TdxVerticalRulerControl::CreateViewInfo() {
  const TdxCustomPieceTable& pieceTable = *DocumentModel().GetSelection()->PieceTable();
  TdxTableCellViewInfo* cell = GetTableCellViewInfo();
  // Outside a table the positions are empty and the table pointer is null, and the ruler then
  // describes the page alone.
  return std::make_unique<TdxVerticalRulerViewInfo>(*this, GetTableVerticalPositions(), pieceTable.GetIsMain(),
                                                    std::make_unique<TdxSectionProperties>(*GetSection(pieceTable)),
                                                    cell ? &cell->TableViewInfo() : nullptr);
}

std::unique_ptr<TdxRulerMouseController> TdxVerticalRulerControl::CreateMouseController() {
  return std::make_unique<TdxVerticalRulerMouseHandler>(*this);
}

void TdxVerticalRulerControl::SetPreviewViewInfo(const TdxSectionProperties& AProperties) {
  // Refers into the view info that is about to be replaced. It is read in full before SetViewInfo
  // runs, and table data is carried over from it rather than looked up again.
  const TdxVerticalRulerViewInfo& current = *VerticalViewInfo();
  SetViewInfo(std::make_unique<TdxVerticalRulerViewInfo>(*this, current.TableVerticalPositions(),
                                                         current.IsMainPieceTable(),
                                                         std::make_unique<TdxSectionProperties>(AProperties),
                                                         current.TableViewInfo()));
  InitializeViewInfo();
  update();
}

bool TdxVerticalRulerControl::OffsetInPixels(int32_t& AOffset) const {
  const TdxPageViewInfo* page = CaretPageViewInfo();
  // The page's top within the view is added to the view's own top, both in layout units, before
  // the conversion: 30 and 200 give 230. The offset is left alone when the caret has no page.
  if (page) AOffset = LayoutUnitsToPixelsV(Control().GetViewBounds().Top + page->ClientBounds().Top);
  return page != nullptr;
}

TdxPoint TdxVerticalRulerControl::ToRulerPoint(const TdxPoint& APixel) const {
  int32_t offset = 0;
  // The result is ignored on purpose: without a caret page the offset stays 0, and the point is
  // measured from the top of the ruler.
  OffsetInPixels(offset);
  return {PixelsToLayoutUnitsH(APixel.X), PixelsToLayoutUnitsV(APixel.Y - offset)};
}

void TdxVerticalRulerControl::ToggleGuideLine(int32_t AValue) {
  // Horizontal, because a position on the vertical ruler marks a height on the page. It flips on
  // every call, like its counterpart.
  if (TdxPageViewInfo* page = CaretPageViewInfo()) Control().GetPainter()->DrawReversibleHorizontalLine(AValue, *page);
}

void TdxVerticalRulerControl::InitializePainter() { VerticalPainter()->Initialize(*VerticalViewInfo()); }

bool TdxVerticalRulerControl::CanUpdate() {
  return TryResolveCaret() && MutableCaretIndexes().CanUpdateVertical(CaretPageIndex());
}

// The ruler size is in layout units here, unlike the display bounds that the horizontal ruler adds
// in pixels.
int32_t TdxVerticalRulerControl::GetRulerWidthInPixels() { return LayoutUnitsToPixelsH(VerticalViewInfo()->GetRulerSize()); }

void TdxVerticalRulerControl::SetRulerWidthInPixels(int32_t AValue) { resize(AValue, height()); }

bool TdxVerticalRulerControl::TryGetEditedHeaderFooterBounds(TdxRect& ABounds) const {
  if (!TryResolveCaret()) return false;
  const TdxPage* page = ActiveCaret()->LayoutPosition().Page();
  const TdxCustomPieceTable* pieceTable = DocumentModel().GetSelection()->PieceTable();
  // The edited area is recognized by its piece table being the one the selection is in. Only the
  // caret's page is searched; either area may be absent, and in the body text neither matches and
  // the result is false.
  for (const TdxPageArea* area : {page->Header(), page->Footer()})
    if (area && area->GetPieceTable() == pieceTable) {
      ABounds = area->Bounds();
      return true;
    }
  return false;
}

TdxPoint TdxVerticalRulerControl::GetPhysicalPoint(const TdxPoint& APoint) const {
  // Counterpart of the horizontal version: the view's top is taken off after the conversion, and
  // the page's own position is not considered.
  return {PixelsToLayoutUnitsH(APoint.X), PixelsToLayoutUnitsV(APoint.Y) - Control().GetViewBounds().Top};
}

void TdxVerticalRulerControl::DrawRuler(TdxGraphics& AGraphics) {
  TdxRulerControlBase::DrawRuler(AGraphics);
  int32_t offset = 0;
  // The offset hangs on the caret's page, so without one the ruler shows only its background.
  if (!OffsetInPixels(offset)) return;
  VerticalPainter()->DrawInPixels(AGraphics, *VerticalViewInfo(), TdxPointF{0, static_cast<float>(offset)});
}

void AttachRulers(TdxCustomDiveDizuControl& AControl) {
  // Ownership of both rulers passes to the control. Their constructors already read its document,
  // selection and section, so these must exist before this is called.
  AControl.SetHorizontalRuler(std::make_unique<TdxHorizontalRulerControl>(AControl));
  AControl.SetVerticalRuler(std::make_unique<TdxVerticalRulerControl>(AControl));
}
