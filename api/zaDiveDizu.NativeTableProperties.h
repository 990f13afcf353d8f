/*
 * Declares the interfaces through which callers format tables, cells and borders, with the classes
 * that carry them out on model objects. The base classes hold the public methods, the unit
 * handling and the cached borders; a derived class supplies the model object through protected
 * virtuals such as GetProperties or the Core methods of a border. The wrappers point at the
 * document and the model objects without owning them, so both must outlive the wrappers. The
 * option enums name the properties that a masked Reset gives up.
 */
#pragma once

// Table and cell formatting through the public API: properties that write straight
// through to model table or cell properties (of table styles, conditional styles and
// the document defaults), with their borders. Each write is one undoable model change.
// Lengths are in the API's unit, border thicknesses in points.

#include "api/zaDiveDizu.NativeApi.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "platform/Platform.EnumSet.h"

#include <optional>

// A forward declaration is enough, because this header uses the document only through pointers and
// references.
class TdxNativeSubDocument;

// The values are ordinals of a set, not bit masks, and are translated before they reach the model.
// The set type below is sized 20, one more than the largest value, 19; a new option needs a larger
// size there and its own place in the translation.
enum class TzaDiveDizuUsedTableFormattingOption : uint8_t {
  UseLeftPadding = 0, UseRightPadding = 1, UseTopPadding = 2, UseBottomPadding = 3, UseCellSpacing = 4,
  UseTableIndent = 5, UseTableLayout = 6, UseTableLook = 7, UsePreferredWidth = 8, UseTableStyleColBandSize = 9,
  UseTableStyleRowBandSize = 10, UseLeftBorder = 11, UseRightBorder = 12, UseTopBorder = 13, UseBottomBorder = 14,
  UseInsideHorizontalBorder = 15, UseInsideVerticalBorder = 16, UseBackgroundColor = 17, UseTableAlignment = 18,
  UseBorders = 19
};
using TzaDiveDizuUsedTableFormattingOptions = TdxEnumSet<TzaDiveDizuUsedTableFormattingOption, 20>;

// Numbered apart from the table options: UseBackgroundColor is 15 here and 17 there. The set size
// of 16 again follows from the largest value.
enum class TzaDiveDizuUsedTableCellFormattingOption : uint8_t {
  UsePreferredWidth = 0, UseNoWrap = 1, UseLeftPadding = 2, UseRightPadding = 3, UseTopPadding = 4,
  UseBottomPadding = 5, UseVerticalAlignment = 6, UseLeftBorder = 7, UseRightBorder = 8, UseTopBorder = 9,
  UseBottomBorder = 10, UseInsideHorizontalBorder = 11, UseInsideVerticalBorder = 12, UseTopLeftDiagonalBorder = 13,
  UseTopRightDiagonalBorder = 14, UseBackgroundColor = 15
};
using TzaDiveDizuUsedTableCellFormattingOptions = TdxEnumSet<TzaDiveDizuUsedTableCellFormattingOption, 16>;

// The setters use these values as indices into arrays of three model alignments, so the numbers
// must stay 0 to 2 in this order.
enum class TzaDiveDizuTableCellVerticalAlignment : uint8_t { Top = 0, Center = 1, Bottom = 2 };

// The first 27 of the model's border line styles, same values.
enum class TzaDiveDizuTableBorderLineStyle : uint8_t {
  // The border classes convert between the two enums with a plain cast, so the numbers carry the
  // meaning: Dashed is 6 here and reaches the model as its style number 6. Inserting or
  // renumbering a value would silently change which style is written.
  Nil = 0, None = 1, Single = 2, Thick = 3, Double = 4, Dotted = 5, Dashed = 6, DotDash = 7, DotDotDash = 8,
  Triple = 9, ThinThickSmallGap = 10, ThickThinSmallGap = 11, ThinThickThinSmallGap = 12, ThinThickMediumGap = 13,
  ThickThinMediumGap = 14, ThinThickThinMediumGap = 15, ThinThickLargeGap = 16, ThickThinLargeGap = 17,
  ThinThickThinLargeGap = 18, Wave = 19, DoubleWave = 20, DashSmallGap = 21, DashDotStroked = 22, ThreeDEmboss = 23,
  ThreeDEngrave = 24, Outset = 25, Inset = 26
};

