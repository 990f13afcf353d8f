#pragma once

// The editor's mouse pointers and the calculator that picks one for a point of the view.

#include "platform/Platform.Cursor.h"
#include "platform/Platform.Geometry.h"

#include <functional>
#include <memory>

class IdxInnerControl;
class TdxHotZone;
class TdxPieceTable;
class TzaDiveDizuHitTestResult;
class TzaDiveDizuView;

class TzaDiveDizuCursors {
public:
  static constexpr TCursor Default() { return TdxSystemCursors::Default; }
  static constexpr TCursor Cross() { return TdxSystemCursors::Cross; }
  static constexpr TCursor IBeam() { return TdxSystemCursors::IBeam; }
  static constexpr TCursor SizeNESW() { return TdxSystemCursors::SizeNESW; }
  static constexpr TCursor SizeNS() { return TdxSystemCursors::SizeNS; }
  static constexpr TCursor SizeNWSE() { return TdxSystemCursors::SizeNWSE; }
  static constexpr TCursor SizeWE() { return TdxSystemCursors::SizeWE; }
  static constexpr TCursor WaitCursor() { return TdxSystemCursors::HourGlass; }
  static constexpr TCursor Hand() { return TdxSystemCursors::HandPoint; }
  static constexpr TCursor SizeAll() { return TdxSystemCursors::SizeAll; }
  static constexpr TCursor BeginRotate() { return 4401; }
  static constexpr TCursor IBeamItalic() { return 4402; }
  static constexpr TCursor ResizeTableColumn() { return 4403; }
  static constexpr TCursor ResizeTableRow() { return 4404; }
  static constexpr TCursor SelectRow() { return 4405; }
  static constexpr TCursor Rotate() { return 4406; }
  static constexpr TCursor SelectTableColumn() { return 4407; }
  static constexpr TCursor SelectTableCell() { return 4408; }

  // The editor's own pointers with the platform, 4401 to 4408; once at start-up.
  static void Register();
  static void Unregister();
};

// What the control's SetCursor takes: one lasting handle per cursor number.
class TdxCursor {
public:
  explicit TdxCursor(TCursor ANumber) : FNumber(ANumber) {}
  static TdxCursor* Of(TCursor ANumber);
  TCursor Number() const { return FNumber; }

private:
  TCursor FNumber;
};

// What the cursor calculator asks of the enhanced selection manager, which lives
// above the views (commands/) and implements this for the active piece table.
class IdxMouseCursorSelectionRules {
public:
  virtual ~IdxMouseCursorSelectionRules() = default;
  virtual bool ShouldSelectCommentMoreButton(const TzaDiveDizuHitTestResult& AResult) = 0;
  virtual bool ShouldSelectComment(const TzaDiveDizuHitTestResult& AResult) = 0;
  virtual bool ShouldSelectFloatingObject(const TzaDiveDizuHitTestResult& AResult) = 0;
  // A table row border, then a column border, under the point that a sizing command may drag.
  virtual bool ShouldResizeTableRow(IdxInnerControl& AControl, const TzaDiveDizuHitTestResult& AResult) = 0;
  virtual bool ShouldResizeTableCellsHorizontally(IdxInnerControl& AControl,
                                                  const TzaDiveDizuHitTestResult& AResult) = 0;
  virtual bool ShouldSelectEntireTableRow(const TzaDiveDizuHitTestResult& AResult) = 0;
  virtual bool ShouldSelectEntireTableCell(const TzaDiveDizuHitTestResult& AResult) = 0;
  virtual bool ShouldSelectEntireTableColumn(const TzaDiveDizuHitTestResult& AResult) = 0;
  // The point is left of the text.
  virtual bool ShouldSelectEntireRow(const TzaDiveDizuHitTestResult& AResult) = 0;
};

// Makes the rules for a piece table; none when the control offers no selection manager.
using TdxMouseCursorSelectionRulesFactory =
    std::function<std::unique_ptr<IdxMouseCursorSelectionRules>(TdxPieceTable& APieceTable)>;

class TdxMouseCursorCalculator {
public:
  TdxMouseCursorCalculator(TzaDiveDizuView& AView, TdxMouseCursorSelectionRulesFactory ARulesFactory = {})
      : FView(AView), FRulesFactory(std::move(ARulesFactory)) {}

  // Without a result (no character under the point) the nearest page decides.
  TCursor Calculate(const TzaDiveDizuHitTestResult* AHitTestResult, const TdxPoint& APhysicalPoint);
  TCursor CalculateCore(const TzaDiveDizuHitTestResult& AHitTestResult);
  TCursor CalculateHotZoneCursor(const TzaDiveDizuHitTestResult& AHitTestResult);
  TCursor CalculateHotZoneCursorCore(TdxHotZone* AHotZone);
  // The arrow inside the selection (a drag starts there), else the I-beam of the text's slant.
  TCursor CalculateCharacterMouseCursor(const TzaDiveDizuHitTestResult& AHitTestResult);
  bool IsEditable() const;

private:
  std::unique_ptr<IdxMouseCursorSelectionRules> CreateRules() const;

  TzaDiveDizuView& FView;
  TdxMouseCursorSelectionRulesFactory FRulesFactory;
};
