// The stories laid out inside objects of the page: text boxes and paragraph frames.

#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"

#include "layout/zaDiveDizu.LayoutEngine.DocumentPrinter.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjectPosition.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <cmath>

namespace {

using TFit = TdxCanFitCurrentRowToColumnResult;
// Passed both as the column height and as the limit to Format, so a story runs on in one column
// however long it is; the height it reached comes back as Format's result and is put into the
// bounds afterwards.
constexpr int32_t UnlimitedHeight = TdxTextBoxFloatingObjectContentPrinter::UnlimitedHeight;

void MoveRect(TdxRect& ARect, int32_t ADeltaX, int32_t ADeltaY) {
  ARect.Left += ADeltaX;
  ARect.Right += ADeltaX;
  ARect.Top += ADeltaY;
  ARect.Bottom += ADeltaY;
}

// Works on a copy, so a rectangle read from a box by reference can be moved and handed back to its
// setter without changing the box in between.
TdxRect Moved(TdxRect ARect, int32_t ADeltaX, int32_t ADeltaY) {
  MoveRect(ARect, ADeltaX, ADeltaY);
  return ARect;
}

// Visits columns in page, area and column order. The action gets references into the layout and
// may change bounds, but it must not add or remove pages, areas or columns, as the loops read the
// counts while they run.
template <class TAction>
void ForEachColumn(TdxDocumentLayout& ALayout, const TAction& AAction) {
  TdxPageCollection& pages = ALayout.Pages();
  for (int32_t p = 0; p < pages.GetCount(); ++p) {
    TdxPageAreaCollection& areas = pages.GetItem(p)->Areas();
    for (int32_t a = 0; a < areas.GetCount(); ++a) {
      TdxColumnCollection& columns = areas.GetItem(a)->Columns();
      for (int32_t c = 0; c < columns.GetCount(); ++c) AAction(*areas.GetItem(a), *columns.GetItem(c));
    }
  }
}

// Columns, rows and boxes each hold page coordinates horizontally, so all three levels shift by
// the same amount. Areas are not moved here: SetFirstAreaSize, called afterwards, places the first
// area at its column's left edge.
void MoveLayoutHorizontally(TdxDocumentLayout& ALayout, int32_t ADeltaX) {
  if (ADeltaX == 0) return;
  ForEachColumn(ALayout, [&](TdxPageArea&, TdxColumn& AColumn) {
    AColumn.SetBounds(Moved(AColumn.Bounds(), ADeltaX, 0));
    TdxRowCollection& rows = AColumn.GetRows();
    for (int32_t r = 0; r < rows.GetCount(); ++r) {
      TdxRow& row = *rows.GetItem(r);
      row.SetBounds(Moved(row.Bounds(), ADeltaX, 0));
      for (int32_t b = 0; b < row.Boxes().GetCount(); ++b) {
        TdxBox& box = *row.Boxes().GetItem(b);
        box.SetBounds(Moved(box.Bounds(), ADeltaX, 0));
      }
    }
  });
}

// The first area of a story's own layout takes the height its story reached, its first column
// the size it keeps.
// The area covers the box's column, not the page's margins the box was laid out on:
// hit tests of the box's text look for the point in the area first.
void SetFirstAreaSize(TdxDocumentLayout& ALayout, int32_t AAreaHeight, const TdxSize& AColumnSize) {
  TdxPage* page = ALayout.Pages().First();
  TdxPageArea* area = page ? page->Areas().First() : nullptr;
  if (!area) return;
  TdxColumn* column = area->Columns().First();
  if (!column) {
    // Without a column there is no origin or width to take, so the area keeps its own and only its
    // height changes.
    area->SetBounds(TdxRect::CreateSize(area->Bounds().Left, area->Bounds().Top, area->Bounds().Width(), AAreaHeight));
    return;
  }
  // Copied before the bounds are replaced. A column already shifted with its rows passes its new
  // place on to the area, and only right and bottom depend on the sizes given.
  const TdxPoint origin{column->Bounds().Left, column->Bounds().Top};
  area->SetBounds(TdxRect::CreateSize(origin.X, origin.Y, AColumnSize.cx, AAreaHeight));
  column->SetBounds(TdxRect::CreateSize(origin.X, origin.Y, AColumnSize.cx, AColumnSize.cy));
}

// An upright text box turned by about a quarter (either way) runs its text across its height.
bool IsTurnedSideways(float AAngle) {
  // The double remainder brings negative and large angles into 0 to 360: -90 becomes 270, which
  // lies in the second range, and 450 becomes 90, in the first. 45 counts as sideways, 135 does
  // not.
  const float angle = std::fmod(std::fmod(AAngle, 360.0f) + 360.0f, 360.0f);
  return (angle >= 45 && angle < 135) || (angle >= 225 && angle < 315);
}

// The widest row of a story laid out from its column's left edge.
int32_t WidestRow(TdxDocumentLayout& ALayout) {
  int32_t widest = 0;
  ForEachColumn(ALayout, [&](TdxPageArea&, TdxColumn& AColumn) {
    const TdxRowCollection& rows = AColumn.GetRows();
    for (int32_t r = 0; r < rows.GetCount(); ++r) {
      const TdxRow& row = *rows.GetItem(r);
      // Measured to the last box and not to the row's own right edge, which reaches to the
      // paragraph's right indent however short the text is. Rows without boxes are skipped, so a
      // story with no boxes gives 0.
      if (!row.Boxes().IsEmpty()) widest = std::max(widest, row.Boxes().Last()->Bounds().Right - AColumn.Bounds().Left);
    }
  });
  return widest;
}

}  // namespace