// One side of a table or cell. The base is virtual so that a class reaching it along several paths
// still holds it once.
class IzaDiveDizuTableBorder : public virtual IzaDiveDizuInterface {
public:
  virtual TdxAlphaColor GetLineColor() const = 0;
  virtual TzaDiveDizuTableBorderLineStyle GetLineStyle() const = 0;
  // Points.
  virtual float GetLineThickness() const = 0;
  virtual void SetLineColor(TdxAlphaColor AValue) = 0;
  virtual void SetLineStyle(TzaDiveDizuTableBorderLineStyle AValue) = 0;
  // Stored as the nearest whole model unit.
  virtual void SetLineThickness(float AValue) = 0;
};
// Adds no members. Because a cell border is also a table border, one implementation,
// TdxNativeBorderBase, can be handed out as either.
class IzaDiveDizuTableCellBorder : public virtual IzaDiveDizuTableBorder {};

// Six sides: the four outer ones and the two kinds of line between cells.
class IzaDiveDizuTableBorders : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetBottom() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetInsideHorizontalBorder() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetInsideVerticalBorder() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetLeft() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetRight() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetTop() = 0;
};

// Cells expose just the four outer sides, although the cell option enum also names inside and
// diagonal borders.
class IzaDiveDizuTableCellBorders : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuTableCellBorder> GetBottom() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellBorder> GetLeft() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellBorder> GetRight() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellBorder> GetTop() = 0;
};

// The optional values have the same meaning in both directions: a getter gives empty when the
// property is not set on this object, and a setter given empty takes the setting away again.
class IzaDiveDizuTablePropertiesBase : public virtual IzaDiveDizuInterface {
public:
  virtual std::optional<float> GetBottomPadding() const = 0;
  virtual std::optional<float> GetLeftPadding() const = 0;
  virtual std::optional<float> GetRightPadding() const = 0;
  virtual std::optional<TzaDiveDizuTableRowAlignment> GetTableAlignment() const = 0;
  virtual std::optional<TdxAlphaColor> GetTableBackgroundColor() const = 0;
  // Made on first request and kept.
  virtual TdxApiRef<IzaDiveDizuTableBorders> GetTableBorders() = 0;
  virtual std::optional<float> GetTableCellSpacing() const = 0;
  virtual std::optional<TzaDiveDizuTableLayoutType> GetTableLayout() const = 0;
  virtual std::optional<float> GetTopPadding() const = 0;
  // A padding makes its margin one of model units; the cell spacing keeps its type.
  virtual void SetBottomPadding(const std::optional<float>& AValue) = 0;
  virtual void SetLeftPadding(const std::optional<float>& AValue) = 0;
  virtual void SetRightPadding(const std::optional<float>& AValue) = 0;
  virtual void SetTableAlignment(const std::optional<TzaDiveDizuTableRowAlignment>& AValue) = 0;
  virtual void SetTableBackgroundColor(const std::optional<TdxAlphaColor>& AValue) = 0;
  virtual void SetTableCellSpacing(const std::optional<float>& AValue) = 0;
  virtual void SetTableLayout(const std::optional<TzaDiveDizuTableLayoutType>& AValue) = 0;
  virtual void SetTopPadding(const std::optional<float>& AValue) = 0;
  // Gives up the whole formatting of the object, while the overload below touches just the options
  // in its mask. A class that overrides one of the two hides the other by name, so implementations
  // declare both.
  virtual void Reset() = 0;
  virtual void Reset(const TzaDiveDizuUsedTableFormattingOptions& AMask) = 0;
};

// Follows the same rule for empty optionals as the table interface. The borders getter is not
// const because it may have to create and store its object.
class IzaDiveDizuTableCellPropertiesBase : public virtual IzaDiveDizuInterface {
public:
  virtual std::optional<TdxAlphaColor> GetCellBackgroundColor() const = 0;
  virtual std::optional<float> GetCellBottomPadding() const = 0;
  virtual std::optional<float> GetCellLeftPadding() const = 0;
  virtual std::optional<float> GetCellRightPadding() const = 0;
  virtual std::optional<float> GetCellTopPadding() const = 0;
  virtual std::optional<bool> GetNoWrap() const = 0;
  // Made on first request and kept.
  virtual TdxApiRef<IzaDiveDizuTableCellBorders> GetTableCellBorders() = 0;
  virtual std::optional<TzaDiveDizuTableCellVerticalAlignment> GetVerticalAlignment() const = 0;
  virtual void SetCellBackgroundColor(const std::optional<TdxAlphaColor>& AValue) = 0;
  virtual void SetCellBottomPadding(const std::optional<float>& AValue) = 0;
  virtual void SetCellLeftPadding(const std::optional<float>& AValue) = 0;
  virtual void SetCellRightPadding(const std::optional<float>& AValue) = 0;
  virtual void SetCellTopPadding(const std::optional<float>& AValue) = 0;
  virtual void SetNoWrap(const std::optional<bool>& AValue) = 0;
  virtual void SetVerticalAlignment(const std::optional<TzaDiveDizuTableCellVerticalAlignment>& AValue) = 0;
  virtual void Reset() = 0;
  virtual void Reset(const TzaDiveDizuUsedTableCellFormattingOptions& AMask) = 0;
};

