#pragma once

// The Font dialog's underline-style list: "(none)" and sixteen underline styles, each
// item drawn as a sample by the editor's own pattern-line painter on the Qt canvas.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "model/zaDiveDizu.DocumentModel.PatternLine.h"
#include "view/zaDiveDizu.View.PatternLinePainters.h"

#include <QComboBox>

#include <vector>

class QPainter;

// Draws screen samples: layout units are pixels. Its parameters are its own, one
// set per converter class for the whole run.
class TdxScreenCharacterLinePainter : public TzaDiveDizuPatternLinePainter {
public:
  TdxScreenCharacterLinePainter(IdxPatternLinePaintingSupport& APainter,
                                const TdxDocumentLayoutUnitConverter& AUnitConverter)
      : TzaDiveDizuPatternLinePainter(APainter, AUnitConverter, GetParametersTable()) {}
  static TdxPatternLinePainterParametersTable& GetParametersTable();
};

// The enumeration name of an underline type ("Single", "ThickDashDotted", ...).
TdxString GetUnderlineTypeName(TzaDiveDizuUnderlineType AType);

class TdxUnderlinePainterHelper {
public:
  struct TItem {
    TdxString Text;
    const TdxUnderline* Underline;
  };

  const TdxUnderlineRepository* GetUnderlineRepository() const { return FUnderlineRepository; }
  // Refills the items from AValue when one is given.
  void SetUnderlineRepository(const TdxUnderlineRepository* AValue);
  const std::vector<TItem>& Items() const { return FItems; }
  // The list shows a copy of the items and draws each as a sample.
  void Subscribe(QComboBox* AControl);
  QComboBox* Control() const { return FControl; }

  // None when no item is chosen.
  TdxNullableValue<TzaDiveDizuUnderlineType> GetUnderlineType() const;
  // Chooses the last item of that type; no item for no value.
  void SetUnderlineType(TdxNullableValue<TzaDiveDizuUnderlineType> AValue);
  // Without a text the item shows the type's enumeration name.
  void AddItem(TzaDiveDizuUnderlineType AType, const TdxString& AText = {});

  // The thick styles' samples are two pixels thick, every other one pixel.
  static int32_t GetUnderlineThickness(const TdxUnderline& AUnderline);
  // The line's band for the item rectangle, centred in it vertically and never
  // thinner than AThickness.
  static TdxRect CalculateCenteredUnderlineBounds(const TdxUnderline& AUnderline, const TdxRect& AItemBounds,
                                                  int32_t AThickness);
  void DrawUnderlineItem(QPainter& APainter, const QRect& ABounds, int32_t AIndex, bool ASelected) const;

private:
  void InitItems();
  void PopulateItems();
  void DrawUnderlineItemCore(QPainter& APainter, const QRect& ABounds, const TdxUnderline& AUnderline,
                             TdxAlphaColor AColor) const;

  std::vector<TItem> FItems;
  QComboBox* FControl = nullptr;
  const TdxUnderlineRepository* FUnderlineRepository = nullptr;
};

// A drop-down list whose closed box shows the chosen item's sample too.
class TdxUnderlineComboBox : public QComboBox {
public:
  explicit TdxUnderlineComboBox(QWidget* AParent = nullptr) : QComboBox(AParent) {}
  void SetPainterHelper(const TdxUnderlinePainterHelper* AValue) { FHelper = AValue; }

protected:
  void paintEvent(QPaintEvent* AEvent) override;

private:
  const TdxUnderlinePainterHelper* FHelper = nullptr;
};