// ---- text boxes -----------------------------------------------------------------------------

TdxSize TdxRowsController::GetColumnSize(const TdxFloatingObjectBox& ABox, const TdxFloatingObjectAnchorRun& ARun,
                                         bool AFormatting) const {
  // The caller must have made sure that the run holds a text box; FormatFloatingObjectTextBox does
  // so with its dynamic_cast before it asks for a size.
  const auto& content = static_cast<const TdxTextBoxFloatingObjectContent&>(ARun.GetContent());
  const TdxRect& bounds = ABox.ContentBounds();
  const TdxTextBoxProperties& properties = content.TextBoxProperties();
  // The height stays unlimited for AFormatting true and false alike, because the shape follows its
  // text and not the other way round.
  if (properties.GetResizeShapeToFitText()) return {bounds.Width(), UnlimitedHeight};
  if (properties.GetUpright()) {
    // The sides change places for a sideways box: content bounds 300 wide and 100 high give a
    // column 100 wide, with no limit on how far its rows may run.
    if (IsTurnedSideways(ABox.RotationAngle())) return {bounds.Height(), UnlimitedHeight};
    return {bounds.Width(), bounds.Height()};
  }
  // Text that does not fit must still be laid out to its end, so the limit is lifted while
  // formatting; the second call, after formatting, gives the column the box's real height.
  return {bounds.Width(), AFormatting ? UnlimitedHeight : bounds.Height()};
}

// Lays the text box's story out in a printer of its own, starting at the top left of the content
// bounds, and hands the finished layout to the box. Content that is not a text box is left alone.
void TdxRowsController::FormatFloatingObjectTextBox(TdxFloatingObjectBox& ABox, TdxFloatingObjectAnchorRun& ARun,
                                                    TdxFloatingObjectAnchorBox& AAnchorBox) {
  auto* content = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&ARun.GetContent());
  if (!content) return;
  TdxPage* page = FColumnController->GetPageAreaController().GetPageController().GetPages().Last();
  TdxTextBoxFloatingObjectContentPrinter printer(content->TextBox(), FColumnController->GetMeasurer(), page);
  const TdxRect& bounds = ABox.ContentBounds();
  printer.SetColumnLocation({bounds.Left, bounds.Top});
  printer.SetColumnSize(GetColumnSize(ABox, ARun, true));
  const int32_t height = printer.Format(UnlimitedHeight);
  // -1 means the printer reports no frame paragraph; the value held here is then kept.
  if (printer.FrameParagraphIndex() != -1) FFrameParagraphIndex = printer.FrameParagraphIndex();
  // The box must own its layout before the resize below, which moves the story through ABox when
  // the box is centred or bottom-aligned.
  ABox.SetDocumentLayout(printer.TakeDocumentLayout());
  if (content->TextBoxProperties().GetResizeShapeToFitText())
    ResizeFloatingObjectBoxToFitText(ABox, ARun, AAnchorBox, height);
  // The size is asked for again after the resize, since that may have changed the content bounds
  // it is worked out from.
  SetFirstAreaSize(*ABox.DocumentLayout(), height, GetColumnSize(ABox, ARun, false));
}