// ---- borders ----

class TdxNativeBorderBase : public IzaDiveDizuTableCellBorder {
public:
  // The document is used for converting thicknesses between points and model units, which is why a
  // const reference is enough.
  explicit TdxNativeBorderBase(const TdxNativeSubDocument& ADocument) : FDocument(&ADocument) {}

  // Public calls are forwarded to the Core methods. Colour and style pass unchanged; thickness is
  // the one value converted in between.
  TdxAlphaColor GetLineColor() const override { return GetLineColorCore(); }
  TzaDiveDizuTableBorderLineStyle GetLineStyle() const override { return GetLineStyleCore(); }
  float GetLineThickness() const override;
  void SetLineColor(TdxAlphaColor AValue) override { SetLineColorCore(AValue); }
  void SetLineStyle(TzaDiveDizuTableBorderLineStyle AValue) override { SetLineStyleCore(AValue); }
  void SetLineThickness(float AValue) override;

protected:
  // Derived classes implement these in the model's terms and leave the points to this class.
  virtual TdxAlphaColor GetLineColorCore() const = 0;
  virtual TzaDiveDizuTableBorderLineStyle GetLineStyleCore() const = 0;
  // Model units.
  virtual int32_t GetLineThicknessCore() const = 0;
  virtual void SetLineColorCore(TdxAlphaColor AValue) = 0;
  virtual void SetLineStyleCore(TzaDiveDizuTableBorderLineStyle AValue) = 0;
  // Receives a whole number of model units, already rounded by SetLineThickness.
  virtual void SetLineThicknessCore(int32_t AValue) = 0;

private:
  // Must outlive the border, since each thickness call goes through it.
  const TdxNativeSubDocument* FDocument;  // not owned
};

// One model border (not owned); unchanged values record nothing.
class TdxNativeStyleBorderBase : public TdxNativeBorderBase {
public:
  // Keeps the address of the model border, so reads show its present state and writes go straight
  // to it.
  TdxNativeStyleBorderBase(const TdxNativeSubDocument& ADocument, TdxBorderBase& ABorder)
      : TdxNativeBorderBase(ADocument), FBorder(&ABorder) {}

protected:
  TdxAlphaColor GetLineColorCore() const override { return FBorder->GetColor(); }
  TzaDiveDizuTableBorderLineStyle GetLineStyleCore() const override {
    // Correct only while both enums give a style the same number; SetLineStyleCore makes the
    // reverse cast.
    return static_cast<TzaDiveDizuTableBorderLineStyle>(FBorder->GetStyle());
  }
  int32_t GetLineThicknessCore() const override { return FBorder->GetWidth(); }
  void SetLineColorCore(TdxAlphaColor AValue) override { FBorder->SetColor(AValue); }
  void SetLineStyleCore(TzaDiveDizuTableBorderLineStyle AValue) override {
    FBorder->SetStyle(static_cast<TdxBorderLineStyle>(AValue));
  }
  void SetLineThicknessCore(int32_t AValue) override { FBorder->SetWidth(AValue); }

private:
  TdxBorderBase* FBorder;
};

using TdxNativeStyleTableBorder = TdxNativeStyleBorderBase;
using TdxNativeStyleTableCellBorder = TdxNativeStyleBorderBase;

// The sides over a model borders object, each made on first request and kept.
template <class TBorder, class TInterface>
class TdxNativeStyleBordersT : public TInterface {
public:
  // Stores the two addresses and creates no border yet. The borders object is const here, but
  // Border() still gives a writable border, and that is the one the side wrappers change.
  TdxNativeStyleBordersT(const TdxNativeSubDocument& ADocument, const TdxBordersBase& ABorders)
      : FDocument(&ADocument), FBorders(&ABorders) {}

protected:
  // The side's enum value is the slot number, so it must stay below the size of FSides.
  TdxApiRef<TBorder> Side(TdxTableBorderSide ASide) {
    TdxApiRef<TBorder>& side = FSides[static_cast<size_t>(ASide)];
    // An empty slot means the side was never asked for. GetLeft() called twice creates one wrapper
    // and returns it both times.
    if (!side) side = MakeApiRef<TBorder>(new TdxNativeStyleBorderBase(*FDocument, FBorders->Border(ASide)));
    return side;
  }

private:
  const TdxNativeSubDocument* FDocument;  // not owned
  const TdxBordersBase* FBorders;         // not owned
  // One slot for each of the six sides a table exposes; the cell version uses four and leaves the
  // inside ones empty.
  TdxApiRef<TBorder> FSides[6];
};

