#pragma once

// The Borders and Shading dialog's engine half: the six lines and the fill colour read
// from the selected cells, the preset they form, and how OK writes them back through
// the cell border commands (one undo step).

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"

#include <array>
#include <optional>

class TdxDocumentModel;
class TdxSelectedCellsCollection;
struct TdxControlCommandClass;
class TdxToggleTableCellsBordersCommandBase;

enum class TdxSetMode : uint8_t { None = 0, Box = 1, All = 2, Grid = 3, Custom = 4 };
// The index of the six lines everywhere in the dialog.
enum class TdxTableCellBorderLine : uint8_t { Up = 0, Down = 1, HorizontalIn = 2, Left = 3, Right = 4, VerticalIn = 5 };
inline constexpr size_t TableCellBorderLineCount = 6;
// What the preview shows for a line.
enum class TdxBorderLineState : uint8_t { Known = 0, Unknown = 1, No = 2 };

// A line without value: the cells differ there. Style None: explicitly no border.
using TdxBorderLine = std::optional<TdxBorderInfo>;
using TdxBorderLines = std::array<TdxBorderLine, TableCellBorderLineCount>;

class TdxBorderShadingFormControllerParameters : public TdxFormControllerParameters {
public:
  TdxBorderShadingFormControllerParameters(IzaDiveDizuControl* AControl, TdxSelectedCellsCollection* ASelectedCells,
                                           TdxDocumentModel* ADocumentModel)
      : TdxFormControllerParameters(AControl), FSelectedCells(ASelectedCells), FDocumentModel(ADocumentModel) {}
  TdxSelectedCellsCollection* SelectedCells() const { return FSelectedCells; }
  TdxDocumentModel* DocumentModel() const { return FDocumentModel; }

private:
  TdxSelectedCellsCollection* FSelectedCells;
  TdxDocumentModel* FDocumentModel;
};

class TdxBorderShadingFormController : public TdxFormController {
public:
  explicit TdxBorderShadingFormController(const TdxBorderShadingFormControllerParameters& AControllerParameters);

  // The lines with a value through the cell border commands, then the fill; one step.
  void ApplyChanges() override;

  // The fill, or the empty colour 0 when the cells differ.
  TdxAlphaColor GetActiveColor() const { return FFillColor.value_or(0); }
  // The first line with a style other than None; else the document's current table border.
  TdxBorderInfo GetInitialBorder() const;
  TdxSetMode GetModeState() const;
  bool IsModeStateNone() const;
  bool IsModeStateAll() const;
  bool IsModeStateBox() const;
  bool IsModeStateGrid() const;
  // Style, colour and width agree.
  static bool AreEqual(const TdxBorderInfo& A, const TdxBorderInfo& B);

  const TdxBorderLine& BorderLine(TdxTableCellBorderLine ALine) const { return FBorderLines[Index(ALine)]; }
  void SetBorderLine(TdxTableCellBorderLine ALine, const TdxBorderLine& AValue) { FBorderLines[Index(ALine)] = AValue; }
  bool BorderLineHorizontalInVisible() const { return FBorderLineHorizontalInVisible; }
  bool BorderLineVerticalInVisible() const { return FBorderLineVerticalInVisible; }
  const TdxNullableValue<TdxAlphaColor>& FillColor() const { return FFillColor; }
  void SetFillColor(TdxAlphaColor AValue) { FFillColor = AValue; }
  TdxSetMode SetModeButton() const { return FSetModeButton; }
  int32_t GridWidth() const { return FGridWidth; }
  TdxDocumentModel* DocumentModel() const { return FDocumentModel; }

private:
  static size_t Index(TdxTableCellBorderLine ALine) { return static_cast<size_t>(ALine); }
  void InitializeController();
  bool HasStyle(TdxTableCellBorderLine ALine) const;
  bool HasStyle(TdxTableCellBorderLine ALine, TdxBorderLineStyle AStyle) const;
  bool AgreesWithUp(TdxTableCellBorderLine ALine) const;
  bool IsInsideVisible() const { return FBorderLineHorizontalInVisible || FBorderLineVerticalInVisible; }
  bool AreOuterLinesEqual() const;
  void SetBorders(TdxToggleTableCellsBordersCommandBase& ACommand, const TdxBorderInfo& ABorder);
  void ApplyFillColor();

  TdxSelectedCellsCollection* FSelectedCells;
  TdxDocumentModel* FDocumentModel;
  IzaDiveDizuControl* FDiveDizuControl;
  int32_t FGridWidth = 0;
  TdxSetMode FSetModeButton = TdxSetMode::Custom;
  TdxBorderLines FBorderLines;
  bool FBorderLineHorizontalInVisible = false;
  bool FBorderLineVerticalInVisible = false;
  TdxNullableValue<TdxAlphaColor> FFillColor;
};