// Makes the box as high as its text; the difference may be negative, and then the box shrinks. The
// anchor box changes first and the floating box copies its rectangles at the end.
void TdxRowsController::ResizeFloatingObjectBoxToFitText(TdxFloatingObjectBox& ABox, TdxFloatingObjectAnchorRun& ARun,
                                                         TdxFloatingObjectAnchorBox& AAnchorBox, int32_t AHeight) {
  const int32_t delta = AHeight - ABox.ContentBounds().Height();
  if (delta == 0) return;
  AAnchorBox.IncreaseHeight(delta);
  using V = TzaDiveDizuShapeVerticalAlignment;
  const V alignment = ARun.GetFloatingObjectProperties().GetVerticalPositionAlignment();
  // Has to run while ABox still holds the old content bounds, because the correction takes the
  // growth from the difference between the two boxes. After the copies below it would be zero.
  if (alignment == V::Center || alignment == V::Bottom) CorrectFloatingObjectTextBoxVerticalPosition(ABox, AAnchorBox);
  ABox.SetBounds(AAnchorBox.ShapeBounds());
  ABox.SetExtendedBounds(AAnchorBox.ActualBounds());
  ABox.SetContentBounds(AAnchorBox.ContentBounds());
  ABox.SetActualSizeBounds(AAnchorBox.GetActualSizeBounds());
}

// A box centred or bottom-aligned on its base keeps that alignment at its new height: it moves
// up by half or all of its growth, and its story with it.
void TdxRowsController::CorrectFloatingObjectTextBoxVerticalPosition(TdxFloatingObjectBox& ABox,
                                                                     TdxFloatingObjectAnchorBox& AAnchorBox) {
  const int32_t growth = AAnchorBox.ContentBounds().Height() - ABox.ContentBounds().Height();
  TdxFloatingObjectAnchorRun& run = *AAnchorBox.GetFloatingObjectRun(*FPieceTable);
  const bool centred =
      run.GetFloatingObjectProperties().GetVerticalPositionAlignment() == TzaDiveDizuShapeVerticalAlignment::Center;
  // For content growing from 100 to 160, a centred box moves by -30 and a bottom-aligned one by
  // -60. Halving drops the remainder, so a growth of 61 also moves a centred box by -30.
  const int32_t delta = centred ? -(growth / 2) : -growth;
  // All five rectangles move by the same amount to keep their distances from each other; the
  // caller then copies four of them to the floating box.
  AAnchorBox.SetBounds(Moved(AAnchorBox.Bounds(), 0, delta));
  AAnchorBox.SetShapeBounds(Moved(AAnchorBox.ShapeBounds(), 0, delta));
  AAnchorBox.SetActualBounds(Moved(AAnchorBox.ActualBounds(), 0, delta));
  AAnchorBox.SetContentBounds(Moved(AAnchorBox.ContentBounds(), 0, delta));
  AAnchorBox.SetActualSizeBounds(Moved(AAnchorBox.GetActualSizeBounds(), 0, delta));
  if (TdxDocumentLayout* layout = ABox.DocumentLayout()) layout->Pages().MoveVertically(delta);
}

// ---- paragraph frames -------------------------------------------------------------------------

TdxCanFitCurrentRowToColumnResult TdxRowsController::CanFitCurrentRowWithFrameToColumn(const TdxBoxInfo& ABoxInfo) {
  // The page cut is tested before the frame, so a frame behind the cut moves on without being
  // positioned or added to the layout.
  if (IsBehindPageCut(ABoxInfo)) return TFit::PlainRowNotFitted;
  if (auto* frame = dynamic_cast<TdxParagraphFrameBox*>(ABoxInfo.Box()); frame && frame->HasFrameProperties())
    return CanFitParagraphFrame(ABoxInfo, FCurrentColumn->GetRows().IsEmpty()) ? TFit::RowFitted
                                                                               : TFit::RestartDueFloatingObject;
  return FHorizontalPositionController->CanFitCurrentRowToColumn(CalcNewCurrentRowHeight(ABoxInfo));
}

// Uses the extended bounds, as these are the frame's outermost reach among the rows that have to
// make way for it.
TdxDocumentModelPosition TdxRowsController::CalculateRestartPositionDueParagraphFrame(TdxParagraphFrameBox& ABox) {
  return CalculateRestartPosition(ABox.ExtendedBounds());
}