// Binds the shared template to the table interface; the getters do no more than name the side.
class TdxNativeStyleTableBorders : public TdxNativeStyleBordersT<IzaDiveDizuTableBorder, IzaDiveDizuTableBorders> {
public:
  using TdxNativeStyleBordersT::TdxNativeStyleBordersT;

  TdxApiRef<IzaDiveDizuTableBorder> GetBottom() override { return Side(TdxTableBorderSide::Bottom); }
  TdxApiRef<IzaDiveDizuTableBorder> GetInsideHorizontalBorder() override {
    return Side(TdxTableBorderSide::InsideHorizontal);
  }
  TdxApiRef<IzaDiveDizuTableBorder> GetInsideVerticalBorder() override {
    return Side(TdxTableBorderSide::InsideVertical);
  }
  TdxApiRef<IzaDiveDizuTableBorder> GetLeft() override { return Side(TdxTableBorderSide::Left); }
  TdxApiRef<IzaDiveDizuTableBorder> GetRight() override { return Side(TdxTableBorderSide::Right); }
  TdxApiRef<IzaDiveDizuTableBorder> GetTop() override { return Side(TdxTableBorderSide::Top); }
};

// The cell counterpart. Both classes create the same TdxNativeStyleBorderBase objects and differ
// in the interface they are returned as.
class TdxNativeStyleTableCellBorders
    : public TdxNativeStyleBordersT<IzaDiveDizuTableCellBorder, IzaDiveDizuTableCellBorders> {
public:
  using TdxNativeStyleBordersT::TdxNativeStyleBordersT;

  TdxApiRef<IzaDiveDizuTableCellBorder> GetBottom() override { return Side(TdxTableBorderSide::Bottom); }
  TdxApiRef<IzaDiveDizuTableCellBorder> GetLeft() override { return Side(TdxTableBorderSide::Left); }
  TdxApiRef<IzaDiveDizuTableCellBorder> GetRight() override { return Side(TdxTableBorderSide::Right); }
  TdxApiRef<IzaDiveDizuTableCellBorder> GetTop() override { return Side(TdxTableBorderSide::Top); }
};

// ---- table properties ----

class TdxNativeTablePropertiesBase : public IzaDiveDizuTablePropertiesBase {
public:
  // Stores the document alone; the model object comes from GetProperties of the derived class.
  explicit TdxNativeTablePropertiesBase(TdxNativeSubDocument& ADocument) : FDocument(&ADocument) {}

  std::optional<float> GetBottomPadding() const override;
  std::optional<float> GetLeftPadding() const override;
  std::optional<float> GetRightPadding() const override;
  std::optional<TzaDiveDizuTableRowAlignment> GetTableAlignment() const override;
  std::optional<TdxAlphaColor> GetTableBackgroundColor() const override;
  TdxApiRef<IzaDiveDizuTableBorders> GetTableBorders() override;
  std::optional<float> GetTableCellSpacing() const override;
  std::optional<TzaDiveDizuTableLayoutType> GetTableLayout() const override;
  std::optional<float> GetTopPadding() const override;
  void SetBottomPadding(const std::optional<float>& AValue) override;
  void SetLeftPadding(const std::optional<float>& AValue) override;
  void SetRightPadding(const std::optional<float>& AValue) override;
  void SetTableAlignment(const std::optional<TzaDiveDizuTableRowAlignment>& AValue) override;
  void SetTableBackgroundColor(const std::optional<TdxAlphaColor>& AValue) override;
  void SetTableCellSpacing(const std::optional<float>& AValue) override;
  void SetTableLayout(const std::optional<TzaDiveDizuTableLayoutType>& AValue) override;
  void SetTopPadding(const std::optional<float>& AValue) override;
  // Clears the use flags in one call, so no option mask has to be translated.
  void Reset() override { GetProperties().ResetAllUse(); }
  void Reset(const TzaDiveDizuUsedTableFormattingOptions& AMask) override;

protected:
  // Called once, on the first GetTableBorders; the result is kept, so it must remain usable as
  // long as this object.
  virtual TdxApiRef<IzaDiveDizuTableBorders> CreateTableBorders() = 0;
  // Const, yet gives a writable object: getters and setters alike go through it. It is asked on
  // each access and its result is not kept in this class.
  virtual TdxTableProperties& GetProperties() const = 0;
  TdxNativeSubDocument& Document() const { return *FDocument; }

private:
  TdxNativeSubDocument* FDocument;  // not owned
  // Empty until first requested. In the style classes the borders refer to the document and the
  // model borders, not back to this object, so a caller may keep them after this wrapper is gone
  // while the model object lives.
  TdxApiRef<IzaDiveDizuTableBorders> FTableBorders;
};