// A frame over rows laid out before it restarts formatting from the first row it covers, once:
// it is then locked in the layout.
bool TdxRowsController::CanFitParagraphFrame(const TdxBoxInfo& ABoxInfo, bool ALastPageIsEmpty) {
  auto& frame = static_cast<TdxParagraphFrameBox&>(*ABoxInfo.Box());
  const TdxSimpleParagraph& paragraph = frame.GetParagraph();
  // A locked frame has already been added to the layout, so the rows before it were laid out with
  // it in place. Answering true here ends what would otherwise be an endless round of restarts.
  if (const TdxParagraphFrameBox* placed = FParagraphFramesLayout->GetFloatingObject(paragraph);
      placed && placed->LockPosition())
    return true;
  frame.SetWasRestart(false);
  // The bounds must be up to date before the restart position is worked out from them.
  SizeAndPositionController().UpdateParagraphFrameBox(frame);
  const std::unique_ptr<TdxMergedFrameProperties> properties = frame.GetFrameProperties();
  // With nothing laid out yet there is nothing to lay out again, and a frame without wrapping does
  // not push rows aside.
  if (ALastPageIsEmpty || properties->Info().GetTextWrapType() == TdxParagraphFrameTextWrapType::None) return true;
  const TdxDocumentModelPosition restart = CalculateRestartPositionDueParagraphFrame(frame);
  if (!restart.GetIsValid()) return true;
  FLastRestartDueToFloatingObjectModelPosition = restart;
  // Going back to the frame's own first run would only bring formatting to this same place again.
  if (restart.RunIndex() == paragraph.GetFirstRunIndex()) return true;
  // The frame is added even when the second test then forbids the restart. A frame whose paragraph
  // is in the layout already makes the first test fail, and formatting goes on.
  if (!AddParagraphFrameToLayout(frame, ABoxInfo) || !CanRestartDueFloatingObject()) return true;
  frame.SetWasRestart(true);
  FRestartModelPosition = restart;
  return false;
}

// One frame per paragraph: a second request for the same paragraph changes nothing and returns
// false. The lock set for wrapping frames is what CanFitParagraphFrame looks for when formatting
// comes round to the frame again.
bool TdxRowsController::AddParagraphFrameToLayout(TdxParagraphFrameBox& AParagraphFrameBox, const TdxBoxInfo& ABoxInfo) {
  if (FParagraphFramesLayout->ContainsParagraph(AParagraphFrameBox.GetParagraph())) return false;
  AddParagraphFrameToLayoutCore(AParagraphFrameBox, ABoxInfo);
  const std::unique_ptr<TdxMergedFrameProperties> properties = AParagraphFrameBox.GetFrameProperties();
  if (properties->Info().GetTextWrapType() != TdxParagraphFrameTextWrapType::None) AParagraphFrameBox.SetLockPosition(true);
  return true;
}

void TdxRowsController::AddParagraphFrameToLayoutCore(TdxParagraphFrameBox& ABox, const TdxBoxInfo& ABoxInfo) {
  ABox.SetStartPos(ABoxInfo.StartPos());
  // When the box info carries a different frame box, its rectangles are the computed ones and are
  // copied before the text is laid out inside them.
  if (const auto* computed = dynamic_cast<const TdxParagraphFrameBox*>(ABoxInfo.Box()); computed && computed != &ABox) {
    ABox.SetBounds(computed->Bounds());
    ABox.SetContentBounds(computed->ContentBounds());
    ABox.SetExtendedBounds(computed->ExtendedBounds());
    ABox.SetActualSizeBounds(computed->GetActualSizeBounds());
  }
  // Formatting comes first because it can still change the frame's height, width and left edge;
  // the position controller made last then works with the final bounds.
  FormatParagraphFrameTextBox(ABox);
  FParagraphFramesLayout->AddParagraphFrameBox(&ABox);
  RecreateHorizontalPositionController();
}

TdxSize TdxRowsController::GetParagraphFrameColumnSize(const TdxParagraphFrameBox& ABox,
                                                       const TdxMergedFrameProperties& AProperties) const {
  // A width of 0 means that the frame names none: its text gets the full width of the current
  // column, and the frame is fitted to its widest row afterwards.
  const int32_t width = AProperties.Info().GetWidth() != 0 ? ABox.ContentBounds().Width() : FCurrentColumn->Bounds().Width();
  return {width, UnlimitedHeight};
}