// Works on one model properties object fixed at construction.
class TdxNativeStyleTableProperties : public TdxNativeTablePropertiesBase {
public:
  TdxNativeStyleTableProperties(TdxNativeSubDocument& ADocument, TdxTableProperties& AProperties)
      : TdxNativeTablePropertiesBase(ADocument), FProperties(&AProperties) {}

protected:
  TdxApiRef<IzaDiveDizuTableBorders> CreateTableBorders() override;
  // Returns the stored object without a check, so the wrapper must not be used after that object
  // is destroyed.
  TdxTableProperties& GetProperties() const override { return *FProperties; }

private:
  TdxTableProperties* FProperties;  // not owned
};

// Reads and writes values as a style's properties do, but refuses to reset: both overloads are
// overridden so that neither route reaches the model.
class TdxNativeDefaultTableProperties : public TdxNativeStyleTableProperties {
public:
  using TdxNativeStyleTableProperties::TdxNativeStyleTableProperties;

  void Reset() override;
  void Reset(const TzaDiveDizuUsedTableFormattingOptions& AMask) override;
};

// ---- cell properties ----

class TdxNativeTableCellPropertiesBase : public IzaDiveDizuTableCellPropertiesBase {
public:
  // Same division of work as in the table class: document here, model object in the derived class.
  explicit TdxNativeTableCellPropertiesBase(TdxNativeSubDocument& ADocument) : FDocument(&ADocument) {}

  std::optional<TdxAlphaColor> GetCellBackgroundColor() const override;
  std::optional<float> GetCellBottomPadding() const override;
  std::optional<float> GetCellLeftPadding() const override;
  std::optional<float> GetCellRightPadding() const override;
  std::optional<float> GetCellTopPadding() const override;
  std::optional<bool> GetNoWrap() const override;
  TdxApiRef<IzaDiveDizuTableCellBorders> GetTableCellBorders() override;
  std::optional<TzaDiveDizuTableCellVerticalAlignment> GetVerticalAlignment() const override;
  void SetCellBackgroundColor(const std::optional<TdxAlphaColor>& AValue) override;
  void SetCellBottomPadding(const std::optional<float>& AValue) override;
  void SetCellLeftPadding(const std::optional<float>& AValue) override;
  void SetCellRightPadding(const std::optional<float>& AValue) override;
  void SetCellTopPadding(const std::optional<float>& AValue) override;
  void SetNoWrap(const std::optional<bool>& AValue) override;
  void SetVerticalAlignment(const std::optional<TzaDiveDizuTableCellVerticalAlignment>& AValue) override;
  void Reset() override { GetProperties().ResetAllUse(); }
  void Reset(const TzaDiveDizuUsedTableCellFormattingOptions& AMask) override;

protected:
  // Factory for the cached cell borders, called on the first GetTableCellBorders.
  virtual TdxApiRef<IzaDiveDizuTableCellBorders> CreateTableCellBorders() = 0;
  // Must return the same model object over the wrapper's life, or the cached borders would belong
  // to a different one than the other properties.
  virtual TdxTableCellProperties& GetProperties() const = 0;
  TdxNativeSubDocument& Document() const { return *FDocument; }

private:
  TdxNativeSubDocument* FDocument;  // not owned
  TdxApiRef<IzaDiveDizuTableCellBorders> FTableCellBorders;
};

// The cell counterpart of TdxNativeStyleTableProperties, with the same lifetime rule for the model
// object.
class TdxNativeStyleTableCellProperties : public TdxNativeTableCellPropertiesBase {
public:
  TdxNativeStyleTableCellProperties(TdxNativeSubDocument& ADocument, TdxTableCellProperties& AProperties)
      : TdxNativeTableCellPropertiesBase(ADocument), FProperties(&AProperties) {}

protected:
  TdxApiRef<IzaDiveDizuTableCellBorders> CreateTableCellBorders() override;
  TdxTableCellProperties& GetProperties() const override { return *FProperties; }

private:
  TdxTableCellProperties* FProperties;  // not owned
};