void TdxRowsController::FormatParagraphFrameTextBox(TdxParagraphFrameBox& ABox) {
  const std::unique_ptr<TdxMergedFrameProperties> properties = ABox.GetFrameProperties();
  TdxPage* page = FColumnController->GetPageAreaController().GetPageController().GetPages().Last();
  TdxTextBoxFloatingObjectContentPrinter printer(*ABox.PieceTable()->ContentType(), FColumnController->GetMeasurer(), page);
  // The printer is given the content type of the frame's piece table and not a story of its own,
  // so it has to be told at which paragraph the frame begins.
  printer.SetFrameParagraphIndex(ABox.ParagraphIndex());
  printer.SetColumnLocation({ABox.ContentBounds().Left, ABox.ContentBounds().Top});
  printer.SetColumnSize(GetParagraphFrameColumnSize(ABox, *properties));
  const int32_t height = printer.Format(UnlimitedHeight);
  if (printer.FrameParagraphIndex() != -1) FFrameParagraphIndex = printer.FrameParagraphIndex();
  std::unique_ptr<TdxDocumentLayout> layout = printer.TakeDocumentLayout();
  // Height first, then width, then the area: the width step may shift the column and its rows, and
  // SetFirstAreaSize reads both the final content bounds and the shifted column.
  SetActualBoundsForEmptyHeightFrameBox(ABox, *properties, height);
  if (properties->Info().GetWidth() == 0) SetActualBoundsForEmptyWidthFrameBox(ABox, *properties, *layout);
  SetFirstAreaSize(*layout, ABox.ContentBounds().Height(), {ABox.ContentBounds().Width(), ABox.ContentBounds().Height()});
  ABox.SetDocumentLayout(std::move(layout));
}

// Auto takes the height of the frame's rows; AtLeast takes it only when it is the larger.
void TdxRowsController::SetActualBoundsForEmptyHeightFrameBox(TdxParagraphFrameBox& ABox,
                                                              const TdxMergedFrameProperties& AProperties, int32_t AHeight) {
  using R = TdxParagraphFrameHorizontalRule;
  const R rule = AProperties.Info().GetHorizontalRule();
  const int32_t current = ABox.ContentBounds().Height();
  if (rule == R::Exact || (rule == R::AtLeast && AHeight <= current)) return;
  // Negative under Auto when the rows are lower than the frame. Only the bottoms move, all by the
  // same amount, so the top stays put and the margins between the four rectangles are kept.
  const int32_t delta = AHeight - current;
  const auto grown = [delta](TdxRect ARect) {
    ARect.Bottom += delta;
    return ARect;
  };
  ABox.SetBounds(grown(ABox.Bounds()));
  ABox.SetContentBounds(grown(ABox.ContentBounds()));
  ABox.SetExtendedBounds(grown(ABox.ExtendedBounds()));
  ABox.SetActualSizeBounds(grown(ABox.GetActualSizeBounds()));
}

// A frame placed with no width takes its widest row: a centred one moves left by half the
// width it gains, a right-aligned one by all of it, and its rows with it.
void TdxRowsController::SetActualBoundsForEmptyWidthFrameBox(TdxParagraphFrameBox& ABox,
                                                             const TdxMergedFrameProperties& AProperties,
                                                             TdxDocumentLayout& ALayout) {
  using A = TdxParagraphFrameHorizontalPositionAlignment;
  const int32_t gain = WidestRow(ALayout) - ABox.ContentBounds().Width();
  const A alignment = AProperties.Info().GetHorizontalPositionAlignment();
  // With content at 300 and no width, a widest row of 120 gives a gain of 120. Centred, the shift
  // is -60 and the frame spans 240 to 360; right-aligned it is -120 and it spans 180 to 300. Other
  // alignments keep their left edge.
  const int32_t shift = alignment == A::Center ? -(gain / 2) : (alignment == A::Right || alignment == A::Outside) ? -gain : 0;
  const auto widened = [gain, shift](TdxRect ARect) {
    ARect.Left += shift;
    ARect.Right += shift + gain;
    return ARect;
  };
  ABox.SetBounds(widened(ABox.Bounds()));
  ABox.SetContentBounds(widened(ABox.ContentBounds()));
  ABox.SetExtendedBounds(widened(ABox.ExtendedBounds()));
  ABox.SetActualSizeBounds(widened(ABox.GetActualSizeBounds()));
  // The rows move by the shift alone, as their own widths have not changed.
  MoveLayoutHorizontally(ALayout, shift);
}
